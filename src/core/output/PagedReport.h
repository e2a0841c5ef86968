#pragma once

#include "core/output/ReadingReport.h"

#include <QPageLayout>

class QIODevice;
class QPagedPaintDevice;

// The report on pages, for a PDF file or a printer: the documents' order and
// formats, headings kept on the page of what follows them, pictures never split.
namespace PagedReport {

// Something placed on a page whole: a line of text or a picture.
struct PieceSize {
    qreal height = 0;
    bool keepWithNext = false; // a heading, or a paragraph's last line but one
};

// The page of each piece, from 0: a piece goes on the next page when it, and
// the pieces it must keep with it, do not fit in what is left of this one
// (a chain taller than a whole page starts a page and runs on).
QVector<int> paginate(const QVector<PieceSize> &pieces, qreal pageHeight);

// Paints every page on a device whose page layout is already set.
bool paint(const ReadingReport &report, QPagedPaintDevice *device);

// Portrait pages with 20 mm margins: Letter where the user's locale measures in
// inches, else A4. The PDF and the printer both use it.
QPageLayout pageLayout();

// A PDF of the report at 300 dots per inch on pageLayout().
bool writePdf(const ReadingReport &report, QIODevice *device);

} // namespace PagedReport
