#pragma once

#include "core/cards/CardNumbers.h"
#include "core/files/DataFolders.h"
#include "core/i18n/InterfaceTexts.h"
#include "core/settings/Settings.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

class QSettings;

// What one run of the program knows besides the reading: where its data is, the
// stored options, the words and card titles of the current language, the
// spreads to choose from, and choices remembered until it closes.
struct Session {
    DataFolders folders;
    Settings settings;
    InterfaceTexts texts;
    QStringList cardTitles = QStringList(Card::Count, QString());
    bool hasExtraCard = false; // the deck has a 79th card
    QStringList spreadNames;   // in the order the lists show them

    // Remembered while the program runs, never stored.
    bool saveWithCurrentDeck = true;
    bool saveAsDefaultMeaning = false;
    QString readingNote;
    QString commentsToRetry; // typed for a save that failed
    QString readingFolder;

    // The cards in play with the current options: 22, 23, 78 or 79.
    int deckSize() const;

    // Dates and numbers in the form of the interface language.
    QLocale locale() const;
    QString shortDate(QDate date) const;
    // The date in a proposed file name: the short form of the system's own
    // language settings when it has any, else the interface language's.
    QString fileNameDate(QDate date, const QLocale &system = QLocale::system()) const;
};

// What the deck dialog hands back on OK.
struct DeckChoice {
    bool listShown = false; // false when Pics held nothing to choose
    QString deckName;
    bool newAgeCourtNames = false;
    bool strengthIsEleven = false;
};

// Start-up without the windows: defaults, settings, deck, titles, folders, spread names.
void startSession(Session &session, const DataFolders &folders, const QSettings &store);
// Shutdown: settings written, Temp emptied of files. False when the settings
// could not be written.
bool endSession(const Session &session, QSettings &store);

void reloadCardTitles(Session &session);
void applyDeckChoice(Session &session, const DeckChoice &choice);
// Loads the current language's interface texts; false, changing nothing, when
// the pack is missing or empty.
bool loadInterfaceTexts(Session &session);
