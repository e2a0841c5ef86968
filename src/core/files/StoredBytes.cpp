/*
 * Inverts stored bytes, keeping 0x00 and 0xFF as they are. Also draws the filler bytes for stored
 * spread lines.
 */
#include "core/files/StoredBytes.h"

#include "core/common/Random.h"

QByteArray invertStoredBytes(QByteArray bytes)
{
    for (char &c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // 'A', 0x41, becomes 0xBE. Because NUL stays NUL, readBlocks can still cut at it after
        // inversion.
        if (b != 0x00 && b != 0xFF)
            c = char(b ^ 0xFF);
    }
    return bytes;
}

QByteArray fillerBytes(Random &random)
{
    QByteArray filler(FillerSize, '\0');
    for (char &c : filler) {
        int b;
        do {
            b = random(256);
        } while (b == 0x00 || b == 0x0A || b == 0x0D || b == 0x2C);
        c = char(b);
    }
    return filler;
}
