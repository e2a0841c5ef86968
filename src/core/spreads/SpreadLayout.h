#pragma once

#include <QSize>

class Spread;

// Placing a spread's positions in the spread view of the table.
namespace SpreadLayout {

// A table wider than this is a wide table: spread coordinates and position
// images are scaled by WideScale.
inline constexpr int WideTableFrom = 1201;
inline constexpr double WideScale = 1.3;
inline bool isWideTable(int tableWidth) { return tableWidth >= WideTableFrom; }

// The card image of a position before scaling.
inline constexpr QSize PositionCardSize {87, 148};
// The position images' size on a table this wide.
QSize positionCardSize(int tableWidth);

// Stored coordinates to pixels of the spread view of a table tableWidth wide:
// scaled on a wide table, shrunk to fit the room beside the left column, and
// centred in it.
void layOut(Spread &spread, int tableWidth);

} // namespace SpreadLayout
