#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class DataFolders;

// Explanation texts as the card view edits them: line breaks are LF inside,
// CR LF in the files.
QString textForEditing(const QString &fileText);
QByteArray textForFile(const QString &edited);

// Writes an edited explanation to the chosen places: the current language's
// pack (its Texts folder made when missing; never another language's pack)
// and/or the deck's own. False when a write failed; nothing is half-written.
bool saveCardText(const DataFolders &folders, const QString &deckName, const QString &language, int card,
                  bool reversed, const QString &text, bool withDeck, bool asDefault);
