/*
 * Builds the card library's entries and searches them. entries lists the deck's cards in display
 * order, each with its title, both explanations and a folded copy of all three. fold removes
 * accents and case. searchWords folds what was typed the same way, and matches requires every word
 * to occur somewhere in an entry's folded text. After an explanation is edited, refold must run
 * again for search to see the change.
 */
#include "core/session/CardLibrary.h"

#include "core/cards/CardCatalogue.h"
#include "core/cards/CardText.h"
#include "core/session/Session.h"

namespace CardLibrary {

Group groupOf(int card)
{
    if (card < Card::MajorArcanaCount)
        return Group::MajorArcana;
    if (card >= Card::ExtraCard)
        return Group::ExtraCard;
    // The first card after the Major Arcana gives 1 + 0, Wands; each SuitSize cards later gives
    // the next suit in the enum's order.
    return Group(1 + (card - Card::MajorArcanaCount) / Card::SuitSize);
}

QString fold(const QString &text)
{
    // Decomposed, a letter's accents are marks of their own: dropped, as the
    // full-text index drops them (й, ё and é included).
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    // For example, "Café" decomposes to "Cafe" plus a combining acute accent, which is dropped,
    // and case folding then gives "cafe".
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

void refold(Entry &entry)
{
    // The newlines keep a word from matching across the end of one text and the start of the next,
    // as "a" + "b" would.
    entry.folded = fold(entry.title + QLatin1Char('\n') + entry.upright + QLatin1Char('\n') + entry.reversed);
}

QVector<Entry> entries(const Session &session)
{
    const Settings &st = session.settings;
    const int standard = Card::StandardCount;
    QVector<int> cards;
    for (int place = 0; place < standard; ++place)
        cards.append(CardCatalogue::cardAtDisplayPlace(place, st.strengthIsEleven));
    if (session.hasExtraCard)
        cards.append(Card::ExtraCard);
    QVector<Entry> list;
    list.reserve(cards.size());
    for (int card : std::as_const(cards)) {
        Entry e;
        e.card = card;
        e.group = groupOf(card);
        e.title = session.cardTitles.value(card);
        e.upright = textForEditing(
            CardCatalogue::explanationText(session.folders, st.deckName, st.language, card, false));
        e.reversed = textForEditing(
            CardCatalogue::explanationText(session.folders, st.deckName, st.language, card, true));
        refold(e);
        list.append(std::move(e));
    }
    return list;
}

QStringList searchWords(const QString &typed)
{
    // Splits on spaces only and drops empty pieces, so runs of spaces give no empty words.
    return fold(typed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool matches(const Entry &entry, const QStringList &words)
{
    // An empty word list matches every entry.
    for (const QString &w : words) {
        if (!entry.folded.contains(w))
            return false;
    }
    return true;
}

} // namespace CardLibrary
