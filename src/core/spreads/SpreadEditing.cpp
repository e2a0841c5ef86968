/*
 * Shared editing rules for spreads: labels and captions, the message that blocks saving, the
 * checks on a new spread's name, and edits that keep significators at the front of the position
 * list. Positions are addressed by their index in spread.positions, so any insert or removal
 * renumbers every position after it.
 */
#include "core/spreads/SpreadEditing.h"

#include <cmath>

namespace SpreadEditing {

QString label(const Spread &spread, int i)
{
    // Unlike Spread::positionLabel, a lone significator at index 0 still gets "S1. ".
    if (spread.positions[i].significator)
        return QStringLiteral("S") + QString::number(i + 1) + QStringLiteral(". ");
    return QString::number(spread.ordinaryNumber(i)) + QStringLiteral(". ");
}

QString positionCaption(const QString &prefix, const Spread &spread, int i)
{
    if (spread.positions[i].significator)
        return prefix + QStringLiteral("S") + QString::number(i + 1);
    return prefix + QString::number(spread.ordinaryNumber(i));
}

QString saveRefusal(const Spread &spread, const QString &noPositions, const QString &withoutMeaning)
{
    if (spread.positions.isEmpty())
        return noPositions;
    QStringList missing;
    for (int i = 0; i < spread.positionCount(); ++i) {
        if (spread.positions[i].meaning.isEmpty())
            missing.append(QString::number(spread.ordinaryNumber(i)));
    }
    if (missing.isEmpty())
        return {};
    return withoutMeaning + missing.join(QStringLiteral(", ")) + QLatin1Char('.');
}

NameProblem checkName(const QString &name, const QStringList &installed)
{
    if (name.trimmed().isEmpty())
        return NameProblem::Missing;
    // Characters no file system of a reader's computer takes, and names that
    // would hide the file or lose characters at the ends.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c == QChar(0x7F) || forbidden.contains(c))
            return NameProblem::NotAFileName;
    }
    // Names such as ".hidden", " Cross" or "Celtic." are refused.
    if (name.startsWith(QLatin1Char('.')) || name != name.trimmed() || name.endsWith(QLatin1Char('.')))
        return NameProblem::NotAFileName;
    for (const QString &other : installed) {
        // A name differing only in case, such as "cross" when "Cross" is installed, counts as
        // taken.
        if (other.compare(name, Qt::CaseInsensitive) == 0)
            return NameProblem::Taken;
    }
    return NameProblem::None;
}

int addPosition(Spread &spread, QPoint at, const QString &meaning)
{
    spread.positions.append({at.x(), at.y(), meaning, false});
    return spread.positionCount() - 1;
}

void deletePosition(Spread &spread, int i)
{
    // An index out of range leaves the spread unchanged.
    if (i >= 0 && i < spread.positionCount())
        spread.positions.removeAt(i);
}

int setSignificator(Spread &spread, int i, bool significator)
{
    // A copy, because the element is removed before it is reinserted.
    SpreadPosition position = spread.positions[i];
    if (position.significator == significator)
        return i;
    position.significator = significator;
    spread.positions.removeAt(i);
    // Significators first: a new one goes after the others, a former one
    // becomes the first ordinary position.
    const int at = spread.significatorCount();
    spread.positions.insert(at, position);
    return at;
}

QPoint snapped(QPoint p)
{
    // lround rounds halves away from zero: 15 snaps to 20, -15 to -20 and 14 to 10.
    auto snap = [](int v) { return int(std::lround(double(v) / Grid)) * Grid; };
    return {snap(p.x()), snap(p.y())};
}

} // namespace SpreadEditing
