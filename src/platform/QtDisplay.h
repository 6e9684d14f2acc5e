#pragma once

#include "platform/DisplayService.h"

#include <QTimer>

class QScreen;

// The primary screen as Qt reports it.
class QtDisplay final : public DisplayService
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtDisplay)

public:
    explicit QtDisplay(QObject *parent = nullptr);

    int screenWidth() const override;
    double twipsPerPixelX() const override;
    int twipsPerPixelY() const override;
    QRectF workArea() const override;
    bool placesWindows() const override;

    // How long a change waits for its next part before it is told.
    static constexpr int kSettleMs = 150;

private:
    void watch(QScreen *screen);

    // Restarted by every part of a change; displayChanged() when it runs out.
    QTimer m_settle;
};
