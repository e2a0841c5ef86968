#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Decodes card pictures with libjpeg-turbo. Never ends the program: a corrupt,
// truncated or foreign file gives a null image, and so does a picture of more
// than MaxPixels.
namespace JpegReader {

inline constexpr qint64 MaxPixels = 100'000'000;

// When target is valid the picture is decoded at the smallest DCT scale
// (1/8, 1/4, 1/2) that still covers at least 7/8 of target in both directions.
QImage decode(const QByteArray &data, QSize target = QSize());
QImage decodeFile(const QString &path, QSize target = QSize());

// The size the picture has on disk, without decoding it; invalid on failure.
QSize imageSize(const QByteArray &data);

} // namespace JpegReader
