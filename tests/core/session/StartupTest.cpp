/*
 * Tests how a Session starts and ends against a throwaway base folder and an INI QSettings store,
 * along with the DataFolders listings that start-up relies on. startSession fills the session from
 * the folder and the store. endSession writes the session's settings back and clears Temp, and
 * applyDeckChoice reloads deck data while a session runs. Each test builds its own TempBase, so
 * the tests share no state. Where a test calls startSession, it opens the store first.
 */
#include "TestSupport.h"

#include "core/session/Session.h"
#include "core/files/DataFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

TEST(Startup, EmptyBaseGetsSavedAndTempAndDefaults)
{
    TempBase base;
    QSettings store(base.file("store.ini"), QSettings::IniFormat);
    Session session;
    // With nothing in the base folder, start-up creates Saved and Temp itself and falls back to
    // the built-in deck and reading texts.
    startSession(session, base.path(), store);
    EXPECT_TRUE(QFileInfo(base.file("Saved")).isDir());
    EXPECT_TRUE(QFileInfo(base.file("Temp")).isDir());
    EXPECT_EQ(session.readingFolder, base.file("Saved"));
    EXPECT_TRUE(session.spreadNames.isEmpty());
    // With no extra card and the major-arcana option off, the deck holds the full 78 cards.
    EXPECT_EQ(session.deckSize(), 78);
    EXPECT_FALSE(session.hasExtraCard);
    EXPECT_EQ(session.texts.size(), 126);
    EXPECT_FALSE(session.readingNote.isEmpty());
}

TEST(Startup, MissingBaseFolderIsCreatedOrSurvived)
{
    TempBase base;
    const QString deep = base.file("not/there/yet");
    QSettings store(base.file("store.ini"), QSettings::IniFormat);
    Session session;
    // The base path is three levels below an existing folder, so the whole chain has to be made
    // before Temp can exist.
    startSession(session, deep, store);
    EXPECT_TRUE(QFileInfo(deep + "/Temp").isDir());
}

TEST(Startup, SpreadNamesAreSpreadFilesWithoutExtension)
{
    TempBase base;
    // Only the first file counts: notes.txt has another extension, and Cross.spread.bak ends in
    // .bak, not .spread.
    base.write("Spreads/Three Cards.spread", "x");
    base.write("Spreads/notes.txt", "x");
    base.write("Spreads/Cross.spread.bak", "x");
    QStringList names = DataFolders(base.path()).spreadNames();
    EXPECT_EQ(names, QStringList {"Three Cards"});
}

TEST(Startup, ASpreadWithAnUpperCaseExtensionIsListedAndItsFileFound)
{
    TempBase base;
    base.write("Spreads/Upper.SPREAD", "x");
    const DataFolders folders(base.path());
    EXPECT_EQ(folders.spreadNames(), QStringList {"Upper"});
    // An existing file is found whatever the case of its extension, while a name with no file gets
    // the lower-case extension.
    EXPECT_EQ(folders.spreadFile("Upper"), base.file("Spreads/Upper.SPREAD"));
    EXPECT_EQ(folders.spreadFile("New"), base.file("Spreads/New.spread"));
}

TEST(Startup, DecksAreListedInTheUsersCollation)
{
    TempBase base;
    for (const char *deck : {"Zeta", "\xc3\x84gypten", "alpha", "Beta"})
        base.mkdir(QStringLiteral("Pics/") + QString::fromUtf8(deck));
    // The default locale is swapped only around the listing and then put back, so the German
    // collation does not reach later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList decks = DataFolders(base.path()).deckNames();
    QLocale::setDefault(before);
    EXPECT_EQ(decks, (QStringList {QString::fromUtf8("Ägypten"), "alpha", "Beta", "Zeta"})); // Ä sorts as A
}

TEST(Startup, ExtraCardDecidesDeckSize)
{
    TempBase base;
    // A picture numbered 78 in the deck folder is what marks the deck as having an extra card.
    base.write("Pics/Amberlune/78.jpg", makeJpeg(8, 8));
    QSettings store(base.file("store.ini"), QSettings::IniFormat);
    store.setValue("DeckName", "Amberlune");
    store.setValue("MajorOnly", "YES");
    Session session;
    startSession(session, base.path(), store);
    EXPECT_TRUE(session.hasExtraCard);
    // The major arcana alone are 22 cards, and the extra card makes 23.
    EXPECT_EQ(session.deckSize(), 23);
    // The extra card's title sits at index 78, right after the 78 ordinary titles.
    EXPECT_EQ(session.cardTitles.at(78), "The Lantern");
}

TEST(Shutdown, WritesSettingsAndEmptiesTempOfFilesOnly)
{
    TempBase base;
    QSettings store(base.file("store.ini"), QSettings::IniFormat);
    // The store is seeded only under the older DeskName key, so the DeckName read back below
    // proves that the fallback was read and then written out under the current key.
    store.setValue("DeskName", "Amberlune");
    Session session;
    startSession(session, base.path(), store);
    base.write("Temp/report123.html", "x");
    base.write("Temp/.hidden", "x");
    base.write("Temp/pictures/1000.bmp", "x");
    session.settings.majorArcanaOnly = true;
    endSession(session, store);

    QSettings reread(base.file("store.ini"), QSettings::IniFormat);
    EXPECT_EQ(reread.value("DeckName").toString(), "Amberlune");
    EXPECT_EQ(reread.value("MajorOnly").toString(), "YES");
    // Hidden files are cleared as well as visible ones, while the subfolder and its contents are
    // left in place.
    EXPECT_TRUE(QDir(base.file("Temp")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QFileInfo(base.file("Temp/pictures/1000.bmp")).exists());
}

TEST(Shutdown, SettingsThatCannotBeWrittenAreReported)
{
    TempBase base;
    base.write("not-a-folder", "x");
    // The store's path runs through a regular file used as if it were a folder, so the INI cannot
    // be written there.
    QSettings store(base.file("not-a-folder/store.ini"), QSettings::IniFormat);
    Session session;
    startSession(session, base.path(), store);
    session.settings.majorArcanaOnly = true;
    // A failed write is reported through endSession's return value and does not end the session.
    // The same session then saves without trouble to a writable store.
    EXPECT_FALSE(endSession(session, store));

    QSettings good(base.file("store.ini"), QSettings::IniFormat);
    EXPECT_TRUE(endSession(session, good));
}

TEST(DeckChoiceApply, ChoosingADeckReloadsTitlesAndExtraCard)
{
    TempBase base;
    base.write("Pics/Amberlune/78.jpg", makeJpeg(8, 8));
    base.mkdir("Pics/Velmora");
    QSettings store(base.file("store.ini"), QSettings::IniFormat);
    Session session;
    startSession(session, base.path(), store);
    // At start-up the default deck is used, and Amberlune's extra picture plays no part yet.
    EXPECT_FALSE(session.hasExtraCard);

    // Going by the checks that follow, this choice selects Amberlune and turns on the new-age
    // court names and Strength as eleven.
    applyDeckChoice(session, DeckChoice {true, "Amberlune", true, true});
    EXPECT_TRUE(session.hasExtraCard);
    EXPECT_TRUE(session.settings.newAgeCourtNames);
    EXPECT_TRUE(session.settings.strengthIsEleven);
    // The strength-as-eleven option is on, yet title 0 remains the Fool.
    EXPECT_EQ(session.cardTitles.at(0), "0. The Fool");
    // The next reading plays the 79th card; the one on the table keeps its deck.
    EXPECT_EQ(session.deckSize(), 79);

    // With nothing to choose from, OK changes no option but decides the extra card again.
    applyDeckChoice(session, DeckChoice {false, {}, false, false});
    // The empty choice leaves the deck name and the options exactly as the previous choice set
    // them.
    EXPECT_EQ(session.settings.deckName, "Amberlune");
    EXPECT_TRUE(session.settings.newAgeCourtNames);
}

} // namespace

namespace {

// Dates in the interface language's form; a proposed file name follows the
// system's own settings when it has any.
TEST(SessionDates, InTheInterfaceLanguageAndTheSystemsFormForFileNames)
{
    const QDate day(2026, 12, 13);
    const struct {
        const char *language;
        const char *shown;
    } cases[] = {{"Russian", "13.12.2026"}, {"English", "12/13/26"}};
    for (const auto &c : cases) {
        Session session;
        session.settings.language = QString::fromLatin1(c.language);
        EXPECT_EQ(session.shortDate(day), QString::fromLatin1(c.shown)) << c.language;
        // Under the C locale, a file name's date takes the interface language's short form. A
        // locale with its own settings, such as German, uses its own form instead.
        EXPECT_EQ(session.fileNameDate(day, QLocale::c()), QString::fromLatin1(c.shown)) << c.language;
        EXPECT_EQ(session.fileNameDate(day, QLocale(QLocale::German, QLocale::Germany)), "13.12.26") << c.language;
    }
}

} // namespace
