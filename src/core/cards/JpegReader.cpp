#include "core/cards/JpegReader.h"

#include "core/files/FileIO.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace JpegReader {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info)
{
    auto *err = reinterpret_cast<ErrorManager *>(info->err);
    std::longjmp(err->jump, 1);
}

// libjpeg reports damaged or truncated data as warnings and fills in grey; we
// refuse such a picture instead of showing a half-grey card.
void onMessage(j_common_ptr info, int level)
{
    if (level < 0)
        onError(info);
}

void silent(j_common_ptr) {}

// Everything that setjmp must not see change lives in this struct, which is
// only touched through a pointer.
struct Decoder {
    jpeg_decompress_struct info {};
    ErrorManager err {};
    QImage image;
};

bool decodeInto(Decoder *d, const QByteArray &data, QSize target, bool headerOnly, QSize *sizeOut)
{
    d->info.err = jpeg_std_error(&d->err.base);
    d->err.base.error_exit = onError;
    d->err.base.emit_message = onMessage;
    d->err.base.output_message = silent;
    if (setjmp(d->err.jump)) {
        jpeg_destroy_decompress(&d->info);
        d->image = QImage();
        return false;
    }
    jpeg_create_decompress(&d->info);
    jpeg_mem_src(&d->info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d->info, TRUE);
    if (sizeOut)
        *sizeOut = QSize(int(d->info.image_width), int(d->info.image_height));
    if (headerOnly) {
        jpeg_destroy_decompress(&d->info);
        return true;
    }
    if (qint64(d->info.image_width) * qint64(d->info.image_height) > MaxPixels
        || (d->info.jpeg_color_space != JCS_GRAYSCALE && d->info.num_components != 3)) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    d->info.out_color_space = JCS_EXT_BGRA; // opaque alpha byte, as Format_RGB32 wants
    d->info.scale_num = 1;
    d->info.scale_denom = 1;
    if (target.isValid() && target.width() > 0 && target.height() > 0) {
        // Halving scales have fast paths in libjpeg-turbo; a picture that is then
        // stretched by up to 8/7 loses nothing a reader can see.
        for (unsigned denom = 8; denom > 1; denom /= 2) {
            const unsigned w = (d->info.image_width + denom - 1) / denom;
            const unsigned h = (d->info.image_height + denom - 1) / denom;
            if (8 * w >= 7 * unsigned(target.width()) && 8 * h >= 7 * unsigned(target.height())) {
                d->info.scale_denom = denom;
                break;
            }
        }
    }
    jpeg_start_decompress(&d->info);
    d->image = QImage(int(d->info.output_width), int(d->info.output_height), QImage::Format_RGB32);
    if (d->image.isNull()) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    while (d->info.output_scanline < d->info.output_height) {
        JSAMPROW row = d->image.scanLine(int(d->info.output_scanline));
        jpeg_read_scanlines(&d->info, &row, 1);
    }
    jpeg_finish_decompress(&d->info);
    jpeg_destroy_decompress(&d->info);
    return true;
}

} // namespace

QImage decode(const QByteArray &data, QSize target)
{
    if (data.isEmpty())
        return {};
    Decoder d;
    if (!decodeInto(&d, data, target, false, nullptr))
        return {};
    return d.image;
}

QImage decodeFile(const QString &path, QSize target)
{
    return decode(FileIO::readWholeFile(path, FileIO::MaxPictureFileSize), target);
}

QSize imageSize(const QByteArray &data)
{
    if (data.isEmpty())
        return {};
    Decoder d;
    QSize size;
    if (!decodeInto(&d, data, QSize(), true, &size))
        return {};
    return size;
}

} // namespace JpegReader
