/*
 * Runs one test over four list dialogs (deck, spread, language and card choice), each described by
 * a ListDialogCase whose lambdas build the dialog from a session and reach its list, its OK button
 * and whether it holds a choice. The test shows that a current row without a selection enables
 * nothing and that Enter then accepts nothing, while a selected row enables OK and counts as a
 * choice. The comments dialog's Enter and Escape are tested on their own.
 */
#include "TestSupport.h"

#include "core/i18n/InterfaceTexts.h"
#include "core/session/Session.h"
#include "gui/cards/CardSelectionDialog.h"
#include "gui/cards/DeckDialog.h"
#include "gui/files/CommentsDialog.h"
#include "gui/i18n/LanguageDialog.h"
#include "gui/spreads/SpreadSelectionDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A list dialog opened with nothing chosen, as each one is built.
struct ListDialogCase {
    const char *name;
    std::function<std::unique_ptr<QDialog>(const Session &)> open;
    std::function<QListWidget *(QDialog *)> list;
    std::function<QPushButton *(QDialog *)> ok;
    std::function<bool(QDialog *)> choseSomething;
};

// Each entry of listDialogCases is passed to this test as its parameter.
class ListDialogs : public ::testing::TestWithParam<ListDialogCase> {};

// Qt makes a list's first row current, without selecting it, when the list
// gets the focus: that is no choice, and Enter must not take it.
TEST_P(ListDialogs, ACurrentRowWithoutASelectionChoosesNothing)
{
    TempBase base;
    base.mkdir("Pics/Amberlune");
    base.mkdir("Pics/Velmora");
    base.mkdir("Langs/English");
    QSettings store(base.file("store.ini"), QSettings::IniFormat);
    // These names match nothing in the base, so no deck or language is preselected and every list
    // starts with nothing chosen.
    store.setValue("DeckName", "Unknown");
    store.setValue("language", "Unknown");
    Session session;
    startSession(session, base.path(), store);

    const ListDialogCase &c = GetParam();
    std::unique_ptr<QDialog> dialog = c.open(session);
    dialog->show();
    QListWidget *list = c.list(dialog.get());
    list->setFocus();
    // NoUpdate makes row 0 current without selecting it, as focus alone does.
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ASSERT_EQ(list->currentRow(), 0);
    EXPECT_FALSE(c.ok(dialog.get())->isEnabled());
    // Return must neither close the dialog nor accept it.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(c.choseSomething(dialog.get()));

    // A selection is a choice.
    list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(c.ok(dialog.get())->isEnabled());
    EXPECT_TRUE(c.choseSomething(dialog.get()));
}

const ListDialogCase listDialogCases[] = {
    {"deck",
     [](const Session &s) { return std::make_unique<DeckDialog>(s); },
     [](QDialog *d) { return static_cast<DeckDialog *>(d)->deckList(); },
     [](QDialog *d) { return static_cast<DeckDialog *>(d)->okButton(); },
     [](QDialog *d) { return !static_cast<DeckDialog *>(d)->choice().deckName.isEmpty(); }},
    {"spread",
     [](const Session &s) {
         // The current spread is empty, so none is preselected.
         return std::make_unique<SpreadSelectionDialog>(QStringList {"One", "Two"}, QString(),
                                                        SpreadSelectionDialog::Purpose::Reading, s.texts);
     },
     [](QDialog *d) { return static_cast<SpreadSelectionDialog *>(d)->spreadList(); },
     [](QDialog *d) { return static_cast<SpreadSelectionDialog *>(d)->okButton(); },
     [](QDialog *d) { return !static_cast<SpreadSelectionDialog *>(d)->chosenSpread().isEmpty(); }},
    {"language",
     [](const Session &s) { return std::make_unique<LanguageDialog>(QStringList {"English", "Russian"}, "Unknown", s.texts); },
     [](QDialog *d) { return static_cast<LanguageDialog *>(d)->languageList(); },
     [](QDialog *d) { return static_cast<LanguageDialog *>(d)->okButton(); },
     [](QDialog *d) { return !static_cast<LanguageDialog *>(d)->chosenLanguage().isEmpty(); }},
    {"card",
     [](const Session &s) {
         // Three cards to choose from.
         CardSelectionRequest request;
         request.cards = {0, 1, 2};
         return std::make_unique<CardSelectionDialog>(s, request);
     },
     [](QDialog *d) { return static_cast<CardSelectionDialog *>(d)->cardList(); },
     [](QDialog *d) { return static_cast<CardSelectionDialog *>(d)->okButton(); },
     [](QDialog *d) {
         auto *dialog = static_cast<CardSelectionDialog *>(d);
         // A card counts as chosen only when the choice holds a card and its preview is shown.
         return dialog->choice().card >= 0 && dialog->preview()->isVisibleTo(dialog);
     }},
};

// Each case's name becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(Cases, ListDialogs, ::testing::ValuesIn(listDialogCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CommentsDialog, EnterOnEitherButtonKeepsTheComments)
{
    // Enter on either button keeps the typed comments and returns WithComments.
    for (bool onNoComments : {false, true}) {
        CommentsDialog dialog;
        dialog.show();
        dialog.commentsEdit()->setPlainText("Ask again in spring.");
        QPushButton *focused = onNoComments ? dialog.noCommentsButton() : dialog.okButton();
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), CommentsDialog::WithComments) << onNoComments;
        EXPECT_EQ(dialog.comments(), "Ask again in spring.");
    }
    // Escape, anywhere, and the button itself give no comments.
    CommentsDialog dialog;
    dialog.show();
    QTest::keyClick(dialog.commentsEdit(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), CommentsDialog::WithoutComments);
}

} // namespace
