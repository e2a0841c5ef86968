#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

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

// An explanation being edited when the program had to end at once (a logout):
// kept in the user's data folder as UTF-8 until the card view offers it again.
// One draft per card, orientation, deck and language; a newer one replaces it.
struct ExplanationKey {
    QString deckName;
    QString language;
    int card = 0;
    bool reversed = false;
};
bool keepExplanationDraft(const DataFolders &folders, const ExplanationKey &key, const QString &text);
std::optional<QString> explanationDraft(const DataFolders &folders, const ExplanationKey &key);
void dropExplanationDraft(const DataFolders &folders, const ExplanationKey &key);
