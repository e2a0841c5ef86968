#pragma once

#include <QRect>
#include <QSize>

#include <array>

class Random;

// One place of the deck on the table: the card lying there and where its small
// back is drawn. left/top are the sprite's top-left corner in table pixels;
// -100, -100 once the card has left the table.
struct DeckSlot {
    static constexpr int Width = 58;
    static constexpr int Height = 98;

    int card = 0;
    int left = -100;
    int top = -100;
    int position = -1; // the spread position it was dealt into
    bool reversed = false;

    bool contains(int x, int y) const { return left <= x && x < left + Width && top <= y && y < top + Height; }
    // A card at left <= 0 or top <= 0 is off the table and not drawn.
    bool onTable() const { return left > 0 && top > 0; }
    // Takes the card off the table; returns the rectangle it covered, to be repainted.
    QRect takeOffTable()
    {
        const QRect covered(left, top, Width, Height);
        left = top = -100;
        return covered;
    }
};

// The pile before the cut: eighteen large backs, the first at topLeft, each
// next one 4 pixels lower and to the right, around the table's centre.
namespace Pile {
inline constexpr int Backs = 18;
inline constexpr int BackStep = 4;
inline QPoint topLeft(QSize table) { return {table.width() / 2 - 77, table.height() / 2 - 164}; }
// Where a click cuts the deck, and the width over which its place runs through the deck.
inline QRect hitBox(QSize table) { return QRect(topLeft(table), QSize(77 + 106, 164 + 100)); }
inline constexpr int CutWidth = 196;
} // namespace Pile

// One slot for each card a deck can hold.
using DeckSlots = std::array<DeckSlot, 79>;

// The fan: an arc of small backs across the top of a table tableWidth wide,
// highest in the middle.
void placeFan(DeckSlots &deck, int deckSize, int tableWidth, bool hasExtraCard);

// A fresh random deck in the slots in play: distinct cards (78 stands for 22 in
// a 23-card deck), reversed only while useReversed. The generator is reseeded.
void dealFreshDeck(DeckSlots &deck, int deckSize, bool useReversed, Random &random);

// The slot whose card is drawn on top at (x, y), or -1.
int topSlotAt(const DeckSlots &deck, int deckSize, int x, int y);

// A card drawn for a deck of n cards: 78 stands for 22 in a 23-card deck.
int drawCardNumber(Random &random, int deckSize);

// Whether a card falls reversed: a draw of 0..77 above 38, one chance in two.
inline constexpr int ReversalDraws = 78;
bool fallsReversed(Random &random);
inline constexpr bool fallsReversed(int draw) { return draw > 38; }
