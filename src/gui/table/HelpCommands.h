#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class CommandActions;
class HelpDialog;
class TableHost;

// The Help menu: the pack's help pages and the About window.
class HelpCommands : public QObject {
    Q_OBJECT
public:
    HelpCommands(TableHost &table, CommandActions &actions, QObject *parent = nullptr);

    void showHelp();
    void showAbout();
    // The help page of the current language; a help window of the old one closes.
    void languageChanged();
    QString helpFile() const { return m_helpFile; }

private:
    TableHost &m_table;
    QPointer<HelpDialog> m_helpWindow;
    QString m_helpFile;
};
