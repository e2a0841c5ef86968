// A stored spread file: parsed, laid out on a narrow and a wide table, written back.
#include "core/common/Random.h"
#include "core/spreads/SpreadFile.h"
#include "core/spreads/SpreadLayout.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *language : {"English", "Russian"}) {
        const auto spread = SpreadFile::parse(bytes, QString::fromLatin1(language));
        if (!spread)
            continue;
        for (int width : {1000, 1280, 1920}) {
            Spread laidOut = *spread;
            SpreadLayout::layOut(laidOut, width);
            for (int i = 0; i < laidOut.positionCount(); ++i)
                (void)laidOut.positionTip(i);
        }
        Random random;
        random.seed(1);
        const auto again = SpreadFile::parse(SpreadFile::write(*spread, false, random), QString::fromLatin1(language));
        if (!again || again->positionCount() != spread->positionCount())
            __builtin_trap(); // what we write, we read back
        for (int i = 0; i < spread->positionCount(); ++i) {
            const SpreadPosition &a = spread->positions[i];
            const SpreadPosition &b = again->positions[i];
            // A meaning is one line of the file: the writer turns line breaks into blanks.
            QString meaning = a.meaning;
            meaning.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (a.x != b.x || a.y != b.y || a.significator != b.significator || meaning != b.meaning)
                __builtin_trap(); // every place, mark and meaning, as it was read
        }
    }
    return 0;
}
