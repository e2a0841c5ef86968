/*
 * Tests the reading flow across the main window and its dialogs: choosing a spread, shuffling and
 * cutting, drawing cards from the fan, turning and viewing them, saving and reopening readings,
 * and the position images' size and tooltips. Each Table writes a 78-image Velmora deck and an
 * English settings store, and open() builds and shows the window with animation speed 0. The
 * spread, card and view dialogs are answered by DialogAnswers, which polls for whichever modal
 * dialog is active. Loops such as the shuffle run inside button clicks, so timers queued
 * beforehand press Stop or close the window while those loops are running.
 */
#include "TestSupport.h"

#include "app/TForm1.h"
#include "app/UserMessages.h"
#include "app/TableCanvas.h"
#include "reading/Random.h"
#include "reading/TForm11.h"
#include "reading/TForm4.h"
#include "spreads/PositionImage.h"
#include "spreads/TForm2.h"
#include "files/TForm9.h"
#include "spreads/PictureBox.h"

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

namespace {


// Answers whatever modal dialog comes up, one handler per dialog type.
class DialogAnswers : public QObject {
public:
    // Each handler is optional; a modal dialog whose handler is unset is left alone and will be
    // polled again on the next tick.
    std::function<void(TForm2 *)> onSpread;
    std::function<void(TForm11 *)> onCard;
    std::function<void(TForm4 *)> onView;
    DialogAnswers()
    {
        // Polls rather than waiting for a signal because the dialogs open modally inside calls
        // that do not return until they are closed.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *d = qobject_cast<TForm2 *>(modal); d && onSpread)
                onSpread(d);
            else if (auto *d = qobject_cast<TForm11 *>(modal); d && onCard)
                onCard(d);
            else if (auto *d = qobject_cast<TForm4 *>(modal); d && onView)
                onView(d);
        });
        // Ticks every 5 ms for as long as the object lives, so it has to outlive every dialog the
        // test opens.
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

struct Table {
    TempBase base;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<TForm1> window;
    Table()
    {
        // Writes images 0.jpg to 77.jpg, one per card, each 35×60 pixels.
        for (int n = 0; n < 78; ++n)
            base.write(QStringLiteral("Pics/Velmora/%1.jpg").arg(n), makeJpeg(35, 60));
        store = std::make_unique<QSettings>(base.file("store.ini"), QSettings::IniFormat);
        store->setValue("language", "English");
    }
    void open()
    {
        window = std::make_unique<TForm1>(base.path(), store.get());
        // Animation speed 0 keeps the shuffle and the card moves from waiting on real time.
        window->setAnimationSpeed(0);
        // The window is made wider than 1200 pixels, which sets the size of the position images.
        window->resize(1280, 1024);
        window->show();
    }
};

TEST(ReadingWindow, AWholeReadingThroughTheTable)
{
    Table t;
    // The first of the three names is filled first, by the significator dialog, so only the other
    // two need cards drawn from the fan.
    writeSpread(t.base, "Pair", {"Syou", "today", "tomorrow"});
    t.open();
    TForm1 &w = *t.window;
    AppState &s = w.state();

    DialogAnswers answers;
    answers.onSpread = [](TForm2 *d) {
        d->ListBox1->setCurrentItem(d->ListBox1->findItems("Pair", Qt::MatchExactly).first());
        d->Button1->click();
    };
    answers.onCard = [](TForm11 *d) {
        // Picks card 3 as the significator, which the test then expects in position 0.
        d->ClickQuer(3);
        d->okButton->click();
    };
    bool viewed = false;
    answers.onView = [&viewed](TForm4 *d) {
        viewed = true;
        d->BitBtn1->click();
    };

    // A click on the empty table starts a reading; the significator is chosen first.
    QTest::mouseClick(w.table(), Qt::LeftButton, {}, QPoint(600, 600));
    ASSERT_EQ(s.currentSpread, "Pair");
    EXPECT_EQ(s.spread.cardOf[0], 3);
    EXPECT_TRUE(w.shuffleButton()->isVisible());
    EXPECT_FALSE(w.stopButton()->isEnabled());

    // Shuffle; Stop comes in while the animation runs.
    QTimer::singleShot(30, &w, [&w] { w.stopButton()->click(); });
    w.shuffleButton()->click();
    EXPECT_FALSE(s.shuffling);
    ASSERT_TRUE(w.cutButton()->isVisible());
    w.cutButton()->click();
    ASSERT_TRUE(s.cardsOnTable);
    EXPECT_TRUE(w.spreadView()->isVisible());
    EXPECT_EQ(w.spreadNameLabel()->text(), "Pair");

    // Two cards from the fan fill the two ordinary positions.
    for (int slot : {20, 40}) {
        const TCard &card = s.deck[slot];
        // Clicks just inside each card's top-left corner, using the deck positions the cut has
        // just laid out.
        QTest::mouseClick(w.table(), Qt::LeftButton, {}, QPoint(card.left + 3, card.top + 3));
    }
    // Three cards in all: the significator plus the two drawn from the fan.
    EXPECT_EQ(s.drawnCount, 3);
    EXPECT_TRUE(s.spread.filled[1] && s.spread.filled[2]);

    // Turn a card, then open it.
    PositionImage *image = w.positionImages().at(1);
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_TRUE(s.spread.faceUp[1]);
    // A second click on a card that is already face up opens the card view, which the handler
    // closes with BitBtn1.
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_TRUE(viewed);

    // Toggle the spread view over the whole window and back.
    const QRect before = w.spreadView()->geometry();
    // The toggle is its own inverse: the first call moves the view to the window's top-left corner
    // and the second restores the saved geometry exactly.
    w.RemoveDeck1Click();
    EXPECT_EQ(w.spreadView()->geometry().topLeft(), QPoint(0, 0));
    w.RemoveDeck1Click();
    EXPECT_EQ(w.spreadView()->geometry(), before);
}

TEST(ReadingWindow, PositionImagesFollowTheTableWidth)
{
    // 1200 pixels and below gives 87×148 images, and one pixel more gives 113×192, so the
    // threshold is tested from both sides.
    for (auto [width, size] : {std::pair {1200, QSize(87, 148)}, std::pair {1201, QSize(113, 192)}}) {
        Table t;
        writeSpread(t.base, "Three", {"a", "b", "c"});
        t.open();
        t.window->resize(width, 900);
        t.window->state().currentSpread = "Three";
        t.window->reading().MakeSpreadAndImages();
        ASSERT_EQ(t.window->positionImages().size(), 3);
        EXPECT_EQ(t.window->positionImages().at(0)->size(), size);
        // Tooltips read as the 1-based position number, a dot and the position name.
        EXPECT_EQ(t.window->positionImages().at(1)->toolTip(), "2. b");
    }
}

TEST(ReadingWindow, NoPositionsPutsTheSpacerAtTheCardSize)
{
    Table t;
    t.base.write("Spreads/Empty.spread", InvertText(QByteArray("\x01\x02\x03\x04\x05\x06") + "0\r\n"));
    t.open();
    t.window->state().currentSpread = "Empty";
    t.window->reading().MakeSpreadAndImages();
    EXPECT_TRUE(t.window->positionImages().isEmpty());
    // With no positions the spacer is placed at (87, 148), the card size used for tables 1200
    // pixels wide or less.
    EXPECT_EQ(t.window->spacerImage()->pos(), QPoint(87, 148));
}

TEST(ReadingWindow, ToggleDoesNothingBeforeTheDeckIsLaidOut)
{
    Table t;
    t.open();
    const QRect before = t.window->spreadView()->geometry();
    // No reading has started, so the toggle has no laid-out deck to act on and the view does not
    // move.
    t.window->RemoveDeck1Click();
    EXPECT_EQ(t.window->spreadView()->geometry(), before);
}

TEST(ReadingWindow, TipsFollowTheOption)
{
    Table t;
    writeSpread(t.base, "Three", {"a", "b", "c"});
    t.open();
    t.window->state().currentSpread = "Three";
    t.window->reading().MakeSpreadAndImages();
    // The first call switches tips off, since they are on by default, and empties the tooltips;
    // the second restores them.
    t.window->Showlayouttips1Click();
    EXPECT_TRUE(t.window->positionImages().at(0)->toolTip().isEmpty());
    t.window->Showlayouttips1Click();
    EXPECT_EQ(t.window->positionImages().at(0)->toolTip(), "1. a");
}

TEST(SpreadDialog, CaptionsPreselectionAndNoSpreads)
{
    InterfaceTexts texts;
    // A short replace followed by a full 139-entry one checks that the second call replaces the
    // whole list.
    texts.replace({"OK", "Cancel"});
    QStringList entries;
    for (int i = 0; i < 139; ++i)
        entries << QStringLiteral("t%1").arg(i);
    texts.replace(entries);

    TForm2 reading({"A", "B"}, "B", TForm2::Mode::Reading, texts);
    EXPECT_EQ(reading.windowTitle(), "t31");
    EXPECT_EQ(reading.chosenSpread(), "B");
    EXPECT_TRUE(reading.Button1->isEnabled());
    // Input and editing modes add a second caption to the title: entries 32 and 34 after entry 31.
    EXPECT_EQ(TForm2({"A"}, "", TForm2::Mode::ManualInput, texts).windowTitle(), "t31t32");
    EXPECT_EQ(TForm2({"A"}, "", TForm2::Mode::Editing, texts).windowTitle(), "t31t34");

    TForm2 none({"A", "B"}, "C", TForm2::Mode::Reading, texts);
    EXPECT_FALSE(none.Button1->isEnabled());
    none.ListBox1->setCurrentRow(0);
    EXPECT_TRUE(none.Button1->isEnabled());

    // With no spreads, the label joins entries 119 and 120 with CRLF and only OK remains, yet
    // Escape still rejects the dialog.
    TForm2 empty({}, "", TForm2::Mode::Reading, texts);
    empty.show();
    EXPECT_FALSE(empty.ListBox1->isVisible());
    EXPECT_FALSE(empty.Button2->isVisible());
    EXPECT_TRUE(empty.Button1->isEnabled());
    EXPECT_EQ(empty.Label1->text(), "t119\r\nt120");
    EXPECT_EQ(empty.chosenSpread(), "");
    QTest::keyClick(&empty, Qt::Key_Escape);
    EXPECT_EQ(empty.result(), QDialog::Rejected);
}

TEST(CardViewWindow, SizesCaptionAndSaving)
{
    Table t;
    t.base.write("Pics/Velmora/7.jpg", makeJpeg(300, 500));
    t.base.write("Langs/English/Texts/7r.txt", "Reversed chariot.\r\nSecond line.");
    t.open();
    AppState &s = t.window->state();
    // The first replace blanks every entry, then the second sets just the two the view uses: 78
    // for the reversed marker and 126 for the save question.
    s.texts.replace(QStringList(139, QString()));
    QStringList texts(139, QString());
    texts[78] = "reversed";
    texts[126] = "Save changes?";
    s.texts.replace(texts);
    s.cardTitles[7] = "VII. The Chariot";
    // With keepActual off, saving is expected to go through the save-options dialog; the test
    // accepts it with the deck-only default.
    s.settings.keepActual = false;

    TForm4 view(s, {7, true, "The way ahead"});
    EXPECT_EQ(view.windowTitle(), "VII. The Chariot (reversed)");
    EXPECT_EQ(view.Label2->text(), "The way ahead");
    // The 300×500 image is scaled to 174×290, which keeps its 3:5 proportions.
    EXPECT_EQ(view.Image1->size(), QSize(174, 290));
    // The CRLF in the text file comes out as a plain newline in the memo.
    EXPECT_EQ(view.Memo1->toPlainText(), "Reversed chariot.\nSecond line.");
    EXPECT_FALSE(view.BitBtn2->isEnabled());
    view.Memo1->setPlainText("My own words.");
    EXPECT_TRUE(view.BitBtn2->isEnabled());

    // Closing asks; OK saves through the save options (deck only by default).
    QTimer::singleShot(0, [] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QMetaObject::invokeMethod(modal, "accept");
    });
    // The ask hook answers yes only to the expected question, so any other prompt would count as a
    // no.
    UserMessages::setAskHook([](const QString &text) { return text == "Save changes?"; });
    view.BitBtn1->click();
    UserMessages::setAskHook({});
    // A reversed card's text is saved as "7r.txt" in the deck's folder.
    QFile saved(t.base.file("Pics/Velmora/7r.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "My own words.");
}

} // namespace

namespace {

TEST(ReadingFilesWindow, SaveWithCommentsThenOpenAgain)
{
    Table t;
    writeSpread(t.base, "Three", {"a", "b", "c"});
    t.open();
    TForm1 &w = *t.window;
    AppState &s = w.state();
    QString said;
    UserMessages::setShowHook([&said](const QString &text) { said = text; });

    // Nothing on the table yet: saving says so.
    w.Savecurrentreading1Click();
    // With no reading on the table, saving shows entry 92 and writes nothing.
    EXPECT_EQ(said, s.texts.at(92));

    s.currentSpread = "Three";
    w.reading().startReading();
    // Stop is pressed 20 ms into the shuffle, which runs inside the click.
    QTimer::singleShot(20, &w, [&w] { w.stopButton()->click(); });
    w.shuffleButton()->click();
    w.cutButton()->click();
    for (int slot : {5, 15, 25}) {
        const TCard &card = s.deck[slot];
        QTest::mouseClick(w.table(), Qt::LeftButton, {}, QPoint(card.left + 2, card.top + 2));
    }
    // The spread has three positions and three cards have been drawn, so the reading counts as
    // complete.
    ASSERT_TRUE(w.reading().readingComplete());

    QString proposed;
    // Records the name the window proposes and answers with a fixed path, in place of a file
    // dialog.
    UserMessages::setFileHook([&](const QString &name) {
        proposed = name;
        return t.base.file("Saved/mine.reading");
    });
    QTimer::singleShot(0, [] {
        auto *comments = qobject_cast<TForm9 *>(QApplication::activeModalWidget());
        ASSERT_NE(comments, nullptr);
        comments->Memo1->setPlainText("Ask again in spring.\nAll is well.");
        comments->Button1->click();
    });
    w.Savecurrentreading1Click();
    // The proposed name ends with " - Three", the spread's name.
    EXPECT_TRUE(proposed.endsWith(" - Three"));
    EXPECT_EQ(s.readingNote, "Ask again in spring.\nAll is well.");
    ASSERT_TRUE(QFile::exists(t.base.file("Saved/mine.reading")));

    // A second table opens it: the same cards, the comments shown beside the table.
    Table other;
    writeSpread(other.base, "Three", {"a", "b", "c"});
    other.open();
    other.window->openReadingFile(t.base.file("Saved/mine.reading"));
    AppState &o = other.window->state();
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(o.spread.cardOf[p], s.spread.cardOf[p]);
        EXPECT_TRUE(o.spread.faceUp[p]);
    }
    EXPECT_TRUE(other.window->commentsWindow()->isVisible());
    EXPECT_EQ(other.window->commentsWindow()->Memo1->toPlainText(), "Ask again in spring.\nAll is well.");
    // After loading, the instruction label shows entry 116 of the texts.
    EXPECT_EQ(other.window->instructionLabel()->text(), o.texts.at(116));

    // A file that is not there.
    other.window->openReadingFile(t.base.file("Saved/none.reading"));
    // A missing file is reported with a fixed English message that is not taken from the language
    // texts.
    EXPECT_EQ(said, "No such file!");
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
    TForm1 &w = *t.window;
    w.state().currentSpread = "Three";
    w.reading().startReading();
    QTimer::singleShot(30, &w, [&w] { w.close(); });
    // The close from the timer ends the shuffle loop; the close then writes the settings.
    w.shuffleButton()->click(); // returns once the close has ended the loop
    EXPECT_FALSE(w.state().shuffling);
    EXPECT_FALSE(w.isVisible());
    QSettings reread(t.base.file("store.ini"), QSettings::IniFormat);
    // "cutdeck" is written as its default "yes", which shows the settings were saved even though
    // closing cut the shuffle short.
    EXPECT_EQ(reread.value("cutdeck").toString(), "yes");
}

TEST(ReadingWindow, SwitchingAutomaticDrawDuringAReadingSays44Or45)
{
    Table t;
    writeSpread(t.base, "Three", {"a", "b", "c"});
    t.open();
    TForm1 &w = *t.window;
    QStringList texts(139, QString());
    texts[44] = "off now";
    texts[45] = "on now";
    w.state().texts.replace(texts);
    QStringList said;
    UserMessages::setShowHook([&said](const QString &text) { said << text; });
    // Switching automatic drawing with no reading under way shows nothing.
    w.Drawcardsautomatically1Click(); // no reading under way: silent
    EXPECT_TRUE(said.isEmpty());
    w.state().currentSpread = "Three";
    w.reading().startReading();
    // Remembered so the test can check that the toggles during the reading leave it as it was.
    const bool pending = w.state().autoDrawPending;
    w.Drawcardsautomatically1Click();
    w.Drawcardsautomatically1Click();
    // The option starts on, so the first toggle turns it off and shows entry 44, and the second
    // turns it on and shows entry 45.
    EXPECT_EQ(said, (QStringList {"off now", "on now"}));
    EXPECT_EQ(w.state().autoDrawPending, pending); // the reading under way keeps its way
    UserMessages::setShowHook({});
}

} // namespace
