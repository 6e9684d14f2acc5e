/*
 * Loads the TextBoard from a TXT or QUF file and saves it back, with the rich-text twin
 * TextBoardRTF as the go-between in both directions. A load runs confirmLosingText, the open
 * dialog and CheckLoadedFile, then empties the board and the loaded-file record. It then fills the
 * twin, checks that its format is uniform and trims the text to TBMaxLength; only after that does
 * it set the board's format and text. Each step that refuses returns early. A save fills the twin
 * from the board, as plain text or with the board's format, and writes it; on success both record
 * the file in TextBoardDocument and emit fileUsed and captionChanged.
 */
#include "textboard/TextBoardFiles.h"

#include "core/GlobalDeclarations.h"
#include "core/QBColors.h"
#include "core/Settings.h"
#include "core/SettingsAccess.h"
#include "fontmap/FontListSelection.h"
#include "platform/CommonDialog.h"
#include "platform/FontCatalog.h"
#include "platform/Services.h"
#include "rules/app/ProductInfo.h"
#include "rules/app/SettingsLoad.h"
#include "rules/app/Toggles.h"
#include "rules/fonts/FontSizeRules.h"
#include "rules/textboard/BoardText.h"
#include "rules/textboard/TextBoardFont.h"
#include "rules/textboard/TextBoardState.h"
#include "textboard/RichTextBox.h"
#include "textboard/RichTextFile.h"
#include "textboard/TextBoardDocument.h"
#include "textboard/TextBoardEdit.h"
#include "textboard/TextBoardFormat.h"
#include "widgets/ActionCollection.h"
#include "widgets/Message.h"
#include "widgets/ToolBar.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Read from the globals on each call, so captions and messages show whatever name the globals hold
// at that moment.
const QString &appName()
{
    return globals().gAppName;
}

// Button sets passed to QrvlMsg: a single OK, or Yes and No, with the answer read back from
// gMsgResult.
const QString kOK = QStringLiteral("OK");
const QString kYN = QStringLiteral("YN");

QString fileFilter()
{
    // Pairs of description and pattern separated by '|'; the TXT pair is the second, which
    // FileSave_Click relies on when it picks FilterIndex 2.
    return appName() + QStringLiteral(" Uniform Format Files (*.QUF)|*.quf|Text Files (*.TXT)|*.txt");
}

// The folder of a path, without its trailing separator, as the dialogs' start folders keep it.
QString folderOf(const QString &path, const QString &fileTitle)
{
    // Drops the title and the separator before it: "C:/a/b.quf" with title "b.quf" keeps 10 - 6 =
    // 4 characters, "C:/a"; std::max keeps the count at zero when the title is longer than the
    // path.
    return path.left(std::max<qsizetype>(0, path.size() - (fileTitle.size() + 1)));
}

} // namespace

TextBoardFiles::TextBoardFiles(TextBoardDocument &document, TextBoardEdit &view, TextBoardState &state,
                               ActionCollection &commands, const Services &services, CommonDialogProperties &cmnDlg,
                               TextBoardFormat &format, TextBoardFont &font, FontListSelection &fonts, Toggles &toggles,
                               QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_view(view)
    , m_s(state)
    , m_services(services)
    , m_cmnDlg(cmnDlg)
    , m_format(format)
    , m_font(font)
    , m_fontChoice(fonts)
    , m_toggles(toggles)
{
    // Only load and save are wired to commands here; LoadTBFile stays public for callers that
    // already have a path.
    commands.onTriggered(QStringLiteral("FileLoad"), this, &TextBoardFiles::FileLoad_Click);
    commands.onTriggered(QStringLiteral("FileSave"), this, &TextBoardFiles::FileSave_Click);
}

TextBoardFiles::FileType TextBoardFiles::fileTypeOf(const QString &path)
{
    // Only the last three characters count, upper-cased, so "notes.txt" and "NOTES.TXT" are both
    // Txt and any other ending is Other.
    const QString ending = path.right(3).toUpper();
    if (ending == QLatin1String("TXT"))
        return FileType::Txt;
    if (ending == QLatin1String("QUF"))
        return FileType::Quf;
    return FileType::Other;
}

void TextBoardFiles::FileLoad_Click()
{
    // An empty path makes LoadTBFile ask with the open dialog.
    LoadTBFile(QString());
}

bool TextBoardFiles::CheckLoadedFile(const QString &path)
{
    // A file other than the loaded one never needs asking.
    if (path != m_document.TBLoadedPath())
        return true;
    const GlobalDeclarations &g = globals();
    // The same file with edits on the board: Yes reloads over the edits, No keeps them and stops
    // the load.
    if (m_document.TBChanged()) {
        QrvlMsg(messageText({QString(), path, QString(), QStringLiteral("Text from this file was loaded"),
                             QStringLiteral("but has since been changed."), QString(),
                             QStringLiteral("Do you want to reload the file?"), QString(), QString()}),
                kYN, messageTitle(" File Load Error"), false, 2, *m_services.messages, m_view.window());
        return g.gMsgResult;
    }
    // The same file, unedited: a reload would change nothing, so the load is refused after telling
    // the user.
    QrvlMsg(messageText({QString(), QString(), QString(), path, QString(),
                         QStringLiteral("Text from this file is already loaded.")}),
            kOK, messageTitle(" File Load Error"), false, 1, *m_services.messages, m_view.window());
    return false;
}

bool TextBoardFiles::confirmLosingText()
{
    // An empty board has nothing to lose, so no question is asked.
    if (m_document.length() == 0)
        return true;
    const GlobalDeclarations &g = globals();
    // Changed text is always asked about, whatever the overwrite toggle says.
    if (m_document.TBChanged()) {
        QrvlMsg(
            messageText({QString(), QString(), QStringLiteral("Text on the TextBoard has been changed."),
                         QStringLiteral("You will lose these changes by loading another file now."), QString(),
                         QStringLiteral("Continue Loading?"), QStringLiteral("• Press Yes to continue loading text."),
                         QStringLiteral("• Press No to cancel operation.")}),
            kYN, messageTitle(" TextBoard Save Warning"), false, 1, *m_services.messages, m_view.window());
        return g.gMsgResult;
    }
    // Unchanged text is asked about only while the OverwriteWarning toggle is on.
    if (!m_toggles.isOn(Toggles::OverwriteWarning))
        return true;
    QrvlMsg(messageText({QString(), QString(), QStringLiteral("You have text on the TextBoard."),
                         QStringLiteral("You will lose this text by loading another file now."), QString(),
                         QStringLiteral("Continue Loading?"), QStringLiteral("• Press Yes to continue loading text."),
                         QStringLiteral("• Press No to cancel operation.")}),
            kYN, messageTitle(" TextBoard Overwrite Warning"), true, 1, *m_services.messages, m_view.window());
    // This box offers a don't-show-again choice (the true argument); ticking it turns the toggle
    // off, so later loads over unchanged text go ahead without asking.
    m_toggles.set(Toggles::OverwriteWarning, !g.gMsgDontDisplay);
    return g.gMsgResult;
}

bool TextBoardFiles::chooseFileToLoad()
{
    CommonDialogProperties &d = m_cmnDlg;
    // Every field this dialog needs is set on each call, FileName cleared, so nothing from an
    // earlier use of the properties carries into it.
    d.CancelError = true;
    d.Filter = fileFilter();
    d.Flags = CdlFlags::FileMustExist | CdlFlags::PathMustExist | CdlFlags::HideReadOnly;
    d.InitDir = m_document.TBLoadFolder();
    d.DialogTitle = QStringLiteral("Select a File to Load Text From");
    d.FileName.clear();
    // Cancel, or any result other than Confirmed, ends the load before the board is touched.
    if (m_services.dialog->ShowOpen(d) != DialogResult::Confirmed)
        return false;
    const QString path = d.FileName;
    if (!CheckLoadedFile(path))
        return false;
    // Only a confirmed and allowed choice becomes the open file; LoadTBFile reads it back through
    // TBOpenPath and TBOpenName.
    m_document.setOpenFile(path, fileTitleOf(path));
    return true;
}

void TextBoardFiles::LoadTBFile(const QString &path)
{
    // Asked before the dialog, so a refusal costs no file choice.
    if (!confirmLosingText())
        return;
    // With a non-empty path no dialog shows and CheckLoadedFile is not run here: the caller has
    // already set TBOpenPath and TBOpenName.
    if (path.isEmpty() && !chooseFileToLoad())
        return;

    // From here on a stopped load leaves the board empty and no file loaded.
    m_document.clear();
    m_document.setLoadedFile(QString(), QString());

    RichTextBox &rtf = m_document.TextBoardRTF();
    // The type comes from the open path, whether the dialog or the caller set it.
    const FileType type = fileTypeOf(m_document.TBOpenPath());
    bool fontFound = false;
    if (!loadIntoTwin(type, fontFound))
        return;
    // A file whose font name, size or colour varies over its text cannot be shown on the
    // single-format board.
    if (!twinFormatIsUniform()) {
        showInvalidFile();
        return;
    }
    // The board's own line breaks are CR LF; a file may have lone CRs or LFs, each one break.
    QString text = BoardText::withBoardBreaks(rtf.Text());
    bool partial = false;
    if (!keepWithinLimit(text, partial))
        return;

    // A TXT file carries no format: with LoadTxtWithDefaults on the stored defaults replace the
    // current format, otherwise the current one stays.
    if (type == FileType::Txt && m_toggles.isOn(Toggles::LoadTxtWithDefaults))
        RestoreTBDefaults();
    // A QUF file's format is copied only when its font is on the system; after a Yes to the
    // missing-font question the current format stays.
    if (type == FileType::Quf && fontFound)
        CopyRTFFormatToTB();

    // The text's characters stand for its codes; the board holds them in the charset of the
    // font it shows them in, which the steps above may have changed (see TextBoardBuffer).
    m_view.setText(text);
    // Cleared right after the text is set, so the freshly loaded text does not count as an unsaved
    // change.
    m_document.setModified(false);
    // A board that ends up holding a different count of characters than given shows the failure
    // and keeps the empty loaded-file record set above.
    if (m_document.length() != text.size()) {
        showLoadFailure();
        return;
    }
    const QString opened = m_document.TBOpenPath();
    const QString name = m_document.TBOpenName();
    // Emitted only after the length check, so a failed load never reaches the recent list or the
    // caption.
    Q_EMIT fileUsed(opened);
    // The font list follows the family the board actually shows, which the format steps above may
    // have changed.
    m_fontChoice.setChosenName(m_view.font().family());
    m_document.setLoadedFile(opened, name);
    // The next open dialog starts in this file's folder.
    m_document.setTBLoadFolder(folderOf(opened, name));
    setCaption(name, partial);
}

bool TextBoardFiles::loadIntoTwin(FileType type, bool &fontFound)
{
    // Set by chooseFileToLoad or by the caller of LoadTBFile.
    const QString &path = m_document.TBOpenPath();
    RichTextBox &rtf = m_document.TextBoardRTF();
    switch (type) {
    case FileType::Txt:
        // The file's bytes as their Windows-1252 characters: each stands for its code.
        if (!RichTextFile(rtf).LoadFile(path, RichTextFile::Kind::PlainText)) {
            showInvalidFile();
            return false;
        }
        return true;
    case FileType::Quf: {
        // A QUF file is read into the twin as RTF; a file that cannot be read shows the same
        // invalid-file message as a bad TXT.
        if (!RichTextFile(rtf).LoadFile(path, RichTextFile::Kind::Rtf)) {
            showInvalidFile();
            return false;
        }
        // Reset for every QUF load; only a Yes to the missing-font question below sets it, and
        // FileSave_Click then warns before saving over this file.
        m_s.setFontChangedOnLoad(false);
        // The font at the start of the text stands for the whole file, since twinFormatIsUniform
        // later requires one font throughout; a name that cannot be read becomes empty.
        rtf.setSelStart(0);
        const QString name = rtf.SelFontName().value_or(QString());
        // A damaged font is left out of the lists and counts as one that is not installed.
        const bool damaged = m_services.fonts->isDamaged(name);
        // A font counts as found only when it is not damaged and the font list holds it;
        // showFontIndex then shows it in the list.
        fontFound = !damaged && m_fontChoice.FontInCombo(name);
        if (fontFound) {
            m_fontChoice.showFontIndex();
            return true;
        }
        // Yes loads the text in the board's current font with fontFound left false, so LoadTBFile
        // skips CopyRTFFormatToTB; No stops the load with the board already emptied.
        QrvlMsg(messageText({QString(), QStringLiteral("Font: ") + name,
                             damaged ? QStringLiteral("This font is damaged and cannot be shown.")
                                     : QStringLiteral("This font does not exist on your system."),
                             QStringLiteral("It is used by the file you are trying to load."), QString(),
                             appName() + QStringLiteral(" will load this file with current font setting."),
                             QStringLiteral("Load File?")}),
                kYN, messageTitle(" File Font Error"), false, 2, *m_services.messages, m_view.window());
        if (!globals().gMsgResult)
            return false;
        m_s.setFontChangedOnLoad(true);
        return true;
    }
    // Other falls out of the switch to the file-type message.
    case FileType::Other: break;
    }
    QrvlMsg(
        messageText({QString(), QString(), appName() + QStringLiteral(" allows loading from only two types of files."),
                     QStringLiteral("These are:"),
                     QStringLiteral("• *.QUF (") + appName() + QStringLiteral(" Uniform Format files)"),
                     QStringLiteral("• *.TXT (ASCII Text files)"),
                     QStringLiteral("Please select only the above file types for loading.")}),
        kOK, messageTitle(" File Type Error"), false, 1, *m_services.messages, m_view.window());
    return false;
}

bool TextBoardFiles::twinFormatIsUniform()
{
    RichTextBox &rtf = m_document.TextBoardRTF();
    // Selects the whole text so the Sel* getters describe all of it; the format is taken as
    // uniform only when all three yield a value.
    rtf.setSelStart(0);
    rtf.setSelLength(rtf.Text().size());
    return rtf.SelFontSize() && rtf.SelColor() && rtf.SelFontName();
}

bool TextBoardFiles::keepWithinLimit(QString &text, bool &partial)
{
    // Text exactly at the limit still loads whole.
    if (text.size() <= m_s.TBMaxLength())
        return true;
    QrvlMsg(messageText({QString(), QStringLiteral("Size of the file you are trying to load exceeds the"),
                         QStringLiteral("maximum limit (61,440 characters) of the TextBoard."),
                         QStringLiteral("A partial load upto the limit of the TextBoard is possible."), QString(),
                         QStringLiteral("Continue Loading?"), QStringLiteral("• Press Yes to load partial file."),
                         QStringLiteral("• Press No to cancel load.")}),
            kYN, messageTitle(" TextBoard Limit Warning"), false, 1, *m_services.messages, m_view.window());
    // No cancels, leaving the board already emptied by LoadTBFile.
    if (!globals().gMsgResult)
        return false;
    // A cut between the CR and the LF of a line break would leave half a break, which the
    // board reads as a whole one, one character over its limit.
    qsizetype keep = m_s.TBMaxLength();
    // Example: with a limit of 10, a CR at index 9 and an LF at index 10 give keep 9, so the text
    // ends before the CR. text.at(keep) is in range because the text is longer than the limit.
    if (text.at(keep - 1) == QLatin1Char('\r') && text.at(keep) == QLatin1Char('\n'))
        --keep;
    text.truncate(keep);
    // Makes setCaption add the partial-load marker.
    partial = true;
    return true;
}

void TextBoardFiles::RestoreTBDefaults()
{
    // A fresh Settings filled by readTextBoard from the settings store, so the defaults are the
    // stored ones, not the board's current values.
    Settings defaults;
    SettingsAccess access(*m_services.registry);
    SettingsLoad::readTextBoard(access, defaults);
    // takeSettings only stores size, styles, alignment and colour; ApplyTBSettings then shows them
    // on the board, and ApplyTBFont last rebuilds the board's font from m_font.
    m_format.takeSettings(defaults);
    m_fontChoice.setChosenName(defaults.TBFontName);
    m_format.ApplyTBSettings();
    m_fontChoice.selectLastFont();
    m_format.ApplyTBFont();
}

bool TextBoardFiles::CopyRTFFormatToTB()
{
    RichTextBox &rtf = m_document.TextBoardRTF();
    rtf.setSelStart(0);
    rtf.setSelLength(rtf.Text().size());

    // The loader has checked that name, size and colour are the same throughout. The colour is
    // only looked up here: what shows it follows the board when the board takes it, below.
    ColorValue color = rtf.SelColor().value_or(QBColor(0));
    // QBColorIndex finds the colour among the 16 QBColor values; any other colour is replaced
    // after a message.
    if (!QBColorIndex(color)) {
        QrvlMsg(
            messageText({QString(), QString(), QStringLiteral("Font color of the file you are trying to load does"),
                         QStringLiteral("not match the 16 predefined ") + appName() + QStringLiteral(" font colors."),
                         QString(), appName() + QStringLiteral(" will load this file with"),
                         QStringLiteral("the default font color of Black")}),
            kOK, messageTitle(" File Load Error"), false, 1, *m_services.messages, m_view.window());
        color = QBColor(0);
    }
    // Half-even rounding: 10.5 gives 10 and 11.5 gives 12; a size that cannot be read becomes
    // kMin. The result is then held to kMin..kMax with a message naming the bound.
    int size = FontSizeRules::roundHalfEven(rtf.SelFontSize().value_or(FontSizeRules::kMin));
    if (size < FontSizeRules::kMin) {
        showSizeCorrection(true);
        size = FontSizeRules::kMin;
    } else if (size > FontSizeRules::kMax) {
        showSizeCorrection(false);
        size = FontSizeRules::kMax;
    }
    // The board is rebuilt from the current m_font first; the file's size, styles and colour are
    // put over it below.
    m_format.ApplyTBFont();

    const auto bold = rtf.SelBold();
    const auto italic = rtf.SelItalic();
    const auto underline = rtf.SelUnderline();
    const auto strikethrough = rtf.SelStrikeThru();
    const auto alignment = rtf.SelAlignment();
    // Any style or alignment without a single value over the whole text stops here with the
    // generic error; ApplyTBFont has run by then, but none of the file's format is on the board.
    if (!bold || !italic || !underline || !strikethrough || !alignment) {
        QrvlMsg(messageText({QString(), QString(), QStringLiteral("The file you selected could not be loaded"),
                             QStringLiteral("successfully due to unknown reasons."), QString(),
                             QStringLiteral("Please contact the author at ") + ProductInfo::feedbackAddress(),
                             QStringLiteral("with all details of this problem.")}),
                kOK, messageTitle(" Unknown Error"), false, 1, *m_services.messages, m_view.window());
        return false;
    }

    // The board shows whole sizes only, the size the slider is set to below.
    QFont font = m_view.font();
    font.setPointSize(size);
    m_view.setFont(font);
    m_format.SetTBBold(*bold ? 1 : 0);
    m_format.SetTBItalic(*italic ? 1 : 0);
    m_format.SetTBUnderline(*underline ? 1 : 0);
    m_format.SetTBStrikethru(*strikethrough ? 1 : 0);
    // Copies back what the board actually shows, so a style the face forces is recorded in m_font
    // and on its button.
    m_format.keepBoardStyles();
    // Takes the checked colour, or Black after the replacement above.
    m_format.SetTBForeColor(color);
    m_format.SetTBAlignment(*alignment);
    // SetTBBold and its neighbours have given the Zoom view the same styles; the size
    // follows the slider.
    m_font.setSize(size);
    return true;
}

void TextBoardFiles::showSizeCorrection(bool tooSmall)
{
    // The two texts differ only in the bound they name; the caller sets the clamped size
    // afterwards.
    const QStringList text = tooSmall
                                 ? QStringList{QString(),
                                               QString(),
                                               QStringLiteral("Font size of the file you are trying to load is"),
                                               QStringLiteral("smaller than the minimum TextBoard font Size of 8."),
                                               QString(),
                                               appName() + QStringLiteral(" will load this file"),
                                               QStringLiteral("with a font size of 8.")}
                                 : QStringList{QString(),
                                               QString(),
                                               QStringLiteral("Font size of the file you are trying to load"),
                                               QStringLiteral("exceeds the maximum TextBoard font Size of 36."),
                                               QString(),
                                               appName() + QStringLiteral(" will load this file"),
                                               QStringLiteral("with a font size of 36.")};
    QrvlMsg(messageText(text), kOK, messageTitle(" File Load Error"), false, 1, *m_services.messages, m_view.window());
}

void TextBoardFiles::FileSave_Click()
{
    CommonDialogProperties &d = m_cmnDlg;
    d.CancelError = true;
    d.Filter = fileFilter();
    // Index 2 is the TXT filter; a board not loaded from a TXT file offers QUF first.
    d.FilterIndex = m_document.TBLoadedPath().toUpper().endsWith(QLatin1String("TXT")) ? 2 : 1;
    d.FileName = m_document.TBLoadedPath();
    // OverwritePrompt makes the dialog ask before an existing file is replaced; FileMustExist is
    // left out so a new name is allowed.
    d.Flags = CdlFlags::OverwritePrompt | CdlFlags::HideReadOnly;
    d.InitDir = m_document.TBSaveFolder();
    d.DialogTitle = QStringLiteral("Save Text in File");
    if (m_services.dialog->ShowSave(d) != DialogResult::Confirmed)
        return;
    const QString path = d.FileName;
    const QString fileTitle = fileTitleOf(path);

    // Kept so that a failed write can put the flag back.
    const bool fontChangedBefore = m_s.FontChangedOnLoad();
    // Only saving over the very file whose font was replaced on load warns; saving anywhere else
    // clears the flag without asking.
    if (m_s.FontChangedOnLoad() && path == m_document.TBLoadedPath()) {
        QrvlMsg(messageText({QString(), QString(), QStringLiteral("The font settings of this file"),
                             QStringLiteral("was changed while loading it."),
                             QStringLiteral("Saving this file will overwrite"),
                             QStringLiteral("it's original font settings."), QString(), QStringLiteral("Save File?")}),
                kYN, messageTitle(" File Save Warning"), false, 1, *m_services.messages, m_view.window());
        // No leaves both the flag and the file as they were.
        if (!globals().gMsgResult)
            return;
    } else {
        m_s.setFontChangedOnLoad(false);
    }

    RichTextBox &rtf = m_document.TextBoardRTF();
    RichTextFile file(rtf);
    bool saved = false;
    // The format follows the chosen name's ending, not the filter index: a title ending in TXT is
    // written as plain text in the board font's charset, anything else as RTF.
    if (fileTitle.toUpper().endsWith(QLatin1String("TXT"))) {
        // The twin takes the board's text without format, and the plain write reads it from there.
        rtf.setText(m_document.Text());
        saved = file.SaveFile(path, RichTextFile::Kind::PlainText, m_font.charset());
    } else {
        // The whole text goes into the twin with the board's font, styles, colour and alignment
        // applied over it.
        m_format.CopyTBFormatToRTF(true);
        saved = file.SaveFile(path, RichTextFile::Kind::Rtf);
    }
    if (!saved) {
        // Nothing was written over the old file; the board still holds unsaved text.
        m_s.setFontChangedOnLoad(fontChangedBefore);
        showSaveFailure(path, file.errorString());
        return;
    }

    // After a good write the saved file becomes the loaded one, so a later load of it goes through
    // CheckLoadedFile and the next save dialog starts in its folder.
    Q_EMIT fileUsed(path);
    m_document.setLoadedFile(path, fileTitle);
    m_document.setTBSaveFolder(folderOf(path, fileTitle));
    setCaption(fileTitle);
    m_document.setModified(false);
}

void TextBoardFiles::setCaption(const QString &fileTitle, bool partial)
{
    // Gives appName() + " :  " + title, with " (PARTIALLY LOADED!)" only after a trimmed load;
    // saves never pass partial.
    QString caption = appName() + QStringLiteral(" :  ") + fileTitle;
    if (partial)
        caption += QStringLiteral(" (PARTIALLY LOADED!)");
    Q_EMIT captionChanged(caption);
}

void TextBoardFiles::showInvalidFile()
{
    QrvlMsg(messageText({QString(), QString(), QStringLiteral("The file you selected could not be loaded successfully"),
                         QStringLiteral("It does not seem to be a valid .QUF or .TXT file.")}),
            kOK, messageTitle(" File Load Error"), false, 1, *m_services.messages, m_view.window());
}

void TextBoardFiles::showLoadFailure()
{
    QrvlMsg(
        messageText({QString(), QStringLiteral("The file you selected could not be loaded successfully."), QString(),
                     QStringLiteral("This may happen sometimes if the size of the file"),
                     QStringLiteral("being opened is large and the text volume exceeds"),
                     QStringLiteral("the 64 KB memory threshold of the TextBoard."), QString(),
                     QStringLiteral("Try closing ") + appName() + QStringLiteral(" and reloading the file again.")}),
        kOK, messageTitle(" File Load Error"), false, 1, *m_services.messages, m_view.window());
}

void TextBoardFiles::showSaveFailure(const QString &path, const QString &reason)
{
    // A long path is cut, so that the reason and the last line still show in the box.
    QrvlMsg(messageText(fitMessageLines(
                {QString(), QString(), QStringLiteral("The text could not be saved in the file"), path, QString(),
                 reason, QString(), QStringLiteral("The file on disk, if there was one, has not been changed.")})),
            kOK, messageTitle(" File Save Error"), false, 1, *m_services.messages, m_view.window());
}
