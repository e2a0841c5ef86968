#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary data folder in which a test lays out just the files it needs.
class TempBase {
public:
    TempBase();
    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.filePath(relative); }
    // Writes bytes at a path below the base, creating its folders.
    void write(const QString &relative, const QByteArray &bytes) const;
    void mkdir(const QString &relative) const;

private:
    QTemporaryDir m_dir;
};

// A small valid JPEG of the given size.
QByteArray makeJpeg(int width, int height);
