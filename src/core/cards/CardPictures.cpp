#include "core/cards/CardPictures.h"

#include "core/cards/JpegReader.h"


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

} // namespace CardPictures
