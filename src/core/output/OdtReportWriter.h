#pragma once

#include "core/output/DocumentFlow.h"

#include <QString>

// The office-suite document: OpenDocument text written with libzip, "mimetype"
// first and stored, the manifest listing every part, the pictures embedded in
// Pictures/ (never linked: the scratch folder is emptied at close). Formats:
// the title 16 pt bold blue, headings 12 pt bold black, card headings 12 pt
// bold green (0x007800), explanations 10 pt normal black.
// Written whole or not at all; false when the file could not be written.
bool writeOdtDocument(const QString &path, const DocumentFlow &flow, int dotsPerInch);
