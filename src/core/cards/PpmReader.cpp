/*
 * Parses a binary PPM header of width, height and maximum value by hand, then copies the pixel
 * rows straight into an RGB888 image.
 */
#include "PpmReader.h"

#include <QtGlobal>

namespace PpmReader {

namespace {

// Caps each header number, so width * height * 3 stays far inside qint64 and the byte-count check
// in decode cannot overflow.
constexpr qint64 MaxSide = 20000;

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Reads the next header number, skipping blanks and comments; -1 when there is none.
qint64 headerNumber(const QByteArray &data, qsizetype &at)
{
    while (at < data.size()) {
        if (isBlank(data[at])) {
            ++at;
        } else if (data[at] == '#') {
            while (at < data.size() && data[at] != '\n')
                ++at;
        } else {
            break;
        }
    }
    qint64 value = -1;
    while (at < data.size() && data[at] >= '0' && data[at] <= '9') {
        // value starts at -1, so a position without digits reports -1; the first digit replaces
        // it.
        value = (value < 0 ? 0 : value * 10) + (data[at] - '0');
        if (value > MaxSide)
            return -1;
        ++at;
    }
    return value;
}

} // namespace

QImage decode(const QByteArray &data)
{
    if (!data.startsWith("P6"))
        return {};
    qsizetype at = 2;
    const qint64 width = headerNumber(data, at);
    const qint64 height = headerNumber(data, at);
    const qint64 maxValue = headerNumber(data, at);
    // Exactly one blank byte must separate the maximum from the pixel data.
    if (width <= 0 || height <= 0 || maxValue != 255 || at >= data.size() || !isBlank(data[at]))
        return {};
    ++at;
    const qint64 rowBytes = width * 3;
    // Example: "P6 2 1 255" plus one blank needs 2 * 3 * 1 = 6 pixel bytes; fewer gives a null
    // image, and extra bytes are ignored.
    if (data.size() - at < rowBytes * height)
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB888);
    if (image.isNull())
        return {};
    const char *pixels = data.constData() + at;
    for (int y = 0; y < height; ++y)
        memcpy(image.scanLine(y), pixels + y * rowBytes, size_t(rowBytes));
    return image;
}

} // namespace PpmReader
