#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own texts (the file, print, font and colour dialogs, a text box's context menu) in the
// desktop's language: Qt's `qtbase` translation for the current locale, from Qt's translations
// folder, where one is installed (Debian's qt6-translations-l10n). The program's own texts are
// its own and are not translated. Returns the translator installed (owned by `app`), or nullptr
// when there is no translation for the locale.
QTranslator *installQtTranslation(QCoreApplication &app);
