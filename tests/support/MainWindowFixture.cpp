/*
 * Sets up the main window over fake platform services, with helpers that act on its controls as a
 * user would. The constructor prepares the store: AsItIs leaves it alone, Empty clears it, and
 * Seeded also clears it and then runs and closes a whole first-run window in its own program
 * state, with the first-run question answered yes. services() gathers the fakes, preferring any
 * service the test set beforehand, and start() builds the window on them.
 */
#include "support/MainWindowFixture.h"

#include "core/SettingsLayout.h"
#include "platform/FontSubstitute.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

MainWindowFixture::MainWindowFixture(int screenWidth, int screenHeight, Store store, Fonts fonts)
    : display(screenWidth, screenHeight)
    , m_fonts(fonts)
{
    // Fake mode declares just three families: the substitute for Arial and two DejaVu ones.
    if (fonts == Fonts::Fake) {
        for (const QString &family : {substituteFamily(QStringLiteral("Arial")), QStringLiteral("DejaVu Sans"),
                                      QStringLiteral("DejaVu Serif")}) {
            FakeFontCatalog::Family declared;
            declared.name = family;
            fakeFonts.addFamily(declared);
        }
    }
    if (store == Store::AsItIs)
        return;
    TestEnvironment::clearSettings();
    if (store == Store::Empty)
        return;
    // A screen narrower than 800 is swapped for 1024 by 768 during the seed run and restored
    // afterwards.
    const int width = display.screenWidth();
    if (width < 800)
        display.setScreen(1024, 768);
    {
        // The first run's program state ends with it.
        GlobalDeclarations seedRun;
        MessageDriver driver;
        driver.yes();
        Quorvil seed(services(), {QStringLiteral("quorvil")});
        seed.start();
        // Lets start-up finish its queued work before the seed window closes.
        QCoreApplication::processEvents();
        seed.close();
    }
    if (width < 800)
        display.setScreen(width, screenHeight);
}

Services MainWindowFixture::services()
{
    Services s;
    s.display = displayService ? displayService : &display;
    s.fileChecks = &fileChecks;
    s.userName = &userName;
    s.shell = &shell;
    s.registry = &registry;
    s.clipboard = clipboardService ? clipboardService : &clipboard;
    // The catalogue and the code page switch together, so fake fonts always come with the fake
    // code page.
    s.fonts = m_fonts == Fonts::Fake ? static_cast<FontCatalog *>(&fakeFonts) : &fonts;
    s.codePage = m_fonts == Fonts::Fake ? static_cast<CodePage *>(&fakeCodePage) : &codePage;
    s.dialog = dialogService ? dialogService : &dialog;
    s.keyboardLocks = &keyboardLocks;
    // Unlike the other services this one has no fake fallback and may stay null.
    s.messages = messagesService;
    return s;
}

bool MainWindowFixture::start(const QStringList &commandLine)
{
    m_window = std::make_unique<Quorvil>(services(), QStringList{QStringLiteral("quorvil")} + commandLine);
    const bool running = m_window->start();
    QCoreApplication::processEvents(); // the first activation
    return running;
}

void chooseFont(MainWindowFixture &f, const QString &name)
{
    QComboBox *combo = f.controls().FontNameCombo;
    const int index = combo->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt raises only for a user's pick, so it is
    // emitted by hand.
    Q_EMIT combo->activated(index);
}

void setSavedFont(MainWindowFixture &f, const QString &name)
{
    QVERIFY(f.registry.setValue(SettingsLayout::keyPath(QStringLiteral("TextBoard")), QStringLiteral("FontName"),
                                RegData{REG_SZ, name.toUtf8()}));
}

void editInPlace(QLabel *number, const char *editName, const QString &typed, Qt::Key key)
{
    const QString shown = number->text();
    QTest::mouseClick(number, Qt::LeftButton);
    // The edit is made when the number is first clicked.
    auto *edit = number->parentWidget()->findChild<QLineEdit *>(QLatin1String(editName), Qt::FindDirectChildrenOnly);
    QVERIFY(edit);
    QVERIFY(!edit->isHidden());
    QCOMPARE(edit->geometry(), number->geometry());
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->selectedText(), shown);
    edit->clear();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, key);
    QVERIFY(edit->isHidden());
}
