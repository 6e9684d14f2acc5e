// Each of the TextBoard's command parts built alone: a bare document and view, the part's own
// controls, its commands and fake services, and no main window. What each part does with the
// document and the view, and what it leaves to the window through its signals.
#include "support/NativeFiles.h"
#include "support/TestMain.h"

#include "fontmap/FontListSelection.h"
#include "platform/CommonDialog.h"
#include "platform/Services.h"
#include "platform/fakes/FakeClipboard.h"
#include "platform/fakes/FakeCodePage.h"
#include "platform/fakes/FakeCommonDialog.h"
#include "platform/fakes/FakeFontCatalog.h"
#include "rules/app/Toggles.h"
#include "rules/fonts/FontMapColors.h"
#include "rules/fonts/FontSizeRules.h"
#include "rules/textboard/TextBoardCounters.h"
#include "rules/textboard/TextBoardFont.h"
#include "rules/textboard/TextBoardState.h"
#include "textboard/FindCommands.h"
#include "textboard/RichTextBox.h"
#include "textboard/RichTextFile.h"
#include "textboard/TextBoardControls.h"
#include "textboard/TextBoardDocument.h"
#include "textboard/TextBoardEdit.h"
#include "textboard/TextBoardEditing.h"
#include "textboard/TextBoardFiles.h"
#include "textboard/TextBoardFormat.h"
#include "textboard/WholeTextTools.h"
#include "widgets/ActionCollection.h"
#include "widgets/CoolBar.h"
#include "widgets/MessageBoxService.h"
#include "widgets/ToolBar.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

constexpr int kLimit = 61440;

// The document and its view on a bare window, with the commands the parts run.
struct Board
{
    Board()
    {
        for (const char *name : {"EditCut", "EditCopy", "EditPaste", "EditDelete", "EditSelectAll", "EditFind",
                                 "EditFindAgain", "FileSave", "ToolsClear", "ToolsCopy", "ToolsCut", "ToolsPrint",
                                 "ToolsFS", "FormatFont", "FFontColor", "FileLoad"})
            commands.add(QString::fromLatin1(name), QString(), QByteArrayView(name) == "EditFind");
        for (const char *name : {"FFontBold", "FFontItalic", "FFontUnderline", "FFontStrikethrough", "AlignLeft",
                                 "AlignCenter", "AlignRight"})
            commands.add(QString::fromLatin1(name), QString(), true);
        view.setMaxLength(kLimit);
        state.setTBMaxLength(kLimit);
        state.setTwipsPerPixelY(15);
        view.resize(400, 200);
    }

    QWidget window;
    TextBoardDocument document;
    TextBoardEdit view{document, &window};
    ActionCollection commands;
    TextBoardState state;
    FontMapColors colors;
    MessageBoxService messages{colors};
};

// The counters and the Edit bar that editing keeps up to date.
struct EditingControls : TextBoardEditingControls
{
    explicit EditingControls(ActionCollection &commands)
    {
        NoOfChars = &labels[0];
        PercFilled = &labels[1];
        ProgressBack = &labels[2];
        ProgressFore = &labels[3];
        TextEditTB = &bar;
        bar.addCommand(QStringLiteral("Cut"), commands.action(QStringLiteral("EditCut")), QStringLiteral("Cut"));
        bar.addCommand(QStringLiteral("Copy"), commands.action(QStringLiteral("EditCopy")), QStringLiteral("Copy"));
        bar.addCommand(QStringLiteral("Paste"), commands.action(QStringLiteral("EditPaste")), QStringLiteral("Paste"));
    }

    QLabel labels[4];
    ToolBar bar{QStringLiteral("TextEditTB")};
};

// The find bar, its controls in a frame of their own.
struct FindBar : FindBarControls
{
    explicit FindBar(QWidget *window)
        : frame(window)
    {
        FindFrame = &frame;
        FindStrLabel = new QLabel(&frame);
        FindString = new QLineEdit(&frame);
        FindOpt = {new QCheckBox(&frame), new QCheckBox(&frame)};
        FindNextButton = new QPushButton(&frame);
        ClearFindButton = new QPushButton(&frame);
        CloseFindButton = new QPushButton(&frame);
        frame.resize(400, 30);
        frame.hide();
    }

    QFrame frame;
};

// The TextBoard's CoolBar with the format's buttons.
struct FormatBars : TextBoardBars
{
    explicit FormatBars(const ActionCollection &a)
    {
        CoolBarTB = &coolBar;
        FontFormatTB = &format;
        TextAlignTB = &align;
        for (const auto &[key, command] : {std::pair{"Bold", "FFontBold"},
                                           {"Italic", "FFontItalic"},
                                           {"Underline", "FFontUnderline"},
                                           {"Strikethrough", "FFontStrikethrough"},
                                           {"Color", "FFontColor"}})
            format.addCommand(QString::fromLatin1(key), a.action(QString::fromLatin1(command)), QString());
        for (const auto &[key, command] :
             {std::pair{"AlignLeft", "AlignLeft"}, {"CenterText", "AlignCenter"}, {"AlignRight", "AlignRight"}})
            align.addCommand(QString::fromLatin1(key), a.action(QString::fromLatin1(command)), QString());
    }

    CoolBar coolBar{QStringLiteral("CoolBarTB")};
    ToolBar format{QStringLiteral("FontFormatTB")};
    ToolBar align{QStringLiteral("TextAlignTB")};
};

const QString kSymbolFamily = QStringLiteral("Symbol Family");

// The fonts, the charsets, the dialogs and the clipboard the parts ask.
struct PartServices
{
    PartServices()
    {
        for (const QString &name : {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), kSymbolFamily}) {
            FakeFontCatalog::Family family;
            family.name = name;
            family.symbol = name == kSymbolFamily;
            fonts.addFamily(family);
        }
        codePage.setCharset(kSymbolFamily, FontCharset::Symbol);
        services.fonts = &fonts;
        services.codePage = &codePage;
        services.dialog = &dialog;
        services.clipboard = &clipboard;
    }

    FakeFontCatalog fonts;
    FakeCodePage codePage;
    FakeCommonDialog dialog;
    FakeClipboard clipboard;
    Services services;
    CommonDialogProperties cmnDlg;
};

// The format part on a board, its first font applied; the toggles the other parts follow,
// every confirmation and warning off and no defaults on a load.
struct FormatPart
{
    explicit FormatPart(int size = 14)
    {
        font.setName(QStringLiteral("DejaVu Sans"));
        font.setSize(size);
        format.ApplyTBFont();
        s.services.messages = &b.messages;
        for (Toggles::Option option :
             {Toggles::CopyConfirmation, Toggles::OverwriteWarning, Toggles::LoadTxtWithDefaults})
            toggles.set(option, false);
    }

    Board b;
    FormatBars bars{b.commands};
    QLineEdit findBox;
    TextBoardFont font;
    PartServices s;
    TextBoardFormat format{b.view, bars, findBox, b.commands, font, s.services, s.cmnDlg};
    Toggles toggles;
};

// The whole-text tools beside the format part.
struct WholeTextPart : FormatPart
{
    WholeTextTools whole{b.document, b.view, b.commands, s.services, s.cmnDlg, format, toggles};
};

// A font list of the faces a test names, which remembers what the files asked of it.
class FakeFontList final : public FontListSelection
{
public:
    explicit FakeFontList(QStringList faces)
        : m_faces(std::move(faces))
    {
    }

    bool FontInCombo(const QString &name) override
    {
        asked.append(name);
        return m_faces.contains(name);
    }
    void showFontIndex() override { ++shown; }
    void setChosenName(const QString &name) override { chosen = name; }
    void selectLastFont() override {}

    QStringList asked;
    int shown = 0;
    QString chosen;

private:
    QStringList m_faces;
};

// The files part beside the format part.
struct FilesPart : FormatPart
{
    FakeFontList fontList{{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")}};
    TextBoardFiles files{b.document, b.view, b.state, b.commands, s.services,
                         s.cmnDlg,   format, font,    fontList,   toggles};
};

} // namespace

class TestTextBoardParts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editingFollowsTheDocument();
    void editingCutsCopiesAndPastes();
    void findSelectsTheNextHit();
    void formatAppliesFontStylesAndAlignment();
    void formatFontDialog();
    void wholeTextToTheClipboard();
    void wholeTextUnload();
    void filesLoadAndSaveText();
    void filesLoadUniformFormat();
};

void TestTextBoardParts::editingFollowsTheDocument()
{
    Board b;
    EditingControls controls(b.commands);
    FakeClipboard clipboard;
    TextBoardEditing editing(b.document, b.view, controls, b.state, b.commands, clipboard, b.messages);
    QSignalSpy emptied(&editing, &TextBoardEditing::boardEmptied);

    // An empty board: nothing to save, find, cut or copy.
    QVERIFY(!b.commands.isEnabled(QStringLiteral("FileSave")));
    QVERIFY(!b.commands.isEnabled(QStringLiteral("EditSelectAll")));

    b.document.setText(QStringLiteral("one\r\ntwo"));
    QCOMPARE(controls.NoOfChars->text(), formatCharCount(8));
    QCOMPARE(controls.PercFilled->text(), formatPercentFilled(8, kLimit));
    for (const char *command :
         {"EditFind", "FileSave", "ToolsClear", "ToolsCopy", "ToolsCut", "ToolsPrint", "ToolsFS", "EditSelectAll"})
        QVERIFY2(b.commands.isEnabled(QString::fromLatin1(command)), command);
    QVERIFY(!controls.bar.isButtonEnabled(QStringLiteral("Cut")));
    QCOMPARE(emptied.count(), 0);

    // Select All selects the document's whole text, and the selection enables Cut and Copy.
    b.commands.trigger(QStringLiteral("EditSelectAll"));
    QCOMPARE(b.document.buffer().selectedText(), QStringLiteral("one\r\ntwo"));
    editing.UpdateEditCommands();
    QVERIFY(controls.bar.isButtonEnabled(QStringLiteral("Cut")));
    QVERIFY(b.commands.isEnabled(QStringLiteral("EditDelete")));

    // Emptying the board disables the text commands and tells the window.
    b.commands.trigger(QStringLiteral("EditDelete"));
    QCOMPARE(b.document.length(), 0);
    QCOMPARE(controls.NoOfChars->text(), formatCharCount(0));
    QVERIFY(!b.commands.isEnabled(QStringLiteral("ToolsPrint")));
    QCOMPARE(emptied.count(), 1);
}

void TestTextBoardParts::editingCutsCopiesAndPastes()
{
    Board b;
    EditingControls controls(b.commands);
    FakeClipboard clipboard;
    TextBoardEditing editing(b.document, b.view, controls, b.state, b.commands, clipboard, b.messages);

    b.document.setText(QStringLiteral("alpha beta"));
    b.view.select(0, 5);
    editing.EditCopy_Click();
    QCOMPARE(clipboard.text(), QStringLiteral("alpha"));
    QCOMPARE(b.document.Text(), QStringLiteral("alpha beta"));

    b.view.select(5, 10);
    editing.EditCut_Click();
    QCOMPARE(clipboard.text(), QStringLiteral(" beta"));
    QCOMPARE(b.document.Text(), QStringLiteral("alpha"));
    QVERIFY(b.document.TBChanged());

    // A paste takes the clipboard's text in place of the selection, line breaks as the board's.
    clipboard.setText(QStringLiteral("A\nB"));
    b.view.select(0, 5);
    editing.EditPaste_Click();
    QCOMPARE(b.document.Text(), QStringLiteral("A\r\nB"));

    // A character from the FontMap goes in place of the selection.
    b.view.select(0, 1);
    editing.typeCharacter(QStringLiteral("z"));
    QCOMPARE(b.document.Text(), QStringLiteral("z\r\nB"));
}

void TestTextBoardParts::findSelectsTheNextHit()
{
    Board b;
    FindBar bar(&b.window);
    FindCommands find(b.document, b.view, bar, b.state, b.commands, b.messages);
    QSignalSpy shown(&find, &FindCommands::frameShown);
    b.document.setText(QStringLiteral("Alpha beta\r\nalpha gamma alphabet"));

    // Edit > Find opens the frame with the board's selection in the find box.
    b.view.select(0, 5);
    b.commands.trigger(QStringLiteral("EditFind"));
    QVERIFY(find.isFrameShown());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(bar.FindString->text(), QStringLiteral("Alpha"));
    QVERIFY(bar.FindNextButton->isEnabled());

    // One past the selection's start, case ignored: the second line's word.
    bar.FindNextButton->click();
    QCOMPARE(b.state.LastFindString(), QStringLiteral("Alpha"));
    QCOMPARE(b.view.SelStart(), 12);
    QCOMPARE(b.view.SelLength(), 5);
    QVERIFY(b.commands.isEnabled(QStringLiteral("EditFindAgain")));

    // Find Again goes on from there, into a longer word; whole words only, it stops at the
    // word itself.
    b.commands.trigger(QStringLiteral("EditFindAgain"));
    QCOMPARE(b.view.SelStart(), 24);
    bar.FindOpt[0]->setChecked(true);
    b.view.select(0, 0);
    b.commands.trigger(QStringLiteral("EditFindAgain"));
    QCOMPARE(b.view.SelStart(), 12);
    // The search ran on the document's twin, given the document's text.
    QCOMPARE(b.document.TextBoardRTF().Text(), b.document.Text());

    find.CloseFindButton_Click();
    QVERIFY(!find.isFrameShown());
    QCOMPARE(shown.count(), 2);
    QVERIFY(!b.commands.isChecked(QStringLiteral("EditFind")));
}

void TestTextBoardParts::formatAppliesFontStylesAndAlignment()
{
    FormatPart part(20);
    Board &b = part.b;
    TextBoardFont &font = part.font;
    TextBoardFormat &format = part.format;
    QSignalSpy mapFont(&format, &TextBoardFormat::mapFontChanged);

    QCOMPARE(b.view.font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(b.view.font().pointSize(), 20);
    QCOMPARE(part.findBox.font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(part.findBox.font().pointSize(), FontSizeRules::findBoxSize(20));

    // The style and alignment commands reach the view and the stored format.
    b.commands.trigger(QStringLiteral("FFontBold"));
    QVERIFY(b.view.font().bold());
    QVERIFY(font.style(TextBoardFont::Bold));
    b.commands.trigger(QStringLiteral("AlignCenter"));
    QCOMPARE(b.view.Alignment(), 2);
    QCOMPARE(b.view.textAlignment(), Qt::AlignHCenter);
    QCOMPARE(part.bars.align.value(QStringLiteral("CenterText")), 1);
    QCOMPARE(part.bars.align.value(QStringLiteral("AlignLeft")), 0);

    // A symbol font holds the document's codes in its charset, with no edit.
    b.document.setText(QStringLiteral("abc"));
    b.document.setModified(false);
    font.setName(kSymbolFamily);
    format.ApplyTBFont();
    QCOMPARE(b.document.buffer().charset(), FontCharset::Symbol);
    QCOMPARE(b.document.Text(), QStringLiteral("\uf061\uf062\uf063"));
    QVERIFY(!b.document.TBChanged());
    QCOMPARE(mapFont.count(), 1);
    QCOMPARE(mapFont.at(0).at(1).value<FontCharset>(), FontCharset::Symbol);
}

void TestTextBoardParts::formatFontDialog()
{
    FormatPart part(12);
    Board &b = part.b;
    PartServices &s = part.s;
    QSignalSpy faceChosen(&part.format, &TextBoardFormat::faceChosen);

    // Cancel changes nothing.
    s.dialog.cancel();
    b.commands.trigger(QStringLiteral("FormatFont"));
    QCOMPARE(s.dialog.count(), 1);
    QCOMPARE(s.dialog.shown().at(0).properties.FontName, QStringLiteral("DejaVu Sans"));
    QCOMPARE(faceChosen.count(), 0);

    // Another face goes to the font list; size and styles are the format's own.
    s.dialog.confirm([](CommonDialogProperties &d) {
        d.FontName = QStringLiteral("DejaVu Serif");
        d.FontSize = 16;
        d.FontItalic = true;
    });
    b.commands.trigger(QStringLiteral("FormatFont"));
    QCOMPARE(faceChosen.count(), 1);
    QCOMPARE(faceChosen.at(0).at(0).toString(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(part.font.size(), 16);
    QCOMPARE(b.view.font().pointSize(), 16);
    QVERIFY(b.view.font().italic());
    QCOMPARE(part.bars.format.value(QStringLiteral("Italic")), 1);
    QCOMPARE(s.dialog.unexpected(), 0);
}

void TestTextBoardParts::wholeTextToTheClipboard()
{
    WholeTextPart part;
    Board &b = part.b;
    b.document.setText(QStringLiteral("one\r\ntwo"));
    b.view.select(0, 3);

    // The whole text, whatever is selected, as plain text and as RTF in the board's format.
    b.commands.trigger(QStringLiteral("ToolsCopy"));
    const FakeClipboard &clipboard = part.s.clipboard;
    QCOMPARE(clipboard.clearCount(), 1);
    QVERIFY(clipboard.text().startsWith(QStringLiteral("one")));
    QVERIFY(clipboard.text().endsWith(QStringLiteral("two")));
    QVERIFY(clipboard.rtf().contains("DejaVu Sans"));
    QVERIFY(clipboard.rtf().contains("\\fs28"));
    QCOMPARE(b.document.TextBoardRTF().Text(), QStringLiteral("one\r\ntwo"));
    QCOMPARE(b.document.Text(), QStringLiteral("one\r\ntwo"));

    // Cut empties the board; the file stays loaded.
    b.document.setLoadedFile(QStringLiteral("/docs/a.txt"), QStringLiteral("a.txt"));
    b.commands.trigger(QStringLiteral("ToolsCut"));
    QCOMPARE(clipboard.clearCount(), 2);
    QCOMPARE(b.document.length(), 0);
    QCOMPARE(b.document.TBLoadedName(), QStringLiteral("a.txt"));

    // A cancelled printer dialog prints nothing.
    part.s.dialog.cancel();
    b.commands.trigger(QStringLiteral("ToolsPrint"));
    QCOMPARE(part.s.dialog.count(), 1);
    QCOMPARE(part.s.dialog.shown().at(0).kind, FakeCommonDialog::Kind::Printer);
}

void TestTextBoardParts::wholeTextUnload()
{
    WholeTextPart part;
    Board &b = part.b;
    QSignalSpy caption(&part.whole, &WholeTextTools::captionChanged);
    QSignalSpy defaults(&part.whole, &WholeTextTools::defaultsRequested);
    QSignalSpy path(&b.document, &TextBoardDocument::pathChanged);

    // Saved text, no warning asked for: the text and the loaded file go, the caption names none.
    for (const bool restore : {false, true}) {
        b.document.setText(QStringLiteral("saved"));
        b.document.setLoadedFile(QStringLiteral("/docs/a.txt"), QStringLiteral("a.txt"));
        b.document.setModified(false);
        part.toggles.set(Toggles::RestoreAfterUnload, restore);
        b.commands.trigger(QStringLiteral("ToolsClear"));
        QCOMPARE(b.document.length(), 0);
        QVERIFY(b.document.TBLoadedPath().isEmpty());
        QVERIFY(b.document.TextBoardRTF().Text().isEmpty());
        QCOMPARE(defaults.count(), restore ? 1 : 0);
    }
    QCOMPARE(caption.count(), 2);
    QCOMPARE(path.count(), 4);
    QVERIFY(path.at(3).at(0).toString().isEmpty());
}

void TestTextBoardParts::filesLoadAndSaveText()
{
    FilesPart part;
    Board &b = part.b;
    QSignalSpy used(&part.files, &TextBoardFiles::fileUsed);
    QSignalSpy caption(&part.files, &TextBoardFiles::captionChanged);
    QTemporaryDir dir;
    const QString loaded = dir.filePath(QStringLiteral("a.txt"));
    QVERIFY(writeNativeFile(QFile::encodeName(loaded), "Hello\nWorld"));

    // File > Load: the file's text on the board, unchanged, and the file loaded.
    part.s.dialog.confirm([&loaded](CommonDialogProperties &d) { d.FileName = loaded; });
    b.commands.trigger(QStringLiteral("FileLoad"));
    QCOMPARE(b.document.Text(), QStringLiteral("Hello\r\nWorld"));
    QVERIFY(!b.document.TBChanged());
    QCOMPARE(b.document.TBLoadedPath(), loaded);
    QCOMPARE(b.document.TBLoadedName(), QStringLiteral("a.txt"));
    QCOMPARE(b.document.TBLoadFolder(), dir.path());
    QCOMPARE(used.count(), 1);
    QVERIFY(caption.last().at(0).toString().endsWith(QStringLiteral("a.txt")));
    QCOMPARE(part.fontList.chosen, b.view.font().family());

    // File > Save by another name: the bytes of the text, and that file loaded now.
    b.view.setSelStart(b.document.length());
    b.view.setSelText(QStringLiteral("!"));
    QVERIFY(b.document.TBChanged());
    const QString saved = dir.filePath(QStringLiteral("b.txt"));
    part.s.dialog.confirm([&saved](CommonDialogProperties &d) { d.FileName = saved; });
    b.commands.trigger(QStringLiteral("FileSave"));
    QCOMPARE(readNativeFile(QFile::encodeName(saved)), QByteArray("Hello\r\nWorld!"));
    QVERIFY(!b.document.TBChanged());
    QCOMPARE(b.document.TBLoadedName(), QStringLiteral("b.txt"));
    QCOMPARE(used.count(), 2);
    QCOMPARE(part.s.dialog.unexpected(), 0);
}

void TestTextBoardParts::filesLoadUniformFormat()
{
    FilesPart part;
    Board &b = part.b;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.quf"));
    RichTextBox twin;
    twin.setText(QStringLiteral("Serif text"));
    twin.setSelStart(0);
    twin.setSelLength(int(twin.Text().size()));
    twin.setSelFontName(QStringLiteral("DejaVu Serif"));
    twin.setSelFontSize(20);
    twin.setSelItalic(true);
    twin.setSelAlignment(1);
    QVERIFY(RichTextFile(twin).SaveFile(path, RichTextFile::Kind::Rtf));

    // The file's face is looked up in the font list and selected there; its size, style and
    // alignment are the board's now.
    QVERIFY(part.files.CheckLoadedFile(path));
    b.document.setOpenFile(path, QStringLiteral("c.quf"));
    part.files.LoadTBFile(path);
    QCOMPARE(b.document.Text(), QStringLiteral("Serif text"));
    QCOMPARE(part.fontList.asked, QStringList{QStringLiteral("DejaVu Serif")});
    QCOMPARE(part.fontList.shown, 1);
    QCOMPARE(part.font.size(), 20);
    QVERIFY(b.view.font().italic());
    QCOMPARE(b.view.Alignment(), 1);
    QCOMPARE(b.document.TBLoadedName(), QStringLiteral("c.quf"));
}

QUORVIL_TEST_MAIN(TestTextBoardParts)
#include "tst_textboardparts.moc"
