// Shows the Options dialog over a store holding the first-run defaults, for screenshots:
//   showoptions [tab] [font size]   the tab to show, 0 to 5 (default 0), and the stored TextBoard
//                                   font size (default 12; a first run on a 1920-pixel screen stores 34)
#include "core/GlobalDeclarations.h"
#include "core/SettingsAccess.h"
#include "core/SettingsLayout.h"
#include "platform/FcFontCatalog.h"
#include "platform/FontSubstitute.h"
#include "platform/FtCodePage.h"
#include "platform/PlatformSetup.h"
#include "platform/Services.h"
#include "platform/fakes/FakeCommonDialog.h"
#include "platform/fakes/MemoryRegistry.h"
#include "rules/fontmap/CustomColorState.h"
#include "rules/fontmap/CustomColors.h"
#include "rules/fonts/FontMapColors.h"
#include "rules/tools/OptionDefaults.h"
#include "tools/OptionsDialog.h"
#include "widgets/MessageBoxService.h"

#include <QApplication>
#include <QTabWidget>

int main(int argc, char **argv)
{
    preparePlatform();
    QApplication app(argc, argv);
    GlobalDeclarations program;
    globals().gAppName = QStringLiteral("Quorvil");

    // Every key of the layout is created in the in-memory store before anything is written, so the
    // dialog works over this store and not the real settings.
    MemoryRegistry store;
    for (const QString &key : SettingsLayout::keys())
        store.createKey(SettingsLayout::keyPath(key));
    SettingsAccess settings(store);
    CustomColors::save(settings, CustomColors::defaults());
    // The literal defaults are adjusted where a first run differs: the TextBoard font is whatever
    // substitutes for Arial, and the size comes from the second argument, 12 when there is none.
    Settings defaults = SettingsLayout::literalDefaults();
    defaults.TBFontName = substituteFamily(QStringLiteral("Arial"));
    defaults.TBFontSize = app.arguments().value(2, QStringLiteral("12")).toInt();
    // InitMap is turned on with a path, so that option shows as set.
    defaults.InitMap = true;
    defaults.InitMapPath = QStringLiteral("/home/ann/Maps/Accents.QCM");
    settings.writeMany(OptionDefaults::writes(defaults));

    FcFontCatalog fonts;
    FtCodePage codePage(fonts);
    FakeCommonDialog dialog;
    // Only the registry, fonts, code page, dialog and messages are filled in; every other member
    // of Services keeps its default.
    Services services;
    services.registry = &store;
    services.fonts = &fonts;
    services.codePage = &codePage;
    services.dialog = &dialog;
    const FontMapColors designed;
    MessageBoxService messages(designed);
    services.messages = &messages;
    CustomColorState customColors(store);
    OptionsDialog options(services, customColors, designed);
    // The first argument picks the tab, 0 when there is none; it is not checked against the six
    // tabs, and a non-number reads as 0.
    options.findChild<QTabWidget *>(QStringLiteral("SSTabOption"))
        ->setCurrentIndex(app.arguments().value(1, QStringLiteral("0")).toInt());
    options.exec();
    return 0;
}
