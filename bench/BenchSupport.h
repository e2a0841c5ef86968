/*
 * Timing helpers and a baseline decode shared by the benchmarks: wall milliseconds from the
 * monotonic clock, CPU seconds of the whole process, a full libjpeg-turbo decode of an in-memory
 * JPEG, and a median. Callers time work between two clock reads and compare their medians against
 * the decode floor.
 */
#pragma once

#include <QByteArray>

#include <algorithm>
#include <ctime>
#include <jpeglib.h>
#include <vector>

// What the benchmarks share: clocks, the libjpeg-turbo floor, medians.
namespace bench {

inline double wallMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + ts.tv_nsec / 1e6;
}

inline double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// Plain libjpeg-turbo: the whole picture, nothing else.
inline void decodeWithLibjpeg(const QByteArray &data)
{
    jpeg_decompress_struct info {};
    jpeg_error_mgr err {};
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), data.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    // One scanline buffer is reused for every row, so the decoded pixels are thrown away and only
    // the decoding work is paid for.
    std::vector<unsigned char> row(info.output_width * info.output_components);
    while (info.output_scanline < info.output_height) {
        JSAMPROW r = row.data();
        jpeg_read_scanlines(&info, &r, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // The vector must not be empty; with an even count it takes the upper middle value, e.g.
    // sorted {1, 2, 3, 4} gives 3, not 2.5.
    return v[v.size() / 2];
}

} // namespace bench
