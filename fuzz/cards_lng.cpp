// A language pack's Cards.lng: titles laid out as the shipped sources lay them
// out, written as the pack writer ships them, and read back under every naming
// choice and either language. Each card must get the title its choice names.
#include "core/cards/CardCatalogue.h"
#include "core/cards/CardNumbers.h"
#include "core/files/TextCodec.h"
#include "core/i18n/LanguagePack.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

// The titles of every card under both numberings and both court namings.
struct Titles {
    QStringList card;      // Strength as XI, traditional court names
    QStringList numbered;  // Strength and Justice numbered VIII and XI
    QStringList newAge;    // the court cards' New Age names
};

// The layout: each card's title on its line; Strength and Justice followed by
// their titles under the other numbering; each Ten followed by its suit's court
// cards under their New Age names, the traditional ones being the cards' own.
QString layOut(const Titles &t)
{
    QStringList lines;
    for (int i = 0; i < CardCatalogue::MaxCards; ++i) {
        lines << t.card[i];
        if (i == Card::Strength || i == Card::Justice)
            lines << t.numbered[i];
        if (Card::isTen(i)) {
            for (int k = 1; k <= 4; ++k)
                lines << t.newAge[i + k];
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString source = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    source.remove(QLatin1Char('\r')).remove(QChar(0));
    const QStringList words = source.split(QLatin1Char('\n'));
    // Each title from the input, in turn; a short input names the rest by number.
    int next = 0;
    auto title = [&](const QString &fallback) { return next < words.size() ? words[next++] : fallback; };
    Titles t;
    for (int i = 0; i < CardCatalogue::MaxCards; ++i) {
        t.card << title(QStringLiteral("card %1").arg(i));
        t.numbered << title(QStringLiteral("numbered %1").arg(i));
        t.newAge << title(QStringLiteral("new age %1").arg(i));
    }
    const QByteArray shipped = LanguagePack::packFileBytes(layOut(t));
    for (const char *language : {"English", "Russian"}) {
        const QString text = TextCodec::decode(shipped, QString::fromLatin1(language));
        for (bool strengthIsEleven : {false, true}) {
            for (bool newAge : {false, true}) {
                QStringList titles;
                CardCatalogue::applyCardsLng(titles, text, strengthIsEleven, newAge);
                if (titles.size() != CardCatalogue::MaxCards)
                    __builtin_trap();
                for (int i = 0; i < CardCatalogue::MaxCards; ++i) {
                    const bool renumbered = !strengthIsEleven && (i == Card::Strength || i == Card::Justice);
                    const bool court = i >= Card::MajorArcanaCount && i < Card::ExtraCard
                        && (i - Card::MajorArcanaCount) % Card::SuitSize >= 10;
                    const QString &expected = renumbered ? t.numbered[i] : newAge && court ? t.newAge[i] : t.card[i];
                    if (titles[i] != expected)
                        __builtin_trap();
                }
            }
        }
    }
    return 0;
}
