/*
 * Tests how the settings store's file is read when its bytes come in other forms, how a save that
 * cannot be written is reported, how exit gives up a store whose lock another process holds, and
 * how two running programs merge their recent-file lists. Each test builds a MainWindowFixture,
 * prepares the store's file or its folder on disk, queues answers in a MessageDriver before the
 * call that shows a message, then starts or closes the window. It then checks the messages seen
 * and the bytes left in the store. Failure messages are compared line by line through linesOf and
 * notSavedLines.
 */
#include "support/FilePermissions.h"
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/SmallFileSystem.h"
#include "support/TestMain.h"

#include "core/RegistryFunctions.h"
#include "core/SettingsLayout.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringEncoder>

#include <optional>

namespace {

// The helper programs (registryclient, quorvilinstance) are found by appending the name to the
// test binary folder given at build time.
QString helper(const char *name)
{
    return QStringLiteral(QUORVIL_TEST_BINARY_DIR "/") + QString::fromLatin1(name);
}

// The absolute folder of the settings file: the read-only and full-disk cases act on it, and each
// failure message is expected to name it.
QString storeFolder()
{
    return QFileInfo(TestEnvironment::settingsFile()).absolutePath();
}

const QString &mruKey()
{
    // Built once, on the first call, and reused by every test after that.
    static const QString key = SettingsLayout::keyPath(QStringLiteral("MRU"));
    return key;
}

// Reads the MRU value whose name is the rank as a decimal ("1", "2", ...). The last test expects a
// rank with no entry to read as an empty string.
QString storedRecentFile(Registry &store, int rank)
{
    return regToText(RegistryFunctions(store).QueryValue(HKEY_CURRENT_USER, mruKey(), QString::number(rank)));
}

// The store's message, as its lines (the folder without the places where it may break).
QStringList linesOf(const MessageDriver::Seen &message)
{
    // The copy leaves the message untouched. Lines are split on CR alone, so a text that starts
    // with CR gives an empty first line.
    return QString(message.text).remove(QChar(0x200B)).split(QLatin1Char('\r'));
}

QStringList notSavedLines(const QString &folder, const QString &reason)
{
    // Seven lines: the empty first and fifth entries stand for the CR at the text's start and the
    // blank line before the second sentence.
    return {QString(),
            QStringLiteral("The settings file Quorvil.reg in the folder"),
            folder,
            QStringLiteral("could not be saved: ") + reason + QLatin1Char('.'),
            QString(),
            QStringLiteral("It is kept as it was, without the settings"),
            QStringLiteral("changed since it was last saved.")};
}

// Something to save at exit: a file opened, and the window moved.
void changeWhatTheExitSaves(MainWindowFixture &f)
{
    pushRecentFile(f.state().FileMRUList, TestEnvironment::documentsDir() + QStringLiteral("/new.txt"));
    // A shift of (7, 5) from the stored position gives the exit a changed window position to save,
    // along with the new recent file.
    f.window().move(f.window().pos() + QPoint(7, 5));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestStoreFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readableStoresAreRead_data();
    void readableStoresAreRead();
    void failedSaveIsToldOnce_data();
    void failedSaveIsToldOnce();
    void exitGivesUpALockedStore();
    void twoRunningProgramsKeepBothRecentFiles();
};

// Each row rewrites the store's bytes in another form. The "read" column tells whether the recent
// file set before rewriting must be read back.
void TestStoreFaults::readableStoresAreRead_data()
{
    QTest::addColumn<QString>("form"); // how the store's file was rewritten
    QTest::addColumn<bool>("read");

    QTest::newRow("exported by the Windows registry editor") << "windows" << true;
    QTest::newRow("UTF-8 byte-order mark") << "bom" << true;
    QTest::newRow("CR line ends") << "cr" << true;
    QTest::newRow("closing blank line trimmed") << "trimmed" << true;
    QTest::newRow("cut inside its last line") << "cut" << false;
}

void TestStoreFaults::readableStoresAreRead()
{
    QFETCH(QString, form);
    QFETCH(bool, read);

    MainWindowFixture f;
    // Accented, dash and CJK characters take two- and three-byte UTF-8 sequences, so a form that
    // spoils the encoding loses this entry.
    const QString recent = QStringLiteral("/home/ann/Caf\u00e9 \u2013 \u6f22\u5b57.txt");
    RegistryFunctions(f.registry).SetKeyValue(HKEY_CURRENT_USER, mruKey(), QStringLiteral("1"), recent, REG_SZ);
    QByteArray bytes = TestEnvironment::settingsBytes();
    // Every rewrite below relies on this layout. For example, replace(0, 8) swaps exactly the
    // eight characters "REGEDIT4", and the chops count from the final "\n\n".
    QVERIFY(bytes.startsWith("REGEDIT4\n\n") && bytes.endsWith("\n\n"));
    if (form == QLatin1String("windows")) {
        QString text = QString::fromUtf8(bytes);
        text.replace(0, 8, QStringLiteral("Windows Registry Editor Version 5.00"));
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QStringEncoder utf16(QStringEncoder::Utf16LE);
        // The FF FE byte-order mark is put before the UTF-16LE text, with CR LF line ends and the
        // newer header line.
        bytes = QByteArray("\xff\xfe") + QByteArray(utf16(text));
    } else if (form == QLatin1String("bom")) {
        bytes.prepend("\xef\xbb\xbf");
    } else if (form == QLatin1String("cr")) {
        // Every LF becomes a lone CR, including the two at the end.
        bytes.replace('\n', '\r');
    } else if (form == QLatin1String("trimmed")) {
        bytes.chop(1);
    } else {
        // Dropping three bytes removes both closing newlines and the last character of the last
        // line, which leaves a value cut short.
        bytes.chop(3);
    }
    TestEnvironment::writeSettings(bytes);

    MessageDriver driver;
    // A damaged store brings two messages, answered in this order: Ok, then Yes. They are queued
    // before start because they come during it.
    if (!read)
        driver.ok().yes();
    QVERIFY(f.start());
    if (read) {
        QCOMPARE(driver.count(), 0);
        QCOMPARE(f.state().FileMRUList(1).path(), recent);
    } else {
        QCOMPARE(driver.count(), 2);
        COMPARE_MESSAGE(driver.seen().constFirst(), QStringLiteral("Quorvil Settings File Error"));
        QVERIFY(driver.seen().constFirst().text.contains(QStringLiteral("is damaged and could not be read.")));
    }
    changeWhatTheExitSaves(f);
    f.window().close();

    // Whatever was read, the store is written back in the program's own layout.
    const QByteArray written = TestEnvironment::settingsBytes();
    QVERIFY(written.startsWith("REGEDIT4\n\n"));
    QVERIFY(written.endsWith("\n\n"));
    // The recent file survives only when the store was read. A damaged store is written back
    // without it.
    QCOMPARE(written.contains(recent.toUtf8()), read);
}

void TestStoreFaults::failedSaveIsToldOnce_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");

    QTest::newRow("read-only folder") << "read-only"
                                      << "Permission denied";
    QTest::newRow("full disk") << "full"
                               << "No space left on device";
    QTest::newRow("linked into a folder that is gone") << "gone"
                                                       << "No such file or directory";
}

// Each fault makes the exit's save fail. The program must show exactly one Ok message that names
// the folder and the system's reason, and it must leave the old file as it was.
void TestStoreFaults::failedSaveIsToldOnce()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);

    MainWindowFixture f;
    const QString folder = storeFolder();
    const QByteArray before = TestEnvironment::settingsBytes();
    // The lock file lies beside the store, with ".lock" added to its name.
    const QByteArray lock = QFile::encodeName(TestEnvironment::settingsFile() + QStringLiteral(".lock"));
    std::optional<SmallFileSystem> disk;
    std::optional<ObeyFilePermissions> obey;
    // A path inside a folder that does not exist. The store becomes a symbolic link to it.
    const QString gone = TestEnvironment::root() + QStringLiteral("/gone/quorvil.reg");
    if (fault == QLatin1String("read-only")) {
        obey.emplace();
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // If a file can still be created in the folder after write permission is taken away, the
        // fault cannot be produced. Write permission is given back and the row is skipped.
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this user writes into read-only folders");
        }
    } else if (fault == QLatin1String("full")) {
        disk.emplace(folder, 64);
        if (!disk->mounted())
            QSKIP("this user may not mount a file system");
        // The store and an empty lock file are written after mounting and before filling, so both
        // already exist when no space is left.
        writeFile(TestEnvironment::settingsFile(), before);
        writeFile(QFile::decodeName(lock), QByteArray());
        QVERIFY(disk->fill());
    } else {
        QVERIFY(QFile::remove(TestEnvironment::settingsFile()));
        QVERIFY(QFile::link(gone, TestEnvironment::settingsFile()));
    }

    MessageDriver driver;
    // A store whose file is missing is a first run; its defaults cannot be saved either.
    if (fault == QLatin1String("gone"))
        driver.yes();
    // Answers are used in queue order. In the "gone" row the first-run Yes comes before the Ok of
    // the failed save.
    driver.ok();
    QVERIFY(f.start());
    changeWhatTheExitSaves(f);
    f.window().close();

    // One message for the whole run, however many changes failed.
    QCOMPARE(driver.unexpected(), 0);
    // No queued answer is left over, so every expected message did appear.
    QCOMPARE(driver.pending(), 0);
    // Only the last message is checked. In the "gone" row an earlier first-run message used the
    // Yes answer.
    const MessageDriver::Seen &told = driver.last();
    COMPARE_MESSAGE(told, QStringLiteral("Quorvil Settings File Error"));
    QCOMPARE(told.buttons, QStringList{QStringLiteral("Ok")});
    QCOMPARE(linesOf(told), notSavedLines(folder, reason));
    // The old store stays whole, and nothing of the failed changes is left beside it.
    if (fault == QLatin1String("gone")) {
        // The link is still there and its target was never created, so the failed save created
        // neither the file nor its folder.
        QVERIFY(QFileInfo(TestEnvironment::settingsFile()).isSymLink());
        QVERIFY(!QFileInfo::exists(gone));
    } else {
        QCOMPARE(TestEnvironment::settingsBytes(), before);
    }
    // Hidden files are searched too. A "*.tmp*" file left behind would be a half-written save.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.tmp*")}, QDir::Files | QDir::Hidden), QStringList());
    // Write permission is given back so the folder can be removed after the test.
    if (obey)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The window is started and changed before the lock is taken, so only the exit's save meets the
// held lock.
void TestStoreFaults::exitGivesUpALockedStore()
{
    MainWindowFixture f;
    const QByteArray before = TestEnvironment::settingsBytes();
    QVERIFY(f.start());
    changeWhatTheExitSaves(f);

    // Another program took the store's lock and stopped, for half a minute.
    QProcess holder;
    // The helper prints "locked" once it holds the lock. Reading that line first makes sure the
    // lock is held before close.
    holder.start(helper("registryclient"), {QStringLiteral("lock"), QStringLiteral("30")});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine(), QByteArray("locked\n"));

    MessageDriver driver;
    driver.ok();
    QElapsedTimer clock;
    clock.start();
    f.window().close();
    const qint64 took = clock.elapsed();

    // The exit waited for the lock as long as a change waits, once, then gave up its write.
    const qint64 bound = FileRegistry::kLockWait.count();
    // With kLockWait of B milliseconds, any exit time from B − 50 up to B + 1999 passes. Shorter
    // means the exit did not wait; longer means it waited more than once.
    QVERIFY2(took >= bound - 50 && took < bound + 2000, qPrintable(QStringLiteral("%1 ms").arg(took)));
    QCOMPARE(driver.count(), 1);
    QCOMPARE(linesOf(driver.last()), notSavedLines(storeFolder(), QStringLiteral("another program kept it locked")));
    // The write was given up, so the store keeps the bytes it had before the start.
    QCOMPARE(TestEnvironment::settingsBytes(), before);
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
}

void TestStoreFaults::twoRunningProgramsKeepBothRecentFiles()
{
    MainWindowFixture f;
    const QString older = TestEnvironment::documentsDir() + QStringLiteral("/older.txt");
    // Rank 1 before both instances run, so the merge must keep it below the new entries.
    RegistryFunctions(f.registry).SetKeyValue(HKEY_CURRENT_USER, mruKey(), QStringLiteral("1"), older, REG_SZ);
    const QString first = TestEnvironment::documentsDir() + QStringLiteral("/first.txt");
    const QString second = TestEnvironment::documentsDir() + QStringLiteral("/second.txt");
    writeFile(first, "first");
    writeFile(second, "second");

    // Both run at once, each with a file of its own; both have read the store.
    QProcess one;
    QProcess two;
    one.start(helper("quorvilinstance"), {first});
    two.start(helper("quorvilinstance"), {second});
    // Both must print "started" before either is told to end, so both have read the store with
    // only the older entry in it.
    for (QProcess *program : {&one, &two}) {
        QVERIFY(program->waitForReadyRead(60000));
        QCOMPARE(program->readLine(), QByteArray("started\n"));
    }
    // The first ends; then the second, which had read the lists before the first saved its own.
    for (QProcess *program : {&one, &two}) {
        // A newline on standard input, then closing it, ends the instance. The loop waits for the
        // first to finish before ending the second.
        program->write("\n");
        program->closeWriteChannel();
        QVERIFY(program->waitForFinished(60000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
    }

    // The last to end comes first with its own file, then the other's, then the older ones.
    QCOMPARE(storedRecentFile(f.registry, 1), second);
    QCOMPARE(storedRecentFile(f.registry, 2), first);
    QCOMPARE(storedRecentFile(f.registry, 3), older);
    QCOMPARE(storedRecentFile(f.registry, 4), QString());
}

QUORVIL_TEST_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
