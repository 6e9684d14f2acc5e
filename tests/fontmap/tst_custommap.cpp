/*
 * Drives the custom map editor through a CustomMapFixture. Each test opens a new or edited map,
 * works the grid, list, font controls, buttons and menu actions, then checks widget state, the
 * model, stored editor values and the bytes of map files. Widgets are found by object name through
 * the private helpers. The Save dialog's answer is queued on the fixture's fake dialog before the
 * click that shows it, and message boxes are answered through a MessageDriver prepared before the
 * action. init gives every test a fresh fixture and temporary folder, while the global flags
 * gToolTips and gCFMapSaved are set by each test before it reads them.
 */
#include "support/CustomMapFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "core/GlobalDeclarations.h"
#include "core/SettingsAccess.h"
#include "core/SettingsLayout.h"
#include "fontmap/FontMapGrid.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// Registers RegData with the meta-type system, which QTest::addColumn and QFETCH need for the rows
// of storedEditorValues.
Q_DECLARE_METATYPE(RegData)

namespace {

using Look = CustomMapModel::CellLook;

// The text font every test opens with; kSymbol is the symbol test font, whose captions differ for
// the same codes.
const QString kText = QStringLiteral("DejaVu Sans");
const QString kEditorKey = QStringLiteral("CFMEditor");
const QString kListCols = QStringLiteral("ListCols");
const QString kShiftDir = QStringLiteral("ShiftDir");
const QString kSymbol = QStringLiteral("Quorvil Symbol Test");

// Cell colours the tests expect: kBlack behind and kWhite in front of the current cell, kWhite
// behind a cell the highlight has left, and kHighlight behind the target after a list click or a
// move.
constexpr ColorValue kBlack = rgbColor(0, 0, 0);
constexpr ColorValue kWhite = rgbColor(255, 255, 255);
constexpr ColorValue kHighlight = systemColor(13);

// Returns a marker rather than empty bytes when the file cannot be opened, so a missing file never
// equals an expected map.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failed QVERIFY or QCOMPARE here records the failure and returns from this helper only; the
// calling test goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The records a map file must hold, built record by record: cell number, comma, the character
// between double quotes (xx for the double quote itself), CR LF.
QByteArray expectedFile(const QHash<int, char> &cells)
{
    // Record n stands for cell n - 1, so all 224 cells appear in order, empty ones as n,"" CR LF.
    // For example, {{2, '"'}} makes record 3 read 3,"xx" and record 4 read 4,"".
    QByteArray bytes;
    for (int n = 1; n <= 224; ++n) {
        QByteArray content;
        if (cells.contains(n - 1))
            content = cells.value(n - 1) == '"' ? QByteArray("xx") : QByteArray(1, cells.value(n - 1));
        bytes += QByteArray::number(n) + ",\"" + content + "\"\r\n";
    }
    return bytes;
}

CustomMapCells cellsOf(const QHash<int, char> &cells)
{
    // Value-initialised, so every cell missing from the hash is 0; the quint8 cast keeps '\xff' as
    // 255 rather than a negative char.
    CustomMapCells c{};
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        c[it.key()] = quint8(it.value());
    return c;
}

// Makes a chosen file name the Save dialog's answer.
FakeCommonDialog::Choice choosePath(const QString &path)
{
    // The lambda holds its own copy of the path and sets FileName to the full path and FileTitle
    // to the name part alone.
    return [path](CommonDialogProperties &d) {
        d.FileName = path;
        d.FileTitle = QFileInfo(path).fileName();
    };
}

// A map path of twelve levels of 200 letters under the file `plain` in `folder`.
QString longPathUnder(const QString &folder)
{
    // In the long-path case plain is an ordinary file, so no folder can exist below it; the twelve
    // levels 'a' to 'l' and the extension add 6 + 12 x 201 + 4 = 2,422 characters to the folder.
    QString path = folder + QStringLiteral("/plain");
    for (int i = 0; i < 12; ++i)
        path += QLatin1Char('/') + QString(200, QLatin1Char('a' + i));
    return path + QStringLiteral(".qcm");
}

} // namespace

// QTest calls init before and cleanup after every test function and every data row, so each run
// starts with a fresh fixture and temporary folder.
class TestCustomMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newMapStartsEmpty();
    void keys_data();
    void keys();
    void cellClickAndHover();
    void movesThroughButtonsAndMenus();
    void listClickMarksTheTarget();
    void takingTheLastCharacterEmptiesTheList();
    void captionsFollowTheFontsCharset_data();
    void captionsFollowTheFontsCharset();
    void fontLetterJump();
    void sizeEdit_data();
    void sizeEdit();
    void sizeTargets();
    void storedEditorValues_data();
    void storedEditorValues();
    void listColumns_data();
    void listColumns();
    void listColumnsRange();
    void tooltipsFollowTheToggle();
    void tabOrder();

    void newMapSaveAsThenSaveMap();
    void saveAsOntoOwnPathActsAsSaveMap();
    void saveAsCancelledChangesNothing();
    void failedSaveKeepsFileAndWork_data();
    void failedSaveKeepsFileAndWork();
    void editLoadsTheFileAndRefusesABadOne_data();
    void editLoadsTheFileAndRefusesABadOne();
    void completeMapOpensWithEmptyList();
    void closeRequests_data();
    void closeRequests();
    void cancelThenNoStillStoresTheValues();
    void mapSavedFlagForTheMainWindow_data();
    void mapSavedFlagForTheMainWindow();

private:
    // Map files for a test go into its own temporary folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString writeMap(const QString &name, const QHash<int, char> &cells);
    // These helpers look widgets up by object name through the fixture.
    FontMapGrid *grid() const { return m_f->child<FontMapGrid>("imgCMMFMapHolder"); }
    QListWidget *list() const { return m_f->child<QListWidget>("lstFontChars"); }
    QString labelText(const char *name) const { return m_f->child<QLabel>(name)->text(); }
    QPushButton *button(const char *name) const { return m_f->child<QPushButton>(name); }
    QAction *action(const char *name) const { return m_f->child<QAction>(name); }
    // Left-clicks the centre of a cell's rectangle; this selects the cell and gives the grid
    // focus, as keys checks.
    void clickCell(int cell) const { QTest::mouseClick(grid(), Qt::LeftButton, {}, grid()->cellRect(cell).center()); }
    RegValue stored(const QString &name);

    // cleanup destroys the fixture, while the temporary folder lives on until the next init
    // replaces it, which removes the old folder.
    std::unique_ptr<CustomMapFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCustomMap::init()
{
    m_f = std::make_unique<CustomMapFixture>();
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestCustomMap::cleanup()
{
    m_f.reset();
}

QString TestCustomMap::writeMap(const QString &name, const QHash<int, char> &cells)
{
    // Writes the 224-record file that expectedFile builds and returns its full path for openEdit.
    const QString file = path(name);
    writeAll(file, expectedFile(cells));
    return file;
}

RegValue TestCustomMap::stored(const QString &name)
{
    // A separate SettingsAccess over the fixture's registry sees whatever the editor has written
    // under the CFMEditor key.
    SettingsAccess settings(m_f->registry);
    return settings.read(kEditorKey, name);
}

void TestCustomMap::newMapStartsEmpty()
{
    CustomMap &e = m_f->openNew(kText);
    QCOMPARE(e.windowTitle(), QStringLiteral("Quorvil Custom Map Editor"));
    // The 224 list entries are the codes 32 to 255, with the space first and U+00FF last; none is
    // in the map yet.
    QCOMPARE(list()->count(), 224);
    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(list()->item(0)->text(), QStringLiteral(" "));
    QCOMPARE(list()->item(223)->text(), QStringLiteral("\u00ff"));
    QCOMPARE(labelText("lblCharsInList"), QStringLiteral("224"));
    QCOMPARE(labelText("lblCharsInMap"), QStringLiteral("0"));
    for (int i = 0; i < 224; ++i)
        QVERIFY(grid()->cell(i).caption.isEmpty());
    // Cell 0 is current in a new map; cell 1 keeps the untouched window background.
    QCOMPARE(grid()->cell(0).backColor, kBlack);
    QCOMPARE(grid()->cell(0).foreColor, kWhite);
    QCOMPARE(grid()->cell(1).backColor, kWindowBackground);
    QVERIFY(button("cmdListToMap")->isEnabled());
    QVERIFY(!button("cmdMapToList")->isEnabled());
    // Save Map and its menu action stay off until the map has a file; only Save As is available.
    QVERIFY(!button("btnSaveCFMap")->isEnabled());
    QVERIFY(!action("CFMapSave")->isEnabled());
    QVERIFY(button("btnSaveAsCFMap")->isEnabled());
    QCOMPARE(m_f->child<QComboBox>("cmbFontName")->currentText(), kText);
    QCOMPARE(grid()->cellFont().family(), kText);
    // optFontSize(1) sets the grid's size, as sizeTargets shows; optFontSize(0) sets the list's.
    QVERIFY(m_f->child<QRadioButton>("optFontSize(1)")->isChecked());
}

void TestCustomMap::keys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // The grid has 28 columns and 8 rows. Left and Right step through cell numbers and wrap
    // between 0 and 223. Up and Down move 28 cells and, past the top or bottom, continue into the
    // neighbouring column: Up from 1 gives 196 (row 7, column 0), and Down from 222 gives 27 (row
    // 0, column 27).
    QTest::newRow("End") << 5 << int(Qt::Key_End) << 223;
    QTest::newRow("Home") << 100 << int(Qt::Key_Home) << 0;
    QTest::newRow("Left from 0") << 0 << int(Qt::Key_Left) << 223;
    QTest::newRow("Right from 223") << 223 << int(Qt::Key_Right) << 0;
    QTest::newRow("Right") << 27 << int(Qt::Key_Right) << 28;
    QTest::newRow("Up from 0") << 0 << int(Qt::Key_Up) << 223;
    QTest::newRow("Up from 1") << 1 << int(Qt::Key_Up) << 196;
    QTest::newRow("Up") << 40 << int(Qt::Key_Up) << 12;
    QTest::newRow("Down from 223") << 223 << int(Qt::Key_Down) << 0;
    QTest::newRow("Down from 222") << 222 << int(Qt::Key_Down) << 27;
    QTest::newRow("Down") << 12 << int(Qt::Key_Down) << 40;
    QTest::newRow("other keys are ignored") << 40 << int(Qt::Key_A) << 40;
}

void TestCustomMap::keys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    CustomMap &e = m_f->openNew(kText);
    e.show();
    // Cell 12 holds a character, so the move buttons show which kind of cell is highlighted.
    clickCell(12);
    button("cmdListToMap")->click();
    // Clicking the start cell gives the grid the focus the key press needs.
    clickCell(from);
    QCOMPARE(e.focusWidget(), grid());
    QTest::keyClick(grid(), Qt::Key(key));
    QCOMPARE(e.model().currentCell(), to);
    QCOMPARE(e.focusWidget(), grid());
    // The current cell is drawn black and the cell it left white.
    QCOMPARE(grid()->cell(to).backColor, kBlack);
    if (from != to)
        QCOMPARE(grid()->cell(from).backColor, kWhite);
    // Cell 12 is the only filled cell, so the two move buttons and their menu actions swap exactly
    // when the highlight lands on it.
    const bool filled = to == 12;
    QCOMPARE(button("cmdListToMap")->isEnabled(), !filled);
    QCOMPARE(button("cmdMapToList")->isEnabled(), filled);
    QCOMPARE(action("MoveLtoM")->isEnabled(), !filled);
    QCOMPARE(action("MoveMtoL")->isEnabled(), filled);
}

void TestCustomMap::cellClickAndHover()
{
    CustomMap &e = m_f->openNew(kText);
    e.show();
    button("cmdListToMap")->click(); // the space into cell 0
    button("cmdListToMap")->click(); // ! into cell 1
    // Hovering shows the cell's character in the zoom label and the key to press; the space is
    // named Space Bar, and an empty cell clears both labels.
    QTest::mouseMove(grid(), grid()->cellRect(1).center());
    QCOMPARE(labelText("lblTextZoom"), QStringLiteral("!"));
    QCOMPARE(labelText("lblKeyStroke"), QStringLiteral("!"));
    QTest::mouseMove(grid(), grid()->cellRect(0).center());
    QCOMPARE(labelText("lblKeyStroke"), QStringLiteral("Space Bar"));
    QTest::mouseMove(grid(), grid()->cellRect(100).center());
    QCOMPARE(labelText("lblTextZoom"), QString());
    QCOMPARE(labelText("lblKeyStroke"), QString());

    // A right-click leaves the highlight on cell 2, where the two moves put it.
    QTest::mouseClick(grid(), Qt::RightButton, {}, grid()->cellRect(1).center());
    QCOMPARE(e.model().currentCell(), 2);
    // A left click on a filled cell selects it and enables moving it back to the list.
    clickCell(1);
    QCOMPARE(e.model().currentCell(), 1);
    QCOMPARE(grid()->cell(1).backColor, kBlack);
    QCOMPARE(grid()->cell(2).backColor, kWhite);
    QVERIFY(button("cmdMapToList")->isEnabled());
}

void TestCustomMap::movesThroughButtonsAndMenus()
{
    CustomMap &e = m_f->openNew(kText);
    e.show();
    button("cmdListToMap")->click();
    // The menu action does what the button does: a second character goes into the next cell.
    action("MoveLtoM")->trigger();
    QCOMPARE(grid()->cell(0).caption, QStringLiteral(" "));
    QCOMPARE(grid()->cell(1).caption, QStringLiteral("!"));
    QCOMPARE(grid()->cell(1).backColor, kWhite);
    // After a move the highlight steps to the next cell, 2, and shows the target colour; the list
    // selection steps to the next character.
    QCOMPARE(grid()->cell(2).backColor, kHighlight);
    QCOMPARE(list()->count(), 222);
    QCOMPARE(list()->currentItem()->text(), QStringLiteral("\""));
    QCOMPARE(labelText("lblTextZoom"), QStringLiteral("\""));
    QCOMPARE(labelText("lblCharsInList"), QStringLiteral("222"));
    QCOMPARE(labelText("lblCharsInMap"), QStringLiteral("2"));
    // Focus lands on the List-to-Map button even after the menu action.
    QCOMPARE(e.focusWidget(), button("cmdListToMap"));
    // A new map has no file yet: Save Map waits for Save As.
    QVERIFY(!action("CFMapSave")->isEnabled());

    clickCell(1);
    // Taking cell 1 back returns ! to the first list row, since the space is still in the map, and
    // the highlight goes to cell 0.
    action("MoveMtoL")->trigger();
    QCOMPARE(grid()->cell(1).caption, QString());
    QCOMPARE(e.model().currentCell(), 0);
    QCOMPARE(grid()->cell(0).backColor, kBlack);
    QCOMPARE(list()->count(), 223);
    QCOMPARE(list()->item(0)->text(), QStringLiteral("!"));
    // The list keeps its selection.
    QCOMPARE(list()->currentItem()->text(), QStringLiteral("\""));
    // Cell 0 still holds the space, so only the Map-to-List button is enabled, and it has the
    // focus.
    QCOMPARE(e.focusWidget(), button("cmdMapToList"));
    QVERIFY(!button("cmdListToMap")->isEnabled());
}

void TestCustomMap::listClickMarksTheTarget()
{
    CustomMap &e = m_f->openNew(kText);
    e.show();
    QListWidget *l = list();
    // Scrolling first puts row 33, code 65 (A), inside the viewport, so the click at its centre
    // hits the item.
    l->scrollToItem(l->item(33));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(33)).center());
    QCOMPARE(l->currentRow(), 33);
    QCOMPARE(labelText("lblTextZoom"), QStringLiteral("A"));
    QCOMPARE(labelText("lblKeyStroke"), QStringLiteral("A"));
    // A list click marks cell 0, where the character will go, with the target colour.
    QCOMPARE(grid()->cell(0).backColor, kHighlight);
    button("cmdListToMap")->click();
    QCOMPARE(grid()->cell(0).caption, QStringLiteral("A"));
    // The list then selects the next character, B, which has moved up into row 33.
    QCOMPARE(l->currentItem()->text(), QStringLiteral("B"));

    // The keyboard moves the selection as a click does.
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Down);
    QCOMPARE(labelText("lblTextZoom"), QStringLiteral("C"));
}

void TestCustomMap::takingTheLastCharacterEmptiesTheList()
{
    QHash<int, char> cells;
    // Codes 33 to 255 fill cells 0 to 222, leaving only the space in the list and only cell 223
    // empty.
    for (int i = 0; i < 223; ++i)
        cells.insert(i, char(33 + i));
    CustomMap *e = m_f->openEdit(writeMap(QStringLiteral("almost.qcm"), cells));
    QVERIFY(e);
    e->show();
    QCOMPARE(list()->count(), 1);
    QCOMPARE(list()->currentItem()->text(), QStringLiteral(" "));
    clickCell(223);
    button("cmdListToMap")->click();
    QCOMPARE(list()->count(), 0);
    // An empty list has no current row (-1), and Map-to-List is the only move left.
    QCOMPARE(list()->currentRow(), -1);
    QCOMPARE(labelText("lblCharsInList"), QStringLiteral("0"));
    QCOMPARE(labelText("lblCharsInMap"), QStringLiteral("224"));
    // The highlight wrapped to cell 0, which holds a character.
    QCOMPARE(e->model().currentCell(), 0);
    QVERIFY(!button("cmdListToMap")->isEnabled());
    QCOMPARE(e->focusWidget(), button("cmdMapToList"));

    // Returned to the empty list, a character is selected.
    button("cmdMapToList")->click();
    // The character taken back is cell 0's !, the current cell after the wrap.
    QCOMPARE(list()->count(), 1);
    QCOMPARE(list()->currentItem()->text(), QStringLiteral("!"));
    QCOMPARE(labelText("lblTextZoom"), QStringLiteral("!"));
}

void TestCustomMap::captionsFollowTheFontsCharset_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QChar>("a");
    // Code 0x41 shows as A in the text font and as U+F041, 0xF000 above the code, in the symbol
    // font; the two rows switch in both directions.
    QTest::newRow("text font") << kText << QChar(u'A');
    QTest::newRow("symbol font") << kSymbol << QChar(0xF041);
}

void TestCustomMap::captionsFollowTheFontsCharset()
{
    QFETCH(QString, family);
    QFETCH(QChar, a);
    // Only cell 5 holds a character, code 0x41.
    CustomMap *e = m_f->openEdit(writeMap(QStringLiteral("a.qcm"), {{5, 'A'}}), family);
    QVERIFY(e);
    e->show();
    QCOMPARE(grid()->cell(5).caption, QString(a));
    // With A in the map, list row 33 holds the next code, 0x42, shown the same way as the cell
    // captions.
    QCOMPARE(list()->item(33)->text(), QString(QChar(a.unicode() + 1)));
    // Moving off and back forces a fresh hover on cell 5, so the zoom label shows its caption in
    // the font that was opened.
    QTest::mouseMove(grid(), grid()->cellRect(6).center());
    QTest::mouseMove(grid(), grid()->cellRect(5).center());
    QCOMPARE(labelText("lblTextZoom"), QString(a));
    // The key to press is the same in either font.
    QCOMPARE(labelText("lblKeyStroke"), QStringLiteral("A"));

    // Choosing the other font shows the same codes as its characters.
    const QString other = family == kText ? kSymbol : kText;
    auto *combo = m_f->child<QComboBox>("cmbFontName");
    // The combo row is one less than the number fontIndex returns.
    combo->setCurrentIndex(m_f->fontIndex(other) - 1);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it to run the editor's font change.
    Q_EMIT combo->activated(combo->currentIndex());
    const QChar otherA = family == kText ? QChar(0xF041) : QChar(u'A');
    QCOMPARE(grid()->cell(5).caption, QString(otherA));
    QCOMPARE(list()->item(33)->text(), QString(QChar(otherA.unicode() + 1)));
    QCOMPARE(labelText("lblTextZoom"), QString(otherA));
    QCOMPARE(grid()->cellFont().family(), other);
    QCOMPARE(list()->font().family(), other);
    // Only the display changes: the model still holds code 0x41 for cell 5.
    QCOMPARE(e->model().cellCode(5), quint8('A'));
}

void TestCustomMap::fontLetterJump()
{
    CustomMap &e = m_f->openNew(kText);
    e.show();
    auto *combo = m_f->child<QComboBox>("cmbFontName");
    // The first font whose name starts with Q; the test expects the Q key to select the combo row
    // at the same position.
    const auto first = std::find_if(m_f->fontEntries.cbegin(), m_f->fontEntries.cend(),
                                    [](const FontListEntry &e) { return e.text.startsWith(QLatin1Char('Q')); });
    QVERIFY(first != m_f->fontEntries.cend());
    const int q = int(first - m_f->fontEntries.cbegin());
    combo->setFocus();
    // Typing a letter in the combo jumps to the first font with that initial and applies it to the
    // grid.
    QTest::keyClick(combo, Qt::Key_Q);
    QCOMPARE(combo->currentIndex(), q);
    QCOMPARE(grid()->cellFont().family(), combo->currentText());
    // Any other character goes back to the font in use.
    QTest::keyClick(combo, Qt::Key_5);
    QCOMPARE(combo->currentIndex(), q);
    // Moving the combo without activating it leaves the font in use unchanged, so the next
    // unmatched key returns the combo to q's row.
    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_5);
    QCOMPARE(combo->currentIndex(), q);
}

void TestCustomMap::sizeEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("size");
    // Typed sizes are clamped to 8 to 36 points, and a half rounds to the even neighbour (12.5
    // gives 12). Text that is not a number, or Esc, keeps 14, the size the editor was opened with.
    QTest::newRow("within range") << "20" << int(Qt::Key_Return) << 20;
    QTest::newRow("40 sets 36") << "40" << int(Qt::Key_Return) << 36;
    QTest::newRow("3 sets 8") << "3" << int(Qt::Key_Return) << 8;
    QTest::newRow("a half rounds to even") << "12.5" << int(Qt::Key_Enter) << 12;
    QTest::newRow("not a number keeps the size") << "big" << int(Qt::Key_Return) << 14;
    QTest::newRow("huge keeps within range") << "99999999999" << int(Qt::Key_Return) << 36;
    QTest::newRow("Esc keeps the size") << "20" << int(Qt::Key_Escape) << 14;
}

void TestCustomMap::sizeEdit()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, size);
    CustomMap &e = m_f->openNew(kText, 14);
    e.show();
    auto *number = m_f->child<QLabel>("lblFontSizeNumber");
    auto *edit = m_f->child<QLineEdit>("tbxFontSizeNumber");
    QCOMPARE(number->text(), QStringLiteral("14"));
    // Clicking the number label swaps in the edit with the current size selected, so typing
    // replaces it.
    QTest::mouseClick(number, Qt::LeftButton);
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->selectedText(), QStringLiteral("14"));
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key(key));
    QVERIFY(!edit->isVisible());
    QVERIFY(e.isVisible()); // Esc in the edit is the edit's, not a close request
    QCOMPARE(number->text(), QString::number(size));
    QCOMPARE(m_f->child<QSlider>("sldFontSize")->value(), size);
    QCOMPARE(grid()->cellFont().pointSize(), size);
    // After the edit closes, focus goes to the character list.
    QCOMPARE(e.focusWidget(), list());
}

void TestCustomMap::sizeTargets()
{
    // A fractional 10.5 shows as 10 on the slider and in the grid, while the list keeps 10.5 until
    // the slider sets it.
    CustomMap &e = m_f->openNew(kText, 10.5);
    e.show();
    auto *slider = m_f->child<QSlider>("sldFontSize");
    QCOMPARE(slider->value(), 10);
    QCOMPARE(grid()->cellFont().pointSize(), 10);
    QCOMPARE(list()->font().pointSizeF(), 10.5);

    // With the grid option chosen, the slider changes only the grid.
    slider->setValue(20);
    QCOMPARE(grid()->cellFont().pointSize(), 20);
    QCOMPARE(list()->font().pointSizeF(), 10.5);

    // Choosing the list option loads the list's size into the slider, as 10, and later slider
    // moves change only the list.
    m_f->child<QRadioButton>("optFontSize(0)")->click();
    QCOMPARE(slider->value(), 10);
    slider->setValue(16);
    QCOMPARE(list()->font().pointSize(), 16);
    QCOMPARE(grid()->cellFont().pointSize(), 20);
    QCOMPARE(labelText("lblFontSizeNumber"), QStringLiteral("16"));

    // Back on the grid option, the slider and the number label show the grid's 20 again.
    m_f->child<QRadioButton>("optFontSize(1)")->click();
    QCOMPARE(slider->value(), 20);
    QCOMPARE(labelText("lblFontSizeNumber"), QStringLiteral("20"));
}

void TestCustomMap::storedEditorValues_data()
{
    QTest::addColumn<RegData>("listCols");
    QTest::addColumn<RegData>("shiftDir");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("vertical");
    // Four bytes of the value in the machine's byte order, typed REG_DWORD.
    auto dword = [](qint32 v) { return RegData{REG_DWORD, QByteArray(reinterpret_cast<const char *>(&v), 4)}; };
    // A default RegData has type 0, which the test takes to mean that no value is planted.
    const RegData missing;
    // Stored values outside their range take the nearer end: ListCols 2 gives 8 and 500 gives 30;
    // ShiftDir -3 gives horizontal and 7 vertical. Missing or text values give 8 columns and
    // horizontal.
    QTest::newRow("missing") << missing << missing << 8 << false;
    QTest::newRow("in range") << dword(12) << dword(1) << 12 << true;
    QTest::newRow("below the range") << dword(2) << dword(-3) << 8 << false;
    QTest::newRow("above the range") << dword(500) << dword(7) << 30 << true;
    QTest::newRow("not a number") << RegData{REG_SZ, "many"} << RegData{REG_SZ, "down"} << 8 << false;
}

void TestCustomMap::storedEditorValues()
{
    QFETCH(RegData, listCols);
    QFETCH(RegData, shiftDir);
    QFETCH(int, columns);
    QFETCH(bool, vertical);
    const QString key = SettingsLayout::keyPath(kEditorKey);
    if (listCols.type != 0)
        m_f->registry.plant(key, kListCols, listCols);
    if (shiftDir.type != 0)
        m_f->registry.plant(key, kShiftDir, shiftDir);
    CustomMap &e = m_f->openNew(kText);
    QCOMPARE(m_f->child<QSpinBox>("updListColumns")->value(), columns);
    QCOMPARE(m_f->child<QRadioButton>("optShiftDir(1)")->isChecked(), vertical);
    QCOMPARE(m_f->child<QRadioButton>("optShiftDir(0)")->isChecked(), !vertical);
    button("cmdListToMap")->click();
    // The shift direction decides where the highlight goes after a move: one row down to cell 28,
    // or on to cell 1.
    QCOMPARE(e.model().currentCell(), vertical ? 28 : 1);
}

void TestCustomMap::listColumns_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("listSize"); // 0: the list keeps the map's size
    QTest::newRow("8") << 8 << 0;
    QTest::newRow("10, the first run's") << 10 << 0;
    QTest::newRow("12") << 12 << 0;
    QTest::newRow("13") << 13 << 0;
    QTest::newRow("30") << 30 << 0;
    QTest::newRow("12 at 36 points") << 12 << 36;
}

void TestCustomMap::listColumns()
{
    // The list shows as many whole columns as asked for, each as wide as the width allows, and
    // no slice of the next one in what is left over.
    QFETCH(int, columns);
    QFETCH(int, listSize);
    CustomMap &e = m_f->openNew(kText);
    e.show();
    if (listSize > 0) {
        m_f->child<QRadioButton>("optFontSize(0)")->click();
        m_f->child<QSlider>("sldFontSize")->setValue(listSize);
    }
    m_f->child<QSpinBox>("updListColumns")->setValue(columns);
    QListWidget *l = list();
    // Each grid cell is the contents width divided by the column count, rounded down; a 600-pixel
    // width with 13 columns gives 46 pixels and leaves 2 over.
    QCOMPARE(l->gridSize().width(), l->contentsRect().width() / columns);
    const QRect shown = l->viewport()->rect();
    QSet<int> lefts;
    QSet<int> allLefts; // fewer than asked for when the characters do not fill that many
    for (int i = 0; i < l->count(); ++i) {
        const QRect item = l->visualItemRect(l->item(i));
        allLefts.insert(item.left());
        // Items scrolled out of sight are skipped; every item partly in sight must lie wholly
        // inside it.
        if (!item.intersects(shown))
            continue;
        QVERIFY2(shown.contains(item), qPrintable(QStringLiteral("item %1 at %2..%3 of %4")
                                                      .arg(i)
                                                      .arg(item.left())
                                                      .arg(item.right())
                                                      .arg(shown.width())));
        lefts.insert(item.left());
    }
    // The distinct left edges seen are the visible columns: as many as asked for, or all there are
    // if fewer.
    QCOMPARE(int(lefts.size()), std::min(columns, int(allLefts.size())));
    // The items run down a column and on into the next.
    const QRect first = l->visualItemRect(l->item(0));
    const QRect second = l->visualItemRect(l->item(1));
    QCOMPARE(second.left(), first.left());
    QVERIFY(second.top() > first.top());
}

void TestCustomMap::listColumnsRange()
{
    // Reads the spin box's limits without showing the editor.
    auto *columns = m_f->openNew(kText).findChild<QSpinBox *>(QStringLiteral("updListColumns"));
    QCOMPARE(columns->minimum(), 8);
    QCOMPARE(columns->maximum(), 30);
}

void TestCustomMap::tooltipsFollowTheToggle()
{
    // gToolTips takes effect when the editor opens, so each opening here follows the value set
    // just before it.
    globals().gToolTips = true;
    m_f->openNew(kText);
    QCOMPARE(button("cmdListToMap")->toolTip(), QStringLiteral("Move selected List character to Map"));
    QCOMPARE(m_f->child<QLabel>("KSLabel")->toolTip(), QStringLiteral("Keystroke View Area"));
    QCOMPARE(m_f->child<QSpinBox>("updListColumns")->toolTip(), QStringLiteral("Adjust List Column Width"));
    globals().gToolTips = false;
    m_f->openNew(kText);
    QCOMPARE(button("cmdListToMap")->toolTip(), QString());
    QCOMPARE(m_f->child<QSlider>("sldFontSize")->toolTip(), QString());
}

void TestCustomMap::tabOrder()
{
    CustomMap &e = m_f->openNew(kText);
    e.show();
    // The expected focus order of the named controls; other widgets in the chain are ignored.
    const QStringList order{"lstFontChars",   "cmbFontName",    "sldFontSize",    "optFontSize(0)",
                            "optFontSize(1)", "optShiftDir(0)", "optShiftDir(1)", "cmdListToMap",
                            "cmdMapToList",   "btnSaveAsCFMap", "btnSaveCFMap",   "btnCancel"};
    QStringList chain;
    QWidget *w = list();
    // Walks the focus chain once, from the list round back to it, keeping the named controls in
    // the order met.
    do {
        if (order.contains(w->objectName()))
            chain.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != list());
    QCOMPARE(chain, order);
}

void TestCustomMap::newMapSaveAsThenSaveMap()
{
    // A new map created with the temporary folder, which the Save dialog later gets as its start
    // folder.
    CustomMap &e = m_f->create(m_dir->path());
    e.SetupNewCFMap(m_f->fontIndex(kText), kText, 12);
    e.show();
    for (int i = 0; i < 3; ++i)
        button("cmdListToMap")->click(); // space ! "
    const QString file = path(QStringLiteral("Greek.QCM"));
    // The answer is queued before the click that opens the dialog.
    m_f->dialog.confirm(choosePath(file));
    button("btnSaveAsCFMap")->click();

    QCOMPARE(m_f->dialog.count(), 1);
    const CommonDialogProperties &asked = m_f->dialog.shown().first().properties;
    QCOMPARE(asked.DialogTitle, QStringLiteral("Save Custom Map As"));
    QCOMPARE(asked.Filter, QStringLiteral("Quorvil Custom Map Files (*.QCM)|*.qcm"));
    QCOMPARE(asked.Flags, 6);
    QVERIFY(asked.CancelError);
    // A map with no file yet is asked for with an empty name, starting in the folder given to
    // create.
    QCOMPARE(asked.FileName, QString());
    QCOMPARE(asked.InitDir, m_dir->path());

    // The three characters sit in cells 0 to 2, with the double quote written as xx; the next
    // check spells out the first four records.
    QCOMPARE(readAll(file), expectedFile({{0, ' '}, {1, '!'}, {2, '"'}}));
    QVERIFY(readAll(file).startsWith("1,\" \"\r\n2,\"!\"\r\n3,\"xx\"\r\n4,\"\"\r\n"));
    QCOMPARE(e.windowTitle(), QStringLiteral("Quorvil Custom FontMap Editor :  Greek.QCM"));
    // Saving clears the changed state, turns Save Map off, puts the file's name in the title and
    // points the fixture's slot at the file.
    QVERIFY(!e.model().mapChanged());
    QVERIFY(!button("btnSaveCFMap")->isEnabled());
    QCOMPARE(m_f->slot.path(), file);

    // A change after Save As enables Save Map, which writes to the same file without showing the
    // dialog again, so the dialog count stays 1.
    clickCell(200);
    button("cmdListToMap")->click(); // #
    QVERIFY(button("btnSaveCFMap")->isEnabled());
    QVERIFY(action("CFMapSave")->isEnabled());
    action("CFMapSave")->trigger();
    QCOMPARE(readAll(file), expectedFile({{0, ' '}, {1, '!'}, {2, '"'}, {200, '#'}}));
    QVERIFY(!button("btnSaveCFMap")->isEnabled());
    QCOMPARE(m_f->dialog.count(), 1);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 1); // no temporary left behind
    QCOMPARE(e.saveFolder(), m_dir->path());
}

void TestCustomMap::saveAsOntoOwnPathActsAsSaveMap()
{
    // Saving As onto the map's own path behaves like Save Map.
    const QString file = writeMap(QStringLiteral("own.qcm"), {{0, 'A'}});
    CustomMap *e = m_f->openEdit(file);
    QVERIFY(e);
    e->show();
    clickCell(1);
    button("cmdListToMap")->click(); // the space into cell 1
    m_f->dialog.confirm(choosePath(file));
    action("CFMapSaveAs")->trigger();
    QCOMPARE(m_f->dialog.shown().first().properties.FileName, file);
    QCOMPARE(readAll(file), expectedFile({{0, 'A'}, {1, ' '}}));
    QCOMPARE(e->windowTitle(), QStringLiteral("Quorvil Custom FontMap Editor :  own.qcm"));

    // Save Map was used: the main window reloads this map after the close.
    MessageDriver driver;
    // Cleared first, so only this close can set it.
    globals().gCFMapSaved = false;
    e->close();
    QVERIFY(globals().gCFMapSaved);
}

void TestCustomMap::saveAsCancelledChangesNothing()
{
    const QString file = writeMap(QStringLiteral("kept.qcm"), {{0, 'A'}});
    CustomMap *e = m_f->openEdit(file);
    QVERIFY(e);
    // Taking cell 0's A back marks the map changed.
    button("cmdMapToList")->click();
    // A cancelled dialog leaves the file, the changed state and the map's path as they were.
    m_f->dialog.cancel();
    button("btnSaveAsCFMap")->click();
    QCOMPARE(readAll(file), expectedFile({{0, 'A'}}));
    QVERIFY(e->model().mapChanged());
    QCOMPARE(e->mapPath(), file);
}

void TestCustomMap::failedSaveKeepsFileAndWork_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("disk full") << "file size limit";
    QTest::newRow("Save As onto a folder") << "folder";
    QTest::newRow("Save As onto a named pipe") << "pipe";
    QTest::newRow("Save As under a long path") << "long path";
}

void TestCustomMap::failedSaveKeepsFileAndWork()
{
    QFETCH(QString, how);
    // A maps folder of its own, so its permissions can change and its files be listed without
    // touching other files.
    const QString folder = path(QStringLiteral("maps"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/kept.qcm");
    writeAll(file, expectedFile({{0, 'A'}}));
    CustomMap *e = m_f->openEdit(file);
    QVERIFY(e);
    e->show();
    button("cmdMapToList")->click();
    // A copy of the unsaved cells, compared after the failed save.
    const CustomMapCells work = e->model().cells();

    MessageDriver driver;
    // One OK answer, queued for the save error box that every case expects.
    driver.ok();
    // Zero-filled; only the file-size case fills it with getrlimit and restores it afterwards.
    struct rlimit before
    {
    };
    if (how == QLatin1String("read-only")) {
        // Owner read and search only: no new file can be created in the folder.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        // When the folder stays writable, as it does for root, permissions are restored before the
        // skip.
        if (QFileInfo(folder).isWritable()) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("root writes into read-only folders; the file size limit covers root");
        }
        button("btnSaveCFMap")->click();
        // Restored at once, so the folder and its file can be removed afterwards.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (how == QLatin1String("file size limit")) {
        // Writes beyond 100 bytes fail with EFBIG, as on a full disk, for root too.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        struct rlimit small = before;
        // 100 bytes is below any map file: even with every cell empty, the 224 records take 1,684
        // bytes.
        small.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        button("btnSaveCFMap")->click();
        // Put back right after the click, so later writes in the test are not limited.
        setrlimit(RLIMIT_FSIZE, &before);
    } else if (how == QLatin1String("pipe")) {
        // A named pipe at the chosen path; after the failed save it must still be a pipe, not
        // replaced by a file.
        QVERIFY(::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.qcm")).constData(), 0600) == 0);
        m_f->dialog.confirm(choosePath(folder + QStringLiteral("/pipe.qcm")));
        button("btnSaveAsCFMap")->click();
        struct stat st
        {
        };
        QVERIFY(::lstat(QFile::encodeName(folder + QStringLiteral("/pipe.qcm")).constData(), &st) == 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    } else if (how == QLatin1String("long path")) {
        // Twelve levels of 200 letters under a file: the path fills the box unless it is cut.
        writeAll(folder + QStringLiteral("/plain"), "I am a file");
        m_f->dialog.confirm(choosePath(longPathUnder(folder)));
        button("btnSaveAsCFMap")->click();
    } else {
        // A folder named like a map file is the Save As target.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub.qcm")));
        m_f->dialog.confirm(choosePath(folder + QStringLiteral("/sub.qcm")));
        button("btnSaveAsCFMap")->click();
    }

    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Custom Map Save Error"));
    // The path the error box names: the chosen target for Save As, and the map's own file for Save
    // Map.
    const QString target = how == QLatin1String("folder")      ? folder + QStringLiteral("/sub.qcm")
                           : how == QLatin1String("pipe")      ? folder + QStringLiteral("/pipe.qcm")
                           : how == QLatin1String("long path") ? longPathUnder(folder)
                                                               : file;
    // The path (cut where it is long) and why the save failed; all of it shows in the box.
    QVERIFY(driver.last().text.split(QLatin1Char('\r')).value(3).startsWith(target.left(40)));
    QVERIFY2(driver.last().textFits, qPrintable(driver.last().text));
    // The file on disk, the edited cells, the changed state, the saved cells, the path, the title
    // and Save Map all stay as they were before the attempt.
    QCOMPARE(readAll(file), expectedFile({{0, 'A'}}));
    QCOMPARE(e->model().cells(), work);
    QVERIFY(e->model().mapChanged());
    QCOMPARE(e->model().savedCells(), cellsOf({{0, 'A'}}));
    QCOMPARE(e->mapPath(), file);
    QCOMPARE(e->windowTitle(), QStringLiteral("Quorvil Custom FontMap Editor :  kept.qcm"));
    QCOMPARE(button("btnSaveCFMap")->isEnabled(), true);
    // No temporary file is left in the folder; in the long-path case the plain file stays too.
    QStringList left{QStringLiteral("kept.qcm")};
    if (how == QLatin1String("long path"))
        left.append(QStringLiteral("plain"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), left);

    // The work is still unsaved: closing warns, and No keeps the editor open.
    driver.no();
    e->close();
    QCOMPARE(driver.count(), 2);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Custom Map Save Warning"));
    QVERIFY(e->isVisible());
    // No save succeeded, so the flag the main window reads stays unset.
    QVERIFY(!globals().gCFMapSaved);
}

void TestCustomMap::editLoadsTheFileAndRefusesABadOne_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    // A good map with A, the double quote written as xx, and code 255 in the last cell.
    QTest::newRow("a good map") << expectedFile({{0, 'A'}, {34, '"'}, {223, '\xff'}}) << true;
    // Refused cases: a character in two cells, a code below the space, a file cut to 200 bytes,
    // and bytes with no records.
    QTest::newRow("a character twice") << expectedFile({{0, 'A'}, {9, 'A'}}) << false;
    QTest::newRow("a control code") << expectedFile({{4, '\x01'}}) << false;
    QTest::newRow("cut short") << expectedFile({}).left(200) << false;
    QTest::newRow("not a map") << QByteArray("hello") << false;
}

void TestCustomMap::editLoadsTheFileAndRefusesABadOne()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    const QString file = path(QStringLiteral("map.qcm"));
    writeAll(file, bytes);
    MessageDriver driver;
    driver.ok();
    CustomMap *e = m_f->openEdit(file);
    QCOMPARE(e != nullptr, opens);
    if (!opens) {
        QCOMPARE(driver.count(), 1);
        COMPARE_MESSAGE(
            driver.last(), QStringLiteral("Quorvil Custom Map Load Error"),
            QStringList({QString(), file, QStringLiteral("This Quorvil Custom Map is unloadable."), QString(),
                         QStringLiteral("It has either become corrupt"), QStringLiteral("or has been manually edited."),
                         QString(), QStringLiteral("Quorvil cannot load this Map.")})
                .join(QLatin1Char('\r')));
        // A refused file leaves the fixture's slot closed.
        QVERIFY(!m_f->slot.isOpen());
        return;
    }
    QCOMPARE(driver.count(), 0);
    QCOMPARE(e->windowTitle(), QStringLiteral("Quorvil Custom FontMap Editor :  map.qcm"));
    QCOMPARE(grid()->cell(34).caption, QStringLiteral("\""));
    QCOMPARE(grid()->cell(223).caption, QStringLiteral("\u00ff"));
    // 221 is 224 less the three mapped characters; the space, now first, is selected.
    QCOMPARE(list()->count(), 221);
    QCOMPARE(list()->currentItem()->text(), QStringLiteral(" "));
    QCOMPARE(labelText("lblCharsInMap"), QStringLiteral("3"));
    // A freshly loaded map is unchanged, so Save Map is off.
    QVERIFY(!button("btnSaveCFMap")->isEnabled());
    QCOMPARE(m_f->slot.path(), file);
}

void TestCustomMap::completeMapOpensWithEmptyList()
{
    QHash<int, char> all;
    // Codes 32 to 255 fill cells 0 to 223, leaving nothing for the list.
    for (int i = 0; i < 224; ++i)
        all.insert(i, char(32 + i));
    CustomMap *e = m_f->openEdit(writeMap(QStringLiteral("complete.qcm"), all));
    QVERIFY(e);
    QCOMPARE(list()->count(), 0);
    QCOMPARE(list()->currentRow(), -1);
    QCOMPARE(labelText("lblCharsInList"), QStringLiteral("0"));
    QVERIFY(!button("cmdListToMap")->isEnabled());
    button("cmdMapToList")->click();
    QCOMPARE(list()->count(), 1);
    QCOMPARE(list()->currentItem()->text(), QStringLiteral(" "));
    // Moving cell 0's space back leaves the highlight on cell 223.
    QCOMPARE(e->model().currentCell(), 223);
}

void TestCustomMap::closeRequests_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("closes");
    // Each of the four ways to close runs with an unchanged map, a changed map answered No, and a
    // changed map answered Yes: twelve rows.
    for (const char *route : {"close box", "Esc", "Map > Exit", "Cancel"}) {
        QTest::addRow("%s, unchanged", route) << route << false << false << true;
        QTest::addRow("%s, changed, No", route) << route << true << false << false;
        QTest::addRow("%s, changed, Yes", route) << route << true << true << true;
    }
}

void TestCustomMap::closeRequests()
{
    QFETCH(QString, route);
    QFETCH(bool, changed);
    QFETCH(bool, answerYes);
    QFETCH(bool, closes);
    const QString file = writeMap(QStringLiteral("map.qcm"), {{0, 'A'}});
    CustomMap *e = m_f->openEdit(file);
    QVERIFY(e);
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e));
    button("cmdMapToList")->click();
    if (!changed) {
        // Out and back again: nothing to save.
        clickCell(0);
        list()->setCurrentRow(list()->row(list()->findItems(QStringLiteral("A"), Qt::MatchExactly).first()));
        button("cmdListToMap")->click();
    }
    QCOMPARE(e->model().mapChanged(), changed);

    MessageDriver driver;
    // An answer is queued only when a warning is expected; an unchanged map must close with no
    // box.
    if (changed)
        answerYes ? driver.yes() : driver.no();
    if (route == QLatin1String("close box"))
        e->close();
    else if (route == QLatin1String("Esc"))
        QTest::keyClick(list(), Qt::Key_Escape);
    else if (route == QLatin1String("Map > Exit"))
        action("MapExit")->trigger();
    else
        button("btnCancel")->click();

    QCOMPARE(driver.count(), changed ? 1 : 0);
    // No box appeared beyond those answered.
    QCOMPARE(driver.unexpected(), 0);
    if (changed) {
        const MessageDriver::Seen &seen = driver.last();
        COMPARE_MESSAGE(seen, QStringLiteral("Quorvil Custom Map Save Warning"),
                        QStringLiteral("\r\rThere are changes pending to be saved\rwhich will be lost if you exit "
                                       "now.\r\rDo you really want to close the Editor?\r\r"));
        QCOMPARE(seen.buttons.size(), 2);
        QVERIFY(!seen.checkBoxVisible);
        // Of the two buttons, Button2 has the focus, and no check box shows.
        QCOMPARE(seen.focused, QStringLiteral("Button2"));
    }
    QCOMPARE(e->isVisible(), !closes);
    // Closing never writes the file, whatever the answer.
    QCOMPARE(readAll(file), expectedFile({{0, 'A'}}));
    // Cancel gives the file slot up; the other routes leave it to the main window.
    QCOMPARE(m_f->slot.isOpen(), route != QLatin1String("Cancel"));
}

void TestCustomMap::cancelThenNoStillStoresTheValues()
{
    CustomMap &e = m_f->openNew(kText);
    e.show();
    button("cmdListToMap")->click();
    m_f->child<QSpinBox>("updListColumns")->setValue(17);
    m_f->child<QRadioButton>("optShiftDir(1)")->click();
    // Nothing is stored while the editor stays open with its changes.
    QVERIFY(regIsEmpty(stored(kListCols)));

    MessageDriver driver;
    driver.no();
    // Cancel answered No keeps the editor open yet stores 17 columns and the vertical shift.
    button("btnCancel")->click();
    QCOMPARE(driver.count(), 1);
    QVERIFY(e.isVisible());
    QCOMPARE(stored(kListCols), RegValue(qint32(17)));
    QCOMPARE(stored(kShiftDir), RegValue(qint32(1)));

    m_f->child<QRadioButton>("optShiftDir(0)")->click();
    driver.yes();
    e.close();
    QVERIFY(!e.isVisible());
    // Closing with Yes stores the values again, so the later horizontal choice replaces the stored
    // 1.
    QCOMPARE(stored(kShiftDir), RegValue(qint32(0)));

    // The next opening starts from them.
    m_f->openNew(kText);
    QCOMPARE(m_f->child<QSpinBox>("updListColumns")->value(), 17);
    QVERIFY(m_f->child<QRadioButton>("optShiftDir(0)")->isChecked());
}

void TestCustomMap::mapSavedFlagForTheMainWindow_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("save");
    QTest::addColumn<bool>("reload");
    // The rows expect the reload flag only where Save Map wrote a map opened for editing, even
    // after Save As moved it to another file; a new map never sets it.
    QTest::newRow("edit, Save Map") << true << "Save Map" << true;
    QTest::newRow("edit, Save As to another file") << true << "Save As" << false;
    QTest::newRow("edit, Save As, then Save Map to it") << true << "Save As, Save Map" << true;
    QTest::newRow("edit, no save") << true << "" << false;
    QTest::newRow("new, Save As, then Save Map") << false << "Save As, Save Map" << false;
}

void TestCustomMap::mapSavedFlagForTheMainWindow()
{
    QFETCH(bool, edit);
    QFETCH(QString, save);
    QFETCH(bool, reload);
    const QString file = writeMap(QStringLiteral("map.qcm"), {{0, 'A'}});
    const QString other = path(QStringLiteral("other.qcm"));
    // openEdit returns null when the file is refused; openNew returns a reference.
    CustomMap *e = edit ? m_f->openEdit(file) : &m_f->openNew(kText);
    QVERIFY(e);
    e->show();
    clickCell(1);
    button("cmdListToMap")->click();
    if (save.contains(QLatin1String("Save As"))) {
        m_f->dialog.confirm(choosePath(other));
        button("btnSaveAsCFMap")->click();
        QCOMPARE(e->mapPath(), other);
        // A further change after Save As, so that Save Map in the combined rows has something to
        // save.
        clickCell(2);
        button("cmdListToMap")->click();
    }
    if (save.contains(QLatin1String("Save Map")))
        button("btnSaveCFMap")->click();

    MessageDriver driver;
    // Yes answers the close warning in the row with no save.
    driver.yes();
    // The flag is set at the close, so clearing it just before shows only what this close reports.
    globals().gCFMapSaved = false;
    e->close();
    QVERIFY(!e->isVisible());
    QCOMPARE(globals().gCFMapSaved, reload);
    // Save As to another file leaves the original untouched.
    if (edit && save == QLatin1String("Save As"))
        QCOMPARE(readAll(file), expectedFile({{0, 'A'}}));
}

// Runs the suite through the support main, which is given the path of the symbol test font file.
QUORVIL_TEST_MAIN_WITH_FONTS(TestCustomMap, QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-symbol-test.ttf"))
#include "tst_custommap.moc"
