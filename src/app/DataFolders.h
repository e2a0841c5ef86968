#pragma once

#include <QString>
#include <QStringList>

// The data folders beside the program: Pics, Spreads, Langs, Saved, Temp.
namespace DataFolders {

QString pics(const QString &baseDir);
QString spreads(const QString &baseDir);
QString langs(const QString &baseDir);
QString saved(const QString &baseDir);
QString temp(const QString &baseDir);

// Creates Saved and Temp with their parents; failures are left for the
// dialogs and exporters to meet later.
void createWorkFolders(const QString &baseDir);

// Where the open and save dialogs of readings start: Saved when it exists.
QString readingDialogFolder(const QString &baseDir);

// Deletes the files of Temp; its sub-folders stay. Failures are ignored.
void clearTemp(const QString &baseDir);

// The spread names: every *.spread file of Spreads without its extension,
// in the file system's order.
QStringList listSpreadNames(const QString &baseDir);

// Every entry of a folder not beginning with "." (folders and files alike), in the
// file system's order.
QStringList visibleEntries(const QString &folder);

// The languages: the entries of Langs.
QStringList listLanguages(const QString &baseDir);

// The decks: the entries of Pics, sorted without regard to case.
QStringList listDeckNames(const QString &baseDir);

} // namespace DataFolders
