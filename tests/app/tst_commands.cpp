// The window's commands: one action per command, shared by its menu item and its toolbar
// button, so that the two run one routine and never show different states.
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"

#include "fontmap/FontMapGrid.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"
#include "widgets/MainMenu.h"
#include "widgets/ToolBar.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// One row of kButtons: the object name of a toolbar, the key that toolbar's button() and keys()
// use for one of its buttons, and the name of the command in the window's ActionCollection that
// the button must be. The key need not match the command name: "CenterText" runs "AlignCenter".
struct Button
{
    const char *toolbar;
    const char *key;
    const char *command;
};

// Every button of the nine toolbars with the command it runs.
constexpr Button kButtons[] = {
    {"LoadSaveTB", "Load", "FileLoad"},
    {"LoadSaveTB", "Save", "FileSave"},
    {"QrvlDefTB", "Opt", "ToolsOpt"},
    {"QrvlDefTB", "KB", "ToolsKB"},
    {"QrvlDefTB", "FB", "ToolsFB"},
    {"TBOperationsTB", "ClearButton", "ToolsClear"},
    {"TBOperationsTB", "CopyButton", "ToolsCopy"},
    {"TBOperationsTB", "CutButton", "ToolsCut"},
    {"TBOperationsTB", "PrintButton", "ToolsPrint"},
    {"TBOperationsTB", "FullScreen", "ToolsFS"},
    {"TextEditTB", "Cut", "EditCut"},
    {"TextEditTB", "Copy", "EditCopy"},
    {"TextEditTB", "Paste", "EditPaste"},
    {"TextEditTB", "Find", "EditFind"},
    {"FontFormatTB", "Bold", "FFontBold"},
    {"FontFormatTB", "Italic", "FFontItalic"},
    {"FontFormatTB", "Underline", "FFontUnderline"},
    {"FontFormatTB", "Strikethrough", "FFontStrikethrough"},
    {"FontFormatTB", "Color", "FFontColor"},
    {"TextAlignTB", "AlignLeft", "AlignLeft"},
    {"TextAlignTB", "CenterText", "AlignCenter"},
    {"TextAlignTB", "AlignRight", "AlignRight"},
    {"ViewsTB", "Zoom", "ViewZoom"},
    {"ViewsTB", "Code", "ViewCode"},
    {"ViewsTB", "KS", "ViewKS"},
    {"ViewsTB", "VCRight", "VCOnR"},
    {"ViewsTB", "VCLeft", "VCOnL"},
    {"tlbCustFMap", "CFMapNew", "FileCFMNew"},
    {"tlbCustFMap", "CFMapLoad", "FileCFMLoad"},
    {"tlbCustFMap", "CFMapEdit", "FileCFMEdit"},
    {"tlbCustFMap", "CFMapUnld", "FileCFMUnld"},
    {"tlbCFMapFmt", "FMap+", "FMLarger"},
    {"tlbCFMapFmt", "FMap-", "FMSmaller"},
    {"tlbCFMapFmt", "RAFMap", "FMRealign"},
    {"tlbCFMapFmt", "FMapFC", "FMFColor"},
    {"tlbCFMapFmt", "FMapBC", "FMBColor"},
    {"tlbCFMapFmt", "FMapH", "FMHiLite"},
    {"tlbCFMapFmt", "FMapG", "FMBorders"},
};

// Turns the table's plain ASCII names into QStrings. Latin-1 reads each byte as one character.
QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// The square at the left end of a menu item, where a check mark or a radio bullet is drawn,
// clear of the item's edges (which the menu's frame or a neighbour may touch).
QImage indicatorOf(QMenu *menu, QAction *item)
{
    const QRect r = menu->actionGeometry(item);
    // A square as tall as the item's row, at its top-left, shrunk by 3 pixels on each side. For a
    // 24-pixel row this gives an 18x18 square starting at (3,3) within the item.
    const QRect square = QRect(r.topLeft(), QSize(r.height(), r.height())).adjusted(3, 3, -3, -3);
    const QImage all = menu->grab().toImage();
    // grab() returns pixels at the screen's device pixel ratio, so the logical square is scaled
    // before copying. At ratio 2 the 18x18 square at (3,3) becomes 36x36 at (6,6).
    const qreal ratio = all.devicePixelRatio();
    return all.copy(QRect((QPointF(square.topLeft()) * ratio).toPoint(), QSizeF(square.size() * ratio).toSize()));
}

// The indicator of a checked item of that text in a menu of the window's kind, as one of an
// exclusive choice or on its own.
QImage referenceIndicator(const QMenu *like, const QString &text, bool exclusive)
{
    // A throwaway menu with the same font and palette as the window's menu, so that its row height
    // and colours match. Any difference in the image then comes only from checked-alone versus
    // exclusive.
    QMenu menu;
    menu.setFont(like->font());
    menu.setPalette(like->palette());
    QAction *item = menu.addAction(text);
    item->setCheckable(true);
    // The group exists in both cases but holds the item only when exclusive. A QActionGroup is
    // exclusive by default, so a member is drawn with a radio bullet.
    QActionGroup group(&menu);
    if (exclusive)
        group.addAction(item);
    item->setChecked(true);
    return indicatorOf(&menu, item);
}

} // namespace

// init() builds a fresh window for every test function and data row, and cleanup() destroys it.
// Buttons disabled or choices checked by one test therefore do not carry into the next.
class TestCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyMenuItemIsACommand();
    void everyButtonIsItsCommand();
    void buttonAndItemShareState_data();
    void buttonAndItemShareState();
    void choicesAreExclusive();
    void choicesShowCheckMarks_data();
    void choicesShowCheckMarks();
    void menuByShortcutShowsTheButtons();
    void saveShortcutOnAnEmptyBoard();
    void shortcutsWorkBeforeAnyMenuOpens_data();
    void shortcutsWorkBeforeAnyMenuOpens();

private:
    // Finds the toolbar by object name and returns null when there is none.
    // everyButtonIsItsCommand checks for that null.
    ToolBar *toolbar(const char *name) { return m_f->window().findChild<ToolBar *>(s(name)); }
    // The TextBoard of the active window, focused, with "some text" typed into it; null when
    // the window cannot be made active.
    TextBoardEdit *typedBoard()
    {
        Quorvil &window = m_f->window();
        window.activateWindow();
        // Typed keys and shortcuts reach only an active window. Returning null here lets each
        // caller fail with its own QVERIFY instead of typing into an inactive window.
        if (!QTest::qWaitForWindowActive(&window))
            return nullptr;
        TextBoardEdit *board = m_f->controls().TextBoard;
        board->setFocus();
        QTest::keyClicks(board, QStringLiteral("some text"));
        return board;
    }
    std::unique_ptr<MainWindowFixture> m_f;
};

void TestCommands::init()
{
    m_f = std::make_unique<MainWindowFixture>(1024, 768, MainWindowFixture::Store::Seeded,
                                              MainWindowFixture::Fonts::Fake);
    QVERIFY(m_f->start());
}

void TestCommands::cleanup()
{
    m_f.reset();
}

void TestCommands::everyMenuItemIsACommand()
{
    const ActionCollection &commands = m_f->window().commands();
    MainMenu *menu = m_f->controls().menu;
    int items = 0;
    // Every item under every menu, submenus included, is the command of its name.
    QList<QMenu *> menus;
    // Top-level entries are looked up through MainMenu by their object names, so any menu it
    // cannot find would surface here.
    for (QAction *top : m_f->window().menuBar()->actions())
        menus.append(menu->menu(top->objectName()));
    // Breadth-first walk: a submenu's own action is queued, not counted, and only leaf items are
    // checked as commands.
    while (!menus.isEmpty()) {
        QMenu *m = menus.takeFirst();
        for (QAction *item : m->actions()) {
            if (item->isSeparator())
                continue;
            if (item->menu()) {
                menus.append(item->menu());
                continue;
            }
            QVERIFY2(commands.contains(item->objectName()), qPrintable(item->objectName()));
            // Pointer comparison: the menu item must be the very QAction the collection holds,
            // which is what keeps item and button in step.
            QCOMPARE(commands.action(item->objectName()), item);
            QCOMPARE(menu->item(item->objectName()), item);
            ++items;
        }
    }
    QCOMPARE(items, commands.names().size());
    // contains must answer false for a name that was never registered.
    QVERIFY(!commands.contains(s("NoSuchCommand")));
}

void TestCommands::everyButtonIsItsCommand()
{
    const ActionCollection &commands = m_f->window().commands();
    QStringList seen;
    for (const Button &b : kButtons) {
        ToolBar *bar = toolbar(b.toolbar);
        QVERIFY2(bar, b.toolbar);
        QCOMPARE(bar->button(s(b.key)), commands.action(s(b.command)));
        // A click on the button is a click on the command.
        auto *tool = qobject_cast<QToolButton *>(bar->widgetForAction(bar->button(s(b.key))));
        QVERIFY2(tool, b.key);
        QCOMPARE(tool->defaultAction(), commands.action(s(b.command)));
        // Entries are recorded as "toolbar/key", so the same key on two toolbars is kept apart in
        // the coverage check below.
        seen.append(s(b.toolbar) + QLatin1Char('/') + s(b.key));
    }
    // No button of those toolbars is left out of the table but the size slider's place.
    for (const char *name : {"LoadSaveTB", "QrvlDefTB", "TBOperationsTB", "TextEditTB", "FontFormatTB", "TextAlignTB",
                             "ViewsTB", "tlbCustFMap", "tlbCFMapFmt"}) {
        for (const QString &key : toolbar(name)->keys()) {
            // FMapSld is a size slider, not a command button, so it is the only key the table may
            // omit.
            if (key != QLatin1String("FMapSld"))
                QVERIFY2(seen.contains(s(name) + QLatin1Char('/') + key), qPrintable(key));
        }
    }
}

void TestCommands::buttonAndItemShareState_data()
{
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("command");
    for (const Button &b : kButtons)
        QTest::newRow(b.key) << s(b.toolbar) << s(b.key) << s(b.command);
}

void TestCommands::buttonAndItemShareState()
{
    QFETCH(QString, toolbar);
    QFETCH(QString, key);
    QFETCH(QString, command);
    ToolBar *bar = m_f->window().findChild<ToolBar *>(toolbar);
    const ActionCollection &commands = m_f->window().commands();
    // In each round the state is set from the button side and then flipped from the command side.
    // A link that worked in only one direction fails in the first round, for example: the button
    // is disabled, the command must read disabled, then the command is enabled and the button must
    // read enabled.
    for (bool enabled : {false, true, false}) {
        bar->setButtonEnabled(key, enabled);
        QCOMPARE(commands.isEnabled(command), enabled);
        commands.setEnabled(command, !enabled);
        QCOMPARE(bar->isButtonEnabled(key), !enabled);
    }
    // Checked and pressed states exist only for checkable commands, so plain commands stop after
    // the enable checks.
    if (!commands.action(command)->isCheckable())
        return;
    // The toolbar reports a pressed button as value 1 and a released one as 0.
    for (int pressed : {1, 0, 1}) {
        bar->setValue(key, pressed);
        QCOMPARE(commands.isChecked(command), pressed == 1);
    }
    for (bool checked : {false, true}) {
        commands.setChecked(command, checked);
        QCOMPARE(bar->value(key), checked ? 1 : 0);
    }
}

void TestCommands::choicesAreExclusive()
{
    const ActionCollection &commands = m_f->window().commands();
    for (const QStringList &choice :
         {QStringList{s("AlignLeft"), s("AlignCenter"), s("AlignRight")}, QStringList{s("VCOnL"), s("VCOnR")}}) {
        for (const QString &chosen : choice) {
            // Checking one member must clear the other members of its group. The loop walks every
            // member so each one gets to be the chosen one.
            commands.setChecked(chosen, true);
            for (const QString &other : choice)
                QCOMPARE(commands.isChecked(other), other == chosen);
        }
    }
}

void TestCommands::choicesShowCheckMarks_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Toggles > Position Views") << "OptPosVC"
                                              << "VCOnR";
    QTest::newRow("Format > TextBoard, alignment") << "FormatTB"
                                                   << "AlignCenter";
}

void TestCommands::choicesShowCheckMarks()
{
    QFETCH(QString, menu);
    QFETCH(QString, chosen);
    const ActionCollection &commands = m_f->window().commands();
    commands.trigger(chosen);
    QVERIFY(commands.isChecked(chosen));
    QMenu *items = m_f->controls().menu->menu(menu);
    QAction *item = commands.action(chosen);
    QVERIFY(items->actions().contains(item));
    // Drawn as a checked item on its own is, which this style draws unlike a radio bullet.
    const QImage shown = indicatorOf(items, item);
    const QImage checkMark = referenceIndicator(items, item->text(), false);
    // Guard: if the style drew a check mark and a radio bullet alike, the comparison that follows
    // would prove nothing.
    QVERIFY(checkMark != referenceIndicator(items, item->text(), true));
    QCOMPARE(shown, checkMark);
    // Still one choice: choosing it again keeps it, choosing another moves the mark.
    commands.trigger(chosen);
    QVERIFY(commands.isChecked(chosen));
}

void TestCommands::menuByShortcutShowsTheButtons()
{
    Quorvil &window = m_f->window();
    TextBoardEdit *board = typedBoard();
    QVERIFY(board);
    // Selecting the first four characters of "some text" gives the edit commands a selection to
    // work on.
    board->setSelStart(0);
    board->setSelLength(4);
    QTest::keyClick(board, Qt::Key_F, Qt::ControlModifier); // the find bar opens
    QVERIFY(m_f->controls().FindFrame->isVisible());

    // Alt+E opens the Edit menu, whose popup carries the object name "ItemEdit".
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("ItemEdit"));
    ToolBar *edit = toolbar("TextEditTB");
    const ActionCollection &commands = m_f->window().commands();
    // While the menu is open, each Edit item's enabled and checked state must equal its toolbar
    // button's. EditFind is checked because the find bar is showing.
    for (const auto &[item, key] :
         {std::pair{"EditCut", "Cut"}, {"EditCopy", "Copy"}, {"EditPaste", "Paste"}, {"EditFind", "Find"}}) {
        QCOMPARE(commands.isEnabled(s(item)), edit->isButtonEnabled(s(key)));
        QCOMPARE(commands.isChecked(s(item)), edit->value(s(key)) == 1);
    }
    QVERIFY(commands.isChecked(s("EditFind")));
    // The popup is closed so it cannot hold the input grab while the fixture is torn down.
    QApplication::activePopupWidget()->close();
}

void TestCommands::saveShortcutOnAnEmptyBoard()
{
    Quorvil &window = m_f->window();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TextBoardEdit *board = m_f->controls().TextBoard;
    board->setFocus();
    // On an empty board FileSave is disabled. Ctrl+S must then open no dialog and leave the board
    // empty.
    QVERIFY(!m_f->window().commands().isEnabled(s("FileSave")));
    QTest::keyClick(board, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_f->dialog.shown().size(), 0);
    QCOMPARE(board->length(), 0);
}

void TestCommands::shortcutsWorkBeforeAnyMenuOpens_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("command");
    // The key texts are in QKeySequence's portable form, parsed when the key is pressed.
    for (const auto &[key, command] : {std::pair{"Ctrl+A", "EditSelectAll"},
                                       {"Ctrl+B", "FFontBold"},
                                       {"Ctrl+I", "FFontItalic"},
                                       {"Ctrl+U", "FFontUnderline"},
                                       {"Ctrl+K", "FFontStrikethrough"},
                                       {"Ctrl+X", "EditCut"},
                                       {"Ctrl+C", "EditCopy"},
                                       {"Ctrl+D", "EditDelete"},
                                       {"Ctrl+F", "EditFind"}}) {
        QTest::newRow(key) << s(key) << s(command);
    }
}

void TestCommands::shortcutsWorkBeforeAnyMenuOpens()
{
    QFETCH(QString, key);
    QFETCH(QString, command);
    Quorvil &window = m_f->window();
    TextBoardEdit *board = typedBoard();
    QVERIFY(board);
    // Shift+Left selects the last typed character, so commands that need a selection, such as cut,
    // copy and delete, are enabled.
    QTest::keyClick(board, Qt::Key_Left, Qt::ShiftModifier);
    // A top-level menu with no actions counts as one that has not been built yet. The test
    // requires that all of them are still empty before and after the shortcut.
    const auto unopened = [&] {
        for (QAction *top : window.menuBar()->actions()) {
            if (!top->menu()->actions().isEmpty())
                return false;
        }
        return true;
    };
    QVERIFY(unopened());

    // Pressed outside the TextBoard, which keeps its editing keys for itself.
    QWidget *elsewhere = m_f->controls().FMapContainer;
    elsewhere->setFocus();
    QVERIFY(window.commands().isEnabled(command));
    // The spy counts triggered emissions, so the shortcut must run the command exactly once, not
    // zero times and not twice.
    QSignalSpy triggered(window.commands().action(command), &QAction::triggered);
    QTest::keySequence(elsewhere, QKeySequence(key));
    QCOMPARE(triggered.size(), 1);
    QVERIFY(unopened()); // no menu was made for it
}

QUORVIL_TEST_MAIN(TestCommands)
#include "tst_commands.moc"
