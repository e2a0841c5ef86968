#include "gui/journal/JournalListModel.h"

#include "core/i18n/InterfaceTexts.h"

#include <QBrush>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QSet>

JournalListModel::JournalListModel(const InterfaceTexts &texts, QObject *parent)
    : QAbstractTableModel(parent)
    , m_texts(texts)
{
}

void JournalListModel::setRecords(QVector<JournalRecord> records)
{
    beginResetModel();
    m_records = std::move(records);
    m_byId.clear();
    for (int i = 0; i < m_records.size(); ++i)
        m_byId.insert(m_records[i].id, i);
    m_shown.clear();
    endResetModel();
}

void JournalListModel::merge(QVector<JournalRecord> written, const QVector<qint64> &removed)
{
    QVector<JournalRecord> records;
    records.reserve(m_records.size() + written.size());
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
        const auto i = m_byId.constFind(id);
        if (i != m_byId.constEnd())
            m_shown.append(*i);
    }
    endResetModel();
}

const JournalRecord *JournalListModel::recordAt(int row) const
{
    return row >= 0 && row < m_shown.size() ? &m_records[m_shown[row]] : nullptr;
}

int JournalListModel::rowOf(qint64 id) const
{
    const auto i = m_byId.constFind(id);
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
            return QLocale().toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                + when.time().toString(QStringLiteral("HH:mm"));
        }
        case SpreadColumn:
            return r->spread;
        case DeckSizeColumn:
            return r->damaged && r->deckSize == 0 ? QVariant() : QVariant(r->deckSize);
        case CommentsColumn:
            return r->damaged ? m_texts.caption(Text::DamagedReading) : r->firstCommentLine();
        }
        break;
    case Qt::ToolTipRole:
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
    return section >= 0 && section < ColumnCount ? m_texts.caption(headings[section]) : QString();
}
