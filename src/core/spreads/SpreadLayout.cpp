#include "core/spreads/SpreadLayout.h"

#include "core/common/Rounding.h"
#include "core/spreads/Spread.h"

#include <algorithm>
#include <cmath>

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
    // In 64 bits: no coordinate the parser lets in, at any table width, comes
    // near the limits of int.
    auto round = [](double v) { return qint64(std::nearbyint(v)); };
    const qint64 W = tableWidth;
    const bool wide = isWideTable(tableWidth);
    double scale = wide ? WideScale : 1.0;
    // The left column takes 170 pixels; a wide table keeps a further margin.
    const qint64 margin = wide ? 150 : 0;
    const qint64 cardWidth = PositionCardSize.width();

    qint64 minX = round(spread.positions[0].x * scale);
    qint64 maxX = minX;
    for (const SpreadPosition &p : std::as_const(spread.positions)) {
        const qint64 v = round(p.x * scale);
        minX = std::min(minX, v);
        maxX = std::max(maxX, v);
    }
    // A table too narrow for any room piles the spread up rather than mirroring it.
    const qint64 room = std::max<qint64>(0, W - 170 - margin - round(cardWidth * scale));
    if (room < maxX - minX) {
        const double f = double(room) / double(maxX - minX);
        scale *= f;
        minX = round(minX * f);
        maxX = round(maxX * f);
    }
    const qint64 offset = round(double(W - round(cardWidth * scale) - 170 - margin + minX - maxX) * 0.5) - minX;
    for (SpreadPosition &p : spread.positions) {
        p.x = qint32(round(p.x * scale) + offset);
        p.y = qint32(round(p.y * scale));
    }
}

} // namespace SpreadLayout
