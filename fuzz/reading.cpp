// A saved reading file, checked as Open checks it before the table changes and
// read as the journal lists it.
#include "core/files/ReadingFile.h"
#include "core/files/TextCodec.h"
#include "core/journal/JournalRecord.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw(reinterpret_cast<const char *>(data), qsizetype(size));
    // As the journal reads it, with and without its spread installed; what the
    // index stores gives back the same cards.
    const SpreadCatalogue spreads {{QStringLiteral("Three Cards"), QString::fromUtf8("Три карты")}, {3, 3}};
    const JournalRecord record = readJournalRecord(raw, QStringLiteral("English"), spreads);
    QVector<int> cards;
    QVector<bool> reversed;
    cardsFromText(cardsToText(record.cards, record.reversed), cards, reversed);
    if (cards != record.cards || reversed != record.reversed)
        std::abort();
    const QByteArray bytes = ReadingFile::readBlocks(raw);
    const auto head = ReadingFile::readHead(bytes, QStringLiteral("English"));
    if (!head)
        return 0;
    const QStringList installed {QStringLiteral("Three Cards"), QString::fromUtf8("Три карты"), QString::fromUtf8("Été")};
    (void)ReadingFile::findSpread(installed, head->spreadName);
    (void)TextCodec::decodeWith(head->codePage, head->spreadName);
    const auto deck = ReadingFile::readDeck(head->rest, head->deckSize);
    if (!deck)
        return 0;
    for (int positions : {0, 1, 10, 79}) {
        const auto read = ReadingFile::readPositions(deck->rest, positions);
        if (read)
            (void)TextCodec::decodeWith(head->codePage, read->comments);
    }
    return 0;
}
