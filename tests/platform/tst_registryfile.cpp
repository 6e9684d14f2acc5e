/*
 * Tests FileRegistry, a registry kept as one regedit-format file in the config folder, together
 * with RegistryFunctions layered over it. A change takes a lock, writes a temporary file next to
 * the file it replaces and renames it over. A read parses again only when the file has changed. A
 * helper program, registryclient, reads, writes or holds the lock from another process. The cases
 * cover damaged, oversize, unreadable and non-file stores, which are kept aside or left alone and
 * reported through problem(); they also cover symlinked stores, file modes, temporary cleanup,
 * batches and lock waits.
 */
#include "support/FilePermissions.h"
#include "support/TestMain.h"

#include "core/GlobalDeclarations.h"
#include "core/RegistryFunctions.h"
#include "platform/FileRegistry.h"
#include "platform/RegeditFormat.h"
#include "platform/fakes/MemoryRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QElapsedTimer>

#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A backslash-separated path without a hive. RegistryFunctions calls pass HKEY_CURRENT_USER beside
// it, while the direct FileRegistry calls take the path alone.
const QString kKey = QStringLiteral("Software\\Quorvil\\Shared");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unopenable file reads as empty, so a comparison against expected bytes fails
    // instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    // The parent folders are created first, because the store's config folder does not exist until
    // something is written. Truncate replaces any earlier content.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A store file holding kKey with the value Old = "kept".
QByteArray storeWithOldValue()
{
    RegistryTree tree;
    tree.createKey(kKey);
    tree.setValue(kKey, QStringLiteral("Old"), {REG_SZ, "kept"});
    return writeRegedit(tree);
}

// Temporary files of the store's left in the folder (links that someone planted are not).
QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.tmp*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
}

dev_t deviceOf(const QString &path)
{
    struct stat st;
    // Returns 0 when stat fails. Two failing paths therefore compare as the same device, and the
    // caller then skips its case.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : 0;
}

// The disk that the files in a folder take (links counted once each: they take none).
qint64 diskUsage(const QString &folder)
{
    qint64 bytes = 0;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat st;
        // lstat judges a link as itself, so links are skipped. st_blocks counts allocated 512-byte
        // units, which for a sparse file is far below its size.
        if (::lstat(QFile::encodeName(entry.filePath()).constData(), &st) == 0 && !S_ISLNK(st.st_mode))
            bytes += qint64(st.st_blocks) * 512;
    }
    return bytes;
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    // lstat gives a symlink its own mode. The mask keeps the permission, setuid, setgid and sticky
    // bits, and a failed call yields 0.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

QString helperPath()
{
    // The helper acts on the same settings store from a separate process.
    return QStringLiteral(QUORVIL_TEST_BINARY_DIR "/registryclient");
}

// Runs the helper to its end; its standard output, or nothing when it did not end as expected.
std::optional<QByteArray> runHelper(const QStringList &arguments, int expectedExit = 0)
{
    QProcess process;
    process.start(helperPath(), arguments);
    // Waits up to a minute. A timeout, a crash or any other exit code all give nullopt, so a
    // comparison with expected bytes then fails.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != expectedExit)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace

class TestRegistryFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void storeLivesInTheConfigFolder();
    void valuesOutliveTheProcess_data();
    void valuesOutliveTheProcess();
    void concurrentWritersLoseNothing();
    void damagedStoreIsKeptAside_data();
    void damagedStoreIsKeptAside();
    void unreadableStoreIsNeverReplaced();
    void oversizeChangeIsRefused();
    void batchActsAsItsSingleCalls_data();
    void batchActsAsItsSingleCalls();
    void fileIsParsedOncePerChange();
    void symlinkedStoreKeepsItsLink_data();
    void symlinkedStoreKeepsItsLink();
    void eachDamagedStoreKeepsACopy();
    void damagedStoreThatCannotBeReplacedIsCopiedOnce();
    void storeThatIsNoFile_data();
    void storeThatIsNoFile();
    void plantedTemporaryLinkIsNotFollowed();
    void storeKeepsItsMode_data();
    void storeKeepsItsMode();
    void onlyTheStoresOwnTemporariesAreRemoved();
    void oversizeStoreIsKeptWithoutCopyingIt_data();
    void oversizeStoreIsKeptWithoutCopyingIt();
    void relativeConfigHomeIsIgnored_data();
    void relativeConfigHomeIsIgnored();
    void lockHeldByAnotherProgramIsWaitedForOnce();

private:
    // Each case begins with a fresh program state.
    std::optional<GlobalDeclarations> m_program;
};

void TestRegistryFile::init()
{
    // emplace destroys the previous state before it constructs the new one. The settings are then
    // cleared, so no case sees another case's store.
    m_program.emplace();
    TestEnvironment::clearSettings();
}

void TestRegistryFile::storeLivesInTheConfigFolder()
{
    FileRegistry store;
    // With no folder given, the store sits at the test environment's settings file.
    QCOMPARE(store.storePath(), TestEnvironment::settingsFile());
    const QString folder = QFileInfo(store.storePath()).absolutePath();

    // Reading and writing into a missing key leave no trace.
    QVERIFY(!store.value(kKey, QStringLiteral("v")));
    QVERIFY(!store.keyExists(QStringLiteral("Software")));
    QVERIFY(!QFileInfo::exists(folder));
    // setValue fails because kKey has never been created; a write does not make the key by itself.
    QVERIFY(!store.setValue(kKey, QStringLiteral("v"), {REG_SZ, "x"}));
    QVERIFY(!QFileInfo::exists(store.storePath()));

    // Once the key exists, the value is written, and the file on disk parses back to it.
    QVERIFY(store.createKey(kKey));
    QVERIFY(store.setValue(kKey, QStringLiteral("v"), {REG_SZ, "x"}));
    const RegeditParse parsed = parseRegedit(readAll(store.storePath()));
    QVERIFY2(parsed.tree, qPrintable(parsed.error));
    QCOMPARE(parsed.tree->value(kKey, QStringLiteral("v")), (RegData{REG_SZ, "x"}));
    // Only the store and its lock remain: no temporary file is left behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("Quorvil.reg"), QStringLiteral("Quorvil.reg.lock")}));

    // The name differs from "v" only in case, yet the value is deleted, so value names match
    // regardless of case. Fresh FileRegistry objects then read the file again.
    QVERIFY(store.deleteValue(kKey, QStringLiteral("V")));
    QVERIFY(!FileRegistry().value(kKey, QStringLiteral("v")));
    QVERIFY(store.deleteKey(kKey));
    QVERIFY(!FileRegistry().keyExists(kKey));
    // Deleting kKey leaves its parent key in place, and deleting the top key is refused.
    QVERIFY(FileRegistry().keyExists(QStringLiteral("Software\\Quorvil")));
    QVERIFY(!store.deleteKey(QStringLiteral("Software")));

    // A folder of the caller's own choosing.
    const QString other = TestEnvironment::root() + QStringLiteral("/elsewhere");
    // A store given its own folder writes its file there, and the default store does not see it.
    FileRegistry elsewhere(other);
    QVERIFY(elsewhere.createKey(kKey));
    QVERIFY(QFileInfo::exists(other + QStringLiteral("/Quorvil.reg")));
    QVERIFY(!store.keyExists(QStringLiteral("Software\\Quorvil\\Shared")));
    QDir(other).removeRecursively();
}

void TestRegistryFile::valuesOutliveTheProcess_data()
{
    // Each text must survive regedit escaping and be read back exactly by another process.
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << "Arial";
    QTest::newRow("quotes and backslashes") << R"(C:\My "Documents"\ \\server\)";
    QTest::newRow("non-ASCII") << "Café – “quoted” € 漢字 🙂";
    // Text shaped like a section header and an assignment, with a line break in it, must stay a
    // single value.
    QTest::newRow("brackets and equals") << "[HKEY_CURRENT_USER\\x]\n\"a\"=\"b\"";
}

void TestRegistryFile::valuesOutliveTheProcess()
{
    QFETCH(QString, text);

    FileRegistry store;
    RegistryFunctions registry(store);
    registry.CreateNewKey(HKEY_CURRENT_USER, kKey);
    registry.SetKeyValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Mine"), text, REG_SZ);
    registry.SetKeyValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Number"), QStringLiteral("300"), REG_DWORD);
    // The helper prints the value after a type prefix. A missing value makes it print "empty" and
    // exit with 2.
    QCOMPARE(runHelper({QStringLiteral("read"), kKey, QStringLiteral("Mine")}),
             (QStringLiteral("text:") + text).toUtf8());
    QCOMPARE(runHelper({QStringLiteral("read"), kKey, QStringLiteral("Number")}), QByteArray("number:300"));
    QCOMPARE(runHelper({QStringLiteral("read"), kKey, QStringLiteral("Missing")}, 2), QByteArray("empty"));

    // The same store object sees what the other process wrote: nothing is held between calls.
    QVERIFY(runHelper({QStringLiteral("writetext"), kKey, QStringLiteral("Theirs"), text}));
    // The same store object reads back both the other process's value and its own.
    QCOMPARE(regToText(registry.QueryValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Theirs"))), text);
    QCOMPARE(regToText(registry.QueryValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Mine"))), text);
    // No call in this case set the global registry error flag.
    QVERIFY(!globals().gRegError);
}

void TestRegistryFile::concurrentWritersLoseNothing()
{
    // At the same time, each helper writes kCount values named by its prefix and an index, each
    // value holding its own index.
    constexpr int kCount = 500;
    QProcess first;
    QProcess second;
    first.start(helperPath(), {QStringLiteral("write"), kKey, QStringLiteral("a"), QString::number(kCount)});
    second.start(helperPath(), {QStringLiteral("write"), kKey, QStringLiteral("b"), QString::number(kCount)});
    // Each helper gets two minutes and must end normally with exit code 0.
    for (QProcess *process : {&first, &second}) {
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    FileRegistry store;
    RegistryFunctions registry(store);
    // All 1000 values must be there with their numbers, so no replace by one writer dropped a
    // change made by the other.
    for (const QString &prefix : {QStringLiteral("a"), QStringLiteral("b")}) {
        for (int i = 0; i < kCount; ++i) {
            const RegValue value = registry.QueryValue(HKEY_CURRENT_USER, kKey, prefix + QString::number(i));
            QVERIFY2(regToNumber(value) == i, qPrintable(prefix + QString::number(i)));
        }
    }
    QVERIFY(!globals().gRegError);
    // Neither writer left a temporary file beside the store.
    QVERIFY(leftovers(QFileInfo(store.storePath()).absolutePath()).isEmpty());
}

void TestRegistryFile::damagedStoreIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("logged");

    // The damage is made from a known-good store file in the test data.
    const QByteArray good = readAll(QStringLiteral(QUORVIL_TEST_DATA "/registry/settings.reg"));
    // This points four bytes into the line holding Window Text, so the cut falls inside that line.
    const qsizetype midLine = good.indexOf("Window Text") + 4;
    QByteArray garbled = good;
    // The value loses its quotes, which the parser must reject.
    garbled.replace("\"Hilite\"=\"False\"", "\"Hilite\"=False");
    // A fixed, repeatable fill of 3000 bytes instead of random data, so each run sees the same
    // junk.
    QByteArray junk(3000, Qt::Uninitialized);
    for (qsizetype i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 131 + 7) % 256);

    QTest::newRow("truncated mid-line") << good.left(midLine) << "is damaged";
    QTest::newRow("garbled line") << garbled << "is damaged";
    QTest::newRow("binary junk") << junk << "is damaged";
    // The first eight bytes, the length of REGEDIT4, are replaced by a different header.
    QTest::newRow("wrong header") << QByteArray("REGEDIT5") + good.mid(8) << "is damaged";
    QTest::newRow("empty file") << QByteArray() << "is damaged";
    // Padding of kMaxRegeditBytes added to a valid file is sure to pass the limit, so this row
    // logs its own warning.
    QTest::newRow("too large") << good + QByteArray(kMaxRegeditBytes, ';') + "\n\n"
                               << "is too large";
}

void TestRegistryFile::damagedStoreIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, logged);

    FileRegistry store;
    writeAll(store.storePath(), bytes);
    RegistryFunctions registry(store);

    // Every row must log a warning that matches its text on the first read.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
    // A damaged store reads as empty and sets the global error flag, and later reads keep
    // answering empty.
    QVERIFY(regIsEmpty(registry.QueryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quorvil\\FontMap"),
                                           QStringLiteral("ForeColorName"))));
    QVERIFY(globals().gRegError);
    QVERIFY(
        regIsEmpty(registry.QueryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quorvil"), QStringLiteral("MV"))));

    // A write with nothing to write into leaves the file as it was, and keeps no copy.
    registry.SetKeyValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quorvil\\FontMap"), QStringLiteral("Hilite"),
                         true, REG_SZ);
    QCOMPARE(readAll(store.storePath()), bytes);
    QVERIFY(store.damagedCopies().isEmpty());

    // The first real change keeps the damaged file, then writes a whole new one.
    registry.CreateNewKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Quorvil\\FontMap"));
    registry.SetKeyValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quorvil\\FontMap"), QStringLiteral("Hilite"),
                         true, REG_SZ);
    // Exactly one copy now exists, and it holds the damaged bytes as they were before the replace.
    QCOMPARE(store.damagedCopies().size(), 1);
    QCOMPARE(readAll(store.damagedCopies().constFirst()), bytes);
    const RegeditParse parsed = parseRegedit(readAll(store.storePath()));
    QVERIFY2(parsed.tree, qPrintable(parsed.error));
    // The boolean true is stored as the text True.
    QCOMPARE(parsed.tree->value(QStringLiteral("Software\\Quorvil\\FontMap"), QStringLiteral("Hilite")),
             (RegData{REG_SZ, "True"}));
    // Going down from the root, the first key's first key holds a single key, so only the key just
    // created sits at that level.
    QCOMPARE(parsed.tree->root().subkeys.front().subkeys.front().subkeys.size(), size_t(1));

    // Later changes leave the kept copy alone.
    registry.SetKeyValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quorvil\\FontMap"), QStringLiteral("Hilite"),
                         false, REG_SZ);
    QCOMPARE(store.damagedCopies().size(), 1);
    QCOMPARE(readAll(store.damagedCopies().constFirst()), bytes);
    // Reads now come from the new store, which holds the latest value.
    QCOMPARE(regToText(registry.QueryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quorvil\\FontMap"),
                                           QStringLiteral("Hilite"))),
             QStringLiteral("False"));
}

void TestRegistryFile::unreadableStoreIsNeverReplaced()
{
    FileRegistry store;
    QVERIFY(store.createKey(kKey));
    QVERIFY(store.setValue(kKey, QStringLiteral("v"), {REG_SZ, "x"}));
    const QByteArray before = readAll(store.storePath());
    ObeyFilePermissions obey;
    // The file is left with no permission bits at all, so the owner can neither read nor write it.
    QVERIFY(QFile::setPermissions(store.storePath(), QFileDevice::Permissions()));
    QFile probe(store.storePath());
    // Some users read files regardless of permission bits. In that case the refusal cannot be
    // provoked, so the permissions are restored and the case is skipped.
    if (probe.open(QIODevice::ReadOnly)) {
        QFile::setPermissions(store.storePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QSKIP("this user reads files without read permission");
    }

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read")));
    QVERIFY(!store.value(kKey, QStringLiteral("v")));
    const StoreProblem problem = store.problem();
    QCOMPARE(problem.kind, StoreProblem::Kind::Unreadable);
    // The reason carries the system's error text.
    QCOMPARE(problem.reason, QStringLiteral("Permission denied"));
    // Writes and new keys are refused as well, so a file that could not be read is not
    // overwritten.
    QVERIFY(!store.setValue(kKey, QStringLiteral("v"), {REG_SZ, "y"}));
    QVERIFY(!store.createKey(QStringLiteral("Software\\Other")));

    // With read access back, the bytes are as they were. No copy was kept, because the file was
    // never judged damaged.
    QVERIFY(QFile::setPermissions(store.storePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readAll(store.storePath()), before);
    QVERIFY(store.damagedCopies().isEmpty());
}

void TestRegistryFile::oversizeChangeIsRefused()
{
    FileRegistry store;
    QVERIFY(store.createKey(kKey));
    QVERIFY(store.setValue(kKey, QStringLiteral("Kept"), {REG_SZ, "x"}));
    const QByteArray before = readAll(store.storePath());

    // Written as hex, 1.5 MiB take three times as much: more than a store file may hold.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refusing a change")));
    // 3 << 19 is 1572864 bytes.
    QVERIFY(!store.setValue(kKey, QStringLiteral("Huge"), {REG_BINARY, QByteArray(3 << 19, '\x01')}));
    QCOMPARE(readAll(store.storePath()), before);
    QCOMPARE(store.value(kKey, QStringLiteral("Kept")), (RegData{REG_SZ, "x"}));

    // 1 << 19 is 524288 bytes. Its hex form, at about 1.5 MiB, is accepted, so the limit lies
    // between that and the refused size.
    QVERIFY(store.setValue(kKey, QStringLiteral("Large"), {REG_BINARY, QByteArray(1 << 19, '\x01')}));
    QCOMPARE(store.value(kKey, QStringLiteral("Large"))->bytes.size(), 1 << 19);
}

void TestRegistryFile::batchActsAsItsSingleCalls_data()
{
    // Each row is a batch of writes; a write without data deletes that value.
    QTest::addColumn<QList<RegWrite>>("batch");

    const RegData text{REG_SZ, "text"};
    const RegData number{REG_DWORD, QByteArray("\x2c\x01\0\0", 4)};
    const QString missing = QStringLiteral("Software\\Quorvil\\Missing");
    // The value named "old" replaces Old, because names ignore case. The last write gives Software
    // a value with an empty name.
    QTest::newRow("new and replaced values") << QList<RegWrite>{{kKey, QStringLiteral("New"), text},
                                                                {kKey, QStringLiteral("old"), number},
                                                                {QStringLiteral("Software"), QString(), text}};
    QTest::newRow("deletes, one of a missing value")
        << QList<RegWrite>{{kKey, QStringLiteral("Old"), std::nullopt}, {kKey, QStringLiteral("Never"), std::nullopt}};
    // The middle write fails because its key is missing, but the writes around it still take
    // effect.
    QTest::newRow("a value under a missing key") << QList<RegWrite>{
        {kKey, QStringLiteral("A"), text}, {missing, QStringLiteral("B"), text}, {kKey, QStringLiteral("C"), number}};
    QTest::newRow("the last of the same name wins")
        << QList<RegWrite>{{kKey, QStringLiteral("A"), text}, {kKey, QStringLiteral("a"), number}};
    QTest::newRow("written, then deleted")
        << QList<RegWrite>{{kKey, QStringLiteral("A"), text}, {kKey, QStringLiteral("A"), std::nullopt}};
    QTest::newRow("a malformed name") << QList<RegWrite>{{kKey, QStringLiteral("bad\nname"), text},
                                                         {kKey, QStringLiteral("good"), text}};
    // Neither write can be made, so the tree stays as it was and the file is not replaced.
    QTest::newRow("nothing that can be made")
        << QList<RegWrite>{{missing, QStringLiteral("A"), text}, {kKey, QStringLiteral("Never"), std::nullopt}};
    QTest::newRow("empty") << QList<RegWrite>{};
}

void TestRegistryFile::batchActsAsItsSingleCalls()
{
    QFETCH(QList<RegWrite>, batch);

    // What the single calls do, one after another, on the same store in memory.
    MemoryRegistry expected;
    expected.plant(kKey, QStringLiteral("Old"), {REG_SZ, "kept"});
    // &= evaluates every call even after one has failed. The expected store therefore reflects all
    // the single calls, and the flag tells whether each of them succeeded.
    bool everyCallMade = true;
    for (const RegWrite &w : batch)
        everyCallMade &=
            w.data ? expected.setValue(w.keyPath, w.name, *w.data) : expected.deleteValue(w.keyPath, w.name);

    MemoryRegistry memory;
    memory.plant(kKey, QStringLiteral("Old"), {REG_SZ, "kept"});
    // The in-memory store's batch must return the same flag and reach the same tree.
    QCOMPARE(memory.write(batch), everyCallMade);
    QVERIFY(memory.tree() == expected.tree());

    // The file store starts from the same content, written to disk.
    writeAll(TestEnvironment::settingsFile(), storeWithOldValue());
    FileRegistry store;
    // The file store's batch must return the same flag, and the file must parse to the expected
    // tree.
    QCOMPARE(store.write(batch), everyCallMade);
    const RegeditParse parsed = parseRegedit(readAll(store.storePath()));
    QVERIFY2(parsed.tree, qPrintable(parsed.error));
    QVERIFY(*parsed.tree == expected.tree());
    // All of it in one replace of the file, or none when nothing changed.
    QCOMPARE(store.replaceCount(), *parsed.tree == *parseRegedit(storeWithOldValue()).tree ? 0 : 1);
}

void TestRegistryFile::fileIsParsedOncePerChange()
{
    FileRegistry writer;
    QVERIFY(writer.createKey(kKey));
    QVERIFY(writer.setValue(kKey, QStringLiteral("v"), {REG_SZ, "1"}));
    // A store that wrote the file knows what is in it.
    QCOMPARE(writer.parseCount(), 0);
    // One replace for each of the two changes. The writer never parsed the file, because it keeps
    // the tree it wrote.
    QCOMPARE(writer.replaceCount(), 2);

    FileRegistry reader;
    // A hundred reads on a new store object parse the file once.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(reader.value(kKey, QStringLiteral("v")), (RegData{REG_SZ, "1"}));
    QCOMPARE(reader.parseCount(), 1);
    // The reader's own change does not make it parse again.
    QVERIFY(reader.setValue(kKey, QStringLiteral("w"), {REG_SZ, "own"}));
    QCOMPARE(reader.value(kKey, QStringLiteral("w")), (RegData{REG_SZ, "own"}));
    QCOMPARE(reader.parseCount(), 1);

    // Another process's change is seen by the next read, and read once.
    QVERIFY(runHelper({QStringLiteral("writetext"), kKey, QStringLiteral("v"), QStringLiteral("2")}));
    QCOMPARE(reader.value(kKey, QStringLiteral("v")), (RegData{REG_SZ, "2"}));
    QCOMPARE(reader.value(kKey, QStringLiteral("w")), (RegData{REG_SZ, "own"}));
    // One more parse picks up the other process's value, and the reader's own value survives it.
    QCOMPARE(reader.parseCount(), 2);
    // The writer, which had not parsed until now, sees the change too.
    QCOMPARE(writer.value(kKey, QStringLiteral("v")), (RegData{REG_SZ, "2"}));

    // So is an edit made in place by another tool.
    QByteArray edited = readAll(reader.storePath());
    // The new value is longer, so writing over the file from its start without truncating leaves
    // no stale tail.
    edited.replace(R"("v"="2")", R"("v"="three")");
    QFile file(reader.storePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(edited), edited.size());
    file.close();
    QCOMPARE(reader.value(kKey, QStringLiteral("v")), (RegData{REG_SZ, "three"}));
    QCOMPARE(reader.parseCount(), 3);

    // And its removal, which needs no reading at all.
    QVERIFY(QFile::remove(reader.storePath()));
    QVERIFY(!reader.value(kKey, QStringLiteral("v")));
    QVERIFY(!reader.keyExists(kKey));
    // A missing file reads as empty without a parse.
    QCOMPARE(reader.parseCount(), 3);
}

void TestRegistryFile::symlinkedStoreKeepsItsLink_data()
{
    QTest::addColumn<QString>("linkText");  // what the store's link holds; %1 is the dotfiles folder
    QTest::addColumn<QByteArray>("target"); // the target's bytes; none: it does not exist yet

    QTest::newRow("absolute link") << "%1/quorvil.reg" << storeWithOldValue();
    // A relative link is resolved from the folder that holds the link, not from the current
    // directory.
    QTest::newRow("relative link") << "../../dotfiles/quorvil.reg" << storeWithOldValue();
    // This leads to link.reg, which is itself a relative link to quorvil.reg in the same folder.
    QTest::newRow("link to a link") << "%1/link.reg" << storeWithOldValue();
    // Empty bytes mean no target file is written, so the store must create the target through the
    // link.
    QTest::newRow("link to nothing yet") << "%1/quorvil.reg" << QByteArray();
    // The section header has no closing bracket, so the target fails to parse.
    QTest::newRow("link to a damaged store") << "%1/quorvil.reg" << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\n");
}

void TestRegistryFile::symlinkedStoreKeepsItsLink()
{
    QFETCH(QString, linkText);
    QFETCH(QByteArray, target);

    const QString dotfiles = TestEnvironment::root() + QStringLiteral("/dotfiles");
    // Cleared first, because a row that fails before the removal at its end leaves the folder
    // behind.
    QDir(dotfiles).removeRecursively();
    QVERIFY(QDir().mkpath(dotfiles));
    const QString targetPath = dotfiles + QStringLiteral("/quorvil.reg");
    if (!target.isEmpty())
        writeAll(targetPath, target);
    // Made for every row, though only the link-to-a-link row leads through it.
    QVERIFY(::symlink("quorvil.reg", QFile::encodeName(dotfiles + QStringLiteral("/link.reg")).constData()) == 0);
    FileRegistry store;
    QVERIFY(QDir().mkpath(QFileInfo(store.storePath()).absolutePath()));
    // %1 becomes the dotfiles folder. The relative row has no %1 and is used as written.
    const QByteArray link = QFile::encodeName(QString(linkText).replace(QStringLiteral("%1"), dotfiles));
    QVERIFY(::symlink(link.constData(), QFile::encodeName(store.storePath()).constData()) == 0);

    // Only a file that starts with the header yet fails to parse counts as damaged. An absent
    // target, empty here, does not.
    const bool damaged = target.startsWith("REGEDIT4") && !parseRegedit(target).tree;
    if (damaged)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is damaged")));
    QVERIFY(store.createKey(kKey));
    QVERIFY(store.setValue(kKey, QStringLiteral("New"), {REG_SZ, "written"}));

    // The link is as it was, and the file it leads to holds the change.
    QVERIFY(QFileInfo(store.storePath()).isSymLink());
    char held[4096];
    const ssize_t length = ::readlink(QFile::encodeName(store.storePath()).constData(), held, sizeof held);
    QCOMPARE(QByteArray(held, int(length)), link);
    const RegeditParse parsed = parseRegedit(readAll(targetPath));
    QVERIFY2(parsed.tree, qPrintable(parsed.error));
    QCOMPARE(parsed.tree->value(kKey, QStringLiteral("New")), (RegData{REG_SZ, "written"}));
    // Old survives only when the target started as the prepared store. The damaged and absent rows
    // start from nothing.
    QCOMPARE(parsed.tree->value(kKey, QStringLiteral("Old")).has_value(), target == storeWithOldValue());
    // A fresh store reading through the link finds the value.
    QCOMPARE(FileRegistry().value(kKey, QStringLiteral("New")), (RegData{REG_SZ, "written"}));
    // No temporary file is left beside the target or beside the link.
    QVERIFY(leftovers(dotfiles).isEmpty());
    QVERIFY(leftovers(QFileInfo(store.storePath()).absolutePath()).isEmpty());
    // A damaged target gets exactly one copy, and that copy holds the target's original bytes.
    QCOMPARE(store.damagedCopies().size(), damaged ? 1 : 0);
    if (damaged)
        QCOMPARE(readAll(store.damagedCopies().constFirst()), target);
    QDir(dotfiles).removeRecursively();
}

void TestRegistryFile::eachDamagedStoreKeepsACopy()
{
    FileRegistry store;
    QStringList kept;
    // The loop runs two rounds past the number of copies kept, so the oldest copies must drop out
    // of the list.
    for (int i = 0; i < FileRegistry::kKeptDamagedCopies + 2; ++i) {
        // Each round's file has a different length, so every copy is of a different file.
        const QByteArray damaged = "REGEDIT4\n\ndamaged " + QByteArray(i + 1, 'x') + '\n';
        writeAll(store.storePath(), damaged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is damaged")));
        QVERIFY(!store.value(kKey, QStringLiteral("v")));
        const StoreProblem problem = store.problem();
        QCOMPARE(problem.kind, StoreProblem::Kind::Damaged);
        QCOMPARE(problem.storePath, store.storePath());
        QCOMPARE(readAll(problem.keptAs), damaged);
        // Asking again, or changing the store, keeps no second copy of the same file.
        QCOMPARE(store.problem().keptAs, problem.keptAs);
        QVERIFY(store.createKey(kKey));
        // A successful change clears the problem.
        QCOMPARE(store.problem().kind, StoreProblem::Kind::None);
        kept.prepend(problem.keptAs);
        // Copies are listed newest first and capped at kKeptDamagedCopies.
        QCOMPARE(store.damagedCopies(), kept.mid(0, FileRegistry::kKeptDamagedCopies));
    }
}

void TestRegistryFile::damagedStoreThatCannotBeReplacedIsCopiedOnce()
{
    // A damaged store linked from a folder the program may not write into.
    const QString dotfiles = TestEnvironment::root() + QStringLiteral("/readonly-dotfiles");
    QVERIFY(QDir().mkpath(dotfiles));
    const QByteArray damaged("REGEDIT4\n\n[HKEY_CURRENT_USER\n");
    writeAll(dotfiles + QStringLiteral("/quorvil.reg"), damaged);
    FileRegistry store;
    QVERIFY(QDir().mkpath(QFileInfo(store.storePath()).absolutePath()));
    QVERIFY(QFile::link(dotfiles + QStringLiteral("/quorvil.reg"), store.storePath()));
    ObeyFilePermissions obey;
    // Without write permission, the folder cannot take the temporary file, so replacing the target
    // fails.
    QVERIFY(QFile::setPermissions(dotfiles, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is damaged")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot replace .*: Permission denied")));
    // Both changes fail, and the second keeps no second copy of the still-damaged file.
    QVERIFY(!store.createKey(kKey));
    QVERIFY(!store.createKey(kKey));
    QVERIFY(!store.keyExists(kKey));
    QCOMPARE(store.damagedCopies().size(), 1);
    // problem() names that same copy.
    QCOMPARE(store.problem().keptAs, store.damagedCopies().constFirst());
    // Write permission comes back so the folder can be removed. The target itself was never
    // touched.
    QVERIFY(QFile::setPermissions(dotfiles, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(readAll(dotfiles + QStringLiteral("/quorvil.reg")), damaged);
    QDir(dotfiles).removeRecursively();
}

void TestRegistryFile::storeThatIsNoFile_data()
{
    QTest::addColumn<bool>("folder"); // a folder in the store's place; otherwise a named pipe
    QTest::addColumn<QString>("reason");

    // The system's error text for opening a folder.
    QTest::newRow("a folder") << true << "Is a directory";
    // The store's own text for a FIFO. The read must return instead of waiting for a writer that
    // never comes.
    QTest::newRow("a named pipe") << false << "not a regular file";
}

void TestRegistryFile::storeThatIsNoFile()
{
    QFETCH(bool, folder);
    QFETCH(QString, reason);

    FileRegistry store;
    QVERIFY(QDir().mkpath(QFileInfo(store.storePath()).absolutePath()));
    if (folder)
        QVERIFY(QDir().mkpath(store.storePath()));
    else
        QVERIFY(::mkfifo(QFile::encodeName(store.storePath()).constData(), 0600) == 0);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read")));
    QVERIFY(!store.value(kKey, QStringLiteral("v")));
    const StoreProblem problem = store.problem();
    QCOMPARE(problem.kind, StoreProblem::Kind::Unreadable);
    QCOMPARE(problem.reason, reason);
    // Such a store is never replaced: the change fails, the folder stays, and nothing is copied
    // aside.
    QVERIFY(!store.createKey(kKey));
    QCOMPARE(QFileInfo(store.storePath()).isDir(), folder);
    QVERIFY(store.damagedCopies().isEmpty());
}

void TestRegistryFile::plantedTemporaryLinkIsNotFollowed()
{
    // The store links into a folder that everyone may write into; another user planted, at
    // the name a temporary file of the store would once take, a link to a file of ours.
    const QString shared = TestEnvironment::root() + QStringLiteral("/shared-dotfiles");
    QVERIFY(QDir().mkpath(shared));
    // 01777 makes the folder writable by everyone, with the sticky bit set.
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const QString target = shared + QStringLiteral("/quorvil.reg");
    writeAll(target, storeWithOldValue());
    const QString victim = TestEnvironment::root() + QStringLiteral("/home/letter.txt");
    writeAll(victim, "Dear Ann,\n");
    // A link at the target's name plus .tmp, leading to a file outside that folder.
    QVERIFY(QFile::link(victim, target + QStringLiteral(".tmp")));
    FileRegistry store;
    QVERIFY(QDir().mkpath(QFileInfo(store.storePath()).absolutePath()));
    QVERIFY(QFile::link(target, store.storePath()));

    // The change succeeds without writing through the planted link.
    QVERIFY(store.setValue(kKey, QStringLiteral("New"), {REG_SZ, "written"}));

    // The file that the link names is unchanged.
    QCOMPARE(readAll(victim), QByteArray("Dear Ann,\n"));
    // The target was replaced by a regular file and not by the link, and the store still links to
    // it.
    QVERIFY(!QFileInfo(target).isSymLink());
    QCOMPARE(QFileInfo(store.storePath()).symLinkTarget(), target);
    const RegeditParse parsed = parseRegedit(readAll(target));
    QVERIFY2(parsed.tree, qPrintable(parsed.error));
    QCOMPARE(parsed.tree->value(kKey, QStringLiteral("New")), (RegData{REG_SZ, "written"}));
    QCOMPARE(parsed.tree->value(kKey, QStringLiteral("Old")), (RegData{REG_SZ, "kept"}));
    // leftovers skips links, so the planted link does not count, and no temporary file of the
    // store's remains.
    QVERIFY(leftovers(shared).isEmpty());
    // The planted link is not ours to remove.
    QCOMPARE(QFileInfo(target + QStringLiteral(".tmp")).symLinkTarget(), victim);
    QDir(shared).removeRecursively();
}

void TestRegistryFile::storeKeepsItsMode_data()
{
    QTest::addColumn<int>("before"); // the store's mode; 0: there is no store yet
    QTest::addColumn<int>("after");

    // Settings hold the paths of the user's files: a new store is the user's alone.
    QTest::newRow("a new store") << 0 << 0600;
    QTest::newRow("a private store") << 0600 << 0600;
    QTest::newRow("a store shared with the group") << 0660 << 0660;
}

void TestRegistryFile::storeKeepsItsMode()
{
    QFETCH(int, before);
    QFETCH(int, after);

    FileRegistry store;
    if (before) {
        writeAll(store.storePath(), storeWithOldValue());
        // The mode is set after writing, so the store starts with exactly that mode whatever the
        // umask.
        QVERIFY(::chmod(QFile::encodeName(store.storePath()).constData(), mode_t(before)) == 0);
    }
    QVERIFY(store.createKey(kKey));
    QVERIFY(store.setValue(kKey, QStringLiteral("New"), {REG_SZ, "written"}));
    // Checked after two replaces, so the mode has been carried to each new file.
    QCOMPARE(int(modeOf(store.storePath())), after);
}

void TestRegistryFile::onlyTheStoresOwnTemporariesAreRemoved()
{
    FileRegistry store;
    writeAll(store.storePath(), storeWithOldValue());
    // Every planted name is the store's path plus a suffix.
    const QString base = store.storePath();
    // What writers killed before their rename left behind: the name, ".tmp-" and 12 random
    // letters and digits.
    const QStringList killed{QStringLiteral(".tmp-k1ll3dk1ll3d"), QStringLiteral(".tmp-0123456789az")};
    // The user's own files, whose names only begin as those do.
    const QStringList users{QStringLiteral(".tmp"),
                            QStringLiteral(".tmp.bak"),
                            QStringLiteral(".tmpl-notes"),
                            QStringLiteral(".tmp-notes"),
                            QStringLiteral(".tmp-k1ll3dk1ll3d.old"),
                            QStringLiteral(".tmp-K1LL3DK1LL3D"),
                            QStringLiteral(".tmp-k1ll3d-k1ll3")};
    for (const QString &name : killed + users)
        writeAll(base + name, name.toUtf8());
    // A link of that form is not a file of ours, and neither is what it names.
    const QString elsewhere = TestEnvironment::root() + QStringLiteral("/elsewhere.txt");
    writeAll(elsewhere, "mine");
    // This link has the form of a killed temporary, but it must stay, and so must its target.
    const QString link = base + QStringLiteral(".tmp-l1nkl1nkl1nk");
    QVERIFY(QFile::link(elsewhere, link));
    // One that its writer still holds is being written.
    const QString live = base + QStringLiteral(".tmp-l1vel1vel1ve");
    writeAll(live, "half");
    const int liveFd = ::open(QFile::encodeName(live).constData(), O_RDONLY | O_CLOEXEC);
    // The exclusive lock is held until the checks are done, so the change below runs while the
    // file is locked.
    QVERIFY(liveFd >= 0 && ::flock(liveFd, LOCK_EX) == 0);

    // A change that fails removes nothing.
    QVERIFY(!store.setValue(QStringLiteral("Software\\Missing"), QStringLiteral("v"), {REG_SZ, "x"}));
    // Both killed temporaries are still there after the failed change.
    for (const QString &name : killed)
        QVERIFY2(QFileInfo::exists(base + name), qPrintable(name));

    // Only now, after a successful change, are the killed temporaries removed.
    QVERIFY(store.setValue(kKey, QStringLiteral("New"), {REG_SZ, "written"}));
    for (const QString &name : killed)
        QVERIFY2(!QFileInfo::exists(base + name), qPrintable(name));
    // Each user file holds its own name as content, so any overwrite would show.
    for (const QString &name : users)
        QCOMPARE(readAll(base + name), name.toUtf8());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(elsewhere), QByteArray("mine"));
    QCOMPARE(readAll(live), QByteArray("half"));
    ::close(liveFd);
    // The files that the store had to leave in place are removed here by the test.
    for (const QString &name : users)
        QFile::remove(base + name);
    QFile::remove(link);
    QFile::remove(live);
}

void TestRegistryFile::oversizeStoreIsKeptWithoutCopyingIt_data()
{
    QTest::addColumn<bool>("elsewhere"); // the store links to a file on another file system
    QTest::newRow("in its folder") << false;
    QTest::newRow("linked from another file system") << true;
}

void TestRegistryFile::oversizeStoreIsKeptWithoutCopyingIt()
{
    QFETCH(bool, elsewhere);
    FileRegistry store;
    const QString folder = QFileInfo(store.storePath()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    std::optional<QTemporaryDir> other;
    QString file = store.storePath();
    if (elsewhere) {
        // /dev/shm is a separate memory file system on most Linux systems. If it is missing, or on
        // the same device as the store's folder, the case is skipped.
        other.emplace(QStringLiteral("/dev/shm/quorvil-test-XXXXXX"));
        if (!other->isValid() || deviceOf(other->path()) == deviceOf(folder))
            QSKIP("no other file system to link from");
        file = other->filePath(QStringLiteral("quorvil.reg"));
        // The store becomes a link to the file on the other file system.
        QVERIFY(QFile::link(file, store.storePath()));
    }
    // A gigabyte that takes no disk: a sparse file, as a program that seeks far would leave.
    constexpr qint64 kSize = qint64(1) << 30;
    writeAll(file, "REGEDIT4\n\n");
    // Extends the file to one gigabyte without writing to it, which leaves a hole after the
    // header.
    QVERIFY(::truncate(QFile::encodeName(file).constData(), off_t(kSize)) == 0);
    // Measured after the sparse file exists, so only what the store adds is counted.
    const qint64 before = diskUsage(folder);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is too large")));
    // The read refuses the file, logs a warning, reports TooLarge and keeps the file aside.
    QVERIFY(!store.value(kKey, QStringLiteral("v")));
    const StoreProblem problem = store.problem();
    QCOMPARE(problem.kind, StoreProblem::Kind::TooLarge);
    QVERIFY(!problem.keptAs.isEmpty());
    // The whole file is kept where it can be set aside without a copy; elsewhere only as much
    // as the store's reader takes. No more than that of disk is used either way.
    QCOMPARE(QFileInfo(problem.keptAs).size(), elsewhere ? kMaxRegeditBytes : kSize);
    QFile kept(problem.keptAs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The kept file starts with the original header.
    QCOMPARE(kept.read(10), QByteArray("REGEDIT4\n\n"));
    // Disk use may grow by no more than kMaxRegeditBytes plus 64 KiB.
    QVERIFY2(diskUsage(folder) - before <= kMaxRegeditBytes + 65536, qPrintable(QString::number(diskUsage(folder))));

    // A change writes a new store; the kept file stays as it was.
    QVERIFY(store.createKey(kKey));
    QCOMPARE(store.problem().kind, StoreProblem::Kind::None);
    // The kept file is the only damaged copy on record.
    QCOMPARE(store.damagedCopies(), QStringList{problem.keptAs});
    QCOMPARE(QFileInfo(problem.keptAs).size(), elsewhere ? kMaxRegeditBytes : kSize);
    // The new store holds a single key, so it is small.
    QVERIFY(QFileInfo(file).size() < 1000);
    QVERIFY2(diskUsage(folder) - before <= kMaxRegeditBytes + 65536, qPrintable(QString::number(diskUsage(folder))));
}

void TestRegistryFile::relativeConfigHomeIsIgnored_data()
{
    QTest::addColumn<QByteArray>("configHome"); // $XDG_CONFIG_HOME
    QTest::addColumn<QString>("folder");        // below the home folder, or "config" for the one named

    QTest::newRow("absolute") << TestEnvironment::configHome().toLocal8Bit() << "config";
    QTest::newRow("unset") << QByteArray() << ".config";
    QTest::newRow("relative") << QByteArray("settings") << ".config";
    QTest::newRow("relative to this folder") << QByteArray("./settings") << ".config";
}

void TestRegistryFile::relativeConfigHomeIsIgnored()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, folder);
    // An absolute value is used as given, while unset and relative values fall back to .config
    // under the home folder. In every case the store's folder is Quorvil inside it.
    const QString expected = (folder == QLatin1String("config") ? TestEnvironment::configHome()
                                                                : QDir::homePath() + QLatin1Char('/') + folder)
                             + QStringLiteral("/Quorvil");
    if (configHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);
    // The folder is read before the variable is restored.
    const QString found = FileRegistry::defaultFolder();
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the variable changed for later cases.
    qputenv("XDG_CONFIG_HOME", TestEnvironment::configHome().toLocal8Bit());
    QCOMPARE(found, expected);
}

void TestRegistryFile::lockHeldByAnotherProgramIsWaitedForOnce()
{
    FileRegistry store;
    // The store file exists before the lock is taken, so its bytes can be checked for change
    // afterwards.
    QVERIFY(store.createKey(kKey));
    const QByteArray before = readAll(store.storePath());
    QList<StoreProblem> failures;
    // Collects every report of a change that could not be saved.
    store.setSaveFailureHandler([&](const StoreProblem &problem) { failures.append(problem); });

    // Another program took the lock and stopped; it would hold it for half a minute.
    QProcess holder;
    // The helper takes the lock, prints "locked" and holds the lock for 30 seconds.
    holder.start(helperPath(), {QStringLiteral("lock"), QStringLiteral("30")});
    // Waiting for that line makes sure the lock is held before the store tries to take it.
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine(), QByteArray("locked\n"));

    QElapsedTimer clock;
    clock.start();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("another program holds the lock")));
    QVERIFY(!store.setValue(kKey, QStringLiteral("v"), {REG_SZ, "1"}));
    // restart returns the time so far and starts a new measure for the next call.
    const qint64 waited = clock.restart();
    // The wait must be close to kLockWait: no more than 50 ms early and under 1.5 s late.
    QVERIFY2(waited >= FileRegistry::kLockWait.count() - 50 && waited < FileRegistry::kLockWait.count() + 1500,
             qPrintable(QString::number(waited)));
    // The next change does not wait all over again, and nothing was written.
    QVERIFY(!store.setValue(kKey, QStringLiteral("w"), {REG_SZ, "2"}));
    QVERIFY(clock.elapsed() < 500);
    QCOMPARE(readAll(store.storePath()), before);
    // One report per failed change, each NotSaved and carrying the store's path and the reason.
    QCOMPARE(failures.size(), 2);
    QCOMPARE(failures.constFirst().kind, StoreProblem::Kind::NotSaved);
    QCOMPARE(failures.constFirst().storePath, store.storePath());
    QCOMPARE(failures.constFirst().reason, QStringLiteral("another program kept it locked"));

    // Once the lock is free again, changes are made, and a short wait is waited out.
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    // With the holder gone, the lock is free and the change succeeds.
    QVERIFY(store.setValue(kKey, QStringLiteral("v"), {REG_SZ, "1"}));
    QProcess brief;
    // This holder keeps the lock for one second; the change waits it out and succeeds.
    brief.start(helperPath(), {QStringLiteral("lock"), QStringLiteral("1")});
    QVERIFY(brief.waitForReadyRead(10000));
    QVERIFY(store.setValue(kKey, QStringLiteral("w"), {REG_SZ, "2"}));
    QVERIFY(brief.waitForFinished(10000));
    QCOMPARE(store.value(kKey, QStringLiteral("w")), (RegData{REG_SZ, "2"}));
    // The successful changes add no reports.
    QCOMPARE(failures.size(), 2);
    // Cleared because the handler refers to failures, which is destroyed before store when the
    // function ends.
    store.setSaveFailureHandler({});
}

QUORVIL_TEST_MAIN(TestRegistryFile)
#include "tst_registryfile.moc"
