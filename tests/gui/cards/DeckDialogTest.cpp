/*
 * Tests the deck dialog on a session started from a temporary base and a fresh INI store. It
 * covers how decks are listed and preselected, the default options, when OK is enabled, what is
 * shown when Pics holds nothing, and Escape.
 */
#include "TestSupport.h"

#include "core/session/Session.h"
#include "gui/cards/DeckDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Fixture {
    TempBase base;
    Session session;
    Fixture()
    {
        // The store is destroyed when the constructor ends, so the tests use only what
        // startSession left in the Session.
        QSettings store(base.file("store.ini"), QSettings::IniFormat);
        startSession(session, base.path(), store);
    }
};

TEST(DeckDialog, ListsDecksSortedAndPreselectsTheCurrent)
{
    Fixture f;
    f.base.mkdir("Pics/velmora");
    f.base.mkdir("Pics/Velmora");
    f.base.mkdir("Pics/amber");
    f.base.mkdir("Pics/.hidden");
    f.base.write("Pics/Zeta", "a file counts too");
    DeckDialog dialog(f.session);
    QStringList shown;
    for (int i = 0; i < dialog.deckList()->count(); ++i)
        shown << dialog.deckList()->item(i)->text();
    // Names sort without regard to case, with Velmora before velmora where only case differs; the
    // dot folder is left out, and a plain file counts as a deck.
    EXPECT_EQ(shown, (QStringList {"amber", "Velmora", "velmora", "Zeta"}));
    ASSERT_NE(dialog.deckList()->currentItem(), nullptr);
    // Of the two names that differ only by case, the exact Velmora is preselected.
    EXPECT_EQ(dialog.deckList()->currentItem()->text(), "Velmora");
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.traditionalButton()->isChecked());
    EXPECT_TRUE(dialog.eightButton()->isChecked());
}

TEST(DeckDialog, OkStaysDisabledUntilADeckIsChosen)
{
    Fixture f;
    f.base.mkdir("Pics/Other");
    DeckDialog dialog(f.session);
    // Other is not preselected, so OK stays disabled until a row is chosen.
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.deckList()->setCurrentRow(0);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    dialog.newAgeButton()->setChecked(true);
    dialog.elevenButton()->setChecked(true);
    const DeckChoice c = dialog.choice();
    EXPECT_TRUE(c.listShown);
    EXPECT_EQ(c.deckName, "Other");
    EXPECT_TRUE(c.newAgeCourtNames);
    EXPECT_TRUE(c.strengthIsEleven);
}

TEST(DeckDialog, EmptyPicsShowsTheNoticeAndOnlyOk)
{
    Fixture f;
    DeckDialog dialog(f.session);
    dialog.show();
    EXPECT_FALSE(dialog.deckList()->isVisible());
    EXPECT_FALSE(dialog.courtNamesGroup()->isVisible());
    EXPECT_FALSE(dialog.cancelButton()->isVisible());
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_EQ(dialog.noDecksLabel()->text(), "Desks were not found.\r\nMake sure that the \"Pics\" directory exists and "
                                     "contains images.");
    // OK sits 6 pixels left of centre: a 300-wide dialog with an 80-wide OK puts it at x = (300 −
    // 80) / 2 − 6 = 104.
    EXPECT_EQ(dialog.okButton()->x(), (dialog.width() - dialog.okButton()->width()) / 2 - 6);
    EXPECT_FALSE(dialog.choice().listShown);
}

TEST(DeckDialog, EscapeCancels)
{
    Fixture f;
    f.base.mkdir("Pics/Velmora");
    DeckDialog dialog(f.session);
    dialog.show();
    QTest::keyClick(dialog.deckList(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
