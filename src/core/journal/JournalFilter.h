#pragma once

#include <QString>

#include <limits>

// What the journal shows: every condition set here must hold.
struct JournalFilter {
    enum class Orientation { Either, Upright, Reversed };

    // Each word must begin a word of the spread's name, the comments or the file's name.
    QString text;
    int card = -1; // at one of the positions; -1 for any
    Orientation orientation = Orientation::Either;
    QString spread; // empty for every spread
    // Saved within [from, to], ms since the epoch.
    qint64 from = std::numeric_limits<qint64>::min();
    qint64 to = std::numeric_limits<qint64>::max();
};
