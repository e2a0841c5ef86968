/*
 * Drives a table window through whole readings and checks what it shows, saves and refuses. Each
 * test builds a TableFixture over its own base folder, writes spread, picture and language files
 * into it, then opens the window. A reading always goes the same way: spread name, start, shuffle
 * with Stop clicked from a single-shot timer, settle, cut, then cards dealt by clicking inside
 * deck slots. Modal dialogs are answered by DialogAnswers, and messages, file choices and save
 * questions are caught through UserMessages hooks, which each test resets before it ends.
 */
#include "TestSupport.h"
#include "gui/TableFixture.h"

#include "gui/table/TableWindow.h"
#include "gui/common/UserMessages.h"
#include "gui/table/TableCanvas.h"
#include "core/common/Random.h"
#include "core/files/ReadingFile.h"
#include "core/files/StoredBytes.h"
#include "gui/cards/CardSelectionDialog.h"
#include "gui/cards/CardViewDialog.h"
#include "gui/table/PositionImage.h"
#include "gui/spreads/SpreadSelectionDialog.h"
#include "gui/cards/DeckDialog.h"
#include "gui/files/CommentsDialog.h"
#include "gui/files/ExtraCardWarningDialog.h"
#include "gui/common/PictureBox.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {


// Answers whatever modal dialog comes up, one handler per dialog type.
class DialogAnswers : public QObject {
public:
    // Any handler may stay empty. A dialog whose own handler is empty falls through to the later
    // casts, so a spread dialog with no onSpread set still reaches onOther through the QDialog
    // cast.
    std::function<void(SpreadSelectionDialog *)> onSpread;
    std::function<void(CardSelectionDialog *)> onCard;
    std::function<void(CardViewDialog *)> onView;
    std::function<void(QDialog *)> onOther;
    DialogAnswers()
    {
        // A modal dialog runs its own event loop and blocks the test's call, so the answers must
        // come from a timer that fires inside that loop and looks at whichever modal widget is on
        // top.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *d = qobject_cast<SpreadSelectionDialog *>(modal); d && onSpread)
                onSpread(d);
            else if (auto *d = qobject_cast<CardSelectionDialog *>(modal); d && onCard)
                onCard(d);
            else if (auto *d = qobject_cast<CardViewDialog *>(modal); d && onView)
                onView(d);
            else if (auto *d = qobject_cast<QDialog *>(modal); d && onOther)
                onOther(d);
        });
        // Every 5 ms the handler runs again for as long as the dialog stays modal, so handlers
        // must close or answer it on their first call.
        m_timer.start(5);
    }

private:
    // Owned by value, so polling stops when the DialogAnswers object goes out of scope at the end
    // of the test.
    QTimer m_timer;
};

using Table = TableFixture;

TEST(ReadingWindow, AWholeReadingThroughTheTable)
{
    Table t;
    writeSpread(t.base, "Pair", {"Syou", "today", "tomorrow"});
    t.open();
    TableWindow &w = *t.window;
    Reading &r = w.reading();

    DialogAnswers answers;
    answers.onSpread = [](SpreadSelectionDialog *d) {
        // The list must hold an item named exactly "Pair", the spread written above.
        d->spreadList()->setCurrentItem(d->spreadList()->findItems("Pair", Qt::MatchExactly).first());
        d->okButton()->click();
    };
    answers.onCard = [](CardSelectionDialog *d) {
        // Choosing place 3 makes card 3 the significator, which lands in position 0 (checked
        // below).
        d->selectPlace(3);
        d->okButton()->click();
    };
    bool viewed = false;
    answers.onView = [&viewed](CardViewDialog *d) {
        viewed = true;
        d->closeButton()->click();
    };

    // A click on the empty table starts a reading; the significator is chosen first.
    QTest::mouseClick(w.table(), Qt::LeftButton, {}, QPoint(600, 600));
    // Waits for the dialogs above to be answered before the reading state is checked.
    settle(w);
    ASSERT_EQ(r.spreadName, "Pair");
    EXPECT_EQ(r.positions[0].card, 3);
    EXPECT_TRUE(w.shuffleButton()->isVisible());
    // Stop stays disabled until a shuffle is running.
    EXPECT_FALSE(w.stopButton()->isEnabled());

    // Shuffle; Stop comes in while the animation runs.
    QTimer::singleShot(30, &w, [&w] { w.stopButton()->click(); });
    w.shuffleButton()->click();
    settle(w);
    EXPECT_FALSE(r.shuffling());
    ASSERT_TRUE(w.cutButton()->isVisible());
    w.cutButton()->click();
    settle(w);
    ASSERT_TRUE(r.cardsOnTable());
    EXPECT_TRUE(w.spreadView()->isVisible());
    EXPECT_EQ(w.spreadNameLabel()->text(), "Pair");

    // Two cards from the fan fill the two ordinary positions.
    for (int slot : {20, 40}) {
        const DeckSlot &card = r.deck[slot];
        QTest::mouseClick(w.table(), Qt::LeftButton, {}, QPoint(card.left + 3, card.top + 3));
    }
    // Three counts the significator plus the two cards just dealt.
    EXPECT_EQ(r.dealtCount, 3);
    EXPECT_TRUE(r.positions[1].dealt && r.positions[2].dealt);

    // Turn a card, then open it.
    PositionImage *image = w.positionImages().at(1);
    // On a dealt card, the first click turns it face up and the second opens the view dialog,
    // which the handler closes.
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_TRUE(r.positions[1].faceUp);
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_TRUE(viewed);

    // Toggle the spread view over the whole window and back.
    const QRect before = w.spreadView()->geometry();
    // The first toggle spreads the view over the whole window from the origin; the second must
    // restore the exact earlier geometry.
    w.viewOptions().toggleSpreadView();
    EXPECT_EQ(w.spreadView()->geometry().topLeft(), QPoint(0, 0));
    w.viewOptions().toggleSpreadView();
    EXPECT_EQ(w.spreadView()->geometry(), before);
}

TEST(ReadingWindow, PositionImagesFollowTheTableWidth)
{
    // The pairs mark a threshold: at a width of 1200 the position images are 87x148, and one pixel
    // wider they grow to 113x192.
    for (auto [width, size] : {std::pair {1200, QSize(87, 148)}, std::pair {1201, QSize(113, 192)}}) {
        Table t;
        writeSpread(t.base, "Three", {"a", "b", "c"});
        t.open();
        t.window->resize(width, 900);
        t.window->reading().spreadName = "Three";
        // Builds the position images straight from the spread name, without going through a
        // reading.
        t.window->engine().loadSpreadView();
        ASSERT_EQ(t.window->positionImages().size(), 3);
        EXPECT_EQ(t.window->positionImages().at(0)->size(), size);
        // A tooltip is the one-based position number, a dot, and the position's name, so position
        // 1 is "2. b".
        EXPECT_EQ(t.window->positionImages().at(1)->toolTip(), "2. b");
    }
}

TEST(ReadingWindow, NoPositionsPutsTheSpacerAtTheCardSize)
{
    Table t;
    // Writes, in stored byte form, a spread file that has no positions.
    t.base.write("Spreads/Empty.spread", invertStoredBytes(QByteArray("\x01\x02\x03\x04\x05\x06") + "0\r\n"));
    t.open();
    t.window->reading().spreadName = "Empty";
    t.window->engine().loadSpreadView();
    EXPECT_TRUE(t.window->positionImages().isEmpty());
    // With no images, the spacer's position equals the small card size, 87 by 148.
    EXPECT_EQ(t.window->spacerImage()->pos(), QPoint(87, 148));
}

// Before any deck is laid out, the toggle must leave the spread view where it is.
TEST(ReadingWindow, ToggleDoesNothingBeforeTheDeckIsLaidOut)
{
    Table t;
    t.open();
    const QRect before = t.window->spreadView()->geometry();
    t.window->viewOptions().toggleSpreadView();
    EXPECT_EQ(t.window->spreadView()->geometry(), before);
}

TEST(ReadingWindow, TipsFollowTheOption)
{
    Table t;
    writeSpread(t.base, "Three", {"a", "b", "c"});
    t.open();
    t.window->reading().spreadName = "Three";
    t.window->engine().loadSpreadView();
    // Tips start on in the fixture, so the first toggle clears the tooltips and the second puts
    // back "1. a".
    t.window->viewOptions().toggleSpreadTips();
    EXPECT_TRUE(t.window->positionImages().at(0)->toolTip().isEmpty());
    t.window->viewOptions().toggleSpreadTips();
    EXPECT_EQ(t.window->positionImages().at(0)->toolTip(), "1. a");
}

TEST(SpreadDialog, CaptionsPreselectionAndNoSpreads)
{
    InterfaceTexts texts;
    // The second replace below overwrites this short list with 139 entries t0 to t138, so every
    // caption can be traced to its index.
    texts.replace({"OK", "Cancel"});
    QStringList entries;
    for (int i = 0; i < 139; ++i)
        entries << QStringLiteral("t%1").arg(i);
    texts.replace(entries);

    SpreadSelectionDialog reading({"A", "B"}, "B", SpreadSelectionDialog::Purpose::Reading, texts);
    // A reading caption is entry 31 alone. Manual input appends entry 32, and editing appends
    // entry 34.
    EXPECT_EQ(reading.windowTitle(), "t31");
    EXPECT_EQ(reading.chosenSpread(), "B");
    EXPECT_TRUE(reading.okButton()->isEnabled());
    EXPECT_EQ(SpreadSelectionDialog({"A"}, "", SpreadSelectionDialog::Purpose::ManualInput, texts).windowTitle(), "t31t32");
    EXPECT_EQ(SpreadSelectionDialog({"A"}, "", SpreadSelectionDialog::Purpose::Editing, texts).windowTitle(), "t31t34");

    // The preselection "C" is not in the list, so nothing is current and OK stays disabled until a
    // row is chosen.
    SpreadSelectionDialog none({"A", "B"}, "C", SpreadSelectionDialog::Purpose::Reading, texts);
    EXPECT_FALSE(none.okButton()->isEnabled());
    none.spreadList()->setCurrentRow(0);
    EXPECT_TRUE(none.okButton()->isEnabled());

    // With no spreads, the list and Cancel are hidden and OK stays enabled. The label joins
    // entries 119 and 120 with CRLF, and Escape still rejects.
    SpreadSelectionDialog empty({}, "", SpreadSelectionDialog::Purpose::Reading, texts);
    empty.show();
    EXPECT_FALSE(empty.spreadList()->isVisible());
    EXPECT_FALSE(empty.cancelButton()->isVisible());
    EXPECT_TRUE(empty.okButton()->isEnabled());
    EXPECT_EQ(empty.noSpreadsLabel()->text(), "t119\r\nt120");
    EXPECT_EQ(empty.chosenSpread(), "");
    QTest::keyClick(&empty, Qt::Key_Escape);
    EXPECT_EQ(empty.result(), QDialog::Rejected);
}

} // namespace

namespace {

TEST(ReadingFilesWindow, SaveWithCommentsThenOpenAgain)
{
    Table t;
    writeSpread(t.base, "Three", {"a", "b", "c"});
    t.open();
    TableWindow &w = *t.window;
    Session &s = w.session();
    Reading &r = w.reading();
    QString said;
    // The hook catches the text of each message instead of showing a box; the last message wins.
    UserMessages::setShowHook([&said](const QString &text) { said = text; });

    // Nothing on the table yet: saving says so.
    w.files().saveReading();
    // With no spread on the table, saving shows the incomplete-reading text and writes nothing.
    EXPECT_EQ(said, s.texts.at(Text::ReadingIncomplete));

    r.spreadName = "Three";
    w.engine().startReading();
    // Stop comes 20 ms into the shuffle so the cut button appears.
    QTimer::singleShot(20, &w, [&w] { w.stopButton()->click(); });
    w.shuffleButton()->click();
    settle(w);
    w.cutButton()->click();
    settle(w);
    // Three fan slots fill the three positions of "Three"; there is no significator because the
    // reading is started directly.
    for (int slot : {5, 15, 25}) {
        const DeckSlot &card = r.deck[slot];
        QTest::mouseClick(w.table(), Qt::LeftButton, {}, QPoint(card.left + 2, card.top + 2));
    }
    ASSERT_TRUE(w.engine().readingComplete());

    QString proposed;
    // The file hook records the name proposed to the user and answers with a path in the base
    // folder.
    UserMessages::setFileHook([&](const QString &name) {
        proposed = name;
        return t.base.file("Saved/mine.reading");
    });
    // A zero-delay timer with no receiver fires once the comments dialog's modal loop is running.
    // An ASSERT failing inside this lambda only returns from the lambda.
    QTimer::singleShot(0, [] {
        auto *comments = qobject_cast<CommentsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(comments, nullptr);
        comments->commentsEdit()->setPlainText("Ask again in spring.\nAll is well.");
        comments->okButton()->click();
    });
    w.files().saveReading();
    // The proposed name ends with " - Three", after the spread name.
    EXPECT_TRUE(proposed.endsWith(" - Three"));
    // The comments typed in the dialog are kept on the session as well as in the file.
    EXPECT_EQ(s.readingNote, "Ask again in spring.\nAll is well.");
    ASSERT_TRUE(QFile::exists(t.base.file("Saved/mine.reading")));

    // A second table opens it: the same cards, the comments shown beside the table.
    Table other;
    writeSpread(other.base, "Three", {"a", "b", "c"});
    other.open();
    other.window->openReadingFile(t.base.file("Saved/mine.reading"));
    settle(*other.window);
    Reading &o = other.window->reading();
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(o.positions[p].card, r.positions[p].card);
        // A reopened reading shows every position face up, even those never turned in the first
        // window.
        EXPECT_TRUE(o.positions[p].faceUp);
    }
    EXPECT_TRUE(other.window->commentsWindow()->isVisible());
    EXPECT_EQ(other.window->commentsWindow()->comments(), "Ask again in spring.\nAll is well.");
    // After opening, the prompt shows the opened-reading text, not a dealing prompt.
    EXPECT_EQ(other.window->promptLabel()->text(), other.window->session().texts.at(Text::ReadingOpenedPrompt));

    // A file that is not there.
    other.window->openReadingFile(t.base.file("Saved/none.reading"));
    EXPECT_EQ(said, "No such file!");
    // A file not ours to read says so, not that it is missing.
    const QString denied = unreadableFile(t.base);
    if (!denied.isEmpty()) {
        other.window->openReadingFile(denied);
        EXPECT_EQ(said, "You have no permission to read this file.");
    }
    // Cleared because the hooks capture locals of this test by reference.
    UserMessages::setShowHook({});
    UserMessages::setFileHook({});
}

} // namespace

namespace {

TEST(ReadingWindow, ClosingDuringTheShuffleEndsItAndWritesTheSettings)
{
    Table t;
    writeSpread(t.base, "Three", {"a", "b", "c"});
    t.open();
    TableWindow &w = *t.window;
    w.reading().spreadName = "Three";
    w.engine().startReading();
    // Closing comes 30 ms into the shuffle's animation, inside the click below.
    QTimer::singleShot(30, &w, [&w] { w.close(); });
    w.shuffleButton()->click();
    settle(w); // the close ends the shuffle
    EXPECT_FALSE(w.reading().shuffling());
    EXPECT_FALSE(w.isVisible());
    // The settings are read back from store.ini on disk, so they must have been written by the
    // time close returns.
    QSettings reread(t.base.file("store.ini"), QSettings::IniFormat);
    EXPECT_EQ(reread.value("cutdeck").toString(), "yes");
}

TEST(ReadingWindow, SwitchingAutomaticDrawDuringAReadingSaysItAppliesToTheNextOne)
{
    Table t;
    writeSpread(t.base, "Three", {"a", "b", "c"});
    t.open();
    TableWindow &w = *t.window;
    // 139 empty texts with only the two notices set, so each message can be told apart.
    QStringList texts(139, QString());
    texts[int(Text::AutoDrawOffNotice)] = "off now";
    texts[int(Text::AutoDrawOnNotice)] = "on now";
    w.session().texts.replace(texts);
    QStringList said;
    UserMessages::setShowHook([&said](const QString &text) { said << text; });
    // With no reading under way the toggle changes the option and shows nothing.
    w.viewOptions().toggleAutomaticDraw(); // no reading under way: silent
    EXPECT_TRUE(said.isEmpty());
    w.reading().spreadName = "Three";
    w.engine().startReading();
    const bool pending = w.reading().autoDrawPending;
    w.viewOptions().toggleAutomaticDraw();
    w.viewOptions().toggleAutomaticDraw();
    // The first toggle turned automatic draw off and the second turned it on again, so it started
    // on.
    EXPECT_EQ(said, (QStringList {"off now", "on now"}));
    // The reading under way keeps the value it started with; the toggles only affect the next
    // reading.
    EXPECT_EQ(w.reading().autoDrawPending, pending); // the reading under way keeps its way
    UserMessages::setShowHook({});
}

} // namespace

namespace {

// A reading laid out through the window: the spread chosen, shuffled, cut, and
// as many cards dealt from the fan as the slots given.
void layOutReading(TableWindow &w, const QString &spread, std::initializer_list<int> fanSlots)
{
    // Stop comes 20 ms into the shuffle. An empty slot list leaves every card in the fan.
    w.reading().spreadName = spread;
    w.engine().startReading();
    QTimer::singleShot(20, &w, [&w] { w.stopButton()->click(); });
    w.shuffleButton()->click();
    settle(w);
    w.cutButton()->click();
    settle(w);
    for (int slot : fanSlots) {
        // Clicks 2 px inside each slot's top-left corner; slots fill positions in order from the
        // first.
        const DeckSlot &card = w.reading().deck[slot];
        QTest::mouseClick(w.table(), Qt::LeftButton, {}, QPoint(card.left + 2, card.top + 2));
    }
}

TEST(ReadingWindow, TheSpreadViewAndTheAdditionalCardStayInsideTheClientArea)
{
    Table t;
    t.open();
    TableWindow &w = *t.window;
    settle(w);
    const int clientHeight = w.table()->height();
    EXPECT_LT(clientHeight, w.height()); // the menu bar takes its real height
    // QRect::bottom() is top plus height minus one, hence the +1: the spread view ends exactly at
    // the table's last row.
    EXPECT_EQ(w.spreadView()->geometry().bottom() + 1, clientHeight);
    // The additional card image sits 20 px above the bottom of the client area.
    EXPECT_EQ(w.additionalCardImage()->geometry().bottom() + 1, clientHeight - 20);
}

TEST(ReadingWindow, ATableMadeSmallerIsLaidOutAgainAndKeepsItsReading)
{
    Table t;
    writeSpread(t.base, "Three", {"a", "b", "c"});
    t.open();
    TableWindow &w = *t.window;
    layOutReading(w, "Three", {10, 20});
    QTest::mouseClick(w.positionImages().at(0), Qt::LeftButton); // turned
    const int first = w.reading().positions[0].card;
    // A width of 1000 is at or below the 1200 threshold, so the images drop back to 87x148.
    w.resize(1000, 700);
    settle(w);
    for (QWidget *widget : {static_cast<QWidget *>(w.spreadView()), static_cast<QWidget *>(w.cutButton()),
                            static_cast<QWidget *>(w.statusLabel())})
        EXPECT_TRUE(w.table()->rect().contains(widget->geometry())) << widget->metaObject()->className();
    const DeckSlot &last = w.reading().deck[w.reading().deckSize - 1];
    // The fan is laid out again so that even the last slot's right edge fits within the new width.
    EXPECT_LE(last.left + DeckSlot::Width, 1000);
    ASSERT_EQ(w.positionImages().size(), 3);
    EXPECT_EQ(w.reading().positions[0].card, first);
    EXPECT_TRUE(w.reading().positions[0].faceUp);
    EXPECT_FALSE(w.positionImages().at(0)->picture().isNull()); // the turned card still shows
    EXPECT_FALSE(w.positionImages().at(1)->picture().isNull()); // the dealt back too
    // Position 2 was never dealt, so its image stays empty while the turned and face-down cards
    // keep pictures.
    EXPECT_TRUE(w.positionImages().at(2)->picture().isNull());
    EXPECT_EQ(w.positionImages().at(0)->size(), QSize(87, 148));
}

TEST(ReadingWindow, ThePromptFollowsTheLanguageAtOnce)
{
    Table t;
    writeSpread(t.base, "Three", {"a", "b", "c"});
    // Two language files of 142 entries each, e0 and r0 upward, written as CRLF-joined lines so
    // the source of every text can be seen.
    QStringList english(142), russian(142);
    for (int i = 0; i < 142; ++i) {
        english[i] = QStringLiteral("e%1").arg(i);
        russian[i] = QStringLiteral("r%1").arg(i);
    }
    t.base.write("Langs/English/List.lng", english.join("\r\n").toUtf8());
    t.base.write("Langs/Russian/List.lng", russian.join("\r\n").toUtf8());
    t.open();
    TableWindow &w = *t.window;
    layOutReading(w, "Three", {10});
    // One card is dealt into position "a", so the prompt is entry 67 followed by the next
    // position's name, "b".
    EXPECT_EQ(w.promptLabel()->text(), "e67\r\nb");
    w.session().settings.majorArcanaOnly = true;
    w.session().settings.language = "Russian";
    // Reloading the language rewrites the prompt and status at once, without waiting for the next
    // deal.
    w.loadLanguage();
    EXPECT_EQ(w.promptLabel()->text(), "r67\r\nb");
    EXPECT_EQ(w.statusLabel()->text(), "r115");
}

TEST(ReadingWindow, AnotherDeckShowsOnTheTableOrIsRefusedWhenItLacksACardInPlay)
{
    Table t;
    writeSpread(t.base, "Three", {"a", "b", "c"});
    // Pictures 0 to 78 give Amberlune 79 cards.
    for (int n = 0; n < 79; ++n)
        t.base.write(QStringLiteral("Pics/Amberlune/%1.jpg").arg(n), makeJpeg(30, 50));
    t.store->setValue("DeckName", "Amberlune");
    t.open();
    TableWindow &w = *t.window;
    layOutReading(w, "Three", {});
    // Deal the 79th card into the first position.
    int slot = 0;
    // Finds the fan slot that holds card 78, the 79th card, so it is dealt into position 0.
    while (w.reading().deck[slot].card != 78)
        ++slot;
    const DeckSlot &card = w.reading().deck[slot];
    QTest::mouseClick(w.table(), Qt::LeftButton, {}, QPoint(card.left + 2, card.top + 2));
    ASSERT_EQ(w.reading().positions[0].card, 78);

    int warnings = 0;
    DialogAnswers answers;
    answers.onOther = [&warnings](QDialog *d) {
        if (auto *deck = qobject_cast<DeckDialog *>(d)) {
            deck->deckList()->setCurrentItem(deck->deckList()->findItems("Velmora", Qt::MatchExactly).first());
            deck->okButton()->click();
        } else if (qobject_cast<ExtraCardWarningDialog *>(d)) {
            ++warnings;
            d->accept();
        }
    };
    // The dialog handler picks "Velmora". Because card 78 is in play, the warning comes up once
    // and is accepted.
    w.viewOptions().selectDeck();
    EXPECT_EQ(warnings, 1);
    // Even after accepting the warning, the deck is not switched and the extra-card flag stays
    // set.
    EXPECT_EQ(w.session().settings.deckName, "Amberlune"); // the reading keeps its deck
    EXPECT_TRUE(w.session().hasExtraCard);
}

// A deck with a back of its own lays its cards face down in it; another deck
// without one, in the back that ships.
TEST(ReadingWindow, ADecksOwnBackLiesOnTheTable)
{
    Table t;
    for (int n = 0; n < 79; ++n)
        t.base.write(QStringLiteral("Pics/Amberlune/%1.jpg").arg(n), makeJpeg(30, 50));
    // Red rising from left to right, blue flat at 128: nothing like the shipped back.
    t.base.write("Pics/Amberlune/back.jpg", makeJpeg(230, 392));
    t.store->setValue("DeckName", "Amberlune");
    t.open();
    TableWindow &w = *t.window;
    // The large back counts as the deck's own when its device-independent size is 115x196 and a
    // pixel 3 px from the right edge at mid-height is strongly red with blue near 128.
    auto looksOwn = [&w] {
        const QImage back = w.largeBack().convertToFormat(QImage::Format_RGB32);
        const QRgb right = back.pixel(back.width() - 3, back.height() / 2);
        return back.deviceIndependentSize().toSize() == QSize(115, 196) && qRed(right) > 200
               && std::abs(qBlue(right) - 128) < 12;
    };
    EXPECT_TRUE(looksOwn());

    DialogAnswers answers;
    answers.onOther = [](QDialog *d) {
        if (auto *deck = qobject_cast<DeckDialog *>(d)) {
            deck->deckList()->setCurrentItem(deck->deckList()->findItems("Velmora", Qt::MatchExactly).first());
            deck->okButton()->click();
        }
    };
    // Switching to "Velmora" swaps in a back of the same 115x196 size, so only the colour check
    // tells the two apart.
    w.viewOptions().selectDeck();
    ASSERT_EQ(w.session().settings.deckName, "Velmora");
    EXPECT_FALSE(looksOwn());
    EXPECT_EQ(w.largeBack().deviceIndependentSize().toSize(), QSize(115, 196));
}

TEST(ReadingWindow, ACompleteUnsavedReadingIsNotClearedWithoutAsking)
{
    Table t;
    writeSpread(t.base, "One", {"a"});
    t.open();
    TableWindow &w = *t.window;
    layOutReading(w, "One", {10});
    ASSERT_TRUE(w.engine().readingComplete());
    QStringList asked;
    // Changed later in the test; the hook reads it by reference on every call.
    UserMessages::SaveFirst answer = UserMessages::SaveFirst::Cancel;
    UserMessages::setSaveFirstHook([&](const QString &question) {
        asked << question;
        return answer;
    });
    int spreadDialogs = 0;
    DialogAnswers answers;
    answers.onSpread = [&spreadDialogs](SpreadSelectionDialog *d) {
        ++spreadDialogs;
        d->reject();
    };

    // A complete reading that was never saved asks first; Cancel stops here before any spread
    // dialog.
    w.startReading(); // Cancel: the reading stays, no spread is asked for
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(spreadDialogs, 0);
    // Closing asks the same question, and Cancel keeps the window open.
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(asked.size(), 2);

    answer = UserMessages::SaveFirst::Discard;
    // Discard goes on to the spread dialog, which the handler rejects.
    w.startReading();
    EXPECT_EQ(spreadDialogs, 1);
    UserMessages::setSaveFirstHook({});
    EXPECT_EQ(asked.first(), w.session().texts.at(Text::SaveReadingFirst));
}

TEST(ReadingWindow, DontAskAgainIsStored)
{
    for (const char *stored : {"no"}) {
        Table t;
        // With "no" stored for this key, neither close nor start asks about saving.
        t.store->setValue("AskSaveReading", stored);
        writeSpread(t.base, "One", {"a"});
        t.open();
        TableWindow &w = *t.window;
        layOutReading(w, "One", {10});
        bool asked = false;
        UserMessages::setSaveFirstHook([&](const QString &) {
            asked = true;
            return UserMessages::SaveFirst::Cancel;
        });
        w.close();
        UserMessages::setSaveFirstHook({});
        EXPECT_FALSE(asked);
        EXPECT_FALSE(w.isVisible());
    }
}

} // namespace

namespace {

TEST(ReadingFilesWindow, AFifoOrAHugeFileIsRefusedWithoutBeingRead)
{
    Table t;
    t.open();
    const QString fifo = t.base.file("Saved/pipe.reading");
    // A FIFO would block an open for reading until a writer appeared, so it must be refused from
    // its file type.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QFile huge(t.base.file("Saved/huge.reading"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte over the limit is enough to be refused by size alone.
    huge.resize(ReadingFile::MaxFileSize + 1); // sparse: nothing written
    huge.close();
    QStringList said, files;
    UserMessages::setErrorHook([&](const QString &text, const QString &file) {
        said << text;
        files << file;
    });
    t.window->openReadingFile(fifo); // would block in open() if it were opened
    t.window->openReadingFile(huge.fileName());
    UserMessages::setErrorHook({});
    // Both refusals show the read error, each with its own path passed to the hook.
    EXPECT_EQ(said, (QStringList {"Could not read from file.", "Could not read from file."}));
    EXPECT_EQ(files, (QStringList {fifo, huge.fileName()}));
}

TEST(ReadingFilesWindow, AFailedSaveKeepsTheCommentsForTheNextTry)
{
    Table t;
    writeSpread(t.base, "One", {"a"});
    t.open();
    TableWindow &w = *t.window;
    layOutReading(w, "One", {10});
    // The folder does not exist, so the first save must fail to write.
    QString target = t.base.file("no/such/folder/mine.reading");
    UserMessages::setFileHook([&](const QString &) { return target; });
    QStringList errors;
    UserMessages::setErrorHook([&](const QString &text, const QString &) { errors << text; });
    QString offered;
    DialogAnswers answers;
    answers.onOther = [&offered](QDialog *d) {
        if (auto *comments = qobject_cast<CommentsDialog *>(d)) {
            offered = comments->comments();
            // Text is typed only when the dialog comes up empty, so the second save proves the
            // first text was kept.
            if (offered.isEmpty())
                comments->commentsEdit()->setPlainText("Typed once.");
            comments->okButton()->click();
        }
    };
    w.files().saveReading();
    EXPECT_EQ(errors, QStringList {"Could not write in a file."});
    // The failed write leaves the reading not marked as kept in a file.
    EXPECT_FALSE(w.reading().keptInFile);
    target = t.base.file("Saved/mine.reading");
    w.files().saveReading();
    EXPECT_EQ(offered, "Typed once.");
    EXPECT_TRUE(w.reading().keptInFile);
    UserMessages::setFileHook({});
    UserMessages::setErrorHook({});
}

TEST(ReadingWindow, TheLeftColumnStaysReadableOnAWhiteTable)
{
    Table t;
    // With -1 stored as the background colour, the table is painted white.
    t.store->setValue("backcolor", -1);
    t.open();
    EXPECT_EQ(t.window->table()->grab().toImage().pixelColor(500, 900), QColor(Qt::white));
    // On that background the left column's prompt is styled in black.
    EXPECT_TRUE(t.window->promptLabel()->styleSheet().contains("black"));
}

} // namespace
