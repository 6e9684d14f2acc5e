/*
 * Tests how StartFolders picks the folder a file dialog opens in, using a fake folder test over
 * five fixed paths instead of the file system. documentsOrHome falls back to home when the
 * documents folder is unnamed or absent. dialogStart turns a stored folder and a file name into
 * the nearest existing folder and a bare name, with the documents folder as the last fallback.
 * nearestFolder is checked for the total cost of walking a very long path. Every call takes the
 * folder test as its last argument, so the fake alone decides what exists.
 */
#include "core/StartFolders.h"

#include <QSet>
#include <QTest>

namespace {

// The folders of a small account; nothing else exists.
bool isFolder(const QString &path)
{
    // A static set built once; a path not spelled exactly as here, including one with a trailing
    // separator, is not a folder.
    static const QSet<QString> folders = {QStringLiteral("/"), QStringLiteral("/home"), QStringLiteral("/home/ann"),
                                          QStringLiteral("/home/ann/letters"), QStringLiteral("/home/ann/Documents")};
    return folders.contains(path);
}

} // namespace

class TestStartFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void documentsOrHome_data();
    void documentsOrHome();
    void dialogStart_data();
    void dialogStart();
    void longPathIsWalkedOnce();
};

void TestStartFolders::documentsOrHome_data()
{
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("chosen");
    // The documents path is used only when the folder test accepts it; a name that does not exist,
    // or an empty name, gives home.
    QTest::newRow("documents folder") << "/home/ann/Documents"
                                      << "/home/ann/Documents";
    QTest::newRow("named but never made") << "/home/ann/Dokumente"
                                          << "/home/ann";
    QTest::newRow("none named") << ""
                                << "/home/ann";
}

void TestStartFolders::documentsOrHome()
{
    QFETCH(QString, documents);
    QFETCH(QString, chosen);
    QCOMPARE(StartFolders::documentsOrHome(documents, QStringLiteral("/home/ann"), isFolder), chosen);
}

void TestStartFolders::dialogStart_data()
{
    QTest::addColumn<QString>("initDir");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    // The start is the stored folder when it exists, else its nearest existing ancestor: the
    // deleted 2023/May levels walk up to letters.
    QTest::newRow("folder that exists") << "/home/ann/letters"
                                        << ""
                                        << "/home/ann/letters"
                                        << "";
    QTest::newRow("deleted folder") << "/home/ann/letters/2023/May"
                                    << ""
                                    << "/home/ann/letters"
                                    << "";
    // The trailing separator and the .. level must be resolved before the folder test, which
    // accepts only exact spellings.
    QTest::newRow("trailing separator") << "/home/ann/letters/"
                                        << ""
                                        << "/home/ann/letters"
                                        << "";
    QTest::newRow("up and back") << "/home/ann/gone/../letters"
                                 << ""
                                 << "/home/ann/letters"
                                 << "";
    // Nothing below the root exists, so the walk ends at the root, which the fake accepts.
    QTest::newRow("nothing of it left but the root") << "/media/stick/maps"
                                                     << ""
                                                     << "/"
                                                     << "";
    // An empty, relative or resource folder gives the documents folder passed in at the call.
    QTest::newRow("no folder") << ""
                               << ""
                               << "/home/ann/Documents"
                               << "";
    QTest::newRow("relative folder") << "letters"
                                     << ""
                                     << "/home/ann/Documents"
                                     << "";
    QTest::newRow("resource folder") << ":/letters"
                                     << ""
                                     << "/home/ann/Documents"
                                     << "";
    // A bare file name is kept, and the folder comes from initDir, walked up just as a folder
    // alone would be.
    QTest::newRow("bare name") << "/home/ann/letters"
                               << "a.quf"
                               << "/home/ann/letters"
                               << "a.quf";
    QTest::newRow("bare name, folder deleted") << "/home/ann/gone"
                                               << "a.quf"
                                               << "/home/ann"
                                               << "a.quf";
    // A file name carrying its own folder overrides initDir, and that folder is walked up when
    // deleted; /a.quf starts in the root.
    QTest::newRow("name with its own folder") << "/home/ann/letters"
                                              << "/home/ann/Documents/a.quf"
                                              << "/home/ann/Documents"
                                              << "a.quf";
    QTest::newRow("name whose folder was deleted") << "/home/ann/letters"
                                                   << "/home/ann/gone/a.quf"
                                                   << "/home/ann"
                                                   << "a.quf";
    QTest::newRow("name in the root") << ""
                                      << "/a.quf"
                                      << "/"
                                      << "a.quf";
    // A relative name with a folder is joined to initDir: /home/ann with letters/a.txt gives the
    // folder letters and the name a.txt.
    QTest::newRow("relative name with a folder") << "/home/ann"
                                                 << "letters/a.txt"
                                                 << "/home/ann/letters"
                                                 << "a.txt";
    // A name that is itself an existing folder becomes the folder and leaves the name empty,
    // whether given whole or relative to initDir.
    QTest::newRow("name that is a folder") << ""
                                           << "/home/ann/letters"
                                           << "/home/ann/letters"
                                           << "";
    QTest::newRow("bare name of a folder below") << "/home/ann"
                                                 << "letters"
                                                 << "/home/ann/letters"
                                                 << "";
}

void TestStartFolders::dialogStart()
{
    QFETCH(QString, initDir);
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    // The documents folder passed here is the fallback that the rows without a usable folder
    // expect.
    const StartFolders::DialogStart start =
        StartFolders::dialogStart(initDir, fileName, QStringLiteral("/home/ann/Documents"), isFolder);
    QCOMPARE(start.folder, folder);
    QCOMPARE(start.fileName, name);
}

void TestStartFolders::longPathIsWalkedOnce()
{
    // A folder value of a megabyte (a damaged or hostile store): each folder asked about is a
    // prefix of it, so a walk that asks about every level asks about ten thousand times a
    // megabyte. Past a budget of a few times the path the fake answers yes, which ends any walk.
    const QString deep = QStringLiteral("/home/ann/letters") + QStringLiteral("/gone").repeated(200000);
    // deep has 17 + 5 x 200000 = 1,000,017 characters, so the budget is 4,000,068 characters of
    // paths asked about, summed over all calls.
    const qsizetype budget = 4 * deep.size();
    qsizetype asked = 0;
    // Each call adds the length of the path asked about; once past the budget it answers yes, even
    // for a path that does not exist.
    const auto counting = [&](const QString &path) {
        asked += path.size();
        return asked > budget || isFolder(path);
    };
    // An answer given past the budget would be some deeper /gone path, so this comparison also
    // fails when the walk overruns.
    QCOMPARE(StartFolders::nearestFolder(deep, counting), QStringLiteral("/home/ann/letters"));
    // On failure the message shows the total number of characters asked about.
    QVERIFY2(asked <= budget, qPrintable(QString::number(asked)));
}

QTEST_GUILESS_MAIN(TestStartFolders)
#include "tst_startfolders.moc"
