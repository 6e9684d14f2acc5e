// A clipboard owner that never answers: the program asks it what it holds once after it took
// the clipboard, and never again while the user types and clicks in the TextBoard, so no
// keystroke waits on it. The owner counts the requests that reach it. Runs under xvfb-run;
// skips without an X server. (How long a keystroke takes is measured by bench_hungclipboard.)
#include "support/MainWindowFixture.h"
#include "support/SilentClipboardOwner.h"
#include "support/TestMain.h"

#include "platform/Clipboard.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"
#include "widgets/ToolBar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

class TestClipboardOwnerX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startupAsksAfterTheFirstFrame();
    void typingAsksNothing();
    void aChangeIsAskedOnce();
};

void TestClipboardOwnerX11::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
}

void TestClipboardOwnerX11::startupAsksAfterTheFirstFrame()
{
    // Another program holds the clipboard and never answers. Start-up does not ask it before
    // the window's first frame (a question would hold the window back until Qt gives up); it
    // asks once after that frame.
    SilentClipboardOwner owner;
    QVERIFY(owner.valid());
    MainWindowFixture f;
    SystemClipboard system;
    f.clipboardService = &system;
    QVERIFY(f.start());
    QCOMPARE(owner.requests(), 0);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    owner.waitUntilAsked(1, 10);
    QCOMPARE(owner.requests(), 1);
    QVERIFY(!f.controls().TextEditTB->isButtonEnabled(QStringLiteral("Paste")));
}

void TestClipboardOwnerX11::typingAsksNothing()
{
    MainWindowFixture f;
    SystemClipboard system;
    f.clipboardService = &system;
    QVERIFY(f.start());
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    // Start-up's own question, just after the first frame, is out of the way.
    QCoreApplication::sendPostedEvents();

    // Another program takes the clipboard and hangs. The program hears of the change and asks
    // once at most; Qt gives up on the answer after 5 s.
    SilentClipboardOwner owner;
    QVERIFY(owner.valid());
    owner.waitUntilAsked(1, 10);
    const int asked = owner.requests();
    QVERIFY(asked <= 1);

    // A click and ten keys in the TextBoard, each released: the edit commands are refreshed
    // each time, and the owner is asked nothing.
    TextBoardEdit *board = f.controls().TextBoard;
    QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(board, QStringLiteral("one three "));
    QTest::keyClick(board, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(board->Text(), QStringLiteral("one three "));
    QVERIFY(f.controls().TextEditTB->isButtonEnabled(QStringLiteral("Cut")));
    QVERIFY(!f.controls().TextEditTB->isButtonEnabled(QStringLiteral("Paste")));
    QCOMPARE(owner.requests() - asked, 0);

    // Nor does the board's own menu ask, for its Paste item.
    bool pasteShown = true;
    QTimer::singleShot(0, board, [&pasteShown] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *a : menu->actions()) {
            if (a->text().startsWith(QLatin1String("&Paste")))
                pasteShown = a->isEnabled();
        }
        menu->close();
    });
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), board->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(board, &menuKey);
    QVERIFY(!pasteShown);
    QCOMPARE(owner.requests() - asked, 0);
}

void TestClipboardOwnerX11::aChangeIsAskedOnce()
{
    SystemClipboard system;
    // What the program puts there itself is known at once.
    system.setText(QStringLiteral("ours"));
    QVERIFY(system.hasText());
    system.clear();
    QVERIFY(!system.hasText());
    // The server's reports of those two changes.
    QTest::qWait(500);

    // A hung owner is asked once, and what it would not say counts as no text; when it goes
    // away, the empty clipboard is asked once more.
    {
        SilentClipboardOwner owner;
        QVERIFY(owner.valid());
        QVERIFY(owner.waitUntilAsked());
        for (int i = 0; i < 5; ++i)
            QVERIFY(!system.hasText());
        QTest::qWait(200);
        QCOMPARE(owner.requests(), 1);
    }
    QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    QVERIFY(changed.wait(10000));
    QVERIFY(!system.hasText());

    // Our own text again, after another program held the clipboard.
    system.setText(QStringLiteral("ours again"));
    QVERIFY(system.hasText());
    QCOMPARE(system.text(), QStringLiteral("ours again"));
}

QUORVIL_TEST_MAIN(TestClipboardOwnerX11)
#include "tst_clipboardowner_x11.moc"
