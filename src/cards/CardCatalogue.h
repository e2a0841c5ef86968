#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What a card is for the whole program: number, title, picture, explanation.
// Card numbers: 0-21 Major Arcana; 22-77 four suits of 14 (ten numbered, four
// courts); 78 the 79th card of a deck whose folder holds 78.jpg.
namespace CardCatalogue {

inline constexpr int MaxCards = 79;

bool deckHasExtraCard(const QString &baseDir, const QString &deckName);

// 22, 23, 78 or 79.
int deckSizeFor(bool majorOnly, bool hasExtraCard);

// The card numbers in play: 0 .. deckSize-1, except that a 23-card deck plays 78 instead of 22.
QVector<int> cardsInPlay(int deckSize);

QString deckFolder(const QString &baseDir, const QString &deckName);
QString imagePath(const QString &baseDir, const QString &deckName, int card);
QString deckTextPath(const QString &baseDir, const QString &deckName, int card, bool reversed);
QString languageTextPath(const QString &baseDir, const QString &language, int card, bool reversed);

// The deck's own text, else the language pack's, else English; empty files count as absent
// in the deck folder.
QString explanationText(const QString &baseDir, const QString &deckName, const QString &language,
                        int card, bool reversed);

// Fills titles (79 entries) from the text of a Cards.lng. Titles the text does not
// reach keep what they held.
void applyCardsLng(QStringList &titles, const QString &text, bool strength11, bool orvellStyle);

// The built-in titles of the 79-card deck "Amberlune".
const QStringList &amberluneTitles();

// Loads the titles for the current deck and language: the built-in list for a
// deck with a 79th card, else Cards.lng of the language, else of English.
void setTitles(QStringList &titles, const QString &baseDir, const QString &language,
               bool hasExtraCard, bool strength11, bool orvellStyle);

// Card lists show Justice and Strength in each other's place while Strength is XI.
int cardAtDisplayPlace(int place, bool strength11);

} // namespace CardCatalogue
