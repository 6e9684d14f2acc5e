// SIGTERM, SIGHUP and SIGINT reach the program through its event loop instead of ending the
// process; SIGQUIT keeps its handler, and every handler is given back afterwards.
#include "support/TestMain.h"

#include "platform/TerminationSignals.h"

#include <QSignalSpy>

#include <signal.h>

namespace {

void (*handlerOf(int signalNumber))(int)
{
    struct sigaction now
    {
    };
    ::sigaction(signalNumber, nullptr, &now);
    return now.sa_handler;
}

} // namespace

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrivesThroughTheEventLoop_data();
    void arrivesThroughTheEventLoop();
    void quitKeepsItsDefault();
};

void TestTerminationSignals::arrivesThroughTheEventLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestTerminationSignals::arrivesThroughTheEventLoop()
{
    QFETCH(int, signalNumber);
    const auto before = handlerOf(signalNumber);
    {
        TerminationSignals termination;
        QSignalSpy received(&termination, &TerminationSignals::received);
        // Twice: each one is told, and the process lives on.
        QCOMPARE(::raise(signalNumber), 0);
        QCOMPARE(::raise(signalNumber), 0);
        QCOMPARE(received.count(), 0); // not from inside the handler
        QTRY_COMPARE(received.count(), 2);
        QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
        QCOMPARE(received.at(1).at(0).toInt(), signalNumber);
    }
    QVERIFY(handlerOf(signalNumber) == before);
}

void TestTerminationSignals::quitKeepsItsDefault()
{
    const auto before = handlerOf(SIGQUIT);
    const TerminationSignals termination;
    QVERIFY(handlerOf(SIGQUIT) == before);
}

QUORVIL_TEST_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
