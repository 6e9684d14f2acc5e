#pragma once

#include "rules/fonts/Charset.h"

#include <QValidator>

// Keeps a line edit's text in a font's charset, as the TextBoard keeps its own (see
// textInCharset): whatever is typed, pasted or dropped into the find box holds each 8-bit code
// as the character the FontMap's cell of that code types, so a string typed there finds the
// characters clicked on the board. It refuses nothing.
class CharsetValidator final : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CharsetValidator)

public:
    explicit CharsetValidator(QObject *parent = nullptr)
        : QValidator(parent)
    {
    }

    FontCharset charset() const { return m_charset; }
    void setCharset(FontCharset charset) { m_charset = charset; }

    State validate(QString &input, int &pos) const override;

private:
    FontCharset m_charset = FontCharset::Ansi;
};
