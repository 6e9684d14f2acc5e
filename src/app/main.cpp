#include "app/QtTranslation.h"
#include "app/Quorvil.h"
#include "core/FileNames.h"
#include "core/GlobalDeclarations.h"
#include "platform/PlatformSetup.h"
#include "platform/ProductionServices.h"
#include "platform/SessionSaveRequest.h"
#include "platform/TerminationSignals.h"
#include "rules/app/CommandLine.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdio>

int main(int argc, char **argv)
{
    // --help, --version and an unknown option answer before anything needs a display.
    if (const CommandLineReply reply = commandLineReply(readCommandLine(decodeArguments(argc, argv)));
        !reply.text.isEmpty()) {
        std::fputs(reply.text.toUtf8().constData(), reply.toStandardError ? stderr : stdout);
        return reply.exitStatus;
    }
    preparePlatform();
    QApplication app(argc, argv);
    installQtTranslation(app);
    GlobalDeclarations program;
    ProductionServices services;
    // Qt has taken its own options out of argv; the rest keep the bytes of their file names.
    Quorvil window(services.services(), decodeArguments(argc, argv));
    QObject::connect(&window, &Quorvil::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!window.start())
        return 0;
    // A logout and the termination signals end the program as its close box does: the exit
    // question, then the shutdown steps that save the last settings.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager &manager) {
        QtSessionSaveRequest request(manager);
        window.commitData(request);
    });
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &Quorvil::requestClose);
    return app.exec();
}
