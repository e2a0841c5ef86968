#pragma once

#include <QByteArray>
#include <QString>

// The program's 8-bit files are in the legacy code page of their language
// (windows-1251, windows-1252), so files from older versions still open; text
// that does not fit that code page is written as UTF-8.
namespace TextCodec {

// "windows-1251" for the Cyrillic languages, "windows-1252" for the rest.
QByteArray legacyCodePage(const QString &language);

// Valid UTF-8 is read as UTF-8; anything else in the language's legacy code page.
QString decode(const QByteArray &bytes, const QString &language);

// As decode, but bytes that are plainly Cyrillic text are read as windows-1251
// whatever the interface language: spreads and readings travel between languages.
QString decodeGuess(const QByteArray &bytes, const QString &language);

// The legacy code page when every character fits, else UTF-8.
QByteArray encode(const QString &text, const QString &language);

} // namespace TextCodec
