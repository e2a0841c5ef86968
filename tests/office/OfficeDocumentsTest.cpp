// The documents as LibreOffice reads them: a fixed reading exported from the
// command line as .doc and .odt, converted headless to flat OpenDocument, and
// checked for its texts in order, the format of each kind of block, and its
// pictures.
#include "TestSupport.h"

#include "core/files/ReadingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Values are kept as the XML writes them, e.g. "#0000ff", "16pt", "bold". Empty means no level of
// the chain set the value.
struct TextFormat {
    QString colour;
    QString size;
    QString weight;
};

struct Paragraph {
    QString text;
    TextFormat format;
};

// images counts every draw:image element in the document, inside paragraphs or not.
struct FlatDocument {
    QVector<Paragraph> paragraphs;
    int images = 0;
};

// Reads a flat OpenDocument text: every paragraph's text and the format its
// style chain (and a first span, where the import put the format there) gives it.
FlatDocument readFlat(const QByteArray &xml)
{
    // parent is the style:parent-style-name and is empty at the top of a chain. own holds only the
    // properties this style sets itself.
    struct Style {
        QString parent;
        TextFormat own;
    };
    QHash<QString, Style> styles;
    TextFormat defaults;
    FlatDocument doc;
    QXmlStreamReader r(xml);
    QString currentStyle;
    // Set only inside the paragraph default style. That style has no name, so its text properties
    // go to defaults instead.
    bool inDefault = false;
    // Points into doc.paragraphs while a paragraph is open. It is nulled at the paragraph's end,
    // and append only happens while it is null, so the pointer is never used after the vector
    // grows.
    Paragraph *paragraph = nullptr;
    // Counts open elements starting with the paragraph's own start tag. It is 1 right after text:p
    // and returns to 0 only at the matching end tag.
    int depth = 0;
    QString spanStyle;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QString name = r.qualifiedName().toString();
            const auto a = r.attributes();
            if (name == "style:style") {
                currentStyle = a.value("style:name").toString();
                // Indexing with [] creates the entry, so a style without text properties still
                // passes its parent into the chain.
                styles[currentStyle].parent = a.value("style:parent-style-name").toString();
            } else if (name == "style:default-style" && a.value("style:family") == QLatin1String("paragraph")) {
                inDefault = true;
            } else if (name == "style:text-properties") {
                // Properties outside any style:style land under the empty name. resolve stops on
                // an empty name, so it never reads them.
                TextFormat &f = inDefault ? defaults : styles[currentStyle].own;
                if (a.hasAttribute("fo:color"))
                    f.colour = a.value("fo:color").toString();
                if (a.hasAttribute("fo:font-size"))
                    f.size = a.value("fo:font-size").toString();
                if (a.hasAttribute("fo:font-weight"))
                    f.weight = a.value("fo:font-weight").toString();
            } else if ((name == "text:p" || name == "text:h") && !paragraph) {
                doc.paragraphs.append(Paragraph {});
                paragraph = &doc.paragraphs.last();
                paragraph->format.colour = a.value("text:style-name").toString(); // resolved below
                depth = 0;
                spanStyle.clear();
            } else if (name == "text:span" && paragraph && spanStyle.isEmpty()) {
                spanStyle = a.value("text:style-name").toString();
            } else if (name == "draw:image") {
                ++doc.images;
            } else if (name == "text:s" && paragraph) {
                paragraph->text += QLatin1Char(' ');
            }
            // This runs after the branch above, so the paragraph's own start tag is counted too.
            if (paragraph)
                ++depth;
        } else if (r.isEndElement()) {
            const QString name = r.qualifiedName().toString();
            if (name == "style:style")
                currentStyle.clear();
            if (name == "style:default-style")
                inDefault = false;
            // This end tag closes the paragraph when the count falls to zero.
            if (paragraph && --depth == 0) {
                // Resolve: the span's style over the paragraph's chain over the defaults.
                auto resolve = [&](QString style) {
                    TextFormat f;
                    // Walks up the parent chain with the nearer style winning field by field. An
                    // unknown name yields an empty Style, whose empty parent ends the walk. The
                    // guard stops after 20 steps even if the parents form a loop.
                    for (int guard = 0; !style.isEmpty() && guard < 20; ++guard) {
                        const Style &s = styles.value(style);
                        if (f.colour.isEmpty())
                            f.colour = s.own.colour;
                        if (f.size.isEmpty())
                            f.size = s.own.size;
                        if (f.weight.isEmpty())
                            f.weight = s.own.weight;
                        style = s.parent;
                    }
                    return f;
                };
                TextFormat f = resolve(spanStyle);
                // paragraph->format.colour still holds the paragraph's style name here, as stored
                // at its start tag.
                const TextFormat p = resolve(paragraph->format.colour);
                // Each field comes from the span's chain first, then the paragraph's chain, then
                // the default style. Example: a span that sets only bold, inside a paragraph style
                // giving 12pt, over a default colour of #000000, resolves to bold, 12pt, #000000.
                if (f.colour.isEmpty())
                    f.colour = p.colour.isEmpty() ? defaults.colour : p.colour;
                if (f.size.isEmpty())
                    f.size = p.size.isEmpty() ? defaults.size : p.size;
                if (f.weight.isEmpty())
                    f.weight = p.weight.isEmpty() ? defaults.weight : p.weight;
                paragraph->format = f;
                paragraph = nullptr;
            }
        } else if (r.isCharacters() && paragraph) {
            paragraph->text += r.text().toString();
        }
    }
    return doc;
}

// Returns an empty string on exit code 0 and the standard error text otherwise. Tests can
// therefore compare with QString() and see the error on failure. A run not finished after 180
// seconds gives "timed out".
QString run(const QString &program, const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(180000))
        return QStringLiteral("timed out");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

// A reading exported through the real command line in a language, with every
// part of the report and full-size cards; the deck in order, these cards reversed.
QString exportReadingAs(const TempBase &work, const QString &shipped, const QString &format, const QString &document,
                        const QString &language, const QString &spread, const QVector<int> &positions,
                        const QVector<int> &reversedCards = {0, 2, 4, 6, 8})
{
    // The deck is in order 0 to 77, with a card reversed when its number is in reversedCards.
    QVector<int> cards;
    QVector<bool> reversed;
    for (int i = 0; i < 78; ++i) {
        cards << i;
        reversed << reversedCards.contains(i);
    }
    work.write("r.reading", ReadingFile::write(78, spread, cards, reversed, positions, "A note"));
    // The settings name the language and the deck. They set printview, printbigcards and printexpl
    // to yes and printschema to no.
    work.write("config/Kerrowan/Vadir.conf",
               ("[General]\nlanguage=" + language + "\nDeckName=Velmora\nprintview=yes\nprintschema=no\n"
                "printbigcards=yes\nprintexpl=yes\n").toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // XDG_CONFIG_HOME points at work/config, so a settings lookup under the XDG configuration home
    // finds the file just written.
    env.insert("XDG_CONFIG_HOME", work.file("config"));
    // DISPLAY is removed so the export runs with no X display to connect to.
    env.remove("DISPLAY");
    return run(QCoreApplication::applicationDirPath() + "/sorvel",
               {"--base", shipped, "--export", format, work.file("r.reading"), "--out", document}, env);
}

// A fixed reading of "Three Cards" (The Fool reversed, The Magician, The High Priestess).
QString exportFixedReading(const TempBase &work, const QString &shipped, const QString &format, const QString &document)
{
    return exportReadingAs(work, shipped, format, document, "English", "Three Cards", {0, 1, 2}, {0});
}

// Returns standard output only, without checking the exit status. If the program takes longer than
// 60 seconds, whatever output was available by then is returned.
QString output(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PdfDocument, PopplerReadsEveryHeadingInOrderAndEveryPicture)
{
    // Without SORVEL_SHIPPED_BASE the test is skipped rather than failed.
    const QString shipped = QString::fromUtf8(qgetenv("SORVEL_SHIPPED_BASE"));
    if (shipped.isEmpty())
        GTEST_SKIP() << "run through ctest";
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
    ASSERT_FALSE(pdftotext.isEmpty() || pdfimages.isEmpty()) << "poppler-utils is not installed";
    TempBase work;
    const QString document = work.file("fixed.pdf");
    ASSERT_EQ(exportFixedReading(work, shipped, "pdf", document), QString());

    const QString text = output(pdftotext, {document, "-"});
    // at moves to each match, so each expected text must be found at or after the previous one.
    int at = 0;
    for (const char *expected : {"Three Cards (", "1. The past", "0. The Fool (reversed)", "Turned upside down, the Fool",
                                 "2. The present", "I. The Magician", "3. The future", "II. The High Priestess"}) {
        const int found = text.indexOf(QString::fromUtf8(expected), at);
        ASSERT_GE(found, 0) << "missing or out of order: " << expected;
        at = found;
    }
    // The spread picture and the three cards ("smask" rows are their transparency).
    const QStringList rows = output(pdfimages, {"-list", document}).split('\n', Qt::SkipEmptyParts).mid(2);
    int images = 0;
    for (const QString &row : rows)
        images += row.simplified().section(' ', 2, 2) == "image";
    EXPECT_EQ(images, 4);
}

// The parameter is the export format, "doc" or "odt", and also the document's extension.
class OfficeDocuments : public ::testing::TestWithParam<const char *> {};

TEST_P(OfficeDocuments, LibreOfficeReadsTheTextsFormatsAndPictures)
{
    const QString shipped = QString::fromUtf8(qgetenv("SORVEL_SHIPPED_BASE"));
    if (shipped.isEmpty())
        GTEST_SKIP() << "run through ctest";
    const QString soffice = QStandardPaths::findExecutable("soffice");
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice Writer is not installed";
    const QString format = GetParam();

    TempBase work;
    const QString document = work.file("fixed." + format);
    ASSERT_EQ(exportFixedReading(work, shipped, format, document), QString());
    ASSERT_TRUE(QFile::exists(document));

    QProcessEnvironment office = QProcessEnvironment::systemEnvironment();
    office.insert("HOME", work.file("home")); // a profile of its own
    // Converts to flat OpenDocument text in work/flat under the same base name, so fixed.doc or
    // fixed.odt becomes flat/fixed.fodt.
    ASSERT_EQ(run(soffice, {"--headless", "--norestore", "--convert-to", "fodt", "--outdir", work.file("flat"), document},
                  office),
              QString());
    QFile flat(work.file("flat/fixed.fodt"));
    ASSERT_TRUE(flat.open(QIODevice::ReadOnly));
    const FlatDocument doc = readFlat(flat.readAll());

    // The blocks in order, with their formats.
    const QString green = format == "doc" ? "#008000" : "#007800";
    const struct {
        const char *startsWith;
        const char *colour;
        const char *size;
        bool bold;
    } expected[] = {
        {"Three Cards (", "#0000ff", "16pt", true},
        {"1. The past", "#000000", "12pt", true},
        {"0. The Fool (reversed)", "", "12pt", true},
        {"Turned upside down, the Fool", "#000000", "10pt", false},
        {"2. The present", "#000000", "12pt", true},
        {"I. The Magician", "", "12pt", true},
        {"3. The future", "#000000", "12pt", true},
        {"II. The High Priestess", "", "12pt", true},
    };
    int at = 0;
    for (const auto &e : expected) {
        // Paragraphs that do not match are skipped. The search for the next entry resumes at the
        // matched paragraph itself.
        while (at < doc.paragraphs.size() && !doc.paragraphs[at].text.trimmed().startsWith(QString::fromUtf8(e.startsWith)))
            ++at;
        ASSERT_LT(at, doc.paragraphs.size()) << "missing or out of order: " << e.startsWith;
        const TextFormat &f = doc.paragraphs[at].format;
        // An empty colour in the table stands for the green above.
        const QString colour = *e.colour ? QString::fromLatin1(e.colour) : green;
        // Black may be left to the default.
        if (!(colour == "#000000" && f.colour.isEmpty())) {
            EXPECT_EQ(f.colour.toLower(), colour) << e.startsWith;
        }
        EXPECT_EQ(f.size, e.size) << e.startsWith;
        // Bold means a weight of exactly "bold"; an empty or numeric weight counts as not bold.
        EXPECT_EQ(f.weight == "bold", e.bold) << e.startsWith << " weight " << f.weight.toStdString();
    }
    // The spread picture and the three cards, embedded.
    EXPECT_EQ(doc.images, 4);
}

INSTANTIATE_TEST_SUITE_P(Formats, OfficeDocuments, ::testing::Values("doc", "odt"));

class PagedDocuments : public ::testing::TestWithParam<const char *> {};

// A Celtic Cross with full-size cards, as LibreOffice lays it out (or, for the
// PDF, as written): every picture whole inside the page's text area, at most 12
// pages for its 11 positions.
TEST_P(PagedDocuments, EveryPictureInsideItsPageAndACelticCrossOnTwelvePages)
{
    const QString shipped = QString::fromUtf8(qgetenv("SORVEL_SHIPPED_BASE"));
    if (shipped.isEmpty())
        GTEST_SKIP() << "run through ctest";
    const QString soffice = QStandardPaths::findExecutable("soffice");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
    ASSERT_FALSE(soffice.isEmpty() || pdfinfo.isEmpty() || pdfimages.isEmpty());
    const QString format = GetParam();
    TempBase work;
    const QString document = work.file("celtic." + format);
    // A Celtic Cross of eleven positions holding card 12 first, then cards 0 to 9, with the
    // default reversals 0, 2, 4, 6 and 8.
    ASSERT_EQ(exportReadingAs(work, shipped, format, document, "English", "Celtic Cross",
                              {12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
              QString());
    QString pdf = document;
    // doc and odt are laid out into PDF by soffice; a pdf export is checked as written.
    if (format != "pdf") {
        QProcessEnvironment office = QProcessEnvironment::systemEnvironment();
        office.insert("HOME", work.file("home"));
        ASSERT_EQ(run(soffice, {"--headless", "--norestore", "--convert-to", "pdf", "--outdir", work.file("pdf"), document},
                      office),
                  QString());
        pdf = work.file("pdf/celtic.pdf");
    }
    const QString info = output(pdfinfo, {pdf});
    // static, so the pattern is built once. If pdfinfo prints no Pages line, the empty capture
    // converts to 0 and the next check fails.
    static const QRegularExpression pagesLine("Pages:\\s+(\\d+)");
    const int pages = pagesLine.match(info).captured(1).toInt();
    EXPECT_GT(pages, 0);
    EXPECT_LE(pages, 12);
    // Each picture's size on paper: its pixels at the resolution it is shown at.
    const QStringList rows = output(pdfimages, {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    int pictures = 0;
    for (const QString &row : rows) {
        const QStringList f = row.simplified().split(' ');
        // Rows with fewer than 14 fields, or with a type other than image (such as smask), are
        // skipped. Fields 3 and 4 are the width and height in pixels; fields 12 and 13 are the x
        // and y resolution in pixels per inch.
        if (f.size() < 14 || f[2] != "image")
            continue;
        ++pictures;
        // Example: 1200 pixels at 180 ppi is 6.67 inches, or 169.3 mm, which passes the 170.5
        // limit.
        const double inchesWide = f[3].toDouble() / f[12].toDouble();
        const double inchesHigh = f[4].toDouble() / f[13].toDouble();
        EXPECT_LE(inchesWide * 25.4, 170.5) << row.toStdString();
        EXPECT_LE(inchesHigh * 25.4, 257.5) << row.toStdString();
    }
    EXPECT_EQ(pictures, 12); // the spread and eleven cards
}

INSTANTIATE_TEST_SUITE_P(Formats, PagedDocuments, ::testing::Values("doc", "odt", "pdf"));

// A Russian reading read back by LibreOffice: its words apart, as typed.
TEST(OfficeDocumentsRussian, TheWordsOfARussianReadingReadBackApart)
{
    const QString shipped = QString::fromUtf8(qgetenv("SORVEL_SHIPPED_BASE"));
    if (shipped.isEmpty())
        GTEST_SKIP() << "run through ctest";
    const QString soffice = QStandardPaths::findExecutable("soffice");
    ASSERT_FALSE(soffice.isEmpty());
    // Each format runs on its own temporary base, and SCOPED_TRACE names the format in any
    // failure.
    for (const char *format : {"doc", "odt"}) {
        SCOPED_TRACE(format);
        TempBase work;
        const QString document = work.file(QStringLiteral("ru.") + QLatin1String(format));
        ASSERT_EQ(exportReadingAs(work, shipped, format, document, "Russian", QString::fromUtf8("Три карты"), {0, 1, 2}),
                  QString());
        QProcessEnvironment office = QProcessEnvironment::systemEnvironment();
        office.insert("HOME", work.file("home"));
        // The filter asks for plain text encoded as UTF-8, which is why the result is decoded with
        // fromUtf8.
        ASSERT_EQ(run(soffice, {"--headless", "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                                work.file("txt"), document},
                      office),
                  QString());
        QFile text(work.file("txt/ru.txt"));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        const QString read = QString::fromUtf8(text.readAll());
        // Only the first 400 characters of the text are printed on failure.
        EXPECT_TRUE(read.contains(QString::fromUtf8("0. Шут"))) << read.left(400).toStdString();
        EXPECT_TRUE(read.contains(QString::fromUtf8("Если Шут лёг перевёрнутым"))) << read.left(400).toStdString();
    }
}

} // namespace
