/*
 * Turns pack and reading texts into strings and back: decoding tries UTF-8 first, and encoding
 * tries a legacy code page chosen by language name.
 */
#include "TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextCodec {

QByteArray legacyCodePage(const QString &language)
{
    // Matching ignores case; any other language gets windows-1252.
    static const char *const cyrillic[] = {"russian", "ukrainian", "belarusian", "bulgarian", "serbian"};
    const QString lower = language.toLower();
    for (const char *name : cyrillic) {
        if (lower == QLatin1String(name))
            return "windows-1251";
    }
    return "windows-1252";
}

QString decode(const QByteArray &bytes, const QString &language)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // Bytes that aren't valid UTF-8 are decoded again from the start with the legacy page, and
    // Latin-1 is used if that codec is unavailable.
    if (!utf8.hasError())
        return text;
    QStringDecoder legacy(legacyCodePage(language).constData());
    if (!legacy.isValid())
        return QString::fromLatin1(bytes);
    return legacy(bytes);
}

QByteArray encode(const QString &text, const QString &language)
{
    QStringEncoder legacy(legacyCodePage(language).constData());
    if (legacy.isValid()) {
        QByteArray bytes = legacy(text);
        // Text the page can't represent is written as UTF-8 instead, which decode reads back
        // first.
        if (!legacy.hasError())
            return bytes;
    }
    return text.toUtf8();
}

} // namespace TextCodec
