/*
 * Exports a saved reading as a document from the command line, running the same steps as opening
 * it in the window. It starts a session from the data folders and settings, then reads and decodes
 * the file. It lays the reading out on a table of fixed width, builds the report and writes it to
 * a path it chooses. Every failure prints one message to standard error and returns exit code 1.
 * Success prints the written path to standard output and returns 0.
 */
#include "core/output/CommandLineExport.h"

#include "core/files/FileIO.h"
#include "core/files/ReadingFile.h"
#include "core/reading/Reading.h"
#include "core/reading/SavedReading.h"
#include "core/session/Session.h"
#include "core/spreads/SpreadCatalogue.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace {

// Returns the exit code, so each failing step can simply return fail(...).
int fail(const QString &message)
{
    std::fprintf(stderr, "sorvel: %s\n", qPrintable(message));
    return 1;
}

// The reading being exported, or any file that is a saved reading.
bool isReadingFile(const QFileInfo &file, const QFileInfo &reading)
{
    // A target that does not exist yet cannot be a reading, so it may be written.
    if (!file.exists())
        return false;
    // Canonical paths make a relative path or a link to the source reading count as the same file.
    // Any name ending in .reading is refused, whatever its case.
    if (file.canonicalFilePath() == reading.canonicalFilePath()
        || file.suffix().compare(QLatin1String("reading"), Qt::CaseInsensitive) == 0)
        return true;
    // A file with another name is still refused when its first bytes match ReadingFile::Marker.
    QFile f(file.absoluteFilePath());
    return file.isFile() && f.open(QIODevice::ReadOnly) && f.read(sizeof ReadingFile::Marker - 1) == ReadingFile::Marker;
}

} // namespace

int exportReading(const DataFolders &folders, const QSettings &store, PrintFormat format,
                  const QString &readingPath, const QString &outPath)
{
    Session session;
    startSession(session, folders, store);
    // Without interface texts none of the later messages can be worded. The message names the
    // Langs folder of the installation, or the langs folder when no installation folder is known.
    if (!loadInterfaceTexts(session))
        return fail(QStringLiteral("no language pack in %1").arg(session.folders.installed().isEmpty() ? session.folders.langs() : session.folders.installed() + QStringLiteral("/Langs")));
    reloadCardTitles(session);
    const QFileInfo info(readingPath);
    const QString shown = FileIO::shownPath(readingPath);
    const FileIO::NamedFile file = FileIO::readNamedFile(readingPath, ReadingFile::MaxFileSize);
    // The reading is read with ReadingFile::MaxFileSize as its limit. Any read problem is reported
    // with the shown path.
    if (file.problem != FileIO::ReadProblem::None)
        return fail(QStringLiteral("%1 (%2)").arg(session.texts.at(textForReadProblem(file.problem)), shown));
    const QByteArray &bytes = file.bytes;

    SavedReadingContext context;
    context.language = session.settings.language;
    context.spreadNames = session.spreadNames;
    // The lambda holds the catalogue by reference, so the catalogue must stay alive until
    // decodeSavedReading returns, which it does as a local.
    const SpreadCatalogue spreads = SpreadCatalogue::load(session.folders, session.spreadNames, context.language);
    context.spreadAt = [&spreads](int index) { return spreads.spread(index); };
    context.deckHasExtraCard = session.hasExtraCard;
    context.deckSize = session.deckSize();
    const SavedReading saved = decodeSavedReading(bytes, context);
    const auto withFile = [](const QString &text, const QString &file) {
        return text + QStringLiteral(" (") + file + QLatin1Char(')');
    };
    // Only Problem::None goes on; each other problem ends the export with its own message.
    switch (saved.problem) {
    case SavedReading::Problem::None:
        break;
    case SavedReading::Problem::Unreadable:
        return fail(withFile(session.texts.at(Text::CouldNotRead), shown));
    case SavedReading::Problem::SpreadNotInstalled:
        return fail(withFile(session.texts.at(Text::SpreadNotInstalled) + QStringLiteral(" '") + saved.spreadName
                                 + QStringLiteral("'."),
                             shown));
    case SavedReading::Problem::NeedsExtraCard:
        return fail(QStringLiteral("This reading was made with a deck of 79 cards; the current deck has 78."));
    case SavedReading::Problem::SpreadUnreadable:
        // The message names the file of the installed spread at saved.spreadIndex.
        return fail(withFile(session.texts.at(Text::SpreadUnreadable),
                             session.folders.spreadFile(session.spreadNames[saved.spreadIndex])));
    }
    // A document is laid out as on a table of this width.
    constexpr int TableWidth = 1280;
    Reading reading;
    placeOnTable(saved, reading, TableWidth);
    // The reading's comments go into the session, which buildReport is given.
    session.readingNote = saved.comments;

    // The document is dated with today's date, not the reading's.
    const QString date = session.shortDate(QDate::currentDate());
    const ReadingReport report = buildReport(session, reading, date, TableWidth);
    // A card whose picture the deck lacks is written without one, as the window writes it.
    // A reading whose name is not UTF-8 (reached through its descriptor) gets a
    // document beside it named with '_' where its name has such bytes.
    const QFileInfo named(shown);
    // Without --out, the document goes beside the reading with the format's extension:
    // "/x/Spring.reading" becomes "/x/Spring" followed by that extension. completeBaseName drops
    // only the last suffix.
    const QString out = !outPath.isEmpty() ? outPath
                                           : named.path() + QLatin1Char('/')
            + named.completeBaseName().replace(QChar::ReplacementCharacter, QLatin1Char('_'))
            + PrintFormats::extension(format);
    const QFileInfo target(out);
    // Missing folders are not created.
    if (!target.absoluteDir().exists())
        return fail(QStringLiteral("the folder %1 does not exist").arg(target.absolutePath()));
    // Checked last, against the final path, so --out can never name the source or another saved
    // reading.
    if (isReadingFile(target, info))
        return fail(QStringLiteral("%1 is a saved reading: it is not written over").arg(out));
    // A document with no screen measures its pictures at 96 dots per inch.
    constexpr int DotsPerInch = 96;
    if (!ReportFiles::writeStandaloneDocument(report, format, out, DotsPerInch))
        return fail(QStringLiteral("Could not write in a file. (%1)").arg(out));
    // Printing the path only after the write succeeds tells a calling script where the document
    // is.
    std::printf("%s\n", qPrintable(out));
    return 0;
}
