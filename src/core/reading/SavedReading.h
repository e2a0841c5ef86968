#pragma once

#include "core/spreads/Spread.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// What a saved reading is checked against: the installed spreads and the deck
// it would be laid out with.
struct SavedReadingContext {
    QString language; // breaks a tie when the file's code page is guessed
    QStringList spreadNames;
    // The installed spread at an index of spreadNames as its file holds it; null
    // when it cannot be read.
    std::function<const Spread *(int index)> spreadAt;
    bool deckHasExtraCard = false;
    int deckSize = 78; // the cards the next reading would play
};

// A reading file's bytes decoded whole: what the journal lists, and the reading
// the table lays out, or why it cannot be opened.
struct SavedReading {
    // The first reason, in the order the file is read, why the table cannot open it.
    enum class Problem {
        None,
        Unreadable,         // a damaged head, deck or position lines
        SpreadNotInstalled, // spreadName tells which
        NeedsExtraCard,     // made with a 79th card the current deck lacks
        SpreadUnreadable,   // the installed spread's file is damaged
    };
    Problem problem = Problem::Unreadable;
    // The head, deck or position lines could not be read whole.
    bool damaged = true;

    int storedDeckSize = 0;    // the cards in play when it was saved
    int spreadIndex = -1;      // in the context's spreadNames, or -1
    QString spreadName;        // as the file names it, in the decoding that matched an installed one
    Spread spread;             // as its file holds it, when installed and readable
    // The position count the lines were split by; -1 when told from the
    // comments by their form because the spread is not at hand.
    int positionsExpected = -1;
    QVector<int> positionCards;
    QVector<bool> positionReversed; // a card in no deck slot lies upright
    QString comments;               // line ends as stored

    // The deck as it lies on the table: the file's slots, then card 78 in the
    // slots the file does not fill. Set when problem is None.
    int deckSize = 0;
    QVector<int> deckCards;
    QVector<bool> deckReversed;

    bool opens() const { return problem == Problem::None; }
};

// The one way from a reading file's bytes to a reading. The file is read to the
// end even past a problem, as far as its lines allow, so that the journal can
// list what a reading it cannot open still tells.
SavedReading decodeSavedReading(const QByteArray &fileBytes, const SavedReadingContext &context);

struct Reading;
// The reading as it lies on the table once opened, every card dealt and turned,
// laid out for a table tableWidth wide: what the documents print. saved opens.
void placeOnTable(const SavedReading &saved, Reading &reading, int tableWidth);
