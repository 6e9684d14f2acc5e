// Closes the main window gets from outside it: a termination signal (through requestClose) and
// the desktop session's save request. Each asks the exit question as the close box does, and
// after Yes the shutdown steps save the last settings; No keeps the program and its text.
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"
#include "support/WhenModal.h"

#include "platform/SessionSaveRequest.h"
#include "textboard/TextBoardDocument.h"
#include "textboard/TextBoardEdit.h"
#include "tools/FontBrowser.h"
#include "widgets/ActionCollection.h"

#include <QPushButton>
#include <QTimer>

namespace {

// A folder name only the last settings, saved at exit, can have put in the store.
const QString kLoadFolder = QStringLiteral("/tmp/quorvil-last-settings-mark");

// A session manager's request, as the test scripts it.
class FakeSessionSaveRequest final : public SessionSaveRequest
{
public:
    explicit FakeSessionSaveRequest(bool interaction)
        : m_interaction(interaction)
    {
    }

    bool allowsInteraction() override { return m_interaction; }
    void release() override { ++released; }
    void cancel() override { ++cancelled; }

    int released = 0;
    int cancelled = 0;

private:
    bool m_interaction;
};

} // namespace

class TestCloseRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void requestAsksAsTheCloseBox_data();
    void requestAsksAsTheCloseBox();
    void requestClosesAnOpenDialogFirst();
    void secondRequestWhileAsking();
    void sessionSave_data();
    void sessionSave();

private:
    bool settingsSaved() const { return TestEnvironment::settingsBytes().contains(kLoadFolder.toUtf8()); }

    std::unique_ptr<MainWindowFixture> m_f;
};

void TestCloseRequests::init()
{
    m_f = std::make_unique<MainWindowFixture>(1024, 768, MainWindowFixture::Store::Seeded,
                                              MainWindowFixture::Fonts::Fake);
    QVERIFY(m_f->start());
    m_f->window().show();
    m_f->window().commands().setChecked(QStringLiteral("DisplayEW"), true);
    m_f->controls().TextBoard->setText(QStringLiteral("Unsaved words"));
    m_f->window().textBoardDocument().setTBLoadFolder(kLoadFolder);
    QVERIFY(!settingsSaved());
}

void TestCloseRequests::cleanup()
{
    m_f.reset();
}

void TestCloseRequests::requestAsksAsTheCloseBox_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes: ends, settings saved") << true;
    QTest::newRow("No: goes on, nothing saved") << false;
}

void TestCloseRequests::requestAsksAsTheCloseBox()
{
    QFETCH(bool, yes);
    MessageDriver driver;
    driver.answer(yes ? MessageDriver::Action::Button1 : MessageDriver::Action::Button2);
    m_f->window().requestClose();
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Exit Warning"),
                    QStringLiteral("\r\r\r\rDiscard text on the TextBoard and Exit?"));
    QCOMPARE(m_f->window().isVisible(), !yes);
    QCOMPARE(settingsSaved(), yes);
    QCOMPARE(m_f->controls().TextBoard->Text(), QStringLiteral("Unsaved words"));
}

// A signal may come while a dialog is open, where the close box cannot be reached: the dialog
// closes as Cancel closes it, then the window asks.
void TestCloseRequests::requestClosesAnOpenDialogFirst()
{
    MessageDriver driver;
    driver.yes();
    bool browserClosed = false;
    QTimer::singleShot(0, [this] { m_f->window().requestClose(); });
    m_f->window().commands().trigger(QStringLiteral("ToolsFB")); // returns when the browser has closed
    browserClosed = QApplication::activeModalWidget() == nullptr;
    QVERIFY(browserClosed);
    QTRY_COMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Exit Warning"));
    QTRY_VERIFY(!m_f->window().isVisible());
    QVERIFY(settingsSaved());
}

void TestCloseRequests::secondRequestWhileAsking()
{
    int asked = 0;
    auto answer = WhenModal::run<QDialog>([&](QDialog *box) {
        if (box->objectName() != QLatin1String("Message"))
            return false;
        ++asked;
        m_f->window().requestClose(); // a second SIGTERM
        QTimer::singleShot(50, box, [box] { box->findChild<QPushButton *>(QStringLiteral("Button1"))->click(); });
        return true;
    });
    m_f->window().requestClose();
    QCOMPARE(asked, 1);
    QVERIFY(!m_f->window().isVisible());
    QVERIFY(settingsSaved());
}

void TestCloseRequests::sessionSave_data()
{
    QTest::addColumn<bool>("interaction");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("saved");
    QTest::newRow("asked, Yes: ends") << true << true << true << false << true << true;
    QTest::newRow("asked, No: the logout is cancelled") << true << false << true << true << false << false;
    // Without leave to ask, the text cannot be kept; the settings are.
    QTest::newRow("no leave to ask") << false << false << false << false << false << true;
}

void TestCloseRequests::sessionSave()
{
    QFETCH(bool, interaction);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(bool, cancelled);
    QFETCH(bool, ended);
    QFETCH(bool, saved);
    MessageDriver driver;
    if (asked)
        driver.answer(yes ? MessageDriver::Action::Button1 : MessageDriver::Action::Button2);
    FakeSessionSaveRequest request(interaction);
    m_f->window().commitData(request);
    QCOMPARE(driver.count(), asked ? 1 : 0);
    if (asked)
        COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Exit Warning"));
    QCOMPARE(request.released, asked ? 1 : 0);
    QCOMPARE(request.cancelled, cancelled ? 1 : 0);
    QCOMPARE(m_f->window().isVisible(), !ended);
    QCOMPARE(settingsSaved(), saved);
    if (!ended) {
        // The window is as it was: a later close still asks.
        driver.no();
        QVERIFY(!m_f->window().close());
        QCOMPARE(driver.count(), asked ? 2 : 1);
    }
}

QUORVIL_TEST_MAIN(TestCloseRequests)
#include "tst_closerequests.moc"
