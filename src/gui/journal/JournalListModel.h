#pragma once

#include "core/journal/JournalRecord.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QHash>

class InterfaceTexts;

// The readings the journal lists: every record read, of which the filter's ids are shown.
class JournalListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, SpreadColumn, DeckSizeColumn, CommentsColumn, ColumnCount };

    // Dates are shown in the form of locale: the interface language's.
    JournalListModel(const InterfaceTexts &texts, const QLocale &locale, QObject *parent = nullptr);

    void setRecords(QVector<JournalRecord> records);
    // What a refresh wrote and removed; show() afterwards lists them.
    void merge(QVector<JournalRecord> written, const QVector<qint64> &removed);
    // Shows these records, in this order; unknown ids are passed over.
    void show(const QVector<qint64> &ids);

    const QVector<JournalRecord> &allRecords() const { return m_records; }
    const JournalRecord *recordAt(int row) const;
    int rowOf(qint64 id) const;
    QVector<const JournalRecord *> shownRecords() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The readings shown stay in this order as the filter changes; newest first to begin with.
    void sort(int column, Qt::SortOrder order) override;

private:
    void arrange();

    const InterfaceTexts &m_texts;
    QLocale m_locale;
    QVector<JournalRecord> m_records;
    QHash<qint64, int> m_byId;
    QVector<int> m_shown; // indices into m_records
    int m_sortColumn = DateColumn;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};
