// The three documents of a complete 79-position reading, each from the command
// to the written file (print images included, no viewer), against decoding the
// reading's 79 pictures with libjpeg-turbo alone in the same run.
//   output_bench BASEDIR   (BASEDIR holds the shipped decks: the build folder)
#include "core/files/DataFolders.h"
#include "core/output/ReadingReport.h"
#include "core/output/ReportFiles.h"
#include "core/reading/Reading.h"
#include "core/session/Session.h"
#include "core/spreads/SpreadLayout.h"

#include "BenchSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: output_bench BASEDIR\n");
        return 2;
    }
    QTemporaryDir settingsDir, out;
    QSettings store(settingsDir.filePath(QStringLiteral("bench.ini")), QSettings::IniFormat);
    store.setValue(QStringLiteral("DeckName"), QStringLiteral("Amberlune"));
    store.setValue(QStringLiteral("language"), QStringLiteral("English"));
    store.setValue(QStringLiteral("printbigcards"), QStringLiteral("yes"));
    Session session;
    startSession(session, QString::fromLocal8Bit(argv[1]), store);
    session.settings.printFullSizeCards = true;
    reloadCardTitles(session);

    // A complete reading: 79 positions on a grid, every card of the deck, every third reversed.
    Reading reading;
    reading.spreadName = QStringLiteral("Seventy-nine");
    for (int i = 0; i < 79; ++i)
        reading.spread.positions.append({(i % 13) * 100, (i / 13) * 160, QStringLiteral("Position %1").arg(i + 1), false});
    SpreadLayout::layOut(reading.spread, 1920);
    for (int i = 0; i < 79; ++i)
        reading.positions[i] = {i, i % 3 == 0, true, true};

    std::vector<QByteArray> jpegs;
    for (int i = 0; i < 79; ++i) {
        QFile f(session.folders.cardPicture(session.settings.deckName, i));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no picture %d in %s\n", i, qPrintable(f.fileName()));
            return 1;
        }
        jpegs.push_back(f.readAll());
    }
    std::vector<double> floor, html, doc, odt;
    for (int run = 0; run < 5; ++run) {
        double t = bench::wallMs();
        for (const QByteArray &j : jpegs)
            bench::decodeWithLibjpeg(j);
        floor.push_back(bench::wallMs() - t);
        for (auto format : {PrintFormat::Html, PrintFormat::WordProcessor, PrintFormat::OfficeSuite}) {
            t = bench::wallMs();
            const ReadingReport report = buildReport(session, reading, QStringLiteral("today"), 1920);
            const QString path = out.filePath(QStringLiteral("report") + PrintFormats::extension(format));
            if (!ReportFiles::writeDocument(report, format, out.path(), path, 96)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                return 1;
            }
            (format == PrintFormat::Html ? html : format == PrintFormat::WordProcessor ? doc : odt)
                .push_back(bench::wallMs() - t);
        }
    }
    const double f = bench::median(floor);
    std::printf("decoding the 79 pictures with libjpeg-turbo alone: %.1f ms\n", f);
    for (const auto &[name, v] : {std::pair {"HTML page", html}, std::pair {"word-processor document", doc},
                                  std::pair {"office-suite document", odt}})
        std::printf("%s of a 79-position reading: %.1f ms, ratio %.2f (goal: at most 3.00)\n", name, bench::median(v),
                    bench::median(v) / f);
    return 0;
}
