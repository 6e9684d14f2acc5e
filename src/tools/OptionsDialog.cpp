/*
 * Runs the Options dialog: it builds the controls, hands each tab's logic to a helper object,
 * fills the controls from the stored defaults and writes them back when Set is pressed after a
 * change. Form_Load reads the stored settings and creates OptionsSamples before the TextBoard,
 * FontMap and Views helpers, which take it. LoadOptDefaults then records a snapshot through
 * chosen(), which cmdOK_Click compares with the values gathered when Set is pressed. The dialog
 * also manages the keyboard: each option group has one tab stop, rebuilt on every tab change or
 * option selection; Enter is swallowed and Esc cancels outside text boxes.
 */
#include "tools/OptionsDialog.h"

#include "core/GlobalDeclarations.h"
#include "fontmap/FMColorPalette.h"
#include "platform/Services.h"
#include "rules/tools/OptionDefaults.h"
#include "rules/tools/OptionsChangeTest.h"
#include "tools/FontMapSampleRow.h"
#include "tools/OptionsFontMapTab.h"
#include "tools/OptionsSamples.h"
#include "tools/OptionsTextBoardTab.h"
#include "tools/OptionsViewsTab.h"
#include "widgets/DesignFonts.h"
#include "widgets/Message.h"
#include "widgets/TagToolTips.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

namespace {

const QString &cr()
{
    // Message lines are joined with carriage returns; one shared string serves every message.
    static const QString s(QLatin1Char('\r'));
    return s;
}

// The values follow the order in which buildOptionsControls adds the tabs; kTabCount bounds the
// loops over all tabs.
enum Tab { TextBoardTab = 0, FontMapTab, ViewsTab, DialogsTab, ToolsTab, GeneralTab, kTabCount };

template<std::size_t N>
QList<QWidget *> group(const std::array<QRadioButton *, N> &buttons)
{
    // Turns an option array into one tab stop group, in array order.
    return QList<QWidget *>(buttons.begin(), buttons.end());
}

// A control with a tab stop is reached with Tab; one without is still reached with the mouse.
void setTabStop(QWidget *w, bool on)
{
    w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

OptionsDialog::OptionsDialog(const Services &services, CustomColorState &customColors,
                             const FontMapColors &schemeColors, QWidget *parent)
    : QDialog(parent)
    , m_settings(*services.registry)
    , m_customColors(customColors)
    , m_schemeColors(schemeColors)
    , m_dialog(*services.dialog)
    , m_messages(*services.messages)
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Default Options"));
    // The form's own font, whatever the desktop's: its controls are laid out for it.
    setFont(DesignFonts::form());
    m_c = buildOptionsControls(this);
    Form_Load(services);
}

OptionsDialog::~OptionsDialog() = default;

FMColorPalette &OptionsDialog::palette()
{
    // The palette is built on first request and lives until the dialog ends; the FontMap helper
    // gets a callback, so it is built only when that code asks.
    if (!m_palette)
        m_palette = std::make_unique<FMColorPalette>(m_customColors, m_dialog, m_messages, m_schemeColors, this);
    return *m_palette;
}

void OptionsDialog::Form_Load(const Services &services)
{
    // The repairs of the zoomed letter and the sample start are written before anything else.
    const Settings stored = OptionDefaults::open(m_settings);

    // The samples object comes first, because the three tab helpers below keep a reference to it.
    m_samples = std::make_unique<OptionsSamples>(m_c, *services.fonts, *services.codePage);
    m_textBoard = std::make_unique<OptionsTextBoardTab>(m_c, *m_samples, *services.fonts, *services.dialog, m_cmnDlg,
                                                        m_settings, m_schemeColors, this);
    m_fontMap = std::make_unique<OptionsFontMapTab>(
        m_c, *m_samples, [this]() -> FMColorPalette & { return palette(); }, *services.dialog, m_cmnDlg, m_settings,
        m_messages);
    m_views = std::make_unique<OptionsViewsTab>(m_c, *m_samples);
    connect(m_c.cmdOK, &QPushButton::clicked, this, &OptionsDialog::cmdOK_Click);
    connect(m_c.cmdCancel, &QPushButton::clicked, this, &OptionsDialog::cmdCancel_Click);
    // Every tab change rebuilds the tab stops and the focus order.
    connect(m_c.SSTabOption, &QTabWidget::currentChanged, this, &OptionsDialog::SSTabOption_Click);
    // Selecting an option button moves its group's tab stop to it.
    for (int tab = 0; tab < kTabCount; ++tab) {
        for (const QList<QWidget *> &stop : tabStops(tab)) {
            for (QWidget *w : stop) {
                if (auto *option = qobject_cast<QRadioButton *>(w))
                    connect(option, &QRadioButton::toggled, this, [this](bool on) {
                        if (on)
                            SSTabOption_Click();
                    });
            }
        }
    }
    // The filter catches the sample text box's mouse releases and focus loss.
    m_c.oSampleText->installEventFilter(this);
    // The tabs are chosen with the mouse or Ctrl+Tab; Tab goes through the controls.
    m_c.SSTabOption->setFocusPolicy(Qt::ClickFocus);
    m_c.SSTabOption->tabBar()->setFocusPolicy(Qt::ClickFocus);
    // The scroll bar is given a tab stop, since the focus order built in SSTabOption_Click passes
    // through it.
    m_c.OCharButtonScroll->setFocusPolicy(Qt::StrongFocus);

    // Tooltips are attached before the values are loaded.
    SetupOptToolTips();
    LoadOptDefaults(stored);
    m_c.SSTabOption->setCurrentIndex(TextBoardTab);
    // Called directly, because setCurrentIndex emits currentChanged only when the index changes,
    // and a new tab widget already starts at 0.
    SSTabOption_Click();
}

void OptionsDialog::LoadOptDefaults(const Settings &stored)
{
    // Kept so chosen() starts from the stored values; fields that no control edits pass through
    // unchanged.
    m_stored = stored;
    m_textBoard->load(stored);
    m_fontMap->load(stored);
    m_views->load(stored);
    m_c.ODisplayCD->setChecked(stored.CopyDialog);
    m_c.ODisplayEW->setChecked(stored.ExitWarning);
    m_c.ODisplayOW->setChecked(stored.OverwriteWarning);
    m_c.ODisplayCS->setChecked(stored.ColorScheme);
    m_c.oSampleText->setText(stored.SampleText);
    // The stored ShiftDir is used directly as the array index.
    m_c.ooptShiftDir[stored.ShiftDir]->setChecked(true);
    // True selects [0], "Using Default Settings".
    m_c.OOptLoadTD[stored.TXTLoadSet ? 0 : 1]->setChecked(true);
    m_c.OOptUnloadTD[stored.QUFUnLoadSet ? 0 : 1]->setChecked(true);
    m_c.ODisplayTT->setChecked(stored.ToolTips);
    m_samples->load(stored.ZoomedLetter, stored.OFMapStart);
    // The snapshot is taken through chosen() once the controls are filled, so an unchanged dialog
    // gives equal values however the controls round the stored ones.
    m_snapshot = chosen();
}

Settings OptionsDialog::chosen() const
{
    Settings values = m_stored;
    m_textBoard->collect(values);
    m_fontMap->collect(values);
    m_views->collect(values);
    values.CopyDialog = m_c.ODisplayCD->isChecked();
    values.ExitWarning = m_c.ODisplayEW->isChecked();
    values.OverwriteWarning = m_c.ODisplayOW->isChecked();
    values.ColorScheme = m_c.ODisplayCS->isChecked();
    values.SampleText = m_c.oSampleText->text();
    // ShiftDir is 1 only when "Vertically" is checked, and 0 otherwise.
    values.ShiftDir = m_c.ooptShiftDir[1]->isChecked() ? 1 : 0;
    values.TXTLoadSet = m_c.OOptLoadTD[0]->isChecked();
    values.QUFUnLoadSet = m_c.OOptUnloadTD[0]->isChecked();
    values.ToolTips = m_c.ODisplayTT->isChecked();
    values.ZoomedLetter = m_samples->zoomedLetter();
    values.OFMapStart = m_samples->firstCode();
    return values;
}

void OptionsDialog::SetupOptToolTips()
{
    // Read once: the dialog's own "Show ToolTips" box is a default for the next start.
    QList<QWidget *> tagged;
    // findChildren searches the whole tree, so controls on every tab page and inside group boxes
    // are collected.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (!tag(w).isEmpty())
            tagged.append(w);
    }
    showTagToolTips(tagged, globals().gToolTips);
}

QList<QList<QWidget *>> OptionsDialog::tabStops(int tab) const
{
    // Each inner list is one tab stop, and a list of several widgets is an option group that
    // shares a single stop. Every tab's stops are listed in the order Tab visits them.
    const OptionsControls &c = m_c;
    switch (tab) {
    case TextBoardTab:
        return {{c.OFFontBold},  {c.OFFontItalic}, {c.OFFontUnderline}, {c.OFFontStrikethrough},
                {c.ChgTBFColor}, group(c.OAlign),  {c.OOptMaxTB}};
    case FontMapTab:
        return {{c.ChgFMFColor}, {c.ChgFMBColor}, {c.ochkInitMap}, {c.ocmdInitMap}, {c.OFMapHilite}, {c.OFMapBorders}};
    case ViewsTab: return {{c.OViewZoom}, {c.OViewCode}, {c.OViewKS}, {c.OVCOnL, c.OVCOnR}, {c.OZoomSizeSlider}};
    case DialogsTab: return {{c.ODisplayCD}, {c.ODisplayOW}, {c.ODisplayEW}, {c.ODisplayCS}};
    case ToolsTab: return {{c.oSampleText}, group(c.ooptShiftDir)};
    case GeneralTab: return {group(c.OOptLoadTD), group(c.OOptUnloadTD), {c.ODisplayTT}};
    // An index outside the tabs, such as -1 from an empty tab widget, gets no stops.
    default: return {};
    }
}

void OptionsDialog::SSTabOption_Click()
{
    // First every control on every tab loses its tab stop, so controls on hidden pages are never
    // reached with Tab.
    for (int tab = 0; tab < kTabCount; ++tab) {
        for (const QList<QWidget *> &stop : tabStops(tab)) {
            for (QWidget *w : stop)
                setTabStop(w, false);
        }
    }
    // The order starts with the always-visible font button and size slider.
    QList<QWidget *> order{m_c.ChgFont, m_c.OFontSizeSlider};
    for (const QList<QWidget *> &stop : tabStops(m_c.SSTabOption->currentIndex())) {
        // A group's stop goes to its checked option, or to its first member when none is checked;
        // with OAlign[2] checked, Center takes the stop.
        QWidget *taken = stop.first();
        for (QWidget *w : stop) {
            if (auto *option = qobject_cast<QRadioButton *>(w); option && option->isChecked())
                taken = w;
        }
        setTabStop(taken, true);
        order.append(taken);
    }
    // The sample row's cells before its scroll bar.
    order << m_c.OCharButton << m_c.OCharButtonScroll << m_c.cmdOK << m_c.cmdCancel;
    // Chains each widget to the next, making the list the whole Tab order.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void OptionsDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // In a text box Esc keeps its own meaning; anywhere else it cancels.
        if (!qobject_cast<QLineEdit *>(focusWidget()))
            cmdCancel_Click();
        // Accepting the key keeps it from QDialog's own handling, so only this code decides
        // whether Esc rejects the dialog.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // There is no default button: Enter presses only the button that has the focus.
        event->accept();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

bool OptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_c.oSampleText) {
        if (event->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(m_c.oSampleText, &QLineEdit::selectAll, Qt::QueuedConnection);
        else if (event->type() == QEvent::FocusOut)
            oSampleText_LostFocus();
    }
    // The filter never consumes an event; the line edit still handles every event itself.
    return QDialog::eventFilter(watched, event);
}

void OptionsDialog::oSampleText_LostFocus()
{
    // Blanks alone are no sample: the FontBrowser then uses its own sentence.
    if (m_c.oSampleText->text().trimmed().isEmpty())
        m_c.oSampleText->clear();
}

void OptionsDialog::cmdOK_Click()
{
    const QString app = globals().gAppName;
    const Settings values = chosen();
    // Compares the values as they are now with the snapshot from loading; with no change, nothing
    // is saved and the dialog stays open.
    if (!OptionsChangeTest::changed(m_snapshot, values)) {
        QrvlMsg(QStringList{QString(), QString(), QStringLiteral("You have not yet made any change in"),
                            app + QStringLiteral(" default settings."), QString(),
                            QStringLiteral("Press the 'Set' button after making changes.")}
                    .join(cr()),
                QStringLiteral("OK"), messageTitle(" User input Error"), false, 1, m_messages, this);
        return;
    }
    // The values are saved first, then the confirmation is shown, and the dialog closes when it is
    // dismissed.
    SaveOptDefaults(values);
    QrvlMsg(QStringList{QString(), QString(), QString(),
                        QStringLiteral("Changes made in ") + app + QStringLiteral(" default settings"),
                        QStringLiteral("will take effect the next time ") + app + QStringLiteral(" starts.")}
                .join(cr()),
            QStringLiteral("OK"), messageTitle(" Default Settings Changed"), false, 1, m_messages, this);
    accept();
}

void OptionsDialog::cmdCancel_Click()
{
    // Nothing is written; any edits are dropped.
    reject();
}

void OptionsDialog::SaveOptDefaults(const Settings &values)
{
    // OptionDefaults turns the values into registry writes, and all of them go out in one
    // writeMany call.
    m_settings.writeMany(OptionDefaults::writes(values));
}
