#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// A saved reading: "!updatedformat!", then the inverted body: the deck size, the
// spread's name, one line per deck slot ("r" for reversed, then the card), one
// line per position (its card), and the comments as typed.
namespace ReadingFile {

inline constexpr char Marker[] = "!updatedformat!";

struct Contents {
    bool updatedFormat = true;
    int deckSize = 78;          // the cards in play when it was saved
    QString spreadName;
    QVector<int> numbers;       // deck slots in order
    QVector<bool> reversed;
    // Everything after the deck lines: the position lines, then the comments.
    QByteArray rest;
};

// The bytes of a reading file.
QByteArray write(int deckSize, const QString &spreadName, const QVector<int> &numbers,
                 const QVector<bool> &reversed, const QVector<int> &positionCards, const QString &comments,
                 const QString &language);

// The bytes a reader sees: each block of 2048 bytes ends at its first 0x00.
QByteArray readBlocks(const QByteArray &raw);

// The head of a file (format, deck size, spread name, deck lines). Nothing when
// any of it is damaged: a deck size other than 22, 23, 78 or 79, a line without
// its CR, a card outside 0..78.
std::optional<Contents> readHead(const QByteArray &data, const QString &language);

// The position lines for a spread of positionCount positions and the comments
// after them; nothing when a line is missing or holds no card number.
struct Positions {
    QVector<int> cards;
    QString comments;
};
std::optional<Positions> readPositions(const QByteArray &rest, int positionCount, const QString &language);

// The spread of the list a name stands for: ASCII letters compared without case.
int findSpread(const QStringList &spreadList, const QString &name);

// The name the save dialog proposes: the date with "/" and "\" made ".", then
// " - " (" -Amberlune- " for a deck with a 79th card) and the spread's name.
QString proposedName(const QString &shortDate, const QString &spreadName, bool hasExtraCard);

} // namespace ReadingFile
