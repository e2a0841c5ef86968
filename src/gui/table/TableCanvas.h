#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The table's surface. Drawing goes into one persistent canvas the size of the
// window; paint events only copy it to the screen, so animations can leave
// trails on it.
class TableCanvas : public QWidget {
    Q_OBJECT
public:
    explicit TableCanvas(QWidget *parent = nullptr);

    // Redraws the whole canvas with the given painter function.
    void setPainter(std::function<void(QPainter &)> paintAll) { m_paintAll = std::move(paintAll); }
    void redraw();
    // What the table shows, in device pixels; painted on in the widget's own coordinates.
    QImage &canvas() { return m_canvas; }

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
    QImage m_canvas;
    std::function<void(QPainter &)> m_paintAll;
    bool m_painted = false;
};
