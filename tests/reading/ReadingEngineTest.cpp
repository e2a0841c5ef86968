/*
 * Tests the reading engine against a scripted screen. Each Reading writes a spread into a
 * temporary base, starts the engine, and drives it through its button and mouse handlers. The
 * screen records prompts, card requests, card views, messages and waits, and answers card requests
 * from a prepared list. After each step the engine's state is inspected directly. Free functions
 * for cut order, the cut point, dealing, selection lists, card-view picture sizes and saving card
 * texts are checked with fixed inputs and pinned random seeds.
 */
#include "ScriptScreen.h"
#include "TestSupport.h"

#include "app/AppState.h"
#include "app/FileIO.h"
#include "reading/CardText.h"
#include "reading/Random.h"
#include "reading/ReadingEngine.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {


struct Reading : ScriptedTable {
    // startReading works on the spread named by currentSpread, so the file and the name are set
    // first. Any significator requests are answered during this call.
    void start(const QString &spread, const QStringList &positions)
    {
        writeSpread(base, spread, positions);
        state.currentSpread = spread;
        engine.startReading();
    }
    // Shuffle for a few frames, stop, and cut at the middle of the pile.
    void shuffleAndCut(int frames = 3)
    {
        int seen = 0;
        // The hook runs at each wait the engine makes. Once frames waits have passed while the
        // deck is shuffling, it presses stop, and that is what ends the shuffle started on the
        // next line.
        screen.onWait = [&] {
            if (++seen >= frames && state.shuffling)
                engine.SpeedButton2Click();
        };
        engine.SpeedButton1Click();
        // Cleared before returning, because the hook refers to the local seen, which ends with
        // this call.
        screen.onWait = nullptr;
        // When the cut option is off no cut is offered, since stopping has already laid the cards
        // out.
        if (state.cutVisible)
            engine.SpeedButton3Click();
    }
    // Returns the deck index of a card number, or -1 when the card is not in the first deckSize
    // slots.
    int slotOf(int card) const
    {
        for (int i = 0; i < state.deckSize; ++i)
            if (state.deck[i].number == card)
                return i;
        return -1;
    }
    void clickSlot(int slot)
    {
        const TCard &c = state.deck[slot];
        // Clicks a point one pixel inside the card's top-left corner.
        engine.FormMouseDown(ReadingEngine::LeftButton, c.left + 1, c.top + 1);
    }
};

TEST(CutOrder, ThreePilesAndOnePile)
{
    const QVector<int> ten {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Cutting ten cards at 4 gives a first pile of 0–3, and the remaining six split into 4–6 and
    // 7–9, stacked last pile first. One pile simply rotates to start at the cut. For 78 cards cut
    // at 31, the piles are 0–30, then 31–54 and 55–77.
    EXPECT_EQ(threePileOrder(ten, 4), (QVector<int> {7, 8, 9, 4, 5, 6, 0, 1, 2, 3}));
    EXPECT_EQ(onePileOrder(ten, 4), (QVector<int> {4, 5, 6, 7, 8, 9, 0, 1, 2, 3}));

    QVector<int> deck(78);
    for (int i = 0; i < 78; ++i)
        deck[i] = i;
    const QVector<int> three = threePileOrder(deck, 31);
    QVector<int> expected;
    for (int i = 55; i <= 77; ++i)
        expected << i;
    for (int i = 31; i <= 54; ++i)
        expected << i;
    for (int i = 0; i <= 30; ++i)
        expected << i;
    EXPECT_EQ(three, expected);
    const QVector<int> one = onePileOrder(deck, 31);
    EXPECT_EQ(one.first(), 31);
    EXPECT_EQ(one.last(), 30);
}

TEST(CutPoint, BothEdgesOfThePile)
{
    // Left edge: q = 1; right end (x = W2 + 105): q = 182 * 78 / 196 + 1 = 73; "Cut deck": 31.
    for (auto [x, q] : {std::pair {960 - 77, 1}, std::pair {960 + 105, 73}, std::pair {960, 31}}) {
        // Each point gets a fresh reading with three-pile cutting off, stopped at its first wait
        // so that a cut is awaited.
        Reading r;
        r.state.settings.cut3Piles = false;
        r.start("Plain", {"a", "b"});
        r.screen.onWait = [&r] { r.engine.SpeedButton2Click(); };
        r.engine.SpeedButton1Click();
        r.screen.onWait = nullptr;
        ASSERT_TRUE(r.state.cutVisible);
        // Read before the click: slot q holds the card the cut must bring to the top.
        const int firstAfterCut = r.state.deck[q].number;
        r.engine.FormMouseDown(ReadingEngine::LeftButton, x, 540);
        ASSERT_TRUE(r.state.cardsOnTable);
        EXPECT_EQ(r.state.deck[0].number, firstAfterCut) << x;
    }
}

TEST(Reading, DealsInOrderWithPrompts)
{
    Reading r;
    r.start("Five", {"one", "two", "three", "four", "five"});
    // Before shuffling, the ready state shows the shuffle button.
    ASSERT_TRUE(r.state.shuffleVisible);
    r.shuffleAndCut();
    ASSERT_TRUE(r.state.cardsOnTable);
    EXPECT_EQ(r.screen.prompts.last(), "t66\r\none");
    QStringList expected {"t67\r\ntwo", "t68\r\nthree", "t694t70\r\nfour", "t695t70\r\nfive", "t65"};
    for (int k = 0; k < 5; ++k) {
        // Slots 10, 17, 24, 31 and 38 are taken. Each card goes face down into the next position,
        // and its slot moves to left = -100, off the table.
        const int slot = 10 + k * 7;
        const int card = r.state.deck[slot].number;
        r.clickSlot(slot);
        EXPECT_EQ(r.state.spread.cardOf[k], card);
        EXPECT_TRUE(r.state.spread.filled[k]);
        EXPECT_FALSE(r.state.spread.faceUp[k]);
        EXPECT_EQ(r.state.deck[slot].left, -100);
        EXPECT_EQ(r.screen.prompts.last(), expected[k]);
    }
    EXPECT_EQ(r.state.drawnCount, 5);
    // A taken card is off the table: clicking its place takes nothing more.
    const QString before = r.screen.prompts.last();
    r.engine.FormMouseDown(ReadingEngine::LeftButton, 5, 5);
    EXPECT_EQ(r.screen.prompts.last(), before);
}

TEST(Reading, AdditionalCardOnlyAfterATurn)
{
    Reading r;
    r.start("One", {"answer"});
    r.shuffleAndCut();
    // One draw completes the one-position spread.
    r.clickSlot(40);
    ASSERT_EQ(r.state.drawnCount, 1);
    // Complete, nothing turned: the fan takes no clicks.
    r.clickSlot(20);
    EXPECT_EQ(r.state.additionalCard, -1);
    // OpenPosition turns the face-down card, and only after that does a fan click give an
    // additional card.
    r.engine.OpenPosition(0);
    EXPECT_TRUE(r.state.cardTurned);
    EXPECT_EQ(r.screen.shownFaces, QList<int> {0});
    const int card = r.state.deck[20].number;
    r.clickSlot(20);
    EXPECT_EQ(r.state.additionalCard, card);
    EXPECT_TRUE(r.screen.additionalShown);
    EXPECT_EQ(r.state.drawnCount, 1);
    // The second click on the turned card opens the card view.
    r.engine.OpenPosition(0);
    ASSERT_EQ(r.screen.cardViews.size(), 1);
    EXPECT_EQ(r.screen.cardViews[0].heading, "answer");
    // AdditClick opens a view of the additional card under its own heading.
    r.engine.AdditClick();
    EXPECT_EQ(r.screen.cardViews.last().heading, "t74");
    EXPECT_EQ(r.screen.cardViews.last().card, card);

    // A new reading starts without the old additional card.
    r.start("One", {"answer"});
    EXPECT_FALSE(r.screen.additionalShown);
    const int views = int(r.screen.cardViews.size());
    r.engine.AdditClick();
    EXPECT_EQ(r.screen.cardViews.size(), views);
}

TEST(Reading, TwoSignificatorsAreChosenFirstAndLeaveTheFanEnds)
{
    Reading r;
    // The two requests are answered in order: 21 reversed, then 34 upright.
    r.screen.cardAnswers = {CardChoice {21, true}, CardChoice {34, false}};
    r.start("Pair", {"Syou", "Spartner", "bond"});
    ASSERT_EQ(r.screen.cardRequests.size(), 2);
    EXPECT_TRUE(r.screen.cardRequests[0].significator);
    EXPECT_EQ(r.screen.cardRequests[0].caption, "t80 1");
    EXPECT_EQ(r.screen.cardRequests[1].caption, "t80 2");
    EXPECT_EQ(r.state.spread.cardOf[0], 21);
    EXPECT_FALSE(r.state.spread.reversedAt[0]); // a significator lies upright
    EXPECT_TRUE(r.state.spread.faceUp[0]);
    // The second significator is kept as curQuer and not in cardOf.
    EXPECT_EQ(r.state.settings.curQuer, 34);
    EXPECT_EQ(r.state.pendingSignificators, 0);
    EXPECT_EQ(r.screen.waits, 2); // one pause before each choice

    r.shuffleAndCut();
    // After the cut, the two significators sit at the deck's ends, off the table, so no fan click
    // can draw them.
    const int n = r.state.deckSize;
    EXPECT_EQ(r.state.deck[0].number, 21);
    EXPECT_EQ(r.state.deck[0].left, -100);
    EXPECT_EQ(r.state.deck[n - 1].number, 34);
    EXPECT_EQ(r.state.deck[n - 1].left, -100);
    EXPECT_EQ(r.screen.prompts.last(), "t66\r\nbond");
    // The first drawn card goes to position 2, the first ordinary one.
    r.clickSlot(5);
    EXPECT_EQ(r.state.spread.cardOf[2], r.state.deck[5].number);
}

TEST(Reading, CancelledSignificatorLeavesTheTableIdle)
{
    Reading r;
    // With no scripted answer the significator request is cancelled, and neither shuffle nor stop
    // is offered.
    r.start("Q", {"Syou", "answer"});
    EXPECT_FALSE(r.state.shuffleVisible);
    EXPECT_FALSE(r.state.stopVisible);
    r.engine.FormMouseDown(ReadingEngine::LeftButton, 500, 500);
    EXPECT_EQ(r.screen.newReadingRequests, 1);
}

TEST(Reading, ACardAlreadyInTheSpreadIsRefused)
{
    Reading r;
    // Card 5 is refused the second time with one message. A third request follows, and 6 fills
    // position 1.
    r.screen.cardAnswers = {CardChoice {5, false}, CardChoice {5, false}, CardChoice {6, false}};
    r.start("Pair", {"Sa", "Sb", "c"});
    EXPECT_EQ(r.screen.messages, QStringList {"t79"});
    EXPECT_EQ(r.screen.cardRequests.size(), 3);
    EXPECT_EQ(r.state.spread.cardOf[1], 6);
}

TEST(Reading, OnlySignificatorsCompletesTheSpread)
{
    Reading r;
    r.screen.cardAnswers = {CardChoice {3, false}};
    // A spread with only one significator is complete as soon as it is chosen.
    r.start("Me", {"Sme"});
    EXPECT_EQ(r.screen.prompts.last(), "Spread completed");
    EXPECT_EQ(r.state.drawnCount, 1);
}

TEST(Reading, SignificatorCourtCardWhileMajorsOnlyTakesTheLastSlot)
{
    Reading r;
    // With majors only the deck has 22 cards, yet a significator from outside them, 46, is still
    // accepted.
    r.state.settings.majorOnly = true;
    r.screen.cardAnswers = {CardChoice {46, false}};
    r.start("Q", {"Syou", "answer"});
    EXPECT_EQ(r.state.deckSize, 22);
    EXPECT_EQ(r.state.spread.cardOf[0], 46);
}

// setUp drives the engine and check asserts; name becomes the test's suffix through the
// instantiation's name function.
struct MouseCase {
    const char *name;
    std::function<void(Reading &)> setUp;
    std::function<void(Reading &)> check;
};

class MouseRules : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseRules, FirstMatchingRuleApplies)
{
    Reading r;
    GetParam().setUp(r);
    GetParam().check(r);
}

const MouseCase mouseCases[] = {
    {"right_button_does_nothing",
     [](Reading &r) {
         r.start("A", {"a"});
         // A button value of 2 starts no shuffle.
         r.engine.FormMouseDown(2, 960, 540);
     },
     [](Reading &r) { EXPECT_FALSE(r.state.shuffling || r.screen.shuffleFrames > 0); }},
    {"click_in_ready_state_shuffles_and_a_click_while_shuffling_stops",
     [](Reading &r) {
         r.start("A", {"a"});
         // The second click is made from inside the shuffle, after two frames, at the same point
         // as the first.
         r.screen.onWait = [&r] {
             if (r.state.shuffling && r.screen.shuffleFrames >= 2)
                 r.engine.FormMouseDown(ReadingEngine::LeftButton, 5, 900);
         };
         r.engine.FormMouseDown(ReadingEngine::LeftButton, 5, 900);
     },
     [](Reading &r) {
         EXPECT_FALSE(r.state.shuffling);
         EXPECT_GE(r.screen.shuffleFrames, 2);
         EXPECT_TRUE(r.state.cutVisible);
     }},
    {"click_off_the_pile_while_cut_awaited_does_nothing",
     [](Reading &r) {
         r.start("A", {"a"});
         r.screen.onWait = [&r] { r.engine.SpeedButton2Click(); };
         r.engine.SpeedButton1Click();
         r.screen.onWait = nullptr;
         // (10, 900) misses the pile, so the cut stays offered and nothing is laid out.
         r.engine.FormMouseDown(ReadingEngine::LeftButton, 10, 900);
     },
     [](Reading &r) {
         EXPECT_FALSE(r.state.cardsOnTable);
         EXPECT_TRUE(r.state.cutVisible);
     }},
    {"click_on_the_pile_cuts_and_lays_out",
     [](Reading &r) {
         r.start("A", {"a"});
         r.screen.onWait = [&r] { r.engine.SpeedButton2Click(); };
         r.engine.SpeedButton1Click();
         r.screen.onWait = nullptr;
         r.engine.FormMouseDown(ReadingEngine::LeftButton, 960, 540);
     },
     [](Reading &r) {
         EXPECT_TRUE(r.state.cardsOnTable);
         EXPECT_EQ(r.screen.cutAnimations, 1);
     }},
    {"no_cut_option_lays_out_at_stop",
     [](Reading &r) {
         r.state.settings.cutDeck = false;
         r.start("A", {"a"});
         r.screen.onWait = [&r] { r.engine.SpeedButton2Click(); };
         r.engine.SpeedButton1Click();
     },
     [](Reading &r) {
         EXPECT_TRUE(r.state.cardsOnTable);
         EXPECT_EQ(r.screen.cutAnimations, 0);
     }},
    {"empty_table_click_starts_a_reading", [](Reading &r) { r.engine.FormMouseDown(1, 300, 300); },
     [](Reading &r) { EXPECT_EQ(r.screen.newReadingRequests, 1); }},
    {"auto_draw_deals_and_turns_every_ordinary_position",
     [](Reading &r) {
         // A significator is chosen as card 0 first. After the cut, the three ordinary positions
         // are dealt and turned automatically, making four drawn.
         r.state.settings.drawAuto = true;
         r.screen.cardAnswers = {CardChoice {0, false}};
         r.start("A", {"Sme", "a", "b", "c"});
         r.shuffleAndCut();
     },
     [](Reading &r) {
         EXPECT_EQ(r.state.drawnCount, 4);
         for (int p = 1; p < 4; ++p)
             EXPECT_TRUE(r.state.spread.filled[p] && r.state.spread.faceUp[p]);
         EXPECT_FALSE(r.state.autoDrawPending);
         EXPECT_EQ(r.screen.prompts.last(), "t65");
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, MouseRules, ::testing::ValuesIn(mouseCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Reading, PendingSignificatorIsChosenFromATableClickAfterLayout)
{
    Reading r;
    r.start("Q", {"Syou", "a"}); // cancelled
    // Re-entered as an opened reading would: the deck is laid out, a significator still open.
    r.state.cardsOnTable = true;
    r.state.pendingSignificators = 1;
    r.screen.cardAnswers = {CardChoice {9, false}};
    // A left click on the laid-out table asks for the pending significator first, which fills
    // position 0.
    r.engine.FormMouseDown(ReadingEngine::LeftButton, 5, 900);
    EXPECT_EQ(r.state.spread.cardOf[0], 9);
}

TEST(Deck, TwentyThreeCardDecksNeverHold22AndReversalsFollowTheOption)
{
    // Over forty pinned seeds, a 23-card deck without reversals never holds 22 and always holds
    // 78, with all 23 numbers distinct.
    for (int seed = 1; seed <= 40; ++seed) {
        Random random;
        random.pinSeed(seed);
        DeckSlots deck {};
        dealFreshDeck(deck, 23, false, random);
        QSet<int> numbers;
        for (int i = 0; i < 23; ++i) {
            numbers.insert(deck[i].number);
            EXPECT_FALSE(deck[i].reversed);
        }
        EXPECT_FALSE(numbers.contains(22));
        EXPECT_TRUE(numbers.contains(78));
        EXPECT_EQ(numbers.size(), 23);
    }
    Random random;
    random.pinSeed(5);
    DeckSlots deck {};
    dealFreshDeck(deck, 78, true, random);
    int reversed = 0;
    for (int i = 0; i < 78; ++i)
        reversed += deck[i].reversed ? 1 : 0;
    // With seed 5 and reversals on, between 21 and 57 of the 78 cards are reversed.
    EXPECT_GT(reversed, 20);
    EXPECT_LT(reversed, 58);
}

TEST(Deck, FixedSeedGivesTheSameDeal)
{
    // Two generators pinned to the same seed must give the same numbers and the same reversals.
    Random a, b;
    a.pinSeed(99);
    b.pinSeed(99);
    DeckSlots x {}, y {};
    dealFreshDeck(x, 78, true, a);
    dealFreshDeck(y, 78, true, b);
    for (int i = 0; i < 78; ++i) {
        EXPECT_EQ(x[i].number, y[i].number);
        EXPECT_EQ(x[i].reversed, y[i].reversed);
    }
}

TEST(Reading, ShuffleWithoutReverseNeverReversesAnd23CardAutoDrawAvoids22)
{
    Reading r;
    // A picture for card 78 is put in the deck folder and hasExtraCard is set; with majors only,
    // the test expects a 23-card deck.
    r.base.write("Pics/Velmora/78.jpg", makeJpeg(4, 4));
    r.state.hasExtraCard = true;
    r.state.settings.majorOnly = true;
    r.state.settings.drawAuto = true;
    QStringList positions;
    for (int i = 0; i < 23; ++i)
        positions << QStringLiteral("p%1").arg(i);
    r.start("All", positions);
    r.shuffleAndCut(5);
    EXPECT_EQ(r.state.deckSize, 23);
    QSet<int> dealt;
    for (int p = 0; p < 23; ++p) {
        dealt.insert(r.state.spread.cardOf[p]);
        EXPECT_FALSE(r.state.spread.reversedAt[p]);
    }
    EXPECT_FALSE(dealt.contains(22));
    EXPECT_TRUE(dealt.contains(78));
    EXPECT_EQ(dealt.size(), 23);
}

TEST(Reading, AutoDrawStopsWhenTheCardsRunOut)
{
    Reading r;
    r.state.settings.majorOnly = true;
    r.state.settings.drawAuto = true;
    QStringList positions;
    for (int i = 0; i < 30; ++i)
        positions << QStringLiteral("p%1").arg(i);
    r.start("Big", positions);
    r.shuffleAndCut();
    // Only 22 cards are in play with majors only, so a 30-position auto draw stops at 22.
    EXPECT_EQ(r.state.drawnCount, 22);
}

TEST(ManualInput, EveryCardInPlayUntilSpreadCompleted)
{
    Reading r;
    r.state.settings.strength11 = true;
    writeSpread(r.base, "Q", {"Sme", "a", "b"});
    r.state.currentSpread = "Q";
    r.state.settings.curQuer = 11;
    r.engine.startManualInput();
    EXPECT_TRUE(r.state.manualInput);
    EXPECT_TRUE(r.state.cardsOnTable);
    EXPECT_EQ(r.screen.prompts.last(), "t75");
    // The fan takes no clicks during manual input.
    r.clickSlot(3);
    EXPECT_FALSE(r.state.spread.filled[1]);

    // The first choice, 40 reversed, fills position 2 face up and reversed.
    r.screen.cardAnswers = {CardChoice {40, true}};
    r.engine.OpenPosition(2);
    ASSERT_EQ(r.screen.cardRequests.size(), 1);
    const CardSelectionRequest &ordinary = r.screen.cardRequests[0];
    EXPECT_FALSE(ordinary.significator);
    // Manual input offers all 78 cards; with strength11 set, card 11 stands at index 8.
    EXPECT_EQ(ordinary.cards.size(), 78);
    EXPECT_EQ(ordinary.cards[8], 11);
    EXPECT_EQ(ordinary.caption, "t117 2: b");
    EXPECT_TRUE(r.state.spread.reversedAt[2]);
    EXPECT_TRUE(r.state.spread.faceUp[2]);

    r.screen.cardAnswers = {CardChoice {11, false}};
    r.engine.OpenPosition(0);
    EXPECT_EQ(r.screen.cardRequests[1].preselectedPlace, 8); // card 11 stands at place 8
    r.screen.cardAnswers = {CardChoice {2, false}};
    r.engine.OpenPosition(1);
    // Filling the last position ends manual input and completes the spread with three cards drawn.
    EXPECT_EQ(r.screen.prompts.last(), "Spread completed");
    EXPECT_FALSE(r.state.manualInput);
    EXPECT_EQ(r.state.drawnCount, 3);
}

TEST(SelectionList, SignificatorsAndManualInput)
{
    // For 79 cards with the last argument true, the list has 39 entries: 11 at index 8, 8 at index
    // 11, and 78 last. For 22 cards with false it has 38. Manual input for 23 cards lists 23
    // entries with 78 last.
    const QVector<int> sig = selectionCards(false, 79, true);
    ASSERT_EQ(sig.size(), 39);
    EXPECT_EQ(sig[8], 11);
    EXPECT_EQ(sig[11], 8);
    EXPECT_EQ(sig[22], 32);
    EXPECT_EQ(sig[37], 77);
    EXPECT_EQ(sig[38], 78);
    EXPECT_EQ(selectionCards(false, 22, false).size(), 38);
    const QVector<int> manual23 = selectionCards(true, 23, false);
    EXPECT_EQ(manual23.size(), 23);
    EXPECT_EQ(manual23[22], 78);
}

TEST(CardView, PictureSizes)
{
    struct Case {
        QSize image;
        bool keepActual;
        QSize box;
        QSize drawn;
    };
    // The box is 200 × 290. Kept at actual size, 150 × 250 is drawn as is and 300 × 500 is drawn
    // at the box size. Scaled instead, 300 × 500 fitted to height 290 gives width 300·290/500 =
    // 174, and 400 × 200 fitted to width 200 gives height 100.
    const Case cases[] = {
        {{150, 250}, true, {200, 290}, {150, 250}},
        {{300, 500}, true, {200, 290}, {200, 290}},
        {{300, 500}, false, {174, 290}, {174, 290}},
        {{400, 200}, false, {200, 100}, {200, 100}},
    };
    for (const Case &c : cases) {
        const CardViewPicture p = cardViewPicture(c.image, 200, 290, c.keepActual);
        EXPECT_EQ(p.box, c.box);
        EXPECT_EQ(p.drawn, c.drawn);
    }
}

TEST(CardTextSave, DeckAndDefaultPaths)
{
    TempBase base;
    base.mkdir("Pics/Velmora");
    base.write("Langs/English/Texts/5.txt", "old");
    base.mkdir("Langs/Klingon/Texts");
    // The language has no text of its own: the default meaning goes to English.
    ASSERT_TRUE(saveCardText(base.path(), "Velmora", "Klingon", 5, false, "line one\nline two", true, true));
    // Line feeds are written as CR LF, and the same text is also saved in the deck's folder.
    EXPECT_EQ(FileIO::readWholeFile(base.file("Langs/English/Texts/5.txt")), "line one\r\nline two");
    EXPECT_EQ(FileIO::readWholeFile(base.file("Pics/Velmora/5.txt")), "line one\r\nline two");

    base.write("Langs/Klingon/Texts/5r.txt", "x");
    // Saving an empty reversed text leaves an empty file in place rather than removing it.
    ASSERT_TRUE(saveCardText(base.path(), "Velmora", "Klingon", 5, true, "", false, true));
    EXPECT_TRUE(QFile::exists(base.file("Langs/Klingon/Texts/5r.txt")));
    EXPECT_EQ(FileIO::readWholeFile(base.file("Langs/Klingon/Texts/5r.txt")), "");

    // A deck folder that is missing: the write fails and says so.
    EXPECT_FALSE(saveCardText(base.path(), "Gone", "English", 5, false, "x", true, false));
}

} // namespace
