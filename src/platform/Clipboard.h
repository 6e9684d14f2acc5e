#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The desktop's clipboard as the TextBoard uses it: plain text, and a whole text also
// as RTF for word processors.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void clear() = 0;
    virtual void setText(const QString &text) = 0;
    // Plain text plus the same text as RTF, offered under both text/rtf and application/rtf.
    virtual void setTextWithRtf(const QString &text, const QByteArray &rtf) = 0;

    virtual QString text() const = 0; // empty when it holds no plain text
    // Whether it holds plain text, as last known: it never waits on the program that owns it,
    // so the commands' states can follow it on every key and mouse release.
    virtual bool hasText() const = 0;
    // Asks what it holds and keeps the answer, unless the answer kept is newer than the last
    // change reported. Start-up asks once its window is on the screen; after that each change
    // the desktop reports is asked about by itself.
    virtual void refresh() = 0;
};

// The system clipboard, through QClipboard. On X11 every question about the clipboard's
// content goes to the program that owns it, which may take its time or never answer (Qt gives
// up after 5 s). So whether it holds text is asked when told (refresh) and once after the
// changes the desktop reports (those reported together count as one), and kept; what the
// program puts there itself is known at once. Until the first answer it holds no text.
class SystemClipboard final : public QObject, public Clipboard
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SystemClipboard)

public:
    explicit SystemClipboard(QObject *parent = nullptr);

    void clear() override;
    void setText(const QString &text) override;
    void setTextWithRtf(const QString &text, const QByteArray &rtf) override;

    QString text() const override;
    bool hasText() const override { return m_hasText; }
    void refresh() override;

private:
    void clipboardChanged();

    bool m_hasText = false;
    bool m_answered = false; // m_hasText is the answer to a question after the last change
    bool m_askPending = false;
};
