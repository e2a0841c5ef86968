#pragma once

#include <QColor>

// What is drawn on the table's colour (words, outlines of blank cards) is black
// on a light table and white on a dark one, so that it stays visible on any.
inline QColor inkOn(const QColor &ground)
{
    return ground.lightnessF() > 0.6 ? QColor(Qt::black) : QColor(Qt::white);
}
