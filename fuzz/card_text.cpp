// A card's explanation file as the card view reads it, and what saving it writes.
#include "core/cards/CardText.h"
#include "core/files/TextCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *language : {"English", "Russian"}) {
        const QString lang = QString::fromLatin1(language);
        const QString edited = textForEditing(TextCodec::decode(bytes, lang));
        // Saved unchanged, the text opens again as it was, under either pack.
        const QByteArray saved = textForFile(edited);
        for (const char *reader : {"English", "Russian"}) {
            if (textForEditing(TextCodec::decode(saved, QString::fromLatin1(reader))) != edited)
                __builtin_trap();
        }
    }
    return 0;
}
