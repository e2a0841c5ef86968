/*
 * Helpers for the tests: a base folder that files are written into by relative path, and builders
 * for spread files, JPEG images and saved readings. It also has a gtest printer for QString, a
 * scoped file-size limit and a path for unreadable-file tests. The builders go through the
 * program's own writers, so the tests read files in the stored format.
 */
#include "TestSupport.h"

#include <csignal>
#include <unistd.h>

#include "core/files/ReadingFile.h"

#include "core/common/Random.h"
#include "core/spreads/SpreadFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <jpeglib.h>

TempBase::TempBase() = default;

void TempBase::write(const QString &relative, const QByteArray &bytes) const
{
    const QString path = file(relative);
    // Parent folders are created first; a file that cannot be opened is skipped without an error.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void TempBase::mkdir(const QString &relative) const
{
    QDir().mkpath(file(relative));
}

void writeSpread(const TempBase &base, const QString &name, const QStringList &positions)
{
    Spread spread;
    for (const QString &line : positions) {
        SpreadPosition p;
        p.significator = line.startsWith('S');
        // Positions are spaced 100 apart on one row, so the third is at x 200, y 10; a leading S
        // marks a significator and is cut from its meaning.
        p.x = 100 * int(spread.positions.size());
        p.y = 10;
        p.meaning = p.significator ? line.mid(1) : line;
        spread.positions.append(p);
    }
    Random random;
    base.write("Spreads/" + name + ".spread", SpreadFile::write(spread, false, random));
}

QByteArray makeJpeg(int width, int height)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr err {};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and grows it as needed; it is copied out and freed
    // below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    QByteArray row(width * 3, '\0');
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            // Red rises across the columns and green down the rows, with blue fixed at 128: with
            // width 3 the reds are 0, 127 and 255.
            row[3 * x] = char(x * 255 / std::max(1, width - 1));
            row[3 * x + 1] = char(info.next_scanline * 255 / std::max(1u, info.image_height - 1));
            row[3 * x + 2] = char(128);
        }
        JSAMPROW r = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

QByteArray savedReading(const QString &spread, const QVector<int> &positions, const QString &comments,
                        const QVector<int> &reversedCards)
{
    QVector<int> cards;
    QVector<bool> reversed;
    // The deck is the 78 cards in order, each reversed only when listed in reversedCards.
    for (int c = 0; c < 78; ++c) {
        cards << c;
        reversed << reversedCards.contains(c);
    }
    return ReadingFile::write(78, spread, cards, reversed, positions, comments);
}

// gtest finds this overload when it prints QString values in assertion messages.
void PrintTo(const QString &text, std::ostream *os)
{
    // Line ends and quotes escaped, so that the text stays on one line between its quotes.
    *os << '"';
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
        case '\\':
            *os << '\\' << c;
            break;
        case '\r':
            *os << "\\r";
            break;
        case '\n':
            *os << "\\n";
            break;
        case '\t':
            *os << "\\t";
            break;
        default:
            // Other control bytes print as hex, such as \x07; bytes of 0x80 and above pass
            // unchanged, so UTF-8 text keeps its characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
                *os << escaped;
            } else {
                *os << c;
            }
        }
    }
    *os << '"';
}

QByteArray readTestFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_old);
    // SIGXFSZ is ignored so that a write past the limit fails instead of ending the test process.
    m_previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = m_old;
    // Only the soft limit is lowered and the hard limit stays, so the destructor can restore the
    // old value.
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_previous);
}

QString unreadableFile(const TempBase &base)
{
    // File permissions do not stop root, so as root the first existing drivers_probe entry under
    // /sys/bus is returned instead, or an empty path when there is none.
    if (geteuid() != 0) {
        base.write(QStringLiteral("unreadable.reading"), "secret");
        const QString path = base.file(QStringLiteral("unreadable.reading"));
        // With only the owner's write bit left, the file has no read permission.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        return path;
    }
    const QStringList attributes = QDir(QStringLiteral("/sys/bus")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &bus : attributes) {
        const QString probe = QStringLiteral("/sys/bus/%1/drivers_probe").arg(bus);
        if (QFileInfo::exists(probe))
            return probe;
    }
    return {};
}
