#include "core/files/FileIO.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace FileIO {

QByteArray readWholeFile(const QString &path, qint64 maxSize, bool *exists)
{
    const auto bytes = readRegularFile(path, maxSize);
    if (exists)
        *exists = bytes.has_value();
    return bytes.value_or(QByteArray());
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxSize)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxSize)
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readOpenFile(f, maxSize);
}

std::optional<QByteArray> readOpenFile(QFile &file, qint64 maxSize)
{
    // Asking for maxSize bytes at once would allocate them all for a small file.
    const qint64 expected = file.size();
    QByteArray bytes = file.read(std::min(maxSize, expected) + 1);
    if (bytes.size() > expected) // it grew since
        bytes += file.read(maxSize + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError || bytes.size() > maxSize)
        return std::nullopt;
    return bytes;
}

bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    return device.write(bytes) == bytes.size();
}

bool openForWriting(QSaveFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool finish(QSaveFile &file, bool writesSucceeded)
{
    if (!writesSucceeded || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!openForWriting(file))
        return false;
    return finish(file, writeAll(file, bytes));
}

} // namespace FileIO
