#include "core/journal/JournalIndex.h"

#include "core/cards/CardNumbers.h"
#include "core/files/DataFolders.h"

#include "core/common/Parallel.h"
#include "core/files/FileIO.h"
#include "core/files/ReadingFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <future>
#include <utility>

#include <sys/stat.h>

namespace {

// Raised whenever the tables or what they hold change: an index of another
// version is built anew.
constexpr int SchemaVersion = 2;

constexpr char ReadingsTable[] = "CREATE TABLE readings(id INTEGER PRIMARY KEY, path TEXT NOT NULL, "
                                 "size INTEGER, modified INTEGER, positions INTEGER, damaged INTEGER, deck INTEGER, "
                                 "spread TEXT, cards TEXT, comments TEXT)";
constexpr char ReadingsTextTable[] = "CREATE VIRTUAL TABLE readings_text USING fts5(path, spread, comments, cards, "
                                     "content = 'readings', content_rowid = 'id', "
                                     "tokenize = 'unicode61 remove_diacritics 2', detail = column)";

// Russian readers type е for ё: the text index holds ё as е, and so does a query.
// The tokenizer's removal of diacritics folds Latin accents but not ё.
const QString FoldedText = QStringLiteral("replace(replace(%1, 'ё', 'е'), 'Ё', 'Е')");
QString foldedColumns()
{
    return FoldedText.arg(QLatin1String("path")) + QLatin1String(", ") + FoldedText.arg(QLatin1String("spread"))
           + QLatin1String(", ") + FoldedText.arg(QLatin1String("comments")) + QLatin1String(", cards");
}
QString foldYo(QString text)
{
    return text.replace(QChar(0x0451), QChar(0x0435)).replace(QChar(0x0401), QChar(0x0415));
}
// Files read and committed together: each batch is handed to the window.
// The first is small so that rows appear soon; fewer commits after it build faster.
constexpr int FirstBatchSize = 500;
constexpr int BatchSize = 4000;
constexpr int RefreshLockWait = 20000; // ms

QSqlDatabase database(const QString &connection)
{
    return QSqlDatabase::database(connection, false);
}

bool run(QSqlDatabase db, const QString &statement)
{
    QSqlQuery q(db);
    return q.exec(statement);
}

// The typed words as an FTS5 query: each one the start of a word in the name,
// the spread or the comments.
QString textQuery(const QString &text)
{
    // Split as the index's tokenizer splits: each run of letters and digits is a
    // word (the index keeps no word positions, so a query holds no phrases).
    QStringList parts;
    QString word;
    auto endWord = [&] {
        if (!word.isEmpty())
            parts << QStringLiteral("{path spread comments} : \"%1\"*").arg(word);
        word.clear();
    };
    for (QChar c : foldYo(text)) {
        if (c.isLetterOrNumber() || c.isMark())
            word += c;
        else
            endWord();
    }
    endWord();
    return parts.join(QLatin1String(" AND "));
}

QString cardQuery(int card, JournalFilter::Orientation orientation)
{
    const QString upright = QStringLiteral("cards : c%1u").arg(card);
    const QString reversed = QStringLiteral("cards : c%1r").arg(card);
    switch (orientation) {
    case JournalFilter::Orientation::Upright:
        return upright;
    case JournalFilter::Orientation::Reversed:
        return reversed;
    case JournalFilter::Orientation::Either:
        break;
    }
    return QStringLiteral("(%1 OR %2)").arg(upright, reversed);
}

int nextConnection()
{
    static std::atomic<int> counter {0};
    return ++counter;
}

} // namespace

JournalIndex::JournalIndex(const QString &databaseFile)
    // The spread designer's plugin carries its own copy of this class: the
    // address keeps its connections apart from the program's.
    : m_connection(QStringLiteral("sorvel-journal-%1-%2").arg(nextConnection()).arg(quintptr(this), 0, 16))
    , m_file(databaseFile)
{
    Opening opening = openAt(databaseFile);
    if (opening == Opening::Opened)
        return;
    close();
    if (opening == Opening::Damaged) {
        // A file that is no database of ours (or of no version we know) is only a cache: start again.
        QFile::remove(databaseFile);
        QFile::remove(databaseFile + QLatin1String("-wal"));
        QFile::remove(databaseFile + QLatin1String("-shm"));
        if (openAt(databaseFile) == Opening::Opened)
            return;
        close();
    } else {
        // Left as it is: it may be good, only not ours to write, or the disk full.
        m_unwritable = true;
    }
    m_inMemory = true;
    openAt(QStringLiteral(":memory:"));
}

JournalIndex::~JournalIndex()
{
    close();
}

void JournalIndex::close()
{
    {
        QSqlDatabase db = database(m_connection);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// Whether a failed statement proves the file damaged or only that it could not be
// read or written now (a full disk, an I/O error, a lock, no memory).
JournalIndex::Opening JournalIndex::failure(const QSqlQuery &q)
{
    constexpr int SqliteCorrupt = 11;
    constexpr int SqliteNotADatabase = 26;
    constexpr int SqliteError = 1;
    bool known = false;
    const int code = q.lastError().nativeErrorCode().toInt(&known) & 0xff;
    return known && code != SqliteCorrupt && code != SqliteNotADatabase && code != SqliteError
        ? JournalIndex::Opening::Unreachable
        : JournalIndex::Opening::Damaged;
}

JournalIndex::Opening JournalIndex::openAt(const QString &file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(file);
    // Another program (a second window) may be writing, even creating the file:
    // wait for it rather than take its database for a damaged one.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return Opening::Unreachable;
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return failure(version);
    const int found = version.value(0).toInt();
    version.finish();
    if (found != 0 && found != SchemaVersion)
        return Opening::Damaged;
    run(db, QStringLiteral("PRAGMA journal_mode = WAL"));
    run(db, QStringLiteral("PRAGMA synchronous = NORMAL"));
    run(db, QStringLiteral("PRAGMA cache_size = -16000"));
    if (found == 0)
        return createSchema();
    if (const Opening sound = checkSoundness(db); sound != Opening::Opened)
        return sound;
    // A sound index that cannot be written (another user's file, a read-only
    // disk) would never list a new reading: this run keeps its index in memory.
    QSqlQuery stamp(db);
    if (!stamp.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)))
        return Opening::Unreachable;
    return Opening::Opened;
}

JournalIndex::Opening JournalIndex::checkSoundness(QSqlDatabase db)
{
    // The version alone proves little: the pages must read, the tables and their
    // columns be there, and each file be listed once.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
        return failure(q);
    if (q.value(0).toString() != QLatin1String("ok"))
        return Opening::Damaged;
    q.finish();
    // The tables as this program made them, columns and all: a schema altered in
    // place (an id that is no longer the row's number) passes every other check.
    const std::pair<const char *, const char *> tables[] = {{"readings", ReadingsTable},
                                                            {"readings_text", ReadingsTextTable}};
    for (const auto &[name, sql] : tables) {
        q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
        q.addBindValue(QLatin1String(name));
        if (!q.exec())
            return failure(q);
        if (!q.next() || q.value(0).toString() != QLatin1String(sql))
            return Opening::Damaged;
        q.finish();
    }
    if (!q.exec(QStringLiteral("SELECT rowid FROM readings_text WHERE readings_text MATCH 'sorvel' LIMIT 1")))
        return failure(q);
    q.finish();
    if (!q.exec(QStringLiteral("SELECT count(*) FROM (SELECT path FROM readings GROUP BY path HAVING count(*) > 1)"))
        || !q.next())
        return failure(q);
    return q.value(0).toInt() == 0 ? Opening::Opened : Opening::Damaged;
}

JournalIndex::Opening JournalIndex::createSchema()
{
    QSqlDatabase db = database(m_connection);
    // Two programs may find the file new at once: the second to get the lock finds the tables made.
    if (!run(db, QStringLiteral("BEGIN IMMEDIATE")))
        return Opening::Unreachable;
    QSqlQuery version(db);
    const bool made = version.exec(QStringLiteral("PRAGMA user_version")) && version.next()
        && version.value(0).toInt() == SchemaVersion;
    version.finish();
    const bool ok = made
        || (run(db, QLatin1String(ReadingsTable)) && run(db, QLatin1String(ReadingsTextTable))
            && run(db, QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)));
    if (ok && run(db, QStringLiteral("COMMIT")))
        return Opening::Opened;
    run(db, QStringLiteral("ROLLBACK"));
    return Opening::Unreachable;
}

QVector<JournalRecord> JournalIndex::records() const
{
    QVector<JournalRecord> list;
    QSqlQuery q(database(m_connection));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, path, size, modified, positions, damaged, deck, spread, cards, comments "
                               "FROM readings ORDER BY modified DESC, path")))
        return list;
    while (q.next()) {
        JournalRecord r;
        r.id = q.value(0).toLongLong();
        r.path = q.value(1).toString();
        r.size = q.value(2).toLongLong();
        r.modified = q.value(3).toLongLong();
        r.positionsExpected = q.value(4).toInt();
        r.damaged = q.value(5).toBool();
        r.deckSize = q.value(6).toInt();
        r.spread = q.value(7).toString();
        cardsFromText(q.value(8).toString(), r.cards, r.reversed);
        r.comments = q.value(9).toString();
        list.append(std::move(r));
    }
    return list;
}

int JournalIndex::readingsOfSpread(const QString &spreadName) const
{
    QSqlQuery q(database(m_connection));
    if (!q.prepare(QStringLiteral("SELECT count(*) FROM readings WHERE spread = ? AND damaged = 0")))
        return 0;
    q.addBindValue(spreadName);
    if (!q.exec() || !q.next())
        return 0;
    return q.value(0).toInt();
}

std::optional<int> savedReadingsOfSpread(const DataFolders &folders, const QString &language,
                                         const QString &spreadName)
{
    JournalIndex index(folders.journalIndex());
    const QStringList names = folders.spreadNames();
    if (!index.refresh(folders.saved(), language, SpreadCatalogue::load(folders, names, language)))
        return std::nullopt;
    return index.readingsOfSpread(spreadName);
}

std::optional<QVector<CardInReadings>> cardsInReadings(const DataFolders &folders, const QString &language,
                                                       const std::atomic<bool> *cancel)
{
    JournalIndex index(folders.journalIndex());
    // An index that lives only in memory would read every reading anew: nothing is counted.
    if (index.inMemory())
        return std::nullopt;
    const QStringList names = folders.spreadNames();
    JournalRefreshHooks hooks;
    hooks.cancel = cancel;
    const auto update = index.refresh(folders.saved(), language, SpreadCatalogue::load(folders, names, language), hooks);
    if (!update || update->cancelled)
        return std::nullopt;
    QVector<CardInReadings> cards(Card::Count);
    const QVector<JournalRecord> records = index.records();
    for (const JournalRecord &r : records) {
        if (r.damaged)
            continue;
        for (int i = 0; i < r.cards.size(); ++i) {
            const int card = r.cards[i];
            if (card < 0 || card >= Card::Count)
                continue;
            CardInReadings &c = cards[card];
            ++(r.reversed.value(i) ? c.reversed : c.upright);
            if (c.newestPath.isEmpty() || r.modified > c.newestModified) {
                c.newestPath = r.path;
                c.newestModified = r.modified;
            }
        }
    }
    return cards;
}

QVector<qint64> JournalIndex::search(const JournalFilter &filter) const
{
    QStringList match;
    const QString words = textQuery(filter.text);
    if (!words.isEmpty())
        match << words;
    if (filter.card >= 0)
        match << cardQuery(filter.card, filter.orientation);
    QString sql = QStringLiteral("SELECT id FROM readings WHERE modified >= :from AND modified <= :to");
    if (!filter.spread.isEmpty())
        sql += QStringLiteral(" AND spread = :spread");
    if (!match.isEmpty())
        sql += QStringLiteral(" AND id IN (SELECT rowid FROM readings_text WHERE readings_text MATCH :match)");
    sql += QStringLiteral(" ORDER BY modified DESC, path");

    QVector<qint64> ids;
    QSqlQuery q(database(m_connection));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return ids;
    q.bindValue(QStringLiteral(":from"), filter.from);
    q.bindValue(QStringLiteral(":to"), filter.to);
    if (!filter.spread.isEmpty())
        q.bindValue(QStringLiteral(":spread"), filter.spread);
    if (!match.isEmpty())
        q.bindValue(QStringLiteral(":match"), match.join(QLatin1String(" AND ")));
    if (!q.exec())
        return ids;
    while (q.next())
        ids.append(q.value(0).toLongLong());
    return ids;
}

namespace {

struct FileToRead {
    QString path; // below the Saved folder
    QString file;
    qint64 size;
    qint64 modified;
    JournalRecord record;
};

struct JournalChanges {
    QVector<FileToRead> toRead;
    QVector<qint64> outdated; // rows of files removed or changed
    JournalIndex::Update update;
};

// What changed since the index was written: the files to read, and the rows of
// files removed or changed.
std::optional<JournalChanges> findChanges(QSqlDatabase &db, const QString &savedFolder, const SpreadCatalogue &spreads)
{
    struct Known {
        qint64 id;
        qint64 size;
        qint64 modified;
        int positions;
        QString spread;
    };
    QHash<QString, Known> known;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT id, path, size, modified, positions, spread FROM readings")))
            return std::nullopt;
        while (q.next()) {
            known.insert(q.value(1).toString(), Known {q.value(0).toLongLong(), q.value(2).toLongLong(),
                                                       q.value(3).toLongLong(), q.value(4).toInt(),
                                                       q.value(5).toString()});
        }
    }

    JournalChanges changes;
    QVector<FileToRead> &toRead = changes.toRead;
    QVector<qint64> &outdated = changes.outdated;
    JournalIndex::Update &update = changes.update;
    const qsizetype prefix = QDir(savedFolder).absolutePath().size() + 1;
    QDirIterator it(QDir(savedFolder).absolutePath(), {QStringLiteral("*.reading")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // stat() itself: QFileInfo's local-time dates cost as much as the rest of the scan.
        struct stat st {};
        if (::stat(QFile::encodeName(file).constData(), &st) != 0)
            continue;
        const qint64 size = st.st_size;
        const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        const QString path = file.mid(prefix);
        const auto k = known.constFind(path);
        if (k != known.constEnd()) {
            if (k->size == size && k->modified == modified && k->positions == spreads.positionCountOfListed(k->spread)) {
                ++update.unchanged;
                known.erase(k);
                continue;
            }
            outdated.append(k->id);
            ++update.changed;
            known.erase(k);
        } else {
            ++update.added;
        }
        toRead.append({path, file, size, modified, {}});
    }
    for (const Known &gone : std::as_const(known)) {
        outdated.append(gone.id);
        ++update.removed;
    }

    return changes;
}

// Writes the changes in batches, each committed and handed over before the next.
std::optional<JournalIndex::Update> writeChanges(QSqlDatabase &db, JournalChanges &changes, const QString &language,
                                                 const SpreadCatalogue &spreads, const JournalRefreshHooks &hooks)
{
    const QVector<qint64> &outdated = changes.outdated;
    // The text index takes what it drops from the rows themselves, so it goes first.
    QSqlQuery forget(db);
    QSqlQuery remove(db);
    QSqlQuery insert(db);
    QSqlQuery index(db);
    if (!forget.prepare(QStringLiteral("INSERT INTO readings_text(readings_text, rowid, path, spread, comments, cards) "
                                       "SELECT 'delete', id, %1 FROM readings WHERE id = ?").arg(foldedColumns()))
        || !remove.prepare(QStringLiteral("DELETE FROM readings WHERE id = ?"))
        || !insert.prepare(QStringLiteral("INSERT INTO readings(path, size, modified, positions, damaged, deck, spread, "
                                          "cards, comments) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        || !index.prepare(QStringLiteral("INSERT INTO readings_text(rowid, path, spread, comments, cards) "
                                         "SELECT id, %1 FROM readings WHERE id > ?").arg(foldedColumns())))
        return std::nullopt;
    auto failed = [&db] {
        db.rollback();
        return std::nullopt;
    };
    // Checkpoints in the middle would sync the file again and again.
    run(db, QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    const auto restoreCheckpoints = qScopeGuard([&db] { run(db, QStringLiteral("PRAGMA wal_autocheckpoint = 1000")); });
    if (!db.transaction())
        return std::nullopt;
    for (qint64 id : std::as_const(outdated)) {
        forget.addBindValue(id);
        remove.addBindValue(id);
        if (!forget.exec() || !remove.exec())
            return failed();
    }
    // Rows added from here on have larger ids: each batch indexes the rows above the mark.
    qint64 mark = 0;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT coalesce(max(id), 0) FROM readings")) || !q.next())
            return failed();
        mark = q.value(0).toLongLong();
    }

    QVector<FileToRead> &toRead = changes.toRead;
    JournalIndex::Update &update = changes.update;
    const int total = int(toRead.size());
    // The files of the next batch are read and understood on other threads while
    // SQLite takes the rows of this one.
    auto batchSize = [total](int start) { return std::min(start == 0 ? FirstBatchSize : BatchSize, total - start); };
    auto readBatch = [&](int start) {
        return std::async(std::launch::async, [&toRead, &language, &spreads, start, count = batchSize(start)] {
            parallelFor(count, [&](int i) {
                FileToRead &f = toRead[start + i];
                const auto bytes = FileIO::readRegularFile(f.file, ReadingFile::MaxFileSize);
                f.record = bytes ? readJournalRecord(*bytes, language, spreads) : JournalRecord {};
                if (!bytes)
                    f.record.damaged = true;
            });
        });
    };
    std::future<void> reading = total > 0 ? readBatch(0) : std::future<void>();
    for (int start = 0, count = 0; start < total; start += count) {
        count = batchSize(start);
        reading.get();
        if (start + count < total)
            reading = readBatch(start + count);
        const qint64 markBefore = mark;
        QVector<JournalRecord> written;
        written.reserve(count);
        for (int i = start; i < start + count; ++i) {
            FileToRead &f = toRead[i];
            JournalRecord &r = f.record;
            insert.addBindValue(f.path);
            insert.addBindValue(f.size);
            insert.addBindValue(f.modified);
            insert.addBindValue(r.positionsExpected);
            insert.addBindValue(r.damaged ? 1 : 0);
            insert.addBindValue(r.deckSize);
            insert.addBindValue(r.spread);
            insert.addBindValue(cardsToText(r.cards, r.reversed));
            insert.addBindValue(r.comments);
            if (!insert.exec())
                return failed();
            r.id = insert.lastInsertId().toLongLong();
            r.path = std::move(f.path);
            r.size = f.size;
            r.modified = f.modified;
            mark = std::max(mark, r.id);
            written.append(std::move(r));
        }
        index.addBindValue(markBefore);
        if (!index.exec() || !db.commit())
            return failed();
        if (hooks.committed)
            hooks.committed(std::move(written), start == 0 ? outdated : QVector<qint64>());
        if (hooks.progress)
            hooks.progress(start + count, total);
        if (hooks.cancel && hooks.cancel->load()) {
            update.cancelled = true;
            return update;
        }
        if (!db.transaction())
            return failed();
    }
    if (!db.commit())
        return std::nullopt;
    if (total == 0 && !outdated.isEmpty() && hooks.committed)
        hooks.committed({}, outdated);
    // The database file is written and synced once, after the window has its rows.
    run(db, QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    return update;
}

} // namespace

std::optional<JournalIndex::Update> JournalIndex::refresh(const QString &savedFolder, const QString &language,
                                                          const SpreadCatalogue &spreads, const Hooks &hooks)
{
    // A second window refreshing at the same time would see this one's files as
    // new and list them twice: it waits for this one to end.
    QLockFile lock(m_file + QLatin1String(".lock"));
    if (!m_inMemory && !lock.tryLock(RefreshLockWait))
        return std::nullopt;
    QSqlDatabase db = database(m_connection);
    auto changes = findChanges(db, savedFolder, spreads);
    if (!changes)
        return std::nullopt;
    return writeChanges(db, *changes, language, spreads, hooks);
}
