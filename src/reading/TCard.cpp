/*
 * Draws a card's small back at its sprite corner, only while the card is on the table.
 */
#include "TCard.h"

#include <QImage>
#include <QPainter>

void TCard::DrawBack(QPainter &painter, const QImage &smallBack) const
{
    if (left > 0 && top > 0)
        painter.drawImage(left, top, smallBack);
}
