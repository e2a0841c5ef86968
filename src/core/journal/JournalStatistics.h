#pragma once

#include "core/journal/JournalRecord.h"

#include <QVector>

#include <array>
#include <utility>

// What the cards of a set of readings say together; damaged readings count for nothing.
struct JournalStatistics {
    // The Major Arcana, then the four suits in the deck's order (Wands, Cups, Swords,
    // Pentacles); the 79th card belongs to none of them.
    enum Group { MajorArcana, Wands, Cups, Swords, Pentacles, GroupCount };

    int readings = 0;
    int cardsDrawn = 0;
    int reversed = 0;
    std::array<int, GroupCount> groups {};
    QVector<int> timesDrawn = QVector<int>(79, 0);

    // Up to count cards, the most drawn first; equal counts in card order.
    QVector<std::pair<int, int>> mostDrawn(int count) const;
    // Shares of the cards drawn, 0 when none was.
    double reversedShare() const;
    double groupShare(Group group) const;
};

JournalStatistics gatherStatistics(const QVector<const JournalRecord *> &records);
