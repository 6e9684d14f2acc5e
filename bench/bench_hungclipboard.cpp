// A keystroke in the TextBoard (the key press and release, the change handler and the refresh
// of the edit commands) with the system clipboard, while another program holds the clipboard
// and never answers, and while nobody holds it. Run under an X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb bench/bench_hungclipboard -iterations 1000
// (each run of the function waits 5 s once, for the owner to be asked what it holds).
#include "support/MainWindowFixture.h"
#include "support/SilentClipboardOwner.h"
#include "support/TestMain.h"

#include "platform/Clipboard.h"
#include "textboard/TextBoardEdit.h"

#include <memory>

class BenchHungClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keystroke_data();
    void keystroke();
};

void BenchHungClipboard::keystroke_data()
{
    QTest::addColumn<bool>("hungOwner");
    QTest::newRow("a clipboard owner that never answers") << true;
    QTest::newRow("no clipboard owner") << false;
}

void BenchHungClipboard::keystroke()
{
    QFETCH(bool, hungOwner);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    MainWindowFixture f;
    SystemClipboard system;
    f.clipboardService = &system;
    QVERIFY(f.start());
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    // Start-up's own question, just after the first frame, is out of the way.
    QCoreApplication::sendPostedEvents();
    std::unique_ptr<SilentClipboardOwner> owner;
    int asked = 0;
    if (hungOwner) {
        // The program hears of the new owner and asks it once at most.
        owner = std::make_unique<SilentClipboardOwner>();
        QVERIFY(owner->valid());
        owner->waitUntilAsked(1, 10);
        asked = owner->requests();
    }
    TextBoardEdit *board = f.controls().TextBoard;
    board->setFocus();
    QBENCHMARK
    {
        QTest::keyClick(board, Qt::Key_A);
    }
    if (owner)
        qDebug("clipboard requests while typing: %d", owner->requests() - asked);
}

QUORVIL_TEST_MAIN(BenchHungClipboard)
#include "bench_hungclipboard.moc"
