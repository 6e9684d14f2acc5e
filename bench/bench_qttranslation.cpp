// Qt's translation at start-up, for a locale Qt has no translation for (nothing is loaded: the
// cost is the look-ups of the locale's file names), for the C locale, and for two it has.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_qttranslation
#include "support/TestMain.h"

#include "app/QtTranslation.h"

#include <QLocale>
#include <QTranslator>

class BenchQtTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void install_data();
    void install();
};

void BenchQtTranslation::install_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("sv_SE, none installed") << "sv_SE";
    QTest::newRow("C") << "C";
    QTest::newRow("de_DE") << "de_DE";
    QTest::newRow("en_US") << "en_US";
}

void BenchQtTranslation::install()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    QBENCHMARK
    {
        if (QTranslator *translator = installQtTranslation(*qApp)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QLocale::setDefault(QLocale::c());
}

QUORVIL_TEST_MAIN(BenchQtTranslation)
#include "bench_qttranslation.moc"
