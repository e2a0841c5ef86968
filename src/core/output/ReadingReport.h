#pragma once

#include <QImage>
#include <QString>
#include <QVector>

struct Reading;
struct Session;

// One position of the reading as every output presents it.
struct ReportPosition {
    bool significator = false;
    int number = 0;        // ordinary positions count from 1 after the significators
    int index = 0;         // 0-based place in the spread
    QString meaning;
    int card = -1;
    bool reversed = false;
    QString cardTitle;
    QString explanation;   // the card's text, line ends as stored (CR LF)
    QImage picture;        // the card's full picture, turned when reversed; null when missing
    QByteArray pictureFile; // the JPEG as the deck holds it
};

// The reading report: built once from the reading, as plain data, and turned
// into bytes by one writer per format.
struct ReadingReport {
    QString spreadName;
    QString note;          // the HTML page alone shows it
    QString date;          // today, short; the documents put it in their title
    bool spreadView = true;
    bool schematic = false;
    bool bigCards = false;
    bool explanations = true;
    int significatorCount = 0;
    QVector<ReportPosition> positions;
    QImage spreadPicture;  // "1000.bmp"

    // A significator's number follows its meaning after a blank on the HTML
    // page and directly in the documents, when the spread has several.
    enum class NumberSpacing { Blank, None };
    QString positionHeading(int i, NumberSpacing spacing) const;
    // The card's title, and " (reversed) " for a reversed card, in the pack's words.
    QString cardHeading(int i) const;
    QString reversedMark = QStringLiteral("reversed");
    // The documents' title: the spread and the date.
    QString titleWithDate() const;
};

// The report of the reading on the table, with its print images.
ReadingReport buildReport(const Session &session, const Reading &reading, const QString &date, int tableWidth);

// The spread picture: the laid-out positions drawn small, 480 or 600 pixels
// wide, outlines or small cards, each with its label; a position whose picture
// is missing is left out.
QImage spreadPicture(const ReadingReport &report, const QVector<QPoint> &laidOut, QSize cardOnTable);
