#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/NativeFiles.h"
#include "support/TestMain.h"
#include "support/WhenModal.h"

#include "core/FileNames.h"
#include "core/GlobalDeclarations.h"
#include "rules/app/PathParts.h"
#include "rules/fonts/FontMapColors.h"
#include "rules/fonts/QcmFormat.h"
#include "textboard/TextBoardDocument.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/Message.h"

#include "core/RegistryFunctions.h"
#include "core/SettingsLayout.h"
#include "fontmap/FontChoice.h"
#include "fontmap/FontMapGrid.h"
#include "platform/Clipboard.h"
#include "platform/FileChecks.h"
#include "widgets/ActionCollection.h"
#include "widgets/CoolBar.h"
#include "widgets/ToolBar.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

// Each private slot is one test case; a slot ending in _data supplies the rows for the slot of the
// same name.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenCheck_data();
    void screenCheck();
    void captionAfterActivation();
    void pasteFollowsTheClipboardAfterTheFirstFrame();
    void hiddenControlsMadeOnFirstUse();
    void exitWarning();
    void storedInitialValuesShown_data();
    void storedInitialValuesShown();
    void screenDropsBelow800_data();
    void screenDropsBelow800();
    void screenNarrowsDuringStartupQuestion_data();
    void screenNarrowsDuringStartupQuestion();
    void extensionDispatch_data();
    void extensionDispatch();
    void commandLineChecks_data();
    void commandLineChecks();
    void commandLineNameBytes();
    void thousandsOfArguments_data();
    void thousandsOfArguments();
    void commandLineMaps_data();
    void commandLineMaps();
    void aboutBoxCloses_data();
    void aboutBoxCloses();
    void helpItemsOpenThroughTheShell();
    void accessKeysAfterAbout();
};

// The two rows straddle the width limit: 799 pixels must refuse to run and 800 must run, with the
// height fixed at 600.
void TestStartup::screenCheck_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("runs");
    QTest::newRow("799") << 799 << false;
    QTest::newRow("800") << 800 << true;
}

void TestStartup::screenCheck()
{
    QFETCH(int, width);
    QFETCH(bool, runs);
    MainWindowFixture f(width, 600);
    // The settings file is read before start() so that a refused start can be shown to have left
    // it unchanged.
    QFile store(TestEnvironment::settingsFile());
    QVERIFY(store.open(QIODevice::ReadOnly));
    const QByteArray before = store.readAll();
    store.close();
    // The OK answer is queued ahead of start(), because the resolution message comes up during
    // start() itself.
    MessageDriver driver;
    driver.ok();
    QCOMPARE(f.start(), runs);
    if (!runs) {
        // Ended before anything was read or written: the store is byte for byte the same.
        QVERIFY(store.open(QIODevice::ReadOnly));
        QCOMPARE(store.readAll(), before);
    }
    // A refused start must also leave the window marked as ended.
    QCOMPARE(f.window().ended(), !runs);
    if (runs) {
        // A successful start shows no box at all, so the queued OK stays unused.
        QCOMPARE(driver.count(), 0);
        return;
    }
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Resource Initilalization Error"));
    QCOMPARE(driver.last().buttons, QStringList{QStringLiteral("Ok")});
    // Message lines are separated by carriage returns, which is why the expected fragment starts
    // and ends with one.
    QVERIFY(driver.last().text.contains(QLatin1String("\rTo run properly, Quorvil needs at least 800x600 resolution\r"
                                                      " with Small Fonts or 1024x768 resolution with Large Fonts.\r")));
    QVERIFY(!f.window().isVisible());
}

void TestStartup::captionAfterActivation()
{
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    QVERIFY(f.start());
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Quorvil Version 3.0.0 RC2"));
    // The second sample text must begin with the credit line held in the globals.
    QVERIFY(f.controls().SampleText[1]->text().startsWith(globals().gCreditLine));
    // FirstActivate is already false once start() returns, so the first-activation work has run by
    // then.
    QVERIFY(!f.state().FirstActivate);
}

void TestStartup::pasteFollowsTheClipboardAfterTheFirstFrame()
{
    // The clipboard is asked once the window's first frame is out; Paste then follows it.
    QGuiApplication::clipboard()->setText(QStringLiteral("another program's text"));
    MainWindowFixture f;
    // The fixture is pointed at a SystemClipboard, so the program reads the platform clipboard set
    // above.
    SystemClipboard system;
    f.clipboardService = &system;
    QVERIFY(f.start());
    // Waiting for exposure makes sure the first frame is out, which is when the clipboard is
    // asked.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    // QTRY_VERIFY polls because Paste is enabled after the first frame, not within start().
    QTRY_VERIFY(f.controls().TextEditTB->isButtonEnabled(QStringLiteral("Paste")));
    // Clearing leaves no stray text for later tests that read the clipboard.
    QGuiApplication::clipboard()->clear();
}

void TestStartup::hiddenControlsMadeOnFirstUse()
{
    // Controls that no frame shows until they are used (the hidden font list, the size
    // numbers' edits) cost start-up nothing: they are made when first needed.
    MainWindowFixture f;
    QVERIFY(f.start());
    // findChild returning null for each name shows these controls do not exist yet after start().
    for (const char *name : {"FontList", "FontSizeEdit", "ZoomSizeEdit", "tbxSetFMapSizeNumber"})
        QVERIFY2(!f.window().findChild<QWidget *>(QLatin1String(name)), name);
    // Asking fontChoice() for FontList makes it on demand; it then holds one entry per font
    // counted in the globals.
    QCOMPARE(f.window().fontChoice().FontList()->count(), globals().gFontCount);
    // Once made, the list is a child of the window but stays hidden.
    QVERIFY(f.window().findChild<QWidget *>(QStringLiteral("FontList"))->isHidden());
}

void TestStartup::exitWarning()
{
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    QVERIFY(f.start());
    MessageDriver driver;
    // The warning is switched on explicitly, so the check does not depend on the seeded value.
    f.window().commands().setChecked(QStringLiteral("DisplayEW"), true);

    // An empty board never asks.
    QVERIFY(f.window().close());
    QCOMPARE(driver.count(), 0);

    // A second, default fixture gives a fresh window with text on its board, because the first
    // window is already closed.
    MainWindowFixture g;
    QVERIFY(g.start());
    g.window().commands().setChecked(QStringLiteral("DisplayEW"), true);
    g.controls().TextBoard->setText(QStringLiteral("x"));
    g.window().textBoardDocument().setModified(false); // asked even right after a save

    // Answers No to the warning; afterwards DisplayEW is expected unchecked, so this answer also
    // switches the warning off.
    driver.no(true);
    // No keeps the program: close() returns false and the window stays visible.
    QVERIFY(!g.window().close());
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Exit Warning"),
                    QStringLiteral("\r\r\r\rDiscard text on the TextBoard and Exit?"));
    // Button2 holds the focus when the box opens, so No is the default answer.
    QCOMPARE(driver.last().focused, QStringLiteral("Button2"));
    QVERIFY(driver.last().checkBoxVisible);
    QVERIFY(g.window().isVisible());
    QVERIFY(!g.window().commands().isChecked(QStringLiteral("DisplayEW")));

    // The warning is off now: the next close does not ask.
    QVERIFY(g.window().close());
    QCOMPARE(driver.count(), 1);
    // No box may have come up beyond the one answered above.
    QCOMPARE(driver.unexpected(), 0);
}

void TestStartup::storedInitialValuesShown_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("firstRun");
    // The first run on an 800-pixel screen stores the TextBoard font size 10, which is also the
    // size the TextBoard's format starts with; every other first-run value equals its state's
    // initial value on any screen.
    QTest::newRow("first run on an 800-pixel screen") << 800 << true;
    // On a 1024-pixel screen the seeded store gets FontSize 10 written explicitly, so both rows
    // start with a stored size of 10.
    QTest::newRow("font size 10 stored") << 1024 << false;
}

void TestStartup::storedInitialValuesShown()
{
    // No change signal comes for a stored value equal to a state's initial value; each control
    // shows it all the same.
    QFETCH(int, width);
    QFETCH(bool, firstRun);
    using Store = MainWindowFixture::Store;
    // The row's width is used with a height of 600; the first-run row starts from an empty store.
    MainWindowFixture f(width, 600, firstRun ? Store::Empty : Store::Seeded, MainWindowFixture::Fonts::Fake);
    // FontSize is written as a DWORD under the TextBoard key, matching what the first-run row
    // stores.
    if (!firstRun)
        RegistryFunctions(f.registry)
            .SetKeyValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(QStringLiteral("TextBoard")),
                         QStringLiteral("FontSize"), 10, REG_DWORD);
    MessageDriver driver;
    // A first run asks a question during start-up, and Yes is queued for it.
    if (firstRun)
        driver.yes();
    QVERIFY(f.start());
    QCOMPARE(driver.unexpected(), 0);
    QuorvilControls &c = f.controls();
    const ActionCollection &commands = f.window().commands();

    // The size must reach every control that uses it: the board font, the number box, the slider,
    // the board, the map cells and the find box.
    QCOMPARE(f.window().textBoardFont().size(), 10);
    QCOMPARE(c.FontSizeNumber->text(), QStringLiteral("10"));
    QCOMPARE(c.FontSizeSlider->value(), 10);
    QCOMPARE(c.TextBoard->font().pointSize(), 10);
    QCOMPARE(c.FMapContainer->cellFont().pointSize(), 10);
    QCOMPARE(c.FindString->font().pointSize(), 10);

    // The zoom size is 72 in its number box, its slider and the zoom view's font.
    QCOMPARE(c.ZoomSizeNumber->text(), QStringLiteral("72"));
    QCOMPARE(c.ZoomSizeSlider->value(), 72);
    QCOMPARE(c.TextZoom->font().pointSize(), 72);
    // Each named view button, and VCLeft, must be down, which reads as value 1.
    for (const char *view : {"Zoom", "Code", "KS"})
        QCOMPARE(c.ViewsTB->value(QString::fromLatin1(view)), 1);
    QCOMPARE(c.ViewsTB->value(QStringLiteral("VCLeft")), 1);
    // Of the two map formats FMapG is selected and FMapH is not, and the first map cell has border
    // style 1.
    QCOMPARE(c.tlbCFMapFmt->value(QStringLiteral("FMapH")), 0);
    QCOMPARE(c.tlbCFMapFmt->value(QStringLiteral("FMapG")), 1);
    QCOMPARE(c.FMapContainer->cell(0).borderStyle, 1);
    QCOMPARE(c.TextAlignTB->value(QStringLiteral("AlignLeft")), 1);
    QVERIFY(commands.isChecked(QStringLiteral("DisplayTT")));
    QCOMPARE(c.FontSizeSlider->toolTip(), QStringLiteral("Set Font Size"));

    // One step right is one point larger.
    c.FontSizeSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(c.FontSizeNumber->text(), QStringLiteral("11"));
    QCOMPARE(c.TextBoard->font().pointSize(), 11);
}

void TestStartup::screenDropsBelow800_data()
{
    QTest::addColumn<bool>("withText");
    QTest::addColumn<bool>("answerYes"); // to the exit warning
    // With no text the exit warning is not asked; with text, Yes lets the program end and No keeps
    // it running.
    QTest::newRow("empty TextBoard") << false << false;
    QTest::newRow("text, Yes") << true << true;
    QTest::newRow("text, No") << true << false;
}

void TestStartup::screenDropsBelow800()
{
    QFETCH(bool, withText);
    QFETCH(bool, answerYes);
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    QVERIFY(f.start());
    f.window().commands().setChecked(QStringLiteral("DisplayEW"), true);
    if (withText)
        f.controls().TextBoard->setText(QStringLiteral("kept"));
    // A change the exit saves: the map one step larger than the stored step.
    const int step = f.state().fontMap.SizeIndex() + 1;
    f.window().commands().trigger(QStringLiteral("FMLarger"));
    QCOMPARE(f.state().fontMap.SizeIndex(), step);
    MessageDriver driver;
    if (withText)
        answerYes ? driver.yes() : driver.no();
    driver.ok();
    // A new resolution comes as two signals, its size and its dots per inch; the second one
    // arrives while the first one's message box is up.
    QTimer::singleShot(0, &f.display, [&f] { Q_EMIT f.display.displayChanged(); });
    f.display.setScreen(640, 480);
    // processEvents lets the pending timer and the boxes it leads to run before the checks.
    QCoreApplication::processEvents();

    QCOMPARE(driver.unexpected(), 0);
    // pending() at zero means every queued answer was used.
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(driver.count(), withText ? 2 : 1);
    if (withText)
        COMPARE_MESSAGE(driver.seen().first(), QStringLiteral("Quorvil Exit Warning"));
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Resource Initilalization Error"));
    // Only text with a No answer keeps the program running and its window visible.
    const bool stays = withText && !answerYes;
    QCOMPARE(f.window().ended(), !stays);
    QCOMPARE(f.window().isVisible(), stays);
    // Ending saves the last settings; staying saves nothing and keeps the text.
    const auto stored =
        regToNumber(RegistryFunctions(f.registry)
                        .QueryValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(QStringLiteral("FontMap")),
                                    QStringLiteral("SizeIndex")));
    QCOMPARE(stored.value_or(0), stays ? step - 1 : step);
    if (stays)
        QCOMPARE(f.controls().TextBoard->Text(), QStringLiteral("kept"));
}

void TestStartup::screenNarrowsDuringStartupQuestion_data()
{
    QTest::addColumn<bool>("seeded");      // the store as a first run left it, one value missing; else empty
    QTest::addColumn<QString>("question"); // the one open when the screen narrows
    // The rows differ in which box is open when the screen narrows; the repair-prompt row reaches
    // that prompt by answering No to the first-run question.
    QTest::newRow("first-run question, empty store") << false << "Quorvil Init Information";
    QTest::newRow("repair prompt, empty store") << false << "Quorvil Registry Initialization Error";
    QTest::newRow("first-run question, a value missing") << true << "Quorvil Init Information";
}

// A screen that narrows below 800 pixels while a start-up question waits ends the program
// after the resolution message: the question goes, nothing more is asked, nothing is written.
void TestStartup::screenNarrowsDuringStartupQuestion()
{
    QFETCH(bool, seeded);
    QFETCH(QString, question);
    using Store = MainWindowFixture::Store;
    MainWindowFixture f(1024, 768, seeded ? Store::Seeded : Store::Empty, MainWindowFixture::Fonts::Fake);
    // Removing OFMapStart leaves the seeded store as a first run would have left it, one value
    // short.
    if (seeded)
        RegistryFunctions(f.registry)
            .DeleteValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(QStringLiteral("Options")),
                         QStringLiteral("OFMapStart"));
    // The store is captured before start so that the final check can prove nothing was written.
    const QByteArray storeBefore = TestEnvironment::settingsBytes();

    // Each box as it comes up, from inside its own loop: No to the first-run question when the
    // repair prompt is the one under test, the change of screen at the question under test,
    // OK to the resolution message, and Yes to any question still asking after it.
    QStringList titles;
    // last keeps the same box from being handled twice if the callback sees it again; QPointer
    // becomes null if that box is deleted.
    QPointer<QDialog> last;
    bool narrowed = false;
    const auto boxes = WhenModal::run<QDialog>([&](QDialog *box) {
        if (box == last)
            return false;
        last = box;
        const QString title = box->windowTitle();
        titles.append(title);
        // At the question under test the narrowing is scheduled on a zero-delay timer, so it runs
        // inside that box's loop, and the box is left unanswered.
        if (title == question && !narrowed) {
            narrowed = true;
            QTimer::singleShot(0, &f.display, [&f] { f.display.setScreen(640, 480); });
            return false;
        }
        // Before the narrowing the first-run question gets No (Button2), so the repair prompt
        // follows; every other box gets Button1.
        const bool no = title == QLatin1String("Quorvil Init Information") && !narrowed;
        QTest::mouseClick(box->findChild<QPushButton *>(QLatin1String(no ? "Button2" : "Button1")), Qt::LeftButton);
        return false;
    });

    // start() fails because the resolution message ends the program.
    QVERIFY(!f.start());
    QVERIFY(f.window().ended());
    QVERIFY(!f.window().isVisible());
    QCOMPARE(titles.last(), QStringLiteral("Quorvil Resource Initilalization Error"));
    // The question under test appears exactly once: after the narrowing nothing asks it again.
    QCOMPARE(titles.count(question), 1);
    // No modal box may be left open once the program has ended.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(TestEnvironment::settingsBytes(), storeBefore);
}

void TestStartup::extensionDispatch_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("loads");      // "text", "map" or the message's extension
    QTest::addColumn<QStringList>("before"); // arguments before the path
    QTest::newRow("lower-case txt") << "notes.txt"
                                    << "text" << QStringList{};
    QTest::newRow("QUF") << "styled.Quf"
                         << "text" << QStringList{};
    QTest::newRow("QCM") << "Greek.QCM"
                         << "map" << QStringList{};
    // For a refused file the column holds the upper-cased extension the message must name, such as
    // DOC for letter.doc.
    QTest::newRow("doc") << "letter.doc"
                         << "DOC" << QStringList{};
    // After "--" a name that looks like an option is a file like any other.
    QTest::newRow("a file named --help") << "--help"
                                         << "ELP" << QStringList{"--"};
    QTest::newRow("a text named --version.txt") << "--version.txt"
                                                << "text" << QStringList{"--"};
}

void TestStartup::extensionDispatch()
{
    QFETCH(QString, file);
    QFETCH(QString, loads);
    QFETCH(QStringList, before);
    QTemporaryDir dir;
    // The file is created empty, except in the map row, which gets a serialized one-cell map.
    const QString path = dir.filePath(file);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    if (loads == QLatin1String("map"))
        out.write(QcmFormat::serialize(CustomMapCells{'A'}));
    out.close();

    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    MessageDriver driver;
    driver.ok();
    // A name after options is given as a shell passes it: relative, unquoted.
    const QString here = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // Without options the absolute path is passed wrapped in double quotes; after options the bare
    // relative name is passed and resolves against the temporary folder.
    const bool started = f.start(before.isEmpty() ? QStringList{QLatin1Char('"') + path + QLatin1Char('"')}
                                                  : before + QStringList{file});
    // The old current folder is restored before QVERIFY, which would return early on failure.
    QDir::setCurrent(here);
    QVERIFY(started);
    if (loads == QLatin1String("text")) {
        // A text file is opened by path and name even when the loader later refuses its contents.
        QCOMPARE(f.window().textBoardDocument().TBOpenPath(), path);
        QCOMPARE(f.window().textBoardDocument().TBOpenName(), file);
        // The loader then runs (its own tests cover it): an empty .Quf is refused by it, and a
        // completed load keeps the folder without its trailing separator.
        QVERIFY(f.window().textBoardDocument().TBLoadFolder().startsWith(dir.path()));
        for (const MessageDriver::Seen &box : driver.seen())
            QVERIFY(box.title != QStringLiteral("Quorvil Startup File Load Error"));
    } else if (loads == QLatin1String("map")) {
        QCOMPARE(f.state().fontMap.CFMOpenPath(), path);
        QCOMPARE(f.state().fontMap.CFMOpenName(), file);
        QCOMPARE(f.window().customMap().path(), path);
        // A map loads without any box.
        QCOMPARE(driver.count(), 0);
    } else {
        QCOMPARE(driver.count(), 1);
        COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Startup File Load Error"),
                        QStringLiteral("\r\r\rFiles with extension '") + loads
                            + QStringLiteral("' are not valid Quorvil files.\r\r"
                                             "Only valid extensions are TXT, QUF and QCM."));
        // A refused extension opens neither a text nor a map.
        QVERIFY(f.window().textBoardDocument().TBOpenPath().isEmpty());
        QVERIFY(f.state().fontMap.CFMOpenPath().isEmpty());
    }
}

void TestStartup::commandLineChecks_data()
{
    QTest::addColumn<QString>("tail");   // %1 stands for an existing folder
    QTest::addColumn<int>("driveState"); // what the fake reports for the path's drive, -1 the real one
    QTest::addColumn<QString>("text");
    // The row's drive state is what the file checks report for the path's drive: 0 gives the
    // no-drive message and 1 the no-disk message.
    QTest::newRow("no drive") << "/nowhere-q/a.txt" << 0 << "\r\r\r\rDrive /nowhere-q does not exist.";
    QTest::newRow("not ready") << "/media-x/a.txt" << 1 << "\r\r\r\rThere is no disk in Drive /media-x";
    QTest::newRow("no folder") << "%1/gone/a.txt" << -1 << "\r\rFolder\r\r%1/gone/\r\rdoes not exist.";
    QTest::newRow("no file") << "%1/missing file.txt" << -1
                             << "\r\rFile 'missing file.txt'\r\rdoes not exist in\r\r%1/";
    // A file directly under the root names the folder as just a slash.
    QTest::newRow("no file under the root")
        << "/quorvil-missing-notes.txt" << -1 << "\r\rFile 'quorvil-missing-notes.txt'\r\rdoes not exist in\r\r/";
}

void TestStartup::commandLineChecks()
{
    QFETCH(QString, tail);
    QFETCH(int, driveState);
    QFETCH(QString, text);
    QTemporaryDir dir;
    // Both the path and the expected text have %1 replaced by the temporary folder.
    tail = tail.arg(dir.path());
    text = text.arg(dir.path());
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    // Rows with -1 leave the drive check to the real file system; the others set what
    // driveOf(tail) reports.
    if (driveState >= 0)
        f.fileChecks.setDriveState(driveOf(tail), driveState);
    MessageDriver driver;
    driver.ok();
    // A bad path on the command line is reported, yet start() still succeeds and nothing is
    // opened.
    QVERIFY(f.start({tail}));
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Startup File Load Error"), text);
    QVERIFY(f.window().textBoardDocument().TBOpenPath().isEmpty());
}

void TestStartup::commandLineNameBytes()
{
    // A text and a map whose names are Latin-1 bytes, named on the command line as a shell
    // hands them over.
    QTemporaryDir dir;
    // Folder and file names are built as raw bytes and created with mkdir and writeNativeFile, so
    // no string encoding touches them.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/d\xe9j\xe0";
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    const QByteArray text = folder + "/caf\xe9.txt";
    const QByteArray map = folder + "/Gr\xe8k.QCM";
    QVERIFY(writeNativeFile(text, "caf\xe9"));
    QVERIFY(writeNativeFile(map, QcmFormat::serialize(CustomMapCells{'A'})));
    for (const QByteArray &file : {text, map}) {
        // argv is laid out as main receives it; decodeArguments must turn the raw bytes into
        // strings that lead back to the same files.
        const char *argv[] = {"quorvil", file.constData()};
        const QStringList arguments = decodeArguments(2, argv);
        MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
        MessageDriver driver;
        // mid(1) drops the program name and passes only the file argument.
        QVERIFY(f.start(arguments.mid(1)));
        QCOMPARE(driver.count(), 0);
        if (file == text) {
            // The loaded path must equal the decoded argument, and the file's last byte must read
            // as é on the board.
            QCOMPARE(f.window().textBoardDocument().TBLoadedPath(), arguments.at(1));
            QCOMPARE(f.controls().TextBoard->Text(), QStringLiteral("café"));
        } else {
            QCOMPARE(f.window().customMap().path(), arguments.at(1));
        }
    }
}

void TestStartup::thousandsOfArguments_data()
{
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QString>("named"); // the line of the message that names the path
    QTest::addColumn<QString>("last");  // and the one that must still show under it
    // "quorvil ~/notes/*" in a folder of 20,000 files: the whole tail is one path.
    QTest::newRow("absolute: no such folder") << true << ""
                                              << "does not exist.";
    // In the relative row the long part is the file name after File ', and an empty last column
    // stands for the folder with its trailing slash.
    QTest::newRow("relative: no such file") << false << "File '"
                                            << "";
}

void TestStartup::thousandsOfArguments()
{
    QFETCH(bool, absolute);
    QFETCH(QString, named);
    QFETCH(QString, last);
    QTemporaryDir dir;
    QStringList tail;
    // Numbers are padded to five digits, so 42 gives notes00042.txt and every name has the same
    // length.
    for (int n = 1; n <= 20000; ++n)
        tail.append((absolute ? dir.path() + QLatin1Char('/') : QString())
                    + QStringLiteral("notes%1.txt").arg(n, 5, 10, QLatin1Char('0')));
    // The program is expected to join all arguments with spaces into one path; in the relative row
    // the current folder is put in front.
    const QString path =
        absolute ? tail.join(QLatin1Char(' ')) : dir.path() + QLatin1Char('/') + tail.join(QLatin1Char(' '));
    // shown is the text the message would hold uncut: the folder, or File ' followed by the name
    // and a closing quote.
    const QString shown =
        absolute ? splitPath(path).folder : QStringLiteral("File '") + splitPath(path).name + QLatin1Char('\'');

    const QString here = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    MessageDriver driver;
    driver.ok();
    const bool started = f.start(tail);
    QDir::setCurrent(here);
    QVERIFY(started);
    QCOMPARE(driver.count(), 1);
    // The message's lines are split on carriage returns.
    const QStringList lines = driver.last().text.split(QLatin1Char('\r'));

    // The whole message shows in the box, its last line too.
    const FontMapColors designed;
    // A Message box with the default map colours is given the same text and title, so its layout
    // can be measured.
    Message box(designed);
    box.setup(driver.last().text, QStringLiteral("OK"), driver.last().title, false, 1);
    const auto *area = box.findChild<QLabel *>(QStringLiteral("MessageArea"));
    // The label's height for its width must not exceed its actual height, so every wrapped line
    // fits, the last one included.
    QVERIFY(area->heightForWidth(area->width()) <= area->height());
    QCOMPARE(lines.last(), last.isEmpty() ? dir.path() + QLatin1Char('/') : last);

    // The path is cut, and the next line counts what was left out.
    const qsizetype at = absolute ? 4 : 2;
    QVERIFY(lines.at(at).startsWith(named));
    // The cut line ends with an ellipsis, U+2026, which is dropped before its text is compared.
    QVERIFY(lines.at(at).endsWith(QChar(0x2026)));
    const QString kept = lines.at(at).chopped(1);
    QVERIFY(shown.startsWith(kept));
    // The kept part must be more than 20 characters longer than the prefix, so the box still shows
    // a useful stretch of the path.
    QVERIFY(kept.size() > named.size() + 20);
    // The next line counts the dropped characters with English grouping: if shown has 250,040
    // characters and 40 are kept, it reads (250,000 more characters).
    QCOMPARE(lines.at(at + 1), QStringLiteral("(") + QLocale(QLocale::English).toString(shown.size() - kept.size())
                                   + QStringLiteral(" more characters)"));
}

void TestStartup::commandLineMaps_data()
{
    QTest::addColumn<QString>("tail");        // %1 stands for a folder holding the map Greek.QCM
    QTest::addColumn<QString>("initMapPath"); // the start-up map, with InitMap on; empty: InitMap off
    QTest::addColumn<QString>("loaded");      // the map loaded at the first activation
    QTest::addColumn<QString>("message");     // the one message shown, if any
    // %2 is the missing file's name and %1 the folder; rows fill %2 with noFile.arg("%1", name),
    // which puts %1 back, for at() to replace later.
    const QString noFile = QStringLiteral("\r\rFile '%2'\r\rdoes not exist in\r\r%1/");
    QTest::newRow("relative path") << "Greek.QCM"
                                   << ""
                                   << "%1/Greek.QCM"
                                   << "";
    QTest::newRow("relative path, quoted") << "\"Greek.QCM\""
                                           << ""
                                           << "%1/Greek.QCM"
                                           << "";
    // A quote at only one end is still stripped, whether at the start or the end.
    QTest::newRow("quote at the start only") << "\"%1/Greek.QCM"
                                             << ""
                                             << "%1/Greek.QCM"
                                             << "";
    QTest::newRow("quote at the end only") << "%1/Greek.QCM\""
                                           << ""
                                           << "%1/Greek.QCM"
                                           << "";
    // A folder and a FIFO that carry a map extension are not loaded and are reported as missing
    // files.
    QTest::newRow("folder named a.QCM") << "%1/a.QCM"
                                        << ""
                                        << "" << noFile.arg("%1", "a.QCM");
    QTest::newRow("FIFO named x.qcm") << "%1/x.qcm"
                                      << ""
                                      << "" << noFile.arg("%1", "x.qcm");
    QTest::newRow("start-up map") << ""
                                  << "%1/Greek.QCM"
                                  << "%1/Greek.QCM"
                                  << "";
    // A map on the command line wins over the start-up map, and the start-up path, a folder here,
    // is not reported.
    QTest::newRow("command line over start-up map") << "%1/Greek.QCM"
                                                    << "%1/a.QCM"
                                                    << "%1/Greek.QCM"
                                                    << "";
    // None as the start-up path loads nothing and shows nothing.
    QTest::newRow("start-up map None") << ""
                                       << "None"
                                       << ""
                                       << "";
    // A start-up map that no longer exists is reported the same way as a missing file given on the
    // command line.
    QTest::newRow("start-up map deleted") << ""
                                          << "%1/gone.QCM"
                                          << "" << noFile.arg("%1", "gone.QCM");
}

void TestStartup::commandLineMaps()
{
    QFETCH(QString, tail);
    QFETCH(QString, initMapPath);
    QFETCH(QString, loaded);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // at() replaces every %1 with the temporary folder; it works on its own copy, so the row's
    // string is left unchanged.
    const auto at = [&dir](QString text) { return text.replace(QStringLiteral("%1"), dir.path()); };
    QFile map(dir.filePath(QStringLiteral("Greek.QCM")));
    QVERIFY(map.open(QIODevice::WriteOnly));
    map.write(QcmFormat::serialize(CustomMapCells{'A', 'B'}));
    map.close();
    // The folder a.QCM and the FIFO x.qcm exist so that the rows naming them meet something that
    // is not a regular file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a.QCM")));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("x.qcm"))).constData(), 0600), 0);
    const QString here = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));

    MainWindowFixture f;
    const QString fontMap = SettingsLayout::keyPath(QStringLiteral("FontMap"));
    const bool initMap = !initMapPath.isEmpty();
    // InitMap is stored as the text True or False, and InitMapPath as UTF-8 text, both as REG_SZ.
    QVERIFY(f.registry.setValue(fontMap, QStringLiteral("InitMap"), RegData{REG_SZ, initMap ? "True" : "False"}));
    QVERIFY(f.registry.setValue(fontMap, QStringLiteral("InitMapPath"), RegData{REG_SZ, at(initMapPath).toUtf8()}));
    MessageDriver driver;
    driver.ok();
    // An empty tail starts with no arguments at all, rather than with one empty argument.
    const bool started = f.start(tail.isEmpty() ? QStringList{} : QStringList{at(tail)});
    QDir::setCurrent(here);
    QVERIFY(started);
    QCOMPARE(f.window().customMap().path(), at(loaded));
    // Band 3 of the map bar is visible exactly when a map was loaded.
    QCOMPARE(f.controls().clbFontMap->isBandVisible(3), !loaded.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(driver.count(), 0);
    } else {
        QCOMPARE(driver.count(), 1);
        COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Startup File Load Error"), at(message));
    }
}

void TestStartup::aboutBoxCloses_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("key") << true;
    QTest::newRow("click") << false;
}

void TestStartup::aboutBoxCloses()
{
    QFETCH(bool, byKey);
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    QVERIFY(f.start());
    bool seen = false;
    // The zero-delay timer fires inside the about box's modal loop; runCommand returns only after
    // the box closes.
    QTimer::singleShot(0, [&] {
        auto *about = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QStringLiteral("About Quorvil"));
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("QuorvilName"))->text(), QStringLiteral("Quorvil"));
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("QuorvilVer"))->text(), QStringLiteral("Version 3.0.0 RC2"));
        seen = true;
        // A key (X here) or a click on the background must close the box.
        if (byKey)
            QTest::keyClick(about, Qt::Key_X);
        else
            QTest::mouseClick(about->findChild<QLabel *>(QStringLiteral("Background")), Qt::LeftButton);
        // Anything left open would hang the test: close it as a last resort.
        if (about->isVisible())
            about->reject();
    });
    f.window().runCommand(QStringLiteral("HelpAbout"));
    QVERIFY(seen);
    // Once runCommand returns, no modal box may be left.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestStartup::helpItemsOpenThroughTheShell()
{
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    const QString readme = QCoreApplication::applicationDirPath() + QStringLiteral("/Readme.html");
    // The file checks report Readme.html beside the executable as present, and the first item
    // opens it.
    f.fileChecks.setFileExists(readme, true);
    QVERIFY(f.start());
    // Each of the four help items hands one target to the shell, in this order.
    for (const char *item : {"HelpReadme", "HelpCheckUpd", "HelpVisit", "HelpFeedback"})
        f.window().runCommand(QString::fromLatin1(item));
    const QStringList opened = f.shell.opened();
    QCOMPARE(opened.size(), 4);
    QCOMPARE(opened[0], readme);
    // The update check's target is the second item's link, the visit link with /updateinfo added.
    QCOMPARE(opened[2] + QStringLiteral("/updateinfo"), opened[1]);
    QVERIFY(opened[3].startsWith(QLatin1String("mailto:")));
}

void TestStartup::accessKeysAfterAbout()
{
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    QVERIFY(f.start());
    f.window().activateWindow();
    // The window must be active before focus and keys can reach the board.
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    TextBoardEdit *board = f.controls().TextBoard;
    board->setFocus();
    // Escape closes the about box from inside its modal loop.
    QTimer::singleShot(0, [] {
        if (QWidget *about = QApplication::activeModalWidget())
            QTest::keyClick(about, Qt::Key_Escape);
    });
    f.window().runCommand(QStringLiteral("HelpAbout"));

    // The window has the keyboard again: a key types, and an access key opens its menu.
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    QCOMPARE(QApplication::focusWidget(), board);
    QTest::keyClick(board, Qt::Key_X);
    QCOMPARE(board->Text(), QStringLiteral("x"));
    // Alt+F must open the File menu without typing into the board; QTRY_VERIFY waits for the popup
    // to appear.
    QTest::keyClick(board, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("ItemFile"));
    QCOMPARE(board->Text(), QStringLiteral("x"));
    // The popup is closed so it is not left open after the test.
    QApplication::activePopupWidget()->close();
}

QUORVIL_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
