#pragma once

#include <QString>

#include <optional>

// What Print writes: a document of one of four formats, or pages for the printer.
// The settings store each by its name; the command line names the file formats.
enum class PrintFormat { WordProcessor, Html, OfficeSuite, Pdf, Printer };
inline constexpr int PrintFormatCount = 5;

namespace PrintFormats {

// "RTF", "HTML", "OO", "PDF", "Printer": the names the settings file holds.
const char *storedName(PrintFormat format);
// ".doc", ".htm", ".odt", ".pdf"; empty for the printer.
QString extension(PrintFormat format);
// The format a command line names: "doc", "html", "odt" or "pdf".
std::optional<PrintFormat> fromCommandLine(const QString &name);

} // namespace PrintFormats
