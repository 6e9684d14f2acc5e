/*
 * Tests the five-entry recent-files rules: pushing a path onto the list, merging the program's
 * list with the one found in the settings at exit, and building a menu caption. Each test builds
 * its list with listOf, the way start-up does, from a padded array of five paths. It reads results
 * back through inUse, which keeps only the filled slots in their order. The data rows hold every
 * case, and the test methods only run the function and compare.
 */
#include "rules/app/RecentFiles.h"

#include <QTest>

namespace {

using MapList = RecentFileList<5>;

// A list as start-up reads it from the settings.
MapList listOf(const QStringList &paths)
{
    // Slots past the given paths stay empty strings, so callers pass at most five paths into this
    // fixed array of five.
    std::array<QString, 5> stored;
    std::copy(paths.begin(), paths.end(), stored.begin());
    return recentListFromPaths<5>(stored);
}

// Empty strings mark unused slots, so dropping them turns {a, "", "", "", ""} into {a} and rows
// compare only the filled entries.
QStringList inUse(const std::array<QString, 5> &stored)
{
    QStringList paths;
    for (const QString &path : stored) {
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

QStringList inUse(const MapList &list)
{
    return inUse(pathsOf(list));
}

} // namespace

class TestRecentFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void push_data();
    void push();
    void mergeWithTheStoredList_data();
    void mergeWithTheStoredList();
    void caption_data();
    void caption();
};

void TestRecentFiles::push_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("after");
    // In every row count is one more than the entries after the push, capped at five: {c, a, b}
    // gives 4, and a full list gives 5.
    QTest::addColumn<int>("count");
    // found is true exactly where the pushed path was already listed; that entry then moves to the
    // top and nothing is dropped.
    QTest::addColumn<bool>("found");
    const QString a = "/m/a.qcm", b = "/m/b.qcm", c = "/m/c.qcm", d = "/m/d.qcm", e = "/m/e.qcm", f = "/n/f.qcm";

    QTest::newRow("first entry") << QStringList{} << a << QStringList{a} << 2 << false;
    QTest::newRow("new entry on top") << QStringList{a, b} << c << QStringList{c, a, b} << 4 << false;
    // A full list loses its last entry to make room: e goes and f leads.
    QTest::newRow("sixth map drops the oldest")
        << QStringList{a, b, c, d, e} << f << QStringList{f, a, b, c, d} << 5 << false;
    QTest::newRow("rank 3 moves to rank 1")
        << QStringList{a, b, c, d, e} << c << QStringList{c, a, b, d, e} << 5 << true;
    QTest::newRow("rank 3 of 4 moves to rank 1")
        << QStringList{a, b, c, d} << c << QStringList{c, a, b, d} << 5 << true;
    QTest::newRow("last rank of a full list")
        << QStringList{a, b, c, d, e} << e << QStringList{e, a, b, c, d} << 5 << true;
    QTest::newRow("rank 1 stays") << QStringList{a, b} << a << QStringList{a, b} << 3 << true;
    // Paths compare with letter case, so /m/A.qcm is a new entry and a stays in the list.
    QTest::newRow("letter case makes another entry")
        << QStringList{a, b} << "/m/A.qcm" << QStringList{"/m/A.qcm", a, b} << 4 << false;
}

void TestRecentFiles::push()
{
    QFETCH(QStringList, before);
    QFETCH(QString, path);
    QFETCH(QStringList, after);
    QFETCH(int, count);
    QFETCH(bool, found);
    MapList list = listOf(before);
    QCOMPARE(pushRecentFile(list, path), found);
    QCOMPARE(inUse(list), after);
    QCOMPARE(list.count, count);
}

void TestRecentFiles::mergeWithTheStoredList_data()
{
    QTest::addColumn<QStringList>("start");  // the list this program read at start
    QTest::addColumn<QStringList>("opened"); // what it opened since, in order
    QTest::addColumn<QStringList>("stored"); // the list in the store at its exit
    QTest::addColumn<QStringList>("merged");
    const QString a = "/m/a.qcm", b = "/m/b.qcm", c = "/m/c.qcm", d = "/m/d.qcm", e = "/m/e.qcm";
    const QString x = "/o/x.qcm", y = "/o/y.qcm", z = "/o/z.qcm";

    QTest::newRow("store as read") << QStringList{a, b} << QStringList{x} << QStringList{a, b} << QStringList{x, a, b};
    QTest::newRow("another program's entry follows ours")
        << QStringList{a, b} << QStringList{x} << QStringList{y, a, b} << QStringList{x, y, a, b};
    QTest::newRow("nothing opened here: the stored order")
        << QStringList{a, b, c} << QStringList{} << QStringList{c, a, b} << QStringList{c, a, b};
    // Trace: start {a, b, c, d, e} with x then y pushed gives {y, x, a, b, c}; after the two
    // opened here come z, a and b from the stored list, and five entries end it.
    QTest::newRow("ours newest first, then theirs, cut to the length")
        << QStringList{a, b, c, d, e} << QStringList{x, y} << QStringList{z, a, b, c, d} << QStringList{y, x, z, a, b};
    QTest::newRow("reopened here goes before theirs")
        << QStringList{a, b, c} << QStringList{c} << QStringList{x, a, b, c} << QStringList{c, x, a, b};
    QTest::newRow("both opened the same file")
        << QStringList{a} << QStringList{x} << QStringList{x, a} << QStringList{x, a};
    // With the stored list empty, the result is the program's own list, including the entries it
    // read at start.
    QTest::newRow("a stored list emptied since")
        << QStringList{a, b} << QStringList{x} << QStringList{} << QStringList{x, a, b};
}

void TestRecentFiles::mergeWithTheStoredList()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, merged);
    MapList mine = listOf(start);
    for (const QString &path : opened)
        pushRecentFile(mine, path);
    // The stored list goes through listOf and pathsOf so it reaches the merge as the padded array
    // start-up reads; inUse then drops the result's empty slots.
    QCOMPARE(inUse(mergedRecentPaths(mine, pathsOf(listOf(stored)))), merged);
}

void TestRecentFiles::caption_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The caption begins with & and the rank, so the rank digit becomes the menu mnemonic under
    // Qt's menu-text convention.
    QTest::newRow("plain") << 1 << "Greek.QCM"
                           << "&1 Greek.QCM";
    // Each ampersand in the name is doubled so Qt shows it as text instead of taking it as a
    // mnemonic; two in a row become four.
    QTest::newRow("ampersand shows as written") << 3 << "Tom & Jerry.qcm"
                                                << "&3 Tom && Jerry.qcm";
    QTest::newRow("two ampersands") << 9 << "a&&b.txt"
                                    << "&9 a&&&&b.txt";
}

void TestRecentFiles::caption()
{
    QFETCH(int, rank);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QCOMPARE(recentFileCaption(rank, name), caption);
}

// Runs the tests with a core application only, no GUI; the moc include follows because the test
// class is declared in this file.
QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
