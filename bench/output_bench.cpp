// The documents of a complete 79-position reading with full-size cards, each
// from the command to the written file (print images included, no viewer): the
// window's HTML page, .doc, .odt and PDF, and the command line's HTML page, each
// against decoding the reading's 79 pictures with libjpeg-turbo alone in the same run.
//   output_bench BASEDIR   (BASEDIR holds the shipped decks: the build folder)
#include "core/files/DataFolders.h"
#include "core/files/ReadingFile.h"
#include "core/output/CommandLineExport.h"
#include "core/output/ReadingReport.h"
#include "core/spreads/SpreadFile.h"
#include "core/output/LateFeatures.h"
#include "core/output/ReportFiles.h"
#include "core/reading/Reading.h"
#include "core/session/Session.h"
#include "core/spreads/SpreadLayout.h"

#include "BenchSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    installLateCoreFeatures();
    if (argc != 2) {
        std::fprintf(stderr, "usage: output_bench BASEDIR\n");
        return 2;
    }
    // Both temporary folders, and what is written into them, are removed when main returns.
    QTemporaryDir settingsDir, out;
    // The settings live in an INI file inside the temporary folder, and this store is what
    // startSession reads from.
    QSettings store(settingsDir.filePath(QStringLiteral("bench.ini")), QSettings::IniFormat);
    store.setValue(QStringLiteral("DeckName"), QStringLiteral("Amberlune"));
    store.setValue(QStringLiteral("language"), QStringLiteral("English"));
    store.setValue(QStringLiteral("printbigcards"), QStringLiteral("yes"));
    Session session;
    startSession(session, QString::fromLocal8Bit(argv[1]), store);
    // Set directly as well, whatever startSession made of the stored printbigcards value.
    session.settings.printFullSizeCards = true;
    reloadCardTitles(session);

    // A complete reading: 79 positions on a grid, every card of the deck, every third reversed.
    Reading reading;
    reading.spreadName = QStringLiteral("Seventy-nine");
    // A 13-column grid, 100 across and 160 down: position index 78 lands in column 0, row 6, at
    // (0, 960).
    for (int i = 0; i < 79; ++i)
        reading.spread.positions.append({(i % 13) * 100, (i / 13) * 160, QStringLiteral("Position %1").arg(i + 1), false});
    // Laid out for a width of 1920, the same width each buildReport call below is given.
    SpreadLayout::layOut(reading.spread, 1920);
    // Card i goes in position i, reversed when i is a multiple of 3 (0, 3, 6 and so on).
    for (int i = 0; i < 79; ++i)
        reading.positions[i] = {i, i % 3 == 0, true, true};

    // All 79 pictures are read into memory before any timing, so the floor measures decoding
    // alone. A missing picture stops the run.
    std::vector<QByteArray> jpegs;
    for (int i = 0; i < 79; ++i) {
        QFile f(session.folders.cardPicture(session.settings.deckName, i));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no picture %d in %s\n", i, qPrintable(f.fileName()));
            return 1;
        }
        jpegs.push_back(f.readAll());
    }
    // The same reading as a file, for the command line: a base of its own that
    // borrows the shipped decks and packs and holds the 79-position spread.
    QTemporaryDir exportBase;
    // Symbolic links to BASEDIR's Pics and Langs, so the export base uses the shipped decks and
    // packs without copying them.
    for (const char *folder : {"Pics", "Langs"})
        QFile::link(QDir(QString::fromLocal8Bit(argv[1])).absoluteFilePath(QLatin1String(folder)),
                    exportBase.filePath(QLatin1String(folder)));
    QDir().mkpath(exportBase.filePath(QStringLiteral("Spreads")));
    {
        Spread stored;
        // The same 79 grid positions as the window's reading, saved before any layout.
        for (int i = 0; i < 79; ++i)
            stored.positions.append({(i % 13) * 100, (i / 13) * 160, QStringLiteral("Position %1").arg(i + 1), false});
        SpreadFile::save(exportBase.filePath(QStringLiteral("Spreads/Seventy-nine.spread")), stored, false);
    }
    // Parallel vectors: card i at position i, reversed when i is a multiple of 3, matching the
    // window's reading.
    QVector<int> cards, positions;
    QVector<bool> reversed;
    for (int i = 0; i < 79; ++i) {
        cards << i;
        reversed << (i % 3 == 0);
        positions << i;
    }
    const QString readingPath = exportBase.filePath(QStringLiteral("r.reading"));
    {
        QFile f(readingPath);
        // The file is closed at the end of this block, before exportReading opens it.
        if (!f.open(QIODevice::WriteOnly)
            || !f.write(ReadingFile::write(79, QStringLiteral("Seventy-nine"), cards, reversed, positions, QString())))
            return 1;
    }
    const QString exported = out.filePath(QStringLiteral("exported.htm"));

    std::vector<double> floor, html, doc, odt, pdf, commandLine;
    // Each of the five runs measures the floor and every document in turn, so all the medians come
    // from the same conditions.
    for (int run = 0; run < 5; ++run) {
        double t = bench::wallMs();
        for (const QByteArray &j : jpegs)
            bench::decodeWithLibjpeg(j);
        floor.push_back(bench::wallMs() - t);
        for (auto format : {PrintFormat::Html, PrintFormat::WordProcessor, PrintFormat::OfficeSuite}) {
            t = bench::wallMs();
            // The report is rebuilt inside each timed span, so each format's time includes
            // building it.
            const ReadingReport report = buildReport(session, reading, QStringLiteral("today"), 1920);
            const QString path = out.filePath(QStringLiteral("report") + PrintFormats::extension(format));
            if (!ReportFiles::writeDocument(report, format, out.path(), path, 96)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                return 1;
            }
            (format == PrintFormat::Html ? html : format == PrintFormat::WordProcessor ? doc : odt)
                .push_back(bench::wallMs() - t);
        }
        t = bench::wallMs();
        // The PDF goes through its own writer, again with the report built inside the timed span.
        if (!ReportFiles::writePdfDocument(buildReport(session, reading, QStringLiteral("today"), 1920),
                                           out.filePath(QStringLiteral("report.pdf"))))
            return 1;
        pdf.push_back(bench::wallMs() - t);
        t = bench::wallMs();
        // The command-line path starts from the reading file and the export base's folders, not
        // from the in-memory session; any nonzero result ends the bench.
        if (exportReading(DataFolders(exportBase.path()), store, PrintFormat::Html, readingPath, exported) != 0)
            return 1;
        commandLine.push_back(bench::wallMs() - t);
    }
    // Each ratio below divides a document's median by this median floor.
    const double f = bench::median(floor);
    std::printf("decoding the 79 pictures with libjpeg-turbo alone: %.1f ms\n", f);
    for (const auto &[name, v] : {std::pair {"HTML page", html}, std::pair {"word-processor document", doc},
                                  std::pair {"office-suite document", odt}, std::pair {"PDF", pdf},
                                  std::pair {"command-line HTML page", commandLine}})
        std::printf("%s of a 79-position reading: %.1f ms, ratio %.2f (goal: at most 3.00)\n", name, bench::median(v),
                    bench::median(v) / f);
    // The size of the page from the last run, in MiB (1048576 bytes).
    std::printf("command-line HTML page: %.1f MB\n", QFileInfo(exported).size() / 1048576.0);
    return 0;
}
