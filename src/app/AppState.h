#pragma once

#include "app/Settings.h"
#include "i18n/InterfaceTexts.h"
#include "reading/Deck.h"
#include "spreads/TSpreadParser.h"

#include <QString>
#include <QStringList>

#include <array>

class QSettings;

// Everything the table owns: settings, words, card titles, the deck and the
// reading flags. The windows only show it and forward clicks.
struct AppState {
    QString baseDir;
    Settings settings;
    InterfaceTexts texts;
    QStringList cardTitles = QStringList(79, QString());

    bool hasExtraCard = false;
    int deckSize = 78;
    DeckSlots deck {};
    TSpreadParser spread;

    QStringList spreadList;
    QString currentSpread;
    QString spreadToEdit;

    // Reading flags.
    bool shuffling = false;
    bool cardsOnTable = false;
    int drawnCount = 0;
    int pendingSignificators = 0;
    bool manualInput = false;
    bool autoDrawPending = false;
    bool cardTurned = false;
    bool layOutWithoutCut = false;
    bool spreadViewToggleEnabled = false;
    bool spreadViewEnlarged = false;

    // The table's buttons.
    bool shuffleVisible = false;
    bool stopVisible = false;
    bool stopEnabled = false;
    bool cutVisible = false;

    // The card taken after every position was filled.
    int additionalCard = -1;
    bool additionalReversed = false;

    // Remembered while the program runs, never stored.
    bool saveWithCurrentDeck = true;
    bool saveAsDefaultMeaning = false;
    QString readingNote;
    int spreadCardWidth = 87;
    int spreadCardHeight = 148;
    QString readingFolder;
};

// What the deck dialog hands back on OK.
struct DeckChoice {
    bool listShown = false; // false when Pics held nothing to choose
    QString deckName;
    bool orvellStyle = false;
    bool strength11 = false;
};

// Start-up without the windows: defaults, settings, deck, titles, folders, spread names.
void initialiseState(AppState &state, const QString &baseDir, const QSettings &store);
// Shutdown: settings written, Temp emptied of files.
void shutDownState(const AppState &state, QSettings &store);

void recomputeDeckSize(AppState &state);
void reloadTitles(AppState &state);
void applyDeckChoice(AppState &state, const DeckChoice &choice);
