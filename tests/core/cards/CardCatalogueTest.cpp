/*
 * Tests the card catalogue. This covers deck sizes and which Cards.lng line becomes each card's
 * title under the Strength and court-name options. It also covers where explanation texts are
 * looked for and the display swap of places 8 and 11. Title tests use a built file whose lines
 * name their own card and variant, so a wrong pick shows in the failure. The ShippedData tests run
 * only when SORVEL_SHIPPED_BASE names the data folder. They check the real pictures: size,
 * uniqueness, how much of each face is frame, and that the two decks differ.
 */
#include "TestSupport.h"

#include "core/cards/CardCatalogue.h"
#include "core/common/Random.h"
#include "core/files/DataFolders.h"
#include "core/reading/Deck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <algorithm>

using namespace CardCatalogue;

namespace {

// A complete Cards.lng: every line names its position so tests can see which was taken.
QString completeCardsLng(const QString &eol = QStringLiteral("\r\n"))
{
    QStringList lines;
    for (int i = 0; i <= 21; ++i) {
        // Cards 8 and 11 each take two lines, the Strength XI form first, so the 22 majors fill 24
        // lines.
        if (i == 8 || i == 11) {
            lines << QStringLiteral("c%1-strength11").arg(i) << QStringLiteral("c%1-strength8").arg(i);
        } else {
            lines << QStringLiteral("c%1").arg(i);
        }
    }
    for (int suit = 0; suit < 4; ++suit) {
        // Each suit holds 14 cards from 22 on; the last suit starts at 64, with courts 74 to 77.
        // Ten numbered lines plus two lines per court, new-age names first, make 18 lines a suit
        // and 72 in all.
        const int first = 22 + suit * 14;
        for (int k = 0; k < 10; ++k)
            lines << QStringLiteral("c%1").arg(first + k);
        for (int k = 10; k < 14; ++k)
            lines << QStringLiteral("c%1-newage").arg(first + k);
        for (int k = 10; k < 14; ++k)
            lines << QStringLiteral("c%1-traditional").arg(first + k);
    }
    // The last line is terminated too, so 96 lines give 96 line ends.
    return lines.join(eol) + eol;
}

TEST(DeckSize, FromOptions)
{
    EXPECT_EQ(deckSizeFor(false, false), 78);
    EXPECT_EQ(deckSizeFor(false, true), 79);
    EXPECT_EQ(deckSizeFor(true, false), 22);
    EXPECT_EQ(deckSizeFor(true, true), 23);
}

TEST(DeckSize, CardsInPlayOfA23CardDeckEndWith78)
{
    // The cards of a fresh deck, in order of their numbers.
    auto cardsInPlay = [](int deckSize) {
        DeckSlots deck {};
        Random random;
        // The pinned seed keeps the deal the same on every run; sorting afterwards makes the deal
        // order irrelevant.
        random.pinSeed(7);
        dealFreshDeck(deck, deckSize, false, random);
        QVector<int> cards;
        for (int i = 0; i < deckSize; ++i)
            cards.append(deck[i].card);
        std::sort(cards.begin(), cards.end());
        return cards;
    };
    QVector<int> cards = cardsInPlay(23);
    ASSERT_EQ(cards.size(), 23);
    // A 23-card deck holds majors 0 to 21 plus card 78, skipping 22, the first minor card.
    EXPECT_EQ(cards.at(21), 21);
    EXPECT_EQ(cards.at(22), 78);
    EXPECT_FALSE(cards.contains(22));
    EXPECT_EQ(cardsInPlay(78).last(), 77);
    EXPECT_EQ(cardsInPlay(79).last(), 78);
}

TEST(Titles, CompleteFileGivesNinetySixLines)
{
    // 24 major lines plus 72 suit lines.
    EXPECT_EQ(completeCardsLng().count("\r\n"), 96);
}

struct TitleCase {
    const char *name;
    bool strength11;
    bool orvellStyle;
    int card;
    const char *expected;
};

class TitleLoader : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleLoader, PicksTheRightLine)
{
    const TitleCase &c = GetParam();
    // One slot per card, including the extra card 78.
    QStringList titles(79, QString());
    // For example, card 36 begins the second suit and sits after the first suit's eight court
    // lines; card 12 sits after both doubled majors.
    applyCardsLng(titles, completeCardsLng(), c.strength11, c.orvellStyle);
    EXPECT_EQ(titles.at(c.card), QString::fromLatin1(c.expected));
}

const TitleCase titleCases[] = {
    {"strength8_takes_second_line_of_8", false, false, 8, "c8-strength8"},
    {"strength11_takes_first_line_of_8", true, false, 8, "c8-strength11"},
    {"strength8_takes_second_line_of_11", false, false, 11, "c11-strength8"},
    {"strength11_takes_first_line_of_11", true, false, 11, "c11-strength11"},
    {"traditional_court", false, false, 32, "c32-traditional"},
    {"new_age_court", false, true, 32, "c32-newage"},
    {"traditional_last_suit_king", false, false, 77, "c77-traditional"},
    {"new_age_last_suit_king", false, true, 77, "c77-newage"},
    {"numbered_after_courts", false, false, 36, "c36"},
    {"numbered_after_courts_new_age", false, true, 50, "c50"},
    {"major_after_both_doubles", true, true, 12, "c12"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TitleLoader, ::testing::ValuesIn(titleCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Titles, CrOnlyReadsLikeCrLf)
{
    QStringList a(79, QString()), b(79, QString());
    applyCardsLng(a, completeCardsLng(), false, false);
    // Bare CR line ends give the same titles as CRLF.
    applyCardsLng(b, completeCardsLng(QStringLiteral("\r")), false, false);
    EXPECT_EQ(a, b);
}

TEST(Titles, UnterminatedLastLineAndShortFile)
{
    // Each entry is filled with old text first, to show which entries a short file overwrites.
    QStringList titles(79, QStringLiteral("old"));
    applyCardsLng(titles, QStringLiteral("Fool\r\nMagician\r\nPriestess"), false, false);
    EXPECT_EQ(titles.at(0), "Fool");
    EXPECT_EQ(titles.at(1), "Magician");
    EXPECT_EQ(titles.at(2), "Priestess");
    EXPECT_EQ(titles.at(3), "old"); // not reached: keeps its text
}

TEST(Titles, The79thLineGoesToCard78)
{
    QStringList titles(79, QString());
    // The line after the 96 regular ones fills card 78.
    applyCardsLng(titles, completeCardsLng() + "Extra\r\n", false, false);
    EXPECT_EQ(titles.at(78), "Extra");
}

TEST(Titles, OverlongFileStopsAtCard78)
{
    QStringList titles(79, QString());
    // 500 surplus lines must not grow the list past its 79 entries.
    applyCardsLng(titles, completeCardsLng() + QString("x\r\n").repeated(500), false, false);
    EXPECT_EQ(titles.size(), 79);
}

TEST(Titles, AmberluneShape)
{
    const QStringList &t = amberluneTitles();
    ASSERT_EQ(t.size(), 79);
    EXPECT_EQ(t.at(0), "0. The Fool");
    EXPECT_EQ(t.at(1), "I. The Magician");
    EXPECT_EQ(t.at(21), "XXI. The World");
    EXPECT_EQ(t.at(22), "Ace of Wands");
    EXPECT_FALSE(t.at(78).isEmpty());
}

TEST(Titles, LanguageFallbackAndExtraCardDeck)
{
    TempBase base;
    base.write("Langs/English/Cards.lng", "English Fool\r\n");
    base.mkdir("Langs/Klingon");
    QStringList titles(79, QString());
    // Klingon has a folder but no Cards.lng, so titles come from the English file.
    setTitles(titles, DataFolders(base.path()), "Klingon", false, false, false, "Lantern");
    EXPECT_EQ(titles.at(0), "English Fool");
    // Without titles of its own a language shows the 79-card deck's English ones.
    setTitles(titles, DataFolders(base.path()), "Klingon", true, false, false, "Lantern");
    EXPECT_EQ(titles.at(0), "0. The Fool");
    EXPECT_EQ(titles.at(78), "The Lantern");

    base.write("Langs/Klingon/Cards.lng", "Klingon Fool\r\n");
    // Once the language has its own file, both deck kinds take titles from it, and card 78 takes
    // the name passed in.
    setTitles(titles, DataFolders(base.path()), "Klingon", false, false, false, "Lantern");
    EXPECT_EQ(titles.at(0), "Klingon Fool");

    setTitles(titles, DataFolders(base.path()), "Klingon", true, false, false, "Klingon Lantern");
    EXPECT_EQ(titles.at(0), "Klingon Fool");
    EXPECT_EQ(titles.at(78), "Klingon Lantern");
    // English with the extra card gets the built-in titles, not the English Cards.lng written
    // above.
    setTitles(titles, DataFolders(base.path()), "English", true, false, false, "Lantern");
    EXPECT_EQ(titles.at(0), "0. The Fool");
}

TEST(Titles, ExtraCardDeckUnderAnotherLanguageKeepsItsNumbering)
{
    TempBase base;
    QByteArray cards;
    for (int i = 0; i < 96; ++i)
        cards += "t" + QByteArray::number(i) + "\r\n";
    base.write("Langs/Klingon/Cards.lng", cards);
    QStringList titles(79, QString());
    // Strength XI and New Age names asked for; the 79-card deck keeps Strength
    // VIII and the traditional court names whatever the settings say.
    setTitles(titles, DataFolders(base.path()), "Klingon", true, true, true, "L");
    // The same file read with every option off, plus card 78's name, is what the extra-card deck
    // must equal.
    QStringList plain(79, QString());
    setTitles(plain, DataFolders(base.path()), "Klingon", false, false, false, "L");
    plain[78] = "L";
    EXPECT_EQ(titles, plain);
}

TEST(Titles, Cp1251PackDecodes)
{
    TempBase base;
    base.write("Langs/Russian/Cards.lng", QByteArray("\xd8\xf3\xf2\r\n")); // "Шут"
    QStringList titles(79, QString());
    // Russian files are decoded as Windows-1251, not as UTF-8.
    setTitles(titles, DataFolders(base.path()), "Russian", false, false, false, QString());
    EXPECT_EQ(titles.at(0), QString::fromUtf8("Шут"));
}

TEST(Explanation, DeckFirstThenLanguageThenEnglish)
{
    TempBase base;
    // Lookup order: the deck's picture folder, then the language's Texts folder, then English; an
    // r suffix marks the reversed text.
    base.write("Pics/D/5.txt", "deck upright");
    // An empty deck file is passed over, so reversed card 5 falls through to the language file.
    base.write("Pics/D/5r.txt", "");
    base.write("Langs/L/Texts/5r.txt", "language reversed");
    base.write("Langs/English/Texts/6.txt", "english upright");
    base.write("Langs/L/Texts/7.txt", "");
    base.write("Langs/English/Texts/7.txt", "english seven");
    EXPECT_EQ(explanationText(DataFolders(base.path()), "D", "L", 5, false), "deck upright");
    EXPECT_EQ(explanationText(DataFolders(base.path()), "D", "L", 5, true), "language reversed");
    EXPECT_EQ(explanationText(DataFolders(base.path()), "D", "L", 6, false), "english upright");
    // An existing language file is taken even when empty; English is only for a missing one.
    EXPECT_EQ(explanationText(DataFolders(base.path()), "D", "L", 7, false), "");
    // Card 9 has no file anywhere and gives empty text.
    EXPECT_EQ(explanationText(DataFolders(base.path()), "D", "L", 9, false), "");
}

TEST(Explanation, StrengthNumberedElevenKeepsTitlePictureAndTextOnOneCard)
{
    // Cards.lng lists each of 8 and 11 twice, Strength XI first.
    TempBase base;
    QByteArray cards;
    for (int i = 0; i < 96; ++i)
        cards += "t" + QByteArray::number(i) + "\r\n";
    cards.replace("t8\r\nt9\r\n", "XI. Strength\r\nVIII. Strength\r\n");
    cards.replace("t12\r\nt13\r\n", "VIII. Justice\r\nXI. Justice\r\n");
    base.write("Langs/English/Cards.lng", cards);
    base.write("Langs/English/Texts/8.txt", "strength");
    base.write("Langs/English/Texts/11.txt", "justice");
    const DataFolders folders(base.path());
    for (bool eleven : {false, true}) {
        QStringList titles(79, QString());
        // With eleven off, the second line of each pair is taken.
        setTitles(titles, folders, "English", false, eleven, false, QString());
        EXPECT_EQ(titles[Card::Strength], eleven ? "XI. Strength" : "VIII. Strength");
        EXPECT_EQ(titles[Card::Justice], eleven ? "VIII. Justice" : "XI. Justice");
    }
    // Texts stay with their card under either numbering: Strength reads 8.txt and Justice reads
    // 11.txt.
    EXPECT_EQ(explanationText(folders, "D", "English", Card::Strength, false), "strength");
    EXPECT_EQ(explanationText(folders, "D", "English", Card::Justice, false), "justice");
}

TEST(DisplayOrder, StrengthAndJusticeExchangePlaces)
{
    // Only with the option on do places 8 and 11 show each other's card; other places, such as 40,
    // are unchanged.
    EXPECT_EQ(cardAtDisplayPlace(8, true), 11);
    EXPECT_EQ(cardAtDisplayPlace(11, true), 8);
    EXPECT_EQ(cardAtDisplayPlace(8, false), 8);
    EXPECT_EQ(cardAtDisplayPlace(40, true), 40);
}

// The data that ships: decks complete, every text decodes.
TEST(ShippedData, DecksAreCompleteAndDecode)
{
    const QByteArray base = qgetenv("SORVEL_SHIPPED_BASE");
    // Skipped unless the data folder is given through the environment.
    if (base.isEmpty())
        GTEST_SKIP() << "run through ctest";
    for (auto [deck, cards] : {std::pair {"Velmora", 78}, std::pair {"Amberlune", 79}}) {
        QSet<QByteArray> faces;
        for (int n = 0; n < cards; ++n) {
            const QString path = DataFolders(QString::fromUtf8(base)).cardPicture(deck, n);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray bytes = file.readAll();
            QImage face;
            ASSERT_TRUE(face.loadFromData(bytes, "JPEG")) << path.toStdString();
            EXPECT_EQ(face.size(), QSize(700, 1200)) << path.toStdString();
            // No two faces alike: each card has its own picture.
            const QByteArray pixels(reinterpret_cast<const char *>(face.constBits()), face.sizeInBytes());
            // The hash is of decoded pixels, so two files holding the same picture count as one
            // face.
            faces.insert(QCryptographicHash::hash(pixels, QCryptographicHash::Sha1));
        }
        EXPECT_EQ(faces.size(), cards) << deck;
        // Only the 79-card deck reports an extra card.
        EXPECT_EQ(deckHasExtraCard(DataFolders(QString::fromUtf8(base)), deck), cards == 79);
        // Amberlune lays its cards face down in a back of its own.
        if (cards == 79) {
            QImage back;
            EXPECT_TRUE(back.load(DataFolders(QString::fromUtf8(base)).deckBack(deck), "JPEG"));
            EXPECT_EQ(back.size(), QSize(230, 392));
        }
    }
}

namespace {

bool near(QRgb a, QRgb b)
{
    // Colours within 16 on each of red, green and blue count as the same.
    return std::abs(qRed(a) - qRed(b)) <= 16 && std::abs(qGreen(a) - qGreen(b)) <= 16
           && std::abs(qBlue(a) - qBlue(b)) <= 16;
}

// The colour that holds nearly all of a line's middle (a column or a row), if one does.
std::optional<QRgb> plainColour(const QImage &face, bool column, int at)
{
    const int length = column ? face.height() : face.width();
    QVector<QRgb> pixels;
    // The outer tenth at each end is ignored; a 600-pixel column keeps rows 60 to 539, 480 pixels.
    for (int i = length / 10; i < length - length / 10; ++i)
        pixels.append(column ? face.pixel(at, i) : face.pixel(i, at));
    QVector<QRgb> sorted = pixels;
    std::sort(sorted.begin(), sorted.end(), [](QRgb a, QRgb b) { return qGray(a) < qGray(b); });
    // The median by grey level stands for the line's colour.
    const QRgb middle = sorted[sorted.size() / 2];
    const auto close = std::count_if(pixels.begin(), pixels.end(), [middle](QRgb c) { return near(c, middle); });
    // At least 97 % must be near it: of 480 pixels, 465 are needed (integer division), else the
    // line is not plain.
    if (close < pixels.size() * 97 / 100)
        return std::nullopt;
    return middle;
}

// The share of a face that is frame: the ring around the card, and a plain mat
// of one colour all round inside it where there is one (a picture set in a
// margin), as far as that colour reaches from the ring.
double frameShare(const QImage &face)
{
    // Column 2 sets the ring's colour; if that column is not plain there is no frame and the share
    // is 0.
    const std::optional<QRgb> ring = plainColour(face, true, 2);
    if (!ring)
        return 0;
    int width = 0;
    // The ring's width is the number of plain, ring-coloured columns from the left edge, at most
    // 40; the same width is used on all four sides.
    while (width < 40 && plainColour(face, true, width) && near(*plainColour(face, true, width), *ring))
        ++width;
    // A mat is wider than a line drawn round the picture: it holds four lines in.
    std::optional<QRgb> mat;
    const int in = width + 4;
    // A mat must be plain in one colour on all four sides, both at the ring's inner edge and four
    // lines further in.
    const std::optional<QRgb> sides[] = {plainColour(face, true, width), plainColour(face, true, face.width() - 1 - width),
                                         plainColour(face, false, width), plainColour(face, false, face.height() - 1 - width),
                                         plainColour(face, true, in), plainColour(face, true, face.width() - 1 - in),
                                         plainColour(face, false, in), plainColour(face, false, face.height() - 1 - in)};
    // When sides[0] is not plain, the first element already fails, so no empty optional is read.
    if (std::all_of(std::begin(sides), std::end(sides), [&](const auto &c) { return c && near(*c, *sides[0]); }))
        mat = sides[0];
    // The ring itself, corners and all; then a mat, through its colour and lines.
    QVector<bool> seen(face.width() * face.height(), false);
    QVector<QPoint> todo;
    int count = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const bool inRing = x < width || y < width || x >= face.width() - width || y >= face.height() - width;
            if (!inRing)
                continue;
            seen[y * face.width() + x] = true;
            ++count;
            // Each ring pixel is counted, but its neighbours are queued only when there is a mat;
            // without one the share is the ring alone.
            if (mat)
                todo << QPoint(x + 1, y) << QPoint(x - 1, y) << QPoint(x, y + 1) << QPoint(x, y - 1);
        }
    }
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (p.x() < 0 || p.y() < 0 || p.x() >= face.width() || p.y() >= face.height())
            continue;
        bool &done = seen[p.y() * face.width() + p.x()];
        // The mat's colour, and the frame's lines drawn on it.
        if (done || !(near(face.pixel(p), *mat) || near(face.pixel(p), *ring)))
            continue;
        done = true;
        ++count;
        todo << p + QPoint(1, 0) << p + QPoint(-1, 0) << p + QPoint(0, 1) << p + QPoint(0, -1);
    }
    // Example: a 10-pixel ring on 350×600 covers 210000 − 330·580 = 18600 pixels, about 8.9 %.
    return double(count) / (face.width() * face.height());
}

double greyDifference(const QImage &a, const QImage &b)
{
    // The result is the mean absolute grey difference, 0 to 255 per pixel; b is read at a's
    // dimensions, so both images must be the same size.
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.convertToFormat(QImage::Format_Grayscale8);
    double total = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col)
            total += std::abs(int(x.constScanLine(row)[col]) - int(y.constScanLine(row)[col]));
    }
    return total / (x.width() * x.height());
}

} // namespace

// Every face is a scene that fills the card: the frame, with any plain margin
// round the picture, takes at most 15 %. And the two decks are drawn each in its own way: no card of one
// looks like the same card of the other at the table's size.
TEST(ShippedData, ScenesFillTheCardsAndTheDecksDiffer)
{
    const QByteArray base = qgetenv("SORVEL_SHIPPED_BASE");
    if (base.isEmpty())
        GTEST_SKIP() << "run through ctest";
    const DataFolders folders(QString::fromUtf8(base));
    for (int n = 0; n < 79; ++n) {
        QImage small[2];
        int i = 0;
        for (const char *deck : {"Velmora", "Amberlune"}) {
            // Card 78 exists only in Amberlune, so Velmora's slot is skipped and no comparison is
            // made for it.
            if (n == 78 && i == 0) {
                ++i;
                continue;
            }
            QImage face;
            ASSERT_TRUE(face.load(folders.cardPicture(deck, n), "JPEG")) << deck << " " << n;
            // Faces are halved before measuring, so the 40-column ring limit covers 80 columns of
            // the full picture.
            face = face.scaled(350, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double frame = frameShare(face);
            EXPECT_LE(frame, 0.15) << deck << " card " << n << ": the frame takes " << frame;
            // Both decks' cards are shrunk to 100×171 before comparing; an average grey difference
            // below 24 counts as the same look.
            small[i++] = face.scaled(100, 171, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (n < 78) {
            EXPECT_GE(greyDifference(small[0], small[1]), 24.0) << "card " << n << " looks the same in both decks";
        }
    }
}

// Cards 8 and 11 of both packs: Strength and Justice under either numbering.
TEST(ShippedData, StrengthAndJusticeTitlesNameTheirOwnCards)
{
    const QByteArray base = qgetenv("SORVEL_SHIPPED_BASE");
    if (base.isEmpty())
        GTEST_SKIP() << "run through ctest";
    const DataFolders folders(QString::fromUtf8(base));
    const struct {
        const char *language;
        // Index 0 is the VIII numbering and index 1 the XI one, matching eleven false and true.
        const char *strength[2]; // VIII, XI
        const char *justice[2];
    } packs[] = {
        {"English", {"VIII. Strength", "XI. Strength"}, {"XI. Justice", "VIII. Justice"}},
        {"Russian", {"VIII. Сила", "XI. Сила"}, {"XI. Справедливость", "VIII. Справедливость"}},
    };
    for (const auto &pack : packs) {
        for (bool eleven : {false, true}) {
            QStringList titles(79, QString());
            setTitles(titles, folders, pack.language, false, eleven, false, QString());
            // Under either numbering, Strength's title names Strength and Justice's names Justice;
            // only the numeral moves.
            EXPECT_EQ(titles[Card::Strength], QString::fromUtf8(pack.strength[eleven])) << pack.language;
            EXPECT_EQ(titles[Card::Justice], QString::fromUtf8(pack.justice[eleven])) << pack.language;
        }
    }
}

} // namespace
