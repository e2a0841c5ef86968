#pragma once

#include <QString>

// Writes the readable spread sources ("S" x,y,meaning per line, "#" comments)
// as stored spread files, with the program's own writer.
bool writeSpreads(const QString &sourceDir, const QString &targetDir);
