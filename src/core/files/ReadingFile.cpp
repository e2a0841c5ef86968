#include "core/files/ReadingFile.h"

#include "core/files/CrLines.h"
#include "core/files/StoredBytes.h"
#include "core/files/TextCodec.h"

namespace ReadingFile {

namespace {

// Reading files swallow the byte after each CR, whatever it is.
using ReadingLines = CrLines<QByteArray>;
constexpr auto AfterCr = ReadingLines::AfterCr::SkipAnyOne;

std::optional<int> cardNumber(const QByteArray &field)
{
    if (field.isEmpty() || field.size() > 3)
        return std::nullopt;
    for (char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    const int n = field.toInt();
    return n <= 78 ? std::optional<int>(n) : std::nullopt;
}

} // namespace

QByteArray write(int deckSize, const QString &spreadName, const QVector<int> &numbers,
                 const QVector<bool> &reversed, const QVector<int> &positionCards, const QString &comments,
                 const QString &language)
{
    QByteArray body = QByteArray::number(deckSize) + "\r\n";
    body += TextCodec::encode(spreadName, language) + "\r\n";
    for (int i = 0; i < deckSize && i < numbers.size(); ++i)
        body += (reversed.value(i) ? "r" : "") + QByteArray::number(numbers[i]) + "\r\n";
    for (int card : positionCards)
        body += QByteArray::number(card) + "\r\n";
    body += TextCodec::encode(comments, language);
    return QByteArray(Marker) + invertStoredBytes(body);
}

QByteArray readBlocks(const QByteArray &raw)
{
    QByteArray data;
    for (qsizetype start = 0; start < raw.size(); start += 2048) {
        const QByteArray block = raw.mid(start, 2048);
        const qsizetype nul = block.indexOf('\0');
        data += nul < 0 ? block : block.left(nul);
    }
    return data;
}

std::optional<Contents> readHead(const QByteArray &fileData, const QString &language)
{
    Contents c;
    QByteArray data = fileData;
    c.updatedFormat = data.startsWith(Marker);
    if (c.updatedFormat)
        data.remove(0, qsizetype(sizeof Marker) - 1);
    ReadingLines lines(invertStoredBytes(data), AfterCr);
    QByteArray line;
    if (c.updatedFormat) {
        if (!lines.next(line))
            return std::nullopt;
        bool ok = false;
        c.deckSize = line.toInt(&ok);
        if (!ok || (c.deckSize != 22 && c.deckSize != 23 && c.deckSize != 78 && c.deckSize != 79))
            return std::nullopt;
    }
    if (!lines.next(line))
        return std::nullopt;
    c.spreadName = TextCodec::decodeGuess(line, language);
    for (int slot = 0; slot < c.deckSize; ++slot) {
        if (!lines.next(line))
            return std::nullopt;
        const bool rev = line.startsWith('r');
        const auto n = cardNumber(rev ? line.mid(1) : line);
        if (!n)
            return std::nullopt;
        c.numbers.append(*n);
        c.reversed.append(rev);
    }
    c.rest = lines.rest();
    return c;
}

std::optional<Positions> readPositions(const QByteArray &restData, int positionCount, const QString &language)
{
    ReadingLines lines(restData, AfterCr);
    Positions p;
    QByteArray line;
    for (int k = 0; k < positionCount; ++k) {
        if (!lines.next(line))
            return std::nullopt;
        const auto n = cardNumber(line);
        if (!n)
            return std::nullopt;
        p.cards.append(*n);
    }
    p.comments = TextCodec::decodeGuess(lines.rest(), language);
    return p;
}

int findSpread(const QStringList &spreadList, const QString &name)
{
    auto fold = [](const QString &s) {
        QString f = s;
        for (QChar &c : f) {
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                c = QChar(c.unicode() - 'a' + 'A');
        }
        return f;
    };
    const QString wanted = fold(name);
    for (int i = 0; i < spreadList.size(); ++i) {
        if (fold(spreadList[i]) == wanted)
            return i;
    }
    return -1;
}

QString proposedName(const QString &shortDate, const QString &spreadName, bool hasExtraCard)
{
    QString date = shortDate;
    date.replace(QLatin1Char('/'), QLatin1Char('.')).replace(QLatin1Char('\\'), QLatin1Char('.'));
    return date + (hasExtraCard ? QStringLiteral(" -Amberlune- ") : QStringLiteral(" - ")) + spreadName;
}

} // namespace ReadingFile
