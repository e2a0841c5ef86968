/*
 * Tests the SpreadEditing helpers that label positions, decide whether a spread may be saved,
 * check a new spread's name, and move, add, delete and snap positions. Each test builds its spread
 * from a list of meanings through the local spreadOf, which marks significators with a leading S.
 */
#include "TestSupport.h"

#include "core/spreads/SpreadEditing.h"

#include <gtest/gtest.h>

namespace {

// Positions run 10, 20, 30 and so on along x at y = 0. A meaning starting with S becomes a
// significator, and the S is stripped.
Spread spreadOf(std::initializer_list<QString> meanings)
{
    Spread spread;
    int x = 0;
    for (const QString &m : meanings) {
        const bool significator = m.startsWith('S');
        spread.positions.append({x += 10, 0, significator ? m.mid(1) : m, significator});
    }
    return spread;
}

TEST(SpreadEditing, LabelsNumberSignificatorsByIndexAndTheRestAfterThem)
{
    const Spread one = spreadOf({"Syou", "a", "b"});
    // Labels from these helpers always number the significators, unlike Spread::positionLabel,
    // which drops the number for a lone significator.
    EXPECT_EQ(SpreadEditing::label(one, 0), "S1. "); // also when it is the only one
    EXPECT_EQ(SpreadEditing::label(one, 2), "2. ");
    EXPECT_EQ(SpreadEditing::positionCaption("Explanation: card ", one, 0), "Explanation: card S1");
    EXPECT_EQ(SpreadEditing::positionCaption("Explanation: card ", one, 1), "Explanation: card 1");
}

TEST(SpreadEditing, SaveRefusesNoPositionsAndNamesThoseWithoutMeaning)
{
    EXPECT_EQ(SpreadEditing::saveRefusal(Spread(), "none", "missing: "), "none");
    EXPECT_EQ(SpreadEditing::saveRefusal(spreadOf({"a", "b", ""}), "none", "missing: "), "missing: 3.");
    // As the expected text shows, the empty significator is listed as 0, and the empty ordinary
    // positions by their number after the significators.
    EXPECT_EQ(SpreadEditing::saveRefusal(spreadOf({"S", "", "b", ""}), "none", "missing: "), "missing: 0, 1, 3.");
    EXPECT_EQ(SpreadEditing::saveRefusal(spreadOf({"a"}), "none", "missing: "), "");
}

TEST(SpreadEditing, ANewSpreadsNameIsRefusedWhenEmptyTakenOrNoFileName)
{
    using P = SpreadEditing::NameProblem;
    const QStringList installed {"Celtic Cross", QString::fromUtf8("Три карты")};
    const struct {
        const char *name;
        P problem;
    } cases[] = {
        {"", P::Missing},           {"   ", P::Missing},         {"celtic cross", P::Taken},
        {"Три карты", P::Taken},    {"a/b", P::NotAFileName},    {"a\\b", P::NotAFileName},
        {"what?", P::NotAFileName}, {"x:y", P::NotAFileName},    {".hidden", P::NotAFileName},
        {" padded", P::NotAFileName}, {"dot.", P::NotAFileName}, {"tab\there", P::NotAFileName},
        {"Year of the Fox", P::None}, {"Été à Paris", P::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SpreadEditing::checkName(QString::fromUtf8(c.name), installed), c.problem) << c.name;
}

TEST(SpreadEditing, SignificatorsStayFirst)
{
    Spread spread = spreadOf({"Syou", "a", "b", "c"});
    // The new significator moves up to sit right after the existing one, and the call returns its
    // new index, 1.
    EXPECT_EQ(SpreadEditing::setSignificator(spread, 3, true), 1); // after the first significator
    EXPECT_EQ(spread.positions[1].meaning, "c");
    EXPECT_EQ(spread.significatorCount(), 2);
    // The cleared position moves past the significator that remains, to the first ordinary slot.
    EXPECT_EQ(SpreadEditing::setSignificator(spread, 0, false), 1); // the first ordinary position
    EXPECT_EQ(spread.positions[0].meaning, "c");
    EXPECT_EQ(spread.positions[1].meaning, "you");
    EXPECT_EQ(SpreadEditing::setSignificator(spread, 2, false), 2); // unchanged
    // Index 0 now holds "c", the only remaining significator.
    SpreadEditing::deletePosition(spread, 0);
    EXPECT_EQ(spread.significatorCount(), 0);
    // The new position goes at the end, index 3 among the four.
    EXPECT_EQ(SpreadEditing::addPosition(spread, {5, 6}, "new"), 3);
    // Coordinates snap to the nearest multiple of 10 on each side of zero: 14 goes to 10, 15 up to
    // 20, and -16 to -20.
    EXPECT_EQ(SpreadEditing::snapped({14, 15}), QPoint(10, 20));
    EXPECT_EQ(SpreadEditing::snapped({-14, -16}), QPoint(-10, -20));
}

} // namespace
