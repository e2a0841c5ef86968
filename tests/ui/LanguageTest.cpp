/*
 * Tests the language pack dialog and how the main window takes its captions, language changes and
 * help from a pack under Langs. Packs are folders whose List.lng holds one caption per CRLF-ended
 * line, looked up by index. Dialogs shown modally are answered from a zero-delay timer, which
 * fires only once the dialog's own event loop is running. Hooks on UserMessages stand in for
 * opening files and showing messages, and each test clears them again.
 */
#include "TestSupport.h"

#include "app/TForm1.h"
#include "app/UserMessages.h"
#include "i18n/InterfaceTexts.h"
#include "i18n/TForm20.h"

#include <QAction>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A pack whose entry N reads "tN", so every caption shows where it came from.
QByteArray numberedPack(int entries = 139)
{
    // Defaults to 139 entries, enough for every index the window reads.
    QByteArray bytes;
    for (int i = 0; i < entries; ++i)
        bytes += "t" + QByteArray::number(i) + "\r\n";
    return bytes;
}

TEST(LanguageDialog, ListsPacksPreselectsExactlyAndEnablesOk)
{
    TempBase base;
    base.mkdir("Langs/English");
    base.mkdir("Langs/Russian");
    base.mkdir("Langs/.git");
    base.write("Langs/readme", "a file is offered too");
    InterfaceTexts texts;

    TForm20 exact(base.path(), "Russian", texts);
    QStringList shown;
    for (int i = 0; i < exact.ListBox1->count(); ++i)
        shown << exact.ListBox1->item(i)->text();
    // The test sorts the list itself because only the set of names is checked, not the order the
    // dialog shows them in.
    shown.sort();
    EXPECT_EQ(shown, (QStringList {"English", "Russian", "readme"}));
    EXPECT_EQ(exact.chosenLanguage(), "Russian");
    EXPECT_TRUE(exact.Button1->isEnabled());
    EXPECT_EQ(exact.windowTitle(), "Language");

    // Preselection needs the exact case, so "russian" selects nothing and OK stays disabled until
    // a row is chosen.
    TForm20 otherCase(base.path(), "russian", texts);
    EXPECT_FALSE(otherCase.Button1->isEnabled());
    EXPECT_EQ(otherCase.chosenLanguage(), "");
    otherCase.ListBox1->setCurrentRow(0);
    EXPECT_TRUE(otherCase.Button1->isEnabled());
}

TEST(LanguageDialog, DoubleClickIsOkAndEscapeCancels)
{
    TempBase base;
    base.mkdir("Langs/English");
    InterfaceTexts texts;
    TForm20 dialog(base.path(), "", texts);
    dialog.show();
    QListWidgetItem *item = dialog.ListBox1->item(0);
    dialog.ListBox1->setCurrentItem(item);
    const QRect r = dialog.ListBox1->visualItemRect(item);
    // A single click comes first, as it would with a real mouse, before the double click that
    // accepts.
    QTest::mouseClick(dialog.ListBox1->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(dialog.ListBox1->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    TForm20 cancelled(base.path(), "English", texts);
    cancelled.show();
    QTest::keyClick(cancelled.ListBox1, Qt::Key_Escape);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

// The language is written into the settings before the window is built, because the window loads
// its pack while it is constructed.
struct Table {
    TempBase base;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<TForm1> window;
    void open(const QString &language)
    {
        store = std::make_unique<QSettings>(base.file("store.ini"), QSettings::IniFormat);
        store->setValue("language", language);
        window = std::make_unique<TForm1>(base.path(), store.get());
    }
};

TEST(MainWindowLanguage, CaptionsComeFromThePack)
{
    Table t;
    t.base.write("Langs/Russian/List.lng", numberedPack());
    t.open("Russian");
    // Each caption comes from a fixed index, e.g. Start... takes entry 3, which reads "t3".
    EXPECT_EQ(t.window->action("SelectlayoutF12")->text(), "t3");
    EXPECT_EQ(t.window->action("SelectlayoutF11")->text(), "t9");
    EXPECT_EQ(t.window->action("CutDeck1")->text(), "t137");
    EXPECT_EQ(t.window->action("Cutdeckin3piles1")->text(), "t23");
    EXPECT_EQ(t.window->action("Language1")->text(), "t130");
    QStringList menus;
    for (QAction *a : t.window->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList {"t2", "t9", "t10", "t13", "t18", "t27"}));
}

TEST(MainWindowLanguage, ChoosingALanguageReloadsTheWords)
{
    Table t;
    t.base.write("Langs/English/List.lng", numberedPack());
    t.base.write("Langs/Other/List.lng", "o0\r\no1\r\no2\r\no3\r\n");
    t.open("English");
    // Queued before Language1Click, whose modal dialog blocks; the timer runs inside that dialog's
    // loop, picks "Other" and presses OK.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<TForm20 *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto found = dialog->ListBox1->findItems("Other", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dialog->ListBox1->setCurrentItem(found.first());
        dialog->Button1->click();
    });
    t.window->Language1Click();
    EXPECT_EQ(t.window->state().settings.language, "Other");
    EXPECT_EQ(t.window->action("SelectlayoutF12")->text(), "o3");
    // The replacement pack has only four entries, so any caption indexed past 3 becomes empty
    // rather than failing.
    EXPECT_EQ(t.window->action("About1")->text(), ""); // past the end of a short pack
}

TEST(MainWindowLanguage, HelpOpensThePacksHelpOrSaysThereIsNone)
{
    Table t;
    t.base.write("Langs/English/List.lng", numberedPack());
    t.base.write("Langs/English/Help/index.html", "<p>help</p>");
    t.open("English");
    QString opened, said;
    UserMessages::setOpenHook([&](const QString &path) { opened = path; return true; });
    UserMessages::setShowHook([&](const QString &text) { said = text; });
    t.window->Contents1Click();
    EXPECT_EQ(opened, t.base.file("Langs/English/Help/index.html"));
    EXPECT_TRUE(said.isEmpty());

    opened.clear();
    // Only the setting changes, so the window now looks for help in a German pack that does not
    // exist and reports it.
    t.window->state().settings.language = "German";
    t.window->Contents1Click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(said.contains("German"));
    UserMessages::setOpenHook({});
    UserMessages::setShowHook({});
}

} // namespace
