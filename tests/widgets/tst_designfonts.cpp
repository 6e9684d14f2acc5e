// The families the forms name and that the desktop may not have ("MS Sans Serif", "Verdana"),
// resolved once to the installed families that draw them: the forms draw exactly what Qt's own
// search for the named family drew.
#include "support/TestMain.h"

#include "platform/FontSubstitute.h"
#include "widgets/DesignFonts.h"

#include <QFontInfo>

class TestDesignFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameFamilyAsQtFinds_data();
    void sameFamilyAsQtFinds();
};

void TestDesignFonts::sameFamilyAsQtFinds_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<QFont>("resolved");
    QTest::newRow("the forms' font") << QStringLiteral("MS Sans Serif") << DesignFonts::form();
    QTest::newRow("Verdana") << QStringLiteral("Verdana") << DesignFonts::verdana(8);
    QTest::newRow("Verdana, the font name at its largest") << QStringLiteral("Verdana") << DesignFonts::verdana(25);
    QTest::newRow("an installed family is itself")
        << QStringLiteral("DejaVu Serif") << QFont(substituteFamily(QStringLiteral("DejaVu Serif")), 8);
}

void TestDesignFonts::sameFamilyAsQtFinds()
{
    QFETCH(QString, named);
    QFETCH(QFont, resolved);
    QFont asNamed(named);
    asNamed.setPointSize(resolved.pointSize());
    QCOMPARE(resolved.family(), QFontInfo(asNamed).family());
    QCOMPARE(QFontInfo(resolved).family(), QFontInfo(asNamed).family());
    QCOMPARE(QFontInfo(resolved).pixelSize(), QFontInfo(asNamed).pixelSize());
}

QUORVIL_TEST_MAIN(TestDesignFonts)
#include "tst_designfonts.moc"
