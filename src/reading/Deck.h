#pragma once

#include "reading/TCard.h"

#include <array>

class Random;

using DeckSlots = std::array<TCard, 79>;

// The fan: an arc of small backs across the top of a window W wide, highest in the middle.
void placeFan(DeckSlots &deck, int deckSize, int windowWidth, bool hasExtraCard);

// A fresh random deck in the slots in play: distinct numbers (78 stands for 22
// in a 23-card deck), reversed only while useReverse. The generator is reseeded.
void dealFreshDeck(DeckSlots &deck, int deckSize, bool useReverse, Random &random);

// The slot whose sprite is drawn on top at (x, y), or -1.
int topCardAt(const DeckSlots &deck, int deckSize, int x, int y);

// A number drawn for a deck of n cards: 78 stands for 22 in a 23-card deck.
int drawCardNumber(Random &random, int deckSize);
