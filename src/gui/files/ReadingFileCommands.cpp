/*
 * Registers Open, Journal and Save with their shortcuts and carries them out on the TableHost.
 * Open and the journal pass through mayClearReading and then openReadingFile, which reads the file
 * within ReadingFile::MaxFileSize and hands its bytes to the engine. Saving asks for comments,
 * proposes a file name, writes what the engine produces and marks the reading as kept in a file.
 * mayClearReading's Save answer runs that same save and checks whether it succeeded, and the
 * session keeps typed comments for another try after a failed write.
 */
#include "gui/files/ReadingFileCommands.h"

#include "core/files/FileIO.h"
#include "core/files/LineEnds.h"
#include "core/files/ReadingFile.h"
#include "core/reading/Reading.h"
#include "core/reading/ReadingEngine.h"
#include "core/session/Session.h"
#include "gui/common/CommandActions.h"
#include "gui/common/TableHost.h"
#include "gui/common/UserMessages.h"
#include "gui/files/CommentsDialog.h"
#include "core/output/LateFeatures.h"
#include "gui/common/LateWindows.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QWidget>

ReadingFileCommands::ReadingFileCommands(TableHost &table, CommandActions &actions, QObject *parent)
    : QObject(parent)
    , m_table(table)
{
    actions.add(Command::Open, Text::OpenItem, QKeySequence(Qt::CTRL | Qt::Key_O), this,
                &ReadingFileCommands::openReading);
    actions.add(Command::Journal, Text::JournalItem, QKeySequence(Qt::CTRL | Qt::Key_J), this,
                &ReadingFileCommands::openJournal);
    actions.add(Command::Save, Text::Save, QKeySequence(Qt::CTRL | Qt::Key_S), this,
                &ReadingFileCommands::saveReading);
}

void ReadingFileCommands::openReading()
{
    // Open asks about the reading on the table before its file dialog, unlike the journal.
    if (!mayClearReading())
        return;
    const Session &session = m_table.session();
    const QString path = UserMessages::openReadingFileName(m_table.dialogParent(), session.readingFolder,
                                                           session.texts.at(Text::ReadingFilesFilter));
    if (!path.isEmpty())
        openReadingFile(path);
}

void ReadingFileCommands::openJournal()
{
    openReadingChosenIn([this]() -> std::optional<QString> {
        const auto journal = LateFeatures::gui().chooseFromJournal;
        // When the late module did not install the journal, the error names the module's path and
        // nothing is chosen.
        if (!journal) {
            UserMessages::showError(m_table.dialogParent(), m_table.session().texts.at(Text::CouldNotRead),
                                    LateFeatures::modulePath());
            return std::nullopt;
        }
        return journal(m_table.session(), m_table.dialogParent());
    });
}

void ReadingFileCommands::openReadingChosenIn(const std::function<std::optional<QString>()> &choose)
{
    // The comments of the reading on the table would stand over the modal window,
    // out of reach until it closes: they wait hidden.
    const bool commentsShown = m_table.commentsWindowShown();
    m_table.setCommentsWindowShown(false);
    const std::optional<QString> chosen = choose();
    // Browsing clears nothing: an unsaved reading is asked about once one is chosen.
    if (!chosen || !mayClearReading()) {
        // The comments window comes back only when nothing opens; once a reading opens, it stays
        // hidden.
        m_table.setCommentsWindowShown(commentsShown);
        return;
    }
    openReadingFile(*chosen);
}

void ReadingFileCommands::openReadingFile(const QString &path)
{
    const InterfaceTexts &texts = m_table.session().texts;
    QWidget *parent = m_table.dialogParent();
    // The shown form of the path is used both in error messages and by the engine.
    const QString shown = FileIO::shownPath(path);
    // Only a regular file of a sane size is read: a FIFO would block, a huge file swamp.
    const FileIO::NamedFile file = FileIO::readNamedFile(path, ReadingFile::MaxFileSize);
    if (file.problem != FileIO::ReadProblem::None) {
        UserMessages::showError(parent, texts.at(textForReadProblem(file.problem)), shown);
        return;
    }
    m_table.engine().openReading(file.bytes, shown);
}

bool ReadingFileCommands::mayClearReading()
{
    Session &session = m_table.session();
    // No question when asking is turned off, the reading is incomplete, or it is already kept in a
    // file.
    if (!session.settings.askToSaveReading || !m_table.engine().readingComplete() || m_table.reading().keptInFile)
        return true;
    bool dontAskAgain = false;
    const auto answer = UserMessages::askSaveFirst(m_table.dialogParent(), session.texts.at(Text::SaveReadingFirst),
                                                   session.texts.at(Text::DontAskAgain), &dontAskAgain);
    // A ticked box turns asking off for every later call; askSaveFirst never sets it on Cancel.
    if (dontAskAgain)
        session.settings.askToSaveReading = false;
    switch (answer) {
    case UserMessages::SaveFirst::Save:
        saveReading();
        // If the file dialog is cancelled or the write fails, keptInFile is still false and the
        // reading stays on the table.
        return m_table.reading().keptInFile;
    case UserMessages::SaveFirst::Discard:
        return true;
    case UserMessages::SaveFirst::Cancel:
        return false;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

void ReadingFileCommands::saveReading()
{
    Session &session = m_table.session();
    QWidget *parent = m_table.dialogParent();
    // An incomplete reading is not saved; a message says so.
    if (!m_table.engine().readingComplete()) {
        UserMessages::show(parent, session.texts.at(Text::ReadingIncomplete));
        return;
    }
    {
        // The dialog lives in its own block, so it is destroyed before the file dialog opens.
        CommentsDialog comments(parent);
        comments.setCaptions(session.texts);
        comments.setComments(session.commentsToRetry);
        // Centred over the parent in global coordinates: a parent of 800 × 600 and a dialog of 300
        // × 220 put it at (250, 190).
        comments.move(parent->mapToGlobal(
            QPoint((parent->width() - comments.width()) / 2, (parent->height() - comments.height()) / 2)));
        // Any result but WithComments (No comments, Esc, closing the window) leaves the note
        // empty.
        session.readingNote = comments.exec() == CommentsDialog::WithComments ? comments.comments() : QString();
    }
    const QString proposed =
        ReadingFile::proposedName(session.fileNameDate(QDate::currentDate()),
                                  m_table.reading().spreadName, session.hasExtraCard);
    const QString path = UserMessages::saveReadingFileName(parent, session.readingFolder,
                                                           session.texts.at(Text::ReadingFilesFilter), proposed);
    // A cancelled file dialog returns here, with the note set but commentsToRetry unchanged.
    if (path.isEmpty())
        return;
    // Comments keep CR LF line breaks in the file, as every reading file has them.
    if (!FileIO::writeWholeFile(path, m_table.engine().savedReading(toCrLf(session.readingNote)))) {
        // What was just typed waits for the next try.
        session.commentsToRetry = session.readingNote;
        UserMessages::showError(parent, session.texts.at(Text::CouldNotWrite), path);
        return;
    }
    // After a successful write nothing waits for a retry, and the reading no longer counts as
    // unsaved.
    session.commentsToRetry.clear();
    m_table.reading().keptInFile = true;
}
