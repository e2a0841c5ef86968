/*
 * Tests the journal of saved readings. A fixture writes two spreads, three saved readings (one in
 * a subfolder and one damaged) and opens the table. The journal dialog fills its list in the
 * background, so each test waits until refreshing ends, and statistics may arrive later still. The
 * tests check filtering by text, card, orientation and spread, and the counts and charts that
 * follow the filter. They also cover sorting with the selection kept, reopening from the stored
 * index before the files are reread, and opening a reading by Enter, double-click or search. When
 * launched from the table, the modal dialog is driven by a polling timer.
 */
#include "TestSupport.h"
#include "gui/TableFixture.h"
#include "gui/files/CommentsDialog.h"

#include "gui/journal/JournalDialog.h"
#include "gui/journal/JournalListModel.h"
#include "gui/table/TableWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Journal : TableFixture {
    Journal()
    {
        // Two spreads give the spread filter two named entries besides its entry for all spreads.
        writeSpread(base, QStringLiteral("Three Cards"), {"Past", "Present", "Future"});
        writeSpread(base, QStringLiteral("Love"), {"You", "Them"});
        // Cards 1, 2 and 3 on Three Cards, and cards 4 and 5 on Love with card 5 reversed.
        // Together that makes 5 cards drawn and 1 reversed across the two readable files.
        base.write(QStringLiteral("Saved/work.reading"), savedReading("Three Cards", {1, 2, 3}, "Promotion at work"));
        base.write(QStringLiteral("Saved/2025/love.reading"), savedReading("Love", {4, 5}, "Café with Anna", {5}));
        // Not a valid reading, so it is listed as damaged and left out of the statistics.
        base.write(QStringLiteral("Saved/broken.reading"), QByteArray("!updatedformat!broken"));
        open();
    }

    // Paths are relative to the Saved folder and sorted, so comparisons ignore the list's current
    // order.
    static QStringList shownPaths(const JournalDialog &d)
    {
        QStringList paths;
        for (const JournalRecord *r : d.listModel()->shownRecords())
            paths << r->path;
        paths.sort();
        return paths;
    }
};

// Finds the record by its path among all records and maps its id to the row it shows at now; -1
// when no record has that path.
int rowOfPath(const JournalDialog &d, const QString &path)
{
    for (const JournalRecord &r : d.listModel()->allRecords()) {
        if (r.path == path)
            return d.listModel()->rowOf(r.id);
    }
    return -1;
}

void waitForRefresh(JournalDialog &d)
{
    // Events are run so the background refresh can finish; the assert then stops the test if it
    // never did.
    runEventsWhile([&d] { return d.refreshing(); });
    ASSERT_FALSE(d.refreshing());
}

} // namespace

TEST(JournalWindow, ListsFiltersAndCountsTheSavedReadings)
{
    Journal t;
    JournalDialog d(t.window->session());
    waitForRefresh(d);
    EXPECT_EQ(Journal::shownPaths(d), QStringList({"2025/love.reading", "broken.reading", "work.reading"}));
    EXPECT_EQ(d.countLabel()->text(), "3 of 3 readings");
    const int broken = rowOfPath(d, "broken.reading");
    EXPECT_EQ(d.listModel()->index(broken, JournalListModel::CommentsColumn).data().toString(), "Damaged file");
    // Three entries: one for all spreads, then Love and Three Cards.
    EXPECT_EQ(d.spreadBox()->count(), 3); // all spreads, Love, Three Cards

    // Statistics are filled in after the list, so the test waits for them to arrive.
    runEventsWhile([&d] { return d.statistics().readings == 0; });
    EXPECT_EQ(d.statistics().readings, 2);
    EXPECT_EQ(d.statistics().cardsDrawn, 5);
    EXPECT_EQ(d.statistics().reversed, 1);
    EXPECT_EQ(d.summaryLabel()->text(), "2 readings, 5 cards drawn");

    // "caf" matches only the Love reading's comment, so the count reads 1 of 3.
    QTest::keyClicks(d.searchEdit(), "caf");
    EXPECT_EQ(Journal::shownPaths(d), QStringList({"2025/love.reading"}));
    EXPECT_EQ(d.countLabel()->text(), "1 of 3 readings");
    d.searchEdit()->clear();

    // Choosing a card enables the orientation filter. Card 5 appears only in the Love reading, and
    // reversed there, so asking for it upright shows nothing.
    d.cardBox()->setCurrentIndex(d.cardBox()->findData(5));
    EXPECT_TRUE(d.orientationBox()->isEnabled());
    EXPECT_EQ(Journal::shownPaths(d), QStringList({"2025/love.reading"}));
    d.orientationBox()->setCurrentIndex(d.orientationBox()->findData(int(JournalFilter::Orientation::Upright)));
    EXPECT_EQ(Journal::shownPaths(d), QStringList());
    d.cardBox()->setCurrentIndex(0);
    d.spreadBox()->setCurrentIndex(d.spreadBox()->findData(QStringLiteral("Three Cards")));
    // Resetting the card to its first entry and choosing Three Cards leaves only the work reading.
    EXPECT_EQ(Journal::shownPaths(d), QStringList({"work.reading"}));
    // The charts follow the readings shown.
    runEventsWhile([&d] { return d.statistics().readings != 1; });
    EXPECT_EQ(d.statistics().cardsDrawn, 3);
    // The Three Cards reading drew three different cards, so the most-drawn chart lists three
    // names.
    EXPECT_EQ(d.chartLabels(JournalDialog::Chart::MostDrawn).size(), 3);

    // Nothing found: no chart keeps the names of an earlier search.
    d.spreadBox()->setCurrentIndex(0);
    QTest::keyClicks(d.searchEdit(), "zebra");
    // With nothing matching, the test waits for statistics to drop to zero and then expects every
    // chart to be emptied, not left showing the earlier results.
    runEventsWhile([&d] { return d.statistics().readings != 0; });
    for (auto chart : {JournalDialog::Chart::MostDrawn, JournalDialog::Chart::Groups, JournalDialog::Chart::Orientation})
        EXPECT_EQ(d.chartLabels(chart), QStringList()) << int(chart);
    EXPECT_EQ(d.summaryLabel()->text(), "0 readings, 0 cards drawn");
}

// The date filters speak the pack's language, as the list does.
TEST(JournalWindow, TheDateFiltersAreInThePacksLanguage)
{
    Journal t;
    t.window->session().settings.language = QStringLiteral("Russian");
    JournalDialog d(t.window->session());
    waitForRefresh(d);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(d.toEdit()->text(), today.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(d.toEdit()->locale().language(), QLocale::Russian);
}

TEST(JournalWindow, AColumnHeaderSortsTheListAndTheSelectionFollows)
{
    Journal t;
    JournalDialog d(t.window->session());
    waitForRefresh(d);
    d.show();
    auto order = [&d] {
        QStringList paths;
        for (int row = 0; row < d.listModel()->rowCount(); ++row)
            paths << d.listModel()->recordAt(row)->path;
        return paths;
    };
    d.readingList()->selectRow(rowOfPath(d, "2025/love.reading"));
    d.readingList()->sortByColumn(JournalListModel::SpreadColumn, Qt::AscendingOrder);
    // Sorting by spread ascending puts the damaged file first, then Love, then Three Cards. The
    // selected Love reading moves to row 1 with its record.
    EXPECT_EQ(order(), QStringList({"broken.reading", "2025/love.reading", "work.reading"}));
    EXPECT_EQ(d.readingList()->selectionModel()->selectedRows().value(0).row(), 1);
    d.readingList()->sortByColumn(JournalListModel::SpreadColumn, Qt::DescendingOrder);
    EXPECT_EQ(order(), QStringList({"work.reading", "2025/love.reading", "broken.reading"}));
    // The order holds while the filter changes; Down walks from the search into the list.
    d.readingList()->clearSelection();
    QTest::keyClicks(d.searchEdit(), "a");
    // "a" matches both readable files but not the damaged one, and the descending order stays in
    // place.
    EXPECT_EQ(order(), QStringList({"work.reading", "2025/love.reading"}));
    QTest::keyClick(d.searchEdit(), Qt::Key_Down);
    EXPECT_EQ(d.readingList()->selectionModel()->selectedRows().value(0).row(), 0);
    // Letters typed in the list search.
    QTest::keyClicks(d.readingList(), "nn");
    EXPECT_EQ(d.searchEdit()->text(), "ann");
    EXPECT_EQ(order(), QStringList({"2025/love.reading"}));
}

TEST(JournalWindow, ListsFromTheIndexAtOnceWhenOpenedAgain)
{
    Journal t;
    {
        // The first dialog, destroyed at the end of this scope, leaves the index that the next one
        // reads.
        JournalDialog first(t.window->session());
        waitForRefresh(first);
    }
    t.base.write(QStringLiteral("Saved/new.reading"), savedReading("Love", {7, 8}, "Later"));
    t.base.write(QStringLiteral("Saved/2025/love.reading"), savedReading("Love", {4, 5}, "Rewritten since"));
    QFile::remove(t.base.file("Saved/work.reading"));
    JournalDialog again(t.window->session());
    // Three rows appear straight from the index, before the changed files are read.
    EXPECT_EQ(again.listModel()->rowCount(), 3); // before the files are read
    waitForRefresh(again);
    // What the files say now, each once.
    EXPECT_EQ(Journal::shownPaths(again), QStringList({"2025/love.reading", "broken.reading", "new.reading"}));
    // After the refresh, the rewritten file shows its new comment, the new file is added and the
    // deleted one is gone.
    EXPECT_EQ(again.listModel()->index(rowOfPath(again, "2025/love.reading"), JournalListModel::CommentsColumn)
                  .data()
                  .toString(),
              "Rewritten since");
    QTest::keyClicks(again.searchEdit(), "promotion");
    // The promotion comment belonged only to the deleted file, so nothing matches.
    EXPECT_EQ(again.listModel()->rowCount(), 0);
}

TEST(JournalWindow, EnterOrADoubleClickOpensTheReadingOnTheTable)
{
    Journal t;
    {
        // A selected row and Enter on the list choose it; nothing selected chooses nothing.
        JournalDialog d(t.window->session());
        waitForRefresh(d);
        d.show();
        d.readingList()->setCurrentIndex(d.listModel()->index(0, 0));
        // A current index with no selection must not enable Open.
        d.readingList()->clearSelection();
        EXPECT_FALSE(d.openButton()->isEnabled());
        const int row = rowOfPath(d, "2025/love.reading");
        d.readingList()->selectRow(row);
        EXPECT_TRUE(d.openButton()->isEnabled());
        QTest::keyClick(d.readingList(), Qt::Key_Return);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.chosenReading(), t.base.file("Saved/2025/love.reading"));
    }
    {
        JournalDialog d(t.window->session());
        waitForRefresh(d);
        d.show();
        const QRect cell = d.readingList()->visualRect(d.listModel()->index(rowOfPath(d, "work.reading"), 1));
        QTest::mouseClick(d.readingList()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(d.readingList()->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.chosenReading(), t.base.file("Saved/work.reading"));
    }

    // From the table: typed words, then Enter in the search field, open the first reading found.
    bool answered = false;
    QTimer poll;
    // openJournal runs the dialog modally, so a timer polls every 10 ms until the dialog is up and
    // done refreshing. It then types once; the answered flag keeps later ticks from repeating the
    // input.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *d = qobject_cast<JournalDialog *>(QApplication::activeModalWidget());
        if (!d || d->refreshing() || answered)
            return;
        answered = true;
        QTest::keyClicks(d->searchEdit(), "promotion");
        QTest::keyClick(d->searchEdit(), Qt::Key_Return);
    });
    poll.start(10);
    t.window->files().openJournal();
    settle(*t.window);
    EXPECT_TRUE(answered);
    // The search found the work reading, so the table shows its spread and its first position
    // holds card 1.
    EXPECT_EQ(t.window->spreadNameLabel()->text(), "Three Cards");
    EXPECT_EQ(t.window->reading().positions[0].card, 1);
}

TEST(JournalWindow, TheCommentsOfTheReadingOnTheTableNeverStandOverTheJournal)
{
    Journal t;
    t.window->openReadingFile(t.base.file("Saved/work.reading"));
    settle(*t.window);
    // Opening a saved reading shows its comments window, which the test needs before checking that
    // it gets hidden.
    ASSERT_TRUE(t.window->commentsWindow()->isVisible());
    bool hiddenWhileOpen = false;
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *d = qobject_cast<JournalDialog *>(QApplication::activeModalWidget());
        if (!d || answered)
            return;
        answered = true;
        hiddenWhileOpen = !t.window->commentsWindow()->isVisible();
        // Rejection is deferred to the dialog's event loop instead of being called from inside the
        // poll handler.
        QTimer::singleShot(0, d, &QDialog::reject);
    });
    poll.start(10);
    t.window->files().openJournal();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(hiddenWhileOpen);
    // Closed without choosing: the reading's comments come back.
    EXPECT_TRUE(t.window->commentsWindow()->isVisible());
}
