// The real program, with text on its TextBoard, told to end from outside: SIGTERM (the system,
// a logout), SIGHUP (its terminal closed), SIGINT (Ctrl+C), and a desktop session manager's
// save request before a logout. Each shows the exit question, as the close box does; after Yes
// the program ends and its last settings (here: the recent-file list) are in the store, after
// No it goes on (and the logout is cancelled). Runs under xvfb-run; the question is answered
// with xdotool, as a user would.
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <signal.h>

namespace {

QString xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The visible window whose title holds `name`, waited for; empty when none comes.
QString windowNamed(const QString &name, int ms = 15000)
{
    for (int waited = 0; waited < ms; waited += 50) {
        const QString found =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), name});
        if (!found.isEmpty())
            return found.section(QLatin1Char('\n'), 0, 0);
        QTest::qWait(50);
    }
    return {};
}

// Answers the exit question, whose focus starts on No; Yes comes next in the tab order.
void answer(const QString &box, bool yes)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
    if (yes)
        xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
    xdotool({QStringLiteral("key"), QStringLiteral("space")});
}

bool recentFileSaved(const QString &name)
{
    return TestEnvironment::settingsBytes().contains(name.toUtf8());
}

} // namespace

class TestTerminationX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void signalAsksBeforeEnding_data();
    void signalAsksBeforeEnding();
    void logoutAsksBeforeEnding_data();
    void logoutAsksBeforeEnding();

private:
    // Starts the program on a text file, with more text typed; false when its window never came.
    bool startProgram(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_program;
    QString m_file;
};

void TestTerminationX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");
}

void TestTerminationX11::init()
{
    // A store as a first run leaves it, with no recent files.
    {
        MainWindowFixture seeded;
    }
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(QStringLiteral("notes.txt"));
    QFile text(m_file);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Notes");
    text.close();
    QVERIFY(!recentFileSaved(m_file));
}

void TestTerminationX11::cleanup()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(5000);
    }
    m_program.reset();
    m_dir.reset();
}

bool TestTerminationX11::startProgram(const QProcessEnvironment &environment)
{
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(environment);
    m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program->start(QStringLiteral(QUORVIL_PROGRAM), {m_file});
    const QString window = windowNamed(QStringLiteral("notes.txt"));
    if (window.isEmpty())
        return false;
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    xdotool({QStringLiteral("type"), QStringLiteral(" and more")});
    return true;
}

void TestTerminationX11::signalAsksBeforeEnding_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("yes");
    QTest::newRow("SIGTERM, Yes") << SIGTERM << true;
    QTest::newRow("SIGTERM, No") << SIGTERM << false;
    QTest::newRow("SIGHUP, Yes") << SIGHUP << true;
    QTest::newRow("SIGINT, Yes") << SIGINT << true;
}

void TestTerminationX11::signalAsksBeforeEnding()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, yes);
    QVERIFY(startProgram());
    QCOMPARE(::kill(pid_t(m_program->processId()), signalNumber), 0);

    const QString box = windowNamed(QStringLiteral("Quorvil Exit Warning"), 5000);
    QVERIFY2(!box.isEmpty(), "no exit question");
    QCOMPARE(m_program->state(), QProcess::Running);
    answer(box, yes);
    if (yes) {
        QVERIFY(m_program->waitForFinished(15000));
        QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program->exitCode(), 0);
        QVERIFY(recentFileSaved(m_file));
    } else {
        QVERIFY(!m_program->waitForFinished(1000));
        QVERIFY(!windowNamed(QStringLiteral("notes.txt"), 1000).isEmpty());
        QVERIFY(!recentFileSaved(m_file));
    }
}

void TestTerminationX11::logoutAsksBeforeEnding_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes: the session ends") << true;
    QTest::newRow("No: the logout is cancelled") << false;
}

void TestTerminationX11::logoutAsksBeforeEnding()
{
#ifndef QUORVIL_SESSION_MANAGER
    QSKIP("the session manager helper needs libsm-dev");
#else
    QFETCH(bool, yes);
    QProcess manager;
    manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    manager.start(QStringLiteral(QUORVIL_SESSION_MANAGER), {});
    QStringList said;
    // What the manager has said so far, read as it comes (the waits for windows read it too).
    const auto listen = [&] {
        said += QString::fromLocal8Bit(manager.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    const auto heard = [&](const QString &line) {
        for (int waited = 0; waited < 15000 && (listen(), !said.contains(line)); waited += 50)
            manager.waitForReadyRead(50);
        return said.contains(line);
    };
    QVERIFY(manager.waitForReadyRead(10000));
    listen();
    const QString listening = said.value(0);
    QVERIFY2(listening.startsWith(QLatin1String("listening ")), qPrintable(listening));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SESSION_MANAGER"), listening.mid(10));
    QVERIFY(startProgram(environment));
    QVERIFY(heard(QStringLiteral("registered")));

    manager.write("logout\n");
    const QString box = windowNamed(QStringLiteral("Quorvil Exit Warning"), 5000);
    QVERIFY2(!box.isEmpty(), "no exit question");
    // The program asked leave to ask, and the session waits for the answer.
    QVERIFY(heard(QStringLiteral("interact-request")));
    QTest::qWait(200);
    listen();
    QVERIFY2(!said.filter(QStringLiteral("save-yourself-done")).size(), qPrintable(said.join(QLatin1Char(' '))));
    answer(box, yes);
    if (yes) {
        QVERIFY(heard(QStringLiteral("save-yourself-done success=1")));
        QVERIFY(m_program->waitForFinished(15000));
        QCOMPARE(m_program->exitCode(), 0);
        QVERIFY(recentFileSaved(m_file));
    } else {
        QVERIFY(heard(QStringLiteral("interact-done cancel=1")));
        QVERIFY(heard(QStringLiteral("shutdown-cancelled")));
        QVERIFY(!m_program->waitForFinished(1000));
        QVERIFY(!recentFileSaved(m_file));
    }
    manager.closeWriteChannel();
    QVERIFY(manager.waitForFinished(5000));
#endif
}

QUORVIL_TEST_MAIN(TestTerminationX11)
#include "tst_termination_x11.moc"
