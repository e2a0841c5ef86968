/*
 * Tests how reading a Settings record from a QSettings store treats defaults, fallbacks, value
 * groups, type checks and case. It also checks which keys and text forms writing puts into the
 * store, how the status-label colour test behaves, and how SettingsStore refuses a settings file
 * that is not a plain file of modest size. Most read cases run as one parameterised test: each
 * writes a map of stored values, reads them back through a fresh INI store, and hands the
 * resulting record to a check of its own. Every test uses its own temporary folder.
 */
#include "TestSupport.h"

#include "core/settings/SettingsStore.h"

#include "core/settings/Settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// A temporary folder with an INI store inside it. The folder is declared first, so it exists
// before the store path is built and outlives the store when both are destroyed.
struct Store {
    QTemporaryDir dir;
    QSettings settings {dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat};
};

struct ReadCase {
    const char *name;
    // The raw values written under each key before the read.
    std::map<QString, QVariant> stored;
    // Checks the record that readSettings returns.
    std::function<void(const Settings &)> check;
};

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, FollowsReadRules)
{
    Store store;
    // Values go in with their own QVariant types, and the fresh store below sees them only as INI
    // text.
    for (const auto &[key, value] : GetParam().stored)
        store.settings.setValue(key, value);
    // Without the sync, the second QSettings could open a file that does not yet hold these
    // values.
    store.settings.sync();
    // Read back through a fresh store, as at start-up: INI keeps everything as text.
    QSettings reread(store.dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
    GetParam().check(readSettings(reread));
}

const ReadCase readCases[] = {
    // A name that leads out of Pics or Langs is no deck or language of ours.
    {"deck_name_with_a_path_is_unknown", {{"DeckName", "../X"}, {"language", "a/b"}},
     [](const Settings &s) {
         // A name containing a path separator or a parent-folder step is treated as unknown, so
         // the default deck and language apply.
         EXPECT_EQ(s.deckName, "Velmora");
         EXPECT_EQ(s.language, "Russian");
     }},
    {"deck_name_dot_dot_is_unknown", {{"DeckName", ".."}, {"language", "..\\x"}},
     [](const Settings &s) {
         EXPECT_EQ(s.deckName, "Velmora");
         EXPECT_EQ(s.language, "Russian");
     }},
    {"empty_store_gives_defaults", {}, [](const Settings &s) {
         EXPECT_EQ(s.deckName, "Velmora");
         EXPECT_EQ(s.language, "Russian");
         // Default colour value, stored as a 32-bit integer.
         EXPECT_EQ(s.tableColour, 0x115511);
         EXPECT_EQ(s.cardViewWidth, 532);
         EXPECT_EQ(s.cardViewHeight, 479);
         EXPECT_EQ(s.cardPictureWidth, 200);
         EXPECT_EQ(s.cardPictureHeight, 290);
         EXPECT_EQ(s.explanationWidth, 229);
         EXPECT_EQ(s.explanationHeight, 248);
         EXPECT_EQ(s.querentCard, -1);
         EXPECT_TRUE(s.cutDeck);
         EXPECT_TRUE(s.showSpreadTips);
         EXPECT_TRUE(s.keepNaturalSize);
         EXPECT_TRUE(s.printSpreadView);
         EXPECT_TRUE(s.printExplanations);
         EXPECT_FALSE(s.newAgeCourtNames || s.cutInThreePiles || s.keepReversedUpright || s.majorArcanaOnly || s.strengthIsEleven
                      || s.drawAutomatically || s.printSchematicView || s.printFullSizeCards || s.useReversedCards);
         EXPECT_EQ(s.printFormat, PrintFormat::WordProcessor);
     }},
    {"old_deskname_is_the_fallback", {{"DeckName", ""}, {"DeskName", "Amberlune"}},
     [](const Settings &s) { EXPECT_EQ(s.deckName, "Amberlune"); }},
    {"deckname_wins_over_deskname", {{"DeckName", "Velmora"}, {"DeskName", "Amberlune"}},
     [](const Settings &s) { EXPECT_EQ(s.deckName, "Velmora"); }},
    {"group_a_ends_at_first_missing", {{"cdwidth", 310}, {"fmwidth", 700}},
     [](const Settings &s) {
         // cdwidth is read, but cdheight is missing, so reading stops there and fmwidth's 700 is
         // ignored, even though it was stored.
         EXPECT_EQ(s.cardPictureWidth, 310);
         EXPECT_EQ(s.cardPictureHeight, 290);
         EXPECT_EQ(s.cardViewWidth, 532);
         EXPECT_EQ(s.cardViewHeight, 479);
     }},
    {"group_b_ends_at_non_integer", {{"memowidth", "12x"}, {"memoheight", 300}},
     [](const Settings &s) {
         // The non-integer memowidth ends this group at once, so memoheight's 300 is dropped and
         // both keep their defaults.
         EXPECT_EQ(s.explanationWidth, 229);
         EXPECT_EQ(s.explanationHeight, 248);
     }},
    {"groups_are_independent", {{"backcolor", "blue"}, {"cdwidth", 1}, {"cdheight", 2}, {"fmwidth", 3},
                                {"fmheight", 4}, {"memowidth", 5}, {"memoheight", 6}, {"curquer", 14}},
     [](const Settings &s) {
         // An unreadable backcolor falls back only for itself: the size groups and curquer after
         // it are still read.
         EXPECT_EQ(s.tableColour, 0x115511);
         EXPECT_EQ(s.cardPictureWidth, 1);
         EXPECT_EQ(s.cardViewHeight, 4);
         EXPECT_EQ(s.explanationHeight, 6);
         EXPECT_EQ(s.querentCard, 14);
     }},
    {"integer_out_of_32_bits_is_missing", {{"curquer", "4294967296"}},
     [](const Settings &s) { EXPECT_EQ(s.querentCard, -1); }},
    {"printtype_unknown_text_is_word_processor", {{"printtype", "XPS"}},
     [](const Settings &s) { EXPECT_EQ(s.printFormat, PrintFormat::WordProcessor); }},
    {"printtype_html_and_oo_any_case", {{"printtype", "html"}},
     [](const Settings &s) { EXPECT_EQ(s.printFormat, PrintFormat::Html); }},
    {"printtype_oo", {{"printtype", "OO"}}, [](const Settings &s) { EXPECT_EQ(s.printFormat, PrintFormat::OfficeSuite); }},
    {"printtype_pdf", {{"printtype", "PDF"}}, [](const Settings &s) { EXPECT_EQ(s.printFormat, PrintFormat::Pdf); }},
    {"printtype_printer", {{"printtype", "printer"}}, [](const Settings &s) { EXPECT_EQ(s.printFormat, PrintFormat::Printer); }},
    {"strength11_exact_11_only", {{"Strength11", "11"}}, [](const Settings &s) { EXPECT_TRUE(s.strengthIsEleven); }},
    {"strength11_other_text_is_off", {{"Strength11", "XI"}}, [](const Settings &s) { EXPECT_FALSE(s.strengthIsEleven); }},
    {"flags_compare_without_case", {{"MajorOnly", "yes"}, {"cutdeck", "No"}, {"UseReverse", "YeS"}},
     [](const Settings &s) {
         // YES or NO is matched in any case, so "yes" and "YeS" count as on and "No" as off.
         EXPECT_TRUE(s.majorArcanaOnly);
         EXPECT_FALSE(s.cutDeck);
         EXPECT_TRUE(s.useReversedCards);
     }},
    {"flag_garbage_gives_default", {{"UseTips", "maybe"}, {"drawauto", "1"}},
     [](const Settings &s) {
         // A text other than yes or no gives the flag its default: on for UseTips, off for
         // drawauto, even when the text is "1".
         EXPECT_TRUE(s.showSpreadTips);
         EXPECT_FALSE(s.drawAutomatically);
     }},
};

// Each case's name becomes its test name, so a failure names the rule that broke.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsRead, ::testing::ValuesIn(readCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsTypes, WrongTypedValuesCountAsMissing)
{
    Store store;
    // A list stored under a key that should hold one value counts as missing.
    store.settings.setValue(QStringLiteral("language"), QStringList {QStringLiteral("a"), QStringLiteral("b")});
    store.settings.setValue(QStringLiteral("cdwidth"), QStringList {QStringLiteral("1"), QStringLiteral("2")});
    store.settings.setValue(QStringLiteral("cdheight"), 400);
    const Settings s = readSettings(store.settings);
    EXPECT_EQ(s.language, "Russian");
    EXPECT_EQ(s.cardPictureWidth, 200);
    // Since cdwidth holds a list, the group stops at it, so cdheight's integer 400 is never read
    // and 290 stays.
    EXPECT_EQ(s.cardPictureHeight, 290);
}

TEST(SettingsWrite, WritesEveryValueInItsStoredForm)
{
    Store store;
    Settings s;
    s.majorArcanaOnly = true;
    s.strengthIsEleven = true;
    s.printFormat = PrintFormat::Html;
    s.deckName = QStringLiteral("Amberlune");
    writeSettings(store.settings, s);
    const QStringList expected = {"DeckName", "language", "backcolor", "cdwidth", "cdheight", "fmwidth",
                                  "fmheight", "memowidth", "memoheight", "curquer", "Strength11", "OrvellStyle",
                                  "keepactual", "cut3piles", "cutdeck", "keepstraight", "UseTips", "MajorOnly",
                                  "drawauto", "printtype", "printview", "printschema", "printbigcards",
                                  "printexpl", "UseReverse", "AskSaveReading", "FitSpread", "LibraryWidth",
                                  "LibraryHeight"};
    // Both lists are sorted before the comparison, so the order in which allKeys returns keys does
    // not matter.
    QStringList keys = store.settings.allKeys();
    keys.sort();
    QStringList want = expected;
    want.sort();
    EXPECT_EQ(keys, want);
    // The older key is only ever read as a fallback and is never written back.
    EXPECT_FALSE(keys.contains("DeskName"));
    EXPECT_EQ(store.settings.value("MajorOnly").toString(), "YES");
    EXPECT_EQ(store.settings.value("drawauto").toString(), "NO");
    EXPECT_EQ(store.settings.value("Strength11").toString(), "11");
    EXPECT_EQ(store.settings.value("printtype").toString(), "HTML");
    // The case of a flag's text depends on the key: MajorOnly gets "YES", while cutdeck gets
    // "yes".
    EXPECT_EQ(store.settings.value("cutdeck").toString(), "yes");

    // A round trip gives the same record.
    const Settings back = readSettings(store.settings);
    EXPECT_EQ(back.deckName, s.deckName);
    EXPECT_TRUE(back.majorArcanaOnly && back.strengthIsEleven);
    EXPECT_EQ(back.printFormat, PrintFormat::Html);
}

TEST(SettingsWrite, UnknownPrintTypeWritesNothing)
{
    Store store;
    Settings s;
    // A value outside the named print formats.
    s.printFormat = PrintFormat(7);
    writeSettings(store.settings, s);
    EXPECT_FALSE(store.settings.contains("printtype"));
}

TEST(StatusLabel, GreyOnlyWhenBlueIsStrictlyLargest)
{
    // Packs a colour as 0x00BBGGRR, with red in the low byte. For example, colour(50, 100, 200)
    // gives 200 << 16 | 100 << 8 | 50.
    auto colour = [](int red, int green, int blue) { return qint32(blue << 16 | green << 8 | red); };
    const struct {
        qint32 colour;
        bool grey;
    } cases[] = {
        {colour(50, 100, 200), true},
        {colour(50, 100, 100), false},  // blue only equals green
        {colour(100, 50, 100), false},  // blue only equals red
        {colour(100, 100, 100), false},
        {colour(100, 100, 101), true},
        {Settings::DefaultTableColour, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(statusLabelIsGrey(c.colour), c.grey) << c.colour;
}

} // namespace

namespace {

// A settings file that is no regular file of a sane size is neither read (a FIFO
// would hang the start) nor written over: the run keeps a store of its own.
TEST(SettingsStoreFile, AFileThatIsNoSettingsFileIsLeftAlone)
{
    TempBase config;
    const QString file = config.file("Kerrowan/Vadir.conf");
    EXPECT_TRUE(SettingsStore::userFile().endsWith("/Kerrowan/Vadir.conf"));
    {
        SettingsStore missing(file);
        // A file that does not exist yet is not refused, since it can be created.
        EXPECT_TRUE(missing.refusedFile().isEmpty());
    }
    QDir().mkpath(config.file("Kerrowan"));
    // A FIFO in place of the settings file; opening it for reading would block.
    ASSERT_EQ(mkfifo(file.toLocal8Bit().constData(), 0600), 0);
    {
        SettingsStore store(file);
        // refusedFile reports the path it would not use. Writes and reads still go through a store
        // the run keeps for itself, which is why cutdeck reads back as off.
        EXPECT_EQ(store.refusedFile(), file);
        store.settings().setValue("cutdeck", "no");
        store.settings().sync();
        EXPECT_EQ(readSettings(store.settings()).cutDeck, false);
    }
    EXPECT_FALSE(QFileInfo(file).isFile()); // still the FIFO
    QFile::remove(file);
    // A file one byte over the limit is rejected on its size alone, whatever it contains.
    config.write("Kerrowan/Vadir.conf", QByteArray(SettingsStore::MaxFileSize + 1, '#'));
    EXPECT_FALSE(SettingsStore::usable(file));
    config.write("Kerrowan/Vadir.conf", "[General]\ncutdeck=no\n");
    EXPECT_TRUE(SettingsStore::usable(file));
    SettingsStore used(file);
    EXPECT_TRUE(used.refusedFile().isEmpty());
    // A small, valid INI file is both usable and read, so its cutdeck=no comes through.
    EXPECT_FALSE(readSettings(used.settings()).cutDeck);
}

} // namespace
