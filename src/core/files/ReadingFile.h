#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// A saved reading: "!updatedformat!", then the inverted body: the deck size, the
// spread's name, one line per deck slot ("r" for reversed, then the card), one
// line per position (its card), and the comments as typed. A file without the
// marker is of the old format: no deck-size line, 78 deck lines.
namespace ReadingFile {

inline constexpr char Marker[] = "!updatedformat!";
// Larger files are no readings of ours: refused before they are read whole.
inline constexpr qint64 MaxFileSize = 16 << 20;

// The bytes of a reading file. The name and the comments share one code page.
QByteArray write(int deckSize, const QString &spreadName, const QVector<int> &cards, const QVector<bool> &reversed,
                 const QVector<int> &positionCards, const QString &comments);

// The bytes a reader sees: each block of 2048 bytes ends at its first 0x00.
QByteArray readBlocks(const QByteArray &raw);

// The start of a file: its format, deck size and spread name. Nothing when
// damaged: a deck size other than 22, 23, 78 or 79, or a line without its CR.
struct Head {
    bool updatedFormat = true;
    int deckSize = 78; // the cards in play when it was saved
    QByteArray spreadName; // as stored; see findSpread
    QByteArray codePage;   // of the whole file's text
    QByteArray rest;       // after the name line
};
std::optional<Head> readHead(const QByteArray &data, const QString &language);

// The deck lines after the head; nothing when a line is missing or holds no card 0..78.
struct Deck {
    QVector<int> cards; // deck slots in order
    QVector<bool> reversed;
    QByteArray rest;    // the position lines, then the comments
};
std::optional<Deck> readDeck(const QByteArray &rest, int deckSize);

// The position lines for a spread of positionCount positions and the comments
// after them; nothing when a line is missing or holds no card number.
struct Positions {
    QVector<int> cards;
    QByteArray comments;
};
std::optional<Positions> readPositions(const QByteArray &rest, int positionCount);

// How many lines before the comments hold a card number: the positions of a
// reading whose spread is not at hand.
int leadingPositionLines(const QByteArray &rest);

// The installed spread a stored name stands for, under any reading of its
// bytes, ASCII letters compared without case.
struct SpreadMatch {
    int index = -1;
    QString name; // the stored name as read in the reading that matched
};
std::optional<SpreadMatch> findSpread(const QStringList &spreadNames, const QByteArray &storedName);

// The name the save dialog proposes: the date with "/" and "\" made ".", then
// " - " (" -Amberlune- " for a deck with a 79th card) and the spread's name.
QString proposedName(const QString &shortDate, const QString &spreadName, bool hasExtraCard);

} // namespace ReadingFile
