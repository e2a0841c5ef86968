#pragma once

#include "core/reading/Reading.h"
#include "core/reading/ReadingScreen.h"

#include <QPoint>
#include <QString>
#include <QVector>

#include <optional>

class Spread;
struct Reading;
struct SavedReading;
struct SavedReadingContext;
struct Session;

// The reading on the table: start, significators, shuffle, cut, deal, turn,
// manual input, and saving and opening readings. Everything runs on the GUI
// thread. The animations are chains of steps that the screen runs from its
// event loop; a click or a command never runs inside a step, and starting
// another reading drops the steps of the old one.
class ReadingEngine {
public:
    ReadingEngine(Session &session, Reading &reading, ReadingScreen &screen);

    static constexpr int LeftButton = 1;

    // After the spread dialog closed with OK.
    void startReading();
    // After the manual-input spread dialog closed with OK.
    void startManualInput();

    // Loads the current spread (a damaged file is reported) and builds its view.
    void loadSpreadView();
    // The fan's places and a fresh random deck.
    void fanOutFreshDeck();

    void shuffle();
    void stopShuffle();
    // The "Cut deck" button: a cut in the middle of the pile.
    void cutDeck();
    // A click at (x, y) while the pile waits to be cut.
    void cutAt(int x, int y);
    void tableClicked(int button, int x, int y);
    // Deals the card of a slot into the next position (or as the additional card).
    void dealToNextPosition(int slot);
    // Turns a dealt card, opens a turned one, or chooses the card of a significator.
    void openPosition(int position);
    void openAdditionalCard();

    // Saving needs every position filled with the deck on the table.
    bool readingComplete() const;
    // The bytes of the reading on the table, with these comments.
    QByteArray savedReading(const QString &comments) const;
    // Rebuilds the reading of a file. The file is checked whole first: a damaged
    // one is reported and leaves the table as it was.
    void openReading(const QByteArray &fileBytes, const QString &fileName = {});

    // The prompt for the position about to be dealt, or the closing one after the last.
    QString promptFor(int position) const;

    // The prompt again in the current language.
    void refreshPrompt();
    // Whether the reading on the table can go on with a deck that has, or
    // lacks, the 79th card: not when that card lies in it.
    bool readingFitsDeck(bool deckHasExtraCard) const;
    // After the deck changed: what lies on the table shows the new deck.
    void deckChanged();
    // After the table's size changed: the fan and the spread are laid out again
    // for the new size, the reading stays as it is.
    void tableResized();

    const TableButtons &buttons() const { return m_buttons; }
    // The reading is being prepared: shuffling, or the Shuffle or Cut deck button shown.
    bool preparing() const;
    // An animation or the automatic deal is under way; clicks on the table wait for it.
    bool animating() const { return m_animating; }
    // The window closes: the shuffle ends and no further step runs.
    void abandon();

private:
    using Step = ReadingScreen::Step;

    // What the prompt says, kept so that it can be said again in another language.
    enum class Prompt { None, Position, ManualInput, SpreadCompleted, NextSignificator, ReadingOpened, AllFaceUp };
    void showPrompt(Prompt prompt, int position = 0);
    void showPositionCards();
    // What an opened file is checked against; the spread it names is read into spread.
    SavedReadingContext savedReadingContext(std::optional<Spread> &spread) const;
    void layOutSavedReading(const SavedReading &saved);

    // Where the reading stands, and the buttons that go with it.
    void setPhase(ReadingPhase phase);
    Step guarded(Step step);
    void later(int ms, Step step);
    void dropPendingSteps();

    void chooseSignificatorsFrom(int position);
    void exchangeCards();
    void shuffleFrame();
    void stopShuffleThen(Step then);
    bool cutSkipped() const;
    void cutPileAt(int q, Step then);
    void layOutFan(Step then);
    void drawAutomatically(Step then);
    void drawFrom(int position, Step then);
    void chooseCardFor(int position);
    void takeSignificatorsOutOfFan();
    bool cardInSpread(int card) const;
    bool allFaceUp() const;
    int slotOfCard(int card) const;

    Session &m_session;
    Reading &m_reading;
    ReadingScreen &m_screen;
    TableButtons m_buttons;
    bool m_animating = false;
    unsigned m_generation = 0;
    Prompt m_prompt = Prompt::None;
    int m_promptPosition = 0;
    QPoint m_shuffleCentre;
    double m_shuffleAngle = 0.8;
};

// The deck order after a cut at q (1 <= q <= n - 1) of the cards in slots 0..n-1.
QVector<int> threePileOrder(const QVector<int> &cards, int q);
QVector<int> onePileOrder(const QVector<int> &cards, int q);

// The pile on a table of this size, and where a click on it cuts the deck.
bool onPile(QSize table, int x, int y);
int cutPlace(QSize table, int x, int deckSize);

// The cards the selection dialog offers, by list place.
QVector<int> selectionCards(bool manualInput, int deckSize, bool strengthIsEleven);
