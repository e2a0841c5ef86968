#pragma once

#include <QRect>

class QPainter;
class QImage;

// One card of the deck as a sprite on the table. left/top are the top-left
// corner of its 58 x 98 sprite in table pixels; -100, -100 once it has left.
class TCard {
public:
    static constexpr int Width = 58;
    static constexpr int Height = 98;

    int number = 0;
    int left = -100;
    int top = -100;
    int position = -1;
    bool reversed = false;

    bool Contains(int x, int y) const
    {
        return left <= x && x < left + Width && top <= y && y < top + Height;
    }
    // Takes the sprite off the table; returns the rectangle it covered, to be repainted.
    QRect Hide()
    {
        const QRect covered(left, top, Width, Height);
        left = top = -100;
        return covered;
    }
    // A card at left <= 0 or top <= 0 is off the table and not drawn.
    void DrawBack(QPainter &painter, const QImage &smallBack) const;
};
