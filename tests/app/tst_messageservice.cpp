// The windows reach the message box through the messages service: its colours are the main
// window's FontMap colours at the moment a message shows, and a stand-in service takes every
// message in its place.
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "platform/fakes/FakeMessages.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"

#include <QLineEdit>
#include <QPushButton>

class TestMessageService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourSchemeFollowsTheFontMap();
    void standInTakesEveryMessage();
};

namespace {

// The find bar's "not found" message, over the window.
void findMissing(MainWindowFixture &f)
{
    QuorvilControls &c = f.controls();
    c.FindString->setText(QStringLiteral("zzz"));
    c.FindNextButton->click();
}

} // namespace

void TestMessageService::colourSchemeFollowsTheFontMap()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    globals().gColorScheme = true;
    f.controls().TextBoard->setText(QStringLiteral("abc"));
    f.window().runCommand(QStringLiteral("EditFind"));
    MessageDriver driver;

    FontMapColors &colors = f.window().fontMapColors();
    colors.setColors({rgbColor(255, 255, 255), 0, 47, QStringLiteral("White")},
                     {rgbColor(0, 0, 0), 0, 0, QStringLiteral("Black")});
    driver.ok();
    findMissing(f);
    QCOMPARE(driver.count(), 1);
    QCOMPARE(driver.last().textColor, QColor(Qt::white));
    QCOMPARE(driver.last().backColor, QColor(Qt::black));

    // A scheme changed while the program runs reaches the next message; no part was told.
    colors.setColors({rgbColor(255, 255, 0), 0, 19, QStringLiteral("Yellow")},
                     {rgbColor(0, 0, 128), 0, 46, QStringLiteral("Navy")});
    driver.ok();
    findMissing(f);
    QCOMPARE(driver.count(), 2);
    QCOMPARE(driver.last().textColor, QColor(255, 255, 0));
    QCOMPARE(driver.last().backColor, QColor(0, 0, 128));
    QCOMPARE(driver.unexpected(), 0);
}

void TestMessageService::standInTakesEveryMessage()
{
    // An empty store: start-up asks the first-run question; the exit warning follows.
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Empty);
    FakeMessages messages;
    f.messagesService = &messages;
    MessageDriver driver;
    messages.answer(true);
    QVERIFY(f.start());
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().last().title, QStringLiteral("Quorvil Init Information"));
    QCOMPARE(messages.shown().last().buttons, QStringLiteral("YN"));
    QCOMPARE(messages.shown().last().focusButton, 1);

    // No answered with the box ticked: the window stays and the warning is switched off.
    f.window().commands().setChecked(QStringLiteral("DisplayEW"), true);
    f.controls().TextBoard->setText(QStringLiteral("x"));
    messages.answer(false, true);
    QVERIFY(!f.window().close());
    QCOMPARE(messages.shown().size(), 2);
    QCOMPARE(messages.shown().last().title, QStringLiteral("Quorvil Exit Warning"));
    QVERIFY(messages.shown().last().showDontDisplay);
    QCOMPARE(messages.windows().last(), &f.window());
    QVERIFY(!f.window().commands().isChecked(QStringLiteral("DisplayEW")));

    // No box of the program's own ever opened.
    QCOMPARE(driver.count(), 0);
    QCOMPARE(messages.unexpected(), 0);
}

QUORVIL_TEST_MAIN(TestMessageService)
#include "tst_messageservice.moc"
