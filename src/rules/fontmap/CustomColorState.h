#pragma once

#include "core/SettingsAccess.h"
#include "rules/fontmap/CustomColors.h"

#include <QObject>

class Registry;

// The 40 custom colours and their labels while the program runs. They are read from the store
// the first time a palette or the Options dialog needs them, edited through any colour palette
// (the FontMap's colour commands and the Options dialog each show one), and written back by a
// palette's close box and at shutdown.
class CustomColorState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomColorState)

public:
    explicit CustomColorState(Registry &store, QObject *parent = nullptr);

    // Reads the colours and labels from the store once; later calls keep what is held.
    void load();
    bool isLoaded() const { return m_loaded; }
    // Writes all 40 pairs, changed or not.
    void save();

    const CustomColorSet &colors() const { return m_colors; }
    void setColors(const CustomColorSet &colors);

Q_SIGNALS:
    void colorsChanged();

private:
    SettingsAccess m_settings;
    CustomColorSet m_colors;
    bool m_loaded = false;
};
