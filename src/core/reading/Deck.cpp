/*
 * Lays out the deck's fan of small backs, deals a random deck with no repeated card, and finds the
 * slot under a point.
 */
#include "core/reading/Deck.h"

#include "core/cards/CardNumbers.h"
#include "core/common/Random.h"
#include "core/common/Rounding.h"

void placeFan(DeckSlots &deck, int deckSize, int tableWidth, bool hasExtraCard)
{
    // The parabola's apex slot: roundHalfEven(78 * 0.5) gives 39 for a 78-card deck.
    const int middle = roundHalfEven(deckSize * 0.5);
    const int e = hasExtraCard ? 1 : 0;
    const double spread = double(deckSize - e) * double(deckSize - e) * 20.0;
    for (int i = 0; i < deckSize; ++i) {
        DeckSlot &slot = deck[i];
        // Spreads the slots evenly. With tableWidth 800 and 78 cards, slot 39 gets 39*722/78 + 20
        // = 381.
        slot.left = roundHalfEven(double(i * (tableWidth - 78)) / deckSize) + 20;
        const int d = i - middle + 1;
        // Depth grows with the square of the distance from the apex. With 78 cards and no extra
        // card, spread is 121680; slot 0 has d = -38 and top = 8785296/121680 + 9 = 72 + 9 = 81,
        // while slot 38 has d = 0 and top 9.
        slot.top = roundHalfEven(double(d * d) * 6084.0 / spread) + 9;
    }
}

int drawCardNumber(Random &random, int deckSize)
{
    return Card::cardOfDeck(random(deckSize), deckSize);
}

bool fallsReversed(Random &random)
{
    return fallsReversed(random(ReversalDraws));
}

void dealFreshDeck(DeckSlots &deck, int deckSize, bool useReversed, Random &random)
{
    random.reseed();
    for (int j = 0; j < deckSize; ++j) {
        int r;
        bool taken;
        // Redraws until the card is not in slots 0..j-1, so the cards in play are distinct.
        do {
            r = drawCardNumber(random, deckSize);
            taken = false;
            for (int k = 0; k < j && !taken; ++k)
                taken = deck[k].card == r;
        } while (taken);
        deck[j].card = r;
        deck[j].reversed = useReversed && fallsReversed(random);
        deck[j].position = -1;
    }
}

int topSlotAt(const DeckSlots &deck, int deckSize, int x, int y)
{
    // Searches from the highest slot down, since later slots are drawn over earlier ones, and
    // returns the first hit.
    for (int i = deckSize - 1; i >= 0; --i) {
        if (deck[i].contains(x, y))
            return i;
    }
    return -1;
}
