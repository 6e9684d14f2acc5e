/*
 * Builds the services the keyboard viewer and the font browser receive. The first constructor uses
 * the real catalog and code page; the second uses a fake catalog of given families and a fake code
 * page. Both then enumerate the font list. services() returns pointers to the fixture's own
 * members, so the Services stay valid only while the fixture lives.
 */
#include "support/ToolsFixture.h"

#include "core/GlobalDeclarations.h"
#include "fontmap/FontEnumeration.h"
#include "platform/FcFontCatalog.h"
#include "platform/FtCodePage.h"
#include "platform/fakes/FakeCodePage.h"
#include "rules/app/ProductInfo.h"

ToolsFixture::ToolsFixture()
{
    auto catalog = std::make_unique<FcFontCatalog>();
    // The code page is given a reference to the catalog before the catalog moves into m_catalog.
    // Moving a unique_ptr keeps the object where it is, so the reference stays valid.
    m_codePage = std::make_unique<FtCodePage>(*catalog);
    m_catalog = std::move(catalog);
    enumerate();
}

ToolsFixture::ToolsFixture(const QList<FakeFontCatalog::Family> &families)
{
    m_catalog = std::make_unique<FakeFontCatalog>(families);
    auto codePage = std::make_unique<FakeCodePage>();
    for (const FakeFontCatalog::Family &f : families) {
        // Only symbol families get a charset here; the others keep the fake's default.
        if (f.symbol)
            codePage->setCharset(f.name, FontCharset::Symbol);
    }
    m_codePage = std::move(codePage);
    enumerate();
}

ToolsFixture::~ToolsFixture() = default;

QList<FakeFontCatalog::Family> ToolsFixture::madeUpFamilies(int count)
{
    QList<FakeFontCatalog::Family> families;
    for (int i = 0; i < count; ++i) {
        FakeFontCatalog::Family f;
        // The letter cycles through A–Z: i = 0 gives "Aamily 0000", and i = 27 gives "Bamily
        // 0027".
        f.name = QStringLiteral("%1amily %2").arg(QChar(u'A' + i % 26)).arg(i, 4, 10, QLatin1Char('0'));
        // Indices 3, 7, 11 and so on are CFF; all others are TrueType.
        f.format = i % 4 == 3 ? FontFormat::Cff : FontFormat::TrueType;
        families.append(f);
    }
    return families;
}

void ToolsFixture::enumerate()
{
    // The program name is set in the program state before the list is enumerated from m_catalog.
    globals().gAppName = ProductInfo::appName();
    m_entries = enumerateFonts(*m_catalog);
}

Services ToolsFixture::services()
{
    Services s;
    s.display = &display;
    s.registry = &registry;
    s.fonts = m_catalog.get();
    s.codePage = m_codePage.get();
    s.messages = &messages;
    return s;
}

int ToolsFixture::indexOf(const QString &face) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).faceName() == face)
            return i + 1;
    }
    return 0;
}
