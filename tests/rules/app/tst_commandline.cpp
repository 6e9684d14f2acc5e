/*
 * Drives the command-line rules through data tables. commandLinePath turns the arguments after the
 * program name into one file path, readCommandLine picks what the user asked for, commandLineReply
 * turns that request into text, an output stream and an exit status, and splitPath cuts a path
 * into folder and name. Each test puts "quorvil" in front as the program name, so the tables list
 * only what follows it. The path test passes "/work/here" as the working folder, which is why
 * relative results start with it.
 */
#include "rules/app/CommandLine.h"
#include "rules/app/PathParts.h"

#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void path_data();
    void path();
    void requests_data();
    void requests();
    void replies();
    void split_data();
    void split();
};

void TestCommandLine::path_data()
{
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<bool>("initMap");
    QTest::addColumn<QString>("initMapPath");
    QTest::addColumn<QString>("path");
    // One map path serves as the start-up map and as the expected result, so the rows show when
    // the start-up map is taken as it stands.
    const QString map = QStringLiteral("/home/ann/maps/Greek.QCM");

    QTest::newRow("nothing") << QStringList{} << false << map << "";
    QTest::newRow("start-up map") << QStringList{} << true << map << map;
    // A start-up map written as "None" yields no path, just as an empty one does.
    QTest::newRow("start-up map None") << QStringList{} << true << "None"
                                       << "";
    QTest::newRow("start-up map set, empty path") << QStringList{} << true << ""
                                                  << "";
    QTest::newRow("tail wins over the start-up map") << QStringList{"/tmp/a.txt"} << true << map << "/tmp/a.txt";
    QTest::newRow("quoted, with blanks") << QStringList{"\"/tmp/my notes.txt\""} << false << ""
                                         << "/tmp/my notes.txt";
    QTest::newRow("blanks split by the shell") << QStringList{"/tmp/my", "notes.txt"} << false << ""
                                               << "/tmp/my notes.txt";
    QTest::newRow("quote at the start only") << QStringList{"\"/tmp/a.txt"} << false << ""
                                             << "/tmp/a.txt";
    QTest::newRow("quote at the end only") << QStringList{"/tmp/a.txt\""} << false << ""
                                           << "/tmp/a.txt";
    // Only one quote is stripped from each end. What is left begins with a quote, so it is not
    // absolute and is joined to the working folder, quotes and all.
    QTest::newRow("one quote each end only") << QStringList{"\"\"/tmp/a.txt\"\""} << false << ""
                                             << "/work/here/\"/tmp/a.txt\"";
    QTest::newRow("relative") << QStringList{"notes.txt"} << false << ""
                              << "/work/here/notes.txt";
    QTest::newRow("relative, quoted") << QStringList{"\"maps/a.QCM\""} << false << ""
                                      << "/work/here/maps/a.QCM";
    // A relative path is resolved against "/work/here" and its ".." is folded away, giving
    // "/work/a.QCM". The next row shows that an absolute path keeps its ".." as written.
    QTest::newRow("relative, up") << QStringList{"../a.QCM"} << false << ""
                                  << "/work/a.QCM";
    QTest::newRow("absolute stays as written") << QStringList{"/tmp/../a.txt"} << false << ""
                                               << "/tmp/../a.txt";
    // Stripping the single quote leaves nothing, and nothing gives an empty path rather than the
    // working folder.
    QTest::newRow("lone quote") << QStringList{"\""} << false << ""
                                << "";
    QTest::newRow("-- is dropped") << QStringList{"--", "/tmp/a.txt"} << false << ""
                                   << "/tmp/a.txt";
    QTest::newRow("-- alone: the start-up map") << QStringList{"--"} << true << map << map;
    QTest::newRow("an option after --") << QStringList{"--", "--help"} << false << ""
                                        << "/work/here/--help";
    // Only the first "--" is dropped. Any later one is path text, joined to the remaining parts
    // with a blank.
    QTest::newRow("a second -- is a path") << QStringList{"--", "--", "x"} << false << ""
                                           << "/work/here/-- x";
    // The first "--" is dropped wherever it stands, and the parts around it are joined as the
    // shell split them.
    QTest::newRow("-- between two parts") << QStringList{"/tmp/my", "--", "notes.txt"} << false << ""
                                          << "/tmp/my notes.txt";
    QTest::newRow("dashes after -- are paths") << QStringList{"--", "-h", "--helps"} << false << ""
                                               << "/work/here/-h --helps";
    QTest::newRow("a lone dash is a path") << QStringList{"-"} << false << ""
                                           << "/work/here/-";
    // "-platform" is removed together with its value "xcb", and "--style=fusion" and "-reverse"
    // are removed too. Only "a" and "b.txt" remain, and they are joined into one relative path.
    QTest::newRow("Qt's options are not")
        << QStringList{"-platform", "xcb", "a", "--style=fusion", "-reverse", "b.txt"} << false << ""
        << "/work/here/a b.txt";
}

void TestCommandLine::path()
{
    QFETCH(QStringList, tail);
    QFETCH(bool, initMap);
    QFETCH(QString, initMapPath);
    QFETCH(QString, path);
    // The expected path is compared exactly, so a trailing separator or a blank would fail the
    // row.
    QCOMPARE(commandLinePath(QStringList{"quorvil"} + tail, initMap, initMapPath, "/work/here"), path);
}

void TestCommandLine::requests_data()
{
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<CommandLine::Request>("request");
    QTest::newRow("nothing") << QStringList{} << CommandLine::Request::Start;
    QTest::newRow("a file") << QStringList{"a.txt"} << CommandLine::Request::Start;
    QTest::newRow("help") << QStringList{"--help"} << CommandLine::Request::Help;
    QTest::newRow("version") << QStringList{"--version"} << CommandLine::Request::Version;
    QTest::newRow("help after a file") << QStringList{"a.txt", "--help"} << CommandLine::Request::Help;
    // The first option that asks for something wins, so a later --help is ignored.
    QTest::newRow("the first one asks") << QStringList{"--version", "--help"} << CommandLine::Request::Version;
    QTest::newRow("after --, a path") << QStringList{"--", "--help"} << CommandLine::Request::Start;
    QTest::newRow("quoted, a path") << QStringList{"\"--help\""} << CommandLine::Request::Start;
    // Unknown option is reported only when it comes before any known request; the next row shows
    // "-h" after --help is left unread.
    QTest::newRow("unknown") << QStringList{"--helps"} << CommandLine::Request::UnknownOption;
    QTest::newRow("unknown after help") << QStringList{"--help", "-h"} << CommandLine::Request::Help;
    QTest::newRow("a Qt option") << QStringList{"--platform", "offscreen"} << CommandLine::Request::Start;
    // "-qwindowtitle" takes "--x" as its value, so "--x" is never read as an unknown option.
    QTest::newRow("a Qt option's value") << QStringList{"-qwindowtitle", "--x"} << CommandLine::Request::Start;
}

void TestCommandLine::requests()
{
    QFETCH(QStringList, tail);
    QFETCH(CommandLine::Request, request);
    QCOMPARE(readCommandLine(QStringList{"quorvil"} + tail).request, request);
}

void TestCommandLine::replies()
{
    // What --help and --version print: the file types the program opens, and its version.
    const CommandLineReply help = commandLineReply(readCommandLine({"quorvil", "--help"}));
    const QString usage = help.text;
    // The "--  " entry, with two blanks, checks that the usage lists "--" as an entry of its own.
    for (const char *part : {"Usage: quorvil [FILE]", "*.TXT", "*.QUF", "*.QCM", "--help", "--version", "--  "})
        QVERIFY2(usage.contains(QLatin1String(part)), part);
    QVERIFY(usage.endsWith(QLatin1Char('\n')));
    QVERIFY(!help.toStandardError);
    QCOMPARE(help.exitStatus, 0);
    QCOMPARE(commandLineReply(readCommandLine({"quorvil", "--version"})).text, QStringLiteral("Quorvil 3.0.0 RC2\n"));
    // A plain start has nothing to print.
    QCOMPARE(commandLineReply(readCommandLine({"quorvil"})).text, QString());
    // An unknown option: what was wrong, then the usage, as an error.
    const CommandLineReply refused = commandLineReply(readCommandLine({"quorvil", "--bogus"}));
    // The refusal repeats the --help usage text word for word after a one-line error naming the
    // option.
    QCOMPARE(refused.text, QStringLiteral("quorvil: unknown option '--bogus'\n") + usage);
    QVERIFY(refused.toStandardError);
    QCOMPARE(refused.exitStatus, 2);
}

void TestCommandLine::split_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    // The folder keeps its trailing separator, so folder plus name gives the path back.
    QTest::newRow("file") << "/home/ann/a.txt"
                          << "/home/ann/"
                          << "a.txt";
    QTest::newRow("root") << "/a.txt"
                          << "/"
                          << "a.txt";
    QTest::newRow("folder only") << "/home/ann/"
                                 << "/home/ann/"
                                 << "";
    // A path without a separator has an empty folder and is all name.
    QTest::newRow("no separator") << "a.txt"
                                  << ""
                                  << "a.txt";
}

void TestCommandLine::split()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    const PathParts parts = splitPath(path);
    QCOMPARE(parts.folder, folder);
    QCOMPARE(parts.name, name);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
