/*
 * Exercises JpegReader on images built in memory by makeJpeg. It covers decoding at full size with
 * checked pixel colours, decoding at a reduced size chosen from the size the picture is shown at,
 * and reading the size from the header alone. It also checks that damaged bytes, other formats, a
 * claimed size above the pixel limit, a missing path and a FIFO each give a null image.
 */
#include "TestSupport.h"

#include "core/cards/JpegReader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(JpegReader, DecodesAtFullSize)
{
    const QImage img = JpegReader::decode(makeJpeg(64, 40));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(64, 40));
    // Red runs from 0 on the left to 255 on the right; blue is flat.
    EXPECT_LT(qRed(img.pixel(0, 20)), 20);
    EXPECT_GT(qRed(img.pixel(63, 20)), 235);
    EXPECT_NEAR(qBlue(img.pixel(32, 20)), 128, 6);
    EXPECT_EQ(qAlpha(img.pixel(5, 5)), 255);
}

TEST(JpegReader, ScalesDownWhenShownSmall)
{
    const QByteArray jpeg = makeJpeg(400, 640);
    EXPECT_EQ(JpegReader::decode(jpeg, QSize(200, 320)).size(), QSize(200, 320));
    // The results come in halvings of 400x640. A request of 58x98 gets quarter size (100x160), the
    // smallest step that still covers it, because eighth size (50x80) would fall short. A request
    // of 30x50 is covered by 50x80.
    EXPECT_EQ(JpegReader::decode(jpeg, QSize(58, 98)).size(), QSize(100, 160));
    EXPECT_EQ(JpegReader::decode(jpeg, QSize(30, 50)).size(), QSize(50, 80));
    // At half size the picture is 200 wide. 228 / 200 = 1.14 stays within 8/7 (about 1.143), so
    // the half-size decode is stretched. At 229 the ratio is 1.145, so the next case falls back to
    // full size.
    EXPECT_EQ(JpegReader::decode(jpeg, QSize(228, 320)).size(), QSize(200, 320)); // stretched by 8/7 at most
    EXPECT_EQ(JpegReader::decode(jpeg, QSize(229, 320)).size(), QSize(400, 640));
    EXPECT_EQ(JpegReader::imageSize(jpeg), QSize(400, 640));
}

TEST(JpegReader, DamagedInputGivesEmptyImage)
{
    const QByteArray good = makeJpeg(64, 64);
    QByteArray corrupt = good;
    // Writes 0xFF into every seventh byte of the second half. The last two bytes are left
    // untouched, so only the data inside the file is damaged.
    for (int i = int(corrupt.size()) / 2; i < corrupt.size() - 2; i += 7)
        corrupt[i] = char(0xFF);
    const QByteArray inputs[] = {
        QByteArray(),
        QByteArray("not a picture at all"),
        good.left(good.size() / 2), // truncated
        good.left(4),
        corrupt,
        QByteArray("\x89PNG\r\n\x1a\n", 8),
    };
    for (const QByteArray &bytes : inputs)
        EXPECT_TRUE(JpegReader::decode(bytes).isNull());
}

TEST(JpegReader, RefusesMoreThanHundredMegapixels)
{
    QByteArray jpeg = makeJpeg(16, 16);
    // Rewrite the frame header to claim 12000 x 9000 pixels.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    const int height = 9000, width = 12000;
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    // imageSize reads only the header, so it reports the claimed 12000 x 9000. decode refuses it
    // because that is 108 million pixels.
    EXPECT_EQ(JpegReader::imageSize(jpeg), QSize(width, height));
    EXPECT_TRUE(JpegReader::decode(jpeg).isNull());
}

TEST(JpegReader, AMissingFileOrAFifoGivesAnEmptyImage)
{
    EXPECT_TRUE(JpegReader::decodeFile("/nonexistent/5.jpg").isNull());
    TempBase base;
    const QString fifo = base.file("pipe");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_TRUE(JpegReader::decodeFile(fifo).isNull()); // would block in open() if it were opened
}

} // namespace
