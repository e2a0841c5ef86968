/*
 * Runs the journal window: a search line and filter boxes above a sortable table of readings,
 * beside three bar charts of those shown. The constructor first lists what the index already
 * holds, then startRefresh brings the index up to date. That refresh runs on a low-priority thread
 * unless the index lives only in memory, and posts progress and changed records back to the
 * window's thread. Each filter change goes through applyFilter to showFiltered, which asks the
 * index for matching ids, keeps the selected reading and restarts a short timer whose timeout
 * redraws the charts. openSelected stores the chosen file and accepts.
 */
#include "gui/journal/JournalDialog.h"

#include "core/journal/JournalIndex.h"
#include "core/session/Session.h"
#include "gui/common/ChoiceList.h"
#include "gui/journal/JournalListModel.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The cards the first chart shows.
constexpr int MostDrawnCount = 10;

// share is a fraction, shown in the locale's digits with no decimals. For example, 0.254 becomes
// "25 %" and 1.0 becomes "100 %".
QString percent(const QLocale &locale, double share)
{
    return locale.toString(share * 100.0, 'f', 0) + QStringLiteral(" %");
}

} // namespace

JournalDialog::JournalDialog(const Session &session, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_index(std::make_unique<JournalIndex>(session.folders.journalIndex()))
{
    const InterfaceTexts &t = session.texts;
    setWindowTitle(t.caption(Text::JournalCaption));

    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setClearButtonEnabled(true);
    auto *searchLabel = new QLabel(t.caption(Text::SearchLabel), this);
    searchLabel->setBuddy(m_searchEdit);
    // The filter widgets must exist before the rows and connections below use them.
    buildFilters(session);

    m_model = new JournalListModel(t, session.locale(), this);
    m_list = new QTableView(this);
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->horizontalHeader()->setHighlightSections(false);
    // The indicator is set before sorting is switched on, so the first sort is date, newest first.
    // That is the order the search already gives, so the model's show can skip rearranging.
    m_list->horizontalHeader()->setSortIndicator(JournalListModel::DateColumn, Qt::DescendingOrder);
    m_list->setSortingEnabled(true);
    m_list->setColumnWidth(JournalListModel::DateColumn, 130);
    m_list->setColumnWidth(JournalListModel::SpreadColumn, 170);
    m_list->horizontalHeader()->setSectionResizeMode(JournalListModel::DeckSizeColumn, QHeaderView::ResizeToContents);
    // activated comes from a double click or Enter, depending on the platform's style.
    connect(m_list, &QAbstractItemView::activated, this, &JournalDialog::openSelected);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_openButton->setEnabled(m_list->selectionModel()->hasSelection()); });

    m_mostDrawn = makeChart(t.caption(Text::MostDrawnChart));
    m_groups = makeChart(t.caption(Text::SuitsChart));
    m_orientation = makeChart(t.caption(Text::ReversedCards));
    m_summaryLabel = new QLabel(this);
    auto *statistics = new QWidget(this);
    auto *statisticsLayout = new QVBoxLayout(statistics);
    statisticsLayout->setContentsMargins(0, 0, 0, 0);
    statisticsLayout->addWidget(m_summaryLabel);
    // The three charts share the height 5 to 3 to 2, most-drawn cards tallest.
    statisticsLayout->addWidget(m_mostDrawn.view, 5);
    statisticsLayout->addWidget(m_groups.view, 3);
    statisticsLayout->addWidget(m_orientation.view, 2);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_list);
    splitter->addWidget(statistics);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // These are only the first widths. The stretch factors above decide how later resizing is
    // shared.
    splitter->setSizes({680, 460});
    splitter->setChildrenCollapsible(false);

    m_progress = new QProgressBar(this);
    // %p is replaced by the bar's percentage.
    m_progress->setFormat(t.caption(Text::ReadingJournal) + QStringLiteral(" %p%"));
    m_progress->hide();
    m_countLabel = new QLabel(this);
    auto *buttons = new QDialogButtonBox(this);
    m_openButton = buttons->addButton(t.caption(Text::OpenButton), QDialogButtonBox::AcceptRole);
    QPushButton *closeButton = buttons->addButton(t.caption(Text::Close), QDialogButtonBox::RejectRole);
    // Enter belongs to the list and the search field: no button takes it for itself.
    for (QPushButton *b : {m_openButton, closeButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    m_openButton->setEnabled(false);
    // Anything tied to the box's accepted signal is cut loose. Open therefore reaches the dialog
    // only through openSelected, which accepts only when a reading is selected.
    disconnect(buttons, &QDialogButtonBox::accepted, nullptr, nullptr);
    connect(m_openButton, &QPushButton::clicked, this, &JournalDialog::openSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_searchEdit, 1);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(m_cardBox, 2);
    filterRow->addWidget(m_orientationBox, 1);
    filterRow->addWidget(m_spreadBox, 2);
    filterRow->addSpacing(12);
    filterRow->addWidget(m_fromBox);
    filterRow->addWidget(m_fromEdit);
    filterRow->addWidget(m_toBox);
    filterRow->addWidget(m_toEdit);
    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_countLabel);
    bottomRow->addWidget(m_progress, 1);
    bottomRow->addStretch();
    bottomRow->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addLayout(filterRow);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottomRow);

    // Each keystroke filters the list at once; the charts follow when typing pauses.
    m_statisticsTimer = new QTimer(this);
    m_statisticsTimer->setSingleShot(true);
    // Each restart within 120 ms postpones the charts again, so steady typing redraws them once,
    // after the pause.
    m_statisticsTimer->setInterval(120);
    connect(m_statisticsTimer, &QTimer::timeout, this, &JournalDialog::updateStatistics);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &JournalDialog::applyFilter);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &JournalDialog::openFromSearch);
    // Both filters feed eventFilter, which moves Down and typed letters between the list and the
    // search field.
    m_searchEdit->installEventFilter(this);
    m_list->installEventFilter(this);
    for (QComboBox *box : {m_cardBox, m_orientationBox, m_spreadBox})
        connect(box, &QComboBox::currentIndexChanged, this, &JournalDialog::applyFilter);
    for (QCheckBox *box : {m_fromBox, m_toBox})
        connect(box, &QCheckBox::toggled, this, &JournalDialog::applyFilter);
    for (QDateEdit *edit : {m_fromEdit, m_toEdit})
        connect(edit, &QDateEdit::dateChanged, this, &JournalDialog::applyFilter);

    // Room for the list and the charts, within a small screen too.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() * 0.95;
    // boundedTo takes the smaller of each side. For example, with 1280 by 800 available, room is
    // 1216 by 760, so the window becomes 1180 by 760.
    resize(QSize(1180, 760).boundedTo(room));
    centreOnScreen(this);
    // What the index already knows is listed at once; the files are read behind it.
    m_model->setRecords(m_index->records());
    updateSpreadChoices();
    applyFilter();
    // applyFilter has just started the timer. Stopping it and drawing now shows the charts with
    // the window instead of after the pause.
    m_statisticsTimer->stop();
    updateStatistics();
    startRefresh(session);
}

JournalDialog::~JournalDialog()
{
    // The flag is raised first so a running refresh can stop early. The wait keeps the flag and
    // the window alive for as long as the worker's hooks can reach them.
    m_cancel = true;
    if (m_worker) {
        m_worker->wait();
        // QThread::create gives the thread no parent, so it is deleted here.
        delete m_worker;
    }
}

void JournalDialog::buildFilters(const Session &session)
{
    const InterfaceTexts &t = session.texts;
    m_cardBox = new QComboBox(this);
    // -1 stands for any card, and cards are 0 to 78. The same -1 test enables the orientation box.
    m_cardBox->addItem(t.caption(Text::AnyCard), -1);
    for (int card = 0; card < 79; ++card)
        m_cardBox->addItem(cardTitle(card), card);
    m_cardBox->setMaxVisibleItems(20);
    m_orientationBox = new QComboBox(this);
    m_orientationBox->addItem(t.caption(Text::UprightOrReversed), int(JournalFilter::Orientation::Either));
    m_orientationBox->addItem(t.caption(Text::Upright), int(JournalFilter::Orientation::Upright));
    m_orientationBox->addItem(t.caption(Text::Reversed), int(JournalFilter::Orientation::Reversed));
    // Orientation means something only for one card, so the box is enabled only while a real card
    // is chosen.
    m_orientationBox->setEnabled(false);
    connect(m_cardBox, &QComboBox::currentIndexChanged, this,
            [this] { m_orientationBox->setEnabled(m_cardBox->currentData().toInt() >= 0); });
    m_spreadBox = new QComboBox(this);
    // Empty data means every spread. updateSpreadChoices always keeps this first item.
    m_spreadBox->addItem(t.caption(Text::AllSpreads), QString());

    m_fromBox = new QCheckBox(t.caption(Text::FromDate), this);
    m_toBox = new QCheckBox(t.caption(Text::ToDate), this);
    // The range starts as the last month. Both editors stay off until their box is checked, and
    // filter ignores an unchecked date.
    m_fromEdit = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    m_toEdit = new QDateEdit(QDate::currentDate(), this);
    for (QDateEdit *edit : {m_fromEdit, m_toEdit}) {
        // Dates and the calendar's months in the pack's language, as the list shows them.
        edit->setLocale(session.locale());
        edit->setDisplayFormat(session.locale().dateFormat(QLocale::ShortFormat));
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
    }
    connect(m_fromBox, &QCheckBox::toggled, m_fromEdit, &QWidget::setEnabled);
    connect(m_toBox, &QCheckBox::toggled, m_toEdit, &QWidget::setEnabled);
}

QString JournalDialog::cardTitle(int card) const
{
    // value gives an empty string for a card with no title. That card then shows its number, for
    // example "5", or the extra card's caption for 78.
    const QString title = m_session.cardTitles.value(card);
    if (!title.isEmpty())
        return title;
    return card == 78 ? m_session.texts.caption(Text::ExtraCardTitle) : QString::number(card);
}

JournalDialog::BarChart JournalDialog::makeChart(const QString &title)
{
    BarChart c;
    // The chart takes the series and axes added to it, and the view below takes the chart, so all
    // of them live as long as the view.
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 2, 12, 2));
    c.series = new QHorizontalBarSeries;
    c.series->setLabelsVisible(true);
    c.series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // Each bar carries its count at its end, which is why the value axis itself is hidden.
    c.series->setLabelsFormat(QStringLiteral("@value"));
    c.series->setBarWidth(0.7);
    chart->addSeries(c.series);
    c.categories = new QBarCategoryAxis;
    // A card's name cut to "..." says nothing: the bars give up the room instead.
    c.categories->setTruncateLabels(false);
    c.values = new QValueAxis;
    c.values->setLabelFormat(QStringLiteral("%d"));
    c.values->setVisible(false);
    chart->addAxis(c.categories, Qt::AlignLeft);
    chart->addAxis(c.values, Qt::AlignBottom);
    c.series->attachAxis(c.categories);
    c.series->attachAxis(c.values);
    c.view = new QChartView(chart, this);
    c.view->setRenderHint(QPainter::Antialiasing);
    c.view->setMinimumSize(360, 120);
    return c;
}

void JournalDialog::fill(BarChart &chart, const QStringList &labels, const QVector<int> &values)
{
    // Bars stand from the bottom up: the first entry goes on top.
    chart.series->clear();
    chart.categories->clear();
    // A fresh set each time, because clearing the series also deletes the set it held.
    auto *set = new QBarSet(QString());
    set->setColor(QColor(0x5b, 0x3f, 0x8c));
    set->setLabelColor(QColor(0x20, 0x20, 0x20));
    QStringList reversedLabels;
    for (qsizetype i = labels.size() - 1; i >= 0; --i) {
        *set << values.value(i);
        reversedLabels << labels[i];
    }
    chart.series->append(set);
    chart.categories->append(reversedLabels);
    // With nothing to count no names stand beside empty bars.
    chart.categories->setLabelsVisible(!labels.isEmpty());
    // For example, a top of 10 gives a range of 0 to 11.8. With no bars, or only zeros, the range
    // is 0 to 1, so the axis never collapses to nothing.
    const int top = values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
    // Room at the right end for the numbers beside the longest bar.
    chart.values->setRange(0, std::max(1.0, top * 1.18));
}

QStringList JournalDialog::chartLabels(Chart which) const
{
    // Hidden labels mean fill got nothing. Otherwise the order fill reversed is undone, top first.
    const BarChart &chart = which == Chart::MostDrawn ? m_mostDrawn : which == Chart::Groups ? m_groups : m_orientation;
    if (!chart.categories->labelsVisible())
        return {};
    QStringList labels = chart.categories->categories();
    std::reverse(labels.begin(), labels.end());
    return labels;
}

JournalFilter JournalDialog::filter() const
{
    JournalFilter f;
    f.text = m_searchEdit->text();
    f.card = m_cardBox->currentData().toInt();
    f.orientation = JournalFilter::Orientation(m_orientationBox->currentData().toInt());
    f.spread = m_spreadBox->currentData().toString();
    // startOfDay and endOfDay make both chosen days count in full, in milliseconds as the records'
    // times are.
    if (m_fromBox->isChecked())
        f.from = m_fromEdit->date().startOfDay().toMSecsSinceEpoch();
    if (m_toBox->isChecked())
        f.to = m_toEdit->date().endOfDay().toMSecsSinceEpoch();
    return f;
}

void JournalDialog::startRefresh(const Session &session)
{
    // What the worker needs, copied: the session stays the window's.
    const DataFolders folders = session.folders;
    const QStringList spreadNames = session.spreadNames;
    const QString language = session.settings.language;
    // A range of 0 to 0 shows a busy bar until the first progress report gives a total.
    m_progress->setRange(0, 0);
    m_progress->show();
    JournalRefreshHooks hooks;
    // The worker reads the window's own flag, which the destructor raises before waiting.
    hooks.cancel = &m_cancel;
    // Called on the refreshing thread: the window takes what they report in its own.
    hooks.progress = [this](int done, int total) {
        // Progress is queued to the window's thread, where the bar may be touched.
        QMetaObject::invokeMethod(this, [this, done, total] {
            m_progress->setRange(0, total);
            m_progress->setValue(done);
        }, Qt::QueuedConnection);
    };
    hooks.committed = [this](QVector<JournalRecord> written, QVector<qint64> removed) {
        QMetaObject::invokeMethod(this, [this, written = std::move(written), removed = std::move(removed)]() mutable {
            // The merge resets the model's rows, so the selected reading is remembered by id and
            // found again afterwards.
            const qint64 selected = selectedId();
            m_model->merge(std::move(written), removed);
            updateSpreadChoices();
            showFiltered(selected);
        }, Qt::QueuedConnection);
    };
    // The spreads' files are read there too, off the window's thread.
    auto refresh = [folders, spreadNames, language, hooks](JournalIndex &index) {
        index.refresh(folders.saved(), language, SpreadCatalogue::load(folders, spreadNames, language), hooks);
    };
    if (m_index->inMemory()) {
        // An index only this connection can see is brought up to date here.
        refresh(*m_index);
        // Queued, so refreshed is emitted after the constructor returns, and a connection made
        // right after construction still catches it.
        QTimer::singleShot(0, this, &JournalDialog::refreshFinished);
        return;
    }
    // The thread opens its own index on the file and leaves m_index to the window's thread.
    m_worker = QThread::create([refresh, file = folders.journalIndex()] {
        JournalIndex index(file);
        refresh(index);
    });
    // finished is emitted on the worker thread. The window lives on its own thread, so the slot
    // runs there, queued.
    connect(m_worker, &QThread::finished, this, &JournalDialog::refreshFinished);
    m_worker->start(QThread::LowPriority);
}

void JournalDialog::refreshFinished()
{
    if (m_worker) {
        // finished can arrive just before the thread has fully ended. The wait makes it safe to
        // let the thread object go.
        m_worker->wait();
        m_worker->deleteLater();
        // From here refreshing() is false.
        m_worker = nullptr;
    }
    m_progress->hide();
    emit refreshed();
}

void JournalDialog::updateSpreadChoices()
{
    QStringList names;
    for (const JournalRecord &r : m_model->allRecords()) {
        if (!r.spread.isEmpty() && !names.contains(r.spread))
            names << r.spread;
    }
    names.sort(Qt::CaseInsensitive);
    const QString current = m_spreadBox->currentData().toString();
    // Rebuilding the items must not trigger applyFilter through currentIndexChanged.
    QSignalBlocker block(m_spreadBox);
    // Everything after the first item ("all spreads") is rebuilt.
    while (m_spreadBox->count() > 1)
        m_spreadBox->removeItem(1);
    for (const QString &name : names)
        m_spreadBox->addItem(name, name);
    // A spread chosen before stays chosen, even when no reading of it is left.
    if (!current.isEmpty() && !names.contains(current))
        m_spreadBox->addItem(current, current);
    // With nothing chosen, the empty data matches the first item. max covers a -1 from findData.
    m_spreadBox->setCurrentIndex(std::max(0, m_spreadBox->findData(current)));
}

qint64 JournalDialog::selectedId() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    // 0 stands for no selection, and showFiltered treats 0 as nothing to keep.
    const JournalRecord *selected = rows.isEmpty() ? nullptr : m_model->recordAt(rows.first().row());
    return selected ? selected->id : 0;
}

void JournalDialog::applyFilter()
{
    showFiltered(selectedId());
}

void JournalDialog::showFiltered(qint64 keepSelected)
{
    m_model->show(m_index->search(filter()));
    // The model reset clears the view's selection. The kept reading is selected again only if it
    // still passes the filter, and otherwise Open goes off.
    const int row = keepSelected ? m_model->rowOf(keepSelected) : -1;
    if (row >= 0)
        m_list->selectRow(row);
    m_openButton->setEnabled(row >= 0);
    // The first number is the rows shown, the second all readings known.
    QString count = m_session.texts.caption(Text::ReadingsShown).arg(m_model->rowCount()).arg(m_model->allRecords().size());
    // Read anew each time: say why.
    if (m_index->inMemory())
        count += QStringLiteral(" — ") + m_session.texts.caption(Text::JournalIndexInMemory);
    m_countLabel->setText(count);
    // The charts follow the list only after the timer's pause.
    m_statisticsTimer->start();
}

void JournalDialog::updateStatistics()
{
    const InterfaceTexts &t = m_session.texts;
    // Kept so statistics() returns what the charts show, which can trail the list by the timer's
    // pause.
    m_statistics = gatherStatistics(m_model->shownRecords());
    const JournalStatistics &s = m_statistics;
    m_summaryLabel->setText(t.caption(Text::StatisticsSummary).arg(s.readings).arg(s.cardsDrawn));
    // With no cards, all three charts are emptied and their names hidden.
    if (s.cardsDrawn == 0) {
        for (BarChart *chart : {&m_mostDrawn, &m_groups, &m_orientation})
            fill(*chart, {}, {});
        return;
    }

    QStringList labels;
    QVector<int> values;
    for (const auto &[card, times] : s.mostDrawn(MostDrawnCount)) {
        labels << cardTitle(card);
        values << times;
    }
    fill(m_mostDrawn, labels, values);

    // The order must match the numbering of JournalStatistics::Group, because g indexes both.
    static constexpr Text groupNames[JournalStatistics::GroupCount] = {Text::MajorArcana, Text::Wands, Text::Cups,
                                                                       Text::Swords, Text::Pentacles};
    labels.clear();
    values.clear();
    for (int g = 0; g < JournalStatistics::GroupCount; ++g) {
        // Each name carries its share. For example, 5 Cups out of 20 counted gives "Cups  25 %".
        labels << t.caption(groupNames[g]) + QStringLiteral("  ") + percent(m_session.locale(), s.groupShare(JournalStatistics::Group(g)));
        values << s.groups[g];
    }
    fill(m_groups, labels, values);

    // For example, 40 cards drawn with 10 reversed gives 30 upright, shown as 75 %.
    const int upright = s.cardsDrawn - s.reversed;
    fill(m_orientation,
         {t.caption(Text::UprightCards) + QStringLiteral("  ")
              + percent(m_session.locale(), s.cardsDrawn ? double(upright) / s.cardsDrawn : 0),
          t.caption(Text::ReversedCardsBar) + QStringLiteral("  ") + percent(m_session.locale(), s.reversedShare())},
         {upright, s.reversed});
}

void JournalDialog::openSelected()
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    const JournalRecord *r = rows.isEmpty() ? nullptr : m_model->recordAt(rows.first().row());
    if (!r)
        return;
    // Record paths are relative to the Saved folder.
    m_chosen = m_session.folders.saved() + QLatin1Char('/') + r->path;
    // The dialog closes as accepted, and the caller then reads chosenReading.
    accept();
}

bool JournalDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Down from the search field walks on into the readings found.
    if (watched == m_searchEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down && m_model->rowCount() > 0) {
        // The first row is selected only when none is, so a kept selection stays. Returning true
        // keeps the key from the search field.
        m_list->setFocus();
        if (!m_list->selectionModel()->hasSelection())
            m_list->selectRow(0);
        return true;
    }
    // Letters typed in the list go on into the search, not to the list's own search of its dates.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Printable, non-space keys without Ctrl, Alt or Meta move over. Shift is allowed for
        // capitals, while Space, arrows, Enter and shortcuts stay with the list.
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            m_searchEdit->setFocus();
            // The same key event goes to the search field, so its letter is typed there. Returning
            // true keeps it from the list.
            QCoreApplication::sendEvent(m_searchEdit, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void JournalDialog::openFromSearch()
{
    // Enter in the search field opens the reading selected, else the first one found.
    if (!m_list->selectionModel()->hasSelection() && m_model->rowCount() > 0)
        m_list->selectRow(0);
    // When nothing is found, nothing is selected and openSelected does nothing.
    openSelected();
}
