// Every character typed without a mouse: the FontMap and the other grids of characters (the
// custom map editor's template and list, the keyboard viewer's special characters, the Options
// dialog's sample row) with the keyboard alone and through assistive technology's press action.
// Keys go to the widget that has the focus, as the platform delivers them; no mouse event is
// sent except where a test shows that the mouse and the keyboard share one cell.
#include "support/CustomMapFixture.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"
#include "support/ToolsFixture.h"
#include "support/WhenModal.h"

#include "fontmap/FontMapGrid.h"
#include "rules/fonts/QcmFormat.h"
#include "textboard/TextBoardEdit.h"
#include "tools/ExtendedCharPanel.h"
#include "tools/FontMapSampleRow.h"
#include "tools/Keyboard.h"
#include "tools/OptionsControls.h"
#include "tools/OptionsDialog.h"
#include "widgets/ActionCollection.h"
#include "widgets/ColorResolve.h"
#include "widgets/MainMenu.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolTip>

namespace {

constexpr int kEAcute = 233 - 32; // row 7, column 5

QWidget *focused()
{
    return QApplication::focusWidget();
}

// A key as the user presses it: to whatever has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(focused(), key, modifiers);
}

// The Menu key: the platform sends the focused widget a context menu event from the keyboard.
void pressMenuKey()
{
    QWidget *w = focused();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), w->mapToGlobal(QPoint()));
    QApplication::sendEvent(w, &event);
}

bool activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

QAccessibleInterface *cellOf(QWidget *table, int row, int column)
{
    return QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(row, column);
}

void pressCell(QWidget *table, int row, int column)
{
    QAccessibleActionInterface *action = cellOf(table, row, column)->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
}

QString writeMap(const QTemporaryDir &dir, const CustomMapCells &cells)
{
    const QString path = dir.filePath(QStringLiteral("Keys.QCM"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QcmFormat::serialize(cells)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A cell's pixels in a picture of its whole widget.
QImage pixels(const QImage &widget, const QRect &cell)
{
    const qreal r = widget.devicePixelRatio();
    return widget.copy(QRect((QPointF(cell.topLeft()) * r).toPoint(), (QSizeF(cell.size()) * r).toSize()));
}

} // namespace

class TestKeyboardRoute : public QObject, protected MainWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // The FontMap.
    void keyboardAlone();
    void pressAction();
    void tabLeavesTheBoard();
    void keysMoveAsHoveringDoes_data();
    void keysMoveAsHoveringDoes();
    void menuKeys_data();
    void menuKeys();
    void focusFrame();
    void keyboardCellIsReadAsFocused();

    // The other grids.
    void templateByKeyboard();
    void editorListNamesBlanks();
    void specialCharactersByKeyboard();
    void sampleRowByKeyboard();

private:
    FontMapGrid *map() { return c().FMapContainer; }
    // Cell `index` under the pointer, as a user moving the mouse puts it there.
    void hover(int index)
    {
        // Two moves, as a pointer that comes to rest does (Qt drops a move to where it already is).
        QTest::mouseMove(map(), map()->cellRect(index).topLeft() + QPoint(3, 3));
        QTest::mouseMove(map(), map()->cellRect(index).center());
    }
    void checkSampleRow(OptionsDialog &options);
};

void TestKeyboardRoute::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    QVERIFY(m_f->start());
    QVERIFY(activate(&m_f->window()));
}

void TestKeyboardRoute::cleanup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_f.reset();
}

void TestKeyboardRoute::keyboardAlone()
{
    c().TextBoard->setFocus();
    QCOMPARE(focused(), c().TextBoard);

    // Tab leaves the board for the FontMap; the keys go from the first cell to é.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), map());
    press(Qt::Key_Down, Qt::NoModifier, 7);
    press(Qt::Key_Right, Qt::NoModifier, 5);
    QCOMPARE(map()->currentCell(), kEAcute);
    QCOMPARE(c().TextZoom->text(), QStringLiteral("é"));
    QCOMPARE(c().AscCode->text(), QStringLiteral("233"));
    QCOMPARE(c().KS->text(), QStringLiteral("Alt+0233"));

    // Enter types it into the board, which takes the focus as a click leaves it there.
    press(Qt::Key_Return);
    QCOMPARE(c().TextBoard->Text(), QStringLiteral("é"));
    QCOMPARE(focused(), c().TextBoard);

    // Ctrl+F opens the find box; Shift+Tab goes back past the sliders and the font box to the
    // map, where Space types the next character into the box that had the focus last.
    press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(focused(), c().FindString);
    press(Qt::Key_Tab, Qt::ShiftModifier, 4);
    QCOMPARE(focused(), map());
    QCOMPARE(map()->currentCell(), kEAcute);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    QCOMPARE(c().FindString->text(), QStringLiteral("ê"));
    QCOMPARE(c().TextBoard->Text(), QStringLiteral("é"));
    QCOMPARE(focused(), c().FindString);

    // Back on the map, Shift+F10 opens the FontMap's format menu beside the cell.
    press(Qt::Key_Tab, Qt::ShiftModifier, 4);
    QCOMPARE(focused(), map());
    press(Qt::Key_F10, Qt::ShiftModifier);
    QMenu *format = c().menu->menu(QStringLiteral("FormatFM"));
    QCOMPARE(QApplication::activePopupWidget(), format);
    // Opened at the cell's lower left corner, moved up as far as the screen's edge asks.
    const QPoint at = map()->mapToGlobal(map()->cellRect(kEAcute + 1).bottomLeft());
    QCOMPARE(format->x(), at.x());
    QVERIFY(format->y() <= at.y() && format->geometry().bottom() >= at.y());
    QTest::keyClick(format, Qt::Key_Escape);
    QVERIFY(!format->isVisible());
    QCOMPARE(c().FindString->text(), QStringLiteral("ê"));
    QCOMPARE(c().TextBoard->Text(), QStringLiteral("é"));
}

void TestKeyboardRoute::pressAction()
{
    // The cells of a screen reader's table press as a left click: é into the board.
    pressCell(map(), 7, 5);
    QCOMPARE(c().TextBoard->Text(), QStringLiteral("é"));
    QCOMPARE(focused(), c().TextBoard);
    // With the find box open and focused, ê into the box.
    m_f->window().runCommand(QStringLiteral("EditFind"));
    QCOMPARE(focused(), c().FindString);
    pressCell(map(), 7, 6);
    QCOMPARE(c().FindString->text(), QStringLiteral("ê"));
    QCOMPARE(c().TextBoard->Text(), QStringLiteral("é"));
}

void TestKeyboardRoute::tabLeavesTheBoard()
{
    c().TextBoard->setText(QStringLiteral("ab"));
    c().TextBoard->setFocus();
    // Tab and Shift+Tab pass the focus on, as the classic box does; Ctrl+Tab types a tab.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), map());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), c().TextBoard);
    QCOMPARE(c().TextBoard->Text(), QStringLiteral("ab"));
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(c().TextBoard->Text(), QStringLiteral("\tab"));
    QCOMPARE(focused(), c().TextBoard);
    // From the map on: the zoom size, the font box, the font size, the map size.
    const QList<QWidget *> order{map(), c().ZoomSizeSlider, c().FontNameCombo, c().FontSizeSlider, c().sldSetFMapSize};
    for (QWidget *next : order) {
        press(Qt::Key_Tab);
        QCOMPARE(focused(), next);
    }
}

void TestKeyboardRoute::keysMoveAsHoveringDoes_data()
{
    QTest::addColumn<int>("hovered"); // -1 for none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("reached");
    QTest::newRow("Right from the hovered cell") << 33 << int(Qt::Key_Right) << 34;
    QTest::newRow("Left from the first cell wraps to the last") << -1 << int(Qt::Key_Left) << 223;
    QTest::newRow("Up from the top row to the column on the left") << 5 << int(Qt::Key_Up) << 200;
    QTest::newRow("Down from the bottom row to the column on the right") << 222 << int(Qt::Key_Down) << 27;
    QTest::newRow("Page Down to the bottom of the column") << 5 << int(Qt::Key_PageDown) << 201;
    QTest::newRow("Page Up to the top of the column") << 201 << int(Qt::Key_PageUp) << 5;
    QTest::newRow("End") << 33 << int(Qt::Key_End) << 223;
    QTest::newRow("Home") << 33 << int(Qt::Key_Home) << 0;
}

void TestKeyboardRoute::keysMoveAsHoveringDoes()
{
    QFETCH(int, hovered);
    QFETCH(int, key);
    QFETCH(int, reached);
    m_f->window().commands().trigger(QStringLiteral("FMHiLite"));
    QVERIFY(m_f->window().fontMapColors().hilite());
    const ColorValue fore = m_f->window().fontMapColors().fore().color;
    const ColorValue back = m_f->window().fontMapColors().back().color;
    // The mouse and the keyboard share one cell: the keys go on from the cell last hovered.
    if (hovered >= 0)
        hover(hovered);
    map()->setFocus(Qt::TabFocusReason);
    const int from = std::max(hovered, 0);
    QCOMPARE(map()->currentCell(), from);

    press(Qt::Key(key));
    QCOMPARE(map()->currentCell(), reached);
    const int code = 32 + reached;
    QCOMPARE(c().TextZoom->text(), map()->cell(reached).caption);
    QCOMPARE(c().AscCode->text(), QString::number(code));
    QCOMPARE(c().HexCode->text(), QString::number(code, 16).toUpper());
    // Highlighted as the hovered cell is, and the cell it left is itself again.
    QCOMPARE(map()->cell(reached).backColor, fore);
    QCOMPARE(map()->cell(reached).foreColor, back);
    if (from != reached) {
        QCOMPARE(map()->cell(from).backColor, back);
        QCOMPARE(map()->cell(from).foreColor, fore);
    }
    QCOMPARE(m_f->state().fontMap.LastHoverIndex(), reached);
    // Nothing was typed.
    QCOMPARE(c().TextBoard->Text(), QString());
}

void TestKeyboardRoute::menuKeys_data()
{
    QTest::addColumn<bool>("menuKey");
    QTest::newRow("Shift+F10") << false;
    QTest::newRow("Menu key") << true;
}

void TestKeyboardRoute::menuKeys()
{
    QFETCH(bool, menuKey);
    map()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Right, Qt::NoModifier, 3);
    if (menuKey)
        pressMenuKey();
    else
        press(Qt::Key_F10, Qt::ShiftModifier);
    QMenu *format = c().menu->menu(QStringLiteral("FormatFM"));
    QCOMPARE(QApplication::activePopupWidget(), format);
    QCOMPARE(format->pos(), map()->mapToGlobal(map()->cellRect(3).bottomLeft()));
    // As a right click: its items, and nothing typed.
    QStringList items;
    for (const QAction *a : format->actions()) {
        if (!a->isSeparator())
            items << a->objectName();
    }
    QCOMPARE(items,
             (QStringList{"FMSmaller", "FMLarger", "FMRealign", "FMFColor", "FMBColor", "FMHiLite", "FMBorders"}));
    QTest::keyClick(format, Qt::Key_Escape);
    QCOMPARE(c().TextBoard->Text(), QString());
}

void TestKeyboardRoute::focusFrame()
{
    // The frame marks the keyboard's cell while the map has the focus, drawn in the cell's own
    // text colour all round it; nothing else of the map changes.
    const QRect first = map()->cellRect(0);
    const QRect second = map()->cellRect(1);
    c().TextBoard->setFocus();
    const QImage unfocused = map()->grab().toImage();
    press(Qt::Key_Tab);
    QCOMPARE(focused(), map());
    const QImage framed = map()->grab().toImage();
    const QImage before = pixels(unfocused, first);
    const QImage after = pixels(framed, first);
    const QColor ink = resolveColor(map()->cell(0).foreColor, map()->palette());
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y))
                continue;
            ++changed;
            QCOMPARE(after.pixelColor(x, y), ink);
        }
    }
    // A dotted line round the cell, at every scale: at least a third of its length inked.
    QVERIFY2(changed >= 4 * (after.width() - 6) / 3, qPrintable(QString::number(changed)));
    QCOMPARE(pixels(framed, second), pixels(unfocused, second));

    // It moves with the keys: the first cell is as it was, the second framed.
    press(Qt::Key_Right);
    const QImage moved = map()->grab().toImage();
    QCOMPARE(pixels(moved, first), before);
    QVERIFY(pixels(moved, second) != pixels(unfocused, second));

    // Gone when the focus leaves.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), c().TextBoard);
    QCOMPARE(pixels(map()->grab().toImage(), second), pixels(unfocused, second));
}

void TestKeyboardRoute::keyboardCellIsReadAsFocused()
{
    map()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(map());
    QAccessibleInterface *cell = cellOf(map(), 1, 0);
    QVERIFY(cell->state().focused);
    QVERIFY(cell->state().selected);
    QCOMPARE(table->focusChild(), cell);
    QCOMPARE(table->tableInterface()->selectedCells(), {cell});
    QVERIFY(!cellOf(map(), 0, 0)->state().selected);
}

void TestKeyboardRoute::templateByKeyboard()
{
    CustomMapFixture f;
    CustomMapCells cells{};
    cells[1] = 'A';
    QTemporaryDir dir;
    CustomMap *editor = f.openEdit(writeMap(dir, cells));
    QVERIFY(editor);
    QVERIFY(activate(editor));
    auto *holder = f.child<FontMapGrid>("imgCMMFMapHolder");
    auto *toMap = f.child<QPushButton>("cmdListToMap");
    auto *toList = f.child<QPushButton>("cmdMapToList");

    // Tab reaches the template after Cancel; the keys move the highlight and show the cell as
    // hovering does.
    f.child<QPushButton>("btnCancel")->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(focused(), holder);
    press(Qt::Key_Right);
    QCOMPARE(editor->model().currentCell(), 1);
    QCOMPARE(holder->currentCell(), 1);
    QCOMPARE(f.child<QLabel>("lblTextZoom")->text(), QStringLiteral("A"));
    QCOMPARE(f.child<QLabel>("lblKeyStroke")->text(), QStringLiteral("A"));
    QVERIFY(toList->isEnabled());
    QVERIFY(!toMap->isEnabled());
    press(Qt::Key_PageDown);
    QCOMPARE(editor->model().currentCell(), 197);
    QVERIFY(toMap->isEnabled());
    // Enter clicks the highlighted cell: it stays, with the focus on the template.
    press(Qt::Key_Return);
    QCOMPARE(editor->model().currentCell(), 197);
    QCOMPARE(focused(), holder);

    // A screen reader's press clicks the cell it names: the highlight goes there.
    f.child<QPushButton>("btnCancel")->setFocus();
    pressCell(holder, 0, 1);
    QCOMPARE(editor->model().currentCell(), 1);
    QCOMPARE(focused(), holder);
    QVERIFY(toList->isEnabled());
}

void TestKeyboardRoute::editorListNamesBlanks()
{
    CustomMapFixture f;
    CustomMap &editor = f.openNew(QStringLiteral("DejaVu Sans"));
    editor.show();
    auto *list = f.child<QListWidget>("lstFontChars");
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(list);
    QStringList names;
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface *item = a->child(i);
        if (item->role() != QAccessible::ListItem)
            continue;
        const QString name = item->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(QString::number(i)));
        names << name;
    }
    QCOMPARE(names.size(), 224);
    QCOMPARE(names.first(), QStringLiteral("Space, Dec 32, Hex 20, Space Bar"));
    QVERIFY(names.contains(QStringLiteral("No-break space, Dec 160, Hex A0, Alt+0160")));
    QCOMPARE(names.at(233 - 32), QStringLiteral("é"));
}

void TestKeyboardRoute::specialCharactersByKeyboard()
{
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"), 12);
    QVERIFY(activate(&kb));
    auto *box = kb.findChild<QCheckBox *>(QStringLiteral("chkSplChar"));
    box->setFocus();
    press(Qt::Key_Space);
    QVERIFY(box->isChecked());
    ExtendedCharPanel *panel = kb.specialChars();
    QVERIFY(panel->isVisible());

    // Tab goes from the box to the characters it shows; the keys move over them, each showing
    // its keystroke as the mouse over it does, and a screen reader hears the cell.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), panel);
    QCOMPARE(panel->currentCell(), 1);
    press(Qt::Key_Down);
    QCOMPARE(panel->currentCell(), 20);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Alt+0146"));
    QAccessibleInterface *cell = cellOf(panel, 1, 0);
    QVERIFY(cell->state().focused);
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->focusChild(), cell);
    // A click on them does nothing: no key presses them, and they offer no action.
    press(Qt::Key_Return);
    QVERIFY(!cell->actionInterface());
    // On past Set Font, disabled until another font is chosen, to Ok.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), kb.findChild<QPushButton *>(QStringLiteral("cmdOK")));
}

void TestKeyboardRoute::sampleRowByKeyboard()
{
    bool ran = false;
    auto guard = WhenModal::run<OptionsDialog>([&](OptionsDialog *options) {
        checkSampleRow(*options);
        ran = true;
        options->reject();
        return true;
    });
    m_f->window().runCommand(QStringLiteral("ToolsOpt"));
    QVERIFY(ran);
}

void TestKeyboardRoute::checkSampleRow(OptionsDialog &options)
{
    // The dialog shows modal before the window system makes it active; keys go to the active one.
    QVERIFY(activate(&options));
    const OptionsControls &oc = options.controls();
    FontMapSampleRow *row = oc.OCharButton;
    oc.SSTabOption->setCurrentIndex(1);
    oc.OFMapHilite->setChecked(true);
    const int start = oc.OCharButtonScroll->value();

    // Tab reaches the row before its scroll bar; Right moves to the next cell, highlighted as
    // under the mouse, and Enter zooms its letter.
    oc.OFMapBorders->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(focused(), row);
    press(Qt::Key_Right);
    QCOMPARE(row->currentCell(), 1);
    QCOMPARE(row->cell(1).backColor, row->cell(0).foreColor);
    press(Qt::Key_Return);
    QCOMPARE(oc.OTextZoom->text(), row->cell(1).caption);
    QCOMPARE(row->markerCell(), 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(row)->focusChild(), cellOf(row, 0, 1));
    press(Qt::Key_Tab);
    QCOMPARE(focused(), oc.OCharButtonScroll);

    // A screen reader reads the cells by their codes and presses one.
    QAccessibleInterface *third = cellOf(row, 0, 3);
    QCOMPARE(third->text(QAccessible::Description).section(QLatin1String(", "), 1, 1),
             QStringLiteral("Dec %1").arg(start + 3));
    pressCell(row, 0, 3);
    QCOMPARE(oc.OTextZoom->text(), row->cell(3).caption);
    QCOMPARE(row->markerCell(), 3);
}

QUORVIL_TEST_MAIN(TestKeyboardRoute)
#include "tst_keyboardroute.moc"
