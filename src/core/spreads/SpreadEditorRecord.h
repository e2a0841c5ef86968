#pragma once

#include "core/i18n/InterfaceTexts.h"
#include "core/spreads/SpreadEditorApi.h"

#include <QSize>
#include <QString>

// The words a spread editor shows; the program fills them from the language
// pack, the plugin from the record it is handed.
struct SpreadEditorTexts {
    QString newSpreadCaption, editCaption, add, remove, explanation, save, cancel;
    QString noPositions, withoutMeaning, significatorMeaning, explanationCaption;
    QString nameLabel, nameMissing, nameTaken, nameNotAFileName, hint, proposedName;
    QString snapToGrid, writeFailed, spreadUnreadable;
    QString usedByReadings = InterfaceTexts::builtIn(Text::SpreadUsedByReadings);
    QString saveUnderNewName = InterfaceTexts::builtIn(Text::SaveUnderNewName);
    QString saveAnyway = InterfaceTexts::builtIn(Text::SaveAnyway);
    // The program hands these to a plugin of version 2 or later; an older one shows them in English.
    QString significatorBox = InterfaceTexts::builtIn(Text::SignificatorCheckBox);
    QString addHint = InterfaceTexts::builtIn(Text::AddPositionHint);
    QString deleteHint = InterfaceTexts::builtIn(Text::DeletePositionHint);
    QString explanationHint = InterfaceTexts::builtIn(Text::PositionExplanationHint);
    QString saveHint = InterfaceTexts::builtIn(Text::SaveSpreadHint);
};

// Each text of the plugin's record and the field that holds it.
struct SpreadEditorTextField {
    int index;
    QString SpreadEditorTexts::*field;
};
inline constexpr SpreadEditorTextField PluginTexts[SorvelSpreadEditorTextCount] = {
    {SorvelNewSpreadCaption, &SpreadEditorTexts::newSpreadCaption},
    {SorvelEditSpreadCaption, &SpreadEditorTexts::editCaption},
    {SorvelAddButton, &SpreadEditorTexts::add},
    {SorvelDeleteButton, &SpreadEditorTexts::remove},
    {SorvelExplanationButton, &SpreadEditorTexts::explanation},
    {SorvelSaveButton, &SpreadEditorTexts::save},
    {SorvelCancelButton, &SpreadEditorTexts::cancel},
    {SorvelNoPositions, &SpreadEditorTexts::noPositions},
    {SorvelPositionsWithoutMeaning, &SpreadEditorTexts::withoutMeaning},
    {SorvelSignificatorMeaning, &SpreadEditorTexts::significatorMeaning},
    {SorvelExplanationCaption, &SpreadEditorTexts::explanationCaption},
    {SorvelNameLabel, &SpreadEditorTexts::nameLabel},
    {SorvelNameMissing, &SpreadEditorTexts::nameMissing},
    {SorvelNameTaken, &SpreadEditorTexts::nameTaken},
    {SorvelNameNotAFileName, &SpreadEditorTexts::nameNotAFileName},
    {SorvelEditorHint, &SpreadEditorTexts::hint},
    {SorvelProposedName, &SpreadEditorTexts::proposedName},
};
inline constexpr SpreadEditorTextField PluginMoreTexts[SorvelSpreadEditorMoreTextCount] = {
    {SorvelSnapToGrid, &SpreadEditorTexts::snapToGrid},
    {SorvelWriteFailed, &SpreadEditorTexts::writeFailed},
    {SorvelSpreadUnreadable, &SpreadEditorTexts::spreadUnreadable},
};
inline constexpr SpreadEditorTextField PluginTextsV2[SorvelSpreadEditorV2TextCount] = {
    {SorvelUsedByReadings, &SpreadEditorTexts::usedByReadings},
    {SorvelSaveUnderNewName, &SpreadEditorTexts::saveUnderNewName},
    {SorvelSaveAnyway, &SpreadEditorTexts::saveAnyway},
    {SorvelSignificatorBox, &SpreadEditorTexts::significatorBox},
    {SorvelAddHint, &SpreadEditorTexts::addHint},
    {SorvelDeleteHint, &SpreadEditorTexts::deleteHint},
    {SorvelExplanationHint, &SpreadEditorTexts::explanationHint},
    {SorvelSaveHint, &SpreadEditorTexts::saveHint},
};

// What an editor works on and with.
struct SpreadEditorSetup {
    QString spreadName; // empty when creating
    bool creating = false;
    // The plugin's designer adds and deletes positions, marks significators,
    // names a new spread and snaps to a grid; the built-in editor only moves
    // positions and edits their meanings.
    bool designer = false;
    qint32 tableColour = 0;
    bool wideTable = false;
    QSize viewSize {800, 600}; // the table's spread view in its normal place
    QString language;          // breaks a tie when the spread's code page is guessed
};

// What the plugin reads from the record the program hands it. A record from an
// older program is shorter: nothing past its declared size is read.
namespace SpreadEditorRecordReader {

bool usable(const SorvelSpreadEditorRecordA *record);
bool usable(const SorvelSpreadEditorRecord *record);
// The record's texts; English where it has none (or is too old to carry one).
SpreadEditorTexts textsOf(const SorvelSpreadEditorRecordA &record);
// The English words an older program, which hands no texts, gets.
SpreadEditorTexts englishTexts();
SpreadEditorSetup setupOf(const SorvelSpreadEditorRecordA &record);
SpreadEditorSetup setupOf(const SorvelSpreadEditorRecord &record);

} // namespace SpreadEditorRecordReader
