#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

// Shows a picture without converting it: at its own size from the top left
// corner, or stretched to the box.
class PictureBox : public QWidget {
public:
    using QWidget::QWidget;

    void setPicture(QImage picture, bool stretched)
    {
        m_picture = std::move(picture);
        m_stretched = stretched;
        update();
    }
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_picture.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_stretched)
            p.drawImage(rect(), m_picture);
        else
            p.drawImage(0, 0, m_picture);
    }

private:
    QImage m_picture;
    bool m_stretched = false;
};
