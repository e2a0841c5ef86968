/*
 * Encodes an image as JPEG into a memory buffer with libjpeg, then saves that buffer through
 * QSaveFile, so a failed open or write leaves any existing file at the path untouched.
 */
#include "JpegWriter.h"

#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

bool writeJpeg(const QImage &image, const QString &path, int quality)
{
    // RGB888 packs three bytes per pixel in each scanline, which is the layout that
    // input_components = 3 and JCS_RGB declare to the encoder.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info {};
    jpeg_error_mgr err {};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour fields must be set before this call.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly)
              && file.write(reinterpret_cast<const char *>(buffer), qint64(size)) == qint64(size);
    std::free(buffer);
    return ok && file.commit();
}
