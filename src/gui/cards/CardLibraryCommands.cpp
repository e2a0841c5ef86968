#include "gui/cards/CardLibraryCommands.h"

#include "gui/cards/CardLibraryDialog.h"
#include "gui/common/CommandActions.h"
#include "gui/common/TableHost.h"
#include "gui/files/ReadingFileCommands.h"

#include <QKeySequence>

CardLibraryCommands::CardLibraryCommands(TableHost &table, CommandActions &actions, ReadingFileCommands &files,
                                         QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_files(files)
{
    actions.add(Command::CardLibrary, Text::CardLibraryItem, QKeySequence(Qt::CTRL | Qt::Key_K), this,
                &CardLibraryCommands::openLibrary);
}

void CardLibraryCommands::openLibrary()
{
    // The comments of the reading on the table would stand over the modal library.
    const bool commentsShown = m_table.commentsWindowShown();
    m_table.setCommentsWindowShown(false);
    QString chosen;
    {
        CardLibraryDialog library(m_table.session(), m_table.dialogParent());
        library.exec();
        chosen = library.chosenReading();
    }
    if (chosen.isEmpty() || !m_files.mayClearReading()) {
        m_table.setCommentsWindowShown(commentsShown);
        return;
    }
    m_files.openReadingFile(chosen);
}
