#pragma once

#include "platform/FontCatalog.h"

#include <QHash>
#include <QList>
#include <QStringList>

// A catalog of families a test declares. Families are listed sorted case-insensitively, like the
// real catalog; their records are computed from what the test declared when first asked for.
class FakeFontCatalog final : public FontCatalog
{
    Q_DISABLE_COPY_MOVE(FakeFontCatalog)

public:
    struct Family
    {
        QString name;
        FontFormat format = FontFormat::TrueType;
        // The family's faces; none declared means one regular face. A face's file may be a real
        // one, so that font() draws it.
        QList<FontFace> faces;
        bool symbol = false; // the records report CharSet 2
        bool fixedPitch = false;
        QString missingGlyphs; // characters hasGlyph() denies; every other one is present
        bool damaged = false;  // isDamaged() finds it so
    };

    FakeFontCatalog() = default;
    explicit FakeFontCatalog(const QList<Family> &families);

    void addFamily(Family family);

    // How many families' records have been read so far (the real catalog reads a file for each).
    int recordReads() const { return *m_reads; }
    // The families isDamaged() has checked so far, in the order it checked them.
    const QStringList &damageChecks() const { return m_damageChecks; }

    bool hasGlyph(const QString &family, QChar ch) const override;
    bool isDamaged(const QString &family) const override;

protected:
    const Listed *listedAt(qsizetype index) const override;
    const Listed *listedNamed(const QString &family) const override;

private:
    struct Entry : Listed
    {
        Family declared;
    };

    const Entry *find(const QString &family) const;

    QList<Entry> m_entries; // sorted by name
    std::shared_ptr<int> m_reads = std::make_shared<int>(0);
    mutable QStringList m_damageChecks;
};
