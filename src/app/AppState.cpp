/*
 * Sets up and tears down the table's shared AppState without touching any window. Start-up resets
 * the state, then reads the settings, works out the extra card, the titles and the deck size,
 * creates the work folders and lists the spreads. Shutdown writes the settings back and empties
 * Temp. recomputeDeckSize and reloadTitles both read settings and hasExtraCard, so a caller that
 * changes those fields calls them afterwards, as applyDeckChoice does for the titles.
 */
#include "AppState.h"

#include "app/DataFolders.h"
#include "cards/CardCatalogue.h"

#include <QDate>
#include <QLocale>
#include <QSettings>

void initialiseState(AppState &state, const QString &baseDir, const QSettings &store)
{
    // Resetting first drops anything left from an earlier start, so every field not set below
    // takes its default.
    state = AppState();
    state.readingNote = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    state.baseDir = baseDir;
    state.settings = readSettings(store);
    // hasExtraCard is set before reloadTitles and recomputeDeckSize because both read it.
    state.hasExtraCard = CardCatalogue::deckHasExtraCard(baseDir, state.settings.deckName);
    reloadTitles(state);
    recomputeDeckSize(state);
    DataFolders::createWorkFolders(baseDir);
    state.readingFolder = DataFolders::readingDialogFolder(baseDir);
    state.spreadList = ArrangeSpreads(DataFolders::listSpreadNames(baseDir));
}

void shutDownState(const AppState &state, QSettings &store)
{
    writeSettings(store, state.settings);
    store.sync();
    DataFolders::clearTemp(state.baseDir);
}

void recomputeDeckSize(AppState &state)
{
    state.deckSize = CardCatalogue::deckSizeFor(state.settings.majorOnly, state.hasExtraCard);
}

void reloadTitles(AppState &state)
{
    CardCatalogue::setTitles(state.cardTitles, state.baseDir, state.settings.language, state.hasExtraCard,
                             state.settings.strength11, state.settings.orvellStyle);
}

void applyDeckChoice(AppState &state, const DeckChoice &choice)
{
    // When the dialog showed no list, the stored deck stays, but the extra card and the titles are
    // still rechecked against it.
    if (choice.listShown) {
        state.settings.deckName = choice.deckName;
        state.settings.orvellStyle = choice.orvellStyle;
        state.settings.strength11 = choice.strength11;
    }
    state.hasExtraCard = CardCatalogue::deckHasExtraCard(state.baseDir, state.settings.deckName);
    reloadTitles(state);
}
