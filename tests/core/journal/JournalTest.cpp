/*
 * Tests the reading journal from the bytes of one saved reading up to searches and statistics over
 * many readings. readJournalRecord splits a file's bytes into spread, cards, reversals and
 * comments, using a catalogue of spread names and position counts. JournalIndex keeps those
 * records in an SQLite file: refresh walks a folder and reports how many files were added,
 * changed, removed or left alone, records() lists what is stored, and search() returns ids. The
 * index tests write readings with savedReading under a TempBase folder, then damage, lock or
 * starve the database file to show that every run still lists each reading.
 */
#include "TestSupport.h"

#include "core/files/ReadingFile.h"
#include "core/journal/JournalIndex.h"
#include "core/journal/JournalRecord.h"
#include "core/journal/JournalStatistics.h"

#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlDatabase>

#include <cstdlib>
#include <latch>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Names and position counts pair up by place: "Three Cards" has three positions, "Love" two and
// the third name two. Every test here reads with this catalogue unless a step swaps in another.
const SpreadCatalogue Spreads {{QStringLiteral("Three Cards"), QStringLiteral("Love"), QStringLiteral("Любовь")},
                               {3, 2, 2}};


// The file has to be open before setFileTime can stamp it. A failing ASSERT here leaves only this
// helper, so the calling test goes on.
void setTime(const QString &file, const QString &isoDate)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::fromString(isoDate, Qt::ISODate), QFileDevice::FileModificationTime));
}

// Gives the milliseconds since the epoch that JournalFilter's from and to are compared with in the
// date-range case.
qint64 msOf(const QString &isoDate)
{
    return QDateTime::fromString(isoDate, Qt::ISODate).toMSecsSinceEpoch();
}

} // namespace

// Each case sets out the exact fields a record must have. On every damaged case the cards,
// reversals and comments come back empty, whatever part of the file could still be read.
TEST(JournalRecordReading, SplitsPositionsFromCommentsByTheSpread)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool damaged;
        QString spread;
        QVector<int> cards;
        QVector<bool> reversed;
        QString comments;
    };
    // The trailing {40} marks card 40 as reversed, which is why the expected reversals are {false,
    // true, false}. The comment's CRLF comes back as a plain LF.
    const QByteArray good = savedReading(QStringLiteral("Three Cards"), {5, 40, 0}, QStringLiteral("12\r\nAbout work"), {40});
    // The damaged cases fail at different points. The empty file has no marker. "deck size 50" has
    // a marker and nothing else that holds up. The first 200 bytes of a good file still give the
    // spread name but not all of its cards. A file with two cards is too short for a
    // three-position spread.
    const Case cases[] = {
        // The comment "12" is not a fourth position: the spread has three.
        {"installed spread", good, false, QStringLiteral("Three Cards"), {5, 40, 0}, {false, true, false},
         QStringLiteral("12\nAbout work")},
        {"name in another case", savedReading(QStringLiteral("LOVE"), {1, 2}, QString()), false, QStringLiteral("Love"),
         {1, 2}, {false, false}, QString()},
        // Without the spread the card lines before the comments are its positions.
        {"spread not installed", savedReading(QStringLiteral("Celtic Cross"), {7, 8, 78}, QStringLiteral("Hello\r\n3")),
         false, QStringLiteral("Celtic Cross"), {7, 8, 78}, {false, false, false}, QStringLiteral("Hello\n3")},
        {"empty file", QByteArray(), true, QString(), {}, {}, QString()},
        {"deck size 50", QByteArray(ReadingFile::Marker) + QByteArray("50\r\n"), true, QString(), {}, {}, QString()},
        {"deck cut short", good.left(200), true, QStringLiteral("Three Cards"), {}, {}, QString()},
        {"a position missing", savedReading(QStringLiteral("Three Cards"), {5, 40}, QString()), true,
         QStringLiteral("Three Cards"), {}, {}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Language and catalogue stay fixed, so only the bytes differ between cases.
        const JournalRecord r = readJournalRecord(c.bytes, QStringLiteral("English"), Spreads);
        EXPECT_EQ(r.damaged, c.damaged);
        EXPECT_EQ(r.spread, c.spread);
        EXPECT_EQ(r.cards, c.cards);
        EXPECT_EQ(r.reversed, c.reversed);
        EXPECT_EQ(r.comments, c.comments);
    }
    JournalRecord r;
    // firstCommentLine skips the empty and blank lines and trims the spaces around the first line
    // that has text.
    r.comments = QStringLiteral("\n  \n  First thought \nsecond");
    EXPECT_EQ(r.firstCommentLine(), QStringLiteral("First thought"));
}

TEST(JournalRecordReading, TheIndexKeepsEveryCardItCanHold)
{
    // The index stores the cards as words; 78 is the 79th card, The Lantern.
    const QVector<int> cards {0, 21, 22, 77, 78};
    const QVector<bool> reversed {false, true, false, true, true};
    QVector<int> backCards;
    QVector<bool> backReversed;
    // A full round trip through the index's word form has to give back every card and orientation,
    // the highest card 78 included.
    cardsFromText(cardsToText(cards, reversed), backCards, backReversed);
    EXPECT_EQ(backCards, cards);
    EXPECT_EQ(backReversed, reversed);
    // Words that name no card are left out.
    cardsFromText(QStringLiteral("c79u c-1r x5u c5 c12r"), backCards, backReversed);
    EXPECT_EQ(backCards, QVector<int> {12});
    EXPECT_EQ(backReversed, QVector<bool> {true});
}

// SetUp gives each test four files. Two are good readings, one of them in a subfolder. One has the
// "!updatedformat!" start but no reading after it, so it is listed as damaged. notes.txt never
// appears in any listing, because only .reading files are indexed.
class JournalIndexTest : public ::testing::Test {
protected:
    TempBase base;
    QString saved() const { return base.file(QStringLiteral("Saved")); }
    QString database() const { return base.file(QStringLiteral("journal.sqlite")); }

    void SetUp() override
    {
        base.write(QStringLiteral("Saved/a.reading"), savedReading(QStringLiteral("Three Cards"), {1, 2, 3}, QStringLiteral("First")));
        base.write(QStringLiteral("Saved/2025/b.reading"), savedReading(QStringLiteral("Love"), {4, 5}, QStringLiteral("Second")));
        base.write(QStringLiteral("Saved/broken.reading"), QByteArray("!updatedformat!garbage"));
        base.write(QStringLiteral("Saved/notes.txt"), QByteArray("not a reading"));
    }

    // Sorting makes the comparison independent of the order records() returns. " (damaged)" is
    // added so a step can check both the path and the damage flag in one string.
    static QStringList paths(const QVector<JournalRecord> &records)
    {
        QStringList list;
        for (const JournalRecord &r : records)
            list << r.path + (r.damaged ? QStringLiteral(" (damaged)") : QString());
        list.sort();
        return list;
    }
};

TEST_F(JournalIndexTest, FollowsTheFilesAddedChangedAndRemoved)
{
    // The database path lies in a writable folder, so the index has to live on disk and not in
    // memory.
    JournalIndex index(database());
    ASSERT_FALSE(index.inMemory());
    struct Step {
        const char *name;
        std::function<void()> change;
        SpreadCatalogue spreads;
        int added, changed, removed, unchanged;
        QStringList listed;
    };
    // The names are the same, but "Love" now has four positions, so the same bytes split
    // differently.
    const SpreadCatalogue fourCardLove {Spreads.names(), {3, 4, 2}};
    // Steps run in order against one index. Third step: a.reading rewritten counts as changed,
    // c.reading as added, broken.reading as removed and 2025/b.reading as unchanged, which gives
    // 1, 1, 1, 1. Fourth step: no file is touched, but both "Love" readings count as changed and
    // now lack a position, so they come out damaged.
    const Step steps[] = {
        {"first look", [] {}, Spreads, 3, 0, 0, 0,
         {"2025/b.reading", "a.reading", "broken.reading (damaged)"}},
        {"nothing changed", [] {}, Spreads, 0, 0, 0, 3, {"2025/b.reading", "a.reading", "broken.reading (damaged)"}},
        {"a file rewritten, one added, one deleted",
         [this] {
             base.write(QStringLiteral("Saved/a.reading"), savedReading(QStringLiteral("Three Cards"), {1, 2, 3}, QStringLiteral("Longer now")));
             base.write(QStringLiteral("Saved/c.reading"), savedReading(QStringLiteral("Love"), {9, 10}, QString()));
             QFile::remove(saved() + QStringLiteral("/broken.reading"));
         },
         Spreads, 1, 1, 1, 1, {"2025/b.reading", "a.reading", "c.reading"}},
        // The same bytes split otherwise once "Love" has four positions: both of its readings are read again.
        {"a spread's positions changed", [] {}, fourCardLove, 0, 2, 0, 1,
         {"2025/b.reading (damaged)", "a.reading", "c.reading (damaged)"}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        // Each refresh compares the folder with what the previous refresh stored. That is why
        // "nothing changed" reports all three files as unchanged.
        const auto update = index.refresh(saved(), QStringLiteral("English"), s.spreads);
        ASSERT_TRUE(update);
        EXPECT_EQ(update->added, s.added);
        EXPECT_EQ(update->changed, s.changed);
        EXPECT_EQ(update->removed, s.removed);
        EXPECT_EQ(update->unchanged, s.unchanged);
        EXPECT_EQ(paths(index.records()), s.listed);
    }
    // A changed file must be read again, not just marked: its stored comments are the new ones.
    const auto records = index.records();
    const auto a = std::find_if(records.begin(), records.end(), [](const auto &r) { return r.path == "a.reading"; });
    ASSERT_NE(a, records.end());
    EXPECT_EQ(a->comments, QStringLiteral("Longer now"));
}

TEST_F(JournalIndexTest, TheIndexIsOnlyACache)
{
    {
        // The inner scope closes the index before it is reopened below.
        JournalIndex index(database());
        ASSERT_TRUE(index.refresh(saved(), QStringLiteral("English"), Spreads));
    }
    {
        // Opened again it lists at once, before any refresh.
        JournalIndex index(database());
        // Three records straight from the file show that a refresh stores the records themselves,
        // not only a list of file names.
        EXPECT_EQ(index.records().size(), 3);
    }
    // Both the foreign bytes and the empty file must be rebuilt into an index on disk. A refresh
    // then finds every reading as new.
    for (const QByteArray &garbage : {QByteArray("this is not a database at all"), QByteArray()}) {
        // A write-ahead log left by the earlier index would otherwise sit beside the replaced
        // file.
        QFile::remove(database() + QStringLiteral("-wal"));
        base.write(QStringLiteral("journal.sqlite"), garbage);
        JournalIndex index(database());
        EXPECT_FALSE(index.inMemory());
        const auto update = index.refresh(saved(), QStringLiteral("English"), Spreads);
        ASSERT_TRUE(update);
        EXPECT_EQ(update->added, 3);
    }
    // An index whose version is right but whose insides are not is a damaged cache too.
    const struct {
        const char *what;
        const char *damage; // SQL run on a good index
    } damaged[] = {
        {"the full-text table dropped", "DROP TABLE readings_text"},
        {"a file listed twice", "INSERT INTO readings(path, size, modified, positions, damaged, deck, spread, cards, "
                                "comments) SELECT path, size, modified, positions, damaged, deck, spread, cards, "
                                "comments FROM readings LIMIT 1"},
        {"a column missing", "ALTER TABLE readings DROP COLUMN comments"},
        // The id then no longer names a row, so a refresh can neither replace nor remove one.
        {"the id no longer the row's number",
         "PRAGMA writable_schema = ON;UPDATE sqlite_master SET sql = replace(sql, 'PRIMARY KEY', 'PRIMfRY KEY') "
         "WHERE name = 'readings'"},
    };
    // Each damage starts from a fresh, good index, so only one kind of damage is present at a
    // time.
    for (const auto &d : damaged) {
        SCOPED_TRACE(d.what);
        QFile::remove(database());
        QFile::remove(database() + QStringLiteral("-wal"));
        {
            JournalIndex index(database());
            ASSERT_TRUE(index.refresh(saved(), QStringLiteral("English"), Spreads));
        }
        {
            // The damage goes through a separately named connection. It is opened and closed in
            // its own scope before JournalIndex touches the same file.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
            db.setDatabaseName(database());
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // The statements are split on ';' and run one by one, because exec is handed a single
            // statement at a time. finish releases each one before the next.
            for (const QString &statement : QString::fromLatin1(d.damage).split(QLatin1Char(';'))) {
                ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
                q.finish();
            }
            db.close();
        }
        // The connection can only be removed once its QSqlDatabase handle has gone out of scope.
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));
        JournalIndex index(database());
        EXPECT_FALSE(index.inMemory());
        const auto update = index.refresh(saved(), QStringLiteral("English"), Spreads);
        ASSERT_TRUE(update);
        EXPECT_EQ(index.records().size(), 3);
        // "second" appears only in b.reading's comments. Finding it shows that the full-text part
        // was rebuilt as well as the table of readings.
        JournalFilter words;
        words.text = QStringLiteral("second");
        EXPECT_EQ(index.search(words).size(), 1);
    }
    // Pages that do not read under a right header.
    {
        QFile::remove(database() + QStringLiteral("-wal"));
        {
            JournalIndex index(database());
            ASSERT_TRUE(index.refresh(saved(), QStringLiteral("English"), Spreads));
        }
        QFile file(database());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The file must reach past a second 4096-byte page, so the overwrite below damages more
        // than the first page.
        ASSERT_GT(file.size(), 8192);
        file.seek(4096);
        // Everything after the first 4096 bytes becomes one repeated byte. The first page, which
        // holds the header, stays intact.
        file.write(QByteArray(int(file.size()) - 4096, '\x5a'));
        file.close();
        QFile::remove(database() + QStringLiteral("-wal"));
        JournalIndex index(database());
        ASSERT_TRUE(index.refresh(saved(), QStringLiteral("English"), Spreads));
        EXPECT_EQ(index.records().size(), 3);
    }
    // A sound index that cannot be written (another user's) is left as it is, and
    // the run keeps one in memory that lists every reading, the new ones too.
    {
        QFile::remove(database() + QStringLiteral("-wal"));
        {
            JournalIndex index(database());
            ASSERT_TRUE(index.refresh(saved(), QStringLiteral("English"), Spreads));
        }
        const QByteArray before = readTestFile(database());
        // chattr +i makes the file immutable. The command's error output is silenced.
        const QString lock = QStringLiteral("chattr +i '%1' 2>/dev/null").arg(database());
        // This only succeeds where the run may set that flag. Elsewhere the whole section is
        // skipped rather than failing.
        if (std::system(lock.toLocal8Bit().constData()) == 0) {
            base.write(QStringLiteral("Saved/new.reading"), savedReading(QStringLiteral("Love"), {6, 7}, QStringLiteral("New")));
            {
                JournalIndex index(database());
                EXPECT_TRUE(index.unwritable());
                EXPECT_TRUE(index.inMemory());
                ASSERT_TRUE(index.refresh(saved(), QStringLiteral("English"), Spreads));
                // Four records: the three already indexed plus new.reading, kept only in memory.
                EXPECT_EQ(index.records().size(), 4);
            }
            std::system(QStringLiteral("chattr -i '%1'").arg(database()).toLocal8Bit().constData());
            // Even with the flag lifted, the file's bytes match those read before the locked run,
            // so nothing was written to it.
            EXPECT_EQ(readTestFile(database()), before);
            // The extra reading is removed so the later sections still expect three records.
            QFile::remove(base.file(QStringLiteral("Saved/new.reading")));
        }
    }
    // A full disk proves nothing against a good index: it is kept, and this run
    // lists the readings from memory.
    {
        QFile::remove(database() + QStringLiteral("-wal"));
        {
            JournalIndex index(database());
            ASSERT_TRUE(index.refresh(saved(), QStringLiteral("English"), Spreads));
        }
        // Only the main file is compared below, so its shared-memory companion is deleted too.
        QFile::remove(database() + QStringLiteral("-shm"));
        const QByteArray before = readTestFile(database());
        {
            // For the life of full, the index is expected to find the file unwritable and to fall
            // back to memory.
            const FileSizeLimit full(1);
            JournalIndex index(database());
            EXPECT_TRUE(index.inMemory());
            EXPECT_TRUE(index.unwritable());
            ASSERT_TRUE(index.refresh(saved(), QStringLiteral("English"), Spreads));
            EXPECT_EQ(index.records().size(), 3);
        }
        EXPECT_EQ(readTestFile(database()), before);
        // Reopened without the limit, the untouched file is used from disk again and still lists
        // the three readings.
        JournalIndex index(database());
        EXPECT_FALSE(index.inMemory());
        EXPECT_EQ(index.records().size(), 3);
    }
    // A database that cannot be made still gives a journal, kept in memory.
    JournalIndex nowhere(base.file(QStringLiteral("no/such/folder/journal.sqlite")));
    EXPECT_TRUE(nowhere.inMemory());
    ASSERT_TRUE(nowhere.refresh(saved(), QStringLiteral("English"), Spreads));
    EXPECT_EQ(nowhere.records().size(), 3);
}

TEST_F(JournalIndexTest, TwoRefreshesAtOnceListEachFileOnce)
{
    // 600 readings give the two refreshes a long overlap. Cards are taken modulo 78 so each stays
    // within the deck.
    for (int i = 0; i < 600; ++i)
        base.write(QStringLiteral("Saved/many/%1.reading").arg(i), savedReading(QStringLiteral("Love"), {i % 78, 5}, QString()));
    // Two windows (two programs, each with its own connection) open their journals
    // together, the first time: both make the index, then both read the files.
    std::latch ready(2);
    // The latch holds each side until both have arrived. The two JournalIndex objects are then
    // built and refreshed at the same moment, each with its own connection to the same file.
    auto refresh = [this, &ready] {
        ready.arrive_and_wait();
        JournalIndex index(database());
        EXPECT_FALSE(index.inMemory());
        EXPECT_TRUE(index.refresh(saved(), QStringLiteral("English"), Spreads));
    };
    std::thread other(refresh);
    refresh();
    other.join();
    JournalIndex index(database());
    // 600 new readings plus the three from SetUp: a file indexed by both refreshes would push the
    // count above 603.
    EXPECT_EQ(index.records().size(), 603);
}

TEST(JournalSearch, TextCardSpreadAndDateFilters)
{
    TempBase base;
    struct File {
        QString name;
        QString spread;
        QVector<int> cards;
        // These are card numbers, not flags: each listed card is saved as reversed.
        QVector<int> reversed;
        QString comments;
        QString date;
    };
    const File files[] = {
        {"work.reading", "Three Cards", {0, 22, 40}, {22}, "Promotion at work?", "2025-01-10T10:00:00Z"},
        {"love.reading", "Love", {6, 40}, {}, "Café meeting with Anna", "2025-03-05T10:00:00Z"},
        {"ru.reading", "Любовь", {6, 50}, {6}, "ЛЮБОВЬ и работа", "2025-06-01T10:00:00Z"},
        {"old.reading", "Three Cards", {1, 2, 3}, {}, "work \"quoted\"", "2024-12-31T10:00:00Z"},
        {"yo.reading", "Love", {7, 8}, {}, "Ёлка и ёж", "2024-11-01T10:00:00Z"},
    };
    // Each file gets its own modification time. The dates alone give the expected newest-first
    // order: ru, love, work, old, yo.
    for (const File &f : files) {
        base.write("Saved/" + f.name, savedReading(f.spread, f.cards, f.comments, f.reversed));
        setTime(base.file("Saved/" + f.name), f.date);
    }
    JournalIndex index(base.file(QStringLiteral("journal.sqlite")));
    ASSERT_TRUE(index.refresh(base.file(QStringLiteral("Saved")), QStringLiteral("English"), Spreads));
    QHash<qint64, QString> names;
    // search returns ids, so this map turns them back into paths for comparison.
    for (const JournalRecord &r : index.records())
        names[r.id] = r.path;

    using O = JournalFilter::Orientation;
    struct Case {
        const char *name;
        JournalFilter filter;
        QStringList found; // newest first
    };
    // Each helper sets one field and leaves the rest of the filter at its defaults.
    const auto text = [](const char *t) { JournalFilter f; f.text = QString::fromUtf8(t); return f; };
    const auto card = [](int c, O o) { JournalFilter f; f.card = c; f.orientation = o; return f; };
    JournalFilter spread;
    spread.spread = QStringLiteral("Three Cards");
    JournalFilter in2025;
    // The range runs from the start of January to the end of May 2025. It takes in work (January)
    // and love (March), and leaves out ru (June) and the two 2024 files.
    in2025.from = msOf(QStringLiteral("2025-01-01T00:00:00Z"));
    in2025.to = msOf(QStringLiteral("2025-05-31T23:59:59Z"));
    // Card 40 either way matches love and work. Adding "cafe" then narrows that to love alone.
    JournalFilter combined = card(40, O::Either);
    combined.text = QStringLiteral("cafe");
    // Text search matches word prefixes, and every word given must match. It ignores letter case
    // and accents, and treats е and ё as one letter. It also looks at the spread name and the file
    // name. Card 22 is reversed in work.reading, so an upright search for it finds nothing. Card 6
    // is upright in love and reversed in ru.
    const Case cases[] = {
        {"everything, newest first", JournalFilter {},
         {"ru.reading", "love.reading", "work.reading", "old.reading", "yo.reading"}},
        {"word prefix in comments", text("promo"), {"work.reading"}},
        {"a word of two", text("work"), {"work.reading", "old.reading"}},
        {"every word must match", text("work promotion"), {"work.reading"}},
        {"accents ignored", text("cafe"), {"love.reading"}},
        {"Cyrillic in any case", text("любовь"), {"ru.reading"}},
        {"е finds ё", text("елка"), {"yo.reading"}},
        {"е finds ё in a short word", text("еж"), {"yo.reading"}},
        {"ё finds ё", text("ёлка"), {"yo.reading"}},
        {"capital Е finds ё", text("ЕЛКА ЁЖ"), {"yo.reading"}},
        {"spread name", text("three"), {"work.reading", "old.reading"}},
        {"file name", text("old"), {"old.reading"}},
        {"quotes and signs are plain text", text("\"quoted\" -"), {"old.reading"}},
        {"no match", text("zebra"), {}},
        {"card either way", card(40, O::Either), {"love.reading", "work.reading"}},
        {"card reversed", card(6, O::Reversed), {"ru.reading"}},
        {"card upright", card(6, O::Upright), {"love.reading"}},
        {"reversed card never upright", card(22, O::Upright), {}},
        {"spread", spread, {"work.reading", "old.reading"}},
        {"date range", in2025, {"love.reading", "work.reading"}},
        {"text and card", combined, {"love.reading"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList found;
        // Order matters: found has to match the newest-first list exactly, not just contain the
        // same paths.
        for (qint64 id : index.search(c.filter))
            found << names.value(id);
        EXPECT_EQ(found, c.found);
    }
}

TEST(JournalStatisticsTest, CountsCardsReversalsAndSuits)
{
    // Each record is built with only the fields the statistics read.
    auto record = [](QVector<int> cards, QVector<bool> reversed, bool damaged = false) {
        JournalRecord r;
        r.cards = cards;
        r.reversed = reversed;
        r.damaged = damaged;
        return r;
    };
    // 0 Fool, 22 Ace of Wands, 36 Ace of Cups, 63 King of Swords, 77 King of Pentacles, 78 the 79th card.
    const JournalRecord records[] = {
        record({0, 22, 36}, {true, false, false}),
        record({0, 63, 77, 78}, {false, true, false, false}),
        record({5, 5, 5}, {true, true, true}, true),
    };
    QVector<const JournalRecord *> list;
    for (const JournalRecord &r : records)
        list << &r;
    const JournalStatistics s = gatherStatistics(list);
    EXPECT_EQ(s.readings, 2);
    EXPECT_EQ(s.cardsDrawn, 7);
    EXPECT_EQ(s.reversed, 2);
    EXPECT_EQ(s.groups, (std::array<int, JournalStatistics::GroupCount> {2, 1, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(s.reversedShare(), 2.0 / 7);
    EXPECT_DOUBLE_EQ(s.groupShare(JournalStatistics::MajorArcana), 2.0 / 7);
    // Card 0 leads with two draws. The cards drawn once tie, and the lowest numbers, 22 and 36,
    // fill the remaining places.
    const QVector<std::pair<int, int>> top {{0, 2}, {22, 1}, {36, 1}};
    EXPECT_EQ(s.mostDrawn(3), top);
    // With no readings the share is 0 rather than a division by zero.
    EXPECT_EQ(gatherStatistics({}).reversedShare(), 0.0);
}
