#pragma once

#include "core/spreads/SpreadCatalogue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// What the journal shows of one saved reading.
struct JournalRecord {
    qint64 id = 0;      // the row in the index
    QString path;       // below the Saved folder, with "/"
    qint64 size = 0;
    qint64 modified = 0; // ms since the epoch: the reading's date in the journal
    // The position count the file was read with; -1 when its spread was not
    // installed and the position lines were told from the comments by their form.
    int positionsExpected = -1;
    bool damaged = false;
    int deckSize = 0;
    QString spread;
    QVector<int> cards; // at the positions, in order
    QVector<bool> reversed;
    QString comments;

    QString firstCommentLine() const;
};

// The journal's view of a reading file's bytes; damaged when Open would refuse
// its head, deck or position lines.
JournalRecord readJournalRecord(const QByteArray &fileBytes, const QString &language, const SpreadCatalogue &spreads);

// The cards at the positions as the index stores them, words it can search for
// ("c12u c45r": card 12 upright, card 45 reversed), and back.
QString cardsToText(const QVector<int> &cards, const QVector<bool> &reversed);
void cardsFromText(const QString &text, QVector<int> &cards, QVector<bool> &reversed);
