/*
 * Reads and writes whole files with a size cap and reports why a named file could not be read. The
 * reading functions feed one another: readWholeFile wraps readRegularFile, which checks the path's
 * type and size, then hands the opened QFile to readOpenFile. readNamedFile does the same checks
 * on a descriptor it opened itself, so the type, size and time it reports belong to the file it
 * read. pathFromCommandLine and shownPath work as a pair: a name that is not UTF-8 becomes a
 * /proc/self/fd path, and shownPath turns it back into the name for messages. Writing goes
 * openForWriting, then writeAll, then finish, which commits or cancels the QSaveFile.
 */
#include "core/files/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
    // A missing, oversized or unreadable file and an empty file both give an empty array, so only
    // exists tells them apart.
    return bytes.value_or(QByteArray());
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxSize)
{
    const QFileInfo info(path);
    // Checking the type before opening keeps a FIFO or a device from ever being opened here.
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
    // The one extra byte shows whether the file grew. For a 100-byte file and a cap of 1 MiB, at
    // most 101 bytes are asked for; if 101 come back, the next read asks for up to maxSize + 1 -
    // 101 more.
    QByteArray bytes = file.read(std::min(maxSize, expected) + 1);
    if (bytes.size() > expected) // it grew since
        bytes += file.read(maxSize + 1 - bytes.size());
    // Getting maxSize + 1 bytes means the file goes past the cap, so nothing is returned.
    if (file.error() != QFileDevice::NoError || bytes.size() > maxSize)
        return std::nullopt;
    return bytes;
}

NamedFile readNamedFile(const QString &path, qint64 maxSize)
{
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a FIFO would wait for a writer before its type could be seen.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR means some part of the path is not a directory, so it is reported as a missing
        // file too.
        if (error == ENOENT || error == ENOTDIR)
            return {{}, ReadProblem::Missing};
        return {{}, error == EACCES || error == EPERM ? ReadProblem::PermissionDenied : ReadProblem::Unreadable};
    }
    struct stat st {};
    // fstat on the open descriptor checks the very file that will be read, not whatever the path
    // names later.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxSize) {
        ::close(fd);
        return {{}, ReadProblem::Unreadable};
    }
    QFile file;
    // From here the QFile owns the descriptor and closes it, including when readOpenFile fails.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, ReadProblem::Unreadable};
    }
    auto bytes = readOpenFile(file, maxSize);
    if (!bytes)
        return {{}, ReadProblem::Unreadable};
    // The time is in milliseconds: 10 s and 250,000,000 ns give 10250.
    return {std::move(*bytes), ReadProblem::None, qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000};
}

QString pathFromCommandLine(const QByteArray &raw)
{
    const QString decoded = QString::fromUtf8(raw);
    // fromUtf8 puts U+FFFD in place of bad bytes, so the round trip matches only when raw is valid
    // UTF-8.
    if (decoded.toUtf8() == raw)
        return decoded;
    // O_PATH only gets a handle to the file, without reading it. This descriptor is never closed
    // here, so the /proc path stays valid.
    const int fd = ::open(raw.constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return decoded;
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

QString shownPath(const QString &path)
{
    if (!path.startsWith(QLatin1String("/proc/self/fd/")))
        return path;
    char target[4096];
    // readlink does not add a NUL, so only length bytes of target are used.
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    return length > 0 ? QString::fromUtf8(target, length) : path;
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
    // Checking error() too catches a failed write that the caller did not pass in through
    // writesSucceeded. cancelWriting throws away the temporary file, so the target stays as it
    // was.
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
    // A short write gives false here, so finish cancels instead of committing part of the bytes.
    return finish(file, writeAll(file, bytes));
}

} // namespace FileIO
