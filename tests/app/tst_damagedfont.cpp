// A damaged font file among the installed ones: a copy of DejaVu Sans with bytes scattered over
// its glyph tables, which Qt crashes on when it draws the glyphs. The program checks a family
// with FreeType before it shows it, never shows a damaged one, and says so where the user
// meets it: the stored font at start-up, the font box above the FontMap, the FontBrowser, the
// Keyboard viewer, Format > Font and a loaded file. Each view is drawn after the choice, so a
// damaged face that got through would crash the test.
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"
#include "support/WhenModal.h"

#include "core/GlobalDeclarations.h"
#include "fontmap/CustomMap.h"
#include "fontmap/FontChoice.h"
#include "fontmap/FontMapGrid.h"
#include "platform/CommonDialogQt.h"
#include "rules/textboard/TextBoardFont.h"
#include "textboard/TextBoardEdit.h"
#include "tools/FontBrowser.h"
#include "tools/Keyboard.h"
#include "tools/KeyboardPicture.h"
#include "tools/SampleSheetView.h"
#include "widgets/ActionCollection.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

const QString kDamaged = QStringLiteral("Quorvil Damaged");
const QString kSerif = QStringLiteral("DejaVu Serif");
const QString kDamagedMessage =
    QStringLiteral("\r\rFont: Quorvil Damaged\rThis font is damaged and cannot be shown.\r\r"
                   "Quorvil leaves it out of its font lists.");

// Draws a widget as the screen would; a damaged face in it would crash here.
QImage drawn(QWidget *widget)
{
    return widget->grab().toImage();
}

// Selects `family` and then emits `activated` by hand, because `setCurrentIndex` alone signals
// only `currentIndexChanged`; the views under test react to a user's choice. If `family` is not
// listed, `findText` gives -1, which clears the box and emits `activated(-1)`.
void pick(QComboBox *box, const QString &family)
{
    box->setCurrentIndex(box->findText(family));
    Q_EMIT box->activated(box->currentIndex());
}

} // namespace

class TestDamagedFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogFindsItOnce();
    void startUpChecksOneFamily();
    void storedFontIsDamaged_data();
    void storedFontIsDamaged();
    void fontMapNeverShowsIt();
    void fontBrowserNeverShowsIt();
    void keyboardNeverShowsIt();
    void customMapEditorNeverShowsIt();
    void fontDialogNeverShowsIt();
    void loadedFileNamesIt();
};

// The verdict on a family is given once: the handler hears of the damaged face on the first
// `isDamaged` call only, however often or in whatever case the name is asked again.
void TestDamagedFont::catalogFindsItOnce()
{
    FcFontCatalog catalog;
    QVERIFY(catalog.resolvedFace(kDamaged));
    QStringList told;
    QObject receiver;
    // The handler is set before the first `isDamaged` call, so `told` records that first check;
    // `receiver` is the context object the handler is tied to.
    catalog.setDamagedHandler(&receiver, [&told](const QString &family) { told.append(family); });
    QVERIFY(catalog.isDamaged(kDamaged));
    // The upper-case name is still found damaged and adds nothing to `told`, so names match
    // without regard to case and the first verdict is kept.
    QVERIFY(catalog.isDamaged(kDamaged.toUpper()));
    QCOMPARE(told, QStringList{kDamaged});
    QCOMPARE(catalog.damagedFamilies(), QStringList{kDamaged});
    // What would draw it draws the application's font instead.
    QVERIFY(catalog.font(kDamaged, 12).family() != kDamaged);
    QVERIFY(!catalog.isDamaged(QStringLiteral("No Such Font")));
    // An unknown family is not damaged, and `font` keeps its name as asked: only a damaged family
    // is swapped for the application's font.
    QCOMPARE(catalog.font(QStringLiteral("No Such Font"), 12).family(), QStringLiteral("No Such Font"));

    // No sound family is taken for a damaged one.
    catalog.enumFontFamilies([&](const EnumLogFont &logFont, const NewTextMetric &, int) {
        // Each installed family is checked here, so this loop asks about every sound family once.
        const QString family = logFont.faceName();
        if (family != kDamaged)
            [&] { QVERIFY2(!catalog.isDamaged(family), qPrintable(family)); }();
        return 1;
    });
    // After every family has been checked, the handler still names only the damaged one, so sound
    // families raise no notice.
    QCOMPARE(told, QStringList{kDamaged});
}

// The check costs time: start-up makes it for the family it shows and for no other.
void TestDamagedFont::startUpChecksOneFamily()
{
    // The fake font set records each family whose damage is checked.
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    QVERIFY(f.start());
    // The list must hold exactly the one family the TextBoard uses.
    QCOMPARE(f.fakeFonts.damageChecks(), QStringList{f.window().textBoardFont().name()});
}

void TestDamagedFont::storedFontIsDamaged_data()
{
    // `goOn` is the answer to the start-up question. `Button1` (Yes) goes on with a default font,
    // and `start` returns true. `Button2` (No) ends start-up, and `start` returns false.
    QTest::addColumn<bool>("goOn");
    QTest::newRow("Yes: a default font") << true;
    QTest::newRow("No: start-up ends") << false;
}

void TestDamagedFont::storedFontIsDamaged()
{
    QFETCH(bool, goOn);
    MainWindowFixture f;
    // The damaged family is stored before `start`, so start-up meets it first.
    setSavedFont(f, kDamaged);
    MessageDriver driver;
    driver.answer(goOn ? MessageDriver::Action::Button1 : MessageDriver::Action::Button2);
    QCOMPARE(f.start(), goOn);
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Font Initialization Error"),
                    QStringLiteral("\r\rThe font last used by Quorvil is damaged\rand cannot be shown.\r\r"
                                   "Continue Loading?\r\r\u2022 Press Yes to load Quorvil with a default font.\r"
                                   "\u2022 Press No to terminate loading."));
    if (!goOn)
        return;
    QComboBox *box = f.controls().FontNameCombo;
    // The damaged family is gone from the box, and the default is the first entry. The FontMap and
    // the TextBoard both take that entry's family.
    QCOMPARE(box->findText(kDamaged), -1);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(f.controls().FMapContainer->cellFont().family(), box->itemText(0));
    QCOMPARE(f.controls().TextBoard->font().family(), box->itemText(0));
    f.window().show();
    QVERIFY(!drawn(&f.window()).isNull());
}

void TestDamagedFont::fontMapNeverShowsIt()
{
    MainWindowFixture f;
    setSavedFont(f, kSerif);
    QVERIFY(f.start());
    QComboBox *box = f.controls().FontNameCombo;
    // The counts are taken before the pick. Each one falls by exactly one afterwards: for example,
    // 40 fonts in the box become 39. `gTTFontCount` falls too, so the damaged face was counted as
    // TrueType.
    const int fonts = box->count();
    const int counted = globals().gFontCount;
    const int trueType = globals().gTTFontCount;
    QVERIFY(box->findText(kDamaged) >= 0);
    const QListWidget *list = f.window().fontChoice().FontList(); // made before, so the item leaves it

    MessageDriver driver;
    driver.ok();
    // Choosing the family in the main font box is what sets off the check and the message.
    pick(box, kDamaged);
    f.window().show();
    QVERIFY(!drawn(f.controls().FMapContainer).isNull());
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Font Error"), kDamagedMessage);
    // The box goes back to the family it showed before the pick.
    QCOMPARE(box->currentText(), kSerif);
    QCOMPARE(box->count(), fonts - 1);
    QCOMPARE(box->findText(kDamaged), -1);
    QCOMPARE(list->count(), fonts - 1);
    QCOMPARE(globals().gFontCount, counted - 1);
    QCOMPARE(globals().gTTFontCount, trueType - 1);
    // `fontIndex` counts from 1 where the box counts from 0: box index 0 is font index 1.
    QCOMPARE(f.window().fontChoice().fontIndex(), box->currentIndex() + 1);
    QCOMPARE(f.window().textBoardFont().name(), kSerif);
    QCOMPARE(f.controls().FMapContainer->cellFont().family(), kSerif);

    // The tool windows are handed the lists without it.
    bool seen = false;
    // -1 stays only if the callback never ran; `seen` tells that case apart.
    int listed = -1;
    // The callback is registered before the command opens the window, so it runs while the
    // FontBrowser is open.
    whenOpen<FontBrowser>(
        [&](FontBrowser &fb) { listed = int(fb.fontListView()->findItems(kDamaged, Qt::MatchExactly).size()); }, &seen);
    f.window().commands().trigger(QStringLiteral("ToolsFB"));
    QVERIFY(seen);
    QCOMPARE(listed, 0);
}

void TestDamagedFont::fontBrowserNeverShowsIt()
{
    MainWindowFixture f;
    setSavedFont(f, kSerif);
    QVERIFY(f.start());
    bool seen = false;
    bool hidden = false;
    QString onSheet;
    QStringList sheetFamilies;
    MessageDriver driver;
    driver.ok();
    whenOpen<FontBrowser>(
        [&](FontBrowser &fb) {
            // `value(0)` gives null when no item matches, so a missing entry fails the `QVERIFY`
            // instead of crashing.
            QListWidgetItem *item = fb.fontListView()->findItems(kDamaged, Qt::MatchExactly).value(0);
            QVERIFY(item);
            fb.fontListView()->setCurrentItem(item); // a click or an arrow key
            QVERIFY(!drawn(&fb).isNull());
            // Once selected, the item is hidden and the sample sheet stays on the sound family.
            hidden = item->isHidden();
            onSheet = fb.CurFont();
            for (const SampleSheetView::Label &label : fb.samplePlate()->labels())
                sheetFamilies.append(label.font.family());
        },
        &seen);
    f.window().commands().trigger(QStringLiteral("ToolsFB"));
    QVERIFY(seen);
    QCOMPARE(driver.count(), 1);
    // Only the text is compared here; the title is not checked.
    QCOMPARE(driver.last().text, kDamagedMessage);
    QVERIFY(hidden);
    QCOMPARE(onSheet, kSerif);
    QVERIFY(!sheetFamilies.contains(kDamaged));
    QVERIFY(sheetFamilies.contains(kSerif));
    // The main window's lists leave it out as well.
    QCOMPARE(f.controls().FontNameCombo->findText(kDamaged), -1);
    QCOMPARE(f.controls().FontNameCombo->currentText(), kSerif);
}

void TestDamagedFont::keyboardNeverShowsIt()
{
    MainWindowFixture f;
    setSavedFont(f, kSerif);
    QVERIFY(f.start());
    bool seen = false;
    QString shownName;
    QString keysFamily;
    int listed = -1;
    // The value starts as true, so the test passes only if the callback sees the button disabled.
    bool setFontEnabled = true;
    MessageDriver driver;
    driver.ok();
    whenOpen<Keyboard>(
        [&](Keyboard &kb) {
            auto *box = kb.findChild<QComboBox *>(QStringLiteral("cmbFontName"));
            pick(box, kDamaged);
            kb.ShowShiftedKeys(); // Shift held: the capitals
            QVERIFY(!drawn(&kb).isNull());
            shownName = box->currentText();
            listed = box->findText(kDamaged);
            keysFamily = kb.keyboardPicture()->labelFont().family();
            setFontEnabled = kb.findChild<QPushButton *>(QStringLiteral("cmdSetFont"))->isEnabled();
        },
        &seen);
    f.window().commands().trigger(QStringLiteral("ToolsKB"));
    QVERIFY(seen);
    QCOMPARE(driver.count(), 1);
    QCOMPARE(driver.last().text, kDamagedMessage);
    QCOMPARE(shownName, kSerif);
    QCOMPARE(listed, -1);
    QCOMPARE(keysFamily, kSerif);
    // After the refusal, the Keyboard's set-font button is left disabled.
    QVERIFY(!setFontEnabled);
    QCOMPARE(f.controls().FontNameCombo->findText(kDamaged), -1);
}

void TestDamagedFont::customMapEditorNeverShowsIt()
{
    MainWindowFixture f;
    setSavedFont(f, kSerif);
    QVERIFY(f.start());
    bool seen = false;
    QString shownName;
    QString cellsFamily;
    MessageDriver driver;
    driver.ok();
    whenOpen<CustomMap>(
        [&](CustomMap &editor) {
            auto *box = editor.findChild<QComboBox *>(QStringLiteral("cmbFontName"));
            pick(box, kDamaged);
            QVERIFY(!drawn(&editor).isNull());
            shownName = box->currentText();
            cellsFamily = editor.findChild<FontMapGrid *>(QStringLiteral("imgCMMFMapHolder"))->cellFont().family();
        },
        &seen);
    // This command opens a new custom map editor, whose own font box is tested.
    f.window().commands().trigger(QStringLiteral("FileCFMNew"));
    QVERIFY(seen);
    QCOMPARE(driver.count(), 1);
    QCOMPARE(driver.last().text, kDamagedMessage);
    QCOMPARE(shownName, kSerif);
    QCOMPARE(cellsFamily, kSerif);
    QCOMPARE(f.controls().FontNameCombo->findText(kDamaged), -1);
}

// Qt's font picker lists every family Qt knows: the damaged one is hidden once it is met, and
// the picker goes back to the family it showed.
void TestDamagedFont::fontDialogNeverShowsIt()
{
    // The dialog is built on its own over a real catalog, with no main window.
    FcFontCatalog catalog;
    FakeShell shell;
    QtCommonDialog dialogs(catalog, shell);
    CommonDialogProperties dlg;
    dlg.Flags = 0x12101;
    dlg.FontName = kSerif;
    // The requested size of 14 lies inside the range of 8 to 36 set below.
    dlg.FontSize = 14;
    dlg.Min = 8;
    dlg.Max = 36;
    QString refusal;
    // This guard is registered first; it records the refusal text and accepts the message box so
    // that the font dialog's handler can go on.
    auto refusalGuard = WhenModal::run<QMessageBox>([&](QMessageBox *box) {
        refusal = box->text();
        box->accept();
        return true;
    });
    bool hidden = false;
    bool drewIt = false;
    QString shownFamily;
    // Returning false passes over any dialog other than the font dialog.
    auto guard = WhenModal::run<QDialog>([&](QDialog *d) {
        if (d->objectName() != QLatin1String("CommonFontDialog"))
            return false;
        auto *picker = d->findChild<QFontDialog *>();
        auto *families = qobject_cast<QListView *>(picker->findChildren<QAbstractItemView *>().value(0));
        const QModelIndexList found =
            families->model()->match(families->model()->index(0, 0), Qt::DisplayRole, kDamaged, 1, Qt::MatchExactly);
        // If the family list does not show the damaged family, the handler returns without
        // clicking, and the `hidden` check below then fails.
        if (found.isEmpty())
            return true;
        families->scrollTo(found.first());
        // The test makes a real mouse click, so the picker's own selection handling runs as it
        // would for a user.
        QTest::mouseClick(families->viewport(), Qt::LeftButton, {}, families->visualRect(found.first()).center());
        hidden = families->isRowHidden(found.first().row());
        shownFamily = families->currentIndex().data().toString();
        drewIt = !drawn(d).isNull();
        // The message comes once the click is over.
        for (int waited = 0; waited < 5000 && refusal.isEmpty(); waited += 10)
            QTest::qWait(10);
        // OK confirms the family the picker went back to, so `dlg.FontName` stays on the sound
        // family.
        d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        return true;
    });
    QCOMPARE(dialogs.ShowFont(dlg), DialogResult::Confirmed);
    QVERIFY(drewIt);
    QVERIFY(hidden);
    QCOMPARE(shownFamily, kSerif);
    // This message breaks its lines with `\n`, unlike the `\r` in the other views' messages, and
    // has no leading blank lines.
    QCOMPARE(refusal, QStringLiteral("Font: Quorvil Damaged\nThis font is damaged and cannot be shown."));
    QCOMPARE(dlg.FontName, kSerif);
}

// A file whose font is damaged loads as one whose font is not installed: with the current font.
void TestDamagedFont::loadedFileNamesIt()
{
    MainWindowFixture f;
    setSavedFont(f, kSerif);
    QVERIFY(f.start());
    // The directory and the file in it are removed when `dir` goes out of scope.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("damaged.quf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // This is an RTF document whose font table names the damaged family as `\f0`. The text uses
    // that font, at `\fs24`, which is 12 points in RTF's half-points.
    out.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Quorvil Damaged;}}"
              "\\pard\\f0\\fs24 Some text\\par}");
    out.close();
    MessageDriver driver;
    // The answer Yes means "load the file with the current font".
    driver.yes();
    // The file dialog is answered with the temporary file, as if the user had picked it.
    f.dialog.confirm([file](CommonDialogProperties &d) {
        d.FileName = file;
        d.FileTitle = QFileInfo(file).fileName();
    });
    f.window().runCommand(QStringLiteral("FileLoad"));
    f.window().show();
    QVERIFY(!drawn(&f.window()).isNull());
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil File Font Error"),
                    QStringLiteral("\rFont: Quorvil Damaged\rThis font is damaged and cannot be shown.\r"
                                   "It is used by the file you are trying to load.\r\r"
                                   "Quorvil will load this file with current font setting.\rLoad File?"));
    // The text loads even though its font is refused.
    QCOMPARE(f.controls().TextBoard->Text(), QStringLiteral("Some text"));
    QCOMPARE(f.controls().TextBoard->font().family(), kSerif);
    QCOMPARE(f.controls().FontNameCombo->findText(kDamaged), -1);
}

// The test main installs the damaged font file, so every test here finds it among the installed
// families.
QUORVIL_TEST_MAIN_WITH_FONT_CONFIGURATION(TestDamagedFont, QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-damaged.ttf"))
#include "tst_damagedfont.moc"
