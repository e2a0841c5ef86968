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

// The reading on the table: the spread, what lies in each position, the deck
// and where the reading stands.
struct Reading {
    QString spreadName;
    Spread storedSpread; // as its file holds it
    Spread spread;       // laid out in pixels of the spread view
    std::array<PositionState, Spread::MaxPositions> positions {};
    DeckSlots deck {};
    int deckSize = 78; // the cards in play

    bool shuffling = false;
    bool cardsOnTable = false;    // the fan is laid out
    int dealtCount = 0;           // the next position to deal into
    int pendingSignificators = 0; // significators still to choose
    bool manualInput = false;
    bool autoDrawPending = false; // the fan is dealt automatically once laid out
    bool cardTurned = false;      // an ordinary card was turned: the additional card may be drawn
    bool layOutWithoutCut = false;
    bool spreadViewToggleEnabled = false;
    bool keptInFile = false; // saved, or opened from a file, since it was dealt

    // The card taken after every position was filled.
    int additionalCard = -1;
    bool additionalReversed = false;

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
