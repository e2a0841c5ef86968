// The journal's index file as the journal opens it: whatever it holds, the
// index answers, and brought up to date with an empty Saved folder it lists nothing.
#include "core/journal/JournalIndex.h"
#include "core/spreads/SpreadCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir work;
    static const QString saved = [] {
        QDir(work.path()).mkpath(QStringLiteral("Saved"));
        return work.filePath(QStringLiteral("Saved"));
    }();
    const QString file = work.filePath(QStringLiteral("journal.db"));
    for (const QString &leftOver : {file, file + QStringLiteral("-journal"), file + QStringLiteral("-wal"),
                                    file + QStringLiteral("-shm")})
        QFile::remove(leftOver);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        return 0;
    out.close();

    JournalIndex index(file);
    (void)index.records();
    JournalFilter filter;
    filter.text = QStringLiteral("love");
    (void)index.search(filter);
    (void)index.readingsOfSpread(QStringLiteral("Three Cards"));
    const auto update = index.refresh(saved, QStringLiteral("English"), SpreadCatalogue());
    if (update && !index.records().isEmpty())
        __builtin_trap();
    return 0;
}
