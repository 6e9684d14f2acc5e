#include "platform/QtDisplay.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QScreen *primary()
{
    return QGuiApplication::primaryScreen();
}

// The program's pixel is Qt's device-independent pixel at every scale: the layout rules keep
// their proportions when Qt scales the window, and a pixel is 15 twips.
constexpr double kTwipsPerPixel = 15;

} // namespace

QtDisplay::QtDisplay(QObject *parent)
    : DisplayService(parent)
{
    // A new resolution reaches Qt in parts: on X11 the screen's size first, and the work area
    // only once the window manager has fitted its panels to the new size, some milliseconds
    // later; a new scale adds its dots per inch. The parts of one change are told as one, once
    // the last of them has come.
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &DisplayService::displayChanged);
    watch(primary());
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *screen) {
        watch(screen);
        m_settle.start();
    });
}

void QtDisplay::watch(QScreen *screen)
{
    if (!screen)
        return;
    const auto changed = [this] { m_settle.start(); };
    connect(screen, &QScreen::geometryChanged, this, changed);
    connect(screen, &QScreen::availableGeometryChanged, this, changed);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, changed);
}

int QtDisplay::screenWidth() const
{
    QScreen *screen = primary();
    if (!screen)
        return 0;
    return screen->geometry().width();
}

double QtDisplay::twipsPerPixelX() const
{
    return kTwipsPerPixel;
}

int QtDisplay::twipsPerPixelY() const
{
    return int(kTwipsPerPixel);
}

QRectF QtDisplay::workArea() const
{
    QScreen *screen = primary();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return QRectF(area.x() * kTwipsPerPixel, area.y() * kTwipsPerPixel, area.width() * kTwipsPerPixel,
                  area.height() * kTwipsPerPixel);
}

bool QtDisplay::placesWindows() const
{
    // A Wayland compositor places every window itself and tells no program where.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
