#pragma once

#include "core/spreads/Spread.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Random;

// The stored spread format: inverted bytes (see StoredBytes), CR LF lines each
// led by six filler bytes; the first line holds the position count, then one
// line per position: an optional "S" for a significator, x, y and the meaning.
namespace SpreadFile {

// Files larger than this are no spreads.
inline constexpr qint64 MaxFileSize = 1 << 20;
// A coordinate further out than this is no spread of ours: the layout's
// arithmetic stays far from the limits of int.
inline constexpr qint64 MaxCoordinate = 1'000'000;

enum class LoadResult { Ok, Missing, Damaged };

// Parses the bytes of a stored spread, all or nothing: nothing when damaged.
std::optional<Spread> parse(const QByteArray &stored, const QString &language);
// The positions of a damaged spread that come before the damage: what an
// editor can still show of it.
Spread readablePart(const QByteArray &stored, const QString &language);

// Reads a spread file. A damaged or missing file leaves `into` as it was; of a
// damaged one, readable (when given) gets what comes before the damage.
LoadResult load(const QString &path, const QString &language, Spread &into, Spread *readable = nullptr);

// The stored bytes. Coordinates laid out on a wide table are scaled back first.
// The meanings share one code page (see TextCodec).
QByteArray write(const Spread &spread, bool laidOutWide, Random &random);

// Writes through a temporary file; false when the file could not be written.
bool save(const QString &path, const Spread &spread, bool laidOutWide);

} // namespace SpreadFile
