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
#include <QMutex>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <future>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Raised whenever the tables or what they hold change: an index of another
// version is built anew.
constexpr int SchemaVersion = 3;

constexpr char ReadingsTable[] = "CREATE TABLE readings(id INTEGER PRIMARY KEY, path TEXT NOT NULL, "
                                 "size INTEGER, modified INTEGER, positions INTEGER, damaged INTEGER, deck INTEGER, "
                                 "spread TEXT, cards TEXT, comments TEXT)";
constexpr char ReadingsTextTable[] = "CREATE VIRTUAL TABLE readings_text USING fts5(path, spread, comments, cards, "
                                     "content = 'readings', content_rowid = 'id', "
                                     "tokenize = 'unicode61 remove_diacritics 2', detail = column, columnsize = 0)";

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

// SQLite's own handle of a connection Qt SQL opened; null when it is none.
sqlite3 *connectionOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

QString columnText(sqlite3_stmt *statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// A statement of SQLite's own, finalised when it goes.
struct Statement {
    sqlite3_stmt *handle = nullptr;
    Statement(sqlite3 *connection, const char *sql)
    {
        if (connection)
            sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr);
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
};

// The index file and its log as this process last found them sound: the window's
// connection and the refresh's, opened one after the other, check the file once.
struct FileStamp {
    qint64 inode = 0, size = 0, modified = 0, logSize = 0, logModified = 0;
    bool operator==(const FileStamp &) const = default;
};

std::optional<FileStamp> stampOf(const QString &file)
{
    struct stat db {};
    if (::stat(QFile::encodeName(file).constData(), &db) != 0)
        return std::nullopt;
    struct stat log {};
    const bool hasLog = ::stat(QFile::encodeName(file + QLatin1String("-wal")).constData(), &log) == 0;
    return FileStamp {qint64(db.st_ino), qint64(db.st_size), qint64(db.st_mtim.tv_sec) * 1000000000 + db.st_mtim.tv_nsec,
                      hasLog ? qint64(log.st_size) : -1,
                      hasLog ? qint64(log.st_mtim.tv_sec) * 1000000000 + log.st_mtim.tv_nsec : -1};
}

QMutex soundFilesLock;
QHash<QString, FileStamp> soundFiles;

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
    const std::optional<FileStamp> stamp = stampOf(file);
    bool checked = false;
    if (stamp) {
        QMutexLocker lock(&soundFilesLock);
        checked = soundFiles.value(file) == *stamp;
    }
    if (!checked) {
        if (const Opening sound = checkSoundness(db); sound != Opening::Opened)
            return sound;
    }
    // A sound index that cannot be written (another user's file, a read-only
    // disk) would never list a new reading: this run keeps its index in memory.
    QSqlQuery versionWrite(db);
    if (!versionWrite.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)))
        return Opening::Unreachable;
    // Sound as it is now, the version written: the next connection need not check.
    if (const std::optional<FileStamp> now = stampOf(file)) {
        QMutexLocker lock(&soundFilesLock);
        soundFiles.insert(file, *now);
    }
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
    // Through SQLite's own interface: Qt SQL's rows cost more than SQLite's reading.
    QVector<JournalRecord> list;
    Statement q(connectionOf(database(m_connection)),
                "SELECT id, path, size, modified, positions, damaged, deck, spread, cards, comments "
                "FROM readings ORDER BY modified DESC, path");
    if (!q.handle)
        return list;
    while (sqlite3_step(q.handle) == SQLITE_ROW) {
        JournalRecord r;
        r.id = sqlite3_column_int64(q.handle, 0);
        r.path = columnText(q.handle, 1);
        r.size = sqlite3_column_int64(q.handle, 2);
        r.modified = sqlite3_column_int64(q.handle, 3);
        r.positionsExpected = sqlite3_column_int(q.handle, 4);
        r.damaged = sqlite3_column_int(q.handle, 5) != 0;
        r.deckSize = sqlite3_column_int(q.handle, 6);
        r.spread = columnText(q.handle, 7);
        cardsFromText(columnText(q.handle, 8), r.cards, r.reversed);
        r.comments = columnText(q.handle, 9);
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
    qint64 size = -1;    // -1 until the reader has looked (a file the index does not know)
    qint64 modified = 0;
    JournalRecord record;
    // The row as SQLite takes it, made on the reading threads: UTF-8, and the text
    // index's columns with ё as е.
    QByteArray pathBytes, spreadBytes, cardsBytes, commentsBytes;
    QByteArray foldedPath, foldedSpread, foldedComments;
};

QByteArray foldedBytes(const QString &text, const QByteArray &bytes)
{
    const bool hasYo = text.contains(QChar(0x0451)) || text.contains(QChar(0x0401));
    return hasYo ? foldYo(text).toUtf8() : bytes;
}

// Adds a reading's row and its text index entry through SQLite's own interface,
// on the connection Qt opened: through Qt each row cost several times what
// SQLite takes.
class RowInserter {
public:
    explicit RowInserter(QSqlDatabase &db)
        : m_row(connectionOf(db), "INSERT INTO readings(id, path, size, modified, positions, damaged, deck, spread, "
                                  "cards, comments) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        , m_text(connectionOf(db), "INSERT INTO readings_text(rowid, path, spread, comments, cards) VALUES(?, ?, ?, ?, ?)")
    {
    }

    bool ready() const { return m_row.handle && m_text.handle; }

    bool add(const JournalRecord &r, const FileToRead &f)
    {
        sqlite3_stmt *row = m_row.handle;
        sqlite3_stmt *text = m_text.handle;
        auto bind = [](sqlite3_stmt *statement, int column, const QByteArray &bytes) {
            return sqlite3_bind_text(statement, column, bytes.constData(), int(bytes.size()), SQLITE_STATIC) == SQLITE_OK;
        };
        const bool rowBound = sqlite3_bind_int64(row, 1, r.id) == SQLITE_OK && bind(row, 2, f.pathBytes)
            && sqlite3_bind_int64(row, 3, r.size) == SQLITE_OK && sqlite3_bind_int64(row, 4, r.modified) == SQLITE_OK
            && sqlite3_bind_int(row, 5, r.positionsExpected) == SQLITE_OK
            && sqlite3_bind_int(row, 6, r.damaged ? 1 : 0) == SQLITE_OK
            && sqlite3_bind_int(row, 7, r.deckSize) == SQLITE_OK && bind(row, 8, f.spreadBytes)
            && bind(row, 9, f.cardsBytes) && bind(row, 10, f.commentsBytes);
        const bool textBound = sqlite3_bind_int64(text, 1, r.id) == SQLITE_OK && bind(text, 2, f.foldedPath)
            && bind(text, 3, f.foldedSpread) && bind(text, 4, f.foldedComments) && bind(text, 5, f.cardsBytes);
        const bool done = rowBound && textBound && sqlite3_step(row) == SQLITE_DONE
            && sqlite3_step(text) == SQLITE_DONE;
        for (sqlite3_stmt *statement : {row, text}) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
        return done;
    }

private:
    Statement m_row;
    Statement m_text;
};

struct JournalChanges {
    QVector<FileToRead> toRead;
    QVector<qint64> outdated; // rows of files removed or changed
    JournalIndex::Update update;
};

// Every *.reading file below folder (any case of the suffix), sub-folders too:
// its path below folder and, when it was needed to tell its type, what stat()
// says of it. Hidden files and folders are passed over, and a link to a folder
// is not followed. The folder is read with the system's own calls: QDirIterator
// and QFileInfo cost more than the reading.
void walkReadingFiles(int folder, const QByteArray &relative,
                      const std::function<void(const QByteArray &, const struct stat *)> &found, int depth)
{
    DIR *dir = ::fdopendir(folder);
    if (!dir) {
        ::close(folder);
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.')
            continue;
        const QByteArray path = relative.isEmpty() ? QByteArray(name) : relative + '/' + name;
        const qsizetype length = qstrlen(name);
        const bool named = length > 8 && qstrnicmp(name + length - 8, ".reading", 8) == 0;
        // A plain file's type is in the folder itself: it is read, not looked at, here.
        if (entry->d_type == DT_REG) {
            if (named)
                found(path, nullptr);
            continue;
        }
        struct stat st {};
        if (::fstatat(::dirfd(dir), name, &st, 0) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            struct stat link {};
            // Sub-folders a few hundred deep are a loop or a trap, not readings.
            if (depth < 64 && ::fstatat(::dirfd(dir), name, &link, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(link.st_mode)) {
                const int sub = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (sub >= 0)
                    walkReadingFiles(sub, path, found, depth + 1);
            }
            continue;
        }
        if (S_ISREG(st.st_mode) && named)
            found(path, &st);
    }
    ::closedir(dir);
}

void forEachReadingFile(const QString &folder, const std::function<void(const QByteArray &, const struct stat *)> &found)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
        walkReadingFiles(fd, {}, found, 0);
}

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
        Statement q(connectionOf(db), "SELECT id, path, size, modified, positions, spread FROM readings");
        if (!q.handle)
            return std::nullopt;
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(q.handle)) == SQLITE_ROW) {
            known.insert(columnText(q.handle, 1),
                         Known {sqlite3_column_int64(q.handle, 0), sqlite3_column_int64(q.handle, 2),
                                sqlite3_column_int64(q.handle, 3), sqlite3_column_int(q.handle, 4),
                                columnText(q.handle, 5)});
        }
        if (step != SQLITE_DONE)
            return std::nullopt;
    }

    JournalChanges changes;
    QVector<FileToRead> &toRead = changes.toRead;
    QVector<qint64> &outdated = changes.outdated;
    JournalIndex::Update &update = changes.update;
    const QString root = QDir(savedFolder).absolutePath();
    auto readLater = [&toRead](const QString &path, const QString &file, qint64 size, qint64 modified) {
        FileToRead f;
        f.path = path;
        f.file = file;
        f.size = size;
        f.modified = modified;
        toRead.append(std::move(f));
    };
    forEachReadingFile(root, [&](const QByteArray &relative, const struct stat *seen) {
        const QString path = QFile::decodeName(relative);
        const QString file = root + QLatin1Char('/') + path;
        const auto k = known.constFind(path);
        if (k == known.constEnd()) {
            // A file the index does not know is looked at by its reader.
            ++update.added;
            readLater(path, file, -1, 0);
            return;
        }
        struct stat st {};
        if (!seen) {
            if (::stat(QFile::encodeName(file).constData(), &st) != 0)
                return;
            seen = &st;
        }
        const qint64 size = seen->st_size;
        const qint64 modified = qint64(seen->st_mtim.tv_sec) * 1000 + seen->st_mtim.tv_nsec / 1000000;
        const bool same = k->size == size && k->modified == modified
                          && k->positions == spreads.positionCountOfListed(k->spread);
        if (!same) {
            outdated.append(k->id);
            ++update.changed;
            readLater(path, file, size, modified);
        } else {
            ++update.unchanged;
        }
        known.erase(k);
    });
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
    RowInserter insert(db);
    if (!forget.prepare(QStringLiteral("INSERT INTO readings_text(readings_text, rowid, path, spread, comments, cards) "
                                       "SELECT 'delete', id, %1 FROM readings WHERE id = ?").arg(foldedColumns()))
        || !remove.prepare(QStringLiteral("DELETE FROM readings WHERE id = ?"))
        || !insert.ready())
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
    // Rows added from here on are numbered above every row there is.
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
                const FileIO::NamedFile file = FileIO::readNamedFile(f.file, ReadingFile::MaxFileSize);
                const bool read = file.problem == FileIO::ReadProblem::None;
                if (f.size < 0) {
                    f.size = file.size;
                    f.modified = file.modified;
                }
                JournalRecord &r = f.record;
                r = read ? readJournalRecord(file.bytes, language, spreads) : JournalRecord {};
                if (!read)
                    r.damaged = true;
                f.pathBytes = f.path.toUtf8();
                f.spreadBytes = r.spread.toUtf8();
                f.cardsBytes = cardsToText(r.cards, r.reversed).toUtf8();
                f.commentsBytes = r.comments.toUtf8();
                f.foldedPath = foldedBytes(f.path, f.pathBytes);
                f.foldedSpread = foldedBytes(r.spread, f.spreadBytes);
                f.foldedComments = foldedBytes(r.comments, f.commentsBytes);
            });
        });
    };
    std::future<void> reading = total > 0 ? readBatch(0) : std::future<void>();
    for (int start = 0, count = 0; start < total; start += count) {
        count = batchSize(start);
        reading.get();
        if (start + count < total)
            reading = readBatch(start + count);
        QVector<JournalRecord> written;
        written.reserve(count);
        // The rows are numbered here, above every row there is; refreshes take turns.
        for (int i = start; i < start + count; ++i) {
            FileToRead &f = toRead[i];
            JournalRecord &r = f.record;
            r.id = ++mark;
            r.path = std::move(f.path);
            r.size = f.size;
            r.modified = f.modified;
            if (!insert.add(r, f))
                return failed();
            written.append(std::move(r));
        }
        if (!db.commit())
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
