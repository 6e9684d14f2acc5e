/*
 * Gives one test process a private world under a temporary root. setUp creates home/Documents,
 * config, data and runtime folders and points HOME and the XDG variables at them. It writes
 * user-dirs.dirs so the documents folder resolves, and, unless another platform was named, selects
 * the offscreen platform with a generated screen file. The other functions return paths in that
 * root, read, replace or remove the settings store, and provide private fonts. setUp has to run
 * before the QApplication exists, because the environment it sets is read then.
 */
#include "support/TestMain.h"

#include "platform/PlatformSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

QTemporaryDir &privateRoot()
{
    // The XXXXXX becomes a unique suffix; the static folder is made on first use and removed with
    // its contents when the process exits.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorvil-test-XXXXXX"));
    return dir;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

} // namespace

namespace TestEnvironment {

void setUp(const TestScreen &screen)
{
    const QString base = root();
    QDir().mkpath(base + QStringLiteral("/home/Documents"));
    QDir().mkpath(base + QStringLiteral("/config"));
    QDir().mkpath(base + QStringLiteral("/data"));
    QDir().mkpath(base + QStringLiteral("/runtime"));
    // Owner-only access (0700), which Qt expects of XDG_RUNTIME_DIR.
    QFile::setPermissions(base + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", (base + QStringLiteral("/home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (base + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (base + QStringLiteral("/runtime")).toLocal8Bit());
    // The documents entry is read from this file in XDG_CONFIG_HOME, so documentsDir() is the
    // folder reported.
    writeFile(configHome() + QStringLiteral("/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");

    // A test run under a real display (QT_QPA_PLATFORM=xcb) keeps it; otherwise the
    // offscreen platform gets the screen the test asked for.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Only an unset value or exactly "offscreen" is replaced; a value with options, such as
    // "offscreen:x", is kept. With TestScreen{1280, 1024, 120} the file reads width 1280, height
    // 1024, logicalDpi 120.
    if (platform.isEmpty() || platform == "offscreen") {
        const QString json = base + QStringLiteral("/screen.json");
        writeFile(json,
                  QStringLiteral(R"({"screens":[{"name":"test","x":0,"y":0,"width":%1,"height":%2,"logicalDpi":%3}]})")
                      .arg(screen.width)
                      .arg(screen.height)
                      .arg(screen.logicalDpi)
                      .toUtf8());
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + json).toLocal8Bit());
    }
    // Called last, once every variable above is set.
    preparePlatform();
}

QString root()
{
    return privateRoot().path();
}

QString configHome()
{
    return root() + QStringLiteral("/config");
}

QString documentsDir()
{
    return root() + QStringLiteral("/home/Documents");
}

QString settingsFile()
{
    return configHome() + QStringLiteral("/Quorvil/Quorvil.reg");
}

QByteArray settingsBytes()
{
    QFile f(settingsFile());
    // A missing or unreadable store gives "<no store>", which no empty file could be mistaken for.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no store>");
}

void writeSettings(const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile f(settingsFile());
    // A failed open or a short write aborts the test program.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("Cannot write the settings file %s", qPrintable(settingsFile()));
}

void useFontConfiguration(const QStringList &fontFiles)
{
    const QString folder = root() + QStringLiteral("/fontconfig");
    QDir().mkpath(folder + QStringLiteral("/fonts"));
    for (const QString &file : fontFiles) {
        // QFile::copy does not overwrite, so two font files with the same name abort.
        if (!QFile::copy(file, folder + QStringLiteral("/fonts/") + QFileInfo(file).fileName()))
            qFatal("Cannot copy the test font %s", qPrintable(file));
    }
    // The cache folder comes before the system's configuration, whose own cache folders would
    // otherwise take the cache of the private fonts (root writes into /var/cache/fontconfig).
    writeFile(folder + QStringLiteral("/fonts.conf"),
              QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                             "  <cachedir>%1/cache</cachedir>\n"
                             "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                             "  <dir>%1/fonts</dir>\n</fontconfig>\n")
                  .arg(folder.toHtmlEscaped())
                  .toUtf8());
    // Set before fontconfig starts, so this process and the programs it starts read this file.
    qputenv("FONTCONFIG_FILE", (folder + QStringLiteral("/fonts.conf")).toLocal8Bit());
}

void addFonts(const QStringList &fontFiles)
{
    for (const QString &file : fontFiles) {
        if (!addPrivateFontFile(file))
            qFatal("Cannot add the test font %s", qPrintable(file));
    }
}

void clearSettings()
{
    // Removes the whole Quorvil folder under the config home, with every file in it.
    QDir(configHome() + QStringLiteral("/Quorvil")).removeRecursively();
}

} // namespace TestEnvironment
