/*
 * Loads the Options dialog's view choices into their controls and reads them back: the zoom, code
 * and keystroke view checks, the zoom size, and the VCPosition choice between the R and L radio
 * buttons. The zoom size slider holds the size. A SizeNumberEdit lets the user type the size in,
 * and each slider change updates the number label and the zoom sample.
 */
#include "tools/OptionsViewsTab.h"

#include "core/Settings.h"
#include "rules/fontmap/ViewSettings.h"
#include "rules/fonts/EditedNumber.h"
#include "tools/OptionsControls.h"
#include "tools/OptionsSamples.h"
#include "widgets/SizeNumberEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

OptionsViewsTab::OptionsViewsTab(OptionsControls &controls, OptionsSamples &samples, QObject *parent)
    : QObject(parent)
    , m_c(controls)
    , m_samples(samples)
{
    // Connected before load runs, so load's setValue already refreshes the label and sample
    // whenever the stored size differs from the slider's value.
    connect(m_c.OZoomSizeSlider, &QSlider::valueChanged, this, &OptionsViewsTab::OZoomSizeSlider_Change);
    new SizeNumberEdit(
        m_c.OZoomSizeNumber, m_c.OZoomSizeEdit, m_c.OZoomSizeSlider,
        [this] { m_c.OZoomSizeSlider->setFocus(Qt::OtherFocusReason); },
        [](const QString &text) {
            // Typed text becomes a size through numberFromEditText, bounded by the ViewSettings
            // zoom size limits.
            return numberFromEditText(text, ViewSettings::kMinZoomSize, ViewSettings::kMaxZoomSize);
        });
}

void OptionsViewsTab::load(const Settings &stored)
{
    m_c.OViewZoom->setChecked(stored.ZoomView);
    m_c.OViewCode->setChecked(stored.CodeView);
    m_c.OViewKS->setChecked(stored.KeyStrokeView);
    m_c.OZoomSizeSlider->setValue(stored.ZoomSize);
    (stored.VCPosition == QLatin1String("R") ? m_c.OVCOnR : m_c.OVCOnL)->setChecked(true);
    // QSlider emits valueChanged only when the value changes, so a stored size equal to the
    // slider's current value would leave the label and sample stale. The value is read back from
    // the slider, which has already clamped it to its range.
    OZoomSizeSlider_Change(m_c.OZoomSizeSlider->value());
}

void OptionsViewsTab::collect(Settings &chosen) const
{
    chosen.ZoomView = m_c.OViewZoom->isChecked();
    chosen.CodeView = m_c.OViewCode->isChecked();
    chosen.KeyStrokeView = m_c.OViewKS->isChecked();
    chosen.ZoomSize = m_c.OZoomSizeSlider->value();
    // Only "R" or "L" is written, the two values load recognises.
    chosen.VCPosition = m_c.OVCOnR->isChecked() ? QStringLiteral("R") : QStringLiteral("L");
}

void OptionsViewsTab::OZoomSizeSlider_Change(int value)
{
    m_c.OZoomSizeNumber->setText(QString::number(value));
    m_samples.setZoomSize(value);
}
