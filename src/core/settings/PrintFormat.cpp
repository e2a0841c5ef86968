/*
 * Gives each PrintFormat its stored name, file extension and command-line name from a single table
 * indexed by the enum's value. The table's rows must therefore follow the enum's order.
 */
#include "core/settings/PrintFormat.h"

namespace {

struct FormatNames {
    const char *stored;
    const char *extension;
    const char *commandLine;
};
// By PrintFormat.
constexpr FormatNames Names[PrintFormatCount] = {
    {"RTF", ".doc", "doc"}, {"HTML", ".htm", "html"}, {"OO", ".odt", "odt"}, {"PDF", ".pdf", "pdf"}, {"Printer", "", ""},
};

} // namespace

namespace PrintFormats {

const char *storedName(PrintFormat format)
{
    return Names[int(format)].stored;
}

QString extension(PrintFormat format)
{
    return QLatin1String(Names[int(format)].extension);
}

std::optional<PrintFormat> fromCommandLine(const QString &name)
{
    for (int f = 0; f < PrintFormatCount; ++f) {
        // The printer's empty command-line name is skipped, so an empty argument never selects
        // Printer.
        if (*Names[f].commandLine && name == QLatin1String(Names[f].commandLine))
            return PrintFormat(f);
    }
    return std::nullopt;
}

} // namespace PrintFormats
