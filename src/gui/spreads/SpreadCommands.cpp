/*
 * Registers the Create and Edit spread commands and carries them out, and lets the user pick the
 * spread for a reading. Creating goes straight to the spread-editor plugin. Editing first asks for
 * a spread in the selection dialog, then hands it to the plugin, or to the built-in
 * SpreadEditorDialog when the plugin is not usable or reports itself missing. Both paths build one
 * call from the session: the folders, the texts from editorTexts, the table colour, whether the
 * table is wide, the view size and the language. After an edit that may have saved a spread, the
 * session's spread names are read again from the folders and reordered, so later dialogs list a
 * new name.
 */
#include "gui/spreads/SpreadCommands.h"

#include "core/reading/Reading.h"
#include "core/session/Session.h"
#include "core/spreads/SpreadLayout.h"
#include "core/spreads/SpreadList.h"
#include "gui/common/CommandActions.h"
#include "gui/common/TableHost.h"
#include "gui/common/UserMessages.h"
#include "gui/spreads/SpreadEditorDialog.h"
#include "gui/spreads/SpreadSelectionDialog.h"

#include <QWidget>

SpreadCommands::SpreadCommands(TableHost &table, CommandActions &actions, QObject *parent)
    : QObject(parent)
    , m_table(table)
{
    // Each command gets its caption from the interface texts and a function key, and the action
    // calls back into this object.
    actions.add(Command::CreateSpread, Text::CreateSpreadItem, Qt::Key_F3, this, &SpreadCommands::createSpread);
    actions.add(Command::EditSpread, Text::EditSpreadItem, Qt::Key_F4, this, &SpreadCommands::editSpread);
}

QStringList SpreadCommands::spreadChoices() const
{
    const Session &session = m_table.session();
    return interfaceLanguageFirst(session.spreadNames, session.texts.caption(Text::SpreadsMenu));
}

bool SpreadCommands::chooseSpread(bool forManualInput)
{
    // The same dialog serves both callers; only its purpose differs.
    const auto purpose =
        forManualInput ? SpreadSelectionDialog::Purpose::ManualInput : SpreadSelectionDialog::Purpose::Reading;
    Reading &reading = m_table.reading();
    SpreadSelectionDialog dialog(spreadChoices(), reading.spreadName, purpose, m_table.session().texts,
                                 m_table.dialogParent());
    // On Cancel the reading keeps its spread and the caller learns of the cancel through false.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // With no spreads to choose from OK keeps the current one.
    if (!dialog.chosenSpread().isEmpty())
        reading.spreadName = dialog.chosenSpread();
    return true;
}

SpreadEditorTexts SpreadCommands::editorTexts() const
{
    const InterfaceTexts &t = m_table.session().texts;
    SpreadEditorTexts texts;
    texts.newSpreadCaption = t.at(Text::NewSpreadCaption);
    texts.editCaption = t.at(Text::EditSpreadCaption);
    texts.add = t.caption(Text::AddPosition);
    texts.remove = t.caption(Text::DeletePosition);
    texts.explanation = t.caption(Text::PositionExplanation);
    texts.save = t.caption(Text::Save);
    texts.cancel = t.caption(Text::Cancel);
    texts.noPositions = t.at(Text::SpreadWithoutPositions);
    texts.withoutMeaning = t.at(Text::PositionsWithoutMeaning);
    texts.significatorMeaning = t.at(Text::SignificatorMeaning);
    texts.explanationCaption = t.caption(Text::ExplanationCaption);
    texts.nameLabel = t.at(Text::SpreadNameLabel);
    texts.nameMissing = t.at(Text::SpreadNameMissing);
    texts.nameTaken = t.at(Text::SpreadNameTaken);
    texts.nameNotAFileName = t.at(Text::SpreadNameNotAFileName);
    texts.hint = t.at(Text::SpreadEditorHint);
    texts.proposedName = t.at(Text::ProposedSpreadName);
    texts.snapToGrid = t.at(Text::SnapToGrid);
    texts.writeFailed = t.at(Text::CouldNotWrite);
    texts.spreadUnreadable = t.at(Text::SpreadUnreadable);
    texts.usedByReadings = t.at(Text::SpreadUsedByReadings);
    texts.saveUnderNewName = t.at(Text::SaveUnderNewName);
    texts.saveAnyway = t.at(Text::SaveAnyway);
    texts.significatorBox = t.at(Text::SignificatorCheckBox);
    texts.addHint = t.at(Text::AddPositionHint);
    texts.deleteHint = t.at(Text::DeletePositionHint);
    texts.explanationHint = t.at(Text::PositionExplanationHint);
    texts.saveHint = t.at(Text::SaveSpreadHint);
    return texts;
}

SpreadEditorPlugin::Call SpreadCommands::spreadEditorCall(const QString &spreadName) const
{
    const Session &session = m_table.session();
    SpreadEditorPlugin::Call call;
    call.folders = session.folders;
    call.texts = editorTexts();
    call.setup.spreadName = spreadName;
    // An empty name means a new spread: the editor then loads no file and starts with no
    // positions.
    call.setup.creating = spreadName.isEmpty();
    call.setup.tableColour = session.settings.tableColour;
    // Whether the table is wide is judged from the current table width, so the editor sizes its
    // cards the way the table would.
    call.setup.wideTable = SpreadLayout::isWideTable(m_table.tableWidth());
    call.setup.viewSize = m_table.spreadViewSize();
    call.setup.language = session.settings.language;
    call.mainWindow = m_table.dialogParent();
    return call;
}

void SpreadCommands::createSpread()
{
    Session &session = m_table.session();
    // The empty name makes this a creation call.
    const auto outcome = SpreadEditorPlugin(m_spreadEditorPath).create(spreadEditorCall({}));
    if (outcome == SpreadEditorPlugin::Outcome::NotInstalled) {
        UserMessages::show(m_table.dialogParent(), session.texts.at(Text::SpreadEditorMissing));
        return;
    }
    // Only a Done outcome can have added a spread, so only then is the list read again; any other
    // outcome leaves it as it was.
    if (outcome == SpreadEditorPlugin::Outcome::Done)
        session.spreadNames = orderSpreadNames(session.folders.spreadNames());
}

void SpreadCommands::editSpread()
{
    Session &session = m_table.session();
    QWidget *parent = m_table.dialogParent();
    SpreadSelectionDialog dialog(spreadChoices(), m_table.reading().spreadName,
                                 SpreadSelectionDialog::Purpose::Editing, session.texts, parent);
    // Cancel ends here, and so does OK when there was no spread to choose.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenSpread().isEmpty())
        return;
    const SpreadEditorPlugin::Call call = spreadEditorCall(dialog.chosenSpread());
    // Without a usable plugin the built-in editor moves positions and edits meanings.
    auto builtInEditor = [&] {
        SpreadEditorDialog editor(call.folders, call.texts, call.setup, parent);
        editor.exec();
        // A spread saved under a new name joins the lists.
        session.spreadNames = orderSpreadNames(session.folders.spreadNames());
    };
    const SpreadEditorPlugin plugin(m_spreadEditorPath);
    // A plugin that cannot be used sends the edit to the built-in editor at once, without copying
    // the spread.
    if (!plugin.usable()) {
        builtInEditor();
        return;
    }
    // The plugin knows only the user's folder: a shipped spread is copied there first.
    if (!session.folders.copySpreadToUser(call.setup.spreadName)) {
        // When the copy fails, the error names the writable file it aimed at, and nothing is
        // edited.
        UserMessages::showError(parent, session.texts.at(Text::CouldNotWrite),
                                session.folders.writableSpreadFile(call.setup.spreadName));
        return;
    }
    // The plugin can still report itself missing at call time; the built-in editor then takes over
    // with the same call. Every other outcome rereads the list.
    if (plugin.edit(call) == SpreadEditorPlugin::Outcome::NotInstalled)
        builtInEditor();
    else
        session.spreadNames = orderSpreadNames(session.folders.spreadNames());
}
