#pragma once

#include "core/spreads/Spread.h"

#include <QStringList>
#include <QVector>

class DataFolders;

// The installed spreads, read once: a reading file does not say where its
// position lines end and its comments begin, so its reader needs them.
class SpreadCatalogue {
public:
    SpreadCatalogue() = default;
    // Spreads known only by their position counts (-1: not readable).
    SpreadCatalogue(const QStringList &names, const QVector<int> &positionCounts);

    // The listed spreads as their files say; a spread that does not load counts as not readable.
    static SpreadCatalogue load(const DataFolders &folders, const QStringList &names, const QString &language);

    const QStringList &names() const { return m_names; }
    // The spread at an index of names(), or null when its file is not readable.
    const Spread *spread(int index) const;
    // The count for a name as the journal shows it, or -1.
    int positionCountOfListed(const QString &name) const;

private:
    QStringList m_names;
    QVector<Spread> m_spreads;
    QVector<bool> m_readable;
};
