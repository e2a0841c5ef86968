// Two measurements of the reading, each against its floor in the same run:
//   shuffle  - CPU time spent during a two-second shuffle animation, against its wall time
//   cardview - opening the enlarged card view, against decoding the same JPEG with libjpeg alone
//   library  - opening the card library on the 79-card deck (the grid shown, then every picture in),
//              against the same floor
#include "gui/table/TableWindow.h"
#include "gui/cards/CardGrid.h"
#include "gui/cards/CardLibraryDialog.h"
#include "gui/cards/CardViewDialog.h"

#include "gui/common/LateWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include "BenchSupport.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Starts a reading, presses shuffle and lets a timer press stop, then waits for the animation to
// end. CPU time is compared with the wall time it ran.
int shuffleBench(TableWindow &table)
{
    table.reading().spreadName.clear();
    table.engine().startReading();
    QElapsedTimer wall;
    double cpuStart = 0;
    // Armed before the shuffle click, so stop comes about two seconds into the animation; with
    // table as the context, the timer is dropped if the table goes away.
    QTimer::singleShot(2000, &table, [&table] { table.stopButton()->click(); });
    wall.start();
    cpuStart = bench::cpuSeconds();
    table.shuffleButton()->click();
    // WaitForMoreEvents sleeps until an event arrives, so this loop adds no busy CPU time to what
    // is measured.
    while (table.reading().shuffling())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double cpu = bench::cpuSeconds() - cpuStart;
    const double seconds = wall.nsecsElapsed() / 1e9;
    // For example, 2.00 s of animation using 0.150 s of CPU prints 7.5 %.
    std::printf("shuffle: %.2f s of animation used %.3f s of CPU: %.1f %% of one core (goal: at most 10 %%)\n",
                seconds, cpu, 100.0 * cpu / seconds);
    return 0;
}

int cardViewBench(TableWindow &table)
{
    Session &s = table.session();
    const QString path = s.folders.cardPicture(s.settings.deckName, 13);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no card picture at %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray jpeg = f.readAll();
    std::vector<double> floor, built, view;
    // Each of the 40 iterations measures the floor next to the dialog, and the medians are
    // compared.
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer t;
        t.start();
        bench::decodeWithLibjpeg(jpeg);
        floor.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        {
            CardViewDialog card(s, {13, i % 2 == 1, QStringLiteral("The heart of the matter")}, &table);
            // Taken right after construction, before the dialog is shown.
            built.push_back(t.nsecsElapsed() / 1e6);
            card.show();
            // Lets the window system show and paint the dialog; view is read after the block, so
            // it also includes destroying the dialog.
            QApplication::processEvents();
        }
        view.push_back(t.nsecsElapsed() / 1e6);
    }
    // The printed ratios divide one median by another.
    const double f50 = bench::median(floor), b50 = bench::median(built), v50 = bench::median(view);
    std::printf("card view: ready (picture decoded, text loaded, laid out) in %.2f ms, libjpeg alone %.2f ms: "
                "ratio %.2f (goal: at most 2.00)\n",
                b50, f50, b50 / f50);
    std::printf("card view: shown and painted by the window system after %.2f ms: ratio %.2f\n", v50, v50 / f50);
    return 0;
}

int libraryBench(TableWindow &table)
{
    Session &s = table.session();
    QFile f(s.folders.cardPicture(s.settings.deckName, 13));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no card picture at %s\n", qPrintable(f.fileName()));
        return 1;
    }
    const QByteArray jpeg = f.readAll();
    std::vector<double> floor, shown, pictures;
    int cards = 0;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer t;
        t.start();
        bench::decodeWithLibjpeg(jpeg);
        floor.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        // A new dialog in each of the 15 iterations, destroyed at the end of each pass.
        CardLibraryDialog library(s, &table);
        library.show();
        QApplication::processEvents();
        // After one pass of events: the grid is up, but the pictures may still be loading.
        shown.push_back(t.nsecsElapsed() / 1e6);
        while (!library.picturesLoaded())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        pictures.push_back(t.nsecsElapsed() / 1e6);
        // The count printed is the one from the last iteration.
        cards = library.grid()->shownCount();
    }
    const double f50 = bench::median(floor), s50 = bench::median(shown), p50 = bench::median(pictures);
    std::printf("card library: %d cards, the grid shown (placeholders, titles, texts loaded) in %.1f ms "
                "(goal: under 150 ms), every picture in after %.1f ms\n",
                cards, s50, p50);
    std::printf("card library: libjpeg alone decodes one whole card in %.2f ms: the grid shown in %.1f times that\n",
                f50, s50 / f50);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installLateGuiFeatures();
    const QStringList args = app.arguments();
    const QStringList modes = {QStringLiteral("shuffle"), QStringLiteral("cardview"), QStringLiteral("library")};
    if (args.size() != 3 || !modes.contains(args[1])) {
        std::fprintf(stderr, "usage: reading_bench shuffle|cardview|library BASEDIR\n");
        return 2;
    }
    QTemporaryDir settingsDir;
    QSettings store(settingsDir.filePath(QStringLiteral("bench.ini")), QSettings::IniFormat);
    store.setValue(QStringLiteral("language"), QStringLiteral("English"));
    // Only the library mode names a deck; the other modes use whatever deck the table starts with.
    if (args[1] == QLatin1String("library"))
        store.setValue(QStringLiteral("DeckName"), QStringLiteral("Amberlune"));
    TableWindow table(args[2], &store);
    table.show();
    // The table is shown and painted before any mode starts, so its own start-up is not measured.
    QApplication::processEvents();
    if (args[1] == QLatin1String("library"))
        return libraryBench(table);
    return args[1] == QLatin1String("shuffle") ? shuffleBench(table) : cardViewBench(table);
}
