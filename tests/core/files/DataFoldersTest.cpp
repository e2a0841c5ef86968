/*
 * Tests how DataFolders lays a writable user folder over a read-only shipped folder. Lookups take
 * the user's file first and fall back to the shipped one. Name lists merge both layers with each
 * name once, and every write, copy and work folder goes into the user's tree. forProgram chooses
 * between a single folder and the two layers from where the program and its data lie. The Layers
 * fixture builds both trees and keeps the shipped one read-only for the test's lifetime.
 */
#include "TestSupport.h"

#include "core/cards/CardText.h"
#include "core/files/DataFolders.h"
#include "core/files/FileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The shipped layer is read-only, as a package installs it (root may still
// write, so the tests also look that nothing there changed).
struct Layers {
    TempBase user;
    TempBase shipped;
    // Members are initialized in declaration order, so user and shipped already exist when this
    // initializer reads their paths. Moving folders above them would read paths of unconstructed
    // members.
    DataFolders folders {user.path() + "/Sorvel", shipped.path()};

    Layers()
    {
        // Spread "Star" and English text 3 exist in both layers, to show the user's copy winning.
        // "Cross" and the Velmora files are shipped only, to show the fallback.
        shipped.write("Pics/Velmora/0.jpg", "shipped picture");
        shipped.write("Pics/Velmora/0.txt", "shipped deck text");
        shipped.write("Langs/English/List.lng", "shipped list\r\n");
        shipped.write("Langs/English/Texts/3.txt", "shipped three");
        shipped.write("Spreads/Star.spread", "shipped star");
        shipped.write("Spreads/Cross.spread", "shipped cross");
        user.write("Sorvel/Spreads/Star.spread", "user star");
        user.write("Sorvel/Spreads/Mine.spread", "mine");
        user.write("Sorvel/Pics/Own/0.jpg", "own deck");
        user.write("Sorvel/Langs/English/Texts/3.txt", "user three");
        // This must follow every shipped write, since the tree cannot be written to afterwards
        // (except by root).
        makeReadOnly(shipped.path());
    }
    // The destructor body runs before the TempBase members are destroyed, so the shipped tree is
    // writable again by the time they go.
    ~Layers() { makeWritable(shipped.path()); }

    static void makeReadOnly(const QString &dir) { walk(dir, 0555, 0444); }
    static void makeWritable(const QString &dir) { walk(dir, 0755, 0644); }
    // Recurses into subfolders and chmods files before changing the folder's own mode.
    static void walk(const QString &dir, mode_t dirMode, mode_t fileMode)
    {
        for (const QFileInfo &e : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (e.isDir())
                walk(e.filePath(), dirMode, fileMode);
            else
                chmod(QFile::encodeName(e.filePath()).constData(), fileMode);
        }
        chmod(QFile::encodeName(dir).constData(), dirMode);
    }
};

QString contents(const QString &path)
{
    return QString::fromUtf8(readTestFile(path));
}

TEST(DataFolderLayers, TheUsersFileWinsAndTheShippedOneFillsIn)
{
    Layers l;
    const struct {
        QString path;
        const char *expected;
    } cases[] = {
        {l.folders.spreadFile("Star"), "user star"},
        {l.folders.spreadFile("Cross"), "shipped cross"},
        {l.folders.cardPicture("Velmora", 0), "shipped picture"},
        {l.folders.cardPicture("Own", 0), "own deck"},
        {l.folders.deckText("Velmora", 0, false), "shipped deck text"},
        {l.folders.interfaceTexts("English"), "shipped list\r\n"},
        {l.folders.packText("English", 3, false), "user three"},
    };
    // The failing path is printed with the message, so a wrong case can be told apart.
    for (const auto &c : cases)
        EXPECT_EQ(contents(c.path), c.expected) << c.path.toStdString();
    // A file in neither layer is looked for, and would be written, in the user's.
    EXPECT_EQ(l.folders.spreadFile("None"), l.user.path() + "/Sorvel/Spreads/None.spread");
}

TEST(DataFolderLayers, ListsAreTheUnionWithTheUsersNamesOnce)
{
    Layers l;
    QStringList spreads = l.folders.spreadNames();
    spreads.sort();
    EXPECT_EQ(spreads, (QStringList {"Cross", "Mine", "Star"}));
    QStringList decks = l.folders.deckNames();
    decks.sort();
    EXPECT_EQ(decks, (QStringList {"Own", "Velmora"}));
    // English exists in both layers but is listed once.
    EXPECT_EQ(l.folders.languages(), QStringList {"English"});
}

TEST(DataFolderLayers, EveryWriteLandsInTheUsersFolder)
{
    Layers l;
    // createWorkFolders makes Saved and Temp under the user's Sorvel folder, checked below.
    l.folders.createWorkFolders();
    EXPECT_TRUE(QFileInfo(l.user.path() + "/Sorvel/Saved").isDir());
    EXPECT_TRUE(QFileInfo(l.user.path() + "/Sorvel/Temp").isDir());

    // An explanation edited for a shipped deck and as the default meaning.
    EXPECT_TRUE(saveCardText(l.folders, "Velmora", "English", 0, false, "edited", true, true));
    EXPECT_EQ(contents(l.user.path() + "/Sorvel/Pics/Velmora/0.txt"), "edited");
    EXPECT_EQ(contents(l.user.path() + "/Sorvel/Langs/English/Texts/0.txt"), "edited");
    // Once a user copy exists, the lookup for the deck text returns it instead of the shipped
    // text.
    EXPECT_EQ(contents(l.folders.deckText("Velmora", 0, false)), "edited");
    // A deck in no layer gets no folder.
    EXPECT_FALSE(saveCardText(l.folders, "Gone", "English", 0, false, "x", true, false));
    EXPECT_FALSE(QFileInfo::exists(l.user.path() + "/Sorvel/Pics/Gone"));

    // A shipped spread is edited as the user's copy.
    EXPECT_EQ(l.folders.writableSpreadFile("Cross"), l.user.path() + "/Sorvel/Spreads/Cross.spread");
    EXPECT_TRUE(l.folders.copySpreadToUser("Cross"));
    EXPECT_EQ(l.folders.spreadFile("Cross"), l.user.path() + "/Sorvel/Spreads/Cross.spread");
    // Opening for ReadWrite succeeds only because the path now lies in the user's layer and not in
    // the read-only shipped one.
    EXPECT_TRUE(QFile(l.folders.spreadFile("Cross")).open(QIODevice::ReadWrite));

    // Nothing in the shipped layer changed.
    EXPECT_EQ(contents(l.shipped.path() + "/Pics/Velmora/0.txt"), "shipped deck text");
    EXPECT_FALSE(QFileInfo::exists(l.shipped.path() + "/Langs/English/Texts/0.txt"));
    l.folders.clearTemp();
}

TEST(DataFolderLayers, TheProgramChoosesOneFolderOrTwoLayers)
{
    TempBase t;
    t.write("build/Langs/English/List.lng", "x");
    t.write("usr/share/sorvel/Langs/English/List.lng", "x");
    t.mkdir("usr/bin");
    t.mkdir("opt/bin");

    // A given base folder is used as it is, minus its trailing slash, with no shipped layer.
    const DataFolders given = DataFolders::forProgram(t.path() + "/given/", t.path() + "/usr/bin", "/home");
    EXPECT_EQ(given.base(), t.path() + "/given");
    EXPECT_TRUE(given.installed().isEmpty());

    // Langs/English/List.lng lies beside the program, so that folder alone is used.
    const DataFolders build = DataFolders::forProgram(QString(), t.path() + "/build", "/home");
    EXPECT_EQ(build.base(), t.path() + "/build");
    EXPECT_TRUE(build.installed().isEmpty());

    // Beside usr/bin there is no data, but usr/share/sorvel holds it. The user layer is then
    // Sorvel under the given data home, and the shipped layer is that installed tree.
    const DataFolders installed = DataFolders::forProgram(QString(), t.path() + "/usr/bin", t.path() + "/data");
    EXPECT_EQ(installed.base(), t.path() + "/data/Sorvel");
    EXPECT_EQ(installed.installed(), t.path() + "/usr/share/sorvel");

    // Neither data beside it nor an installed tree: the folder of the program, as before.
    const DataFolders bare = DataFolders::forProgram(QString(), t.path() + "/opt/bin", "/home");
    EXPECT_EQ(bare.base(), t.path() + "/opt/bin");
    EXPECT_TRUE(bare.installed().isEmpty());
}

} // namespace
