/*
 * Runs one reading on the shared application state. A start resets the spread and deck and asks
 * for significators; the deck is then shuffled until Stop, cut, and dealt into positions by click
 * or automatically, and the cards are turned face up. The flags shuffling, cardsOnTable,
 * manualInput, autoDrawPending and pendingSignificators decide what a click does in FormMouseDown.
 * The screen does all drawing and dialogs. savedReading and openReading turn the deck and
 * positions into a reading file and back.
 */
#include "ReadingEngine.h"

#include "app/AppState.h"
#include "cards/CardCatalogue.h"
#include "files/ReadingFile.h"
#include "reading/Random.h"
#include "reading/ReadingScreen.h"

#include <cmath>

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

ReadingEngine::ReadingEngine(AppState &state, ReadingScreen &screen)
    : s(state)
    , screen(screen)
{
}

// An index past the last position gives text 65. Otherwise texts 66, 67 and 68 head the first
// three ordinary positions, and text 69 + number + text 70 heads the rest, with the position's
// meaning on a second line after CRLF.
QString ReadingEngine::promptFor(int position) const
{
    const TSpreadParser &spread = s.spread;
    if (position >= spread.positionCount)
        return s.texts.at(65);
    const int n = spread.ordinaryNumber(position);
    QString head;
    if (n <= 1)
        head = s.texts.at(66);
    else if (n == 2)
        head = s.texts.at(67);
    else if (n == 3)
        head = s.texts.at(68);
    else
        head = s.texts.at(69) + QString::number(n) + s.texts.at(70);
    return head + CrLf + spread.meaning[position];
}

QString ReadingEngine::nextPositionPrompt() const
{
    return promptFor(s.drawnCount);
}

void ReadingEngine::MakeSpreadAndImages()
{
    // With an empty spread name, nothing is loaded and s.spread stays as it was. A load failure is
    // reported, but the counts are still reset from the spread as it stands.
    if (!s.currentSpread.isEmpty()) {
        const auto result = s.spread.LoadSpread(s.baseDir, s.currentSpread, screen.tableSize().width(),
                                                s.spreadCardWidth, s.settings.language);
        if (result != TSpreadParser::LoadResult::Ok)
            screen.showMessage(s.texts.at(109));
    }
    s.pendingSignificators = s.spread.significatorCount;
    s.drawnCount = 0;
    screen.buildSpreadView();
}

void ReadingEngine::showButtons(bool shuffle, bool stop, bool stopEnabled, bool cut)
{
    s.shuffleVisible = shuffle;
    s.stopVisible = stop;
    s.stopEnabled = stopEnabled;
    s.cutVisible = cut;
    screen.updateButtons();
}

void ReadingEngine::startReading()
{
    s.shuffling = false;
    s.cardsOnTable = false;
    s.manualInput = false;
    s.layOutWithoutCut = false;
    s.spreadViewToggleEnabled = false;
    showButtons(false, false, false, false);
    screen.restoreSpreadView();
    screen.setSpreadViewVisible(false);
    screen.setLeftColumnVisible(false);
    // The last reading's additional card does not belong to the new one.
    screen.hideAdditionalCard();
    s.additionalCard = -1;
    s.spread.ResetReading();
    s.cardTurned = false;
    recomputeDeckSize(s);
    MakeSpreadAndImages();
    screen.repaintTable();

    // Each significator opens the selection dialog in turn. A cancelled choice leaves every button
    // hidden and cardsOnTable false, so the next click falls through to requestNewReading.
    for (int p = 0; p < s.spread.significatorCount; ++p) {
        screen.wait(25);
        OpenPosition(p);
        if (!s.spread.filled[p])
            return; // cancelled: only the pile stays; a click starts again
    }
    // The automatic draw is only remembered here; Piling runs it once the deck lies on the table.
    s.autoDrawPending = s.settings.drawAuto;
    showButtons(true, true, false, false);
}

void ReadingEngine::startManualInput()
{
    recomputeDeckSize(s);
    s.cardTurned = false;
    s.shuffling = false;
    s.cardsOnTable = false;
    s.layOutWithoutCut = false;
    screen.restoreSpreadView();
    s.spread.ResetReading();
    MakeSpreadAndImages();
    SetCards();
    screen.hideAdditionalCard();
    s.additionalCard = -1;
    s.manualInput = true;
    // With manualInput set, Stop goes straight to Piling, so the deck is laid out without a cut
    // and significators aren't taken out of the fan.
    SpeedButton2Click();
    screen.hideCommentsWindow();
    screen.setPrompt(s.texts.at(75));
}

void ReadingEngine::SetCards()
{
    placeFan(s.deck, s.deckSize, screen.tableSize().width(), s.hasExtraCard);
    dealFreshDeck(s.deck, s.deckSize, s.settings.useReverse, Random::instance());
}

void ReadingEngine::SpeedButton1Click()
{
    // Only a spread without significators recomputes the deck size here.
    if (s.spread.significatorCount == 0)
        recomputeDeckSize(s);
    SetCards();
    screen.hideCommentsWindow();
    s.stopEnabled = true;
    s.shuffling = true;
    s.cardsOnTable = false;
    s.spreadViewToggleEnabled = false;
    screen.updateButtons();

    const QSize table = screen.tableSize();
    Random &random = Random::instance();
    const int cx = table.width() / 2 - 55;
    const int cy = table.height() / 2 - 135;
    double a = 0.8;
    random.reseed();
    const int n = s.deckSize;
    // Runs until an event handled during screen.wait clears shuffling. Each round swaps 66 random
    // pairs of numbers and, with reversal on, rerolls the reversal of 66 random slots; it then
    // moves the pile one step round an ellipse of radii 65 and 55 about (cx, cy). The second check
    // skips the frame once Stop has come in.
    while (s.shuffling) {
        for (int step = 0; step < 66; ++step) {
            const int i = random(n);
            const int j = random(n);
            std::swap(s.deck[i].number, s.deck[j].number);
            if (s.settings.useReverse) {
                const int v = random(78);
                const int k = random(n);
                s.deck[k].reversed = v > 38;
            }
        }
        screen.wait(20);
        if (!s.shuffling)
            break;
        screen.drawShuffleFrame(QPoint(cx + int(std::nearbyint(65 * std::cos(a))),
                                       cy + int(std::nearbyint(55 * std::sin(a)))));
        a += 0.1;
    }
}

void ReadingEngine::SpeedButton2Click()
{
    s.shuffling = false;
    showButtons(false, false, false, true);
    screen.repaintTable();
    // Without a cut the deck goes straight onto the table; otherwise the Cut button shows, and a
    // click on the pile or Cut deck calls Piling.
    if (s.layOutWithoutCut || s.manualInput || !s.settings.cutDeck)
        Piling(10, 10);
}

void ReadingEngine::SpeedButton3Click()
{
    const QSize table = screen.tableSize();
    // The table centre always lies on the pile, so for 78 cards the cut is at 77*78/196+1 = 31.
    Piling(table.width() / 2, table.height() / 2);
}

void ReadingEngine::Piling(int x, int y)
{
    const QSize table = screen.tableSize();
    const int w2 = table.width() / 2;
    const int h2 = table.height() / 2;
    // The pile's hit area is 183 by 264 pixels around the table centre.
    const bool onPile = w2 - 77 <= x && x < w2 + 106 && h2 - 164 <= y && y < h2 + 100;
    const bool noCut = s.layOutWithoutCut || s.manualInput || !s.settings.cutDeck;
    if (!onPile && !noCut)
        return;
    if (!noCut)
        DoPile((x - (w2 - 77)) * s.deckSize / 196 + 1);

    s.cutVisible = false;
    screen.updateButtons();
    s.cardsOnTable = true;
    screen.setStatusLabelVisible(false);
    screen.wipeTable();
    screen.setSpreadViewVisible(true);
    screen.setSpreadName(s.currentSpread);
    screen.setPrompt(promptFor(s.spread.significatorCount));
    // Significator cards already chosen are pulled out of the fan so they can't be dealt again.
    if (!s.manualInput)
        takeSignificatorsOutOfFan();
    screen.setLeftColumnVisible(true);
    s.spreadViewToggleEnabled = true;
    screen.repaintTable();
    if (s.autoDrawPending) {
        DoRandomDraw();
        s.autoDrawPending = false;
    }
    // One-shot: a later Stop cuts as usual when cutting is on.
    s.layOutWithoutCut = false;
}

void ReadingEngine::takeSignificatorsOutOfFan()
{
    // Each significator card found is swapped into slot e and hidden, and e alternates between the
    // fan's two ends. For n = 78 the slots are 0, 78-1-0+0 = 77, 78-1-77+1 = 1, then 76.
    const int n = s.deckSize;
    int e = 0;
    int t = 0;
    for (int p = 0; p < s.spread.significatorCount; ++p) {
        for (int slot = 0; slot < n; ++slot) {
            if (s.deck[slot].number != s.spread.cardOf[p])
                continue;
            std::swap(s.deck[slot].number, s.deck[e].number);
            screen.cardLeftTable(s.deck[e].Hide());
            e = n - 1 - e + t;
            t = 1 - t;
            break;
        }
    }
}

// Pile 1 is the first q cards, pile 3 is the last h (the smaller half of the rest), and pile 2 is
// what lies between; they are restacked 3, 2, 1. For n = 10 and q = 3 this gives m = 7, h = 3 and
// slots 7-9, 3-6, 0-2.
QVector<int> threePileOrder(const QVector<int> &numbers, int q)
{
    const int n = int(numbers.size());
    const int m = n - q;
    const int h = m / 2;
    QVector<int> order;
    order.reserve(n);
    order += numbers.mid(q + m - h, h);  // pile 3
    order += numbers.mid(q, m - h);      // pile 2
    order += numbers.mid(0, q);          // pile 1
    return order;
}

QVector<int> onePileOrder(const QVector<int> &numbers, int q)
{
    // The first q cards go under the rest: n = 5, q = 2 gives slots 2, 3, 4, 0, 1.
    return numbers.mid(q) + numbers.mid(0, q);
}

void ReadingEngine::DoPile(int q)
{
    const int n = s.deckSize;
    s.cutVisible = false;
    screen.updateButtons();
    // Holds q to 1..n-1 whatever Piling computed. With fewer than two cards the order is left
    // alone, but the cut animation still plays.
    q = std::clamp(q, 1, std::max(1, n - 1));
    if (n >= 2) {
        QVector<int> numbers(n);
        for (int i = 0; i < n; ++i)
            numbers[i] = s.deck[i].number;
        const QVector<int> order = s.settings.cut3Piles ? threePileOrder(numbers, q) : onePileOrder(numbers, q);
        for (int i = 0; i < n; ++i)
            s.deck[i].number = order[i];
    }
    screen.animateCut(s.settings.cut3Piles ? 3 : 1);
}

void ReadingEngine::FormMouseDown(int button, int x, int y)
{
    if (button != LeftButton)
        return;
    // A card can be taken while positions remain, or after one has been turned; once every
    // position is full, TakeToPosition makes it the additional card.
    const bool canPick = s.drawnCount < s.spread.positionCount || s.cardTurned;
    // Taking from the fan needs every significator chosen and no automatic draw pending. A click
    // that misses every card does nothing.
    if (s.cardsOnTable && canPick && !s.manualInput && s.pendingSignificators <= 0 && !s.autoDrawPending) {
        const int slot = topCardAt(s.deck, s.deckSize, x, y);
        if (slot >= 0)
            TakeToPosition(slot);
        return;
    }
    // While significators are due, any click opens the first empty position among
    // 0..significatorCount, capped at the last position.
    if (s.cardsOnTable && canPick && !s.manualInput && s.pendingSignificators > 0) {
        const int last = std::min(s.spread.significatorCount, s.spread.positionCount - 1);
        for (int p = 0; p <= last; ++p) {
            if (!s.spread.filled[p]) {
                OpenPosition(p);
                break;
            }
        }
        return;
    }
    // From here on the deck isn't laid out, and the click stops a shuffle, starts one, cuts, or
    // asks for a new reading, in that order.
    if (s.cardsOnTable)
        return;
    if (s.shuffling) {
        SpeedButton2Click();
        return;
    }
    if (s.shuffleVisible) {
        SpeedButton1Click();
        return;
    }
    if (s.cutVisible)
        Piling(x, y);
    else
        screen.requestNewReading();
}

bool ReadingEngine::cardInSpread(int card) const
{
    for (int p = 0; p < s.spread.positionCount; ++p) {
        if (s.spread.filled[p] && s.spread.cardOf[p] == card)
            return true;
    }
    return false;
}

int ReadingEngine::slotOfCard(int card) const
{
    for (int slot = 0; slot < s.deckSize; ++slot) {
        if (s.deck[slot].number == card)
            return slot;
    }
    return -1;
}

void ReadingEngine::DoRandomDraw()
{
    Random &random = Random::instance();
    random.reseed();
    for (int i = 0; i < s.spread.positionCount; ++i) {
        if (s.spread.isSignificator[i])
            continue;
        screen.wait(2);
        int used = 0;
        // Counts filled positions, significators included, so the draw stops once every card in
        // play is on the spread.
        for (int p = 0; p < s.spread.positionCount; ++p)
            used += s.spread.filled[p] ? 1 : 0;
        // A spread with more positions than cards in play runs out of cards.
        if (used >= s.deckSize)
            return;
        int slot = -1;
        // Draws until a number is in a slot and not yet in the spread; a number in no slot makes
        // slotOfCard return -1, and the loop draws again.
        while (slot < 0) {
            const int r = drawCardNumber(random, s.deckSize);
            if (!cardInSpread(r))
                slot = slotOfCard(r);
        }
        TakeToPosition(slot);
        OpenPosition(i);
    }
}

void ReadingEngine::TakeToPosition(int slot)
{
    TCard &card = s.deck[slot];
    screen.cardLeftTable(card.Hide());
    TSpreadParser &spread = s.spread;
    // While positions remain, the card goes face down to position drawnCount, which then advances.
    // After the last position it becomes the additional card and replaces any earlier one.
    if (s.drawnCount < spread.positionCount) {
        const int p = s.drawnCount;
        spread.cardOf[p] = card.number;
        spread.filled[p] = true;
        spread.reversedAt[p] = card.reversed;
        card.position = p;
        screen.showPositionBack(p);
        ++s.drawnCount;
        screen.setPrompt(nextPositionPrompt());
    } else {
        s.additionalCard = card.number;
        s.additionalReversed = card.reversed;
        screen.showAdditionalCard();
    }
}

void ReadingEngine::OpenPosition(int position)
{
    TSpreadParser &spread = s.spread;
    if (position < 0 || position >= spread.positionCount)
        return;
    // An open position shows its card. A filled face-down one is turned up, and turning an
    // ordinary card sets cardTurned, which allows further picks in FormMouseDown.
    if (spread.filled[position] && spread.faceUp[position]) {
        screen.openCardView({spread.cardOf[position], spread.reversedAt[position], spread.meaning[position]});
        return;
    }
    if (spread.filled[position]) {
        spread.faceUp[position] = true;
        if (!spread.isSignificator[position])
            s.cardTurned = true;
        screen.showPositionFace(position);
        return;
    }
    // An empty position is chosen by hand only in manual input or for a significator; otherwise
    // the click does nothing.
    if (!s.manualInput && !spread.isSignificator[position])
        return;
    chooseCardFor(position);
    // The spread counts as complete, and manual input ends, only when no position is empty.
    for (int p = 0; p < spread.positionCount; ++p) {
        if (!spread.filled[p])
            return;
    }
    screen.setPrompt(QStringLiteral("Spread completed"));
    s.drawnCount = spread.positionCount;
    s.manualInput = false;
}

// Manual input offers the cards in play in display order, with 78 at place 22 of a 23-card deck.
// Otherwise it offers the 22 display places, then 32-35, 46-49, 60-63 and 74-77, plus 78 for deck
// sizes 23 and 79.
QVector<int> selectionCards(bool manualInput, int deckSize, bool strength11)
{
    QVector<int> cards;
    if (manualInput) {
        for (int place = 0; place < deckSize; ++place)
            cards.append(deckSize == 23 && place == 22 ? 78 : CardCatalogue::cardAtDisplayPlace(place, strength11));
        return cards;
    }
    for (int place = 0; place < 22; ++place)
        cards.append(CardCatalogue::cardAtDisplayPlace(place, strength11));
    for (int first : {32, 46, 60, 74}) {
        for (int k = 0; k < 4; ++k)
            cards.append(first + k);
    }
    if (deckSize == 23 || deckSize == 79)
        cards.append(78);
    return cards;
}

void ReadingEngine::chooseCardFor(int position)
{
    TSpreadParser &spread = s.spread;
    const bool significator = spread.isSignificator[position];
    CardSelectionRequest request;
    request.position = position;
    request.cards = selectionCards(s.manualInput, s.deckSize, s.settings.strength11);
    request.significator = significator;
    if (significator) {
        if (s.settings.curQuer >= 0)
            request.preselectedPlace = int(request.cards.indexOf(s.settings.curQuer));
        request.caption = spread.significatorCount == 1
                              ? s.texts.at(80)
                              : s.texts.at(80) + QLatin1Char(' ') + QString::number(position + 1);
    } else {
        request.caption = s.texts.at(117) + QLatin1Char(' ') + QString::number(spread.ordinaryNumber(position))
                          + QStringLiteral(": ") + spread.meaning[position];
    }

    // A card already in the spread is refused with text 79 and the dialog reopens on it.
    // Cancelling leaves the position empty.
    std::optional<CardChoice> choice;
    while (true) {
        choice = screen.chooseCard(request);
        if (!choice)
            return;
        if (!cardInSpread(choice->card))
            break;
        screen.showMessage(s.texts.at(79));
        request.preselectedPlace = int(request.cards.indexOf(choice->card));
    }
    spread.pickedCard = choice->card;
    spread.pickedReversed = significator ? false : choice->reversed;

    int slot = slotOfCard(spread.pickedCard);
    if (slot < 0) {
        // A card not in play (a court card while only the Majors are dealt) takes the last slot.
        slot = s.deckSize - 1;
        s.deck[slot].number = spread.pickedCard;
    }
    s.deck[slot].reversed = spread.pickedReversed;
    // Pointing drawnCount at this position makes TakeToPosition fill exactly it, in whatever order
    // positions are chosen.
    s.drawnCount = position;
    TakeToPosition(slot);

    if (significator) {
        s.cardTurned = false;
        s.settings.curQuer = spread.pickedCard;
        --s.pendingSignificators;
        // After the last significator, dealing resumes at the first ordinary position, and the
        // prompt names it.
        if (s.pendingSignificators < 1) {
            s.drawnCount = spread.significatorCount;
            screen.setPrompt(promptFor(spread.significatorCount));
        } else {
            screen.setPrompt(QStringLiteral("Click the card-significator to select it"));
        }
    }
    if (s.manualInput)
        screen.setPrompt(s.texts.at(75));
    // The card was placed face down, so this turns it up. A significator doesn't set cardTurned.
    OpenPosition(position);
}

void ReadingEngine::AdditClick()
{
    if (s.additionalCard < 0)
        return;
    screen.openCardView({s.additionalCard, s.additionalReversed, s.texts.at(74)});
}

bool ReadingEngine::readingComplete() const
{
    return s.cardsOnTable && s.drawnCount >= s.spread.positionCount;
}

// Writes every slot in play, not only the dealt cards, so opening the file restores the fan's
// order.
QByteArray ReadingEngine::savedReading(const QString &comments) const
{
    QVector<int> numbers;
    QVector<bool> reversed;
    for (int i = 0; i < s.deckSize; ++i) {
        numbers.append(s.deck[i].number);
        reversed.append(s.deck[i].reversed);
    }
    QVector<int> positions;
    for (int p = 0; p < s.spread.positionCount; ++p)
        positions.append(s.spread.cardOf[p]);
    return ReadingFile::write(s.deckSize, s.currentSpread, numbers, reversed, positions, comments,
                              s.settings.language);
}

void ReadingEngine::openReading(const QByteArray &fileBytes)
{
    const QByteArray data = ReadingFile::readBlocks(fileBytes);
    if (data.isEmpty())
        return;
    const QString damaged = QStringLiteral("Could not read from file.");
    const auto head = ReadingFile::readHead(data, s.settings.language);
    if (!head) {
        screen.showMessage(damaged);
        return;
    }
    const int listed = ReadingFile::findSpread(s.spreadList, head->spreadName);
    if (listed < 0) {
        screen.showMessage(s.texts.at(108) + QStringLiteral(" '") + head->spreadName + QStringLiteral("'."));
        return;
    }
    // A file dealt with the extra card can't be shown without it, so the screen warns and the
    // table stays as it was.
    if ((head->deckSize == 23 || head->deckSize == 79) && !s.hasExtraCard) {
        screen.showDeckWarning();
        return;
    }

    // Everything is checked before the table changes.
    TSpreadParser spread;
    if (spread.LoadSpread(s.baseDir, s.spreadList[listed], screen.tableSize().width(), s.spreadCardWidth,
                          s.settings.language)
        != TSpreadParser::LoadResult::Ok) {
        screen.showMessage(s.texts.at(109));
        return;
    }
    const auto positions = ReadingFile::readPositions(head->rest, spread.positionCount, s.settings.language);
    if (!positions) {
        screen.showMessage(damaged);
        return;
    }
    // Shifts the options' deck size by 56 to match the file's kind of deck, keeping the extra card
    // as set: a full-deck file under a Majors-only setting adds 56, and the reverse takes 56 away.
    int deckSize = CardCatalogue::deckSizeFor(s.settings.majorOnly, s.hasExtraCard);
    if (head->deckSize > 25 && deckSize < 25)
        deckSize += 56;
    else if (head->deckSize < 25 && deckSize > 25)
        deckSize -= 56;
    // The slots as they will lie: the file's cards, card 78 in the slots the file does not fill.
    QVector<int> laidOut(deckSize, 78);
    for (int j = 0; j < head->deckSize; ++j)
        laidOut[j] = head->numbers[j];
    for (int card : positions->cards) {
        // A card in no slot takes the spare slot after the cards in play; with 79 in play there is none.
        if (!laidOut.contains(card) && deckSize >= 79) {
            screen.showMessage(damaged);
            return;
        }
    }

    s.currentSpread = head->spreadName;
    s.spread = spread; // freshly loaded: no cards in it yet
    s.cardTurned = false;
    s.pendingSignificators = s.spread.significatorCount;
    s.drawnCount = 0;
    screen.restoreSpreadView();
    screen.buildSpreadView();
    s.manualInput = false;
    s.shuffling = false;
    s.autoDrawPending = false;
    s.deckSize = deckSize;
    s.settings.majorOnly = deckSize <= 25;
    screen.optionsChanged();

    // Makes the Stop below lay the deck on the table at once, with no cut.
    s.layOutWithoutCut = true;
    SetCards();
    // Overwrites the random numbers SetCards dealt: 78 goes in every slot first, then the file's
    // cards and reversals.
    for (int j = 0; j < deckSize; ++j) {
        s.deck[j].number = 78;
        s.deck[j].reversed = false;
    }
    for (int j = 0; j < head->deckSize; ++j) {
        s.deck[j].number = head->numbers[j];
        s.deck[j].reversed = head->reversed[j];
    }
    screen.hideAdditionalCard();
    s.additionalCard = -1;
    SpeedButton2Click();

    // Positions are refilled in file order: drawnCount = k sends each card to position k, and
    // OpenPosition turns it face up. A card in no slot takes slot deckSize, just past those in
    // play.
    for (int k = 0; k < s.spread.positionCount; ++k) {
        const int card = positions->cards[k];
        int slot = slotOfCard(card);
        if (slot < 0) {
            slot = s.deckSize;
            s.deck[slot].number = card;
            s.deck[slot].reversed = false;
        }
        s.drawnCount = k;
        TakeToPosition(slot);
        OpenPosition(k);
    }
    // Every significator came from the file, so none are awaited.
    s.pendingSignificators = 0;
    screen.setPrompt(s.texts.at(116));
    s.spreadViewToggleEnabled = true;
    screen.showComments(positions->comments);
}
