/*
 * Runs the built program as a separate process with no display, to check that --help and --version
 * print exactly the text that readCommandLine and commandLineReply produce in this process and
 * exit 0, that an unknown option gets a two-line usage on standard error and exit status 2, and
 * that the manual page, as man renders it with warnings on, names everything --help lists. The
 * in-process reader gives the expected result; runWithoutDisplay gives what the program actually
 * did.
 */
#include "rules/app/CommandLine.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// The defaults stand for a run that timed out or did not exit normally, so any comparison with
// exit code 0 or 2 fails.
struct Ended
{
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

// The program started from a shell with no display and no platform chosen: a program that
// tried to show anything would abort.
Ended runWithoutDisplay(const QStringList &arguments)
{
    // A copy of the caller's environment keeps PATH, HOME and the rest; only the display and
    // platform choices are dropped.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVIL_PROGRAM), arguments);
    // A run that takes over ten seconds or crashes returns the default Ended, with exit code -1.
    if (!program.waitForFinished(10000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

} // namespace

// The program itself, started as a user starts it from a shell.
class TestProgramOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsAndEndsWithoutADisplay_data();
    void printsAndEndsWithoutADisplay();
    void refusesAnUnknownOption_data();
    void refusesAnUnknownOption();
    void manualPageTellsWhatTheHelpTells();
};

void TestProgramOptions::printsAndEndsWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Request>("reply");
    QTest::newRow("--help") << QStringList{"--help"} << CommandLine::Request::Help;
    QTest::newRow("--version") << QStringList{"--version"} << CommandLine::Request::Version;
    QTest::newRow("--help after a file") << QStringList{"notes.txt", "--help"} << CommandLine::Request::Help;
    QTest::newRow("beside a Qt option") << QStringList{"-platform", "offscreen", "--version"}
                                        << CommandLine::Request::Version;
}

void TestProgramOptions::printsAndEndsWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Request, reply);
    // The program name is prepended as the first argument, as a shell passes it; for "notes.txt
    // --help" the request is still Help.
    const CommandLine line = readCommandLine(QStringList{QStringLiteral("quorvil")} + arguments);
    QCOMPARE(line.request, reply);
    const Ended ended = runWithoutDisplay(arguments);
    QCOMPARE(ended.exitCode, 0);
    // The whole output must match, trailing newline included.
    QCOMPARE(QString::fromUtf8(ended.standardOutput), commandLineReply(line).text);
    QCOMPARE(ended.standardError, QByteArray());
}

void TestProgramOptions::refusesAnUnknownOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("option");
    QTest::newRow("long") << QStringList{"--bogus"} << "--bogus";
    QTest::newRow("short") << QStringList{"-x"} << "-x";
    QTest::newRow("after a file") << QStringList{"notes.txt", "--bogus"} << "--bogus";
    // The unknown option is refused even though --help follows it.
    QTest::newRow("before --help") << QStringList{"--bogus", "--help"} << "--bogus";
    QTest::newRow("beside a Qt option") << QStringList{"-style", "fusion", "--bogus"} << "--bogus";
    QTest::newRow("with a value") << QStringList{"--size=12"} << "--size=12";
}

void TestProgramOptions::refusesAnUnknownOption()
{
    // As Linux programs answer one: the usage on standard error, nothing on standard output,
    // and exit status 2, before anything needs a display.
    QFETCH(QStringList, arguments);
    QFETCH(QString, option);
    const Ended ended = runWithoutDisplay(arguments);
    QCOMPARE(ended.exitCode, 2);
    QCOMPARE(ended.standardOutput, QByteArray());
    // value() gives an empty string for a missing line, so a one-line error fails the next
    // comparison instead of reading past the list.
    const QStringList lines = QString::fromUtf8(ended.standardError).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("quorvil: unknown option '%1'").arg(option));
    QCOMPARE(lines.value(1), QStringLiteral("Usage: quorvil [FILE]"));
}

void TestProgramOptions::manualPageTellsWhatTheHelpTells()
{
    // quorvil(1) as man shows it, with groff's warnings on, as lintian reads it.
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty())
        QSKIP("needs man (man-db)");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A wide page keeps man from wrapping lines, so an option or path is not split and contains()
    // can find it.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
    QProcess page;
    page.setProcessEnvironment(environment);
    // -l reads the given file as a page instead of searching the manual path; --warnings makes
    // groff report problems on standard error.
    page.start(man, {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"), QStringLiteral("-l"),
                     QStringLiteral(QUORVIL_MANUAL_PAGE)});
    QVERIFY(page.waitForFinished(30000));
    QCOMPARE(page.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(page.readAllStandardError()), QString());
    const QString shown = QString::fromUtf8(page.readAllStandardOutput());

    // Every option and file type that --help lists, the settings file and the Help documents.
    const QString usage = commandLineReply(readCommandLine({QStringLiteral("quorvil"), QStringLiteral("--help")})).text;
    QStringList told;
    // Only lines indented by exactly two spaces match: "  --help  ..." captures "--help", but a
    // line with three leading spaces fails at \S.
    for (const auto &m :
         QRegularExpression(QStringLiteral("^  (\\S+)"), QRegularExpression::MultilineOption).globalMatch(usage))
        told << m.captured(1);
    // Pinning the list means a new option in --help must also be added here and therefore checked
    // in the page.
    QCOMPARE(told, (QStringList{"*.TXT", "*.QUF", "*.QCM", "--help", "--version", "--"}));
    told << QStringLiteral("$XDG_CONFIG_HOME/Quorvil/Quorvil.reg") << QStringLiteral("Quorvil300.html")
         << QStringLiteral("Readme.html") << QStringLiteral("exit status is 2");
    for (const QString &part : told)
        QVERIFY2(shown.contains(part), qPrintable(part));
}

// No QGuiApplication is made, so this test itself runs without a display too.
QTEST_GUILESS_MAIN(TestProgramOptions)
#include "tst_programoptions.moc"
