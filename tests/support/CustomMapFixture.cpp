/*
 * Builds the custom map editor for tests over the installed fonts, an in-memory store holding the
 * editor's key, scripted dialogs and a file slot. Fonts are enumerated once and the same list goes
 * to every editor created; ModalEditorDriver polls for the active modal editor and runs its act
 * once on each.
 */
#include "support/CustomMapFixture.h"

#include "core/GlobalDeclarations.h"
#include "core/SettingsLayout.h"
#include "fontmap/FontEnumeration.h"
#include "rules/app/ProductInfo.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

CustomMapFixture::CustomMapFixture()
{
    globals().gAppName = ProductInfo::appName();
    registry.createKey(SettingsLayout::keyPath(QStringLiteral("CFMEditor")));
    fontEntries = enumerateFonts(fonts);
}

Services CustomMapFixture::services()
{
    Services s;
    s.registry = &registry;
    s.fonts = &fonts;
    s.codePage = &codePage;
    s.dialog = &dialog;
    s.messages = &messages;
    return s;
}

CustomMap &CustomMapFixture::create(const QString &saveFolder)
{
    // The old editor is destroyed before the new one is made, so two never hold the slot at once.
    m_editor.reset();
    m_editor = std::make_unique<CustomMap>(services(), slot, fontEntries, saveFolder);
    return *m_editor;
}

int CustomMapFixture::fontIndex(const QString &family) const
{
    for (int i = 0; i < fontEntries.size(); ++i) {
        if (fontEntries.at(i).faceName() == family)
            return i + 1;
    }
    return 0;
}

CustomMap &CustomMapFixture::openNew(const QString &family, double size)
{
    CustomMap &e = create();
    e.SetupNewCFMap(fontIndex(family), family, size);
    return e;
}

CustomMap *CustomMapFixture::openEdit(const QString &path, const QString &family, double size)
{
    CustomMap &e = create();
    // On failure the editor stays held by the fixture; only the returned pointer is null.
    if (!e.SetupEditCFMap(path, QFileInfo(path).fileName(), fontIndex(family), family, size))
        return nullptr;
    return &e;
}

ModalEditorDriver::ModalEditorDriver(std::function<void(CustomMap &)> act)
    : m_act(std::move(act))
{
    auto *timer = new QTimer(this);
    timer->setInterval(5);
    connect(timer, &QTimer::timeout, this, &ModalEditorDriver::poll);
    timer->start();
}

void ModalEditorDriver::poll()
{
    // QPointer becomes null if the act deletes the editor, which the check after the act relies
    // on.
    const QPointer<CustomMap> editor = qobject_cast<CustomMap *>(QApplication::activeModalWidget());
    if (!editor || !editor->isVisible() || editor->property("driven").toBool())
        return;
    // The driven property gives each editor the act once, though polling goes on every 5 ms.
    editor->setProperty("driven", true);
    ++m_shown;
    m_act(*editor);
    // An editor the act left open would hold the test forever.
    if (editor && editor->isVisible())
        editor->hide();
}
