// A language pack's List.lng: the readable source (UTF-8 lines) written as the
// pack writer ships it, read back under either language and looked up. Every
// line must come back as written: a code page the reader takes for another would
// turn the interface into mojibake.
#include "core/files/TextCodec.h"
#include "core/i18n/InterfaceTexts.h"
#include "core/i18n/LanguagePack.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString source = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // A source line holds no line break and no NUL, as a text file's lines do not.
    source.remove(QLatin1Char('\r')).remove(QChar(0));
    QStringList lines = source.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString text;
    for (const QString &line : std::as_const(lines))
        text += line + QLatin1Char('\n');
    const QByteArray shipped = LanguagePack::packFileBytes(text);
    for (const char *language : {"English", "Russian"}) {
        const QStringList read = LanguagePack::splitLines(TextCodec::decode(shipped, QString::fromLatin1(language)));
        if (read != lines)
            __builtin_trap();
        InterfaceTexts texts;
        texts.replace(read);
        for (int n = -1; n < int(Text::TextCount) + 2; ++n)
            (void)texts.caption(Text(n));
    }
    return 0;
}
