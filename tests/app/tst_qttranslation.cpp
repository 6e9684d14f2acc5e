// Qt's own dialogs and menus follow the desktop's language where Qt has a translation for it
// (Debian's qt6-translations-l10n); the program's own texts stay as they are.
#include "support/TestMain.h"

#include "app/QtTranslation.h"

#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

#include <memory>

namespace {

// What a Cancel button of a Qt dialog says.
QString cancelText(QDialog &dialog)
{
    const auto *buttons = dialog.findChild<QDialogButtonBox *>();
    return buttons && buttons->button(QDialogButtonBox::Cancel) ? buttons->button(QDialogButtonBox::Cancel)->text()
                                                                : QString();
}

} // namespace

class TestQtTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qtDialogsSpeakTheLocale_data();
    void qtDialogsSpeakTheLocale();
};

void TestQtTranslation::qtDialogsSpeakTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("copy");
    QTest::newRow("German") << "de_DE" << true << "Abbrechen"
                            << "&Kopieren";
    QTest::newRow("French") << "fr_FR" << true << "Annuler"
                            << "Cop&ier";
    // Qt has no Swedish: nothing is installed and Qt's texts stay English.
    QTest::newRow("Swedish") << "sv_SE" << false << "Cancel"
                             << "&Copy";
    QTest::newRow("C") << "C" << false << "Cancel"
                       << "&Copy";
}

void TestQtTranslation::qtDialogsSpeakTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, installed);
    QFETCH(QString, cancel);
    QFETCH(QString, copy);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (installed && !QDir(folder).exists(QStringLiteral("qtbase_%1.qm").arg(locale.left(2))))
        QSKIP("needs Qt's translations (qt6-translations-l10n)");

    QLocale::setDefault(QLocale(locale));
    const std::unique_ptr<QTranslator> translator(installQtTranslation(*qApp));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(bool(translator), installed);

    // The file and colour dialogs as Qt draws them (as on desktops without a portal).
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(cancelText(files), cancel);
    QColorDialog colors;
    colors.setOption(QColorDialog::DontUseNativeDialog);
    QCOMPARE(cancelText(colors), cancel);
    // A text box's context menu.
    QLineEdit edit(QStringLiteral("x"));
    edit.selectAll();
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction *action : menu->actions())
        items << action->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(items.contains(copy), qPrintable(items.join(QLatin1String(", "))));
}

QUORVIL_TEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
