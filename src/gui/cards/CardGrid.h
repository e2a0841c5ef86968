#pragma once

#include "core/session/CardLibrary.h"

#include <QHash>
#include <QImage>
#include <QVector>
#include <QWidget>

// The card library's grid: the cards shown, under a heading for each group, as
// pictures with their titles. A placeholder stands where a picture has not come
// yet. Arrows move through the cards, Enter or a click opens one.
class CardGrid : public QWidget {
    Q_OBJECT
public:
    explicit CardGrid(QWidget *parent = nullptr);

    // The size a picture is drawn at, in device-independent pixels.
    static QSize pictureSize();

    // The cards to show, in order, each under its group's heading.
    void setCards(const QVector<const CardLibrary::Entry *> &cards, const QStringList &groupHeadings);
    void setPicture(int card, const QImage &picture);
    int pictureCount() const { return int(m_pictures.size()); }

    int currentCard() const;
    void setCurrentCard(int card);
    // Where a card's tile stands, for the scroll area to keep it in view.
    QRect tileRect(int card) const;
    int shownCount() const { return int(m_cards.size()); }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void activated(int card);
    void currentChanged(QRect tile);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Place {
        int index; // in m_cards
        QRect tile;
    };
    struct Heading {
        QString text;
        QRect rect;
    };
    void layOut(int width);
    int layOutHeight(int width, QVector<Place> *places, QVector<Heading> *headings) const;
    void moveCurrent(int index);
    int indexAt(QPoint point) const;
    int nearestInRow(int fromIndex, int direction) const;

    QVector<const CardLibrary::Entry *> m_cards;
    QStringList m_groupHeadings;
    QHash<int, QImage> m_pictures;
    QVector<Place> m_places;
    QVector<Heading> m_headings;
    int m_current = -1;
};
