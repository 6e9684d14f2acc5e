// Replacing a file the user named (a TXT, QUF or QCM save): what is not a regular file is
// refused and left as it is, links are followed, modes are kept, and the temporary file of a
// save that was killed is removed by the next save, never a file of the user's.
#include "support/TestMain.h"

#include "platform/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(native(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// Every name in a folder, whatever it names.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestFileReplace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void whatIsNoRegularFileIsRefused_data();
    void whatIsNoRegularFileIsRefused();
    void linkIsFollowed();
    void newAndOldFilesKeepTheirModes_data();
    void newAndOldFilesKeepTheirModes();
    void killedSaveIsClearedByTheNext();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileReplace::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileReplace::whatIsNoRegularFileIsRefused_data()
{
    QTest::addColumn<QString>("kind"); // what the target is
    QTest::addColumn<bool>("linked");  // the name is a link to it
    QTest::addColumn<QString>("reason");

    QTest::newRow("a named pipe") << "pipe" << false << "Not a regular file";
    QTest::newRow("a link to a named pipe") << "pipe" << true << "Not a regular file";
    QTest::newRow("a device") << "device" << false << "Not a regular file";
    QTest::newRow("a link to a device") << "device" << true << "Not a regular file";
    QTest::newRow("a folder") << "folder" << false << "Is a directory";
    QTest::newRow("a link to a folder") << "folder" << true << "Is a directory";
}

void TestFileReplace::whatIsNoRegularFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, linked);
    QFETCH(QString, reason);

    // The thing itself sits in a folder of its own, so that a link's folder shows anything a
    // save would leave beside the link.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("things")));
    const QString thing = m_dir->filePath(QStringLiteral("things/x.TXT"));
    if (kind == QLatin1String("pipe")) {
        QVERIFY(::mkfifo(native(thing).constData(), 0600) == 0);
    } else if (kind == QLatin1String("device")) {
        // The same device as /dev/null, made here: were it replaced, nothing of the system's is.
        if (::mknod(native(thing).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("this user cannot make device nodes");
    } else {
        QVERIFY(QDir().mkdir(thing));
    }
    const mode_t type = modeOf(thing) & S_IFMT;
    const QString saved = linked ? m_dir->filePath(QStringLiteral("x.TXT")) : thing;
    if (linked)
        QVERIFY(QFile::link(thing, saved));
    const QStringList before = entries(m_dir->path()) + entries(m_dir->filePath(QStringLiteral("things")));

    QString error;
    QVERIFY(!replaceFileContents(saved, "text", &error));
    QCOMPARE(error, reason);
    QCOMPARE(modeOf(thing) & S_IFMT, type);
    if (linked)
        QCOMPARE(QFileInfo(saved).symLinkTarget(), thing);
    QCOMPARE(entries(m_dir->path()) + entries(m_dir->filePath(QStringLiteral("things"))), before);
}

void TestFileReplace::linkIsFollowed()
{
    // A file kept elsewhere and linked into the folder the user works in: its content is
    // replaced, and the link stays a link.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("kept")));
    const QString file = m_dir->filePath(QStringLiteral("kept/notes.QUF"));
    writeAll(file, "old");
    const QString first = m_dir->filePath(QStringLiteral("notes.QUF"));
    const QString second = m_dir->filePath(QStringLiteral("again.QUF"));
    QVERIFY(QFile::link(QStringLiteral("kept/notes.QUF"), first)); // relative, as ln -s makes them
    QVERIFY(QFile::link(first, second));

    QString error;
    QVERIFY2(replaceFileContents(second, "new", &error), qPrintable(error));
    QCOMPARE(readAll(file), QByteArray("new"));
    QVERIFY(QFileInfo(first).isSymLink());
    QVERIFY(QFileInfo(second).isSymLink());
    QCOMPARE(entries(m_dir->filePath(QStringLiteral("kept"))), QStringList{QStringLiteral("notes.QUF")});
}

void TestFileReplace::newAndOldFilesKeepTheirModes_data()
{
    QTest::addColumn<int>("before"); // the file's mode; 0: there is no file yet
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("after");

    QTest::newRow("a new file") << 0 << 022 << 0644;
    QTest::newRow("a new file, private umask") << 0 << 077 << 0600;
    QTest::newRow("a private file") << 0600 << 022 << 0600;
    QTest::newRow("a file shared with the group") << 0664 << 077 << 0664;
}

void TestFileReplace::newAndOldFilesKeepTheirModes()
{
    QFETCH(int, before);
    QFETCH(int, umask);
    QFETCH(int, after);

    const QString path = m_dir->filePath(QStringLiteral("letter.TXT"));
    if (before) {
        writeAll(path, "old");
        QVERIFY(::chmod(native(path).constData(), mode_t(before)) == 0);
    }
    const mode_t old = ::umask(mode_t(umask));
    QString error;
    const bool saved = replaceFileContents(path, "new", &error);
    ::umask(old);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(readAll(path), QByteArray("new"));
    QCOMPARE(int(modeOf(path) & 07777), after);
}

void TestFileReplace::killedSaveIsClearedByTheNext()
{
    const QString folder = m_dir->path();
    const QString path = m_dir->filePath(QStringLiteral("x.TXT"));
    writeAll(path, "old text");
    // The user's own files, whose names begin as a save's temporary file does, and one that a
    // save of another file in the folder is writing.
    const QStringList users{QStringLiteral("x.TXT.tmp"),
                            QStringLiteral("x.TXT.tmp.bak"),
                            QStringLiteral("x.TXT.tmpl-notes"),
                            QStringLiteral("x.TXT.tmp-notes"),
                            QStringLiteral("x.TXT.tmp-abcdefghijkl.old"),
                            QStringLiteral("x.TXT.tmp-ABCDEFGHIJKL"),
                            QStringLiteral("x.TXT.backup"),
                            QStringLiteral("y.TXT.tmp-abcdefghijkl")};
    for (const QString &name : users)
        writeAll(m_dir->filePath(name), name.toUtf8());
    // A save of this file that another running program is in the middle of: it holds its
    // temporary file.
    const QString live = m_dir->filePath(QStringLiteral("x.TXT.tmp-l1vel1vel1ve"));
    writeAll(live, "half");
    const int liveFd = ::open(native(live).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(liveFd >= 0 && ::flock(liveFd, LOCK_EX) == 0);
    const QStringList before = entries(folder);

    // A save killed between writing its temporary file and renaming it over the file.
    QProcess killed;
    killed.start(QStringLiteral(QUORVIL_TEST_BINARY_DIR "/savefile"), {path, QStringLiteral("100000")});
    QVERIFY(killed.waitForFinished(60000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    QCOMPARE(readAll(path), QByteArray("old text"));
    QStringList left = entries(folder);
    for (const QString &name : before)
        left.removeOne(name);
    QCOMPARE(left.size(), 1);

    // The next save of the file removes what the killed one left, and nothing else.
    QString error;
    QVERIFY2(replaceFileContents(path, "new text", &error), qPrintable(error));
    QCOMPARE(readAll(path), QByteArray("new text"));
    QCOMPARE(entries(folder), before);
    for (const QString &name : users)
        QCOMPARE(readAll(m_dir->filePath(name)), name.toUtf8());
    QCOMPARE(readAll(live), QByteArray("half"));
    ::close(liveFd);
}

QUORVIL_TEST_MAIN(TestFileReplace)
#include "tst_filereplace.moc"
