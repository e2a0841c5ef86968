#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// One position of a spread: where its card lies, what it means, and whether the
// reader chooses its card by hand (a significator).
struct SpreadPosition {
    qint32 x = 0;
    qint32 y = 0;
    QString meaning;
    bool significator = false;
};

// A spread: up to 79 positions, significators first. Coordinates are as stored
// until the layout turns them into pixels of the spread view.
class Spread {
public:
    static constexpr int MaxPositions = 79;

    QVector<SpreadPosition> positions;

    int positionCount() const { return int(positions.size()); }
    int significatorCount() const;

    // The visible number of position i: "S" labels for significators.
    QString positionLabel(int i) const;
    QString positionTip(int i) const;
    // 1-based number of an ordinary position, counted after the significators.
    int ordinaryNumber(int i) const { return i + 1 - significatorCount(); }
};
