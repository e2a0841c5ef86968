/*
 * Tests the ways a reading is written out: the HTML page, PDF pagination and writing, the block
 * flow behind the RTF and ODT documents, card and spread pictures, and unique report names. Most
 * tests start from fixedReport, whose texts carry markup characters and CRLF line breaks, and look
 * for exact fragments in the produced bytes. ODT files are opened with libzip so their parts and
 * manifest can be read back. Writing into a folder that does not exist must return false and leave
 * no file behind.
 */
#include "TestSupport.h"

#include "core/files/FileIO.h"
#include "core/output/DocumentFlow.h"
#include "core/output/HtmlReportWriter.h"
#include "core/output/OdtReportWriter.h"
#include "core/output/PagedReport.h"
#include "core/output/ReportFiles.h"
#include "core/output/ReadingReport.h"
#include "core/output/ReportName.h"
#include "core/output/RtfReportWriter.h"
#include "core/reading/Reading.h"
#include "core/session/Session.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <zip.h>

namespace {

QImage plainCard(QColor colour)
{
    // The image is small and of one colour, so tests can tell its colour or its turned corner by
    // single pixels.
    QImage image(35, 60, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixelColor(0, 0, Qt::white); // a corner that shows which way up it lies
    return image;
}

// Two significators, two ordinary positions, the second reversed.
ReadingReport fixedReport()
{
    ReadingReport r;
    r.spreadName = "Pair & More";
    r.note = "Ask <again> & soon";
    r.date = "12.12.26";
    r.spreadView = false;
    r.bigCards = true;
    r.explanations = true;
    r.significatorCount = 2;
    const struct {
        bool significator;
        const char *meaning;
        const char *title;
        bool reversed;
        const char *text;
    } rows[] = {
        {true, "You", "I. The Magician", false, "never shown"},
        {true, "Partner", "II. The High Priestess", false, "never shown"},
        {false, "Now", "III. The Empress", false, "Line one\r\nLine <two>"},
        {false, "Soon", "IV. The Emperor", true, "Upside down"},
    };
    for (int i = 0; i < 4; ++i) {
        ReportPosition p;
        p.significator = rows[i].significator;
        p.index = i;
        // Ordinary positions get 1 and 2, the numbers the page shows as "1." and "2.". The
        // significators' numbers are never checked.
        p.number = i + 1 - 2;
        p.meaning = rows[i].meaning;
        p.cardTitle = rows[i].title;
        p.reversed = rows[i].reversed;
        p.explanation = rows[i].text;
        p.picture = plainCard(Qt::blue);
        r.positions.append(p);
    }
    return r;
}

TEST(HtmlReport, AReversedCardIsMarkedInThePacksWords)
{
    ReadingReport r = fixedReport();
    // This replaces the plain "(reversed)" the page shows by default.
    r.reversedMark = QString::fromUtf8("в перевёрнутом положении");
    // The callback names each picture after the name it is given. ".bmp" is added so the src
    // values are easy to find in the bytes.
    const QByteArray page = htmlReport(r, [](const QString &name) { return name + ".bmp"; });
    EXPECT_TRUE(page.contains(QString::fromUtf8("<b>IV. The Emperor (в перевёрнутом положении) </b>").toUtf8()));
}

TEST(PdfReport, HeadingsStayWithWhatFollowsAndNothingIsSplit)
{
    using P = PagedReport::PieceSize;
    // Each piece is a height and whether it is a heading, and every page is 100 high. Traces: 70
    // plus the 10 heading fits, but its 40 picture would not, so the heading moves with it. 65 +
    // 10 + 10 + 10 = 95 fits, and the last 10 goes over. 75 plus the run of 10 + 10 + 10 is 105,
    // so the whole run moves.
    const struct {
        const char *what;
        QVector<P> pieces;
        QVector<int> pages;
    } cases[] = {
        {"all fit", {{30, false}, {30, false}, {30, false}}, {0, 0, 0}},
        {"a piece that does not fit starts a page", {{60, false}, {50, false}}, {0, 1}},
        {"a heading at the foot goes over with its picture",
         {{70, false}, {10, true}, {40, false}}, {0, 1, 1}},
        {"two headings and a first line stay together",
         {{65, false}, {10, true}, {10, true}, {10, false}, {10, false}}, {0, 0, 0, 0, 1}},
        {"a heading run that cannot fit behind them moves whole",
         {{75, false}, {10, true}, {10, true}, {10, false}}, {0, 1, 1, 1}},
        {"a paragraph's last two lines stay together",
         {{85, false}, {10, true}, {10, false}}, {0, 1, 1}},
        {"a picture taller than a page starts one and runs on", {{10, false}, {250, false}, {10, false}}, {0, 1, 2}},
        {"a first piece never leaves an empty page", {{150, true}, {10, false}}, {0, 1}},
    };
    // paginate returns the page index of each piece, in order.
    for (const auto &c : cases)
        EXPECT_EQ(PagedReport::paginate(c.pieces, 100), c.pages) << c.what;
}

TEST(PdfReport, WrittenWholeOrReportedAsFailed)
{
    QByteArray bytes;
    // Writing into memory checks the whole PDF without touching the disk: the header at the start
    // and "%%EOF" at the end.
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_TRUE(PagedReport::writePdf(fixedReport(), &buffer));
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));

    TempBase t;
    // The writer returns false and leaves no partial file in place.
    EXPECT_FALSE(ReportFiles::writePdfDocument(fixedReport(), t.file("no/such/folder/r.pdf")));
    EXPECT_FALSE(QFileInfo::exists(t.file("no/such/folder/r.pdf")));
}

TEST(HtmlReport, FixedReadingFromItsBytes)
{
    const QByteArray page = htmlReport(fixedReport(), [](const QString &name) { return name + ".bmp"; });
    EXPECT_TRUE(page.contains("charset=utf-8"));
    EXPECT_TRUE(page.contains("<TITLE>Pair &amp; More</TITLE>"));
    // Angle brackets and the ampersand come out as entities, and the note keeps its line breaks
    // inside a pre-wrap PRE.
    EXPECT_TRUE(page.contains("<PRE style=\"white-space:pre-wrap\">Ask &lt;again&gt; &amp; soon</PRE><br>")); // the note escaped like every text
    EXPECT_FALSE(page.contains("1000.bmp"));                         // no spread picture with the view off
    EXPECT_TRUE(page.contains("<b>You 1</b><br>"));
    EXPECT_TRUE(page.contains("<b>Partner 2</b><br>"));
    // Inside an explanation, CRLF becomes "<br> ".
    EXPECT_TRUE(page.contains("<b>1. Now</b><br><b>III. The Empress</b><br>Line one<br> Line &lt;two&gt;"));
    EXPECT_TRUE(page.contains("<b>IV. The Emperor (reversed) </b><br>Upside down"));
    EXPECT_FALSE(page.contains("never shown")); // significators have no explanation
    // Card pictures are named after the position index, so the last position's picture is "3".
    EXPECT_TRUE(page.contains("<img src=\"3.bmp\" border=0 hspace=20 style=\"max-width:calc(100% - 40px);height:auto\">"));
    EXPECT_TRUE(page.endsWith("</p></BLOCKQUOTE></BODY></HTML>"));
}

TEST(HtmlReport, HeadingsFromTheDataFilesAreEscaped)
{
    // Meanings come from spread files and titles from card files: either may hold markup.
    const struct {
        const char *what;
        void (*set)(ReadingReport &);
    } cases[] = {
        {"an ordinary position's meaning", [](ReadingReport &r) { r.positions[2].meaning = "<b>&\"x\""; }},
        {"a significator's meaning", [](ReadingReport &r) { r.positions[0].meaning = "<b>&\"x\""; }},
        {"a card's title", [](ReadingReport &r) { r.positions[3].cardTitle = "<b>&\"x\""; }},
    };
    for (const auto &c : cases) {
        ReadingReport report = fixedReport();
        c.set(report);
        const QByteArray page = htmlReport(report, [](const QString &name) { return name + ".bmp"; });
        EXPECT_TRUE(page.contains("&lt;b&gt;&amp;&quot;x&quot;")) << c.what;
        EXPECT_FALSE(page.contains("<b>&\"x\"")) << c.what;
    }
}

TEST(DocumentFlow, HeadingsFirstThenThePictureThenTheExplanation)
{
    ReadingReport report = fixedReport();
    report.spreadView = true;
    report.spreadPicture = plainCard(Qt::white);
    // The spread picture comes right after the title, and each position's headings come before its
    // picture.
    const DocumentFlow flow = documentFlow(report);
    using K = DocumentBlock::Kind;
    QList<K> kinds;
    QStringList texts;
    for (const DocumentBlock &b : flow.blocks) {
        kinds << b.kind;
        texts << b.text;
    }
    EXPECT_EQ(kinds.mid(0, 6), (QList<K> {K::Title, K::Picture, K::PositionHeading, K::CardHeading, K::Picture,
                                          K::PositionHeading}));
    EXPECT_EQ(texts[0], "Pair & More (12.12.26)");
    // The significator's name and number are joined directly, unlike "You 1" on the HTML page.
    EXPECT_EQ(texts[2], "You1"); // in the documents the number follows without a blank
    ASSERT_GE(flow.pictures.size(), 3);
    // The spread picture is named "1000" and saved as PNG. Card pictures follow under their
    // position index.
    EXPECT_EQ(flow.pictures[0].name, "1000");
    EXPECT_EQ(flow.pictures[0].format, "png");
    EXPECT_EQ(flow.pictures[1].name, "0");
    EXPECT_EQ(flow.pictures[2].name, "1");
    // Only the two ordinary positions have explanations, matching the "never shown" texts kept out
    // of the HTML.
    EXPECT_EQ(kinds.count(K::Explanation), 2);
    EXPECT_EQ(hundredthsOfMillimetre(480, 96), 12694);
}

TEST(RtfDocument, TextIsEscapedForTheReader)
{
    // Each \uN is followed by the "?" that \uc1 readers skip in its place:
    // without it they skip what comes next instead, and words run together.
    const struct {
        const char *text;
        QByteArray rtf;
    } cases[] = {
        {"Да нет", "\\u1044?\\u1072? \\u1085?\\u1077?\\u1090?"},
        {"\uFF01", "\\u-255?"}, // N is a signed 16-bit number
        {"{a}\\b", "\\{a\\}\\\\b"},
    };
    for (const auto &c : cases) {
        DocumentFlow flow;
        flow.blocks.append({DocumentBlock::Kind::Explanation, QString::fromUtf8(c.text)});
        const QByteArray rtf = rtfDocument(flow, 96);
        // Each explanation lands inside a "\fs20\cf1 " group closed by "}". The whole document is
        // printed when the text is missing from it.
        EXPECT_TRUE(rtf.contains("\\fs20\\cf1 " + c.rtf + "}")) << c.text << "\n" << rtf.constData();
    }
}

TEST(PrintImages, SpreadPictureSizesAndPlaces)
{
    ReadingReport report = fixedReport();
    // With the schematic view on, positions are drawn as outlines, so the pixel 20 below position
    // 2's corner is black.
    report.schematic = true;
    // Wide: two cards 600 apart on a narrow table (cards 87 x 148).
    const QImage wide = spreadPicture(report, {{0, 0}, {600, 0}, {0, 300}, {600, 300}}, QSize(87, 148));
    // extentW = 600 + 87 + 40 = 727, extentH = 300 + 148 + 80 = 528; W 480, H = 528 * 480 / 727 = 348.
    EXPECT_EQ(wide.size(), QSize(480, 348));
    // Position 2 at (20 * 480 / 727, 320 * 480 / 727) = (13, 211): an outline.
    EXPECT_EQ(wide.pixelColor(13, 211 + 20), QColor(Qt::black));
    // Tall: the height stops at W + 50 and the width shrinks.
    report.schematic = false;
    // Four cards stacked 900 apart give a far taller spread than it is wide, so the height limit
    // applies here.
    const QImage tall = spreadPicture(report, {{0, 0}, {0, 900}, {0, 1800}, {0, 2700}}, QSize(113, 192));
    // extentW = 153, extentH = 2948: H = 650, W = 650 * 153 / 2948 = 33.
    EXPECT_EQ(tall.size(), QSize(33, 650));
}

TEST(PrintImages, AReversedCardsPictureIsTurnedAndAMissingOneLeftOut)
{
    TempBase base;
    QImage marked(20, 30, QImage::Format_RGB32);
    marked.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            marked.setPixelColor(x, y, Qt::black); // the top left corner dark
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // At quality 100 the dark corner survives JPEG compression. The lightness bounds below still
    // allow for its noise.
    marked.save(&buffer, "JPEG", 100);
    base.write("Pics/D/3.jpg", jpeg);
    Session session;
    session.folders = DataFolders(base.path());
    session.settings.deckName = "D";
    Reading reading;
    reading.spread.positions = {{0, 0, "a", false}, {100, 0, "b", false}};
    // Position 0 is the reversed one. Its picture is turned half round, so the dark top left
    // corner ends up at (19, 29).
    reading.positions[0] = {3, true, true, true};
    reading.positions[1] = {4, false, true, true}; // no picture in the deck
    // The report reads the deck "D" from the Pics folder under the session's data folders.
    const ReadingReport report = buildReport(session, reading, "today", 1000);
    ASSERT_FALSE(report.positions[0].picture.isNull());
    EXPECT_LT(report.positions[0].picture.pixelColor(19, 29).lightness(), 60); // the dark corner went to the bottom right
    EXPECT_GT(report.positions[0].picture.pixelColor(0, 0).lightness(), 200);
    EXPECT_TRUE(report.positions[1].picture.isNull());
}

// A text ends at its first NUL byte, in every document.
TEST(ReadingReportTexts, AnExplanationEndsAtItsFirstNul)
{
    TempBase base;
    // The byte count 17 keeps the bytes after the NUL in the file, so the report, not the write,
    // has to stop at it.
    base.write("Langs/English/Texts/3.txt", QByteArray("Shown\0never shown", 17));
    Session session;
    session.folders = DataFolders(base.path());
    session.settings.language = "English";
    Reading reading;
    reading.spread.positions = {{0, 0, "a", false}};
    reading.positions[0] = {3, false, true, true};
    EXPECT_EQ(buildReport(session, reading, "today", 1000).positions[0].explanation, "Shown");
}

// Each report's pictures are its own: a later page never shows an earlier one's
// pictures, an earlier page keeps its own, and a position without a picture links nothing.
TEST(PrintImages, EveryPageShowsOnlyItsOwnPictures)
{
    TempBase temp;
    ReadingReport first = fixedReport();
    for (ReportPosition &p : first.positions)
        p.picture = plainCard(Qt::red);
    ReadingReport second = fixedReport();
    second.positions[3].picture = QImage(); // the deck lacks this card
    // Both reports go into the same folder. Their pictures are told apart by the prefix of the
    // document's own name, "first-" or "second-".
    for (const auto &[report, name] : {std::pair {&first, "first"}, std::pair {&second, "second"}})
        ASSERT_TRUE(ReportFiles::writeDocument(*report, PrintFormat::Html, temp.path(),
                                               temp.file(QString::fromLatin1(name) + ".htm"), 96));
    const QByteArray firstPage = readTestFile(temp.file("first.htm"));
    const QByteArray secondPage = readTestFile(temp.file("second.htm"));
    EXPECT_TRUE(firstPage.contains("src=\"first-3.bmp\""));
    EXPECT_FALSE(firstPage.contains("second-"));
    EXPECT_TRUE(secondPage.contains("src=\"second-2.bmp\""));
    // second's last position has no picture, so no "3.bmp" is linked. Its last picture is
    // "second-2.bmp".
    EXPECT_FALSE(secondPage.contains("3.bmp"));
    EXPECT_FALSE(secondPage.contains("first-"));
    // The first page's card is still the first report's red one.
    EXPECT_EQ(QImage(temp.file("first-3.bmp")).pixelColor(5, 5), QColor(Qt::red));
}

// A note from someone else's reading can neither script the page nor change its look.
TEST(HtmlReport, TheNoteIsEscapedWithItsLineBreaks)
{
    ReadingReport report = fixedReport();
    report.note = "<script>alert(1)</script>\r\n<b>bold</b>";
    // An empty picture name means no src at all, so the page must hold no img tag.
    const QByteArray page = htmlReport(report, [](const QString &) { return QString(); });
    EXPECT_FALSE(page.contains("<script>"));
    EXPECT_FALSE(page.contains("<b>bold"));
    // Escaped, the note is shown as text, with its CRLF kept inside the PRE.
    EXPECT_TRUE(page.contains("<PRE style=\"white-space:pre-wrap\">&lt;script&gt;alert(1)&lt;/script&gt;\r\n&lt;b&gt;bold&lt;/b&gt;</PRE>"));
    EXPECT_FALSE(page.contains("<img")); // no source, no picture
}

TEST(OdtPackage, MimetypeFirstAndStoredAndTheManifestListsEveryPart)
{
    TempBase base;
    ReadingReport report = fixedReport();
    report.spreadView = true;
    report.spreadPicture = plainCard(Qt::white);
    const QString path = base.file("r.odt");
    ASSERT_TRUE(writeOdtDocument(path, documentFlow(report), 96));
    int error = 0;
    zip_t *zip = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    zip_stat_t first;
    // ODF packages must start with an uncompressed "mimetype" entry, so index 0 is checked for its
    // name and its method.
    ASSERT_EQ(zip_stat_index(zip, 0, 0, &first), 0);
    EXPECT_STREQ(first.name, "mimetype");
    EXPECT_EQ(first.comp_method, ZIP_CM_STORE);
    QSet<QString> parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        parts.insert(QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0)));
    zip_stat_t manifestStat;
    ASSERT_EQ(zip_stat(zip, "META-INF/manifest.xml", 0, &manifestStat), 0);
    QByteArray manifest(qsizetype(manifestStat.size), '\0');
    zip_file_t *f = zip_fopen(zip, "META-INF/manifest.xml", 0);
    // The manifest is read whole into a buffer of its stored size.
    zip_fread(f, manifest.data(), manifestStat.size);
    zip_fclose(f);
    zip_close(zip);
    // Every other part of the package has to be listed in the manifest under its full path.
    for (const QString &part : parts) {
        if (part != "mimetype" && part != "META-INF/manifest.xml") {
            EXPECT_TRUE(manifest.contains(("full-path=\"" + part + "\"").toUtf8())) << part.toStdString();
        }
    }
    // The spread picture goes in as PNG, and card pictures keep their JPEG form under their
    // position index.
    EXPECT_TRUE(parts.contains("Pictures/1000.png"));
    EXPECT_TRUE(parts.contains("Pictures/3.jpg"));
    // Nothing but the document is left in its folder.
    EXPECT_EQ(QDir(base.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"r.odt"});
    // A folder that cannot take the file: nothing written, false.
    EXPECT_FALSE(writeOdtDocument(base.file("missing/r.odt"), documentFlow(report), 96));
}

// A full-size card of 700 × 1200 pixels: in both documents it stays inside the
// page's text area and shares its page, and both declare the page (A4 here).
TEST(PagedDocuments, PicturesFitThePageTheyDeclare)
{
    ReadingReport report = fixedReport();
    for (ReportPosition &p : report.positions)
        p.picture = QImage(700, 1200, QImage::Format_RGB32);
    const DocumentFlow flow = documentFlow(report);
    const DocumentPage page = documentPage();
    EXPECT_EQ(page.size.toSize(), QSize(210, 297));

    const QByteArray rtf = rtfDocument(flow, 96);
    // 210 mm × 1440 / 25.4 = 11906 twips wide and 16838 high, with 1134-twip margins, about 20 mm
    // each.
    EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134"));
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}"));
    // The text area in millimetres, turned into twips at 1440 to the inch, is the bound that each
    // \picwgoal and \pichgoal is checked against.
    const QSizeF twipsArea = page.textArea() * 1440 / 25.4;
    static const QRegularExpression goal("\\\\picwgoal(\\d+)\\\\pichgoal(\\d+)");
    int pictures = 0;
    for (auto m = goal.globalMatch(QString::fromLatin1(rtf)); m.hasNext(); ++pictures) {
        const auto match = m.next();
        EXPECT_LE(match.captured(1).toInt(), twipsArea.width());
        // Each picture may take at most 45% of the text area's height, so it shares its page. The
        // added 1 allows for rounding.
        EXPECT_LE(match.captured(2).toInt(), twipsArea.height() * 0.45 + 1);
    }
    // Four pictures, one per position: the spread view is off in fixedReport.
    EXPECT_EQ(pictures, 4);

    TempBase base;
    ASSERT_TRUE(writeOdtDocument(base.file("r.odt"), flow, 96));
    int error = 0;
    zip_t *zip = zip_open(base.file("r.odt").toLocal8Bit().constData(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    // An entry the package lacks comes back as an empty array, so the checks below fail instead of
    // crashing.
    auto part = [zip](const char *name) {
        zip_stat_t stat;
        if (zip_stat(zip, name, 0, &stat) != 0)
            return QByteArray();
        QByteArray bytes(qsizetype(stat.size), '\0');
        zip_file_t *f = zip_fopen(zip, name, 0);
        zip_fread(f, bytes.data(), stat.size);
        zip_fclose(f);
        return bytes;
    };
    const QByteArray styles = part("styles.xml");
    const QByteArray content = part("content.xml");
    zip_close(zip);
    EXPECT_TRUE(styles.contains("fo:page-width=\"210.0mm\" fo:page-height=\"297.0mm\""));
    EXPECT_TRUE(styles.contains("style:page-layout-name=\"SorvelPage\""));
    EXPECT_TRUE(styles.contains("fo:font-family=\"DejaVu Sans\""));
    static const QRegularExpression frame("svg:width=\"([0-9.]+)mm\" svg:height=\"([0-9.]+)mm\"");
    int frames = 0;
    for (auto m = frame.globalMatch(QString::fromUtf8(content)); m.hasNext(); ++frames) {
        const auto match = m.next();
        EXPECT_LE(match.captured(1).toDouble(), page.textArea().width());
        // ODT frames are given in millimetres, so the same 45% bound applies with a rounding slack
        // of 0.01.
        EXPECT_LE(match.captured(2).toDouble(), page.textArea().height() * 0.45 + 0.01);
    }
    EXPECT_EQ(frames, 4);
}

TEST(ReportName, TwoNamesOfOneRunNeverRepeat)
{
    QSet<QString> names;
    // A set of 1000 names from one run has to keep all 1000, so no name repeats.
    for (int i = 0; i < 1000; ++i)
        names.insert(uniqueReportName());
    EXPECT_EQ(names.size(), 1000);
    EXPECT_TRUE(names.values().first().startsWith("report"));
}

} // namespace
