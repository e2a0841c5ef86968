#pragma once

#include "core/output/DocumentFlow.h"

#include <QByteArray>

// The word-processor document: RTF, which word processors (LibreOffice among
// them) open under the ".doc" name the print command gives it. Pictures are
// embedded (PNG and JPEG). Formats of the blocks: the title bold 16 pt blue, position
// headings bold 12 pt black, card headings bold 12 pt dark green (0x008000),
// explanations 10 pt black.
QByteArray rtfDocument(const DocumentFlow &flow, int dotsPerInch);
