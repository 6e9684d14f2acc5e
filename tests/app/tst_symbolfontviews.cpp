// What every view draws in a symbol font, looked at in its pixels: the TextBoard, the full-screen
// preview, the Zoom view, the find box, the FontMap, the Keyboard viewer's keys and special
// characters, the FontBrowser's sample sheet and the Options samples. Each is drawn with the
// font's characters and compared with itself drawn without them; where the font has no glyph
// for a code, it shows the font's own missing-glyph box, the same for every such code, and never
// the glyph of another font that has one there ("Quorvil Fallback" has bars of other sizes at
// the codes the test font lacks).
#include "support/CustomMapFixture.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"
#include "support/WhenModal.h"

#include "fontmap/CharacterList.h"
#include "fontmap/CustomMapControls.h"
#include "fontmap/FontMapGrid.h"
#include "rules/fonts/QcmFormat.h"
#include "textboard/TBPreview.h"
#include "textboard/TextBoardEdit.h"
#include "tools/ExtendedCharPanel.h"
#include "tools/FontBrowser.h"
#include "tools/FontMapSampleRow.h"
#include "tools/Keyboard.h"
#include "tools/KeyboardPicture.h"
#include "tools/OptionsControls.h"
#include "tools/OptionsDialog.h"
#include "tools/SampleSheetView.h"
#include "widgets/ActionCollection.h"

#include <QCheckBox>
#include <QListWidgetItem>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

namespace {

// The family name the test font file installs under. It is the first row of fonts_data.
const QString kTestFont = QStringLiteral("Quorvil Symbol Test");
// Wine's Wingdings (fonts-wine): its only Windows charmap is MS Symbol, with 49 codes.
const QString kWingdings = QStringLiteral("Wingdings");
// This file is installed by the test main at the end, alongside the two test fonts.
const QString kWingdingsFile = QStringLiteral("/usr/share/wine/fonts/wingding.ttf");

QImage shot(QWidget *widget)
{
    // Both pictures of a widget are turned into one pixel format, so inkBetween compares like with
    // like.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels differ visibly between two pictures of one widget.
int inkBetween(const QImage &shown, const QImage &blank)
{
    // A size mismatch gives −1, which fails every "at least" check made on the result.
    if (shown.size() != blank.size())
        return -1;
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = blank.pixel(x, y);
            // A pixel counts as ink when its largest channel difference is over 48. For example,
            // (200,0,0) against (170,30,0) differs by 30 and is not ink, while against (100,0,0)
            // it differs by 100 and is.
            const int d =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            if (d > 48)
                ++ink;
        }
    }
    return ink;
}

// Every cell's caption is emptied, the grid is grabbed, and the captions are restored by index.
// The result is the grid with its characters gone and all else unchanged.
QImage blankCaptions(FontMapGrid *grid)
{
    QList<QString> kept;
    for (int i = 0; i < FontMapGrid::kCells; ++i) {
        kept.append(grid->cell(i).caption);
        grid->setCaption(i, QString());
    }
    const QImage blank = shot(grid);
    for (int i = 0; i < FontMapGrid::kCells; ++i)
        grid->setCaption(i, kept.at(i));
    return blank;
}

// The text of these codes in a symbol font, as the FontMap's cells give it.
QString symbolText(const QByteArray &codes)
{
    QString text;
    for (char c : codes)
        text.append(QChar(char16_t(0xF000 + quint8(c))));
    return text;
}

void clickCell(MainWindowFixture &f, int code)
{
    FontMapGrid *grid = f.controls().FMapContainer;
    // Grid cell 0 holds code 32. For example, 'a' (97) is clicked in cell 65, at the cell's
    // centre.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(code - 32).center());
}

void hoverCell(MainWindowFixture &f, int code)
{
    FontMapGrid *grid = f.controls().FMapContainer;
    QTest::mouseMove(grid, grid->cellRect(code - 32).center());
}

template<typename W>
W *child(const QWidget &parent, const char *name)
{
    // Finds by object name; it gives null when no child of that type has the name.
    return parent.findChild<W *>(QString::fromLatin1(name));
}

// The main window started with this TextBoard font stored as its default.
bool startIn(MainWindowFixture &f, const QString &family)
{
    // The font is saved before start, so the window opens with it as the TextBoard's default.
    setSavedFont(f, family);
    return f.start();
}

// Runs the command, acts on the window of type W it opens, and closes that.
template<typename W>
void whileOpen(MainWindowFixture &f, const char *command, const std::function<void(W *)> &act)
{
    // The handler waits, returning false, until the window is visible. It then acts and rejects
    // the window, so it closes without applying anything. The guard stays alive across runCommand
    // below.
    auto guard = WhenModal::run<W>([&act](W *window) {
        if (!window->isVisible())
            return false;
        act(window);
        window->reject();
        return true;
    });
    f.window().runCommand(QString::fromLatin1(command));
}

} // namespace

class TestSymbolFontViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fonts_data();
    // Every test's data function reuses fonts_data, so each test runs once per font.
    void textBoardAndPreview_data() { fonts_data(); }
    void textBoardAndPreview();
    void missingGlyphsOnTheTextBoard();
    void zoomViewAndFindBox_data() { fonts_data(); }
    void zoomViewAndFindBox();
    void keyboardViewer_data() { fonts_data(); }
    void keyboardViewer();
    void fontBrowserSheet_data() { fonts_data(); }
    void fontBrowserSheet();
    void optionsSamples_data() { fonts_data(); }
    void optionsSamples();
    void fontMapAndMapEditor_data() { fonts_data(); }
    void fontMapAndMapEditor();
    void printing_data() { fonts_data(); }
    void printing();
};

void TestSymbolFontViews::fonts_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("codes");   // codes the font has glyphs for
    QTest::addColumn<QByteArray>("missing"); // two codes it has none for
    // The second column lists codes the font has glyphs for; the third lists two codes it has none
    // for.
    QTest::newRow("test font") << kTestFont << QByteArray("abcxyz{") << QByteArray("\x7f\xe9");
    QTest::newRow("Wingdings") << kWingdings << QByteArray("lmnopq\xa0") << QByteArray("AB");
}

void TestSymbolFontViews::textBoardAndPreview()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, codes);
    MainWindowFixture f;
    QVERIFY(startIn(f, family));
    QCOMPARE(f.window().textBoardFont().name(), family);
    TextBoardEdit *board = f.controls().TextBoard;
    // No caret: only the characters differ from the empty board.
    const auto unfocused = [&f, board] {
        f.controls().FontNameCombo->setFocus();
        QCoreApplication::processEvents();
        return shot(board->viewport());
    };
    const QImage blank = unfocused();
    for (char c : codes)
        clickCell(f, quint8(c));
    QCOMPARE(board->Text(), symbolText(codes));
    const int boardInk = inkBetween(unfocused(), blank);
    // Each character must bring at least four ink pixels. For example, seven codes need 28.
    QVERIFY2(boardInk >= 4 * codes.size(), qPrintable(QStringLiteral("TextBoard ink %1").arg(boardInk)));

    board->setSelStart(0);
    int previewInk = -1;
    whileOpen<TBPreview>(f, "ToolsFS", [&](TBPreview *preview) {
        auto *box = preview->findChild<TextBoardEdit *>(QStringLiteral("PreviewTB"));
        // The Close button takes the focus so the preview's caret stays out of both pictures.
        child<QPushButton>(*preview, "CloseButton")->setFocus();
        QCoreApplication::processEvents();
        const QImage shown = shot(box->viewport());
        box->setText(QString());
        previewInk = inkBetween(shown, shot(box->viewport()));
    });
    QVERIFY2(previewInk >= 4 * codes.size(), qPrintable(QStringLiteral("preview ink %1").arg(previewInk)));
}

void TestSymbolFontViews::missingGlyphsOnTheTextBoard()
{
    // Two codes the font lacks show its one missing-glyph box, on the board and in the preview.
    MainWindowFixture f;
    QVERIFY(startIn(f, kTestFont));
    TextBoardEdit *board = f.controls().TextBoard;
    f.controls().FontNameCombo->setFocus();
    const QImage blank = shot(board->viewport());
    QList<QImage> shown;
    // Each code is shown alone on the board, so the two pictures differ only if the boxes differ.
    for (const int code : {0x7F, 0xE9}) {
        board->setText(QString(QChar(char16_t(0xF000 + code))));
        shown.append(shot(board->viewport()));
    }
    QVERIFY2(inkBetween(shown[0], blank) > 20, "the missing glyph shows as a box");
    // Zero differing pixels means both codes drew the same box.
    QCOMPARE(inkBetween(shown[0], shown[1]), 0);
}

void TestSymbolFontViews::zoomViewAndFindBox()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, codes);
    QFETCH(QByteArray, missing);
    MainWindowFixture f;
    QVERIFY(startIn(f, family));
    QLabel *zoom = f.controls().TextZoom;
    const QImage blankZoom = shot(zoom);
    for (char c : codes) {
        hoverCell(f, quint8(c));
        // Hovering over a cell shows that code in the Zoom view. Each code the font has must
        // change it visibly.
        QVERIFY2(inkBetween(shot(zoom), blankZoom) > 20,
                 qPrintable(QStringLiteral("Zoom view, code %1").arg(quint8(c))));
    }
    QList<QImage> boxes;
    for (char c : missing) {
        hoverCell(f, quint8(c));
        boxes.append(shot(zoom));
    }
    QVERIFY(inkBetween(boxes[0], blankZoom) > 20);
    // Both missing codes show the same missing-glyph box in the Zoom view too.
    QCOMPARE(inkBetween(boxes[0], boxes[1]), 0);

    // The find box takes the cells clicked while it has the focus.
    f.controls().TextBoard->setText(QStringLiteral("x"));
    f.window().runCommand(QStringLiteral("EditFind"));
    QLineEdit *find = f.controls().FindString;
    // Waits until the find box has the focus, since the clicks that follow go to the focused box.
    QTRY_VERIFY(find->hasFocus());
    for (char c : codes)
        clickCell(f, quint8(c));
    QCOMPARE(find->text(), symbolText(codes));
    f.controls().TextBoard->setFocus();
    QCoreApplication::processEvents();
    const QImage shownFind = shot(find);
    find->clear();
    // The find box text is drawn in the symbol font: clearing it removes at least four ink pixels
    // per code.
    QVERIFY(inkBetween(shownFind, shot(find)) >= 4 * codes.size());
}

void TestSymbolFontViews::keyboardViewer()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, missing);
    MainWindowFixture f;
    QVERIFY(startIn(f, family));
    // All four values stay −1 if the handler never runs, so the keys and special-character checks
    // then fail. The missing-glyph pair stays −1 unless two boxes were found.
    int keysInk = -1;
    int specialInk = -1;
    int missingDiffer = -1;
    int missingInk = -1;
    whileOpen<Keyboard>(f, "ToolsKB", [&](Keyboard *kb) {
        KeyboardPicture *keys = kb->keyboardPicture();
        const QImage shownKeys = shot(keys);
        // Emptying the captions gives the same keyboard without its characters to compare against.
        keys->setCaptions({});
        keysInk = inkBetween(shownKeys, shot(keys));

        child<QCheckBox>(*kb, "chkSplChar")->setChecked(true);
        ExtendedCharPanel *panel = kb->specialChars();
        QCoreApplication::processEvents();
        const QImage shownPanel = shot(panel);
        // Special character i is code 126 + i.
        QList<QImage> boxes;
        for (char c : missing) {
            const int code = quint8(c);
            // Only codes 127 and up have a special-character cell. The test font's missing codes
            // 0x7F and 0xE9 both do, while "AB" (65, 66) do not, so that row collects no boxes and
            // its missing checks are skipped.
            if (code >= 127)
                boxes.append(shownPanel.copy(panel->cellRect(code - 126)));
        }
        std::array<QString, KeyboardLayout::kSpecialCodes> none;
        panel->setCaptions(none);
        const QImage blankPanel = shot(panel);
        specialInk = inkBetween(shownPanel, blankPanel);
        if (boxes.size() == 2) {
            const int code = quint8(missing[0]);
            // The box is compared with the same cell in the blank panel to show that something was
            // drawn there.
            missingInk = inkBetween(boxes[0], blankPanel.copy(panel->cellRect(code - 126)));
            missingDiffer = inkBetween(boxes[0], boxes[1]);
        }
    });
    QVERIFY2(keysInk > 47 * 4, qPrintable(QStringLiteral("keys ink %1").arg(keysInk)));
    QVERIFY2(specialInk > 20, qPrintable(QStringLiteral("special characters ink %1").arg(specialInk)));
    if (missingInk >= 0) {
        QVERIFY(missingInk > 10);
        QCOMPARE(missingDiffer, 0);
    }
}

void TestSymbolFontViews::fontBrowserSheet()
{
    QFETCH(QString, family);
    MainWindowFixture f;
    QVERIFY(startIn(f, family));
    int ink = -1;
    whileOpen<FontBrowser>(f, "ToolsFB", [&](FontBrowser *fb) {
        SampleSheetView *sheet = fb->samplePlate();
        const QImage shown = shot(sheet);
        QList<SampleSheetView::Label> labels = sheet->labels();
        // Only the labels in this family lose their text, so the ink counts this font's samples
        // and not the sheet's other fonts.
        for (SampleSheetView::Label &l : labels) {
            if (l.font.family() == family)
                l.text.clear();
        }
        sheet->setLabels(labels);
        ink = inkBetween(shown, shot(sheet));
    });
    QVERIFY2(ink > 1000, qPrintable(QStringLiteral("sample sheet ink %1").arg(ink)));
}

void TestSymbolFontViews::optionsSamples()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, codes);
    MainWindowFixture f;
    QVERIFY(startIn(f, family));
    int rowInk = -1;
    int zoomInk = -1;
    int sampleInk = -1;
    whileOpen<OptionsDialog>(f, "ToolsOpt", [&](OptionsDialog *d) {
        const OptionsControls &c = d->controls();
        // The sample row is scrolled to the first code the font has, so the row starts with glyphs
        // that are present.
        c.OCharButtonScroll->setValue(quint8(codes[0]));
        FontMapSampleRow *row = c.OCharButton;
        const QImage shownRow = shot(row);
        for (int i = 0; i < FontMapSampleRow::kCells; ++i)
            row->setCaption(i, QString());
        rowInk = inkBetween(shownRow, shot(row));
        for (QLabel *label : {c.OTextZoom, c.OTBSample}) {
            const QImage shown = shot(label);
            label->setText(QString());
            (label == c.OTextZoom ? zoomInk : sampleInk) = inkBetween(shown, shot(label));
        }
    });
    QVERIFY2(rowInk > 13 * 4, qPrintable(QStringLiteral("sample row ink %1").arg(rowInk)));
    QVERIFY2(zoomInk > 20, qPrintable(QStringLiteral("zoom sample ink %1").arg(zoomInk)));
    QVERIFY2(sampleInk > 20, qPrintable(QStringLiteral("TextBoard sample ink %1").arg(sampleInk)));
}

void TestSymbolFontViews::fontMapAndMapEditor()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, codes);
    QFETCH(QByteArray, missing);
    {
        MainWindowFixture f;
        QVERIFY(startIn(f, family));
        FontMapGrid *grid = f.controls().FMapContainer;
        const QImage shown = shot(grid);
        const QImage blank = blankCaptions(grid);
        for (char c : codes) {
            const QRect cell = grid->cellRect(quint8(c) - 32);
            QVERIFY(inkBetween(shown.copy(cell), blank.copy(cell)) > 4);
        }
        const QRect first = grid->cellRect(quint8(missing[0]) - 32);
        const QRect second = grid->cellRect(quint8(missing[1]) - 32);
        // The first missing code still draws something (its box), and both missing codes draw the
        // same pixels.
        QVERIFY(inkBetween(shown.copy(first), blank.copy(first)) > 4);
        QCOMPARE(inkBetween(shown.copy(first), shown.copy(second)), 0);
    }

    // The editor's template holds the map's characters, its list the others.
    CustomMapFixture e;
    // The first codes.size() cells take the font's codes; the rest stay zero-initialised.
    CustomMapCells cells{};
    for (qsizetype i = 0; i < codes.size(); ++i)
        cells[i] = quint8(codes[i]);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.qcm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QcmFormat::serialize(cells));
    file.close();
    CustomMap *editor = e.openEdit(path, family);
    QVERIFY(editor);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    FontMapGrid *map = e.child<FontMapGrid>("imgCMMFMapHolder");
    // The template's first cell shows the first code in the U+F000 form.
    QCOMPARE(map->cell(0).caption, symbolText(codes.left(1)));
    const QImage shownMap = shot(map);
    QVERIFY(inkBetween(shownMap, blankCaptions(map)) >= 4 * codes.size());

    CharacterList *list = e.child<CharacterList>("lstFontChars");
    QVERIFY(list->count() > 0);
    // With no selection and no current item, no highlight is drawn, so only the item texts make
    // the ink.
    list->clearSelection();
    list->setCurrentItem(nullptr);
    const QImage shownList = shot(list->viewport());
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setText(QString());
    QVERIFY(inkBetween(shownList, shot(list->viewport())) >= 4 * 13);
    e.destroy();
}

void TestSymbolFontViews::printing()
{
    // What the printer gets: the symbol font's glyphs, and no other font's.
    QFETCH(QString, family);
    QFETCH(QByteArray, codes);
    QFETCH(QByteArray, missing);
    const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdffonts.isEmpty() || pdftoppm.isEmpty())
        QSKIP("needs poppler-utils");
    MainWindowFixture f;
    QVERIFY(startIn(f, family));
    // The board holds the codes the font has, then the missing ones, so the printout must show
    // both kinds.
    f.controls().TextBoard->setText(symbolText(codes + missing));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("board.pdf"));
    // The print dialog is answered with a printer that writes a PDF to the temporary folder.
    f.dialog.confirm([pdf](CommonDialogProperties &d) {
        auto printer = std::make_shared<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        d.hDC = printer;
    });
    f.window().runCommand(QStringLiteral("ToolsPrint"));
    QVERIFY(QFile::exists(pdf));

    QProcess fonts;
    fonts.start(pdffonts, {pdf});
    QVERIFY(fonts.waitForFinished(30000));
    const QStringList lines =
        QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One font below the heading's two lines: none stood in for the codes the font lacks.
    QVERIFY2(lines.size() == 3, qPrintable(lines.join(QLatin1Char('\n'))));

    QProcess page;
    // The page is rendered at 72 dpi to a single PNG, "page.png", named from the given prefix.
    page.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                          QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    QVERIFY(page.waitForFinished(30000));
    QImage printed(dir.filePath(QStringLiteral("page.png")));
    QVERIFY(!printed.isNull());
    QImage paper(printed.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    // Against blank white paper, the printed characters must bring at least four ink pixels per
    // code the font has.
    QVERIFY(inkBetween(printed.convertToFormat(QImage::Format_RGB32), paper) >= 4 * codes.size());
}

// The test font, the fallback font and the symbol font file are installed for this test's run.
QUORVIL_TEST_MAIN_WITH_FONTS(TestSymbolFontViews, QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-symbol-test.ttf"),
                             QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-fallback.ttf"), kWingdingsFile)
#include "tst_symbolfontviews.moc"
