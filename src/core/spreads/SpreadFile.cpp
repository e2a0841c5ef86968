#include "core/spreads/SpreadFile.h"

#include "core/common/Random.h"
#include "core/common/Rounding.h"
#include "core/files/CrLines.h"
#include "core/files/FileIO.h"
#include "core/files/StoredBytes.h"
#include "core/files/TextCodec.h"

#include <QFileInfo>
#include <QList>

#include <cstdlib>

namespace SpreadFile {

namespace {

// A whole decimal integer, optionally negative, in 32 bits.
std::optional<qint32> parseInt(const QByteArray &field)
{
    if (field.isEmpty())
        return std::nullopt;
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

namespace {

// The positions read up to the first damage, and whether there was any.
struct Parsed {
    Spread readable;
    bool damaged = true;
};

Parsed parseStored(const QByteArray &stored, const QString &language)
{
    Parsed parsed;
    // A NUL byte is never written; such a file is no spread of ours.
    if (stored.size() > MaxFileSize || stored.contains('\0'))
        return parsed;
    // Lines end in CR LF; a last line without CR is not read.
    CrLines<QByteArray> reader(invertStoredBytes(stored));
    QList<QByteArray> lines;
    QByteArray line;
    while (lines.size() <= Spread::MaxPositions && reader.next(line))
        lines.append(line);
    if (lines.isEmpty() || lines.first().size() < FillerSize)
        return parsed;
    const auto count = parseInt(lines.first().mid(FillerSize));
    if (!count || *count < 0 || *count > Spread::MaxPositions)
        return parsed;
    bool damaged = false;
    QList<QByteArray> meanings;
    for (qsizetype k = 0; k + 1 < lines.size() && k < Spread::MaxPositions; ++k) {
        const QByteArray &text = lines.at(k + 1);
        const QByteArray rest = text.mid(FillerSize);
        const qsizetype comma1 = rest.indexOf(',');
        const qsizetype comma2 = comma1 < 0 ? -1 : rest.indexOf(',', comma1 + 1);
        if (text.size() < FillerSize || comma2 < 0) {
            damaged = true;
            break;
        }
        QByteArray xField = rest.left(comma1);
        const bool significator = xField.startsWith('S');
        if (significator)
            xField.remove(0, 1);
        const auto x = parseInt(xField);
        const auto y = parseInt(rest.mid(comma1 + 1, comma2 - comma1 - 1));
        if (!x || !y || std::abs(qint64(*x)) > MaxCoordinate || std::abs(qint64(*y)) > MaxCoordinate) {
            damaged = true;
            break;
        }
        // Lines past the count are checked like the others but play no part.
        if (k >= *count)
            continue;
        parsed.readable.positions.append({*x, *y, QString(), significator});
        meanings.append(rest.mid(comma2 + 1));
    }
    // One code page for the whole file, decided from all its meanings.
    const QByteArray codePage = TextCodec::detectCodePage(meanings.join('\n'), language);
    for (qsizetype k = 0; k < meanings.size(); ++k)
        parsed.readable.positions[k].meaning = TextCodec::decodeWith(codePage, meanings[k]);
    parsed.damaged = damaged || lines.size() - 1 < *count;
    return parsed;
}

} // namespace

std::optional<Spread> parse(const QByteArray &stored, const QString &language)
{
    Parsed parsed = parseStored(stored, language);
    if (parsed.damaged)
        return std::nullopt;
    return std::move(parsed.readable);
}

Spread readablePart(const QByteArray &stored, const QString &language)
{
    return parseStored(stored, language).readable;
}

LoadResult load(const QString &path, const QString &language, Spread &into, Spread *readable)
{
    if (!QFileInfo::exists(path))
        return LoadResult::Missing;
    // A FIFO or a folder is no spread, and is never opened: it could block.
    const auto bytes = FileIO::readRegularFile(path, MaxFileSize);
    if (!bytes) {
        if (readable)
            *readable = Spread();
        return LoadResult::Damaged;
    }
    Parsed parsed = parseStored(*bytes, language);
    if (parsed.damaged) {
        if (readable)
            *readable = std::move(parsed.readable);
        return LoadResult::Damaged;
    }
    into = std::move(parsed.readable);
    return LoadResult::Ok;
}

QByteArray write(const Spread &spread, bool laidOutWide, Random &random)
{
    // 1 / 1.3, as the stored files of older versions were scaled back.
    constexpr double Unscale = 0.7692307692307692308;
    QStringList meanings;
    for (const SpreadPosition &p : spread.positions) {
        QString meaning = p.meaning;
        meanings.append(meaning.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    const QByteArray codePage = TextCodec::codePageFor(meanings);
    QByteArray text = fillerBytes(random) + QByteArray::number(spread.positionCount()) + "\r\n";
    for (int i = 0; i < spread.positionCount(); ++i) {
        const SpreadPosition &p = spread.positions[i];
        const int x = laidOutWide ? roundHalfEven(p.x * Unscale) : p.x;
        const int y = laidOutWide ? roundHalfEven(p.y * Unscale) : p.y;
        text += fillerBytes(random);
        if (p.significator)
            text += 'S';
        text += QByteArray::number(x) + ',' + QByteArray::number(y) + ',';
        text += TextCodec::encodeWith(codePage, meanings[i]) + "\r\n";
    }
    return invertStoredBytes(text);
}

bool save(const QString &path, const Spread &spread, bool laidOutWide)
{
    Random &random = Random::instance();
    random.reseed();
    return FileIO::writeWholeFile(path, write(spread, laidOutWide, random));
}

} // namespace SpreadFile
