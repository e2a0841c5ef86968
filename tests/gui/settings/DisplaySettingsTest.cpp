/*
 * Tests how display settings are edited and then used: the resizable text field panel, the image
 * settings dialog, the table colour and the status label that must stay readable on it. Mouse
 * drags are built from a press, hand-made move events and a release, so the held left button
 * travels with every move. Dialog tests build ImageSettingsDialog on a local Settings value and
 * check both its geometry and what Save, Cancel or Escape leave in that value. Window tests use
 * TableFixture and answer the colour chooser through a UserMessages hook.
 */
#include "TestSupport.h"
#include "gui/TableFixture.h"

#include "core/i18n/InterfaceTexts.h"
#include "core/settings/UsableValues.h"
#include "gui/cards/CardViewDialog.h"
#include "gui/common/UserMessages.h"
#include "gui/settings/ImageSettingsDialog.h"
#include "gui/settings/ResizablePanel.h"
#include "gui/table/PositionImage.h"
#include "gui/table/TableCanvas.h"
#include "gui/table/TableWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Sends one move only, at the press point plus by; the move event is built by hand so that it
// carries the held left button.
void drag(QWidget *w, QPoint from, QPoint by)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    const QPoint to = from + by;
    QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// The panel starts at 100,100, 200 by 173, with a 40 by 30 minimum. Each press lies within a few
// pixels of an edge: x 198 of 200 is the right edge, y 190 of 193 the bottom, and 2,2 the top-left
// corner, which moves the origin by -10,-20 and grows the size by the same 10 and 20.
TEST(ResizablePanel, EdgesAndCornersResizeItNeverBelowItsMinimum)
{
    QWidget parent;
    parent.resize(600, 500);
    auto *panel = new ResizablePanel("Text field", &parent);
    panel->setGeometry(100, 100, 200, 173);
    panel->setMinimumDragSize(QSize(40, 30));
    parent.show();
    int resizes = 0;
    QObject::connect(panel, &ResizablePanel::resized, [&resizes] { ++resizes; });

    drag(panel, QPoint(198, 80), QPoint(30, 0)); // the right edge
    EXPECT_EQ(panel->geometry(), QRect(100, 100, 230, 173));
    drag(panel, QPoint(2, 2), QPoint(-10, -20)); // the top-left corner
    EXPECT_EQ(panel->geometry(), QRect(90, 80, 240, 193));
    // Pulling the bottom 500 pixels up would give a negative height, so the 30 pixel minimum is
    // kept instead.
    drag(panel, QPoint(100, 190), QPoint(0, -500)); // the bottom edge, far up
    EXPECT_EQ(panel->height(), 30);
    // At height 30, y 15 is far from both edges, so the press lands inside and the geometry stays.
    drag(panel, QPoint(100, 15), QPoint(100, 0)); // inside: nothing moves
    EXPECT_EQ(panel->geometry(), QRect(90, 80, 240, 30));
    EXPECT_GE(resizes, 3);

    // A move with no button held only sets the cursor: x 238 of width 240 lies on the right edge,
    // hence the horizontal resize shape.
    QMouseEvent hover(QEvent::MouseMove, QPointF(238, 15), panel->mapToGlobal(QPointF(238, 15)), Qt::NoButton,
                      Qt::NoButton, {});
    QApplication::sendEvent(panel, &hover);
    EXPECT_EQ(panel->cursor().shape(), Qt::SizeHorCursor);
}

// A drag of several mouse moves, each from where the button was pressed.
void dragThrough(QWidget *w, QPoint from, const QList<QPoint> &offsets)
{
    // Offsets are added to the global press point, not to the previous move, so {-40, 0} then
    // {-40, 15} keeps x fixed and changes only y; the release lands at the last offset.
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    const QPoint pressedAt = w->mapToGlobal(from);
    for (const QPoint &by : offsets) {
        const QPoint global = pressedAt + by;
        QMouseEvent move(QEvent::MouseMove, QPointF(w->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(pressedAt + offsets.last()));
}

// anchored() demands a 29 pixel margin between the field and the dialog's right edge and a top at
// y 88 after every drag, so a drag may change the field's size but never that anchor. After the
// left edge is dragged 5000 pixels right the field must still be at least MinimumExplanation, and
// a last drag from that edge shows it can still be grabbed and pulled 60 pixels out.
TEST(ImageSettingsDialog, TheTextFieldStaysAnchoredThroughEveryMoveAndCanAlwaysBeGrabbed)
{
    Settings settings;
    InterfaceTexts texts;
    ImageSettingsDialog dialog(settings, texts);
    dialog.show();
    ResizablePanel *field = dialog.textField();
    auto anchored = [&] {
        EXPECT_EQ(field->x() + field->width(), dialog.width() - 29);
        EXPECT_EQ(field->y(), 88);
    };
    // The right edge out, then the mouse moved only up and down.
    dragThrough(field, QPoint(field->width() - 2, 100), {{-40, 0}, {-40, 15}, {-40, -10}});
    anchored();
    // The top edge up, then the mouse moved only sideways.
    dragThrough(field, QPoint(100, 2), {{0, -30}, {25, -30}, {-25, -30}});
    anchored();
    // The left edge far past the right edge: the field keeps a size that can be grabbed.
    dragThrough(field, QPoint(2, 100), {{5000, 0}});
    EXPECT_GE(field->width(), MinimumExplanation.width());
    EXPECT_GE(field->height(), MinimumExplanation.height());
    anchored();
    dragThrough(field, QPoint(2, field->height() / 2), {{-60, 0}});
    EXPECT_GE(field->width(), MinimumExplanation.width() + 60);
}

// Stored sizes of 100000 pixels must be limited so the shown dialog fits the primary screen's
// available area, with its top-left corner inside it.
TEST(ImageSettingsDialog, AStoredSizeLargerThanTheScreenStaysWithinIt)
{
    Settings settings;
    settings.cardViewWidth = 100000;
    settings.cardViewHeight = 100000;
    settings.explanationWidth = 100000;
    InterfaceTexts texts;
    ImageSettingsDialog dialog(settings, texts);
    dialog.show();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(dialog.width(), room.width());
    EXPECT_LE(dialog.height(), room.height());
    EXPECT_TRUE(room.contains(dialog.geometry().topLeft()));
}

// Trace of the defaults: a 532 wide dialog with a 229 wide field and a 29 pixel margin puts the
// field at x 274. Apply reads both edits; an invalid height makes it return false, show one
// message and change nothing, while spaces around a number are accepted. Save stores what was last
// applied, not what is typed, together with the dialog's size, the field's width and the
// keep-upright box.
TEST(ImageSettingsDialog, ApplySaveAndCancel)
{
    Settings settings;
    InterfaceTexts texts;
    QStringList said;
    UserMessages::setShowHook([&said](const QString &t) { said << t; });
    {
        ImageSettingsDialog dialog(settings, texts);
        dialog.show();
        EXPECT_EQ(dialog.preview()->geometry(), QRect(24, 80, 200, 290));
        EXPECT_EQ(dialog.size(), QSize(532, 479));
        EXPECT_EQ(dialog.textField()->geometry(), QRect(532 - 229 - 29, 88, 229, 248));
        // Typed but not applied: Save keeps the old box.
        dialog.widthEdit()->setText("150");
        // Not a whole number: 125 and the preview as it was.
        dialog.heightEdit()->setText("12a");
        EXPECT_FALSE(dialog.apply());
        EXPECT_EQ(said.size(), 1);
        EXPECT_EQ(dialog.preview()->size(), QSize(200, 290));
        dialog.heightEdit()->setText(" 300 ");
        QTest::keyClick(dialog.heightEdit(), Qt::Key_Return); // Apply is the default button
        EXPECT_EQ(dialog.preview()->size(), QSize(150, 300));
        // The dialog grows: the text field, check boxes and buttons follow the right and bottom edges.
        dialog.resize(700, 520);
        EXPECT_EQ(dialog.textField()->x() + dialog.textField()->width(), 700 - 29);
        EXPECT_EQ(dialog.saveButton()->pos(), QPoint(700 - 222, 520 - 70));
        EXPECT_EQ(dialog.doNotEnlargeBox()->pos(), QPoint(700 - 214, 520 - 100));
        dialog.doNotReverseBox()->setChecked(true);
        dialog.widthEdit()->setText("999"); // not applied
        dialog.saveButton()->click();
    }
    // 150 by 300 is the pair applied last; the 999 typed after it never reached the settings.
    EXPECT_EQ(settings.cardPictureWidth, 150);
    EXPECT_EQ(settings.cardPictureHeight, 300);
    EXPECT_EQ(settings.cardViewWidth, 700);
    EXPECT_EQ(settings.cardViewHeight, 520);
    EXPECT_EQ(settings.explanationWidth, 229);
    EXPECT_TRUE(settings.keepReversedUpright);

    // Cancel, Esc: nothing changes; zero and negative sizes are taken as typed.
    const Settings before = settings;
    for (bool escape : {false, true}) {
        ImageSettingsDialog dialog(settings, texts);
        dialog.show();
        dialog.widthEdit()->setText("-5");
        dialog.heightEdit()->setText("0");
        ASSERT_TRUE(dialog.apply());
        if (escape)
            QTest::keyClick(dialog.widthEdit(), Qt::Key_Escape);
        else
            dialog.cancelButton()->click();
        EXPECT_EQ(settings.cardPictureWidth, before.cardPictureWidth);
    }
    {
        // This dialog is never shown; apply and save still work on it, and the stored values keep
        // the sign and the zero as typed.
        ImageSettingsDialog dialog(settings, texts);
        dialog.widthEdit()->setText("-5");
        dialog.heightEdit()->setText("0");
        ASSERT_TRUE(dialog.apply());
        dialog.save();
    }
    EXPECT_EQ(settings.cardPictureWidth, -5);
    EXPECT_EQ(settings.cardPictureHeight, 0);
    UserMessages::setShowHook({});
}

// Each window test starts from a base folder holding a three-position spread named Three, with the
// table window already open on it.
struct Table : TableFixture {
    Table()
    {
        writeSpread(base, "Three", {"a", "b", "c"});
        open();
    }
};

// The colour hook receives the colour offered and returns the user's answer, or nullopt for
// Cancel. The setting packs red in the low byte, green in the middle and blue from bit 16, so 50,
// 100, 200 is stored as 200<<16 | 100<<8 | 50.
TEST(TableColour, ChosenColourDefaultAndTheStatusLabel)
{
    Table t;
    TableWindow &w = *t.window;
    QColor offered;
    QColor answer(50, 100, 200); // blue strictly the largest
    UserMessages::setColourHook([&](const QColor &initial) -> std::optional<QColor> {
        offered = initial;
        return answer;
    });
    w.viewOptions().chooseTableColour();
    EXPECT_EQ(offered, QColor(17, 85, 17)); // first opened on the table's colour
    EXPECT_EQ(w.session().settings.tableColour, 200 << 16 | 100 << 8 | 50);
    // Grey would not read on this blue: the indicator is white.
    EXPECT_EQ(w.statusLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The table is repainted at once in the chosen colour, sampled at 600,600.
    EXPECT_EQ(w.table()->grab().toImage().pixelColor(600, 600), answer);

    w.viewOptions().restoreDefaultTableColour();
    EXPECT_EQ(w.session().settings.tableColour, Settings::DefaultTableColour);
    EXPECT_EQ(w.statusLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
    answer = QColor(150, 220, 220); // blue only equals green: navy
    w.viewOptions().chooseTableColour();
    EXPECT_EQ(offered, QColor(50, 100, 200)); // the dialog keeps the colour last chosen in it
    EXPECT_EQ(w.statusLabel()->palette().color(QPalette::WindowText), QColor(Qt::darkBlue));

    // A cancelled choice must leave the packed value of the colour accepted last.
    UserMessages::setColourHook([](const QColor &) -> std::optional<QColor> { return std::nullopt; }); // cancelled
    w.viewOptions().chooseTableColour();
    EXPECT_EQ(w.session().settings.tableColour, 220 << 16 | 220 << 8 | 150);
    UserMessages::setColourHook({});
}

// A reading on Three is started, shuffled until the 20 ms timer clicks Stop, and cut, with settle
// letting each step finish. Clicking two pixels inside deck slot 10 deals a card to the first
// position.
TEST(TableColour, DuringAReadingDealtCardsStayAndEmptyPositionsTakeTheColour)
{
    Table t;
    TableWindow &w = *t.window;
    w.reading().spreadName = "Three";
    w.engine().startReading();
    // The Stop click is queued before Shuffle so that it can fire while the shuffle runs.
    QTimer::singleShot(20, &w, [&w] { w.stopButton()->click(); });
    w.shuffleButton()->click();
    settle(*t.window);
    w.cutButton()->click();
    settle(*t.window);
    const DeckSlot &card = w.reading().deck[10];
    QTest::mouseClick(w.table(), Qt::LeftButton, {}, QPoint(card.left + 2, card.top + 2));
    ASSERT_TRUE(w.reading().positions[0].dealt);
    const QImage dealtBefore = w.positionImages()[0]->grab().toImage();

    UserMessages::setColourHook([](const QColor &) -> std::optional<QColor> { return QColor(200, 180, 40); });
    w.viewOptions().chooseTableColour();
    UserMessages::setColourHook({});
    EXPECT_EQ(w.positionImages()[0]->grab().toImage(), dealtBefore); // the card stays
    // Position 1 is still empty, so its centre pixel shows the new colour exactly.
    const QImage empty = w.positionImages()[1]->grab().toImage();
    EXPECT_EQ(empty.pixelColor(empty.width() / 2, empty.height() / 2), QColor(200, 180, 40));
}

// editImageSettings runs the dialog modally, so the 0 ms timer fires inside its loop and works on
// the active modal widget; after Save, the next CardViewDialog must open at the saved 640 by 500.
TEST(ImageSettings, TheNextCardViewUsesTheNewSizesAtOnce)
{
    Table t;
    TableWindow &w = *t.window;
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<ImageSettingsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->resize(640, 500);
        dialog->widthEdit()->setText("120");
        dialog->heightEdit()->setText("180");
        dialog->apply();
        dialog->save();
    });
    w.viewOptions().editImageSettings();
    CardViewDialog view(w.session(), {3, false, "x"});
    EXPECT_EQ(view.size(), QSize(640, 500));
}

} // namespace
