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

    // A significator's label stands on a badge of its own: "S." is never taken for "5.".
    void setBlank(const QString &label, const QColor &ground, bool significator = false)
    {
        m_label = label;
        m_ground = ground;
        m_significator = significator;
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
        const QColor ink = inkOn(m_ground);
        p.setPen(ink);
        p.drawRect(0, 0, width() - 1, height() - 1);
        if (!m_significator) {
            p.drawText(5, 5 + p.fontMetrics().ascent(), m_label);
            return;
        }
        QFont bold = p.font();
        bold.setBold(true);
        p.setFont(bold);
        const QString text = m_label.trimmed();
        const QRect badge(3, 3, p.fontMetrics().horizontalAdvance(text) + 6, p.fontMetrics().height() + 2);
        p.setBrush(ink);
        p.drawRoundedRect(badge, 3, 3);
        p.setPen(m_ground);
        p.drawText(badge, Qt::AlignCenter, text);
    }

private:
    int m_tag;
    QString m_label;
    QColor m_ground;
    bool m_significator = false;
    QImage m_picture;
};
