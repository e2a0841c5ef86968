#pragma once

#include "core/reading/Deck.h"
#include "core/spreads/Spread.h"

#include <QString>

#include <array>

// What lies in one position of the spread.
struct PositionState {
    int card = -1;
    bool reversed = false;
    bool dealt = false;
    bool faceUp = false;
};

// Where a reading stands on the table.
enum class ReadingPhase {
    Idle,                  // the pile alone: a click starts a new reading
    ChoosingSignificators, // before the shuffle
    BeforeShuffle,         // the Shuffle button waits
    Shuffling,             // the cards fly until Stop
    BeforeCut,             // the pile waits to be cut
    Cutting,               // the cut's animation runs
    OnTable,               // the fan is laid out: cards are dealt, turned and read
};

// The reading on the table: the spread, what lies in each position, the deck
// and where the reading stands.
struct Reading {
    QString spreadName;
    Spread storedSpread; // as its file holds it
    Spread spread;       // laid out in pixels of the spread view
    std::array<PositionState, Spread::MaxPositions> positions {};
    DeckSlots deck {};
    int deckSize = 78; // the cards in play

    ReadingPhase phase = ReadingPhase::Idle;
    int dealtCount = 0;           // the next position to deal into
    int pendingSignificators = 0; // significators still to choose
    bool manualInput = false;     // the positions' cards are chosen by hand
    bool autoDrawPending = false; // the fan is dealt automatically once laid out
    bool cardTurned = false;      // an ordinary card was turned: the additional card may be drawn
    bool layOutWithoutCut = false;
    bool spreadViewToggleEnabled = false;
    bool keptInFile = false; // saved, or opened from a file, since it was dealt

    // The card taken after every position was filled.
    int additionalCard = -1;
    bool additionalReversed = false;

    bool shuffling() const { return phase == ReadingPhase::Shuffling; }
    bool cardsOnTable() const { return phase == ReadingPhase::OnTable; }

    void clearPositions() { positions.fill(PositionState()); }
    bool allPositionsDealt() const
    {
        for (int p = 0; p < spread.positionCount(); ++p) {
            if (!positions[p].dealt)
                return false;
        }
        return true;
    }
};
