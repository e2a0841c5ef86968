/*
 * Lays a ReadingReport out as an ordered list of blocks for document writers. The title comes
 * first, then the spread picture, then for each position its headings, card picture and
 * explanation. Pictures are kept in a list of their own, and a block refers to one by its index.
 * Picture bytes are filled in only when encoding is asked for. The page helpers give page size,
 * margin, and a picture's size fitted to the text area.
 */
#include "core/output/DocumentFlow.h"

#include "core/output/PagedReport.h"

#include "core/common/Parallel.h"

#include <QBuffer>
#include <QImageWriter>

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(80); // zlib's fastest level: the spread picture is a flat drawing
    writer.write(image);
    return bytes;
}

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

DocumentFlow documentFlow(const ReadingReport &report, bool encodePictures)
{
    using Kind = DocumentBlock::Kind;
    DocumentFlow flow;
    // The block's index is taken right after the append, so it points at the picture just added.
    auto picture = [&flow](DocumentPicture picture) {
        flow.pictures.append(std::move(picture));
        flow.blocks.append({Kind::Picture, {}, int(flow.pictures.size()) - 1, 2});
    };
    flow.blocks.append({Kind::Title, report.titleWithDate(), -1, 2});
    // The spread picture is named "1000" so it cannot be mistaken for a card picture, which is
    // named by its position number. The encoding loop and fittedToPage both test for that name.
    if (report.spreadView && !report.spreadPicture.isNull())
        picture({encodePictures ? pngBytes(report.spreadPicture) : QByteArray(), "png", report.spreadPicture.size(),
                 QStringLiteral("1000")});
    for (int i = 0; i < report.positions.size(); ++i) {
        const ReportPosition &p = report.positions[i];
        flow.blocks.append(
            {Kind::PositionHeading, report.positionHeading(i, ReadingReport::NumberSpacing::None), -1, 1});
        flow.blocks.append({Kind::CardHeading, report.cardHeading(i), -1, 2});
        if (report.bigCards && !p.picture.isNull()) {
            // An upright card with a stored picture file keeps those bytes as they are. A reversed
            // card, or one without a file, gets empty bytes and is encoded later from its turned
            // image.
            const bool asStored = !p.reversed && !p.pictureFile.isEmpty();
            picture({asStored ? p.pictureFile : QByteArray(), "jpeg", p.picture.size(), QString::number(i)});
        }
        // A significator position gets no explanation block.
        if (report.explanations && !p.significator)
            flow.blocks.append({Kind::Explanation, p.explanation, -1, 2});
    }
    // Without encoding, the pictures carry only stored bytes or none at all.
    if (!encodePictures)
        return flow;
    // The turned cards are written again, on every core.
    parallelFor(int(flow.pictures.size()), [&flow, &report](int k) {
        DocumentPicture &picture = flow.pictures[k];
        if (picture.bytes.isEmpty() && picture.name != QLatin1String("1000"))
            picture.bytes = jpegBytes(report.positions[picture.name.toInt()].picture);
    });
    return flow;
}

DocumentPage documentPage()
{
    const QPageLayout layout = PagedReport::pageLayout();
    DocumentPage page;
    page.size = layout.pageSize().size(QPageSize::Millimeter);
    // The left margin is used as the one margin for every side.
    page.margin = layout.margins(QPageLayout::Millimeter).left();
    return page;
}

QSizeF fittedToPage(QSizeF own, QSizeF textArea, const DocumentPicture &picture)
{
    // The spread picture may take 60% of the text height and a card picture 45%. A picture that
    // already fits keeps its size and is never enlarged. A 800×1200 card in a 160×240 area gets
    // room 160×108 and becomes 72×108.
    const qreal share = picture.name == QLatin1String("1000") ? 0.6 : 0.45;
    const QSizeF room(textArea.width(), textArea.height() * share);
    if (own.width() <= room.width() && own.height() <= room.height())
        return own;
    return own.scaled(room, Qt::KeepAspectRatio);
}
