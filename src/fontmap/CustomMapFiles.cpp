/*
 * Wraps the file side of custom maps: choosing a file to load or save, reading and validating one,
 * and writing one. The two choose methods fill the shared CommonDialogProperties, run the open or
 * save dialog, and return the chosen name, or nothing on cancel. read opens the file through the
 * slot, parses those bytes with QcmFormat and, on failure, closes the slot and shows a load error.
 * write serializes the cells, replaces the file and then opens the saved path in the slot. Every
 * message goes through the shared Messages object, modal over the window the caller passes.
 */
#include "fontmap/CustomMapFiles.h"

#include "core/GlobalDeclarations.h"
#include "platform/CommonDialog.h"
#include "platform/FileReplace.h"
#include "platform/QcmFile.h"
#include "widgets/Message.h"

namespace {

// The filter is rebuilt from the application name on each call, as one description and pattern
// pair split by '|'.
QString mapFilter()
{
    return globals().gAppName + QStringLiteral(" Custom Map Files (*.QCM)|*.qcm");
}

} // namespace

CustomMapFiles::CustomMapFiles(CustomMapFileSlot &slot, CommonDialog &dialog, CommonDialogProperties &cmnDlg,
                               Messages &messages)
    : m_slot(slot)
    , m_dialog(dialog)
    , m_cmnDlg(cmnDlg)
    , m_messages(messages)
{
}

std::optional<QString> CustomMapFiles::chooseToLoad(const QString &folder)
{
    // The properties object belongs to the window and is reused between dialogs, so each field the
    // open dialog reads is set here. FileName is cleared so that no earlier choice is offered.
    CommonDialogProperties &d = m_cmnDlg;
    d.CancelError = true;
    d.Filter = mapFilter();
    d.Flags = CdlFlags::FileMustExist | CdlFlags::PathMustExist | CdlFlags::HideReadOnly;
    d.InitDir = folder;
    d.DialogTitle = QStringLiteral("Load a Custom Map");
    d.FileName.clear();
    if (m_dialog.ShowOpen(d) != DialogResult::Confirmed)
        return std::nullopt;
    return d.FileName;
}

std::optional<QString> CustomMapFiles::chooseToSave(const QString &current, const QString &folder)
{
    CommonDialogProperties &d = m_cmnDlg;
    d.CancelError = true;
    d.Filter = mapFilter();
    // FilterIndex 1 picks the first, and only, filter entry.
    d.FilterIndex = 1;
    d.FileName = current;
    d.Flags = CdlFlags::OverwritePrompt | CdlFlags::HideReadOnly;
    d.InitDir = folder;
    d.DialogTitle = QStringLiteral("Save Custom Map As");
    if (m_dialog.ShowSave(d) != DialogResult::Confirmed)
        return std::nullopt;
    return d.FileName;
}

std::optional<CustomMapCells> CustomMapFiles::read(const QString &path, QWidget *window)
{
    // A file that changes after it was read cannot bring in anything that was not validated.
    QString error;
    // The slot returns the file's bytes, or nothing with `error` filled. Only these bytes are
    // parsed and returned, so the cells handed back are exactly the ones that were validated.
    const std::optional<QByteArray> bytes = m_slot.open(path, &error);
    // A failed open and a parse result without cells both end as nothing here, and both lead to
    // the same error.
    std::optional<CustomMapCells> cells = bytes ? QcmFormat::parse(*bytes).cells : std::nullopt;
    if (!cells) {
        // The slot is closed so that it does not go on holding a file that could not be loaded.
        m_slot.close();
        const QString appName = globals().gAppName;
        // Empty strings become blank lines in the message box.
        const QString none;
        QrvlMsgOK({none, path, QStringLiteral("This ") + appName + QStringLiteral(" Custom Map is unloadable."), none,
                   QStringLiteral("It has either become corrupt"), QStringLiteral("or has been manually edited."), none,
                   appName + QStringLiteral(" cannot load this Map.")},
                  messageTitle(" Custom Map Load Error"), m_messages, window);
    }
    return cells;
}

bool CustomMapFiles::write(const QString &path, const CustomMapCells &cells, QWidget *window)
{
    QString error;
    if (!replaceFileContents(path, QcmFormat::serialize(cells), &error)) {
        // A long path is cut, so that the reason and the last line still show in the box.
        QrvlMsg(
            messageText(fitMessageLines(
                {QString(), QString(), QStringLiteral("The Custom Map could not be saved in the file"), path, QString(),
                 error, QString(), QStringLiteral("The file on disk, if there was one, has not been changed.")})),
            QStringLiteral("OK"), messageTitle(" Custom Map Save Error"), false, 1, m_messages, window);
        return false;
    }
    // On success the slot then holds the newly saved file; the result depends only on the write.
    m_slot.open(path, &error);
    return true;
}

void CustomMapFiles::close()
{
    m_slot.close();
}

void CustomMapFiles::showAlreadyLoaded(const QString &path, QWidget *window) const
{
    const QString none;
    QrvlMsgOK({none, none, none, path, none, QStringLiteral("This Custom Map is already loaded.")},
              messageTitle(" Custom Map Load Error"), m_messages, window);
}
