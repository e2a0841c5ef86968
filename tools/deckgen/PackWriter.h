#pragma once

#include <QString>

// Turns the readable pack sources (UTF-8, LF) into the shipped files: CR LF, in
// the legacy code page that holds the text (see TextCodec).
bool writePacks(const QString &sourceDir, const QString &targetDir);
// Copies a deck's own texts the same way.
bool writeDeckTexts(const QString &sourceDir, const QString &targetDir);
