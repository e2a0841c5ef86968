#include "core/files/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextCodec {

QByteArray legacyCodePage(const QString &language)
{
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
    if (!utf8.hasError())
        return text;
    QStringDecoder legacy(legacyCodePage(language).constData());
    if (!legacy.isValid())
        return QString::fromLatin1(bytes);
    return legacy(bytes);
}

QString decodeGuess(const QByteArray &bytes, const QString &language)
{
    int high = 0;
    int letters = 0;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0xC0)
            ++high;
        if (b >= 0xC0 || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))
            ++letters;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Western text has a few accented letters among plain ones; Cyrillic has mostly high ones.
    if (letters > 0 && high * 2 > letters)
        return decode(bytes, QStringLiteral("Russian"));
    return decode(bytes, language);
}

QByteArray encode(const QString &text, const QString &language)
{
    QStringEncoder legacy(legacyCodePage(language).constData());
    if (legacy.isValid()) {
        QByteArray bytes = legacy(text);
        if (!legacy.hasError())
            return bytes;
    }
    return text.toUtf8();
}

} // namespace TextCodec
