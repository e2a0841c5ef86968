#include "core/output/RtfReportWriter.h"


namespace {

// Text for RTF: its control characters escaped, every other non-ASCII
// character as \uN with "?" for readers that know no Unicode; line ends are
// paragraph breaks.
QByteArray rtfText(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += "\\par\n";
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c >= 0x20 && c < 0x80) {
            out += char(c);
        } else if (c >= 0x20) {
            out += "\\u" + QByteArray::number(qint16(c)) + '?';
        }
    }
    return out;
}

} // namespace

QByteArray rtfDocument(const DocumentFlow &flow, int dotsPerInch)
{
    using Kind = DocumentBlock::Kind;
    // Colour table: 1 black, 2 blue, 3 dark green.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
                     "{\\fonttbl{\\f0\\fswiss " + QByteArray(BodyFont) + ";}}"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green128\\blue0;}\n";
    // The page, in twips (1440 an inch): the reader's paper and margins, as the PDF has them.
    const DocumentPage page = documentPage();
    auto twips = [](qreal millimetres) { return QByteArray::number(qRound(millimetres * 1440 / 25.4)); };
    rtf += "\\paperw" + twips(page.size.width()) + "\\paperh" + twips(page.size.height()) + "\\margl"
           + twips(page.margin) + "\\margr" + twips(page.margin) + "\\margt" + twips(page.margin) + "\\margb"
           + twips(page.margin) + "\n";
    const QSizeF textArea(page.textArea().width() * 1440 / 25.4, page.textArea().height() * 1440 / 25.4);
    for (const DocumentBlock &block : flow.blocks) {
        rtf += "\\pard\\plain\\f0";
        switch (block.kind) {
        case Kind::Title:
            rtf += "\\b\\fs32\\cf2 ";
            break;
        // A heading is never left alone at the foot of a page.
        case Kind::PositionHeading:
            rtf += "\\keepn\\b\\fs24\\cf1 ";
            break;
        case Kind::CardHeading:
            rtf += "\\keepn\\b\\fs24\\cf3 ";
            break;
        case Kind::Explanation:
            rtf += "\\fs20\\cf1 ";
            break;
        case Kind::Picture: {
            const DocumentPicture &picture = flow.pictures[block.picture];
            // Twips: 1440 an inch.
            // Its size by the screen's dots per inch, within the page's text area.
            const QSizeF goal = fittedToPage(QSizeF(qreal(picture.size.width()) * 1440 / dotsPerInch,
                                                    qreal(picture.size.height()) * 1440 / dotsPerInch),
                                             textArea, picture);
            const qint64 wGoal = qint64(goal.width());
            const qint64 hGoal = qint64(goal.height());
            rtf += " {\\pict" + QByteArray(picture.format == "png" ? "\\pngblip" : "\\jpegblip") + "\\picw"
                   + QByteArray::number(picture.size.width()) + "\\pich" + QByteArray::number(picture.size.height())
                   + "\\picwgoal" + QByteArray::number(wGoal) + "\\pichgoal" + QByteArray::number(hGoal) + "\n"
                   + picture.bytes.toHex() + "}";
            break;
        }
        }
        if (block.kind != Kind::Picture)
            rtf += rtfText(block.text);
        for (int k = 0; k < block.breaks; ++k)
            rtf += "\\par\n";
    }
    rtf += "}\n";
    return rtf;
}
