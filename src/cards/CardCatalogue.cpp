/*
 * Maps card numbers to files under a data folder and to titles. Paths are built as strings under
 * Pics/<deck>/ and Langs/<language>/. explanationText reads the deck's own text, falls back to the
 * language pack and then English, and decodes with the language's codec. Titles come either from a
 * built-in 79-entry list, when the deck has a 79th card, or from a CR-terminated Cards.lng parsed
 * by applyCardsLng. That parser picks among alternative lines according to the Strength numbering
 * and court-name options.
 */
#include "CardCatalogue.h"

#include "app/FileIO.h"
#include "i18n/TextCodec.h"

#include <QFile>
#include <QFileInfo>

namespace CardCatalogue {

namespace {

QString textFileName(int card, bool reversed)
{
    // Card 5 gives "5.txt" upright and "5r.txt" reversed.
    return QString::number(card) + (reversed ? QStringLiteral("r.txt") : QStringLiteral(".txt"));
}

} // namespace

bool deckHasExtraCard(const QString &baseDir, const QString &deckName)
{
    // A deck has its 79th card exactly when its folder holds 78.jpg.
    return QFileInfo::exists(imagePath(baseDir, deckName, 78));
}

int deckSizeFor(bool majorOnly, bool hasExtraCard)
{
    // Major Arcana only with the extra card: 22 + 0 + 1 = 23.
    return 22 + (majorOnly ? 0 : 56) + (hasExtraCard ? 1 : 0);
}

QVector<int> cardsInPlay(int deckSize)
{
    QVector<int> cards;
    cards.reserve(deckSize);
    for (int i = 0; i < deckSize; ++i)
        cards.append(deckSize == 23 && i == 22 ? 78 : i);
    return cards;
}

QString deckFolder(const QString &baseDir, const QString &deckName)
{
    return baseDir + QStringLiteral("/Pics/") + deckName + QLatin1Char('/');
}

QString imagePath(const QString &baseDir, const QString &deckName, int card)
{
    return deckFolder(baseDir, deckName) + QString::number(card) + QStringLiteral(".jpg");
}

QString deckTextPath(const QString &baseDir, const QString &deckName, int card, bool reversed)
{
    return deckFolder(baseDir, deckName) + textFileName(card, reversed);
}

QString languageTextPath(const QString &baseDir, const QString &language, int card, bool reversed)
{
    return baseDir + QStringLiteral("/Langs/") + language + QStringLiteral("/Texts/")
           + textFileName(card, reversed);
}

QString explanationText(const QString &baseDir, const QString &deckName, const QString &language,
                        int card, bool reversed)
{
    // An empty read counts as no deck text, so an empty file in the deck folder also falls through
    // to the language pack.
    QByteArray bytes = FileIO::readWholeFile(deckTextPath(baseDir, deckName, card, reversed));
    if (bytes.isEmpty()) {
        QString path = languageTextPath(baseDir, language, card, reversed);
        // English is chosen when the language's file does not exist, not when it is empty, so an
        // existing empty file there yields empty text.
        if (!QFileInfo::exists(path))
            path = languageTextPath(baseDir, QStringLiteral("English"), card, reversed);
        bytes = FileIO::readWholeFile(path);
    }
    // The bytes are decoded with the chosen language's codec even when they came from the English
    // file.
    return TextCodec::decode(bytes, language);
}

void applyCardsLng(QStringList &titles, const QString &text, bool strength11, bool orvellStyle)
{
    // Pads to 79 entries but never shortens a longer list.
    while (titles.size() < MaxCards)
        titles.append(QString());

    QString t = text;
    // Removes the first line of t: up to and including the first CR and one LF after it.
    // Without a CR only a leading LF goes.
    auto removeLine = [&t]() {
        const qsizetype cr = t.indexOf(QLatin1Char('\r'));
        if (cr < 0) {
            if (t.startsWith(QLatin1Char('\n')))
                t.remove(0, 1);
            return;
        }
        qsizetype end = cr + 1;
        if (end < t.size() && t.at(end) == QLatin1Char('\n'))
            ++end;
        t.remove(0, end);
    };
    auto firstLine = [&t]() {
        const qsizetype cr = t.indexOf(QLatin1Char('\r'));
        // Returns empty when no CR remains; the loop only calls it while a CR exists.
        return cr < 0 ? QString() : t.left(cr);
    };

    int i = 0;
    // Lines must end in CR: text with only LF line ends skips this loop, and the whole text
    // becomes titles[0] below.
    while (t.contains(QLatin1Char('\r')) && i < MaxCards) {
        titles[i] = firstLine();
        removeLine();
        // Cards 8 and 11 each take two lines: the first is kept when strength11 is set, otherwise
        // the second replaces it.
        if (i == 8 || i == 11) {
            if (!strength11)
                titles[i] = firstLine();
            removeLine();
        }
        // 31, 45, 59, 73 are the Tens (22 + 14·suit + 9) and 35, 49, 63, 77 the Kings. With
        // orvellStyle false, the four lines after the Ten are skipped and cards 32–35 read the
        // next four. With it true, 32–35 read the first four and the four lines after the King are
        // skipped.
        const bool skipTraditional = orvellStyle && (i == 35 || i == 49 || i == 63 || i == 77);
        const bool skipNewAge = !orvellStyle && (i == 31 || i == 45 || i == 59 || i == 73);
        if (skipTraditional || skipNewAge) {
            for (int k = 0; k < 4; ++k)
                removeLine();
        }
        ++i;
    }
    // A last line without a CR still becomes the next title: "A\r\nB" gives titles[0] = "A" and
    // titles[1] = "B".
    if (!t.isEmpty() && i < MaxCards && !t.contains(QLatin1Char('\r')))
        titles[i] = t;
}

const QStringList &amberluneTitles()
{
    // Built once on first call and then shared. It holds 22 Major Arcana, then 14 ranks for each
    // of 4 suits (card 22 "Ace of Wands", 35 "King of Wands"), then the 79th card: 79 entries in
    // all.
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
            QStringLiteral("XX. Judgement"), QStringLiteral("XXI. The World"),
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

void setTitles(QStringList &titles, const QString &baseDir, const QString &language,
               bool hasExtraCard, bool strength11, bool orvellStyle)
{
    if (hasExtraCard) {
        // The built-in list replaces titles wholesale, ignoring language, strength11 and
        // orvellStyle.
        titles = amberluneTitles();
        return;
    }
    QString path = baseDir + QStringLiteral("/Langs/") + language + QStringLiteral("/Cards.lng");
    // Falls back to English only when the language's Cards.lng does not exist.
    if (!QFileInfo::exists(path))
        path = baseDir + QStringLiteral("/Langs/English/Cards.lng");
    const QByteArray bytes = FileIO::readWholeFile(path);
    applyCardsLng(titles, TextCodec::decode(bytes, language), strength11, orvellStyle);
}

int cardAtDisplayPlace(int place, bool strength11)
{
    // With strength11, place 8 shows card 11 and place 11 shows card 8; otherwise places and cards
    // coincide.
    if (strength11) {
        if (place == 8)
            return 11;
        if (place == 11)
            return 8;
    }
    return place;
}

} // namespace CardCatalogue
