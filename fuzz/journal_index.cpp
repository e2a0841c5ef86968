// The journal's index file as the journal opens it, and a search typed into
// it. The input is one byte n, n bytes of search text, then the index file's
// bytes. Whatever the file holds, the index answers, and brought up to date it
// lists exactly the reading in the Saved folder.
#include "core/files/ReadingFile.h"
#include "core/journal/JournalIndex.h"
#include "core/spreads/SpreadCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size_t(data[0]) + 1 > size)
        return 0;
    const QString searchText = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), data[0]);
    const QByteArray indexFile(reinterpret_cast<const char *>(data + 1 + data[0]), qsizetype(size - 1 - data[0]));

    static QTemporaryDir work;
    static const QString saved = [] {
        const QString folder = work.filePath(QStringLiteral("Saved"));
        QDir().mkpath(folder);
        QVector<int> cards;
        QVector<bool> reversed;
        for (int c = 0; c < 78; ++c) {
            cards << c;
            reversed << (c % 2 == 0);
        }
        writeFile(folder + QStringLiteral("/a.reading"),
                  ReadingFile::write(78, QStringLiteral("Three Cards"), cards, reversed, {5, 40, 0},
                                     QStringLiteral("About love")));
        return folder;
    }();
    const QString file = work.filePath(QStringLiteral("journal.db"));
    for (const QString &leftOver : {file + QStringLiteral("-journal"), file + QStringLiteral("-wal"),
                                    file + QStringLiteral("-shm")})
        QFile::remove(leftOver);
    if (!writeFile(file, indexFile))
        return 0;

    JournalIndex index(file);
    JournalFilter filter;
    filter.text = searchText;
    (void)index.records();
    (void)index.search(filter);
    (void)index.readingsOfSpread(QStringLiteral("Three Cards"));
    const SpreadCatalogue spreads {{QStringLiteral("Three Cards")}, {3}};
    if (!index.refresh(saved, QStringLiteral("English"), spreads))
        return 0;
    const QVector<JournalRecord> listed = index.records();
    if (listed.size() != 1 || listed.first().path != QStringLiteral("a.reading"))
        __builtin_trap();
    for (const qint64 id : index.search(filter)) {
        if (id != listed.first().id)
            __builtin_trap();
    }
    return 0;
}
