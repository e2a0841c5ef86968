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
inline constexpr int ExtraCard = 78; // Amberlune's The Lantern
inline constexpr int Count = 79;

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
