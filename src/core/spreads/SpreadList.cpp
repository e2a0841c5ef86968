#include "core/spreads/SpreadList.h"

#include <QCollator>

#include <algorithm>
#include <utility>

QStringList orderSpreadNames(const QStringList &names)
{
    QStringList rest;
    for (const QString &n : names) {
        if (!n.isEmpty() && n != QLatin1String(" "))
            rest.append(n);
    }
    QStringList ordered;
    const std::pair<QString, QString> leading[] = {
        {QStringLiteral("Seven Cards Ellipse"), QString::fromUtf8("Семикарточный эллипс")},
        {QStringLiteral("Relationship"), QString::fromUtf8("Отношения")},
        {QStringLiteral("Question"), QString::fromUtf8("Вопрос")},
    };
    for (const auto &[english, russian] : leading) {
        for (auto it = rest.begin(); it != rest.end();) {
            if (*it == english || *it == russian) {
                ordered.append(*it);
                it = rest.erase(it);
            } else {
                ++it;
            }
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rest.begin(), rest.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    ordered.append(rest);
    return ordered;
}
