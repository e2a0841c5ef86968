/*
 * Tests spread editing in two ways: the built-in SpreadEditorDialog driven directly, and the table
 * window's spread commands, which load an editor plugin from a shared library and either fall back
 * to the built-in editor or report that none is installed. Built-in tests move cards with
 * hand-made mouse events and read the result back from the spread file on disk. Plugin tests open
 * modal windows one inside another, so a ModalScript polls the active modal widget and answers it
 * one step per tick, while clicks that open further windows are queued on zero-delay timers. Texts
 * come from a fixed English set, so messages are compared literally.
 */
#include "TestSupport.h"

#include "core/files/DataFolders.h"
#include "core/files/FileIO.h"
#include "core/spreads/SpreadEditorApi.h"
#include "core/spreads/SpreadFile.h"
#include "gui/common/UserMessages.h"
#include "gui/spreads/SpreadEditorDialog.h"
#include "gui/spreads/SpreadSelectionDialog.h"
#include "gui/table/TableWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <cmath>
#include <tuple>

namespace {

// Fixed English captions for the built-in editor, so the messages it shows can be matched
// literally, such as "without meaning: 3." made from withoutMeaning and the position number.
SpreadEditorTexts englishTexts()
{
    SpreadEditorTexts t;
    t.editCaption = "Edit spread";
    t.newSpreadCaption = "Create new spread";
    t.add = "Add";
    t.remove = "Delete";
    t.explanation = "Explanation";
    t.save = "Save";
    t.cancel = "Cancel";
    t.noPositions = "no positions";
    t.withoutMeaning = "without meaning: ";
    t.significatorMeaning = "Significator";
    t.explanationCaption = "Explanation: card ";
    t.nameMissing = "name missing";
    t.nameTaken = "name taken";
    t.nameNotAFileName = "no file name";
    t.proposedName = "New spread";
    t.writeFailed = "Could not write in a file.";
    return t;
}

// Reads the stored spread back from its file in the base folder, passing English as the language
// to the loader.
Spread storedSpread(const TempBase &base, const QString &name)
{
    Spread spread;
    SpreadFile::load(DataFolders(base.path()).spreadFile(name), "English", spread);
    return spread;
}

// Presses at 10,10 inside the card, sends one move by the given offset with the left button held,
// and releases there, so the card moves by exactly that offset.
void drag(QWidget *card, QPoint by)
{
    const QPoint grip(10, 10);
    QTest::mousePress(card, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + by), card->mapToGlobal(QPointF(grip + by)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(card, &move);
    QTest::mouseRelease(card, Qt::LeftButton, {}, grip + by);
}

// The built-in editor: positions dragged, meanings kept, saved in the format.
TEST(BuiltInSpreadEditor, DraggingAndSavingStoreTheNewPlaceScaledBackOnAWideTable)
{
    // A 1200 table (view 1050) is narrow; 1280 and 1920 (views 1130, 1770) are wide.
    for (const auto &[wide, view, expectedShift] :
         {std::tuple {false, QSize(1050, 700), 40}, std::tuple {true, QSize(1130, 800), 31},
          std::tuple {true, QSize(1770, 860), 31}}) {
        // Each pass has a fresh base. The narrow table stores x as shown, so a 40 pixel drag adds
        // 40; a wide table divides by 1.3 and rounds, so the same drag adds 40 / 1.3 = 30.8,
        // stored as 31. Both x values are rounded separately, hence the tolerance of 1.
        TempBase base;
        writeSpread(base, "Pair", {"a", "b"}); // x 0 and 100, y 10
        // wideTable and viewSize describe the table the editor lays its cards out for.
        SpreadEditorSetup setup;
        setup.spreadName = "Pair";
        setup.wideTable = wide;
        setup.viewSize = view;
        SpreadEditorDialog editor(DataFolders(base.path()), englishTexts(), setup);
        ASSERT_EQ(editor.cards().size(), 2);
        EXPECT_FALSE(editor.addButton()->isEnabled()); // the built-in editor keeps the positions it has
        EXPECT_FALSE(editor.deleteButton()->isEnabled());
        // The editor starts with the last of the two positions active.
        EXPECT_EQ(editor.activePosition(), 1);
        const int before = editor.cards()[1]->x();
        drag(editor.cards()[1], QPoint(40, 0));
        EXPECT_EQ(editor.cards()[1]->x(), before + 40);
        const int x0 = editor.cards()[0]->x();
        const int x1 = editor.cards()[1]->x();
        ASSERT_TRUE(editor.save());
        const Spread stored = storedSpread(base, "Pair");
        ASSERT_EQ(stored.positionCount(), 2);
        // Stored where the cards stand, divided by 1.3 and rounded on a wide table.
        auto storedX = [wide](int x) { return wide ? int(std::nearbyint(x / 1.3)) : x; };
        EXPECT_EQ(stored.positions[0].x, storedX(x0)) << view.width();
        EXPECT_EQ(stored.positions[1].x, storedX(x1)) << view.width();
        EXPECT_NEAR(stored.positions[1].x - stored.positions[0].x, 100 + expectedShift, 1) << view.width();
        EXPECT_EQ(stored.positions[1].meaning, "b");
    }
}

// The meaning dialog is answered from a zero-delay timer because the right-click opens it modally
// and blocks until it closes. Save then refuses with the 1-based number of the empty position and
// keeps the editor open; a drag followed by Escape closes it unsaved, and the file must keep its
// first bytes. An empty spread is refused with the no-positions text.
TEST(BuiltInSpreadEditor, SaveRefusesAndEscapeChangesNothing)
{
    TempBase base;
    writeSpread(base, "Gap", {"a", "b", "c"});
    auto bytes = [&] {
        QFile f(base.file("Spreads/Gap.spread"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    const QByteArray original = bytes();
    QStringList said;
    UserMessages::setShowHook([&said](const QString &text) { said << text; });
    SpreadEditorSetup setup;
    setup.spreadName = "Gap";
    {
        SpreadEditorDialog editor(DataFolders(base.path()), englishTexts(), setup);
        editor.show();
        // Clear the third meaning through the position dialog, as a user would.
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<PositionMeaningDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_FALSE(dialog->significatorBox()->isEnabled());
            dialog->meaningEdit()->clear();
            dialog->accept();
        });
        QTest::mouseClick(editor.cards()[2], Qt::RightButton);
        EXPECT_FALSE(editor.save());
        EXPECT_EQ(said, QStringList {"without meaning: 3."});
        EXPECT_TRUE(editor.isVisible());
        drag(editor.cards()[0], QPoint(5, 5));
        QTest::keyClick(&editor, Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
        EXPECT_FALSE(editor.saved());
    }
    EXPECT_EQ(bytes(), original);

    // writeSpread with no meanings makes a spread with no positions.
    writeSpread(base, "Empty", {});
    setup.spreadName = "Empty";
    SpreadEditorDialog empty(DataFolders(base.path()), englishTexts(), setup);
    said.clear();
    EXPECT_FALSE(empty.save());
    EXPECT_EQ(said, QStringList {"no positions"});
    UserMessages::setShowHook({});
}

// Right moves the active card one pixel and Shift+Down ten; the keys go to the Save button, so the
// nudge does not depend on a card having focus.
TEST(BuiltInSpreadEditor, ArrowKeysNudgeTheActivePosition)
{
    TempBase base;
    writeSpread(base, "One", {"a"});
    SpreadEditorSetup setup;
    setup.spreadName = "One";
    SpreadEditorDialog editor(DataFolders(base.path()), englishTexts(), setup);
    editor.show();
    const QPoint start = editor.cards()[0]->pos();
    QTest::keyClick(editor.saveButton(), Qt::Key_Right);
    QTest::keyClick(editor.saveButton(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(editor.cards()[0]->pos(), start + QPoint(1, 10));
}

// With one card in a 600 by 400 view, the scroll area's widget must cover the card's far corner
// right after the drag, not at some later event.
TEST(BuiltInSpreadEditor, TheScrollRangeFollowsEveryMoveAndNoCardLeavesItsReach)
{
    TempBase base;
    writeSpread(base, "One", {"a"});
    SpreadEditorSetup setup;
    setup.spreadName = "One";
    setup.viewSize = QSize(600, 400);
    SpreadEditorDialog editor(DataFolders(base.path()), englishTexts(), setup);
    editor.show();
    QWidget *card = editor.cards()[0];
    QWidget *area = editor.view()->widget();
    // Past the right and bottom edges: the area grows with the drag, not at the next key.
    drag(card, QPoint(900, 700));
    // right() and bottom() are the last pixels inside the card, hence +1 for the size that holds
    // it.
    EXPECT_GE(area->width(), card->geometry().right() + 1);
    EXPECT_GE(area->height(), card->geometry().bottom() + 1);
    EXPECT_GT(editor.view()->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(editor.view()->verticalScrollBar()->maximum(), 0);
    // Past the left and top edges: the card stops at the edge, where the mouse can take it again.
    drag(card, QPoint(-5000, -5000));
    EXPECT_EQ(card->pos(), QPoint(0, 0));
    // The spread model holds the same clamped place as the card.
    EXPECT_EQ(editor.spread().positions[0].x, 0);
    EXPECT_EQ(editor.spread().positions[0].y, 0);
}

TEST(BuiltInSpreadEditor, ADamagedSpreadOpensWithWhatCameBeforeTheDamage)
{
    TempBase base;
    writeSpread(base, "Broken", {"a", "b", "c"});
    // The last line loses its line end: the file is damaged after two positions.
    QByteArray bytes = readTestFile(base.file("Spreads/Broken.spread"));
    bytes.chop(2);
    base.write("Spreads/Broken.spread", bytes);
    SpreadEditorSetup setup;
    setup.spreadName = "Broken";
    SpreadEditorTexts texts = englishTexts();
    texts.spreadUnreadable = "unreadable";
    QStringList errors;
    // The error hook takes a text and a second string; only the text is kept, and it must be
    // reported exactly once while the dialog is built.
    UserMessages::setErrorHook([&errors](const QString &text, const QString &) { errors << text; });
    SpreadEditorDialog editor(DataFolders(base.path()), texts, setup);
    UserMessages::setErrorHook({});
    EXPECT_EQ(errors, QStringList {"unreadable"});
    ASSERT_EQ(editor.cards().size(), 2);
    // The positions before the damage are read as they were, the second still meaning b.
    EXPECT_EQ(editor.spread().positions[1].meaning, "b");
}

// Draws an EditorCard on a dark and on a light ground, active or not, and samples its left edge
// halfway down: the lightness there must differ from the ground by more than 0.25 of the full
// range.
TEST(BuiltInSpreadEditor, PositionsStayVisibleOnAnyTableColour)
{
    for (const QColor ground : {QColor(10, 10, 40), QColor(240, 240, 200)}) {
        for (bool active : {false, true}) {
            EditorCard card(0, nullptr);
            card.resize(60, 100);
            card.setLook(QStringLiteral("1"), ground, active);
            const QColor outline = card.grab().toImage().pixelColor(0, 50);
            EXPECT_GT(std::abs(outline.lightnessF() - ground.lightnessF()), 0.25)
                << ground.name().toStdString() << active;
        }
    }
}

// Clicks later, from the event loop: a click that opens a modal window must not
// run inside the script's own timer, which cannot fire again until it returns.
void clickLater(QWidget *parent, const char *button)
{
    QPushButton *b = parent->findChild<QPushButton *>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    QTimer::singleShot(0, b, &QPushButton::click);
}

void rightClickLater(QWidget *parent, const char *card)
{
    // Like clickLater, but right-clicks the card widget found by its object name.
    QWidget *w = parent->findChild<QWidget *>(QLatin1String(card));
    ASSERT_NE(w, nullptr) << card;
    QTimer::singleShot(0, w, [w] { QTest::mouseClick(w, Qt::RightButton); });
}

// Answers the modal windows the plugin and the program open, one step a tick.
class ModalScript : public QObject {
public:
    // The timer ignores this result: the same modal window is handed to step again on every tick
    // while it stays open, so a step may run more than once on a window it already answered.
    std::function<bool(QWidget *)> step; // true when it acted
    ModalScript()
    {
        // Every 5 ms the active modal widget, if there is one, goes to step; the nested exec loops
        // of modal windows keep processing timers, so polling goes on while they block.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget(); modal && step)
                step(modal);
        });
        m_timer.start(5);
    }

private:
    // Owned by the script, so polling stops when the script goes out of scope at the end of its
    // test.
    QTimer m_timer;
};

// A table window in its own base folder with the spread Three, settings kept in an INI file there,
// and the spread editor plugin path set before any spread command runs.
struct PluginTable {
    TempBase base;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<TableWindow> window;
    explicit PluginTable(const QString &plugin)
    {
        writeSpread(base, "Three", {"a", "b", "c"});
        store = std::make_unique<QSettings>(base.file("store.ini"), QSettings::IniFormat);
        store->setValue("language", "English");
        window = std::make_unique<TableWindow>(base.path(), store.get());
        window->spreads().setSpreadEditorPath(plugin);
        // The older-plugin test below expects wide=1 from a window of this size.
        window->resize(1280, 1024);
        window->show();
    }
};

// Chooses a spread when the modal window is the spread dialog.
bool chooseSpreadIn(QWidget *modal, const char *name)
{
    auto *choose = qobject_cast<SpreadSelectionDialog *>(modal);
    if (!choose)
        return false;
    QListWidget *list = choose->spreadList();
    list->setCurrentItem(list->findItems(name, Qt::MatchExactly).first(), QItemSelectionModel::ClearAndSelect);
    QTimer::singleShot(0, choose->okButton(), &QPushButton::click);
    return true;
}

// Libraries used as plugins are looked up beside the test executable.
QString buildFile(const char *name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// stage counts visits to the editor, each return after a message or a meaning dialog moving on one
// case. Stage 0 tries the taken name three with one position added, stage 1 a name with a slash,
// stage 2 a valid name with a second position and no meanings; those refusals are the three
// messages. When the meaning dialogs open, stage has already advanced to 4 and then 5, so
// position0 gets The past and position1 The future.
TEST(SpreadEditorPlugin, CreatesASpreadThroughTheRealLibrary)
{
    PluginTable t(buildFile("libRegister.so"));
    int stage = 0;
    QStringList messages;
    ModalScript script;
    script.step = [&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            QTimer::singleShot(0, box, &QDialog::accept);
            return true;
        }
        if (modal->objectName() == "spreadEditor") {
            auto *name = modal->findChild<QLineEdit *>("spreadName");
            switch (stage++) {
            case 0: // an installed name is refused
                name->setText("three");
                clickLater(modal, "add");
                clickLater(modal, "save");
                return true;
            case 1: // a name that is no file name is refused
                name->setText("Past/Future");
                clickLater(modal, "save");
                return true;
            case 2: // without meanings Save refuses
                name->setText("Past and Future");
                clickLater(modal, "add");
                clickLater(modal, "save");
                return true;
            case 3:
                rightClickLater(modal, "position0");
                return true;
            case 4:
                rightClickLater(modal, "position1");
                return true;
            default:
                clickLater(modal, "save");
                return true;
            }
        }
        if (auto *meaning = modal->findChild<QLineEdit *>("meaning")) {
            meaning->setText(stage == 4 ? "The past" : "The future");
            QTimer::singleShot(0, static_cast<QDialog *>(modal), &QDialog::accept);
            return true;
        }
        return false;
    };
    t.window->spreads().createSpread();
    EXPECT_EQ(messages.size(), 3) << messages.join(" | ").toStdString();
    // The spread file takes the name as typed, spaces included.
    ASSERT_TRUE(QFile::exists(t.base.file("Spreads/Past and Future.spread")));
    const Spread made = storedSpread(t.base, "Past and Future");
    ASSERT_EQ(made.positionCount(), 2);
    EXPECT_EQ(made.positions[0].meaning, "The past");
    EXPECT_EQ(made.positions[1].meaning, "The future");
    // The spread list is made anew and ordered.
    EXPECT_TRUE(t.window->session().spreadNames.contains("Past and Future"));
}

// Clicking position1 makes it the active one, so Delete removes b and the stored spread keeps a
// and c in order.
TEST(SpreadEditorPlugin, EditsASpreadAndDeletesAPosition)
{
    PluginTable t(buildFile("libRegister.so"));
    ModalScript script;
    script.step = [&](QWidget *modal) {
        if (chooseSpreadIn(modal, "Three"))
            return true;
        if (modal->objectName() == "spreadEditor") {
            EXPECT_FALSE(modal->findChild<QLineEdit *>("spreadName")->isEnabled()); // an existing spread keeps its name
            QTest::mouseClick(modal->findChild<QWidget *>("position1"), Qt::LeftButton);
            clickLater(modal, "delete");
            clickLater(modal, "save");
            return true;
        }
        return false;
    };
    t.window->spreads().editSpread();
    const Spread edited = storedSpread(t.base, "Three");
    ASSERT_EQ(edited.positionCount(), 2);
    EXPECT_EQ(edited.positions[0].meaning, "a");
    EXPECT_EQ(edited.positions[1].meaning, "c");
}

// A reading file does not store its spread's position count: deleting a position
// of a spread that saved readings use is asked about first.
TEST(SpreadEditorPlugin, ChangingThePositionCountOfASpreadInUseOffersANewName)
{
    // Each answer gets a fresh table with two saved readings of Three. Deleting a position and
    // saving raises the question: NewName renames the proposed Three (2) to Three short and must
    // leave Three whole, Anyway overwrites Three with two positions, and Cancel returns to the
    // editor, which the script then rejects.
    enum Answer { NewName, Anyway, Cancel };
    for (Answer answer : {NewName, Anyway, Cancel}) {
        PluginTable t(buildFile("libRegister.so"));
        t.base.write("Saved/a.reading", savedReading("Three", {1, 2, 3}, "first"));
        t.base.write("Saved/b.reading", savedReading("Three", {4, 5, 6}, "second"));
        QString asked;
        bool editorLeft = false;
        ModalScript script;
        script.step = [&](QWidget *modal) {
            if (chooseSpreadIn(modal, "Three"))
                return true;
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                asked = box->text();
                // Indexed by Answer, so each pass clicks the one button whose caption matches its
                // answer.
                const char *const captions[] = {"Save under a new name", "Save anyway", "Cancel"};
                for (QAbstractButton *b : box->buttons()) {
                    if (b->text() == captions[answer])
                        QTimer::singleShot(0, b, &QAbstractButton::click);
                }
                return true;
            }
            if (auto *name = qobject_cast<QInputDialog *>(modal)) {
                // The proposed new name adds (2) to the spread's name.
                EXPECT_EQ(name->textValue(), "Three (2)");
                name->setTextValue("Three short");
                QTimer::singleShot(0, name, &QDialog::accept);
                return true;
            }
            if (modal->objectName() == "spreadEditor") {
                if (!asked.isEmpty()) { // back in the editor after Cancel
                    editorLeft = true;
                    QTimer::singleShot(0, static_cast<QDialog *>(modal), &QDialog::reject);
                    return true;
                }
                QTest::mouseClick(modal->findChild<QWidget *>("position1"), Qt::LeftButton);
                clickLater(modal, "delete");
                clickLater(modal, "save");
                return true;
            }
            return false;
        };
        t.window->spreads().editSpread();
        // The question counts the saved readings that use Three and names both position counts.
        EXPECT_TRUE(asked.startsWith("2 saved readings")) << asked.toStdString();
        EXPECT_TRUE(asked.contains("with 2 positions instead of 3")) << asked.toStdString();
        const int threeNow = storedSpread(t.base, "Three").positionCount();
        switch (answer) {
        case NewName:
            EXPECT_EQ(threeNow, 3);
            EXPECT_EQ(storedSpread(t.base, "Three short").positionCount(), 2);
            EXPECT_TRUE(t.window->session().spreadNames.contains("Three short"));
            break;
        case Anyway:
            EXPECT_EQ(threeNow, 2);
            break;
        case Cancel:
            EXPECT_TRUE(editorLeft);
            EXPECT_EQ(threeNow, 3);
            break;
        }
    }
}

// The plugin's position dialog speaks the pack's language, its check box and Cancel too.
TEST(SpreadEditorPlugin, ThePluginsWordsComeFromThePack)
{
    TempBase packBase;
    QByteArray pack;
    for (int i = 0; i < int(Text::TextCount); ++i)
        pack += "t" + QByteArray::number(i) + "\r\n";
    PluginTable t(buildFile("libRegister.so"));
    t.base.write("Langs/Klingon/List.lng", pack);
    t.window->session().settings.language = "Klingon";
    t.window->loadLanguage();
    QString box, cancel, addHint;
    ModalScript script;
    int stage = 0;
    script.step = [&](QWidget *modal) {
        if (auto *meaning = qobject_cast<QDialog *>(modal); meaning && modal->findChild<QCheckBox *>("significator")) {
            box = modal->findChild<QCheckBox *>("significator")->text();
            // Any button whose caption is not OK is taken as Cancel.
            for (auto *b : modal->findChildren<QPushButton *>()) {
                if (b->text() != "OK")
                    cancel = b->text();
            }
            QTimer::singleShot(0, meaning, &QDialog::reject);
            return true;
        }
        if (modal->objectName() == "spreadEditor") {
            if (stage == 0) {
                addHint = modal->findChild<QPushButton *>("add")->toolTip();
                clickLater(modal, "add");
            } else if (stage == 1) {
                // Returning false leaves stage unchanged, so a later tick tries again once the
                // added card exists.
                if (!modal->findChild<QWidget *>("position0"))
                    return false;
                rightClickLater(modal, "position0");
            } else {
                QTimer::singleShot(0, static_cast<QDialog *>(modal), &QDialog::reject);
            }
            ++stage;
            return true;
        }
        return false;
    };
    t.window->spreads().createSpread();
    EXPECT_EQ(box, "t154");
    EXPECT_EQ(cancel, "t1");
    EXPECT_EQ(addHint, "t" + QString::number(int(Text::AddPositionHint)));
}

// This plugin writes the call it received into plugin-call.txt in the base folder; the test checks
// the call name, the record size reported, the creating, wide and window values, and that the
// spread it made reaches the spread list.
TEST(SpreadEditorPlugin, AnOlderPluginGetsTheRecordWithoutTexts)
{
    PluginTable t(buildFile("tests/libOldFormsPlugin.so"));
    t.window->spreads().createSpread();
    QFile call(t.base.file("plugin-call.txt"));
    ASSERT_TRUE(call.open(QIODevice::ReadOnly));
    const QString said = QString::fromUtf8(call.readAll());
    EXPECT_TRUE(said.startsWith("CreateNewSpr size=" + QString::number(sizeof(SorvelSpreadEditorRecord))))
        << said.toStdString();
    EXPECT_TRUE(said.contains("creating=1 wide=1")) << said.toStdString();
    EXPECT_TRUE(said.contains("window=1"));
    EXPECT_TRUE(t.window->session().spreadNames.contains("Made by an old plugin"));
}

// With the NoForms test library or a file that is no shared library, Edit must still open the
// built-in editor for Three and show no message.
TEST(SpreadEditorPlugin, EditFallsBackToTheBuiltInEditorWhenThePluginIsUnusable)
{
    TempBase other;
    other.write("not-a-library.so", "this is no shared library");
    for (const QString &plugin : {buildFile("tests/libNoFormsPlugin.so"), other.file("not-a-library.so")}) {
        PluginTable t(plugin);
        bool builtInShown = false;
        QStringList said;
        UserMessages::setShowHook([&said](const QString &text) { said << text; });
        ModalScript script;
        script.step = [&](QWidget *modal) {
            if (chooseSpreadIn(modal, "Three"))
                return true;
            if (auto *editor = qobject_cast<SpreadEditorDialog *>(modal)) {
                // The built-in editor for an existing spread shows Three's three cards and has no
                // name edit, which tells it apart.
                builtInShown = editor->cards().size() == 3 && !editor->nameEdit();
                QTimer::singleShot(0, editor, &QDialog::reject);
                return true;
            }
            return false;
        };
        t.window->spreads().editSpread();
        UserMessages::setShowHook({});
        EXPECT_TRUE(builtInShown) << plugin.toStdString();
        EXPECT_TRUE(said.isEmpty()) << said.join(";").toStdString();
    }
}

// Unlike Edit, Create opens no built-in editor: both the NoForms library and a missing file must
// produce exactly the SpreadEditorMissing text.
TEST(SpreadEditorPlugin, NoUsablePluginSaysTheEditorIsNotInstalled)
{
    for (const char *plugin : {"tests/libNoFormsPlugin.so", "no-such-library.so"}) {
        PluginTable t(buildFile(plugin));
        QStringList said;
        UserMessages::setShowHook([&said](const QString &text) { said << text; });
        t.window->spreads().createSpread();
        UserMessages::setShowHook({});
        EXPECT_EQ(said, QStringList {t.window->session().texts.at(Text::SpreadEditorMissing)}) << plugin;
    }
}

} // namespace
