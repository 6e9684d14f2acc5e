/*
 * Builds a fixed-size About box from word-wrapped labels placed in twips over a sunken background
 * panel, and closes it by accepting the dialog on any key press or on a mouse press on that panel.
 */
#include "app/About.h"

#include "core/GlobalDeclarations.h"
#include "rules/app/ProductInfo.h"
#include "widgets/DesignFonts.h"
#include "widgets/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Each label ignores the mouse, so a press anywhere on its text falls through to the background
// panel underneath and closes the box like a press on the panel itself.
QLabel *line(QWidget *parent, const char *name, const QString &text, const QRectF &twips, int points, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QFont f = DesignFonts::verdana(points);
    f.setBold(bold);
    l->setFont(f);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::place(l, twips);
    return l;
}

} // namespace

About::About(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About Quorvil"));
    setFont(DesignFonts::verdana(8));
    // The panel is inset 60 twips on every side: 60 + 5280 + 60 = 5400 wide and 60 + 2880 + 60 =
    // 3000 high.
    setFixedSize(Twips::toQt(5400), Twips::toQt(3000));

    m_background = new QLabel(this);
    m_background->setObjectName(QStringLiteral("Background"));
    // The box a click closes, read as the box it is.
    m_background->setAccessibleName(windowTitle());
    m_background->setFrameShape(QFrame::Panel);
    m_background->setFrameShadow(QFrame::Sunken);
    Twips::place(m_background, QRectF(60, 60, 5280, 2880));
    m_background->installEventFilter(this);

    line(this, "QuorvilName", globals().gAppName, QRectF(120, 300, 5160, 600), 20, true);
    line(this, "QuorvilVer", ProductInfo::versionText(), QRectF(120, 900, 5160, 300), 9);
    line(this, "Label2", ProductInfo::dedication(), QRectF(120, 1400, 5160, 600), 8);
    line(this, "Label5", QStringLiteral("Press any key or click on box to continue..."), QRectF(120, 2400, 5160, 300),
         8);
}

// Every key, Escape included, closes the box as accepted.
void About::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    accept();
}

bool About::eventFilter(QObject *watched, QEvent *event)
{
    // The press is consumed here, so the panel never handles it after the dialog has closed.
    if (watched == m_background && event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
