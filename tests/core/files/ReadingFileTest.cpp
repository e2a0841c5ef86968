/*
 * Tests reading files end to end through ReadingEngine on a scripted table. The areas covered are
 * saving and reopening a dealt reading, the old format without a deck-size line, the marker and
 * spread-name matching rules, code pages of names and comments, and reconciling a saved deck size
 * with the current deck options. Other tests cover spreads with more or fewer positions than
 * saved, damaged files, very long comments, line-end and display conversion, block reading,
 * proposed file names, and writes that fail. Table deals readings by clicking deck slots, while
 * readingOf, oldFormat and fullBody build file bytes directly so each line can be varied.
 */
#include "core/reading/ScriptScreen.h"
#include "TestSupport.h"

#include "core/cards/CardNumbers.h"

#include "core/session/Session.h"
#include "core/files/FileIO.h"
#include "core/cards/CardText.h"
#include "core/files/LineEnds.h"
#include "core/files/ReadingFile.h"
#include "core/files/StoredBytes.h"
#include "core/common/Random.h"
#include "core/reading/ReadingEngine.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <csignal>
#include <sys/resource.h>

namespace {

// A scripted table whose setup writes two spreads. With extraCard it also writes a picture for
// card 78 into the Velmora deck, which is how a 79th card becomes available to the session.
struct Table : ScriptedTable {
    explicit Table(bool extraCard = false)
        : ScriptedTable([extraCard](const TempBase &base) {
            writeSpread(base, "Three Cards", {"past", "present", "future"});
            writeSpread(base, "Pair", {"Syou", "them", "bond"});
            if (extraCard)
                base.write("Pics/Velmora/78.jpg", makeJpeg(4, 4));
        })
    {
    }

    // A complete reading, dealt by clicks on the fan.
    void deal(const QString &spread, int significator = 12)
    {
        reading.spreadName = spread;
        // The significator prompt is answered with the given card, upright.
        screen.cardAnswers = {CardChoice {significator, false}};
        engine.startReading();
        // The first wait during shuffling stops the shuffle, so shuffle() returns. The handler is
        // cleared afterwards so later waits are left alone.
        screen.onWait = [this] {
            if (reading.shuffling())
                engine.stopShuffle();
        };
        engine.shuffle();
        screen.onWait = nullptr;
        if (engine.buttons().cutShown)
            engine.cutDeck();
        // Clicks slots 3, 8, 13 and so on until every position is dealt. Adding one pixel to the
        // slot's corner makes each click land inside that slot.
        for (int slot = 3; reading.dealtCount < reading.spread.positionCount(); slot += 5) {
            const DeckSlot &c = reading.deck[slot];
            engine.tableClicked(ReadingEngine::LeftButton, c.left + 1, c.top + 1);
        }
    }

    // What a reader sees of the reading: spread, cards, orientations, deck order.
    QString snapshot() const
    {
        // The format is "name|size|" then each position as card, "r" if reversed and "^" if face
        // up, then "|" and each deck slot as optional "r" plus card. Two readings compare equal
        // only if all of these agree.
        QString out = reading.spreadName + QStringLiteral("|") + QString::number(reading.deckSize) + "|";
        for (int p = 0; p < reading.spread.positionCount(); ++p)
            out += QStringLiteral("%1%2%3,").arg(reading.positions[p].card).arg(reading.positions[p].reversed ? "r" : "")
                       .arg(reading.positions[p].faceUp ? "^" : "");
        out += "|";
        for (int i = 0; i < reading.deckSize; ++i)
            out += QStringLiteral("%1%2 ").arg(reading.deck[i].reversed ? "r" : "").arg(reading.deck[i].card);
        return out;
    }

    // The cards in play, in card order.
    QVector<int> cardsInPlay() const
    {
        QVector<int> cards;
        for (int i = 0; i < reading.deckSize; ++i)
            cards << reading.deck[i].card;
        // Sorted, so comparisons ignore where in the deck each card lies.
        std::sort(cards.begin(), cards.end());
        return cards;
    }
};

// A reading whose deck lies in reverse order of the cards in play; the second slot reversed.
QByteArray readingOf(int deckSize, const QString &spread = "Three Cards", QVector<int> positions = {0, 1, 2})
{
    QVector<int> numbers;
    QVector<bool> reversed;
    for (int i = 0; i < deckSize; ++i) {
        // A 23-card deck holds 22 majors plus one more. For example, readingOf(23) gives 21, 20,
        // …, 0 and then 78 in slot 22, while readingOf(78) gives 77 down to 0.
        const int majors = deckSize == 23 ? 22 : deckSize;
        numbers << (i < majors ? majors - 1 - i : 78);
        // Only slot 1 is reversed, so a round trip must keep exactly one reversed deck card.
        reversed << (i == 1);
    }
    return ReadingFile::write(deckSize, spread, numbers, reversed, positions, "");
}

TEST(ReadingFileFormat, RoundTripRebuildsTheSameReading)
{
    Table saved;
    saved.session.settings.useReversedCards = true;
    saved.deal("Three Cards");
    ASSERT_TRUE(saved.engine.readingComplete());
    const QString comments = QStringLiteral("First line\r\nSecond line, \xe9t\xe9\r\n");
    const QByteArray bytes = saved.engine.savedReading(comments);
    // The file starts with the marker and holds no zero byte. Zeros end a block when the file is
    // read, as ReadingFileBlocks shows.
    EXPECT_TRUE(bytes.startsWith("!updatedformat!"));
    EXPECT_FALSE(bytes.contains('\0'));

    Table opened;
    opened.engine.openReading(bytes);
    EXPECT_TRUE(opened.screen.messages.isEmpty()) << opened.screen.messages.join(";").toStdString();
    // The opened reading is complete and every card lies face up.
    for (int p = 0; p < 3; ++p)
        saved.reading.positions[p].faceUp = true;
    EXPECT_EQ(opened.snapshot(), saved.snapshot());
    EXPECT_EQ(opened.screen.comments, comments);
    EXPECT_EQ(opened.screen.prompts.last(), "t116");
    EXPECT_TRUE(opened.reading.cardsOnTable());
    EXPECT_EQ(opened.reading.dealtCount, 3);
    EXPECT_EQ(opened.reading.pendingSignificators, 0);
    EXPECT_TRUE(opened.reading.spreadViewToggleEnabled);
    EXPECT_TRUE(opened.engine.readingComplete());
}

TEST(ReadingFileFormat, SignificatorReadingAndEmptyComments)
{
    Table saved;
    saved.deal("Pair");
    // Pair with a significator puts card 12, chosen in deal(), in position 0.
    const QByteArray bytes = saved.engine.savedReading(QString());
    Table opened;
    opened.engine.openReading(bytes);
    EXPECT_EQ(opened.reading.positions[0].card, 12);
    EXPECT_EQ(opened.screen.comments, QString());
}

TEST(ReadingFileFormat, SaveNeedsACompleteReading)
{
    Table t;
    EXPECT_FALSE(t.engine.readingComplete());
    t.reading.spreadName = "Three Cards";
    t.engine.startReading();
    EXPECT_FALSE(t.engine.readingComplete());
}

QByteArray oldFormat(const QString &spread, int positions, const QByteArray &comments)
{
    // The old layout has the spread name first, then 78 deck lines from card 77 down to 0 with an
    // "r" prefix on every third one, then one line per position and the comments. There is no
    // marker and no deck-size line, and the whole body goes through invertStoredBytes.
    QByteArray body = spread.toLatin1() + "\r\n";
    for (int i = 0; i < 78; ++i)
        body += (i % 3 == 0 ? "r" : "") + QByteArray::number(77 - i) + "\r\n";
    for (int k = 0; k < positions; ++k)
        body += QByteArray::number(k) + "\r\n";
    return invertStoredBytes(body + comments);
}

TEST(ReadingFileFormat, OldFormatHasNoDeckSizeLine)
{
    Table t;
    t.engine.openReading(oldFormat("Three Cards", 3, "old note"));
    ASSERT_TRUE(t.screen.messages.isEmpty());
    EXPECT_EQ(t.reading.deckSize, 78);
    EXPECT_EQ(t.reading.deck[0].card, 77);
    EXPECT_TRUE(t.reading.deck[0].reversed);
    EXPECT_EQ(t.reading.positions[2].card, 2);
    // Card 2 is written at index 75, since 77 - 75 = 2, and 75 % 3 == 0 gives it the "r".
    EXPECT_TRUE(t.reading.positions[2].reversed); // card 2 stands reversed in slot 75
    EXPECT_EQ(t.screen.comments, "old note");
}

TEST(ReadingFileFormat, MarkerIsCaseSensitive)
{
    // With the marker in capitals the whole file is taken as the old format: its
    // first line, the marker and the deck size, is the spread's name, which is
    // checked before the deck lines: the spread is not installed.
    QByteArray bytes = readingOf(78);
    // The marker is the first 15 bytes, replaced with the same length in capitals.
    bytes.replace(0, 15, "!UPDATEDFORMAT!");
    Table t;
    t.engine.openReading(bytes, "/readings/upper.reading");
    ASSERT_EQ(t.screen.messages.size(), 1);
    EXPECT_TRUE(t.screen.messages.first().startsWith("t108 '")) << t.screen.messages.first().toStdString();
    EXPECT_TRUE(t.screen.messages.first().endsWith("78'."));
    EXPECT_EQ(t.screen.errorFiles, QStringList {"/readings/upper.reading"});
    EXPECT_FALSE(t.reading.cardsOnTable());
    // A head that lacks the marker's closing "!" yields no value.
    EXPECT_FALSE(ReadingFile::readHead("!updatedformat", "English").has_value());
}

TEST(ReadingFileFormat, AnEmptyFileIsADamagedFileAndIsNamed)
{
    Table t;
    // The second input starts with a zero, so block reading leaves nothing, the same as an empty
    // file.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("\0abc", 4)}) {
        t.screen.messages.clear();
        t.screen.errorFiles.clear();
        t.engine.openReading(bytes, "/readings/empty.reading");
        EXPECT_EQ(t.screen.messages, QStringList {"Could not read from file."});
        EXPECT_EQ(t.screen.errorFiles, QStringList {"/readings/empty.reading"});
    }
    EXPECT_FALSE(t.reading.cardsOnTable());
}

TEST(ReadingFileFormat, SpreadNameMatchesWithoutAsciiCase)
{
    Table t;
    t.engine.openReading(readingOf(78, "three CARDS", {4, 5, 6}));
    EXPECT_TRUE(t.screen.messages.isEmpty());
    EXPECT_EQ(t.reading.positions[1].card, 5);
    EXPECT_EQ(t.reading.spreadName, "three CARDS");
    // Case is ignored only for ASCII letters, so a Cyrillic name differing only in case finds no
    // spread.
    EXPECT_FALSE(ReadingFile::findSpread({QString::fromUtf8("Вопрос")}, QString::fromUtf8("вопрос").toUtf8()));
}

TEST(ReadingFileFormat, ReadingsOfRenamedSpreadsFindTheirNewNames)
{
    const QStringList names = {"Star", QString::fromUtf8("Прогноз на год"), QString::fromUtf8("Арка из семи карт")};
    // A stored name that differs from every installed one can still be matched to its new name.
    // The result carries the index in the list as well as the installed name.
    const auto yearAhead = ReadingFile::findSpread(names, QString::fromUtf8("Год вперёд").toUtf8());
    ASSERT_TRUE(yearAhead);
    EXPECT_EQ(yearAhead->index, 1);
    EXPECT_EQ(yearAhead->name, QString::fromUtf8("Прогноз на год"));
    // As a Russian reading stores it: in windows-1251.
    const QByteArray ellipse("\xd1\xe5\xec\xe8\xea\xe0\xf0\xf2\xee\xf7\xed\xfb\xe9 \xfd\xeb\xeb\xe8\xef\xf1");
    const auto arch = ReadingFile::findSpread(names, ellipse);
    ASSERT_TRUE(arch);
    EXPECT_EQ(arch->index, 2);
    // Without the renamed spread in the list, the old name finds nothing.
    EXPECT_FALSE(ReadingFile::findSpread({"Star"}, QString::fromUtf8("Год вперёд").toUtf8()));
    // Minor differences in wording are bridged too: "Seven Cards Ellipse" finds the installed
    // "Seven-Card Ellipse".
    const auto sevenCards = ReadingFile::findSpread({"Star", "Seven-Card Ellipse"}, "Seven Cards Ellipse");
    ASSERT_TRUE(sevenCards);
    EXPECT_EQ(sevenCards->name, "Seven-Card Ellipse");
}

TEST(ReadingFileCodePages, NamesAndCommentsReadAndWrittenUnderEitherInterface)
{
    const struct {
        const char *spread;
        const char *comments;
        // Each case is run under both interface languages. The expected name bytes are looked for
        // between line ends in the decoded body.
        QByteArray storedName; // the name's bytes in the file
    } cases[] = {
        {"Été", "Pour l'été", "\xc9t\xe9"},
        {"Café", "", "Caf\xe9"},
        {"Три карты", "Всё будет хорошо", "\xd2\xf0\xe8 \xea\xe0\xf0\xf2\xfb"},
        {"Three Cards", "Über alles", "Three Cards"},
        {"Три карты", "ü and я", "\xd0\xa2\xd1\x80\xd0\xb8 \xd0\xba\xd0\xb0\xd1\x80\xd1\x82\xd1\x8b"}, // no code page holds both
    };
    for (const auto &c : cases) {
        for (const char *language : {"English", "Russian"}) {
            SCOPED_TRACE(std::string(c.spread) + " under " + language);
            const QString spread = QString::fromUtf8(c.spread);
            Table t;
            writeSpread(t.base, spread, {"a", "b", "c"});
            t.session.spreadNames << spread;
            t.session.settings.language = language;
            QVector<int> cards;
            QVector<bool> reversed(78, false);
            for (int i = 0; i < 78; ++i)
                cards << i;
            const QByteArray bytes = ReadingFile::write(78, spread, cards, reversed, {0, 1, 2}, QString::fromUtf8(c.comments));
            // mid(15) skips the marker, and invertStoredBytes turns the rest back into plain
            // lines.
            EXPECT_TRUE(invertStoredBytes(bytes.mid(15)).contains("\r\n" + c.storedName + "\r\n"));
            t.engine.openReading(bytes);
            EXPECT_TRUE(t.screen.messages.isEmpty()) << t.screen.messages.join(";").toStdString();
            EXPECT_EQ(t.reading.spreadName, spread);
            EXPECT_EQ(t.screen.comments, QString::fromUtf8(c.comments));
        }
    }
}

TEST(ReadingFileCodePages, AShortWesternNameFromAnOlderFileMatchesUnderAnyInterface)
{
    // One short name and no comments: too little text to tell the code page, so
    // the name is matched under every reading of its bytes.
    for (const char *language : {"English", "Russian"}) {
        Table t;
        const QString spread = QString::fromUtf8("Été");
        writeSpread(t.base, spread, {"a", "b", "c"});
        t.session.spreadNames << spread;
        t.session.settings.language = language;
        // This body has the deck-size line but stores the name as single bytes, followed only by
        // deck and position lines with no comments.
        QByteArray body = "78\r\n\xc9t\xe9\r\n";
        for (int i = 0; i < 78; ++i)
            body += QByteArray::number(i) + "\r\n";
        body += "0\r\n1\r\n2\r\n";
        t.engine.openReading(ReadingFile::Marker + invertStoredBytes(body));
        EXPECT_TRUE(t.screen.messages.isEmpty()) << language << t.screen.messages.join(";").toStdString();
        EXPECT_EQ(t.reading.spreadName, spread) << language;
    }
}

TEST(DeckSizeReconciled, MajorsReadingOnAFullDeckAndBack)
{
    Table majors;
    // Opening a 22-card reading switches on majors-only and reports at least one option change to
    // the screen.
    majors.engine.openReading(readingOf(22));
    EXPECT_EQ(majors.reading.deckSize, 22);
    EXPECT_TRUE(majors.session.settings.majorArcanaOnly);
    EXPECT_GE(majors.screen.optionChanges, 1);

    Table full;
    full.session.settings.majorArcanaOnly = true;
    full.engine.openReading(readingOf(78));
    EXPECT_EQ(full.reading.deckSize, 78);
    EXPECT_FALSE(full.session.settings.majorArcanaOnly);

    Table extra(true);
    extra.engine.openReading(readingOf(78));
    // With the 79th card available, a 78-card reading grows to 79. Card 78 is appended upright in
    // slot 78, after the saved cards that end with 0 in slot 77.
    EXPECT_EQ(extra.reading.deckSize, 79);
    EXPECT_EQ(extra.reading.deck[77].card, 0);
    EXPECT_EQ(extra.reading.deck[78].card, 78);
    EXPECT_FALSE(extra.reading.deck[78].reversed);

    Table extraMajors(true);
    extraMajors.engine.openReading(readingOf(22));
    // The majors-only reading grows the same way, from 22 to 23, with card 78 in slot 22.
    EXPECT_EQ(extraMajors.reading.deckSize, 23);
    EXPECT_EQ(extraMajors.reading.deck[22].card, 78);
}

TEST(DeckSizeReconciled, ACourtSignificatorOfAMajorsReadingKeepsASlotOfItsOwn)
{
    // Only the Major Arcana are in play: the court card chosen as significator is
    // none of them, so it lies apart from them and the fan keeps all 22.
    QVector<int> majors;
    for (int c = 0; c < 22; ++c)
        majors << c;
    Table saved;
    saved.session.settings.majorArcanaOnly = true;
    // The significator 46 is above every major card number, so it is no card of the 22 in play.
    saved.deal("Pair", 46);
    ASSERT_EQ(saved.reading.deckSize, 22);
    EXPECT_EQ(saved.reading.positions[0].card, 46);
    EXPECT_EQ(saved.cardsInPlay(), majors);
    const QByteArray bytes = saved.engine.savedReading(QString());

    // Opened, the card goes to the spare slot after the cards in play.
    Table opened;
    opened.engine.openReading(bytes);
    ASSERT_TRUE(opened.screen.messages.isEmpty()) << opened.screen.messages.join(";").toStdString();
    EXPECT_EQ(opened.reading.deckSize, 22);
    // Slot 22 lies past the 22 cards in play. The significator is put there, marked as lying in
    // position 0.
    EXPECT_EQ(opened.reading.deck[22].card, 46);
    EXPECT_EQ(opened.reading.deck[22].position, 0);
    EXPECT_EQ(opened.cardsInPlay(), majors);
    for (int p = 0; p < 3; ++p)
        saved.reading.positions[p].faceUp = true;
    EXPECT_EQ(opened.snapshot(), saved.snapshot());
    // Saving the opened reading must reproduce the original bytes exactly.
    EXPECT_TRUE(opened.engine.savedReading(QString()) == bytes) << "saved again, the reading differs";
}

// Options changed while a reading is under way, at each of its stages, never
// leave a saved reading that Open refuses, nor a fan that mixes two decks.
TEST(DeckSizeReconciled, OptionsChangedDuringAReadingLeaveOneThatOpens)
{
    enum class Stage { Significators, Shuffle, Cut, Deal };
    struct Change {
        const char *name;
        bool extraCardBefore;
        std::function<void(Table &)> apply;
    };
    // As the deck dialog does: a reading that holds a card the new deck lacks keeps its deck.
    auto chooseDeck = [](Table &t, bool hasExtraCard) {
        // readingFitsDeck refuses a deck lacking a card the reading holds, and then nothing is
        // changed.
        if (!t.engine.readingFitsDeck(hasExtraCard))
            return;
        t.session.hasExtraCard = hasExtraCard;
        t.engine.deckChanged();
    };
    const Change changes[] = {
        {"deck without the 79th card", true, [&](Table &t) { chooseDeck(t, false); }},
        {"deck with the 79th card", false, [&](Table &t) { chooseDeck(t, true); }},
        {"major arcana only off",
         true,
         [](Table &t) { t.session.settings.majorArcanaOnly = !t.session.settings.majorArcanaOnly; }},
        {"reversed cards on",
         true,
         [](Table &t) { t.session.settings.useReversedCards = !t.session.settings.useReversedCards; }},
        {"language",
         true,
         [](Table &t) {
             t.session.settings.language = QStringLiteral("Russian");
             t.engine.refreshPrompt();
         }},
    };
    // Five changes at four stages give twenty readings, each on a fresh table with the 79th card's
    // picture present.
    for (const Change &change : changes) {
        for (Stage stage : {Stage::Significators, Stage::Shuffle, Stage::Cut, Stage::Deal}) {
            SCOPED_TRACE(std::string(change.name) + " at stage " + std::to_string(int(stage)));
            Table t(true);
            t.session.hasExtraCard = change.extraCardBefore;
            t.session.settings.majorArcanaOnly = true;
            t.reading.spreadName = QStringLiteral("Pair");
            bool applied = false;
            // onWait can fire many times during one stage, and applied keeps the change to a
            // single application.
            auto applyOnce = [&] {
                if (!applied)
                    change.apply(t);
                applied = true;
            };
            t.screen.cardAnswers = {CardChoice {46, false}};
            t.screen.onWait = [&] {
                const ReadingPhase phase = t.reading.phase;
                if (stage == Stage::Significators && phase == ReadingPhase::ChoosingSignificators)
                    applyOnce();
                // Shuffling is stopped after two frames, so a Shuffle-stage change falls inside
                // the shuffle itself.
                if (phase == ReadingPhase::Shuffling && t.screen.shuffleFrames >= 2) {
                    if (stage == Stage::Shuffle)
                        applyOnce();
                    t.engine.stopShuffle();
                }
            };
            t.engine.startReading();
            t.engine.shuffle();
            if (stage == Stage::Cut)
                applyOnce();
            if (t.engine.buttons().cutShown)
                t.engine.cutDeck();
            t.screen.onWait = nullptr;
            ASSERT_TRUE(t.reading.cardsOnTable());
            if (stage == Stage::Deal)
                applyOnce();
            for (int slot = 3; t.reading.dealtCount < t.reading.spread.positionCount(); slot += 5) {
                // Taking the slot modulo deckSize keeps each click on a real slot whatever deck
                // size the change left.
                const DeckSlot &c = t.reading.deck[slot % t.reading.deckSize];
                t.engine.tableClicked(ReadingEngine::LeftButton, c.left + 1, c.top + 1);
            }
            ASSERT_TRUE(t.engine.readingComplete());

            // The fan holds the cards of one deck, each once.
            QVector<int> cards = t.cardsInPlay();
            // The list is sorted, so any card held twice shows up as two equal neighbours.
            EXPECT_EQ(std::adjacent_find(cards.begin(), cards.end()), cards.end());
            // A deck that does not play the extra card must not hold it. A majors-only deck may
            // hold only majors and the extra card.
            if (!Card::deckPlaysExtraCard(t.reading.deckSize)) {
                EXPECT_FALSE(cards.contains(Card::ExtraCard));
            }
            for (int card : std::as_const(cards)) {
                EXPECT_TRUE(card < Card::MajorArcanaCount || card == Card::ExtraCard
                            || !Card::isMajorArcanaDeck(t.reading.deckSize))
                    << card;
            }

            // Opened with the options as they are now.
            Table opened(true);
            opened.session.hasExtraCard = t.session.hasExtraCard;
            opened.session.settings.majorArcanaOnly = t.session.settings.majorArcanaOnly;
            opened.engine.openReading(t.engine.savedReading(QString()));
            EXPECT_EQ(opened.screen.errors, 0) << opened.screen.messages.join(";").toStdString();
            EXPECT_EQ(opened.screen.deckWarnings, 0);
            EXPECT_TRUE(opened.reading.cardsOnTable());
        }
    }
}

TEST(DeckSizeReconciled, SeventyNineCardReadingNeedsTheDeck)
{
    Table t;
    const QString before = t.snapshot();
    // A 23-card reading needs the 79th card, which this table lacks. Opening it gives one deck
    // warning and leaves the table untouched.
    t.engine.openReading(readingOf(23));
    EXPECT_EQ(t.screen.deckWarnings, 1);
    EXPECT_EQ(t.snapshot(), before);

    Table withDeck(true);
    QVector<int> numbers;
    QVector<bool> reversed;
    for (int i = 0; i < 79; ++i) {
        numbers << 78 - i;
        reversed << false;
    }
    // Deck slots hold 78 down to 0, and position 0 takes card 78.
    withDeck.engine.openReading(ReadingFile::write(79, "Three Cards", numbers, reversed, {78, 0, 1}, ""));
    EXPECT_EQ(withDeck.screen.deckWarnings, 0);
    EXPECT_EQ(withDeck.reading.deckSize, 79);
    EXPECT_EQ(withDeck.reading.positions[0].card, 78);
}

TEST(PositionCount, MoreOrFewerPositionsThanSaved)
{
    // Saved with three positions, opened against a spread of two: the third line joins the comments.
    Table fewer;
    // Overwrites the two-spread setup's Three Cards with only two positions.
    writeSpread(fewer.base, "Three Cards", {"past", "present"});
    fewer.engine.openReading(readingOf(78, "Three Cards", {4, 5, 6}));
    EXPECT_TRUE(fewer.screen.messages.isEmpty());
    EXPECT_EQ(fewer.reading.spread.positionCount(), 2);
    // The third position line, "6" and its line end, becomes the start of the comments.
    EXPECT_EQ(fewer.screen.comments, "6\r\n");

    // Opened against a spread of four: the fourth position's card comes from the comments.
    Table more;
    writeSpread(more.base, "Three Cards", {"a", "b", "c", "d"});
    QVector<int> numbers;
    QVector<bool> reversed;
    for (int i = 0; i < 78; ++i) {
        numbers << i;
        reversed << false;
    }
    // The comments begin with "9" and a line end, which supplies the fourth position's card, and
    // what follows stays as comments.
    more.engine.openReading(ReadingFile::write(78, "Three Cards", numbers, reversed, {4, 5, 6}, "9\r\nnote"));
    EXPECT_TRUE(more.screen.messages.isEmpty());
    EXPECT_EQ(more.reading.positions[3].card, 9);
    EXPECT_EQ(more.screen.comments, "note");
}

struct DamagedCase {
    const char *name;
    std::function<QByteArray()> bytes;
    const char *message;
};

class DamagedReading : public ::testing::TestWithParam<DamagedCase> {};

QByteArray updated(const QByteArray &body) { return "!updatedformat!" + invertStoredBytes(body); }

// The defaults build a well-formed 78-card body with cards 0 to 77. Each damaged case below
// changes one part of it.
QByteArray fullBody(const QByteArray &deckSizeLine = "78", int deckLines = 78, const QByteArray &positions = "0\r\n1\r\n2\r\n")
{
    QByteArray body = deckSizeLine + "\r\nThree Cards\r\n";
    for (int i = 0; i < deckLines; ++i)
        body += QByteArray::number(i % 79) + "\r\n";
    return body + positions;
}

TEST_P(DamagedReading, LeavesTheTableAsItWas)
{
    Table t;
    // A reading is dealt first, so the test can show that a failed open changes neither the table
    // nor the prompts.
    t.deal("Pair");
    const QString before = t.snapshot();
    const int prompts = int(t.screen.prompts.size());
    t.engine.openReading(GetParam().bytes());
    EXPECT_EQ(t.snapshot(), before);
    EXPECT_EQ(t.screen.prompts.size(), prompts);
    ASSERT_EQ(t.screen.messages.size(), 1);
    EXPECT_EQ(t.screen.messages.first(), QString::fromUtf8(GetParam().message));
}

const DamagedCase damagedCases[] = {
    {"deck_size_not_a_number", [] { return updated(fullBody("many")); }, "Could not read from file."},
    {"deck_size_above_79", [] { return updated(fullBody("80", 80)); }, "Could not read from file."},
    {"deck_size_not_a_deck", [] { return updated(fullBody("40", 40)); }, "Could not read from file."},
    {"deck_line_not_a_number", [] { return updated(fullBody().replace("\r\n5\r\n", "\r\nfive\r\n")); },
     "Could not read from file."},
    {"card_outside_the_deck", [] { return updated(fullBody().replace("\r\n5\r\n", "\r\n95\r\n")); },
     "Could not read from file."},
    {"line_without_cr", [] { return updated("78\r\nThree Cards\r\n1\r\n2"); }, "Could not read from file."},
    {"too_few_position_lines", [] { return updated(fullBody("78", 78, "0\r\n1\r\n")); }, "Could not read from file."},
    {"position_not_a_number", [] { return updated(fullBody("78", 78, "0\r\nx\r\n2\r\n")); }, "Could not read from file."},
    {"position_card_above_78", [] { return updated(fullBody("78", 78, "0\r\n1\r\n79\r\n")); }, "Could not read from file."},
    {"spread_not_installed", [] { return updated(fullBody().replace("Three Cards", "Nine Stars")); },
     "t108 'Nine Stars'."},
};

// Each instance is named after its case, so a failure shows which damage it was.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedReading, ::testing::ValuesIn(damagedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DamagedReadingNoSpareSlot, SeventyNineCardsAndAPositionCardInNoSlot)
{
    Table t(true);
    QVector<int> numbers;
    QVector<bool> reversed;
    for (int i = 0; i < 79; ++i) {
        // Card 5 is held by no slot, yet position 0 names it. A 79-card deck leaves no spare slot
        // to put it in, so the open is refused.
        numbers << (i == 5 ? 6 : i); // card 5 missing, card 6 twice
        reversed << false;
    }
    t.engine.openReading(ReadingFile::write(79, "Three Cards", numbers, reversed, {5, 1, 2}, ""));
    EXPECT_EQ(t.screen.messages, QStringList {"Could not read from file."});
    EXPECT_FALSE(t.reading.cardsOnTable());
}

TEST(ReadingFileComments, MegabytesOfCommentsOpenWithTheirLineBreaks)
{
    Table t;
    QString comments;
    // 200000 lines of the form "line N" plus CR LF make about 2.6 million characters.
    for (int i = 0; i < 200000; ++i)
        comments += QStringLiteral("line %1\r\n").arg(i);
    QVector<int> cards;
    for (int i = 0; i < 78; ++i)
        cards << i;
    t.engine.openReading(ReadingFile::write(78, "Three Cards", cards, QVector<bool>(78), {0, 1, 2}, comments));
    ASSERT_TRUE(t.screen.messages.isEmpty());
    // An equal size shows every CR LF kept and nothing cut off.
    EXPECT_EQ(t.screen.comments.size(), comments.size());
}

TEST(LineEnds, CrLfAndCrBecomeLfAndBack)
{
    const struct {
        const char *file;
        const char *edited;
    } cases[] = {
        {"a\r\nb", "a\nb"}, {"a\rb", "a\nb"}, {"a\r\r\nb", "a\n\nb"}, {"\r\n", "\n"}, {"", ""}, {"a\nb", "a\nb"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toLf(QString::fromLatin1(c.file)), QString::fromLatin1(c.edited)) << c.file;
    EXPECT_EQ(toCrLf("a\nb\n"), "a\r\nb\r\n");
}

// What is shown or printed ends at the first NUL, and no line is longer than any
// real text: a megabyte in one line, or a megabyte of NULs, shows at once.
TEST(LineEnds, ShownTextsEndAtNulAndLongLinesAreBroken)
{
    // The length of 12 keeps the zero character, and everything after it is dropped.
    EXPECT_EQ(displayableText(QString::fromLatin1("shown\0hidden", 12)), "shown");
    EXPECT_EQ(displayableText(QString(1 << 20, QChar(0))), "");
    EXPECT_EQ(displayableText("a\r\nb"), "a\r\nb");
    auto longest = [](const QString &text) {
        qsizetype longest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            longest = std::max(longest, line.size());
        return longest;
    };
    const QString word(1 << 20, QLatin1Char('w'));
    const QString shownWord = displayableText(word);
    EXPECT_LE(longest(shownWord), MaxLineLength);
    // Removing the inserted line breaks gives back the original word, so only breaks were added.
    EXPECT_EQ(QString(shownWord).remove(QLatin1Char('\n')), word); // nothing lost
    QString sentence;
    while (sentence.size() < (1 << 20))
        sentence += QStringLiteral("a few words ");
    const QString shownSentence = displayableText(sentence);
    EXPECT_LE(longest(shownSentence), MaxLineLength);
    // Turning the breaks back into blanks restores the sentence, so each break replaced a blank.
    EXPECT_EQ(QString(shownSentence).replace(QLatin1Char('\n'), QLatin1Char(' ')), sentence); // broken at blanks
    EXPECT_EQ(textForEditing(QStringLiteral("x\r\ny")), "x\ny");
}

TEST(ReadingFileBlocks, EachBlockEndsAtItsFirstZero)
{
    QByteArray raw(2048, 'a');
    raw[10] = '\0';
    raw += QByteArray("bc\0d", 4);
    // The first 2048 bytes give only their 10 'a's before the zero, and the next block gives "bc".
    // Each block is cut at its own zero.
    EXPECT_EQ(ReadingFile::readBlocks(raw), QByteArray(10, 'a') + "bc");
    Table t;
    t.engine.openReading(QByteArray(5, '\0'));
    EXPECT_EQ(t.screen.messages, QStringList {"Could not read from file."}); // nothing to read: damaged
}

TEST(ProposedName, DateSpreadAndTheAmberluneDeck)
{
    // Slashes or backslashes in the date become dots. The flag puts "-Amberlune-" between the date
    // and the spread in place of "-".
    EXPECT_EQ(ReadingFile::proposedName("12/7/2026", "Three Cards", false), "12.7.2026 - Three Cards");
    EXPECT_EQ(ReadingFile::proposedName("12\\7\\26", "Cross", true), "12.7.26 -Amberlune- Cross");
}

// A device whose every write fails, as a full disk does.
class FailingDevice : public QIODevice {
protected:
    // Returning -1 reports failure for every read and write.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};

TEST(SavingFails, FailuresAreReportedAndTheEarlierFileStaysWhole)
{
    FailingDevice device;
    device.open(QIODevice::WriteOnly);
    EXPECT_FALSE(FileIO::writeAll(device, "reading"));

    // A file size limit makes the write fail, as a full disk would; the
    // payloads are larger than any buffer and smaller than every buffer.
    for (const qsizetype size : {qsizetype(100000), qsizetype(300)}) {
        TempBase base;
        const QString path = base.file("Saved/old.reading");
        base.write("Saved/old.reading", "the earlier reading");
        bool written = true;
        {
            // The limit lives only inside the braces, so the file is read back without it.
            FileSizeLimit limit(100);
            written = FileIO::writeWholeFile(path, QByteArray(size, 'x'));
        }
        EXPECT_FALSE(written) << size;
        EXPECT_EQ(readTestFile(path), "the earlier reading") << size;
        // A new file is not left behind empty either.
        {
            FileSizeLimit limit(100);
            written = FileIO::writeWholeFile(base.file("Saved/new.reading"), QByteArray(size, 'x'));
        }
        EXPECT_FALSE(written) << size;
        // A failed write of a new file leaves no file behind.
        EXPECT_FALSE(QFile::exists(base.file("Saved/new.reading"))) << size;
    }
}

TEST(SavingFails, ACommitThatFailsIsReportedAndTheEarlierFileStaysWhole)
{
    // Every byte written, the last step can still fail: here the folder moves
    // away before the new file takes the old one's name.
    TempBase base;
    base.write("Saved/old.reading", "the earlier reading");
    QSaveFile file(base.file("Saved/old.reading"));
    ASSERT_TRUE(FileIO::openForWriting(file));
    ASSERT_TRUE(FileIO::writeAll(file, "the new reading"));
    // Renaming the folder after everything is written makes the final commit in finish fail.
    ASSERT_TRUE(QDir().rename(base.file("Saved"), base.file("Moved")));
    EXPECT_FALSE(FileIO::finish(file, true));
    // The earlier content is intact under the folder's new name, so the failed commit replaced
    // nothing.
    EXPECT_EQ(readTestFile(base.file("Moved/old.reading")), "the earlier reading");
}

} // namespace
