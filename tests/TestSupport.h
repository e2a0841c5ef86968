#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <iosfwd>

#include <sys/resource.h>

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

// A spread file written with the program's own writer. Each entry is one
// position's meaning, "S" first for a significator; positions stand 100 apart.
void writeSpread(const TempBase &base, const QString &name, const QStringList &positions);

// A file a test made or a program wrote, whole, whatever its size.
QByteArray readTestFile(const QString &path);

// A saved reading of a 78-card deck in order, with the given cards reversed.
QByteArray savedReading(const QString &spread, const QVector<int> &positions, const QString &comments,
                        const QVector<int> &reversedCards = {});

// While it lives, files cannot grow past the limit: writes fail with EFBIG, as
// on a full disk, without root and without killing the test (SIGXFSZ ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    struct rlimit m_old {};
    void (*m_previous)(int) = nullptr;
};

// A file this user may not read: made with no permissions for an ordinary user;
// for root, who may read any such file, a write-only kernel attribute. Empty when
// there is none.
QString unreadableFile(const TempBase &base);

// A small valid JPEG of the given size.
QByteArray makeJpeg(int width, int height);

// A failed comparison of QStrings prints their text, as UTF-8 in quotes. Every
// test file that compares QStrings includes this header, so that all of them
// print alike.
void PrintTo(const QString &text, std::ostream *os);
