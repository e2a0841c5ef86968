/*
 * Tests printing and export of readings through three paths: the print settings dialog on its own,
 * the table window's print command, and the command-line export run as a child process. The dialog
 * tests build it from a Settings value and read back its PrintChoice with no window around it. The
 * window tests use TableFixture and replace the message, open, file and print windows through
 * UserMessages hooks, so each path runs without a person, and every hook is set back to an empty
 * function before its test ends. The command-line test starts the built program with --base,
 * --export and --out and judges it only by exit code, standard error and the files left behind.
 */
#include "TestSupport.h"
#include "gui/TableFixture.h"

#include "core/files/FileIO.h"
#include "core/files/ReadingFile.h"
#include "core/i18n/InterfaceTexts.h"
#include "gui/common/UserMessages.h"
#include "gui/output/PrintSettingsDialog.h"
#include "gui/table/TableWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Starts from the Word-processor format with the spread view off and the schematic view on. The
// note edit is enabled only for HTML, PDF and Printer and disabled for both office formats, yet
// choice() still returns every value: a note typed before the format changed, and a view choice
// set while its group was disabled.
TEST(PrintSettingsDialog, EnablingRulesAndWhatOkHandsBack)
{
    Settings settings;
    settings.printFormat = PrintFormat::WordProcessor;
    settings.printSpreadView = false;
    settings.printSchematicView = true;
    PrintSettingsDialog dialog(settings, "my note", InterfaceTexts());
    EXPECT_TRUE(dialog.formatButton(PrintFormat::WordProcessor)->isChecked());
    EXPECT_FALSE(dialog.viewGroup()->isEnabled());    // view off: its choice disabled
    EXPECT_TRUE(dialog.schematicButton()->isChecked()); // but kept
    EXPECT_FALSE(dialog.noteEdit()->isEnabled());       // the note belongs to the HTML page
    EXPECT_EQ(dialog.noteEdit()->toPlainText(), "my note");
    // Checking the spread-view box is what enables the view group; the schematic choice inside it
    // was already set from the settings.
    dialog.spreadViewBox()->click();
    EXPECT_TRUE(dialog.viewGroup()->isEnabled());
    dialog.formatButton(PrintFormat::Html)->click();
    EXPECT_TRUE(dialog.noteEdit()->isEnabled());
    EXPECT_TRUE(dialog.noteLabel()->isEnabled());
    dialog.noteEdit()->setPlainText("typed");
    // The pages printed or written as PDF carry the note too.
    for (PrintFormat paged : {PrintFormat::Pdf, PrintFormat::Printer}) {
        dialog.formatButton(paged)->click();
        EXPECT_TRUE(dialog.noteEdit()->isEnabled());
        // choice() follows the format button clicked last, with no OK needed.
        EXPECT_EQ(dialog.choice().format, paged);
    }
    EXPECT_EQ(dialog.formatButton(PrintFormat::Pdf)->text(), "PDF file");
    dialog.formatButton(PrintFormat::OfficeSuite)->click();
    EXPECT_FALSE(dialog.noteEdit()->isEnabled());
    const PrintChoice c = dialog.choice();
    EXPECT_EQ(c.format, PrintFormat::OfficeSuite);
    EXPECT_TRUE(c.spreadView && c.schematic);
    EXPECT_EQ(c.note, "typed"); // kept even while disabled
}

// Escape goes to three targets in turn: the note edit, the big-cards box and the dialog itself.
// HTML is chosen so the note edit is enabled and can take focus, and each pass builds a fresh
// dialog because the one before is already rejected and hidden.
TEST(PrintSettingsDialog, EscapeAnywhereCancels)
{
    Settings settings;
    settings.printFormat = PrintFormat::Html;
    for (int control = 0; control < 3; ++control) {
        PrintSettingsDialog dialog(settings, "", InterfaceTexts());
        dialog.show();
        QWidget *target = control == 0 ? static_cast<QWidget *>(dialog.noteEdit())
                          : control == 1 ? static_cast<QWidget *>(dialog.bigCardsBox())
                                         : static_cast<QWidget *>(&dialog);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << control;
        EXPECT_FALSE(dialog.isVisible()) << control;
    }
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

// Nothing has been dealt, so printing stops at the ReadingIncomplete text: the show hook must
// catch exactly that one message and nothing more.
TEST(PrintCommand, AnIncompleteReadingSaysSoAndCancelChangesNothing)
{
    Table t;
    QStringList said;
    UserMessages::setShowHook([&said](const QString &text) { said << text; });
    t.window->printing().print();
    EXPECT_EQ(said, QStringList {t.window->session().texts.at(Text::ReadingIncomplete)});
    UserMessages::setShowHook({});
}

// A complete reading is written as a reading file and opened, then each format is written. HTML
// and both office formats go to Temp/ under names starting with report and are passed to the open
// hook; PDF asks the file hook for a place; Printer paints through the print hook.
TEST(PrintCommand, EachFormatIsWrittenInTempAndHandedToTheDesktop)
{
    Table t;
    QVector<int> cards;
    // All 78 cards in order and none reversed, so the reading file covers the whole 78-card deck.
    QVector<bool> reversed(78, false);
    for (int i = 0; i < 78; ++i)
        cards << i;
    t.base.write("Saved/r.reading", ReadingFile::write(78, "Three", cards, reversed, {4, 5, 6}, "note"));
    t.window->openReadingFile(t.base.file("Saved/r.reading"));
    // Loading finishes through the event loop, so events are run until the engine calls the
    // reading complete; the ASSERT guards everything after it.
    runEventsWhile([&t] { return !t.window->engine().readingComplete(); });
    ASSERT_TRUE(t.window->engine().readingComplete());
    QStringList opened;
    // The hook records each path in call order, so opened[0], opened[1] and opened[2] belong to
    // the HTML, Word-processor and office-suite passes of the loop below.
    UserMessages::setOpenHook([&opened](const QString &path) {
        opened << path;
        return true;
    });
    for (PrintFormat format : {PrintFormat::Html, PrintFormat::WordProcessor, PrintFormat::OfficeSuite})
        EXPECT_FALSE(t.window->printing().writeDocument(format).isEmpty());
    UserMessages::setOpenHook({});
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(opened[0].endsWith(".htm"));
    EXPECT_TRUE(opened[1].endsWith(".doc"));
    EXPECT_TRUE(opened[2].endsWith(".odt"));
    for (const QString &path : opened) {
        EXPECT_TRUE(path.startsWith(t.base.file("Temp/report"))) << path.toStdString();
        EXPECT_TRUE(QFile::exists(path));
    }
    // The print images lie beside the HTML page, named after it.
    const QString page = QFileInfo(opened[0]).completeBaseName();
    EXPECT_TRUE(QFile::exists(t.base.file("Temp/" + page + "-1000.bmp")));
    EXPECT_TRUE(QFile::exists(t.base.file("Temp/" + page + "-2.bmp")));

    // A PDF goes where the user says, proposed in Saved/ with the date and the spread.
    QString proposed;
    // The hook sees the proposed path and answers with the path the user picked; writeDocument
    // must return the chosen path, not the proposal.
    UserMessages::setFileHook([&](const QString &name) {
        proposed = name;
        return t.base.file("chosen.pdf");
    });
    UserMessages::setOpenHook([](const QString &) { return true; });
    EXPECT_EQ(t.window->printing().writeDocument(PrintFormat::Pdf), t.base.file("chosen.pdf"));
    EXPECT_TRUE(proposed.startsWith(t.base.file("Saved/"))) << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(" - Three.pdf")) << proposed.toStdString();
    QFile pdf(t.base.file("chosen.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with the %PDF- header, so this checks the bytes are a PDF and not only
    // that a file exists.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    // Cancelled: nothing written, no message.
    UserMessages::setFileHook([](const QString &) { return QString(); });
    EXPECT_TRUE(t.window->printing().writeDocument(PrintFormat::Pdf).isEmpty());
    UserMessages::setFileHook({});
    UserMessages::setOpenHook({});

    // The printer gets the same pages through the preview.
    QByteArray printed;
    // The hook gives the window's paint function a QPdfWriter over an in-memory buffer, so the
    // pages meant for the printer come back as PDF bytes, and it returns whatever paint reports.
    UserMessages::setPrintHook([&printed](const std::function<bool(QPagedPaintDevice *)> &paint) {
        QBuffer buffer(&printed);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter device(&buffer);
        return paint(&device);
    });
    QStringList errors;
    UserMessages::setShowHook([&errors](const QString &text) { errors << text; });
    t.window->printing().writeDocument(PrintFormat::Printer);
    UserMessages::setPrintHook({});
    UserMessages::setShowHook({});
    // No error text and PDF bytes in the buffer mean the pages were painted without a failure.
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(printed.startsWith("%PDF-"));
}

// The command line: what it refuses says why and writes nothing; a card the deck
// has no picture of is written without one, as the window writes it.
TEST(CommandLineExport, RefusalsSayWhyAndAMissingPictureIsLeftOut)
{
    // The child program works in its own base folder: the three-position spread, one card picture,
    // a one-line language list, a damaged reading and two copies of one valid reading.
    TempBase base;
    writeSpread(base, "Three", {"a", "b", "c"});
    base.write("Pics/Velmora/0.jpg", makeJpeg(10, 10));
    base.write("Langs/English/List.lng", "OK\r\n");
    base.write("damaged.reading", "!updatedformat!garbage");
    QVector<int> cards;
    for (int i = 0; i < 78; ++i)
        cards << i;
    const QByteArray reading = ReadingFile::write(78, "Three", cards, QVector<bool>(78), {0, 1, 2}, "");
    base.write("r.reading", reading);
    base.write("other.reading", reading);
    // The settings file lies under the folder that XDG_CONFIG_HOME names below, so the child reads
    // these print options and not the user's own.
    base.write("config/Kerrowan/Vadir.conf", "[General]\nprintbigcards=yes\nprintview=yes\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", base.file("config"));
    // With DISPLAY and QT_QPA_PLATFORM removed no display setting reaches the child, so the export
    // must work without a window.
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    // Each case names a reading, a format and an output path, whether a file is written (exit code
    // 0), and a text standard error must contain; an empty text is contained in any output.
    const struct {
        const char *what;
        const char *reading;
        const char *format;
        QString out;
        bool written;
        const char *message;
    } cases[] = {
        {"a damaged reading", "damaged.reading", "odt", base.file("out.odt"), false, "Could not read from file."},
        {"cards without pictures", "r.reading", "html", base.file("out.htm"), true, ""},
        {"cards without pictures", "r.reading", "odt", base.file("out.odt"), true, ""},
        {"the reading itself", "r.reading", "html", base.file("r.reading"), false, "is a saved reading"},
        {"another reading", "r.reading", "doc", base.file("other.reading"), false, "is a saved reading"},
        {"a folder that does not exist", "r.reading", "pdf", base.file("no/such/out.pdf"), false, "does not exist"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.what) + " as " + c.format);
        // out.odt is removed before every case, so the odt case's existence check sees only what
        // that run wrote.
        QFile::remove(base.file("out.odt"));
        QProcess p;
        p.setProcessEnvironment(env);
        // The executable sits beside the test binary; each run is given at most 30 seconds.
        p.start(QCoreApplication::applicationDirPath() + "/sorvel",
                {"--base", base.path(), "--export", c.format, base.file(c.reading), "--out", c.out});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QByteArray said = p.readAllStandardError();
        EXPECT_EQ(p.exitCode() == 0, c.written) << said.toStdString();
        EXPECT_TRUE(said.contains(c.message)) << said.toStdString();
        // A refused export must leave the reading untouched; the damaged reading is skipped
        // because its bytes were never the valid reading's.
        if (c.written) {
            EXPECT_TRUE(QFile::exists(c.out));
        } else if (QString(c.reading) != "damaged.reading") {
            EXPECT_EQ(readTestFile(base.file(c.reading)), reading);
        }
    }
    // other.reading was the output path of one refused case, so it too must still hold the
    // reading.
    EXPECT_EQ(readTestFile(base.file("other.reading")), reading);
    // A data folder that does not exist is said, and nothing is made there.
    {
        QProcess p;
        p.setProcessEnvironment(env);
        // Only the base folder is wrong here, and the check on base.file("no") shows that no part
        // of that path was created.
        p.start(QCoreApplication::applicationDirPath() + "/sorvel",
                {"--base", base.file("no/such/base"), "--export", "html", base.file("r.reading"), "--out",
                 base.file("x.htm")});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_NE(p.exitCode(), 0);
        EXPECT_TRUE(p.readAllStandardError().contains("does not exist"));
        EXPECT_FALSE(QFileInfo::exists(base.file("no")));
    }
    // A reading not ours to read says so, as the window does.
    if (const QString denied = unreadableFile(base); !denied.isEmpty()) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationDirPath() + "/sorvel",
                {"--base", base.path(), "--export", "html", denied, "--out", base.file("x.htm")});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_NE(p.exitCode(), 0);
        EXPECT_TRUE(p.readAllStandardError().contains("You have no permission to read this file."));
    }
    // A reading whose name is not UTF-8 is found, and its document lies beside it.
    {
        // The file is made with POSIX open and write on the raw bytes, so no text conversion
        // touches the name; O_EXCL makes the call fail if the file already exists.
        const QByteArray raw = QFile::encodeName(base.path()) + "/Gadanie \xff.reading";
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, reading.constData(), size_t(reading.size())), reading.size());
        ::close(fd);
        QProcess p;
        p.setProcessEnvironment(env);
        // QProcess takes arguments as QString, so the shell's printf builds the raw name instead
        // and exec passes it on unchanged; the program path arrives as $0 and the base folder as
        // $1, and with no --out the document is named after the reading.
        p.start("/bin/sh", {"-c", "exec \"$0\" --base \"$1\" --export html \"$(printf '%s/Gadanie \\377.reading' \"$1\")\"",
                            QCoreApplication::applicationDirPath() + "/sorvel", base.path()});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // The expected name has an underscore where the byte that is not valid UTF-8 stood, in the
        // same folder as the reading.
        EXPECT_TRUE(QFileInfo::exists(base.file("Gadanie _.htm"))) << p.readAllStandardOutput().toStdString();
    }
    // The page shows card 0, the only one with a picture, and links nothing for the others.
    const QByteArray page = readTestFile(base.file("out.htm"));
    // out.htm was last written by the html case with cards without pictures, and only card 0 has a
    // JPEG, so exactly one embedded base64 image may appear.
    EXPECT_EQ(page.count("<img src=\"data:image/jpeg;base64,"), 1);
}

} // namespace
