// The first opening of one of the program's windows in a fresh process: the program starts as
// src/app/main.cpp starts it; once its first frame is out and start-up's later work has run,
// the command that opens the window runs (as its key or click runs it), and the moments from
// the command to the window mapped and to its first complete frame are reported, with the
// processor time and the resident memory then. Started by bench/first-opening.
//   quorvil_window COMMAND [--shot FILE]   e.g. ToolsFB, ToolsOpt, ToolsKB, FileCFMNew, FMFColor
//   quorvil_window --shot FILE             the main window alone
// --shot saves the window's pixels at that first frame as a PNG (the main window's once
// start-up has settled), for comparing two builds.
#include "StartupProbe.h"

#include "app/QtTranslation.h"
#include "app/Quorvil.h"
#include "core/GlobalDeclarations.h"
#include "platform/PlatformSetup.h"
#include "platform/ProductionServices.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {

// Start-up's work that follows its first frame (the colour palette, the clipboard's first
// answer) is done by then, also on a loaded machine.
constexpr int kSettleMs = 500;

void saveShot(QWindow *window, const QString &file)
{
    if (!file.isEmpty() && !window->screen()->grabWindow(window->winId()).save(file))
        std::fprintf(stderr, "could not save %s\n", qPrintable(file));
}

// Ends at once, the windows still open: what matters is reported.
[[noreturn]] void finish()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    preparePlatform();
    QApplication app(argc, argv);
    GlobalDeclarations program;
    installQtTranslation(app);
    // A caret that does not blink, so two runs' pixels can be compared.
    QApplication::setCursorFlashTime(0);

    QStringList args = QApplication::arguments().mid(1);
    QString shot;
    if (const qsizetype at = args.indexOf(QStringLiteral("--shot")); at >= 0 && at + 1 < args.size()) {
        shot = args.at(at + 1);
        args.remove(at, 2);
    }
    const QString command = args.value(0);

    ProductionServices services;
    Quorvil window(services.services(), {QStringLiteral("quorvil")});
    QWindow *main = nullptr;
    StartupProbe::FirstFrame opened([&main](QWindow *w) { return main && w != main; },
                                    [&shot](QWindow *w) {
                                        saveShot(w, shot);
                                        finish();
                                    },
                                    "window-");
    StartupProbe::FirstFrame started(StartupProbe::FirstFrame::topLevel, [&](QWindow *w) {
        main = w;
        QTimer::singleShot(kSettleMs, &window, [&] {
            if (command.isEmpty()) {
                saveShot(main, shot);
                finish();
            }
            StartupProbe::markCpu("start-cpu");
            StartupProbe::mark("command");
            window.runCommand(command);
            std::fprintf(stderr, "%s opened no window\n", qPrintable(command));
            std::exit(1);
        });
    });
    if (!window.start())
        return 1;
    return app.exec();
}
