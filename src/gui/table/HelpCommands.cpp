/*
 * Registers the Help Contents command on F1 and the About command, and keeps the current help file
 * path and at most one help window. `showHelp` shows an HTML page from the language pack in the
 * program's own window and hands any other help file to the desktop. `languageChanged` picks the
 * file again and deletes the open window, so the next `showHelp` builds one in the new language.
 */
#include "gui/table/HelpCommands.h"

#include "core/i18n/LanguagePack.h"
#include "core/session/Session.h"
#include "gui/common/CommandActions.h"
#include "gui/common/TableHost.h"
#include "gui/common/UserMessages.h"
#include "gui/i18n/HelpDialog.h"
#include "gui/table/AboutDialog.h"

HelpCommands::HelpCommands(TableHost &table, CommandActions &actions, QObject *parent)
    : QObject(parent)
    , m_table(table)
{
    actions.add(Command::HelpContents, Text::HelpContentsItem, Qt::Key_F1, this, &HelpCommands::showHelp);
    actions.add(Command::About, Text::About, {}, this, &HelpCommands::showAbout);
    // The start help file holds until the first language change replaces it.
    m_helpFile = table.session().folders.startHelpFile();
}

void HelpCommands::languageChanged()
{
    const Session &session = m_table.session();
    // The previous choice is passed in alongside the new language.
    m_helpFile = LanguagePack::chooseHelpFile(session.folders, session.settings.language, m_helpFile);
    // Deleting through the QPointer is harmless when no window exists, and it clears the pointer,
    // so the next showHelp creates a fresh window.
    delete m_helpWindow;
}

void HelpCommands::showHelp()
{
    const Session &session = m_table.session();
    // The pack's HTML help is shown by the program itself; compiled help needs a
    // desktop viewer.
    const QString help = LanguagePack::helpToOpen(session.folders, session.settings.language);
    if (help.endsWith(QStringLiteral(".html"))) {
        // The window is kept and reused; if it was destroyed, the QPointer is null and a new one
        // is made.
        if (!m_helpWindow)
            m_helpWindow = new HelpDialog(help, session.texts.caption(Text::HelpMenu), m_table.dialogParent());
        m_helpWindow->show();
        m_helpWindow->raise();
        m_helpWindow->activateWindow();
        return;
    }
    // An empty path and a desktop opener that fails both end in the same "no help installed"
    // message.
    if (help.isEmpty() || !UserMessages::openWithDesktop(help))
        UserMessages::show(m_table.dialogParent(), session.texts.at(Text::NoHelpInstalled));
}

void HelpCommands::showAbout()
{
    // The About window runs modally, parented on the table's dialog parent.
    AboutDialog about(m_table.session().texts.caption(Text::About), m_table.dialogParent());
    about.exec();
}
