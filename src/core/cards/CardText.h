#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSize>
#include <QString>

class DataFolders;

// Where and how the card view shows a picture in its box of the stored picture size.
struct CardViewPicture {
    QSize box;       // the image control's size
    QSize drawn;     // the picture's size inside it (from the top left corner)
};
CardViewPicture cardViewPicture(QSize image, int boxWidth, int boxHeight, bool keepNaturalSize);

// Explanation texts as the card view edits them: line breaks are LF inside,
// CR LF in the files.
QString textForEditing(const QString &fileText);
QByteArray textForFile(const QString &edited, const QString &language);

// Writes an edited explanation to the chosen places: the language pack's text
// (English's when the language has none for the card) and/or the deck's own.
// False when a write failed; nothing is half-written.
bool saveCardText(const DataFolders &folders, const QString &deckName, const QString &language, int card,
                  bool reversed, const QString &text, bool withDeck, bool asDefault);
