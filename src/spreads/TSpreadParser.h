#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

class Random;

// The byte transform of the program's stored files: every byte but 0x00 and
// 0xFF is inverted. It is its own inverse.
QByteArray InvertText(QByteArray bytes);

// Six random bytes that start every stored line: never 0x00, LF, CR or ",".
QByteArray FillerBytes(Random &random);

// Nearest integer, halves to the even neighbour.
int roundEven(double v);

// One spread with the state of the reading laid out in it.
class TSpreadParser {
public:
    static constexpr int MaxPositions = 79;
    // Files larger than this are no spreads.
    static constexpr qint64 MaxFileSize = 1 << 20;

    enum class LoadResult { Ok, Missing, Damaged };

    std::array<qint32, MaxPositions> posX {};
    std::array<qint32, MaxPositions> posY {};
    std::array<QString, MaxPositions> meaning {};
    std::array<qint32, MaxPositions> cardOf {};
    std::array<bool, MaxPositions> reversedAt {};
    std::array<bool, MaxPositions> isSignificator {};
    qint32 positionCount = 0;
    qint32 significatorCount = 0;
    std::array<bool, MaxPositions> filled {};
    std::array<bool, MaxPositions> faceUp {};
    qint32 pickedCard = -1;
    bool pickedReversed = false;

    TSpreadParser() { ResetReading(); }

    void ResetReading();
    void ResetForEditor();

    static QString spreadPath(const QString &baseDir, const QString &name);

    // Reads, checks and lays out a spread file. A damaged file changes nothing:
    // the record keeps what it held before.
    LoadResult LoadSpread(const QString &baseDir, const QString &name, int windowWidth, int spreadCardWidth,
                          const QString &language);
    // Parses the bytes of a stored spread into this record, all or nothing.
    LoadResult parse(const QByteArray &stored, const QString &language);
    // Stored coordinates to pixels of the spread view of a window W wide.
    void LayOutSpread(int windowWidth, int spreadCardWidth);

    // The stored bytes of the first positionCount positions.
    QByteArray serialize(int windowWidth, Random &random, const QString &language) const;
    // Writes through a temporary file; false when the file could not be written.
    bool SaveSpread(const QString &baseDir, const QString &name, int windowWidth, const QString &language) const;

    // The visible number of position i: "S" labels for significators.
    QString positionLabel(int i) const;
    QString positionTip(int i) const;
    // 1-based number of an ordinary position, counted after the significators.
    int ordinaryNumber(int i) const { return i + 1 - significatorCount; }
};

// Spread names in the order the spread lists show them: the three pairs of
// leading names, then the rest sorted without case in the user's locale.
QStringList ArrangeSpreads(const QStringList &names);
