/*
 * Tests the main window's menu, checkable options, status label, comments window, settings written
 * on close, and wheel scrolling of the spread view. Each Table makes an INI store in a temporary
 * base and lets a test write values before the window is built, because the window reads its
 * settings only when it is constructed. Menu actions are found by their handler names and either
 * triggered or called directly, and the results are read back from the actions and from
 * state().settings.
 */
#include "TestSupport.h"

#include "app/TForm1.h"
#include "files/TForm9.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Table {
    TempBase base;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<TForm1> window;

    // prepare runs before the TForm1 is constructed, so anything it stores counts as saved
    // settings from an earlier run.
    explicit Table(const std::function<void(QSettings &)> &prepare = {})
    {
        store = std::make_unique<QSettings>(base.file("store.ini"), QSettings::IniFormat);
        if (prepare)
            prepare(*store);
        window = std::make_unique<TForm1>(base.path(), store.get());
    }
};

// Describes one expected menu entry: the name the action is found by, its English caption and its
// shortcut, empty where there is none.
struct MenuItem {
    const char *handler;
    const char *caption;
    QKeySequence shortcut;
};

TEST(MainWindow, MenuHasEveryItemWithItsShortcut)
{
    Table t;
    const MenuItem items[] = {
        {"SelectlayoutF12", "Start...", QKeySequence(Qt::Key_F9)},
        {"Openreading1", "Open...", QKeySequence("Ctrl+O")},
        {"Savecurrentreading1", "Save...", QKeySequence("Ctrl+S")},
        {"Input1", "Input...", QKeySequence(Qt::Key_F8)},
        {"Print1", "Print...", QKeySequence("Ctrl+P")},
        {"Exit1", "Exit", QKeySequence()},
        {"SelectlayoutF11", "Start reading...", QKeySequence()},
        {"Createnewspread1", "Create new...", QKeySequence(Qt::Key_F3)},
        {"Editspread1", "Edit...", QKeySequence(Qt::Key_F4)},
        {"RemoveDeck1", "Toggle spread view", QKeySequence(Qt::Key_Delete)},
        {"Backgroundcolor1", "Background color...", QKeySequence("Ctrl+B")},
        {"Defaultbackground1", "Default background", QKeySequence()},
        {"Showlayouttips1", "Show spread tips", QKeySequence("Ctrl+T")},
        {"Selectdesk1", "Select deck...", QKeySequence("Ctrl+D")},
        {"MajorArcanaonly1", "Major Arcana only", QKeySequence("Ctrl+A")},
        {"Usereversedpositions1", "Use reverse positions", QKeySequence("Ctrl+R")},
        {"Drawcardsautomatically1", "Draw cards automatically", QKeySequence("Ctrl+F9")},
        {"CutDeck1", "Cut deck", QKeySequence()},
        {"Cutdeckin3piles1", "Cut deck in 3 piles", QKeySequence()},
        {"Resizeenlargedcard1", "Enlarged image settings...", QKeySequence("Ctrl+I")},
        {"Language1", "Language", QKeySequence("Ctrl+L")},
        {"Contents1", "Contents", QKeySequence(Qt::Key_F1)},
        {"About1", "About...", QKeySequence()},
    };
    for (const MenuItem &item : items) {
        QAction *a = t.window->action(item.handler);
        // The handler name is streamed into the failure message so a missing action can be
        // identified.
        ASSERT_NE(a, nullptr) << item.handler;
        EXPECT_EQ(a->text(), item.caption);
        EXPECT_EQ(a->shortcut(), item.shortcut) << item.handler;
    }
}

TEST(MainWindow, ChecksMirrorTheSettings)
{
    Table fresh;
    EXPECT_TRUE(fresh.window->action("CutDeck1")->isChecked());
    // With Cut deck on by default, the three-piles option can be used even though it is unchecked.
    EXPECT_TRUE(fresh.window->action("Cutdeckin3piles1")->isEnabled());
    EXPECT_TRUE(fresh.window->action("Showlayouttips1")->isChecked());
    for (const char *off : {"MajorArcanaonly1", "Usereversedpositions1", "Drawcardsautomatically1",
                            "Cutdeckin3piles1"})
        EXPECT_FALSE(fresh.window->action(off)->isChecked()) << off;

    Table stored([](QSettings &s) {
        s.setValue("cutdeck", "no");
        s.setValue("cut3piles", "yes");
        // "YES" and "NO" in capitals are read the same as the lowercase values.
        s.setValue("MajorOnly", "YES");
        s.setValue("UseTips", "NO");
    });
    EXPECT_FALSE(stored.window->action("CutDeck1")->isChecked());
    // Turning Cut deck off disables the three-piles option, but its own stored check is kept.
    EXPECT_FALSE(stored.window->action("Cutdeckin3piles1")->isEnabled());
    EXPECT_TRUE(stored.window->action("Cutdeckin3piles1")->isChecked());
    EXPECT_TRUE(stored.window->action("MajorArcanaonly1")->isChecked());
    EXPECT_FALSE(stored.window->action("Showlayouttips1")->isChecked());

    // "Cut deck in 3 piles" follows "Cut deck".
    stored.window->action("CutDeck1")->trigger();
    EXPECT_TRUE(stored.window->action("Cutdeckin3piles1")->isEnabled());
    EXPECT_TRUE(stored.window->state().settings.cutDeck);
}

TEST(MainWindow, StatusLabelColourFollowsTheTable)
{
    // The colour is packed as red, green and blue bytes, 200, 100 and 50; a stored colour turns
    // the label grey, while the default table keeps it dark blue.
    Table blue([](QSettings &s) { s.setValue("backcolor", 200 << 16 | 100 << 8 | 50); });
    EXPECT_EQ(blue.window->statusLabel()->palette().color(QPalette::WindowText), QColor(0x77, 0x77, 0x77));
    Table green;
    EXPECT_EQ(green.window->statusLabel()->palette().color(QPalette::WindowText), QColor(Qt::darkBlue));
}

TEST(MainWindow, MajorArcanaOnlyFlipsItsCheck)
{
    Table t;
    t.window->action("MajorArcanaonly1")->trigger();
    EXPECT_TRUE(t.window->state().settings.majorOnly);
    EXPECT_TRUE(t.window->action("MajorArcanaonly1")->isChecked());
    t.window->action("MajorArcanaonly1")->trigger();
    EXPECT_FALSE(t.window->state().settings.majorOnly);
    // Toggling the option twice leaves no message on the status label.
    EXPECT_TRUE(t.window->statusLabel()->text().isEmpty());
}

TEST(MainWindow, CommentsWindowStartsHiddenAtTheTopRight)
{
    Table t;
    t.window->show();
    TForm9 *comments = t.window->commentsWindow();
    ASSERT_NE(comments, nullptr);
    EXPECT_FALSE(comments->isVisible());
    EXPECT_FALSE(comments->Button2->isVisibleTo(comments));
    EXPECT_TRUE(comments->windowFlags() & Qt::WindowStaysOnTopHint);
    // The comments window's right edge is lined up with the main window's width.
    EXPECT_EQ(comments->x() + comments->width(), t.window->width());
}

TEST(MainWindow, CloseWritesSettingsBack)
{
    Table t([](QSettings &s) {
        s.setValue("DeskName", "Amberlune");
        s.setValue("MajorOnly", "yes");
        // An unknown print type is expected to fall back to "RTF" when the settings are written
        // back.
        s.setValue("printtype", "bogus");
    });
    t.window->show();
    t.window->close();
    QSettings reread(t.base.file("store.ini"), QSettings::IniFormat);
    // The deck read from the "DeskName" key is written back under "DeckName".
    EXPECT_EQ(reread.value("DeckName").toString(), "Amberlune");
    EXPECT_EQ(reread.value("MajorOnly").toString(), "YES");
    EXPECT_EQ(reread.value("printtype").toString(), "RTF");
    EXPECT_EQ(reread.value("cdwidth").toInt(), 200);
    EXPECT_EQ(reread.value("DeskName").toString(), "Amberlune"); // never written, left alone
}
} // namespace

namespace {

TEST(MainWindow, WheelScrollsTheSpreadViewFortyPixelsANotch)
{
    Table t;
    t.window->show();
    QScrollArea *view = t.window->spreadView();
    // The content is made much taller than the view so the scroll bar has room to move.
    view->widget()->resize(400, 5000);
    view->show();
    // Processing pending events lets the layout settle so the scroll bar's range is set before it
    // is read.
    QApplication::processEvents();
    QScrollBar *bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 200);
    auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(10, 10), view->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &e);
    };
    // Each 120-unit notch moves 40 pixels: -120 scrolls down to 40, -240 adds 80 to reach 120, and
    // +120 scrolls back up to 80.
    wheel(-120);
    EXPECT_EQ(bar->value(), 40);
    wheel(-240);
    EXPECT_EQ(bar->value(), 120);
    wheel(120);
    EXPECT_EQ(bar->value(), 80);
}

} // namespace
