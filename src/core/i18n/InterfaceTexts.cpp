/*
 * Holds the interface texts for each Text value: the list from a loaded language pack, indexed by
 * the enumerator's integer value, and a table of built-in English texts. Until replace() loads a
 * pack, m_entries holds only empty placeholders and m_packLoaded is false. at() reads the pack's
 * list and falls back to the built-in table only for texts past the pack's end from FirstAddedText
 * on. caption() uses the built-in table when no pack is loaded. textForReadProblem turns a FileIO
 * read problem into the Text of its message.
 */
#include "core/i18n/InterfaceTexts.h"

#include <QHash>

// Lets the QHash keyed by Text below hash each enumerator by its integer value, mixed with the
// seed that QHash passes in.
static size_t qHash(Text text, size_t seed = 0) { return ::qHash(int(text), seed); }

// The 126 empty strings make at() return an empty string, not a built-in text, for every index
// below 126 until a pack replaces them.
InterfaceTexts::InterfaceTexts()
{
    // A pack shorter than the texts in use still leaves every lookup in range.
    for (int i = 0; i < 126; ++i)
        m_entries.append(QString());
}

// An entry the pack holds is returned even when it is empty, so a blank line in a pack shows as a
// blank text and no fallback is used.
QString InterfaceTexts::at(Text text) const
{
    const int n = int(text);
    // The lower bound keeps a negative value, from a cast, away from QList::at, which must not be
    // given an index out of range.
    if (n >= 0 && n < m_entries.size())
        return m_entries.at(n);
    // Past the pack's end, only texts added after the older packs, from FirstAddedText on, get the
    // English built-in text. An older text that a short pack lacks gives an empty string. For
    // example, a pack of 100 lines and an enumerator of 130 gives the built-in text when 130 is at
    // least FirstAddedText, and an empty string when it is not.
    return n >= int(FirstAddedText) ? builtIn(text) : QString();
}

// Unlike at(), this never gives a placeholder from the constructor: before any pack is loaded,
// each text comes from the built-in table.
QString InterfaceTexts::caption(Text text) const
{
    // Once a pack is loaded, it follows at()'s rules, including an empty string for an empty entry
    // in the pack.
    return m_packLoaded ? at(text) : builtIn(text);
}

// Replaces the whole list; nothing is merged with the old entries or the built-in texts.
void InterfaceTexts::replace(const QStringList &entries)
{
    // The new list may be shorter or longer than 126. Lookups past its end go through at()'s
    // fallback, and extra lines are simply never asked for.
    m_entries = entries;
    // From here on, caption() uses the pack instead of the built-in table, even if the list given
    // was empty.
    m_packLoaded = true;
}

// Static, so it needs no loaded pack. It is used both by caption() before a pack is loaded and by
// at() for added texts that the pack lacks.
QString InterfaceTexts::builtIn(Text text)
{
    // A function-local static, so the table is built once, on the first call, and shared by every
    // later call. Entries with %1, %2 or %3 are stored as they are; nothing here fills them in.
    // Some texts appear under more than one enumerator (Upright, Reversed, Comments, Cut deck), so
    // each use can be worded on its own in a pack. Any enumerator not listed here has no built-in
    // text.
    static const QHash<Text, QString> defaults = {
        {Text::Ok, QStringLiteral("OK")},
        {Text::Cancel, QStringLiteral("Cancel")},
        {Text::ReadingsMenu, QStringLiteral("Readings")},
        {Text::StartItem, QStringLiteral("Start...")},
        {Text::OpenItem, QStringLiteral("Open...")},
        {Text::Save, QStringLiteral("Save...")},
        {Text::InputItem, QStringLiteral("Input...")},
        {Text::PrintItem, QStringLiteral("Print...")},
        {Text::ExitItem, QStringLiteral("Exit")},
        {Text::StartReadingItem, QStringLiteral("Start reading...")},
        {Text::SpreadsMenu, QStringLiteral("Spreads")},
        {Text::CreateSpreadItem, QStringLiteral("Create new...")},
        {Text::EditSpreadItem, QStringLiteral("Edit...")},
        {Text::ViewMenu, QStringLiteral("View")},
        {Text::ToggleSpreadViewItem, QStringLiteral("Toggle spread view")},
        {Text::BackgroundColourItem, QStringLiteral("Background color...")},
        {Text::DefaultBackgroundItem, QStringLiteral("Default background")},
        {Text::ShowSpreadTipsItem, QStringLiteral("Show spread tips")},
        {Text::OptionsMenu, QStringLiteral("Options")},
        {Text::SelectDeck, QStringLiteral("Select deck...")},
        {Text::MajorArcanaOnlyItem, QStringLiteral("Major Arcana only")},
        {Text::UseReversedItem, QStringLiteral("Use reverse positions")},
        {Text::DrawAutomaticallyItem, QStringLiteral("Draw cards automatically")},
        {Text::CutInThreePilesItem, QStringLiteral("Cut deck in 3 piles")},
        {Text::ImageSettingsItem, QStringLiteral("Enlarged image settings...")},
        {Text::HelpMenu, QStringLiteral("Help")},
        {Text::HelpContentsItem, QStringLiteral("Contents")},
        {Text::About, QStringLiteral("About...")},
        {Text::SelectSpread, QStringLiteral("Select spread")},
        {Text::AddPosition, QStringLiteral("Add")},
        {Text::DeletePosition, QStringLiteral("Delete")},
        {Text::PositionExplanation, QStringLiteral("Explanation")},
        {Text::CourtCardsGroup, QStringLiteral("Court cards")},
        {Text::StrengthGroup, QStringLiteral("\"Strength\" Arcana")},
        {Text::TraditionalCourtNames, QStringLiteral("Traditional sequence")},
        {Text::NewAgeCourtNames, QStringLiteral("New Age sequence")},
        {Text::ImageSettingsCaption, QStringLiteral("Image settings")},
        {Text::ImageSettingsHint, QStringLiteral("You can enter the desired image size, resize the whole window and the text field  by the mouse cursor.")},
        {Text::WidthLabel, QStringLiteral("Width:")},
        {Text::HeightLabel, QStringLiteral("Height:")},
        {Text::Apply, QStringLiteral("Apply")},
        {Text::TextField, QStringLiteral("Text field")},
        {Text::DoNotReverse, QStringLiteral("Do not reverse this image")},
        {Text::DoNotEnlarge, QStringLiteral("Do not enlarge this image")},
        {Text::Shuffle, QStringLiteral("Shuffle")},
        {Text::Stop, QStringLiteral("Stop")},
        {Text::CutDeckButton, QStringLiteral("Cut deck")},
        {Text::Close, QStringLiteral("Close")},
        {Text::SaveWithDeck, QStringLiteral("Save with current deck")},
        {Text::SaveAsDefault, QStringLiteral("Save as default meaning")},
        {Text::Upright, QStringLiteral("Upright")},
        {Text::Reversed, QStringLiteral("Reversed")},
        {Text::PrintSettingsCaption, QStringLiteral("Print settings")},
        {Text::WordProcessorFormat, QStringLiteral("In MS Word format")},
        {Text::HtmlFormat, QStringLiteral("In HTML format")},
        {Text::PrintSpreadView, QStringLiteral("Print spread view")},
        {Text::SchematicView, QStringLiteral("Just schematic view")},
        {Text::SmallCardImages, QStringLiteral("With small card images")},
        {Text::FullSizeCardImages, QStringLiteral("Print full size card images")},
        {Text::PrintExplanations, QStringLiteral("Print card explanations")},
        {Text::HtmlCommentsLabel, QStringLiteral("Comments for HTML format (if necessary):")},
        {Text::Comments, QStringLiteral("Comments")},
        {Text::NoComments, QStringLiteral("No comments")},
        {Text::PositionGroup, QStringLiteral("Position")},
        {Text::ExplanationCaption, QStringLiteral("Explanation: card ")},
        {Text::Language, QStringLiteral("Language")},
        {Text::CutDeckItem, QStringLiteral("Cut deck")},
        {Text::OfficeSuiteFormat, QStringLiteral("In OpenDocument format (LibreOffice)")},
        {Text::NoHelpInstalled, QStringLiteral("No help is installed for this language.")},
        {Text::SaveReadingFirst,
         QStringLiteral("The reading on the table has not been saved. Save it before it is cleared?")},
        {Text::DontAskAgain, QStringLiteral("Don't ask again")},
        {Text::SnapToGrid, QStringLiteral("Snap to a 10-pixel grid")},
        {Text::SpreadEditorMissing,
         QStringLiteral("The spread editor is not installed. Spreads can be created only with the editor (libRegister.so beside the program).")},
        {Text::CouldNotRead, QStringLiteral("Could not read from file.")},
        {Text::NoSuchFile, QStringLiteral("No such file!")},
        {Text::CouldNotWrite, QStringLiteral("Could not write in a file.")},
        {Text::SpreadCompletedShort, QStringLiteral("Spread completed")},
        {Text::SelectNextSignificator, QStringLiteral("Click the card-significator to select it")},
        {Text::ColourDialogFailed, QStringLiteral("Could not load standard Color dialog.")},
        {Text::NoDecksFound, QStringLiteral("Desks were not found.")},
        {Text::NoDecksHint, QStringLiteral("Make sure that the \"Pics\" directory exists and contains images.")},
        {Text::ReadingFilesFilter, QStringLiteral("Reading files (*.reading)")},
        {Text::SelectCardCaption, QStringLiteral("Select card")},
        {Text::SignificatorCheckBox, QStringLiteral("Significator (Querent)")},
        {Text::AddPositionHint, QStringLiteral("Add card")},
        {Text::DeletePositionHint, QStringLiteral("Delete card")},
        {Text::PositionExplanationHint, QStringLiteral("Position meaning")},
        {Text::SaveSpreadHint, QStringLiteral("Save layout")},
        {Text::ExtraCardTitle, QStringLiteral("The Lantern")},
        {Text::WordProcessorFailed, QStringLiteral("Could not create MS Word file.")},
        {Text::HtmlFailed, QStringLiteral("Could not create HTML file.")},
        {Text::OfficeSuiteFailed, QStringLiteral("Could not create OpenOffice file.")},
        {Text::PdfFormat, QStringLiteral("PDF file")},
        {Text::PrinterFormat, QStringLiteral("Printer")},
        {Text::PdfFailed, QStringLiteral("Could not create PDF file.")},
        {Text::PdfFilesFilter, QStringLiteral("PDF files (*.pdf)")},
        {Text::PrintFailed, QStringLiteral("Could not print.")},
        {Text::JournalItem, QStringLiteral("Journal...")},
        {Text::JournalCaption, QStringLiteral("Journal of readings")},
        {Text::SearchLabel, QStringLiteral("Search:")},
        {Text::DateColumn, QStringLiteral("Date")},
        {Text::SpreadColumn, QStringLiteral("Spread")},
        {Text::DeckSizeColumn, QStringLiteral("Cards in deck")},
        {Text::CommentsColumn, QStringLiteral("Comments")},
        {Text::AnyCard, QStringLiteral("Any card")},
        {Text::UprightOrReversed, QStringLiteral("Upright or reversed")},
        {Text::AllSpreads, QStringLiteral("All spreads")},
        {Text::FromDate, QStringLiteral("From")},
        {Text::ToDate, QStringLiteral("To")},
        {Text::MostDrawnChart, QStringLiteral("Cards drawn most often")},
        {Text::SuitsChart, QStringLiteral("Major Arcana and suits")},
        {Text::MajorArcana, QStringLiteral("Major Arcana")},
        {Text::Wands, QStringLiteral("Wands")},
        {Text::Cups, QStringLiteral("Cups")},
        {Text::Swords, QStringLiteral("Swords")},
        {Text::Pentacles, QStringLiteral("Pentacles")},
        {Text::ReversedCards, QStringLiteral("Upright and reversed")},
        {Text::DamagedReading, QStringLiteral("Damaged file")},
        {Text::ReadingsShown, QStringLiteral("%1 of %2 readings")},
        {Text::ReadingJournal, QStringLiteral("Reading the saved readings...")},
        {Text::OpenButton, QStringLiteral("Open")},
        {Text::StatisticsSummary, QStringLiteral("%1 readings, %2 cards drawn")},
        {Text::AllCardsFaceUp, QStringLiteral("All cards lie face up. Click a card to read it enlarged with its "
                                              "explanation, or the deck to draw an additional card.")},
        {Text::SpreadUsedByReadings,
         QStringLiteral("%1 saved readings were made with this spread. A reading file does not record how many "
                        "positions its spread has: with %2 positions instead of %3, these readings would open with "
                        "the wrong cards. Save the changed spread under a new name and keep this one as it is?")},
        {Text::SaveUnderNewName, QStringLiteral("Save under a new name")},
        {Text::SaveAnyway, QStringLiteral("Save anyway")},
        {Text::FitSpreadItem, QStringLiteral("Fit spread to the window")},
        {Text::UprightCards, QStringLiteral("Upright")},
        {Text::ReversedCardsBar, QStringLiteral("Reversed")},
        {Text::JournalIndexInMemory, QStringLiteral("the index cannot be written, so the readings are read anew each time")},
        {Text::NoPermissionToRead, QStringLiteral("You have no permission to read this file.")},
        {Text::CardLibraryItem, QStringLiteral("Card library...")},
        {Text::CardLibraryCaption, QStringLiteral("Card library")},
        {Text::BackButton, QStringLiteral("Back")},
        {Text::CardInReadings, QStringLiteral("In your saved readings: %1 upright, %2 reversed.")},
        {Text::OpenNewestReading, QStringLiteral("Open the newest (%1)")},
        {Text::NoCardMatches, QStringLiteral("No card matches the search.")},
        {Text::UprightTab, QStringLiteral("Upright")},
        {Text::ReversedTab, QStringLiteral("Reversed")},
        {Text::ExplanationDraftKept, QStringLiteral("When Sorvel was last closed, this explanation was being edited and "
                                                    "not saved. The unsaved text was kept. Continue with it?")},
        {Text::SettingsFileRefused, QStringLiteral("This is no settings file of Sorvel's. Sorvel starts with its defaults "
                                                   "and leaves the file as it is.")},
    };
    // QHash::value returns an empty QString for a Text missing from the table, so the caller gets
    // an empty string, not an error.
    return defaults.value(text);
}

// Maps each read problem to the message the user is shown. Missing and PermissionDenied have their
// own texts, and every other problem gets the general one.
Text textForReadProblem(FileIO::ReadProblem problem)
{
    // There is no default branch, so a compiler that warns on unhandled enumerators will point out
    // a new ReadProblem that is not listed here.
    switch (problem) {
    case FileIO::ReadProblem::Missing:
        return Text::NoSuchFile;
    case FileIO::ReadProblem::PermissionDenied:
        return Text::NoPermissionToRead;
    // None has no message of its own. Like Unreadable, it falls through to the general read
    // failure.
    case FileIO::ReadProblem::None:
    case FileIO::ReadProblem::Unreadable:
        break;
    }
    // Reached by both None and Unreadable, which therefore get the same text.
    return Text::CouldNotRead;
}
