/*
 * Tests choosing and applying an interface language. The language dialog lists the pack folders
 * and preselects only on an exact name match; double-click accepts and Escape cancels. A small
 * Table helper stores a language in a temporary settings file and builds the main window from it.
 * The tests then check that menu and action captions come from the pack by entry index, and that
 * switching packs reloads them along with Qt's own translated buttons. Help pages are read from
 * the pack's Help folder, and a missing, FIFO or oversized page falls back to a built-in message.
 * Modal dialogs are driven by a zero-delay timer that fires inside their event loop.
 */
#include "TestSupport.h"

#include "core/files/DataFolders.h"

#include "gui/table/TableWindow.h"
#include "gui/common/UserMessages.h"
#include "core/i18n/InterfaceTexts.h"
#include "gui/i18n/HelpDialog.h"
#include "gui/i18n/LanguageDialog.h"

#include <QAction>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A pack whose entry N reads "tN", so every caption shows where it came from.
QByteArray numberedPack(int entries = 139)
{
    // Example: numberedPack(3) gives "t0\r\nt1\r\nt2\r\n", so a caption of "t2" means the text
    // came from entry 2.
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
    // The dot-folder must not be listed, while a plain file in Langs is, as the expected list
    // below shows.
    base.mkdir("Langs/.git");
    base.write("Langs/readme", "a file is offered too");
    InterfaceTexts texts;

    LanguageDialog exact(DataFolders(base.path()).languages(), "Russian", texts);
    QStringList shown;
    for (int i = 0; i < exact.languageList()->count(); ++i)
        shown << exact.languageList()->item(i)->text();
    // Sorted before comparing, so the test does not depend on the dialog's listing order.
    shown.sort();
    EXPECT_EQ(shown, (QStringList {"English", "Russian", "readme"}));
    EXPECT_EQ(exact.chosenLanguage(), "Russian");
    EXPECT_TRUE(exact.okButton()->isEnabled());
    EXPECT_EQ(exact.windowTitle(), "Language");

    // Matching is case-sensitive: "russian" selects nothing, and OK stays disabled until a row is
    // chosen.
    LanguageDialog otherCase(DataFolders(base.path()).languages(), "russian", texts);
    EXPECT_FALSE(otherCase.okButton()->isEnabled());
    EXPECT_EQ(otherCase.chosenLanguage(), "");
    otherCase.languageList()->setCurrentRow(0);
    EXPECT_TRUE(otherCase.okButton()->isEnabled());
}

TEST(LanguageDialog, DoubleClickIsOkAndEscapeCancels)
{
    TempBase base;
    base.mkdir("Langs/English");
    InterfaceTexts texts;
    LanguageDialog dialog(DataFolders(base.path()).languages(), "", texts);
    dialog.show();
    QListWidgetItem *item = dialog.languageList()->item(0);
    dialog.languageList()->setCurrentItem(item);
    const QRect r = dialog.languageList()->visualItemRect(item);
    // A single click comes first so the item is current and focused before the double-click, which
    // must accept the dialog.
    QTest::mouseClick(dialog.languageList()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(dialog.languageList()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    LanguageDialog cancelled(DataFolders(base.path()).languages(), "English", texts);
    cancelled.show();
    QTest::keyClick(cancelled.languageList(), Qt::Key_Escape);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

// Holds the temporary folder, settings and window together. The settings are created and the
// language is written before the window is constructed, so the window starts in that language.
struct Table {
    TempBase base;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<TableWindow> window;
    void open(const QString &language)
    {
        store = std::make_unique<QSettings>(base.file("store.ini"), QSettings::IniFormat);
        store->setValue("language", language);
        window = std::make_unique<TableWindow>(base.path(), store.get());
    }
};

TEST(MainWindowLanguage, CaptionsComeFromThePack)
{
    Table t;
    t.base.write("Langs/Russian/List.lng", numberedPack());
    t.open("Russian");
    // Each command's caption is the entry at a fixed index: Start uses entry 3, CutDeck entry 137,
    // so the 139-entry default pack covers them.
    EXPECT_EQ(t.window->action(Command::Start)->text(), "t3");
    EXPECT_EQ(t.window->action(Command::StartReading)->text(), "t9");
    EXPECT_EQ(t.window->action(Command::CutDeck)->text(), "t137");
    EXPECT_EQ(t.window->action(Command::CutInThreePiles)->text(), "t23");
    EXPECT_EQ(t.window->action(Command::Language)->text(), "t130");
    QStringList menus;
    for (QAction *a : t.window->menuBar()->actions())
        menus << a->text();
    // The menu bar titles, in order, come from entries 2, 9, 10, 13, 18 and 27.
    EXPECT_EQ(menus, (QStringList {"t2", "t9", "t10", "t13", "t18", "t27"}));
}

TEST(MainWindowLanguage, ChoosingALanguageReloadsTheWords)
{
    Table t;
    t.base.write("Langs/English/List.lng", numberedPack());
    // The Other pack has only four entries, o0 to o3, so Start's entry 3 exists and higher entries
    // do not.
    t.base.write("Langs/Other/List.lng", "o0\r\no1\r\no2\r\no3\r\n");
    t.open("English");
    // chooseLanguage runs the dialog modally and does not return until it closes. This zero-delay
    // timer fires inside that modal loop, picks the Other pack and presses OK.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<LanguageDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto found = dialog->languageList()->findItems("Other", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dialog->languageList()->setCurrentItem(found.first());
        dialog->okButton()->click();
    });
    t.window->viewOptions().chooseLanguage();
    EXPECT_EQ(t.window->session().settings.language, "Other");
    EXPECT_EQ(t.window->action(Command::Start)->text(), "o3");
    EXPECT_EQ(t.window->action(Command::About)->text(), ""); // past the end of a short pack
}

TEST(MainWindowLanguage, QtsOwnButtonsAndTheOnceFixedMessagesFollowThePack)
{
    const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    Table t;
    // The pack has as many entries as there are interface texts, so every caption, including
    // NoSuchFile, has a numbered value.
    QByteArray pack = numberedPack(int(Text::TextCount));
    t.base.write("Langs/Russian/List.lng", pack);
    t.base.write("Langs/English/List.lng", pack);
    t.open("Russian");
    // Qt's Cancel only follows the pack when Qt's Russian translation file is installed; without
    // it the test fails with a clear reason instead of a wrong comparison.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ru.qm"))
        EXPECT_EQ(qtCancel(), QString::fromUtf8("Отмена"));
    else
        ADD_FAILURE() << "Qt's Russian translations are not installed";
    QStringList errors;
    // Messages are captured instead of shown, and the hook is cleared afterwards so later tests
    // see normal behaviour.
    UserMessages::setShowHook([&](const QString &text) { errors << text; });
    t.window->openReadingFile("/no/such.reading");
    EXPECT_EQ(errors, QStringList {"t" + QString::number(int(Text::NoSuchFile))});
    UserMessages::setShowHook({});

    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<LanguageDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->languageList()->setCurrentItem(dialog->languageList()->findItems("English", Qt::MatchExactly).first());
        dialog->okButton()->click();
    });
    t.window->viewOptions().chooseLanguage();
    // After switching to English, Qt's own buttons are back in English, so the Russian translator
    // was removed rather than kept.
    EXPECT_EQ(qtCancel(), "Cancel");
}

TEST(MainWindowLanguage, HelpShowsThePacksPagesInAWindowOrSaysThereIsNone)
{
    Table t;
    t.base.write("Langs/English/List.lng", numberedPack());
    t.base.write("Langs/English/Help/index.html", "<p>Help index <a href=\"cards.html#fool\">the cards</a></p>");
    t.base.write("Langs/English/Help/cards.html", "<p>The cards page</p><p><a name=\"fool\">The Fool</a></p>");
    t.open("English");
    QString opened, said;
    // Both hooks record calls, so the test can tell that help was neither handed to an external
    // opener nor reported as missing.
    UserMessages::setOpenHook([&](const QString &path) { opened = path; return true; });
    UserMessages::setShowHook([&](const QString &text) { said = text; });
    t.window->help().showHelp();
    auto *help = t.window->findChild<HelpDialog *>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->browser()->toPlainText().contains("Help index"));
    EXPECT_TRUE(opened.isEmpty()); // no browser needed
    EXPECT_TRUE(said.isEmpty());
    // A link between the pages is followed inside the window.
    help->browser()->setSource(QUrl("cards.html#fool"));
    EXPECT_TRUE(help->browser()->toPlainText().contains("The cards page"));
    EXPECT_TRUE(help->backButton()->isEnabled());

    // There is no German pack, so after reloading there is no Help folder and the built-in
    // sentence is shown.
    t.window->session().settings.language = "German";
    t.window->loadLanguage();
    t.window->help().showHelp();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(said, "No help is installed for this language."); // an older pack: the built-in text
    UserMessages::setOpenHook({});
    UserMessages::setShowHook({});
}

// A help page that is no regular file of a sane size is never opened: a FIFO
// would block the window for good, a huge file swamp it. A link to one shows nothing.
TEST(MainWindowLanguage, HelpThatIsNoPageSaysThereIsNone)
{
    for (const char *kind : {"fifo", "huge"}) {
        Table t;
        t.base.write("Langs/English/List.lng", numberedPack());
        // The index path is taken first and other.html is written, so the Help folder exists apart
        // from the index.
        const QString index = t.base.file("Langs/English/Help/index.html");
        t.base.write("Langs/English/Help/other.html", "");
        if (QLatin1String(kind) == QLatin1String("fifo")) {
            QDir().mkpath(QFileInfo(index).path());
            // A FIFO in place of the index; the window must detect it instead of trying to read
            // it.
            ASSERT_EQ(mkfifo(index.toLocal8Bit().constData(), 0600), 0);
        } else {
            t.base.write("Langs/English/Help/index.html", "");
            QFile f(index);
            // Resizes the index to 2 << 30 bytes, which is 2 GiB, as a sparse file, well past any
            // reasonable page size.
            ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.resize(qint64(2) << 30));
        }
        t.open("English");
        QString said;
        UserMessages::setShowHook([&](const QString &text) { said = text; });
        t.window->help().showHelp();
        UserMessages::setShowHook({});
        EXPECT_EQ(said, "No help is installed for this language.") << kind;
        // No help window may be created when the index is refused.
        EXPECT_EQ(t.window->findChild<HelpDialog *>(), nullptr) << kind;
    }
    // A page that links to a FIFO: the link shows nothing, and the window goes on.
    Table t;
    t.base.write("Langs/English/List.lng", numberedPack());
    t.base.write("Langs/English/Help/index.html", "<p>Index</p>");
    const QString pipe = t.base.file("Langs/English/Help/pipe.html");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    t.open("English");
    t.window->help().showHelp();
    auto *help = t.window->findChild<HelpDialog *>();
    ASSERT_NE(help, nullptr);
    // Following a link to the FIFO must return, and the browser must no longer show the index
    // page.
    help->browser()->setSource(QUrl("pipe.html"));
    EXPECT_FALSE(help->browser()->toPlainText().contains("Index"));
}

} // namespace
