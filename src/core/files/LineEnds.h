#pragma once

#include <QString>

// The program's files end lines with CR LF (a CR alone also ends one); the
// editors work with LF. Both conversions are linear, so a reading with
// megabytes of comments opens at once.
QString toLf(const QString &text);
QString toCrLf(const QString &text);

// A text as it is shown or printed: it ends at its first NUL, and a line longer
// than any real text (MaxLineLength characters) is broken, at a blank where one
// is near, so that no file within the caps takes long to lay out.
inline constexpr qsizetype MaxLineLength = 10000;
QString displayableText(const QString &text);
