#include "TestSupport.h"

#include "gui/table/TableWindow.h"
#include "gui/files/CommentsDialog.h"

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
    std::unique_ptr<TableWindow> window;

    explicit Table(const std::function<void(QSettings &)> &prepare = {})
    {
        store = std::make_unique<QSettings>(base.file("store.ini"), QSettings::IniFormat);
        if (prepare)
            prepare(*store);
        window = std::make_unique<TableWindow>(base.path(), store.get());
    }
};

struct MenuItem {
    const char *name;
    const char *caption;
    QKeySequence shortcut;
};

TEST(MainWindow, MenuHasEveryItemWithItsShortcut)
{
    Table t;
    const MenuItem items[] = {
        {"start", "Start...", QKeySequence(Qt::Key_F9)},
        {"open", "Open...", QKeySequence("Ctrl+O")},
        {"save", "Save...", QKeySequence("Ctrl+S")},
        {"input", "Input...", QKeySequence(Qt::Key_F8)},
        {"print", "Print...", QKeySequence("Ctrl+P")},
        {"exit", "Exit", QKeySequence()},
        {"startReading", "Start reading...", QKeySequence()},
        {"createSpread", "Create new...", QKeySequence(Qt::Key_F3)},
        {"editSpread", "Edit...", QKeySequence(Qt::Key_F4)},
        {"toggleSpreadView", "Toggle spread view", QKeySequence(Qt::Key_Delete)},
        {"backgroundColour", "Background color...", QKeySequence("Ctrl+B")},
        {"defaultBackground", "Default background", QKeySequence()},
        {"showSpreadTips", "Show spread tips", QKeySequence("Ctrl+T")},
        {"selectDeck", "Select deck...", QKeySequence("Ctrl+D")},
        {"majorArcanaOnly", "Major Arcana only", QKeySequence("Ctrl+A")},
        {"useReversedCards", "Use reverse positions", QKeySequence("Ctrl+R")},
        {"drawAutomatically", "Draw cards automatically", QKeySequence("Ctrl+F9")},
        {"cutDeck", "Cut deck", QKeySequence()},
        {"cutInThreePiles", "Cut deck in 3 piles", QKeySequence()},
        {"imageSettings", "Enlarged image settings...", QKeySequence("Ctrl+I")},
        {"language", "Language", QKeySequence("Ctrl+L")},
        {"helpContents", "Contents", QKeySequence(Qt::Key_F1)},
        {"about", "About...", QKeySequence()},
    };
    for (const MenuItem &item : items) {
        QAction *a = t.window->action(item.name);
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), item.caption);
        EXPECT_EQ(a->shortcut(), item.shortcut) << item.name;
    }
}

TEST(MainWindow, ChecksMirrorTheSettings)
{
    Table fresh;
    EXPECT_TRUE(fresh.window->action("cutDeck")->isChecked());
    EXPECT_TRUE(fresh.window->action("cutInThreePiles")->isEnabled());
    EXPECT_TRUE(fresh.window->action("showSpreadTips")->isChecked());
    for (const char *off : {"majorArcanaOnly", "useReversedCards", "drawAutomatically",
                            "cutInThreePiles"})
        EXPECT_FALSE(fresh.window->action(off)->isChecked()) << off;

    Table stored([](QSettings &s) {
        s.setValue("cutdeck", "no");
        s.setValue("cut3piles", "yes");
        s.setValue("MajorOnly", "YES");
        s.setValue("UseTips", "NO");
    });
    EXPECT_FALSE(stored.window->action("cutDeck")->isChecked());
    EXPECT_FALSE(stored.window->action("cutInThreePiles")->isEnabled());
    EXPECT_TRUE(stored.window->action("cutInThreePiles")->isChecked());
    EXPECT_TRUE(stored.window->action("majorArcanaOnly")->isChecked());
    EXPECT_FALSE(stored.window->action("showSpreadTips")->isChecked());

    // "Cut deck in 3 piles" follows "Cut deck".
    stored.window->action("cutDeck")->trigger();
    EXPECT_TRUE(stored.window->action("cutInThreePiles")->isEnabled());
    EXPECT_TRUE(stored.window->session().settings.cutDeck);
}

TEST(MainWindow, StatusLabelColourFollowsTheTable)
{
    Table blue([](QSettings &s) { s.setValue("backcolor", 200 << 16 | 100 << 8 | 50); });
    EXPECT_EQ(blue.window->statusLabel()->palette().color(QPalette::WindowText), QColor(0x77, 0x77, 0x77));
    Table green;
    EXPECT_EQ(green.window->statusLabel()->palette().color(QPalette::WindowText), QColor(Qt::darkBlue));
}

TEST(MainWindow, MajorArcanaOnlyFlipsItsCheck)
{
    Table t;
    t.window->action("majorArcanaOnly")->trigger();
    EXPECT_TRUE(t.window->session().settings.majorArcanaOnly);
    EXPECT_TRUE(t.window->action("majorArcanaOnly")->isChecked());
    t.window->action("majorArcanaOnly")->trigger();
    EXPECT_FALSE(t.window->session().settings.majorArcanaOnly);
    EXPECT_TRUE(t.window->statusLabel()->text().isEmpty());
}

TEST(MainWindow, CommentsWindowStartsHiddenAtTheTopRight)
{
    Table t;
    t.window->show();
    CommentsDialog *comments = t.window->commentsWindow();
    ASSERT_NE(comments, nullptr);
    EXPECT_FALSE(comments->isVisible());
    EXPECT_FALSE(comments->noCommentsButton()->isVisibleTo(comments));
    EXPECT_TRUE(comments->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(comments->x() + comments->width(), t.window->width());
}

TEST(MainWindow, CloseWritesSettingsBack)
{
    Table t([](QSettings &s) {
        s.setValue("DeskName", "Amberlune");
        s.setValue("MajorOnly", "yes");
        s.setValue("printtype", "bogus");
    });
    t.window->show();
    t.window->close();
    QSettings reread(t.base.file("store.ini"), QSettings::IniFormat);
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
    view->widget()->resize(400, 5000);
    view->show();
    QApplication::processEvents();
    QScrollBar *bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 200);
    auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(10, 10), view->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &e);
    };
    wheel(-120);
    EXPECT_EQ(bar->value(), 40);
    wheel(-240);
    EXPECT_EQ(bar->value(), 120);
    wheel(120);
    EXPECT_EQ(bar->value(), 80);
}

} // namespace
