#pragma once

#include <QString>
#include <QStringList>

// Every path of the program's data: the decks in Pics, the language packs in
// Langs, the spreads, the saved readings and the scratch folder Temp, all under
// one base folder. Nothing else builds a path.
class DataFolders {
public:
    DataFolders() = default;
    explicit DataFolders(const QString &base)
        : m_base(base)
    {
    }

    const QString &base() const { return m_base; }
    QString pics() const { return m_base + QStringLiteral("/Pics"); }
    QString spreads() const { return m_base + QStringLiteral("/Spreads"); }
    QString langs() const { return m_base + QStringLiteral("/Langs"); }
    QString saved() const { return m_base + QStringLiteral("/Saved"); }
    QString temp() const { return m_base + QStringLiteral("/Temp"); }

    // A deck's folder, its card pictures and its own explanations.
    QString deckFolder(const QString &deck) const { return pics() + QLatin1Char('/') + deck; }
    QString cardPicture(const QString &deck, int card) const;
    QString deckText(const QString &deck, int card, bool reversed) const;

    // A language pack and its files.
    QString pack(const QString &language) const { return langs() + QLatin1Char('/') + language; }
    QString packFile(const QString &language, const QString &name) const
    {
        return pack(language) + QLatin1Char('/') + name;
    }
    QString interfaceTexts(const QString &language) const { return packFile(language, QStringLiteral("List.lng")); }
    QString cardTitles(const QString &language) const { return packFile(language, QStringLiteral("Cards.lng")); }
    QString packText(const QString &language, int card, bool reversed) const;
    QString helpIndex(const QString &language) const
    {
        return packFile(language, QStringLiteral("Help/index.html"));
    }

    // The file of a listed spread, whatever the case of its extension; a new
    // spread's file ends in ".spread".
    QString spreadFile(const QString &name) const;
    // The help file the program holds before any pack names one.
    QString startHelpFile() const { return m_base + QStringLiteral("/Vadir.hlp"); }

    // Creates Saved and Temp with their parents; failures are left for the
    // dialogs and exporters to meet later.
    void createWorkFolders() const;
    // Where the open and save dialogs of readings start: Saved when it exists.
    QString readingDialogFolder() const;
    // Deletes the files of Temp; its sub-folders stay. Failures are ignored.
    void clearTemp() const;

    // Every *.spread file of Spreads (the extension in any case) without its
    // extension, in the file system's order.
    QStringList spreadNames() const;
    // The entries of Langs.
    QStringList languages() const;
    // The entries of Pics, in the order the lists show them (see displayOrder).
    QStringList deckNames() const;

    // Every entry of a folder not beginning with "." (folders and files alike),
    // in the file system's order.
    static QStringList visibleEntries(const QString &folder);

private:
    QString m_base;
};
