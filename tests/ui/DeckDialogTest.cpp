/*
 * Tests the deck selection dialog. Each test builds a fresh base folder and application state,
 * lays out a Pics tree, then checks the dialog's list, its buttons and the choice it returns. The
 * dialog reads the folder when it is constructed, so every directory must exist before the TForm3
 * is made.
 */
#include "TestSupport.h"

#include "app/AppState.h"
#include "cards/TForm3.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Keeps the temporary base and the state together so the state's paths stay valid for the whole
// test.
struct Fixture {
    TempBase base;
    AppState state;
    Fixture()
    {
        // The settings file is new and empty, so the state starts from defaults rather than from
        // any earlier run.
        QSettings store(base.file("store.ini"), QSettings::IniFormat);
        initialiseState(state, base.path(), store);
    }
};

TEST(DeckDialog, ListsDecksSortedAndPreselectsTheCurrent)
{
    Fixture f;
    f.base.mkdir("Pics/velmora");
    f.base.mkdir("Pics/Velmora");
    f.base.mkdir("Pics/amber");
    // Dot-named entries are left out of the expected list, while the plain file "Zeta" is offered
    // like a directory.
    f.base.mkdir("Pics/.hidden");
    f.base.write("Pics/Zeta", "a file counts too");
    TForm3 dialog(f.state);
    QStringList shown;
    for (int i = 0; i < dialog.ListBox1->count(); ++i)
        shown << dialog.ListBox1->item(i)->text();
    // Case is ignored for most of the order ("amber" before "Velmora" before "Zeta"), but the two
    // spellings of velmora both stay and the capitalised one comes first.
    EXPECT_EQ(shown, (QStringList {"amber", "Velmora", "velmora", "Zeta"}));
    ASSERT_NE(dialog.ListBox1->currentItem(), nullptr);
    // The fresh state's current deck matches "Velmora" in exact case, so the lowercase entry is
    // not the one picked.
    EXPECT_EQ(dialog.ListBox1->currentItem()->text(), "Velmora");
    EXPECT_TRUE(dialog.Button1->isEnabled());
    EXPECT_TRUE(dialog.traditionalButton->isChecked());
    EXPECT_TRUE(dialog.viiiButton->isChecked());
}

TEST(DeckDialog, OkStaysDisabledUntilADeckIsChosen)
{
    Fixture f;
    f.base.mkdir("Pics/Other");
    TForm3 dialog(f.state);
    EXPECT_FALSE(dialog.Button1->isEnabled());
    // Choosing any row is enough to enable OK; no deck is preselected because "Other" is not the
    // current deck.
    dialog.ListBox1->setCurrentRow(0);
    EXPECT_TRUE(dialog.Button1->isEnabled());
    dialog.newAgeButton->setChecked(true);
    dialog.xiButton->setChecked(true);
    const DeckChoice c = dialog.choice();
    EXPECT_TRUE(c.listShown);
    EXPECT_EQ(c.deckName, "Other");
    EXPECT_TRUE(c.orvellStyle);
    EXPECT_TRUE(c.strength11);
}

TEST(DeckDialog, EmptyPicsShowsTheNoticeAndOnlyOk)
{
    Fixture f;
    TForm3 dialog(f.state);
    dialog.show();
    EXPECT_FALSE(dialog.ListBox1->isVisible());
    EXPECT_FALSE(dialog.RadioGroup1->isVisible());
    EXPECT_FALSE(dialog.Button2->isVisible());
    EXPECT_TRUE(dialog.Button1->isEnabled());
    EXPECT_EQ(dialog.Label1->text(), "Desks were not found.\r\nMake sure that the \"Pics\" directory exists and "
                                     "contains images.");
    // With no list, OK sits centred on the dialog and then moves 6 pixels left.
    EXPECT_EQ(dialog.Button1->x(), (dialog.width() - dialog.Button1->width()) / 2 - 6);
    EXPECT_FALSE(dialog.choice().listShown);
}

TEST(DeckDialog, EscapeCancels)
{
    Fixture f;
    f.base.mkdir("Pics/Velmora");
    TForm3 dialog(f.state);
    dialog.show();
    QTest::keyClick(dialog.ListBox1, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
