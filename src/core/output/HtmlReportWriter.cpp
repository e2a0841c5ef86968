#include "core/output/HtmlReportWriter.h"

QByteArray htmlReport(const ReadingReport &report, const std::function<QString(const QString &)> &pictureSource)
{
    const QString crlf = QStringLiteral("\r\n");
    auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    QString page;
    page += QStringLiteral("<HTML><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                           "<TITLE>")
            + escaped(report.spreadName) + QStringLiteral("</TITLE></head>") + crlf;
    page += QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" text=\"#000000\"><BLOCKQUOTE>") + crlf;
    page += QStringLiteral("<font size=4><b>") + escaped(report.spreadName) + QStringLiteral("&nbsp;&nbsp;</b></font>")
            + crlf;
    page += QStringLiteral("<PRE>") + report.note + QStringLiteral("</PRE><br>");
    if (report.spreadView)
        page += QStringLiteral("<img src=\"") + pictureSource(QStringLiteral("1000"))
                + QStringLiteral("\" border=0 alt=\"Spread\"><br>");
    for (int i = 0; i < report.positions.size(); ++i) {
        const ReportPosition &p = report.positions[i];
        page += QStringLiteral("<hr width=100%></p><p>");
        page += QStringLiteral("<table width=90% border=0><tr>");
        if (report.bigCards)
            page += QStringLiteral("<td align=left valign=top width=10%><img src=\"") + pictureSource(QString::number(i))
                    + QStringLiteral("\" border=0 hspace=20><br></td>");
        page += QStringLiteral("<td align=left valign=top width=90%>");
        page += QStringLiteral("<b>") + escaped(report.positionHeading(i, ReadingReport::NumberSpacing::Blank))
                + QStringLiteral("</b><br>");
        page += QStringLiteral("<b>") + escaped(report.cardHeading(i)) + QStringLiteral("</b><br>");
        if (report.explanations && !p.significator) {
            // CR becomes a line break, LF a blank: CR LF is "<br> ".
            QString text = escaped(p.explanation);
            text.replace(QLatin1Char('\r'), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QLatin1Char(' '));
            page += text;
        }
        page += QStringLiteral("</td></tr></table>");
    }
    page += QStringLiteral("</p></BLOCKQUOTE></BODY></HTML>");
    return page.toUtf8();
}
