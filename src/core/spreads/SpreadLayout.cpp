#include "core/spreads/SpreadLayout.h"

#include "core/common/Rounding.h"
#include "core/spreads/Spread.h"

#include <algorithm>

namespace SpreadLayout {

QSize positionCardSize(int tableWidth)
{
    if (!isWideTable(tableWidth))
        return PositionCardSize;
    return {roundHalfEven(PositionCardSize.width() * WideScale), roundHalfEven(PositionCardSize.height() * WideScale)};
}

void layOut(Spread &spread, int tableWidth)
{
    if (spread.positions.isEmpty())
        return;
    const int W = tableWidth;
    const bool wide = isWideTable(W);
    double scale = wide ? WideScale : 1.0;
    // The left column takes 170 pixels; a wide table keeps a further margin.
    const int margin = wide ? 150 : 0;
    const int cardWidth = PositionCardSize.width();

    int minX = roundHalfEven(spread.positions[0].x * scale);
    int maxX = minX;
    for (const SpreadPosition &p : std::as_const(spread.positions)) {
        const int v = roundHalfEven(p.x * scale);
        minX = std::min(minX, v);
        maxX = std::max(maxX, v);
    }
    const int room = W - 170 - margin - roundHalfEven(cardWidth * scale);
    if (room < maxX - minX) {
        const double f = double(room) / double(maxX - minX);
        scale *= f;
        minX = roundHalfEven(minX * f);
        maxX = roundHalfEven(maxX * f);
    }
    const int offset = roundHalfEven((W - roundHalfEven(cardWidth * scale) - 170 - margin + minX - maxX) * 0.5) - minX;
    for (SpreadPosition &p : spread.positions) {
        p.x = roundHalfEven(p.x * scale) + offset;
        p.y = roundHalfEven(p.y * scale);
    }
}

} // namespace SpreadLayout
