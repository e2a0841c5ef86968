/*
 * Reads and writes the program's options in a QSettings store, and falls back to the defaults of
 * Settings for any value of the wrong type. Flags are text compared in upper case against YES or
 * NO. Integers go through readInt, which accepts native integers that fit in 32 bits as well as
 * numeric strings. The size values are read in groups by readGroup, which may set a group only in
 * part. writeSettings stores the keys readSettings reads, using DeckName rather than DeskName, and
 * writes flags in words that read back as the same values.
 */
#include "Settings.h"

#include <QSettings>
#include <optional>

namespace {

// A text value: only a real string counts; lists, numbers stored as such or
// binary blobs are treated as missing.
QString readText(const QSettings &store, const QString &key)
{
    const QVariant v = store.value(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    // A value stored as a byte array (@ByteArray in an INI file) is taken as UTF-8 text.
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return {};
}

bool flagDefaultFalse(const QSettings &store, const char *key, const char *literal = "YES")
{
    // "yes", "Yes" and "YES" all give true; anything else, including a missing key, gives false.
    return readText(store, QLatin1String(key)).toUpper() == QLatin1String(literal);
}

bool flagDefaultTrue(const QSettings &store, const char *key)
{
    // Only "no" in some case gives false; a missing, empty or unexpected value gives true.
    return readText(store, QLatin1String(key)).toUpper() != QLatin1String("NO");
}

std::optional<qint32> readInt(const QSettings &store, const char *key)
{
    const QVariant v = store.value(QLatin1String(key));
    switch (v.typeId()) {
    case QMetaType::Int:
        return v.toInt();
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        // A 64-bit or unsigned value outside qint32, such as 4294967296, counts as missing instead
        // of being truncated.
        if (ok && n >= INT32_MIN && n <= INT32_MAX)
            return qint32(n);
        return std::nullopt;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        // Spaces around the number are ignored, so " 42 " reads as 42, while "42px", "0x10" or an
        // empty text counts as missing.
        const int n = v.toString().trimmed().toInt(&ok);
        if (ok)
            return n;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Values of a group are read in order; the first missing or non-integer value
// ends the group and it and the rest keep their defaults.
void readGroup(const QSettings &store, std::initializer_list<std::pair<const char *, qint32 *>> group)
{
    // Example: with cdwidth=300 and cdheight missing, cdWidth becomes 300, while cdHeight, fmWidth
    // and fmHeight keep 290, 532 and 479.
    for (const auto &[key, target] : group) {
        const auto v = readInt(store, key);
        if (!v)
            return;
        *target = *v;
    }
}

const char *yesNo(bool b) { return b ? "yes" : "no"; }

} // namespace

Settings readSettings(const QSettings &store)
{
    Settings s;
    QString deck = readText(store, QStringLiteral("DeckName"));
    // DeskName is read only when DeckName gives no text, so DeckName wins when both are present.
    if (deck.isEmpty())
        deck = readText(store, QStringLiteral("DeskName"));
    if (!deck.isEmpty())
        s.deckName = deck;
    const QString lang = readText(store, QStringLiteral("language"));
    if (!lang.isEmpty())
        s.language = lang;
    s.orvellStyle = flagDefaultFalse(store, "OrvellStyle");
    s.keepActual = flagDefaultTrue(store, "keepactual");
    s.cutDeck = flagDefaultTrue(store, "cutdeck");
    s.cut3Piles = flagDefaultFalse(store, "cut3piles");
    s.keepStraight = flagDefaultFalse(store, "keepstraight");
    s.majorOnly = flagDefaultFalse(store, "MajorOnly");
    s.useTips = flagDefaultTrue(store, "UseTips");
    // True only for the exact text "11", with no spaces; writeSettings stores "11" or "8".
    s.strength11 = readText(store, QStringLiteral("Strength11")) == QLatin1String("11");
    // Any other value, including "RTF" or a missing key, gives 0.
    const QString printType = readText(store, QStringLiteral("printtype")).toUpper();
    if (printType == QLatin1String("HTML"))
        s.printType = 1;
    else if (printType == QLatin1String("OO"))
        s.printType = 2;
    else
        s.printType = 0;
    s.drawAuto = flagDefaultFalse(store, "drawauto");
    s.printView = flagDefaultTrue(store, "printview");
    s.printSchema = flagDefaultFalse(store, "printschema");
    s.printBigCards = flagDefaultFalse(store, "printbigcards");
    s.printExpl = flagDefaultTrue(store, "printexpl");
    s.useReverse = flagDefaultFalse(store, "UseReverse");

    // backcolor and curquer are groups of one key, so each is set or kept on its own; the four
    // window sizes are read in order and stop at the first bad value.
    readGroup(store, {{"backcolor", &s.backColor}});
    readGroup(store, {{"cdwidth", &s.cdWidth}, {"cdheight", &s.cdHeight},
                      {"fmwidth", &s.fmWidth}, {"fmheight", &s.fmHeight}});
    readGroup(store, {{"memowidth", &s.memoWidth}, {"memoheight", &s.memoHeight}});
    readGroup(store, {{"curquer", &s.curQuer}});
    return s;
}

void writeSettings(QSettings &store, const Settings &s)
{
    store.setValue(QStringLiteral("DeckName"), s.deckName);
    store.setValue(QStringLiteral("language"), s.language);
    store.setValue(QStringLiteral("backcolor"), s.backColor);
    store.setValue(QStringLiteral("cdwidth"), s.cdWidth);
    store.setValue(QStringLiteral("cdheight"), s.cdHeight);
    store.setValue(QStringLiteral("fmwidth"), s.fmWidth);
    store.setValue(QStringLiteral("fmheight"), s.fmHeight);
    store.setValue(QStringLiteral("memowidth"), s.memoWidth);
    store.setValue(QStringLiteral("memoheight"), s.memoHeight);
    store.setValue(QStringLiteral("curquer"), s.curQuer);
    store.setValue(QStringLiteral("Strength11"), s.strength11 ? "11" : "8");
    store.setValue(QStringLiteral("OrvellStyle"), yesNo(s.orvellStyle));
    store.setValue(QStringLiteral("keepactual"), yesNo(s.keepActual));
    store.setValue(QStringLiteral("cut3piles"), yesNo(s.cut3Piles));
    store.setValue(QStringLiteral("cutdeck"), yesNo(s.cutDeck));
    store.setValue(QStringLiteral("keepstraight"), yesNo(s.keepStraight));
    store.setValue(QStringLiteral("UseTips"), yesNo(s.useTips));
    // MajorOnly and drawauto are written in upper case and the other flags in lower case; the
    // readers upper-case before comparing, so both forms read back alike.
    store.setValue(QStringLiteral("MajorOnly"), s.majorOnly ? "YES" : "NO");
    store.setValue(QStringLiteral("drawauto"), s.drawAuto ? "YES" : "NO");
    // A printType outside 0 to 2 writes no key, and the store keeps whatever printtype it already
    // held.
    switch (s.printType) {
    case 0: store.setValue(QStringLiteral("printtype"), "RTF"); break;
    case 1: store.setValue(QStringLiteral("printtype"), "HTML"); break;
    case 2: store.setValue(QStringLiteral("printtype"), "OO"); break;
    default: break;
    }
    store.setValue(QStringLiteral("printview"), yesNo(s.printView));
    store.setValue(QStringLiteral("printschema"), yesNo(s.printSchema));
    store.setValue(QStringLiteral("printbigcards"), yesNo(s.printBigCards));
    store.setValue(QStringLiteral("printexpl"), yesNo(s.printExpl));
    store.setValue(QStringLiteral("UseReverse"), yesNo(s.useReverse));
}

bool statusLabelIsGrey(qint32 backColor)
{
    // The red byte is the lowest: 0xFF0000 (pure blue) gives grey, and 0x0000FF (pure red) does
    // not. The top byte is ignored.
    const int red = backColor & 0xFF;
    const int green = (backColor >> 8) & 0xFF;
    const int blue = (backColor >> 16) & 0xFF;
    return blue > red && blue > green;
}
