/*
 * Lays out and deals the fan. placeFan puts the slots along an arc, dealFreshDeck fills them with
 * distinct random numbers, and topCardAt finds the slot under a point. It searches from the last
 * slot down, so a later slot wins where sprites overlap.
 */
#include "Deck.h"

#include "reading/Random.h"
#include "spreads/TSpreadParser.h"

void placeFan(DeckSlots &deck, int deckSize, int windowWidth, bool hasExtraCard)
{
    // m is about half the deck, and a card's height grows with the square of its distance from
    // slot m-1, which sits highest.
    const int m = roundEven(deckSize * 0.5);
    const int e = hasExtraCard ? 1 : 0;
    const double spread = double(deckSize - e) * double(deckSize - e) * 20.0;
    for (int i = 0; i < deckSize; ++i) {
        TCard &card = deck[i];
        card.left = roundEven(double(i * (windowWidth - 78)) / deckSize) + 20;
        const int d = i - m + 1;
        card.top = roundEven(double(d * d) * 6084.0 / spread) + 9;
    }
}

int drawCardNumber(Random &random, int deckSize)
{
    const int r = random(deckSize);
    return deckSize == 23 && r == 22 ? 78 : r;
}

void dealFreshDeck(DeckSlots &deck, int deckSize, bool useReverse, Random &random)
{
    random.reseed();
    for (int j = 0; j < deckSize; ++j) {
        int r;
        bool taken;
        // Redraws until the number matches none of slots 0..j-1.
        do {
            r = drawCardNumber(random, deckSize);
            taken = false;
            for (int k = 0; k < j && !taken; ++k)
                taken = deck[k].number == r;
        } while (taken);
        deck[j].number = r;
        deck[j].reversed = useReverse && random(78) > 38;
        deck[j].position = -1;
    }
}

int topCardAt(const DeckSlots &deck, int deckSize, int x, int y)
{
    for (int i = deckSize - 1; i >= 0; --i) {
        if (deck[i].Contains(x, y))
            return i;
    }
    return -1;
}
