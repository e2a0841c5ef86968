/*
 * Tests the spread file format and what reads it. Stored bytes are inverted, and each line starts
 * with six filler bytes. The first line gives a position count, followed by lines of the form
 * x,y,meaning, with S marking a significator. SpreadFile turns spreads into bytes and back,
 * refuses damaged input without touching the target spread, and can still report the readable
 * part. SpreadLayout places loaded positions on a table of a given width. The file also tests how
 * spread names are ordered and labelled, and, when SORVEL_SHIPPED_BASE is set, checks the spreads
 * that ship with the program.
 */
#include "TestSupport.h"

#include "core/files/DataFolders.h"
#include "core/files/StoredBytes.h"
#include "core/spreads/SpreadLayout.h"
#include "core/spreads/SpreadList.h"
#include "core/common/Random.h"
#include "core/spreads/SpreadFile.h"

#include <QSet>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Six fixed bytes, none of them 0, CR, LF or a comma.
QByteArray filler() { return QByteArray("\x01\x02\x03\x04\x05\x06", 6); }

// The stored bytes of a text layer given as lines (each gets a filler and CR LF).
QByteArray stored(const QList<QByteArray> &lines)
{
    QByteArray text;
    for (const QByteArray &line : lines)
        text += filler() + line + "\r\n";
    return invertStoredBytes(text);
}

TEST(StoredBytes, InvertsAllButZeroAndFFAndIsItsOwnInverse)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QByteArray inverted = invertStoredBytes(all);
    EXPECT_EQ(quint8(inverted.at(0)), 0x00);
    EXPECT_EQ(quint8(inverted.at(255)), 0xFF);
    // Every other byte b maps to 0xFF - b, for example 0x41 to 0xBE. Applying the mapping twice
    // gives back the input.
    EXPECT_EQ(quint8(inverted.at(0x41)), 0xBE);
    EXPECT_EQ(invertStoredBytes(inverted), all);
}

TEST(StoredBytes, FillerIsNeverZeroLineEndOrComma)
{
    Random random;
    random.seed(7);
    QSet<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const QByteArray f = fillerBytes(random);
        ASSERT_EQ(f.size(), 6);
        for (char c : f) {
            const int b = quint8(c);
            ASSERT_TRUE(b != 0x00 && b != 0x0A && b != 0x0D && b != 0x2C);
            seen.insert(b);
        }
    }
    EXPECT_TRUE(seen.contains(0xFF));
    // That leaves 252 values, all 256 minus the four forbidden ones, so 5000 fillers reach every
    // allowed byte, 0xFF among them.
    EXPECT_EQ(seen.size(), 252);
}

// A spread of positions given as (x, y, meaning), "S" before the meaning for a significator.
Spread spreadOf(std::initializer_list<std::tuple<int, int, QString>> positions)
{
    Spread spread;
    for (const auto &[x, y, meaning] : positions) {
        const bool significator = meaning.startsWith('S');
        spread.positions.append({x, y, significator ? meaning.mid(1) : meaning, significator});
    }
    return spread;
}

TEST(SpreadFormat, RoundTripKeepsEverything)
{
    const Spread spread = spreadOf({{40, 10, "SThe querent"},
                                    {140, 10, "The present, the near future"},
                                    {-20, 300, QString::fromUtf8("Что будет")}});
    Random random;
    random.seed(3);
    const QByteArray bytes = SpreadFile::write(spread, false, random);
    // The written spread contains no NUL bytes.
    EXPECT_FALSE(bytes.contains('\0'));

    // The Russian language argument decides how the Cyrillic meaning is read back.
    const auto back = SpreadFile::parse(bytes, "Russian");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->positionCount(), 3);
    EXPECT_EQ(back->significatorCount(), 1);
    EXPECT_TRUE(back->positions[0].significator);
    EXPECT_FALSE(back->positions[1].significator);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back->positions[i].x, spread.positions[i].x);
        EXPECT_EQ(back->positions[i].y, spread.positions[i].y);
        EXPECT_EQ(back->positions[i].meaning, spread.positions[i].meaning);
    }
    // Russian meanings are stored in windows-1251, so older versions read them.
    EXPECT_TRUE(invertStoredBytes(bytes).contains(QByteArray("\xd7\xf2\xee")));
}

TEST(SpreadFormat, WideTableStoresScreenValuesDividedBy13)
{
    const Spread spread = spreadOf({{130, 27, "a"}}); // 27 / 1.3 = 20.77 -> 21
    Random random;
    // Passing true writes each coordinate divided by 1.3 and rounded: x = 130 is stored as 100.
    const auto back = SpreadFile::parse(SpreadFile::write(spread, true, random), "English");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->positions[0].x, 100);
    EXPECT_EQ(back->positions[0].y, 21);
}

struct DamagedCase {
    const char *name;
    QByteArray bytes;
    // Equals how many positions readablePart and the optional out-parameter of load return for
    // this input.
    int readable; // positions before the damage, which an editor still shows
};

class DamagedSpread : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSpread, IsRefusedAndChangesNothing)
{
    EXPECT_FALSE(SpreadFile::parse(GetParam().bytes, "English"));
    TempBase base;
    base.write("Spreads/Damaged.spread", GetParam().bytes);
    Spread spread = spreadOf({{11, 0, "kept"}, {0, 0, "too"}});
    // Damaged input leaves the target spread exactly as it was, so the caller still has the spread
    // it held before.
    EXPECT_EQ(SpreadFile::load(DataFolders(base.path()).spreadFile("Damaged"), "English", spread),
              SpreadFile::LoadResult::Damaged);
    EXPECT_EQ(spread.positionCount(), 2);
    EXPECT_EQ(spread.positions[0].x, 11);
    EXPECT_EQ(spread.positions[0].meaning, "kept");

    Spread readable = spreadOf({{5, 5, "old"}});
    // With the fourth argument, load also hands back whatever positions parsed before the damage,
    // replacing the one "old" position.
    SpreadFile::load(DataFolders(base.path()).spreadFile("Damaged"), "English", spread, &readable);
    EXPECT_EQ(readable.positionCount(), GetParam().readable);
    EXPECT_EQ(SpreadFile::readablePart(GetParam().bytes, "English").positionCount(), GetParam().readable);
    if (GetParam().readable > 0) {
        EXPECT_EQ(readable.positions[0].meaning, "a");
    }
}

const DamagedCase damagedCases[] = {
    {"empty", QByteArray(), 0},
    {"count_not_a_number", stored({"two", "1,1,a"}), 0},
    {"count_above_79", stored({"80"}), 0},
    {"negative_count", stored({"-1"}), 0},
    {"fewer_lines_than_count", stored({"3", "1,1,a", "2,2,b"}), 2},
    {"missing_comma", stored({"1", "10 20 a"}), 0},
    {"missing_second_comma", stored({"1", "10,20"}), 0},
    {"lower_case_s", stored({"1", "s10,20,a"}), 0},
    {"x_not_a_number", stored({"1", "1O,20,a"}), 0},
    {"y_empty", stored({"1", "10,,a"}), 0},
    {"x_overflows", stored({"1", "99999999999,20,a"}), 0},
    {"short_filler", invertStoredBytes("\x01\x02" "1\r\n"), 0},
    {"nul_byte", stored({"1", QByteArray("10,20,a\0b", 9)}), 0},
    {"last_line_without_cr", invertStoredBytes(filler() + "1\r\n" + filler() + "10,20,a"), 0},
    {"bad_line_past_the_count", stored({"1", "10,20,a", "x,y,z"}), 1},
    {"huge", QByteArray(SpreadFile::MaxFileSize + 1, 'a'), 0},
    {"x_past_a_million", stored({"1", "1000001,0,a"}), 0},
    {"y_past_minus_a_million", stored({"1", "0,-1000001,a"}), 0},
    {"x_at_the_edge_of_int", stored({"1", "2147483647,0,a"}), 0},
    {"a_later_line_damaged", stored({"3", "1,1,a", "x,2,b", "3,3,c"}), 1},
};

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedSpread, ::testing::ValuesIn(damagedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SpreadFormat, EdgeCasesThatLoad)
{
    // A count of zero is a valid, empty spread.
    const auto empty = SpreadFile::parse(stored({"0"}), "English");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->positionCount(), 0);

    // Only the first two commas split the line, so the meaning keeps its own commas. The S before
    // a negative x still marks a significator.
    const auto commas = SpreadFile::parse(stored({"1", "S-40,10,Past, present, and more"}), "English");
    ASSERT_TRUE(commas);
    EXPECT_EQ(commas->positions[0].x, -40);
    EXPECT_EQ(commas->positions[0].meaning, "Past, present, and more");
    EXPECT_EQ(commas->significatorCount(), 1);

    // Lines past the count play no part: no significator counted, no position shown.
    const auto extra = SpreadFile::parse(stored({"1", "1,1,a", "S2,2,b"}), "English");
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->positionCount(), 1);
    EXPECT_EQ(extra->significatorCount(), 0);

    // A filler byte 0xFF stays 0xFF through the transform and is skipped.
    QByteArray ff = stored({"1", "5,6,x"});
    // The first filler byte is set to 0xFF, which the inversion leaves unchanged.
    ff[0] = char(0xFF);
    EXPECT_TRUE(SpreadFile::parse(ff, "English"));
}

TEST(SpreadFormat, LegacySpreadsOpenInEitherCodePage)
{
    // Both parse with the English language argument, yet each meaning comes back in its own
    // script, so the language argument alone does not fix the code page.
    const auto russian = SpreadFile::parse(stored({"1", "1,1,\xcf\xf0\xee\xf8\xeb\xee\xe5"}), "English");
    ASSERT_TRUE(russian);
    EXPECT_EQ(russian->positions[0].meaning, QString::fromUtf8("Прошлое"));
    const auto western = SpreadFile::parse(stored({"1", "1,1,Caf\xe9 du monde"}), "English");
    ASSERT_TRUE(western);
    EXPECT_EQ(western->positions[0].meaning, QString::fromUtf8("Café du monde"));
}

TEST(SpreadLayoutLimits, CoordinatesAtTheLimitLayOutWithoutOverflow)
{
    const auto far = SpreadFile::parse(stored({"3", "-1000000,1000000,a", "1000000,-1000000,b", "0,0,c"}), "English");
    ASSERT_TRUE(far);
    // Very narrow and very wide tables alike must keep the left-to-right order of the positions.
    for (int width : {100, 1200, 1920, 100000}) {
        Spread spread = *far;
        SpreadLayout::layOut(spread, width);
        // Shrunk into the room beside the left column, never mirrored.
        EXPECT_LE(spread.positions[0].x, spread.positions[2].x) << width;
        EXPECT_LE(spread.positions[2].x, spread.positions[1].x) << width;
    }
}

TEST(SpreadFile, AFifoOrAFolderIsADamagedSpreadAndIsNeverOpened)
{
    TempBase base;
    base.mkdir("Spreads/Folder.spread");
    ASSERT_EQ(mkfifo(base.file("Spreads/Pipe.spread").toLocal8Bit().constData(), 0600), 0);
    const DataFolders folders(base.path());
    Spread spread;
    EXPECT_EQ(SpreadFile::load(folders.spreadFile("Pipe"), "English", spread), SpreadFile::LoadResult::Damaged);
    EXPECT_EQ(SpreadFile::load(folders.spreadFile("Folder"), "English", spread), SpreadFile::LoadResult::Damaged);
}

TEST(SpreadFile, MissingDamagedAndSavedFiles)
{
    TempBase base;
    const DataFolders folders(base.path());
    Spread spread;
    EXPECT_EQ(SpreadFile::load(folders.spreadFile("Nope"), "English", spread), SpreadFile::LoadResult::Missing);
    base.write("Spreads/Bad.spread", "garbage");
    EXPECT_EQ(SpreadFile::load(folders.spreadFile("Bad"), "English", spread), SpreadFile::LoadResult::Damaged);

    spread = spreadOf({{0, 10, "a"}, {100, 10, "b"}});
    ASSERT_TRUE(SpreadFile::save(folders.spreadFile("Good"), spread, false));
    Spread back;
    ASSERT_EQ(SpreadFile::load(folders.spreadFile("Good"), "English", back), SpreadFile::LoadResult::Ok);
    SpreadLayout::layOut(back, 1200);
    // At width 1200 the scale is 1, so the 100-pixel gap between the two cards survives the
    // layout.
    EXPECT_EQ(back.positions[1].x - back.positions[0].x, 100);
    EXPECT_EQ(back.positions[1].meaning, "b");

    // A folder that cannot take the file: the save reports failure.
    EXPECT_FALSE(SpreadFile::save(base.file("missing/Good.spread"), spread, false));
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

TEST_P(Layout, CentresScalesAndShrinks)
{
    const LayoutCase &c = GetParam();
    Spread spread;
    for (size_t i = 0; i < c.x.size(); ++i)
        spread.positions.append({c.x[i], c.y[i], QString(), false});
    SpreadLayout::layOut(spread, c.width);
    for (size_t i = 0; i < c.x.size(); ++i) {
        EXPECT_EQ(spread.positions[int(i)].x, c.expectedX[i]) << i;
        EXPECT_EQ(spread.positions[int(i)].y, c.expectedY[i]) << i;
    }
}

// Up to 1200 pixels wide, coordinates keep scale 1; from 1201, they are multiplied by 1.3 before
// centring. For example, y = 11 becomes 14.3, which rounds to 14.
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

TEST(Labels, OneAndTwoSignificators)
{
    const Spread one = spreadOf({{0, 0, "SYou"}, {0, 0, "Now"}});
    // A lone significator's label has no number; with two, each is numbered. The ordinary
    // positions are numbered from 1 after the significators.
    EXPECT_EQ(one.positionLabel(0), "S. ");
    EXPECT_EQ(one.positionLabel(1), "1. ");
    EXPECT_EQ(one.positionTip(0), "You");
    // A tip puts the number before an ordinary meaning, but after a significator's meaning, and
    // only when there are several significators.
    EXPECT_EQ(one.positionTip(1), "1. Now");

    const Spread two = spreadOf({{0, 0, "SYou"}, {0, 0, "SPartner"}, {0, 0, "Bond"}});
    EXPECT_EQ(two.positionLabel(0), "S1. ");
    EXPECT_EQ(two.positionLabel(1), "S2. ");
    EXPECT_EQ(two.positionLabel(2), "1. ");
    EXPECT_EQ(two.positionTip(1), "Partner 2");
}

TEST(SpreadListOrder, LeadingNamesThenLocaleSort)
{
    // Certain names lead in a fixed order, and the rest follow in locale order. The match is
    // case-sensitive, so "question" sorts with the rest below, and empty or blank names are
    // dropped.
    EXPECT_EQ(orderSpreadNames({"Question", "Alpha", "Relationship", "beta"}),
              (QStringList {"Relationship", "Question", "Alpha", "beta"}));
    EXPECT_EQ(orderSpreadNames({"question", "Zed", "", " ", "Alpha"}), (QStringList {"Alpha", "question", "Zed"}));
    EXPECT_EQ(orderSpreadNames({QString::fromUtf8("Вопрос"), "Question", "Seven-Card Ellipse",
                              QString::fromUtf8("Отношения")}),
              (QStringList {"Seven-Card Ellipse", QString::fromUtf8("Отношения"), QString::fromUtf8("Вопрос"),
                            "Question"}));
}

TEST(SpreadList, InterfaceLanguageFirstKeepsEachGroupInOrder)
{
    const QStringList ordered = {"Seven-Card Ellipse", QString::fromUtf8("Арка из семи карт"), "Question",
                                 QString::fromUtf8("Вопрос"), "1-2-3", "Zed"};
    // Given a Cyrillic word, the Cyrillic names come first. Names without letters, such as 1-2-3,
    // stay with the Latin ones, and each group keeps its order within itself.
    EXPECT_EQ(interfaceLanguageFirst(ordered, QString::fromUtf8("Расклады")),
              (QStringList {QString::fromUtf8("Арка из семи карт"), QString::fromUtf8("Вопрос"), "1-2-3",
                            "Seven-Card Ellipse", "Question", "Zed"}));
    EXPECT_EQ(interfaceLanguageFirst(ordered, "Spreads"),
              (QStringList {"Seven-Card Ellipse", "Question", "1-2-3", "Zed", QString::fromUtf8("Арка из семи карт"),
                            QString::fromUtf8("Вопрос")}));
    // With no language word the list is left as it is.
    EXPECT_EQ(interfaceLanguageFirst(ordered, QString()), ordered);
}

TEST(ShippedData, EachEnglishSpreadHasARussianTwinOfTheSameShape)
{
    const QString base = QString::fromUtf8(qgetenv("SORVEL_SHIPPED_BASE"));
    // The shipped data is found only through this environment variable.
    if (base.isEmpty())
        GTEST_SKIP() << "run through ctest";
    const DataFolders folders(base);
    const std::pair<const char *, const char *> twins[] = {
        {"Celtic Cross", "Кельтский крест"}, {"Cross", "Крест"},
        {"Horseshoe", "Подкова"}, {"Mind Body Spirit", "Разум, тело, дух"},
        {"One Card", "Одна карта"}, {"Question", "Вопрос"},
        {"Relationship", "Отношения"}, {"Seven-Card Ellipse", "Арка из семи карт"},
        {"Star", "Звезда"}, {"Three Cards", "Три карты"},
        {"Two Paths", "Два пути"}, {"Year Ahead", "Прогноз на год"},
    };
    for (const auto &[english, russian] : twins) {
        SCOPED_TRACE(english);
        Spread en;
        Spread ru;
        ASSERT_EQ(SpreadFile::load(folders.spreadFile(english), "English", en), SpreadFile::LoadResult::Ok);
        ASSERT_EQ(SpreadFile::load(folders.spreadFile(QString::fromUtf8(russian)), "Russian", ru),
                  SpreadFile::LoadResult::Ok);
        ASSERT_EQ(en.positionCount(), ru.positionCount());
        for (int i = 0; i < en.positionCount(); ++i) {
            EXPECT_EQ(en.positions[i].x, ru.positions[i].x) << i;
            EXPECT_EQ(en.positions[i].y, ru.positions[i].y) << i;
            EXPECT_EQ(en.positions[i].significator, ru.positions[i].significator) << i;
            // Same layout in both languages, but each meaning must actually be translated.
            EXPECT_NE(en.positions[i].meaning, ru.positions[i].meaning) << "untranslated position " << i;
        }
    }
}

TEST(ShippedData, EverySpreadLoadsAndHasItsMeanings)
{
    const QString base = QString::fromUtf8(qgetenv("SORVEL_SHIPPED_BASE"));
    if (base.isEmpty())
        GTEST_SKIP() << "run through ctest";
    const DataFolders folders(base);
    const QStringList names = folders.spreadNames();
    EXPECT_GE(names.size(), 20);
    for (const char *required : {"Seven-Card Ellipse", "Relationship", "Question", "Арка из семи карт",
                                 "Отношения", "Вопрос", "Celtic Cross", "Three Cards"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(required))) << required;
    for (const QString &name : names) {
        for (int width : {1280, 1920}) {
            Spread spread;
            ASSERT_EQ(SpreadFile::load(folders.spreadFile(name), "Russian", spread), SpreadFile::LoadResult::Ok)
                << name.toStdString();
            SpreadLayout::layOut(spread, width);
            EXPECT_GT(spread.positionCount(), 0);
            for (const SpreadPosition &p : std::as_const(spread.positions)) {
                EXPECT_FALSE(p.meaning.isEmpty());
                EXPECT_FALSE(p.meaning.contains(QChar::ReplacementCharacter));
                // Laid out inside the spread view of the table.
                EXPECT_GE(p.x, 0) << name.toStdString();
                // Cards are taken as 113 pixels wide, and they must end before the 150-pixel strip
                // at the right edge of the table.
                EXPECT_LE(p.x + 113, width - 150) << name.toStdString();
            }
        }
    }
}

} // namespace
