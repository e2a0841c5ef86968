#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CommandActions;
class TableHost;

// Readings › Open, Journal and Save, and the question before a reading that
// is not saved leaves the table.
class ReadingFileCommands : public QObject {
    Q_OBJECT
public:
    ReadingFileCommands(TableHost &table, CommandActions &actions, QObject *parent = nullptr);

    void openReading();
    // The reading chosen in the journal opens as Open opens it.
    void openJournal();
    void saveReading();
    // A modal window that may choose a saved reading (the journal, the card
    // library): the reading chosen opens as Open opens it.
    void openReadingChosenIn(const std::function<std::optional<QString>()> &choose);
    // Opens a reading file without asking for it (a file named on the command line).
    void openReadingFile(const QString &path);
    // Before a complete, unsaved reading leaves the table, asks whether to save it;
    // false when the user stays with it.
    bool mayClearReading();

private:
    TableHost &m_table;
};
