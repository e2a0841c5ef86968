/*
 * Draws a white panel with a grey border and a centred caption, and lets the left mouse button
 * drag its edges and corners. A press records the zone under the cursor, the global press point
 * and the geometry at that moment. Each move rebuilds the geometry from those recorded values
 * rather than from the last move, so the edge tracks the mouse without drift. Release ends the
 * drag. panelHitTest with the panel's alignment decides the zones.
 */
#include "gui/settings/ResizablePanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Opposite corners share a diagonal cursor, and the client area gets the arrow.
Qt::CursorShape cursorFor(PanelZone zone)
{
    switch (zone) {
    case PanelZone::Left:
    case PanelZone::Right:
        return Qt::SizeHorCursor;
    case PanelZone::Top:
    case PanelZone::Bottom:
        return Qt::SizeVerCursor;
    case PanelZone::TopLeft:
    case PanelZone::BottomRight:
        return Qt::SizeFDiagCursor;
    case PanelZone::TopRight:
    case PanelZone::BottomLeft:
        return Qt::SizeBDiagCursor;
    case PanelZone::Client:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

ResizablePanel::ResizablePanel(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
{
    // Mouse tracking lets moves without a button update the cursor.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void ResizablePanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::gray);
    p.drawRect(0, 0, width() - 1, height() - 1);
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter, m_caption);
}

void ResizablePanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press in the client area sets Client, so the moves that follow only update the cursor.
    m_dragging = zoneAt(event->position().toPoint());
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressGeometry = geometry();
}

void ResizablePanel::mouseMoveEvent(QMouseEvent *event)
{
    // A move without the left button held counts as hovering, even if a drag was not ended by a
    // release.
    if (m_dragging == PanelZone::Client || !(event->buttons() & Qt::LeftButton)) {
        setCursor(cursorFor(zoneAt(event->position().toPoint())));
        return;
    }
    const QPoint d = event->globalPosition().toPoint() - m_pressGlobal;
    QRect g = m_pressGeometry;
    const bool left = m_dragging == PanelZone::Left || m_dragging == PanelZone::TopLeft || m_dragging == PanelZone::BottomLeft;
    const bool right =
        m_dragging == PanelZone::Right || m_dragging == PanelZone::TopRight || m_dragging == PanelZone::BottomRight;
    const bool top = m_dragging == PanelZone::Top || m_dragging == PanelZone::TopLeft || m_dragging == PanelZone::TopRight;
    const bool bottom =
        m_dragging == PanelZone::Bottom || m_dragging == PanelZone::BottomLeft || m_dragging == PanelZone::BottomRight;
    // Never smaller than the minimum: the dragged side stops there.
    if (left)
        g.setLeft(std::min(g.left() + d.x(), g.right() + 1 - m_minimum.width()));
    if (right)
        g.setRight(std::max(g.right() + d.x(), g.left() - 1 + m_minimum.width()));
    if (top)
        g.setTop(std::min(g.top() + d.y(), g.bottom() + 1 - m_minimum.height()));
    if (bottom)
        g.setBottom(std::max(g.bottom() + d.y(), g.top() - 1 + m_minimum.height()));
    // setGeometry leads to resizeEvent and resized only when the size changes; dragged is emitted
    // after every move.
    setGeometry(g);
    emit dragged();
}

void ResizablePanel::mouseReleaseEvent(QMouseEvent *)
{
    // A release of any button ends the drag.
    m_dragging = PanelZone::Client;
}

void ResizablePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized(size());
}
