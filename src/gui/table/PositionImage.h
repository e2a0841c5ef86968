#pragma once

#include "gui/common/Ink.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

// The card image of one spread position: a blank numbered card until a picture
// (the back, then the face) is set, always stretched to the image. A click
// reports its tag.
class PositionImage : public QWidget {
    Q_OBJECT
public:
    PositionImage(int tag, QWidget *parent)
        : QWidget(parent)
        , m_tag(tag)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    int tag() const { return m_tag; }

    void setBlank(const QString &label, const QColor &ground)
    {
        m_label = label;
        m_ground = ground;
        m_picture = QImage();
        update();
    }
    // The table colour changed: a blank card takes it, a card keeps its picture.
    void setGround(const QColor &ground)
    {
        m_ground = ground;
        if (m_picture.isNull())
            update();
    }
    bool isBlank() const { return m_picture.isNull(); }
    void setPicture(const QImage &picture)
    {
        m_picture = picture;
        update();
    }
    const QImage &picture() const { return m_picture; }

signals:
    void clicked(int tag);

protected:
    void mousePressEvent(QMouseEvent *) override { emit clicked(m_tag); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (!m_picture.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), m_picture);
            return;
        }
        // The blank card: the table colour, an outline and the position's label in its ink.
        p.fillRect(rect(), m_ground);
        p.setPen(inkOn(m_ground));
        p.drawRect(0, 0, width() - 1, height() - 1);
        p.drawText(5, 5 + p.fontMetrics().ascent(), m_label);
    }

private:
    int m_tag;
    QString m_label;
    QColor m_ground;
    QImage m_picture;
};
