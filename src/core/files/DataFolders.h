#pragma once

#include <QString>
#include <QStringList>

// Every path of the program's data: the decks in Pics, the language packs in
// Langs, the spreads, the saved readings and the scratch folder Temp. Nothing
// else builds a path.
//
// Run from its build folder or with --base the program has one writable base
// folder. Installed, it has two layers: the user's writable folder first, then
// the shipped, read-only one. A file is read from the first layer that has it,
// lists are the union of both, and every write goes to the user's folder.
class DataFolders {
public:
    DataFolders() = default;
    // One writable folder (a plain path stands for it).
    DataFolders(const QString &base)
        : m_base(base)
    {
    }
    DataFolders(const QString &user, const QString &installed)
        : m_base(user)
        , m_installed(installed)
    {
    }

    // The folders of a program started with --base (empty when not given) from
    // exeDir: the one base folder given; exeDir itself when it holds the data
    // (a build folder); installed, the user's dataHome/Sorvel over
    // exeDir/../share/sorvel.
    static DataFolders forProgram(const QString &baseOption, const QString &exeDir, const QString &dataHome);
    // A library of the program's own (the spread designer, the code loaded on
    // first use): beside the program in a build folder, in its lib folder installed.
    static QString programLibrary(const QString &exeDir, const QString &fileName);

    // The user's (or the only) folder; everything written lands here.
    const QString &base() const { return m_base; }
    // The shipped read-only folder; empty with one folder.
    const QString &installed() const { return m_installed; }
    QString pics() const { return m_base + QStringLiteral("/Pics"); }
    QString spreads() const { return m_base + QStringLiteral("/Spreads"); }
    QString langs() const { return m_base + QStringLiteral("/Langs"); }
    QString saved() const { return m_base + QStringLiteral("/Saved"); }
    QString temp() const { return m_base + QStringLiteral("/Temp"); }
    // The journal's cache of the saved readings.
    QString journalIndex() const { return m_base + QStringLiteral("/Journal.sqlite"); }

    // A deck's folder, its card pictures and its own explanations.
    QString cardPicture(const QString &deck, int card) const;
    // The deck's own card back, back.jpg in its folder; empty when it has none.
    QString deckBack(const QString &deck) const;
    QString deckText(const QString &deck, int card, bool reversed) const;
    QString writableDeckText(const QString &deck, int card, bool reversed) const;
    // An installed deck gets a folder of the user's own for its edited texts;
    // false when the deck is in neither layer or the folder cannot be made.
    bool prepareUserDeckFolder(const QString &deck) const;

    // A language pack's files.
    QString packFile(const QString &language, const QString &name) const
    {
        return find(QStringLiteral("Langs/") + language + QLatin1Char('/') + name);
    }
    QString interfaceTexts(const QString &language) const { return packFile(language, QStringLiteral("List.lng")); }
    QString cardTitles(const QString &language) const { return packFile(language, QStringLiteral("Cards.lng")); }
    QString packText(const QString &language, int card, bool reversed) const;
    QString writablePackText(const QString &language, int card, bool reversed) const;
    QString helpIndex(const QString &language) const
    {
        return packFile(language, QStringLiteral("Help/index.html"));
    }

    // The file of a listed spread, whatever the case of its extension; a new
    // spread's file ends in ".spread".
    QString spreadFile(const QString &name) const;
    // Where saving a spread writes: always in the user's folder.
    QString writableSpreadFile(const QString &name) const;
    // Gives the user's folder its own copy of a shipped spread; true when the
    // user's folder has the spread afterwards or the spread exists nowhere.
    bool copySpreadToUser(const QString &name) const;
    // The help file the program holds before any pack names one.
    QString startHelpFile() const { return find(QStringLiteral("Vadir.hlp")); }

    // Creates Saved and Temp with their parents; failures are left for the
    // dialogs and exporters to meet later.
    void createWorkFolders() const;
    // Where the open and save dialogs of readings start: Saved when it exists.
    QString readingDialogFolder() const;
    // Deletes the files of Temp; its sub-folders stay. Failures are ignored.
    void clearTemp() const;

    // Every *.spread file of Spreads (the extension in any case) without its
    // extension, in the file system's order, the user's first; a name both
    // layers have is listed once.
    QStringList spreadNames() const;
    // The entries of Langs of both layers.
    QStringList languages() const;
    // The entries of Pics of both layers, in the order the lists show them (see displayOrder).
    QStringList deckNames() const;

    // Every entry of a folder not beginning with "." (folders and files alike),
    // in the file system's order.
    static QStringList visibleEntries(const QString &folder);

private:
    // The path of a file below the base: the user's when it exists there or
    // nowhere, else the installed one.
    QString find(const QString &relative) const;
    // What list finds in a folder below the base, in both layers: the user's
    // first, then the shipped names the user's folder lacks.
    QStringList inBothLayers(const QString &relative, QStringList (*list)(const QString &folder)) const;

    QString m_base;
    QString m_installed;
};
