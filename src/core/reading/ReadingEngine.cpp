/*
 * Drives a reading through its phases: starting, choosing significators, shuffling, cutting,
 * laying out the fan, dealing and turning cards, and opening saved readings. State is shared
 * through the Reading and the Session, and every visible change goes through ReadingScreen calls.
 * Delayed steps are scheduled with later() and wrapped by guarded(), so dropPendingSteps cancels
 * every step queued before it. m_animating blocks clicks and commands while a sequence runs. The
 * usual order is startReading, chooseSignificatorsFrom, shuffle and shuffleFrame, stopShuffle,
 * cutAt and cutPileAt, layOutFan, then tableClicked with dealToNextPosition and openPosition.
 */
#include "core/reading/ReadingEngine.h"

#include "core/cards/CardCatalogue.h"
#include "core/common/Random.h"
#include "core/files/ReadingFile.h"
#include "core/reading/Reading.h"
#include "core/reading/SavedReading.h"
#include "core/session/Session.h"
#include "core/spreads/SpreadFile.h"
#include "core/spreads/SpreadLayout.h"

#include <algorithm>
#include <cmath>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The shuffle: exchanges per frame, the wait between frames, and the ellipse
// the flying card follows.
constexpr int ExchangesPerFrame = 66;
constexpr int ShuffleFrameMs = 20;
constexpr int SignificatorGapMs = 25;
constexpr int AutoDrawGapMs = 2;

} // namespace

ReadingEngine::ReadingEngine(Session &session, Reading &reading, ReadingScreen &screen)
    : m_session(session)
    , m_reading(reading)
    , m_screen(screen)
{
}

bool onPile(QSize table, int x, int y)
{
    return Pile::hitBox(table).contains(x, y);
}

// Maps the click's distance from the pile's left edge to a card count. On an 800-wide table the
// pile starts at x 323, so a click at x 421 with 78 cards gives 98*78/196 + 1 = 40. cutPileAt
// clamps the result.
int cutPlace(QSize table, int x, int deckSize)
{
    return (x - Pile::topLeft(table).x()) * deckSize / Pile::CutWidth + 1;
}

ReadingScreen::Step ReadingEngine::guarded(Step step)
{
    // The generation is captured when the step is wrapped. The step runs only if no
    // dropPendingSteps has happened since then.
    return [this, generation = m_generation, step = std::move(step)] {
        if (generation == m_generation)
            step();
    };
}

void ReadingEngine::later(int ms, Step step)
{
    m_screen.after(ms, guarded(std::move(step)));
}

void ReadingEngine::dropPendingSteps()
{
    // Bumping the generation makes every guarded step already queued do nothing, including the
    // callbacks of animateCut and wipeTable.
    ++m_generation;
    m_animating = false;
    m_screen.stopAnimations();
}

void ReadingEngine::abandon()
{
    // Without this, a reading dropped mid-shuffle would stay in Shuffling with no frames
    // scheduled; as Idle, the next click starts a new reading.
    if (m_reading.shuffling())
        m_reading.phase = ReadingPhase::Idle;
    dropPendingSteps();
}

void ReadingEngine::setPhase(ReadingPhase phase)
{
    m_reading.phase = phase;
    // The buttons show what the phase waits for.
    TableButtons buttons;
    switch (phase) {
    case ReadingPhase::BeforeShuffle:
    case ReadingPhase::Shuffling:
        buttons.shuffleShown = buttons.stopShown = true;
        buttons.stopEnabled = phase == ReadingPhase::Shuffling;
        break;
    case ReadingPhase::BeforeCut:
        buttons.cutShown = true;
        break;
    case ReadingPhase::Idle:
    case ReadingPhase::ChoosingSignificators:
    case ReadingPhase::Cutting:
    case ReadingPhase::OnTable:
        break;
    }
    m_buttons = buttons;
    m_screen.showButtons(m_buttons);
}

bool ReadingEngine::preparing() const
{
    const ReadingPhase phase = m_reading.phase;
    return phase == ReadingPhase::BeforeShuffle || phase == ReadingPhase::Shuffling || phase == ReadingPhase::BeforeCut;
}

QString ReadingEngine::promptFor(int position) const
{
    const Spread &spread = m_reading.spread;
    const InterfaceTexts &texts = m_session.texts;
    // A position past the last one gives the completed-spread text.
    if (position >= spread.positionCount())
        return texts.at(Text::SpreadCompleted);
    const int n = spread.ordinaryNumber(position);
    QString head;
    // Positions 1 to 3 have texts of their own. Any later number goes between two texts: for 4,
    // the Before text, then "4", then the After text.
    if (n <= 1)
        head = texts.at(Text::FirstCardPrompt);
    else if (n == 2)
        head = texts.at(Text::SecondCardPrompt);
    else if (n == 3)
        head = texts.at(Text::ThirdCardPrompt);
    else
        head = texts.at(Text::NthCardPromptBefore) + QString::number(n) + texts.at(Text::NthCardPromptAfter);
    return head + CrLf + spread.positions[position].meaning;
}

void ReadingEngine::showPrompt(Prompt prompt, int position)
{
    m_prompt = prompt;
    m_promptPosition = position;
    refreshPrompt();
}

void ReadingEngine::refreshPrompt()
{
    const InterfaceTexts &texts = m_session.texts;
    switch (m_prompt) {
    case Prompt::None:
        return;
    case Prompt::Position:
        m_screen.setPrompt(promptFor(m_promptPosition));
        return;
    case Prompt::ManualInput:
        m_screen.setPrompt(texts.at(Text::ManualInputPrompt));
        return;
    case Prompt::SpreadCompleted:
        m_screen.setPrompt(texts.at(Text::SpreadCompletedShort));
        return;
    case Prompt::NextSignificator:
        m_screen.setPrompt(texts.at(Text::SelectNextSignificator));
        return;
    case Prompt::ReadingOpened:
        m_screen.setPrompt(texts.at(Text::ReadingOpenedPrompt));
        return;
    case Prompt::AllFaceUp:
        m_screen.setPrompt(texts.at(Text::AllCardsFaceUp));
        return;
    }
}

bool ReadingEngine::readingFitsDeck(bool deckHasExtraCard) const
{
    // A deck with the extra card fits any reading. Otherwise the extra card must not be the
    // additional card, in a dealt position, or, while the fan is laid out, in any slot in play.
    if (deckHasExtraCard)
        return true;
    const Reading &r = m_reading;
    if (r.additionalCard == Card::ExtraCard)
        return false;
    for (int p = 0; p < r.spread.positionCount(); ++p) {
        if (r.positions[p].dealt && r.positions[p].card == Card::ExtraCard)
            return false;
    }
    if (r.cardsOnTable()) {
        for (int slot = 0; slot < r.deckSize; ++slot) {
            if (r.deck[slot].card == Card::ExtraCard)
                return false;
        }
    }
    return true;
}

void ReadingEngine::showPositionCards()
{
    const Reading &r = m_reading;
    for (int p = 0; p < r.spread.positionCount(); ++p) {
        if (r.positions[p].dealt && r.positions[p].faceUp)
            m_screen.showPositionFace(p);
        else if (r.positions[p].dealt)
            m_screen.showPositionBack(p);
    }
    if (r.additionalCard >= 0)
        m_screen.showAdditionalCard();
}

void ReadingEngine::deckChanged()
{
    // A reading whose fan is not laid out yet plays the new deck: its pile is
    // dealt afresh from it, so that no card of the old deck stays behind.
    Reading &r = m_reading;
    // Once the fan is on the table, the reading keeps its cards and only the position pictures are
    // redrawn.
    if (!r.cardsOnTable()) {
        r.deckSize = m_session.deckSize();
        fanOutFreshDeck();
    }
    showPositionCards();
}

void ReadingEngine::tableResized()
{
    Reading &r = m_reading;
    const int width = m_screen.tableSize().width();
    if (r.cardsOnTable()) {
        // Cards taken from the fan stay off the table.
        std::array<bool, Card::Count> taken {};
        // Slots are remembered as taken before placeFan, because placeFan rewrites every slot's
        // left and top.
        for (int slot = 0; slot < r.deckSize; ++slot)
            taken[slot] = !r.deck[slot].onTable();
        placeFan(r.deck, r.deckSize, width, Card::deckPlaysExtraCard(r.deckSize));
        for (int slot = 0; slot < r.deckSize; ++slot) {
            if (taken[slot])
                r.deck[slot].takeOffTable();
        }
    }
    // Re-laid out from storedSpread, because r.spread is already in pixels for the old width.
    Spread laidOut = r.storedSpread;
    SpreadLayout::layOut(laidOut, width);
    r.spread = std::move(laidOut);
    m_screen.buildSpreadView();
    showPositionCards();
    m_screen.repaintTable();
}

void ReadingEngine::loadSpreadView()
{
    Reading &r = m_reading;
    if (!r.spreadName.isEmpty()) {
        Spread loaded;
        const auto result = SpreadFile::load(m_session.folders.spreadFile(r.spreadName), m_session.settings.language,
                                             loaded);
        // When loading fails, the previous spread stays, but the counters below are still reset.
        if (result == SpreadFile::LoadResult::Ok) {
            r.storedSpread = loaded;
            SpreadLayout::layOut(loaded, m_screen.tableSize().width());
            r.spread = std::move(loaded);
        } else {
            m_screen.showError(m_session.texts.at(Text::SpreadUnreadable), m_session.folders.spreadFile(r.spreadName));
        }
    }
    r.pendingSignificators = r.spread.significatorCount();
    r.dealtCount = 0;
    m_screen.buildSpreadView();
}

void ReadingEngine::startReading()
{
    Reading &r = m_reading;
    // Cancels every step of the previous reading before its state is cleared.
    dropPendingSteps();
    setPhase(ReadingPhase::Idle);
    r.manualInput = false;
    r.layOutWithoutCut = false;
    r.spreadViewToggleEnabled = false;
    m_screen.restoreSpreadViewSize();
    m_screen.setSpreadViewVisible(false);
    m_screen.setLeftColumnVisible(false);
    // The last reading's additional card does not belong to the new one.
    m_screen.hideAdditionalCard();
    r.additionalCard = -1;
    // Both spreads are cleared first, so if the spread file cannot be loaded the reading has no
    // positions.
    r.spread = r.storedSpread = Spread();
    r.clearPositions();
    r.keptInFile = false;
    r.cardTurned = false;
    r.deckSize = m_session.deckSize();
    m_prompt = Prompt::None;
    loadSpreadView();
    m_screen.repaintTable();
    chooseSignificatorsFrom(0);
}

void ReadingEngine::chooseSignificatorsFrom(int position)
{
    Reading &r = m_reading;
    // Runs once every significator is chosen, or at once when there are none. autoDrawPending is
    // copied from the settings at this point.
    if (position >= r.spread.significatorCount()) {
        m_animating = false;
        r.autoDrawPending = m_session.settings.drawAutomatically;
        setPhase(ReadingPhase::BeforeShuffle);
        return;
    }
    r.phase = ReadingPhase::ChoosingSignificators;
    m_animating = true;
    // For a significator, openPosition opens the card chooser. If the chooser is cancelled, the
    // position stays undealt.
    later(SignificatorGapMs, [this, position] {
        openPosition(position);
        if (!m_reading.positions[position].dealt) {
            // Cancelled: only the pile stays; a click starts again.
            m_animating = false;
            setPhase(ReadingPhase::Idle);
            return;
        }
        chooseSignificatorsFrom(position + 1);
    });
}

void ReadingEngine::startManualInput()
{
    Reading &r = m_reading;
    dropPendingSteps();
    r.deckSize = m_session.deckSize();
    r.cardTurned = false;
    r.phase = ReadingPhase::Idle;
    r.layOutWithoutCut = false;
    m_screen.restoreSpreadViewSize();
    r.spread = r.storedSpread = Spread();
    r.clearPositions();
    r.keptInFile = false;
    loadSpreadView();
    // The deck is dealt at once. manualInput makes cutSkipped true, so stopShuffleThen lays out
    // the fan and only then runs the step.
    fanOutFreshDeck();
    m_screen.hideAdditionalCard();
    r.additionalCard = -1;
    // Must be set before stopShuffleThen, which reads it through cutSkipped.
    r.manualInput = true;
    stopShuffleThen([this] {
        m_screen.hideCommentsWindow();
        showPrompt(Prompt::ManualInput);
    });
}

void ReadingEngine::fanOutFreshDeck()
{
    Reading &r = m_reading;
    placeFan(r.deck, r.deckSize, m_screen.tableSize().width(), Card::deckPlaysExtraCard(r.deckSize));
    dealFreshDeck(r.deck, r.deckSize, m_session.settings.useReversedCards, Random::instance());
}

void ReadingEngine::shuffle()
{
    Reading &r = m_reading;
    // Ignored while a shuffle or another sequence is running.
    if (r.shuffling() || m_animating)
        return;
    // A spread with significators keeps the deck size set when the reading started, the deck its
    // significators were chosen from.
    if (r.spread.significatorCount() == 0)
        r.deckSize = m_session.deckSize();
    fanOutFreshDeck();
    m_screen.hideCommentsWindow();
    setPhase(ReadingPhase::Shuffling);
    r.spreadViewToggleEnabled = false;

    const QSize table = m_screen.tableSize();
    // Centre of the ellipse the flying card follows, and its starting angle in radians.
    m_shuffleCentre = QPoint(table.width() / 2 - 55, table.height() / 2 - 135);
    m_shuffleAngle = 0.8;
    Random::instance().reseed();
    exchangeCards();
    later(ShuffleFrameMs, [this] { shuffleFrame(); });
}

void ReadingEngine::exchangeCards()
{
    Reading &r = m_reading;
    Random &random = Random::instance();
    const int n = r.deckSize;
    // Each frame makes 66 random swaps. With reversed cards on, each swap also redraws one random
    // slot's reversal from a 0..77 draw, reversed above 38. The draw is taken before the slot,
    // which fixes the order of the random calls.
    for (int step = 0; step < ExchangesPerFrame; ++step) {
        const int i = random(n);
        const int j = random(n);
        std::swap(r.deck[i].card, r.deck[j].card);
        if (m_session.settings.useReversedCards) {
            const int draw = random(ReversalDraws);
            const int k = random(n);
            r.deck[k].reversed = fallsReversed(draw);
        }
    }
}

void ReadingEngine::shuffleFrame()
{
    // Frames stop scheduling themselves once the phase has left Shuffling.
    if (!m_reading.shuffling())
        return;
    // The point on an ellipse with radii 65 and 55. The angle grows by 0.1 each 20 ms frame.
    m_screen.drawShuffleFrame(m_shuffleCentre + QPoint(int(std::nearbyint(65 * std::cos(m_shuffleAngle))),
                                                       int(std::nearbyint(55 * std::sin(m_shuffleAngle)))));
    m_shuffleAngle += 0.1;
    exchangeCards();
    later(ShuffleFrameMs, [this] { shuffleFrame(); });
}

void ReadingEngine::stopShuffle()
{
    // A stop during another sequence is ignored.
    if (m_animating)
        return;
    stopShuffleThen({});
}

void ReadingEngine::stopShuffleThen(Step then)
{
    setPhase(ReadingPhase::BeforeCut);
    m_screen.repaintTable();
    // With the cut skipped, the fan is laid out straight away and then runs after the wipe.
    // Otherwise the reading waits in BeforeCut and then runs at once.
    if (cutSkipped())
        layOutFan(std::move(then));
    else if (then)
        then();
}

bool ReadingEngine::cutSkipped() const
{
    // The cut is skipped for an opened reading, for manual input, or when cutting is turned off in
    // the settings.
    return m_reading.layOutWithoutCut || m_reading.manualInput || !m_session.settings.cutDeck;
}

void ReadingEngine::cutDeck()
{
    const QSize table = m_screen.tableSize();
    // The table's centre always lies in the pile's hit box. With 78 cards it cuts at 77*78/196 + 1
    // = 31.
    cutAt(table.width() / 2, table.height() / 2);
}

void ReadingEngine::cutAt(int x, int y)
{
    if (m_animating)
        return;
    const QSize table = m_screen.tableSize();
    // With the cut skipped, a click anywhere lays out the fan.
    if (cutSkipped()) {
        layOutFan({});
        return;
    }
    if (!onPile(table, x, y))
        return;
    // The cut changes the deck at once. The fan is laid out only after the cut animation, and only
    // if no drop came between.
    cutPileAt(cutPlace(table, x, m_reading.deckSize), [this] { layOutFan({}); });
}

QVector<int> threePileOrder(const QVector<int> &cards, int q)
{
    // With n = 10 and q = 3: m is 7 and h is 3. The order is cards 7..9, then 3..6, then 0..2.
    const int n = int(cards.size());
    const int m = n - q;
    const int h = m / 2;
    QVector<int> order;
    order.reserve(n);
    order += cards.mid(q + m - h, h); // pile 3
    order += cards.mid(q, m - h);     // pile 2
    order += cards.mid(0, q);         // pile 1
    return order;
}

QVector<int> onePileOrder(const QVector<int> &cards, int q)
{
    // With n = 5 and q = 2, the order is 2, 3, 4, 0, 1.
    return cards.mid(q) + cards.mid(0, q);
}

void ReadingEngine::cutPileAt(int q, Step then)
{
    Reading &r = m_reading;
    const int n = r.deckSize;
    setPhase(ReadingPhase::Cutting);
    // Keeps both parts of a one-pile cut non-empty when n >= 2. With n < 2 the range collapses to
    // 1 and the order is left alone.
    q = std::clamp(q, 1, std::max(1, n - 1));
    if (n >= 2) {
        QVector<int> cards(n);
        for (int i = 0; i < n; ++i)
            cards[i] = r.deck[i].card;
        const QVector<int> order = m_session.settings.cutInThreePiles ? threePileOrder(cards, q) : onePileOrder(cards, q);
        for (int i = 0; i < n; ++i)
            r.deck[i].card = order[i];
    }
    m_animating = true;
    m_screen.animateCut(m_session.settings.cutInThreePiles ? 3 : 1, guarded(std::move(then)));
}

void ReadingEngine::layOutFan(Step then)
{
    // The phase is OnTable at once, but m_animating keeps clicks out until the wipe ends.
    setPhase(ReadingPhase::OnTable);
    m_screen.setStatusLabelVisible(false);
    m_animating = true;
    m_screen.wipeTable(guarded([this, then = std::move(then)] {
        Reading &r = m_reading;
        m_animating = false;
        m_screen.setSpreadViewVisible(true);
        m_screen.setSpreadName(r.spreadName);
        // The prompt starts at the first position after the significators, which are already
        // dealt.
        showPrompt(Prompt::Position, r.spread.significatorCount());
        if (!r.manualInput)
            takeSignificatorsOutOfFan();
        m_screen.setLeftColumnVisible(true);
        r.spreadViewToggleEnabled = true;
        m_screen.repaintTable();
        // An opened reading skips the cut only once.
        r.layOutWithoutCut = false;
        // then runs at once, or only after the automatic draw has filled every position.
        if (!r.autoDrawPending) {
            if (then)
                then();
            return;
        }
        drawAutomatically([this, then] {
            m_reading.autoDrawPending = false;
            if (then)
                then();
        });
    }));
}

void ReadingEngine::takeSignificatorsOutOfFan()
{
    // The chosen significators leave the fan from its ends inwards: slots 0, N-1, 1, N-2, ...
    Reading &r = m_reading;
    const int n = r.deckSize;
    int e = 0;
    int t = 0;
    for (int p = 0; p < r.spread.significatorCount(); ++p) {
        for (int slot = 0; slot < n; ++slot) {
            if (r.deck[slot].card != r.positions[p].card)
                continue;
            // Moves the significator into slot e and puts the card from slot e where the
            // significator lay.
            std::swap(r.deck[slot].card, r.deck[e].card);
            m_screen.cardLeftTable(r.deck[e].takeOffTable());
            // With n = 78, e runs 0, 77, 1, 76, and so on, while t alternates 0 and 1.
            e = n - 1 - e + t;
            t = 1 - t;
            break;
        }
    }
}

void ReadingEngine::tableClicked(int button, int x, int y)
{
    Reading &r = m_reading;
    if (button != LeftButton || m_animating)
        return;
    switch (r.phase) {
    case ReadingPhase::Idle:
        m_screen.requestNewReading();
        return;
    case ReadingPhase::ChoosingSignificators:
    case ReadingPhase::Cutting:
        return;
    case ReadingPhase::BeforeShuffle:
        shuffle();
        return;
    case ReadingPhase::Shuffling:
        stopShuffle();
        return;
    case ReadingPhase::BeforeCut:
        cutAt(x, y);
        return;
    case ReadingPhase::OnTable:
        break;
    }
    // On the table a click deals the card under it into the next position, or
    // the additional card once a card was turned; a significator still open is
    // chosen first; cards chosen by hand or dealt automatically take no click.
    const bool canPick = r.dealtCount < r.spread.positionCount() || r.cardTurned;
    if (!canPick || r.manualInput)
        return;
    // While significators are pending, a click opens the chooser for the first undealt one, and
    // nothing is taken from the fan.
    if (r.pendingSignificators > 0) {
        const int last = std::min(r.spread.significatorCount(), r.spread.positionCount() - 1);
        for (int p = 0; p <= last; ++p) {
            if (!r.positions[p].dealt) {
                openPosition(p);
                break;
            }
        }
        return;
    }
    // During an automatic draw, clicks deal nothing.
    if (r.autoDrawPending)
        return;
    const int slot = topSlotAt(r.deck, r.deckSize, x, y);
    if (slot >= 0)
        dealToNextPosition(slot);
}

bool ReadingEngine::allFaceUp() const
{
    for (int p = 0; p < m_reading.spread.positionCount(); ++p) {
        if (!m_reading.positions[p].faceUp)
            return false;
    }
    return true;
}

bool ReadingEngine::cardInSpread(int card) const
{
    for (int p = 0; p < m_reading.spread.positionCount(); ++p) {
        if (m_reading.positions[p].dealt && m_reading.positions[p].card == card)
            return true;
    }
    return false;
}

// Searches only the slots in play. A card outside them gives -1.
int ReadingEngine::slotOfCard(int card) const
{
    for (int slot = 0; slot < m_reading.deckSize; ++slot) {
        if (m_reading.deck[slot].card == card)
            return slot;
    }
    return -1;
}

void ReadingEngine::drawAutomatically(Step then)
{
    Random::instance().reseed();
    drawFrom(0, std::move(then));
}

void ReadingEngine::drawFrom(int position, Step then)
{
    Reading &r = m_reading;
    // Skips significators, which are already dealt.
    while (position < r.spread.positionCount() && r.spread.positions[position].significator)
        ++position;
    if (position >= r.spread.positionCount()) {
        m_animating = false;
        then();
        return;
    }
    m_animating = true;
    later(AutoDrawGapMs, [this, position, then = std::move(then)] {
        Reading &r = m_reading;
        int used = 0;
        for (int p = 0; p < r.spread.positionCount(); ++p)
            used += r.positions[p].dealt ? 1 : 0;
        // A spread with more positions than cards in play runs out of cards.
        if (used >= r.deckSize) {
            m_animating = false;
            then();
            return;
        }
        Random &random = Random::instance();
        int slot = -1;
        // Draws until it finds a card that is in no dealt position and is in a slot in play.
        while (slot < 0) {
            const int card = drawCardNumber(random, r.deckSize);
            if (!cardInSpread(card))
                slot = slotOfCard(card);
        }
        // dealToNextPosition fills position dealtCount. openPosition then turns the card at
        // position face up.
        dealToNextPosition(slot);
        openPosition(position);
        // Goes on through later(), so each card appears 2 ms after the previous one and then is
        // passed along.
        drawFrom(position + 1, then);
    });
}

void ReadingEngine::dealToNextPosition(int slot)
{
    Reading &r = m_reading;
    DeckSlot &dealt = r.deck[slot];
    // The card leaves the fan whether it fills a position or becomes the additional card.
    m_screen.cardLeftTable(dealt.takeOffTable());
    // Once every position is filled, a further deal replaces the additional card.
    if (r.dealtCount < r.spread.positionCount()) {
        const int p = r.dealtCount;
        r.positions[p].card = dealt.card;
        r.positions[p].dealt = true;
        r.positions[p].reversed = dealt.reversed;
        dealt.position = p;
        m_screen.showPositionBack(p);
        ++r.dealtCount;
        // Prompts for the next position. Past the last one, this shows the completed text.
        showPrompt(Prompt::Position, r.dealtCount);
    } else {
        r.additionalCard = dealt.card;
        r.additionalReversed = dealt.reversed;
        m_screen.showAdditionalCard();
    }
}

void ReadingEngine::openPosition(int position)
{
    Reading &r = m_reading;
    if (position < 0 || position >= r.spread.positionCount())
        return;
    PositionState &state = r.positions[position];
    // A card already face up opens its card view instead.
    if (state.dealt && state.faceUp) {
        m_screen.openCardView({state.card, state.reversed, r.spread.positions[position].meaning});
        return;
    }
    if (state.dealt) {
        state.faceUp = true;
        // Turning an ordinary card sets cardTurned, which later lets a click take the additional
        // card.
        if (!r.spread.positions[position].significator)
            r.cardTurned = true;
        m_screen.showPositionFace(position);
        // Once the last card is turned, "click a card to turn it" no longer holds.
        if (!r.manualInput && r.dealtCount >= r.spread.positionCount() && allFaceUp())
            showPrompt(Prompt::AllFaceUp);
        return;
    }
    // In automatic mode an undealt ordinary position ignores the click. Significators, and every
    // position in manual input, open the chooser.
    if (!r.manualInput && !r.spread.positions[position].significator)
        return;
    chooseCardFor(position);
    // When the chooser was cancelled or positions remain, nothing more happens. Once all are
    // dealt, the spread is complete and manual input ends.
    if (!r.allPositionsDealt())
        return;
    showPrompt(Prompt::SpreadCompleted);
    r.dealtCount = r.spread.positionCount();
    r.manualInput = false;
}

QVector<int> selectionCards(bool manualInput, int deckSize, bool strengthIsEleven)
{
    QVector<int> cards;
    if (manualInput) {
        for (int place = 0; place < deckSize; ++place) {
            const int card = Card::cardOfDeck(place, deckSize);
            // Manual input lists every display place of the deck. The extra card's place keeps
            // ExtraCard.
            cards.append(card == Card::ExtraCard ? card : CardCatalogue::cardAtDisplayPlace(place, strengthIsEleven));
        }
        return cards;
    }
    // A significator is a Major Arcana card or a court card.
    for (int place = 0; place < Card::MajorArcanaCount; ++place)
        cards.append(CardCatalogue::cardAtDisplayPlace(place, strengthIsEleven));
    for (int suit = 0; suit < Card::SuitCount; ++suit) {
        for (int k = 0; k < 4; ++k)
            cards.append(Card::pageOf(suit) + k);
    }
    if (Card::deckPlaysExtraCard(deckSize))
        cards.append(Card::ExtraCard);
    return cards;
}

void ReadingEngine::chooseCardFor(int position)
{
    Reading &r = m_reading;
    const InterfaceTexts &texts = m_session.texts;
    const bool significator = r.spread.positions[position].significator;
    CardSelectionRequest request;
    request.position = position;
    request.cards = selectionCards(r.manualInput, r.deckSize, m_session.settings.strengthIsEleven);
    request.significator = significator;
    if (significator) {
        // indexOf gives -1 when the querent card is not among the choices.
        if (m_session.settings.querentCard >= 0)
            request.preselectedPlace = int(request.cards.indexOf(m_session.settings.querentCard));
        request.caption = r.spread.significatorCount() == 1
                              ? texts.at(Text::SignificatorCaption)
                              : texts.at(Text::SignificatorCaption) + QLatin1Char(' ') + QString::number(position + 1);
    } else {
        request.caption = texts.at(Text::PositionCaption) + QLatin1Char(' ')
                          + QString::number(r.spread.ordinaryNumber(position)) + QStringLiteral(": ")
                          + r.spread.positions[position].meaning;
    }

    std::optional<CardChoice> choice;
    // Repeats until the user cancels, which returns with nothing dealt, or picks a card no
    // position holds. A duplicate shows a message and stays preselected.
    while (true) {
        choice = m_screen.chooseCard(request);
        if (!choice)
            return;
        if (!cardInSpread(choice->card))
            break;
        m_screen.showMessage(texts.at(Text::CardAlreadyInSpread));
        request.preselectedPlace = int(request.cards.indexOf(choice->card));
    }
    const int card = choice->card;
    // A significator is never reversed.
    const bool reversed = significator ? false : choice->reversed;

    int slot = slotOfCard(card);
    if (slot < 0) {
        // A card not in play (a court card while only the Majors are dealt) takes the last slot.
        slot = r.deckSize - 1;
        r.deck[slot].card = card;
    }
    r.deck[slot].reversed = reversed;
    // Setting dealtCount to the position makes dealToNextPosition fill exactly this position,
    // whatever order the positions are chosen in.
    r.dealtCount = position;
    dealToNextPosition(slot);

    if (significator) {
        r.cardTurned = false;
        // Remembered so the next reading's chooser preselects this card.
        m_session.settings.querentCard = card;
        --r.pendingSignificators;
        // Once the last significator is chosen, dealtCount jumps past all the significators.
        if (r.pendingSignificators < 1) {
            r.dealtCount = r.spread.significatorCount();
            showPrompt(Prompt::Position, r.spread.significatorCount());
        } else {
            showPrompt(Prompt::NextSignificator);
        }
    }
    if (r.manualInput)
        showPrompt(Prompt::ManualInput);
    // The position is now dealt but face down, so this turns it face up.
    openPosition(position);
}

void ReadingEngine::openAdditionalCard()
{
    if (m_reading.additionalCard < 0)
        return;
    m_screen.openCardView(
        {m_reading.additionalCard, m_reading.additionalReversed, m_session.texts.at(Text::AdditionalCardHeading)});
}

bool ReadingEngine::readingComplete() const
{
    // Complete once the fan is out and dealtCount has reached the position count.
    return m_reading.cardsOnTable() && m_reading.dealtCount >= m_reading.spread.positionCount();
}

QByteArray ReadingEngine::savedReading(const QString &comments) const
{
    const Reading &r = m_reading;
    QVector<int> cards;
    QVector<bool> reversed;
    // Saves the cards in play in slot order with their reversal, then one card per position.
    for (int i = 0; i < r.deckSize; ++i) {
        cards.append(r.deck[i].card);
        reversed.append(r.deck[i].reversed);
    }
    QVector<int> positions;
    for (int p = 0; p < r.spread.positionCount(); ++p)
        positions.append(r.positions[p].card);
    return ReadingFile::write(r.deckSize, r.spreadName, cards, reversed, positions, comments);
}

SavedReadingContext ReadingEngine::savedReadingContext(std::optional<Spread> &spread) const
{
    SavedReadingContext context;
    context.language = m_session.settings.language;
    context.spreadNames = m_session.spreadNames;
    // Only the spread the file names is read.
    context.spreadAt = [this, &spread](int index) -> const Spread * {
        Spread loaded;
        if (SpreadFile::load(m_session.folders.spreadFile(m_session.spreadNames[index]), m_session.settings.language,
                             loaded)
            != SpreadFile::LoadResult::Ok)
            return nullptr;
        spread = std::move(loaded);
        return &*spread;
    };
    context.deckHasExtraCard = m_session.hasExtraCard;
    context.deckSize = m_session.deckSize();
    return context;
}

void ReadingEngine::openReading(const QByteArray &fileBytes, const QString &fileName)
{
    std::optional<Spread> loaded;
    const SavedReading saved = decodeSavedReading(fileBytes, savedReadingContext(loaded));
    const InterfaceTexts &texts = m_session.texts;
    // Each problem shows its message and leaves the current reading as it was.
    switch (saved.problem) {
    case SavedReading::Problem::None:
        break;
    case SavedReading::Problem::Unreadable:
        m_screen.showError(texts.at(Text::CouldNotRead), fileName);
        return;
    case SavedReading::Problem::SpreadNotInstalled:
        m_screen.showError(texts.at(Text::SpreadNotInstalled) + QStringLiteral(" '") + saved.spreadName
                               + QStringLiteral("'."),
                           fileName);
        return;
    case SavedReading::Problem::NeedsExtraCard:
        m_screen.showExtraCardWarning();
        return;
    case SavedReading::Problem::SpreadUnreadable:
        m_screen.showError(texts.at(Text::SpreadUnreadable),
                           m_session.folders.spreadFile(m_session.spreadNames[saved.spreadIndex]));
        return;
    }
    layOutSavedReading(saved);
}

void ReadingEngine::layOutSavedReading(const SavedReading &saved)
{
    Reading &r = m_reading;
    dropPendingSteps();
    r.spreadName = saved.spreadName;
    r.storedSpread = saved.spread;
    Spread laidOut = saved.spread;
    SpreadLayout::layOut(laidOut, m_screen.tableSize().width());
    r.spread = std::move(laidOut);
    r.clearPositions();
    r.keptInFile = true;
    r.cardTurned = false;
    r.pendingSignificators = r.spread.significatorCount();
    r.dealtCount = 0;
    m_screen.restoreSpreadViewSize();
    m_screen.buildSpreadView();
    r.manualInput = false;
    r.autoDrawPending = false;
    r.deckSize = saved.deckSize;
    // The Major-Arcana-only option follows the saved deck's size, and the screen's options are
    // refreshed.
    m_session.settings.majorArcanaOnly = Card::isMajorArcanaDeck(saved.deckSize);
    m_screen.optionsChanged();

    // Makes stopShuffleThen lay out the fan at once, with no cut.
    r.layOutWithoutCut = true;
    fanOutFreshDeck();
    // fanOutFreshDeck placed the slots. Its random cards and reversals are replaced here by the
    // saved order.
    for (int j = 0; j < saved.deckSize; ++j) {
        r.deck[j].card = saved.deckCards[j];
        r.deck[j].reversed = saved.deckReversed[j];
    }
    m_screen.hideAdditionalCard();
    r.additionalCard = -1;
    stopShuffleThen([this, cards = saved.positionCards, comments = saved.comments] {
        Reading &r = m_reading;
        for (int k = 0; k < r.spread.positionCount(); ++k) {
            const int card = cards[k];
            int slot = slotOfCard(card);
            // A card not among the slots in play takes slot deckSize. DeckSlots holds 79 slots, so
            // this index exists for a 78-card deck.
            if (slot < 0) {
                // The spare slot after the cards in play.
                slot = r.deckSize;
                r.deck[slot].card = card;
                r.deck[slot].reversed = false;
            }
            // dealtCount = k makes each saved card fill position k, which is then turned face up.
            r.dealtCount = k;
            dealToNextPosition(slot);
            openPosition(k);
        }
        r.pendingSignificators = 0;
        showPrompt(Prompt::ReadingOpened);
        r.spreadViewToggleEnabled = true;
        m_screen.showComments(comments);
    });
}
