// The journal on 10,000 generated reading files: the time to the first listed
// rows and to the full list, from an empty index and from an up-to-date one,
// against reading the same files' bytes alone in the same run; and the time of
// one search keystroke (the query and the statistics of what it finds).
//   journal_bench [COUNT [RUNS]]
//   journal_bench --generate SAVEDDIR COUNT   (readings for a look at the window)
#include "core/common/Random.h"
#include "core/files/ReadingFile.h"
#include "core/journal/JournalIndex.h"
#include "core/journal/JournalStatistics.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const SpreadCatalogue Spreads {{QStringLiteral("Three Cards"), QStringLiteral("Seven-Card Ellipse"),
                                QStringLiteral("Relationship"), QStringLiteral("Question"),
                                QStringLiteral("Celtic Cross"), QStringLiteral("Horseshoe")},
                               {3, 7, 9, 6, 11, 7}}; // as the shipped spreads have them

const char *const Words[] = {"work", "love", "promotion", "travel", "family", "money", "health", "move", "house",
                             "friend", "decision", "new", "job", "partner", "study", "exam", "career", "change",
                             "дом", "работа", "любовь", "путь", "деньги", "решение", "Café", "Anna", "Boris", "summer",
                             "winter", "spring", "autumn", "question", "answer", "future", "past", "contract"};

// Readings of the spreads above, spread over five years in folders by year.
void generate(const QString &saved, int count)
{
    Random random;
    random.seed(20261212);
    const QDateTime start = QDateTime::fromString(QStringLiteral("2021-01-01T09:00:00Z"), Qt::ISODate);
    for (int i = 0; i < count; ++i) {
        const int spread = random(int(Spreads.names().size()));
        QVector<int> cards;
        QVector<bool> reversed;
        for (int c = 0; c < 78; ++c)
            cards << c;
        for (int c = 77; c > 0; --c)
            std::swap(cards[c], cards[random(c + 1)]);
        for (int c = 0; c < 78; ++c)
            reversed << (random(2) == 1);
        const QVector<int> positions = cards.mid(0, Spreads.spread(spread)->positionCount());
        QStringList comments;
        const int words = random(40);
        for (int w = 0; w < words; ++w)
            comments << QString::fromUtf8(Words[random(int(std::size(Words)))]);
        const QDateTime when = start.addSecs(qint64(i) * (5 * 365 * 86400LL / count));
        const QString folder = saved + QLatin1Char('/') + QString::number(when.date().year());
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/%1 - %2.reading").arg(i, 5, 10, QLatin1Char('0')).arg(Spreads.names()[spread]);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            continue;
        f.write(ReadingFile::write(78, Spreads.names()[spread], cards, reversed, positions, comments.join(QLatin1Char(' '))));
        f.flush(); // else the write at close would set the time again
        f.setFileTime(when, QFileDevice::FileModificationTime);
    }
}

qint64 readAllBytes(const QString &saved)
{
    qint64 total = 0;
    QDirIterator it(saved, {QStringLiteral("*.reading")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            total += f.readAll().size();
    }
    return total;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--generate") {
        generate(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
        return 0;
    }
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("Saved"));
    const QString database = dir.filePath(QStringLiteral("Journal.sqlite"));
    generate(saved, count);
    readAllBytes(saved); // the files in the page cache for every contender alike

    // Each measure is taken in every run, side by side with its floor; the figures
    // are medians over the runs, the ratios medians of each run's own ratio.
    const int runs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 7;
    std::vector<double> bare, firstRows, fullList, cachedFirstRows, cachedFullList, emptyRatio, cachedRatio;
    for (int run = 0; run < runs; ++run) {
        double t = bench::wallMs();
        readAllBytes(saved);
        bare.push_back(bench::wallMs() - t);

        QFile::remove(database);
        QFile::remove(database + QStringLiteral("-wal"));
        QFile::remove(database + QStringLiteral("-shm"));
        // As the window does it: what the index holds is listed at once, and a
        // second connection brings it up to date behind, each batch listed as it
        // is committed; the full list is there with the last one.
        t = bench::wallMs();
        double first = -1;
        double last = -1;
        qsizetype listed = 0;
        {
            JournalIndex shown(database);
            shown.records();
            JournalIndex worker(database);
            JournalRefreshHooks hooks;
            hooks.committed = [&](QVector<JournalRecord> written, QVector<qint64>) {
                listed += written.size();
                last = bench::wallMs() - t;
                if (first < 0)
                    first = last;
            };
            worker.refresh(saved, QStringLiteral("English"), Spreads, hooks);
        }
        if (listed != count) {
            std::fprintf(stderr, "listed %lld of %d\n", qlonglong(listed), count);
            return 1;
        }
        firstRows.push_back(first);
        fullList.push_back(last);
        emptyRatio.push_back(last / bare.back());

        // Opened again: the index lists at once, then checks the files for changes.
        t = bench::wallMs();
        {
            JournalIndex shown(database);
            if (shown.records().size() != count)
                return 1;
            cachedFirstRows.push_back(bench::wallMs() - t);
            JournalIndex worker(database);
            const auto update = worker.refresh(saved, QStringLiteral("English"), Spreads);
            if (!update || update->unchanged != count)
                return 1;
            cachedFullList.push_back(bench::wallMs() - t);
        }
        cachedRatio.push_back(cachedFullList.back() / bare.back());
    }

    // Typing in the search field, a letter at a time, with a card filter on the way.
    JournalIndex index(database);
    const QVector<JournalRecord> records = index.records();
    QHash<qint64, const JournalRecord *> byId;
    for (const JournalRecord &r : records)
        byId.insert(r.id, &r);
    std::vector<double> keystrokes;
    for (int run = 0; run < 5; ++run) {
        for (const char *typed : {"p", "pr", "pro", "prom", "promo", "promotion", "promotion a", "promotion an",
                                  "л", "лю", "люб", "w", "wo", "wor", "work"}) {
            JournalFilter filter;
            filter.text = QString::fromUtf8(typed);
            filter.card = run % 2 ? 40 : -1;
            const double t = bench::wallMs();
            QVector<const JournalRecord *> shown;
            for (qint64 id : index.search(filter))
                shown.append(byId.value(id));
            const JournalStatistics s = gatherStatistics(shown);
            keystrokes.push_back(bench::wallMs() - t);
            if (s.readings < 0)
                return 1;
        }
    }
    const double floor = bench::median(bare);
    std::printf("journal of %d readings, medians of %d runs: reading their bytes alone %.0f ms\n", count, runs, floor);
    std::printf("  empty index: first rows %.0f ms, full list %.0f ms: %.2f x the bare read (goal <= 3)\n",
                bench::median(firstRows), bench::median(fullList), bench::median(emptyRatio));
    std::printf("  up-to-date index: first rows %.0f ms, full list checked against the files %.0f ms: %.2f x "
                "(goal <= 2)\n",
                bench::median(cachedFirstRows), bench::median(cachedFullList), bench::median(cachedRatio));
    std::printf("  search keystroke with statistics: median %.2f ms, slowest %.2f ms (goal < 16)\n",
                bench::median(keystrokes), *std::max_element(keystrokes.begin(), keystrokes.end()));
    return 0;
}
