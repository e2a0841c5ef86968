/*
 * Returns "report" plus the low 32 bits of the millisecond clock, read as a signed number. The
 * static last value forces each name in a run past the previous one, unless the clock has moved
 * 2^31 ticks back.
 */
#include "core/output/ReportName.h"

#include <QDateTime>

#include <cstdint>

QString uniqueReportName()
{
    static std::int64_t last = INT64_MIN;
    std::int64_t tick = std::int32_t(std::uint32_t(QDateTime::currentMSecsSinceEpoch()));
    // The first call always passes because last starts at INT64_MIN. A tick at or behind last, but
    // within 2^31 of it, becomes last + 1.
    if (tick <= last && last - tick < (std::int64_t(1) << 31))
        tick = last + 1;
    last = tick;
    return QStringLiteral("report") + QString::number(std::int32_t(std::uint32_t(tick)));
}
