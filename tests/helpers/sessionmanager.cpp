// A desktop session manager (XSMP over ICE) for one client, as a logout drives it:
//   sessionmanager
// It listens, prints "listening <SESSION_MANAGER value>", and reports on standard output what
// its client does: "registered", "interact-request", "interact-done cancel=<0|1>",
// "save-yourself-done success=<0|1>", "closed". A line "logout" on its standard input sends
// the client a save request before a shutdown (save type Both, any interaction); when the
// client is done and content it is told to die ("die"), otherwise the shutdown is cancelled
// ("shutdown-cancelled"). It ends when its standard input does.
#include <QCoreApplication>
#include <QSocketNotifier>

// SMlib brings ICElib, which ICEutil needs first.
#include <X11/SM/SMlib.h>

#include <X11/ICE/ICEutil.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

SmsConn g_client = nullptr;
std::map<IceConn, std::unique_ptr<QSocketNotifier>> g_connections;

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

Status registerClient(SmsConn conn, SmPointer, char *)
{
    char *id = SmsGenerateClientID(conn);
    const Status replied = SmsRegisterClientReply(conn, id);
    std::free(id);
    g_client = conn;
    say("registered");
    return replied;
}

void interactRequest(SmsConn conn, SmPointer, int)
{
    say("interact-request");
    SmsInteract(conn);
}

void interactDone(SmsConn, SmPointer, Bool cancelShutdown)
{
    say(cancelShutdown ? "interact-done cancel=1" : "interact-done cancel=0");
}

void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void phase2Request(SmsConn conn, SmPointer)
{
    SmsSaveYourselfPhase2(conn);
}

void saveYourselfDone(SmsConn conn, SmPointer, Bool success)
{
    say(success ? "save-yourself-done success=1" : "save-yourself-done success=0");
    if (success) {
        say("die");
        SmsDie(conn);
    } else {
        say("shutdown-cancelled");
        SmsShutdownCancelled(conn);
    }
}

void closeConnection(SmsConn conn, SmPointer, int count, char **reasons)
{
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    if (conn == g_client)
        g_client = nullptr;
    say("closed");
}

void setProperties(SmsConn, SmPointer, int count, SmProp **props)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(props[i]);
    std::free(props);
}

void deleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn conn, SmPointer)
{
    SmsReturnProperties(conn, 0, nullptr);
}

Status newClient(SmsConn, SmPointer, unsigned long *mask, SmsCallbacks *cb, char **)
{
    cb->register_client.callback = registerClient;
    cb->interact_request.callback = interactRequest;
    cb->interact_done.callback = interactDone;
    cb->save_yourself_request.callback = saveYourselfRequest;
    cb->save_yourself_phase2_request.callback = phase2Request;
    cb->save_yourself_done.callback = saveYourselfDone;
    cb->close_connection.callback = closeConnection;
    cb->set_properties.callback = setProperties;
    cb->delete_properties.callback = deleteProperties;
    cb->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
            | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
            | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
            | SmsGetPropertiesProcMask;
    return 1;
}

// The test's own client, on the test's own machine: no cookie to check.
Bool anyHost(char *)
{
    return True;
}

// ICE tells of each connection opened and closed; each open one is watched for messages.
void watchConnection(IceConn ice, IcePointer, Bool opening, IcePointer *)
{
    if (!opening) {
        g_connections.erase(ice);
        return;
    }
    auto notifier = std::make_unique<QSocketNotifier>(IceConnectionNumber(ice), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [ice] {
        if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) {
            IceSetShutdownNegotiation(ice, False);
            IceCloseConnection(ice);
        }
    });
    g_connections[ice] = std::move(notifier);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    char error[256] = {};
    if (!SmsInitialize("quorvil-test", "1.0", newClient, nullptr, anyHost, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    IceAddConnectionWatch(watchConnection, nullptr);
    int count = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    std::vector<std::unique_ptr<QSocketNotifier>> listening;
    for (int i = 0; i < count; ++i) {
        IceListenObj listener = listeners[i];
        IceSetHostBasedAuthProc(listener, anyHost);
        auto notifier =
            std::make_unique<QSocketNotifier>(IceGetListenConnectionNumber(listener), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [listener] {
            IceAcceptStatus accepted;
            IceConn ice = IceAcceptConnection(listener, &accepted);
            if (!ice)
                return;
            IceConnectStatus status;
            while ((status = IceConnectionStatus(ice)) == IceConnectPending)
                IceProcessMessages(ice, nullptr, nullptr);
            if (status != IceConnectAccepted)
                IceCloseConnection(ice);
        });
        listening.push_back(std::move(notifier));
    }
    char *ids = IceComposeNetworkIdList(count, listeners);
    std::printf("listening %s\n", ids);
    std::fflush(stdout);
    std::free(ids);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&app] {
        char line[64];
        const ssize_t got = ::read(STDIN_FILENO, line, sizeof line);
        if (got <= 0) {
            app.quit();
            return;
        }
        if (g_client)
            SmsSaveYourself(g_client, SmSaveBoth, True, SmInteractStyleAny, False);
    });
    const int status = app.exec();
    IceFreeListenObjs(count, listeners);
    return status;
}
