#pragma once

#include "core/session/CardLibrary.h"

#include "core/journal/JournalFilter.h"
#include "core/journal/JournalRecord.h"

#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <optional>

// What a refresh reports while it runs, and when to stop between batches.
struct JournalRefreshHooks {
    std::function<void(int done, int total)> progress;
    // A batch is in the index: the readings written (ids set) and the rows gone.
    std::function<void(QVector<JournalRecord> written, QVector<qint64> removed)> committed;
    const std::atomic<bool> *cancel = nullptr;
};

// The journal's cache of what the reading files under Saved hold: an SQLite
// database with a full-text index of names and comments. It is only a cache:
// a missing, damaged or older index is built again from the files, which stay
// the truth. One object serves one thread (it owns its own connection).
class DataFolders;
class QSqlDatabase;
class QSqlQuery;

class JournalIndex {
public:
    // A file that cannot hold the index leaves it in memory for this run.
    explicit JournalIndex(const QString &databaseFile);
    ~JournalIndex();
    JournalIndex(const JournalIndex &) = delete;
    JournalIndex &operator=(const JournalIndex &) = delete;

    bool inMemory() const { return m_inMemory; }
    // The index file is sound but cannot be written, or could not be read through
    // (a full disk, a read error): it is left as it is.
    bool unwritable() const { return m_unwritable; }

    // Every reading indexed, newest first.
    QVector<JournalRecord> records() const;
    // The ids of the readings the filter lets through, newest first.
    QVector<qint64> search(const JournalFilter &filter) const;

    using Hooks = JournalRefreshHooks;
    struct Update {
        int added = 0;
        int changed = 0;
        int removed = 0;
        int unchanged = 0;
        bool cancelled = false;
    };
    // Brings the index up to date with the *.reading files under savedFolder
    // (sub-folders too): files added, removed, or whose size or time changed, and
    // files whose spread now has another number of positions. Nothing when the
    // database refuses a write or another program's refresh holds the index too
    // long; what was committed before stays. Refreshes of one index take turns.
    std::optional<Update> refresh(const QString &savedFolder, const QString &language, const SpreadCatalogue &spreads,
                                  const Hooks &hooks = {});

    // How many readings, not damaged, were saved with this spread (its installed name).
    int readingsOfSpread(const QString &spreadName) const;

private:
    // What opening a file found: only an answer that proves the file damaged lets
    // it be deleted; a check the disk could not finish is no such answer.
    enum class Opening { Opened, Damaged, Unreachable };
    Opening openAt(const QString &file);
    Opening createSchema();
    static Opening checkSoundness(QSqlDatabase db);
    static Opening failure(const QSqlQuery &failed);
    void close();

    QString m_connection;
    QString m_file;
    bool m_inMemory = false;
    bool m_unwritable = false;
};

// How many saved readings use a spread, from the journal's index brought up to
// date first; nothing when the index cannot be read. A reading file does not
// store its spread's position count, so they all depend on it.
std::optional<int> savedReadingsOfSpread(const DataFolders &folders, const QString &language,
                                         const QString &spreadName);

// For every card (79), how many saved readings hold it upright and reversed, and
// the newest of them, from the index brought up to date first; nothing when the
// index lives only in memory or cannot be read.
std::optional<QVector<CardInReadings>> cardsInReadings(const DataFolders &folders, const QString &language,
                                                       const std::atomic<bool> *cancel = nullptr);
