/*
 * Turns the C record that the program hands the spread-editor plugin into the editor's setup and
 * texts. Texts start as built-in English and are replaced only by non-empty strings the record
 * carries. Each later group of texts is read only when the record's size field shows that the
 * whole group is present. usable() checks that a record is non-null and long enough for the fields
 * read from every version.
 */
#include "core/spreads/SpreadEditorRecord.h"

#include <algorithm>
#include <cstddef>

namespace {

QString text(const char *utf8, const QString &fallback)
{
    // A null or empty string keeps the fallback, so a record can leave any single text unset.
    return utf8 && *utf8 ? QString::fromUtf8(utf8) : fallback;
}

template <typename Record>
SpreadEditorSetup setupFrom(const Record &r)
{
    SpreadEditorSetup setup;
    // A null name pointer becomes an empty name.
    setup.spreadName = QString::fromUtf8(r.spreadName ? r.spreadName : "");
    setup.creating = r.creating;
    // A setup read from either record form is always for the plugin's designer.
    setup.designer = true;
    setup.tableColour = r.tableColour;
    setup.wideTable = r.wideTable;
    // Each dimension below 100 is raised to 100, so 0x600 becomes 100x600.
    setup.viewSize = QSize(std::max(r.viewWidth, 100), std::max(r.viewHeight, 100));
    return setup;
}

} // namespace

namespace SpreadEditorRecordReader {

SpreadEditorTexts englishTexts()
{
    SpreadEditorTexts t;
    t.newSpreadCaption = QStringLiteral("Create new spread");
    t.editCaption = QStringLiteral("Edit spread");
    t.add = InterfaceTexts::builtIn(Text::AddPosition);
    t.remove = InterfaceTexts::builtIn(Text::DeletePosition);
    t.explanation = InterfaceTexts::builtIn(Text::PositionExplanation);
    t.save = QStringLiteral("Save");
    t.cancel = InterfaceTexts::builtIn(Text::Cancel);
    t.noPositions = QStringLiteral("This spread has no positions yet. Please add at least one card.");
    t.withoutMeaning = QStringLiteral("Please give a meaning to every position. Still without a meaning: ");
    t.significatorMeaning = QStringLiteral("Significator");
    t.explanationCaption = InterfaceTexts::builtIn(Text::ExplanationCaption);
    t.nameLabel = QStringLiteral("Spread name:");
    t.nameMissing = QStringLiteral("Please enter a name for the new spread.");
    t.nameTaken = QStringLiteral("A spread with this name already exists. Please choose another name.");
    t.nameNotAFileName = QStringLiteral("This name cannot be used for a spread file. Please choose another name.");
    t.hint = QStringLiteral("Drag the cards into place. Right-click a card to give it a meaning.");
    t.proposedName = QStringLiteral("New spread");
    t.snapToGrid = InterfaceTexts::builtIn(Text::SnapToGrid);
    t.writeFailed = QStringLiteral("Could not write in a file.");
    t.spreadUnreadable = QStringLiteral("The spread file could not be read. It may be missing or damaged.");
    return t;
}

SpreadEditorSetup setupOf(const SorvelSpreadEditorRecordA &record)
{
    return setupFrom(record);
}

SpreadEditorSetup setupOf(const SorvelSpreadEditorRecord &record)
{
    return setupFrom(record);
}

SpreadEditorTexts textsOf(const SorvelSpreadEditorRecordA &r)
{
    SpreadEditorTexts t = englishTexts();
    // Each table entry pairs a record index with a member pointer, and t.*f.field picks that field
    // of t.
    for (const SpreadEditorTextField &f : PluginTexts)
        t.*f.field = text(r.texts[f.index], t.*f.field);
    // A record of version 1 or later carries the texts this program added.
    if (r.size >= offsetof(SorvelSpreadEditorRecordA, moreTexts) + sizeof r.moreTexts) {
        for (const SpreadEditorTextField &f : PluginMoreTexts)
            t.*f.field = text(r.moreTexts[f.index], t.*f.field);
    }
    // The version-2 group follows the same rule; an older record keeps the built-in defaults these
    // members start with.
    if (r.size >= offsetof(SorvelSpreadEditorRecordA, textsV2) + sizeof r.textsV2) {
        for (const SpreadEditorTextField &f : PluginTextsV2)
            t.*f.field = text(r.textsV2[f.index], t.*f.field);
    }
    return t;
}

bool usable(const SorvelSpreadEditorRecordA *r)
{
    // Only the part before moreTexts is required, so records older than version 1 pass, and
    // textsOf checks the later groups itself.
    return r && r->size >= offsetof(SorvelSpreadEditorRecordA, moreTexts);
}

bool usable(const SorvelSpreadEditorRecord *r)
{
    // The older record form has no appended groups, so its whole size is required.
    return r && r->size >= sizeof(SorvelSpreadEditorRecord);
}

} // namespace SpreadEditorRecordReader
