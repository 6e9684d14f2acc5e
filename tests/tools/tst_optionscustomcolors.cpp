// The custom colours are one state of the program: the Options dialog's colour buttons show a
// palette of their own over it, so the dialog opens without the FontMap's palette, and an edit
// made in either palette is seen in the other.
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"
#include "support/WhenModal.h"

#include "core/SettingsAccess.h"
#include "core/SettingsLayout.h"
#include "fontmap/FMColorPalette.h"
#include "rules/fontmap/CustomColorState.h"
#include "rules/fontmap/PaletteCells.h"
#include "rules/tools/OptionDefaults.h"
#include "tools/OptionsDialog.h"
#include "widgets/ActionCollection.h"
#include "widgets/ColorGrid.h"
#include "widgets/MessageBoxService.h"

#include <QPushButton>
#include <QTabBar>

#include <memory>

class TestOptionsCustomColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First: no palette of any kind has been made in this program yet.
    void opensWithoutAPalette();
    void editsSeenByTheOtherPalette();
};

namespace {

ColorGrid *customGrid(FMColorPalette *p)
{
    return p->findChild<ColorGrid *>(QStringLiteral("CColorContainer"));
}

int palettesMade()
{
    int count = 0;
    for (QWidget *w : QApplication::allWidgets())
        count += qobject_cast<FMColorPalette *>(w) ? 1 : 0;
    return count;
}

// The user gives custom cell `cell` a new colour with "Color...".
void changeCustomColor(FMColorPalette *p, FakeCommonDialog &dialog, int cell, ColorValue color)
{
    p->findChild<QTabBar *>(QStringLiteral("SSTabColor"))->setCurrentIndex(PaletteCells::Custom);
    customGrid(p)->setCurrent(cell);
    dialog.confirm([color](CommonDialogProperties &d) { d.Color = color; });
    p->findChild<QPushButton *>(QStringLiteral("ColorButton"))->click();
}

void clickButton(FMColorPalette *p, const char *name)
{
    p->findChild<QPushButton *>(QString::fromLatin1(name))->click();
}

// Runs `act` in the palette that clicking `button` shows.
void inPalette(QPushButton *button, const std::function<void(FMColorPalette *)> &act)
{
    const auto guard = WhenModal::run<FMColorPalette>([&](FMColorPalette *p) {
        act(p);
        return true;
    });
    button->click();
}

} // namespace

void TestOptionsCustomColors::opensWithoutAPalette()
{
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Empty, MainWindowFixture::Fonts::Fake);
    for (const QString &key : SettingsLayout::keys())
        f.registry.createKey(SettingsLayout::keyPath(key));
    SettingsAccess settings(f.registry);
    settings.writeMany(OptionDefaults::writes(SettingsLayout::literalDefaults()));
    CustomColorSet stored = CustomColors::defaults();
    stored[0].color = rgbColor(1, 2, 3);
    CustomColors::save(settings, stored);

    const FontMapColors designed;
    MessageBoxService messages(designed);
    Services services = f.services();
    services.messages = &messages;
    CustomColorState customColors(f.registry);
    OptionsDialog options(services, customColors, designed);
    options.show();
    QCOMPARE(palettesMade(), 0);
    QVERIFY(!customColors.isLoaded());

    // A colour button shows a palette over the custom colours, read from the store then.
    ColorValue shown = 0;
    inPalette(options.controls().ChgFMFColor, [&](FMColorPalette *p) {
        shown = customGrid(p)->color(1);
        clickButton(p, "Button2");
    });
    QCOMPARE(shown, rgbColor(1, 2, 3));
    QVERIFY(customColors.isLoaded());
}

void TestOptionsCustomColors::editsSeenByTheOtherPalette()
{
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    QVERIFY(f.start());
    Quorvil &window = f.window();
    const auto openOptions = [&] {
        auto d =
            std::make_unique<OptionsDialog>(window.services(), window.customColors(), window.fontMapColors(), &window);
        d->show();
        return d;
    };

    // Options first: its palette changes custom cell 1 and is left with OK.
    {
        const auto options = openOptions();
        inPalette(options->controls().ChgFMFColor, [&](FMColorPalette *p) {
            changeCustomColor(p, f.dialog, 1, rgbColor(1, 2, 3));
            clickButton(p, "Button1");
        });
    }
    // The FontMap's palette shows it, and changes custom cell 2.
    ColorValue seen = 0;
    {
        const auto guard = WhenModal::run<FMColorPalette>([&](FMColorPalette *p) {
            seen = customGrid(p)->color(1);
            changeCustomColor(p, f.dialog, 2, rgbColor(4, 5, 6));
            clickButton(p, "Button1");
            return true;
        });
        window.commands().trigger(QStringLiteral("FMFColor"));
    }
    QCOMPARE(seen, rgbColor(1, 2, 3));
    // A new Options dialog's palette shows that.
    const auto options = openOptions();
    inPalette(options->controls().ChgFMFColor, [&](FMColorPalette *p) {
        seen = customGrid(p)->color(2);
        clickButton(p, "Button2");
    });
    QCOMPARE(seen, rgbColor(4, 5, 6));
    QCOMPARE(window.customColors().colors()[1].color, rgbColor(4, 5, 6));
}

QUORVIL_TEST_MAIN(TestOptionsCustomColors)
#include "tst_optionscustomcolors.moc"
