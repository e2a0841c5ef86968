#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <optional>

// What the card selection dialog offers: the cards by list place.
struct CardSelectionRequest {
    int position = -1;
    QVector<int> cards;       // card number of each list place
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

// The reading's window, as the reading logic sees it. The table implements it
// with real widgets; tests implement it with a script.
class ReadingScreen {
public:
    virtual ~ReadingScreen() = default;

    virtual QSize tableSize() const = 0;
    // Rebuilds the position images after the spread record changed.
    virtual void buildSpreadView() = 0;
    virtual void restoreSpreadView() = 0;
    virtual void setSpreadViewVisible(bool visible) = 0;
    virtual void setLeftColumnVisible(bool visible) = 0;
    virtual void setStatusLabelVisible(bool visible) = 0;
    virtual void setSpreadName(const QString &name) = 0;
    virtual void setPrompt(const QString &text) = 0;
    // The Shuffle, Stop and Cut deck buttons follow the reading state.
    virtual void updateButtons() = 0;
    // Redraws the table: the pile, or the fan while cards are on the table.
    virtual void repaintTable() = 0;
    // One frame of the shuffle: the large back at topLeft, over earlier frames.
    virtual void drawShuffleFrame(QPoint topLeft) = 0;
    virtual void wipeTable() = 0;
    virtual void animateCut(int piles) = 0;
    virtual void cardLeftTable(QRect spriteRect) = 0;
    virtual void showPositionBack(int position) = 0;
    virtual void showPositionFace(int position) = 0;
    virtual void showAdditionalCard() = 0;
    virtual void hideAdditionalCard() = 0;
    virtual void hideCommentsWindow() = 0;
    // Lets other events run for about ms milliseconds without burning a core.
    virtual void wait(int ms) = 0;
    virtual void showMessage(const QString &text) = 0;
    virtual std::optional<CardChoice> chooseCard(const CardSelectionRequest &request) = 0;
    virtual void openCardView(const CardViewRequest &request) = 0;
    // A click on the empty table starts a new reading through the spread dialog.
    virtual void requestNewReading() = 0;
    // The warning that a reading needs a deck with 79 cards.
    virtual void showDeckWarning() = 0;
    // The comments of an opened reading: shown when there are any, else hidden.
    virtual void showComments(const QString &comments) = 0;
    // Options changed by the reading (the deck size of an opened reading).
    virtual void optionsChanged() = 0;
};
