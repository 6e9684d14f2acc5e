/*
 * Tests that the Keyboard and Font Browser tool windows set the TextBoard font across the main
 * window's font combo, font map and text board, or leave the current font in place when declined.
 * Each test starts a MainWindowFixture over a saved font. It hands whenOpen a handler that drives
 * the tool window while it is shown and sets `seen`, then opens the window from a toolbar button
 * or a command and checks the results once that call returns. A MessageDriver made inside the
 * handler answers the confirmation that the set-font button raises.
 */
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"
#include "support/WhenModal.h"

#include "fontmap/FontMapGrid.h"
#include "rules/textboard/TextBoardFont.h"
#include "textboard/TextBoardEdit.h"
#include "tools/FontBrowser.h"
#include "tools/Keyboard.h"
#include "widgets/ActionCollection.h"
#include "widgets/ToolBar.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Family of the font file passed to the test main at the end of the file; every test that picks a
// font in a tool window picks this one.
const QString kSymbol = QStringLiteral("Quorvil Symbol Test");
const QString kSerif = QStringLiteral("DejaVu Serif");

// Finds a descendant by object name and type; findChild returns null when nothing matches.
template<typename W>
W *child(const QWidget &parent, const char *name)
{
    return parent.findChild<W *>(QString::fromLatin1(name));
}

// A pressed style button that the stored flags do not back shows whether the font was applied.
void pressUnderline(MainWindowFixture &f)
{
    f.controls().FontFormatTB->setValue(QStringLiteral("Underline"), 1);
}

// Reads 0 only after pressUnderline's 1 was replaced, so a true result means the font and its
// style buttons were applied again from the stored flags.
bool fontApplied(MainWindowFixture &f)
{
    return f.controls().FontFormatTB->value(QStringLiteral("Underline")) == 0;
}

} // namespace

class TestToolWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keyboardSetsTheTextBoardFont();
    void keyboardOkReappliesTheFont();
    void fontBrowserSetsTheTextBoardFont();
    void fontBrowserNoReappliesTheFont();
    void fontBrowserOnAMissingSavedFont();
};

void TestToolWindows::initTestCase()
{
    // Closing a tool window or a fixture's main window must not quit the application, or later
    // tests in the run would lose it.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestToolWindows::keyboardSetsTheTextBoardFont()
{
    MainWindowFixture f;
    setSavedFont(f, kSerif);
    QVERIFY(f.start());
    TextBoardFont &font = f.window().textBoardFont();
    // Set before opening so the keyboard picture's label font can be checked for this size, traced
    // to shownSize being 18.
    font.setSize(18);
    bool seen = false;
    QString shownFont;
    int shownSize = 0;
    whenOpen<Keyboard>(
        [&](Keyboard &kb) {
            shownFont = child<QComboBox>(kb, "cmbFontName")->currentText();
            shownSize = kb.keyboardPicture()->labelFont().pointSize();
            auto *combo = child<QComboBox>(kb, "cmbFontName");
            // setCurrentIndex alone does not emit activated, which Qt sends only for a user's
            // choice, so the signal is emitted by hand to run the same handler a real pick would.
            combo->setCurrentIndex(combo->findText(kSymbol));
            Q_EMIT combo->activated(combo->currentIndex());
            MessageDriver driver;
            driver.yes();
            child<QPushButton>(kb, "cmdSetFont")->click();
        },
        &seen);
    // The toolbar's "KB" button is the menu item's command.
    f.controls().QrvlDefTB->button(QStringLiteral("KB"))->trigger();
    QVERIFY(seen);
    QCOMPARE(shownFont, kSerif);
    QCOMPARE(shownSize, 18);
    QCOMPARE(font.name(), kSymbol);
    QCOMPARE(f.controls().FontNameCombo->currentText(), kSymbol);
    QCOMPARE(f.controls().FMapContainer->cellFont().family(), kSymbol);
    QCOMPARE(f.controls().FMapContainer->charset(), FontCharset::Symbol);
    QCOMPARE(f.controls().TextBoard->font().family(), kSymbol);
}

void TestToolWindows::keyboardOkReappliesTheFont()
{
    MainWindowFixture f;
    setSavedFont(f, kSerif);
    QVERIFY(f.start());
    // Gives fontApplied something to detect: the OK button must replace this unbacked Underline
    // state.
    pressUnderline(f);
    bool seen = false;
    whenOpen<Keyboard>([](Keyboard &kb) { child<QPushButton>(kb, "cmdOK")->click(); }, &seen);
    f.window().commands().trigger(QStringLiteral("ToolsKB"));
    QVERIFY(seen);
    QCOMPARE(f.window().textBoardFont().name(), kSerif);
    QCOMPARE(f.controls().FontNameCombo->currentText(), kSerif);
    QVERIFY(fontApplied(f));
}

void TestToolWindows::fontBrowserSetsTheTextBoardFont()
{
    MainWindowFixture f;
    setSavedFont(f, kSerif);
    QVERIFY(f.start());
    bool seen = false;
    QString shown;
    whenOpen<FontBrowser>(
        [&](FontBrowser &fb) {
            shown = fb.CurFont();
            QListWidget *list = fb.fontListView();
            // value(0) yields null when the list has no exact match, so a missing test font
            // reaches the click handler as null.
            fb.FontListView_ItemClick(list->findItems(kSymbol, Qt::MatchExactly).value(0));
            MessageDriver driver;
            driver.yes();
            child<QPushButton>(fb, "SetFontButton")->click();
        },
        &seen);
    f.controls().QrvlDefTB->button(QStringLiteral("FB"))->trigger();
    QVERIFY(seen);
    QCOMPARE(shown, kSerif);
    QCOMPARE(f.window().textBoardFont().name(), kSymbol);
    QCOMPARE(f.controls().FontNameCombo->currentText(), kSymbol);
    QCOMPARE(f.controls().FMapContainer->cellFont().family(), kSymbol);
    QCOMPARE(f.controls().TextBoard->font().family(), kSymbol);
}

void TestToolWindows::fontBrowserNoReappliesTheFont()
{
    MainWindowFixture f;
    setSavedFont(f, kSerif);
    QVERIFY(f.start());
    pressUnderline(f);
    bool seen = false;
    bool stayedOpen = false;
    whenOpen<FontBrowser>(
        [&](FontBrowser &fb) {
            QListWidget *list = fb.fontListView();
            fb.FontListView_ItemClick(list->findItems(kSymbol, Qt::MatchExactly).value(0));
            MessageDriver driver;
            driver.no();
            child<QPushButton>(fb, "SetFontButton")->click();
            // Read inside the handler: after answering no, the browser must still be shown rather
            // than closed.
            stayedOpen = fb.isVisible();
        },
        &seen);
    f.window().commands().trigger(QStringLiteral("ToolsFB"));
    QVERIFY(seen);
    QVERIFY(stayedOpen);
    QCOMPARE(f.window().textBoardFont().name(), kSerif);
    QCOMPARE(f.controls().FontNameCombo->currentText(), kSerif);
    QVERIFY(fontApplied(f));
}

void TestToolWindows::fontBrowserOnAMissingSavedFont()
{
    // Start-up went on with the first font in place of a saved one that is not installed: the
    // browser shows the first font, the one the TextBoard shows, and can set it.
    MainWindowFixture f;
    setSavedFont(f, QStringLiteral("No Such Font"));
    {
        // Scoped to start-up so only the prompt about the missing saved font gets this yes; it is
        // gone before the browser opens.
        MessageDriver startup;
        startup.yes();
        QVERIFY(f.start());
    }
    // Index 0 is the font start-up fell back to, which the browser should show and be able to set.
    const QString first = f.controls().FontNameCombo->itemText(0);
    bool seen = false;
    QString shown;
    bool setFontEnabled = false;
    whenOpen<FontBrowser>(
        [&](FontBrowser &fb) {
            shown = fb.CurFont();
            setFontEnabled = child<QPushButton>(fb, "SetFontButton")->isEnabled();
            MessageDriver driver;
            driver.yes();
            child<QPushButton>(fb, "SetFontButton")->click();
        },
        &seen);
    f.window().commands().trigger(QStringLiteral("ToolsFB"));
    QVERIFY(seen);
    QCOMPARE(shown, first);
    QVERIFY(setFontEnabled);
    QCOMPARE(f.window().textBoardFont().name(), first);
    QCOMPARE(f.controls().FontNameCombo->currentText(), first);
}

// Makes the symbol test font available to the run so kSymbol can be found in the combos and the
// browser's list.
QUORVIL_TEST_MAIN_WITH_FONTS(TestToolWindows, QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-symbol-test.ttf"))
#include "tst_toolwindows.moc"
