#include "core/cards/CardPictures.h"

#include "core/cards/JpegReader.h"
#include "core/files/FileIO.h"


CardViewPicture cardViewPicture(QSize image, int boxWidth, int boxHeight, bool keepNaturalSize)
{
    const int w = image.width();
    const int h = image.height();
    CardViewPicture r {QSize(boxWidth, boxHeight), QSize(boxWidth, boxHeight)};
    // No division by a stored size: an empty box or picture is shown as it is.
    if (w <= 0 || h <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return r;
    if (keepNaturalSize) {
        r.drawn = (h > boxHeight || w > boxWidth) ? QSize(boxWidth, boxHeight) : QSize(w, h);
        return r;
    }
    if (qint64(w) * boxHeight / boxWidth < h)
        r.box.setWidth(int(qint64(w) * boxHeight / h));
    else
        r.box.setHeight(int(qint64(h) * boxWidth / w));
    r.drawn = r.box;
    return r;
}

namespace CardPictures {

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

CardViewImage cardViewImage(const QString &imagePath, QSize box, bool keepNaturalSize, bool reversed)
{
    CardViewImage view;
    const QByteArray bytes = FileIO::readWholeFile(imagePath);
    const QSize natural = JpegReader::imageSize(bytes);
    view.place = cardViewPicture(natural, box.width(), box.height(), keepNaturalSize);
    if (!natural.isValid())
        return view;
    view.picture = JpegReader::decode(bytes, view.place.drawn);
    if (!view.picture.isNull() && reversed)
        view.picture = rotated180(view.picture);
    view.stretched = view.picture.size() != view.place.drawn;
    return view;
}

} // namespace CardPictures
