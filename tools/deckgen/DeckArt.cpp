#include "DeckArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>

#include <cmath>

DeckStyle velmoraStyle()
{
    return {QStringLiteral("Velmora"), QColor(22, 24, 52), QColor(36, 40, 86), QColor(190, 196, 214),
            QColor(214, 220, 240), QColor(150, 120, 220), QColor(236, 238, 248), false};
}

DeckStyle amberluneStyle()
{
    return {QStringLiteral("Amberlune"), QColor(246, 232, 200), QColor(236, 206, 150), QColor(112, 64, 24),
            QColor(120, 54, 20), QColor(196, 110, 30), QColor(70, 36, 12), true};
}

namespace {

const char *const Roman[] = {"0", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI",
                             "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX", "XXI"};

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

// One suit symbol centred at c, about 2*s high.
void drawSuit(QPainter &p, int suit, QPointF c, double s, const DeckStyle &st)
{
    p.save();
    p.translate(c);
    p.setPen(QPen(st.ink, std::max(1.0, s * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (suit) {
    case 0: { // Wands: a budding staff
        p.setBrush(st.accent);
        p.drawRoundedRect(QRectF(-s * 0.14, -s, s * 0.28, 2 * s), s * 0.1, s * 0.1);
        p.setBrush(st.ink);
        p.drawEllipse(QPointF(-s * 0.32, -s * 0.45), s * 0.18, s * 0.1);
        p.drawEllipse(QPointF(s * 0.32, -s * 0.05), s * 0.18, s * 0.1);
        p.drawEllipse(QPointF(-s * 0.32, s * 0.35), s * 0.18, s * 0.1);
        break;
    }
    case 1: { // Cups: a chalice
        QPainterPath bowl;
        bowl.moveTo(-s * 0.7, -s * 0.8);
        bowl.lineTo(s * 0.7, -s * 0.8);
        bowl.cubicTo(s * 0.7, 0, s * 0.3, s * 0.15, 0, s * 0.15);
        bowl.cubicTo(-s * 0.3, s * 0.15, -s * 0.7, 0, -s * 0.7, -s * 0.8);
        p.setBrush(st.accent);
        p.drawPath(bowl);
        p.setBrush(st.ink);
        p.drawRect(QRectF(-s * 0.08, s * 0.15, s * 0.16, s * 0.55));
        p.drawEllipse(QPointF(0, s * 0.8), s * 0.5, s * 0.16);
        break;
    }
    case 2: { // Swords: an upright blade
        QPainterPath blade;
        blade.moveTo(0, -s);
        blade.lineTo(s * 0.16, -s * 0.7);
        blade.lineTo(s * 0.16, s * 0.4);
        blade.lineTo(-s * 0.16, s * 0.4);
        blade.lineTo(-s * 0.16, -s * 0.7);
        blade.closeSubpath();
        p.setBrush(st.accent);
        p.drawPath(blade);
        p.setBrush(st.ink);
        p.drawRoundedRect(QRectF(-s * 0.55, s * 0.4, s * 1.1, s * 0.16), s * 0.06, s * 0.06);
        p.drawRect(QRectF(-s * 0.08, s * 0.56, s * 0.16, s * 0.3));
        p.drawEllipse(QPointF(0, s * 0.92), s * 0.12, s * 0.12);
        break;
    }
    default: { // Pentacles: a coin with a star
        p.setBrush(st.accent);
        p.drawEllipse(QPointF(0, 0), s * 0.85, s * 0.85);
        p.setBrush(Qt::NoBrush);
        p.drawPath(star(QPointF(0, 0), 5, s * 0.62, s * 0.25));
        break;
    }
    }
    p.restore();
}

// Places of n pips in the panel, in rows.
QVector<QPointF> pipPlaces(int n, const QRectF &r)
{
    static const QVector<QVector<int>> rows = {
        {}, {1}, {1, 1}, {1, 1, 1}, {2, 2}, {2, 1, 2}, {2, 2, 2}, {2, 1, 2, 2}, {2, 2, 2, 2},
        {2, 2, 1, 2, 2}, {2, 2, 2, 2, 2}};
    QVector<QPointF> places;
    const QVector<int> &layout = rows[n];
    const int count = int(layout.size());
    for (int row = 0; row < count; ++row) {
        const double y = r.top() + r.height() * (row + 0.5) / count;
        const int k = layout[row];
        for (int i = 0; i < k; ++i) {
            const double x = k == 1 ? r.center().x() : r.left() + r.width() * (i == 0 ? 0.28 : 0.72);
            places.append(QPointF(x, y));
        }
    }
    return places;
}

// Numbers and stars, never letters: a court card's rank is one to four stars,
// which suits either naming of the court.
QString minorNumeral(int rank)
{
    if (rank < 10)
        return QString::number(rank + 1);
    return QString(rank - 9, QChar(0x2726));
}

void drawFrame(QPainter &p, const DeckStyle &st, const QRectF &outer)
{
    p.setPen(Qt::NoPen);
    p.setBrush(st.frame);
    p.drawRoundedRect(outer, 18, 18);
    p.setBrush(st.ground);
    p.drawRoundedRect(outer.adjusted(10, 10, -10, -10), 12, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(st.frame, 2));
    p.drawRoundedRect(outer.adjusted(18, 18, -18, -18), 8, 8);
    if (st.doubleFrame) {
        p.setPen(QPen(st.accent, 1.5, Qt::DashLine));
        p.drawRoundedRect(outer.adjusted(24, 24, -24, -24), 6, 6);
        // Corner rosettes of the Amberlune frame.
        p.setPen(Qt::NoPen);
        p.setBrush(st.accent);
        for (QPointF corner : {outer.topLeft() + QPointF(30, 30), outer.topRight() + QPointF(-30, 30),
                               outer.bottomLeft() + QPointF(30, -30), outer.bottomRight() + QPointF(-30, -30)})
            p.drawPath(star(corner, 4, 9, 3));
    } else {
        // Velmora: small stars scattered along the top band.
        p.setPen(Qt::NoPen);
        p.setBrush(st.accent);
        for (int i = 0; i < 7; ++i)
            p.drawPath(star(QPointF(60 + i * 38, 32 + (i % 2) * 6), 4, 4, 1.5));
    }
}

} // namespace

QByteArray paletteFor(const DeckStyle &st, QByteArray svg)
{
    const bool lightFace = st.ground.lightness() > 128;
    const QColor colours[] = {st.panel, st.panel.darker(125), st.ink, st.accent,
                              lightFace ? QColor(255, 246, 224) : st.text};
    for (int i = 0; i < 5; ++i)
        svg.replace(QByteArray("#0000a") + QByteArray::number(i + 1), colours[i].name().toLatin1());
    return svg;
}

QImage drawCard(const DeckStyle &st, int card, const QByteArray &illustration, const QByteArray &motif)
{
    QImage img(CardWidth * FaceScale, CardHeight * FaceScale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(FaceScale, FaceScale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF outer(0, 0, CardWidth, CardHeight);
    drawFrame(p, st, outer);

    // The numeral at the top.
    QFont numeralFont(QStringLiteral("DejaVu Serif"));
    numeralFont.setPixelSize(40);
    numeralFont.setBold(true);
    p.setFont(numeralFont);
    p.setPen(st.text);
    QString numeral;
    if (card <= 21)
        numeral = QLatin1String(Roman[card]);
    else if (card == 78)
        numeral = QStringLiteral("\u2726");
    else
        numeral = minorNumeral((card - 22) % 14);
    p.drawText(QRectF(30, 40, CardWidth - 60, 50), Qt::AlignCenter, numeral);

    // The picture panel.
    const QRectF panel(44, 100, CardWidth - 88, 380);
    p.setPen(QPen(st.frame, 2));
    p.setBrush(st.panel);
    p.drawRoundedRect(panel, 10, 10);

    // An SVG source drawn into an area; false when it does not render.
    auto render = [&p](const QByteArray &svg, const QRectF &area) {
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            return false;
        renderer.render(&p, area);
        return true;
    };
    const int suit = (card - 22) / 14;
    const int rank = (card - 22) % 14;
    if (card <= 21 || card == 78 || rank >= 10) {
        // The Major Arcana, the 79th card and the court cards are illustrations of their own.
        QPainterPath clip;
        clip.addRoundedRect(panel, 10, 10);
        p.save();
        p.setClipPath(clip);
        const bool rendered = render(illustration, panel);
        p.restore();
        if (!rendered)
            return {};
        // Rounded like the panel, its frame drawn again over the picture's edge.
        p.setPen(QPen(st.frame, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(panel, 10, 10);
    } else if (rank == 0) {
        drawSuit(p, suit, panel.center(), 110, st);
    } else {
        // A motif takes the foot of the panel; the pips keep their arrangement above it.
        const QRectF motifArea(panel.left() + 20, panel.bottom() - 76, panel.width() - 40, 64);
        if (!motif.isEmpty() && !render(motif, motifArea))
            return {};
        const QRectF pipArea = motif.isEmpty() ? panel.adjusted(20, 20, -20, -20) : panel.adjusted(20, 14, -20, -90);
        const QVector<QPointF> places = pipPlaces(rank + 1, pipArea);
        const double size = rank + 1 <= 4 ? 46 : (rank + 1 <= 6 ? 38 : (rank + 1 <= 8 || motif.isEmpty() ? 30 : 25));
        for (const QPointF &at : places)
            drawSuit(p, suit, at, size, st);
    }

    // An ornament at the foot where a title would stand: the program shows
    // the title in the reader's language.
    p.setPen(QPen(st.text, 2));
    const double footY = 525;
    p.drawLine(QPointF(80, footY), QPointF(CardWidth / 2.0 - 16, footY));
    p.drawLine(QPointF(CardWidth / 2.0 + 16, footY), QPointF(CardWidth - 80, footY));
    p.setBrush(st.accent);
    const QPointF c(CardWidth / 2.0, footY);
    p.drawPolygon(QPolygonF({c + QPointF(0, -9), c + QPointF(9, 0), c + QPointF(0, 9), c + QPointF(-9, 0)}));
    return img;
}

QImage drawBack(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double k = width / 115.0;
    const QColor deep(92, 16, 32);
    const QColor gold(214, 172, 84);
    p.fillRect(img.rect(), QColor(236, 228, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    p.drawRoundedRect(QRectF(2 * k, 2 * k, width - 4 * k, height - 4 * k), 5 * k, 5 * k);
    // A gold lattice of small diamonds.
    p.setPen(QPen(QColor(150, 52, 60), std::max(1.0, 0.8 * k)));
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
    p.drawPath(star(c, 8, 24 * k, 9 * k));
    p.setBrush(deep);
    p.drawEllipse(c, 7 * k, 7 * k);
    for (double dy : {-62.0, 62.0})
        p.drawPath(star(c + QPointF(0, dy * k), 4, 9 * k, 3 * k));
    p.setBrush(gold);
    for (double dy : {-62.0, 62.0})
        p.drawPath(star(c + QPointF(0, dy * k), 4, 7 * k, 2 * k));
    return img;
}
