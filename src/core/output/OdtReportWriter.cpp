/*
 * Writes an OpenDocument text file from a DocumentFlow. contentXml, stylesXml and manifestXml each
 * build one XML part in a byte array with QXmlStreamWriter; the paragraph style names from styleOf
 * tie the content to the styles, and partName ties each picture's href to its manifest entry and
 * archive path. writeOdtDocument gathers those parts with the mimetype and the picture bytes, zips
 * them into a libzip memory buffer and hands the finished archive to FileIO::writeWholeFile.
 */
#include "core/output/OdtReportWriter.h"

#include "core/files/FileIO.h"


#include <QFile>
#include <QScopeGuard>
#include <QXmlStreamWriter>

#include <zip.h>

namespace {

// The OpenDocument namespace URIs; declare binds them to their usual prefixes.
const QString OfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString StyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString TextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString DrawNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString FoNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString SvgNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString XlinkNs = QStringLiteral("http://www.w3.org/1999/xlink");
const QString ManifestNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

// Must run before the root element is started, so the prefixes are declared on it and shared by
// every element below; the manifest binds only its own namespace.
void declare(QXmlStreamWriter &xml)
{
    xml.writeNamespace(OfficeNs, QStringLiteral("office"));
    xml.writeNamespace(StyleNs, QStringLiteral("style"));
    xml.writeNamespace(TextNs, QStringLiteral("text"));
    xml.writeNamespace(DrawNs, QStringLiteral("draw"));
    xml.writeNamespace(FoNs, QStringLiteral("fo"));
    xml.writeNamespace(SvgNs, QStringLiteral("svg"));
    xml.writeNamespace(XlinkNs, QStringLiteral("xlink"));
}

struct BlockStyle {
    const char *name;
    const char *colour;
    const char *size;
    const char *weight;
};

// Explanation and Picture share the explanation style, so a picture's paragraph and the breaks
// after it are explanation paragraphs.
BlockStyle styleOf(DocumentBlock::Kind kind)
{
    switch (kind) {
    case DocumentBlock::Kind::Title:
        return {"SorvelTitle", "#0000ff", "16pt", "bold"};
    case DocumentBlock::Kind::PositionHeading:
        return {"SorvelPosition", "#000000", "12pt", "bold"};
    case DocumentBlock::Kind::CardHeading:
        return {"SorvelCard", "#007800", "12pt", "bold"};
    case DocumentBlock::Kind::Explanation:
    case DocumentBlock::Kind::Picture:
        break;
    }
    return {"SorvelExplanation", "#000000", "10pt", "normal"};
}

// Declares the four named paragraph styles, then a page layout from documentPage bound to the
// master page "Standard".
QByteArray stylesXml()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    declare(xml);
    xml.writeStartElement(OfficeNs, QStringLiteral("document-styles"));
    xml.writeAttribute(OfficeNs, QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeStartElement(OfficeNs, QStringLiteral("styles"));
    // Picture is left out: it has no style of its own.
    for (auto kind : {DocumentBlock::Kind::Title, DocumentBlock::Kind::PositionHeading, DocumentBlock::Kind::CardHeading,
                      DocumentBlock::Kind::Explanation}) {
        const BlockStyle s = styleOf(kind);
        xml.writeStartElement(StyleNs, QStringLiteral("style"));
        xml.writeAttribute(StyleNs, QStringLiteral("name"), QLatin1String(s.name));
        xml.writeAttribute(StyleNs, QStringLiteral("family"), QStringLiteral("paragraph"));
        // A heading is never left alone at the foot of a page.
        if (kind != DocumentBlock::Kind::Explanation) {
            xml.writeEmptyElement(StyleNs, QStringLiteral("paragraph-properties"));
            xml.writeAttribute(FoNs, QStringLiteral("keep-with-next"), QStringLiteral("always"));
        }
        xml.writeEmptyElement(StyleNs, QStringLiteral("text-properties"));
        xml.writeAttribute(FoNs, QStringLiteral("font-family"), QLatin1String(BodyFont));
        xml.writeAttribute(FoNs, QStringLiteral("color"), QLatin1String(s.colour));
        xml.writeAttribute(FoNs, QStringLiteral("font-size"), QLatin1String(s.size));
        xml.writeAttribute(FoNs, QStringLiteral("font-weight"), QLatin1String(s.weight));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    // The reader's paper and margins, as the PDF has them.
    const DocumentPage page = documentPage();
    // One decimal place: 210 mm is written "210.0mm".
    auto mm = [](qreal millimetres) { return QString::number(millimetres, 'f', 1) + QStringLiteral("mm"); };
    xml.writeStartElement(OfficeNs, QStringLiteral("automatic-styles"));
    xml.writeStartElement(StyleNs, QStringLiteral("page-layout"));
    xml.writeAttribute(StyleNs, QStringLiteral("name"), QStringLiteral("SorvelPage"));
    xml.writeEmptyElement(StyleNs, QStringLiteral("page-layout-properties"));
    xml.writeAttribute(FoNs, QStringLiteral("page-width"), mm(page.size.width()));
    xml.writeAttribute(FoNs, QStringLiteral("page-height"), mm(page.size.height()));
    // All four margins take the one margin value.
    for (const char *side : {"margin-top", "margin-bottom", "margin-left", "margin-right"})
        xml.writeAttribute(FoNs, QLatin1String(side), mm(page.margin));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(OfficeNs, QStringLiteral("master-styles"));
    xml.writeEmptyElement(StyleNs, QStringLiteral("master-page"));
    xml.writeAttribute(StyleNs, QStringLiteral("name"), QStringLiteral("Standard"));
    xml.writeAttribute(StyleNs, QStringLiteral("page-layout-name"), QStringLiteral("SorvelPage"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// Any format other than "png" gets ".jpg": a picture named "0" in "jpeg" becomes "Pictures/0.jpg".
QString partName(const DocumentPicture &picture)
{
    return QStringLiteral("Pictures/") + picture.name + (picture.format == "png" ? QStringLiteral(".png") : QStringLiteral(".jpg"));
}

// Two decimals from hundredths: 7933 becomes "79.33mm".
QString millimetres(qint64 hundredths)
{
    return QString::number(double(hundredths) / 100.0, 'f', 2) + QStringLiteral("mm");
}

// Writes the blocks as paragraphs; a paragraph stays open across blocks until a break closes it,
// so text of a block with no breaks runs on in the paragraph the previous block opened, in that
// paragraph's style.
QByteArray contentXml(const DocumentFlow &flow, int dotsPerInch)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    declare(xml);
    xml.writeStartElement(OfficeNs, QStringLiteral("document-content"));
    xml.writeAttribute(OfficeNs, QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeStartElement(OfficeNs, QStringLiteral("body"));
    xml.writeStartElement(OfficeNs, QStringLiteral("text"));
    // A paragraph is open from its first content to the next break.
    bool open = false;
    // Does nothing while a paragraph is open, so consecutive content joins one paragraph.
    auto openParagraph = [&](const QString &style) {
        if (open)
            return;
        xml.writeStartElement(TextNs, QStringLiteral("p"));
        xml.writeAttribute(TextNs, QStringLiteral("style-name"), style);
        open = true;
    };
    // Opens a paragraph first when none is open, so a break with nothing before it writes an empty
    // paragraph: text "A" with two breaks gives a paragraph "A" and one empty paragraph.
    auto paragraphBreak = [&](const QString &style) {
        openParagraph(style);
        xml.writeEndElement();
        open = false;
    };
    for (const DocumentBlock &block : flow.blocks) {
        const QString style = QLatin1String(styleOf(block.kind).name);
        if (block.kind == DocumentBlock::Kind::Picture) {
            // block.picture must be a valid index into flow.pictures.
            const DocumentPicture &picture = flow.pictures[block.picture];
            // Its size by the screen's dots per inch (hundredths of a millimetre), within the page.
            const QSizeF size = fittedToPage(QSizeF(hundredthsOfMillimetre(picture.size.width(), dotsPerInch),
                                                    hundredthsOfMillimetre(picture.size.height(), dotsPerInch)),
                                             documentPage().textArea() * 100, picture);
            // The picture goes into the open paragraph if there is one, else into a new
            // explanation paragraph; as-char anchoring keeps it inline with the text.
            openParagraph(QStringLiteral("SorvelExplanation"));
            xml.writeStartElement(DrawNs, QStringLiteral("frame"));
            xml.writeAttribute(DrawNs, QStringLiteral("name"), QStringLiteral("Picture ") + picture.name);
            xml.writeAttribute(TextNs, QStringLiteral("anchor-type"), QStringLiteral("as-char"));
            // Fractions of a hundredth are truncated.
            xml.writeAttribute(SvgNs, QStringLiteral("width"), millimetres(qint64(size.width())));
            xml.writeAttribute(SvgNs, QStringLiteral("height"), millimetres(qint64(size.height())));
            xml.writeEmptyElement(DrawNs, QStringLiteral("image"));
            // The relative path inside the package, the same string the manifest and the archive
            // entry use.
            xml.writeAttribute(XlinkNs, QStringLiteral("href"),
                               partName(picture));
            xml.writeAttribute(XlinkNs, QStringLiteral("type"), QStringLiteral("simple"));
            xml.writeAttribute(XlinkNs, QStringLiteral("show"), QStringLiteral("embed"));
            xml.writeAttribute(XlinkNs, QStringLiteral("actuate"), QStringLiteral("onLoad"));
            xml.writeEndElement();
        } else {
            // The text's own line ends are paragraph breaks as well.
            QString text = block.text;
            // CR LF is folded first, so "a\r\nb" splits into two lines, not three with an empty
            // one between.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (int k = 0; k < lines.size(); ++k) {
                // Each line after the first closes the previous one's paragraph; the last line is
                // left open for the block's breaks to close.
                if (k > 0)
                    paragraphBreak(style);
                openParagraph(style);
                // An empty line still opens a paragraph, so a blank line in the text becomes an
                // empty paragraph.
                if (!lines[k].isEmpty())
                    xml.writeCharacters(lines[k]);
            }
        }
        for (int k = 0; k < block.breaks; ++k)
            paragraphBreak(block.kind == DocumentBlock::Kind::Picture ? QStringLiteral("SorvelExplanation") : style);
    }
    // Closes the paragraph left open when the last block has no breaks; the three ends after it
    // close text, body and document-content.
    if (open)
        xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// Lists the package root with the text media type, the two XML parts and each picture as image/png
// or image/jpeg from its format; mimetype and the manifest itself are not listed.
QByteArray manifestXml(const DocumentFlow &flow)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeNamespace(ManifestNs, QStringLiteral("manifest"));
    xml.writeStartElement(ManifestNs, QStringLiteral("manifest"));
    xml.writeAttribute(ManifestNs, QStringLiteral("version"), QStringLiteral("1.2"));
    auto entry = [&xml](const QString &path, const QString &type) {
        xml.writeEmptyElement(ManifestNs, QStringLiteral("file-entry"));
        xml.writeAttribute(ManifestNs, QStringLiteral("full-path"), path);
        xml.writeAttribute(ManifestNs, QStringLiteral("media-type"), type);
    };
    entry(QStringLiteral("/"), QStringLiteral("application/vnd.oasis.opendocument.text"));
    entry(QStringLiteral("content.xml"), QStringLiteral("text/xml"));
    entry(QStringLiteral("styles.xml"), QStringLiteral("text/xml"));
    for (const DocumentPicture &picture : flow.pictures)
        entry(partName(picture), QStringLiteral("image/") + QString::fromLatin1(picture.format));
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace

bool writeOdtDocument(const QString &path, const DocumentFlow &flow, int dotsPerInch)
{
    // Every part is made before the archive is opened: libzip keeps the
    // buffers until it writes the archive at zip_close.
    struct Part {
        QString name;
        QByteArray bytes;
        bool stored;
    };
    QVector<Part> parts;
    // First part added, so it is the archive's first entry.
    parts.append({QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.text"), true});
    parts.append({QStringLiteral("META-INF/manifest.xml"), manifestXml(flow), false});
    parts.append({QStringLiteral("content.xml"), contentXml(flow, dotsPerInch), false});
    parts.append({QStringLiteral("styles.xml"), stylesXml(), false});
    for (const DocumentPicture &picture : flow.pictures)
        parts.append({partName(picture), picture.bytes, true});

    // The archive is made in memory and written as every document is, through a
    // save file: a failed or killed write leaves neither a half-written document
    // nor a temporary file of libzip's beside it.
    zip_error_t error;
    zip_error_init(&error);
    // An empty, growable buffer that the archive is written into.
    zip_source_t *memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!memory)
        return false;
    // Kept so zip_close does not free it and the written archive can still be read; the guard
    // frees it and the error on every return.
    zip_source_keep(memory);
    const auto freeMemory = qScopeGuard([memory, &error] {
        zip_source_free(memory);
        zip_error_fini(&error);
    });
    // ZIP_TRUNCATE starts an empty archive in the buffer.
    zip_t *archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const Part &part : parts) {
        // With freep 0 libzip neither copies nor frees the bytes; they belong to parts, which
        // lives until the function returns.
        zip_source_t *source = zip_source_buffer(archive, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
        if (!source) {
            zip_discard(archive);
            return false;
        }
        const QByteArray name = part.name.toUtf8();
        // ZIP_FL_OVERWRITE lets a later part replace an earlier one of the same name instead of
        // failing.
        const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The source is still ours to free only when adding it failed; once added the archive
            // owns it.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        // "mimetype" must be stored; PNG is compressed already.
        if (zip_set_file_compression(archive, zip_uint64_t(index), part.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0) {
            zip_discard(archive);
            return false;
        }
    }
    // zip_close writes the whole archive into the memory buffer.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    QByteArray bytes;
    // The buffer is reopened to read back what zip_close wrote.
    if (zip_source_open(memory) != 0)
        return false;
    char block[65536];
    // Read in 64 KiB pieces until the read returns zero or less.
    for (zip_int64_t n; (n = zip_source_read(memory, block, sizeof block)) > 0;)
        bytes.append(block, qsizetype(n));
    zip_source_close(memory);
    return FileIO::writeWholeFile(path, bytes);
}
