#include "core/files/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace TextCodec {

namespace {

// Every code page of ours reads ASCII alike, and most of a file is ASCII.
bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isValidUtf8(const QByteArray &bytes)
{
    if (isAscii(bytes))
        return true;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

bool isAsciiLetter(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// A letter of either legacy code page: Cyrillic А–я, Ё, ё in windows-1251,
// accented Latin letters in windows-1252.
bool isHighLetter(unsigned char b)
{
    return b >= 0xC0 || b == 0xA8 || b == 0xB8;
}

// Western words mix accented letters with plain ones ("Café", "Été"); Cyrillic
// words hold high letters only. Words of one letter say nothing.
int cyrillicLead(const QByteArray &bytes)
{
    int cyrillic = 0;
    int western = 0;
    int plain = 0;
    int high = 0;
    auto endWord = [&] {
        if (high > 0 && plain > 0)
            ++western;
        else if (high >= 2)
            ++cyrillic;
        plain = high = 0;
    };
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (isAsciiLetter(b))
            ++plain;
        else if (isHighLetter(b))
            ++high;
        else
            endWord();
    }
    endWord();
    return cyrillic - western;
}

bool hasCyrillic(const QString &text)
{
    for (QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

bool holds(const char *codePage, const QString &text)
{
    QStringEncoder encoder(codePage);
    const QByteArray bytes = encoder(text);
    return encoder.isValid() && !encoder.hasError();
}

} // namespace

QByteArray legacyCodePage(const QString &language)
{
    static const char *const cyrillic[] = {"russian", "ukrainian", "belarusian", "bulgarian", "serbian"};
    const QString lower = language.toLower();
    for (const char *name : cyrillic) {
        if (lower == QLatin1String(name))
            return Cyrillic;
    }
    return Western;
}

QByteArray detectCodePage(const QByteArray &allText, const QString &language)
{
    if (isValidUtf8(allText))
        return Utf8;
    const int lead = cyrillicLead(allText);
    if (lead > 0)
        return Cyrillic;
    if (lead < 0)
        return Western;
    return legacyCodePage(language);
}

QString decodeWith(const QByteArray &codePage, const QByteArray &bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(codePage.constData());
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder(bytes);
}

QString decode(const QByteArray &bytes, const QString &language)
{
    return decodeWith(detectCodePage(bytes, language), bytes);
}

QStringList candidateDecodings(const QByteArray &bytes)
{
    if (isAscii(bytes))
        return {QString::fromLatin1(bytes)};
    QStringList candidates;
    if (isValidUtf8(bytes))
        candidates.append(QString::fromUtf8(bytes));
    for (const char *codePage : {Cyrillic, Western}) {
        const QString text = decodeWith(codePage, bytes);
        if (!candidates.contains(text))
            candidates.append(text);
    }
    return candidates;
}

QByteArray codePageFor(const QStringList &texts)
{
    const QString all = texts.join(QLatin1Char('\n'));
    const char *legacy = hasCyrillic(all) ? Cyrillic : Western;
    if (!holds(legacy, all))
        return Utf8;
    // The file may be read under any pack: a legacy page whose bytes the
    // reader would take for another one ("\xc0\xc0", "\xc3\xa9") gets UTF-8.
    const QByteArray bytes = encodeWith(legacy, all);
    if (isAscii(bytes))
        return legacy;
    for (const char *language : {"Russian", "English"}) {
        if (detectCodePage(bytes, QLatin1String(language)) != legacy)
            return Utf8;
    }
    return legacy;
}

QByteArray encodeWith(const QByteArray &codePage, const QString &text)
{
    if (codePage == Utf8)
        return text.toUtf8();
    QStringEncoder encoder(codePage.constData());
    if (!encoder.isValid())
        return text.toUtf8();
    return encoder(text);
}

QByteArray encode(const QString &text)
{
    return encodeWith(codePageFor({text}), text);
}

} // namespace TextCodec
