#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class DataFolders;

// The List.lng of a language pack and the choice of help.
namespace LanguagePack {

// Lines of a pack: CR LF or CR alone end a line; an LF elsewhere belongs to its
// line; empty lines are entries; no empty entry after a final line end.
QStringList splitLines(const QString &text);
// A pack file (List.lng, Cards.lng, a card's text) as shipped, from its readable
// source: CR LF line ends, in the legacy code page that holds the text.
QByteArray packFileBytes(QString text);

// The pack file of the language, else English's.
QString listPath(const DataFolders &folders, const QString &language);

// Reads the whole file in blocks; a read error keeps what was read before it.
QByteArray readPackFile(const QString &path);

// The interface texts of a language; nothing when no pack could be read or it is empty.
std::optional<QStringList> loadInterfaceTexts(const DataFolders &folders, const QString &language);

// The help file after a pack is loaded: the pack's Vadir.hlp, or for exactly
// "Russian" its Vadir.chm; otherwise current stays.
QString chooseHelpFile(const DataFolders &folders, const QString &language, const QString &current);

// What F1 opens: the pack's HTML help, shown in the program's help window,
// else its Vadir.chm for the desktop; empty when the language has neither.
QString helpToOpen(const DataFolders &folders, const QString &language);
// A regular file of a help page's size at most: anything else is never opened.
bool isHelpPage(const QString &path);

// The locale a pack is for: packs are named by the language's English name
// ("Russian"); C when no language has that name.
QLocale localeOf(const QString &language);

} // namespace LanguagePack
