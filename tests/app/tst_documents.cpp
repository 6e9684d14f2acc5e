/*
 * Tests where the program finds its documents (the user guide, the readme and the style sheet):
 * beside the program first, then in the data folder of an install. The first test builds small
 * trees of its own and searches them with the real file checks, while two others run the same
 * search on the real build tree and on a fresh install. The link check reads the built pages
 * themselves. The last test hands HelpCommands a fake shell and fake file checks, so no real
 * document is opened.
 */
#include "support/TestMain.h"

#include "app/Documents.h"
#include "app/HelpCommands.h"
#include "platform/FsFileChecks.h"
#include "platform/fakes/FakeFileChecks.h"
#include "platform/fakes/FakeShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The three files every tree must hold. They are also the only local targets the pages may link
// to. The list is static, so it is built once.
const QStringList &shipped()
{
    static const QStringList names{Documents::helpFileName(), Documents::readmeFileName(),
                                   QStringLiteral("quorvil.css")};
    return names;
}

// Makes the parent folders, then opening for writing creates an empty file, which is closed when f
// leaves scope.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TestDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsBesideTheProgramFirst_data();
    void findsBesideTheProgramFirst();
    void buildTreeHasTheDocuments();
    void installedTreeHasThem();
    void linksStayInsideTheShippedSet();
    void helpCommandsOpenWhatIsFound_data();
    void helpCommandsOpenWhatIsFound();
};

void TestDocuments::findsBesideTheProgramFirst_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("expected"); // relative to the tree's root; empty: not found
    QTest::newRow("beside only") << true << false << "bin/Readme.html";
    QTest::newRow("installed only") << false << true << "share/quorvil/Readme.html";
    QTest::newRow("both: beside wins") << true << true << "bin/Readme.html";
    QTest::newRow("neither") << false << false << "";
}

void TestDocuments::findsBesideTheProgramFirst()
{
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QFETCH(QString, expected);
    QTemporaryDir tree;
    // The bin folder exists in every row, even "neither", because it stands for where the program
    // runs.
    QDir().mkpath(tree.filePath(QStringLiteral("bin")));
    if (beside)
        touch(tree.filePath(QStringLiteral("bin/Readme.html")));
    if (installed)
        touch(tree.filePath(QStringLiteral("share/quorvil/Readme.html")));
    // A folder of the document's name is not the document.
    QDir().mkpath(tree.filePath(QStringLiteral("bin/Quorvil300.html")));

    FsFileChecks checks;
    // From a bin folder the search also reaches share/quorvil beside it, as the "installed only"
    // row expects.
    const QStringList folders = Documents::folders(tree.filePath(QStringLiteral("bin")));
    QCOMPARE(Documents::find(checks, QStringLiteral("Readme.html"), folders),
             expected.isEmpty() ? QString() : tree.filePath(expected));
    // No file has the help file's name in either folder, so find must answer an empty string
    // rather than a path.
    QCOMPARE(Documents::find(checks, Documents::helpFileName(), folders), QString());
}

void TestDocuments::buildTreeHasTheDocuments()
{
    // The build puts every document beside the program, where a program run from the
    // build tree finds it.
    FsFileChecks checks;
    // The build puts the program into src under the build folder, so that folder stands for
    // "beside the program".
    const QString programFolder = QStringLiteral(QUORVIL_BUILD_DIR "/src");
    QVERIFY(QFileInfo(programFolder + QStringLiteral("/quorvil")).isExecutable());
    for (const QString &name : shipped())
        QCOMPARE(Documents::find(checks, name, Documents::folders(programFolder)), programFolder + '/' + name);
}

void TestDocuments::installedTreeHasThem()
{
    QTemporaryDir prefix;
    QProcess install;
    // Installs into a temporary prefix, which is removed when the test ends, so the user's system
    // is never touched.
    install.start(QStringLiteral(QUORVIL_CMAKE), {QStringLiteral("--install"), QStringLiteral(QUORVIL_BUILD_DIR),
                                                  QStringLiteral("--prefix"), prefix.path()});
    // Waits up to 120000 ms, that is two minutes; an install still running then fails the test.
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAllStandardError().constData());

    const QString bin = prefix.filePath(QStringLiteral("bin"));
    QVERIFY(QFileInfo(bin + QStringLiteral("/quorvil")).isExecutable());
    // The installed program has no documents beside it: it finds them in its data folder.
    FsFileChecks checks;
    for (const QString &name : shipped()) {
        QVERIFY(!QFile::exists(bin + '/' + name));
        QCOMPARE(Documents::find(checks, name, Documents::folders(bin)),
                 prefix.filePath(QStringLiteral("share/quorvil/")) + name);
    }
}

void TestDocuments::linksStayInsideTheShippedSet()
{
    // Every page and style sheet the documents load or link to locally is shipped with them,
    // and every in-page anchor they link to exists.
    const QString folder = QStringLiteral(QUORVIL_BUILD_DIR "/src/");
    // Captures the value of every href or src attribute, in any tag.
    const QRegularExpression reference(QStringLiteral(R"re((?:href|src)="([^"]*)")re"));
    const QRegularExpression anchor(QStringLiteral(R"re(id="([^"]+)")re"));
    for (const QString &name : {Documents::helpFileName(), Documents::readmeFileName()}) {
        QFile page(folder + name);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        QStringList ids;
        for (const auto &m : anchor.globalMatch(html))
            ids << m.captured(1);
        // Targets starting with https: or mailto: are external and skipped. For the rest,
        // "Readme.html#keys" splits into the file "Readme.html" and the fragment "keys". A bare
        // "#keys" has an empty file part and must match an id on this same page. Fragments into
        // other pages are not checked.
        for (const auto &m : reference.globalMatch(html)) {
            const QString target = m.captured(1);
            if (target.startsWith(QLatin1String("https:")) || target.startsWith(QLatin1String("mailto:")))
                continue;
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            const QString fragment = target.section(QLatin1Char('#'), 1);
            QVERIFY2(file.isEmpty() || shipped().contains(file), qPrintable(name + ": " + target));
            if (file.isEmpty() && !fragment.isEmpty())
                QVERIFY2(ids.contains(fragment), qPrintable(name + ": " + target));
        }
    }
}

void TestDocuments::helpCommandsOpenWhatIsFound_data()
{
    QTest::addColumn<QString>("helpAt"); // "beside", "installed" or "" (missing)
    QTest::addColumn<QString>("readmeAt");
    QTest::newRow("both beside") << "beside"
                                 << "beside";
    QTest::newRow("both installed") << "installed"
                                    << "installed";
    QTest::newRow("no user guide") << ""
                                   << "installed";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestDocuments::helpCommandsOpenWhatIsFound()
{
    QFETCH(QString, helpAt);
    QFETCH(QString, readmeAt);
    // The place lambda reads index 0 as beside the program and index 1 as the installed folder.
    const QStringList folders = Documents::folders(QCoreApplication::applicationDirPath());
    const auto place = [&](const QString &at, const QString &name) {
        return at.isEmpty() ? QString() : folders[at == QLatin1String("beside") ? 0 : 1] + '/' + name;
    };
    const QString help = place(helpAt, Documents::helpFileName());
    const QString readme = place(readmeAt, Documents::readmeFileName());

    FakeFileChecks checks;
    FakeShell shell;
    // Both names are first marked missing in every folder, so only the places the row picks exist
    // in the fake.
    for (const QString &folder : folders) {
        checks.setFileExists(folder + '/' + Documents::helpFileName(), false);
        checks.setFileExists(folder + '/' + Documents::readmeFileName(), false);
    }
    if (!help.isEmpty())
        checks.setFileExists(help, true);
    if (!readme.isEmpty())
        checks.setFileExists(readme, true);

    HelpCommands commands(shell, checks, nullptr);
    QCOMPARE(commands.helpDocument(), help);
    QCOMPARE(commands.readmeDocument(), readme);
    // Both commands run in every row, so a missing document is shown to add nothing to the shell's
    // list. That is unlike a list holding an empty path.
    commands.HelpContents_Click();
    commands.HelpReadme_Click();
    // A missing document opens nothing and says nothing.
    QStringList expected;
    if (!help.isEmpty())
        expected << help;
    if (!readme.isEmpty())
        expected << readme;
    // The help document comes before the readme because the clicks are made in that order.
    QCOMPARE(shell.opened(), expected);
}

QUORVIL_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
