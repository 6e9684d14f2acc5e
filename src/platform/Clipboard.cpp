#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

SystemClipboard::SystemClipboard(QObject *parent)
    : QObject(parent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &SystemClipboard::clipboardChanged);
}

void SystemClipboard::clipboardChanged()
{
    // Asked when the events at hand are handled: changes reported together are asked about
    // once, and not again when a question asked meanwhile has answered them.
    m_answered = false;
    if (m_askPending)
        return;
    m_askPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_askPending = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void SystemClipboard::refresh()
{
    if (m_answered)
        return;
    m_answered = true;
    // One question: the formats it holds. (QMimeData::hasText would ask twice, for plain text
    // and for a list of URLs, and Qt keeps no answer that never came.) While we own the
    // clipboard, Qt answers from our own data.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const QStringList formats = data ? data->formats() : QStringList();
    m_hasText = formats.contains(QLatin1String("text/plain")) || formats.contains(QLatin1String("text/uri-list"));
}

void SystemClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
    m_hasText = false;
}

void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    m_hasText = true;
}

void SystemClipboard::setTextWithRtf(const QString &text, const QByteArray &rtf)
{
    // Word processors look for RTF under either name.
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setData(QStringLiteral("application/rtf"), rtf);
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard takes ownership
    m_hasText = true;
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}
