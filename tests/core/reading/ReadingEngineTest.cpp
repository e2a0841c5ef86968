/*
 * Drives ReadingEngine through a ScriptedTable whose screen answers card dialogs from a queue and
 * runs each scheduled step at once. Each engine call therefore returns with its animations already
 * played. ReadingTable adds helpers: start writes a spread and begins a reading, the shuffle
 * helpers press Stop from the screen's onWait hook, and clickSlot clicks inside a fan slot. Tests
 * then check the Reading fields and what the screen recorded. Prompts read "tN" because the
 * interface texts are numbered.
 */
#include "core/reading/ScriptScreen.h"
#include "TestSupport.h"

#include "core/session/Session.h"
#include "core/common/Random.h"
#include "core/reading/ReadingEngine.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {


// Adds reading-specific helpers to ScriptedTable; the engine, reading and screen all live in the
// base.
struct ReadingTable : ScriptedTable {
    void start(const QString &spread, const QStringList &positions)
    {
        // The spread file is written and named before startReading, so the new reading begins with
        // this spread.
        writeSpread(base, spread, positions);
        reading.spreadName = spread;
        engine.startReading();
    }
    // Shuffle and stop at the first frame: the pile waits to be cut.
    void shuffleAndStop()
    {
        // onWait runs before each scheduled step, so Stop lands before the second shuffle frame.
        screen.onWait = [this] { engine.stopShuffle(); };
        engine.shuffle();
        // Clearing the hook keeps later steps from calling stopShuffle again.
        screen.onWait = nullptr;
    }
    // Shuffle for a few frames, stop, and cut at the middle of the pile.
    void shuffleAndCut(int frames = 3)
    {
        int seen = 0;
        // The shuffling() check ignores later waits, such as those of the cut animation.
        screen.onWait = [&] {
            if (++seen >= frames && reading.shuffling())
                engine.stopShuffle();
        };
        engine.shuffle();
        screen.onWait = nullptr;
        // With the cut option off, stopping already lays out the fan and no cut button shows, so
        // cutDeck is skipped.
        if (engine.buttons().cutShown)
            engine.cutDeck();
    }
    // Returns the fan slot holding card, or -1 when no slot holds it.
    int slotOf(int card) const
    {
        for (int i = 0; i < reading.deckSize; ++i)
            if (reading.deck[i].card == card)
                return i;
        return -1;
    }
    void clickSlot(int slot)
    {
        const DeckSlot &c = reading.deck[slot];
        // Clicking one pixel in from the corner lies left of where the higher neighbour starts, so
        // this slot is the one on top.
        engine.tableClicked(ReadingEngine::LeftButton, c.left + 1, c.top + 1);
    }
};

TEST(CutOrder, ThreePilesAndOnePile)
{
    const QVector<int> ten {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Cutting ten cards at 4 gives piles 0..3, 4..6 and 7..9. The three-pile order puts the last
    // pile first and the first pile last, and the one-pile order starts at the cut point and wraps
    // around.
    EXPECT_EQ(threePileOrder(ten, 4), (QVector<int> {7, 8, 9, 4, 5, 6, 0, 1, 2, 3}));
    EXPECT_EQ(onePileOrder(ten, 4), (QVector<int> {4, 5, 6, 7, 8, 9, 0, 1, 2, 3}));

    QVector<int> deck(78);
    for (int i = 0; i < 78; ++i)
        deck[i] = i;
    // With 78 cards cut at 31, the remaining 47 split as 24 (31..54) and 23 (55..77), so the
    // middle pile takes the larger half.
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
        ReadingTable r;
        r.session.settings.cutInThreePiles = false;
        r.start("Plain", {"a", "b"});
        r.shuffleAndStop();
        ASSERT_TRUE(r.engine.buttons().cutShown);
        // After a one-pile cut at q, the card that lay in slot q must come first in the fan.
        const int firstAfterCut = r.reading.deck[q].card;
        r.engine.tableClicked(ReadingEngine::LeftButton, x, 540);
        ASSERT_TRUE(r.reading.cardsOnTable());
        EXPECT_EQ(r.reading.deck[0].card, firstAfterCut) << x;
    }
}

TEST(CutPoint, ThePileTakesClicksExactlyOverItsBacks)
{
    // The pile on a 1920 x 1080 table: x from 883 to 1065, y from 376 to 639.
    const QSize table(1920, 1080);
    // Each edge is probed one pixel inside and one pixel outside.
    const struct {
        int x, y;
        bool on;
    } cases[] = {
        {883, 540, true}, {882, 540, false}, {1065, 540, true}, {1066, 540, false},
        {960, 376, true}, {960, 375, false}, {960, 639, true}, {960, 640, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(onPile(table, c.x, c.y), c.on) << c.x << "," << c.y;
}

TEST(Reading, DealsInOrderWithPrompts)
{
    ReadingTable r;
    r.start("Five", {"one", "two", "three", "four", "five"});
    ASSERT_TRUE(r.engine.buttons().shuffleShown);
    r.shuffleAndCut();
    ASSERT_TRUE(r.reading.cardsOnTable());
    // The first prompt joins text 66, a CRLF and the name of the position to deal.
    EXPECT_EQ(r.screen.prompts.last(), "t66\r\none");
    // From the fourth position on, the prompt wraps the position number in texts 69 and 70. Text
    // 65 follows the last deal.
    QStringList expected {"t67\r\ntwo", "t68\r\nthree", "t694t70\r\nfour", "t695t70\r\nfive", "t65"};
    for (int k = 0; k < 5; ++k) {
        // Slots 10, 17, 24, 31 and 38 lie apart, so each click takes a different card.
        const int slot = 10 + k * 7;
        const int card = r.reading.deck[slot].card;
        r.clickSlot(slot);
        EXPECT_EQ(r.reading.positions[k].card, card);
        EXPECT_TRUE(r.reading.positions[k].dealt);
        EXPECT_FALSE(r.reading.positions[k].faceUp);
        // A dealt card leaves the fan by moving its slot to left -100.
        EXPECT_EQ(r.reading.deck[slot].left, -100);
        EXPECT_EQ(r.screen.prompts.last(), expected[k]);
    }
    EXPECT_EQ(r.reading.dealtCount, 5);
    // A taken card is off the table: clicking its place takes nothing more.
    const QString before = r.screen.prompts.last();
    r.engine.tableClicked(ReadingEngine::LeftButton, 5, 5);
    EXPECT_EQ(r.screen.prompts.last(), before);

    // Turned one by one: the closing prompt holds until the last card lies face up.
    for (int k = 0; k < 4; ++k) {
        r.engine.openPosition(k);
        // Text 65 stays until every dealt position has been opened.
        EXPECT_EQ(r.screen.prompts.last(), "t65");
    }
    r.engine.openPosition(4);
    EXPECT_EQ(r.screen.prompts.last(), InterfaceTexts::builtIn(Text::AllCardsFaceUp));
}

TEST(Reading, ClicksDuringTheCutAnimationWaitForIt)
{
    ReadingTable r;
    r.start("A", {"a", "b"});
    r.shuffleAndStop();
    // While the cut is animated, clicks on the pile, on the table and on "Cut deck" change nothing.
    int clicks = 0;
    // The clicks fire only while an animation runs, and each wait during the animation counts
    // once.
    r.screen.onWait = [&r, &clicks] {
        if (!r.engine.animating())
            return;
        ++clicks;
        r.engine.tableClicked(ReadingEngine::LeftButton, 960, 540);
        r.engine.tableClicked(ReadingEngine::LeftButton, 5, 900);
        r.engine.cutDeck();
    };
    r.engine.tableClicked(ReadingEngine::LeftButton, 960, 540);
    r.screen.onWait = nullptr;
    EXPECT_GE(clicks, 2); // during the cut and during the wipe
    // The repeated pile clicks and cutDeck calls still play only one cut.
    EXPECT_EQ(r.screen.cutAnimations, 1);
    EXPECT_EQ(r.screen.newReadingRequests, 0);
    EXPECT_TRUE(r.reading.cardsOnTable());
    EXPECT_EQ(r.reading.dealtCount, 0);
}

TEST(Reading, ANewReadingDropsTheStepsOfTheOldOne)
{
    ReadingTable r;
    r.start("A", {"a", "b"});
    r.shuffleAndStop();
    bool restarted = false;
    // startReading is called from inside a step of the running cut animation.
    r.screen.onWait = [&r, &restarted] {
        if (r.engine.animating() && !restarted) {
            restarted = true;
            r.engine.startReading(); // F9 while the deck is being cut
        }
    };
    r.engine.cutDeck();
    r.screen.onWait = nullptr;
    ASSERT_TRUE(restarted);
    EXPECT_FALSE(r.reading.cardsOnTable()); // the old cut never lays out its fan
    EXPECT_FALSE(r.engine.animating());
    // The restarted reading is back at its start, waiting for a shuffle.
    EXPECT_TRUE(r.engine.buttons().shuffleShown);
}

TEST(Reading, AdditionalCardOnlyAfterATurn)
{
    ReadingTable r;
    r.start("One", {"answer"});
    r.shuffleAndCut();
    // Dealing slot 40 completes this one-position spread.
    r.clickSlot(40);
    ASSERT_EQ(r.reading.dealtCount, 1);
    // Complete, nothing turned: the fan takes no clicks.
    r.clickSlot(20);
    EXPECT_EQ(r.reading.additionalCard, -1);
    r.engine.openPosition(0);
    EXPECT_TRUE(r.reading.cardTurned);
    // Opening the position turns it face up, and only position 0 is shown.
    EXPECT_EQ(r.screen.shownFaces, QList<int> {0});
    const int card = r.reading.deck[20].card;
    // Once a card is turned, a fan click draws the additional card without dealing another.
    r.clickSlot(20);
    EXPECT_EQ(r.reading.additionalCard, card);
    EXPECT_TRUE(r.screen.additionalShown);
    EXPECT_EQ(r.reading.dealtCount, 1);
    // The second click on the turned card opens the card view.
    r.engine.openPosition(0);
    ASSERT_EQ(r.screen.cardViews.size(), 1);
    EXPECT_EQ(r.screen.cardViews[0].heading, "answer");
    r.engine.openAdditionalCard();
    // The additional card's view takes text 74 as its heading.
    EXPECT_EQ(r.screen.cardViews.last().heading, "t74");
    EXPECT_EQ(r.screen.cardViews.last().card, card);

    // A new reading starts without the old additional card.
    r.start("One", {"answer"});
    EXPECT_FALSE(r.screen.additionalShown);
    const int views = int(r.screen.cardViews.size());
    // With no additional card drawn, openAdditionalCard opens no view.
    r.engine.openAdditionalCard();
    EXPECT_EQ(r.screen.cardViews.size(), views);
}

TEST(Reading, AChosenSignificatorIsNoTurnForTheAdditionalCard)
{
    // A significator lies face up from its choice on, but only an ordinary card
    // turned by the reader lets the additional card be drawn.
    const QStringList spreads[] = {{"Sme"}, {"Sme", "answer"}};
    for (const QStringList &positions : spreads) {
        SCOPED_TRACE(positions.join(',').toStdString());
        ReadingTable r;
        // The S-named positions ask for their card at start, and card 5 answers the first request.
        r.screen.cardAnswers = {CardChoice {5, false}};
        r.start("Q", positions);
        ASSERT_TRUE(r.reading.positions[0].faceUp);
        r.shuffleAndCut();
        if (positions.size() > 1)
            r.clickSlot(40); // dealt face down
        // The chosen significator counts as dealt.
        ASSERT_EQ(r.reading.dealtCount, positions.size());
        // A significator shown face up since its choice does not count as a turn, so the fan click
        // below draws nothing.
        EXPECT_FALSE(r.reading.cardTurned);
        r.clickSlot(20);
        EXPECT_EQ(r.reading.additionalCard, -1);
        EXPECT_FALSE(r.screen.additionalShown);
    }
}

TEST(Reading, TwoSignificatorsAreChosenFirstAndLeaveTheFanEnds)
{
    ReadingTable r;
    // The second answer's true is dropped for the significator, which still lies upright.
    r.screen.cardAnswers = {CardChoice {21, true}, CardChoice {34, false}};
    r.start("Pair", {"Syou", "Spartner", "bond"});
    ASSERT_EQ(r.screen.cardRequests.size(), 2);
    EXPECT_TRUE(r.screen.cardRequests[0].significator);
    // Each significator request is captioned text 80 followed by its number.
    EXPECT_EQ(r.screen.cardRequests[0].caption, "t80 1");
    EXPECT_EQ(r.screen.cardRequests[1].caption, "t80 2");
    EXPECT_EQ(r.reading.positions[0].card, 21);
    EXPECT_FALSE(r.reading.positions[0].reversed); // a significator lies upright
    EXPECT_TRUE(r.reading.positions[0].faceUp);
    // The second chosen card is stored as the querent card.
    EXPECT_EQ(r.session.settings.querentCard, 34);
    EXPECT_EQ(r.reading.pendingSignificators, 0);
    EXPECT_EQ(r.screen.waits, 2); // one pause before each choice

    r.shuffleAndCut();
    const int n = r.reading.deckSize;
    // After the cut, the first significator fills slot 0 and the second the last slot, both off
    // the table, so dealing starts with the third position.
    EXPECT_EQ(r.reading.deck[0].card, 21);
    EXPECT_EQ(r.reading.deck[0].left, -100);
    EXPECT_EQ(r.reading.deck[n - 1].card, 34);
    EXPECT_EQ(r.reading.deck[n - 1].left, -100);
    EXPECT_EQ(r.screen.prompts.last(), "t66\r\nbond");
    r.clickSlot(5);
    EXPECT_EQ(r.reading.positions[2].card, r.reading.deck[5].card);
}

TEST(Reading, CancelledSignificatorLeavesTheTableIdle)
{
    ReadingTable r;
    r.start("Q", {"Syou", "answer"});
    // With no answer queued, chooseCard returns nullopt and the choice is cancelled. No buttons
    // show, and a table click asks for a new reading.
    EXPECT_FALSE(r.engine.buttons().shuffleShown);
    EXPECT_FALSE(r.engine.buttons().stopShown);
    r.engine.tableClicked(ReadingEngine::LeftButton, 500, 500);
    EXPECT_EQ(r.screen.newReadingRequests, 1);
}

TEST(Reading, ACardAlreadyInTheSpreadIsRefused)
{
    ReadingTable r;
    r.screen.cardAnswers = {CardChoice {5, false}, CardChoice {5, false}, CardChoice {6, false}};
    r.start("Pair", {"Sa", "Sb", "c"});
    // The second answer repeats card 5, is refused with text 79 and asked again, so three requests
    // are made.
    EXPECT_EQ(r.screen.messages, QStringList {"t79"});
    EXPECT_EQ(r.screen.cardRequests.size(), 3);
    EXPECT_EQ(r.reading.positions[1].card, 6);
}

TEST(Reading, OnlySignificatorsCompletesTheSpread)
{
    ReadingTable r;
    r.screen.cardAnswers = {CardChoice {3, false}};
    r.start("Me", {"Sme"});
    // When every position is a significator, the spread completes at start.
    EXPECT_EQ(r.screen.prompts.last(), "Spread completed");
    EXPECT_EQ(r.reading.dealtCount, 1);
}

TEST(Reading, SignificatorCourtCardWhileMajorsOnlyTakesTheLastSlot)
{
    ReadingTable r;
    r.session.settings.majorArcanaOnly = true;
    r.screen.cardAnswers = {CardChoice {46, false}};
    r.start("Q", {"Syou", "answer"});
    // With majors only the deck has 22 slots. Court card 46 is not among them, so it occupies slot
    // 21, marked as position 0.
    EXPECT_EQ(r.reading.deckSize, 22);
    EXPECT_EQ(r.reading.positions[0].card, 46);
    // It lies in the last slot until the shuffle deals the slots in play afresh.
    EXPECT_EQ(r.reading.deck[21].card, 46);
    EXPECT_EQ(r.reading.deck[21].position, 0);
}

struct MouseCase {
    const char *name;
    std::function<void(ReadingTable &)> setUp;
    std::function<void(ReadingTable &)> check;
};

class MouseRules : public ::testing::TestWithParam<MouseCase> {};

// Each case prepares its own table, then checks the outcome.
TEST_P(MouseRules, FirstMatchingRuleApplies)
{
    ReadingTable r;
    GetParam().setUp(r);
    GetParam().check(r);
}

const MouseCase mouseCases[] = {
    {"right_button_does_nothing",
     [](ReadingTable &r) {
         r.start("A", {"a"});
         r.engine.tableClicked(2, 960, 540);
     },
     [](ReadingTable &r) { EXPECT_FALSE(r.reading.shuffling() || r.screen.shuffleFrames > 0); }},
    {"click_in_ready_state_shuffles_and_a_click_while_shuffling_stops",
     [](ReadingTable &r) {
         r.start("A", {"a"});
         // A second click after two shuffle frames stops the shuffle and leaves the pile waiting
         // for its cut.
         r.screen.onWait = [&r] {
             if (r.reading.shuffling() && r.screen.shuffleFrames >= 2)
                 r.engine.tableClicked(ReadingEngine::LeftButton, 5, 900);
         };
         r.engine.tableClicked(ReadingEngine::LeftButton, 5, 900);
     },
     [](ReadingTable &r) {
         EXPECT_FALSE(r.reading.shuffling());
         EXPECT_GE(r.screen.shuffleFrames, 2);
         EXPECT_TRUE(r.engine.buttons().cutShown);
     }},
    {"click_off_the_pile_while_cut_awaited_does_nothing",
     [](ReadingTable &r) {
         r.start("A", {"a"});
         r.shuffleAndStop();
         r.engine.tableClicked(ReadingEngine::LeftButton, 10, 900);
     },
     [](ReadingTable &r) {
         EXPECT_FALSE(r.reading.cardsOnTable());
         EXPECT_TRUE(r.engine.buttons().cutShown);
     }},
    {"click_on_the_pile_cuts_and_lays_out",
     [](ReadingTable &r) {
         r.start("A", {"a"});
         r.shuffleAndStop();
         r.engine.tableClicked(ReadingEngine::LeftButton, 960, 540);
     },
     [](ReadingTable &r) {
         EXPECT_TRUE(r.reading.cardsOnTable());
         EXPECT_EQ(r.screen.cutAnimations, 1);
     }},
    {"no_cut_option_lays_out_at_stop",
     [](ReadingTable &r) {
         // With the cut option off, stopping the shuffle lays out the fan with no cut animation.
         r.session.settings.cutDeck = false;
         r.start("A", {"a"});
         r.shuffleAndStop();
     },
     [](ReadingTable &r) {
         EXPECT_TRUE(r.reading.cardsOnTable());
         EXPECT_EQ(r.screen.cutAnimations, 0);
     }},
    {"empty_table_click_starts_a_reading", [](ReadingTable &r) { r.engine.tableClicked(1, 300, 300); },
     [](ReadingTable &r) { EXPECT_EQ(r.screen.newReadingRequests, 1); }},
    {"auto_draw_deals_and_turns_every_ordinary_position",
     [](ReadingTable &r) {
         // The significator is chosen at start. After the cut, auto draw deals and turns each
         // ordinary position.
         r.session.settings.drawAutomatically = true;
         r.screen.cardAnswers = {CardChoice {0, false}};
         r.start("A", {"Sme", "a", "b", "c"});
         r.shuffleAndCut();
     },
     [](ReadingTable &r) {
         EXPECT_EQ(r.reading.dealtCount, 4);
         for (int p = 1; p < 4; ++p)
             EXPECT_TRUE(r.reading.positions[p].dealt && r.reading.positions[p].faceUp);
         EXPECT_FALSE(r.reading.autoDrawPending);
         EXPECT_EQ(r.screen.prompts.last(), InterfaceTexts::builtIn(Text::AllCardsFaceUp));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, MouseRules, ::testing::ValuesIn(mouseCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Reading, PendingSignificatorIsChosenFromATableClickAfterLayout)
{
    ReadingTable r;
    // No answer is queued, so the significator choice is cancelled.
    r.start("Q", {"Syou", "a"}); // cancelled
    // Re-entered as an opened reading would: the deck is laid out, a significator still open.
    r.reading.phase = ReadingPhase::OnTable;
    r.reading.pendingSignificators = 1;
    r.screen.cardAnswers = {CardChoice {9, false}};
    r.engine.tableClicked(ReadingEngine::LeftButton, 5, 900);
    EXPECT_EQ(r.reading.positions[0].card, 9);
}

TEST(Reading, ShuffleWithoutReverseNeverReversesAnd23CardAutoDrawAvoids22)
{
    ReadingTable r;
    // The picture for card 78 together with hasExtraCard gives a majors-only deck of 23 cards.
    r.base.write("Pics/Velmora/78.jpg", makeJpeg(4, 4));
    r.session.hasExtraCard = true;
    r.session.settings.majorArcanaOnly = true;
    r.session.settings.drawAutomatically = true;
    QStringList positions;
    for (int i = 0; i < 23; ++i)
        positions << QStringLiteral("p%1").arg(i);
    r.start("All", positions);
    r.shuffleAndCut(5);
    EXPECT_EQ(r.reading.deckSize, 23);
    QSet<int> dealt;
    for (int p = 0; p < 23; ++p) {
        dealt.insert(r.reading.positions[p].card);
        EXPECT_FALSE(r.reading.positions[p].reversed);
    }
    // All 23 positions are dealt from the 23-card deck: card 22 is absent and card 78 is present.
    EXPECT_FALSE(dealt.contains(22));
    EXPECT_TRUE(dealt.contains(78));
    EXPECT_EQ(dealt.size(), 23);
}

TEST(Reading, AutoDrawStopsWhenTheCardsRunOut)
{
    ReadingTable r;
    r.session.settings.majorArcanaOnly = true;
    r.session.settings.drawAutomatically = true;
    QStringList positions;
    for (int i = 0; i < 30; ++i)
        positions << QStringLiteral("p%1").arg(i);
    r.start("Big", positions);
    r.shuffleAndCut();
    // Thirty positions meet a 22-card deck, so dealing stops at 22.
    EXPECT_EQ(r.reading.dealtCount, 22);
}

TEST(ManualInput, EveryCardInPlayUntilSpreadCompleted)
{
    ReadingTable r;
    r.session.settings.strengthIsEleven = true;
    writeSpread(r.base, "Q", {"Sme", "a", "b"});
    r.reading.spreadName = "Q";
    r.session.settings.querentCard = 11;
    // Manual input lays out the fan without a shuffle and prompts text 75.
    r.engine.startManualInput();
    EXPECT_TRUE(r.reading.manualInput);
    EXPECT_TRUE(r.reading.cardsOnTable());
    EXPECT_EQ(r.screen.prompts.last(), "t75");
    // The fan takes no clicks during manual input.
    r.clickSlot(3);
    EXPECT_FALSE(r.reading.positions[1].dealt);

    r.screen.cardAnswers = {CardChoice {40, true}};
    r.engine.openPosition(2);
    ASSERT_EQ(r.screen.cardRequests.size(), 1);
    const CardSelectionRequest &ordinary = r.screen.cardRequests[0];
    EXPECT_FALSE(ordinary.significator);
    // The list holds all 78 cards, and place 8 shows card 11 because the Strength option swaps
    // places 8 and 11.
    EXPECT_EQ(ordinary.cards.size(), 78);
    EXPECT_EQ(ordinary.cards[8], 11);
    // The caption joins text 117, the position number and the position name.
    EXPECT_EQ(ordinary.caption, "t117 2: b");
    EXPECT_TRUE(r.reading.positions[2].reversed);
    EXPECT_TRUE(r.reading.positions[2].faceUp);

    r.screen.cardAnswers = {CardChoice {11, false}};
    r.engine.openPosition(0);
    EXPECT_EQ(r.screen.cardRequests[1].preselectedPlace, 8); // card 11 stands at place 8
    r.screen.cardAnswers = {CardChoice {2, false}};
    r.engine.openPosition(1);
    // Once all three positions are filled, manual input ends.
    EXPECT_EQ(r.screen.prompts.last(), "Spread completed");
    EXPECT_FALSE(r.reading.manualInput);
    EXPECT_EQ(r.reading.dealtCount, 3);
}

TEST(SelectionList, SignificatorsAndManualInput)
{
    // With the extra card and the swap, the significator list has 39 entries: places 8 and 11 are
    // exchanged, place 22 holds card 32 and the list ends with 78.
    const QVector<int> sig = selectionCards(false, 79, true);
    ASSERT_EQ(sig.size(), 39);
    EXPECT_EQ(sig[8], 11);
    EXPECT_EQ(sig[11], 8);
    EXPECT_EQ(sig[22], 32);
    EXPECT_EQ(sig[37], 77);
    EXPECT_EQ(sig[38], 78);
    EXPECT_EQ(selectionCards(false, 22, false).size(), 38);
    // Manual input on the 23-card deck lists 23 cards, ending with card 78.
    const QVector<int> manual23 = selectionCards(true, 23, false);
    EXPECT_EQ(manual23.size(), 23);
    EXPECT_EQ(manual23[22], 78);
}

} // namespace

namespace {

TEST(ReadingLanguage, ThePromptIsSaidAgainInTheNewLanguage)
{
    ReadingTable r;
    r.start("Two", {"first", "second"});
    r.shuffleAndCut();
    r.clickSlot(10);
    ASSERT_EQ(r.screen.prompts.last(), "t67\r\nsecond");
    QStringList russian = numberedTexts();
    // Turning every 't' into 'r' makes the new texts tell themselves apart from the old.
    for (QString &t : russian)
        t.replace('t', 'r');
    r.session.texts.replace(russian);
    // refreshPrompt sets the current prompt again from the replaced texts.
    r.engine.refreshPrompt();
    EXPECT_EQ(r.screen.prompts.last(), "r67\r\nsecond");
}

TEST(ReadingDeckChange, AReadingHoldingThe79thCardKeepsItsDeck)
{
    const struct {
        const char *name;
        std::function<void(ReadingTable &)> place; // where card 78 lies
        bool fitsWithout78;
    } cases[] = {
        {"nowhere", [](ReadingTable &) {}, true},
        {"dealt_into_a_position",
         [](ReadingTable &r) {
             r.reading.positions[0] = {78, false, true, true};
         },
         false},
        {"drawn_as_the_additional_card", [](ReadingTable &r) { r.reading.additionalCard = 78; }, false},
        {"in_the_fan_laid_out",
         [](ReadingTable &r) {
             r.reading.phase = ReadingPhase::OnTable;
             r.reading.deck[5].card = 78;
         },
         false},
        {"in_a_pile_not_yet_laid_out", [](ReadingTable &r) { r.reading.deck[5].card = 78; }, true},
    };
    for (const auto &c : cases) {
        ReadingTable r;
        r.start("Two", {"first", "second"});
        // Slots 0..77 hold their own cards and slot 78 holds card 0, so card 78 appears only where
        // a case puts it.
        for (int slot = 0; slot < 79; ++slot)
            r.reading.deck[slot].card = slot == 78 ? 0 : slot;
        c.place(r);
        // Card 78 blocks a deck without it only once it is dealt, drawn or laid in the fan. A pile
        // not yet laid out still fits.
        EXPECT_EQ(r.engine.readingFitsDeck(false), c.fitsWithout78) << c.name;
        EXPECT_TRUE(r.engine.readingFitsDeck(true)) << c.name;
    }
}

TEST(ReadingDeckChange, TurnedCardsShowTheNewDeck)
{
    ReadingTable r;
    r.start("Two", {"first", "second"});
    r.shuffleAndCut();
    r.clickSlot(10);
    r.clickSlot(20);
    r.engine.openPosition(1);
    r.screen.shownFaces.clear();
    // deckChanged shows again only the face of the turned position 1.
    r.engine.deckChanged();
    EXPECT_EQ(r.screen.shownFaces, QList<int> {1});
}

TEST(ReadingResize, TheFanAndTheSpreadFollowTheTableAndTheReadingStays)
{
    ReadingTable r;
    r.start("Two", {"first", "second"});
    r.shuffleAndCut();
    r.clickSlot(10);
    const int dealtCard = r.reading.positions[0].card;
    const int wideX = r.reading.spread.positions[1].x;
    // The table shrinks, and tableResized lays the fan and the spread out again.
    r.screen.size = QSize(1000, 700);
    r.engine.tableResized();
    EXPECT_LT(r.reading.spread.positions[1].x, wideX);
    EXPECT_EQ(r.reading.positions[0].card, dealtCard);
    EXPECT_TRUE(r.reading.positions[0].dealt);
    EXPECT_FALSE(r.reading.deck[10].onTable()); // the dealt card stays off the fan
    const DeckSlot &last = r.reading.deck[r.reading.deckSize - 1];
    // The last fan slot must end inside the 1000-pixel table.
    EXPECT_LE(last.left + DeckSlot::Width, 1000);
    EXPECT_EQ(r.reading.dealtCount, 1);
}

} // namespace
