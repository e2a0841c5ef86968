#include "core/files/FileIO.h"

#include <QFile>
#include <QSaveFile>

namespace FileIO {

QByteArray readWholeFile(const QString &path, bool *exists)
{
    QFile f(path);
    const bool ok = f.open(QIODevice::ReadOnly);
    if (exists)
        *exists = ok;
    return ok ? f.readAll() : QByteArray();
}

bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    return device.write(bytes) == bytes.size();
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && writeAll(file, bytes) && file.commit();
}

} // namespace FileIO
