#pragma once

#include "core/files/DataFolders.h"
#include "core/output/ReportFiles.h"

#include <QString>

class QSettings;

// sorvel --export html|doc|odt FILE.reading [--out PATH]: the document of a
// saved reading, with the stored print settings, through the same checks as
// Open, without any window. Returns the process's exit code; messages go to
// standard error. Nothing half-done is left behind.
int exportReading(const DataFolders &folders, const QSettings &store, PrintFormat format,
                  const QString &readingPath, const QString &outPath);
