/*
 * Checks PpmReader against Qt's own PPM reader on the card-back files in the source tree's
 * data/backs folder. Hand-made inputs then show that a header comment is skipped and that each
 * refused input gives a null image. The refused inputs are data one byte short, grey P5 data, a
 * 16-bit maximum value, a zero or overflowing width, a header with no byte after the maximum
 * value, and nothing at all.
 */
#include "core/cards/PpmReader.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// The backs the table draws first decode as Qt's own reader decodes them.
TEST(PpmReader, ReadsTheCardBacksAsQtDoes)
{
    for (const char *name : {"back_large.ppm", "back_small.ppm", "back_large@2x.ppm", "back_small@2x.ppm"}) {
        QFile file(QStringLiteral(SORVEL_SOURCE_DIR "/data/backs/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        const QImage ours = PpmReader::decode(bytes);
        const QImage qts = QImage::fromData(bytes, "PPM");
        ASSERT_FALSE(ours.isNull()) << name;
        // Both images are converted to RGB32 first, so the comparison is of pixels, whatever
        // format each reader returned.
        EXPECT_EQ(ours.convertToFormat(QImage::Format_RGB32), qts.convertToFormat(QImage::Format_RGB32)) << name;
    }
}

TEST(PpmReader, ReadsHeaderCommentsAndRefusesWhatItCannotDraw)
{
    // The header string is 26 bytes including the comment. The six pixel bytes give one red pixel
    // and one blue pixel, checked below.
    const QImage tiny = PpmReader::decode(QByteArray("P6 # made by hand\n2 1\n255\n", 26) + QByteArray("\xff\0\0\0\0\xff", 6));
    ASSERT_EQ(tiny.size(), QSize(2, 1));
    EXPECT_EQ(tiny.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(tiny.pixel(1, 0), qRgb(0, 0, 255));

    // Every entry must come out as a null image.
    const QByteArray refused[] = {
        QByteArray("P6\n2 1\n255\n", 11) + QByteArray(5, '\0'), // a byte short
        QByteArray("P5\n2 1\n255\n", 11) + QByteArray(6, '\0'), // grey, not ours
        QByteArray("P6\n2 1\n65535\n", 13) + QByteArray(12, '\0'),
        QByteArray("P6\n0 1\n255\n", 11),
        QByteArray("P6\n99999999999999999999 1\n255\n"),
        QByteArray("P6\n2 1\n255"),
        QByteArray(),
    };
    for (const QByteArray &bytes : refused)
        EXPECT_TRUE(PpmReader::decode(bytes).isNull()) << bytes.left(20).toStdString();
}

} // namespace
