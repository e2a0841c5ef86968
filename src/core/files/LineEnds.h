#pragma once

#include <QString>

// The program's files end lines with CR LF (a CR alone also ends one); the
// editors work with LF. Both conversions are linear, so a reading with
// megabytes of comments opens at once.
QString toLf(const QString &text);
QString toCrLf(const QString &text);
