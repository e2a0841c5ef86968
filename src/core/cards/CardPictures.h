#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Where and how the card view shows a picture in its box of the stored picture size.
struct CardViewPicture {
    QSize box;   // the image control's size
    QSize drawn; // the picture's size inside it (from the top left corner)
};
CardViewPicture cardViewPicture(QSize image, int boxWidth, int boxHeight, bool keepNaturalSize);

// Pictures of the spread view and the card view.
namespace CardPictures {

// The card's picture decoded for showing at about shownSize (null when missing
// or unreadable), turned by 180 degrees when reversed. On a screen of
// deviceRatio device pixels to a pixel it is decoded for the device pixels.
QImage cardFace(const QString &imagePath, QSize shownSize, bool reversed, qreal deviceRatio = 1.0);

// The card view's picture: placed by the picture's own size, and decoded at a
// reduced scale only where it is drawn smaller anyway. Null when unreadable.
struct CardViewImage {
    QImage picture;
    CardViewPicture place;
    bool stretched = false; // drawn at place.drawn rather than at its decoded size
};
CardViewImage cardViewImage(const QString &imagePath, QSize box, bool keepNaturalSize, bool reversed,
                            qreal deviceRatio = 1.0);

// Pixel (x, y) goes to (w - 1 - x, h - 1 - y).
QImage rotated180(const QImage &image);

} // namespace CardPictures
