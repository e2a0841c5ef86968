/*
 * Lays cards out in rows of fixed-size tiles that break at each group heading, draws them with
 * their pictures or placeholders, and keeps a current card for keys and clicks. layOutHeight is
 * the single layout routine: heightForWidth calls it only to measure, and layOut calls it to fill
 * m_places and m_headings, which painting, hit tests and navigation then read. Every card gets
 * exactly one place, in card order, so m_places[i].index is i. Pictures are stored by card number
 * as they arrive.
 */
#include "gui/cards/CardGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// At the table's size, so that a card reads as it does on the table.
constexpr int PictureWidth = 100;
constexpr int PictureHeight = 171;
constexpr int TitleLines = 2;
constexpr int Gap = 12;
constexpr int Margin = 12;

// Leaves room for two wrapped title lines plus 4 pixels.
int titleHeight(const QFontMetrics &m) { return m.lineSpacing() * TitleLines + 4; }

} // namespace

CardGrid::CardGrid(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height follows width, so a resizable scroll area gives the grid exactly the height its
    // columns need.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize CardGrid::pictureSize()
{
    return {PictureWidth, PictureHeight};
}

void CardGrid::setCards(const QVector<const CardLibrary::Entry *> &cards, const QStringList &groupHeadings)
{
    // The current card is kept by card number. If it is still in the new list it stays current;
    // otherwise the first card becomes current, or none (−1) when the list is empty.
    const int current = currentCard();
    m_cards = cards;
    m_groupHeadings = groupHeadings;
    m_current = -1;
    for (int i = 0; i < m_cards.size(); ++i) {
        if (m_cards[i]->card == current)
            m_current = i;
    }
    if (m_current < 0 && !m_cards.isEmpty())
        m_current = 0;
    layOut(width());
    updateGeometry();
    update();
}

void CardGrid::setPicture(int card, const QImage &picture)
{
    // A picture is kept even while its card is filtered out, so it shows again when a later search
    // brings the card back.
    m_pictures.insert(card, picture);
    for (const Place &p : std::as_const(m_places)) {
        if (m_cards[p.index]->card == card)
            update(p.tile);
    }
}

int CardGrid::currentCard() const
{
    return m_current >= 0 && m_current < m_cards.size() ? m_cards[m_current]->card : -1;
}

void CardGrid::setCurrentCard(int card)
{
    for (int i = 0; i < m_cards.size(); ++i) {
        if (m_cards[i]->card == card)
            moveCurrent(i);
    }
}

QRect CardGrid::tileRect(int card) const
{
    for (const Place &p : m_places) {
        if (m_cards[p.index]->card == card)
            return p.tile;
    }
    return {};
}

QSize CardGrid::sizeHint() const
{
    // Eight columns wide: 8 × (100 + 12) + 2 × 12 = 920 pixels.
    const int width = 8 * (PictureWidth + Gap) + 2 * Margin;
    return {width, heightForWidth(width)};
}

int CardGrid::heightForWidth(int width) const
{
    return layOutHeight(width, nullptr, nullptr);
}

int CardGrid::layOutHeight(int width, QVector<Place> *places, QVector<Heading> *headings) const
{
    const QFontMetrics m(font());
    const int tileW = PictureWidth + Gap;
    const int tileH = PictureHeight + titleHeight(m) + Gap;
    // The last column needs no gap after it, hence the + Gap. At width 920 this gives (920 − 24 +
    // 12) / 112 = 8 columns, and a very narrow width still gives one.
    const int columns = std::max(1, (width - 2 * Margin + Gap) / tileW);
    int y = Margin;
    int column = 0;
    // Group(−1) stands for no group yet, so the first card opens a heading.
    CardLibrary::Group group = CardLibrary::Group(-1);
    for (int i = 0; i < m_cards.size(); ++i) {
        const CardLibrary::Entry *e = m_cards[i];
        if (e->group != group) {
            if (column > 0)
                y += tileH;
            column = 0;
            group = e->group;
            const int index = int(group);
            // Extra cards are headed by their own title. Other groups take the heading at their
            // group's number, and an index past the list gives an empty heading.
            const QString text = group == CardLibrary::Group::ExtraCard ? e->title : m_groupHeadings.value(index);
            const int h = m.height() + 8;
            if (headings)
                headings->append({text, QRect(Margin, y, width - 2 * Margin, h)});
            y += h + 4;
        }
        if (places)
            places->append({i, QRect(Margin + column * tileW, y, PictureWidth, PictureHeight + titleHeight(m))});
        if (++column == columns) {
            column = 0;
            y += tileH;
        }
    }
    if (column > 0)
        y += tileH;
    return y + Margin;
}

void CardGrid::layOut(int width)
{
    m_places.clear();
    m_headings.clear();
    layOutHeight(width, &m_places, &m_headings);
}

void CardGrid::resizeEvent(QResizeEvent *)
{
    layOut(width());
}

void CardGrid::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // Only the dirty rect is filled, and each heading and tile below is drawn only if it meets
    // that rect.
    p.fillRect(event->rect(), palette().base());
    const QFontMetrics m(font());
    QFont bold = font();
    bold.setBold(true);
    for (const Heading &h : std::as_const(m_headings)) {
        if (!h.rect.intersects(event->rect()))
            continue;
        p.setFont(bold);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(h.rect, Qt::AlignLeft | Qt::AlignVCenter, h.text);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(h.rect.bottomLeft(), h.rect.bottomRight());
    }
    p.setFont(font());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Place &place : std::as_const(m_places)) {
        if (!place.tile.intersects(event->rect()))
            continue;
        const CardLibrary::Entry *e = m_cards[place.index];
        const QRect picture(place.tile.topLeft(), QSize(PictureWidth, PictureHeight));
        const auto found = m_pictures.constFind(e->card);
        if (found != m_pictures.constEnd() && !found->isNull()) {
            const QImage &image = *found;
            // The image is measured at its logical size (pixels divided by the pixel ratio),
            // fitted into the 100 × 171 box keeping its aspect, and centred. A 200 × 342 image at
            // ratio 2 fills the box exactly.
            const QSizeF shown = QSizeF(image.size()) / image.devicePixelRatio();
            const QSize fitted = shown.scaled(QSizeF(picture.size()), Qt::KeepAspectRatio).toSize();
            p.drawImage(QRect(picture.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted), image);
        } else {
            // A placeholder until the picture comes: the card's outline and number.
            QPainterPath outline;
            outline.addRoundedRect(QRectF(picture).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
            p.fillPath(outline, palette().color(QPalette::AlternateBase));
            p.setPen(palette().color(QPalette::Mid));
            p.drawPath(outline);
            p.drawText(picture, Qt::AlignCenter, QString::number(e->card));
        }
        // The title box reaches half a gap into each side so longer words have room.
        const QRect title(place.tile.left() - Gap / 2, picture.bottom() + 3, PictureWidth + Gap, titleHeight(m));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(title, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, e->title);
        if (place.index == m_current) {
            QPen pen(palette().color(QPalette::Highlight), hasFocus() ? 3 : 1);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // The ring stands 4 pixels outside the tile, which is why moveCurrent repaints tiles
            // grown by 6.
            p.drawRoundedRect(QRectF(place.tile).adjusted(-4, -4, 4, 4), 6, 6);
        }
    }
}

int CardGrid::indexAt(QPoint point) const
{
    for (const Place &p : m_places) {
        if (p.tile.contains(point))
            return p.index;
    }
    return -1;
}

void CardGrid::mousePressEvent(QMouseEvent *event)
{
    // Only a left press on a tile counts. It makes the card current and opens it at once.
    const int index = indexAt(event->position().toPoint());
    if (index < 0 || event->button() != Qt::LeftButton)
        return;
    moveCurrent(index);
    emit activated(m_cards[index]->card);
}

void CardGrid::moveCurrent(int index)
{
    // Out-of-range moves are dropped, so Left on the first card and Right on the last do nothing.
    if (index < 0 || index >= m_cards.size())
        return;
    const int old = m_current;
    m_current = index;
    for (const Place &p : std::as_const(m_places)) {
        if (p.index == old || p.index == index)
            update(p.tile.adjusted(-6, -6, 6, 6));
    }
    if (index < m_places.size())
        emit currentChanged(m_places[index].tile);
}

// The card in the row above (direction -1) or below (+1) nearest in its column.
int CardGrid::nearestInRow(int fromIndex, int direction) const
{
    if (fromIndex < 0 || fromIndex >= m_places.size())
        return fromIndex;
    const QRect from = m_places[fromIndex].tile;
    int rowTop = -1;
    int best = fromIndex;
    for (int i = fromIndex + direction; i >= 0 && i < m_places.size(); i += direction) {
        const QRect r = m_places[i].tile;
        // Tiles in the starting row are skipped. The first tile in another row fixes the target
        // row, and the scan stops when the row after that begins. The nearest centre wins, and an
        // earlier tie stays. In one group of 8 columns, Up from index 10 passes 9 and 8, then
        // checks 7 down to 0 and picks 2. With no other row, fromIndex comes back unchanged.
        if (r.top() == from.top())
            continue;
        if (rowTop < 0)
            rowTop = r.top();
        if (r.top() != rowTop)
            break;
        if (best == fromIndex
            || std::abs(r.center().x() - from.center().x()) < std::abs(m_places[best].tile.center().x() - from.center().x()))
            best = i;
    }
    return best;
}

void CardGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        moveCurrent(m_current - 1);
        break;
    case Qt::Key_Right:
        moveCurrent(m_current + 1);
        break;
    case Qt::Key_Up:
        moveCurrent(nearestInRow(m_current, -1));
        break;
    case Qt::Key_Down:
        moveCurrent(nearestInRow(m_current, +1));
        break;
    case Qt::Key_Home:
        moveCurrent(0);
        break;
    case Qt::Key_End:
        moveCurrent(int(m_cards.size()) - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (currentCard() >= 0)
            emit activated(currentCard());
        break;
    default:
        // Other keys go to QWidget.
        QWidget::keyPressEvent(event);
    }
}
