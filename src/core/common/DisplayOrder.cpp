/*
 * Sorts names case-insensitively by the locale's collation; ties that differ only by case fall
 * back to code-unit order, so the result is fixed.
 */
#include "core/common/DisplayOrder.h"

#include <QCollator>

#include <algorithm>

QStringList displayOrder(QStringList names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        const int c = collator.compare(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}
