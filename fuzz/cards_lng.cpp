// A language pack's Cards.lng under every naming choice.
#include "core/cards/CardCatalogue.h"
#include "core/files/TextCodec.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = TextCodec::decode(bytes, QStringLiteral("Russian"));
    for (bool strengthIsEleven : {false, true}) {
        for (bool newAge : {false, true}) {
            QStringList titles(CardCatalogue::MaxCards, QString());
            CardCatalogue::applyCardsLng(titles, text, strengthIsEleven, newAge);
            if (titles.size() != CardCatalogue::MaxCards)
                __builtin_trap();
        }
    }
    return 0;
}
