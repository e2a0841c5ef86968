/*
 * Builds the report's HTML page as one string and returns it as UTF-8. The head and a bold line
 * carry the spread name, the note follows inside a wrapping PRE, then the spread picture when the
 * report has a spread view, then one table per position with an optional picture cell beside a
 * cell of headings and explanation. Every report text passes through toHtmlEscaped, while picture
 * sources from the callback are inserted as given.
 */
#include "core/output/HtmlReportWriter.h"

QByteArray htmlReport(const ReadingReport &report, const std::function<QString(const QString &)> &pictureSource)
{
    // CRLF ends only the first few lines; everything after the note runs on with no line ends.
    const QString crlf = QStringLiteral("\r\n");
    auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    QString page;
    page += QStringLiteral("<HTML><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                           "<TITLE>")
            + escaped(report.spreadName) + QStringLiteral("</TITLE></head>") + crlf;
    page += QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" text=\"#000000\"><BLOCKQUOTE>") + crlf;
    page += QStringLiteral("<font size=4><b>") + escaped(report.spreadName) + QStringLiteral("&nbsp;&nbsp;</b></font>")
            + crlf;
    // The note's own line breaks kept, its long lines wrapped to the page.
    page += QStringLiteral("<PRE style=\"white-space:pre-wrap\">") + escaped(report.note) + QStringLiteral("</PRE><br>");
    if (report.spreadView) {
        // "1000" is the spread picture's name; an empty source from the callback drops its img.
        const QString source = pictureSource(QStringLiteral("1000"));
        if (!source.isEmpty())
            page += QStringLiteral("<img src=\"") + source + QStringLiteral("\" border=0 alt=\"Spread\"><br>");
    }
    for (int i = 0; i < report.positions.size(); ++i) {
        const ReportPosition &p = report.positions[i];
        page += QStringLiteral("<hr width=100%></p><p>");
        // Card pictures are asked for only with bigCards; otherwise the source stays empty and the
        // table gets neither the picture cell nor the fixed layout.
        const QString source = report.bigCards ? pictureSource(QString::number(i)) : QString();
        // A full-size card takes at most its column, in a browser and on paper alike.
        page += source.isEmpty() ? QStringLiteral("<table width=90% border=0><tr>")
                                 : QStringLiteral("<table width=90% border=0 style=\"table-layout:fixed\"><tr>");
        if (!source.isEmpty())
            page += QStringLiteral("<td align=left valign=top width=35%><img src=\"") + source
                    + QStringLiteral("\" border=0 hspace=20 style=\"max-width:calc(100% - 40px);height:auto\"><br></td>");
        page += QStringLiteral("<td align=left valign=top>");
        page += QStringLiteral("<b>") + escaped(report.positionHeading(i, ReadingReport::NumberSpacing::Blank))
                + QStringLiteral("</b><br>");
        page += QStringLiteral("<b>") + escaped(report.cardHeading(i)) + QStringLiteral("</b><br>");
        // A significator position shows its headings but never its explanation.
        if (report.explanations && !p.significator) {
            // CR becomes a line break, LF a blank: CR LF is "<br> ".
            QString text = escaped(p.explanation);
            // Escaping first keeps the inserted <br> tags from being escaped themselves; "a\r\nb"
            // becomes "a<br> b".
            text.replace(QLatin1Char('\r'), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QLatin1Char(' '));
            page += text;
        }
        page += QStringLiteral("</td></tr></table>");
    }
    page += QStringLiteral("</p></BLOCKQUOTE></BODY></HTML>");
    return page.toUtf8();
}
