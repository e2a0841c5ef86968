/*
 * Tests the deck helpers. dealFreshDeck fills DeckSlots from a pinned Random, and fallsReversed
 * turns a draw into a reversal. placeFan sets each slot's left and top for a table width, and
 * contains and topSlotAt find the slot under a point. Each test pins its seeds, so every deal
 * repeats from run to run.
 */
#include "core/common/Random.h"
#include "core/common/Rounding.h"
#include "core/reading/Deck.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(Deck, TwentyThreeCardDecksNeverHold22AndReversalsFollowTheOption)
{
    // For forty seeds, a 23-card deal with reversal off leaves out card 22 and holds card 78 in
    // its place, each card once and none reversed.
    for (int seed = 1; seed <= 40; ++seed) {
        Random random;
        random.pinSeed(seed);
        DeckSlots deck {};
        dealFreshDeck(deck, 23, false, random);
        QSet<int> numbers;
        for (int i = 0; i < 23; ++i) {
            numbers.insert(deck[i].card);
            EXPECT_FALSE(deck[i].reversed);
        }
        EXPECT_FALSE(numbers.contains(22));
        EXPECT_TRUE(numbers.contains(78));
        EXPECT_EQ(numbers.size(), 23);
    }
    Random random;
    random.pinSeed(5);
    DeckSlots deck {};
    dealFreshDeck(deck, 78, true, random);
    int reversed = 0;
    for (int i = 0; i < 78; ++i)
        reversed += deck[i].reversed ? 1 : 0;
    // With reversal on, one draw in two reverses a card, so 78 cards should land well inside
    // 20..58.
    EXPECT_GT(reversed, 20);
    EXPECT_LT(reversed, 58);
}

TEST(Deck, FixedSeedGivesTheSameDeal)
{
    Random a, b;
    a.pinSeed(99);
    b.pinSeed(99);
    DeckSlots x {}, y {};
    dealFreshDeck(x, 78, true, a);
    dealFreshDeck(y, 78, true, b);
    for (int i = 0; i < 78; ++i) {
        EXPECT_EQ(x[i].card, y[i].card);
        EXPECT_EQ(x[i].reversed, y[i].reversed);
    }
}

TEST(Deck, ACardFallsReversedOnOneDrawInTwo)
{
    // Draws run 0..77; the top 39 of them reverse the card.
    const std::pair<int, bool> edges[] = {{0, false}, {38, false}, {39, true}, {77, true}};
    for (const auto &[draw, reversed] : edges)
        EXPECT_EQ(fallsReversed(draw), reversed) << draw;
    int reversing = 0;
    for (int draw = 0; draw < 78; ++draw)
        reversing += fallsReversed(draw) ? 1 : 0;
    EXPECT_EQ(reversing, 39);
}

struct FanCase {
    int deckSize;
    bool extra;
    int firstTop;
    int middle;
    int lastTop;
};

TEST(Fan, TopsOfEndAndMiddleCards)
{
    // The middle slot is (deckSize - 1) / 2 and rises to top 9. An even deck leaves its ends at
    // different heights (81 and 85 for 78 cards), while an odd deck puts both ends at 85.
    const FanCase cases[] = {{78, false, 81, 38, 85}, {79, true, 85, 39, 85}, {22, false, 72, 10, 85},
                             {23, true, 85, 11, 85}};
    for (const FanCase &c : cases) {
        DeckSlots deck {};
        placeFan(deck, c.deckSize, 1920, c.extra);
        EXPECT_EQ(deck[0].top, c.firstTop) << c.deckSize;
        EXPECT_EQ(deck[c.middle].top, 9) << c.deckSize;
        EXPECT_EQ(deck[c.deckSize - 1].top, c.lastTop) << c.deckSize;
        EXPECT_EQ(deck[0].left, 20);
        // The step between slots is 1842 / deckSize rounded half-even. For 78 cards, 23.6 rounds
        // to 24, so deck[1].left is 44.
        EXPECT_EQ(deck[1].left, roundHalfEven(1842.0 / c.deckSize) + 20);
    }
}

TEST(Fan, OverlappingSpritesTheHigherIndexIsOnTop)
{
    DeckSlots deck {};
    placeFan(deck, 78, 1280, false);
    // Neighbours overlap: a point inside both belongs to the higher slot.
    const int x = deck[11].left + 2;
    const int y = deck[11].top + 50;
    ASSERT_TRUE(deck[10].contains(x, y));
    EXPECT_EQ(topSlotAt(deck, 78, x, y), 11);
    // Moving slot 11 to -100 takes it out of the hit test, so the point falls to slot 10 beneath
    // it.
    deck[11].left = deck[11].top = -100; // taken from the table
    EXPECT_EQ(topSlotAt(deck, 78, x, y), 10);
    // A point that no slot covers gives -1.
    EXPECT_EQ(topSlotAt(deck, 78, 5, 500), -1);
}

TEST(Fan, ContainsIsHalfOpen)
{
    DeckSlot card;
    card.left = 10;
    card.top = 20;
    // A slot covers left..left+57 and top..top+97, and the far edges are excluded.
    EXPECT_TRUE(card.contains(10, 20));
    EXPECT_TRUE(card.contains(67, 117));
    EXPECT_FALSE(card.contains(68, 20));
    EXPECT_FALSE(card.contains(10, 118));
}

} // namespace
