/*
 * Reads and writes spread files and holds one spread with the reading laid into it. A stored file
 * is a header line and one line per position, each starting with random filler bytes, joined by CR
 * LF and then byte-inverted as a whole. parse undoes the inversion, checks every line and commits
 * to the record only when all lines pass; LoadSpread then scales and centres the coordinates for
 * the window. serialize reverses the wide-table scale, strips line breaks from meanings and
 * inverts again, and ArrangeSpreads orders spread names for the lists.
 */
#include "TSpreadParser.h"

#include "app/FileIO.h"
#include "i18n/TextCodec.h"
#include "reading/Random.h"

#include <QCollator>
#include <QFile>
#include <QStringList>

#include <cmath>
#include <optional>

QByteArray InvertText(QByteArray bytes)
{
    // A byte that is neither 0x00 nor 0xFF stays so after XOR 0xFF, which is why the transform
    // undoes itself: 'A' 0x41 is stored as 0xBE and read back as 0x41.
    for (char &c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b != 0x00 && b != 0xFF)
            c = char(b ^ 0xFF);
    }
    return bytes;
}

QByteArray FillerBytes(Random &random)
{
    QByteArray filler(6, '\0');
    for (char &c : filler) {
        int b;
        // Draws again until the byte is none of NUL, LF, CR or comma: a CR would split the line
        // early, and a NUL, which inversion keeps, would make parse reject the file.
        do {
            b = random(256);
        } while (b == 0x00 || b == 0x0A || b == 0x0D || b == 0x2C);
        c = char(b);
    }
    return filler;
}

int roundEven(double v)
{
    // Under the default rounding mode, 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    return int(std::nearbyint(v));
}

namespace {

constexpr int FillerSize = 6;

// A whole decimal integer, optionally negative, in 32 bits.
std::optional<qint32> parseInt(const QByteArray &field)
{
    if (field.isEmpty())
        return std::nullopt;
    // Only a leading minus is allowed, and at least one digit must follow: "-12" gives -12, while
    // "", "-", "+5" and "1 2" give nothing; toInt then rejects values outside 32 bits.
    qsizetype i = field.at(0) == '-' ? 1 : 0;
    if (i == field.size())
        return std::nullopt;
    for (qsizetype k = i; k < field.size(); ++k) {
        if (field.at(k) < '0' || field.at(k) > '9')
            return std::nullopt;
    }
    bool ok = false;
    const int v = field.toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

} // namespace

void TSpreadParser::ResetReading()
{
    positionCount = 0;
    significatorCount = 0;
    // Every position loses its card, orientation and flags, and its coordinates are set to -200.
    cardOf.fill(-1);
    posX.fill(-200);
    posY.fill(-200);
    reversedAt.fill(false);
    isSignificator.fill(false);
    filled.fill(false);
    faceUp.fill(false);
}

void TSpreadParser::ResetForEditor()
{
    positionCount = 0;
    significatorCount = 0;
    // New positions start at 100, 20; cards, orientations and the other flags are left as they
    // were.
    posX.fill(100);
    posY.fill(20);
    isSignificator.fill(false);
    for (QString &m : meaning)
        m.clear();
}

QString TSpreadParser::spreadPath(const QString &baseDir, const QString &name)
{
    return baseDir + QStringLiteral("/Spreads/") + name + QStringLiteral(".spread");
}

TSpreadParser::LoadResult TSpreadParser::LoadSpread(const QString &baseDir, const QString &name, int windowWidth,
                                                    int spreadCardWidth, const QString &language)
{
    QFile file(spreadPath(baseDir, name));
    // A file that is absent is Missing; one that cannot be opened or is too large is Damaged.
    if (!file.exists())
        return LoadResult::Missing;
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return LoadResult::Damaged;
    // Reading one byte past the limit lets parse catch a file that grew after the size check.
    const LoadResult result = parse(file.read(MaxFileSize + 1), language);
    if (result == LoadResult::Ok)
        LayOutSpread(windowWidth, spreadCardWidth);
    return result;
}

TSpreadParser::LoadResult TSpreadParser::parse(const QByteArray &stored, const QString &language)
{
    // A NUL byte is never written; such a file is no spread of ours.
    if (stored.size() > MaxFileSize || stored.contains('\0'))
        return LoadResult::Damaged;
    const QByteArray text = InvertText(stored);

    // Lines end in CR LF; a last line without CR is not read.
    QList<QByteArray> lines;
    qsizetype start = 0;
    // At most MaxPositions + 1 lines are collected, the header and 79 positions; anything after
    // them is ignored.
    while (lines.size() <= MaxPositions) {
        const qsizetype cr = text.indexOf('\r', start);
        if (cr < 0)
            break;
        lines.append(text.mid(start, cr - start));
        start = cr + 1;
        // Only an LF right after the CR is skipped, so a lone CR also ends a line.
        if (start < text.size() && text.at(start) == '\n')
            ++start;
    }
    if (lines.isEmpty() || lines.first().size() < FillerSize)
        return LoadResult::Damaged;
    // The header's count follows its six filler bytes; it must be 0 to 79 and no larger than the
    // number of position lines.
    const auto count = parseInt(lines.first().mid(FillerSize));
    if (!count || *count < 0 || *count > MaxPositions || lines.size() - 1 < *count)
        return LoadResult::Damaged;

    // Work on a copy so that a later failure leaves this record untouched; in the copy, positions
    // past the count keep their previous values.
    TSpreadParser parsed = *this;
    parsed.positionCount = *count;
    for (qsizetype k = 0; k + 1 < lines.size() && k < MaxPositions; ++k) {
        const QByteArray &line = lines.at(k + 1);
        if (line.size() < FillerSize)
            return LoadResult::Damaged;
        QByteArray rest = line.mid(FillerSize);
        const qsizetype comma1 = rest.indexOf(',');
        if (comma1 < 0)
            return LoadResult::Damaged;
        QByteArray xField = rest.left(comma1);
        bool significator = false;
        // A leading S on the x field marks a significator: after the filler, "S120,40,Past" gives
        // x 120, y 40 and meaning Past.
        if (xField.startsWith('S')) {
            significator = true;
            xField.remove(0, 1);
        }
        const qsizetype comma2 = rest.indexOf(',', comma1 + 1);
        if (comma2 < 0)
            return LoadResult::Damaged;
        const auto x = parseInt(xField);
        const auto y = parseInt(rest.mid(comma1 + 1, comma2 - comma1 - 1));
        if (!x || !y)
            return LoadResult::Damaged;
        // Lines past the count are checked like the others but play no part.
        if (k >= parsed.positionCount)
            continue;
        parsed.posX[k] = *x;
        parsed.posY[k] = *y;
        parsed.isSignificator[k] = significator;
        if (significator)
            ++parsed.significatorCount;
        // Everything after the second comma is the meaning, commas included.
        parsed.meaning[k] = TextCodec::decodeGuess(rest.mid(comma2 + 1), language);
    }
    *this = parsed;
    return LoadResult::Ok;
}

void TSpreadParser::LayOutSpread(int windowWidth, int spreadCardWidth)
{
    if (positionCount <= 0)
        return;
    const int W = windowWidth;
    // Windows wider than 1200 pixels enlarge the spread by 1.3 and keep an extra 150-pixel margin.
    const bool wideTable = W > 1200;
    double scale = wideTable ? 1.3 : 1.0;
    const int margin = wideTable ? 150 : 0;

    int minX = roundEven(posX[0] * scale);
    int maxX = minX;
    for (int i = 1; i < positionCount; ++i) {
        const int v = roundEven(posX[i] * scale);
        minX = std::min(minX, v);
        maxX = std::max(maxX, v);
    }
    // Room for the x span after 170 pixels, the margin and one card width; a wider span shrinks
    // the scale, and y with it, to fit.
    const int room = W - 170 - margin - roundEven(spreadCardWidth * scale);
    if (room < maxX - minX) {
        const double f = double(room) / double(maxX - minX);
        scale *= f;
        minX = roundEven(minX * f);
        maxX = roundEven(maxX * f);
    }
    // Centres the span in that room: with W 1000, card width 70 and x values 0 and 300, room is
    // 760 and the offset is (1000 - 70 - 170 + 0 - 300) / 2 = 230, so the cards land at 230 and
    // 530.
    const int offset =
        roundEven((W - roundEven(spreadCardWidth * scale) - 170 - margin + minX - maxX) * 0.5) - minX;
    for (int i = 0; i < positionCount; ++i) {
        posX[i] = roundEven(posX[i] * scale) + offset;
        posY[i] = roundEven(posY[i] * scale);
    }
}

QByteArray TSpreadParser::serialize(int windowWidth, Random &random, const QString &language) const
{
    const bool wideTable = windowWidth > 1200;
    QByteArray text = FillerBytes(random) + QByteArray::number(positionCount) + "\r\n";
    for (int i = 0; i < positionCount; ++i) {
        // 0.769... is 1 / 1.3 and undoes the wide-table scale: a laid-out 260 is stored as 200.
        const int x = wideTable ? roundEven(posX[i] * 0.7692307692307692308) : posX[i];
        const int y = wideTable ? roundEven(posY[i] * 0.7692307692307692308) : posY[i];
        text += FillerBytes(random);
        if (isSignificator[i])
            text += 'S';
        text += QByteArray::number(x) + ',' + QByteArray::number(y) + ',';
        QString m = meaning[i];
        // Line breaks in a meaning become spaces so that each position stays on one stored line.
        m.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += TextCodec::encode(m, language) + "\r\n";
    }
    // The whole text, filler included, is inverted as one unit.
    return InvertText(text);
}

bool TSpreadParser::SaveSpread(const QString &baseDir, const QString &name, int windowWidth,
                               const QString &language) const
{
    Random &random = Random::instance();
    random.reseed();
    const QByteArray bytes = serialize(windowWidth, random, language);
    return FileIO::writeWholeFile(spreadPath(baseDir, name), bytes);
}

QString TSpreadParser::positionLabel(int i) const
{
    // Ordinary positions are numbered from 1 after the significators: with two significators,
    // places 0 and 1 read "S1. " and "S2. " and place 2 reads "1. ". A single significator is just
    // "S. ".
    if (!isSignificator[i])
        return QString::number(ordinaryNumber(i)) + QStringLiteral(". ");
    if (significatorCount == 1)
        return QStringLiteral("S. ");
    return QStringLiteral("S") + QString::number(i + 1) + QStringLiteral(". ");
}

QString TSpreadParser::positionTip(int i) const
{
    // The tip follows the numbering of positionLabel and adds the meaning.
    if (!isSignificator[i])
        return QString::number(ordinaryNumber(i)) + QStringLiteral(". ") + meaning[i];
    if (significatorCount == 1)
        return meaning[i];
    return meaning[i] + QLatin1Char(' ') + QString::number(i + 1);
}

QStringList ArrangeSpreads(const QStringList &names)
{
    QStringList rest;
    for (const QString &n : names) {
        // Empty names and a single space are dropped.
        if (!n.isEmpty() && n != QLatin1String(" "))
            rest.append(n);
    }
    QStringList arranged;
    const std::pair<QString, QString> leading[] = {
        {QStringLiteral("Seven Cards Ellipse"), QString::fromUtf8("Семикарточный эллипс")},
        {QStringLiteral("Relationship"), QString::fromUtf8("Отношения")},
        {QStringLiteral("Question"), QString::fromUtf8("Вопрос")},
    };
    // Each leading pair matches either of its two names, and every copy found is moved, keeping
    // the pairs' order.
    for (const auto &[english, russian] : leading) {
        for (auto it = rest.begin(); it != rest.end();) {
            if (*it == english || *it == russian) {
                arranged.append(*it);
                it = rest.erase(it);
            } else {
                ++it;
            }
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The rest is sorted without case by a collator for the default locale; stable_sort keeps
    // names that compare equal in their given order.
    std::stable_sort(rest.begin(), rest.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    arranged.append(rest);
    return arranged;
}
