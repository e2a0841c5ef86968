/*
 * Drives a real table window through its menu actions, its settings store, the status label, blank
 * position pictures, the comments window, wheel scrolling and the spread view. Each test builds
 * its own window on a fresh temporary base. The Table helper creates an INI store in that base and
 * lets a test seed it. Only then does it construct the window, so every value the window reads at
 * start-up comes from the seed. Tests then trigger actions or send events and read the effects
 * back through the window's accessors, its session settings, or by rereading the INI file after
 * close.
 */
#include "TestSupport.h"

#include "gui/table/TableWindow.h"
#include "gui/files/CommentsDialog.h"
#include "gui/table/PositionImage.h"
#include "gui/common/Ink.h"
#include "core/settings/UsableValues.h"
#include "gui/TableFixture.h"
#include "core/files/FileIO.h"
#include "core/spreads/SpreadLayout.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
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

// Member order matters: members are destroyed in reverse order, so window goes before store and
// store before base. The window therefore never outlives the settings object it was handed as a
// raw pointer, nor the folder holding store.ini.
struct Table {
    TempBase base;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<TableWindow> window;

    // prepare runs on the store before the window exists. An empty function leaves the new file
    // untouched, so the window starts from its defaults.
    explicit Table(const std::function<void(QSettings &)> &prepare = {})
    {
        store = std::make_unique<QSettings>(base.file("store.ini"), QSettings::IniFormat);
        if (prepare)
            prepare(*store);
        window = std::make_unique<TableWindow>(base.path(), store.get());
    }
};

// One expected menu entry. name only labels failure messages, caption must equal the action text
// exactly, and an empty shortcut means the action must have none.
struct MenuItem {
    Command command;
    const char *name;
    const char *caption;
    QKeySequence shortcut;
};

TEST(MainWindow, MenuHasEveryItemWithItsShortcut)
{
    Table t;
    const MenuItem items[] = {
        {Command::Start, "start", "Start...", QKeySequence(Qt::Key_F9)},
        {Command::Open, "open", "Open...", QKeySequence("Ctrl+O")},
        {Command::Save, "save", "Save...", QKeySequence("Ctrl+S")},
        {Command::Input, "input", "Input...", QKeySequence(Qt::Key_F8)},
        {Command::Print, "print", "Print...", QKeySequence("Ctrl+P")},
        {Command::Exit, "exit", "Exit", QKeySequence()},
        {Command::StartReading, "startReading", "Start reading...", QKeySequence()},
        {Command::CreateSpread, "createSpread", "Create new...", QKeySequence(Qt::Key_F3)},
        {Command::EditSpread, "editSpread", "Edit...", QKeySequence(Qt::Key_F4)},
        {Command::ToggleSpreadView, "toggleSpreadView", "Toggle spread view", QKeySequence(Qt::Key_Delete)},
        {Command::BackgroundColour, "backgroundColour", "Background color...", QKeySequence("Ctrl+B")},
        {Command::DefaultBackground, "defaultBackground", "Default background", QKeySequence()},
        {Command::ShowSpreadTips, "showSpreadTips", "Show spread tips", QKeySequence("Ctrl+T")},
        {Command::SelectDeck, "selectDeck", "Select deck...", QKeySequence("Ctrl+D")},
        {Command::MajorArcanaOnly, "majorArcanaOnly", "Major Arcana only", QKeySequence("Ctrl+A")},
        {Command::UseReversedCards, "useReversedCards", "Use reverse positions", QKeySequence("Ctrl+R")},
        {Command::DrawAutomatically, "drawAutomatically", "Draw cards automatically", QKeySequence("Ctrl+F9")},
        {Command::CutDeck, "cutDeck", "Cut deck", QKeySequence()},
        {Command::CutInThreePiles, "cutInThreePiles", "Cut deck in 3 piles", QKeySequence()},
        {Command::ImageSettings, "imageSettings", "Enlarged image settings...", QKeySequence("Ctrl+I")},
        {Command::Language, "language", "Language", QKeySequence("Ctrl+L")},
        {Command::HelpContents, "helpContents", "Contents", QKeySequence(Qt::Key_F1)},
        {Command::About, "about", "About...", QKeySequence()},
    };
    // ASSERT stops the test at the first command without an action, since the next lines would
    // dereference it. Caption and shortcut mismatches are reported and the loop goes on.
    for (const MenuItem &item : items) {
        QAction *a = t.window->action(item.command);
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), item.caption);
        EXPECT_EQ(a->shortcut(), item.shortcut) << item.name;
    }
}

TEST(MainWindow, ChecksMirrorTheSettings)
{
    // With an empty store, Cut deck and Show spread tips start checked and the other four start
    // unchecked. Cut deck in 3 piles is enabled because Cut deck is on.
    Table fresh;
    EXPECT_TRUE(fresh.window->action(Command::CutDeck)->isChecked());
    EXPECT_TRUE(fresh.window->action(Command::CutInThreePiles)->isEnabled());
    EXPECT_TRUE(fresh.window->action(Command::ShowSpreadTips)->isChecked());
    for (Command off : {Command::MajorArcanaOnly, Command::UseReversedCards, Command::DrawAutomatically,
                        Command::CutInThreePiles})
        EXPECT_FALSE(fresh.window->action(off)->isChecked()) << int(off);

    // Flags are stored as strings and read without regard to case: "YES" and "NO" act like "yes"
    // and "no".
    Table stored([](QSettings &s) {
        s.setValue("cutdeck", "no");
        s.setValue("cut3piles", "yes");
        s.setValue("MajorOnly", "YES");
        s.setValue("UseTips", "NO");
    });
    EXPECT_FALSE(stored.window->action(Command::CutDeck)->isChecked());
    // With cutdeck off, the three-pile item keeps its stored check but is disabled.
    EXPECT_FALSE(stored.window->action(Command::CutInThreePiles)->isEnabled());
    EXPECT_TRUE(stored.window->action(Command::CutInThreePiles)->isChecked());
    EXPECT_TRUE(stored.window->action(Command::MajorArcanaOnly)->isChecked());
    EXPECT_FALSE(stored.window->action(Command::ShowSpreadTips)->isChecked());

    // "Cut deck in 3 piles" follows "Cut deck".
    stored.window->action(Command::CutDeck)->trigger();
    EXPECT_TRUE(stored.window->action(Command::CutInThreePiles)->isEnabled());
    // The trigger flips the check and the session setting together.
    EXPECT_TRUE(stored.window->session().settings.cutDeck);
}

// Grey on a table where blue is strictly the largest, navy on others, where either
// reads well; black or white where it would not.
TEST(MainWindow, StatusLabelColourFollowsTheTableAndStaysReadable)
{
    const struct {
        QColor table;
        QColor words;
    } cases[] = {
        {QColor(230, 235, 255), QColor(0x77, 0x77, 0x77)}, // light blue: grey reads
        {QColor(240, 240, 200), QColor(Qt::darkBlue)},     // light yellow: navy reads
        {QColor(17, 85, 17), QColor(Qt::white)},           // the dark green of the default table
        {QColor(50, 100, 200), QColor(Qt::white)},         // mid blue: grey would not read
        {QColor(0, 0, 0), QColor(Qt::white)},
        {QColor(200, 200, 200), QColor(Qt::darkBlue)},
    };
    for (const auto &c : cases) {
        // The table colour is put under "backcolor" in its stored integer form, so the label's
        // palette is set while the window is built.
        const qint32 stored = toStoredColour(c.table);
        Table t([stored](QSettings &s) { s.setValue("backcolor", stored); });
        const QColor words = t.window->statusLabel()->palette().color(QPalette::WindowText);
        EXPECT_EQ(words, c.words) << c.table.name().toStdString();
        // Whichever rule chose the words' colour, it must keep a contrast ratio of at least 3
        // against its table.
        EXPECT_GE(contrast(words, c.table), 3.0) << c.table.name().toStdString();
    }
}

// A blank position's outline and label stand out from any table colour.
TEST(MainWindow, BlankPositionsStayVisibleOnAnyTableColour)
{
    // Three grounds are used: very dark, the default green, and light yellow. The outline must
    // differ from each by more than 0.4 in lightness, on the 0 to 1 scale.
    for (const QColor ground : {QColor(10, 10, 40), QColor(0x11, 0x55, 0x11), QColor(240, 240, 200)}) {
        PositionImage image(0, nullptr);
        image.resize(60, 100);
        image.setBlank(QStringLiteral("12"), ground);
        // grab() renders the widget without showing it. The pixel at the left edge halfway down,
        // (0, 50), is taken as the outline.
        const QImage shown = image.grab().toImage();
        const QColor outline = shown.pixelColor(0, 50);
        EXPECT_GT(std::abs(outline.lightnessF() - ground.lightnessF()), 0.4) << ground.name().toStdString();
    }
}

// "S." of a significator stands on a badge of the ink's colour; "5." does not.
TEST(MainWindow, ASignificatorsLabelIsNeverTakenForANumber)
{
    const QColor ground(0x11, 0x55, 0x11);
    auto corner = [&ground](const QString &label, bool significator) {
        PositionImage image(0, nullptr);
        image.resize(60, 100);
        image.setBlank(label, ground, significator);
        // Pixel (5, 5) lies in the top-left corner, where the label's badge is drawn.
        return image.grab().toImage().pixelColor(5, 5);
    };
    EXPECT_EQ(corner("S. ", true), inkOn(ground));
    EXPECT_EQ(corner("5. ", false), ground);
}

TEST(MainWindow, MajorArcanaOnlyFlipsItsCheck)
{
    Table t;
    // Two triggers bring the setting back off. After the second one the status label is left with
    // no text.
    t.window->action(Command::MajorArcanaOnly)->trigger();
    EXPECT_TRUE(t.window->session().settings.majorArcanaOnly);
    EXPECT_TRUE(t.window->action(Command::MajorArcanaOnly)->isChecked());
    t.window->action(Command::MajorArcanaOnly)->trigger();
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
    // isVisibleTo is checked relative to the dialog, so it fails only if the button itself is
    // hidden, not merely because the hidden dialog contains it.
    EXPECT_FALSE(comments->noCommentsButton()->isVisibleTo(comments));
    EXPECT_TRUE(comments->windowFlags() & Qt::WindowStaysOnTopHint);
    // The comments dialog's right edge must sit at the main window's width.
    EXPECT_EQ(comments->x() + comments->width(), t.window->width());
}

TEST(MainWindow, CloseWritesSettingsBack)
{
    // The seed holds three kinds of value: a deck name, a lowercase flag, and a print type the
    // window does not accept.
    Table t([](QSettings &s) {
        s.setValue("DeskName", "Amberlune");
        s.setValue("MajorOnly", "yes");
        s.setValue("printtype", "bogus");
    });
    t.window->show();
    // close() is what writes the settings; a new QSettings on the same file then reads back what
    // reached disk.
    t.window->close();
    QSettings reread(t.base.file("store.ini"), QSettings::IniFormat);
    EXPECT_EQ(reread.value("DeckName").toString(), "Amberlune");
    // Flags come back in uppercase, the unknown print type is replaced by RTF, and cdwidth is
    // written as 200 although it was never seeded.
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
    // A 5000-pixel-high content widget gives the vertical bar far more range than the steps need.
    // The assert below guards that before anything is measured.
    view->widget()->resize(400, 5000);
    view->show();
    QApplication::processEvents();
    QScrollBar *bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 200);
    // Sends a wheel event with no buttons, no modifiers and no scroll phase straight to the
    // viewport. A negative angle delta scrolls down.
    auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(10, 10), view->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &e);
    };
    // 120 units is one notch, worth 40 pixels. -120 moves to 40, -240 (two notches) moves to 120,
    // and +120 moves back up to 80.
    wheel(-120);
    EXPECT_EQ(bar->value(), 40);
    wheel(-240);
    EXPECT_EQ(bar->value(), 120);
    wheel(120);
    EXPECT_EQ(bar->value(), 80);
}

} // namespace

namespace {

// Every shipped spread at 1366 × 768, the most common laptop screen: fitted to
// the view it needs no scrolling; at its own size the layout stays as laid out.
TEST(SpreadView, EveryShippedSpreadFitsALaptopScreenWhenTheOptionIsOn)
{
    // Runs twice on fresh fixtures. With FitSpread on, every spread's content must fit the view.
    // With it off, positions and sizes must follow the spread file.
    for (bool fit : {true, false}) {
        TableFixture t;
        const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/Spreads"));
        // The .spread files found beside the test binary are copied into the fixture's Spreads
        // folder before open(), so the session lists them.
        for (const QString &file : shipped.entryList({"*.spread"}))
            t.base.write("Spreads/" + file, readTestFile(shipped.filePath(file)));
        t.store->setValue("FitSpread", fit ? "yes" : "no");
        t.open();
        TableWindow &w = *t.window;
        w.resize(1366, 768);
        QCoreApplication::processEvents();
        ASSERT_FALSE(w.session().spreadNames.isEmpty());
        bool someNeedScrolling = false;
        for (const QString &name : w.session().spreadNames) {
            SCOPED_TRACE(name.toStdString());
            w.reading().spreadName = name;
            // Each spread is loaded in turn on the same window by setting its name and reloading
            // the view.
            w.engine().loadSpreadView();
            const QSize area = w.spreadView()->widget()->size();
            const QSize view = w.spreadView()->size();
            if (fit) {
                EXPECT_LE(area.width(), view.width());
                EXPECT_LE(area.height(), view.height());
            } else {
                // Without fitting, at least one spread has to be larger than the view in width or
                // height.
                someNeedScrolling |= area.width() > view.width() || area.height() > view.height();
                for (int i = 0; i < w.reading().spread.positionCount(); ++i) {
                    EXPECT_EQ(w.positionImages()[i]->pos(),
                              QPoint(w.reading().spread.positions[i].x, w.reading().spread.positions[i].y));
                    // The expected card size depends only on the window width, through
                    // positionCardSize, and not on the spread.
                    EXPECT_EQ(w.positionImages()[i]->size(), SpreadLayout::positionCardSize(w.width()));
                }
            }
        }
        if (!fit) {
            EXPECT_TRUE(someNeedScrolling);
        }
    }
}

} // namespace
