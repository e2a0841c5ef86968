/*
 * Holds the program's per-run state around the stored settings. startSession fills a fresh Session
 * and endSession writes the settings back. Date helpers take their form from the interface
 * language's locale. Deck changes and interface text loading update the session in place. Card
 * titles depend on the language, the deck options, hasExtraCard and the loaded texts, so they are
 * reloaded after any of these changes.
 */
#include "core/session/Session.h"

#include "core/cards/CardCatalogue.h"
#include "core/i18n/LanguagePack.h"
#include "core/spreads/SpreadList.h"

#include <QDate>
#include <QLocale>
#include <QSettings>

int Session::deckSize() const
{
    return CardCatalogue::deckSizeFor(settings.majorArcanaOnly, hasExtraCard);
}

QLocale Session::locale() const
{
    const QLocale pack = LanguagePack::localeOf(settings.language);
    // A language pack with no locale of its own, one that reports the C language, falls back to
    // the system locale.
    return pack.language() == QLocale::C ? QLocale::system() : pack;
}

QString Session::shortDate(QDate date) const
{
    return locale().toString(date, QLocale::ShortFormat);
}

QString Session::fileNameDate(QDate date, const QLocale &system) const
{
    const bool systemHasOne = system.language() != QLocale::C;
    return (systemHasOne ? system : locale()).toString(date, QLocale::ShortFormat);
}

void startSession(Session &session, const DataFolders &folders, const QSettings &store)
{
    // Starts from defaults so that nothing from an earlier session carries over.
    session = Session();
    session.folders = folders;
    session.settings = readSettings(store);
    // Comes after readSettings because shortDate uses the interface language just read.
    session.readingNote = session.shortDate(QDate::currentDate());
    // hasExtraCard must be set before reloadCardTitles, which uses it.
    session.hasExtraCard = CardCatalogue::deckHasExtraCard(session.folders, session.settings.deckName);
    reloadCardTitles(session);
    session.folders.createWorkFolders();
    session.readingFolder = session.folders.readingDialogFolder();
    session.spreadNames = orderSpreadNames(session.folders.spreadNames());
}

bool endSession(const Session &session, QSettings &store)
{
    writeSettings(store, session.settings);
    // The sync comes before the status check so that a failed write is reported. Temp is cleared
    // whether or not the write succeeded.
    store.sync();
    session.folders.clearTemp();
    return store.status() == QSettings::NoError;
}

void reloadCardTitles(Session &session)
{
    // The extra card's title comes from the texts as loaded now, so loading new texts shows in the
    // titles only after another reload.
    CardCatalogue::setTitles(session.cardTitles, session.folders, session.settings.language, session.hasExtraCard,
                             session.settings.strengthIsEleven, session.settings.newAgeCourtNames,
                             session.texts.at(Text::ExtraCardTitle));
}

void applyDeckChoice(Session &session, const DeckChoice &choice)
{
    // Without a list the deck options stay as they were, but hasExtraCard and the titles are still
    // refreshed.
    if (choice.listShown) {
        session.settings.deckName = choice.deckName;
        session.settings.newAgeCourtNames = choice.newAgeCourtNames;
        session.settings.strengthIsEleven = choice.strengthIsEleven;
    }
    session.hasExtraCard = CardCatalogue::deckHasExtraCard(session.folders, session.settings.deckName);
    reloadCardTitles(session);
}

bool loadInterfaceTexts(Session &session)
{
    const auto entries = LanguagePack::loadInterfaceTexts(session.folders, session.settings.language);
    if (!entries)
        return false;
    session.texts.replace(*entries);
    return true;
}
