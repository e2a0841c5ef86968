/*
 * Answers card questions through DataFolders paths: whether a deck has its 79th card, how many
 * cards a deck holds, a card's explanation text with its fallbacks, and its titles. Titles come
 * from a CR-terminated Cards.lng walked with CrLines, choosing between alternative lines by
 * Strength numbering and court naming. setTitles decides between that file and the built-in list,
 * and overrides both options for a 79-card deck. Every file read is capped by a FileIO size limit.
 */
#include "core/cards/CardCatalogue.h"

#include "core/files/CrLines.h"
#include "core/files/DataFolders.h"
#include "core/files/FileIO.h"
#include "core/files/TextCodec.h"

#include <QFile>
#include <QFileInfo>

namespace CardCatalogue {

bool deckHasExtraCard(const DataFolders &folders, const QString &deckName)
{
    // The 79th card is present exactly when the deck's picture for card 78 exists.
    return QFileInfo::exists(folders.cardPicture(deckName, Card::ExtraCard));
}

int deckSizeFor(bool majorArcanaOnly, bool hasExtraCard)
{
    // All cards without the extra one: 22 + 56 + 0 = 78.
    return Card::MajorArcanaCount + (majorArcanaOnly ? 0 : Card::MinorArcanaCount) + (hasExtraCard ? 1 : 0);
}

QString explanationText(const DataFolders &folders, const QString &deckName, const QString &language, int card,
                        bool reversed)
{
    QByteArray bytes = FileIO::readWholeFile(folders.deckText(deckName, card, reversed), FileIO::MaxTextFileSize);
    // An empty read, whether the deck file is missing or empty, sends the lookup on to the
    // language pack.
    if (bytes.isEmpty()) {
        QString path = folders.packText(language, card, reversed);
        // English is chosen when the language's file is absent, not when it is empty.
        if (!QFileInfo::exists(path))
            path = folders.packText(QStringLiteral("English"), card, reversed);
        bytes = FileIO::readWholeFile(path, FileIO::MaxTextFileSize);
    }
    // Decoded with the requested language's codec even when the text came from English.
    return TextCodec::decode(bytes, language);
}

void applyCardsLng(QStringList &titles, const QString &text, bool strengthIsEleven, bool newAgeCourtNames)
{
    // Pads to 79 entries; a longer list is not shortened.
    while (titles.size() < MaxCards)
        titles.append(QString());

    // The file lists Justice and Strength under both numberings, and each suit's
    // court cards under both namings: New Age after the Ten, traditional after
    // the King. The unwanted alternatives are skipped.
    CrLines<QString> lines(text);
    int i = 0;
    while (lines.hasLine() && i < MaxCards) {
        titles[i] = lines.line();
        lines.skip();
        // For cards 8 and 11 the first line is kept when Strength is XI; otherwise the second
        // replaces it.
        if (i == Card::Strength || i == Card::Justice) {
            if (!strengthIsEleven)
                titles[i] = lines.line();
            lines.skip();
        }
        // Tens are 31, 45, 59, 73 and Kings 35, 49, 63, 77. With New Age names off, the four lines
        // after card 31 are skipped and cards 32–35 read the four after them. With them on, 32–35
        // read the first four and the four after card 35 are skipped.
        const bool skipNewAge = !newAgeCourtNames && Card::isTen(i);
        const bool skipTraditional = newAgeCourtNames && Card::isKing(i);
        if (skipNewAge || skipTraditional) {
            for (int k = 0; k < 4; ++k)
                lines.skip();
        }
        ++i;
    }
    const QString last = lines.rest();
    // Text after the last line still sets the next title; a rest that itself holds a CR is left
    // out.
    if (!last.isEmpty() && i < MaxCards && !last.contains(QLatin1Char('\r')))
        titles[i] = last;
}

const QStringList &amberluneTitles()
{
    static const QStringList titles = [] {
        QStringList t = {
            QStringLiteral("0. The Fool"), QStringLiteral("I. The Magician"),
            QStringLiteral("II. The High Priestess"), QStringLiteral("III. The Empress"),
            QStringLiteral("IV. The Emperor"), QStringLiteral("V. The Hierophant"),
            QStringLiteral("VI. The Lovers"), QStringLiteral("VII. The Chariot"),
            QStringLiteral("VIII. Strength"), QStringLiteral("IX. The Hermit"),
            QStringLiteral("X. Wheel of Fortune"), QStringLiteral("XI. Justice"),
            QStringLiteral("XII. The Hanged Man"), QStringLiteral("XIII. Death"),
            QStringLiteral("XIV. Temperance"), QStringLiteral("XV. The Devil"),
            QStringLiteral("XVI. The Tower"), QStringLiteral("XVII. The Star"),
            QStringLiteral("XVIII. The Moon"), QStringLiteral("XIX. The Sun"),
            QStringLiteral("XX. Judgment"), QStringLiteral("XXI. The World"),
        };
        static const char *const suits[] = {"Wands", "Cups", "Swords", "Pentacles"};
        static const char *const ranks[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                            "Eight", "Nine", "Ten", "Page", "Knight", "Queen", "King"};
        for (const char *suit : suits) {
            for (const char *rank : ranks)
                t.append(QStringLiteral("%1 of %2").arg(QLatin1String(rank), QLatin1String(suit)));
        }
        t.append(QStringLiteral("The Lantern"));
        return t;
    }();
    return titles;
}

void setTitles(QStringList &titles, const DataFolders &folders, const QString &language, bool hasExtraCard,
               bool strengthIsEleven, bool newAgeCourtNames, const QString &extraCardTitle)
{
    QString path = folders.cardTitles(language);
    // English never counts as own titles, so a 79-card deck under English always takes the
    // built-in list.
    const bool ownTitles = QFileInfo::exists(path) && language != QLatin1String("English");
    if (hasExtraCard && !ownTitles) {
        // Replaces the whole list; both naming options are ignored.
        titles = amberluneTitles();
        return;
    }
    if (hasExtraCard) {
        // The 79-card deck numbers Strength VIII and names its court cards traditionally.
        strengthIsEleven = false;
        newAgeCourtNames = false;
    }
    // For a 79-card deck the language file is known to exist here, so the English fallback serves
    // only other decks.
    if (!QFileInfo::exists(path))
        path = folders.cardTitles(QStringLiteral("English"));
    const QByteArray bytes = FileIO::readWholeFile(path, FileIO::MaxTextFileSize);
    applyCardsLng(titles, TextCodec::decode(bytes, language), strengthIsEleven, newAgeCourtNames);
    // Whatever card 78 held after parsing is overwritten with extraCardTitle.
    if (hasExtraCard)
        titles[Card::ExtraCard] = extraCardTitle;
}

int cardAtDisplayPlace(int place, bool strengthIsEleven)
{
    // With Strength as XI, place 8 lists card 11 and place 11 lists card 8.
    if (strengthIsEleven) {
        if (place == Card::Strength)
            return Card::Justice;
        if (place == Card::Justice)
            return Card::Strength;
    }
    return place;
}

} // namespace CardCatalogue
