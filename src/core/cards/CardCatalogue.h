#pragma once

#include "core/cards/CardNumbers.h"

#include <QString>
#include <QStringList>
#include <QVector>

class DataFolders;

// What a card is for the whole program: its title, picture and explanation,
// and which cards are in play.
namespace CardCatalogue {

inline constexpr int MaxCards = Card::Count;

bool deckHasExtraCard(const DataFolders &folders, const QString &deckName);

// 22, 23, 78 or 79.
int deckSizeFor(bool majorArcanaOnly, bool hasExtraCard);

// The deck's own text, else the language pack's, else English's; empty files
// count as absent in the deck folder. A card is its number: the Strength
// numbering changes its title and its place in the lists, never its picture or text.
QString explanationText(const DataFolders &folders, const QString &deckName, const QString &language, int card,
                        bool reversed);

// Fills titles (79 entries) from the text of a Cards.lng. Titles the text does
// not reach keep what they held.
void applyCardsLng(QStringList &titles, const QString &text, bool strengthIsEleven, bool newAgeCourtNames);

// The built-in titles of the 79-card deck "Amberlune".
const QStringList &amberluneTitles();

// Loads the titles for the current deck and language: Cards.lng of the language,
// else of English. A deck with a 79th card has its own English titles; under
// another language with its own Cards.lng it takes that pack's traditional
// titles and extraCardTitle for the 79th.
void setTitles(QStringList &titles, const DataFolders &folders, const QString &language, bool hasExtraCard,
               bool strengthIsEleven, bool newAgeCourtNames, const QString &extraCardTitle);

// Card lists show Justice and Strength in each other's place while Strength is XI.
int cardAtDisplayPlace(int place, bool strengthIsEleven);

} // namespace CardCatalogue
