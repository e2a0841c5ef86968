/*
 * Keeps every journal record and, apart from them, the ordered list of those shown. m_records owns
 * the records, m_byId maps each id to its position there, and m_shown holds positions in display
 * order. setRecords and merge rebuild everything and empty the shown rows, so show must follow to
 * fill them. sort and show both go through arrange, and sort moves the persistent indexes so the
 * selection keeps its reading.
 */
#include "gui/journal/JournalListModel.h"

#include "core/i18n/InterfaceTexts.h"

#include <QBrush>
#include <QCollator>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QSet>

#include <algorithm>
#include <vector>

JournalListModel::JournalListModel(const InterfaceTexts &texts, const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , m_texts(texts)
    , m_locale(locale)
{
}

void JournalListModel::setRecords(QVector<JournalRecord> records)
{
    beginResetModel();
    m_records = std::move(records);
    // Positions change with each new vector, so the map is rebuilt. With a duplicated id, the
    // later record wins.
    m_byId.clear();
    for (int i = 0; i < m_records.size(); ++i)
        m_byId.insert(m_records[i].id, i);
    // The old shown positions point into the replaced vector.
    m_shown.clear();
    endResetModel();
}

void JournalListModel::merge(QVector<JournalRecord> written, const QVector<qint64> &removed)
{
    QVector<JournalRecord> records;
    records.reserve(m_records.size() + written.size());
    // Records whose id is in removed are dropped. The written ones are appended after the rest.
    const QSet<qint64> gone(removed.begin(), removed.end());
    for (JournalRecord &r : m_records) {
        if (!gone.contains(r.id))
            records.append(std::move(r));
    }
    for (JournalRecord &r : written)
        records.append(std::move(r));
    setRecords(std::move(records));
}

void JournalListModel::show(const QVector<qint64> &ids)
{
    beginResetModel();
    m_shown.clear();
    m_shown.reserve(ids.size());
    for (qint64 id : ids) {
        // Ids the model does not hold are skipped.
        const auto i = m_byId.constFind(id);
        if (i != m_byId.constEnd())
            m_shown.append(*i);
    }
    // The search hands them newest first.
    if (m_sortColumn != DateColumn || m_sortOrder != Qt::DescendingOrder)
        arrange();
    endResetModel();
}

void JournalListModel::sort(int column, Qt::SortOrder order)
{
    // An out-of-range column, such as -1 for unsorted, changes nothing.
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    // The selection follows its reading to its new row.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QVector<int> recordsBefore;
    for (const QModelIndex &index : before)
        recordsBefore.append(m_shown.value(index.row(), -1));
    arrange();
    QHash<int, int> rowOfRecord;
    for (int row = 0; row < m_shown.size(); ++row)
        rowOfRecord.insert(m_shown[row], row);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int row = rowOfRecord.value(recordsBefore[i], -1);
        // A record no longer shown leaves an invalid index.
        after.append(row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void JournalListModel::arrange()
{
    // Ties keep the newest first whatever the column.
    auto newer = [this](int a, int b) {
        const JournalRecord &x = m_records[a];
        const JournalRecord &y = m_records[b];
        // Later times come first, and equal times go by path, so no two records compare as equal.
        return x.modified != y.modified ? x.modified > y.modified : x.path < y.path;
    };
    // One collator sort key per text: comparing through the collator each time is slow on 10,000 rows.
    std::vector<QCollatorSortKey> keys;
    QHash<int, qsizetype> keyOf; // by record
    // Text columns only: keyOf maps a record's position to its key in keys.
    if (m_sortColumn == SpreadColumn || m_sortColumn == CommentsColumn) {
        QCollator collator;
        // Numeric mode puts "Spread 2" before "Spread 10".
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        keys.reserve(m_shown.size());
        for (int i : std::as_const(m_shown)) {
            keyOf.insert(i, qsizetype(keys.size()));
            keys.push_back(collator.sortKey(m_sortColumn == SpreadColumn ? m_records[i].spread
                                                                         : m_records[i].firstCommentLine()));
        }
    }
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    std::stable_sort(m_shown.begin(), m_shown.end(), [&](int a, int b) {
        switch (m_sortColumn) {
        case DateColumn:
            return ascending ? newer(b, a) : newer(a, b);
        case DeckSizeColumn:
            if (m_records[a].deckSize != m_records[b].deckSize)
                return ascending == (m_records[a].deckSize < m_records[b].deckSize);
            break;
        default:
            if (const int c = keys[keyOf.value(a)].compare(keys[keyOf.value(b)]))
                return ascending == (c < 0);
            break;
        }
        // Ties fall back to newest first in both directions, because newer is not flipped here.
        return newer(a, b);
    });
}

const JournalRecord *JournalListModel::recordAt(int row) const
{
    // Null for any row outside the shown rows.
    return row >= 0 && row < m_shown.size() ? &m_records[m_shown[row]] : nullptr;
}

int JournalListModel::rowOf(qint64 id) const
{
    const auto i = m_byId.constFind(id);
    // -1 both for an unknown id and for a record that is known but not shown.
    return i == m_byId.constEnd() ? -1 : int(m_shown.indexOf(*i));
}

QVector<const JournalRecord *> JournalListModel::shownRecords() const
{
    QVector<const JournalRecord *> list;
    list.reserve(m_shown.size());
    for (int i : m_shown)
        list.append(&m_records[i]);
    return list;
}

int JournalListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int JournalListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalListModel::data(const QModelIndex &index, int role) const
{
    const JournalRecord *r = recordAt(index.row());
    if (!r)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case DateColumn: {
            const QDateTime when = QDateTime::fromMSecsSinceEpoch(r->modified);
            return m_locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                + when.time().toString(QStringLiteral("HH:mm"));
        }
        case SpreadColumn:
            return r->spread;
        case DeckSizeColumn:
            // A damaged reading with a deck size of 0 shows a blank cell.
            return r->damaged && r->deckSize == 0 ? QVariant() : QVariant(r->deckSize);
        case CommentsColumn:
            return r->damaged ? m_texts.caption(Text::DamagedReading) : r->firstCommentLine();
        }
        break;
    case Qt::ToolTipRole:
        // Only the first 400 characters of the comments go under the path.
        return r->comments.isEmpty() ? r->path : r->path + QLatin1Char('\n') + r->comments.left(400);
    case Qt::TextAlignmentRole:
        return index.column() == DeckSizeColumn ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::FontRole:
        if (r->damaged && index.column() == CommentsColumn) {
            QFont f;
            f.setItalic(true);
            return f;
        }
        break;
    case Qt::ForegroundRole:
        if (r->damaged)
            return QBrush(QColor(0xa0, 0x20, 0x20));
        break;
    }
    return {};
}

QVariant JournalListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static constexpr Text headings[ColumnCount] = {Text::DateColumn, Text::SpreadColumn, Text::DeckSizeColumn,
                                                   Text::CommentsColumn};
    // A section out of range gets an empty heading.
    return section >= 0 && section < ColumnCount ? m_texts.caption(headings[section]) : QString();
}
