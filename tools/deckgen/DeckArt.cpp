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

QPainterPath polygon(QPointF c, int sides, double r, double rotation = -M_PI / 2)
{
    QPainterPath path;
    for (int i = 0; i < sides; ++i) {
        const double a = rotation + i * 2 * M_PI / sides;
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath crescent(QPointF c, double r, double shift)
{
    QPainterPath moon;
    moon.addEllipse(c, r, r);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(shift, -shift * 0.4), r * 0.9, r * 0.9);
    return moon.subtracted(bite);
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

// A distinct emblem for every Major Arcanum (and the 79th card).
void drawMajorEmblem(QPainter &p, int card, QPointF c, double s, const DeckStyle &st)
{
    p.save();
    p.translate(c);
    const QPen pen(st.ink, s * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QBrush accent(st.accent);
    const QBrush ink(st.ink);
    switch (card) {
    case 0: // The Fool: an open circle and a small flower
        p.drawEllipse(QPointF(0, 0), s * 0.8, s * 0.8);
        p.setBrush(accent);
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5;
            p.drawEllipse(QPointF(s * 0.22 * std::cos(a), s * 0.22 * std::sin(a)), s * 0.14, s * 0.14);
        }
        break;
    case 1: { // The Magician: the lemniscate above a wand
        QPainterPath inf;
        for (int i = 0; i <= 100; ++i) {
            const double t = i * 2 * M_PI / 100;
            const double d = 1 + std::sin(t) * std::sin(t);
            const QPointF q(s * 0.8 * std::cos(t) / d, -s * 0.45 + s * 0.8 * std::sin(t) * std::cos(t) / d);
            if (i == 0)
                inf.moveTo(q);
            else
                inf.lineTo(q);
        }
        p.drawPath(inf);
        p.setBrush(accent);
        p.drawRect(QRectF(-s * 0.07, -s * 0.05, s * 0.14, s * 0.95));
        break;
    }
    case 2: // The High Priestess: two pillars and a crescent
        p.setBrush(ink);
        p.drawRect(QRectF(-s * 0.8, -s * 0.7, s * 0.25, s * 1.6));
        p.setBrush(accent);
        p.drawRect(QRectF(s * 0.55, -s * 0.7, s * 0.25, s * 1.6));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(crescent(QPointF(0, -s * 0.1), s * 0.35, s * 0.18));
        break;
    case 3: // The Empress: the sign of Venus
        p.setBrush(accent);
        p.drawEllipse(QPointF(0, -s * 0.3), s * 0.45, s * 0.45);
        p.drawLine(QPointF(0, s * 0.15), QPointF(0, s * 0.9));
        p.drawLine(QPointF(-s * 0.3, s * 0.55), QPointF(s * 0.3, s * 0.55));
        break;
    case 4: // The Emperor: a square throne with a cross
        p.setBrush(accent);
        p.drawRect(QRectF(-s * 0.6, -s * 0.6, s * 1.2, s * 1.2));
        p.drawLine(QPointF(0, -s * 0.6), QPointF(0, s * 0.6));
        p.drawLine(QPointF(-s * 0.6, 0), QPointF(s * 0.6, 0));
        break;
    case 5: // The Hierophant: the triple cross
        p.drawLine(QPointF(0, -s * 0.9), QPointF(0, s * 0.9));
        for (int i = 0; i < 3; ++i) {
            const double w = s * (0.25 + 0.15 * i);
            const double y = -s * 0.6 + i * s * 0.3;
            p.drawLine(QPointF(-w, y), QPointF(w, y));
        }
        break;
    case 6: { // The Lovers: two hearts
        auto heart = [&](double dx, const QBrush &b) {
            QPainterPath h;
            h.moveTo(dx, s * 0.5);
            h.cubicTo(dx - s * 0.9, -s * 0.1, dx - s * 0.4, -s * 0.8, dx, -s * 0.3);
            h.cubicTo(dx + s * 0.4, -s * 0.8, dx + s * 0.9, -s * 0.1, dx, s * 0.5);
            p.setBrush(b);
            p.drawPath(h);
        };
        heart(-s * 0.3, accent);
        heart(s * 0.3, Qt::NoBrush);
        break;
    }
    case 7: // The Chariot: a canopy on two wheels
        p.setBrush(accent);
        p.drawRect(QRectF(-s * 0.7, -s * 0.5, s * 1.4, s * 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(-s * 0.45, s * 0.5), s * 0.3, s * 0.3);
        p.drawEllipse(QPointF(s * 0.45, s * 0.5), s * 0.3, s * 0.3);
        p.drawPath(star(QPointF(0, -s * 0.15), 5, s * 0.22, s * 0.09));
        break;
    case 8: { // Strength: a lion's mane of flames around a heart-shaped shield
        p.setBrush(accent);
        p.drawPath(star(QPointF(0, 0), 12, s * 0.9, s * 0.6));
        p.setBrush(st.panel);
        p.drawEllipse(QPointF(0, 0), s * 0.42, s * 0.42);
        break;
    }
    case 9: // The Hermit: a lantern with a star
        p.drawLine(QPointF(0, -s * 0.95), QPointF(0, -s * 0.6));
        p.setBrush(accent);
        p.drawPath(polygon(QPointF(0, 0), 6, s * 0.6, 0));
        p.setBrush(ink);
        p.drawPath(star(QPointF(0, 0), 6, s * 0.3, s * 0.13));
        break;
    case 10: // Wheel of Fortune: eight spokes
        p.drawEllipse(QPointF(0, 0), s * 0.85, s * 0.85);
        p.drawEllipse(QPointF(0, 0), s * 0.2, s * 0.2);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(QPointF(s * 0.2 * std::cos(a), s * 0.2 * std::sin(a)),
                       QPointF(s * 0.85 * std::cos(a), s * 0.85 * std::sin(a)));
        }
        break;
    case 11: // Justice: the scales
        p.drawLine(QPointF(0, -s * 0.8), QPointF(0, s * 0.8));
        p.drawLine(QPointF(-s * 0.8, -s * 0.5), QPointF(s * 0.8, -s * 0.5));
        p.drawLine(QPointF(-s * 0.4, s * 0.8), QPointF(s * 0.4, s * 0.8));
        p.setBrush(accent);
        for (double dx : {-s * 0.65, s * 0.65}) {
            p.drawLine(QPointF(dx, -s * 0.5), QPointF(dx - s * 0.2, 0));
            p.drawLine(QPointF(dx, -s * 0.5), QPointF(dx + s * 0.2, 0));
            p.drawChord(QRectF(dx - s * 0.28, -s * 0.2, s * 0.56, s * 0.4), 180 * 16, 180 * 16);
        }
        break;
    case 12: // The Hanged Man: a T-shaped tree over a falling triangle
        p.drawLine(QPointF(-s * 0.7, -s * 0.8), QPointF(s * 0.7, -s * 0.8));
        p.drawLine(QPointF(0, -s * 0.8), QPointF(0, -s * 0.3));
        p.setBrush(accent);
        p.drawPath(polygon(QPointF(0, s * 0.15), 3, s * 0.5, M_PI / 2));
        break;
    case 13: { // Death: a five-petalled rose
        p.setBrush(accent);
        for (int i = 0; i < 5; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / 5;
            p.drawEllipse(QPointF(s * 0.42 * std::cos(a), s * 0.42 * std::sin(a)), s * 0.36, s * 0.36);
        }
        p.setBrush(ink);
        p.drawEllipse(QPointF(0, 0), s * 0.22, s * 0.22);
        break;
    }
    case 14: // Temperance: water flowing between two cups
        p.setBrush(accent);
        p.drawRect(QRectF(-s * 0.85, -s * 0.8, s * 0.5, s * 0.6));
        p.drawRect(QRectF(s * 0.35, s * 0.2, s * 0.5, s * 0.6));
        p.setBrush(Qt::NoBrush);
        {
            QPainterPath flow;
            flow.moveTo(-s * 0.35, -s * 0.5);
            flow.cubicTo(s * 0.2, -s * 0.5, -s * 0.2, s * 0.5, s * 0.35, s * 0.5);
            p.drawPath(flow);
        }
        break;
    case 15: // The Devil: an inverted pentagram
        p.drawEllipse(QPointF(0, 0), s * 0.85, s * 0.85);
        p.setBrush(accent);
        p.drawPath(star(QPointF(0, 0), 5, s * 0.75, s * 0.3, M_PI / 2));
        break;
    case 16: { // The Tower: a tower struck by lightning
        p.setBrush(accent);
        p.drawRect(QRectF(-s * 0.3, -s * 0.5, s * 0.6, s * 1.4));
        p.drawRect(QRectF(-s * 0.42, -s * 0.7, s * 0.84, s * 0.2));
        QPainterPath bolt;
        bolt.moveTo(s * 0.9, -s * 1.0);
        bolt.lineTo(s * 0.45, -s * 0.45);
        bolt.lineTo(s * 0.7, -s * 0.4);
        bolt.lineTo(s * 0.2, s * 0.1);
        p.setBrush(Qt::NoBrush);
        p.drawPath(bolt);
        break;
    }
    case 17: // The Star: eight points
        p.setBrush(accent);
        p.drawPath(star(QPointF(0, 0), 8, s * 0.9, s * 0.38));
        break;
    case 18: // The Moon
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawPath(crescent(QPointF(0, 0), s * 0.8, s * 0.4));
        break;
    case 19: // The Sun
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            p.drawLine(QPointF(s * 0.55 * std::cos(a), s * 0.55 * std::sin(a)),
                       QPointF(s * 0.9 * std::cos(a), s * 0.9 * std::sin(a)));
        }
        p.setBrush(accent);
        p.drawEllipse(QPointF(0, 0), s * 0.45, s * 0.45);
        break;
    case 20: { // Judgement: a trumpet sounding
        QPainterPath horn;
        horn.moveTo(-s * 0.8, -s * 0.08);
        horn.lineTo(s * 0.3, -s * 0.08);
        horn.lineTo(s * 0.8, -s * 0.45);
        horn.lineTo(s * 0.8, s * 0.45);
        horn.lineTo(s * 0.3, s * 0.08);
        horn.lineTo(-s * 0.8, s * 0.08);
        horn.closeSubpath();
        p.setBrush(accent);
        p.drawPath(horn);
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(s * 0.9, i * s * 0.3), QPointF(s * 1.05, i * s * 0.45));
        break;
    }
    case 21: // The World: a wreath and the four corners
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), s * 0.5, s * 0.75);
        p.setBrush(accent);
        for (int dx : {-1, 1}) {
            for (int dy : {-1, 1})
                p.drawEllipse(QPointF(dx * s * 0.85, dy * s * 0.85), s * 0.12, s * 0.12);
        }
        break;
    default: // The Lantern: a lamp within a halo
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), s * 0.9, s * 0.9);
        p.setBrush(accent);
        p.drawRoundedRect(QRectF(-s * 0.3, -s * 0.45, s * 0.6, s * 0.85), s * 0.15, s * 0.15);
        p.drawLine(QPointF(-s * 0.2, -s * 0.6), QPointF(s * 0.2, -s * 0.6));
        p.setBrush(ink);
        p.drawEllipse(QPointF(0, 0), s * 0.1, s * 0.16);
        break;
    }
    p.restore();
}

// Court ranks: Page a feather, Knight a helm, Queen a three-pointed crown, King a five-pointed crown.
void drawCourtEmblem(QPainter &p, int rank, QPointF c, double s, const DeckStyle &st)
{
    p.save();
    p.translate(c);
    p.setPen(QPen(st.ink, s * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(st.accent);
    switch (rank) {
    case 0: { // Page
        QPainterPath feather;
        feather.moveTo(-s * 0.5, s * 0.6);
        feather.cubicTo(-s * 0.4, -s * 0.2, s * 0.2, -s * 0.6, s * 0.5, -s * 0.6);
        feather.cubicTo(s * 0.4, -s * 0.1, 0, s * 0.3, -s * 0.5, s * 0.6);
        p.drawPath(feather);
        break;
    }
    case 1: { // Knight
        QPainterPath helm;
        helm.moveTo(-s * 0.45, s * 0.5);
        helm.lineTo(-s * 0.45, -s * 0.1);
        helm.cubicTo(-s * 0.45, -s * 0.6, s * 0.45, -s * 0.6, s * 0.45, -s * 0.1);
        helm.lineTo(s * 0.45, s * 0.5);
        helm.closeSubpath();
        p.drawPath(helm);
        p.drawLine(QPointF(-s * 0.3, 0), QPointF(s * 0.3, 0));
        break;
    }
    default: { // Queen and King
        const int points = rank == 2 ? 3 : 5;
        QPainterPath crown;
        crown.moveTo(-s * 0.6, s * 0.35);
        for (int i = 0; i <= 2 * (points - 1); ++i) {
            const double x = -s * 0.6 + i * (1.2 * s) / (2 * (points - 1));
            crown.lineTo(x, i % 2 == 0 ? -s * 0.5 : -s * 0.05);
        }
        crown.lineTo(s * 0.6, s * 0.35);
        crown.closeSubpath();
        p.drawPath(crown);
        if (rank == 2)
            p.drawEllipse(QPointF(0, s * 0.55), s * 0.15, s * 0.15);
        else
            p.drawRect(QRectF(-s * 0.6, s * 0.42, s * 1.2, s * 0.16));
        break;
    }
    }
    p.restore();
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

    if (!illustration.isEmpty()) {
        QSvgRenderer renderer(illustration);
        if (!renderer.isValid())
            return {};
        // Rounded like the panel, its frame drawn again over the picture's edge.
        QPainterPath clip;
        clip.addRoundedRect(panel, 10, 10);
        p.save();
        p.setClipPath(clip);
        renderer.render(&p, panel);
        p.restore();
        p.setPen(QPen(st.frame, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(panel, 10, 10);
    } else if (card <= 21 || card == 78) {
        drawMajorEmblem(p, card, panel.center(), 105, st);
    } else {
        const int suit = (card - 22) / 14;
        const int rank = (card - 22) % 14;
        if (rank == 0) {
            drawSuit(p, suit, panel.center(), 110, st);
        } else if (rank <= 9) {
            // A motif takes the foot of the panel; the pips keep their arrangement above it.
            const QRectF motifArea(panel.left() + 20, panel.bottom() - 76, panel.width() - 40, 64);
            if (!motif.isEmpty()) {
                QSvgRenderer renderer(motif);
                if (!renderer.isValid())
                    return {};
                renderer.render(&p, motifArea);
            }
            const QRectF pipArea = motif.isEmpty() ? panel.adjusted(20, 20, -20, -20) : panel.adjusted(20, 14, -20, -90);
            const QVector<QPointF> places = pipPlaces(rank + 1, pipArea);
            const double size = rank + 1 <= 4 ? 46 : (rank + 1 <= 6 ? 38 : (rank + 1 <= 8 || motif.isEmpty() ? 30 : 25));
            for (const QPointF &at : places)
                drawSuit(p, suit, at, size, st);
        } else {
            drawCourtEmblem(p, rank - 10, panel.center() - QPointF(0, 70), 95, st);
            drawSuit(p, suit, panel.center() + QPointF(0, 95), 60, st);
        }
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
