#include "TestSupport.h"

#include "core/cards/CardPictures.h"
#include "core/cards/CardText.h"
#include "core/files/DataFolders.h"
#include "core/files/FileIO.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(CardViewPicture, NaturalSizeOrStretchedToItsProportions)
{
    struct Case {
        QSize image;
        bool keepNaturalSize;
        QSize box;
        QSize drawn;
    };
    const Case cases[] = {
        {{150, 250}, true, {200, 290}, {150, 250}},
        {{300, 500}, true, {200, 290}, {200, 290}},
        {{300, 500}, false, {174, 290}, {174, 290}},
        {{400, 200}, false, {200, 100}, {200, 100}},
    };
    for (const Case &c : cases) {
        const CardViewPicture p = cardViewPicture(c.image, 200, 290, c.keepNaturalSize);
        EXPECT_EQ(p.box, c.box);
        EXPECT_EQ(p.drawn, c.drawn);
    }
    // A zero box never divides.
    EXPECT_EQ(cardViewPicture(QSize(300, 500), 0, 290, false).box, QSize(0, 290));
}

TEST(CardTextSave, WritesTheDeckTextAndTheDefaultMeaning)
{
    TempBase base;
    base.mkdir("Pics/Velmora");
    base.write("Langs/English/Texts/5.txt", "old");
    base.mkdir("Langs/Klingon");
    const DataFolders folders(base.path());
    // The language has no texts yet: its Texts folder is made, English's file stays as it was.
    ASSERT_TRUE(saveCardText(folders, "Velmora", "Klingon", 5, false, "line one\nline two", true, true));
    EXPECT_EQ(readTestFile(base.file("Langs/Klingon/Texts/5.txt")), "line one\r\nline two");
    EXPECT_EQ(readTestFile(base.file("Langs/English/Texts/5.txt")), "old");
    EXPECT_EQ(readTestFile(base.file("Pics/Velmora/5.txt")), "line one\r\nline two");

    // Russian text goes out in windows-1251 whatever the file it replaces held.
    ASSERT_TRUE(saveCardText(folders, "Velmora", "Russian", 5, true, QString::fromUtf8("Шут"), false, true));
    EXPECT_EQ(readTestFile(base.file("Langs/Russian/Texts/5r.txt")), QByteArray("\xd8\xf3\xf2"));

    base.write("Langs/Klingon/Texts/5r.txt", "x");
    ASSERT_TRUE(saveCardText(folders, "Velmora", "Klingon", 5, true, "", false, true));
    EXPECT_TRUE(QFile::exists(base.file("Langs/Klingon/Texts/5r.txt")));
    EXPECT_EQ(readTestFile(base.file("Langs/Klingon/Texts/5r.txt")), "");

    // A deck folder that is missing: the write fails and says so.
    EXPECT_FALSE(saveCardText(folders, "Gone", "English", 5, false, "x", true, false));
}

TEST(CardTextSave, TheDefaultMeaningOfACardIsItsOwnFile)
{
    TempBase base;
    base.mkdir("Pics/Velmora");
    const DataFolders folders(base.path());
    // Card 8 is Strength whichever way it is numbered: its texts are 8.txt.
    ASSERT_TRUE(saveCardText(folders, "Velmora", "English", 8, false, "strength", true, true));
    EXPECT_EQ(readTestFile(base.file("Langs/English/Texts/8.txt")), "strength");
    EXPECT_FALSE(QFile::exists(base.file("Langs/English/Texts/11.txt")));
    EXPECT_EQ(readTestFile(base.file("Pics/Velmora/8.txt")), "strength");
}

} // namespace

namespace {

TEST(CardViewPicture, PlacedByThePicturesOwnSizeWhateverSizeItIsDecodedAt)
{
    TempBase base;
    base.write("big.jpg", makeJpeg(360, 560));
    base.write("small.jpg", makeJpeg(150, 250));
    // Not enlarged: a picture larger than its box fills the box, even when
    // decoded at half size for speed.
    const auto big = CardPictures::cardViewImage(base.file("big.jpg"), QSize(200, 290), true, false);
    EXPECT_EQ(big.place.box, QSize(200, 290));
    EXPECT_EQ(big.place.drawn, QSize(200, 290));
    EXPECT_TRUE(big.stretched || big.picture.size() == QSize(200, 290));
    // A smaller one keeps its own size.
    const auto small = CardPictures::cardViewImage(base.file("small.jpg"), QSize(200, 290), true, false);
    EXPECT_EQ(small.place.drawn, QSize(150, 250));
    EXPECT_EQ(small.picture.size(), QSize(150, 250));
    EXPECT_FALSE(small.stretched);
    // Fitted: the box takes the picture's own proportions.
    const auto fitted = CardPictures::cardViewImage(base.file("big.jpg"), QSize(200, 290), false, false);
    EXPECT_EQ(fitted.place.box, QSize(186, 290));
    // Unreadable: nothing to show.
    EXPECT_TRUE(CardPictures::cardViewImage(base.file("none.jpg"), QSize(200, 290), true, false).picture.isNull());
}

// On a screen of twice the density the pictures are decoded for its pixels, drawn at the same size.
TEST(CardViewPicture, DecodedForTheDevicePixelsOfADenseScreen)
{
    TempBase base;
    base.write("big.jpg", makeJpeg(720, 1120));
    base.write("small.jpg", makeJpeg(150, 250));
    const auto big = CardPictures::cardViewImage(base.file("big.jpg"), QSize(200, 290), true, false, 2.0);
    EXPECT_EQ(big.place.drawn, QSize(200, 290));
    EXPECT_GE(big.picture.width(), 360);
    EXPECT_EQ(big.picture.deviceIndependentSize().toSize().width(), 200);
    // Never beyond the picture's own pixels.
    const auto small = CardPictures::cardViewImage(base.file("small.jpg"), QSize(200, 290), true, false, 2.0);
    EXPECT_EQ(small.picture.size(), QSize(150, 250));
    const QImage face = CardPictures::cardFace(base.file("big.jpg"), QSize(100, 171), false, 2.0);
    EXPECT_GE(face.width(), 200);
    EXPECT_EQ(face.devicePixelRatio(), 2.0);
}

} // namespace
