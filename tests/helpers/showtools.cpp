// Shows the keyboard viewer or the font browser over the installed fonts (and the tests' own
// symbol font), for screenshots:
//   showtools keyboard FONT [shifted|extended] [size]
//   showtools fontbrowser FONT
#include "core/GlobalDeclarations.h"
#include "fontmap/FontEnumeration.h"
#include "platform/PlatformSetup.h"
#include "platform/ProductionServices.h"
#include "rules/app/ProductInfo.h"
#include "rules/fonts/FontMapColors.h"
#include "tools/FontBrowser.h"
#include "tools/Keyboard.h"
#include "widgets/MessageBoxService.h"

#include <QApplication>
#include <QCheckBox>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char **argv)
{
    preparePlatform();
    // The tests' symbol font is added before the application is made, so it is listed with the
    // installed fonts.
    addPrivateFontFile(QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-symbol-test.ttf"));
    QApplication app(argc, argv);
    GlobalDeclarations program;
    // The Fusion style is set on every run, whatever desktop style is in use.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    globals().gAppName = ProductInfo::appName();
    ProductionServices production;
    const FontMapColors designed;
    MessageBoxService messages(designed);
    Services services = production.services();
    services.messages = &messages;
    const FontListEntries entries = enumerateFonts(*services.fonts);
    const QStringList args = app.arguments();
    const QString font = args.value(2, QStringLiteral("DejaVu Sans"));
    // The place is counted from 1: the last entry whose face name matches wins, and an unknown
    // font leaves 1, the first entry.
    int index = 1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).faceName() == font)
            index = i + 1;
    }

    // Only "fontbrowser" shows the browser; any other first argument, or none, shows the keyboard.
    if (args.value(1) == QLatin1String("fontbrowser")) {
        FontBrowser browser(services, entries);
        browser.FontNameXchg(index, font);
        browser.move(20, 20);
        return browser.exec();
    }
    Keyboard keyboard(services, entries);
    // The key size comes from the fourth argument, 20 when there is none.
    keyboard.SetupKeyboard(index, font, args.value(4, QStringLiteral("20")).toInt());
    keyboard.move(20, 20);
    const QString mode = args.value(3);
    // The mode is applied 100 ms after the loop starts. The keyboard is the timer's context, so
    // the call is dropped if the keyboard is already gone. An unknown mode, or none, leaves the
    // plain keys.
    QTimer::singleShot(100, &keyboard, [&] {
        if (mode == QLatin1String("shifted"))
            keyboard.ShowShiftedKeys();
        else if (mode == QLatin1String("extended"))
            keyboard.findChild<QCheckBox *>(QStringLiteral("chkSplChar"))->click();
    });
    return keyboard.exec();
}
