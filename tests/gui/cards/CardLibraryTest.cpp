/*
 * Tests card search and the card library dialog: how text is folded and matched, then searching,
 * keyboard moves, editing an explanation and the journal's counts, in a dialog over the fixture's
 * window. Library adds Russian and English packs whose titles run to the Tower (card 16), plus a
 * few explanation texts, then switches the store to Russian. The dialog tests construct it, call
 * open(), build a dialog on the window's session and wait with waitUntilReady before their first
 * checks that depend on loaded pictures or journal counts.
 */
#include "TestSupport.h"
#include "gui/TableFixture.h"

#include "core/session/CardLibrary.h"
#include "core/i18n/LanguagePack.h"
#include "core/session/Session.h"
#include "gui/cards/CardGrid.h"
#include "gui/cards/CardLibraryDialog.h"
#include "gui/cards/CardViewDialog.h"
#include "gui/cards/ExplanationEditor.h"
#include "gui/common/UserMessages.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A pack's Cards.lng with the Major Arcana's titles up to the Tower, laid out as
// the shipped ones are (Strength and Justice under both numberings).
QByteArray majorTitles(const QStringList &titles)
{
    QString text;
    for (int card = 0; card < titles.size(); ++card) {
        text += titles[card] + QLatin1Char('\n');
        // The title of Strength and of Justice goes in twice, on consecutive lines, one line for
        // each numbering named above.
        if (card == Card::Strength || card == Card::Justice)
            text += titles[card] + QLatin1Char('\n');
    }
    return LanguagePack::packFileBytes(text);
}

// Types text as a keyboard of its language would, letter by letter (QTest's own
// typing knows only ASCII).
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // The key code is 0 and only the event's text carries the character, so any letter,
        // Cyrillic included, arrives as typed input; each press is followed by its release, as on
        // a real keyboard.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

struct Library : TableFixture {
    Library()
    {
        QStringList russian, english;
        // Placeholder titles for cards 0 to 15; the Tower, appended as the 17th title, is card 16
        // and the only title containing Башня or Tower.
        for (int card = 0; card < 16; ++card) {
            russian << QStringLiteral("Аркан %1").arg(card);
            english << QStringLiteral("Arcanum %1").arg(card);
        }
        base.write("Langs/Russian/Cards.lng", majorTitles(russian << QStringLiteral("XVI. Башня")));
        base.write("Langs/English/Cards.lng", majorTitles(english << QStringLiteral("XVI. The Tower")));
        // Texts are named by card number, with r for the reversed side. 16r supplies медленнее for
        // the two-word search below, and the English 9.txt supplies the lantern that finds the
        // Hermit once the language is English.
        base.write("Langs/Russian/Texts/16r.txt",
                   LanguagePack::packFileBytes(QStringLiteral("Перевёрнутая Башня: перемены идут медленнее.")));
        base.write("Langs/Russian/Texts/1.txt", LanguagePack::packFileBytes(QStringLiteral("Маг начинает.")));
        base.write("Langs/English/Texts/9.txt",
                   LanguagePack::packFileBytes(QStringLiteral("The Hermit climbs alone with his lantern.")));
        // Set after the base class chose English and before open(), so the window and its session
        // start in Russian.
        store->setValue("language", "Russian");
    }

    void waitUntilReady(CardLibraryDialog &library)
    {
        runEventsWhile([&library] { return !library.picturesLoaded() || !library.journalCounted(); });
        // The wait also ends after five seconds, so these checks tell a timeout apart from a
        // dialog that is ready.
        ASSERT_TRUE(library.picturesLoaded());
        ASSERT_TRUE(library.journalCounted());
    }
};

TEST(CardLibraryFolding, CaseAccentsAndYoAsTheJournalSetsThemAside)
{
    // Each typed form must fold to the plain form beside it: lower case, no accents, Ё as Е and Й
    // as И.
    const struct {
        const char *typed;
        const char *text;
    } same[] = {{"Café", "cafe"}, {"Ёлка", "елка"}, {"ЙОД", "иод"}, {"ÀÉÎ", "aei"}, {"ТОВЕР", "товер"}};
    for (const auto &s : same)
        EXPECT_EQ(CardLibrary::fold(QString::fromUtf8(s.typed)), QString::fromUtf8(s.text)) << s.typed;

    CardLibrary::Entry e;
    e.title = QStringLiteral("XVI. Башня");
    e.upright = QStringLiteral("Внезапные перемены.");
    e.reversed = QStringLiteral("Всё ещё ёмко.");
    // The fields are set first and refold is called after them, before any matches below.
    CardLibrary::refold(e);
    // Search words may match different fields, here the title and the upright text, in any case. ё
    // in the reversed text matches е typed, a blank search matches the entry, and one word found
    // nowhere, звезда, fails the whole search.
    EXPECT_TRUE(CardLibrary::matches(e, CardLibrary::searchWords(QStringLiteral("башня ПЕРЕМЕНЫ"))));
    EXPECT_TRUE(CardLibrary::matches(e, CardLibrary::searchWords(QStringLiteral("емко"))));
    EXPECT_TRUE(CardLibrary::matches(e, CardLibrary::searchWords(QStringLiteral("  "))));
    EXPECT_FALSE(CardLibrary::matches(e, CardLibrary::searchWords(QStringLiteral("башня звезда"))));
}

// Search, open a card, its reversed text, an edit saved for the deck: the card
// view of a reading shows it.
TEST(CardLibraryWindow, SearchOpenAndAnEditTheCardViewShows)
{
    Library t;
    t.open();
    Session &s = t.window->session();
    CardLibraryDialog library(s, t.window.get());
    library.show();
    t.waitUntilReady(library);
    // Before any search, all 78 cards are shown.
    EXPECT_EQ(library.grid()->shownCount(), 78);

    // Typing filters at once, and the one match, card 16, becomes current.
    typeText(library.searchEdit(), QStringLiteral("Башня"));
    EXPECT_EQ(library.grid()->shownCount(), 1);
    EXPECT_EQ(library.grid()->currentCard(), 16);
    // Every word must match: БАШНЯ matches the title of card 16 and медленнее its reversed text.
    library.search(QStringLiteral("БАШНЯ медленнее"));
    EXPECT_EQ(library.grid()->shownCount(), 1);
    library.search(QStringLiteral("зебра"));
    EXPECT_EQ(library.grid()->shownCount(), 0);
    EXPECT_TRUE(library.noMatchLabel()->isVisibleTo(&library));
    library.searchEdit()->setText(QStringLiteral("башня"));
    // With a single match, Return in the search field opens that card inside the library itself.
    QTest::keyClick(library.searchEdit(), Qt::Key_Return);
    ASSERT_TRUE(library.showingCard());
    EXPECT_EQ(library.shownCard(), 16);
    EXPECT_EQ(library.cardTitleLabel()->text(), "XVI. Башня");

    library.showReversed(true);
    ExplanationEditor *reversed = library.currentEditor();
    ASSERT_NE(reversed, nullptr);
    EXPECT_EQ(reversed->toPlainText(), "Перевёрнутая Башня: перемены идут медленнее.");
    // Save stays off until the text differs from what was loaded, and turns off again once the
    // text is saved.
    EXPECT_FALSE(library.saveButton()->isEnabled());
    reversed->setPlainText(QStringLiteral("Мои слова о перевёрнутой Башне."));
    EXPECT_TRUE(library.saveButton()->isEnabled());
    // The save click opens a modal choice and blocks in it. This zero-delay timer runs inside that
    // modal loop and accepts the choice, keeping the offered option of saving for the deck.
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            QMetaObject::invokeMethod(modal, "accept"); // for the deck, as offered
    });
    library.saveButton()->click();
    EXPECT_FALSE(library.saveButton()->isEnabled());
    // A deck edit is written beside the deck's pictures as 16r.txt, named as the pack's text file
    // is.
    EXPECT_TRUE(QFile::exists(t.base.file("Pics/Velmora/16r.txt")));

    // The grid now finds the words saved.
    ASSERT_TRUE(library.backToGrid());
    library.search(QStringLiteral("мои слова"));
    EXPECT_EQ(library.grid()->shownCount(), 1);

    // A card view of card 16 reversed, opened as a reading would open it, shows the deck's saved
    // text in place of the pack's.
    CardViewDialog view(s, {16, true, "The outcome"});
    EXPECT_EQ(view.explanationEdit()->toPlainText(), "Мои слова о перевёрнутой Башне.");

    // In English the same card is found by its English words.
    s.settings.language = QStringLiteral("English");
    // Titles are reloaded for the new language before the second dialog is built, so that dialog
    // searches English titles and English texts.
    reloadCardTitles(s);
    CardLibraryDialog english(s, t.window.get());
    english.search(QStringLiteral("tower"));
    EXPECT_EQ(english.grid()->shownCount(), 1);
    EXPECT_EQ(english.grid()->currentCard(), 16);
    english.search(QStringLiteral("LANTERN"));
    // LANTERN, in capitals, appears only in the Hermit's English text, card 9.
    EXPECT_EQ(english.grid()->currentCard(), 9);
}

TEST(CardLibraryWindow, ArrowsEnterEscapeAndTypingSearch)
{
    Library t;
    t.open();
    CardLibraryDialog library(t.window->session(), t.window.get());
    library.show();
    t.waitUntilReady(library);
    CardGrid *grid = library.grid();
    grid->setFocus();
    // Right gives card 1, the tile after the first.
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentCard(), 1);
    QTest::keyClick(grid, Qt::Key_Down);
    // Down keeps the column, whatever number of columns the window's width gives: the tile below
    // has the same left edge and a lower top.
    const int below = grid->currentCard();
    EXPECT_GT(below, 1);
    EXPECT_EQ(grid->tileRect(below).left(), grid->tileRect(1).left());
    EXPECT_GT(grid->tileRect(below).top(), grid->tileRect(1).top());
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->currentCard(), 1);
    QTest::keyClick(grid, Qt::Key_End);
    // End goes to the last of the 78 cards.
    EXPECT_EQ(grid->currentCard(), 77);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(library.showingCard());
    EXPECT_EQ(library.shownCard(), 77);
    // Escape in the editor leaves the card for the grid without closing the library.
    QTest::keyClick(library.currentEditor(), Qt::Key_Escape);
    EXPECT_FALSE(library.showingCard());
    EXPECT_TRUE(library.isVisible());
    // Letters typed on the grid go to the search.
    typeText(grid, QStringLiteral("башн"));
    EXPECT_EQ(library.searchEdit()->text(), "башн");
    // The prefix башн is already enough to narrow the grid to the Tower.
    EXPECT_EQ(grid->shownCount(), 1);
    QTest::keyClick(library.searchEdit(), Qt::Key_Escape);
    // Escape in the search field closes the library.
    EXPECT_FALSE(library.isVisible());
}

// The journal's counts of the card, and its newest reading to open.
TEST(CardLibraryWindow, WhatTheJournalKnowsOfACard)
{
    Library t;
    // Card 1 is in both readings, and card 16 is in neither.
    t.base.write("Saved/old.reading", savedReading("Three Cards", {1, 2, 3}, "Old"));
    t.base.write("Saved/new.reading", savedReading("Three Cards", {4, 1, 5}, "New", {1}));
    {
        QFile old(t.base.file("Saved/old.reading"));
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        // Pins the modification time of old.reading to a fixed earlier moment, so new.reading,
        // written just now, is the newest.
        old.setFileTime(QDateTime(QDate(2025, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime);
    }
    // Writes the spread that both readings name, with a position for each of their three cards.
    writeSpread(t.base, QStringLiteral("Three Cards"), {"Past", "Present", "Future"});
    t.open();
    CardLibraryDialog library(t.window->session(), t.window.get());
    library.show();
    t.waitUntilReady(library);
    library.openCard(1);
    EXPECT_EQ(library.journalLabel()->text(),
              t.window->session().texts.at(Text::CardInReadings).arg(1).arg(1));
    ASSERT_TRUE(library.newestButton()->isVisibleTo(&library));
    // The newest-reading button accepts the library with that reading chosen.
    library.newestButton()->click();
    EXPECT_EQ(library.chosenReading(), t.base.file("Saved/new.reading"));
    EXPECT_EQ(library.result(), QDialog::Accepted);

    CardLibraryDialog again(t.window->session(), t.window.get());
    // This dialog is never shown, yet it loads its pictures and counts the journal all the same.
    t.waitUntilReady(again);
    again.openCard(16);
    EXPECT_EQ(again.journalLabel()->text(), t.window->session().texts.at(Text::CardInReadings).arg(0).arg(0));
    // For a card in no reading, both counts are 0 and there is no reading to open.
    EXPECT_FALSE(again.newestButton()->isVisibleTo(&again));
}

} // namespace
