#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Pictures of the spread view and the card view.
namespace CardPictures {

// The card's picture decoded for showing at about shownSize (null when missing
// or unreadable), turned by 180 degrees when reversed.
QImage cardFace(const QString &imagePath, QSize shownSize, bool reversed);

// Pixel (x, y) goes to (w - 1 - x, h - 1 - y).
QImage rotated180(const QImage &image);

} // namespace CardPictures
