/*
 * Turns a reading file's bytes into the journal's record of it through decodeSavedReading, and
 * converts the position cards to and from the word form the index stores and searches. The record
 * keeps the spread's installed name when the decoder found the spread, and otherwise the name
 * stored in the file. Comments are stored with '\n' line breaks only, so firstCommentLine has a
 * single separator to split on.
 */
#include "core/journal/JournalRecord.h"

#include "core/cards/CardNumbers.h"
#include "core/reading/SavedReading.h"

// Returns the first line that is not blank after trimming, or an empty string when every line is
// blank: "\n  \nHello\nmore" gives "Hello".
QString JournalRecord::firstCommentLine() const
{
    // Called as rows are painted: it looks no further than the first line with text.
    for (qsizetype start = 0; start < comments.size();) {
        // The last line has no '\n' after it, so its end is the end of the text.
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

JournalRecord readJournalRecord(const QByteArray &fileBytes, const QString &language, const SpreadCatalogue &spreads)
{
    SavedReadingContext context;
    context.language = language;
    context.spreadNames = spreads.names();
    context.spreadAt = [&spreads](int index) { return spreads.spread(index); };
    const SavedReading saved = decodeSavedReading(fileBytes, context);

    JournalRecord record;
    record.damaged = saved.damaged;
    record.deckSize = saved.storedDeckSize;
    record.positionsExpected = saved.positionsExpected;
    // A spreadIndex of 0 or more means the spread is installed, so its installed name is used
    // rather than the name written in the file.
    record.spread = saved.spreadIndex >= 0 ? spreads.names()[saved.spreadIndex] : saved.spreadName;
    // A damaged record keeps only the head fields; its cards and comments stay empty.
    if (saved.damaged)
        return record;
    record.cards = saved.positionCards;
    record.reversed = saved.positionReversed;
    record.comments = saved.comments;
    // "\r\n" is replaced before a lone '\r', so a Windows break becomes one '\n', not two:
    // "a\r\nb\rc" becomes "a\nb\nc".
    record.comments.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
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
        // Each word is 'c', the card number, then one letter, so "c5u" is the shortest form; any
        // other word is skipped.
        if (word.size() < 3 || word.front() != QLatin1Char('c'))
            continue;
        bool ok = false;
        // Parses the digits between the 'c' and the last letter: "c45r" gives 45.
        const int card = word.sliced(1, word.size() - 2).toInt(&ok);
        // A word with a card out of range is dropped whole, so cards and reversed stay the same
        // length. Any last letter other than 'r' reads as upright.
        if (!ok || card < 0 || card > Card::ExtraCard)
            continue;
        cards.append(card);
        reversed.append(word.back() == QLatin1Char('r'));
    }
}
