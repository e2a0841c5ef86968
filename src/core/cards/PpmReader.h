#pragma once

#include <QByteArray>
#include <QImage>

// Reads the binary PPM pictures the program carries (the card backs) itself, so
// drawing the first table loads none of Qt's image-format plugins.
namespace PpmReader {

// A "P6" picture with a maximum of 255; anything else, or too few bytes, is a
// null image.
QImage decode(const QByteArray &data);

} // namespace PpmReader
