// The record the spread-editor plugin is handed, as a program of any version
// builds it: the plugin reads nothing past the size the record declares.
#include "core/spreads/SpreadEditorRecord.h"

#include <QByteArrayList>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // A newer program's record may be longer than ours.
    const size_t declared = std::max<size_t>(sizeof(uint32_t),
                                             (size_t(data[0]) | size_t(data[1]) << 8) % (sizeof(SorvelSpreadEditorRecordA) + 64));
    const QByteArrayList strings = QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2)).split('\0');
    qsizetype next = 0;
    auto nextText = [&]() -> const char * { return next < strings.size() ? strings.at(next++).constData() : nullptr; };

    SorvelSpreadEditorRecordA full {};
    full.size = uint32_t(declared);
    full.version = 2;
    full.spreadName = nextText();
    full.baseDir = nextText();
    for (const char *&t : full.texts)
        t = nextText();
    for (const char *&t : full.moreTexts)
        t = nextText();
    for (const char *&t : full.textsV2)
        t = nextText();
    full.viewWidth = -1;
    full.viewHeight = 1 << 30;

    // Exactly as many bytes as declared, so that a read past them is caught.
    std::vector<unsigned char> bytes(declared);
    std::memcpy(bytes.data(), &full, std::min(declared, sizeof full));
    const auto *record = reinterpret_cast<const SorvelSpreadEditorRecordA *>(bytes.data());
    if (SpreadEditorRecordReader::usable(record)) {
        const SpreadEditorTexts texts = SpreadEditorRecordReader::textsOf(*record);
        const SpreadEditorSetup setup = SpreadEditorRecordReader::setupOf(*record);
        if (texts.save.isEmpty() || setup.viewSize.width() < 100)
            __builtin_trap();
    }
    const auto *older = reinterpret_cast<const SorvelSpreadEditorRecord *>(bytes.data());
    if (SpreadEditorRecordReader::usable(older))
        (void)SpreadEditorRecordReader::setupOf(*older);
    return 0;
}
