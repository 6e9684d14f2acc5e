/*
 * Exercises the TextBoard's formatting through a started main window: settings written before
 * start-up, Format menu commands, a faked Format Font dialog, the font choice combo and the
 * symbol-font path. Each test builds its own MainWindowFixture, writes values under the TextBoard
 * settings key with store() before start(), then drives the window through chooseFont, runCommand,
 * toolbar values or the TextBoardFormat object. It then compares widget fonts, toolbar buttons,
 * command check and enable states, and the stored style flags. FontChanges counts FontChange
 * events through an application-wide event filter. FormatSnapshot captures what Format > Font can
 * alter, so a cancelled dialog can be checked as one comparison.
 */
#include "fontmap/FontChoice.h"
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "core/GlobalDeclarations.h"
#include "core/QBColors.h"
#include "core/Registry.h"
#include "core/SettingsLayout.h"
#include "fontmap/FontMapGrid.h"
#include "textboard/TextBoardDocument.h"
#include "textboard/TextBoardEdit.h"
#include "textboard/TextBoardFormat.h"
#include "widgets/ActionCollection.h"
#include "widgets/ColorResolve.h"
#include "widgets/MainMenu.h"
#include "widgets/ToolBar.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRawFont>
#include <QSlider>
#include <QTextDocument>

namespace {

// kBoldOnly and kSymbol are the families of the two font files registered by the test main at the
// end; kPlain is the ordinary face the tests return to, and it reports the Ansi charset.
const QString kBoldOnly = QStringLiteral("Quorvil Bold Only");
const QString kSymbol = QStringLiteral("Quorvil Symbol Test");
const QString kPlain = QStringLiteral("DejaVu Sans");

// The tests index this list with TextBoardFormat style values and with styleFlags() positions, so
// its order must stay Bold, Italic, Underline, Strikethrough.
const QStringList kStyleKeys = {QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("Underline"),
                                QStringLiteral("Strikethrough")};
// pressedAlignButtons reports keys in this order, which the expected lists in the alignment tests
// rely on.
const QStringList kAlignKeys = {QStringLiteral("AlignLeft"), QStringLiteral("CenterText"),
                                QStringLiteral("AlignRight")};

// Writes one named value under the TextBoard settings key in the fixture's registry; it only
// affects start-up when called before f.start(), and a failed write is recorded as a test failure.
void store(MainWindowFixture &f, const QString &name, const RegData &data)
{
    QVERIFY(f.registry.setValue(SettingsLayout::keyPath(QStringLiteral("TextBoard")), name, data));
}

// Packs v into four bytes, least significant first, as REG_DWORD data; for example dword(2) gives
// the bytes 02 00 00 00.
RegData dword(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return RegData{REG_DWORD, b};
}

// Bold counts as on from weight 600 upward, so DemiBold and heavier fonts pass; any style value
// other than the first three falls to the default case and reads strikeOut.
bool styleOf(const QFont &f, int style)
{
    switch (style) {
    case TextBoardFormat::Bold: return f.weight() >= 600;
    case TextBoardFormat::Italic: return f.italic();
    case TextBoardFormat::Underline: return f.underline();
    default: return f.strikeOut();
    }
}

// Returns the alignment keys whose toolbar value is nonzero; when no button is pressed, as for an
// unknown alignment code, the list is empty.
QStringList pressedAlignButtons(ToolBar *tb)
{
    QStringList pressed;
    for (const QString &key : kAlignKeys) {
        if (tb->value(key))
            pressed.append(key);
    }
    return pressed;
}

// Everything Format > Font may change, to compare before and after.
struct FormatSnapshot
{
    // Combo text and the font map's name and index are kept apart, so a change to only one of them
    // still breaks equality.
    QString font;
    QString tbFontName;
    int fontIndex = 0;
    int size = 0;
    // The saved style flags, which can differ from the toolbar buttons: the cancel test presses
    // Italic on the toolbar without touching these.
    std::array<int, 4> stored{};
    // One entry per style in kStyleKeys order, for the pressed value and the enabled state of each
    // button.
    QList<int> buttons;
    QList<bool> enabled;
    ColorValue color = 0;
    int alignment = 0;
    QFont boardFont;
    QFont zoomFont;

    // Only reads live widgets and fixture state, so taking a snapshot changes nothing it compares.
    static FormatSnapshot of(MainWindowFixture &f)
    {
        FormatSnapshot s;
        QuorvilControls &c = f.controls();
        s.font = c.FontNameCombo->currentText();
        s.tbFontName = f.state().fontMap.TBFontName();
        s.fontIndex = f.state().fontMap.FontIndex();
        s.size = c.FontSizeSlider->value();
        s.stored = f.window().textBoardFont().styleFlags();
        for (const QString &key : kStyleKeys) {
            s.buttons.append(c.FontFormatTB->value(key));
            s.enabled.append(c.FontFormatTB->isButtonEnabled(key));
        }
        s.color = foreColor(c.TextBoard);
        s.alignment = c.TextBoard->Alignment();
        s.boardFont = c.TextBoard->font();
        s.zoomFont = c.TextZoom->font();
        return s;
    }

    // The defaulted comparison goes member by member, so a change to any field, including a single
    // QFont attribute, makes snapshots unequal.
    bool operator==(const FormatSnapshot &) const = default;
};

} // namespace

class TestTextBoardFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startupAppliesTheStoredFormat();
    void startupSetsEachFontOnce();
    void forcedBoldComesBackAsTheStoredChoice_data();
    void forcedBoldComesBackAsTheStoredChoice();
    void cellsZoomAndFindBox();
    void alignment_data();
    void alignment();
    void alignmentCommands_data();
    void alignmentCommands();
    void styleCommandsToggle_data();
    void styleCommandsToggle();
    void formatMenuOnOpening();
    void formatFontAppliesTheChoice();
    void formatFontCancelledChangesNothing();
    void formatFontColourOnlyStillReappliesTheFont();
    void textColor_data();
    void textColor();
    void selectFontInCombo();
    void symbolFontKeepsEveryCode();
};

void TestTextBoardFormat::initTestCase()
{
    // Each test creates and closes its own main window; without this, closing the last one would
    // quit the application before later tests run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestTextBoardFormat::startupAppliesTheStoredFormat()
{
    MainWindowFixture f;
    store(f, QStringLiteral("FontName"), RegData{REG_SZ, kPlain.toUtf8()});
    store(f, QStringLiteral("Bold"), dword(1));
    store(f, QStringLiteral("Underline"), dword(1));
    // Alignment code 2 is centre (see alignment_data), so CenterText must be the only pressed
    // alignment button.
    store(f, QStringLiteral("Alignment"), dword(2));
    // The colour index 9 selects QBColor(9); the Color button image is named by index plus one,
    // which gives "10" below.
    store(f, QStringLiteral("FontColorIndex"), dword(9));
    store(f, QStringLiteral("FontColorName"), RegData{REG_SZ, "Blue"});
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();

    QCOMPARE(c.FontFormatTB->value(QStringLiteral("Bold")), 1);
    QCOMPARE(c.FontFormatTB->value(QStringLiteral("Italic")), 0);
    QCOMPARE(c.FontFormatTB->value(QStringLiteral("Underline")), 1);
    QVERIFY(styleOf(c.TextBoard->font(), TextBoardFormat::Bold));
    QVERIFY(!styleOf(c.TextBoard->font(), TextBoardFormat::Italic));
    QVERIFY(c.TextBoard->font().underline());
    QCOMPARE(c.TextBoard->Alignment(), 2);
    QCOMPARE(pressedAlignButtons(c.TextAlignTB), QStringList{QStringLiteral("CenterText")});
    QCOMPARE(foreColor(c.TextBoard), QBColor(9));
    QCOMPARE(c.FontFormatTB->buttonImage(QStringLiteral("Color")), QStringLiteral("10"));
    // The size label must show the slider's value after start-up, whatever size was loaded.
    QCOMPARE(c.FontSizeNumber->text(), QString::number(c.FontSizeSlider->value()));
}

// Counts the font changes of the widgets with these names.
class FontChanges final : public QObject
{
public:
    // The filter is installed on the application, so it sees events for all objects; create it
    // before f.start() to count the font changes made during start-up.
    explicit FontChanges(QStringList names)
        : m_names(std::move(names))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FontChanges() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count(const QString &name) const { return m_counts.value(name); }

protected:
    // Counts by objectName, so a watched widget must carry exactly one of the given names;
    // returning false lets every event go on to its target.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange && m_names.contains(watched->objectName()))
            ++m_counts[watched->objectName()];
        return false;
    }

private:
    QStringList m_names;
    QHash<QString, int> m_counts;
};

void TestTextBoardFormat::startupSetsEachFontOnce()
{
    // Each font set is measured again (line height, every character's advance) and may need a
    // font engine of its own: start-up sets the TextBoard's and the find box's font once, with
    // the stored face, size and styles, not a design font and sizes on the way to them.
    MainWindowFixture f;
    store(f, QStringLiteral("FontName"), RegData{REG_SZ, kPlain.toUtf8()});
    store(f, QStringLiteral("FontSize"), dword(20));
    store(f, QStringLiteral("Bold"), dword(1));
    store(f, QStringLiteral("Underline"), dword(1));
    // Watches the board and the find box by object name; created before start so that the single
    // start-up font change is counted.
    FontChanges changes({QStringLiteral("TextBoard"), QStringLiteral("FindString")});
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    QCOMPARE(changes.count(QStringLiteral("TextBoard")), 1);
    QCOMPARE(changes.count(QStringLiteral("FindString")), 1);
    QCOMPARE(c.TextBoard->font().family(), kPlain);
    QCOMPARE(c.TextBoard->font().pointSize(), 20);
    QVERIFY(styleOf(c.TextBoard->font(), TextBoardFormat::Bold));
    QVERIFY(c.TextBoard->font().underline());
    QCOMPARE(c.FindString->font().family(), kPlain);
    // The find box follows the board's family but keeps its own 12 point size rather than the
    // stored 20.
    QCOMPARE(c.FindString->font().pointSize(), 12);
}

void TestTextBoardFormat::forcedBoldComesBackAsTheStoredChoice_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("stored off") << 0;
    QTest::newRow("stored on") << 1;
}

void TestTextBoardFormat::forcedBoldComesBackAsTheStoredChoice()
{
    // The stored Bold flag is 0 or 1; the bold-only face forces bold on regardless, and the
    // original choice must come back afterwards.
    QFETCH(int, stored);
    MainWindowFixture f;
    store(f, QStringLiteral("FontName"), RegData{REG_SZ, kPlain.toUtf8()});
    store(f, QStringLiteral("Bold"), dword(stored));
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    ToolBar *tb = c.FontFormatTB;
    TextBoardFormat &format = f.window().textBoardFormat();

    // Choosing the bold-only face shows Bold pressed and disables both the button and the
    // FFontBold command, while Italic stays usable.
    chooseFont(f, kBoldOnly);
    QCOMPARE(tb->value(QStringLiteral("Bold")), 1);
    QVERIFY(!tb->isButtonEnabled(QStringLiteral("Bold")));
    QVERIFY(tb->isButtonEnabled(QStringLiteral("Italic")));
    QVERIFY(format.textBoardStyle(TextBoardFormat::Bold));
    QCOMPARE(QFontInfo(c.TextBoard->font()).family(), kBoldOnly);
    QVERIFY(QFontInfo(c.TextBoard->font()).bold());
    // The stored flag keeps the user's choice while bold is forced, so for "stored off" it reads 0
    // although the button reads 1.
    QCOMPARE(f.window().textBoardFont().styleFlags()[TextBoardFormat::Bold], stored);
    QVERIFY(f.window().commands().isChecked(QStringLiteral("FFontBold")));
    QVERIFY(!f.window().commands().isEnabled(QStringLiteral("FFontBold")));

    // Back on an ordinary face the Bold button is enabled again and both it and the board's font
    // return to the stored value.
    chooseFont(f, kPlain);
    QVERIFY(tb->isButtonEnabled(QStringLiteral("Bold")));
    QCOMPARE(tb->value(QStringLiteral("Bold")), stored);
    QCOMPARE(format.textBoardStyle(TextBoardFormat::Bold), stored == 1);
    QCOMPARE(QFontInfo(c.TextBoard->font()).bold(), stored == 1);
    QCOMPARE(f.window().textBoardFont().styleFlags()[TextBoardFormat::Bold], stored);
    QVERIFY(f.window().commands().isEnabled(QStringLiteral("FFontBold")));
}

void TestTextBoardFormat::cellsZoomAndFindBox()
{
    MainWindowFixture f;
    // All four styles are stored on, so the board and zoom must show them while the font map cells
    // must not.
    for (const char *name : {"Bold", "Italic", "Underline", "Strikeout"})
        store(f, QString::fromLatin1(name), dword(1));
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    // Size 20 for the board, a zoom of 30 and a non-bold find box are set first, so the checks can
    // tell which size and style each widget keeps after the font change.
    c.FontSizeSlider->setValue(20);
    QFont zoom = c.TextZoom->font();
    zoom.setPointSize(30);
    c.TextZoom->setFont(zoom);
    QFont find = c.FindString->font();
    find.setBold(false);
    c.FindString->setFont(find);

    chooseFont(f, QStringLiteral("DejaVu Serif"));

    // The cells take the chosen family and the slider size, but none of the styles.
    const QFont cells = c.FMapContainer->cellFont();
    QCOMPARE(cells.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(cells.pointSize(), 20);
    for (int s = 0; s < 4; ++s) {
        QVERIFY2(!styleOf(cells, s), qPrintable(kStyleKeys[s]));
        QVERIFY2(styleOf(c.TextBoard->font(), s), qPrintable(kStyleKeys[s]));
        QVERIFY2(styleOf(c.TextZoom->font(), s), qPrintable(kStyleKeys[s]));
    }
    QCOMPARE(c.TextBoard->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(c.TextBoard->font().pointSize(), 20);
    QCOMPARE(c.TextZoom->font().family(), QStringLiteral("DejaVu Serif"));
    // The zoom takes the family and the styles yet keeps its own 30 point size rather than the
    // slider's 20.
    QCOMPARE(c.TextZoom->font().pointSize(), 30);
    QCOMPARE(c.FindString->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(c.FindString->font().pointSize(), 12);
    // The find box takes the family only: its size stays 12 and the bold removed above is not put
    // back.
    QVERIFY(!styleOf(c.FindString->font(), TextBoardFormat::Bold));
}

void TestTextBoardFormat::alignment_data()
{
    // Codes 0, 1 and 2 are left, right and centre, with 2 for centre; any other code presses no
    // button and leaves the text left aligned.
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<int>("qtAlignment");
    QTest::newRow("0 left") << 0 << QStringList{QStringLiteral("AlignLeft")} << int(Qt::AlignLeft);
    QTest::newRow("1 right") << 1 << QStringList{QStringLiteral("AlignRight")} << int(Qt::AlignRight);
    QTest::newRow("2 centre") << 2 << QStringList{QStringLiteral("CenterText")} << int(Qt::AlignHCenter);
    QTest::newRow("other code") << 5 << QStringList{} << int(Qt::AlignLeft);
}

void TestTextBoardFormat::alignment()
{
    QFETCH(int, code);
    QFETCH(QStringList, pressed);
    QFETCH(int, qtAlignment);
    MainWindowFixture f;
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    // Start from a different alignment, with every button pressed, so each must be released.
    f.window().textBoardFormat().SetTBAlignment(code == 1 ? 2 : 1);
    for (const QString &key : kAlignKeys)
        c.TextAlignTB->setValue(key, 1);

    f.window().textBoardFormat().SetTBAlignment(code);

    QCOMPARE(c.TextBoard->Alignment(), code);
    // Only the horizontal bits are compared, since the board's alignment may carry vertical flags
    // too.
    QCOMPARE(int(c.TextBoard->textAlignment() & Qt::AlignHorizontal_Mask), qtAlignment);
    QCOMPARE(pressedAlignButtons(c.TextAlignTB), pressed);
    QCOMPARE(f.window().commands().isChecked(QStringLiteral("AlignLeft")), code == 0);
    QCOMPARE(f.window().commands().isChecked(QStringLiteral("AlignCenter")), code == 2);
    QCOMPARE(f.window().commands().isChecked(QStringLiteral("AlignRight")), code == 1);
}

void TestTextBoardFormat::alignmentCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("button");
    QTest::newRow("left") << QStringLiteral("AlignLeft") << 0 << QStringLiteral("AlignLeft");
    QTest::newRow("centre") << QStringLiteral("AlignCenter") << 2 << QStringLiteral("CenterText");
    QTest::newRow("right") << QStringLiteral("AlignRight") << 1 << QStringLiteral("AlignRight");
}

void TestTextBoardFormat::alignmentCommands()
{
    QFETCH(QString, item);
    QFETCH(int, code);
    QFETCH(QString, button);
    MainWindowFixture f;
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    // Starts from an alignment other than the target: 2 when the target is right (1), otherwise 1,
    // so the command has to change it.
    f.window().textBoardFormat().SetTBAlignment(code == 1 ? 2 : 1);
    f.window().runCommand(item);
    QCOMPARE(c.TextBoard->Alignment(), code);
    QCOMPARE(pressedAlignButtons(c.TextAlignTB), QStringList{button});
    QVERIFY(f.window().commands().isChecked(item));
    // The alignment is one choice: running the chosen item again keeps it chosen.
    f.window().runCommand(item);
    QCOMPARE(c.TextBoard->Alignment(), code);
    QCOMPARE(pressedAlignButtons(c.TextAlignTB), QStringList{button});
}

void TestTextBoardFormat::styleCommandsToggle_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("style");
    QTest::newRow("bold") << QStringLiteral("FFontBold") << int(TextBoardFormat::Bold);
    QTest::newRow("italic") << QStringLiteral("FFontItalic") << int(TextBoardFormat::Italic);
    QTest::newRow("underline") << QStringLiteral("FFontUnderline") << int(TextBoardFormat::Underline);
    QTest::newRow("strikethrough") << QStringLiteral("FFontStrikethrough") << int(TextBoardFormat::Strikeout);
}

void TestTextBoardFormat::styleCommandsToggle()
{
    QFETCH(QString, item);
    QFETCH(int, style);
    MainWindowFixture f;
    store(f, QStringLiteral("FontName"), RegData{REG_SZ, kPlain.toUtf8()});
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    // The first run turns the style on and the second turns it off, checking the stored flag,
    // button, board, zoom and menu check after each.
    for (int value : {1, 0}) {
        f.window().runCommand(item);
        QCOMPARE(f.window().textBoardFont().styleFlags()[style], value);
        QCOMPARE(c.FontFormatTB->value(kStyleKeys[style]), value);
        QCOMPARE(styleOf(c.TextBoard->font(), style), value == 1);
        QCOMPARE(styleOf(c.TextZoom->font(), style), value == 1);
        // The font map cells never show the style, whichever way it is toggled.
        QVERIFY(!styleOf(c.FMapContainer->cellFont(), style));
        QCOMPARE(f.window().commands().isChecked(item), value == 1);
    }
}

void TestTextBoardFormat::formatMenuOnOpening()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    chooseFont(f, kBoldOnly);
    // Alignment 1 is right, so after the menu opens AlignRight must be checked and AlignLeft not.
    f.window().textBoardFormat().SetTBAlignment(1);
    // The Format menu's items are the buttons: what one shows, the other shows, at every moment.
    c.FontFormatTB->setButtonEnabled(QStringLiteral("Italic"), false);

    // Emitting aboutToShow runs the menu's refresh without opening the menu on screen.
    Q_EMIT c.menu->menu(QStringLiteral("ItemFormat"))->aboutToShow();

    // Bold is forced by the bold-only face, so the item shows checked and disabled; Italic shows
    // disabled because its button was disabled just above.
    QVERIFY(f.window().commands().isChecked(QStringLiteral("FFontBold")));
    QVERIFY(!f.window().commands().isEnabled(QStringLiteral("FFontBold")));
    QVERIFY(!f.window().commands().isChecked(QStringLiteral("FFontItalic")));
    QVERIFY(!f.window().commands().isEnabled(QStringLiteral("FFontItalic")));
    QVERIFY(f.window().commands().isEnabled(QStringLiteral("FFontUnderline")));
    QVERIFY(!f.window().commands().isChecked(QStringLiteral("AlignLeft")));
    QVERIFY(f.window().commands().isChecked(QStringLiteral("AlignRight")));

    // A change made on the item's side shows on the button, and back.
    f.window().commands().setEnabled(QStringLiteral("FFontItalic"), true);
    QVERIFY(c.FontFormatTB->isButtonEnabled(QStringLiteral("Italic")));
    c.TextAlignTB->setValue(QStringLiteral("AlignLeft"), 1);
    QVERIFY(f.window().commands().isChecked(QStringLiteral("AlignLeft")));
    QVERIFY(!f.window().commands().isChecked(QStringLiteral("AlignRight")));
}

void TestTextBoardFormat::formatFontAppliesTheChoice()
{
    MainWindowFixture f;
    store(f, QStringLiteral("FontName"), RegData{REG_SZ, kPlain.toUtf8()});
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    // Focus is placed on the combo first, so the final check shows the dialog moving focus to the
    // board rather than focus having been there already.
    f.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    c.FontNameCombo->setFocus();
    c.FontSizeSlider->setValue(14);
    f.window().textBoardFormat().SetTBForeColor(QBColor(0));

    // The fake dialog returns these values when confirmed; fields not set here keep what the
    // dialog was opened with.
    f.dialog.confirm([](CommonDialogProperties &d) {
        d.FontName = QStringLiteral("Liberation Serif");
        d.FontSize = 20.5;
        d.FontBold = true;
        d.FontUnderline = true;
        d.Color = QBColor(12);
    });
    f.window().runCommand(QStringLiteral("FormatFont"));

    QCOMPARE(f.dialog.count(), 1);
    const FakeCommonDialog::Shown &shown = f.dialog.shown().first();
    QCOMPARE(shown.kind, FakeCommonDialog::Kind::Font);
    QVERIFY(shown.properties.CancelError);
    QCOMPARE(shown.properties.Flags, 0x12101);
    // The size range offered is 8 to 36.
    QCOMPARE(shown.properties.Min, 8);
    QCOMPARE(shown.properties.Max, 36);
    // The dialog opens with the current state: the stored face, the slider size 14, no styles and
    // colour 0.
    QCOMPARE(shown.properties.FontName, kPlain);
    QCOMPARE(shown.properties.FontSize, 14.0);
    QVERIFY(!shown.properties.FontBold);
    QVERIFY(!shown.properties.FontUnderline);
    QCOMPARE(shown.properties.Color, QBColor(0));

    QCOMPARE(c.FontNameCombo->currentText(), QStringLiteral("Liberation Serif"));
    QCOMPARE(f.state().fontMap.TBFontName(), QStringLiteral("Liberation Serif"));
    // The font map's index is one more than the combo's zero-based index.
    QCOMPARE(f.state().fontMap.FontIndex(), c.FontNameCombo->currentIndex() + 1);
    QCOMPARE(c.TextBoard->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(c.FMapContainer->cellFont().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(c.FontSizeSlider->value(), 20); // 20.5 rounds to the even number
    QCOMPARE(c.TextBoard->font().pointSize(), 20);
    QCOMPARE(c.FontFormatTB->value(QStringLiteral("Bold")), 1);
    QCOMPARE(c.FontFormatTB->value(QStringLiteral("Underline")), 1);
    QCOMPARE(c.FontFormatTB->value(QStringLiteral("Italic")), 0);
    // Stored flags are ordered Bold, Italic, Underline, Strikeout, so bold plus underline gives
    // {1, 0, 1, 0}.
    QCOMPARE(f.window().textBoardFont().styleFlags(), (std::array<int, 4>{1, 0, 1, 0}));
    QVERIFY(styleOf(c.TextBoard->font(), TextBoardFormat::Bold));
    QVERIFY(c.TextBoard->font().underline());
    QCOMPARE(foreColor(c.TextBoard), QBColor(12));
    QCOMPARE(f.window().textBoardFont().colorIndex(), 12);
    QCOMPARE(f.window().textBoardFont().colorName(), QStringLiteral("Red"));
    // Colour index 12 is named Red, and its button image is index plus one, "13".
    QCOMPARE(c.FontFormatTB->buttonImage(QStringLiteral("Color")), QStringLiteral("13"));
    // Polls while events are processed, so focus may settle after the command returns.
    QTRY_VERIFY(c.TextBoard->hasFocus());
}

void TestTextBoardFormat::formatFontCancelledChangesNothing()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    f.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    c.FontNameCombo->setFocus();
    // Focus is confirmed on the combo before the dialog, so the final check tests that cancelling
    // leaves it there.
    QTRY_VERIFY(c.FontNameCombo->hasFocus());
    c.FontFormatTB->setValue(QStringLiteral("Italic"), 1); // a re-fonting would release it
    const FormatSnapshot before = FormatSnapshot::of(f);

    f.dialog.cancel();
    f.window().runCommand(QStringLiteral("FormatFont"));

    QCOMPARE(f.dialog.count(), 1);
    // A cancelled dialog must leave every snapshot field as it was, including the Italic button
    // pressed just above.
    QVERIFY(FormatSnapshot::of(f) == before);
    QVERIFY(c.FontNameCombo->hasFocus());
}

void TestTextBoardFormat::formatFontColourOnlyStillReappliesTheFont()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    // The dialog changes only the colour, yet confirming re-applies the font from the stored
    // flags, which releases this Italic button.
    c.FontFormatTB->setValue(QStringLiteral("Italic"), 1); // not backed by the stored flag
    f.dialog.confirm([](CommonDialogProperties &d) { d.Color = QBColor(2); });
    f.window().runCommand(QStringLiteral("FormatFont"));
    QCOMPARE(c.FontFormatTB->value(QStringLiteral("Italic")), 0);
    QCOMPARE(foreColor(c.TextBoard), QBColor(2));
    // Index 2 is named Green and is stored along with the colour.
    QCOMPARE(f.window().textBoardFont().colorName(), QStringLiteral("Green"));
}

void TestTextBoardFormat::textColor_data()
{
    QTest::addColumn<ColorValue>("color");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("Grey") << QBColor(8) << 8 << QStringLiteral("Grey");
    QTest::newRow("White") << QBColor(15) << 15 << QStringLiteral("White");
    // A colour outside the palette leaves the stored index and name as they were: test 517 sets
    // QBColor(4) first, so the row expects 4 and Maroon.
    QTest::newRow("not a QB colour") << rgbColor(1, 2, 3) << 4 << QStringLiteral("Maroon");
}

void TestTextBoardFormat::textColor()
{
    QFETCH(ColorValue, color);
    QFETCH(int, index);
    QFETCH(QString, name);
    MainWindowFixture f;
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    // Tool tips are switched on so the Color button's tool tip carries the current colour name
    // checked below.
    globals().gToolTips = true;
    TextBoardFormat &format = f.window().textBoardFormat();
    format.SetTBForeColor(QBColor(4));

    format.SetTBForeColor(color);

    QCOMPARE(foreColor(c.TextBoard), color);
    QCOMPARE(f.window().textBoardFont().colorIndex(), index);
    QCOMPARE(f.window().textBoardFont().colorName(), name);
    // The button image is the index plus one, for example "16" for White at index 15.
    QCOMPARE(c.FontFormatTB->buttonImage(QStringLiteral("Color")), QString::number(index + 1));
    QCOMPARE(c.FontFormatTB->buttonToolTip(QStringLiteral("Color")),
             QStringLiteral("Set TextBoard Font Color (Currently ") + name + QLatin1Char(')'));
}

void TestTextBoardFormat::selectFontInCombo()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    // A known family selects it in the combo and updates the font map's name and one-based index.
    f.window().fontChoice().SelectFontInCombo(QStringLiteral("DejaVu Serif"));
    QCOMPARE(c.FontNameCombo->currentText(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.state().fontMap.TBFontName(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.state().fontMap.FontIndex(), c.FontNameCombo->currentIndex() + 1);

    // The combo is moved away by hand; an unknown name then returns the combo to the last chosen
    // font and leaves the font map unchanged.
    c.FontNameCombo->setCurrentIndex(0); // moved away without a choice
    f.window().fontChoice().SelectFontInCombo(QStringLiteral("No Such Font"));
    QCOMPARE(c.FontNameCombo->currentText(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.state().fontMap.TBFontName(), QStringLiteral("DejaVu Serif"));
}

void TestTextBoardFormat::symbolFontKeepsEveryCode()
{
    MainWindowFixture f;
    store(f, QStringLiteral("FontName"), RegData{REG_SZ, kPlain.toUtf8()});
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    FontMapGrid *grid = c.FMapContainer;
    // The text holds a CRLF, an e acute and a euro sign, so mapping into the symbol range can be
    // checked on ASCII, Latin-1 and ANSI-only codes.
    c.TextBoard->setText(QStringLiteral("AB\r\n\u00e9\u20ac"));
    c.TextBoard->setSelStart(1);
    c.TextBoard->setSelLength(3);
    // The document is marked unmodified so the check after the font change shows that remapping
    // the text does not count as an edit.
    f.window().textBoardDocument().setModified(false);
    c.FindString->setText(QStringLiteral("B"));

    chooseFont(f, kSymbol);

    QCOMPARE(grid->charset(), FontCharset::Symbol);
    // Cell i shows code 32 + i moved to U+F000 plus that code; for example cell 33 ('A') shows
    // U+F041.
    for (int i = 0; i < FontMapGrid::kCells; ++i)
        QCOMPARE(grid->cell(i).caption, QString(QChar(char16_t(0xF020 + i))));
    // Keystroke entries stay those of the plain codes: 'A' is typed as A, code 32 as the space
    // bar, code 128 as Alt+0128.
    QCOMPARE(f.state().fontMap.codeTable().at('A' - 32, CodeTable::KeyStroke), QStringLiteral("A"));
    QCOMPARE(f.state().fontMap.codeTable().at(0, CodeTable::KeyStroke), QStringLiteral("Space Bar"));
    QCOMPARE(f.state().fontMap.codeTable().at(0x80 - 32, CodeTable::KeyStroke), QStringLiteral("Alt+0128"));
    // The cells draw the symbol font's own glyphs, and nothing from another font.
    QCOMPARE(QFontInfo(grid->cellFont()).family(), kSymbol);
    const QRawFont raw = QRawFont::fromFont(grid->cellFont());
    // The symbol face has a glyph for 'A' but returns glyph 0 for code 0x7F, showing the cells
    // draw from that font alone rather than a fallback.
    QVERIFY(raw.glyphIndexesForString(grid->cell('A' - 32).caption).value(0) != 0);
    QCOMPARE(raw.glyphIndexesForString(grid->cell(0x7F - 32).caption).value(0), quint32(0));

    // Each character moves to U+F000 plus its ANSI code: A to U+F041, e acute (0xE9) to U+F0E9,
    // the euro sign (0x80 in ANSI) to U+F080; CR and LF stay.
    QCOMPARE(c.TextBoard->Text(), QStringLiteral("\uF041\uF042\r\n\uF0E9\uF080"));
    // Selection start and length are unchanged, since the mapping is one character for one.
    QCOMPARE(c.TextBoard->SelStart(), 1);
    QCOMPARE(c.TextBoard->SelLength(), 3);
    QVERIFY(!f.window().textBoardDocument().TBChanged());
    // The find box text is remapped the same way, B becoming U+F042.
    QCOMPARE(c.FindString->text(), QStringLiteral("\uF042"));

    chooseFont(f, kPlain);

    // Back on the plain face the cells show ANSI characters again, with code 0x80 as the euro
    // sign.
    QCOMPARE(grid->charset(), FontCharset::Ansi);
    QCOMPARE(grid->cell('A' - 32).caption, QStringLiteral("A"));
    QCOMPARE(grid->cell(0x80 - 32).caption, QStringLiteral("\u20ac"));
    QCOMPARE(f.state().fontMap.codeTable().at('A' - 32, CodeTable::KeyStroke), QStringLiteral("A"));
    // The board and find box text return to their exact original characters.
    QCOMPARE(c.TextBoard->Text(), QStringLiteral("AB\r\n\u00e9\u20ac"));
    QCOMPARE(c.FindString->text(), QStringLiteral("B"));
}

// Registers the symbol and bold-only font files before the tests run, so their families can be
// chosen by name.
QUORVIL_TEST_MAIN_WITH_FONTS(TestTextBoardFormat, QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-symbol-test.ttf"),
                             QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-bold-only.ttf"))
#include "tst_textboardformat.moc"
