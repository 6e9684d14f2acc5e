/*
 * Tests FsFileChecks and driveOf on real paths. driveOf maps a path to its first component, or to
 * the root for the root itself and for files directly in it. DriveState, FolderExists and
 * FileExists are asked about a temporary folder and file. DriveState gives 2 for an existing
 * readable drive, 1 for one the user cannot read, and 0 for a missing or empty name.
 */
#include "support/TestMain.h"

#include "platform/FsFileChecks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

class TestFileChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void driveOfPath_data();
    void driveOfPath();
    void checks();
    void unreadableDrive();
};

void TestFileChecks::driveOfPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("drive");
    QTest::newRow("home") << "/home/ann/a.txt"
                          << "/home";
    // A file directly under the root is on the root's drive.
    QTest::newRow("root file") << "/a.txt"
                               << "/";
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("folder under the root") << "/home/"
                                           << "/home";
    // A relative path has no root, so its first component is the drive; a bare name is its own
    // drive.
    QTest::newRow("relative") << "notes/a.txt"
                              << "notes";
    QTest::newRow("bare name") << "a.txt"
                               << "a.txt";
}

void TestFileChecks::driveOfPath()
{
    QFETCH(QString, path);
    QFETCH(QString, drive);
    QCOMPARE(driveOf(path), drive);
}

void TestFileChecks::checks()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a b.txt"));
    // The temporary QFile creates the empty file and closes it when destroyed, so the checks below
    // see a file that exists.
    QFile(file).open(QIODevice::WriteOnly);
    FsFileChecks fs;
    QCOMPARE(fs.DriveState(driveOf(file)), 2);
    // /notes.txt need not exist: its drive is the root, which does.
    QCOMPARE(fs.DriveState(driveOf(QStringLiteral("/notes.txt"))), 2);
    QCOMPARE(fs.DriveState(QStringLiteral("/no-such-drive-here")), 0);
    QCOMPARE(fs.DriveState(QString()), 0);
    QVERIFY(fs.FolderExists(dir.path()));
    QVERIFY(fs.FolderExists(dir.path() + QLatin1Char('/')));
    QVERIFY(!fs.FolderExists(file));
    QVERIFY(!fs.FolderExists(QString()));
    QVERIFY(fs.FileExists(file));
    QVERIFY(!fs.FileExists(dir.path()));
    QVERIFY(!fs.FileExists(dir.filePath(QStringLiteral("missing.txt"))));
}

void TestFileChecks::unreadableDrive()
{
    // Root can read a folder whatever its mode, so this test could never see a 1.
    if (::geteuid() == 0)
        QSKIP("permissions do not hold for root");
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::WriteOwner);
    QCOMPARE(FsFileChecks().DriveState(dir.path()), 1);
    // Read and search rights are given back so that QTemporaryDir can list and remove the folder
    // when it goes out of scope.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QUORVIL_TEST_MAIN(TestFileChecks)
#include "tst_filechecks.moc"
