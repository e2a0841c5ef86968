#pragma once

#include <QColor>

#include <cmath>

// What is drawn on the table's colour (words, outlines of blank cards) is black
// on a light table and white on a dark one, so that it stays visible on any.
inline QColor inkOn(const QColor &ground)
{
    return ground.lightnessF() > 0.6 ? QColor(Qt::black) : QColor(Qt::white);
}

// The contrast of two colours as the web's accessibility guidelines measure it, 1 to 21.
inline double contrast(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// A colour of its own where it reads well on the ground (3:1, enough for bold
// words), else black or white, whichever stands out more.
inline QColor readableOn(const QColor &preferred, const QColor &ground)
{
    if (contrast(preferred, ground) >= 3.0)
        return preferred;
    return contrast(Qt::black, ground) > contrast(Qt::white, ground) ? QColor(Qt::black) : QColor(Qt::white);
}
