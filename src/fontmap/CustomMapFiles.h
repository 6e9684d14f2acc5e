#pragma once

#include "rules/fonts/QcmFormat.h"

#include <QString>

#include <optional>

class CommonDialog;
class CustomMapFileSlot;
class Messages;
class QWidget;
struct CommonDialogProperties;

// The custom map files, for the main window's loads and the editor's saves: the "Load a
// Custom Map" and "Save Custom Map As" dialogs, reading a *.QCM file through the custom map
// file slot and validating it, and writing one. Failures are told to the user in the
// program's messages, modal over the window the caller names.
class CustomMapFiles final
{
    Q_DISABLE_COPY_MOVE(CustomMapFiles)

public:
    // `cmnDlg`: the common dialog properties of the window the dialogs belong to.
    CustomMapFiles(CustomMapFileSlot &slot, CommonDialog &dialog, CommonDialogProperties &cmnDlg, Messages &messages);

    // The map file the user chooses to load, starting in `folder`; nothing when cancelled.
    std::optional<QString> chooseToLoad(const QString &folder);
    // The file the user chooses to save the map as, offering `current` and starting in
    // `folder`; nothing when cancelled.
    std::optional<QString> chooseToSave(const QString &current, const QString &folder);

    // Reads the map at `path` through the slot and validates it: its cells, with the file left
    // open in the slot; or nothing, after the slot was closed and the load error was shown,
    // when the file cannot be read or holds no valid map. The map is validated and used from
    // the same bytes, read once.
    std::optional<CustomMapCells> read(const QString &path, QWidget *window);
    // Writes the cells to `path`, replacing the old file only once the whole new one is
    // written; the saved file is then the one the slot holds. False, after the save error was
    // shown, when it cannot be written: the file on disk is as it was.
    bool write(const QString &path, const CustomMapCells &cells, QWidget *window);
    // Closes the file the slot holds.
    void close();

    // The message for a map that is chosen again while it is loaded.
    void showAlreadyLoaded(const QString &path, QWidget *window) const;

private:
    CustomMapFileSlot &m_slot;
    CommonDialog &m_dialog;
    CommonDialogProperties &m_cmnDlg;
    Messages &m_messages;
};
