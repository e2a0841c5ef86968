#include "gui/table/TableCanvas.h"

#include <QMouseEvent>
#include <QPainter>

TableCanvas::TableCanvas(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TableCanvas::canvasFits() const
{
    return m_canvas.deviceIndependentSize().toSize() == size() && m_canvas.devicePixelRatio() == devicePixelRatioF();
}

void TableCanvas::redraw()
{
    // Drawn in the screen's own pixels: on a high-density screen the table stays sharp.
    if (!canvasFits()) {
        const qreal ratio = devicePixelRatioF();
        m_canvas = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
        m_canvas.setDevicePixelRatio(ratio);
    }
    if (m_canvas.isNull())
        return;
    QPainter p(&m_canvas);
    if (m_paintAll)
        m_paintAll(p);
    update();
}

void TableCanvas::paintEvent(QPaintEvent *event)
{
    if (!canvasFits())
        redraw();
    QPainter p(this);
    const qreal ratio = m_canvas.devicePixelRatio();
    const QRectF shown = event->rect();
    p.drawImage(shown, m_canvas, QRectF(shown.topLeft() * ratio, shown.size() * ratio));
    if (!m_painted) {
        m_painted = true;
        emit firstPainted();
    }
}

void TableCanvas::resizeEvent(QResizeEvent *)
{
    emit resized(size());
    redraw();
}

void TableCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit pressed(event->button(), p.x(), p.y());
}
