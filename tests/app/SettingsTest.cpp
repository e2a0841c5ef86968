/*
 * Checks how readSettings turns a QSettings store into a Settings record, how writeSettings stores
 * one, and the status-label colour rule. Most read checks are table rows. Each row gives a name,
 * raw key–value pairs to store, and a check run on the record read back. The values first pass
 * through an INI file, so they come back as text. The write tests look at the keys and their exact
 * stored text, then read the values back.
 */
#include "app/Settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// dir is declared first, so it exists before settings takes its file path from it; each Store has
// its own folder, so no case sees another's keys.
struct Store {
    QTemporaryDir dir;
    QSettings settings {dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat};
};

struct ReadCase {
    const char *name;
    std::map<QString, QVariant> stored;
    std::function<void(const Settings &)> check;
};

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, FollowsReadRules)
{
    Store store;
    for (const auto &[key, value] : GetParam().stored)
        store.settings.setValue(key, value);
    // sync flushes to the file before a second QSettings opens it; without it the reread could
    // miss the values.
    store.settings.sync();
    // Read back through a fresh store, as at start-up: INI keeps everything as text.
    QSettings reread(store.dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
    GetParam().check(readSettings(reread));
}

// A key that is missing or unreadable keeps the default shown in the first row. 4294967296, one
// past the largest 32-bit unsigned value, counts as missing, so curquer keeps -1. printtype
// compares without case: HTML gives 1, OO gives 2, and any other text gives 0.
const ReadCase readCases[] = {
    {"empty_store_gives_defaults", {}, [](const Settings &s) {
         EXPECT_EQ(s.deckName, "Velmora");
         EXPECT_EQ(s.language, "Russian");
         EXPECT_EQ(s.backColor, 0x115511);
         EXPECT_EQ(s.fmWidth, 532);
         EXPECT_EQ(s.fmHeight, 479);
         EXPECT_EQ(s.cdWidth, 200);
         EXPECT_EQ(s.cdHeight, 290);
         EXPECT_EQ(s.memoWidth, 229);
         EXPECT_EQ(s.memoHeight, 248);
         EXPECT_EQ(s.curQuer, -1);
         EXPECT_TRUE(s.cutDeck);
         EXPECT_TRUE(s.useTips);
         EXPECT_TRUE(s.keepActual);
         EXPECT_TRUE(s.printView);
         EXPECT_TRUE(s.printExpl);
         EXPECT_FALSE(s.orvellStyle || s.cut3Piles || s.keepStraight || s.majorOnly || s.strength11
                      || s.drawAuto || s.printSchema || s.printBigCards || s.useReverse);
         EXPECT_EQ(s.printType, 0);
     }},
    {"old_deskname_is_the_fallback", {{"DeckName", ""}, {"DeskName", "Amberlune"}},
     [](const Settings &s) { EXPECT_EQ(s.deckName, "Amberlune"); }},
    {"deckname_wins_over_deskname", {{"DeckName", "Velmora"}, {"DeskName", "Amberlune"}},
     [](const Settings &s) { EXPECT_EQ(s.deckName, "Velmora"); }},
    {"group_a_ends_at_first_missing", {{"cdwidth", 310}, {"fmwidth", 700}},
     [](const Settings &s) {
         // cdheight is missing, so reading stops there: fmwidth's stored 700 is ignored and every
         // later size keeps its default.
         EXPECT_EQ(s.cdWidth, 310);
         EXPECT_EQ(s.cdHeight, 290);
         EXPECT_EQ(s.fmWidth, 532);
         EXPECT_EQ(s.fmHeight, 479);
     }},
    {"group_b_ends_at_non_integer", {{"memowidth", "12x"}, {"memoheight", 300}},
     [](const Settings &s) {
         // "12x" is not a whole number, so memoheight's stored 300 is passed over too.
         EXPECT_EQ(s.memoWidth, 229);
         EXPECT_EQ(s.memoHeight, 248);
     }},
    {"groups_are_independent", {{"backcolor", "blue"}, {"cdwidth", 1}, {"cdheight", 2}, {"fmwidth", 3},
                                {"fmheight", 4}, {"memowidth", 5}, {"memoheight", 6}, {"curquer", 14}},
     [](const Settings &s) {
         // An unreadable backcolor stops nothing else: the sizes and curquer are still taken.
         EXPECT_EQ(s.backColor, 0x115511);
         EXPECT_EQ(s.cdWidth, 1);
         EXPECT_EQ(s.fmHeight, 4);
         EXPECT_EQ(s.memoHeight, 6);
         EXPECT_EQ(s.curQuer, 14);
     }},
    {"integer_out_of_32_bits_is_missing", {{"curquer", "4294967296"}},
     [](const Settings &s) { EXPECT_EQ(s.curQuer, -1); }},
    {"printtype_unknown_text_is_word_processor", {{"printtype", "PDF"}},
     [](const Settings &s) { EXPECT_EQ(s.printType, 0); }},
    {"printtype_html_and_oo_any_case", {{"printtype", "html"}},
     [](const Settings &s) { EXPECT_EQ(s.printType, 1); }},
    {"printtype_oo", {{"printtype", "OO"}}, [](const Settings &s) { EXPECT_EQ(s.printType, 2); }},
    {"strength11_exact_11_only", {{"Strength11", "11"}}, [](const Settings &s) { EXPECT_TRUE(s.strength11); }},
    {"strength11_other_text_is_off", {{"Strength11", "XI"}}, [](const Settings &s) { EXPECT_FALSE(s.strength11); }},
    {"flags_compare_without_case", {{"MajorOnly", "yes"}, {"cutdeck", "No"}, {"UseReverse", "YeS"}},
     [](const Settings &s) {
         EXPECT_TRUE(s.majorOnly);
         EXPECT_FALSE(s.cutDeck);
         EXPECT_TRUE(s.useReverse);
     }},
    {"flag_garbage_gives_default", {{"UseTips", "maybe"}, {"drawauto", "1"}},
     [](const Settings &s) {
         // Text that is neither yes nor no leaves the default, even 1 for drawauto: flags are not
         // read as numbers.
         EXPECT_TRUE(s.useTips);
         EXPECT_FALSE(s.drawAuto);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsRead, ::testing::ValuesIn(readCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsTypes, WrongTypedValuesCountAsMissing)
{
    Store store;
    // There is no reread here, so the store hands back the lists themselves rather than text, and
    // a list counts as missing.
    store.settings.setValue(QStringLiteral("language"), QStringList {QStringLiteral("a"), QStringLiteral("b")});
    store.settings.setValue(QStringLiteral("cdwidth"), QStringList {QStringLiteral("1"), QStringLiteral("2")});
    store.settings.setValue(QStringLiteral("cdheight"), 400);
    const Settings s = readSettings(store.settings);
    EXPECT_EQ(s.language, "Russian");
    EXPECT_EQ(s.cdWidth, 200);
    // cdheight's 400 is skipped because cdwidth, earlier in the same group, was missing.
    EXPECT_EQ(s.cdHeight, 290);
}

TEST(SettingsWrite, WritesEveryValueInItsStoredForm)
{
    Store store;
    Settings s;
    s.majorOnly = true;
    s.strength11 = true;
    s.printType = 1;
    s.deckName = QStringLiteral("Amberlune");
    writeSettings(store.settings, s);
    const QStringList expected = {"DeckName", "language", "backcolor", "cdwidth", "cdheight", "fmwidth",
                                  "fmheight", "memowidth", "memoheight", "curquer", "Strength11", "OrvellStyle",
                                  "keepactual", "cut3piles", "cutdeck", "keepstraight", "UseTips", "MajorOnly",
                                  "drawauto", "printtype", "printview", "printschema", "printbigcards",
                                  "printexpl", "UseReverse"};
    // Sorting both lists makes the comparison ignore key order; DeskName is only ever read, never
    // written.
    QStringList keys = store.settings.allKeys();
    keys.sort();
    QStringList want = expected;
    want.sort();
    EXPECT_EQ(keys, want);
    EXPECT_FALSE(keys.contains("DeskName"));
    // Flag forms differ by key: MajorOnly and drawauto are stored upper case and cutdeck lower
    // case; Strength11 is stored as 11 and print type 1 as HTML.
    EXPECT_EQ(store.settings.value("MajorOnly").toString(), "YES");
    EXPECT_EQ(store.settings.value("drawauto").toString(), "NO");
    EXPECT_EQ(store.settings.value("Strength11").toString(), "11");
    EXPECT_EQ(store.settings.value("printtype").toString(), "HTML");
    EXPECT_EQ(store.settings.value("cutdeck").toString(), "yes");

    // A round trip gives the same record.
    const Settings back = readSettings(store.settings);
    EXPECT_EQ(back.deckName, s.deckName);
    EXPECT_TRUE(back.majorOnly && back.strength11);
    EXPECT_EQ(back.printType, 1);
}

TEST(SettingsWrite, UnknownPrintTypeWritesNothing)
{
    Store store;
    Settings s;
    // 7 matches no known print type, so the key is left out entirely.
    s.printType = 7;
    writeSettings(store.settings, s);
    EXPECT_FALSE(store.settings.contains("printtype"));
}

TEST(StatusLabel, GreyOnlyWhenBlueIsStrictlyLargest)
{
    // The byte at bits 16–23 must beat both others: 200 against 100 and 50 gives grey, while 100
    // tied with 100 does not.
    EXPECT_TRUE(statusLabelIsGrey(200 << 16 | 100 << 8 | 50));
    EXPECT_FALSE(statusLabelIsGrey(100 << 16 | 100 << 8 | 50));
    // The default 0x115511 has its middle byte 0x55 largest, so it is not grey.
    EXPECT_FALSE(statusLabelIsGrey(Settings::DefaultBackColor));
}

} // namespace
