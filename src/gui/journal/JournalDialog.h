/*
 * Declares the journal window and the state it keeps. That state is a reference to the session,
 * the index the window owns, a worker thread and the cancel flag it shares, the statistics last
 * drawn and the chosen file. The accessors hand out the widgets, the model and the current filter,
 * so outside code can drive the window and read what it shows. The constructor lists the index at
 * once and starts a refresh. refreshed marks the end of that refresh, and refreshing() is true
 * while a worker thread exists.
 */
#pragma once

#include "core/journal/JournalFilter.h"
#include "core/journal/JournalStatistics.h"

#include <QDialog>

#include <atomic>
#include <memory>

class JournalIndex;
class JournalListModel;
class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QHorizontalBarSeries;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;
class QTimer;
class QValueAxis;
struct Session;

// "Journal of readings": every reading saved under Saved, searched and filtered,
// with the statistics of those shown. It reports the reading chosen; the table opens it.
class JournalDialog : public QDialog {
    Q_OBJECT
public:
    explicit JournalDialog(const Session &session, QWidget *parent = nullptr);
    ~JournalDialog() override;

    // The file of the reading chosen with Open, a double click or Enter.
    QString chosenReading() const { return m_chosen; }
    // An in-memory index refreshes without a thread, so this stays false in that case.
    bool refreshing() const { return m_worker != nullptr; }
    // Built anew from the widgets on each call. A date counts only while its box is checked.
    JournalFilter filter() const;
    // These may trail the list by the chart timer's pause.
    const JournalStatistics &statistics() const { return m_statistics; }

    QLineEdit *searchEdit() const { return m_searchEdit; }
    QComboBox *cardBox() const { return m_cardBox; }
    QComboBox *orientationBox() const { return m_orientationBox; }
    QComboBox *spreadBox() const { return m_spreadBox; }
    QCheckBox *fromBox() const { return m_fromBox; }
    QDateEdit *fromEdit() const { return m_fromEdit; }
    QCheckBox *toBox() const { return m_toBox; }
    QDateEdit *toEdit() const { return m_toEdit; }
    QTableView *readingList() const { return m_list; }
    JournalListModel *listModel() const { return m_model; }
    QPushButton *openButton() const { return m_openButton; }
    QProgressBar *progressBar() const { return m_progress; }
    QLabel *countLabel() const { return m_countLabel; }
    QLabel *summaryLabel() const { return m_summaryLabel; }
    // The names beside the bars of the three charts, top first, and whether they show.
    enum class Chart { MostDrawn, Groups, Orientation };
    QStringList chartLabels(Chart chart) const;

signals:
    // Emitted on the window's thread once the refresh is over, also when it ran without a thread.
    void refreshed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The bars of one chart, refilled as the readings shown change.
    struct BarChart {
        QChartView *view = nullptr;
        QHorizontalBarSeries *series = nullptr;
        QBarCategoryAxis *categories = nullptr;
        QValueAxis *values = nullptr;
    };
    BarChart makeChart(const QString &title);
    // Static: it touches only the chart it is given.
    static void fill(BarChart &chart, const QStringList &labels, const QVector<int> &values);

    void buildFilters(const Session &session);
    void startRefresh(const Session &session);
    void refreshFinished();
    void applyFilter();
    void showFiltered(qint64 keepSelected);
    qint64 selectedId() const;
    void updateStatistics();
    void updateSpreadChoices();
    void openSelected();
    void openFromSearch();
    QString cardTitle(int card) const;

    // Only referenced, so the session must outlive the dialog.
    const Session &m_session;
    std::unique_ptr<JournalIndex> m_index;
    QThread *m_worker = nullptr;
    // Atomic because the worker thread reads it while the window's thread may set it.
    std::atomic<bool> m_cancel {false};
    JournalStatistics m_statistics;
    // Empty until openSelected stores the full path of a reading.
    QString m_chosen;

    QLineEdit *m_searchEdit;
    QComboBox *m_cardBox;
    QComboBox *m_orientationBox;
    QComboBox *m_spreadBox;
    QCheckBox *m_fromBox;
    QDateEdit *m_fromEdit;
    QCheckBox *m_toBox;
    QDateEdit *m_toEdit;
    QTableView *m_list;
    JournalListModel *m_model;
    BarChart m_mostDrawn;
    BarChart m_groups;
    BarChart m_orientation;
    QLabel *m_summaryLabel;
    QProgressBar *m_progress;
    QLabel *m_countLabel;
    QPushButton *m_openButton;
    QTimer *m_statisticsTimer;
};
