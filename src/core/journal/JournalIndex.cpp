#include "core/journal/JournalIndex.h"

#include "core/common/Parallel.h"
#include "core/files/FileIO.h"
#include "core/files/ReadingFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QVariant>

#include <algorithm>

namespace {

// Raised whenever the tables change: an index of another version is built anew.
constexpr int SchemaVersion = 1;
// Files read and committed together: each batch becomes visible to the window.
constexpr int BatchSize = 500;

QSqlDatabase database(const QString &connection)
{
    return QSqlDatabase::database(connection, false);
}

bool run(QSqlDatabase db, const QString &statement)
{
    QSqlQuery q(db);
    return q.exec(statement);
}

// The cards as words of the text index: "c12u", "c45r".
QString cardWords(const JournalRecord &r)
{
    QString words;
    for (qsizetype i = 0; i < r.cards.size(); ++i)
        words += QStringLiteral("c%1%2 ").arg(r.cards[i]).arg(r.reversed.value(i) ? QLatin1Char('r') : QLatin1Char('u'));
    return words;
}

// The typed words as an FTS5 query: each one the start of a word in the name,
// the spread or the comments.
QString textQuery(const QString &text)
{
    QStringList parts;
    for (QString word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (!std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        word.replace(QLatin1Char('"'), QLatin1String("\"\""));
        parts << QStringLiteral("{name spread comments} : \"%1\"*").arg(word);
    }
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
    : m_connection(QStringLiteral("sorvel-journal-%1").arg(nextConnection()))
{
    if (openAt(databaseFile))
        return;
    // A file that is no database of ours (or of no version we know) is only a cache: start again.
    close();
    QFile::remove(databaseFile);
    QFile::remove(databaseFile + QLatin1String("-wal"));
    QFile::remove(databaseFile + QLatin1String("-shm"));
    if (openAt(databaseFile))
        return;
    close();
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

bool JournalIndex::openAt(const QString &file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(file);
    if (!db.open())
        return false;
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return false;
    const int found = version.value(0).toInt();
    version.finish();
    // Another process (a second window) may be writing: wait for it rather than fail.
    run(db, QStringLiteral("PRAGMA busy_timeout = 5000"));
    run(db, QStringLiteral("PRAGMA journal_mode = WAL"));
    run(db, QStringLiteral("PRAGMA synchronous = NORMAL"));
    if (found == SchemaVersion)
        return true;
    if (found != 0)
        return false;
    return createSchema();
}

bool JournalIndex::createSchema()
{
    QSqlDatabase db = database(m_connection);
    return db.transaction()
        && run(db, QStringLiteral("CREATE TABLE readings(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, "
                                  "size INTEGER, modified INTEGER, positions INTEGER, damaged INTEGER, deck INTEGER, "
                                  "spread TEXT, cards TEXT, comments TEXT)"))
        && run(db, QStringLiteral("CREATE INDEX readings_by_date ON readings(modified)"))
        && run(db, QStringLiteral("CREATE VIRTUAL TABLE readings_text USING fts5(name, spread, comments, cards, "
                                  "tokenize = 'unicode61 remove_diacritics 2')"))
        && run(db, QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) && db.commit();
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

std::optional<JournalIndex::Update> JournalIndex::refresh(const QString &savedFolder, const QString &language,
                                                          const SpreadCatalogue &spreads, const Hooks &hooks)
{
    QSqlDatabase db = database(m_connection);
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

    struct ToRead {
        QString path;
        QString file;
        qint64 size;
        qint64 modified;
        qint64 oldId;
        JournalRecord record;
    };
    QVector<ToRead> toRead;
    Update update;
    const QDir saved(savedFolder);
    QDirIterator it(savedFolder, {QStringLiteral("*.reading")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString path = saved.relativeFilePath(info.filePath());
        const qint64 size = info.size();
        const qint64 modified = info.lastModified().toMSecsSinceEpoch();
        const auto k = known.constFind(path);
        if (k == known.constEnd()) {
            toRead.append({path, info.filePath(), size, modified, 0, {}});
            continue;
        }
        if (k->size == size && k->modified == modified && k->positions == spreads.positionCountOfListed(k->spread))
            ++update.unchanged;
        else
            toRead.append({path, info.filePath(), size, modified, k->id, {}});
        known.erase(k);
    }

    auto removeRow = [&db](qint64 id) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("DELETE FROM readings WHERE id = ?"));
        q.addBindValue(id);
        QSqlQuery t(db);
        t.prepare(QStringLiteral("DELETE FROM readings_text WHERE rowid = ?"));
        t.addBindValue(id);
        return q.exec() && t.exec();
    };

    if (!db.transaction())
        return std::nullopt;
    for (const Known &gone : std::as_const(known)) {
        if (!removeRow(gone.id)) {
            db.rollback();
            return std::nullopt;
        }
        ++update.removed;
    }

    const int total = int(toRead.size());
    QSqlQuery insert(db);
    QSqlQuery insertText(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO readings(path, size, modified, positions, damaged, deck, spread, "
                                       "cards, comments) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        || !insertText.prepare(QStringLiteral("INSERT INTO readings_text(rowid, name, spread, comments, cards) "
                                              "VALUES(?, ?, ?, ?, ?)"))) {
        db.rollback();
        return std::nullopt;
    }
    for (int start = 0; start < total; start += BatchSize) {
        const int count = std::min(BatchSize, total - start);
        // The files are read and understood in parallel; SQLite takes them one by one.
        parallelFor(count, [&](int i) {
            ToRead &f = toRead[start + i];
            const auto bytes = FileIO::readRegularFile(f.file, ReadingFile::MaxFileSize);
            f.record = bytes ? readJournalRecord(*bytes, language, spreads) : JournalRecord {};
            if (!bytes)
                f.record.damaged = true;
        });
        for (int i = start; i < start + count; ++i) {
            ToRead &f = toRead[i];
            JournalRecord &r = f.record;
            if (f.oldId && !removeRow(f.oldId)) {
                db.rollback();
                return std::nullopt;
            }
            insert.addBindValue(f.path);
            insert.addBindValue(f.size);
            insert.addBindValue(f.modified);
            insert.addBindValue(r.positionsExpected);
            insert.addBindValue(r.damaged ? 1 : 0);
            insert.addBindValue(r.deckSize);
            insert.addBindValue(r.spread);
            insert.addBindValue(cardsToText(r.cards, r.reversed));
            insert.addBindValue(r.comments);
            if (!insert.exec()) {
                db.rollback();
                return std::nullopt;
            }
            insertText.addBindValue(insert.lastInsertId());
            insertText.addBindValue(f.path);
            insertText.addBindValue(r.spread);
            insertText.addBindValue(r.comments);
            insertText.addBindValue(cardWords(r));
            if (!insertText.exec()) {
                db.rollback();
                return std::nullopt;
            }
            ++(f.oldId ? update.changed : update.added);
            r = JournalRecord {};
        }
        if (!db.commit())
            return std::nullopt;
        if (hooks.committed)
            hooks.committed();
        if (hooks.progress)
            hooks.progress(start + count, total);
        if (hooks.cancel && hooks.cancel->load()) {
            update.cancelled = true;
            return update;
        }
        if (!db.transaction())
            return std::nullopt;
    }
    if (!db.commit())
        return std::nullopt;
    if (total == 0 && update.removed > 0 && hooks.committed)
        hooks.committed();
    return update;
}
