#include "core/settings/PanelHitTest.h"

// Maps a point in a panel to the edge or corner it would resize by, within margin pixels
// inclusive. For example, on a 100×80 free panel with margin 5, (97, 2) is within 5 of the right
// and the top, so it gives TopRight. On a Left-aligned panel the same point gives Right, since
// only a Bottom-aligned panel resizes at its top.
PanelZone panelHitTest(QPoint at, QSize size, PanelAlignment alignment, int margin)
{
    if (alignment == PanelAlignment::Client)
        return PanelZone::Client;
    const int x = at.x();
    const int y = at.y();
    const int W = size.width();
    const int H = size.height();
    // Points outside the panel count as near too: a negative x is near the left.
    const bool nearRight = W - x <= margin;
    const bool nearLeft = x <= margin;
    const bool nearBottom = H - y <= margin;
    const bool nearTop = y <= margin;
    // Only a free panel resizes at corners; an aligned one falls straight through to its one free
    // edge.
    if (alignment == PanelAlignment::None) {
        if (nearRight && nearBottom)
            return PanelZone::BottomRight;
        if (nearLeft && nearTop)
            return PanelZone::TopLeft;
        if (nearRight && nearTop)
            return PanelZone::TopRight;
        if (nearLeft && nearBottom)
            return PanelZone::BottomLeft;
    }
    const bool free = alignment == PanelAlignment::None;
    PanelZone zone = PanelZone::Client;
    if (nearRight && (free || alignment == PanelAlignment::Left))
        zone = PanelZone::Right;
    if (nearLeft && (free || alignment == PanelAlignment::Right))
        zone = PanelZone::Left;
    if (nearBottom && (free || alignment == PanelAlignment::Top))
        zone = PanelZone::Bottom;
    if (nearTop && (free || alignment == PanelAlignment::Bottom))
        zone = PanelZone::Top;
    return zone;
}
