// One mouse move while a position of a 79-position spread is dragged in the
// spread editor: the CPU it costs, painting included (run on a real, virtual
// screen: bench/editor.sh).
#include "core/common/Random.h"
#include "core/files/DataFolders.h"
#include "core/spreads/SpreadFile.h"
#include "gui/spreads/SpreadEditorDialog.h"

#include "gui/common/LateWindows.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Counts CPU time of every thread in the process, in milliseconds, so time the process spends idle
// waiting for the window system is left out.
double cpuMilliseconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + ts.tv_nsec / 1e6;
}

// Builds the event at a point local to the card with its matching global position. The button that
// changed is LeftButton for a press or release and NoButton for a move, while held gives the
// buttons down during the event; sendEvent delivers it at once.
void send(QWidget *card, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), card->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QApplication::sendEvent(card, &event);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installLateGuiFeatures();
    QTemporaryDir base;
    QDir().mkpath(base.filePath(QStringLiteral("Spreads")));
    Spread spread;
    // Lays the positions on a 13-column grid, 70 apart across and 90 down: position index 40 lands
    // in column 1, row 3, at (70, 270).
    for (int i = 0; i < Spread::MaxPositions; ++i)
        spread.positions.append({(i % 13) * 70, (i / 13) * 90, QStringLiteral("Position %1").arg(i + 1), false});
    const DataFolders folders(base.path());
    // Saved under the name that setup.spreadName opens below.
    SpreadFile::save(folders.spreadFile(QStringLiteral("Big")), spread, false);

    for (bool designer : {false, true}) {
        SpreadEditorSetup setup;
        setup.spreadName = QStringLiteral("Big");
        setup.designer = designer;
        setup.tableColour = 1135889;
        setup.viewSize = QSize(1770, 860);
        setup.wideTable = true;
        SpreadEditorTexts texts;
        SpreadEditorDialog editor(folders, texts, setup);
        editor.show();
        // Lets the dialog lay out and paint once, so that first paint stays out of the measured
        // moves.
        QApplication::processEvents();

        // Needs at least 41 cards; the 41st is the one dragged.
        QWidget *card = editor.cards()[40];
        const QPoint grip(20, 20);
        // The press comes first and every move carries LeftButton as held, as a real drag would.
        send(card, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        QApplication::processEvents();
        std::vector<double> costs;
        for (int step = 1; step <= 400; ++step) {
            const double start = cpuMilliseconds();
            // The card follows the mouse; what it uncovered and where it went is painted.
            send(card, QEvent::MouseMove, grip + QPoint(step % 2 ? 3 : -3, step % 4 < 2 ? 2 : -2), Qt::LeftButton);
            QApplication::processEvents();
            costs.push_back(cpuMilliseconds() - start);
        }
        // Releases before the dialog is destroyed at the end of this pass.
        send(card, QEvent::MouseButtonRelease, grip, Qt::NoButton);
        // With 400 sorted costs, index 200 is the median and index 360 the 90th percentile.
        std::sort(costs.begin(), costs.end());
        std::printf("%s editor, 79 positions: one mouse move while dragging costs %.3f ms of CPU (median; 90th "
                    "percentile %.3f ms; goal: at most 2 ms)\n",
                    designer ? "plugin's" : "built-in", costs[costs.size() / 2], costs[costs.size() * 9 / 10]);
    }
    return 0;
}
