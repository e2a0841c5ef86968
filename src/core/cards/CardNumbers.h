#pragma once

// Card numbers: 0-21 the Major Arcana; 22-77 four suits of 14 (Ace to Ten, then
// four court cards); 78 the 79th card of a deck whose folder holds 78.jpg.
namespace Card {

inline constexpr int Fool = 0;
inline constexpr int Strength = 8; // where Strength stands while it is numbered VIII
inline constexpr int Justice = 11;
inline constexpr int MajorArcanaCount = 22;
inline constexpr int SuitSize = 14;
inline constexpr int SuitCount = 4;
inline constexpr int MinorArcanaCount = SuitCount * SuitSize;
inline constexpr int StandardCount = MajorArcanaCount + MinorArcanaCount; // 78, a deck without the 79th card
inline constexpr int ExtraCard = 78; // Amberlune's The Lantern
inline constexpr int Count = 79;

// The decks in play: 22 Major Arcana or all 78 cards, each with or without the 79th.
inline constexpr bool isMajorArcanaDeck(int deckSize) { return deckSize <= MajorArcanaCount + 1; }
inline constexpr bool deckPlaysExtraCard(int deckSize)
{
    return deckSize == MajorArcanaCount + 1 || deckSize == Count;
}
// The card that number n of a fresh deck is: in a 23-card deck the 79th card
// takes the place of 22, the first card after the Major Arcana.
inline constexpr int cardOfDeck(int n, int deckSize)
{
    return deckSize == MajorArcanaCount + 1 && n == MajorArcanaCount ? ExtraCard : n;
}

inline constexpr int firstOfSuit(int suit) { return MajorArcanaCount + suit * SuitSize; }
inline constexpr int tenOf(int suit) { return firstOfSuit(suit) + 9; }
// The court cards follow the Ten: Page, Knight, Queen, King.
inline constexpr int pageOf(int suit) { return firstOfSuit(suit) + 10; }
inline constexpr int kingOf(int suit) { return firstOfSuit(suit) + 13; }

inline constexpr bool isTen(int card)
{
    return card >= MajorArcanaCount && card < ExtraCard && (card - MajorArcanaCount) % SuitSize == 9;
}
inline constexpr bool isKing(int card)
{
    return card >= MajorArcanaCount && card < ExtraCard && (card - MajorArcanaCount) % SuitSize == 13;
}

} // namespace Card
