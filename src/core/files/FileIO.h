#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace FileIO {

// The whole file; empty when it cannot be read. exists tells whether it opened.
QByteArray readWholeFile(const QString &path, bool *exists = nullptr);

// Writes through a temporary file that replaces the target only when whole:
// on any failure the old file stays as it was.
bool writeWholeFile(const QString &path, const QByteArray &bytes);
bool writeAll(QIODevice &device, const QByteArray &bytes);

} // namespace FileIO
