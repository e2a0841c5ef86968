/*
 * Registers the card library command on Ctrl+K. When run, it shows the library dialog modally
 * inside the reading-file commands' opening flow and hands back the reading chosen there, or
 * nothing when the dialog closed without one.
 */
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
    m_files.openReadingChosenIn([this]() -> std::optional<QString> {
        // The dialog lives on the stack, so its destructor, which stops and joins its background
        // threads, runs as the lambda returns.
        CardLibraryDialog library(m_table.session(), m_table.dialogParent());
        library.exec();
        if (library.chosenReading().isEmpty())
            return std::nullopt;
        return library.chosenReading();
    });
}
