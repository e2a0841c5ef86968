#pragma once

#include <QLabel>

// The card image of one spread position; a click reports its tag.
class PositionImage : public QLabel {
    Q_OBJECT
public:
    PositionImage(int tag, QWidget *parent)
        : QLabel(parent)
        , m_tag(tag)
    {
        setScaledContents(true);
    }
    int tag() const { return m_tag; }

signals:
    void clicked(int tag);

protected:
    void mousePressEvent(QMouseEvent *) override { emit clicked(m_tag); }

private:
    int m_tag;
};
