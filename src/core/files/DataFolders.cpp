#include "core/files/DataFolders.h"

#include "core/common/DisplayOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QString textFileName(int card, bool reversed)
{
    return QString::number(card) + (reversed ? QStringLiteral("r.txt") : QStringLiteral(".txt"));
}

} // namespace

QString DataFolders::cardPicture(const QString &deck, int card) const
{
    return deckFolder(deck) + QLatin1Char('/') + QString::number(card) + QStringLiteral(".jpg");
}

QString DataFolders::deckText(const QString &deck, int card, bool reversed) const
{
    return deckFolder(deck) + QLatin1Char('/') + textFileName(card, reversed);
}

QString DataFolders::packText(const QString &language, int card, bool reversed) const
{
    return pack(language) + QStringLiteral("/Texts/") + textFileName(card, reversed);
}

QString DataFolders::spreadFile(const QString &name) const
{
    const QString usual = spreads() + QLatin1Char('/') + name + QStringLiteral(".spread");
    if (QFileInfo::exists(usual))
        return usual;
    const QString wanted = name + QStringLiteral(".spread");
    const QStringList files = QDir(spreads()).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString &file : files) {
        if (file.size() == wanted.size() && file.startsWith(name)
            && file.endsWith(QStringLiteral(".spread"), Qt::CaseInsensitive))
            return spreads() + QLatin1Char('/') + file;
    }
    return usual;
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
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &name : files)
        QFile::remove(dir.filePath(name));
}

QStringList DataFolders::spreadNames() const
{
    QDir dir(spreads());
    QStringList names;
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString &file : files) {
        if (file.size() > 7 && file.endsWith(QStringLiteral(".spread"), Qt::CaseInsensitive))
            names.append(file.left(file.size() - 7));
    }
    return names;
}

QStringList DataFolders::visibleEntries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                               QDir::Unsorted);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &n) { return n.startsWith(QLatin1Char('.')); }),
                names.end());
    return names;
}

QStringList DataFolders::deckNames() const
{
    return displayOrder(visibleEntries(pics()));
}

QStringList DataFolders::languages() const
{
    return visibleEntries(langs());
}
