#include "core/settings/Settings.h"

#include <QSettings>

#include <iterator>
#include <optional>
#include <vector>

namespace {

// A yes/no option: true is spelled `yes`, false `no`, compared without case on
// reading. An option true by default stays true unless the store says `no`; one
// false by default becomes true only when the store says `yes`.
struct FlagKey {
    const char *name;
    bool Settings::*member;
    const char *yes;
    const char *no;
};

const FlagKey flagKeys[] = {
    {"OrvellStyle", &Settings::newAgeCourtNames, "yes", "no"},
    {"keepactual", &Settings::keepNaturalSize, "yes", "no"},
    {"cutdeck", &Settings::cutDeck, "yes", "no"},
    {"cut3piles", &Settings::cutInThreePiles, "yes", "no"},
    {"keepstraight", &Settings::keepReversedUpright, "yes", "no"},
    {"MajorOnly", &Settings::majorArcanaOnly, "YES", "NO"},
    {"UseTips", &Settings::showSpreadTips, "yes", "no"},
    {"Strength11", &Settings::strengthIsEleven, "11", "8"},
    {"drawauto", &Settings::drawAutomatically, "YES", "NO"},
    {"printview", &Settings::printSpreadView, "yes", "no"},
    {"printschema", &Settings::printSchematicView, "yes", "no"},
    {"printbigcards", &Settings::printFullSizeCards, "yes", "no"},
    {"printexpl", &Settings::printExplanations, "yes", "no"},
    {"UseReverse", &Settings::useReversedCards, "yes", "no"},
    {"AskSaveReading", &Settings::askToSaveReading, "yes", "no"},
    {"FitSpread", &Settings::fitSpreadToView, "yes", "no"},
};

struct IntKey {
    const char *name;
    qint32 Settings::*member;
};

// Sizes and colours are read in groups: the first missing or non-integer value
// ends its group, and it and the rest of the group keep their defaults.
const std::vector<std::vector<IntKey>> intGroups = {
    {{"backcolor", &Settings::tableColour}},
    {{"cdwidth", &Settings::cardPictureWidth},
     {"cdheight", &Settings::cardPictureHeight},
     {"fmwidth", &Settings::cardViewWidth},
     {"fmheight", &Settings::cardViewHeight}},
    {{"memowidth", &Settings::explanationWidth}, {"memoheight", &Settings::explanationHeight}},
    {{"curquer", &Settings::querentCard}},
    {{"LibraryWidth", &Settings::cardLibraryWidth}, {"LibraryHeight", &Settings::cardLibraryHeight}},
};

constexpr const char *DeckKey = "DeckName";
constexpr const char *OldDeckKey = "DeskName"; // the misspelt key of early versions
constexpr const char *LanguageKey = "language";
constexpr const char *PrintFormatKey = "printtype";

// A text value: only a real string counts; lists, numbers stored as such or
// binary blobs are treated as missing.
QString readText(const QSettings &store, const char *key)
{
    const QVariant v = store.value(QLatin1String(key));
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return {};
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
        if (ok && n >= INT32_MIN && n <= INT32_MAX)
            return qint32(n);
        return std::nullopt;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        if (ok)
            return n;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

// A deck or a language names a folder below Pics or Langs: a name that would
// lead elsewhere ("../X", "a/b") is none of theirs.
static bool isFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

Settings readSettings(const QSettings &store)
{
    const Settings defaults;
    Settings s;
    QString deck = readText(store, DeckKey);
    if (deck.isEmpty())
        deck = readText(store, OldDeckKey);
    if (isFolderName(deck))
        s.deckName = deck;
    const QString language = readText(store, LanguageKey);
    if (isFolderName(language))
        s.language = language;

    for (const FlagKey &key : flagKeys) {
        const QString text = readText(store, key.name).toUpper();
        s.*key.member = defaults.*key.member ? text != QString::fromLatin1(key.no).toUpper()
                                             : text == QString::fromLatin1(key.yes).toUpper();
    }

    const QString format = readText(store, PrintFormatKey).toUpper();
    s.printFormat = PrintFormat::WordProcessor;
    for (int f = 0; f < PrintFormatCount; ++f) {
        if (format == QString::fromLatin1(PrintFormats::storedName(PrintFormat(f))).toUpper())
            s.printFormat = PrintFormat(f);
    }

    for (const auto &group : intGroups) {
        for (const IntKey &key : group) {
            const auto v = readInt(store, key.name);
            if (!v)
                break;
            s.*key.member = *v;
        }
    }
    return s;
}

void writeSettings(QSettings &store, const Settings &s)
{
    store.setValue(QLatin1String(DeckKey), s.deckName);
    store.setValue(QLatin1String(LanguageKey), s.language);
    for (const FlagKey &key : flagKeys)
        store.setValue(QLatin1String(key.name), QLatin1String(s.*key.member ? key.yes : key.no));
    const int format = int(s.printFormat);
    if (format >= 0 && format < PrintFormatCount)
        store.setValue(QLatin1String(PrintFormatKey), QLatin1String(PrintFormats::storedName(PrintFormat(format))));
    for (const auto &group : intGroups) {
        for (const IntKey &key : group)
            store.setValue(QLatin1String(key.name), s.*key.member);
    }
}

bool statusLabelIsGrey(qint32 tableColour)
{
    const int red = tableColour & 0xFF;
    const int green = (tableColour >> 8) & 0xFF;
    const int blue = (tableColour >> 16) & 0xFF;
    return blue > red && blue > green;
}
