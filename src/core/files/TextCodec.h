#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's 8-bit files (spreads, readings, packs, card texts) hold their
// text in UTF-8 or in a legacy code page, windows-1251 for Cyrillic and
// windows-1252 for Western text, so files from older versions still open. One
// rule decides for a whole file, never per field: valid UTF-8 is UTF-8;
// otherwise the file's words tell Cyrillic from Western, and the language of
// the pack breaks a tie. Writing takes the legacy code page that holds every
// character, whatever the interface language, else UTF-8.
namespace TextCodec {

inline constexpr char Utf8[] = "UTF-8";
inline constexpr char Cyrillic[] = "windows-1251";
inline constexpr char Western[] = "windows-1252";

// The legacy code page of a language's own files: Cyrillic for the Cyrillic languages.
QByteArray legacyCodePage(const QString &language);

// The code page of a file, decided from all of its text.
QByteArray detectCodePage(const QByteArray &allText, const QString &language);
QString decodeWith(const QByteArray &codePage, const QByteArray &bytes);
// detectCodePage and decodeWith in one, for a file that is one text.
QString decode(const QByteArray &bytes, const QString &language);
// Every reading a text may have had: UTF-8 when valid, then both legacy code pages.
QStringList candidateDecodings(const QByteArray &bytes);

// The code page that holds every character of all these texts.
QByteArray codePageFor(const QStringList &texts);
QByteArray encodeWith(const QByteArray &codePage, const QString &text);
QByteArray encode(const QString &text);

} // namespace TextCodec
