/*
 * Tests the card view dialog over the fixture's window: its title, heading, picture size and text,
 * saving an edit when it closes, staying open when saving fails, keeping a draft at logout, and
 * fitting the screen whatever sizes are stored. Questions and messages are answered through
 * UserMessages hooks, and modal save choices are accepted by zero-delay timers that fire inside
 * the modal loop. Each test clears the hooks it sets before it ends.
 */
#include "TestSupport.h"
#include "gui/TableFixture.h"

#include "core/settings/UsableValues.h"
#include "gui/cards/CardViewDialog.h"
#include "gui/common/PictureBox.h"
#include "gui/common/UserMessages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Table = TableFixture;

TEST(CardViewWindow, SizesCaptionAndSaving)
{
    Table t;
    t.base.write("Pics/Velmora/7.jpg", makeJpeg(300, 500));
    t.base.write("Langs/English/Texts/7r.txt", "Reversed chariot.\r\nSecond line.");
    t.open();
    Session &s = t.window->session();
    s.texts.replace(QStringList(139, QString()));
    // Only the two texts this test reads are filled; all the others are empty.
    QStringList texts(139, QString());
    texts[int(Text::ReversedInTitle)] = "reversed";
    texts[int(Text::SaveEditedTextQuestion)] = "Save changes?";
    s.texts.replace(texts);
    s.cardTitles[7] = "VII. The Chariot";
    // With keepNaturalSize off, the picture is scaled: the 300 × 500 picture comes out 174 × 290,
    // still 3 wide for every 5 high.
    s.settings.keepNaturalSize = false;

    CardViewDialog view(s, {7, true, "The way ahead"});
    EXPECT_EQ(view.windowTitle(), "VII. The Chariot (reversed)");
    EXPECT_EQ(view.headingLabel()->text(), "The way ahead");
    EXPECT_EQ(view.picture()->size(), QSize(174, 290));
    // The file's CRLF line ends come back as plain line feeds.
    EXPECT_EQ(view.explanationEdit()->toPlainText(), "Reversed chariot.\nSecond line.");
    EXPECT_FALSE(view.saveButton()->isEnabled());
    view.explanationEdit()->setPlainText("My own words.");
    EXPECT_TRUE(view.saveButton()->isEnabled());

    // Closing asks; OK saves through the save options (deck only by default).
    QTimer::singleShot(0, [] {
        QWidget *modal = QApplication::activeModalWidget();
        // An ASSERT inside the lambda only leaves the lambda, but it still fails the test if no
        // modal choice is open.
        ASSERT_NE(modal, nullptr);
        QMetaObject::invokeMethod(modal, "accept");
    });
    // The closing question is answered yes only when it is the save question set above.
    UserMessages::setAskHook([](const QString &text) { return text == "Save changes?"; });
    view.closeButton()->click();
    UserMessages::setAskHook({});
    // Saved for the deck, the reversed text is written to the deck's folder as 7r.txt.
    QFile saved(t.base.file("Pics/Velmora/7r.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "My own words.");
}

// A text that cannot be saved (here the deck's text is a folder) keeps the window
// open with the words as typed, after the message.
TEST(CardViewWindow, AnEditThatCannotBeSavedStaysInTheWindow)
{
    Table t;
    t.base.write("Pics/Velmora/7.jpg", makeJpeg(300, 500));
    // A folder at the path where the upright card's deck text would go makes the save fail.
    t.base.mkdir("Pics/Velmora/7.txt");
    t.open();
    Session &s = t.window->session();
    CardViewDialog view(s, {7, false, "The way ahead"});
    view.show();
    view.explanationEdit()->setPlainText("Words I must not lose.");
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            QMetaObject::invokeMethod(modal, "accept"); // save for the deck
    });
    QStringList said;
    UserMessages::setAskHook([](const QString &) { return true; });
    UserMessages::setShowHook([&said](const QString &text) { said << text; });
    view.closeButton()->click();
    UserMessages::setAskHook({});
    UserMessages::setShowHook({});
    // Exactly one message is shown, and the window stays open with the typed words.
    EXPECT_EQ(said.size(), 1);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.explanationEdit()->toPlainText(), "Words I must not lose.");
}

// A logout while an explanation is edited: nothing waits on a question, the text
// is kept as a draft, and the card view offers it the next time that card opens.
TEST(CardViewWindow, ALogoutKeepsTheEditedTextAsADraft)
{
    Table t;
    t.base.write("Pics/Velmora/7.jpg", makeJpeg(300, 500));
    t.open();
    Session &s = t.window->session();
    QStringList asked;
    UserMessages::setAskHook([&asked](const QString &text) {
        asked << text;
        return true;
    });
    {
        CardViewDialog view(s, {7, true, "The way ahead"});
        view.show();
        view.explanationEdit()->setPlainText("Words typed before the logout.\nSecond line.");
        // The logout closes the view without asking anything, even though an edit is unsaved.
        t.window->endNow();
        QCoreApplication::processEvents();
        EXPECT_TRUE(asked.isEmpty());
        EXPECT_FALSE(view.isVisible());
    }
    // Clears the terminating state, so the views opened below ask their questions again.
    UserMessages::setTerminating(false);
    const QStringList drafts = QDir(t.base.file("Drafts/Velmora/English")).entryList(QDir::Files);
    // The draft is kept per deck and language, and named like the card's text file.
    EXPECT_EQ(drafts, QStringList {"7r.txt"});

    // The upright card has no draft; the reversed one offers it, once.
    const struct {
        bool reversed;
        bool offered;
    } opened[] = {{false, false}, {true, true}, {true, false}};
    for (const auto &o : opened) {
        asked.clear();
        CardViewDialog view(s, {7, o.reversed, "The way ahead"});
        view.show();
        QCoreApplication::processEvents();
        if (o.offered) {
            EXPECT_EQ(asked, QStringList {s.texts.at(Text::ExplanationDraftKept)});
            EXPECT_EQ(view.explanationEdit()->toPlainText(), "Words typed before the logout.\nSecond line.");
            EXPECT_TRUE(view.saveButton()->isEnabled());
        } else {
            EXPECT_TRUE(asked.isEmpty());
        }
        // The draft lasts until a reversed view has offered it and is gone afterwards, which is
        // why the third opening offers nothing.
        EXPECT_EQ(QFileInfo::exists(t.base.file("Drafts/Velmora/English/7r.txt")), !o.reversed);
        // The close answers no to any question, so it declines to save the offered text; the
        // recording hook is then put back for the next opening.
        UserMessages::setAskHook([](const QString &) { return false; });
        view.reject();
        UserMessages::setAskHook([&asked](const QString &text) {
            asked << text;
            return true;
        });
    }
    UserMessages::setAskHook({});
}

TEST(CardViewWindow, UnusableStoredSizesStillGiveAUsableWindow)
{
    Table t;
    t.base.write("Pics/Velmora/7.jpg", makeJpeg(300, 500));
    t.open();
    Session &s = t.window->session();
    s.settings.keepNaturalSize = false;
    const struct {
        qint32 window;
        qint32 inside; // the picture's box and the text field
    } cases[] = {
        {0, 0},
        {-40, -40},
        {1'000'000'000, 1'000'000'000},
        {400, 1'000'000'000}, // a window smaller than the screen
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.window << ", inside " << c.inside);
        // The picture's box, the window and the text field all take the case's values before the
        // view is built.
        s.settings.cardPictureWidth = s.settings.cardPictureHeight = c.inside;
        s.settings.cardViewWidth = s.settings.cardViewHeight = c.window;
        s.settings.explanationWidth = s.settings.explanationHeight = c.inside;
        CardViewDialog view(s, {7, false, "x"});
        // Whatever is stored, the view is at least MinimumCardView wide, fits the available
        // screen, shows a picture of nonzero width no larger than itself, and keeps its close
        // button inside.
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        EXPECT_GE(view.width(), MinimumCardView.width());
        EXPECT_LE(view.width(), screen.width());
        EXPECT_LE(view.height(), screen.height());
        EXPECT_GT(view.picture()->width(), 0);
        EXPECT_LE(view.picture()->width(), view.width());
        EXPECT_LE(view.picture()->height(), view.height());
        EXPECT_TRUE(view.rect().contains(view.closeButton()->geometry()));
    }
}

} // namespace
