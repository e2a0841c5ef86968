/*
 * Keeps three parallel lists of equal length and order: installed spread names, their spreads, and
 * a readable flag for each. A catalogue is built either from position counts alone or by loading
 * each file. Lookups return null or -1 for an entry that is unknown or unreadable.
 */
#include "core/spreads/SpreadCatalogue.h"

#include "core/files/DataFolders.h"
#include "core/spreads/SpreadFile.h"

SpreadCatalogue::SpreadCatalogue(const QStringList &names, const QVector<int> &positionCounts)
    : m_names(names)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A shorter counts list gives -1 for the extra names, which marks them unreadable; a count
        // of 3 gives three default positions.
        const int count = positionCounts.value(i, -1);
        Spread spread;
        spread.positions.resize(std::max(count, 0));
        m_spreads.append(spread);
        m_readable.append(count >= 0);
    }
}

SpreadCatalogue SpreadCatalogue::load(const DataFolders &folders, const QStringList &names, const QString &language)
{
    SpreadCatalogue catalogue;
    catalogue.m_names = names;
    for (const QString &name : names) {
        Spread spread;
        const bool loaded = SpreadFile::load(folders.spreadFile(name), language, spread) == SpreadFile::LoadResult::Ok;
        catalogue.m_spreads.append(loaded ? spread : Spread());
        catalogue.m_readable.append(loaded);
    }
    return catalogue;
}

const Spread *SpreadCatalogue::spread(int index) const
{
    return index >= 0 && index < m_spreads.size() && m_readable[index] ? &m_spreads[index] : nullptr;
}

int SpreadCatalogue::positionCountOfListed(const QString &name) const
{
    // indexOf gives -1 for an unknown name, which spread() turns into null.
    const Spread *listed = spread(int(m_names.indexOf(name)));
    return listed ? listed->positionCount() : -1;
}
