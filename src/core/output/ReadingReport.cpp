/*
 * Builds a ReadingReport from the session and the reading, then draws the spread picture.
 * buildReport copies the print settings, then for each spread position stores its heading data,
 * its displayable explanation and its raw JPEG bytes. It decodes the full pictures in parallel and
 * passes the report to spreadPicture. spreadPicture scales the laid-out positions into a 480- or
 * 600-pixel-wide image and skips positions whose picture is null, so decoding has to come first.
 * The heading methods format strings from the stored fields alone.
 */
#include "core/output/ReadingReport.h"

#include "core/files/LineEnds.h"

#include "core/cards/CardCatalogue.h"
#include "core/cards/CardPictures.h"
#include "core/cards/JpegReader.h"
#include "core/common/Parallel.h"
#include "core/files/FileIO.h"
#include "core/reading/Reading.h"
#include "core/session/Session.h"
#include "core/spreads/SpreadLayout.h"

#include <QPainter>

#include <algorithm>

// An ordinary position gives "number. meaning". A lone significator gives its meaning alone. With
// several significators, the 0-based index plus one is appended: index 1 gives "meaning 2" with
// Blank and "meaning2" with None.
QString ReadingReport::positionHeading(int i, NumberSpacing spacing) const
{
    const ReportPosition &p = positions[i];
    if (!p.significator)
        return QString::number(p.number) + QStringLiteral(". ") + p.meaning;
    if (significatorCount == 1)
        return p.meaning;
    return p.meaning + (spacing == NumberSpacing::Blank ? QStringLiteral(" ") : QString()) + QString::number(p.index + 1);
}

QString ReadingReport::cardHeading(int i) const
{
    // A reversed card becomes title + " (" + mark + ") ", so the heading keeps a trailing blank;
    // an upright card is the title alone.
    return positions[i].cardTitle
           + (positions[i].reversed ? QStringLiteral(" (") + reversedMark + QStringLiteral(") ") : QString());
}

QString ReadingReport::titleWithDate() const
{
    return spreadName + QStringLiteral(" (") + date + QLatin1Char(')');
}

ReadingReport buildReport(const Session &session, const Reading &reading, const QString &date, int tableWidth)
{
    const Settings &s = session.settings;
    ReadingReport report;
    report.spreadName = reading.spreadName;
    report.note = displayableText(session.readingNote);
    report.date = date;
    report.spreadView = s.printSpreadView;
    report.schematic = s.printSchematicView;
    report.bigCards = s.printFullSizeCards;
    report.explanations = s.printExplanations;
    report.significatorCount = reading.spread.significatorCount();
    // An empty ReversedInTitle text keeps the default mark "reversed".
    if (!session.texts.at(Text::ReversedInTitle).isEmpty())
        report.reversedMark = session.texts.at(Text::ReversedInTitle);
    // Holds each position's spread-view coordinates in the same order as report.positions, so
    // spreadPicture can pair them by index.
    QVector<QPoint> laidOut;
    for (int i = 0; i < reading.spread.positionCount(); ++i) {
        const SpreadPosition &sp = reading.spread.positions[i];
        const PositionState &state = reading.positions[i];
        ReportPosition p;
        p.significator = sp.significator;
        p.number = reading.spread.ordinaryNumber(i);
        p.index = i;
        p.meaning = sp.meaning;
        p.card = state.card;
        p.reversed = state.reversed;
        p.cardTitle = session.cardTitles.value(state.card);
        p.explanation = CardCatalogue::explanationText(session.folders, s.deckName, s.language, state.card,
                                                       state.reversed);
        // A text ends at its first NUL, in every document, and no line runs on for ever.
        p.explanation = displayableText(p.explanation);
        // The JPEG bytes are read once, capped at MaxPictureFileSize. They feed both the full
        // decode below and the smaller decode in spreadPicture.
        p.pictureFile =
            FileIO::readWholeFile(session.folders.cardPicture(s.deckName, state.card), FileIO::MaxPictureFileSize);
        report.positions.append(p);
        laidOut.append(QPoint(sp.x, sp.y));
    }
    // The pictures are decoded on every core: a reading of 79 cards decodes 79 pictures.
    parallelFor(int(report.positions.size()), [&report](int i) {
        ReportPosition &p = report.positions[i];
        const QImage face = JpegReader::decode(p.pictureFile);
        // Only a successfully decoded picture is turned 180 degrees. A failed decode stays null,
        // which marks the picture as missing for the spread picture and the print images.
        p.picture = p.reversed && !face.isNull() ? CardPictures::rotated180(face) : face;
    });
    // Must follow the decode loop: spreadPicture leaves out any position whose full picture is
    // still null.
    report.spreadPicture = spreadPicture(report, laidOut, SpreadLayout::positionCardSize(tableWidth));
    return report;
}

QImage spreadPicture(const ReadingReport &report, const QVector<QPoint> &laidOut, QSize cardOnTable)
{
    if (laidOut.isEmpty())
        return {};
    qint64 minX = laidOut[0].x(), maxX = minX, minY = laidOut[0].y(), maxY = 0;
    for (const QPoint &p : laidOut) {
        minX = std::min<qint64>(minX, p.x());
        maxX = std::max<qint64>(maxX, p.x());
        minY = std::min<qint64>(minY, p.y());
        maxY = std::max<qint64>(maxY, p.y());
    }
    // Integer arithmetic as the stored layouts expect: every division drops its remainder.
    const qint64 extentW = maxX - minX + cardOnTable.width() + 40;
    const qint64 extentH = maxY + SpreadLayout::PositionCardSize.height() - minY + 80;
    qint64 W = report.schematic ? 480 : 600;
    // The height keeps the layout's proportions. For example, extentW 290, extentH 330 and W 600
    // give H = 198000/290 = 682. That exceeds 650, so H becomes 650 and W = 650*290/330 = 571.
    qint64 H = extentH * W / extentW;
    if (H > W + 50) {
        H = W + 50;
        W = (W + 50) * extentW / extentH;
    }
    // Each side is at least 1 pixel, so a degenerate layout still makes a valid image.
    QImage picture(int(std::max<qint64>(W, 1)), int(std::max<qint64>(H, 1)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Cards scale by the same W/extentW factor as the positions. With W 571 and extentW 290, a
    // card 50 wide becomes 98 pixels.
    const qint64 cw = W * cardOnTable.width() / extentW;
    const qint64 ch = W * cardOnTable.height() / extentW;
    // Small cards decoded straight from their files (DCT scaling), on every
    // core: much faster than scaling the full pictures down.
    QVector<QImage> small(report.positions.size());
    // The schematic view draws outlines only, so no small pictures are decoded for it.
    if (!report.schematic) {
        parallelFor(int(small.size()), [&](int pos) {
            const ReportPosition &p = report.positions[pos];
            // Decodes straight at the drawn size. When the bytes are empty or the decode fails, it
            // falls back to the full picture, which is already turned, so only a fresh decode
            // needs rotating.
            QImage image = p.pictureFile.isEmpty() ? QImage() : JpegReader::decode(p.pictureFile, QSize(int(cw), int(ch)));
            if (image.isNull())
                image = p.picture;
            else if (p.reversed)
                image = CardPictures::rotated180(image);
            small[pos] = image;
        });
    }
    // Bounded by both vectors, so a shorter laidOut never indexes past its end.
    for (int pos = 0; pos < report.positions.size() && pos < laidOut.size(); ++pos) {
        const ReportPosition &p = report.positions[pos];
        if (p.picture.isNull())
            continue; // a missing picture leaves its position out
        // The +20 matches the margin counted in extentW. Both axes divide by extentW, so the
        // layout is scaled without distortion.
        const int x = int((laidOut[pos].x() - minX + 20) * W / extentW);
        const int y = int((laidOut[pos].y() - minY + 20) * W / extentW);
        const QRect place(x, y, int(cw), int(ch));
        if (report.schematic) {
            painter.drawRect(x, y, int(cw), int(ch));
        } else {
            painter.drawImage(place, small[pos]);
        }
        QString label;
        if (!p.significator)
            label = QString::number(p.number);
        else
            label = report.significatorCount == 1 ? QStringLiteral("S") : QStringLiteral("S") + QString::number(pos + 1);
        // On outlines the label sits just inside the corner; on card images it overhangs 3 pixels
        // up and to the left.
        const QPoint corner = report.schematic ? QPoint(x + 1, y + 1) : QPoint(x - 3, y - 3);
        const QRect text = painter.fontMetrics().boundingRect(label);
        // The white box keeps the label readable over a card image.
        painter.fillRect(QRect(corner, text.size()), Qt::white);
        // drawText takes a baseline point, so adding the ascent puts the text's top at the corner.
        painter.drawText(corner + QPoint(0, painter.fontMetrics().ascent()), label);
    }
    return picture;
}
