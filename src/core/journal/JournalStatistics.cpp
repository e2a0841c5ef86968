/*
 * Adds up the cards of a set of journal records into totals, a count per card and per group. The
 * share and ranking methods then read those totals.
 */
#include "core/journal/JournalStatistics.h"

#include "core/cards/CardNumbers.h"

#include <algorithm>

QVector<std::pair<int, int>> JournalStatistics::mostDrawn(int count) const
{
    QVector<std::pair<int, int>> cards;
    for (int card = 0; card < timesDrawn.size(); ++card) {
        if (timesDrawn[card] > 0)
            cards.append({card, timesDrawn[card]});
    }
    // Cards were appended in ascending order, so the stable sort keeps equal counts in card order.
    std::stable_sort(cards.begin(), cards.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    if (cards.size() > count)
        cards.resize(count);
    return cards;
}

double JournalStatistics::reversedShare() const
{
    return cardsDrawn ? double(reversed) / cardsDrawn : 0.0;
}

double JournalStatistics::groupShare(Group group) const
{
    return cardsDrawn ? double(groups[group]) / cardsDrawn : 0.0;
}

JournalStatistics gatherStatistics(const QVector<const JournalRecord *> &records)
{
    JournalStatistics s;
    for (const JournalRecord *r : records) {
        if (r->damaged)
            continue;
        ++s.readings;
        for (qsizetype i = 0; i < r->cards.size(); ++i) {
            const int card = r->cards[i];
            // A card number outside 0 to Card::Count - 1 is skipped and counts toward no total.
            if (card < 0 || card >= Card::Count)
                continue;
            ++s.cardsDrawn;
            ++s.timesDrawn[card];
            if (r->reversed.value(i))
                ++s.reversed;
            // A card below Card::ExtraCard that is not a Major Arcana card goes to its suit, which
            // is Wands plus its offset past the Major Arcana divided by Card::SuitSize.
            // Card::ExtraCard counts as drawn but joins no group, so group shares can add up to
            // less than 1.
            if (card < Card::MajorArcanaCount)
                ++s.groups[JournalStatistics::MajorArcana];
            else if (card < Card::ExtraCard)
                ++s.groups[JournalStatistics::Wands + (card - Card::MajorArcanaCount) / Card::SuitSize];
        }
    }
    return s;
}
