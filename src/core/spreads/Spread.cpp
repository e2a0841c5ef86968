/*
 * Builds the visible labels and tips of spread positions. Ordinary positions are numbered after
 * the significators; a lone significator shows as plain "S", while several carry their index.
 */
#include "core/spreads/Spread.h"

int Spread::significatorCount() const
{
    int n = 0;
    for (const SpreadPosition &p : positions)
        n += p.significator ? 1 : 0;
    return n;
}

QString Spread::positionLabel(int i) const
{
    if (!positions[i].significator)
        return QString::number(ordinaryNumber(i)) + QStringLiteral(". ");
    // With significators at 0 and 1, position 1 is labelled "S2. "; with only one, it is labelled
    // "S. ".
    if (significatorCount() == 1)
        return QStringLiteral("S. ");
    return QStringLiteral("S") + QString::number(i + 1) + QStringLiteral(". ");
}

QString Spread::positionTip(int i) const
{
    const QString &meaning = positions[i].meaning;
    if (!positions[i].significator)
        return QString::number(ordinaryNumber(i)) + QStringLiteral(". ") + meaning;
    if (significatorCount() == 1)
        return meaning;
    return meaning + QLatin1Char(' ') + QString::number(i + 1);
}
