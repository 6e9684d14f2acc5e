#pragma once

#include "core/GlobalDeclarations.h"
#include "platform/PlatformSetup.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>

// A private world for one test program, set up before the QApplication exists:
// the offscreen platform with a chosen screen, and private XDG config, data and
// documents folders, so no test reads or writes the user's own settings.
struct TestScreen
{
    int width = 1024;
    int height = 768;
    int logicalDpi = 96;
};

namespace TestEnvironment {

void setUp(const TestScreen &screen);
QString root();                              // the private folder that holds everything below
QString configHome();                        // $XDG_CONFIG_HOME
QString documentsDir();                      // the documents folder QStandardPaths reports
QString settingsFile();                      // the settings store's file
QByteArray settingsBytes();                  // its bytes, or "<no store>"
void writeSettings(const QByteArray &bytes); // replaces the store's file with these bytes
void clearSettings();                        // removes the store (and its lock and backups)
// A fontconfig configuration of the test's own (FONTCONFIG_FILE): the system's fonts and copies
// of these font files in a private folder, with a private cache. Call before setUp, so that
// fontconfig, Qt and the font catalog read it, and so do the programs the test starts.
void useFontConfiguration(const QStringList &fontFiles);
// Makes these font files visible to fontconfig and Qt for this process; call after setUp.
void addFonts(const QStringList &fontFiles);

} // namespace TestEnvironment

// A test program whose world is prepared by the statements given (before the QApplication
// exists).
#define QUORVIL_TEST_MAIN_PREPARED(TestClass, ...)                                                                     \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        __VA_ARGS__;                                                                                                   \
        QApplication app(argc, argv);                                                                                  \
        GlobalDeclarations program;                                                                                    \
        QApplication::setQuitOnLastWindowClosed(false);                                                                \
        TestClass tc;                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#define QUORVIL_TEST_MAIN_SCREEN(TestClass, ...)                                                                       \
    QUORVIL_TEST_MAIN_PREPARED(TestClass, TestEnvironment::setUp(TestScreen{__VA_ARGS__}))

#define QUORVIL_TEST_MAIN(TestClass) QUORVIL_TEST_MAIN_SCREEN(TestClass, 1024, 768, 96)

// A screen, with font files of the tests' own (paths, e.g. QUORVIL_TEST_FONTS "/x.ttf") made
// visible to fontconfig and Qt before the QApplication exists.
#define QUORVIL_TEST_MAIN_SCREEN_WITH_FONTS(TestClass, screen, ...)                                                    \
    QUORVIL_TEST_MAIN_PREPARED(TestClass, TestEnvironment::setUp(screen);                                              \
                               TestEnvironment::addFonts(QStringList{__VA_ARGS__}))

// The default screen, under a fontconfig configuration of the test's own that adds font files.
#define QUORVIL_TEST_MAIN_WITH_FONT_CONFIGURATION(TestClass, ...)                                                      \
    QUORVIL_TEST_MAIN_PREPARED(TestClass, TestEnvironment::useFontConfiguration(QStringList{__VA_ARGS__});             \
                               TestEnvironment::setUp(TestScreen{}))

// The default screen, with font files of the tests' own.
#define QUORVIL_TEST_MAIN_WITH_FONTS(TestClass, ...)                                                                   \
    QUORVIL_TEST_MAIN_SCREEN_WITH_FONTS(TestClass, TestScreen{}, __VA_ARGS__)
