// Opens the custom map editor on a new map, builds part of it with the editor's own buttons and
// stays open, for screenshots:  showcustommap [font family] [moves] [horizontal|vertical] [list columns] [list size]
#include "support/TestMain.h"

#include "core/GlobalDeclarations.h"
#include "fontmap/CustomMap.h"
#include "fontmap/FontEnumeration.h"
#include "fontmap/FontMapGrid.h"
#include "platform/FontCatalog.h"
#include "platform/ProductionServices.h"
#include "platform/QcmFile.h"
#include "rules/fonts/FontMapColors.h"
#include "widgets/MessageBoxService.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

int main(int argc, char **argv)
{
    TestEnvironment::setUp(TestScreen{});
    addPrivateFontFile(QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-symbol-test.ttf"));
    QApplication app(argc, argv);
    GlobalDeclarations program;
    // The font family defaults to DejaVu Sans, and a hundred list-to-map moves are made when no
    // count is given.
    const QString family = app.arguments().value(1, QStringLiteral("DejaVu Sans"));
    const int moves = app.arguments().value(2, QStringLiteral("100")).toInt();
    // The direction is vertical only for the exact word "vertical"; anything else, or none, keeps
    // the horizontal direction.
    const bool vertical = app.arguments().value(3) == QLatin1String("vertical");
    // The private store is empty: the list starts with the first-run column count.
    const int columns = app.arguments().value(4, QStringLiteral("10")).toInt();
    const int listSize = app.arguments().value(5, QStringLiteral("0")).toInt();

    ProductionServices production;
    const FontMapColors designed;
    MessageBoxService messages(designed);
    // The production services are copied, with only the message service replaced, so message boxes
    // use the designed colours.
    Services services = production.services();
    services.messages = &messages;
    const FontListEntries entries = enumerateFonts(*services.fonts);
    // The place is counted from 1: the last entry whose face name matches wins, and an unknown
    // family leaves 1, the first entry.
    int index = 1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).faceName() == family)
            index = i + 1;
    }

    CustomMapFileSlot slot;
    CustomMap editor(services, slot, entries, TestEnvironment::documentsDir());
    editor.SetupNewCFMap(index, family, 14);
    editor.show();
    // The buttons are clicked 200 ms after the event loop starts, once the editor is shown. The
    // lambda captures locals by reference, and they live until app.exec returns.
    QTimer::singleShot(200, [&] {
        if (vertical)
            editor.findChild<QRadioButton *>(QStringLiteral("optShiftDir(1)"))->click();
        auto *listToMap = editor.findChild<QPushButton *>(QStringLiteral("cmdListToMap"));
        // Each click moves one step through the editor's own list-to-map button, so the map is
        // built as the user would build it.
        for (int i = 0; i < moves; ++i)
            listToMap->click();
        // A column count of 0 or less leaves the spin box as it is; without an argument, 10 is
        // set.
        if (columns > 0)
            editor.findChild<QSpinBox *>(QStringLiteral("updListColumns"))->setValue(columns);
        // A list size is applied only when it is positive: the first font size option is chosen
        // before the slider is moved.
        if (listSize > 0) {
            editor.findChild<QRadioButton *>(QStringLiteral("optFontSize(0)"))->click();
            editor.findChild<QSlider *>(QStringLiteral("sldFontSize"))->setValue(listSize);
        }
        // The grid takes focus last, after every change has been made.
        auto *grid = editor.findChild<FontMapGrid *>(QStringLiteral("imgCMMFMapHolder"));
        grid->setFocus();
    });
    return app.exec();
}
