/*
 * Paints tarot card faces and backs for the deck generator in two styles: a dark style and an
 * engraved style chosen by the doubleFrame flag. A card's SVG illustration first goes through
 * paletteFor, which swaps fixed placeholder colours for the style's and suit's colours and, for
 * the engraved style, thickens strokes. drawCard then renders it with sceneImage, stretching it to
 * fill the frame and passing it through engrave for the engraved style, and adds a frame and a
 * numeral badge. Cards 0–21 take Roman numerals, 22–77 form four suits of 14 ranks, and card 78
 * gets its own lantern mark. The two back painters scale a fixed design by the image width.
 */
#include "DeckArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtMath>

#include <cmath>

DeckStyle velmoraStyle()
{
    // The last field is the doubleFrame flag, which is off here, so none of the engraving steps
    // run for this deck.
    return {QStringLiteral("Velmora"), QColor(22, 24, 52), QColor(36, 40, 86), QColor(190, 196, 214),
            QColor(214, 220, 240), QColor(150, 120, 220), QColor(236, 238, 248), false};
}

DeckStyle amberluneStyle()
{
    // doubleFrame is on, and throughout this file that flag chooses the engraved look: heavier
    // strokes, hatching and the cream badge.
    return {QStringLiteral("Amberlune"), QColor(246, 232, 200), QColor(236, 206, 150), QColor(112, 64, 24),
            QColor(120, 54, 20), QColor(196, 110, 30), QColor(70, 36, 12), true};
}

namespace {

// Indexed directly by card number, 0 to 21.
const char *const Roman[] = {"0", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI",
                             "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX", "XXI"};

// Alternates outer and inner radius over 2×points vertices spaced π/points apart; the default
// rotation of −π/2 puts the first outer point straight up. For example, points 4 gives 8 vertices
// 45° apart.
QPainterPath star(QPointF c, int points, double outer, double inner, double rotation = -M_PI / 2)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = rotation + i * M_PI / points;
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Numbers and stars, never letters: a court card's rank is one to four stars,
// which suits either naming of the court.
QString minorNumeral(int rank)
{
    // Ranks 0–9 become "1" to "10".
    if (rank < 10)
        return QString::number(rank + 1);
    // Ranks 10–13 repeat the star character 1 to 4 times, so rank 13 gives four stars.
    return QString(rank - 9, QChar(0x2726));
}

} // namespace

namespace {

// Each suit's sky, ground and emblem colour in each deck: Velmora's night
// colours, Amberlune's washes under the engraving.
struct SuitColours {
    QColor sky, ground, emblem;
};

// suit is 0–3, from (card − 22) / 14; for example, card 36 gives 1. Any other value falls to the
// last case.
SuitColours suitColours(const DeckStyle &st, int suit)
{
    // The doubleFrame flag doubles as the test for which deck's colours to use.
    const bool amber = st.doubleFrame;
    switch (suit) {
    case 0: // Wands: fire and desert
        return amber ? SuitColours {QColor(244, 214, 176), QColor(214, 160, 104), QColor(196, 84, 36)}
                     : SuitColours {QColor(62, 30, 52), QColor(112, 56, 48), QColor(236, 142, 64)};
    case 1: // Cups: water
        return amber ? SuitColours {QColor(214, 230, 222), QColor(150, 190, 184), QColor(52, 118, 132)}
                     : SuitColours {QColor(18, 46, 78), QColor(26, 84, 112), QColor(118, 196, 236)};
    case 2: // Swords: wind and steel
        return amber ? SuitColours {QColor(226, 226, 222), QColor(170, 172, 170), QColor(86, 98, 122)}
                     : SuitColours {QColor(40, 44, 64), QColor(74, 80, 102), QColor(206, 214, 230)};
    default: // Pentacles: fields and gold
        return amber ? SuitColours {QColor(232, 230, 188), QColor(176, 184, 112), QColor(150, 118, 28)}
                     : SuitColours {QColor(22, 52, 40), QColor(40, 88, 52), QColor(230, 192, 82)};
    }
}

} // namespace

QByteArray paletteFor(const DeckStyle &st, QByteArray svg, int card)
{
    // A light ground means a light face, so the fifth placeholder gets a warm near-white instead
    // of the style's text colour.
    const bool lightFace = st.ground.lightness() > 128;
    QColor sky = st.panel;
    QColor ground = st.panel.darker(125);
    QColor emblem = st.accent;
    // Cards outside 22–77, meaning the major arcana and card 78, keep the panel-based colours and
    // the style accent.
    if (card >= 22 && card < 78) {
        const SuitColours suit = suitColours(st, (card - 22) / 14);
        sky = suit.sky;
        ground = suit.ground;
        emblem = suit.emblem;
    }
    const QColor colours[] = {sky, ground, st.ink, emblem, lightFace ? QColor(255, 246, 224) : st.text};
    for (int i = 0; i < 5; ++i)
        svg.replace(QByteArray("#0000a") + QByteArray::number(i + 1), colours[i].name().toLatin1());
    if (st.doubleFrame) {
        // Amberlune's engraver cuts heavier lines.
        static const QRegularExpression width(QStringLiteral("stroke-width=\"([0-9.]+)\""));
        QString text = QString::fromUtf8(svg);
        QString out;
        qsizetype at = 0;
        // Rebuilds the text piece by piece: it copies what lies between matches unchanged and
        // writes each width scaled by 1.35 with two decimals, so "2" becomes "2.70".
        for (auto m = width.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            out += text.mid(at, match.capturedStart() - at);
            out += QStringLiteral("stroke-width=\"%1\"").arg(match.captured(1).toDouble() * 1.35, 0, 'f', 2);
            at = match.capturedEnd();
        }
        out += text.mid(at);
        svg = out.toUtf8();
    }
    return svg;
}

namespace {

// The scene fills the card inside a thin frame.
constexpr double FrameWidth = 8;

// Amberlune's look: washes of colour on cream paper, shade cut as hatching,
// dark lines as the engraver's ink. Deterministic.
void engrave(QImage &scene, const DeckStyle &st)
{
    const QColor paper(246, 236, 212);
    const QColor ink = st.ink.darker(130);
    const int w = scene.width();
    const int h = scene.height();
    // Reads each pixel's brightness with the usual luma weights, 0.299, 0.587 and 0.114, and works
    // from darkness, which is 1 minus that.
    for (int y = 0; y < h; ++y) {
        // Reading the row as QRgb is sound only for 32-bit formats; the images this file passes in
        // are all Format_RGB32.
        auto *line = reinterpret_cast<QRgb *>(scene.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            const double light = (0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c)) / 255.0;
            const double dark = 1.0 - light;
            // Lines ten pixels apart, thicker where the drawing is darker; a second
            // set across them in the deepest shade.
            const double along = std::fmod(double(x + y), 10.0) / 10.0;
            // Adding 10000 keeps x − y positive so fmod stays in 0–10, as long as the image is
            // under 10000 pixels tall.
            const double across = std::fmod(double(x - y + 10000), 10.0) / 10.0;
            // Darkness above 0.8 is solid ink. At 0.5, along must be below 0.11, so 2 of every 10
            // diagonals are cut; above 0.66 a crossing set is added.
            const bool cut = dark > 0.8 || (dark > 0.4 && along < (dark - 0.4) * 1.1)
                             || (dark > 0.66 && across < (dark - 0.66) * 1.6);
            if (cut) {
                line[x] = ink.rgb();
                continue;
            }
            auto wash = [](int paperValue, int colourValue) {
                // An even mix of paper and colour; for example, paper red 246 with colour red 100
                // gives 173.
                return std::clamp(int(paperValue * 0.5 + colourValue * 0.5), 0, 255);
            };
            line[x] = qRgb(wash(paper.red(), qRed(c)), wash(paper.green(), qGreen(c)), wash(paper.blue(), qBlue(c)));
        }
    }
}

// The scene in device pixels: the illustration across the whole width, its top
// row continued upward and its bottom row downward to fill the card.
QImage sceneImage(const DeckStyle &st, const QByteArray &illustration, QSize pixels)
{
    QSvgRenderer renderer(illustration);
    if (!renderer.isValid())
        return {};
    // Takes its proportions from the viewBox, or from the default size when the viewBox is empty.
    const QSizeF art = renderer.viewBoxF().size().isEmpty() ? QSizeF(renderer.defaultSize()) : renderer.viewBoxF().size();
    // The height follows the art's proportions but is capped at the target height. For a 300×500
    // target and 100×100 art, it is 300.
    const int height = std::min(pixels.height(), qRound(pixels.width() * art.height() / art.width()));
    QImage picture(pixels.width(), height, QImage::Format_RGB32);
    // Filled with the panel colour so any part the SVG leaves transparent shows that colour.
    picture.fill(st.panel);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, pixels.width(), height));
    }
    // More room above, where the numeral lies over the sky.
    QImage out(pixels, QImage::Format_RGB32);
    // Four fifths of the spare rows go above the picture. In the 300-in-500 example, top is 160,
    // so rows 0–159 repeat the first row and rows 460–499 repeat the last.
    const int top = (pixels.height() - height) * 4 / 5;
    for (int y = 0; y < pixels.height(); ++y) {
        const int from = std::clamp(y - top, 0, height - 1);
        // Copies 4 bytes per pixel, matching Format_RGB32 in both images.
        memcpy(out.scanLine(y), picture.constScanLine(from), size_t(pixels.width()) * 4);
    }
    if (st.doubleFrame)
        engrave(out, st);
    return out;
}

// The Lantern's own mark: a small lantern, never a court card's star.
void drawLanternMark(QPainter &p, QPointF c, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree, so 180 × 16 draws the upper half circle that
    // forms the handle.
    p.drawArc(QRectF(c.x() - 5, c.y() - 15, 10, 8), 0, 180 * 16);
    p.drawPolygon(QPolygonF({c + QPointF(-7, -8), c + QPointF(7, -8), c + QPointF(9, 8), c + QPointF(-9, 8)}));
    p.setBrush(colour);
    p.drawEllipse(c + QPointF(0, 1), 2.5, 4);
    p.restore();
}

} // namespace

QImage drawCard(const DeckStyle &st, int card, const QByteArray &illustration)
{
    // Allocated at FaceScale times the card size; the painter is scaled by the same factor so all
    // the drawing below uses card units.
    QImage img(CardWidth * FaceScale, CardHeight * FaceScale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(FaceScale, FaceScale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF outer(0, 0, CardWidth, CardHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(st.frame);
    p.drawRoundedRect(outer, 18, 18);

    const QRectF scene = outer.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    // An empty or unreadable illustration gives a null image, not a card with only a frame.
    if (illustration.isEmpty())
        return {};
    // The scene is rendered at device pixels, not card units, so the picture keeps full resolution
    // when drawn back into the scaled painter.
    const QImage picture = sceneImage(st, illustration, (scene.size() * FaceScale).toSize());
    if (picture.isNull())
        return {};
    QPainterPath rounded;
    rounded.addRoundedRect(scene, 12, 12);
    p.save();
    p.setClipPath(rounded);
    p.drawImage(scene, picture);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(st.doubleFrame ? st.ink : st.text, 1.5));
    // Inset by half the 1.5 pen width so the line falls just inside the clipped picture's edge.
    p.drawRoundedRect(scene.adjusted(0.75, 0.75, -0.75, -0.75), 12, 12);

    // The numeral (or the court rank's stars) on a small badge over the sky.
    QFont numeralFont(QStringLiteral("DejaVu Serif"));
    // Court ranks, which are ranks 10–13 of a suit, use a smaller 22-pixel font so up to four
    // stars fit on the badge.
    numeralFont.setPixelSize(card > 21 && card < 78 && (card - 22) % 14 >= 10 ? 22 : 28);
    numeralFont.setBold(true);
    p.setFont(numeralFont);
    QString numeral;
    if (card <= 21)
        numeral = QLatin1String(Roman[card]);
    else if (card < 78)
        numeral = minorNumeral((card - 22) % 14);
    // The badge is the text width plus 26 units of padding, or a fixed 44 for card 78, which has
    // no numeral.
    const double badgeWidth = card == 78 ? 44 : QFontMetricsF(numeralFont).horizontalAdvance(numeral) + 26;
    // Centred across the card and set 8 units below the top of the scene.
    const QRectF badge(CardWidth / 2.0 - badgeWidth / 2, scene.top() + 8, badgeWidth, 40);
    const QColor badgeFill = st.doubleFrame ? QColor(246, 236, 212) : st.ground;
    const QColor badgeInk = st.doubleFrame ? st.ink.darker(130) : st.text;
    p.setPen(QPen(badgeInk, 1.5));
    p.setBrush(badgeFill);
    p.drawRoundedRect(badge, 12, 12);
    if (card == 78) {
        drawLanternMark(p, badge.center(), badgeInk);
    } else {
        p.setPen(badgeInk);
        p.drawText(badge, Qt::AlignCenter, numeral);
    }
    return img;
}

QImage drawBack(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The design is drawn for a 115-pixel width and scaled by k; for example, width 230 gives k =
    // 2.
    const double k = width / 115.0;
    const QColor deep(92, 16, 32);
    const QColor gold(214, 172, 84);
    p.fillRect(img.rect(), QColor(236, 228, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    p.drawRoundedRect(QRectF(2 * k, 2 * k, width - 4 * k, height - 4 * k), 5 * k, 5 * k);
    // A gold lattice of small diamonds.
    p.setPen(QPen(QColor(150, 52, 60), std::max(1.0, 0.8 * k)));
    // Steps 12k apart from −height to width + height so the diagonal lines also cover the corners.
    for (double d = -height; d < width + height; d += 12 * k) {
        p.drawLine(QPointF(d, 6 * k), QPointF(d + height, height + 6 * k - 12 * k));
        p.drawLine(QPointF(d, height - 6 * k), QPointF(d + height, -6 * k + 12 * k));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, std::max(1.0, 1.5 * k)));
    p.drawRoundedRect(QRectF(6 * k, 6 * k, width - 12 * k, height - 12 * k), 4 * k, 4 * k);
    // The central medallion: a sun within a crescent ring.
    const QPointF c(width / 2.0, height / 2.0);
    p.setBrush(deep);
    p.drawEllipse(c, 30 * k, 30 * k);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // An eight-pointed gold star with a dark disc over its centre, giving the sun inside the ring.
    p.drawPath(star(c, 8, 24 * k, 9 * k));
    p.setBrush(deep);
    p.drawEllipse(c, 7 * k, 7 * k);
    // Dark four-pointed stars are drawn first, 62k above and below the centre; the smaller gold
    // stars drawn over them leave dark outlines.
    for (double dy : {-62.0, 62.0})
        p.drawPath(star(c + QPointF(0, dy * k), 4, 9 * k, 3 * k));
    p.setBrush(gold);
    for (double dy : {-62.0, 62.0})
        p.drawPath(star(c + QPointF(0, dy * k), 4, 7 * k, 2 * k));
    return img;
}

QImage drawEngravedBack(int width, int height)
{
    // Uses Amberlune's ink colour, and engrave at the end gives the back the same hatching and
    // wash as the engraved faces.
    const DeckStyle st = amberluneStyle();
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(236, 214, 170));
    {
        // The painter is kept in its own block so it has finished before engrave reads and writes
        // the pixels directly.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const double k = width / 115.0;
        const QColor ink = st.ink.darker(130);
        const QColor terracotta(176, 82, 40);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 170, 110));
        p.drawRoundedRect(QRectF(2 * k, 2 * k, width - 4 * k, height - 4 * k), 5 * k, 5 * k);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, std::max(1.0, 1.4 * k)));
        p.drawRoundedRect(QRectF(5 * k, 5 * k, width - 10 * k, height - 10 * k), 4 * k, 4 * k);
        p.drawRoundedRect(QRectF(9 * k, 9 * k, width - 18 * k, height - 18 * k), 3 * k, 3 * k);
        // A sun above, a moon below, joined by a line of stars.
        const QPointF sun(width / 2.0, height * 0.3);
        const QPointF moon(width / 2.0, height * 0.7);
        p.setBrush(terracotta);
        p.drawPath(star(sun, 12, 26 * k, 15 * k));
        p.setBrush(QColor(236, 214, 170));
        p.drawEllipse(sun, 12 * k, 12 * k);
        p.setBrush(terracotta);
        QPainterPath crescent;
        crescent.addEllipse(moon, 22 * k, 22 * k);
        QPainterPath bite;
        // Taking away an offset, smaller circle leaves a crescent open toward the upper right.
        bite.addEllipse(moon + QPointF(9 * k, -5 * k), 19 * k, 19 * k);
        p.drawPath(crescent.subtracted(bite));
        p.setBrush(ink);
        // Three small stars at i = −1, 0 and 1 on the card's middle line, 22k apart.
        for (int i = -1; i <= 1; ++i)
            p.drawPath(star(QPointF(width / 2.0 + i * 22 * k, height / 2.0), 4, 5 * k, 1.8 * k));
    }
    engrave(img, st);
    return img;
}
