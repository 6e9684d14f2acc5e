/*
 * Opens the Help menu's targets. The help and readme documents are looked up by name in the
 * folders derived from the program's own directory and opened through the shell; the update page,
 * the home page and a feedback mail go to the shell directly; the About box runs modally over the
 * window.
 */
#include "app/HelpCommands.h"

#include "widgets/ModalDialog.h"

#include "app/About.h"
#include "app/Documents.h"
#include "platform/Shell.h"
#include "rules/app/ProductInfo.h"

#include <QCoreApplication>

namespace {

// Worked out again on each lookup from the executable's directory, so both documents search the
// same folders.
QStringList documentFolders()
{
    return Documents::folders(QCoreApplication::applicationDirPath());
}

} // namespace

HelpCommands::HelpCommands(Shell &shell, FileChecks &checks, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_checks(checks)
    , m_window(window)
{
}

QString HelpCommands::helpDocument() const
{
    return Documents::find(m_checks, Documents::helpFileName(), documentFolders());
}

QString HelpCommands::readmeDocument() const
{
    return Documents::find(m_checks, Documents::readmeFileName(), documentFolders());
}

void HelpCommands::openDocument(const QString &path)
{
    // A missing document does nothing and says nothing, like any failed shell request.
    if (!path.isEmpty())
        m_shell.open(path);
}

void HelpCommands::HelpContents_Click()
{
    openDocument(helpDocument());
}

void HelpCommands::HelpReadme_Click()
{
    openDocument(readmeDocument());
}

void HelpCommands::HelpCheckUpd_Click()
{
    // The update page is the home page with the fixed path /updateinfo appended. Unlike the
    // documents, these requests are sent without any emptiness check.
    m_shell.open(ProductInfo::homePage() + QStringLiteral("/updateinfo"));
}

void HelpCommands::HelpVisit_Click()
{
    m_shell.open(ProductInfo::homePage());
}

void HelpCommands::HelpFeedback_Click()
{
    m_shell.open(QStringLiteral("mailto:") + ProductInfo::feedbackAddress());
}

void HelpCommands::HelpAbout_Click()
{
    // The box has the window as its parent, runs modally, and is destroyed when this handler
    // returns.
    About box(m_window);
    execModal(box);
}
