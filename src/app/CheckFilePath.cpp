/*
 * Asks FileChecks about the drive, the folder and the file in turn, and turns the first failure
 * into an OK-only message; the path is split once, so the folder and the name in the wording match
 * what was checked.
 */
#include "app/CheckFilePath.h"

#include "platform/FileChecks.h"
#include "rules/app/PathParts.h"
#include "widgets/Message.h"

bool CheckFilePath(FileChecks &checks, const QString &path, const QString &title, Messages &messages, QWidget *window)
{
    const PathParts parts = splitPath(path);
    const QString drive = driveOf(path);
    const QString none;
    // A drive state of 0 means no such drive and 1 means no disk in it; any other value lets the
    // folder check run.
    switch (checks.DriveState(drive)) {
    case 0:
        QrvlMsgOK({none, none, none, none, QStringLiteral("Drive ") + drive + QStringLiteral(" does not exist.")},
                  title, messages, window);
        return false;
    case 1:
        QrvlMsgOK({none, none, none, none, QStringLiteral("There is no disk in Drive ") + drive}, title, messages,
                  window);
        return false;
    default: break;
    }
    if (!checks.FolderExists(parts.folder)) {
        // The folder and file texts go through fitMessageLines, while the drive texts are passed
        // as five fixed lines with the text last.
        QrvlMsgOK(fitMessageLines({none, none, QStringLiteral("Folder"), none, parts.folder, none,
                                   QStringLiteral("does not exist.")}),
                  title, messages, window);
        return false;
    }
    if (!checks.FileExists(path)) {
        QrvlMsgOK(fitMessageLines({none, none, QStringLiteral("File '") + parts.name + QLatin1Char('\''), none,
                                   QStringLiteral("does not exist in"), none, parts.folder}),
                  title, messages, window);
        return false;
    }
    return true;
}
