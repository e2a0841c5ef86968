#include "TestSupport.h"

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
}

TEST(CardTextSave, WritesTheDeckTextAndTheDefaultMeaning)
{
    TempBase base;
    base.mkdir("Pics/Velmora");
    base.write("Langs/English/Texts/5.txt", "old");
    base.mkdir("Langs/Klingon/Texts");
    // The language has no text of its own: the default meaning goes to English.
    ASSERT_TRUE(saveCardText(DataFolders(base.path()), "Velmora", "Klingon", 5, false, "line one\nline two", true, true));
    EXPECT_EQ(FileIO::readWholeFile(base.file("Langs/English/Texts/5.txt")), "line one\r\nline two");
    EXPECT_EQ(FileIO::readWholeFile(base.file("Pics/Velmora/5.txt")), "line one\r\nline two");

    base.write("Langs/Klingon/Texts/5r.txt", "x");
    ASSERT_TRUE(saveCardText(DataFolders(base.path()), "Velmora", "Klingon", 5, true, "", false, true));
    EXPECT_TRUE(QFile::exists(base.file("Langs/Klingon/Texts/5r.txt")));
    EXPECT_EQ(FileIO::readWholeFile(base.file("Langs/Klingon/Texts/5r.txt")), "");

    // A deck folder that is missing: the write fails and says so.
    EXPECT_FALSE(saveCardText(DataFolders(base.path()), "Gone", "English", 5, false, "x", true, false));
}

} // namespace
