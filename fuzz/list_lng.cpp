// A language pack's List.lng: decoded, split into its texts, looked up.
#include "core/files/TextCodec.h"
#include "core/i18n/InterfaceTexts.h"
#include "core/i18n/LanguagePack.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *language : {"English", "Russian"}) {
        InterfaceTexts texts;
        texts.replace(LanguagePack::splitLines(TextCodec::decode(bytes, QString::fromLatin1(language))));
        for (int n = -1; n < 150; ++n)
            (void)texts.caption(Text(n));
    }
    return 0;
}
