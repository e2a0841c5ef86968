/*
 * Checks start-up and shut-down against a temporary data folder holding only the files each test
 * needs. initialiseState creates folders, reads settings and loads titles and texts. shutDownState
 * writes settings back and clears temporary files. applyDeckChoice changes deck options on a
 * running state.
 */
#include "TestSupport.h"

#include "app/AppState.h"
#include "app/DataFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

TEST(Startup, EmptyBaseGetsSavedAndTempAndDefaults)
{
    TempBase base;
    QSettings store(base.file("store.ini"), QSettings::IniFormat);
    AppState state;
    // An empty folder and store give the defaults: no spreads, a 78-card deck with no extra card,
    // and readings kept in Saved.
    initialiseState(state, base.path(), store);
    EXPECT_TRUE(QFileInfo(base.file("Saved")).isDir());
    EXPECT_TRUE(QFileInfo(base.file("Temp")).isDir());
    EXPECT_EQ(state.readingFolder, base.file("Saved"));
    EXPECT_TRUE(state.spreadList.isEmpty());
    EXPECT_EQ(state.deckSize, 78);
    EXPECT_FALSE(state.hasExtraCard);
    EXPECT_EQ(state.texts.size(), 126);
    EXPECT_FALSE(state.readingNote.isEmpty());
}

TEST(Startup, MissingBaseFolderIsCreatedOrSurvived)
{
    TempBase base;
    const QString deep = base.file("not/there/yet");
    QSettings store(base.file("store.ini"), QSettings::IniFormat);
    AppState state;
    // The base does not exist at all, yet start-up still leaves a Temp folder under it.
    initialiseState(state, deep, store);
    EXPECT_TRUE(QFileInfo(deep + "/Temp").isDir());
}

TEST(Startup, SpreadNamesAreSpreadFilesWithoutExtension)
{
    TempBase base;
    base.write("Spreads/Three Cards.spread", "x");
    base.write("Spreads/notes.txt", "x");
    // Only names ending in exactly .spread count, so the .bak copy is left out.
    base.write("Spreads/Cross.spread.bak", "x");
    QStringList names = DataFolders::listSpreadNames(base.path());
    EXPECT_EQ(names, QStringList {"Three Cards"});
}

TEST(Startup, ExtraCardDecidesDeckSize)
{
    TempBase base;
    // A picture numbered 78 in the deck's folder marks the extra card; with MajorOnly, 22 majors
    // plus that card give 23.
    base.write("Pics/Amberlune/78.jpg", makeJpeg(8, 8));
    QSettings store(base.file("store.ini"), QSettings::IniFormat);
    store.setValue("DeckName", "Amberlune");
    store.setValue("MajorOnly", "YES");
    AppState state;
    initialiseState(state, base.path(), store);
    EXPECT_TRUE(state.hasExtraCard);
    EXPECT_EQ(state.deckSize, 23);
    EXPECT_EQ(state.cardTitles.at(78), "The Lantern");
}

TEST(Shutdown, WritesSettingsAndEmptiesTempOfFilesOnly)
{
    TempBase base;
    QSettings store(base.file("store.ini"), QSettings::IniFormat);
    // Only the old DeskName key is stored, and shutdown writes its value under DeckName.
    store.setValue("DeskName", "Amberlune");
    AppState state;
    initialiseState(state, base.path(), store);
    base.write("Temp/report123.html", "x");
    base.write("Temp/.hidden", "x");
    // The file in a subfolder stays: only files directly in Temp are removed, hidden ones
    // included.
    base.write("Temp/pictures/1000.bmp", "x");
    state.settings.majorOnly = true;
    shutDownState(state, store);

    QSettings reread(base.file("store.ini"), QSettings::IniFormat);
    EXPECT_EQ(reread.value("DeckName").toString(), "Amberlune");
    EXPECT_EQ(reread.value("MajorOnly").toString(), "YES");
    EXPECT_TRUE(QDir(base.file("Temp")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QFileInfo(base.file("Temp/pictures/1000.bmp")).exists());
}

TEST(DeckChoiceApply, ChoosingADeckReloadsTitlesAndExtraCard)
{
    TempBase base;
    base.write("Pics/Amberlune/78.jpg", makeJpeg(8, 8));
    base.mkdir("Pics/Velmora");
    QSettings store(base.file("store.ini"), QSettings::IniFormat);
    AppState state;
    initialiseState(state, base.path(), store);
    EXPECT_FALSE(state.hasExtraCard);

    // This choice turns on orvellStyle and strength11 and reloads titles and the extra card for
    // Amberlune, which has a picture 78.
    applyDeckChoice(state, DeckChoice {true, "Amberlune", true, true});
    EXPECT_TRUE(state.hasExtraCard);
    EXPECT_TRUE(state.settings.orvellStyle);
    EXPECT_TRUE(state.settings.strength11);
    EXPECT_EQ(state.cardTitles.at(0), "0. The Fool");
    // The reading on the table keeps its size until the next reading starts.
    EXPECT_EQ(state.deckSize, 78);

    // With nothing to choose from, OK changes no option but decides the extra card again.
    applyDeckChoice(state, DeckChoice {false, {}, false, false});
    // deckName and orvellStyle keep what the previous choice set.
    EXPECT_EQ(state.settings.deckName, "Amberlune");
    EXPECT_TRUE(state.settings.orvellStyle);
}

} // namespace
