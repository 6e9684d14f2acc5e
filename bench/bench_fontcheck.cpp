// What the damaged-font check costs: every installed family checked once, in a fresh catalog,
// timed one by one. Start-up checks one family (the stored font), a pick in a font list one
// more; this gives the cost of each, and shows that no installed family is found damaged.
//
//   bench_fontcheck

#include "platform/FcFontCatalog.h"
#include "platform/PlatformSetup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    preparePlatform();
    QGuiApplication app(argc, argv);
    const FcFontCatalog catalog;
    QStringList families;
    catalog.enumFontFamilies([&families](const EnumLogFont &logFont, const NewTextMetric &, int) {
        families.append(logFont.faceName());
        return 1;
    });

    std::vector<double> times;
    QStringList damaged;
    QElapsedTimer all;
    all.start();
    for (const QString &family : families) {
        QElapsedTimer one;
        one.start();
        if (catalog.isDamaged(family))
            damaged.append(family);
        times.push_back(one.nsecsElapsed() / 1e6);
    }
    const double total = all.nsecsElapsed() / 1e6;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%d families checked in %.1f ms: median %.2f ms, slowest %.2f ms a family\n", int(families.size()),
                total, sorted.empty() ? 0.0 : sorted[sorted.size() / 2], sorted.empty() ? 0.0 : sorted.back());
    for (const QString &name :
         {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("C059")}) {
        const qsizetype at = families.indexOf(name);
        if (at >= 0)
            std::printf("  %-16s %.2f ms\n", qPrintable(name), times[size_t(at)]);
    }
    std::printf("found damaged: %s\n", damaged.isEmpty() ? "none" : qPrintable(damaged.join(QStringLiteral(", "))));
    return 0;
}
