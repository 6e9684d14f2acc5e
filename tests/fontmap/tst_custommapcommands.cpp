/*
 * Exercises the window's custom map commands: loading a map through a scripted file dialog, the
 * recent-map menu items or the Load button's drop-down; refusing a map that is already loaded,
 * missing or unreadable; unloading a map; showing its name in a band; and keeping the recent
 * lists. Each test starts its own MainWindowFixture, writes map files into a fresh temporary
 * folder made by init, and drives the window through named commands. A MessageDriver records the
 * message boxes and answers them from a queue of OKs. The helpers read the grid captions, the code
 * table and the recent paths back as flat string lists, so whole states can be compared before and
 * after a command. The last test builds the loader from its parts, with no window, to check
 * captions under a symbol font.
 */
#include "support/CustomMapFixture.h"
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "core/SettingsLayout.h"
#include "fontmap/CustomMapFiles.h"
#include "fontmap/CustomMapLoader.h"
#include "fontmap/FontMapGrid.h"
#include "platform/QcmFile.h"
#include "rules/fontmap/CurrentCustomMap.h"
#include "rules/fontmap/FontMapState.h"
#include "rules/fonts/FontMapColors.h"
#include "rules/fonts/QcmFormat.h"
#include "textboard/TextBoardDocument.h"
#include "widgets/ActionCollection.h"
#include "widgets/CoolBar.h"
#include "widgets/MainMenu.h"
#include "widgets/MessageBoxService.h"
#include "widgets/ToolBar.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Caption that every custom map load failure box in these tests carries; only the body text
// differs from one failure to the next.
const QString kLoadError = QStringLiteral("Quorvil Custom Map Load Error");

// A map with the cells the tests look at: A first, 128 in cell 3 and 127 in cell 10, the
// double quote in cell 34 and 255 last.
CustomMapCells sampleCells()
{
    // Value-initialised, so every cell not set below is zero; the tests expect a zero cell to give
    // an empty caption and empty code table entries, as cell 1 shows.
    CustomMapCells cells{};
    cells[0] = 'A';
    cells[3] = 128;
    cells[10] = 127;
    cells[34] = '"';
    cells[223] = 255;
    return cells;
}

// Any failure to open the file, or a short write, stops the whole run with qFatal, since the
// checks that follow would mean nothing without the file.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString writeMap(const QTemporaryDir &dir, const QString &name, const CustomMapCells &cells = sampleCells())
{
    return writeFile(dir, name, QcmFormat::serialize(cells));
}

// Whether this process holds the file open.
bool isOpenHere(const QString &path)
{
    // Each entry under /proc/self/fd is a symlink to what that descriptor refers to, so a matching
    // target means an open handle; the comparison is exact, so path must be spelled as the link
    // target reports it.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(fds.filePath(fd)) == path)
            return true;
    }
    return false;
}

QStringList captions(MainWindowFixture &f)
{
    QStringList list;
    // Captions are taken in index order, so two lists are equal only if the whole grid matches.
    for (int i = 0; i < FontMapGrid::kCells; ++i)
        list.append(f.controls().FMapContainer->cell(i).caption);
    return list;
}

QStringList codeTable(MainWindowFixture &f)
{
    QStringList list;
    // Flattened row by row: the entry for cell i and column c lands at index i * kColumns + c.
    for (int i = 0; i < CodeTable::kCells; ++i) {
        for (int column = 0; column < CodeTable::kColumns; ++column)
            list.append(f.state().fontMap.codeTable().at(i, column));
    }
    return list;
}

QStringList recentMapPaths(MainWindowFixture &f)
{
    QStringList list;
    // Empty slots of the recent list are dropped, so the result holds only the maps that were
    // actually recorded, newest first.
    for (const QString &path : pathsOf(f.state().CFMRUList)) {
        if (!path.isEmpty())
            list.append(path);
    }
    return list;
}

// The user picks `path` in the "Load a Custom Map" dialog.
void loadThroughDialog(MainWindowFixture &f, const QString &path)
{
    // The answer is queued before the command fires, so the fake dialog returns OK with this name
    // as soon as FileCFMLoad shows it.
    f.dialog.confirm([path](CommonDialogProperties &d) {
        d.FileName = path;
        d.FileTitle = fileTitleOf(path);
    });
    f.window().commands().trigger(QStringLiteral("FileCFMLoad"));
}

// The entries of the Load button's drop-down, as it opens.
QMenu *openDropDown(MainWindowFixture &f)
{
    QMenu *menu = f.controls().tlbCustFMap->buttonMenu(QStringLiteral("CFMapLoad"));
    // The drop-down's entries are filled as it opens, so the signal is emitted by hand, as if the
    // user had clicked the arrow, before the actions are read.
    Q_EMIT menu->aboutToShow();
    return menu;
}

bool mapControlsShown(MainWindowFixture &f)
{
    const ActionCollection &a = f.window().commands();
    const bool edit = a.isEnabled(QStringLiteral("FileCFMEdit"));
    // Edit, Unload and band 3 of the FontMap cool bar must agree; any mismatch stops the run, so
    // true means all three show a loaded map.
    if (edit != a.isEnabled(QStringLiteral("FileCFMUnld")) || edit != f.controls().clbFontMap->isBandVisible(3))
        qFatal("the map controls disagree");
    return edit;
}

QString unloadableText(const QString &path)
{
    // Body expected when a map cannot be read or parsed; the bare carriage returns are the line
    // breaks the box shows, with the path on its own line.
    return QStringLiteral("\r") + path
           + QStringLiteral("\rThis Quorvil Custom Map is unloadable.\r\rIt has either become corrupt\r"
                            "or has been manually edited.\r\rQuorvil cannot load this Map.");
}

} // namespace

// Each private slot is a Qt Test function; a slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class TestCustomMapCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void loadFromDialog();
    void alreadyLoaded_data();
    void alreadyLoaded();
    void longFileWithGoodRecordsLoads();
    void failedLoadKeepsTheMap_data();
    void failedLoadKeepsTheMap();
    void unloadRestoresTheStandardMap();
    void nameBand_data();
    void nameBand();
    void recentMaps();
    void recentTextFiles();
    void symbolFontCaptions();

private:
    // Replaced before every test, so each test writes into an empty folder, and the previous
    // folder is removed when the pointer lets it go.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCustomMapCommands::init()
{
    // Qt Test calls init before each test function, including once for each data row.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCustomMapCommands::loadFromDialog()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    QVERIFY(!mapControlsShown(f));
    // Read before the load, because a successful load moves this folder to the map's own folder,
    // as the last checks show.
    const QString loadFolder = f.state().fontMap.CFMLoadFolder();
    const QString path = writeMap(*m_dir, QStringLiteral("Greek.QCM"));
    // No answers are queued: a good load must show no message at all.
    MessageDriver driver;
    loadThroughDialog(f, path);

    const CommonDialogProperties &shown = f.dialog.shown().last().properties;
    QCOMPARE(shown.DialogTitle, QStringLiteral("Load a Custom Map"));
    QCOMPARE(shown.Filter, QStringLiteral("Quorvil Custom Map Files (*.QCM)|*.qcm"));
    QCOMPARE(shown.Flags, 6148);
    QCOMPARE(shown.InitDir, loadFolder);
    QVERIFY(shown.CancelError);
    // The dialog opens with no preset name; the name comes only from the user's answer.
    QVERIFY(shown.FileName.isEmpty());
    QCOMPARE(driver.count(), 0);

    const QStringList cells = captions(f);
    QCOMPARE(cells.at(0), QStringLiteral("A"));
    QCOMPARE(cells.at(1), QString());
    QCOMPARE(cells.at(3), QStringLiteral("\u20AC"));
    QCOMPARE(cells.at(34), QStringLiteral("\""));
    QCOMPARE(cells.at(223), QStringLiteral("\u00FF"));
    const CodeTable &table = f.state().fontMap.codeTable();
    // Codes 128 and 127 read Ctrl+1 and Ctrl+2 in the keystroke column, while a printable code
    // such as the double quote reads as itself.
    QCOMPARE(table.at(3, CodeTable::KeyStroke), QStringLiteral("Ctrl+1"));
    QCOMPARE(table.at(10, CodeTable::KeyStroke), QStringLiteral("Ctrl+2"));
    QCOMPARE(table.at(34, CodeTable::KeyStroke), QStringLiteral("\""));
    QCOMPARE(table.at(223, CodeTable::Hexadecimal), QStringLiteral("FF"));
    QCOMPARE(table.at(1, CodeTable::Decimal), QString());

    QCOMPARE(f.window().customMap().path(), path);
    QCOMPARE(f.window().customMap().name(), QStringLiteral("Greek.QCM"));
    QVERIFY(mapControlsShown(f));
    QCOMPARE(f.controls().lblCFMName->text(), QStringLiteral("Greek"));
    QVERIFY(f.controls().menu->item(QStringLiteral("FileSep2"))->isVisible());
    QCOMPARE(f.controls().menu->item(QStringLiteral("CFMRU(1)"))->text(), QStringLiteral("&1 Greek.QCM"));
    QCOMPARE(f.state().fontMap.CFMLoadFolder(), m_dir->path());
    // A loaded map keeps its file open; failedLoadKeepsTheMap checks that a failed load closes it.
    QVERIFY(isOpenHere(path));
}

void TestCustomMapCommands::alreadyLoaded_data()
{
    // The same refusal is checked through both ways of loading.
    QTest::addColumn<bool>("fromDropDown");
    QTest::newRow("dialog") << false;
    QTest::newRow("drop-down") << true;
}

void TestCustomMapCommands::alreadyLoaded()
{
    QFETCH(bool, fromDropDown);
    MainWindowFixture f;
    QVERIFY(f.start());
    const QString path = writeMap(*m_dir, QStringLiteral("Greek.QCM"));
    loadThroughDialog(f, path);
    const QStringList listBefore = recentMapPaths(f);

    MessageDriver driver;
    // Queues one OK for the refusal box.
    driver.ok();
    if (fromDropDown) {
        QMenu *menu = openDropDown(f);
        // Only one map has been loaded, so the drop-down lists just that entry.
        QCOMPARE(menu->actions().size(), 1);
        menu->actions().first()->trigger();
    } else {
        loadThroughDialog(f, path);
    }
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), kLoadError,
                    QStringLiteral("\r\r\r") + path + QStringLiteral("\r\rThis Custom Map is already loaded."));
    QVERIFY(!driver.last().checkBoxVisible);
    // The refusal leaves the file open, the map current and the recent order as it was.
    QVERIFY(isOpenHere(path));
    QCOMPARE(f.window().customMap().path(), path);
    QCOMPARE(recentMapPaths(f), listBefore);
}

// What follows the 224th record is never read: a map with more than 64 KiB after its
// records loads like any other.
void TestCustomMapCommands::longFileWithGoodRecordsLoads()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    const QString path = writeFile(*m_dir, QStringLiteral("Long.QCM"),
                                   QcmFormat::serialize(sampleCells()) + QByteArray("garbage\r\n").repeated(10000));
    MessageDriver driver;
    loadThroughDialog(f, path);
    QCOMPARE(driver.count(), 0);
    QCOMPARE(f.window().customMap().path(), path);
    QCOMPARE(captions(f).at(0), QStringLiteral("A"));
    QCOMPARE(captions(f).at(223), QStringLiteral("\u00FF"));
}

void TestCustomMapCommands::failedLoadKeepsTheMap_data()
{
    QTest::addColumn<QString>("kind");
    // Each row names one way a load can fail; the row name picks the bad file built below.
    for (const char *kind : {"duplicate code", "record 7 numbered 8", "223 records", "number overflow", "binary",
                             "one 10 MB line", "folder", "FIFO", "deleted after the dialog", "no permission"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestCustomMapCommands::failedLoadKeepsTheMap()
{
    QFETCH(QString, kind);
    // Root ignores the permission bits, so a write-only file would still be readable and the row
    // would not test a refusal.
    if (kind == QLatin1String("no permission") && ::geteuid() == 0)
        QSKIP("permissions do not hold for root");
    MainWindowFixture f;
    QVERIFY(f.start());
    const QString good = writeMap(*m_dir, QStringLiteral("Greek.QCM"));
    loadThroughDialog(f, good);
    // Snapshot of the state after the good load; every check after the failed load compares
    // against it.
    const QStringList captionsBefore = captions(f);
    const QStringList tableBefore = codeTable(f);
    const QStringList listBefore = recentMapPaths(f);

    QByteArray records = QcmFormat::serialize(sampleCells());
    const QString bad = m_dir->filePath(QStringLiteral("bad.qcm"));
    if (kind == QLatin1String("duplicate code")) {
        // Record 200 is empty in the sample map; giving it A repeats the code that record 1
        // already holds.
        records.replace("200,\"\"", "200,\"A\"");
        writeFile(*m_dir, QStringLiteral("bad.qcm"), records);
    } else if (kind == QLatin1String("record 7 numbered 8")) {
        // The leading line break anchors the match to the start of record 7, so the count stays
        // 224 while the numbering breaks.
        records.replace("\n7,\"\"", "\n8,\"B\"");
        writeFile(*m_dir, QStringLiteral("bad.qcm"), records);
    } else if (kind == QLatin1String("223 records")) {
        // Cuts the text just before record 224, leaving 223 records.
        writeFile(*m_dir, QStringLiteral("bad.qcm"), records.left(records.lastIndexOf("224,")));
    } else if (kind == QLatin1String("number overflow")) {
        // 99999999999 is well past the largest 32-bit int, 2147483647, so the record number of
        // record 5 cannot fit.
        writeFile(*m_dir, QStringLiteral("bad.qcm"), records.replace("\n5,", "\n99999999999,"));
    } else if (kind == QLatin1String("binary")) {
        QByteArray bytes;
        for (int i = 0; i < 3000; ++i)
            bytes.append(char((i * 167 + 13) % 256));
        writeFile(*m_dir, QStringLiteral("bad.qcm"), bytes);
    } else if (kind == QLatin1String("one 10 MB line")) {
        // A valid first record followed by 10 MiB of spaces on the same line, with no line break.
        writeFile(*m_dir, QStringLiteral("bad.qcm"), "1,\"A\"" + QByteArray(10 * 1024 * 1024, ' '));
    } else if (kind == QLatin1String("folder")) {
        // A folder under the map's name, so the path exists but is not a file.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("bad.qcm")));
    } else if (kind == QLatin1String("FIFO")) {
        // A FIFO with no writer; a plain open for reading waits for a writer, so this row shows
        // whether a load can hang.
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
    } else if (kind == QLatin1String("no permission")) {
        writeFile(*m_dir, QStringLiteral("bad.qcm"), records);
        // Only the owner's write bit is left, so the file cannot be opened for reading.
        QVERIFY(QFile::setPermissions(bad, QFileDevice::WriteOwner));
    }
    // "deleted after the dialog": the dialog returns a name that is gone by the time of the load.

    MessageDriver driver;
    driver.ok();
    loadThroughDialog(f, bad);
    // Each row, including the one where nothing was created at the path, ends in the same
    // unloadable message.
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), kLoadError, unloadableText(bad));
    QCOMPARE(captions(f), captionsBefore);
    QCOMPARE(codeTable(f), tableBefore);
    QCOMPARE(f.window().customMap().path(), good);
    QCOMPARE(recentMapPaths(f), listBefore);
    // No second recent entry appears, so the failed path was never recorded.
    QVERIFY(!f.controls().menu->item(QStringLiteral("CFMRU(2)"))->isVisible());
    QCOMPARE(f.controls().lblCFMName->text(), QStringLiteral("Greek"));
    // The slot is closed, and Edit still opens the map on the FontMap.
    QVERIFY(!isOpenHere(good));
    QVERIFY(!isOpenHere(bad));
    QString edited;
    // Records the map path the editor receives and closes it, so the modal call returns.
    ModalEditorDriver editor([&edited](CustomMap &e) {
        edited = e.mapPath();
        e.close();
    });
    f.window().commands().trigger(QStringLiteral("FileCFMEdit"));
    QCOMPARE(f.state().fontMap.CFMOpenPath(), good);
    QCOMPARE(editor.shown(), 1);
    QCOMPARE(edited, good);
}

void TestCustomMapCommands::unloadRestoresTheStandardMap()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    // Snapshot of the standard map before any custom map is loaded.
    const QStringList standardCaptions = captions(f);
    const QStringList standardTable = codeTable(f);
    const QString path = writeMap(*m_dir, QStringLiteral("Greek.QCM"));
    loadThroughDialog(f, path);
    // Proves the load changed the grid, so the comparison after the unload shows a real restore.
    QVERIFY(captions(f) != standardCaptions);

    f.window().commands().trigger(QStringLiteral("FileCFMUnld"));
    QCOMPARE(captions(f), standardCaptions);
    QCOMPARE(codeTable(f), standardTable);
    QVERIFY(!f.window().customMap().isLoaded());
    QVERIFY(f.window().customMap().path().isEmpty());
    QVERIFY(f.state().fontMap.CFMOpenPath().isEmpty());
    QVERIFY(!mapControlsShown(f));
    QVERIFY(!isOpenHere(path));
    // The map stays among the recent ones.
    QCOMPARE(recentMapPaths(f).first(), path);
}

void TestCustomMapCommands::nameBand_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    // The extension is dropped only when the name has one, and an ampersand shows as typed rather
    // than as an underlined mnemonic.
    QTest::newRow("Greek.QCM") << "Greek.QCM"
                               << "Greek";
    QTest::newRow("Greek") << "Greek"
                           << "Greek";
    QTest::newRow("QCM") << "QCM"
                         << "QCM";
    QTest::newRow("ampersand") << "Tom & Jerry.qcm"
                               << "Tom & Jerry";
    QTest::newRow("too long for the band")
        << QString(QLatin1Char('W')).repeated(120) + ".qcm" << QString(QChar(0x2026)); // cut short
}

void TestCustomMapCommands::nameBand()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    MainWindowFixture f;
    QVERIFY(f.start());
    loadThroughDialog(f, writeMap(*m_dir, file));
    QVERIFY(mapControlsShown(f));
    const QLabel *label = f.controls().lblCFMName;
    // A cut-short name cannot be compared exactly, so only its first letter and its ellipsis are
    // checked.
    if (shown == QChar(0x2026))
        QVERIFY2(label->text().startsWith('W') && label->text().endsWith(shown), qPrintable(label->text()));
    else
        QCOMPARE(label->text(), shown);
    // The name stays inside its label and its band.
    const int room = std::min(label->width(), f.controls().pbxCFMName->width() - label->x());
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= room);
}

// Six maps through the dialog, then the recent entries: the oldest drops out, a clicked
// entry moves to the top, and an entry that cannot be loaded changes nothing.
void TestCustomMapCommands::recentMaps()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    // Six maps for a list that holds five, so the first one falls out.
    QStringList names{"m1.qcm", "m2.qcm", "m3.qcm", "Tom & Jerry.qcm", "m5.qcm", "m6.qcm"};
    QStringList paths;
    for (const QString &name : names) {
        // Prepending keeps paths newest first, the same order as the recent list.
        paths.prepend(writeMap(*m_dir, name));
        loadThroughDialog(f, paths.first());
    }
    paths.removeLast(); // m1
    QCOMPARE(recentMapPaths(f), paths);
    QCOMPARE(f.state().CFMRUList.count, 5);
    MainMenu &menu = *f.controls().menu;
    QCOMPARE(menu.item(QStringLiteral("CFMRU(1)"))->text(), QStringLiteral("&1 m6.qcm"));
    // The ampersand is doubled in menu text so that it shows instead of marking a mnemonic.
    QCOMPARE(menu.item(QStringLiteral("CFMRU(3)"))->text(), QStringLiteral("&3 Tom && Jerry.qcm"));
    QCOMPARE(menu.item(QStringLiteral("CFMRU(5)"))->text(), QStringLiteral("&5 m2.qcm"));
    QStringList entries;
    for (QAction *entry : openDropDown(f)->actions())
        entries.append(entry->text());
    // The drop-down shows the same order as the menu, without the rank numbers.
    QCOMPARE(entries, (QStringList{"m6.qcm", "m5.qcm", "Tom && Jerry.qcm", "m3.qcm", "m2.qcm"}));

    // Rank 3 moves to rank 1, loaded through its menu item.
    MessageDriver driver;
    f.window().commands().trigger(QStringLiteral("CFMRU(3)"));
    QCOMPARE(driver.count(), 0);
    QCOMPARE(f.window().customMap().name(), QStringLiteral("Tom & Jerry.qcm"));
    QCOMPARE(f.state().fontMap.CFMLoadFolder(), m_dir->path());
    // Index 2 is rank 3, Tom & Jerry; the order becomes Tom & Jerry, m6, m5, m3, m2.
    paths.move(2, 0);
    QCOMPARE(recentMapPaths(f), paths);

    // Through the drop-down too.
    openDropDown(f)->actions().at(4)->trigger();
    QCOMPARE(f.window().customMap().name(), QStringLiteral("m2.qcm"));
    paths.move(4, 0);
    QCOMPARE(recentMapPaths(f), paths);

    // An entry whose file has gone, and one whose file is no map: nothing changes.
    QVERIFY(QFile::remove(paths.at(2)));
    writeFile(*m_dir, QStringLiteral("m5.qcm"), "garbage");
    // Two OKs, one for each failure box.
    driver.ok().ok();
    f.window().commands().trigger(QStringLiteral("CFMRU(3)"));
    f.window().commands().trigger(QStringLiteral("CFMRU(4)"));
    QCOMPARE(driver.count(), 2);
    // A missing file names the file and its folder, the folder with a trailing slash.
    COMPARE_MESSAGE(driver.seen().at(0), kLoadError,
                    QStringLiteral("\r\rFile '") + QFileInfo(paths.at(2)).fileName()
                        + QStringLiteral("'\r\rdoes not exist in\r\r") + m_dir->path() + '/');
    QCOMPARE(driver.seen().at(1).text, unloadableText(paths.at(3)));
    // Neither failure moves or drops an entry, and m2 stays loaded.
    QCOMPARE(recentMapPaths(f), paths);
    QCOMPARE(f.window().customMap().name(), QStringLiteral("m2.qcm"));
}

void TestCustomMapCommands::recentTextFiles()
{
    const QString kept = writeFile(*m_dir, QStringLiteral("kept.txt"), "kept");
    const QString goneFolder = m_dir->filePath(QStringLiteral("gone")) + '/';
    MainWindowFixture f;
    // The recent text list is seeded in the fake registry before start, so the window reads it
    // when it starts.
    const QString mru = SettingsLayout::keyPath(QStringLiteral("MRU"));
    QVERIFY(f.registry.setValue(mru, QStringLiteral("1"), RegData{REG_SZ, kept.toUtf8()}));
    // This entry points into a folder that is never created.
    QVERIFY(f.registry.setValue(mru, QStringLiteral("2"), RegData{REG_SZ, (goneFolder + "a.txt").toUtf8()}));
    QVERIFY(f.start());

    MessageDriver driver;
    driver.ok();
    // The missing folder is reported, not the missing file.
    f.window().commands().trigger(QStringLiteral("FileMRU(2)"));
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil File Load Error"),
                    QStringLiteral("\r\rFolder\r\r") + goneFolder + QStringLiteral("\r\rdoes not exist."));
    QVERIFY(f.window().textBoardDocument().TBLoadedPath().isEmpty());

    f.window().commands().trigger(QStringLiteral("FileMRU(1)"));
    // The count stays at 1: the file that exists loads without any message.
    QCOMPARE(driver.count(), 1);
    QCOMPARE(f.window().textBoardDocument().TBLoadedPath(), kept);
    QCOMPARE(f.controls().menu->item(QStringLiteral("FileMRU(1)"))->text(), QStringLiteral("&1 kept.txt"));

    // The file on the TextBoard already: its own question comes before any check.
    driver.ok();
    f.window().commands().trigger(QStringLiteral("FileMRU(1)"));
    QCOMPARE(driver.count(), 2);
    QVERIFY(driver.last().text.endsWith(QStringLiteral("Text from this file is already loaded.")));
}

// A symbol font shows each code of the map as its own symbol; the keystroke labels name the
// keys that type the codes.
void TestCustomMapCommands::symbolFontCaptions()
{
    // A symbol charset on the grid is the only difference from the window's standard setup.
    FontMapGrid grid;
    grid.setCellFont(QFont(), FontCharset::Symbol);
    FontMapState state;
    CurrentCustomMap map;
    CustomMapFileSlot slot;
    FakeCommonDialog dialog;
    CommonDialogProperties cmnDlg;
    const FontMapColors designed;
    MessageBoxService messages(designed);
    CustomMapFiles files(slot, dialog, cmnDlg, messages);
    CustomMapLoader loader(grid, state, map, files);
    const QString path = writeMap(*m_dir, QStringLiteral("Symbols.qcm"));
    // The open path and name are set before LoadCFMap, as the dialog would have set them.
    state.setCFMOpenPath(path);
    state.setCFMOpenName(QStringLiteral("Symbols.qcm"));
    loader.LoadCFMap(path);
    QCOMPARE(map.path(), path);
    // Symbol captions are the code plus 0xF000: 'A' (0x41) gives U+F041 and 128 (0x80) gives
    // U+F080.
    QCOMPARE(grid.cell(0).caption, QString(QChar(0xF041)));
    QCOMPARE(state.codeTable().at(0, CodeTable::KeyStroke), QStringLiteral("A"));
    QCOMPARE(grid.cell(3).caption, QString(QChar(0xF080)));
    QCOMPARE(state.codeTable().at(3, CodeTable::KeyStroke), QStringLiteral("Ctrl+1"));
}

QUORVIL_TEST_MAIN(TestCustomMapCommands)
#include "tst_custommapcommands.moc"
