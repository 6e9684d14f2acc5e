/*
 * Checks the keyboard layout viewer dialog and the KeyboardLayout tables. Each test builds a
 * Keyboard on a ToolsFixture and calls SetupKeyboard with a font index, a name and a point size.
 * It then drives the font combo, the size slider and edit, the Shift key and the Shift pictures,
 * the special-character panel and the buttons. The checks cover captions, label fonts, enabled
 * states, message boxes answered through MessageDriver, and rendered pixels. For the pixel checks,
 * helpers render a widget area to an image, bound the pixels that differ between two images,
 * measure a text's ink on a blank canvas, and look for dark pixels in the central half of an
 * image. Main registers three test font files.
 */
#include "support/MessageDriver.h"
#include "support/TestMain.h"
#include "support/ToolsFixture.h"

#include "core/GlobalDeclarations.h"
#include "tools/ExtendedCharPanel.h"
#include "tools/Keyboard.h"
#include "tools/KeyboardPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QSlider>

namespace {

// The two Quorvil faces come from the font files that main registers; the DejaVu faces come from
// the fixture's list.
const QString kSymbol = QStringLiteral("Quorvil Symbol Test");
const QString kBoldOnly = QStringLiteral("Quorvil Bold Only");
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kSerif = QStringLiteral("DejaVu Serif");

// The key of the 7, whose shifted character is the ampersand.
constexpr int kSevenKey = 7;
// The key of the q.
constexpr int kQKey = 13;

template<typename W>
W *child(const QWidget &parent, const char *name)
{
    auto *w = parent.findChild<W *>(QString::fromLatin1(name));
    Q_ASSERT(w);
    return w;
}

// The user picks the font of that name in the viewer's font box with the mouse.
void chooseFont(Keyboard &kb, const QString &name)
{
    auto *combo = child<QComboBox>(kb, "cmbFontName");
    const int index = combo->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

QImage render(QWidget *widget, const QRect &area)
{
    // The image has the area's size, and the widget's region is drawn at its origin, so image
    // pixel (0,0) is the area's top-left corner.
    QImage image(area.size(), QImage::Format_RGB32);
    widget->render(&image, QPoint(), QRegion(area));
    return image;
}

// Where two images differ.
QRect difference(const QImage &a, const QImage &b)
{
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

// The size of a text's ink: where drawing it alone, with room all round, changes the image.
QSize inkOf(const QFont &font, const QString &text)
{
    // On a 400x400 white canvas with the baseline at (150, 200), even a large glyph's ascent,
    // descent and side bearings stay inside, so the box is its full ink.
    QImage blank(400, 400, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage drawn = blank;
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.drawText(QPointF(150, 200), text);
    painter.end();
    return difference(drawn, blank).size();
}

// Whether the middle of the area (away from the cap's corner legend) has dark pixels.
bool inkInTheMiddle(const QImage &image)
{
    // Traced for a 40x20 image: the middle is the 20x10 rectangle at (10, 5), which keeps out the
    // corner legend. Grey below 100 counts as ink.
    const QRect middle(image.width() / 4, image.height() / 4, image.width() / 2, image.height() / 2);
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 100)
                return true;
        }
    }
    return false;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opensUnshiftedOnTheTextBoardFont();
    void keysOfTheUSKeyboard();
    void symbolFontShowsItsSymbols();
    void captionsFollowTheCharset();
    void setFontOnlyForAnotherFont();
    void shiftSwitchesTheLayout_data();
    void shiftSwitchesTheLayout();
    void shiftKeysOnThePicture();
    void fontNameKeys_data();
    void fontNameKeys();
    void sizeEdit_data();
    void sizeEdit();
    void sliderSizesEveryLabel();
    void ampersandIsACharacter();
    void everyKeyShowsItsWholeCharacter_data();
    void everyKeyShowsItsWholeCharacter();
    void missingGlyphIsTheFontsOwn();
    void clicksAreInformationOnly_data();
    void clicksAreInformationOnly();
    void setFont_data();
    void setFont();
    void okChangesNothing();
    void specialCharacters();
    void toolTipsFollowTheSwitch_data();
    void toolTipsFollowTheSwitch();
    void noFontsAtAll();
};

void TestKeyboard::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestKeyboard::opensUnshiftedOnTheTextBoardFont()
{
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    // The size 14.5 comes out as 14 on both the slider and the number label.
    kb.SetupKeyboard(f.indexOf(kSerif), kSerif, 14.5);
    QCOMPARE(kb.windowTitle(), QStringLiteral("Keyboard Layout Viewer"));
    QCOMPARE(child<QComboBox>(kb, "cmbFontName")->currentText(), kSerif);
    QCOMPARE(child<QComboBox>(kb, "cmbFontName")->count(), f.fontList().size());
    QCOMPARE(child<QSlider>(kb, "sldFontSize")->value(), 14); // 14.5 to the even neighbour
    QCOMPARE(child<QLabel>(kb, "lblFontSizeNumber")->text(), QStringLiteral("14"));
    // Set Font starts disabled, KBFontName stays empty until another face is chosen, and the
    // special-character panel starts hidden.
    QVERIFY(!child<QPushButton>(kb, "cmdSetFont")->isEnabled());
    QVERIFY(!kb.keyboardPicture()->isShifted());
    QCOMPARE(kb.keyboardPicture()->caption(kQKey), QStringLiteral("q"));
    QCOMPARE(kb.keyboardPicture()->labelFont().family(), kSerif);
    QCOMPARE(kb.specialChars()->labelFont().family(), kSerif);
    QVERIFY(!kb.keyboardPicture()->labelFont().bold());
    QVERIFY(kb.KBFontName().isEmpty());
    QCOMPARE(kb.OrigFontName(), kSerif);
    QVERIFY(!kb.specialChars()->isVisibleTo(&kb));
    QVERIFY(!kb.chosenFontName());
}

void TestKeyboard::keysOfTheUSKeyboard()
{
    // Four rows of 13, 13, 11 and 10 keys, left to right, none overlapping another, all on the
    // picture; a letter key types its capital with Shift.
    const QRectF picture(0, 0, KeyboardLayout::kPictureWidth, KeyboardLayout::kPictureHeight);
    // Row bounds are key indexes: row r holds keys starts[r] up to starts[r+1] - 1, so the last
    // row runs from 37 to kKeys - 1.
    const std::array<int, 5> starts = {0, 13, 26, 37, KeyboardLayout::kKeys};
    for (int row = 0; row < 4; ++row) {
        for (int k = starts[row]; k < starts[row + 1]; ++k) {
            const QRectF r = KeyboardLayout::keyRect(k);
            QVERIFY(picture.contains(r));
            QCOMPARE(r.top(), KeyboardLayout::keyRect(starts[row]).top());
            // Keys in a row may touch but not overlap, and each row starts at or below the bottom
            // of the row above.
            if (k > starts[row])
                QVERIFY(r.left() >= KeyboardLayout::keyRect(k - 1).right());
            if (row > 0)
                QVERIFY(r.top() >= KeyboardLayout::keyRect(starts[row - 1]).bottom());
            const QChar plain(KeyboardLayout::keyCode(k, false));
            if (plain.isLetter())
                QCOMPARE(QChar(KeyboardLayout::keyCode(k, true)), plain.toUpper());
        }
    }
    for (int k = 0; k < KeyboardLayout::kKeys; ++k) {
        // No key may overlap the two Shift keys or the space bar, which are laid out separately.
        for (auto other : {KeyboardLayout::OtherKey::LeftShift, KeyboardLayout::OtherKey::RightShift,
                           KeyboardLayout::OtherKey::Space})
            QVERIFY(!KeyboardLayout::keyRect(k).intersects(KeyboardLayout::otherKeyRect(other)));
    }
    QCOMPARE(KeyboardLayout::keyCode(kSevenKey, true), quint8('&'));
    QCOMPARE(KeyboardLayout::keyCode(0, false), quint8(96));
}

void TestKeyboard::symbolFontShowsItsSymbols()
{
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSymbol), kSymbol, 20);
    const KeyboardPicture *picture = kb.keyboardPicture();
    const QRawFont raw = QRawFont::fromFont(picture->labelFont());
    QCOMPARE(raw.familyName(), kSymbol);
    for (bool shifted : {false, true}) {
        shifted ? kb.ShowShiftedKeys() : kb.ShowUnshiftedKeys();
        for (int k = 0; k < KeyboardLayout::kKeys; ++k) {
            const QString caption = picture->caption(k);
            // With a symbol font, each caption is the key code moved into the U+F000 range, so a
            // code c shows as U+F000 + c.
            QCOMPARE(caption, QString(QChar(0xF000 + KeyboardLayout::keyCode(k, shifted))));
            // Each key draws a glyph of the symbol font's own.
            QVERIFY2(raw.glyphIndexesForString(caption).value(0) != 0, qPrintable(QString::number(k)));
        }
    }
    // Panel cell i shows code 126 + i: cell 1 is 127 and cell 129 is 255, here in the U+F000
    // range.
    QCOMPARE(kb.specialChars()->caption(1), QString(QChar(0xF07F)));
    QCOMPARE(kb.specialChars()->caption(129), QString(QChar(0xF0FF)));
}

void TestKeyboard::captionsFollowTheCharset()
{
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSans), kSans, 20);
    // The shifted state survives font changes, and the captions switch between the U+F000 mapping
    // and plain characters with the font's kind.
    kb.ShowShiftedKeys();
    chooseFont(kb, kSymbol);
    QCOMPARE(kb.keyboardPicture()->caption(kQKey), QString(QChar(0xF051)));
    QCOMPARE(kb.specialChars()->caption(129), QString(QChar(0xF0FF)));
    QVERIFY(kb.keyboardPicture()->isShifted());
    chooseFont(kb, kSerif);
    QCOMPARE(kb.keyboardPicture()->caption(kQKey), QStringLiteral("Q"));
    QCOMPARE(kb.specialChars()->caption(129), QStringLiteral("\u00ff"));
    QCOMPARE(kb.keyboardPicture()->labelFont().family(), kSerif);
}

void TestKeyboard::setFontOnlyForAnotherFont()
{
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSymbol), kSymbol, 20);
    auto *setFont = child<QPushButton>(kb, "cmdSetFont");
    // Choosing another face enables Set Font and records its name and fixture index. Returning to
    // the face the viewer opened on disables Set Font again.
    chooseFont(kb, kSans);
    QVERIFY(setFont->isEnabled());
    QCOMPARE(kb.KBFontName(), kSans);
    QCOMPARE(kb.KBFontIndex(), f.indexOf(kSans));
    chooseFont(kb, kSymbol);
    QVERIFY(!setFont->isEnabled());
    QCOMPARE(kb.keyboardPicture()->labelFont().family(), kSymbol);
}

void TestKeyboard::shiftSwitchesTheLayout_data()
{
    // Platforms differ in whether a Shift key's own event already carries the Shift state.
    QTest::addColumn<int>("pressModifiers");
    QTest::addColumn<int>("releaseModifiers");
    QTest::addColumn<bool>("shifts");
    QTest::newRow("Shift, state after") << int(Qt::ShiftModifier) << int(Qt::NoModifier) << true;
    QTest::newRow("Shift, state before") << int(Qt::NoModifier) << int(Qt::ShiftModifier) << true;
    // With Control held, Shift does not switch the layout.
    QTest::newRow("Ctrl+Shift") << int(Qt::ControlModifier) << int(Qt::ControlModifier) << false;
}

void TestKeyboard::shiftSwitchesTheLayout()
{
    QFETCH(int, pressModifiers);
    QFETCH(int, releaseModifiers);
    QFETCH(bool, shifts);
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSans), kSans, 20);
    // The key goes to whichever control has the focus.
    auto *ok = child<QPushButton>(kb, "cmdOK");
    QTest::keyPress(ok, Qt::Key_Shift, Qt::KeyboardModifiers(pressModifiers));
    QCOMPARE(kb.keyboardPicture()->isShifted(), shifts);
    QCOMPARE(kb.keyboardPicture()->caption(kSevenKey), shifts ? QStringLiteral("&") : QStringLiteral("7"));
    // Whatever modifiers the release carries, it always brings back the unshifted captions.
    QTest::keyRelease(ok, Qt::Key_Shift, Qt::KeyboardModifiers(releaseModifiers));
    QVERIFY(!kb.keyboardPicture()->isShifted());
    QCOMPARE(kb.keyboardPicture()->caption(kSevenKey), QStringLiteral("7"));
}

void TestKeyboard::shiftKeysOnThePicture()
{
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSans), kSans, 20);
    KeyboardPicture *picture = kb.keyboardPicture();
    MessageDriver driver;
    for (bool right : {false, true}) {
        // Both the left and the right Shift pictures toggle the layout, and neither opens a
        // message box, unlike clicks on other keys.
        const QPoint shift = picture->shiftRect(right).center();
        QTest::mouseClick(picture, Qt::LeftButton, {}, shift);
        QVERIFY(picture->isShifted());
        QCOMPARE(picture->caption(kQKey), QStringLiteral("Q"));
        // The pressed picture now lies over the key; a click on it lets go.
        QTest::mouseClick(picture, Qt::LeftButton, {}, shift);
        QVERIFY(!picture->isShifted());
        QCOMPARE(picture->caption(kQKey), QStringLiteral("q"));
    }
    QCOMPARE(driver.count(), 0);
}

void TestKeyboard::fontNameKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digit keeps the font") << QStringLiteral("7") << QStringLiteral("Courier");
    QTest::newRow("w: first W font") << QStringLiteral("w") << QStringLiteral("Webdings");
    QTest::newRow("W: first W font") << QStringLiteral("W") << QStringLiteral("Webdings");
    QTest::newRow("a") << QStringLiteral("a") << QStringLiteral("arial narrow");
    // A letter no face begins with takes the selection as it is.
    QTest::newRow("letter without a font") << QStringLiteral("q") << QStringLiteral("Verdana");
}

void TestKeyboard::fontNameKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QList<FakeFontCatalog::Family> families;
    // Names ending in "dings" are flagged as symbol families.
    for (const char *name : {"Courier", "Wingdings", "arial narrow", "Verdana", "Webdings"}) {
        FakeFontCatalog::Family family;
        family.name = QString::fromLatin1(name);
        family.symbol = family.name.endsWith(QLatin1String("dings"));
        families.append(family);
    }
    ToolsFixture f(families);
    Keyboard kb(f.services(), f.fontList());
    // The viewer opens on Courier, so Set Font must be enabled exactly when the key leaves a face
    // other than Courier.
    kb.SetupKeyboard(f.indexOf(QStringLiteral("Courier")), QStringLiteral("Courier"), 20);
    auto *combo = child<QComboBox>(kb, "cmbFontName");
    // Moved without a click: a key that jumps nowhere goes back to the font shown.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Verdana")));
    // Keyboard search is case-insensitive: "w" and "W" both land on Webdings, although Wingdings
    // comes first in the list built here, and "a" reaches "arial narrow".
    QTest::keyClick(combo, key.at(0).toLatin1());
    QCOMPARE(combo->currentText(), expected);
    // The picture's font follows the combo at once, without an activated signal.
    QCOMPARE(kb.keyboardPicture()->labelFont().family(), expected);
    QCOMPARE(child<QPushButton>(kb, "cmdSetFont")->isEnabled(), expected != QLatin1String("Courier"));
}

void TestKeyboard::sizeEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // The size is clamped to 8..36: 50 gives 36 and 2 gives 8. Enter acts like Return, text that
    // is not a number keeps 20, and Escape drops the typed 30.
    QTest::newRow("50") << QStringLiteral("50") << int(Qt::Key_Return) << 36;
    QTest::newRow("2") << QStringLiteral("2") << int(Qt::Key_Return) << 8;
    QTest::newRow("24") << QStringLiteral("24") << int(Qt::Key_Enter) << 24;
    QTest::newRow("not a number") << QStringLiteral("big") << int(Qt::Key_Return) << 20;
    QTest::newRow("Esc") << QStringLiteral("30") << int(Qt::Key_Escape) << 20;
}

void TestKeyboard::sizeEdit()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, expected);
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSans), kSans, 20);
    kb.show();
    auto *number = child<QLabel>(kb, "lblFontSizeNumber");
    auto *edit = child<QLineEdit>(kb, "tbxFontSizeEdit");
    // A click on the size number opens the edit with the current size selected, so typing replaces
    // it. Either key then hides the edit again.
    QTest::mouseClick(number, Qt::LeftButton);
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->selectedText(), QStringLiteral("20"));
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key(key));
    QVERIFY(!edit->isVisible());
    QCOMPARE(child<QSlider>(kb, "sldFontSize")->value(), expected);
    QCOMPARE(number->text(), QString::number(expected));
    QCOMPARE(kb.keyboardPicture()->labelFont().pointSize(), expected);
    QCOMPARE(kb.specialChars()->labelFont().pointSize(), expected);
}

void TestKeyboard::sliderSizesEveryLabel()
{
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSans), kSans, 20);
    chooseFont(kb, kSerif);
    // A slider move resizes both the keyboard picture's and the panel's label fonts, and keeps the
    // family chosen before.
    child<QSlider>(kb, "sldFontSize")->setValue(31);
    QCOMPARE(child<QLabel>(kb, "lblFontSizeNumber")->text(), QStringLiteral("31"));
    QCOMPARE(kb.keyboardPicture()->labelFont().pointSize(), 31);
    QCOMPARE(kb.keyboardPicture()->labelFont().family(), kSerif);
    QCOMPARE(kb.specialChars()->labelFont().pointSize(), 31);
}

void TestKeyboard::ampersandIsACharacter()
{
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSans), kSans, 28);
    kb.ShowShiftedKeys();
    KeyboardPicture *picture = kb.keyboardPicture();
    QCOMPARE(picture->caption(kSevenKey), QStringLiteral("&"));
    // An access-key marker would leave the key's face blank.
    QVERIFY(inkInTheMiddle(render(picture, picture->keyLabelRect(kSevenKey))));
}

void TestKeyboard::everyKeyShowsItsWholeCharacter_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("shifted");
    // Two families at three sizes, each shifted and unshifted, give twelve rows, named like
    // "DejaVu Sans 36, shifted".
    for (const char *family : {"DejaVu Sans", "Liberation Sans"}) {
        for (int points : {8, 24, 36}) {
            for (bool shifted : {false, true})
                QTest::addRow("%s %d%s", family, points, shifted ? ", shifted" : "")
                    << QString::fromLatin1(family) << points << shifted;
        }
    }
}

void TestKeyboard::everyKeyShowsItsWholeCharacter()
{
    // Each key's face shows all of its character: at 36 points the underscore on the hyphen key
    // lies far below the middle of a line, and was cut off at the face's edge; a W or an M is
    // wider than the face, and shows whole only drawn smaller.
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, shifted);
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(family), family, points);
    if (shifted)
        kb.ShowShiftedKeys();
    KeyboardPicture *picture = kb.keyboardPicture();
    // The captions are saved before they are cleared, because the ink of each one is measured
    // afterwards.
    std::array<QString, KeyboardLayout::kKeys> captions;
    for (int key = 0; key < KeyboardLayout::kKeys; ++key)
        captions[key] = picture->caption(key);
    const QImage withCaptions = render(picture, picture->rect());
    // With the captions cleared, the two renders differ only where caption ink was drawn, so the
    // difference inside a face bounds exactly what that face shows.
    picture->setCaptions({});
    const QImage blank = render(picture, picture->rect());
    for (int key = 0; key < KeyboardLayout::kKeys; ++key) {
        const QRect face = picture->keyLabelRect(key);
        const QSize shown = difference(withCaptions.copy(face), blank.copy(face)).size();
        const QSize ink = inkOf(picture->labelFont(), captions[key]);
        const QString what = QStringLiteral("\"%1\" shows %2x%3 of %4x%5 on a face of %6x%7")
                                 .arg(captions[key])
                                 .arg(shown.width())
                                 .arg(shown.height())
                                 .arg(ink.width())
                                 .arg(ink.height())
                                 .arg(face.width())
                                 .arg(face.height());
        // If the ink fits inside the face, the shown box must match the ink to within one pixel
        // each way.
        if (ink.width() < face.width() && ink.height() < face.height()) {
            // Placed at another fraction of a pixel, antialiasing may tint a pixel more or less.
            const auto near = [](int shown, int expected) { return std::abs(shown - expected) <= 1; };
            QVERIFY2(near(shown.width(), ink.width()) && near(shown.height(), ink.height()), qPrintable(what));
        } else {
            // As large as the face or larger, it is drawn smaller in proportion where it must be,
            // as large as the face holds: its width and height shrink alike (hinting at the
            // other size may move either by a pixel or two).
            const double byWidth = double(shown.width()) / ink.width();
            const double byHeight = double(shown.height()) / ink.height();
            // Worked case: ink 60x40 on a 40x30 face, shown 39x26. byHeight = 0.65 and 60 x 0.65 =
            // 39, so the sizes shrank alike. filled = max(39/40, 26/30) = 0.975, which passes
            // 0.85.
            const bool alike = std::abs(shown.width() - ink.width() * byHeight) <= 3
                               || std::abs(shown.height() - ink.height() * byWidth) <= 3;
            const double filled =
                std::max(double(shown.width()) / face.width(), double(shown.height()) / face.height());
            QVERIFY2(alike && filled >= 0.85, qPrintable(what));
        }
    }
}

void TestKeyboard::missingGlyphIsTheFontsOwn()
{
    // The bold-only test font has neither e acute nor the euro sign; both cells show its own
    // missing-glyph frame, which a merged-in font's letters would replace with two different
    // glyphs.
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kBoldOnly), kBoldOnly, 24);
    // The panel is made visible before its cells are rendered and compared.
    kb.specialChars()->setVisible(true);
    ExtendedCharPanel *panel = kb.specialChars();
    // Panel cells start at code 127, so cell = code - 126: é (0xE9) is cell 107 and the euro
    // (0x80) is cell 2.
    const int eAcute = 0xE9 - 126;
    const int euro = 0x80 - 126;
    QCOMPARE(panel->caption(eAcute), QStringLiteral("\u00e9"));
    QCOMPARE(panel->caption(euro), QStringLiteral("\u20ac"));
    QCOMPARE(panel->cellRect(eAcute).size(), panel->cellRect(euro).size());
    const QImage a = render(panel, panel->cellRect(eAcute));
    const QImage b = render(panel, panel->cellRect(euro));
    // The cell must show ink in its middle, and the two cells must be identical pixel for pixel,
    // so both show the same glyph.
    QVERIFY(inkInTheMiddle(a));
    QCOMPARE(a, b);
}

void TestKeyboard::clicksAreInformationOnly_data()
{
    QTest::addColumn<bool>("onAKey");
    QTest::newRow("key label") << true;
    QTest::newRow("keyboard") << false;
}

void TestKeyboard::clicksAreInformationOnly()
{
    QFETCH(bool, onAKey);
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSans), kSans, 20);
    KeyboardPicture *picture = kb.keyboardPicture();
    // Either a key's label or the picture's corner at (3, 3) gives the same message.
    const QPoint at = onAKey ? picture->keyLabelRect(kQKey).center() : QPoint(3, 3);
    MessageDriver driver;
    driver.ok();
    QTest::mouseClick(picture, Qt::LeftButton, {}, at);
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Interaction Error"),
                    QStringLiteral("\r\rThese buttons are displayed for information only.\r\r"
                                   "You can click only on the 'Shift' buttons or press\r"
                                   "the <Shift> key on your keyboard to view the\r"
                                   "uppercase letters of the currently selected font."));
    // The message has one Ok button and no check box, and the click leaves the layout unshifted.
    QCOMPARE(driver.last().buttons, QStringList{QStringLiteral("Ok")});
    QVERIFY(!driver.last().checkBoxVisible);
    QVERIFY(!picture->isShifted());
}

void TestKeyboard::setFont_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestKeyboard::setFont()
{
    QFETCH(bool, yes);
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSans), kSans, 20);
    chooseFont(kb, kSerif);
    MessageDriver driver;
    yes ? driver.yes() : driver.no();
    QTest::mouseClick(child<QPushButton>(kb, "cmdSetFont"), Qt::LeftButton);
    QCOMPARE(driver.count(), 1);
    // The face is shown in capitals, split by CR characters, with Yes and No buttons and Button1
    // focused.
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Set Quorvil Font"),
                    QStringLiteral("\r\rDo you want to select the font\rDEJAVU SERIF\r"
                                   "as the current font for Quorvil?\r\r"
                                   "\u2022 Press Yes to select the font.\r"
                                   "\u2022 Press No to cancel operation."));
    QCOMPARE(driver.last().buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    QCOMPARE(driver.last().focused, QStringLiteral("Button1"));
    QCOMPARE(kb.chosenFontName().has_value(), yes);
    // Yes accepts the dialog and records the chosen name; No rejects it and leaves no choice.
    QCOMPARE(kb.result(), yes ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (yes)
        QCOMPARE(*kb.chosenFontName(), kSerif);
}

void TestKeyboard::okChangesNothing()
{
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSans), kSans, 20);
    chooseFont(kb, kSerif);
    kb.show();
    // OK closes the viewer without a choice, even though another face had been chosen.
    QTest::mouseClick(child<QPushButton>(kb, "cmdOK"), Qt::LeftButton);
    QVERIFY(!kb.isVisible());
    QVERIFY(!kb.chosenFontName());
}

void TestKeyboard::specialCharacters()
{
    ToolsFixture f;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSans), kSans, 20);
    kb.show();
    auto *check = child<QCheckBox>(kb, "chkSplChar");
    ExtendedCharPanel *panel = kb.specialChars();
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->caption(1), QStringLiteral("\u007f"));
    QCOMPARE(panel->caption(2), QStringLiteral("\u20ac"));
    QCOMPARE(panel->caption(129), QStringLiteral("\u00ff"));
    // Each cell's tip is "Alt+0" followed by its code: cell 1 gives Alt+0127, cell 5 gives
    // Alt+0131 and cell 129 gives Alt+0255.
    QCOMPARE(panel->toolTipAt(panel->cellRect(1).center()), QStringLiteral("Alt+0127"));
    QCOMPARE(panel->toolTipAt(panel->cellRect(2).center()), QStringLiteral("Alt+0128"));
    QCOMPARE(panel->toolTipAt(panel->cellRect(129).center()), QStringLiteral("Alt+0255"));
    // Each cell from 1 up to kSpecialCodes is checked against the next one, so no two neighbouring
    // cells overlap.
    for (int i = 1; i < KeyboardLayout::kSpecialCodes; ++i)
        QVERIFY(!panel->cellRect(i).intersects(panel->cellRect(i + 1)));
    // The keyboard's Shift still works under the panel.
    QTest::keyPress(child<QPushButton>(kb, "cmdOK"), Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(kb.keyboardPicture()->isShifted());
    QTest::keyRelease(child<QPushButton>(kb, "cmdOK"), Qt::Key_Shift);
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
}

void TestKeyboard::toolTipsFollowTheSwitch_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestKeyboard::toolTipsFollowTheSwitch()
{
    QFETCH(bool, on);
    ToolsFixture f;
    // The switch is set before construction and put back to true afterwards.
    globals().gToolTips = on;
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(f.indexOf(kSans), kSans, 20);
    const auto tip = [&](const char *name) { return child<QWidget>(kb, name)->toolTip(); };
    const auto expect = [on](const char *text) { return on ? QString::fromUtf8(text) : QString(); };
    QCOMPARE(tip("cmbFontName"), expect("Select a Font"));
    QCOMPARE(tip("sldFontSize"), expect("Set Font size"));
    QCOMPARE(tip("lblFontSizeNumber"), expect("Font Size (Click to Change)"));
    QCOMPARE(tip("tbxFontSizeEdit"), expect("Enter font size"));
    QCOMPARE(tip("chkSplChar"), expect("Display special characters"));
    QCOMPARE(tip("cmdSetFont"), expect("Set this as Current Font and Exit"));
    QCOMPARE(tip("cmdOK"), expect("Ok"));
    KeyboardPicture *picture = kb.keyboardPicture();
    // The Shift tip tells what pressing it shows: uppercase while unshifted, lowercase once
    // shifted. A key's label never has a tip, even with tips on.
    QCOMPARE(picture->toolTipAt(picture->shiftRect(true).center()), expect("Press to display uppercase characters"));
    kb.ShowShiftedKeys();
    QCOMPARE(picture->toolTipAt(picture->shiftRect(false).center()), expect("Press to display lowercase characters"));
    QCOMPARE(picture->toolTipAt(picture->keyLabelRect(kQKey).center()), QString());
    ExtendedCharPanel *panel = kb.specialChars();
    QCOMPARE(panel->toolTipAt(panel->cellRect(5).center()), expect("Alt+0131"));
    globals().gToolTips = true;
}

void TestKeyboard::noFontsAtAll()
{
    ToolsFixture f(QList<FakeFontCatalog::Family>{});
    Keyboard kb(f.services(), f.fontList());
    kb.SetupKeyboard(0, QStringLiteral("Arial"), 12);
    auto *combo = child<QComboBox>(kb, "cmbFontName");
    QCOMPARE(combo->count(), 0);
    // With no faces, typing a letter or a digit leaves the combo at index -1. The captions stay
    // plain and Set Font stays disabled.
    QTest::keyClick(combo, 'a');
    QTest::keyClick(combo, '1');
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(kb.keyboardPicture()->caption(kQKey), QStringLiteral("q"));
    QVERIFY(!child<QPushButton>(kb, "cmdSetFont")->isEnabled());
}

// Registers the symbol, bold-only and fallback test font files before any test runs.
QUORVIL_TEST_MAIN_WITH_FONTS(TestKeyboard, QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-symbol-test.ttf"),
                             QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-bold-only.ttf"),
                             QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-fallback.ttf"))
#include "tst_keyboard.moc"
