// The custom map files part on its own, without the main window or the editor: a map written
// reads back as it was, with its file left open in the slot; a file that holds no map is
// refused with the load error and closes the slot; a save that cannot be written says so and
// leaves the old file whole; the dialogs offer map files only and a cancel chooses nothing.
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "core/GlobalDeclarations.h"
#include "fontmap/CustomMapFiles.h"
#include "platform/QcmFile.h"
#include "platform/fakes/FakeCommonDialog.h"
#include "rules/fonts/FontMapColors.h"
#include "widgets/MessageBoxService.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Sets cells 0, 17 and 223 and leaves all the others zero, with values from plain ASCII up to
// 0xFF, so a round trip that lost a high byte or a far cell would compare unequal.
CustomMapCells someCells()
{
    CustomMapCells cells{};
    cells[0] = 'A';
    cells[17] = 0xE9;
    cells[223] = 0xFF;
    return cells;
}

// Gives an empty array when the file cannot be opened, so a deleted file also differs from the
// bytes saved before.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test builds its own CustomMapFiles over the shared slot, dialog and message service, and
// init resets what the previous test left behind.
class TestCustomMapFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void writtenMapReadsBack();
    void unreadableFilesAreRefused_data();
    void unreadableFilesAreRefused();
    void failedSaveKeepsTheOldFile();
    void dialogs();

private:
    // The program's name, as start-up sets it, is in every title and filter.
    GlobalDeclarations m_program;
    // Replaced in every init, so each test writes into an empty folder; the old one is removed
    // when its QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Outlives a single test, which is why init closes it.
    CustomMapFileSlot m_slot;
    FakeCommonDialog m_dialog;
    CommonDialogProperties m_cmnDlg;
    const FontMapColors m_colors;
    // Declared after m_colors because it is built from it, and members are constructed in
    // declaration order.
    MessageBoxService m_messages{m_colors};
};

void TestCustomMapFiles::init()
{
    // Every expected title and filter below contains this name, so it must be set before any
    // dialog or message is made.
    globals().gAppName = QStringLiteral("Quorvil");
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_slot.close();
}

void TestCustomMapFiles::writtenMapReadsBack()
{
    CustomMapFiles files(m_slot, m_dialog, m_cmnDlg, m_messages);
    const QString path = m_dir->filePath(QStringLiteral("Accents.QCM"));
    MessageDriver driver;

    // The write leaves the slot open on the new file, and closing it before the read shows that
    // the read reopens it itself.
    QVERIFY(files.write(path, someCells(), nullptr));
    QCOMPARE(m_slot.path(), path);
    files.close();
    QVERIFY(!m_slot.isOpen());

    const std::optional<CustomMapCells> read = files.read(path, nullptr);
    QVERIFY(read);
    QVERIFY(*read == someCells());
    QVERIFY(m_slot.isOpen());
    QCOMPARE(m_slot.path(), path);
    // No answers were queued, and zero boxes shows that neither call reported a problem.
    QCOMPARE(driver.count(), 0);
}

void TestCustomMapFiles::unreadableFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a map") << QByteArray("Hello, this is some text\r\n");
    // The first 100 bytes of a valid map, so the file starts right but ends early.
    QTest::newRow("cut short") << QcmFormat::serialize(someCells()).left(100);
}

void TestCustomMapFiles::unreadableFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    CustomMapFiles files(m_slot, m_dialog, m_cmnDlg, m_messages);
    const QString good = m_dir->filePath(QStringLiteral("Good.QCM"));
    // A good file is written first so the slot is open, and the failed read must close it.
    QVERIFY(files.write(good, someCells(), nullptr));
    const QString path = m_dir->filePath(QStringLiteral("Bad.QCM"));
    // The empty row writes nothing, so the path does not exist at all.
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    MessageDriver driver;
    // One OK answer is queued for the load error box.
    driver.ok();

    QVERIFY(!files.read(path, nullptr));
    QVERIFY(!m_slot.isOpen());
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Custom Map Load Error"));
    QVERIFY(driver.last().text.contains(path));
}

void TestCustomMapFiles::failedSaveKeepsTheOldFile()
{
    CustomMapFiles files(m_slot, m_dialog, m_cmnDlg, m_messages);
    const QString path = m_dir->filePath(QStringLiteral("Kept.QCM"));
    QVERIFY(files.write(path, someCells(), nullptr));
    const QByteArray before = contentsOf(path);
    MessageDriver driver;
    driver.ok();

    // A file where its folder should be: nothing can be written under it.
    const QString blocked = path + QStringLiteral("/Inside.QCM");
    QVERIFY(!files.write(blocked, CustomMapCells{}, nullptr));
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Custom Map Save Error"));
    QVERIFY(driver.last().text.contains(QStringLiteral("has not been changed.")));
    // The earlier map's bytes and the slot's path must both be unchanged after the refused save.
    QCOMPARE(contentsOf(path), before);
    QCOMPARE(m_slot.path(), path);
}

void TestCustomMapFiles::dialogs()
{
    CustomMapFiles files(m_slot, m_dialog, m_cmnDlg, m_messages);
    const QString chosen = m_dir->filePath(QStringLiteral("Chosen.QCM"));
    // Three answers are used in order: the cancel by the first load, and one confirmation each by
    // the second load and the save.
    m_dialog.cancel();
    m_dialog.confirm([&](CommonDialogProperties &d) { d.FileName = chosen; });
    m_dialog.confirm([&](CommonDialogProperties &d) { d.FileName = chosen; });

    QCOMPARE(files.chooseToLoad(QStringLiteral("/maps")), std::nullopt);
    QCOMPARE(files.chooseToLoad(QStringLiteral("/maps")), std::optional<QString>(chosen));
    QCOMPARE(files.chooseToSave(QStringLiteral("/maps/Old.QCM"), QStringLiteral("/saved")),
             std::optional<QString>(chosen));

    // Entry 0 is the cancelled dialog, so the load and save properties are read from entries 1 and
    // 2.
    QCOMPARE(m_dialog.count(), 3);
    const CommonDialogProperties &load = m_dialog.shown().at(1).properties;
    QCOMPARE(m_dialog.shown().at(1).kind, FakeCommonDialog::Kind::Open);
    QCOMPARE(load.DialogTitle, QStringLiteral("Load a Custom Map"));
    QCOMPARE(load.Filter, QStringLiteral("Quorvil Custom Map Files (*.QCM)|*.qcm"));
    QCOMPARE(load.InitDir, QStringLiteral("/maps"));
    // The load dialog opens with no name, while the save dialog starts on the old path given as
    // the first argument and in the folder given as the second.
    QVERIFY(load.FileName.isEmpty());
    const CommonDialogProperties &save = m_dialog.shown().at(2).properties;
    QCOMPARE(m_dialog.shown().at(2).kind, FakeCommonDialog::Kind::Save);
    QCOMPARE(save.DialogTitle, QStringLiteral("Save Custom Map As"));
    QCOMPARE(save.Filter, QStringLiteral("Quorvil Custom Map Files (*.QCM)|*.qcm"));
    QCOMPARE(save.FileName, QStringLiteral("/maps/Old.QCM"));
    QCOMPARE(save.InitDir, QStringLiteral("/saved"));
    QVERIFY(save.Flags & CdlFlags::OverwritePrompt);
}

QUORVIL_TEST_MAIN(TestCustomMapFiles)
#include "tst_custommapfiles.moc"
