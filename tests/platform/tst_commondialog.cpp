/*
 * Tests the Qt common dialog service against real Qt dialogs. WhenModal::run installs a handler
 * for each modal dialog of a given type. The handler reads what the dialog offers, acts as the
 * user would (typing, clicking, pressing Return, picking from lists) and closes it. It returns
 * true when it is done, or false to be called again for a later appearance. The test then compares
 * the DialogResult and the fields written back into CommonDialogProperties. The pure helpers
 * parseFileFilter and fontChoiceRefusal are checked straight from data rows, and a FakeShell
 * records what help opens.
 */
#include "support/TestMain.h"
#include "support/WhenModal.h"

#include "core/QBColors.h"
#include "platform/CommonDialogQt.h"
#include "platform/FcFontCatalog.h"
#include "platform/fakes/FakeShell.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// One catalog serves the whole run: it is built on first use and handed to every QtCommonDialog
// the tests make.
const FcFontCatalog &catalog()
{
    static const FcFontCatalog instance;
    return instance;
}

// The user types a path into the file name field and confirms.
void typeFileName(QFileDialog *d, const QString &path)
{
    // Qt's own file dialog has a line edit named fileNameEdit; where there is none, the path is
    // selected through the dialog's API instead.
    if (auto *field = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        field->setText(path);
    else
        d->selectFile(path);
    static_cast<QDialog *>(d)->accept(); // QFileDialog's own accept checks the choice
}

// A field of the font dialog by kind and place: its lists, line edits and check boxes in the
// order Qt's picker builds them, its writing-system combo, and the colour list beside it.
QWidget *fontField(QDialog *dialog, const QString &kind, int place)
{
    if (kind == QLatin1String("colour"))
        return dialog->findChild<QComboBox *>(QStringLiteral("FontColor"));
    auto *picker = dialog->findChild<QFontDialog *>(QStringLiteral("FontPicker"));
    QList<QWidget *> fields;
    if (kind == QLatin1String("list")) {
        // findChildren lists the widgets in creation order, so the tests use list places 0, 1 and
        // 2 as the family, style and size lists, and edit places 0 to 3 as the family, style, size
        // and sample fields.
        for (QAbstractItemView *v : picker->findChildren<QAbstractItemView *>())
            fields.append(v);
    } else if (kind == QLatin1String("edit")) {
        for (QLineEdit *e : picker->findChildren<QLineEdit *>())
            fields.append(e);
    } else if (kind == QLatin1String("check")) {
        for (QCheckBox *c : picker->findChildren<QCheckBox *>())
            fields.append(c);
    } else {
        for (QComboBox *c : picker->findChildren<QComboBox *>())
            fields.append(c);
    }
    // QList::value gives nullptr for a place past the end, so a missing field comes back as null,
    // which enterInAFontFieldIsOk checks before using it.
    return fields.value(place);
}

// What Format > Font asks for: the classic flags and limits, and a font to start from.
CommonDialogProperties fontRequest(const QString &family = QStringLiteral("DejaVu Serif"), double size = 12,
                                   bool bold = true)
{
    CommonDialogProperties dlg;
    dlg.CancelError = true;
    dlg.Flags = 0x12101;
    dlg.FontName = family;
    dlg.FontSize = size;
    dlg.Min = 8;
    dlg.Max = 36;
    dlg.FontBold = bold;
    // QBColor(12) is the colour the dialog's colour list must show as "Red", as
    // fontDialogRefusesSizesOutsideTheLimits checks.
    dlg.Color = QBColor(12);
    return dlg;
}

// Clicks the row of a list of the font dialog that shows the text, as the user does.
bool clickRow(QWidget *list, const QString &text)
{
    auto *view = qobject_cast<QAbstractItemView *>(list);
    // Finds at most one row whose display text equals the text exactly; when the family or style
    // is not listed, no click is made and false is returned.
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    view->scrollTo(found.first());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.first()).center());
    // The click counts only if it made that very row current.
    return view->currentIndex() == found.first();
}

QPushButton *okButton(QWidget *dialog)
{
    // Looks through the first button box found; without one there is no OK button and nullptr
    // comes back.
    auto *box = dialog->findChild<QDialogButtonBox *>();
    return box ? box->button(QDialogButtonBox::Ok) : nullptr;
}

} // namespace

class TestCommonDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseFilter_data();
    void parseFilter();
    void fontRefusal_data();
    void fontRefusal();
    void openDialog();
    void saveDialog_data();
    void saveDialog();
    void startFolderExists_data();
    void startFolderExists();
    void typedNameGetsTheFilterExtension_data();
    void typedNameGetsTheFilterExtension();
    void overwriteQuestionIsAboutTheFileWritten();
    void cancelLeavesEverything_data();
    void cancelLeavesEverything();
    void fontDialogRefusesSizesOutsideTheLimits();
    void fontDialogOffersTheStylesItIsGiven_data();
    void fontDialogOffersTheStylesItIsGiven();
    void familyChoiceKeepsTheStyles_data();
    void familyChoiceKeepsTheStyles();
    void enterInAFontFieldIsOk_data();
    void enterInAFontFieldIsOk();
    void colorDialogStartsFromTheColour();
    void printerWithoutPrinterWritesPdf_data();
    void printerWithoutPrinterWritesPdf();
    void helpOpensTheDocument_data();
    void helpOpensTheDocument();

private:
    // Lives as long as the test object, so its folders are shared by every test function; tests
    // that need a folder of their own make their own QTemporaryDir.
    QTemporaryDir m_dir;
};

void TestCommonDialog::parseFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QList<QStringList>>("patterns");
    // An empty filter gives no pairs, a description without a bar gets the pattern "*", and
    // several globs after one bar are split at each semicolon.
    QTest::newRow("empty") << QString() << QStringList{} << QList<QStringList>{};
    QTest::newRow("one pair") << QStringLiteral("Quorvil Custom Map Files (*.QCM)|*.qcm")
                              << QStringList{QStringLiteral("Quorvil Custom Map Files (*.QCM)")}
                              << QList<QStringList>{{QStringLiteral("*.qcm")}};
    QTest::newRow("two pairs") << QStringLiteral("Quorvil Uniform Format Files (*.QUF)|*.quf|Text Files (*.TXT)|*.txt")
                               << QStringList{QStringLiteral("Quorvil Uniform Format Files (*.QUF)"),
                                              QStringLiteral("Text Files (*.TXT)")}
                               << QList<QStringList>{{QStringLiteral("*.quf")}, {QStringLiteral("*.txt")}};
    QTest::newRow("several globs") << QStringLiteral("Both|*.quf;*.txt") << QStringList{QStringLiteral("Both")}
                                   << QList<QStringList>{{QStringLiteral("*.quf"), QStringLiteral("*.txt")}};
    QTest::newRow("description alone") << QStringLiteral("All") << QStringList{QStringLiteral("All")}
                                       << QList<QStringList>{{QStringLiteral("*")}};
}

void TestCommonDialog::parseFilter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, descriptions);
    QFETCH(QList<QStringList>, patterns);
    const QList<FileFilter> parsed = parseFileFilter(filter);
    // The counts are compared first, so a missing or extra pair fails here before any pair is
    // looked at.
    QCOMPARE(parsed.size(), descriptions.size());
    for (qsizetype i = 0; i < parsed.size(); ++i) {
        QCOMPARE(parsed[i].description, descriptions[i]);
        QCOMPARE(parsed[i].patterns, patterns[i]);
    }
}

void TestCommonDialog::fontRefusal_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("refusal");
    // Only the flags, size and installed state vary: with all, 8 and 36 pass while 7.5 and 36.5
    // get the size refusal; with 0x10101 a size of 72 passes, and with 0x2101 a font that is not
    // installed passes.
    const int all = 0x12101;
    const QString sizeText = QStringLiteral("Size must be between 8 and 36 points.");
    QTest::newRow("8") << all << 8.0 << true << QString();
    QTest::newRow("36") << all << 36.0 << true << QString();
    QTest::newRow("7.5") << all << 7.5 << true << sizeText;
    QTest::newRow("36.5") << all << 36.5 << true << sizeText;
    QTest::newRow("72 without limits") << 0x10101 << 72.0 << true << QString();
    QTest::newRow("not installed") << all << 12.0 << false
                                   << QStringLiteral(
                                          "There is no font with that name.\nChoose a font from the list of fonts.");
    QTest::newRow("not installed, not forced") << 0x2101 << 12.0 << false << QString();
}

void TestCommonDialog::fontRefusal()
{
    QFETCH(int, flags);
    QFETCH(double, size);
    QFETCH(bool, installed);
    QFETCH(QString, refusal);
    // Only Flags, Min and Max are set; the expected size refusal names the same 8 and 36.
    CommonDialogProperties dlg;
    dlg.Flags = flags;
    dlg.Min = 8;
    dlg.Max = 36;
    QCOMPARE(fontChoiceRefusal(dlg, size, installed), refusal);
}

void TestCommonDialog::openDialog()
{
    // Three files: two maps whose extensions differ only in case, and a text file that the filter
    // must not offer.
    const QString folder = m_dir.path() + QStringLiteral("/open");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Map.QCM");
    for (const QString &name : {QStringLiteral("Map.QCM"), QStringLiteral("other.qcm"), QStringLiteral("notes.txt")}) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg;
    dlg.CancelError = true;
    dlg.Flags = 0x1804;
    dlg.Filter = QStringLiteral("Quorvil Custom Map Files (*.QCM)|*.qcm");
    dlg.InitDir = folder;
    dlg.DialogTitle = QStringLiteral("Load a Custom Map");

    QString title;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode accept = QFileDialog::AcceptSave;
    QString directory;
    QStringList filters;
    bool detailsHidden = false;
    QStringList offered; // the files the filter lets the user pick
    QElapsedTimer listing;
    auto guard = WhenModal::run<QFileDialog>([&](QFileDialog *d) {
        auto *model = d->findChild<QFileSystemModel *>();
        const QModelIndex root = model ? model->index(folder) : QModelIndex();
        // The timer starts on the first call, so the three-second wait counts from when the dialog
        // first appears.
        if (!listing.isValid())
            listing.start();
        // The folder is listed in the background; give it a moment to show both maps.
        if (model && model->rowCount(root) < 2 && listing.elapsed() < 3000)
            return false;
        for (int row = 0; model && row < model->rowCount(root); ++row) {
            const QModelIndex item = model->index(row, 0, root);
            // Files the filter hides are listed but disabled, so only enabled rows count as
            // offered.
            if (item.flags() & Qt::ItemIsEnabled)
                offered.append(item.data().toString());
        }
        // Sorted so that the comparison does not depend on the order of the background listing.
        offered.sort();
        title = d->windowTitle();
        mode = d->fileMode();
        accept = d->acceptMode();
        directory = d->directory().absolutePath();
        filters = d->nameFilters();
        detailsHidden = d->testOption(QFileDialog::HideNameFilterDetails);
        typeFileName(d, path);
        return true;
    });
    QCOMPARE(dialogs.ShowOpen(dlg), DialogResult::Confirmed);
    QCOMPARE(title, QStringLiteral("Load a Custom Map"));
    QCOMPARE(mode, QFileDialog::ExistingFile);
    QCOMPARE(accept, QFileDialog::AcceptOpen);
    QCOMPARE(directory, QDir(folder).absolutePath());
    // The dialog keeps the description as given and appends the patterns in parentheses;
    // HideNameFilterDetails keeps that second part out of sight.
    QCOMPARE(filters, QStringList{QStringLiteral("Quorvil Custom Map Files (*.QCM) (*.qcm)")});
    QVERIFY(detailsHidden);
    // Both maps are offered because the *.qcm pattern matches either case of the extension, while
    // notes.txt is not.
    QCOMPARE(offered, (QStringList{QStringLiteral("Map.QCM"), QStringLiteral("other.qcm")}));
    QCOMPARE(dlg.FileName, path);
    QCOMPARE(dlg.FileTitle, QStringLiteral("Map.QCM"));
    // FilterIndex counts from 1, so the only filter is 1.
    QCOMPARE(dlg.FilterIndex, 1);
}

void TestCommonDialog::saveDialog_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("asksBeforeOverwriting");
    QTest::newRow("6") << 6 << true;
    QTest::newRow("4") << 4 << false;
}

void TestCommonDialog::saveDialog()
{
    QFETCH(int, flags);
    QFETCH(bool, asksBeforeOverwriting);
    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg;
    dlg.CancelError = true;
    dlg.Flags = flags;
    dlg.Filter = QStringLiteral("Quorvil Uniform Format Files (*.QUF)|*.quf|Text Files (*.TXT)|*.txt");
    dlg.FilterIndex = 2;
    dlg.InitDir = m_dir.path();
    dlg.DialogTitle = QStringLiteral("Save Text in File");
    const QString path = m_dir.path() + QStringLiteral("/notes");

    // asks starts as the opposite of the expected answer, so the comparison fails if the handler
    // never runs.
    bool asks = !asksBeforeOverwriting;
    QString selectedFilter;
    QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen;
    auto guard = WhenModal::run<QFileDialog>([&](QFileDialog *d) {
        asks = !d->testOption(QFileDialog::DontConfirmOverwrite);
        selectedFilter = d->selectedNameFilter();
        accept = d->acceptMode();
        typeFileName(d, path);
        return true;
    });
    QCOMPARE(dialogs.ShowSave(dlg), DialogResult::Confirmed);
    QCOMPARE(accept, QFileDialog::AcceptSave);
    QCOMPARE(asks, asksBeforeOverwriting);
    // The dialog starts on the second filter because FilterIndex 2 counts from 1.
    QCOMPARE(selectedFilter, QStringLiteral("Text Files (*.TXT)")); // the details are hidden
    // "notes" has no extension, so the chosen filter's extension is added in capitals, as its
    // description writes it: notes.TXT.
    QCOMPARE(dlg.FileName, path + QStringLiteral(".TXT"));
    QCOMPARE(dlg.FileTitle, QStringLiteral("notes.TXT"));
    QCOMPARE(dlg.FilterIndex, 2);
}

void TestCommonDialog::startFolderExists_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("initDir");  // below the test's folder; "-" for none
    QTest::addColumn<QString>("fileName"); // likewise
    QTest::addColumn<QString>("folder");   // where the dialog opens; "-" for the documents folder
    QTest::addColumn<QString>("name");     // what its name field shows
    // A missing folder opens at its nearest existing parent: of maps/old/greek only maps exists,
    // so the dialog opens in maps with an empty name.
    QTest::newRow("open, folder deleted") << false << "maps/old/greek"
                                          << "-"
                                          << "maps"
                                          << "";
    QTest::newRow("save, folder deleted") << true << "maps/old"
                                          << "-"
                                          << "maps"
                                          << "";
    // A file whose folder is gone opens in the nearest existing parent with the file's name kept:
    // maps/old/Greek.QCM opens in maps and offers Greek.QCM.
    QTest::newRow("save, the file's folder deleted") << true << "maps"
                                                     << "maps/old/Greek.QCM"
                                                     << "maps"
                                                     << "Greek.QCM";
    QTest::newRow("save, the name is a folder") << true << "-"
                                                << "maps"
                                                << "maps"
                                                << "";
    QTest::newRow("save, nothing given") << true << "-"
                                         << "-"
                                         << "-"
                                         << "";
}

void TestCommonDialog::startFolderExists()
{
    QFETCH(bool, save);
    QFETCH(QString, initDir);
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QTemporaryDir dir;
    // Only maps is created, so every deeper folder the rows name is missing.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("maps"))));
    // "-" becomes an empty path, which is how the properties say that no folder or file is given.
    const auto below = [&dir](const QString &p) { return p == QLatin1String("-") ? QString() : dir.filePath(p); };

    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg;
    dlg.CancelError = true;
    dlg.Flags = save ? 6 : 0x1804;
    dlg.Filter = QStringLiteral("Quorvil Custom Map Files (*.QCM)|*.qcm");
    dlg.InitDir = below(initDir);
    dlg.FileName = below(fileName);
    QString openedIn;
    QString offered;
    auto guard = WhenModal::run<QFileDialog>([&](QFileDialog *d) {
        openedIn = d->directory().absolutePath();
        offered = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        // The name field is read before the dialog is cancelled; with CancelError on, both kinds
        // of dialog then return Cancelled.
        d->reject();
        return true;
    });
    QCOMPARE(save ? dialogs.ShowSave(dlg) : dialogs.ShowOpen(dlg), DialogResult::Cancelled);
    // With no folder and no file given, the dialog opens in the test environment's documents
    // folder.
    QCOMPARE(openedIn, folder == QLatin1String("-") ? TestEnvironment::documentsDir() : below(folder));
    QCOMPARE(offered, name);
}

void TestCommonDialog::typedNameGetsTheFilterExtension_data()
{
    const QString texts = QStringLiteral("Quorvil Uniform Format Files (*.QUF)|*.quf|Text Files (*.TXT)|*.txt");
    const QString maps = QStringLiteral("Quorvil Custom Map Files (*.QCM)|*.qcm");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<int>("choose"); // the filter the user then picks in the dialog; 0: none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("uniform format") << texts << 1 << 0 << "note1"
                                    << "note1.QUF";
    QTest::newRow("text") << texts << 2 << 0 << "note1"
                          << "note1.TXT";
    QTest::newRow("text, chosen in the dialog") << texts << 1 << 2 << "note1"
                                                << "note1.TXT";
    QTest::newRow("map") << maps << 1 << 0 << "Greek"
                         << "Greek.QCM";
    // A name with another extension keeps it, a name already ending in the filter's extension gets
    // no second one, and the filter "*" adds nothing.
    QTest::newRow("another extension stays") << texts << 1 << 0 << "note1.doc"
                                             << "note1.doc";
    QTest::newRow("own extension in capitals stays") << texts << 2 << 0 << "NOTE.TXT"
                                                     << "NOTE.TXT";
    QTest::newRow("a filter of every file adds none") << QStringLiteral("All Files|*") << 1 << 0 << "note1"
                                                      << "note1";
}

void TestCommonDialog::typedNameGetsTheFilterExtension()
{
    QFETCH(QString, filter);
    QFETCH(int, filterIndex);
    QFETCH(int, choose);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg;
    dlg.CancelError = true;
    dlg.Flags = 6;
    dlg.Filter = filter;
    dlg.FilterIndex = filterIndex;
    dlg.InitDir = dir.path();
    auto guard = WhenModal::run<QFileDialog>([&](QFileDialog *d) {
        // The user picks the filter with the keyboard, as from the list.
        auto *types = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        // Each Down press moves one filter on from filterIndex: the "chosen in the dialog" row
        // starts at 1, chooses 2 and presses once; with choose 0 nothing is pressed.
        for (int i = filterIndex; i < choose; ++i)
            QTest::keyClick(types, Qt::Key_Down);
        auto *field = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        field->setText(typed);
        // Return in the name field confirms as the user does, so the dialog's own handling of the
        // typed name runs, not just accept.
        QTest::keyClick(field, Qt::Key_Return);
        return true;
    });
    QCOMPARE(dialogs.ShowSave(dlg), DialogResult::Confirmed);
    QCOMPARE(dlg.FileName, dir.filePath(saved));
    QCOMPARE(dlg.FileTitle, saved);
    // FilterIndex reports the filter in use when the dialog was confirmed: the one chosen in the
    // dialog, or else the one it was given.
    QCOMPARE(dlg.FilterIndex, choose ? choose : filterIndex);
}

void TestCommonDialog::overwriteQuestionIsAboutTheFileWritten()
{
    QTemporaryDir dir;
    // An empty note1.QUF already exists; the user types only note1.
    QFile existing(dir.filePath(QStringLiteral("note1.QUF")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg;
    dlg.CancelError = true;
    dlg.Flags = 6;
    dlg.Filter = QStringLiteral("Quorvil Uniform Format Files (*.QUF)|*.quf|Text Files (*.TXT)|*.txt");
    dlg.InitDir = dir.path();
    QString question;
    // The question box opens inside the Return press in the save dialog's handler, so this handler
    // is installed first; it answers No.
    auto answer = WhenModal::run<QMessageBox>([&](QMessageBox *box) {
        question = box->text();
        box->button(QMessageBox::No)->click();
        return true;
    });
    bool stayedOpen = false;
    auto guard = WhenModal::run<QFileDialog>([&](QFileDialog *d) {
        auto *field = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        field->setText(QStringLiteral("note1"));
        QTest::keyClick(field, Qt::Key_Return); // the question comes and goes inside
        // After No, the save dialog must still be open to take another name; it is then cancelled.
        stayedOpen = d->isVisible();
        d->reject();
        return true;
    });
    QCOMPARE(dialogs.ShowSave(dlg), DialogResult::Cancelled);
    // The question names the file that would be written, with the extension added (note1.QUF), not
    // the typed note1.
    QVERIFY2(question.contains(QLatin1String("note1.QUF")), qPrintable(question));
    QVERIFY(stayedOpen);
}

void TestCommonDialog::cancelLeavesEverything_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("cancelError");
    // Each of the five kinds runs with CancelError both on and off, ten rows in all.
    for (const char *kind : {"open", "save", "font", "color", "printer"}) {
        QTest::addRow("%s, CancelError on", kind) << QString::fromLatin1(kind) << true;
        QTest::addRow("%s, CancelError off", kind) << QString::fromLatin1(kind) << false;
    }
}

void TestCommonDialog::cancelLeavesEverything()
{
    QFETCH(QString, kind);
    QFETCH(bool, cancelError);
    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg;
    dlg.CancelError = cancelError;
    // Only the font dialog is given flags, the same set that fontRequest uses.
    dlg.Flags = kind == QLatin1String("font") ? 0x12101 : 0;
    dlg.FileName = QStringLiteral("before.txt");
    dlg.FontName = QStringLiteral("DejaVu Sans");
    dlg.FontSize = 11;
    dlg.Min = 8;
    dlg.Max = 36;
    dlg.Color = QBColor(3);
    dlg.InitDir = m_dir.path();

    bool seen = false;
    // Every dialog kind here derives from QDialog, so one handler catches whichever appears and
    // cancels it at once.
    auto guard = WhenModal::run<QDialog>([&](QDialog *d) {
        seen = true;
        d->reject();
        return true;
    });
    DialogResult result = DialogResult::Confirmed;
    if (kind == QLatin1String("open"))
        result = dialogs.ShowOpen(dlg);
    else if (kind == QLatin1String("save"))
        result = dialogs.ShowSave(dlg);
    else if (kind == QLatin1String("font"))
        result = dialogs.ShowFont(dlg);
    else if (kind == QLatin1String("color"))
        result = dialogs.ShowColor(dlg);
    else
        result = dialogs.ShowPrinter(dlg);

    QVERIFY(seen);
    // With CancelError off the classic component returned normally, having changed nothing.
    QCOMPARE(result, cancelError ? DialogResult::Cancelled : DialogResult::Confirmed);
    // A cancel writes nothing back: every field keeps what was set above, FileTitle stays empty
    // and no printer is made in hDC.
    QCOMPARE(dlg.FileName, QStringLiteral("before.txt"));
    QVERIFY(dlg.FileTitle.isEmpty());
    QCOMPARE(dlg.FontName, QStringLiteral("DejaVu Sans"));
    QCOMPARE(dlg.FontSize, 11.0);
    QCOMPARE(dlg.Color, QBColor(3));
    QVERIFY(!dlg.hDC);
}

void TestCommonDialog::fontDialogRefusesSizesOutsideTheLimits()
{
    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg = fontRequest();

    QFont offered;
    QString offeredColor;
    QString refusal;
    bool stayedOpen = false;
    auto refusalGuard = WhenModal::run<QMessageBox>([&](QMessageBox *box) {
        refusal = box->text();
        box->accept();
        return true;
    });
    int step = 0;
    auto guard = WhenModal::run<QDialog>([&](QDialog *d) {
        // Only the font dialog itself is handled; returning false leaves any other dialog to its
        // own handler and waits for the next appearance.
        if (d->objectName() != QLatin1String("CommonFontDialog"))
            return false;
        auto *picker = d->findChild<QFontDialog *>(QStringLiteral("FontPicker"));
        auto *color = d->findChild<QComboBox *>(QStringLiteral("FontColor"));
        // The handler runs twice. First it asks for 40 points and clicks OK, which the refusal
        // handler answers, and it returns false to be called again for the dialog that is still
        // open. The second time it sets 36 points and Blue, then confirms.
        if (step == 0) {
            offered = picker->currentFont();
            offeredColor = color->currentText();
            QFont big = offered;
            big.setPointSize(40);
            picker->setCurrentFont(big);
            okButton(d)->click(); // the refusal's box comes and goes inside this click
            stayedOpen = d->isVisible();
            ++step;
            return false;
        }
        QFont ok = picker->currentFont();
        ok.setPointSize(36);
        picker->setCurrentFont(ok);
        color->setCurrentIndex(color->findText(QStringLiteral("Blue")));
        okButton(d)->click();
        return true;
    });

    QCOMPARE(dialogs.ShowFont(dlg), DialogResult::Confirmed);
    QCOMPARE(offered.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(offered.pointSize(), 12);
    QVERIFY(offered.bold());
    QCOMPARE(offeredColor, QStringLiteral("Red"));
    QCOMPARE(refusal, QStringLiteral("Size must be between 8 and 36 points."));
    QVERIFY(stayedOpen);
    QCOMPARE(dlg.FontName, QStringLiteral("DejaVu Serif"));
    QCOMPARE(dlg.FontSize, 36.0);
    QVERIFY(dlg.FontBold);
    QVERIFY(!dlg.FontItalic);
    // Blue in the dialog's colour list comes back as QBColor(9).
    QCOMPARE(dlg.Color, QBColor(9));
}

void TestCommonDialog::fontDialogOffersTheStylesItIsGiven_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // DejaVu's regular faces are called "Book", and it has condensed and oblique ones besides.
    for (const char *family : {"DejaVu Serif", "DejaVu Sans", "Liberation Sans"}) {
        QTest::addRow("%s", family) << QString::fromLatin1(family) << false << false;
        QTest::addRow("%s bold", family) << QString::fromLatin1(family) << true << false;
        QTest::addRow("%s italic", family) << QString::fromLatin1(family) << false << true;
        QTest::addRow("%s bold italic", family) << QString::fromLatin1(family) << true << true;
    }
}

void TestCommonDialog::fontDialogOffersTheStylesItIsGiven()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg = fontRequest(family, 14, bold);
    dlg.FontItalic = italic;
    QFont offered;
    auto guard = WhenModal::run<QDialog>([&](QDialog *d) {
        offered = d->findChild<QFontDialog *>(QStringLiteral("FontPicker"))->currentFont();
        okButton(d)->click();
        return true;
    });
    // OK at once changes nothing.
    QCOMPARE(dialogs.ShowFont(dlg), DialogResult::Confirmed);
    QCOMPARE(offered.family(), family);
    QCOMPARE(dlg.FontName, family);
    QCOMPARE(dlg.FontSize, 14.0);
    QCOMPARE(dlg.FontBold, bold);
    QCOMPARE(dlg.FontItalic, italic);
}

void TestCommonDialog::familyChoiceKeepsTheStyles_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("chosenStyle"); // clicked in the dialog before the family; empty: none
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expectedStyle");
    // C059's regular face is "Roman", DejaVu's "Book"; DejaVu Serif lists "Condensed Italic" first.
    QTest::newRow("Roman to Book") << "C059" << false << false << ""
                                   << "DejaVu Serif"
                                   << "Book";
    QTest::newRow("Italic to Italic") << "C059" << false << true << ""
                                      << "DejaVu Serif"
                                      << "Italic";
    QTest::newRow("Bold to Bold") << "C059" << true << false << ""
                                  << "DejaVu Serif"
                                  << "Bold";
    QTest::newRow("Book to Roman") << "DejaVu Serif" << false << false << ""
                                   << "C059"
                                   << "Roman";
    QTest::newRow("Bold Italic to Bold Italic") << "DejaVu Serif" << true << true << ""
                                                << "C059"
                                                << "Bold Italic";
    QTest::newRow("Oblique to Italic") << "DejaVu Sans" << false << true << ""
                                       << "C059"
                                       << "Italic";
    QTest::newRow("Regular to Book") << "Liberation Sans" << false << false << ""
                                     << "DejaVu Sans"
                                     << "Book";
    QTest::newRow("style chosen, then family") << "DejaVu Serif" << false << false << "Bold Italic"
                                               << "C059"
                                               << "Bold Italic";
    QTest::newRow("condensed kept") << "DejaVu Serif" << false << false << "Condensed Bold"
                                    << "DejaVu Sans"
                                    << "Condensed Bold";
}

// The user clicks another family and nothing else: the styles stay as they were set, in the
// nearest face the new family has.
void TestCommonDialog::familyChoiceKeepsTheStyles()
{
    QFETCH(QString, from);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, chosenStyle);
    QFETCH(QString, to);
    QFETCH(QString, expectedStyle);
    for (const QString &family : {from, to}) {
        // A row that names a family not installed here is skipped, not failed.
        if (!catalog().resolvedFace(family))
            QSKIP("needs fonts-urw-base35, fonts-dejavu and fonts-liberation2");
    }
    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg = fontRequest(from, 14, bold);
    dlg.FontItalic = italic;
    bool clicked = false;
    QString shownStyle;
    auto guard = WhenModal::run<QDialog>([&](QDialog *d) {
        if (d->objectName() != QLatin1String("CommonFontDialog"))
            return false;
        // A given style is clicked first in the style list (place 1), then the family in the
        // family list (place 0); clicked stays false if either row is missing.
        clicked = chosenStyle.isEmpty() || clickRow(fontField(d, QStringLiteral("list"), 1), chosenStyle);
        clicked = clicked && clickRow(fontField(d, QStringLiteral("list"), 0), to);
        // The style name field (edit place 1) shows the face the dialog settled on for the new
        // family.
        shownStyle = qobject_cast<QLineEdit *>(fontField(d, QStringLiteral("edit"), 1))->text();
        okButton(d)->click();
        return true;
    });
    QCOMPARE(dialogs.ShowFont(dlg), DialogResult::Confirmed);
    QVERIFY(clicked);
    QCOMPARE(shownStyle, expectedStyle);
    QCOMPARE(dlg.FontName, to);
    QCOMPARE(dlg.FontSize, 14.0);
    // Bold and italic are read from the face name: "Condensed Bold" gives bold and not italic, and
    // "Book" or "Roman" gives neither.
    QCOMPARE(dlg.FontBold, expectedStyle.contains(QLatin1String("Bold")));
    QCOMPARE(dlg.FontItalic, expectedStyle.contains(QLatin1String("Italic")));
}

void TestCommonDialog::enterInAFontFieldIsOk_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("typedSize"); // 0: the size is left as offered
    QTest::newRow("family list") << "list" << 0 << 0;
    QTest::newRow("style list") << "list" << 1 << 0;
    QTest::newRow("size list") << "list" << 2 << 0;
    QTest::newRow("family name") << "edit" << 0 << 0;
    QTest::newRow("style name") << "edit" << 1 << 0;
    QTest::newRow("size") << "edit" << 2 << 0;
    QTest::newRow("sample") << "edit" << 3 << 0;
    QTest::newRow("strikeout") << "check" << 0 << 0;
    QTest::newRow("underline") << "check" << 1 << 0;
    QTest::newRow("writing system") << "combo" << 0 << 0;
    QTest::newRow("colour") << "colour" << 0 << 0;
    // 40 and 7 both lie outside the 8 to 36 that fontRequest sets, so each must be refused once
    // before 36 is accepted.
    QTest::newRow("size 40 refused, then 36") << "edit" << 2 << 40;
    QTest::newRow("size 7 refused, then 36") << "edit" << 2 << 7;
}

void TestCommonDialog::enterInAFontFieldIsOk()
{
    QFETCH(QString, kind);
    QFETCH(int, place);
    QFETCH(int, typedSize);
    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg = fontRequest();

    QStringList refusals;
    auto refusalGuard = WhenModal::run<QMessageBox>([&](QMessageBox *box) {
        refusals.append(box->text());
        box->accept();
        return true;
    });
    bool fieldFound = false;
    bool closedByEnter = false;
    bool pickerShownAtRefusal = false;
    auto guard = WhenModal::run<QDialog>([&](QDialog *d) {
        if (d->objectName() != QLatin1String("CommonFontDialog"))
            return false;
        QWidget *field = fontField(d, kind, place);
        fieldFound = field != nullptr;
        if (field) {
            // With the field focused, Return goes to that field: every field, lists and check
            // boxes included, must confirm the dialog.
            field->setFocus();
            auto *size = qobject_cast<QLineEdit *>(fontField(d, QStringLiteral("edit"), 2));
            // A typed size outside the limits is sent first; the refusal handler closes its box
            // inside the key press, the picker must still be showing, and then 36 is typed for the
            // final Return.
            if (typedSize > 0) {
                size->setText(QString::number(typedSize));
                QTest::keyClick(field, Qt::Key_Return); // the refusal's box comes and goes inside
                pickerShownAtRefusal = d->isVisible() && d->findChild<QFontDialog *>()->isVisible();
                size->setText(QStringLiteral("36"));
            }
            QTest::keyClick(field, Qt::Key_Return);
        }
        // If Return did not close the dialog it is rejected here, so ShowFont returns and the
        // closedByEnter check fails instead of leaving the dialog open.
        closedByEnter = !d->isVisible();
        if (!closedByEnter)
            d->reject();
        return true;
    });

    const DialogResult result = dialogs.ShowFont(dlg);
    QVERIFY(fieldFound);
    QVERIFY(closedByEnter);
    QCOMPARE(result, DialogResult::Confirmed);
    // Enter keeps what the dialog shows: the font it was handed, or the size typed last.
    QCOMPARE(dlg.FontName, QStringLiteral("DejaVu Serif"));
    QCOMPARE(dlg.FontSize, typedSize > 0 ? 36.0 : 12.0);
    QVERIFY(dlg.FontBold);
    QVERIFY(!dlg.FontItalic);
    QVERIFY(!dlg.FontUnderline);
    QVERIFY(!dlg.FontStrikethru);
    QCOMPARE(dlg.Color, QBColor(12));
    if (typedSize > 0) {
        // Exactly one refusal, whichever of 40 or 7 was typed.
        QCOMPARE(refusals, QStringList{QStringLiteral("Size must be between 8 and 36 points.")});
        QVERIFY(pickerShownAtRefusal);
    } else {
        QVERIFY(refusals.isEmpty());
    }
}

void TestCommonDialog::colorDialogStartsFromTheColour()
{
    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg;
    dlg.CancelError = true;
    dlg.Flags = 3;
    dlg.Color = rgbColor(10, 20, 30);
    QColor offered;
    auto guard = WhenModal::run<QColorDialog>([&](QColorDialog *d) {
        offered = d->currentColor();
        d->setCurrentColor(QColor(200, 100, 50));
        d->accept();
        return true;
    });
    QCOMPARE(dialogs.ShowColor(dlg), DialogResult::Confirmed);
    // rgbColor(10, 20, 30) opens as the QColor with the same channels, and the QColor chosen comes
    // back as rgbColor of its channels.
    QCOMPARE(offered, QColor(10, 20, 30));
    QCOMPARE(dlg.Color, rgbColor(200, 100, 50));
}

void TestCommonDialog::printerWithoutPrinterWritesPdf_data()
{
    QTest::addColumn<bool>("documents"); // the account has a documents folder
    QTest::newRow("documents folder") << true;
    QTest::newRow("fresh account without one") << false;
}

void TestCommonDialog::printerWithoutPrinterWritesPdf()
{
    QFETCH(bool, documents);
    // The dialog is expected to write a PDF only when no printer is installed; where one is, the
    // test is skipped.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("A printer is installed here");
    const QString documentsDir = TestEnvironment::documentsDir();
    // For the row without a documents folder, the folder is removed first; the guard makes it
    // again afterwards, so later tests find it.
    if (!documents)
        QVERIFY(QDir(documentsDir).removeRecursively());
    const auto restore = qScopeGuard([&documentsDir] { QDir().mkpath(documentsDir); });
    // The PDF offered lies in the documents folder, or in its parent when that folder is gone.
    const QString folder = documents ? documentsDir : QFileInfo(documentsDir).path();
    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg;
    dlg.CancelError = true;
    dlg.Flags = 0x101;
    const QString pdf = m_dir.path() + QStringLiteral("/board.pdf");

    QPrinter::OutputFormat format = QPrinter::NativeFormat;
    QString offeredFile;
    QPrinter::PrintRange range = QPrinter::AllPages;
    bool fileFieldFound = false;
    auto guard = WhenModal::run<QPrintDialog>([&](QPrintDialog *d) {
        format = d->printer()->outputFormat();
        offeredFile = d->printer()->outputFileName();
        range = d->printer()->printRange();
        // The user types the file's name into the dialog's own field.
        if (auto *field = d->findChild<QLineEdit *>(QStringLiteral("filename"))) {
            fileFieldFound = true;
            field->setText(pdf);
        }
        d->accept();
        return true;
    });
    QCOMPARE(dialogs.ShowPrinter(dlg), DialogResult::Confirmed);
    QCOMPARE(format, QPrinter::PdfFormat);
    QCOMPARE(QFileInfo(offeredFile).path(), folder);
    QVERIFY(offeredFile.endsWith(QLatin1String(".pdf")));
    // The print range the dialog opens with must be Selection.
    QCOMPARE(range, QPrinter::Selection);
    QVERIFY(fileFieldFound);
    QVERIFY(dlg.hDC);
    // hDC is a printer writing to the file typed into the dialog, not to the one first offered.
    QCOMPARE(dlg.hDC->outputFileName(), pdf);

    // Printing a document through hDC must produce a real PDF, which the file's first five bytes
    // show.
    QTextDocument doc(QStringLiteral("Printed text"));
    doc.print(dlg.hDC.get());
    QFile out(pdf);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QVERIFY(out.read(5) == "%PDF-");
}

void TestCommonDialog::helpOpensTheDocument_data()
{
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QString>("opened"); // empty: nothing
    // A bare help file name is looked for beside the executable, and a full path is used as given.
    // With no help file nothing is opened and ShowHelp returns Cancelled.
    QTest::newRow("bare name") << QStringLiteral("Quorvil300.html")
                               << QCoreApplication::applicationDirPath() + QStringLiteral("/Quorvil300.html");
    QTest::newRow("full path") << QStringLiteral("/opt/help/Quorvil300.html")
                               << QStringLiteral("/opt/help/Quorvil300.html");
    QTest::newRow("none") << QString() << QString();
}

void TestCommonDialog::helpOpensTheDocument()
{
    QFETCH(QString, helpFile);
    QFETCH(QString, opened);
    FakeShell shell;
    QtCommonDialog dialogs(catalog(), shell);
    CommonDialogProperties dlg;
    dlg.CancelError = true;
    dlg.HelpFile = helpFile;
    dlg.HelpCommand = kHelpForceFile;
    const DialogResult result = dialogs.ShowHelp(dlg);
    QCOMPARE(result, opened.isEmpty() ? DialogResult::Cancelled : DialogResult::Confirmed);
    // FakeShell records each path it was asked to open; none is expected when there is no help
    // file.
    QCOMPARE(shell.opened(), opened.isEmpty() ? QStringList{} : QStringList{opened});
}

QUORVIL_TEST_MAIN(TestCommonDialog)
#include "tst_commondialog.moc"
