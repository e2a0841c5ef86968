#pragma once

#include "core/output/ReadingReport.h"

#include <QImage>
#include <QSizeF>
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
// written as JPEG again; the spread picture, a drawing, goes as PNG. Pages
// painted from the report's own pictures need no bytes: without encodePictures
// the pictures have their names and sizes only.
DocumentFlow documentFlow(const ReadingReport &report, bool encodePictures = true);

QByteArray pngBytes(const QImage &image);
QByteArray jpegBytes(const QImage &image);

// Picture sizes in hundredths of a millimetre: pixels × dots per inch × 100 / 363.
inline qint64 hundredthsOfMillimetre(int pixels, int dotsPerInch)
{
    return qint64(pixels) * dotsPerInch * 100 / 363;
}

// The documents' body font: Debian ships it, LibreOffice and the PDF use it.
inline constexpr char BodyFont[] = "DejaVu Sans";

// The page the documents declare: its size and margins in millimetres.
struct DocumentPage {
    QSizeF size;
    qreal margin = 20;
    QSizeF textArea() const { return {size.width() - 2 * margin, size.height() - 2 * margin}; }
};
// A4, or Letter where the locale measures in inches, as the PDF's pages.
DocumentPage documentPage();

// A picture's size on the page: its own where it fits the room it may take of
// the text area, else the largest of the same proportions that does; never
// larger than its own. A card shares its page with its headings and some of its
// text (45 % of the height); the spread may take more (60 %).
QSizeF fittedToPage(QSizeF own, QSizeF textArea, const DocumentPicture &picture);
