/*
 * Turns each language folder of the source into shipped pack files. writePacks converts the List,
 * Cards and Texts files with LanguagePack::packFileBytes and copies the Help tree byte for byte.
 * Every step still runs after one fails, and the result is false if any step failed.
 */
#include "PackWriter.h"

#include "core/i18n/LanguagePack.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

// Reads the whole source as UTF-8 and saves the packed bytes atomically. An unreadable source, or
// a failed open, short write or commit, is reported on stderr and returns false.
bool convertText(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(from));
        return false;
    }
    QSaveFile out(to);
    const QByteArray bytes = LanguagePack::packFileBytes(QString::fromUtf8(in.readAll()));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(to));
        return false;
    }
    return true;
}

bool copyFile(const QString &from, const QString &to)
{
    // QFile::copy refuses to overwrite an existing file, so the old target is removed first.
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

bool writePacks(const QString &sourceDir, const QString &targetDir)
{
    bool ok = true;
    const QStringList languages = QDir(sourceDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &language : languages) {
        const QString src = sourceDir + QLatin1Char('/') + language;
        const QString dst = targetDir + QLatin1Char('/') + language;
        // This also creates dst itself, which List.lng and Cards.lng are written into.
        QDir().mkpath(dst + QStringLiteral("/Texts"));
        if (QFile::exists(src + QStringLiteral("/List.txt")))
            ok &= convertText(src + QStringLiteral("/List.txt"), dst + QStringLiteral("/List.lng"));
        if (QFile::exists(src + QStringLiteral("/Cards.txt")))
            ok &= convertText(src + QStringLiteral("/Cards.txt"), dst + QStringLiteral("/Cards.lng"));
        ok &= writeDeckTexts(src + QStringLiteral("/Texts"), dst + QStringLiteral("/Texts"));
        QDirIterator help(src + QStringLiteral("/Help"), QDir::Files, QDirIterator::Subdirectories);
        while (help.hasNext()) {
            const QString file = help.next();
            // Help files keep their path relative to the language folder: src/Help/a/b.html lands
            // at dst/Help/a/b.html.
            const QString rel = QDir(src).relativeFilePath(file);
            QDir().mkpath(QFileInfo(dst + QLatin1Char('/') + rel).path());
            ok &= copyFile(file, dst + QLatin1Char('/') + rel);
        }
    }
    return ok;
}

bool writeDeckTexts(const QString &sourceDir, const QString &targetDir)
{
    bool ok = true;
    const QStringList texts = QDir(sourceDir).entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString &name : texts)
        ok &= convertText(sourceDir + QLatin1Char('/') + name, targetDir + QLatin1Char('/') + name);
    return ok;
}
