/*
 * Builds the paths of the data folders by appending a fixed name to the base folder, and lists
 * what those folders hold. Spread names come from a pattern-filtered listing, and deck and
 * language names from a listing that drops dot-names. Temp is emptied file by file.
 */
#include "DataFolders.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace DataFolders {

QString pics(const QString &baseDir) { return baseDir + QStringLiteral("/Pics"); }
QString spreads(const QString &baseDir) { return baseDir + QStringLiteral("/Spreads"); }
QString langs(const QString &baseDir) { return baseDir + QStringLiteral("/Langs"); }
QString saved(const QString &baseDir) { return baseDir + QStringLiteral("/Saved"); }
QString temp(const QString &baseDir) { return baseDir + QStringLiteral("/Temp"); }

void createWorkFolders(const QString &baseDir)
{
    QDir().mkpath(saved(baseDir));
    QDir().mkpath(temp(baseDir));
}

QString readingDialogFolder(const QString &baseDir)
{
    // Existence is checked at call time, so if createWorkFolders could not make Saved, the dialogs
    // start in the base folder.
    return QDir(saved(baseDir)).exists() ? saved(baseDir) : baseDir;
}

void clearTemp(const QString &baseDir)
{
    QDir dir(temp(baseDir));
    // Hidden and System are included so that dot-files and special files are deleted too, while
    // asking only for Files leaves the sub-folders alone.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &name : files)
        QFile::remove(dir.filePath(name));
}

QStringList listSpreadNames(const QString &baseDir)
{
    QDir dir(spreads(baseDir));
    QStringList names;
    // QDir name filters ignore case unless asked otherwise, so "Celtic.SPREAD" is listed as well.
    // The 7 removed characters are the length of ".spread", so "Celtic Cross.spread" gives "Celtic
    // Cross".
    const QStringList files = dir.entryList({QStringLiteral("*.spread")},
                                            QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString &file : files)
        names.append(file.left(file.size() - 7));
    return names;
}

QStringList visibleEntries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                               QDir::Unsorted);
    // Hidden entries are requested and only dot-names are dropped, so an entry hidden by a file
    // attribute rather than by its name still appears.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &n) { return n.startsWith(QLatin1Char('.')); }),
                names.end());
    return names;
}

QStringList listDeckNames(const QString &baseDir)
{
    QStringList names = visibleEntries(pics(baseDir));
    // Ignoring case first and then breaking ties by code point gives a total order. "deck" and
    // "Deck" tie, then "Deck" sorts before "deck", so the result never depends on the listing
    // order.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QStringList listLanguages(const QString &baseDir)
{
    return visibleEntries(langs(baseDir));
}

} // namespace DataFolders
