#include "support/MainWindowFixture.h"
#include "support/TestMain.h"

#include "app/LockPanels.h"
#include "platform/XkbKeyboardLocks.h"
#include "platform/fakes/FakeKeyboardLocks.h"

#include <QImage>
#include <QLabel>

namespace {

// The colour a panel draws its text in: of the colours it shows, the one farthest from its
// background.
QRgb textColor(QLabel *panel)
{
    const QImage shot = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb back = shot.pixel(0, 0);
    const auto distance = [back](QRgb c) {
        return std::abs(qRed(c) - qRed(back)) + std::abs(qGreen(c) - qGreen(back)) + std::abs(qBlue(c) - qBlue(back));
    };
    QRgb text = back;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (distance(shot.pixel(x, y)) > distance(text))
                text = shot.pixel(x, y);
        }
    }
    return text;
}

// Two texts drawn in one colour: their antialiased edges may differ by a level or two.
bool sameColor(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <= 12;
}

} // namespace

using Lock = KeyboardLocks::Lock;
using State = KeyboardLocks::State;

class TestLockPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void panelsFollowTheLocks_data();
    void panelsFollowTheLocks();
    void offscreenCannotTell();
    void mainWindowStatusBar();
};

void TestLockPanels::panelsFollowTheLocks_data()
{
    QTest::addColumn<int>("lock");
    QTest::newRow("NUM") << int(Lock::Num);
    QTest::newRow("CAPS") << int(Lock::Caps);
    QTest::newRow("SCRL") << int(Lock::Scroll);
}

void TestLockPanels::panelsFollowTheLocks()
{
    QFETCH(int, lock);
    FakeKeyboardLocks locks;
    QLabel num(QStringLiteral("NUM")), caps(QStringLiteral("CAPS")), scrl(QStringLiteral("SCRL"));
    const std::array<QLabel *, 3> panels{&num, &caps, &scrl};
    LockPanels shown(locks, panels);
    const auto plain = [&] {
        QList<bool> enabled;
        for (QLabel *panel : panels)
            enabled << panel->isEnabled();
        return enabled;
    };
    // Nothing known (a Wayland desktop): every panel shows as off, never as a lock that is on.
    QCOMPARE(plain(), (QList<bool>{false, false, false}));

    // One lock goes off, on and off again; only its own panel follows, each time.
    QList<bool> expected{false, false, false};
    for (const State state : {State::Off, State::On, State::Off}) {
        locks.setState(Lock(lock), state);
        expected[lock] = state != State::Off;
        QCOMPARE(plain(), expected);
    }
    // The texts are never touched.
    QCOMPARE(caps.text(), QStringLiteral("CAPS"));

    // Back to unknown: the panel shows as off again.
    locks.setState(Lock(lock), State::On);
    locks.setState(Lock(lock), State::Unknown);
    QCOMPARE(plain(), (QList<bool>{false, false, false}));
}

void TestLockPanels::offscreenCannotTell()
{
    XkbKeyboardLocks locks;
    for (const Lock lock : {Lock::Num, Lock::Caps, Lock::Scroll})
        QCOMPARE(locks.state(lock), State::Unknown);
}

void TestLockPanels::mainWindowStatusBar()
{
    MainWindowFixture f;
    f.keyboardLocks.setState(Lock::Num, State::On);
    f.keyboardLocks.setState(Lock::Caps, State::Off);
    QVERIFY(f.start());
    const auto &panels = f.controls().StatPanels;
    // The states at start-up are shown at once; the one that cannot be read shows as off.
    QVERIFY(panels[0]->isEnabled());
    QVERIFY(!panels[1]->isEnabled());
    QVERIFY(!panels[2]->isEnabled());
    // As drawn: SCRL's text is dimmed as CAPS's (off) is, not dark as NUM's (on) is.
    f.window().show();
    QVERIFY(sameColor(textColor(panels[2]), textColor(panels[1])));
    QVERIFY(!sameColor(textColor(panels[2]), textColor(panels[0])));
    // Caps Lock pressed.
    f.keyboardLocks.setState(Lock::Caps, State::On);
    QVERIFY(panels[1]->isEnabled());
    QCOMPARE(panels[1]->text(), QStringLiteral("CAPS"));
}

QUORVIL_TEST_MAIN(TestLockPanels)
#include "tst_lockpanels.moc"
