/*
 * Places a card picture in a box and decodes it at the resolution the screen needs.
 * cardViewPicture fits the picture's size to the box. cardViewImage reads the file once and takes
 * the picture's size from the data. It then places the picture, decodes it no larger than its own
 * size, turns reversed cards by 180 degrees, and sets a device pixel ratio so the result covers
 * its drawn size.
 */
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
    // Fits by the tighter side, with 64-bit products: a 300×500 picture in a 200×200 box gives
    // 300·200/200 = 300 < 500, so the box narrows to 300·200/500 = 120 wide.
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
    // Mirroring both axes is a 180-degree turn.
    return image.mirrored(true, true);
}

QImage cardFace(const QString &imagePath, QSize shownSize, bool reversed, qreal deviceRatio)
{
    QImage face = JpegReader::decodeFile(imagePath, (QSizeF(shownSize) * deviceRatio).toSize());
    if (face.isNull())
        return face;
    if (reversed)
        face = rotated180(face);
    if (deviceRatio > 1.0)
        face.setDevicePixelRatio(deviceRatio);
    return face;
}

CardViewImage cardViewImage(const QString &imagePath, QSize box, bool keepNaturalSize, bool reversed,
                            qreal deviceRatio)
{
    CardViewImage view;
    const QByteArray bytes = FileIO::readWholeFile(imagePath, FileIO::MaxPictureFileSize);
    const QSize natural = JpegReader::imageSize(bytes);
    view.place = cardViewPicture(natural, box.width(), box.height(), keepNaturalSize);
    if (!natural.isValid())
        return view;
    // For the device's pixels, but never beyond the picture's own.
    const QSize wanted = (QSizeF(view.place.drawn) * deviceRatio).toSize().boundedTo(natural);
    view.picture = JpegReader::decode(bytes, wanted);
    if (view.picture.isNull())
        return view;
    if (reversed)
        view.picture = rotated180(view.picture);
    if (deviceRatio > 1.0 && view.place.drawn.width() > 0)
        view.picture.setDevicePixelRatio(std::max(1.0, qreal(view.picture.width()) / view.place.drawn.width()));
    view.stretched = view.picture.deviceIndependentSize().toSize() != view.place.drawn;
    return view;
}

} // namespace CardPictures
