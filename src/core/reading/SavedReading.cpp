/*
 * Decodes a saved reading's bytes into a SavedReading and lays an opened one out as a Reading.
 * decodeSavedReading reads the blocks, the head, the deck lines, the installed spread and the
 * position lines, in that order. It records only the first problem met but keeps reading as far as
 * the lines allow. Only when no problem was met does it rebuild the deck to the current size.
 * placeOnTable then copies that result into the Reading.
 */
#include "core/reading/SavedReading.h"

#include "core/cards/CardNumbers.h"
#include "core/files/ReadingFile.h"
#include "core/files/TextCodec.h"
#include "core/reading/Reading.h"
#include "core/spreads/SpreadLayout.h"

SavedReading decodeSavedReading(const QByteArray &fileBytes, const SavedReadingContext &context)
{
    using Problem = SavedReading::Problem;
    SavedReading saved;
    // The problems are met in the file's order: its head and spread name, the
    // deck size against the deck, the deck lines, the spread, the position lines.
    auto problem = [&saved](Problem p) {
        if (saved.problem == Problem::None)
            saved.problem = p;
    };
    // SavedReading starts as Unreadable, so it must be reset here; otherwise the lambda above
    // would never record anything.
    saved.problem = Problem::None;

    const QByteArray data = ReadingFile::readBlocks(fileBytes);
    // An empty block read skips readHead, and both failures end here as Unreadable with nothing
    // else set.
    const auto head = data.isEmpty() ? std::nullopt : ReadingFile::readHead(data, context.language);
    if (!head) {
        saved.problem = Problem::Unreadable;
        return saved;
    }
    saved.storedDeckSize = head->deckSize;
    const auto listed = ReadingFile::findSpread(context.spreadNames, head->spreadName);
    if (listed) {
        saved.spreadIndex = listed->index;
        saved.spreadName = listed->name;
    } else {
        // An unlisted spread keeps spreadIndex at -1 and its name decoded with the file's own code
        // page.
        saved.spreadName = TextCodec::decodeWith(head->codePage, head->spreadName);
        problem(Problem::SpreadNotInstalled);
    }
    if (Card::deckPlaysExtraCard(head->deckSize) && !context.deckHasExtraCard)
        problem(Problem::NeedsExtraCard);

    const auto fileDeck = ReadingFile::readDeck(head->rest, head->deckSize);
    if (!fileDeck) {
        problem(Problem::Unreadable);
        return saved;
    }
    // An unlisted spread already recorded SpreadNotInstalled, so SpreadUnreadable is only for a
    // listed spread that spreadAt cannot give, or when spreadAt is empty.
    const Spread *spread = listed && context.spreadAt ? context.spreadAt(listed->index) : nullptr;
    if (spread) {
        saved.spread = *spread;
        saved.positionsExpected = spread->positionCount();
    } else if (listed) {
        problem(Problem::SpreadUnreadable);
    }
    // Without its spread the card lines before the comments are the positions.
    const int count = saved.positionsExpected >= 0 ? saved.positionsExpected
                                                   : ReadingFile::leadingPositionLines(fileDeck->rest);
    // A count from the spread wins; without it, the position lines are counted up to the comments.
    const auto positions = ReadingFile::readPositions(fileDeck->rest, count);
    if (!positions) {
        problem(Problem::Unreadable);
        return saved;
    }
    // Set once the head, deck and position lines were read whole, even when a problem is already
    // recorded.
    saved.damaged = false;
    saved.positionCards = positions->cards;
    saved.positionReversed.reserve(positions->cards.size());
    for (int card : positions->cards) {
        // A position card found in no deck slot gives slot -1, so it is taken as upright.
        const qsizetype slot = fileDeck->cards.indexOf(card);
        saved.positionReversed.append(slot >= 0 && fileDeck->reversed[slot]);
    }
    saved.comments = TextCodec::decodeWith(head->codePage, positions->comments);
    // With any problem, deckSize stays 0 and the deck vectors stay empty.
    if (saved.problem != Problem::None)
        return saved;

    // The file's deck size decides between Major Arcana only and the whole deck;
    // whether the 79th card plays follows the current deck.
    int deckSize = context.deckSize;
    // For example, a file saved with the whole deck, opened while the current deck is 23 (Major
    // Arcana plus the extra card), gives 23 + MinorArcanaCount slots. The extra card stays in play
    // and the whole deck gets its slots.
    if (!Card::isMajorArcanaDeck(head->deckSize) && Card::isMajorArcanaDeck(deckSize))
        deckSize += Card::MinorArcanaCount;
    else if (Card::isMajorArcanaDeck(head->deckSize) && !Card::isMajorArcanaDeck(deckSize))
        deckSize -= Card::MinorArcanaCount;
    // Every slot the file's deck does not reach holds the extra card.
    QVector<int> cards(deckSize, Card::ExtraCard);
    QVector<bool> reversed(deckSize, false);
    // Only the slots both sizes share are copied; file slots beyond deckSize are dropped.
    for (int j = 0; j < head->deckSize && j < deckSize; ++j) {
        cards[j] = fileDeck->cards[j];
        reversed[j] = fileDeck->reversed[j];
    }
    for (int card : positions->cards) {
        // A card in no slot takes the spare slot after the cards in play; with 79 in play there is none.
        if (!cards.contains(card) && deckSize >= Card::Count) {
            saved.problem = Problem::Unreadable;
            return saved;
        }
    }
    saved.deckSize = deckSize;
    saved.deckCards = std::move(cards);
    saved.deckReversed = std::move(reversed);
    return saved;
}

void placeOnTable(const SavedReading &saved, Reading &reading, int tableWidth)
{
    Reading &r = reading;
    r.spreadName = saved.spreadName;
    // storedSpread keeps the spread as the file holds it; spread is the copy laid out for
    // tableWidth.
    r.storedSpread = saved.spread;
    r.spread = saved.spread;
    SpreadLayout::layOut(r.spread, tableWidth);
    r.deckSize = saved.deckSize;
    for (int j = 0; j < saved.deckSize; ++j) {
        r.deck[j].card = saved.deckCards[j];
        r.deck[j].reversed = saved.deckReversed[j];
    }
    r.clearPositions();
    // Fills only as many positions as both the spread and the saved cards have; the rest stay as
    // clearPositions left them.
    for (int p = 0; p < r.spread.positionCount() && p < saved.positionCards.size(); ++p)
        r.positions[p] = PositionState {saved.positionCards[p], saved.positionReversed.value(p), true, true};
    // Counts every position of the spread as dealt, even when fewer saved cards were filled in.
    r.dealtCount = r.spread.positionCount();
    r.phase = ReadingPhase::OnTable;
    r.keptInFile = true;
}
