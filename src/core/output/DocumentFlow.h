#pragma once

#include "core/output/ReadingReport.h"

#include <QImage>
#include <QString>
#include <QVector>

// The word-processor and office-suite documents present the report in one
// order: the title with the date, the spread picture, and per position its
// heading, the card's heading, the card picture after the headings, and the
// explanation. Each block ends with the paragraph breaks the document gives it.
struct DocumentBlock {
    enum class Kind { Title, PositionHeading, CardHeading, Explanation, Picture };
    Kind kind;
    QString text;   // line ends inside a text are paragraph breaks too
    int picture = -1; // index into DocumentFlow::pictures
    int breaks = 0;
};

// A picture as the documents embed it: its bytes, "png" or "jpeg", and its size.
struct DocumentPicture {
    QByteArray bytes;
    QByteArray format;
    QSize size;
    QString name; // "1000", "0", "1", ... as the print images are named
};

struct DocumentFlow {
    QVector<DocumentBlock> blocks;
    QVector<DocumentPicture> pictures;
};

// A card upright keeps the deck's own JPEG; a reversed one is turned and
// written as JPEG again; the spread picture, a drawing, goes as PNG.
DocumentFlow documentFlow(const ReadingReport &report);

QByteArray pngBytes(const QImage &image);
QByteArray jpegBytes(const QImage &image);

// Picture sizes in hundredths of a millimetre: pixels × dots per inch × 100 / 363.
inline qint64 hundredthsOfMillimetre(int pixels, int dotsPerInch)
{
    return qint64(pixels) * dotsPerInch * 100 / 363;
}
