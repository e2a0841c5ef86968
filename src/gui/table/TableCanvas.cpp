#include "gui/table/TableCanvas.h"

#include <QMouseEvent>
#include <QPainter>

TableCanvas::TableCanvas(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableCanvas::redraw()
{
    if (m_canvas.size() != size())
        m_canvas = QImage(size(), QImage::Format_RGB32);
    if (m_canvas.isNull())
        return;
    QPainter p(&m_canvas);
    if (m_paintAll)
        m_paintAll(p);
    update();
}

void TableCanvas::paintEvent(QPaintEvent *event)
{
    if (m_canvas.size() != size())
        redraw();
    QPainter p(this);
    p.drawImage(event->rect(), m_canvas, event->rect());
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
