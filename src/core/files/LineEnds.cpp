/*
 * Converts line ends between the stored CR LF form and LF, in one pass that copies each character,
 * and makes text cheap to lay out by cutting it at its first NUL and breaking over-long lines.
 */
#include "core/files/LineEnds.h"

QString toLf(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out.append(QLatin1Char('\n'));
            // A CR followed by LF becomes one LF, and a lone CR becomes an LF as well: "a\r\nb\rc"
            // gives "a\nb\nc".
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

QString toCrLf(const QString &text)
{
    QString out;
    // Each LF gains one CR, so the output is exactly this long.
    out.reserve(text.size() + text.count(QLatin1Char('\n')));
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            out.append(QLatin1Char('\r'));
        out.append(c);
    }
    return out;
}

QString displayableText(const QString &text)
{
    QStringView whole(text);
    // Everything from the first NUL on is dropped.
    if (const qsizetype nul = whole.indexOf(QChar(0)); nul >= 0)
        whole = whole.first(nul);
    QString shown;
    shown.reserve(whole.size());
    qsizetype lineStart = 0; // in shown
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const QChar c = whole[i];
        shown += c;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lineStart = shown.size();
            continue;
        }
        if (shown.size() - lineStart < MaxLineLength)
            continue;
        // Break at the last blank of the line's final stretch, else right here.
        const qsizetype blank = shown.lastIndexOf(QLatin1Char(' '));
        // The blank must lie in the last 200 characters of the line and after its start. If the
        // blank is 50 characters back, it becomes the newline and those 49 characters begin the
        // next line. If no blank qualifies, the newline is added after the current character.
        if (blank > shown.size() - 200 && blank > lineStart) {
            shown[blank] = QLatin1Char('\n');
            lineStart = blank + 1;
        } else {
            shown += QLatin1Char('\n');
            lineStart = shown.size();
        }
    }
    return shown;
}
