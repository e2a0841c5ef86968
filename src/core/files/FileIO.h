#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

class QFile;
class QSaveFile;

// Whole-file reads and safe writes of user data.
namespace FileIO {

// Limits that no real file of its kind comes near: a larger one is refused as
// unreadable, and the kind's fallback is taken.
inline constexpr qint64 MaxTextFileSize = 1 << 20;     // a pack's lists, a card's text, a help page
inline constexpr qint64 MaxPictureFileSize = 64 << 20; // a card's picture

// The whole file when it is a regular file of at most maxSize bytes; empty
// otherwise. exists tells whether it was read. A FIFO or a device would block
// or never end, a huge file would swamp the memory: neither is read.
QByteArray readWholeFile(const QString &path, qint64 maxSize, bool *exists = nullptr);
// The whole file when it is a regular file of at most maxSize bytes; nothing otherwise.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxSize);
// A file opened for reading, from its start, when it holds at most maxSize bytes; nothing otherwise.
std::optional<QByteArray> readOpenFile(QFile &file, qint64 maxSize);

// Why a file the user named could not be read.
enum class ReadProblem { None, Missing, PermissionDenied, Unreadable };
struct NamedFile {
    QByteArray bytes;
    ReadProblem problem = ReadProblem::None;
    qint64 size = 0;     // as fstat() found the file read
    qint64 modified = 0; // ms since the epoch
};
// A file the user named (a reading to open or export, or one the journal lists):
// read whole when it is a regular file of at most maxSize bytes, else the reason
// it was not.
NamedFile readNamedFile(const QString &path, qint64 maxSize);

// A path given on the command line, as raw bytes. A name whose bytes are not
// UTF-8 has no QString of its own: the file is opened and reached through its
// descriptor, which stays open for the run.
QString pathFromCommandLine(const QByteArray &raw);
// The path as the user knows it, for messages: a file reached through its
// descriptor is shown by its own name, the bytes that are not UTF-8 as U+FFFD.
QString shownPath(const QString &path);

// Writes through a temporary file that replaces the target only when every byte
// reached the disk: on any failure (a full disk among them) the old file stays
// as it was and no new file is left.
bool writeWholeFile(const QString &path, const QByteArray &bytes);
bool writeAll(QIODevice &device, const QByteArray &bytes);
// Opens a save file unbuffered, so that a failed write is seen at once rather
// than when a buffer is flushed behind commit().
bool openForWriting(QSaveFile &file);
// Commits a save file whose writes all succeeded; cancels it otherwise.
bool finish(QSaveFile &file, bool writesSucceeded);

} // namespace FileIO
