#include "core/journal/JournalRecord.h"

#include "core/files/DataFolders.h"
#include "core/files/ReadingFile.h"
#include "core/files/TextCodec.h"
#include "core/spreads/SpreadFile.h"

QString JournalRecord::firstCommentLine() const
{
    // Called as rows are painted: it looks no further than the first line with text.
    for (qsizetype start = 0; start < comments.size();) {
        qsizetype end = comments.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = comments.size();
        const QStringView line = QStringView(comments).sliced(start, end - start).trimmed();
        if (!line.isEmpty())
            return line.toString();
        start = end + 1;
    }
    return QString();
}

int SpreadCatalogue::positionCount(const QByteArray &storedName, QString *installedName) const
{
    const auto match = ReadingFile::findSpread(names, storedName);
    if (!match)
        return -1;
    if (installedName)
        *installedName = names[match->index];
    return positionCounts.value(match->index, -1);
}

int SpreadCatalogue::positionCountOfListed(const QString &name) const
{
    const qsizetype i = names.indexOf(name);
    return i < 0 ? -1 : positionCounts.value(i, -1);
}

SpreadCatalogue SpreadCatalogue::load(const DataFolders &folders, const QStringList &names, const QString &language)
{
    SpreadCatalogue catalogue;
    catalogue.names = names;
    for (const QString &name : names) {
        Spread spread;
        const bool loaded = SpreadFile::load(folders.spreadFile(name), language, spread) == SpreadFile::LoadResult::Ok;
        catalogue.positionCounts.append(loaded ? spread.positionCount() : -1);
    }
    return catalogue;
}

JournalRecord readJournalRecord(const QByteArray &fileBytes, const QString &language, const SpreadCatalogue &spreads)
{
    JournalRecord record;
    record.damaged = true;
    const QByteArray data = ReadingFile::readBlocks(fileBytes);
    const auto head = data.isEmpty() ? std::nullopt : ReadingFile::readHead(data, language);
    if (!head)
        return record;
    record.deckSize = head->deckSize;
    QString installed;
    record.positionsExpected = spreads.positionCount(head->spreadName, &installed);
    record.spread = installed.isEmpty() ? TextCodec::decodeWith(head->codePage, head->spreadName) : installed;
    const auto deck = ReadingFile::readDeck(head->rest, head->deckSize);
    if (!deck)
        return record;
    const int count =
        record.positionsExpected >= 0 ? record.positionsExpected : ReadingFile::leadingPositionLines(deck->rest);
    const auto positions = ReadingFile::readPositions(deck->rest, count);
    if (!positions)
        return record;
    record.cards = positions->cards;
    for (int card : positions->cards) {
        // A card in no deck slot lies upright, as it does when the reading is opened.
        const qsizetype slot = deck->cards.indexOf(card);
        record.reversed.append(slot >= 0 && deck->reversed[slot]);
    }
    record.comments = TextCodec::decodeWith(head->codePage, positions->comments);
    record.comments.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    record.damaged = false;
    return record;
}

QString cardsToText(const QVector<int> &cards, const QVector<bool> &reversed)
{
    QString text;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        text += QLatin1Char('c') + QString::number(cards[i]) + QLatin1Char(reversed.value(i) ? 'r' : 'u');
    }
    return text;
}

void cardsFromText(const QString &text, QVector<int> &cards, QVector<bool> &reversed)
{
    cards.clear();
    reversed.clear();
    for (QStringView word : QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.size() < 3 || word.front() != QLatin1Char('c'))
            continue;
        bool ok = false;
        const int card = word.sliced(1, word.size() - 2).toInt(&ok);
        if (!ok || card < 0 || card > 78)
            continue;
        cards.append(card);
        reversed.append(word.back() == QLatin1Char('r'));
    }
}
