/*
 * Checks the reader of custom map files and the slot that holds one open. readQcmFile returns a
 * file's bytes, or an empty result with an error text. It must refuse anything that is not a
 * regular file without blocking, and it stops after QcmFormat::kMaxRecordBytes.
 * CustomMapFileSlot::open returns the bytes and keeps the file open under its path; a failed open
 * leaves the slot closed. Each case gets a fresh temporary folder from init, so no file carries
 * over from one case to the next.
 */
#include "support/TestMain.h"

#include "platform/QcmFile.h"
#include "rules/fonts/QcmFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes the whole byte array. A failed check here is recorded, but it ends only this helper and
// not the calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestQcmFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsRegularFile();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void unreadableFile();
    void longFileIsReadUpToTheRecordLimit();
    void slotKeepsTheFileOpen();
    void slotClosesOnFailure();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestQcmFile::init()
{
    // Replacing the pointer destroys the previous folder, which QTemporaryDir removes with its
    // contents by default.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestQcmFile::readsRegularFile()
{
    const QString path = m_dir->filePath(QStringLiteral("Greek.QCM"));
    // The bytes must come back unchanged, CR LF included.
    writeFile(path, "1,\"A\"\r\n");
    QString error;
    const auto bytes = readQcmFile(path, &error);
    QVERIFY2(bytes, qPrintable(error));
    QCOMPARE(*bytes, QByteArray("1,\"A\"\r\n"));
}

// None of these may block or be opened at all: a FIFO without a writer would hang an
// ordinary open, and opening a device can act on it.
void TestQcmFile::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder named a.QCM") << "folder";
    QTest::newRow("FIFO named x.qcm") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("symlink to a FIFO") << "link";
}

void TestQcmFile::refusesWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    // Each kind builds its own path. The last branch serves both the bare FIFO and the link to it,
    // because the link needs the FIFO to exist first.
    QString path;
    if (kind == QLatin1String("missing")) {
        path = m_dir->filePath(QStringLiteral("gone.qcm"));
    } else if (kind == QLatin1String("folder")) {
        path = m_dir->filePath(QStringLiteral("a.QCM"));
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
    } else {
        const QString fifo = m_dir->filePath(QStringLiteral("x.qcm"));
        // No process ever opens the other end of this FIFO, so a blocking open would hang the test
        // here.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        path = fifo;
        if (kind == QLatin1String("link")) {
            path = m_dir->filePath(QStringLiteral("link.qcm"));
            QVERIFY(QFile::link(fifo, path));
        }
    }
    // Both the one-shot reader and the slot must refuse, each with an error text, and afterwards
    // the slot must not count as open.
    QString error;
    QVERIFY(!readQcmFile(path, &error));
    QVERIFY(!error.isEmpty());
    CustomMapFileSlot slot;
    QVERIFY(!slot.open(path, &error));
    QVERIFY(!slot.isOpen());
}

void TestQcmFile::unreadableFile()
{
    // Root passes permission checks, so the refusal cannot be provoked.
    if (::geteuid() == 0)
        QSKIP("permissions do not hold for root");
    const QString path = m_dir->filePath(QStringLiteral("locked.qcm"));
    writeFile(path, "1,\"A\"\r\n");
    // Only the owner's write bit stays set, so opening for reading fails.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QString error;
    QVERIFY(!readQcmFile(path, &error));
    QVERIFY(!error.isEmpty());
}

// A 10 MB file is never read whole: the reader stops where 224 records must have ended. A
// single line that long holds no map; 224 records before the rest are the map.
void TestQcmFile::longFileIsReadUpToTheRecordLimit()
{
    const QString line = m_dir->filePath(QStringLiteral("line.qcm"));
    writeFile(line, QByteArray(10 * 1024 * 1024, 'A'));
    QString error;
    const auto lineBytes = readQcmFile(line, &error);
    QVERIFY2(lineBytes, qPrintable(error));
    // The result is cut to exactly kMaxRecordBytes, and that much of one unbroken line parses to
    // no cells.
    QCOMPARE(lineBytes->size(), QcmFormat::kMaxRecordBytes);
    QVERIFY(!QcmFormat::parse(*lineBytes).cells);

    const CustomMapCells cells{'A', 'B'};
    const QString map = m_dir->filePath(QStringLiteral("map.qcm"));
    // The serialized map fits within the limit, so the cut falls in the trailing junk and the map
    // still parses whole.
    writeFile(map, QcmFormat::serialize(cells) + QByteArray(10 * 1024 * 1024, 'x'));
    const auto mapBytes = readQcmFile(map, &error);
    QVERIFY2(mapBytes, qPrintable(error));
    QCOMPARE(mapBytes->size(), QcmFormat::kMaxRecordBytes);
    const QcmFormat::ReadResult read = QcmFormat::parse(*mapBytes);
    QVERIFY2(read.cells, qPrintable(read.reason));
    QVERIFY(*read.cells == cells);
}

void TestQcmFile::slotKeepsTheFileOpen()
{
    const QString first = m_dir->filePath(QStringLiteral("first.qcm"));
    const QString second = m_dir->filePath(QStringLiteral("second.qcm"));
    writeFile(first, "first");
    writeFile(second, "second");
    CustomMapFileSlot slot;
    QString error;
    // value_or turns a failed open into "-", so the comparison fails instead of dereferencing an
    // empty result.
    QCOMPARE(slot.open(first, &error).value_or("-"), QByteArray("first"));
    QVERIFY(slot.isOpen());
    QCOMPARE(slot.path(), first);
    // Opening a second file while one is open replaces it, and path follows the newest file.
    QCOMPARE(slot.open(second, &error).value_or("-"), QByteArray("second"));
    QCOMPARE(slot.path(), second);
    slot.close();
    QVERIFY(!slot.isOpen());
    QVERIFY(slot.path().isEmpty());
    slot.close(); // closing a closed slot does nothing
    QVERIFY(!slot.isOpen());
}

void TestQcmFile::slotClosesOnFailure()
{
    const QString good = m_dir->filePath(QStringLiteral("good.qcm"));
    writeFile(good, "good");
    CustomMapFileSlot slot;
    QString error;
    QVERIFY(slot.open(good, &error));
    // A folder cannot be opened as a map. The failed open also gives up the file held before,
    // which leaves path empty.
    QVERIFY(!slot.open(m_dir->path(), &error));
    QVERIFY(!slot.isOpen());
    QVERIFY(slot.path().isEmpty());
}

QUORVIL_TEST_MAIN(TestQcmFile)
#include "tst_qcmfile.moc"
