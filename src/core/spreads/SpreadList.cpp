/*
 * Puts spread names in list order and can then regroup an ordered list so that names in the
 * interface's script lead. Both work on copies and return new lists; interfaceLanguageFirst keeps
 * the order it is given within each of its two groups.
 */
#include "core/spreads/SpreadList.h"

#include "core/common/DisplayOrder.h"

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
        {QStringLiteral("Seven-Card Ellipse"), QString::fromUtf8("Арка из семи карт")},
        {QStringLiteral("Relationship"), QString::fromUtf8("Отношения")},
        {QStringLiteral("Question"), QString::fromUtf8("Вопрос")},
    };
    // Pairs are taken in table order and every copy of a name is moved, so {"Question", "Alpha",
    // "Relationship"} gives "Relationship", "Question", then displayOrder of {"Alpha"}.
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
    ordered.append(displayOrder(rest));
    return ordered;
}

namespace {

// Gives the script of the first character that is a letter, passing over digits, spaces and
// punctuation, or Script_Unknown when there is no letter at all.
QChar::Script firstLetterScript(const QString &text)
{
    for (const QChar c : text) {
        if (c.isLetter())
            return c.script();
    }
    return QChar::Script_Unknown;
}

} // namespace

QStringList interfaceLanguageFirst(const QStringList &ordered, const QString &interfaceSample)
{
    const QChar::Script wanted = firstLetterScript(interfaceSample);
    if (wanted == QChar::Script_Unknown)
        return ordered;
    QStringList first;
    QStringList rest;
    for (const QString &name : ordered) {
        const QChar::Script script = firstLetterScript(name);
        (script == wanted || script == QChar::Script_Unknown ? first : rest).append(name);
    }
    return first + rest;
}
