/*
 * Resizes the offscreen platform's first screen while the program runs. It reads the platform's
 * JSON configuration through a function the plugin hands out by name, replaces the width and
 * height of screens[0], and writes the configuration back through a second such function.
 */
#include "support/OffscreenScreen.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <qpa/qplatformnativeinterface.h>

namespace {

// The plugin's own calls, handed out by name through its native interface.
using Configuration = QJsonObject (*)(QPlatformNativeInterface *);
using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);

} // namespace

bool setOffscreenScreenSize(const QSize &devicePixels)
{
    // On any other platform nothing is changed.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto configuration = reinterpret_cast<Configuration>(native->nativeResourceForIntegration("configuration"));
    auto setConfiguration =
        reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    // If either function is not handed out, nothing is changed.
    if (!configuration || !setConfiguration)
        return false;
    QJsonObject config = configuration(native);
    QJsonArray screens = config.value(QLatin1String("screens")).toArray();
    // A configuration without screens has no first screen to resize.
    if (screens.isEmpty())
        return false;
    QJsonObject screen = screens.first().toObject();
    screen.insert(QLatin1String("width"), devicePixels.width());
    screen.insert(QLatin1String("height"), devicePixels.height());
    // The JSON values are copies, so the screen goes back into the array and the array into the
    // configuration before it is set.
    screens.replace(0, screen);
    config.insert(QLatin1String("screens"), screens);
    setConfiguration(config, native);
    return true;
}
