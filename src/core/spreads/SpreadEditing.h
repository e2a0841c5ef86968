#pragma once

#include "core/spreads/Spread.h"

#include <QPoint>
#include <QString>
#include <QStringList>

// The rules both spread editors share: labels, the refusals of Save and of a
// new spread's name, and changes that keep significators first in the file.
namespace SpreadEditing {

// An editor's label of position i: "S" and i + 1 for a significator (also the
// only one), the ordinary number otherwise, then ". ".
QString label(const Spread &spread, int i);
// The position dialog's caption: the prefix, then "S" and i + 1 or the ordinary number.
QString positionCaption(const QString &prefix, const Spread &spread, int i);

// What keeps a spread from being saved, as the message to show; empty when
// nothing does. withoutMeaning is followed by the ordinary numbers of the
// positions without a meaning, joined by ", ", and a final ".".
QString saveRefusal(const Spread &spread, const QString &noPositions, const QString &withoutMeaning);

enum class NameProblem { None, Missing, Taken, NotAFileName };
// A new spread's name: not empty, not an installed spread's (without regard to
// case, as file systems may not regard it), and usable as a file name anywhere.
NameProblem checkName(const QString &name, const QStringList &installed);

// A new ordinary position at `at`; returns its index (after every other).
int addPosition(Spread &spread, QPoint at, const QString &meaning);
void deletePosition(Spread &spread, int i);
// Marks or unmarks a significator and moves it so that significators stay
// first; returns the position's new index.
int setSignificator(Spread &spread, int i, bool significator);

inline constexpr int Grid = 10;
QPoint snapped(QPoint p);

} // namespace SpreadEditing
