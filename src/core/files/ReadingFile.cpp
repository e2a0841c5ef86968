/*
 * Builds and parses saved reading files. write lays out the body, encodes the name and comments
 * with one code page and inverts the bytes after the marker. Reading is done in steps that each
 * take the rest left by the one before: readBlocks cleans the raw bytes, readHead finds the
 * format, code page, deck size and spread name, readDeck reads the deck lines, then readPositions
 * (or leadingPositionLines, when the spread is not installed) reads the position lines and the
 * comments. findSpread ties the stored name bytes to an installed spread.
 */
#include "core/files/ReadingFile.h"

#include "core/files/CrLines.h"
#include "core/files/StoredBytes.h"
#include "core/files/TextCodec.h"

namespace ReadingFile {

namespace {

// Reading files swallow the byte after each CR, whatever it is.
using ReadingLines = CrLines<QByteArray>;
// Passed to every ReadingLines made here, so all the steps split lines the same way.
constexpr auto AfterCr = ReadingLines::AfterCr::SkipAnyOne;

std::optional<int> cardNumber(QByteArrayView field)
{
    // Only one to three ASCII digits are accepted, with nothing else on the line.
    if (field.isEmpty() || field.size() > 3)
        return std::nullopt;
    int n = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // "007" gives 7, while "079" and "100" give nothing.
    return n <= 78 ? std::optional<int>(n) : std::nullopt;
}

// Changes only a to z; other letters, Cyrillic ones included, keep their case.
QString foldAscii(const QString &s)
{
    QString folded = s;
    for (QChar &c : folded) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return folded;
}

} // namespace

QByteArray write(int deckSize, const QString &spreadName, const QVector<int> &cards, const QVector<bool> &reversed,
                 const QVector<int> &positionCards, const QString &comments)
{
    // The code page is chosen from both texts together, because a reader detects one code page for
    // the whole file.
    const QByteArray codePage = TextCodec::codePageFor({spreadName, comments});
    QByteArray body = QByteArray::number(deckSize) + "\r\n";
    body += TextCodec::encodeWith(codePage, spreadName) + "\r\n";
    // Missing reversed flags count as upright, and cards past deckSize are not written.
    for (int i = 0; i < deckSize && i < cards.size(); ++i)
        body += (reversed.value(i) ? "r" : "") + QByteArray::number(cards[i]) + "\r\n";
    for (int card : positionCards)
        body += QByteArray::number(card) + "\r\n";
    // The comments get no line end after them, so the reader takes everything after the position
    // lines as comments.
    body += TextCodec::encodeWith(codePage, comments);
    // The marker is added after the inversion, so it stays readable ASCII in the file.
    return QByteArray(Marker) + invertStoredBytes(body);
}

QByteArray readBlocks(const QByteArray &raw)
{
    QByteArray data;
    // A 5000-byte file is handled in blocks at 0, 2048 and 4096, and each one is cut at its own
    // first NUL.
    for (qsizetype start = 0; start < raw.size(); start += 2048) {
        const QByteArray block = raw.mid(start, 2048);
        const qsizetype nul = block.indexOf('\0');
        data += nul < 0 ? block : block.left(nul);
    }
    return data;
}

std::optional<Head> readHead(const QByteArray &fileData, const QString &language)
{
    Head head;
    QByteArray data = fileData;
    head.updatedFormat = data.startsWith(Marker);
    if (head.updatedFormat)
        data.remove(0, qsizetype(sizeof Marker) - 1);
    data = invertStoredBytes(data);
    // The code page is found from the whole body, so the name and the comments are decoded the
    // same way.
    head.codePage = TextCodec::detectCodePage(data, language);
    ReadingLines lines(data, AfterCr);
    QByteArray line;
    if (head.updatedFormat) {
        if (!lines.next(line))
            return std::nullopt;
        bool ok = false;
        head.deckSize = line.toInt(&ok);
        // An old-format file has no size line, so it keeps the default of 78.
        if (!ok || (head.deckSize != 22 && head.deckSize != 23 && head.deckSize != 78 && head.deckSize != 79))
            return std::nullopt;
    }
    if (!lines.next(head.spreadName))
        return std::nullopt;
    head.rest = lines.rest();
    return head;
}

std::optional<Deck> readDeck(const QByteArray &rest, int deckSize)
{
    ReadingLines lines(rest, AfterCr);
    Deck deck;
    deck.cards.reserve(deckSize);
    deck.reversed.reserve(deckSize);
    QByteArrayView line;
    for (int slot = 0; slot < deckSize; ++slot) {
        if (!lines.next(line))
            return std::nullopt;
        // "r12" is card 12 reversed. An "r" with nothing after it has no card and fails.
        const bool reversed = line.startsWith('r');
        const auto n = cardNumber(reversed ? line.sliced(1) : line);
        if (!n)
            return std::nullopt;
        deck.cards.append(*n);
        deck.reversed.append(reversed);
    }
    deck.rest = lines.rest();
    return deck;
}

std::optional<Positions> readPositions(const QByteArray &rest, int positionCount)
{
    ReadingLines lines(rest, AfterCr);
    Positions p;
    QByteArrayView line;
    // Reads exactly positionCount lines, and everything after them, line ends included, becomes
    // the comments.
    for (int k = 0; k < positionCount; ++k) {
        if (!lines.next(line))
            return std::nullopt;
        const auto n = cardNumber(line);
        if (!n)
            return std::nullopt;
        p.cards.append(*n);
    }
    p.comments = lines.rest();
    return p;
}

int leadingPositionLines(const QByteArray &rest)
{
    ReadingLines lines(rest, AfterCr);
    QByteArrayView line;
    int count = 0;
    // Stops at the first line that is not a card number, or at the end of the lines. A comment
    // that starts with a line holding only a number is counted too.
    while (lines.next(line) && cardNumber(line))
        ++count;
    return count;
}

std::optional<SpreadMatch> findSpread(const QStringList &spreadNames, const QByteArray &storedName)
{
    // Each decoding is tried in the order candidateDecodings gives, UTF-8 first, and the first
    // installed name that matches wins.
    for (const QString &candidate : TextCodec::candidateDecodings(storedName)) {
        const QString wanted = foldAscii(candidate);
        for (int i = 0; i < spreadNames.size(); ++i) {
            if (foldAscii(spreadNames[i]) == wanted)
                return SpreadMatch {i, candidate};
        }
    }
    // Readings saved before two shipped spreads were renamed still open.
    const std::pair<const char *, const char *> renamed[] = {
        {"Год вперёд", "Прогноз на год"},
        {"Семикарточный эллипс", "Арка из семи карт"},
        {"Seven Cards Ellipse", "Seven-Card Ellipse"},
    };
    // Old names must match a decoding exactly, with no case folding. The match returns the
    // installed name, not the stored one.
    for (const QString &candidate : TextCodec::candidateDecodings(storedName)) {
        for (const auto &[before, now] : renamed) {
            if (candidate != QString::fromUtf8(before))
                continue;
            const qsizetype i = spreadNames.indexOf(QString::fromUtf8(now));
            if (i >= 0)
                return SpreadMatch {int(i), spreadNames[i]};
        }
    }
    return std::nullopt;
}

QString proposedName(const QString &shortDate, const QString &spreadName, bool hasExtraCard)
{
    QString date = shortDate;
    // "12/03/24" becomes "12.03.24", so the date puts no directory separator in the file name.
    date.replace(QLatin1Char('/'), QLatin1Char('.')).replace(QLatin1Char('\\'), QLatin1Char('.'));
    return date + (hasExtraCard ? QStringLiteral(" -Amberlune- ") : QStringLiteral(" - ")) + spreadName;
}

} // namespace ReadingFile
