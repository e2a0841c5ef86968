// A card picture: its size read from the header, decoded whole and at the
// reduced scales the table and the card view ask for.
#include "core/cards/JpegReader.h"

#include <QSize>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QSize natural = JpegReader::imageSize(bytes);
    if (!natural.isValid())
        return 0;
    for (const QSize target : {QSize(), QSize(58, 98), QSize(200, 290)}) {
        const QImage image = JpegReader::decode(bytes, target);
        if (!image.isNull() && (image.width() > natural.width() || image.height() > natural.height()))
            __builtin_trap(); // never larger than the picture itself
        if (!image.isNull() && !target.isValid() && image.size() != natural)
            __builtin_trap(); // decoded whole, the size its header promised
    }
    return 0;
}
