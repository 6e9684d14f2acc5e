/*
 * A modal editor that builds a custom font map by moving character codes between a list of the
 * font's characters and a grid of map cells. CustomMapModel holds the cells, the list, the
 * selection and whether the map changed. Every handler changes the model first, then the show
 * methods repaint the cells, list, zoom, counts and command states from it. m_files reads,
 * validates and writes the map file. The constructor builds and wires the controls; SetupNewCFMap
 * or SetupEditCFMap fills them before the dialog runs, and each close attempt stores the list's
 * columns and shift direction.
 */
#include "fontmap/CustomMap.h"

#include "core/GlobalDeclarations.h"
#include "core/Settings.h"
#include "core/SettingsAccess.h"
#include "fontmap/CharacterList.h"
#include "fontmap/FontMapGrid.h"
#include "platform/CodePage.h"
#include "platform/FontCatalog.h"
#include "platform/QcmFile.h"
#include "platform/Services.h"
#include "rules/fonts/CodeTable.h"
#include "rules/fonts/FontSizeRules.h"
#include "widgets/DamagedFont.h"
#include "widgets/DesignFonts.h"
#include "widgets/FontNameBox.h"
#include "widgets/Message.h"
#include "widgets/ModalDialog.h"
#include "widgets/SizeNumberEdit.h"
#include "widgets/TagToolTips.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace {

using Look = CustomMapModel::CellLook;

// The editor's own stored values.
const QString kEditorKey = QStringLiteral("CFMEditor");
const QString kListCols = QStringLiteral("ListCols");
const QString kShiftDir = QStringLiteral("ShiftDir");

const QString kNewCaption = QStringLiteral("Quorvil Custom Map Editor");
const QString kEditCaption = QStringLiteral("Quorvil Custom FontMap Editor");
constexpr qreal kZoomPointSize = 36;
// The list's item data: the code's index, code - 32.
constexpr int kCodeIndexRole = Qt::UserRole;

struct CellColors
{
    ColorValue fore;
    ColorValue back;
};

// The colours for each look a cell can take. Design follows the desktop's window colours; the
// other looks use colours fixed here.
CellColors colorsOf(Look look)
{
    constexpr ColorValue black = rgbColor(0, 0, 0);
    constexpr ColorValue white = rgbColor(255, 255, 255);
    switch (look) {
    case Look::Design: return {kWindowText, kWindowBackground};
    case Look::Left: return {black, white};
    case Look::Highlight: return {white, black};
    case Look::ListHighlight: return {white, systemColor(13)};
    }
    // Reached only by a Look value outside the cases above.
    return {kWindowText, kWindowBackground};
}

} // namespace

// With no path given, a new map is set up. An edited map that fails to read returns before the
// dialog shows, leaving saveFolder as it was. Otherwise saveFolder afterwards holds the folder of
// the last successful save, or its old value when nothing was saved.
void showCustomMapEditor(const Services &services, CustomMapFileSlot &slot, const FontListEntries &fontEntries,
                         const CustomMapOpening &opening, QString &saveFolder, QWidget *parent)
{
    CustomMap editor(services, slot, fontEntries, saveFolder, parent);
    if (opening.path.isEmpty())
        editor.SetupNewCFMap(opening.fontIndex, opening.fontName, opening.fontSize);
    else if (!editor.SetupEditCFMap(opening.path, opening.title, opening.fontIndex, opening.fontName, opening.fontSize))
        return;
    execModal(editor);
    saveFolder = editor.saveFolder();
}

CustomMap::CustomMap(const Services &services, CustomMapFileSlot &slot, const FontListEntries &fontEntries,
                     const QString &saveFolder, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
    , m_fontEntries(fontEntries)
    , m_files(slot, *services.dialog, m_cmnDlg, *services.messages)
    , m_saveFolder(saveFolder)
{
    setObjectName(QStringLiteral("CustomMap"));
    setWindowTitle(kNewCaption);
    // The form's own font, whatever the desktop's: its controls are laid out for it.
    setFont(DesignFonts::form());
    // The controls must exist before Form_Load, which fills and connects them.
    m_c = buildCustomMapControls(this);
    Form_Load();
}

CustomMap::~CustomMap() = default;

void CustomMap::Form_Load()
{
    FontNameBox::fill(m_c.cmbFontName, m_fontEntries);
    // Set only by a successful save to the map's own path, and read at close.
    m_MapSaved = false;

    // Read as the settings table reads them: a number outside its range as the nearer end.
    Settings stored;
    SettingsAccess settings(*m_services.registry);
    // Each read is held to its range by the settings table, so a stored ListCols of 50 gives 30
    // and a ShiftDir of 7 gives 1.
    settings.readInto(stored, kEditorKey, kListCols);
    settings.readInto(stored, kEditorKey, kShiftDir);
    m_c.updListColumns->setValue(stored.ListCols);
    // 1 means vertical; 0, the only other value after the clamp, means horizontal.
    const auto shift =
        stored.ShiftDir == 1 ? CustomMapModel::ShiftDirection::Vertical : CustomMapModel::ShiftDirection::Horizontal;
    m_model.setShiftDirection(shift);
    // Checks the radio button at the direction's index, the same indices that optShiftDir_Click
    // turns back into a direction.
    m_c.optShiftDir[int(shift)]->setChecked(true);

    connect(m_c.MoveLtoM, &QAction::triggered, this, &CustomMap::cmdListToMap_Click);
    connect(m_c.MoveMtoL, &QAction::triggered, this, &CustomMap::cmdMapToList_Click);
    connect(m_c.CFMapSave, &QAction::triggered, this, &CustomMap::btnSaveCFMap_Click);
    connect(m_c.CFMapSaveAs, &QAction::triggered, this, &CustomMap::btnSaveAsCFMap_Click);
    connect(m_c.MapExit, &QAction::triggered, this, &CustomMap::MapExit_Click);
    connect(m_c.btnCancel, &QPushButton::clicked, this, &CustomMap::btnCancel_Click);

    connect(m_c.imgCMMFMapHolder, &FontMapGrid::cellMouseMove, this, &CustomMap::lblCFMap_MouseMove);
    // Only a left click selects a cell; other buttons do nothing here.
    connect(m_c.imgCMMFMapHolder, &FontMapGrid::cellMouseDown, this,
            [this](int cell, Qt::MouseButton button, const QPoint &) {
                if (button == Qt::LeftButton)
                    lblCFMap_Click(cell);
            });
    // A key move reports the cell it reaches, which is handled as a selection plus a zoom.
    connect(m_c.imgCMMFMapHolder, &FontMapGrid::cellKeyMove, this, &CustomMap::imgCMMFMapHolder_KeyDown);
    // A screen reader reads a placed character's codes as the editor labels them.
    m_c.imgCMMFMapHolder->setCellDescriber([this](int cell) {
        const quint8 code = m_model.cellCode(cell);
        // An empty cell (code 0) has no description.
        return code == 0 ? QString()
                         : describeCode(captionOf(code), CodeTable::rowOf(code, CustomMapModel::keyStroke(code)));
    });

    // A click on any item, also the selected one, and a selection moved by the keyboard.
    connect(m_c.lstFontChars, &QListWidget::itemClicked, this, &CustomMap::lstFontChars_Click);
    // The signal blockers around the code's own selection changes below keep these from calling
    // back into the model.
    connect(m_c.lstFontChars, &QListWidget::currentRowChanged, this, &CustomMap::lstFontChars_Click);

    // activated comes only from the user's choice, so setCurrentIndex in setupFontAndSize does not
    // reach cmbFontName_Click.
    connect(m_c.cmbFontName, &QComboBox::activated, this, &CustomMap::cmbFontName_Click);
    // Key presses in the font box go to cmbFontName_KeyPress for initial-letter search.
    new FontNameKeyPress(m_c.cmbFontName, [this](int keyAscii) { cmbFontName_KeyPress(keyAscii); });

    // Dragging the thumb only shows the number; the size changes when the thumb is let go.
    m_c.sldFontSize->setTracking(false);
    connect(m_c.sldFontSize, &QSlider::sliderMoved, this, &CustomMap::sldFontSize_Scroll);
    // With tracking off, valueChanged follows a release, a key step or a call to setValue, and
    // applies the size.
    connect(m_c.sldFontSize, &QSlider::valueChanged, this, &CustomMap::sldFontSize_Change);
    // Once a size is typed in, the focus returns to the character list.
    new SizeNumberEdit(m_c.lblFontSizeNumber, m_c.tbxFontSizeNumber, m_c.sldFontSize,
                       [this] { m_c.lstFontChars->setFocus(Qt::OtherFocusReason); });
    connect(m_c.optFontSizeGroup, &QButtonGroup::idClicked, this, &CustomMap::optFontSize_Click);
    connect(m_c.optShiftDirGroup, &QButtonGroup::idClicked, this, &CustomMap::optShiftDir_Click);
    connect(m_c.updListColumns, &QSpinBox::valueChanged, this, &CustomMap::updListColumns_Change);

    // Tool tips and the tab order come last, once every control is wired.
    SetupToolTips();
    SetTabOrder();
}

void CustomMap::SetupToolTips()
{
    showTagToolTips({m_c.optShiftDir[0], m_c.optShiftDir[1], m_c.btnSaveAsCFMap, m_c.btnSaveCFMap, m_c.btnCancel,
                     m_c.cmdListToMap, m_c.cmdMapToList, m_c.lblCharsInMap, m_c.lblCharsInList, m_c.cmbFontName,
                     m_c.lblTextZoom, m_c.optFontSize[0], m_c.optFontSize[1], m_c.tbxFontSizeNumber, m_c.sldFontSize,
                     m_c.lblFontSizeNumber, m_c.lblKeyStroke, m_c.KSLabel, m_c.updListColumns},
                    globals().gToolTips);
}

void CustomMap::SetTabOrder()
{
    const QList<QWidget *> order{m_c.lstFontChars,     m_c.cmbFontName,    m_c.sldFontSize,    m_c.optFontSize[0],
                                 m_c.optFontSize[1],   m_c.optShiftDir[0], m_c.optShiftDir[1], m_c.cmdListToMap,
                                 m_c.cmdMapToList,     m_c.btnSaveAsCFMap, m_c.btnSaveCFMap,   m_c.btnCancel,
                                 m_c.imgCMMFMapHolder, m_c.updListColumns};
    // Chains each widget after the one before it, from the list to the columns box.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// With no path or title, the Save command stays off until Save As names a file.
void CustomMap::SetupNewCFMap(int fontIndex, const QString &fontName, double fontSize)
{
    m_EditMode = false;
    m_CFMapPath.clear();
    m_CFMapTitle.clear();
    setWindowTitle(kNewCaption);
    m_model.setupNew();
    setupFontAndSize(fontIndex, fontName, fontSize);
}

bool CustomMap::SetupEditCFMap(const QString &path, const QString &title, int fontIndex, const QString &fontName,
                               double fontSize)
{
    // The file may have changed since the main window loaded it: it is read and validated
    // afresh, and a map that no longer passes never reaches the editor.
    const std::optional<CustomMapCells> cells = m_files.read(path, this);
    // The caller returns without running the dialog.
    if (!cells)
        return false;

    m_EditMode = true;
    m_CFMapTitle = title;
    m_CFMapPath = path;
    // The caption uses m_CFMapTitle, so the title must be set first.
    setEditCaption();
    m_model.setupEdit(*cells);
    setupFontAndSize(fontIndex, fontName, fontSize);
    return true;
}

void CustomMap::setupFontAndSize(int fontIndex, const QString &fontName, double fontSize)
{
    // fontIndex counts from 1 and the combo from 0; m_CFMFontIndex stays 1-based.
    m_c.cmbFontName->setCurrentIndex(fontIndex - 1);
    m_CFMFontIndex = fontIndex;
    m_CFMFontName = fontName;

    // The size applies to the map; the list starts at the caller's size as it is.
    m_c.optFontSize[1]->setChecked(true);
    m_listFontSize = fontSize;
    // The cells take a whole size with halves rounded to even, so 10.5 gives 10 and 11.5 gives 12;
    // the list keeps 10.5.
    m_cellFontSize = FontSizeRules::roundHalfEven(fontSize);
    {
        // Blocked so sldFontSize_Change does not apply the size here; SetCFMapFont below applies
        // it to the cells.
        const QSignalBlocker block(m_c.sldFontSize);
        m_c.sldFontSize->setValue(m_cellFontSize);
    }
    m_c.lblFontSizeNumber->setText(QString::number(m_cellFontSize));

    // SetCFMapFont reads the font name from the combo set above.
    SetCFMapFont();
    showList();
    // Every cell is repainted after the list is rebuilt, and the counts and commands follow the
    // filled model.
    for (int i = 0; i < CustomMapModel::kCells; ++i)
        showCell(i);
    showSelectionInZoom();
    showCounts();
    showCommandStates();
}

void CustomMap::SetCFMapFont()
{
    // The combo's current text becomes the map's font, and that font's charset decides how each
    // code is drawn.
    m_CFMFontName = m_c.cmbFontName->currentText();
    m_charset = m_services.codePage->charset(m_CFMFontName);
    const FontCatalog &fonts = *m_services.fonts;
    m_c.imgCMMFMapHolder->setCellFont(fonts.font(m_CFMFontName, m_cellFontSize), m_charset);
    m_c.lstFontChars->setFont(fonts.font(m_CFMFontName, m_listFontSize));
    m_c.lblTextZoom->setFont(fonts.font(m_CFMFontName, kZoomPointSize));
    // The columns are set again after the list's font changes.
    updListColumns_Change();

    // The same codes, as this font's characters.
    for (int i = 0; i < CustomMapModel::kCells; ++i)
        m_c.imgCMMFMapHolder->setCaption(i, captionOf(m_model.cellCode(i)));
    // The list items are relabelled in place, each code rebuilt from its stored index plus
    // kFirstCode.
    for (int row = 0; row < m_c.lstFontChars->count(); ++row) {
        QListWidgetItem *item = m_c.lstFontChars->item(row);
        showListItem(item, quint8(CustomMapModel::kFirstCode + item->data(kCodeIndexRole).toInt()));
    }
    // The zoom redraws its last code in the new font.
    m_c.lblTextZoom->setText(captionOf(m_zoomCode));
}

// Moves ---------------------------------------------------------------------------------------

void CustomMap::cmdListToMap_Click()
{
    // Nothing moves when the model refuses the move.
    if (!m_model.canMoveListToMap())
        return;
    // Both values are taken before the move, which changes the current cell and the list.
    const int from = m_model.currentCell();
    const int position = m_model.selectedPosition();
    m_model.moveListToMap();
    {
        // Blocked so removing the row does not report a selection change to lstFontChars_Click.
        // takeItem hands the item over to the caller, so it is deleted here.
        const QSignalBlocker block(m_c.lstFontChars);
        delete m_c.lstFontChars->takeItem(position);
    }
    showMove(from, m_c.cmdListToMap, m_c.cmdMapToList);
}

void CustomMap::cmdMapToList_Click()
{
    if (!m_model.canMoveMapToList())
        return;
    const int from = m_model.currentCell();
    // The code is read before the move empties the cell.
    const quint8 code = m_model.cellCode(from);
    m_model.moveMapToList();
    {
        const QSignalBlocker block(m_c.lstFontChars);
        auto *item = new QListWidgetItem;
        showListItem(item, code);
        // The item goes in at the place the model now gives the code in its list.
        m_c.lstFontChars->insertItem(m_model.listPosition(code), item);
    }
    showMove(from, m_c.cmdMapToList, m_c.cmdListToMap);
}

// Repaints both the cell moved from and the current cell, as the move may change which cell is
// current.
void CustomMap::showMove(int from, QPushButton *again, QPushButton *back)
{
    showListSelection();
    showSelectionInZoom();
    showCell(from);
    showCell(m_model.currentCell());
    showCounts();
    showCommandStates();
    // The focus stays on the move just made while it can be made again.
    (again->isEnabled() ? again : back)->setFocus(Qt::OtherFocusReason);
}

// Repaints both the old and the new current cell, since both looks have changed.
void CustomMap::lblCFMap_Click(int cell)
{
    const int from = m_model.currentCell();
    m_model.selectCell(cell);
    showCell(from);
    showCell(cell);
    showCommandStates();
    m_c.imgCMMFMapHolder->setFocus(Qt::MouseFocusReason);
}

void CustomMap::imgCMMFMapHolder_KeyDown(int cell)
{
    const int from = m_model.currentCell();
    m_model.selectCell(cell);
    showCell(from);
    showCell(cell);
    showCommandStates();
    // The zoom shows the cell the keys reach, as it shows a cell under the mouse.
    lblCFMap_MouseMove(cell);
}

void CustomMap::lblCFMap_MouseMove(int cell)
{
    // Hovering over an empty cell clears the zoom, because code 0 gives an empty caption and
    // keystroke.
    showZoom(m_model.cellCode(cell));
}

void CustomMap::lstFontChars_Click()
{
    // With the list empty there is no row to take.
    if (m_model.charsInList() == 0)
        return;
    // The model takes the clicked row, then the list and zoom show what it chose.
    m_model.clickList(m_c.lstFontChars->currentRow());
    showListSelection();
    showSelectionInZoom();
    showCell(m_model.currentCell());
    showCommandStates();
}

// Font, size and columns -------------------------------------------------------------------------

void CustomMap::cmbFontName_Click()
{
    // activated also fires when the same font is chosen again; nothing changes then.
    if (m_c.cmbFontName->currentText() == m_CFMFontName)
        return;
    // When the choice is refused, the map keeps its font, and the index follows whatever item the
    // combo now shows.
    if (refuseDamagedChoice(m_c.cmbFontName, m_CFMFontName, *m_services.fonts, *m_services.messages)) {
        m_CFMFontIndex = m_c.cmbFontName->currentIndex() + 1;
        return;
    }
    SetCFMapFont();
    m_CFMFontIndex = m_c.cmbFontName->currentIndex() + 1;
}

void CustomMap::cmbFontName_KeyPress(int keyAscii)
{
    QComboBox *combo = m_c.cmbFontName;
    // Any key that is not an initial letter puts the combo back on the map's font.
    if (!isInitialLetter(keyAscii)) {
        combo->setCurrentIndex(m_CFMFontIndex - 1);
        return;
    }
    // initialLetterItem gives -1 when no font starts with the letter. The combo then stays where
    // it is, and cmbFontName_Click finds the name unchanged.
    if (const int item = FontNameBox::initialLetterItem(combo, int(m_fontEntries.size()), keyAscii); item >= 0)
        combo->setCurrentIndex(item);
    cmbFontName_Click();
}

void CustomMap::optFontSize_Click(int index)
{
    // Showing the chosen target's size; the slider's change applies it to that target, so a
    // list size with a fraction becomes whole.
    const int size = index == 0 ? FontSizeRules::roundHalfEven(m_listFontSize) : m_cellFontSize;
    // Setting the slider emits valueChanged only when the value differs; sldFontSize_Change then
    // applies it to the checked target.
    m_c.sldFontSize->setValue(size);
    m_c.lblFontSizeNumber->setText(QString::number(size));
}

void CustomMap::sldFontSize_Scroll()
{
    // sliderMoved reports the thumb's place before the value follows it.
    m_c.lblFontSizeNumber->setText(QString::number(m_c.sldFontSize->sliderPosition()));
    m_c.lstFontChars->setFocus(Qt::OtherFocusReason);
}

void CustomMap::sldFontSize_Change()
{
    // The checked radio button picks the target. For the list, the columns are recomputed; for the
    // map, the cells get the new font with the current charset.
    const int size = m_c.sldFontSize->value();
    const FontCatalog &fonts = *m_services.fonts;
    if (m_c.optFontSize[0]->isChecked()) {
        m_listFontSize = size;
        m_c.lstFontChars->setFont(fonts.font(m_CFMFontName, size));
        updListColumns_Change();
    } else {
        m_cellFontSize = size;
        m_c.imgCMMFMapHolder->setCellFont(fonts.font(m_CFMFontName, size), m_charset);
    }
    m_c.lblFontSizeNumber->setText(QString::number(size));
}

void CustomMap::updListColumns_Change()
{
    // The view's width holds this many columns, the rest scroll sideways.
    m_c.lstFontChars->setColumns(m_c.updListColumns->value());
}

// Index 1 is vertical, and any other index is horizontal.
void CustomMap::optShiftDir_Click(int index)
{
    m_model.setShiftDirection(index == 1 ? CustomMapModel::ShiftDirection::Vertical
                                         : CustomMapModel::ShiftDirection::Horizontal);
}

// Saving and closing -----------------------------------------------------------------------------

void CustomMap::btnSaveCFMap_Click()
{
    // Follows the action's enabled state, which showCommandStates keeps.
    if (m_c.CFMapSave->isEnabled())
        SaveMap();
}

// Writes to the current path; m_MapSaved is set only when the write succeeds.
bool CustomMap::SaveMap()
{
    if (!WriteCFMap(m_CFMapPath))
        return false;
    m_MapSaved = true;
    return true;
}

void CustomMap::btnSaveAsCFMap_Click()
{
    // No value when the user cancels.
    const std::optional<QString> chosen = m_files.chooseToSave(m_CFMapPath, m_saveFolder);
    if (!chosen)
        return;

    const QString path = *chosen;
    // Choosing the same file makes this a plain save, which also marks the map as saved for the
    // main window.
    if (path == m_CFMapPath) {
        SaveMap();
        return;
    }
    // A map saved under another name is not the one the main window shows: MapSaved stays,
    // so the main window keeps its map; from now on Save Map writes to the new file.
    if (!WriteCFMap(path))
        return;
    // From here the editor works on the new file: Save writes there, and the caption shows its
    // title.
    m_CFMapPath = path;
    m_CFMapTitle = fileTitleOf(path);
    setEditCaption();
    showCommandStates();
}

bool CustomMap::WriteCFMap(const QString &path)
{
    // A failed save leaves the file, and the editor's saved state, as they were.
    if (!m_files.write(path, m_model.cells(), this))
        return false;
    // The model records the saved state, and the save folder becomes the file's folder, so
    // /maps/one gives /maps.
    m_model.markSaved();
    m_saveFolder = QFileInfo(path).path();
    showCommandStates();
    return true;
}

void CustomMap::btnCancel_Click()
{
    // The file slot is closed before close(), which still asks about pending changes.
    m_files.close();
    close();
}

void CustomMap::MapExit_Click()
{
    close();
}

// Escape and any other rejection go through close(), so the pending-changes question applies to
// them too.
void CustomMap::reject()
{
    close();
}

void CustomMap::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the dialog open.
    if (Form_QueryUnload())
        event->accept();
    else
        event->ignore();
}

bool CustomMap::Form_QueryUnload()
{
    GlobalDeclarations &g = globals();
    bool closing = true;
    // Only a changed map prompts; the answer arrives in gMsgResult.
    if (m_model.mapChanged()) {
        QrvlMsg(messageText({QString(), QString(), QStringLiteral("There are changes pending to be saved"),
                             QStringLiteral("which will be lost if you exit now."), QString(),
                             QStringLiteral("Do you really want to close the Editor?"), QString(), QString()}),
                QStringLiteral("YN"), messageTitle(" Custom Map Save Warning"), false, 2, *m_services.messages, this);
        closing = g.gMsgResult;
    }

    // The columns and shift direction are stored in one write on every close attempt, whatever the
    // answer.
    SettingsAccess(*m_services.registry)
        .writeMany({{kEditorKey, kListCols, m_c.updListColumns->value()},
                    {kEditorKey, kShiftDir, m_c.optShiftDir[1]->isChecked() ? 1 : 0}});

    // Only an edited map that was saved to its own path tells the main window, through
    // gCFMapSaved, that the map was saved.
    if (m_MapSaved && m_EditMode)
        g.gCFMapSaved = true;
    return closing;
}

void CustomMap::setEditCaption()
{
    // For example, the title Fonts1 gives "Quorvil Custom FontMap Editor :  Fonts1".
    setWindowTitle(kEditCaption + QStringLiteral(" :  ") + m_CFMapTitle);
}

// Showing the model ------------------------------------------------------------------------------

QString CustomMap::captionOf(quint8 code) const
{
    // Code 0 marks an empty cell, which shows nothing.
    return code == 0 ? QString() : QString(charForCode(code, m_charset));
}

void CustomMap::showCell(int cell)
{
    FontMapGrid *grid = m_c.imgCMMFMapHolder;
    const CellColors colors = colorsOf(m_model.look(cell));
    grid->setCaption(cell, captionOf(m_model.cellCode(cell)));
    grid->setForeColor(cell, colors.fore);
    grid->setBackColor(cell, colors.back);
    // The grid's current cell follows the model's.
    if (cell == m_model.currentCell())
        grid->setCurrentCell(cell);
}

void CustomMap::showList()
{
    QListWidget *list = m_c.lstFontChars;
    // Signals are blocked and updates are off, so the rebuild neither calls lstFontChars_Click nor
    // repaints item by item.
    const QSignalBlocker block(list);
    list->setUpdatesEnabled(false);
    list->clear();
    // Walking from kFirstCode to kLastCode keeps the list in code order; codes placed on the map
    // are skipped.
    for (int code = CustomMapModel::kFirstCode; code <= CustomMapModel::kLastCode; ++code) {
        if (!m_model.isInList(quint8(code)))
            continue;
        // Filled before it joins the list, so the list's model hears of it once.
        auto *item = new QListWidgetItem;
        showListItem(item, quint8(code));
        list->addItem(item);
    }
    list->setUpdatesEnabled(true);
    showListSelection();
}

void CustomMap::showListItem(QListWidgetItem *item, quint8 code) const
{
    const QString caption = captionOf(code);
    const QString description = describeCode(caption, CodeTable::rowOf(code, CustomMapModel::keyStroke(code)));
    item->setText(caption);
    // Stores the code as its distance from kFirstCode, which SetCFMapFont adds back.
    item->setData(kCodeIndexRole, code - CustomMapModel::kFirstCode);
    // A screen reader names a blank character by its description, as in the template.
    item->setData(Qt::AccessibleTextRole, spokenCaption(caption) == caption ? caption : description);
    item->setData(Qt::AccessibleDescriptionRole, description);
}

void CustomMap::showListSelection()
{
    const QSignalBlocker block(m_c.lstFontChars);
    // The row comes from the model, with signals blocked so it does not call back.
    m_c.lstFontChars->setCurrentRow(m_model.selectedPosition());
}

void CustomMap::showZoom(quint8 code)
{
    // Kept so that SetCFMapFont can redraw the zoom in a new font.
    m_zoomCode = code;
    m_c.lblTextZoom->setText(captionOf(code));
    m_c.lblKeyStroke->setText(code == 0 ? QString() : CustomMapModel::keyStroke(code));
}

void CustomMap::showSelectionInZoom()
{
    // With the list empty the zoom keeps what it showed last.
    if (const auto code = m_model.selectedCode())
        showZoom(*code);
}

void CustomMap::showCounts()
{
    m_c.lblCharsInList->setText(QString::number(m_model.charsInList()));
    m_c.lblCharsInMap->setText(QString::number(m_model.charsInMap()));
}

void CustomMap::showCommandStates()
{
    // The move actions follow what the model allows.
    m_c.MoveLtoM->setEnabled(m_model.canMoveListToMap());
    m_c.MoveMtoL->setEnabled(m_model.canMoveMapToList());
    // A new map is first saved with Save As.
    m_c.CFMapSave->setEnabled(m_model.mapChanged() && !m_CFMapPath.isEmpty());
}
