/*
 * Runs the Print command: it checks that the reading is complete, asks for the print settings,
 * stores the choice in the session, then writes the output. Word processor, HTML and office suite
 * documents are written to the temp folder and opened on the desktop. PDF and printer output go
 * through writePages, which paints the report on pages. Both paths build the report fresh from the
 * table's reading and date, and both return an empty path when nothing was written or the user
 * cancelled.
 */
#include "gui/output/PrintCommands.h"

#include "core/files/ReadingFile.h"
#include "core/output/PagedReport.h"
#include "core/output/ReadingReport.h"
#include "core/output/ReportFiles.h"
#include "core/output/ReportName.h"
#include "core/reading/Reading.h"
#include "core/reading/ReadingEngine.h"
#include "core/session/Session.h"
#include "gui/common/CommandActions.h"
#include "gui/common/TableHost.h"
#include "gui/common/UserMessages.h"
#include "gui/output/PrintSettingsDialog.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>

PrintCommands::PrintCommands(TableHost &table, CommandActions &actions, QObject *parent)
    : QObject(parent)
    , m_table(table)
{
    actions.add(Command::Print, Text::PrintItem, QKeySequence(Qt::CTRL | Qt::Key_P), this, &PrintCommands::print);
}

void PrintCommands::print()
{
    Session &session = m_table.session();
    // An incomplete reading stops here, before the dialog, so no setting or note is touched.
    if (!m_table.engine().readingComplete()) {
        UserMessages::show(m_table.dialogParent(), session.texts.at(Text::ReadingIncomplete));
        return;
    }
    PrintSettingsDialog dialog(session.settings, session.readingNote, session.texts, m_table.dialogParent());
    // Cancel leaves the settings and the note as they were; only OK writes all five print settings
    // and the note back before any output is made.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PrintChoice choice = dialog.choice();
    Settings &s = session.settings;
    s.printFormat = choice.format;
    s.printSpreadView = choice.spreadView;
    s.printSchematicView = choice.schematic;
    s.printFullSizeCards = choice.bigCards;
    s.printExplanations = choice.explanations;
    session.readingNote = choice.note;
    // The format just chosen, which is already stored as the next default.
    writeDocument(choice.format);
}

QString PrintCommands::writeDocument(PrintFormat format)
{
    const Session &session = m_table.session();
    const QString date = session.shortDate(QDate::currentDate());
    // Paged formats leave here, so the failure text below only needs to choose among the three
    // file formats, with the office suite as the ternary's fallback.
    if (format == PrintFormat::Pdf || format == PrintFormat::Printer)
        return writePages(format, date);
    const Text failure = format == PrintFormat::WordProcessor ? Text::WordProcessorFailed
                         : format == PrintFormat::Html        ? Text::HtmlFailed
                                                              : Text::OfficeSuiteFailed;
    const QString temp = session.folders.temp();
    const QString path = temp + QLatin1Char('/') + uniqueReportName() + PrintFormats::extension(format);
    // Only the office suite shows a busy cursor; the restore below uses the same test, so the set
    // and the restore stay paired.
    if (format == PrintFormat::OfficeSuite)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const ReadingReport report = buildReport(session, m_table.reading(), date, m_table.tableWidth());
    const QScreen *screen = m_table.dialogParent()->screen();
    // Without a screen under the parent, 96 dots per inch is used.
    const int dpi = int(screen ? screen->logicalDotsPerInch() : 96);
    const bool written = ReportFiles::writeDocument(report, format, temp, path, dpi);
    if (format == PrintFormat::OfficeSuite)
        QGuiApplication::restoreOverrideCursor();
    if (!written) {
        UserMessages::showError(m_table.dialogParent(), session.texts.at(failure), path);
        return {};
    }
    // The viewer is not waited for; a document it cannot show gives no message.
    UserMessages::openWithDesktop(path);
    return path;
}

QString PrintCommands::writePages(PrintFormat format, const QString &date)
{
    const Session &session = m_table.session();
    QWidget *parent = m_table.dialogParent();
    const ReadingReport report = buildReport(session, m_table.reading(), date, m_table.tableWidth());
    // The printer writes no file, so this branch always returns an empty path; the message comes
    // only when painting failed.
    if (format == PrintFormat::Printer) {
        if (!UserMessages::previewAndPrint(
                parent, [&report](QPagedPaintDevice *device) { return PagedReport::paint(report, device); }))
            UserMessages::showError(parent, session.texts.at(Text::PrintFailed));
        return {};
    }
    // The proposed PDF name is built from the file-name date, the spread's name and the extra-card
    // flag, and is offered inside the saved folder with ".pdf".
    const QString proposed = ReadingFile::proposedName(session.fileNameDate(QDate::currentDate()),
                                                       m_table.reading().spreadName, session.hasExtraCard);
    const QString saved = session.folders.saved();
    const QString path = UserMessages::savePdfFileName(parent, saved, session.texts.at(Text::PdfFilesFilter),
                                                       saved + QLatin1Char('/') + proposed + QStringLiteral(".pdf"));
    // An empty name means the save dialog was cancelled: nothing is written and no message is
    // shown.
    if (path.isEmpty())
        return {};
    // Unlike writeDocument, the busy cursor is shown here for every PDF write.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const bool written = ReportFiles::writePdfDocument(report, path);
    QGuiApplication::restoreOverrideCursor();
    if (!written) {
        UserMessages::showError(parent, session.texts.at(Text::PdfFailed), path);
        return {};
    }
    UserMessages::openWithDesktop(path);
    return path;
}
