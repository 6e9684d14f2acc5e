// The main window's tooltips: every explaining control shows its text while tooltips are on
// and nothing while they are off, switched live from the Toggles menu.
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"

#include "core/GlobalDeclarations.h"
#include "widgets/ActionCollection.h"
#include "widgets/ToolBar.h"

#include <QLabel>
#include <QLineEdit>

#include <QMap>

namespace {

// Every toolbar button's and explaining control's tooltip, by name.
QMap<QString, QString> toolTips(Quorvil &window)
{
    // Keys are "<toolbar objectName>/<button key>" for toolbar buttons and the bare objectName for
    // other controls; a QMap keeps them sorted, so two snapshots can be compared with == as a
    // whole.
    QMap<QString, QString> texts;
    for (ToolBar *bar : window.findChildren<ToolBar *>()) {
        for (const QString &key : bar->keys())
            texts.insert(bar->objectName() + QLatin1Char('/') + key, bar->buttonToolTip(key));
    }
    // Only widgets that carry a "Tag" property count as explaining controls; an untagged widget is
    // left out even when it has a tooltip.
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (w->property("Tag").isValid())
            texts.insert(w->objectName(), w->toolTip());
    }
    return texts;
}

} // namespace

class TestToolTips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void switchedAsAWhole();
    void editsMadeLaterFollowTheSwitch();
    void buttonTexts_data();
    void buttonTexts();
};

// The seeded store starts with tooltips on; running DisplayTT once must clear every captured text,
// and running it again must bring back exactly the same map.
void TestToolTips::switchedAsAWhole()
{
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    QVERIFY(f.start());
    QVERIFY(f.window().commands().isChecked(QStringLiteral("DisplayTT")));
    const QMap<QString, QString> on = toolTips(f.window());
    QCOMPARE(on.value(QStringLiteral("FontNameCombo")), QStringLiteral("Select a Font"));
    QCOMPARE(on.value(QStringLiteral("SplitBar")), QStringLiteral("Pull FontMap Up/Down"));

    f.window().runCommand(QStringLiteral("DisplayTT"));
    QVERIFY(!globals().gToolTips);
    // The map is rebuilt for each key, so a failure names the control whose text survived the
    // switch.
    for (auto it = on.cbegin(); it != on.cend(); ++it)
        QVERIFY2(toolTips(f.window()).value(it.key()).isEmpty(), qPrintable(it.key()));

    f.window().runCommand(QStringLiteral("DisplayTT"));
    QVERIFY(globals().gToolTips);
    QCOMPARE(toolTips(f.window()), on);
}

void TestToolTips::editsMadeLaterFollowTheSwitch()
{
    // The size numbers' edits are made when first clicked: each then shows its text or none as
    // tooltips are switched at that moment, and follows the switch from then on.
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    // Tooltips are switched off before the first click, so the edit is created while they are off
    // and must start with no text.
    f.window().runCommand(QStringLiteral("DisplayTT"));
    QTest::mouseClick(c.FontSizeNumber, Qt::LeftButton);
    QVERIFY(c.FontSizeEdit);
    QCOMPARE(c.FontSizeEdit->toolTip(), QString());
    // Escape ends editing, but the edit stays reachable through the controls; switching back on
    // must then give that existing edit its text.
    QTest::keyClick(c.FontSizeEdit, Qt::Key_Escape);
    f.window().runCommand(QStringLiteral("DisplayTT"));
    QCOMPARE(c.FontSizeEdit->toolTip(), QStringLiteral("Enter font size"));
    // This edit is first made after tooltips are back on, so it must start with its text.
    QTest::mouseClick(c.lblSetFMapSizeNumber, Qt::LeftButton);
    QVERIFY(c.tbxSetFMapSizeNumber);
    QCOMPARE(c.tbxSetFMapSizeNumber->toolTip(), QStringLiteral("Enter FontMap size"));
}

// Rows with an empty text expect those buttons to have no tooltip even while tooltips are on;
// every text is compared character for character.
void TestToolTips::buttonTexts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("colour") << "FontFormatTB/Color"
                            << "Set TextBoard Font Color (Currently Black)";
    QTest::newRow("zoom") << "ViewsTB/Zoom"
                          << "Zoom View On/Off";
    QTest::newRow("code") << "ViewsTB/Code"
                          << "Code View On/Off";
    QTest::newRow("keystroke") << "ViewsTB/KS"
                               << "Keystroke View On/Off";
    QTest::newRow("left") << "ViewsTB/VCLeft"
                          << "";
    QTest::newRow("right") << "ViewsTB/VCRight"
                           << "";
    QTest::newRow("slider place") << "tlbCFMapFmt/FMapSld"
                                  << "Adjust FontMap Size";
    QTest::newRow("load map") << "tlbCustFMap/CFMapLoad"
                              << "Load a Cutsom FontMap";
}

// Each row starts its own window from a seeded store, so each lookup sees the default switch
// state.
void TestToolTips::buttonTexts()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Seeded, MainWindowFixture::Fonts::Fake);
    QVERIFY(f.start());
    QCOMPARE(toolTips(f.window()).value(button), text);
}

QUORVIL_TEST_MAIN(TestToolTips)
#include "tst_tooltips.moc"
