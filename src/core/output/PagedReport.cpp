/*
 * Paints the report on paged devices. paint turns the flow's blocks into pieces, each one laid-out
 * text line or one whole picture, then paginate gives each piece a page from the pieces' heights
 * and keep-with-next flags, and one painter pass draws them, starting a new page where the page
 * number changes. The pieces point into QTextLayouts owned by a vector that outlives the painting.
 * writePdf sets up a 300 dots-per-inch PDF on pageLayout and calls paint.
 */
#include "core/output/PagedReport.h"

#include "core/common/Parallel.h"

#include "core/output/DocumentFlow.h"

#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Point sizes, weight and colour only; the font is BodyFont for every kind.
struct BlockStyle {
    qreal points;
    bool bold;
    QColor colour;
};

// The same four formats as the word-processor and office-suite documents.
BlockStyle styleOf(DocumentBlock::Kind kind)
{
    switch (kind) {
    case DocumentBlock::Kind::Title:
        return {16, true, QColor(0, 0, 255)};
    case DocumentBlock::Kind::PositionHeading:
        return {12, true, Qt::black};
    case DocumentBlock::Kind::CardHeading:
        return {12, true, QColor(0, 0x78, 0)};
    case DocumentBlock::Kind::Explanation:
    case DocumentBlock::Kind::Picture:
        break;
    }
    return {10, false, Qt::black};
}

// One thing placed on a page: a line of text or a whole picture.
struct Piece {
    qreal height = 0;
    bool keepWithNext = false;
    const QTextLayout *layout = nullptr;
    int line = -1;
    QColor colour;
    QImage picture;
    QSizeF pictureSize;
};

} // namespace

namespace PagedReport {

// A piece moves to a new page when the chain of itself and its keep-with-next followers overruns
// what is left. With page height 100 and y at 80, a heading of 10 kept with a line of 20 gives a
// chain of 30; 80 + 30 > 100, so the heading starts the next page. The chain stops growing once it
// reaches the page height, and a piece at y 0 never moves, so every piece gets a page.
QVector<int> paginate(const QVector<PieceSize> &pieces, qreal pageHeight)
{
    QVector<int> pages(pieces.size(), 0);
    int page = 0;
    qreal y = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        qreal chain = pieces[i].height;
        for (qsizetype j = i; j + 1 < pieces.size() && pieces[j].keepWithNext && chain < pageHeight; ++j)
            chain += pieces[j + 1].height;
        if (y > 0 && y + std::min(chain, pageHeight) > pageHeight) {
            ++page;
            y = 0;
        }
        pages[i] = page;
        y += pieces[i].height;
    }
    return pages;
}

bool paint(const ReadingReport &report, QPagedPaintDevice *device)
{
    // The pictures are painted as the report holds them, decoded once and turned.
    const DocumentFlow flow = documentFlow(report, false);
    const qreal width = device->width();
    const qreal height = device->height();
    const qreal dpi = device->logicalDpiY();
    // Six points in device pixels: at 300 dots per inch, 25 pixels.
    const qreal paragraphGap = 6.0 * dpi / 72;

    // The HTML page's note follows the title, as it does there.
    QVector<DocumentBlock> blocks = flow.blocks;
    // Inserted at index 1, after the title block, only when the note has more than blank space and
    // there is a first block.
    if (!report.note.trimmed().isEmpty() && !blocks.isEmpty())
        blocks.insert(1, DocumentBlock {DocumentBlock::Kind::Explanation, report.note, -1, 2});

    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<Piece> pieces;
    for (const DocumentBlock &block : std::as_const(blocks)) {
        const bool heading = block.kind == DocumentBlock::Kind::Title
                             || block.kind == DocumentBlock::Kind::PositionHeading
                             || block.kind == DocumentBlock::Kind::CardHeading;
        if (block.kind == DocumentBlock::Kind::Picture) {
            const DocumentPicture &source = flow.pictures.at(block.picture);
            Piece p;
            // "1000" is the spread; any other name is a position index, and an index out of range
            // yields a null picture, which is skipped.
            p.picture = source.name == QLatin1String("1000") ? report.spreadPicture
                                                             : report.positions.value(source.name.toInt()).picture;
            if (p.picture.isNull())
                continue;
            // The documents' size (pixels at 96 dots per inch), within its room on the page.
            const QSizeF size = fittedToPage(QSizeF(source.size.width() * dpi / 96, source.size.height() * dpi / 96),
                                             QSizeF(width, height), source);
            p.pictureSize = size;
            p.height = size.height() + paragraphGap;
            pieces.push_back(p);
            continue;
        }
        const BlockStyle style = styleOf(block.kind);
        QFont font {QString::fromLatin1(BodyFont)};
        font.setPointSizeF(style.points);
        font.setBold(style.bold);
        QString text = block.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QStringList paragraphs = text.split(QLatin1Char('\n'));
        for (int k = 0; k < paragraphs.size(); ++k) {
            // One layout per paragraph; laid out on the device so its metrics follow the device's
            // resolution.
            auto layout = std::make_unique<QTextLayout>(paragraphs[k], font, device);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout->setTextOption(option);
            layout->beginLayout();
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
                line.setLineWidth(width);
            layout->endLayout();
            for (int l = 0; l < layout->lineCount(); ++l) {
                Piece p;
                p.layout = layout.get();
                p.line = l;
                p.colour = style.colour;
                p.height = layout->lineAt(l).height();
                // A heading stays with what follows it; a paragraph's last two lines stay together.
                p.keepWithNext = heading || l == layout->lineCount() - 2;
                pieces.push_back(p);
            }
            // The gap is added only after a block's last paragraph; paragraphs split from its line
            // ends get none.
            if (!pieces.empty() && layout->lineCount() > 0 && k == paragraphs.size() - 1)
                pieces.back().height += paragraphGap;
            // The pieces hold the raw pointer; the unique_ptr keeps that address valid as the
            // vector grows.
            layouts.push_back(std::move(layout));
        }
    }

    QVector<PieceSize> sizes;
    // A picture needs no more pixels than 150 dots per inch give it on paper; the
    // PDF compresses every pixel it gets, so larger ones are reduced first, on every core.
    constexpr qreal PictureDotsPerInch = 150;
    // Each call touches only its own piece. A picture 937.5 pixels wide at 300 dots per inch needs
    // 469 at 150; a 1200-pixel image is scaled down, one under 469 × 1.05 is kept.
    parallelFor(int(pieces.size()), [&pieces, dpi](int i) {
        Piece &p = pieces[size_t(i)];
        if (p.picture.isNull())
            return;
        const QSize needed = (p.pictureSize * PictureDotsPerInch / dpi).toSize();
        if (p.picture.width() > needed.width() * 1.05 && needed.width() > 0)
            p.picture = p.picture.scaled(needed, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
    for (const Piece &p : pieces)
        sizes.append({p.height, p.keepWithNext});
    // Paginated against the device's full height in its pixels.
    const QVector<int> pages = paginate(sizes, height);

    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    qreal y = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // A page is started only between pieces whose page numbers differ, and y begins again at
        // its top.
        if (i > 0 && pages[i] != pages[i - 1]) {
            if (!device->newPage()) {
                painter.end();
                return false;
            }
            y = 0;
        }
        const Piece &p = pieces[i];
        if (p.layout) {
            const QTextLine line = p.layout->lineAt(p.line);
            painter.setPen(p.colour);
            // line.draw adds the line's own y within its layout, so subtracting it puts the line's
            // top at y.
            line.draw(&painter, QPointF(0, y - line.y()));
        } else {
            painter.drawImage(QRectF(QPointF(0, y), p.pictureSize), p.picture);
        }
        y += p.height;
    }
    // painter.end's result reports whether the device finished without error.
    return painter.end();
}

QPageLayout pageLayout()
{
    // Letter only for the US imperial measurement system.
    const QPageSize size(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                     : QPageSize::A4);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}

bool writePdf(const ReadingReport &report, QIODevice *device)
{
    QPdfWriter pdf(device);
    // Device pixels are then 300 per inch, which paint's sizes and the 150 dots-per-inch picture
    // reduction are worked from.
    pdf.setResolution(300);
    pdf.setTitle(report.titleWithDate());
    pdf.setCreator(QStringLiteral("Sorvel"));
    pdf.setPageLayout(pageLayout());
    return paint(report, &pdf);
}

} // namespace PagedReport
