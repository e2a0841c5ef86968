#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The table's surface. It is painted straight onto the window until an animation
// asks for the canvas: then drawing goes into one persistent image the size of the
// window, paint events only copy it to the screen, and animations can leave trails
// on it. The first table is painted without an image
// the size of the screen to fill and copy.
class TableCanvas : public QWidget {
    Q_OBJECT
public:
    explicit TableCanvas(QWidget *parent = nullptr);

    // Paints the whole table; called for every redraw.
    void setPainter(std::function<void(QPainter &)> paintAll) { m_paintAll = std::move(paintAll); }
    // Paints the table anew, dropping whatever trails the canvas held.
    void redraw();
    // What the table shows, in device pixels; painted on in the widget's own coordinates.
    QImage &canvas();

signals:
    void pressed(Qt::MouseButton button, int x, int y);
    void firstPainted();
    // The client area of the window changed size.
    void resized(QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool canvasFits() const;
    void makeCanvas();
    QImage m_canvas;
    std::function<void(QPainter &)> m_paintAll;
    bool m_painted = false;
};
