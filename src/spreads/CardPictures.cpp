/*
 * Builds card images: a filled placeholder with a black border and a label at its top left, a
 * 180-degree turn made by mirroring both axes, and a face decoded at its shown size and turned
 * when reversed; a face that fails to decode comes back null and unturned.
 */
#include "CardPictures.h"

#include "cards/JpegReader.h"

#include <QPainter>

namespace CardPictures {

QImage blankCard(QSize size, const QColor &ground, const QString &label)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(ground);
    QPainter p(&img);
    p.setPen(Qt::black);
    // The rectangle ends at size - 1 so that the whole border lies inside the image.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    const QFontMetrics fm(p.font());
    p.drawText(5, 5 + fm.ascent(), label);
    return img;
}

QImage rotated180(const QImage &image)
{
    return image.mirrored(true, true);
}

QImage cardFace(const QString &imagePath, QSize shownSize, bool reversed)
{
    QImage face = JpegReader::decodeFile(imagePath, shownSize);
    if (face.isNull() || !reversed)
        return face;
    return rotated180(face);
}

} // namespace CardPictures
