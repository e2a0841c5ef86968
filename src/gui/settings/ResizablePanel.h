#pragma once

#include "core/settings/PanelHitTest.h"

#include <QWidget>

// A panel the user resizes at run time by dragging its edges and corners, as a
// window is resized; the cursor shows which side a drag would move.
class ResizablePanel : public QWidget {
    Q_OBJECT
public:
    explicit ResizablePanel(const QString &caption, QWidget *parent = nullptr);

    void setMinimumDragSize(QSize size) { m_minimum = size; }
    void setAlignment(PanelAlignment alignment) { m_alignment = alignment; }
    PanelZone zoneAt(QPoint at) const { return panelHitTest(at, size(), m_alignment); }

signals:
    // After each change of size.
    void resized(QSize size);
    // After each mouse move of a drag, whether or not the size changed.
    void dragged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_caption;
    PanelAlignment m_alignment = PanelAlignment::None;
    QSize m_minimum {0, 0};
    PanelZone m_dragging = PanelZone::Client;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
};
