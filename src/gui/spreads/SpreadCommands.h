#pragma once

#include "gui/spreads/SpreadEditorPlugin.h"

#include <QObject>
#include <QString>
#include <QStringList>

class CommandActions;
class TableHost;

// Spreads › Create new and Edit, through the designer plugin or the built-in
// editor, and the choice of a spread for a reading.
class SpreadCommands : public QObject {
    Q_OBJECT
public:
    SpreadCommands(TableHost &table, CommandActions &actions, QObject *parent = nullptr);

    void createSpread();
    void editSpread();
    // The spread dialog for a reading or for manual input; false when cancelled.
    bool chooseSpread(bool forManualInput);
    // The editors' words in the current language.
    SpreadEditorTexts editorTexts() const;
    // Where the spread-editor plugin is looked for; tests point elsewhere.
    void setSpreadEditorPath(const QString &path) { m_spreadEditorPath = path; }

private:
    QStringList spreadChoices() const;
    SpreadEditorPlugin::Call spreadEditorCall(const QString &spreadName) const;

    TableHost &m_table;
    QString m_spreadEditorPath = SpreadEditorPlugin::defaultPath();
};
