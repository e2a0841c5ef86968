#pragma once

#include "core/files/FileIO.h"

#include <QString>
#include <QStringList>

// The interface texts the program uses, by their line in a pack's List.lng
// (counted from 0). The numbers are the pack format: never renumber.
enum class Text : int {
    Ok = 0,
    Cancel = 1,
    ReadingsMenu = 2,
    StartItem = 3,
    OpenItem = 4,
    Save = 5, // the menu item, the card view's button and the save dialog's caption
    InputItem = 6,
    PrintItem = 7,
    ExitItem = 8,
    StartReadingItem = 9,
    SpreadsMenu = 10,
    CreateSpreadItem = 11,
    EditSpreadItem = 12,
    ViewMenu = 13,
    ToggleSpreadViewItem = 14,
    BackgroundColourItem = 15,
    DefaultBackgroundItem = 16,
    ShowSpreadTipsItem = 17,
    OptionsMenu = 18,
    SelectDeck = 19, // the menu item and the deck dialog's caption
    MajorArcanaOnlyItem = 20,
    UseReversedItem = 21,
    DrawAutomaticallyItem = 22,
    CutInThreePilesItem = 23,
    ImageSettingsItem = 24,
    HelpMenu = 27,
    HelpContentsItem = 28,
    About = 29,
    SelectSpread = 31,
    ForManualInputSuffix = 32,
    NewSpreadCaption = 33,
    ToEditSuffix = 34,
    EditSpreadCaption = 35,
    AddPosition = 36,
    DeletePosition = 37,
    PositionExplanation = 38,
    CourtCardsGroup = 40,
    StrengthGroup = 41,
    TraditionalCourtNames = 42,
    NewAgeCourtNames = 43,
    AutoDrawOffNotice = 44,
    AutoDrawOnNotice = 45,
    ImageSettingsCaption = 46,
    ImageSettingsHint = 47,
    WidthLabel = 48,
    HeightLabel = 49,
    Apply = 50,
    TextField = 51,
    DoNotReverse = 52,
    DoNotEnlarge = 53,
    Shuffle = 62,
    Stop = 63,
    CutDeckButton = 64,
    SpreadCompleted = 65,
    FirstCardPrompt = 66,
    SecondCardPrompt = 67,
    ThirdCardPrompt = 68,
    NthCardPromptBefore = 69,
    NthCardPromptAfter = 70,
    Close = 71,
    SaveWithDeck = 72,
    SaveAsDefault = 73,
    AdditionalCardHeading = 74,
    ManualInputPrompt = 75,
    Upright = 76,
    Reversed = 77,
    ReversedInTitle = 78,
    CardAlreadyInSpread = 79,
    SignificatorCaption = 80,
    PrintSettingsCaption = 81,
    WordProcessorFormat = 82,
    HtmlFormat = 83,
    PrintSpreadView = 84,
    SchematicView = 85,
    SmallCardImages = 86,
    FullSizeCardImages = 87,
    PrintExplanations = 88,
    HtmlCommentsLabel = 89,
    ReadingIncomplete = 92,
    ExtraCardWarning = 106,
    ExtraCardWarningMore = 107,
    SpreadNotInstalled = 108,
    SpreadUnreadable = 109,
    Comments = 112,
    NoComments = 113,
    MajorArcanaOnlyIndicator = 115,
    ReadingOpenedPrompt = 116,
    PositionCaption = 117,
    PositionGroup = 118,
    NoSpreads = 119,
    NoSpreadsMore = 120,
    SpreadWithoutPositions = 121,
    PositionsWithoutMeaning = 122,
    NotAWholeNumber = 125,
    SaveEditedTextQuestion = 126,
    SaveEditedTextCaption = 127,
    SignificatorMeaning = 128,
    ExplanationCaption = 129,
    Language = 130,
    SpreadNameLabel = 131,
    SpreadNameMissing = 132,
    SpreadNameTaken = 133,
    SpreadNameNotAFileName = 134,
    SpreadEditorHint = 135,
    ProposedSpreadName = 136,
    CutDeckItem = 137,
    OfficeSuiteFormat = 138,
    // Texts this program adds at the end of the packs; older packs lack them,
    // and their built-in English stands in.
    NoHelpInstalled = 139,
    SaveReadingFirst = 140,
    DontAskAgain = 141,
    SnapToGrid = 142,
    SpreadEditorMissing = 143,
    CouldNotRead = 144,
    NoSuchFile = 145,
    CouldNotWrite = 146,
    SpreadCompletedShort = 147,
    SelectNextSignificator = 148,
    ColourDialogFailed = 149,
    NoDecksFound = 150,
    NoDecksHint = 151,
    ReadingFilesFilter = 152,
    SelectCardCaption = 153,
    SignificatorCheckBox = 154,
    AddPositionHint = 155,
    DeletePositionHint = 156,
    PositionExplanationHint = 157,
    SaveSpreadHint = 158,
    ExtraCardTitle = 159,
    WordProcessorFailed = 160,
    HtmlFailed = 161,
    OfficeSuiteFailed = 162,
    PdfFormat = 163,
    PrinterFormat = 164,
    PdfFailed = 165,
    PdfFilesFilter = 166,
    PrintFailed = 167,
    JournalItem = 168,
    JournalCaption = 169,
    SearchLabel = 170,
    DateColumn = 171,
    SpreadColumn = 172,
    DeckSizeColumn = 173,
    CommentsColumn = 174,
    AnyCard = 175,
    UprightOrReversed = 176,
    AllSpreads = 177,
    FromDate = 178,
    ToDate = 179,
    MostDrawnChart = 180,
    SuitsChart = 181,
    MajorArcana = 182,
    Wands = 183,
    Cups = 184,
    Swords = 185,
    Pentacles = 186,
    ReversedCards = 187,
    DamagedReading = 188,
    ReadingsShown = 189,
    ReadingJournal = 190,
    OpenButton = 191,
    StatisticsSummary = 192,
    AllCardsFaceUp = 193,
    SpreadUsedByReadings = 194,
    SaveUnderNewName = 195,
    SaveAnyway = 196,
    FitSpreadItem = 197,
    UprightCards = 198,  // the cards that fell upright, in the journal's chart
    ReversedCardsBar = 199,
    SettingsFileRefused = 200,
    JournalIndexInMemory = 201,
    NoPermissionToRead = 202,
    ExplanationDraftKept = 203,
    CardLibraryItem = 204,
    CardLibraryCaption = 205,
    BackButton = 206,
    CardInReadings = 207,
    OpenNewestReading = 208,
    NoCardMatches = 209,
    UprightTab = 210,
    ReversedTab = 211,
    // One past the last text; a pack that has it all has this many lines.
    TextCount = 212,
};

// What the reader is told when a file they named could not be read (never None).
Text textForReadProblem(FileIO::ReadProblem problem);

// The first text that older packs do not have.
inline constexpr Text FirstAddedText = Text::NoHelpInstalled;

// The interface texts of the current language. Before a pack is loaded it holds
// 126 empty entries and windows show their built-in captions.
class InterfaceTexts {
public:
    InterfaceTexts();

    // The pack's entry, or an empty text past its end; a text added by this
    // program that the pack lacks gives its built-in English.
    QString at(Text text) const;
    // The pack's entry once a pack is loaded, else the built-in caption.
    QString caption(Text text) const;
    int size() const { return int(m_entries.size()); }
    bool packLoaded() const { return m_packLoaded; }
    void replace(const QStringList &entries);

    // The built-in caption (empty where there is none).
    static QString builtIn(Text text);

private:
    QStringList m_entries;
    bool m_packLoaded = false;
};
