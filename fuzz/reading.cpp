// A saved reading file, checked as Open checks it before the table changes and
// read as the journal lists it; a reading that opens is written back and reads the same.
#include "core/files/ReadingFile.h"
#include "core/files/TextCodec.h"
#include "core/journal/JournalRecord.h"
#include "core/reading/SavedReading.h"
#include "core/cards/CardNumbers.h"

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
    // The one decoder the window and the export use, with and without the 79th card.
    for (const bool extraCard : {false, true}) {
        SavedReadingContext context;
        context.language = QStringLiteral("English");
        context.spreadNames = spreads.names();
        context.spreadAt = [&spreads](int index) { return spreads.spread(index); };
        context.deckHasExtraCard = extraCard;
        context.deckSize = extraCard ? Card::Count : Card::StandardCount;
        const SavedReading saved = decodeSavedReading(raw, context);
        if (!saved.opens())
            continue;
        // Major Arcana only or the whole deck, with the 79th card exactly when the deck has it.
        const bool sizeInPlay = saved.deckSize == Card::MajorArcanaCount || saved.deckSize == Card::StandardCount
                                || saved.deckSize == Card::MajorArcanaCount + 1 || saved.deckSize == Card::Count;
        if (!sizeInPlay || Card::deckPlaysExtraCard(saved.deckSize) != extraCard
            || saved.deckCards.size() != saved.deckSize)
            std::abort();
        for (int card : saved.deckCards + saved.positionCards) {
            if (card < 0 || card > Card::ExtraCard)
                std::abort();
        }
        const QByteArray written = ReadingFile::write(saved.deckSize, saved.spreadName, saved.deckCards,
                                                      saved.deckReversed, saved.positionCards, saved.comments);
        const SavedReading again = decodeSavedReading(written, context);
        if (!again.opens() || again.positionCards != saved.positionCards || again.deckCards != saved.deckCards
            || again.deckReversed != saved.deckReversed || again.spreadIndex != saved.spreadIndex)
            std::abort(); // what we write, we read back
    }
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
