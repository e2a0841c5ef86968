/*
 * Tests the spread file format and the table geometry built on it: the byte inversion that stores
 * text layers, the random filler bytes, serialize and parse round trips, refusal of damaged input,
 * loading and saving spread files, laying positions out for a table width, position labels, spread
 * ordering, and the deck fan with its hit testing. The helpers build stored bytes from plain lines
 * the way a spread file holds them, so each case can state its content as readable text. Random
 * seeds are fixed where the result depends on drawn bytes.
 */
#include "TestSupport.h"

#include "app/DataFolders.h"
#include "reading/Deck.h"
#include "reading/Random.h"
#include "spreads/TSpreadParser.h"

#include <gtest/gtest.h>

namespace {

// Fixed six-byte filler put before each stored line; the parser expects six filler bytes per line,
// and the short_filler case with only two is refused.
QByteArray filler() { return QByteArray("\x01\x02\x03\x04\x05\x06", 6); }

// The stored bytes of a text layer given as lines (each gets a filler and CR LF).
QByteArray stored(const QList<QByteArray> &lines)
{
    // Plain text is built first and inverted once at the end, so a test can keep reading stored
    // bytes back with InvertText, which is its own inverse.
    QByteArray text;
    for (const QByteArray &line : lines)
        text += filler() + line + "\r\n";
    return InvertText(text);
}

// Bytes 0x00 and 0xFF stay as they are, and 0x41 becomes 0xBE, which is 0xFF - 0x41; applying the
// transform twice restores all 256 bytes.
TEST(InvertText, InvertsAllButZeroAndFFAndIsItsOwnInverse)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QByteArray inverted = InvertText(all);
    EXPECT_EQ(quint8(inverted.at(0)), 0x00);
    EXPECT_EQ(quint8(inverted.at(255)), 0xFF);
    EXPECT_EQ(quint8(inverted.at(0x41)), 0xBE);
    EXPECT_EQ(InvertText(inverted), all);
}

// Across 5000 seeded draws of six bytes, the four excluded values never appear: a zero byte would
// be refused as a NUL, CR and LF would split lines and a comma would split fields. Seeing 252
// distinct values, which is 256 - 4, shows every other byte, 0xFF included, can be drawn.
TEST(FillerBytes, NeverZeroLineEndOrComma)
{
    Random random;
    random.seed(7);
    QSet<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const QByteArray f = FillerBytes(random);
        ASSERT_EQ(f.size(), 6);
        for (char c : f) {
            const int b = quint8(c);
            ASSERT_TRUE(b != 0x00 && b != 0x0A && b != 0x0D && b != 0x2C);
            seen.insert(b);
        }
    }
    EXPECT_TRUE(seen.contains(0xFF));
    EXPECT_EQ(seen.size(), 252);
}

// Serializing at width 1200 and parsing back must restore the count, significator flags,
// coordinates and meanings, including a comma-free Cyrillic meaning, and the bytes must hold no
// NUL.
TEST(SpreadFormat, RoundTripKeepsEverything)
{
    TSpreadParser spread;
    spread.ResetForEditor();
    spread.positionCount = 3;
    spread.significatorCount = 1;
    spread.isSignificator[0] = true;
    spread.posX = {40, 140, -20};
    spread.posY = {10, 10, 300};
    spread.meaning[0] = "The querent";
    spread.meaning[1] = "The present, the near future";
    spread.meaning[2] = QString::fromUtf8("Что будет");
    Random random;
    random.seed(3);
    const QByteArray bytes = spread.serialize(1200, random, "Russian");
    EXPECT_FALSE(bytes.contains('\0'));

    TSpreadParser back;
    ASSERT_EQ(back.parse(bytes, "Russian"), TSpreadParser::LoadResult::Ok);
    EXPECT_EQ(back.positionCount, 3);
    EXPECT_EQ(back.significatorCount, 1);
    EXPECT_TRUE(back.isSignificator[0]);
    EXPECT_FALSE(back.isSignificator[1]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.posX[i], spread.posX[i]);
        EXPECT_EQ(back.posY[i], spread.posY[i]);
        EXPECT_EQ(back.meaning[i], spread.meaning[i]);
    }
    // Russian meanings are stored in windows-1251, so the Windows program reads them.
    EXPECT_TRUE(InvertText(bytes).contains(QByteArray("\xd7\xf2\xee")));
}

// Above width 1200 the stored coordinates are the screen values divided by 1.3: 130 becomes 100,
// and 27 becomes 20.77, rounded to 21.
TEST(SpreadFormat, WideTableStoresScreenValuesDividedBy13)
{
    TSpreadParser spread;
    spread.positionCount = 1;
    spread.posX[0] = 130;
    spread.posY[0] = 27; // 20.77 -> 21
    Random random;
    TSpreadParser back;
    ASSERT_EQ(back.parse(spread.serialize(1201, random, "English"), "English"), TSpreadParser::LoadResult::Ok);
    EXPECT_EQ(back.posX[0], 100);
    EXPECT_EQ(back.posY[0], 21);
}

struct DamagedCase {
    const char *name;
    QByteArray bytes;
};

class DamagedSpread : public ::testing::TestWithParam<DamagedCase> {};

// Each damaged input must return Damaged and leave every earlier field as it was, so parse must
// check the whole input before it assigns anything.
TEST_P(DamagedSpread, IsRefusedAndChangesNothing)
{
    TSpreadParser spread;
    spread.positionCount = 2;
    spread.posX[0] = 11;
    spread.meaning[0] = "kept";
    EXPECT_EQ(spread.parse(GetParam().bytes, "English"), TSpreadParser::LoadResult::Damaged);
    EXPECT_EQ(spread.positionCount, 2);
    EXPECT_EQ(spread.posX[0], 11);
    EXPECT_EQ(spread.meaning[0], "kept");
}

// Names become the test names. The cases show the rules a stored spread must keep: a count from 0
// to 79, one line per position as X,Y,text with an optional upper-case S before X, integer
// coordinates that fit, CR LF after every line, no NUL, and at most MaxFileSize bytes. Lines past
// the count must still be well formed.
const DamagedCase damagedCases[] = {
    {"empty", QByteArray()},
    {"count_not_a_number", stored({"two", "1,1,a"})},
    {"count_above_79", stored({"80"})},
    {"negative_count", stored({"-1"})},
    {"fewer_lines_than_count", stored({"3", "1,1,a", "2,2,b"})},
    {"missing_comma", stored({"1", "10 20 a"})},
    {"missing_second_comma", stored({"1", "10,20"})},
    {"lower_case_s", stored({"1", "s10,20,a"})},
    {"x_not_a_number", stored({"1", "1O,20,a"})},
    {"y_empty", stored({"1", "10,,a"})},
    {"x_overflows", stored({"1", "99999999999,20,a"})},
    {"short_filler", InvertText("\x01\x02" "1\r\n")},
    {"nul_byte", stored({"1", QByteArray("10,20,a\0b", 9)})},
    {"last_line_without_cr", InvertText(filler() + "1\r\n" + filler() + "10,20,a")},
    {"bad_line_past_the_count", stored({"1", "10,20,a", "x,y,z"})},
    {"huge", QByteArray(TSpreadParser::MaxFileSize + 1, 'a')},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSpread, ::testing::ValuesIn(damagedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Only the first two commas split a line, so the meaning keeps its own commas, and "S-40" gives
// both a significator and a negative x.
TEST(SpreadFormat, EdgeCasesThatLoad)
{
    TSpreadParser empty;
    EXPECT_EQ(empty.parse(stored({"0"}), "English"), TSpreadParser::LoadResult::Ok);
    EXPECT_EQ(empty.positionCount, 0);

    TSpreadParser commas;
    ASSERT_EQ(commas.parse(stored({"1", "S-40,10,Past, present, and more"}), "English"),
              TSpreadParser::LoadResult::Ok);
    EXPECT_EQ(commas.posX[0], -40);
    EXPECT_EQ(commas.meaning[0], "Past, present, and more");
    EXPECT_EQ(commas.significatorCount, 1);

    // Lines past the count play no part: no significator counted, no position shown.
    TSpreadParser extra;
    // The S on the line past the count is not counted, so significatorCount stays 0.
    ASSERT_EQ(extra.parse(stored({"1", "1,1,a", "S2,2,b"}), "English"), TSpreadParser::LoadResult::Ok);
    EXPECT_EQ(extra.positionCount, 1);
    EXPECT_EQ(extra.significatorCount, 0);

    // A filler byte 0xFF stays 0xFF through the transform and is skipped.
    QByteArray ff = stored({"1", "5,6,x"});
    // Index 0 holds the first filler byte of the first line after inversion.
    ff[0] = char(0xFF);
    EXPECT_EQ(TSpreadParser().parse(ff, "English"), TSpreadParser::LoadResult::Ok);
}

// Both parses pass "English", yet one yields Cyrillic and the other an accented Western letter, so
// the language argument alone does not fix the code page used to decode a meaning.
TEST(SpreadFormat, WindowsSpreadsOpenInEitherCodePage)
{
    TSpreadParser russian;
    ASSERT_EQ(russian.parse(stored({"1", "1,1,\xcf\xf0\xee\xf8\xeb\xee\xe5"}), "English"),
              TSpreadParser::LoadResult::Ok);
    EXPECT_EQ(russian.meaning[0], QString::fromUtf8("Прошлое"));
    TSpreadParser western;
    ASSERT_EQ(western.parse(stored({"1", "1,1,Caf\xe9 du monde"}), "English"), TSpreadParser::LoadResult::Ok);
    EXPECT_EQ(western.meaning[0], QString::fromUtf8("Café du monde"));
}

// LoadSpread looks in the Spreads folder under the base: an absent file gives Missing and
// unreadable content gives Damaged. The Spreads folder is created before saving. After loading,
// layout shifts every position by the same amount, so only the distance between them is checked.
TEST(SpreadFile, MissingDamagedAndSavedFiles)
{
    TempBase base;
    TSpreadParser spread;
    EXPECT_EQ(spread.LoadSpread(base.path(), "Nope", 1200, 87, "English"), TSpreadParser::LoadResult::Missing);
    base.write("Spreads/Bad.spread", "garbage");
    EXPECT_EQ(spread.LoadSpread(base.path(), "Bad", 1200, 87, "English"), TSpreadParser::LoadResult::Damaged);

    spread.positionCount = 2;
    spread.posX[0] = 0;
    spread.posX[1] = 100;
    spread.posY[0] = spread.posY[1] = 10;
    spread.meaning[0] = "a";
    spread.meaning[1] = "b";
    base.mkdir("Spreads");
    ASSERT_TRUE(spread.SaveSpread(base.path(), "Good", 1200, "English"));
    TSpreadParser back;
    ASSERT_EQ(back.LoadSpread(base.path(), "Good", 1200, 87, "English"), TSpreadParser::LoadResult::Ok);
    EXPECT_EQ(back.posX[1] - back.posX[0], 100);
    EXPECT_EQ(back.meaning[1], "b");

    // A folder that cannot take the file: the save reports failure.
    EXPECT_FALSE(spread.SaveSpread(base.file("missing"), "Good", 1200, "English"));
}

struct LayoutCase {
    const char *name;
    int width;
    std::vector<int> x;
    std::vector<int> y;
    std::vector<int> expectedX;
    std::vector<int> expectedY;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// Each case fills the positions, lays them out for its table width with 87 as the second argument,
// and compares every result coordinate, streaming the index on failure.
TEST_P(Layout, CentresScalesAndShrinks)
{
    const LayoutCase &c = GetParam();
    TSpreadParser spread;
    spread.positionCount = int(c.x.size());
    for (size_t i = 0; i < c.x.size(); ++i) {
        spread.posX[i] = c.x[i];
        spread.posY[i] = c.y[i];
    }
    spread.LayOutSpread(c.width, 87);
    for (size_t i = 0; i < c.x.size(); ++i) {
        EXPECT_EQ(spread.posX[i], c.expectedX[i]) << i;
        EXPECT_EQ(spread.posY[i], c.expectedY[i]) << i;
    }
}

const LayoutCase layoutCases[] = {
    // W = 1200: scale 1; strip 1200 - 87 - 170 = 943; offset = round((943 - 100) / 2) - 40 = 382.
    {"narrow_1200", 1200, {40, 140}, {10, 10}, {422, 522}, {10, 10}},
    // W = 1201: scale 1.3; 52 and 182; card 113; offset = round((1201-113-170-150+52-182)/2) - 52 = 267.
    {"wide_1201", 1201, {40, 140}, {10, 11}, {319, 449}, {13, 14}},
    // Too wide for a 1000-pixel table: room = 1000 - 170 - 87 = 743 over 1486, f = 0.5; the card
    // shrinks to round(43.5) = 44, so offset = round((1000 - 44 - 170 - 743) / 2) = round(21.5) = 22.
    {"shrunk", 1000, {0, 1486}, {0, 200}, {22, 765}, {0, 100}},
    // Halves go to the even neighbour: 5 * 0.5 = 2.5 -> 2.
    {"halves_to_even", 1000, {0, 1486, 5}, {5, 0, 0}, {22, 765, 24}, {2, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Layout, ::testing::ValuesIn(layoutCases),
                         [](const auto &info) { return std::string(info.param.name); });

// With one significator the label is a bare "S. " and its tip is the meaning alone; other
// positions are numbered from 1 among the non-significators. With two, labels become "S1. " and
// "S2. ", and the second tip gets " 2" appended.
TEST(Labels, OneAndTwoSignificators)
{
    TSpreadParser one;
    one.positionCount = 2;
    one.significatorCount = 1;
    one.isSignificator[0] = true;
    one.meaning = {"You", "Now"};
    EXPECT_EQ(one.positionLabel(0), "S. ");
    EXPECT_EQ(one.positionLabel(1), "1. ");
    EXPECT_EQ(one.positionTip(0), "You");
    EXPECT_EQ(one.positionTip(1), "1. Now");

    TSpreadParser two;
    two.positionCount = 3;
    two.significatorCount = 2;
    two.isSignificator[0] = two.isSignificator[1] = true;
    two.meaning = {"You", "Partner", "Bond"};
    EXPECT_EQ(two.positionLabel(0), "S1. ");
    EXPECT_EQ(two.positionLabel(1), "S2. ");
    EXPECT_EQ(two.positionLabel(2), "1. ");
    EXPECT_EQ(two.positionTip(1), "Partner 2");
}

// Some names lead in a fixed order and the rest follow in locale order. Empty and blank names are
// dropped, and lower-case "question" is not treated as a leading name.
TEST(ArrangeSpreadsOrder, LeadingNamesThenLocaleSort)
{
    EXPECT_EQ(ArrangeSpreads({"Question", "Alpha", "Relationship", "beta"}),
              (QStringList {"Relationship", "Question", "Alpha", "beta"}));
    EXPECT_EQ(ArrangeSpreads({"question", "Zed", "", " ", "Alpha"}), (QStringList {"Alpha", "question", "Zed"}));
    EXPECT_EQ(ArrangeSpreads({QString::fromUtf8("Вопрос"), "Question", "Seven Cards Ellipse",
                              QString::fromUtf8("Отношения")}),
              (QStringList {"Seven Cards Ellipse", QString::fromUtf8("Отношения"), QString::fromUtf8("Вопрос"),
                            "Question"}));
}

struct FanCase {
    int deckSize;
    bool extra;
    int firstTop;
    int middle;
    int lastTop;
};

// For each deck size the first card's left is 20 and the next is one step of roundEven(1842 /
// size) further on; the middle card sits highest at top 9. With the extra card, both ends have top
// 85.
TEST(Fan, TopsOfEndAndMiddleCards)
{
    const FanCase cases[] = {{78, false, 81, 38, 85}, {79, true, 85, 39, 85}, {22, false, 72, 10, 85},
                             {23, true, 85, 11, 85}};
    for (const FanCase &c : cases) {
        DeckSlots deck {};
        placeFan(deck, c.deckSize, 1920, c.extra);
        EXPECT_EQ(deck[0].top, c.firstTop) << c.deckSize;
        EXPECT_EQ(deck[c.middle].top, 9) << c.deckSize;
        EXPECT_EQ(deck[c.deckSize - 1].top, c.lastTop) << c.deckSize;
        EXPECT_EQ(deck[0].left, 20);
        EXPECT_EQ(deck[1].left, roundEven(1842.0 / c.deckSize) + 20);
    }
}

// topCardAt returns the highest index whose slot contains the point, so the later of two
// overlapping neighbours wins. A slot moved to -100 no longer matches, and a point outside all
// slots gives -1.
TEST(Fan, OverlappingSpritesTheHigherIndexIsOnTop)
{
    DeckSlots deck {};
    placeFan(deck, 78, 1280, false);
    // Neighbours overlap: a point inside both belongs to the higher slot.
    const int x = deck[11].left + 2;
    const int y = deck[11].top + 50;
    ASSERT_TRUE(deck[10].Contains(x, y));
    EXPECT_EQ(topCardAt(deck, 78, x, y), 11);
    deck[11].left = deck[11].top = -100; // taken from the table
    EXPECT_EQ(topCardAt(deck, 78, x, y), 10);
    EXPECT_EQ(topCardAt(deck, 78, 5, 500), -1);
}

// Without SORVEL_SHIPPED_BASE the test is skipped. Each shipped spread is loaded in Russian at
// widths 1280 and 1920 and must lay out with x at least 0 and x + 113 no further than width - 150.
TEST(ShippedData, EverySpreadLoadsAndHasItsMeanings)
{
    const QString base = QString::fromUtf8(qgetenv("SORVEL_SHIPPED_BASE"));
    if (base.isEmpty())
        GTEST_SKIP() << "run through ctest";
    const QStringList names = DataFolders::listSpreadNames(base);
    EXPECT_GE(names.size(), 20);
    for (const char *required : {"Seven Cards Ellipse", "Relationship", "Question", "Семикарточный эллипс",
                                 "Отношения", "Вопрос", "Celtic Cross", "Three Cards"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(required))) << required;
    for (const QString &name : names) {
        for (int width : {1280, 1920}) {
            TSpreadParser spread;
            ASSERT_EQ(spread.LoadSpread(base, name, width, 87, "Russian"), TSpreadParser::LoadResult::Ok)
                << name.toStdString();
            EXPECT_GT(spread.positionCount, 0);
            for (int i = 0; i < spread.positionCount; ++i) {
                EXPECT_FALSE(spread.meaning[i].isEmpty());
                EXPECT_FALSE(spread.meaning[i].contains(QChar::ReplacementCharacter));
                // Laid out inside the spread view of the table.
                EXPECT_GE(spread.posX[i], 0) << name.toStdString();
                EXPECT_LE(spread.posX[i] + 113, width - 150) << name.toStdString();
            }
        }
    }
}

// A card at (10, 20) contains x 10 to 67 and y 20 to 117: the left and top edges are inside, and
// 68 and 118 are outside.
TEST(Fan, ContainsIsHalfOpen)
{
    TCard card;
    card.left = 10;
    card.top = 20;
    EXPECT_TRUE(card.Contains(10, 20));
    EXPECT_TRUE(card.Contains(67, 117));
    EXPECT_FALSE(card.Contains(68, 20));
    EXPECT_FALSE(card.Contains(10, 118));
}

} // namespace
