/*
 * Qt Test cases that drive the options dialog through its widgets and check what reaches the
 * settings store. Each test starts from a fresh main-window fixture built by init(), with a seeded
 * store and a fake font catalogue that holds one extra bold-only family. open() then shows the
 * dialog non-modally and makes it active so the test can act on its controls directly. Modal
 * children, and the dialog itself when a command opens it, are answered by WhenModal guards armed
 * before the click that opens them; message boxes are answered by a MessageDriver created
 * beforehand. Results are read from widgets, from the dialog's chosen() settings, and from the
 * store, either value by value or as whole snapshots.
 */
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"
#include "support/WhenModal.h"

#include "core/GlobalDeclarations.h"
#include "core/QBColors.h"
#include "core/SettingsAccess.h"
#include "core/SettingsLayout.h"
#include "fontmap/FMColorPalette.h"
#include "fontmap/FontMapGrid.h"
#include "rules/fontmap/PaletteCells.h"
#include "textboard/TBColorPicker.h"
#include "textboard/TextBoardEdit.h"
#include "tools/FontMapSampleRow.h"
#include "tools/OptionsDialog.h"
#include "widgets/ActionCollection.h"
#include "widgets/ColorGrid.h"
#include "widgets/ColorResolve.h"
#include "widgets/ToolBar.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

namespace {

using Choice = FontMapColors::Choice;
using Act = std::function<void(const OptionsControls &)>;

// Expected message texts join their lines with this carriage return, so a check must rebuild the
// exact sequence, for example three of them before "Changes made in".
const QString cr(QLatin1Char('\r'));

// Every stored value of the layout, raw, by key\name.
QMap<QString, std::optional<RegData>> storeValues(Registry &store)
{
    // Keys are "key\name": the Temp value FMFColorIndex becomes "Temp\FMFColorIndex", the same
    // form cancelWritesOnlyTempValues compares against. A value absent from the store is kept as
    // an empty optional, so a later write of it still shows as a difference.
    QMap<QString, std::optional<RegData>> values;
    for (const SettingsLayout::Value &v : SettingsLayout::values())
        values.insert(v.key + QLatin1Char('\\') + v.name, store.value(SettingsLayout::keyPath(v.key), v.name));
    return values;
}

// The names whose values differ between two readings.
QStringList differences(const QMap<QString, std::optional<RegData>> &a, const QMap<QString, std::optional<RegData>> &b)
{
    QStringList names;
    for (auto it = a.begin(); it != a.end(); ++it) {
        // Only the keys of `a` are walked. A key missing from `b` yields an empty optional from
        // QMap::value, so it is listed only if `a` held a value. Both readings come from
        // storeValues over the same layout, so their key sets match.
        if (b.value(it.key()) != it.value())
            names << it.key();
    }
    return names;
}

// The user picks a cell on a palette tab and confirms.
std::function<void(FMColorPalette *)> pick(int ref, int cell)
{
    // `ref` picks both the tab and the grid by position, so the grids array must follow the tab
    // order. `cell` is one-based against the stored index: picking Preset cell 27 stores index 26
    // and the name "#27". Button1 confirms the choice.
    return [ref, cell](FMColorPalette *p) {
        static const char *const grids[] = {"PColorContainer", "SColorContainer", "CColorContainer"};
        p->findChild<QTabBar *>(QStringLiteral("SSTabColor"))->setCurrentIndex(ref);
        p->findChild<ColorGrid *>(QString::fromLatin1(grids[ref]))->setCurrent(cell);
        p->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    };
}

// The pointer moves over a sample cell. (Offscreen, moving the cursor reaches the window below
// the dialog, so the event goes to the row itself.)
void hover(FontMapSampleRow *row, int cell)
{
    // The position is in the row's own coordinates, at the centre of the cell's rectangle, and the
    // global position is mapped from it so both fields of the event agree.
    const QPoint at = row->cellRect(cell).center();
    QMouseEvent move(QEvent::MouseMove, at, row->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(row, &move);
}

void clickNumber(QLabel *number)
{
    // Clicking the size label is what swaps it for its line edit; the click lands at the label's
    // centre so it falls inside the label's rectangle.
    QTest::mouseClick(number, Qt::LeftButton, {}, number->rect().center());
}

} // namespace

// Lets QTest::addColumn<Act> and QFETCH carry lambdas through data rows.
Q_DECLARE_METATYPE(Act)

class TestOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void openedByItsCommand_data();
    void openedByItsCommand();
    void showsTheStoreNotTheWindow();
    void noChangeSavesNothing_data();
    void noChangeSavesNothing();
    void setWritesEveryValue();
    void cancelWritesOnlyTempValues();
    void repairedLetterStaysAfterCancel();
    void fontDialog();
    void boldOnlyFontDisablesBold();
    void inlineEdits_data();
    void inlineEdits();
    void keys_data();
    void keys();
    void keyboardOrderPerTab_data();
    void keyboardOrderPerTab();
    void selectedOptionTakesTheTabStop();
    void alignment();
    void textBoardSampleKeepsItsFirstWord_data();
    void textBoardSampleKeepsItsFirstWord();
    void textColour();
    void fontMapColours_data();
    void fontMapColours();
    void sampleRow();
    void sampleCellsKeepTheSizeOneFont_data();
    void sampleCellsKeepTheSizeOneFont();
    void sampleHighlightAndGrid();
    void startupMapBrowse();
    void startupMapTickedWithoutMap();
    void sampleTextOfBlanks();
    void toolTips_data();
    void toolTips();
    void twoStarts();

private:
    // Shows a new dialog parented to the main window and waits until it is the active window;
    // every test that drives controls directly starts here.
    std::unique_ptr<OptionsDialog> open();
    // Looks the palette up on each call; init() waits until this returns non-null, because the
    // window builds the palette only after its first frame.
    FMColorPalette *palette() { return m_f->window().findChild<FMColorPalette *>(); }
    // Runs the colour palette with `act` while `click` is clicked.
    void withPalette(QPushButton *click, const std::function<void(FMColorPalette *)> &act);
    // The whole store as bytes, for checks that nothing at all was written.
    QByteArray storeBytes() { return TestEnvironment::settingsBytes(); }
    // Reads one value in its typed form; tests unpack it with std::get or test it with regIsEmpty.
    RegValue stored(const char *key, const char *name);

    // Recreated by init() and dropped by cleanup(); twoStarts drops it early to start a second
    // window on the same store.
    std::unique_ptr<MainWindowFixture> m_f;
};

void TestOptions::init()
{
    // A 1024 by 768 window on the seeded store, which the tests treat as the state a first run
    // leaves, with fake fonts so the font dialog's families are under the test's control.
    m_f = std::make_unique<MainWindowFixture>(1024, 768, MainWindowFixture::Store::Seeded,
                                              MainWindowFixture::Fonts::Fake);
    // A family whose only face has weight 700, used by boldOnlyFontDisablesBold to check that Bold
    // is disabled for such a family.
    FakeFontCatalog::Family boldOnly;
    boldOnly.name = QStringLiteral("Quorvil Bold Only");
    FontFace bold;
    bold.weight = 700;
    boldOnly.faces = {bold};
    m_f->fakeFonts.addFamily(boldOnly);
    QVERIFY(m_f->start());
    // The palette is built hidden just after the window's first frame.
    QTRY_VERIFY(palette());
}

void TestOptions::cleanup()
{
    // Destroying the fixture closes the window, so each test starts from an untouched seeded
    // store.
    m_f.reset();
}

std::unique_ptr<OptionsDialog> TestOptions::open()
{
    // The dialog gets the window's services, custom colours and font-map colours but is shown with
    // show(), not exec(), so the call returns and the test keeps control.
    auto d = std::make_unique<OptionsDialog>(m_f->window().services(), m_f->window().customColors(),
                                             m_f->window().fontMapColors(), &m_f->window());
    d->show();
    // Offscreen, the main window takes the activation back once it has processed its own.
    QApplication::setActiveWindow(d.get());
    // qFail records the failure but does not return from this helper; the caller still gets the
    // dialog and goes on.
    if (!QTest::qWaitForWindowActive(d.get()))
        QTest::qFail("the dialog is not the active window", __FILE__, __LINE__);
    return d;
}

void TestOptions::withPalette(QPushButton *click, const std::function<void(FMColorPalette *)> &act)
{
    // Armed before the click so it is in place when the palette opens; it is released when
    // withPalette returns.
    auto guard = WhenModal::run<FMColorPalette>([&](FMColorPalette *p) {
        act(p);
        return true;
    });
    click->click();
}

RegValue TestOptions::stored(const char *key, const char *name)
{
    // Goes through SettingsAccess rather than the raw registry, so the result is the typed value
    // the program itself would read.
    SettingsAccess access(m_f->registry);
    return access.read(QString::fromLatin1(key), QString::fromLatin1(name));
}

void TestOptions::openedByItsCommand_data()
{
    // One row opens the dialog from the Tools menu command, the other from the toolbar's Opt
    // button; both must show the same dialog.
    QTest::addColumn<bool>("button");
    QTest::newRow("Tools > Default Options...") << false;
    QTest::newRow("the Opt button") << true;
}

void TestOptions::openedByItsCommand()
{
    QFETCH(bool, button);
    QString title;
    int tab = -1;
    // The dialog opens modally on this path, so the guard records its title and current tab and
    // cancels it; the checks run after the trigger returns.
    auto guard = WhenModal::run<OptionsDialog>([&](OptionsDialog *d) {
        title = d->windowTitle();
        tab = d->controls().SSTabOption->currentIndex();
        d->controls().cmdCancel->click();
        return true;
    });
    if (button)
        m_f->controls().QrvlDefTB->button(QStringLiteral("Opt"))->trigger();
    else
        m_f->window().commands().trigger(QStringLiteral("ToolsOpt"));
    // Both paths open the dialog on its first tab.
    QCOMPARE(title, QStringLiteral("Default Options"));
    QCOMPARE(tab, 0);
}

void TestOptions::showsTheStoreNotTheWindow()
{
    // The running window changes its views' side, its tooltips and its font size; the stored
    // defaults do not.
    m_f->window().views().setPosition(QStringLiteral("R"));
    // Each of these three changes makes the running window differ from the stored defaults, so
    // every check below can only pass if the dialog reads the store.
    m_f->window().toggles().set(Toggles::ToolTips, false);
    m_f->window().textBoardFont().setSize(30);
    const auto d = open();
    const OptionsControls &c = d->controls();
    // The views were moved to the right in the window, yet the left option is the one ticked,
    // because the store still holds the left side.
    QVERIFY(c.OVCOnL->isChecked());
    QVERIFY(c.ODisplayTT->isChecked());
    QCOMPARE(c.OFontSizeSlider->value(), std::get<qint32>(stored("TextBoard", "FontSize")));
    QCOMPARE(c.OCurrentFont->text(), std::get<QString>(stored("TextBoard", "FontName")));
}

void TestOptions::noChangeSavesNothing_data()
{
    // Every row leaves the settings equal to the stored ones. The last two rows change only the
    // zoomed letter and the row's start, which Set does not count as a change.
    QTest::addColumn<Act>("act");
    QTest::newRow("nothing done") << Act([](const OptionsControls &) {});
    QTest::newRow("changed and changed back") << Act([](const OptionsControls &c) {
        c.ODisplayCD->click();
        c.ODisplayCD->click();
        const int size = c.OFontSizeSlider->value();
        c.OFontSizeSlider->setValue(size + 3);
        c.OFontSizeSlider->setValue(size);
        c.OVCOnR->click();
        c.OVCOnL->click();
    });
    QTest::newRow("only the zoomed letter") << Act([](const OptionsControls &c) {
        // Clicking a sample cell chooses that cell's letter as the zoomed one.
        QTest::mouseClick(c.OCharButton, Qt::LeftButton, {}, c.OCharButton->cellRect(7).center());
    });
    QTest::newRow("only the sample row's place")
        << Act([](const OptionsControls &c) { c.OCharButtonScroll->setValue(120); });
}

void TestOptions::noChangeSavesNothing()
{
    QFETCH(Act, act);
    // Taken before open(), so the final comparison also covers anything the opening itself might
    // write.
    const QByteArray before = storeBytes();
    const auto d = open();
    act(d->controls());
    MessageDriver driver;
    // Tells the driver to answer the next message with OK; it must be set before the click that
    // raises the message.
    driver.ok();
    d->controls().cmdOK->click();
    // Exactly one message: the error alone, with no second confirmation after it.
    QCOMPARE(driver.count(), 1);
    const QString app = globals().gAppName;
    COMPARE_MESSAGE(driver.last(), app + QStringLiteral(" User input Error"),
                    cr + cr + QStringLiteral("You have not yet made any change in") + cr + app
                        + QStringLiteral(" default settings.") + cr + cr
                        + QStringLiteral("Press the 'Set' button after making changes."));
    QCOMPARE(driver.last().buttons.size(), 1);
    QVERIFY(!driver.last().checkBoxVisible);
    // After the error the dialog stays open with no result, and the store keeps every byte.
    QVERIFY(d->isVisible());
    QCOMPARE(d->result(), 0);
    QCOMPARE(storeBytes(), before);
}

void TestOptions::setWritesEveryValue()
{
    // The store as the first run left it, with Hilite as the main window writes it.
    QCOMPARE(stored("FontMap", "Hilite"), RegValue(QStringLiteral("False")));
    const auto d = open();
    const OptionsControls &c = d->controls();
    // A single change, enough for Set to go through.
    c.ODisplayCD->click();
    // Captured before Set, so the stored values can be compared with what the dialog held when it
    // wrote them.
    const Settings chosen = d->chosen();
    MessageDriver driver;
    driver.ok();
    c.cmdOK->click();
    const QString app = globals().gAppName;
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), app + QStringLiteral(" Default Settings Changed"),
                    cr + cr + cr + QStringLiteral("Changes made in ") + app + QStringLiteral(" default settings") + cr
                        + QStringLiteral("will take effect the next time ") + app + QStringLiteral(" starts."));
    // Accepted and hidden only after the message is answered.
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QVERIFY(!d->isVisible());

    QCOMPARE(stored("Options", "CopyDialog"), RegValue(QStringLiteral("False")));
    QCOMPARE(stored("FontMap", "Hilite"), RegValue(QStringLiteral("0")));
    QCOMPARE(stored("Options", "MaximizeTB"), RegValue(QStringLiteral("False")));
    QCOMPARE(stored("FontMap", "InitMapPath"), RegValue(QStringLiteral("None")));
    // ForeColor is stored as a number while ZoomSize is stored as text: each value keeps its own
    // stored form.
    QCOMPARE(stored("FontMap", "ForeColor"), RegValue(qint32(chosen.FMForeColor)));
    QCOMPARE(stored("Views", "ZoomSize"), RegValue(QString::number(chosen.ZoomSize)));
    // These TextBoard values are checked only for presence and for the type the layout declares,
    // read raw from the registry so no conversion hides a wrong type.
    for (const char *name : {"FontName", "FontSize", "Bold", "Italic", "Underline", "Strikeout", "Alignment",
                             "FontColorIndex", "FontColorName"}) {
        const SettingsLayout::Value *v = SettingsLayout::find(QStringLiteral("TextBoard"), QString::fromLatin1(name));
        const std::optional<RegData> raw = m_f->registry.value(SettingsLayout::keyPath(v->key), v->name);
        QVERIFY2(raw && raw->type == v->type, name);
    }
}

void TestOptions::cancelWritesOnlyTempValues()
{
    // Snapshot taken before opening, so any write by the opening would also show in the
    // differences.
    const auto before = storeValues(m_f->registry);
    const auto d = open();
    const OptionsControls &c = d->controls();
    // The check-box and size changes are made only to show that Cancel discards them; they do not
    // appear among the differences.
    c.ODisplayEW->click();
    c.OFontSizeSlider->setValue(30);
    withPalette(c.ChgFMFColor, pick(PaletteCells::Preset, 27));
    // The picker is answered with cell 5, which is stored as index 4 because cells are one-based.
    auto picker = WhenModal::run<TBColorPicker>([](TBColorPicker *p) {
        p->findChild<ColorGrid *>(QStringLiteral("ColorContainer"))->setCurrent(5);
        p->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        return true;
    });
    c.ChgTBFColor->click();
    // Released right after its click so it cannot answer a picker opened later in the test.
    picker.reset();
    c.cmdCancel->click();
    QCOMPARE(d->result(), int(QDialog::Rejected));
    // Only the colour choices, written under Temp the moment each picker was confirmed, survive
    // Cancel.
    QCOMPARE(differences(before, storeValues(m_f->registry)),
             QStringList({"Temp\\FMFColorIndex", "Temp\\FMFColorName", "Temp\\FMFPaletteRef", "Temp\\TBFColorIndex"}));
    // Preset cell 27 gives index 26 and the name "#27".
    QCOMPARE(stored("Temp", "FMFColorIndex"), RegValue(qint32(26)));
    QCOMPARE(stored("Temp", "FMFColorName"), RegValue(QStringLiteral("#27")));
    QCOMPARE(stored("Temp", "TBFColorIndex"), RegValue(qint32(4)));
}

void TestOptions::repairedLetterStaysAfterCancel()
{
    SettingsAccess access(m_f->registry);
    // Both values are out of range: the 13-code row ends 12 codes after its start, so a start of
    // 250 would end past 255, and sampleRow shows that start 243 already reaches 255.
    access.write(QStringLiteral("Options"), QStringLiteral("ZoomedLetter"), 20);
    access.write(QStringLiteral("Options"), QStringLiteral("OFMapStart"), 250);
    const auto d = open();
    // Opening repairs the store itself, before any Set: the letter becomes 64 and the start 60.
    QCOMPARE(stored("Options", "ZoomedLetter"), RegValue(qint32(64)));
    QCOMPARE(stored("Options", "OFMapStart"), RegValue(qint32(60)));
    // Code 64 is the "@" sign, and the label shows the repaired letter.
    QCOMPARE(d->controls().OTextZoom->text(), QStringLiteral("@"));
    QCOMPARE(d->controls().OCharButtonStart->text(), QStringLiteral("60"));
    d->controls().cmdCancel->click();
    // Cancel does not undo the repair.
    QCOMPARE(stored("Options", "ZoomedLetter"), RegValue(qint32(64)));
}

void TestOptions::fontDialog()
{
    const auto d = open();
    const OptionsControls &c = d->controls();
    const QString font = c.OCurrentFont->text();
    // Italic is ticked before the font dialog opens, so the dialog must be handed the dialog's
    // current styles, not the stored ones.
    c.OFFontItalic->click();

    // Cancelled: nothing changes.
    m_f->dialog.cancel();
    c.ChgFont->click();
    // The properties the font dialog was shown with are read back from the fake dialog's record of
    // its last showing.
    const CommonDialogProperties asked = m_f->dialog.shown().last().properties;
    QCOMPARE(asked.Flags, 0x12101);
    // The allowed size range is 8 to 36, the same range the inline size edit clamps to.
    QCOMPARE(asked.Min, 8);
    QCOMPARE(asked.Max, 36);
    QCOMPARE(asked.FontName, font);
    QVERIFY(asked.FontItalic && !asked.FontBold);
    QCOMPARE(c.OCurrentFont->text(), font);

    // Another font, size, styles and a QB colour.
    m_f->dialog.confirm([](CommonDialogProperties &p) {
        p.FontName = QStringLiteral("DejaVu Serif");
        // A fractional size: 21.5 is shown on the slider and its label as 22.
        p.FontSize = 21.5;
        p.FontItalic = false;
        p.FontUnderline = true;
        p.Color = QBColor(9);
    });
    c.ChgFont->click();
    QCOMPARE(c.OCurrentFont->text(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(c.OFontSizeSlider->value(), 22);
    QCOMPARE(c.OFontSizeNumber->text(), QStringLiteral("22"));
    QVERIFY(!c.OFFontItalic->isChecked() && c.OFFontUnderline->isChecked());
    QVERIFY(c.OTBSample->font().underline() && !c.OTBSample->font().italic());
    QVERIFY(c.OTextZoom->font().underline());
    QCOMPARE(c.OTBSample->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(c.OCharButton->cellFont().family(), QStringLiteral("DejaVu Serif"));
    // The sample row's cells keep the size-1 map's 10 point font and ignore the style boxes; only
    // the TextBoard sample and the zoom take the new font.
    QCOMPARE(c.OCharButton->cellFont().pointSize(), 10); // the size-1 map's, whatever the size
    QVERIFY(!c.OCharButton->cellFont().underline());
    // QBColor(9) is one of the sixteen, so it is named "Blue" and stored as index 9.
    QCOMPARE(c.OTBFColorName->text(), QStringLiteral("Blue"));
    QCOMPARE(d->chosen().TBFontColorIndex, 9);

    // A colour that is none of the sixteen changes nothing.
    m_f->dialog.confirm([](CommonDialogProperties &p) { p.Color = rgbColor(1, 2, 3); });
    c.ChgFont->click();
    QCOMPARE(c.OTBFColorName->text(), QStringLiteral("Blue"));
    // The colour swatch and its name keep the previous choice, Blue.
    QCOMPARE(backColor(c.OTBFColor), QBColor(9));
}

void TestOptions::boldOnlyFontDisablesBold()
{
    const auto d = open();
    const OptionsControls &c = d->controls();
    // Bold is ticked before the bold-only family is chosen, so the check can show it stays ticked
    // while disabled.
    c.OFFontBold->click();
    m_f->dialog.confirm([](CommonDialogProperties &p) { p.FontName = QStringLiteral("Quorvil Bold Only"); });
    c.ChgFont->click();
    QVERIFY(!c.OFFontBold->isEnabled());
    QVERIFY(c.OFFontBold->isChecked());
    QVERIFY(c.OFFontItalic->isEnabled());

    // Only another size: the boxes stay as they were.
    m_f->dialog.confirm([](CommonDialogProperties &p) { p.FontSize = 14; });
    c.ChgFont->click();
    QVERIFY(!c.OFFontBold->isEnabled());
    QCOMPARE(c.OFontSizeSlider->value(), 14);

    m_f->dialog.confirm([](CommonDialogProperties &p) { p.FontName = QStringLiteral("DejaVu Sans"); });
    // A family with regular faces enables Bold again, and the tick kept all along is still there.
    c.ChgFont->click();
    QVERIFY(c.OFFontBold->isEnabled());
    QVERIFY(c.OFFontBold->isChecked());
}

void TestOptions::inlineEdits_data()
{
    QTest::addColumn<bool>("zoom");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected"); // -1: unchanged

    // Size values are clamped to 8 to 36 and zoom values to 8 to 72. The zoom edit takes two
    // characters, so "100" becomes 10. Text that is not a number, an empty edit, Esc, or Tab to
    // another control all leave the value as it was.
    const int enter = Qt::Key_Return;
    QTest::newRow("size 5 gives 8") << false << "5" << enter << 8;
    QTest::newRow("size 99 gives 36") << false << "99" << enter << 36;
    QTest::newRow("size 20") << false << "20" << int(Qt::Key_Enter) << 20;
    QTest::newRow("size not a number") << false << "x" << enter << -1;
    QTest::newRow("size emptied") << false << "" << enter << -1;
    QTest::newRow("size Esc") << false << "20" << int(Qt::Key_Escape) << -1;
    QTest::newRow("size left for another control") << false << "20" << int(Qt::Key_Tab) << -1;
    QTest::newRow("zoom 3 gives 8") << true << "3" << enter << 8;
    QTest::newRow("zoom 99 gives 72") << true << "99" << enter << 72;
    QTest::newRow("zoom takes two characters") << true << "100" << enter << 10;
    QTest::newRow("zoom Esc") << true << "30" << int(Qt::Key_Escape) << -1;
}

void TestOptions::inlineEdits()
{
    QFETCH(bool, zoom);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, expected);

    const auto d = open();
    const OptionsControls &c = d->controls();
    // The zoom controls are on tab 2.
    if (zoom)
        c.SSTabOption->setCurrentIndex(2);
    QLabel *number = zoom ? c.OZoomSizeNumber : c.OFontSizeNumber;
    QLineEdit *edit = zoom ? c.OZoomSizeEdit : c.OFontSizeEdit;
    QSlider *slider = zoom ? c.OZoomSizeSlider : c.OFontSizeSlider;
    const int before = slider->value();

    // The click swaps the label for an edit that holds the same text, all selected, so the
    // Backspace below clears it before typing.
    clickNumber(number);
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->text(), number->text());
    QCOMPARE(edit->selectedText(), number->text());
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    // Created before the final key, so any message that key raised would be counted.
    MessageDriver driver;
    QTest::keyClick(edit, Qt::Key(key));

    // Enter and Esc are used up by the edit: the dialog stays open and shows no message, even
    // though Set and Cancel would otherwise take those keys.
    QVERIFY(!edit->isVisible());
    QVERIFY(d->isVisible());
    QCOMPARE(driver.count(), 0);
    // -1 means the value must be the one read before editing.
    const int now = expected < 0 ? before : expected;
    QCOMPARE(slider->value(), now);
    QCOMPARE(number->text(), QString::number(now));
    // The new size also reaches the sample it drives: the zoom letter or the TextBoard sample.
    if (zoom)
        QCOMPARE(c.OTextZoom->font().pointSize(), now);
    else
        QCOMPARE(c.OTBSample->font().pointSize(), now);
}

void TestOptions::keys_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // Esc closes the dialog from any control except the sample text. Enter does nothing except on
    // Set, where it saves and shows the changed message; the product name is prepended to the
    // title.
    QTest::addColumn<QString>("outcome"); // "open", "cancelled" or a message's title after the product name

    const int esc = Qt::Key_Escape;
    const int enter = Qt::Key_Return;
    QTest::newRow("Esc on a check box") << 0 << "OFFontBold" << esc << "cancelled";
    QTest::newRow("Esc on the size slider") << 0 << "OFontSizeSlider" << esc << "cancelled";
    QTest::newRow("Esc on Set") << 0 << "cmdOK" << esc << "cancelled";
    QTest::newRow("Esc in the sample text") << 4 << "oSampleText" << esc << "open";
    QTest::newRow("Enter on a check box") << 0 << "OFFontBold" << enter << "open";
    QTest::newRow("Enter in the sample text") << 4 << "oSampleText" << enter << "open";
    QTest::newRow("Enter on Set") << 0 << "cmdOK" << enter << " Default Settings Changed";
}

void TestOptions::keys()
{
    QFETCH(int, tab);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, outcome);

    const QByteArray before = storeBytes();
    const auto d = open();
    d->controls().SSTabOption->setCurrentIndex(tab);
    // One real change, so Enter on Set saves instead of raising the no-change error.
    d->controls().ODisplayCS->click();
    auto *w = d->findChild<QWidget *>(focus);
    w->setFocus();
    MessageDriver driver;
    driver.ok();
    QTest::keyClick(w, Qt::Key(key));
    if (outcome == QLatin1String("open")) {
        QVERIFY(d->isVisible());
        QCOMPARE(driver.count(), 0);
    } else if (outcome == QLatin1String("cancelled")) {
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
    } else {
        QCOMPARE(driver.count(), 1);
        COMPARE_MESSAGE(driver.last(), globals().gAppName + outcome);
        // The message row has saved, so the store comparison below cannot apply to it.
        return;
    }
    // Every other row must leave the store exactly as it was, whether the dialog was cancelled or
    // left open.
    QCOMPARE(storeBytes(), before);
}

void TestOptions::keyboardOrderPerTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("order");

    // Every tab's order starts at the font button and size slider above the tabs and ends with the
    // sample row, Set and Cancel, then wraps back to ChgFont.
    const QStringList frame{QStringLiteral("ChgFont"), QStringLiteral("OFontSizeSlider")};
    // The sample row's cells, then its scroll bar.
    const QStringList end{QStringLiteral("OCharButton"), QStringLiteral("OCharButtonScroll"), QStringLiteral("cmdOK"),
                          QStringLiteral("cmdCancel"), QStringLiteral("ChgFont")};
    // order("OViewZoom OViewCode") gives ChgFont, OFontSizeSlider, OViewZoom, OViewCode,
    // OCharButton, OCharButtonScroll, cmdOK, cmdCancel, ChgFont. A group of option buttons appears
    // once, by the name of its selected member.
    const auto order = [&](const char *tab) { return frame + QString::fromLatin1(tab).split(QLatin1Char(' ')) + end; };
    QTest::newRow("TextBoard") << 0
                               << order("OFFontBold OFFontItalic OFFontUnderline OFFontStrikethrough ChgTBFColor "
                                        "OAlign(0) OOptMaxTB");
    // Browse is off while no start-up map is wanted.
    QTest::newRow("FontMap") << 1 << order("ChgFMFColor ChgFMBColor ochkInitMap OFMapHilite OFMapBorders");
    QTest::newRow("Views") << 2 << order("OViewZoom OViewCode OViewKS OVCOnL OZoomSizeSlider");
    QTest::newRow("Dialogs") << 3 << order("ODisplayCD ODisplayOW ODisplayEW ODisplayCS");
    QTest::newRow("Tools") << 4 << order("oSampleText ooptShiftDir(0)");
    QTest::newRow("General") << 5 << order("OOptLoadTD(1) OOptUnloadTD(1) ODisplayTT");
}

void TestOptions::keyboardOrderPerTab()
{
    QFETCH(int, tab);
    QFETCH(QStringList, order);

    const auto d = open();
    d->controls().SSTabOption->setCurrentIndex(tab);
    d->controls().ChgFont->setFocus();
    // The first entry is recorded before any Tab, so order.size() - 1 presses cover the whole
    // cycle.
    QStringList reached{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, order);
}

void TestOptions::selectedOptionTakesTheTabStop()
{
    const auto d = open();
    const OptionsControls &c = d->controls();
    c.SSTabOption->setCurrentIndex(2);
    // Selecting the right side must move the group's single tab stop from the left button to the
    // right one.
    c.OVCOnR->click();
    c.OViewKS->setFocus();
    QTest::keyClick(c.OViewKS, Qt::Key_Tab);
    // Tab from the control before the group lands on the selected button, not on the group's first
    // one.
    QCOMPARE(QApplication::focusWidget(), c.OVCOnR);
    // The arrows move within the group; Tab then leaves it from the button now selected.
    QTest::keyClick(c.OVCOnR, Qt::Key_Up);
    QVERIFY(c.OVCOnL->isChecked());
    QTest::keyClick(c.OVCOnL, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.OZoomSizeSlider);
    QTest::keyClick(c.OZoomSizeSlider, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), c.OVCOnL);
}

void TestOptions::alignment()
{
    const auto d = open();
    const OptionsControls &c = d->controls();
    c.OAlign[1]->click();
    QCOMPARE(d->chosen().TBAlignment, 1);
    // Index 1 aligns the sample right and index 2 centres it.
    QVERIFY(c.OTBSample->alignment() & Qt::AlignRight);
    c.OAlign[2]->click();
    QCOMPARE(d->chosen().TBAlignment, 2);
    QVERIFY(c.OTBSample->alignment() & Qt::AlignHCenter);
}

void TestOptions::textBoardSampleKeepsItsFirstWord_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("alignment");
    const char *const sides[] = {"left", "right", "centre"};
    // Three sizes times three alignments give nine rows, named like "34 pt, centre".
    for (const int size : {10, 34, 36}) {
        for (int alignment = 0; alignment < 3; ++alignment)
            QTest::addRow("%d pt, %s", size, sides[alignment]) << size << alignment;
    }
}

void TestOptions::textBoardSampleKeepsItsFirstWord()
{
    // At a size too large for one line, the sample may be cut at its box's bottom, never at its
    // sides or its top: no ink reaches the left, right or top edge inside the box's frame.
    QFETCH(int, size);
    QFETCH(int, alignment);
    const auto d = open();
    const OptionsControls &c = d->controls();
    c.OAlign[alignment]->click();
    c.OFontSizeSlider->setValue(size);
    QCOMPARE(c.OTBSample->font().pointSize(), size);
    // Only the contents rectangle is grabbed, so the frame's own lines are not taken for ink.
    const QImage shot = c.OTBSample->grab(c.OTBSample->contentsRect()).toImage();
    // A pixel counts as ink when its grey level is below 160.
    const auto ink = [&shot](int x, int y) { return qGray(shot.pixel(x, y)) < 160; };
    int inked = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            inked += ink(x, y);
    }
    // Some ink must exist, so a blank sample cannot pass the edge checks.
    QVERIFY(inked > 0);
    for (int y = 0; y < shot.height(); ++y) {
        QVERIFY2(!ink(0, y), qPrintable(QStringLiteral("ink at the left edge, row %1").arg(y)));
        QVERIFY2(!ink(shot.width() - 1, y), qPrintable(QStringLiteral("ink at the right edge, row %1").arg(y)));
    }
    for (int x = 0; x < shot.width(); ++x)
        QVERIFY2(!ink(x, 0), qPrintable(QStringLiteral("ink at the top edge, column %1").arg(x)));
}

void TestOptions::textColour()
{
    const auto d = open();
    const OptionsControls &c = d->controls();
    int handedIn = -1;
    // Each guard records which cell the picker opened on, moves to `cell`, then confirms with
    // Button1 or cancels with Button2.
    const auto answer = [&](int cell, bool ok) {
        return WhenModal::run<TBColorPicker>([&handedIn, cell, ok](TBColorPicker *p) {
            auto *grid = p->findChild<ColorGrid *>(QStringLiteral("ColorContainer"));
            handedIn = grid->current();
            grid->setCurrent(cell);
            p->findChild<QPushButton *>(ok ? QStringLiteral("Button1") : QStringLiteral("Button2"))->click();
            return true;
        });
    };
    // Cancelled, and the same colour again: nothing is written.
    for (const auto &[cell, ok] : {std::pair{9, false}, std::pair{1, true}}) {
        auto guard = answer(cell, ok);
        c.ChgTBFColor->click();
        // Checked after each pass, so both the cancel and the same-colour confirm are shown to
        // leave Temp empty.
        QVERIFY(regIsEmpty(stored("Temp", "TBFColorIndex")));
    }
    // The picker opens on the current colour's cell, 1.
    QCOMPARE(handedIn, 1);
    auto guard = answer(9, true);
    c.ChgTBFColor->click();
    QCOMPARE(c.OTBFColorName->text(), QStringLiteral("Grey"));
    // Cell 9 is QBColor(8), named "Grey" and stored as index 8: cells are one-based.
    QCOMPARE(backColor(c.OTBFColor), QBColor(8));
    QCOMPARE(foreColor(c.OTBSample), QBColor(8));
    QCOMPARE(stored("Temp", "TBFColorIndex"), RegValue(qint32(8)));
    QCOMPARE(d->chosen().TBFontColorName, QStringLiteral("Grey"));
}

void TestOptions::fontMapColours_data()
{
    QTest::addColumn<int>("ref");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("choice");
    QTest::addColumn<ColorValue>("color");

    // The first run's background is System cell 6, "Window Background".
    QTest::newRow("the same cell again") << 1 << 6 << false << kWindowBackground;
    QTest::newRow("the same number on Preset") << 0 << 6 << true << PaletteCells::presetColor(6);
    QTest::newRow("another system colour stays one") << 1 << 16 << true << systemColor(15);
}

void TestOptions::fontMapColours()
{
    QFETCH(int, ref);
    QFETCH(int, cell);
    QFETCH(bool, choice);
    QFETCH(ColorValue, color);

    const auto d = open();
    const OptionsControls &c = d->controls();
    QCOMPARE(c.OFMBPalName->text(), QStringLiteral("System"));
    QCOMPARE(c.OFMBColorName->text(), QStringLiteral("Window Background"));
    QString caption;
    // The title is read inside the palette while it is modal, then the cell is picked.
    withPalette(c.ChgFMBColor, [&](FMColorPalette *p) {
        caption = p->windowTitle();
        pick(ref, cell)(p);
    });
    QCOMPARE(caption, QStringLiteral("Select A Background Color"));
    // Temp holds a palette reference only when the pick was a change.
    QCOMPARE(regIsEmpty(stored("Temp", "FMBPaletteRef")), !choice);
    QCOMPARE(backColor(c.OFMapBColor), color);
    QCOMPARE(backColor(c.OTextZoom), color);
    // Every sample cell takes the new background, along with the swatch and the zoom.
    for (int i = 0; i < FontMapSampleRow::kCells; ++i)
        QCOMPARE(c.OCharButton->cell(i).backColor, color);
    QCOMPARE(c.OFMBPalName->text(), PaletteCells::tabCaption(ref));

    MessageDriver driver;
    driver.ok();
    c.cmdOK->click();
    // A non-change pick leaves Set with nothing to save, so the no-change error follows and
    // nothing is stored.
    if (!choice) {
        COMPARE_MESSAGE(driver.last(), globals().gAppName + QStringLiteral(" User input Error"));
        return;
    }
    QCOMPARE(stored("Temp", "FMBPaletteRef"), RegValue(qint32(ref)));
    // Stored indexes are the cell minus one, both under Temp and in FontMap.
    QCOMPARE(stored("Temp", "FMBColorIndex"), RegValue(qint32(cell - 1)));
    QCOMPARE(stored("FontMap", "BackColor"), RegValue(qint32(color)));
    QCOMPARE(stored("FontMap", "BackPaletteRef"), RegValue(qint32(ref)));
    QCOMPARE(stored("FontMap", "BackColorIndex"), RegValue(qint32(cell - 1)));
}

void TestOptions::sampleRow()
{
    const auto d = open();
    const OptionsControls &c = d->controls();
    FontMapSampleRow *row = c.OCharButton;
    // The first run zooms "A" (65) and starts the row at 60.
    QCOMPARE(c.OCharButtonStart->text(), QStringLiteral("60"));
    QCOMPARE(c.OCharButtonEnd->text(), QStringLiteral("72"));
    QCOMPARE(row->markerCell(), 5);

    // Start 243 is the last start: its end is 255, cell 12 shows U+00FF, and 65 is out of view, so
    // there is no marker.
    c.OCharButtonScroll->setValue(243);
    QCOMPARE(c.OCharButtonEnd->text(), QStringLiteral("255"));
    QCOMPARE(row->cell(12).caption, QStringLiteral("\u00ff"));
    QCOMPARE(row->markerCell(), -1);
    c.OCharButtonScroll->setValue(33);
    QCOMPARE(row->cell(0).caption, QStringLiteral("!"));
    QCOMPARE(c.OCharButtonEnd->text(), QStringLiteral("45"));

    // With the row starting at 33, cell 2 is code 35, "#", which becomes the zoomed letter.
    QTest::mouseClick(row, Qt::LeftButton, {}, row->cellRect(2).center());
    QCOMPARE(row->markerCell(), 2);
    QCOMPARE(c.OTextZoom->text(), QStringLiteral("#"));
    QCOMPARE(d->chosen().ZoomedLetter, 35);
    const QRect marker = row->markerRect();
    // The marker is drawn 2 pixels inside the cell's top-left corner.
    QCOMPARE(marker.topLeft(), row->cellRect(2).topLeft() + QPoint(2, 2));
    c.OCharButtonScroll->setValue(40);
    QCOMPARE(row->markerCell(), -1);
    // Start 35 puts the zoomed letter 35 in cell 0, and the row's start becomes the chosen
    // OFMapStart.
    c.OCharButtonScroll->setValue(30 + 5);
    QCOMPARE(row->markerCell(), 0);
    QCOMPARE(d->chosen().OFMapStart, 35);
}

void TestOptions::sampleCellsKeepTheSizeOneFont_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("8") << 8;
    QTest::newRow("10") << 10;
    // 34 is named as the size a first run picks at a 1920 pixel wide screen.
    QTest::newRow("34, a first run at 1920 pixels") << 34;
    QTest::newRow("36") << 36;
}

void TestOptions::sampleCellsKeepTheSizeOneFont()
{
    // The row shows the FontMap at size 1: its cells are that map's, and so is their font size,
    // while the TextBoard sample above takes the chosen size.
    QFETCH(int, size);
    const auto d = open();
    const OptionsControls &c = d->controls();
    c.OFontSizeSlider->setValue(size);
    QCOMPARE(c.OTBSample->font().pointSize(), size);
    FontMapSampleRow *row = c.OCharButton;
    // 10 point at every chosen size.
    QCOMPARE(row->cellFont().pointSize(), 10);
    // Every letter of the row stands inside its cell's border lines.
    c.OCharButtonScroll->setValue(77); // M to Y
    const QFontMetrics metrics(row->cellFont());
    for (int i = 0; i < FontMapSampleRow::kCells; ++i) {
        // Each cell loses one pixel on every side for its border lines.
        const QRect inside = row->cellRect(i).adjusted(1, 1, -1, -1);
        const QString caption = row->cell(i).caption;
        QVERIFY2(metrics.horizontalAdvance(caption) <= inside.width(), qPrintable(caption));
        QVERIFY2(metrics.height() <= inside.height(), qPrintable(caption));
    }
}

void TestOptions::sampleHighlightAndGrid()
{
    const auto d = open();
    const OptionsControls &c = d->controls();
    FontMapSampleRow *row = c.OCharButton;
    // The highlight and border boxes are on tab 1.
    c.SSTabOption->setCurrentIndex(1);
    // Colours of an untouched cell, taken before any hover.
    const ColorValue fore = row->cell(0).foreColor;
    const ColorValue back = row->cell(0).backColor;
    c.OFMapHilite->click();
    QVERIFY(c.OFMapHilite->isChecked());
    hover(row, 3);
    // Moving from cell 3 to 4 must restore cell 3, so only cell 4 ends with its colours swapped.
    hover(row, 4);
    for (int i = 0; i < FontMapSampleRow::kCells; ++i) {
        const bool swapped = i == 4;
        QCOMPARE(row->cell(i).foreColor, swapped ? back : fore);
        QCOMPARE(row->cell(i).backColor, swapped ? fore : back);
    }
    c.OFMapHilite->click();
    // Unticking the highlight restores the hovered cell at once.
    QCOMPARE(row->cell(4).foreColor, fore);
    QCOMPARE(row->cell(4).backColor, back);

    // Border style 1 is the first-run state; unticking the borders box sets every cell to 0.
    QCOMPARE(row->cell(0).borderStyle, 1);
    c.OFMapBorders->click();
    for (int i = 0; i < FontMapSampleRow::kCells; ++i)
        QCOMPARE(row->cell(i).borderStyle, 0);
}

void TestOptions::startupMapBrowse()
{
    const auto d = open();
    const OptionsControls &c = d->controls();
    c.SSTabOption->setCurrentIndex(1);
    // Browse is disabled and the label reads "None" until the start-up map is wanted.
    QVERIFY(!c.ocmdInitMap->isEnabled());
    QCOMPARE(c.olblInitMap->text(), QStringLiteral("None"));
    c.ochkInitMap->click();
    QVERIFY(c.ocmdInitMap->isEnabled() && c.olblInitMap->isEnabled());

    const QString first = QStringLiteral("/home/ann/Maps/Accents.QCM");
    const QString other = QStringLiteral("/home/ann/Old/Accents.QCM");
    // Sets the file the fake dialog returns, with the title cut after the last '/', clicks Browse
    // and returns the properties the dialog was shown with.
    const auto browse = [&](const QString &path) {
        m_f->dialog.confirm([path](CommonDialogProperties &p) {
            p.FileName = path;
            p.FileTitle = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        });
        c.ocmdInitMap->click();
        return m_f->dialog.shown().last().properties;
    };
    const CommonDialogProperties asked = browse(first);
    QCOMPARE(asked.DialogTitle, QStringLiteral("Specify Startup Custom Map"));
    QCOMPARE(asked.Flags, 0x1804);
    QCOMPARE(asked.Filter, globals().gAppName + QStringLiteral(" Custom Map Files (*.QCM)|*.qcm"));
    // The first browse starts in the last map-loading folder stored under Last.
    QCOMPARE(asked.InitDir, std::get<QString>(stored("Last", "LMLoadPath")));
    QCOMPARE(c.olblInitMap->text(), QStringLiteral("Accents.QCM"));
    QCOMPARE(c.olblInitMap->toolTip(), first);

    {
        MessageDriver driver;
        driver.ok();
        // With a map already chosen, the dialog starts in that map's folder, trailing '/'
        // included. Choosing the same file again raises an error and keeps the choice.
        QCOMPARE(browse(first).InitDir, QStringLiteral("/home/ann/Maps/"));
        QCOMPARE(driver.count(), 1);
        COMPARE_MESSAGE(driver.last(), globals().gAppName + QStringLiteral(" Custom Map Selection Error"),
                        cr + cr + cr + QStringLiteral("Accents.QCM") + cr + cr
                            + QStringLiteral("This Custom Map is already specified."));
    }
    {
        MessageDriver driver;
        // A different file with the same name is accepted without a message, and only the tooltip
        // shows the new full path.
        browse(other);
        QCOMPARE(driver.count(), 0);
        QCOMPARE(c.olblInitMap->toolTip(), other);
    }

    // Unticked, the map stays chosen but is not wanted.
    c.ochkInitMap->click();
    QVERIFY(!c.ocmdInitMap->isEnabled() && !c.olblInitMap->isEnabled());
    // The path is kept while the box is unticked, so ticking it again restores the map without
    // browsing.
    QCOMPARE(d->chosen().InitMapPath, other);
    c.ochkInitMap->click();
    MessageDriver driver;
    driver.ok();
    c.cmdOK->click();
    // The ticked box is stored as the text "True", next to the chosen path.
    QCOMPARE(stored("FontMap", "InitMap"), RegValue(QStringLiteral("True")));
    QCOMPARE(stored("FontMap", "InitMapPath"), RegValue(other));
}

// The tick is a change, and it is the change made: the box is stored ticked with no map
// ("None", which the next start takes for no map), and shows ticked at the next opening.
void TestOptions::startupMapTickedWithoutMap()
{
    {
        // Scoped so the first dialog is destroyed before the second opening.
        const auto d = open();
        d->controls().ochkInitMap->click();
        MessageDriver driver;
        driver.ok();
        d->controls().cmdOK->click();
        COMPARE_MESSAGE(driver.last(), globals().gAppName + QStringLiteral(" Default Settings Changed"));
    }
    QCOMPARE(stored("FontMap", "InitMap"), RegValue(QStringLiteral("True")));
    QCOMPARE(stored("FontMap", "InitMapPath"), RegValue(QStringLiteral("None")));

    const auto d = open();
    const OptionsControls &c = d->controls();
    // The second opening shows the stored tick with the label "None" and Browse enabled.
    QVERIFY(c.ochkInitMap->isChecked());
    QCOMPARE(c.olblInitMap->text(), QStringLiteral("None"));
    QVERIFY(c.ocmdInitMap->isEnabled());
    MessageDriver driver;
    driver.ok();
    // Nothing differs from the store, so Set gives the no-change error.
    c.cmdOK->click();
    COMPARE_MESSAGE(driver.last(), globals().gAppName + QStringLiteral(" User input Error"));
}

void TestOptions::sampleTextOfBlanks()
{
    const auto d = open();
    const OptionsControls &c = d->controls();
    c.SSTabOption->setCurrentIndex(4);
    QTest::mouseClick(c.oSampleText, Qt::LeftButton);
    // QTRY waits for the selection, which is not in place right after the click.
    QTRY_COMPARE(c.oSampleText->selectedText(), c.oSampleText->text());
    c.oSampleText->setText(QStringLiteral("   "));
    // Moving focus away from the sample text is what turns a text of blanks into an empty one.
    c.ooptShiftDir[1]->setFocus();
    QCOMPARE(c.oSampleText->text(), QString());
    QCOMPARE(c.oSampleText->maxLength(), 45);
}

void TestOptions::toolTips_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestOptions::toolTips()
{
    QFETCH(bool, on);
    // The global is set before opening, because the dialog reads it when it builds its tooltips.
    globals().gToolTips = on;
    const auto d = open();
    const OptionsControls &c = d->controls();
    // With tooltips off, every expected tip is empty.
    const auto tip = [on](const char *text) { return on ? QString::fromUtf8(text) : QString(); };
    QCOMPARE(c.ChgFont->toolTip(), tip("Change font"));
    QCOMPARE(c.cmdOK->toolTip(), tip("Ok"));
    QCOMPARE(c.OCharButton->toolTip(), tip("FontMap sample"));
    // Over the marker the row shows the marker's own tip; the cells around it the row's.
    FontMapSampleRow *row = c.OCharButton;
    // Hides any current tip, sends a tooltip event at `pos`, and returns the visible text, or an
    // empty string when no tip appears.
    const auto shownAt = [row](const QPoint &pos) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, pos, row->mapToGlobal(pos));
        QCoreApplication::sendEvent(row, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    d->show();
    // The first-run row includes the zoomed letter, so the marker is on screen.
    QVERIFY(row->markerCell() >= 0);
    QCOMPARE(shownAt(row->markerRect().center()), tip("Selected zoom character"));
    // A cell that is not the marker's: cell 1 if the marker is on cell 0, otherwise cell 0.
    QCOMPARE(shownAt(row->cellRect(row->markerCell() == 0 ? 1 : 0).center()), tip("FontMap sample"));
    QToolTip::hideText();
    QCOMPARE(c.OFMapHilite->toolTip(), tip("Check to show FontMap mouse hightlight"));
    QCOMPARE(c.ODisplayCD->text(), QStringLiteral("\"Text Copied to Clipboard\" Confirmation"));
    // The current font's label has no tip in either row.
    QCOMPARE(c.OCurrentFont->toolTip(), QString());
    // The dialog's own box is a default for the next start.
    c.ODisplayTT->click();
    // Ticking the box changes only the stored default; the open dialog keeps the tips it was built
    // with.
    QCOMPARE(c.ChgFont->toolTip(), tip("Change font"));
}

void TestOptions::twoStarts()
{
    Quorvil &first = m_f->window();
    const int sizeBefore = first.textBoardFont().size();
    const Choice backBefore = first.fontMapColors().back();
    int size = -1;
    ColorValue back = 0;
    {
        MessageDriver driver;
        driver.ok();
        // The command opens the dialog modally, so every change is made from inside the guard,
        // ending with Set.
        auto options = WhenModal::run<OptionsDialog>([&](OptionsDialog *d) {
            const OptionsControls &c = d->controls();
            // 21 if the current size is 20, otherwise 20, so the size always differs from the
            // stored one.
            size = c.OFontSizeSlider->value() == 20 ? 21 : 20;
            c.OFontSizeSlider->setValue(size);
            c.SSTabOption->setCurrentIndex(2);
            c.OVCOnR->click();
            c.SSTabOption->setCurrentIndex(1);
            // Custom cell 3, stored as index 2.
            withPalette(c.ChgFMBColor, pick(PaletteCells::Custom, 3));
            back = backColor(c.OFMapBColor);
            c.cmdOK->click();
            return true;
        });
        first.commands().trigger(QStringLiteral("ToolsOpt"));
        // One message: the changed-settings notice.
        QCOMPARE(driver.count(), 1);
        COMPARE_MESSAGE(driver.last(), globals().gAppName + QStringLiteral(" Default Settings Changed"));
    }
    // Nothing of the running window changed.
    QCOMPARE(first.textBoardFont().size(), sizeBefore);
    // The running window keeps its left-side views, and its views container stays left of the
    // TextBoard.
    QCOMPARE(first.views().position(), QStringLiteral("L"));
    QVERIFY(Twips::left(m_f->controls().ViewsContainer) < Twips::left(m_f->controls().TextBoard));
    QCOMPARE(first.fontMapColors().back(), backBefore);
    // The window is exited through the command before the fixture is dropped; the final check
    // relies on that exit clearing Temp.
    first.commands().trigger(QStringLiteral("FileExit"));
    QVERIFY(!first.isVisible());
    m_f.reset();

    // AsItIs opens the store left by the first window instead of seeding it again.
    MainWindowFixture second(1024, 768, MainWindowFixture::Store::AsItIs, MainWindowFixture::Fonts::Fake);
    MessageDriver none;
    QVERIFY(second.start());
    // The second start shows no message.
    QCOMPARE(none.count(), 0);
    // The saved size reaches the new window's TextBoard font.
    QCOMPARE(second.window().textBoardFont().size(), size);
    QCOMPARE(second.controls().TextBoard->font().pointSize(), size);
    QCOMPARE(second.window().views().position(), QStringLiteral("R"));
    // The views container is now right of the TextBoard.
    QVERIFY(Twips::left(second.controls().ViewsContainer) > Twips::left(second.controls().TextBoard));
    const Choice backNow = second.window().fontMapColors().back();
    QCOMPARE(backNow.paletteRef, int(PaletteCells::Custom));
    // Custom cell 3 became index 2, and its colour reaches the font map's cells.
    QCOMPARE(backNow.index, 2);
    QCOMPARE(backNow.color, back);
    QCOMPARE(second.controls().FMapContainer->cell(100).backColor, back);
    // The palette's choice was written under Temp at once and is gone after an orderly exit.
    SettingsAccess access(second.registry);
    QVERIFY(regIsEmpty(access.read(QStringLiteral("Temp"), QStringLiteral("FMBPaletteRef"))));
}

// Test entry point; the moc include is needed because TestOptions, a Q_OBJECT class, is declared
// in this .cpp.
QUORVIL_TEST_MAIN(TestOptions)
#include "tst_options.moc"
