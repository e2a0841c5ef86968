#pragma once

#include <QObject>

class CommandActions;
class ReadingFileCommands;
class TableHost;

// Readings › Card library: every card of the deck with its meanings; a reading
// chosen there opens as Open opens it.
class CardLibraryCommands : public QObject {
    Q_OBJECT
public:
    CardLibraryCommands(TableHost &table, CommandActions &actions, ReadingFileCommands &files,
                        QObject *parent = nullptr);

    void openLibrary();

private:
    TableHost &m_table;
    ReadingFileCommands &m_files;
};
