#pragma once

#include <QPoint>
#include <QSize>

// Which part of a resizable panel a point is over: the panel is resized by
// dragging its free edges and corners, never moved.
enum class PanelZone { Client, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
// How the panel is aligned in its parent: an aligned panel is resized only at
// its free edge; one that fills its parent not at all.
enum class PanelAlignment { None, Left, Right, Top, Bottom, Client };

// The zone under `at` (panel coordinates) for a panel of `size`: corners first,
// in the order bottom-right, top-left, top-right, bottom-left; then the edges
// right, left, bottom, top, a later match replacing an earlier one.
PanelZone panelHitTest(QPoint at, QSize size, PanelAlignment alignment, int margin = 5);
