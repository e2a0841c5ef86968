/*
 * Resolves every data path against one writable base folder and, when installed, a shipped
 * read-only folder behind it. find picks the layer for a single file, inBothLayers merges folder
 * listings, and the writable methods always build paths in the base. forProgram decides the layout
 * once from the command line and the program's location.
 */
#include "core/files/DataFolders.h"

#include "core/common/DisplayOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Card 12 gives "12.txt", and reversed it gives "12r.txt".
QString textFileName(int card, bool reversed)
{
    return QString::number(card) + (reversed ? QStringLiteral("r.txt") : QStringLiteral(".txt"));
}

} // namespace

DataFolders DataFolders::forProgram(const QString &baseOption, const QString &exeDir, const QString &dataHome)
{
    const auto absolute = [](const QString &path) { return QDir::cleanPath(QDir(path).absolutePath()); };
    if (!baseOption.isEmpty())
        return DataFolders(absolute(baseOption));
    const QString shipped = absolute(exeDir + QStringLiteral("/../share/sorvel"));
    // exeDir counts as the data folder when it has Langs itself, or when the shipped share folder
    // lacks Langs; only otherwise are two layers used, with the user's folder under dataHome.
    if (QFileInfo(exeDir + QStringLiteral("/Langs")).isDir() || !QFileInfo(shipped + QStringLiteral("/Langs")).isDir())
        return DataFolders(absolute(exeDir));
    return DataFolders(absolute(dataHome + QStringLiteral("/Sorvel")), shipped);
}

QString DataFolders::find(const QString &relative) const
{
    const QString user = m_base + QLatin1Char('/') + relative;
    // The user's path is used with one folder or when the user's copy exists. A file found in
    // neither layer also resolves to the user's path, where a later write would put it.
    if (m_installed.isEmpty() || QFileInfo::exists(user))
        return user;
    const QString shipped = m_installed + QLatin1Char('/') + relative;
    return QFileInfo::exists(shipped) ? shipped : user;
}

QStringList DataFolders::inBothLayers(const QString &relative, QStringList (*list)(const QString &folder)) const
{
    QStringList names = list(m_base + QLatin1Char('/') + relative);
    if (!m_installed.isEmpty()) {
        const QStringList shipped = list(m_installed + QLatin1Char('/') + relative);
        for (const QString &name : shipped) {
            // Duplicates are judged case-sensitively, so names that differ only by case are both
            // listed.
            if (!names.contains(name))
                names.append(name);
        }
    }
    return names;
}

QString DataFolders::cardPicture(const QString &deck, int card) const
{
    return find(QStringLiteral("Pics/") + deck + QLatin1Char('/') + QString::number(card) + QStringLiteral(".jpg"));
}

QString DataFolders::deckText(const QString &deck, int card, bool reversed) const
{
    return find(QStringLiteral("Pics/") + deck + QLatin1Char('/') + textFileName(card, reversed));
}

QString DataFolders::deckBack(const QString &deck) const
{
    const QString path = find(QStringLiteral("Pics/") + deck + QStringLiteral("/back.jpg"));
    // find may return a path that does not exist; the isFile test turns that into an empty string.
    return QFileInfo(path).isFile() ? path : QString();
}

QString DataFolders::writableDeckText(const QString &deck, int card, bool reversed) const
{
    return pics() + QLatin1Char('/') + deck + QLatin1Char('/') + textFileName(card, reversed);
}

bool DataFolders::prepareUserDeckFolder(const QString &deck) const
{
    const QString own = pics() + QLatin1Char('/') + deck;
    if (QFileInfo(own).isDir())
        return true;
    // With one folder, or with an installed layer that lacks this deck, no folder is made and the
    // result is false.
    return !m_installed.isEmpty() && QFileInfo(m_installed + QStringLiteral("/Pics/") + deck).isDir()
           && QDir().mkpath(own);
}

QString DataFolders::packText(const QString &language, int card, bool reversed) const
{
    return packFile(language, QStringLiteral("Texts/") + textFileName(card, reversed));
}

QString DataFolders::writablePackText(const QString &language, int card, bool reversed) const
{
    // Always under the user's Langs, even when the pack itself is shipped.
    return langs() + QLatin1Char('/') + language + QStringLiteral("/Texts/") + textFileName(card, reversed);
}

namespace {

// The spread file of a name in one folder, whatever the case of its extension.
QString spreadIn(const QString &folder, const QString &name)
{
    // The exact name is tried first, so the directory scan runs only for an unusual case of the
    // extension.
    const QString usual = folder + QLatin1Char('/') + name + QStringLiteral(".spread");
    if (QFileInfo::exists(usual))
        return usual;
    const QString wanted = name + QStringLiteral(".spread");
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString &file : files) {
        // Equal length plus a case-sensitive prefix of name leaves exactly seven characters, which
        // must be ".spread" in any case, e.g. "Cross.SPREAD" for Cross.
        if (file.size() == wanted.size() && file.startsWith(name)
            && file.endsWith(QStringLiteral(".spread"), Qt::CaseInsensitive))
            return folder + QLatin1Char('/') + file;
    }
    return QString();
}

} // namespace

QString DataFolders::spreadFile(const QString &name) const
{
    QString found = spreadIn(spreads(), name);
    if (found.isEmpty() && !m_installed.isEmpty())
        found = spreadIn(m_installed + QStringLiteral("/Spreads"), name);
    // A spread found in neither layer gets the user's new path, so callers can write it there.
    return found.isEmpty() ? writableSpreadFile(name) : found;
}

QString DataFolders::writableSpreadFile(const QString &name) const
{
    const QString own = spreadIn(spreads(), name);
    return own.isEmpty() ? spreads() + QLatin1Char('/') + name + QStringLiteral(".spread") : own;
}

bool DataFolders::copySpreadToUser(const QString &name) const
{
    const QString from = spreadFile(name);
    const QString to = writableSpreadFile(name);
    // from equals to when the user's folder already has the spread, and also when the spread
    // exists nowhere, since spreadFile then returns the writable path.
    if (from == to || !QFileInfo::exists(from))
        return true;
    // These permissions make the copy writable by its owner even when the shipped file was
    // read-only.
    return QDir().mkpath(spreads()) && QFile::copy(from, to)
           && QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther);
}

void DataFolders::createWorkFolders() const
{
    QDir().mkpath(saved());
    QDir().mkpath(temp());
}

QString DataFolders::readingDialogFolder() const
{
    return QDir(saved()).exists() ? saved() : m_base;
}

void DataFolders::clearTemp() const
{
    QDir dir(temp());
    // Hidden and system files are listed as well, so they are removed too.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &name : files)
        QFile::remove(dir.filePath(name));
}

QStringList DataFolders::spreadNames() const
{
    return inBothLayers(QStringLiteral("Spreads"), [](const QString &folder) {
        QStringList names;
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
        for (const QString &file : files) {
            // Requiring more than seven characters keeps out a file named only ".spread", whose
            // name would be empty; left strips the extension whatever its case.
            if (file.size() > 7 && file.endsWith(QStringLiteral(".spread"), Qt::CaseInsensitive))
                names.append(file.left(file.size() - 7));
        }
        return names;
    });
}

QStringList DataFolders::visibleEntries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                               QDir::Unsorted);
    // QDir::Hidden is asked for so entries with a hidden attribute appear, while names starting
    // with a dot are still dropped here.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &n) { return n.startsWith(QLatin1Char('.')); }),
                names.end());
    return names;
}

QStringList DataFolders::deckNames() const
{
    // Only deck names are put in display order; languages and spread names keep the listing order.
    return displayOrder(inBothLayers(QStringLiteral("Pics"), &visibleEntries));
}

QStringList DataFolders::languages() const
{
    return inBothLayers(QStringLiteral("Langs"), &visibleEntries);
}

QString DataFolders::programLibrary(const QString &exeDir, const QString &fileName)
{
    const QString beside = exeDir + QLatin1Char('/') + fileName;
    const QString installed = QDir::cleanPath(exeDir + QStringLiteral("/../lib/sorvel/") + fileName);
    // The copy beside the program wins unless it is missing and the installed lib folder has the
    // file.
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}
