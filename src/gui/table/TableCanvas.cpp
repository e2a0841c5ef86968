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

void TableCanvas::makeCanvas()
{
    // Drawn in the screen's own pixels: on a high-density screen the table stays sharp.
    const qreal ratio = devicePixelRatioF();
    m_canvas = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    m_canvas.setDevicePixelRatio(ratio);
    if (m_canvas.isNull())
        return;
    QPainter p(&m_canvas);
    if (m_paintAll)
        m_paintAll(p);
}

QImage &TableCanvas::canvas()
{
    if (!canvasFits())
        makeCanvas();
    return m_canvas;
}

void TableCanvas::redraw()
{
    // Once an animation has drawn on the canvas, every redraw paints it at once, as
    // the animation that follows expects.
    if (!m_canvas.isNull())
        makeCanvas();
    update();
}

void TableCanvas::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (m_canvas.isNull() || !canvasFits()) {
        m_canvas = QImage();
        p.setClipRect(event->rect());
        if (m_paintAll)
            m_paintAll(p);
    } else {
        const qreal ratio = m_canvas.devicePixelRatio();
        const QRectF shown = event->rect();
        p.drawImage(shown, m_canvas, QRectF(shown.topLeft() * ratio, shown.size() * ratio));
    }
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
