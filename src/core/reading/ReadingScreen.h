#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// What the card selection dialog offers: the cards by list place.
struct CardSelectionRequest {
    int position = -1;
    QVector<int> cards;        // card number of each list place
    bool significator = false; // no orientation to choose
    int preselectedPlace = -1;
    QString caption;
};

struct CardChoice {
    int card = -1;
    bool reversed = false;
};

// What the card view shows.
struct CardViewRequest {
    int card = -1;
    bool reversed = false;
    QString heading; // the position's meaning, or the additional card's heading
};

// The table's three buttons as the reading wants them.
struct TableButtons {
    bool shuffleShown = false;
    bool stopShown = false;
    bool stopEnabled = false;
    bool cutShown = false;
    bool operator==(const TableButtons &) const = default;
};

// The reading's window, as the reading logic sees it. The table implements it
// with real widgets; tests implement it with a script.
class ReadingScreen {
public:
    using Step = std::function<void()>;

    virtual ~ReadingScreen() = default;

    virtual QSize tableSize() const = 0;
    // Rebuilds the position images after the spread changed.
    virtual void buildSpreadView() = 0;
    virtual void restoreSpreadViewSize() = 0;
    virtual void setSpreadViewVisible(bool visible) = 0;
    virtual void setLeftColumnVisible(bool visible) = 0;
    virtual void setStatusLabelVisible(bool visible) = 0;
    virtual void setSpreadName(const QString &name) = 0;
    virtual void setPrompt(const QString &text) = 0;
    virtual void showButtons(const TableButtons &buttons) = 0;
    // Redraws the table: the pile, or the fan while cards are on the table.
    virtual void repaintTable() = 0;
    // One frame of the shuffle: the large back at topLeft, over earlier frames.
    virtual void drawShuffleFrame(QPoint topLeft) = 0;
    // The animations run on the event loop and call `then` when their last frame is shown.
    virtual void wipeTable(Step then) = 0;
    virtual void animateCut(int piles, Step then) = 0;
    // Runs step after about ms milliseconds, from the event loop, never inside the caller.
    virtual void after(int ms, Step step) = 0;
    // Ends the animations under way without their `then`.
    virtual void stopAnimations() = 0;
    virtual void cardLeftTable(QRect spriteRect) = 0;
    virtual void showPositionBack(int position) = 0;
    virtual void showPositionFace(int position) = 0;
    virtual void showAdditionalCard() = 0;
    virtual void hideAdditionalCard() = 0;
    virtual void hideCommentsWindow() = 0;
    virtual void showMessage(const QString &text) = 0;
    // A failure, shown with the warning icon; file names the file it concerns.
    virtual void showError(const QString &text, const QString &file = {}) = 0;
    virtual std::optional<CardChoice> chooseCard(const CardSelectionRequest &request) = 0;
    virtual void openCardView(const CardViewRequest &request) = 0;
    // A click on the empty table starts a new reading through the spread dialog.
    virtual void requestNewReading() = 0;
    // The warning that a reading needs a deck with 79 cards.
    virtual void showExtraCardWarning() = 0;
    // The comments of an opened reading: shown when there are any, else hidden.
    virtual void showComments(const QString &comments) = 0;
    // Options changed by the reading (the deck size of an opened reading).
    virtual void optionsChanged() = 0;
};
