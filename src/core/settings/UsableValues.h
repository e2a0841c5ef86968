#pragma once

#include "core/settings/Settings.h"

#include <QColor>
#include <QSize>

// What the windows use of the stored image sizes and table colour. The stored
// values stay exactly as typed (any whole number is accepted); at the point of
// use they are brought into a range a window can show.
struct CardViewSizes {
    QSize window;
    QSize picture;     // the picture's box
    QSize explanation; // the text field
};
CardViewSizes usableCardViewSizes(const Settings &settings, QSize screen);

inline constexpr QSize MinimumCardView {320, 240};
inline constexpr QSize MinimumPicture {16, 16};
inline constexpr QSize MinimumExplanation {40, 40};

// A colour of 24 bits, 0x00BBGGRR; the high byte of a stored value is ignored.
inline qint32 usableColour(qint32 stored)
{
    return stored & 0xFFFFFF;
}
inline QColor fromStoredColour(qint32 stored)
{
    const qint32 c = usableColour(stored);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline qint32 toStoredColour(const QColor &colour)
{
    return qint32(colour.red() | colour.green() << 8 | colour.blue() << 16);
}
