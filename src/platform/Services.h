#pragma once

class DisplayService;
class FileChecks;
class UserName;
class Shell;
class Registry;
class FontCatalog;
class CodePage;
class CommonDialog;
class Clipboard;
class KeyboardLocks;
class Messages;

// The operating-system services a window may call, handed down from the composition
// root (main(), or a test with fakes). The bundle owns nothing.
struct Services
{
    DisplayService *display = nullptr;
    FileChecks *fileChecks = nullptr;
    UserName *userName = nullptr;
    Shell *shell = nullptr;
    Registry *registry = nullptr;
    FontCatalog *fonts = nullptr;
    CodePage *codePage = nullptr;
    CommonDialog *dialog = nullptr;
    Clipboard *clipboard = nullptr;
    KeyboardLocks *keyboardLocks = nullptr;
    // The message box; the main window brings its own, coloured by its FontMap, when none is given.
    Messages *messages = nullptr;
};
