/*
 * Tests how interface texts and help files are found and read from the language folders under
 * Langs. splitLines is driven by a table of line-ending cases. PackFixture writes a settings store
 * that names a language and starts a session on a temporary base; load then reads the packs into
 * session.texts. The LoadPack tests cover missing, empty, short, oversized and corrupt packs, and
 * the HelpChoice tests cover which help file is picked. The ShippedData tests run only when
 * SORVEL_SHIPPED_BASE names real data, and they check the shipped packs for completeness, code
 * page, line ends and link targets.
 */
#include "TestSupport.h"

#include "core/session/Session.h"
#include "core/files/DataFolders.h"
#include "core/cards/CardCatalogue.h"
#include "core/i18n/LanguagePack.h"
#include "core/files/TextCodec.h"

#include "core/cards/CardNumbers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStringDecoder>

#include <gtest/gtest.h>

using LanguagePack::splitLines;

namespace {

// One splitLines case: a name that becomes the test suffix, the input read as Latin-1, and the
// expected entries.
struct LineCase {
    const char *name;
    const char *text;
    QStringList expected;
};

class PackLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(PackLines, FollowTheLineRules)
{
    EXPECT_EQ(splitLines(QString::fromLatin1(GetParam().text)), GetParam().expected);
}

// Only CR or CRLF ends an entry, and a lone LF stays inside the text. A CR followed by one LF ends
// the entry once. Inner empty lines keep their slot, so entry numbers stay aligned, while a final
// line end adds no empty entry.
const LineCase lineCases[] = {
    {"crlf", "a\r\nb\r\n", {"a", "b"}},
    {"cr_alone", "a\rb\r", {"a", "b"}},
    {"lf_only_is_one_entry", "a\nb\n", {"a\nb\n"}},
    {"lf_inside_a_line_stays", "a\nb\r\nc", {"a\nb", "c"}},
    {"empty_lines_keep_numbering", "a\r\n\r\nc\r\n", {"a", "", "c"}},
    {"unterminated_last_line_kept", "a\r\nb", {"a", "b"}},
    {"no_entry_after_final_line_end", "a\r\n", {"a"}},
    {"only_one_lf_after_cr_is_eaten", "a\r\n\nb", {"a", "\nb"}},
    {"cr_cr_gives_empty_entry", "a\r\rb", {"a", "", "b"}},
    {"empty_text", "", {}},
};

// The generator uses each case name as the test name, so names must stay unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PackLines, ::testing::ValuesIn(lineCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The language is written to the store before startSession receives it. load returns whether
// interface texts were taken from a pack.
struct PackFixture {
    TempBase base;
    Session session;
    explicit PackFixture(const QString &language)
    {
        QSettings store(base.file("store.ini"), QSettings::IniFormat);
        store.setValue("language", language);
        startSession(session, base.path(), store);
    }
    bool load() { return loadInterfaceTexts(session); }
};

TEST(LoadPack, NoPackAtAllChangesNothing)
{
    PackFixture f("Russian");
    EXPECT_FALSE(f.load());
    // A failed load leaves the built-in texts in place: same count, no pack flag and the English
    // caption.
    EXPECT_EQ(f.session.texts.size(), 126);
    EXPECT_FALSE(f.session.texts.packLoaded());
    EXPECT_EQ(f.session.texts.caption(Text::ReadingsMenu), "Readings");
}

TEST(LoadPack, EmptyPackChangesNothing)
{
    PackFixture f("Russian");
    // An empty List.lng counts as no pack even though an English list exists.
    f.base.write("Langs/Russian/List.lng", "");
    f.base.write("Langs/English/List.lng", "OK\r\n");
    EXPECT_FALSE(f.load());
    EXPECT_EQ(f.session.texts.size(), 126);
}

TEST(LoadPack, MissingListFallsBackToEnglishButTitlesStayWithTheLanguage)
{
    PackFixture f("Klingon");
    f.base.write("Langs/English/List.lng", "OK\r\nCancel\r\n");
    f.base.write("Langs/English/Cards.lng", "The Fool\r\n");
    f.base.write("Langs/Klingon/Cards.lng", "Klingon Fool\r\n");
    // Interface texts come from the English list because the chosen language has none, yet
    // reloadCardTitles still takes Cards.lng from the chosen language's folder.
    ASSERT_TRUE(f.load());
    EXPECT_EQ(f.session.texts.at(Text::Cancel), "Cancel");
    reloadCardTitles(f.session);
    EXPECT_EQ(f.session.cardTitles.at(0), "Klingon Fool");
}

TEST(LoadPack, ReadsLegacyAndUtf8CodePages)
{
    PackFixture russian("Russian");
    // The same two entries in a legacy page and in UTF-8 must give the same Cancel text. A
    // language that is neither English nor Russian is read in the Western page.
    russian.base.write("Langs/Russian/List.lng", QByteArray("\xce\xca\r\n\xce\xf2\xec\xe5\xed\xe0\r\n"));
    ASSERT_TRUE(russian.load());
    EXPECT_EQ(russian.session.texts.at(Text::Cancel), QString::fromUtf8("Отмена"));

    PackFixture utf8("Russian");
    utf8.base.write("Langs/Russian/List.lng", QString::fromUtf8("ОК\r\nОтмена\r\n").toUtf8());
    ASSERT_TRUE(utf8.load());
    EXPECT_EQ(utf8.session.texts.at(Text::Cancel), QString::fromUtf8("Отмена"));

    PackFixture french("French");
    french.base.write("Langs/French/List.lng", QByteArray("OK\r\nAnnul\xe9\r\n"));
    ASSERT_TRUE(french.load());
    EXPECT_EQ(french.session.texts.at(Text::Cancel), QString::fromUtf8("Annulé"));
}

TEST(LoadPack, BadPacksNeverCrashAndShortOnesGiveEmptyTexts)
{
    QByteArray garbage;
    // A repeatable spread of byte values, so the corrupt-pack case is the same on every run.
    for (int i = 0; i < 70000; ++i)
        garbage.append(char((i * 7919) % 256));
    PackFixture shortPack("Russian");
    shortPack.base.write("Langs/Russian/List.lng", "OK\r\nCancel\r\n");
    ASSERT_TRUE(shortPack.load());
    // Entries past the end of a short pack read as empty, and so do captions.
    EXPECT_EQ(shortPack.session.texts.at(Text::OfficeSuiteFormat), "");
    // A text this program added stands in English where an older pack lacks it.
    EXPECT_EQ(shortPack.session.texts.at(Text::NoHelpInstalled), "No help is installed for this language.");
    EXPECT_EQ(shortPack.session.texts.caption(Text::Shuffle), "");

    // The explicit length of five keeps the leading NUL bytes, which a plain C string would cut
    // off.
    const struct {
        QByteArray bytes;
        bool loads;
    } packs[] = {
        // Larger than any pack: refused before it is read, the texts as they were.
        {QByteArray(3'000'000, 'x'), false},
        {garbage, true},
        {QByteArray("\0\0\0\r\n", 5), true},
    };
    // Whatever load returns, some texts remain, and indices above or below the range give an empty
    // string rather than failing.
    for (const auto &pack : packs) {
        PackFixture f("Russian");
        f.base.write("Langs/Russian/List.lng", pack.bytes);
        EXPECT_EQ(f.load(), pack.loads);
        EXPECT_GE(f.session.texts.size(), 1);
        EXPECT_EQ(f.session.texts.at(Text(100000)), "");
        EXPECT_EQ(f.session.texts.at(Text(-1)), "");
    }
}

TEST(LoadPack, AFileInLangsIsOfferedAndReadsAsNoPack)
{
    PackFixture f("Notes");
    // A plain file named like a language is still listed by DataFolders, but load treats it as no
    // pack and uses the English list.
    f.base.write("Langs/Notes", "just a file");
    f.base.write("Langs/English/List.lng", "OK\r\n");
    EXPECT_TRUE(DataFolders(f.base.path()).languages().contains("Notes"));
    ASSERT_TRUE(f.load());
    EXPECT_EQ(f.session.texts.at(Text::Ok), "OK");
}

TEST(HelpChoice, HlpOfThePackAndChmOnlyForExactlyRussian)
{
    TempBase base;
    base.write("Langs/Russian/Vadir.chm", "x");
    base.write("Langs/russian/Vadir.chm", "x");
    base.write("Langs/English/Vadir.hlp", "x");
    const QString start = base.file("Vadir.hlp");
    // The CHM is chosen only for the name spelled exactly Russian, even though a lowercase folder
    // holds one too. Other languages take their own .hlp if present, and otherwise get the
    // starting path back.
    EXPECT_EQ(LanguagePack::chooseHelpFile(DataFolders(base.path()), "Russian", start), base.file("Langs/Russian/Vadir.chm"));
    EXPECT_EQ(LanguagePack::chooseHelpFile(DataFolders(base.path()), "russian", start), start);
    EXPECT_EQ(LanguagePack::chooseHelpFile(DataFolders(base.path()), "English", start), base.file("Langs/English/Vadir.hlp"));
    EXPECT_EQ(LanguagePack::chooseHelpFile(DataFolders(base.path()), "German", start), start);
}

TEST(HelpChoice, F1OpensHtmlElseChmElseNothing)
{
    TempBase base;
    base.write("Langs/Russian/Vadir.chm", "x");
    base.write("Langs/Russian/Help/index.html", "x");
    base.write("Langs/English/Help/index.html", "x");
    base.write("Langs/German/Vadir.chm", "x");
    // HTML help wins over a CHM in the same pack, and a language with neither gives an empty
    // string.
    EXPECT_EQ(LanguagePack::helpToOpen(DataFolders(base.path()), "Russian"), base.file("Langs/Russian/Help/index.html"));
    EXPECT_EQ(LanguagePack::helpToOpen(DataFolders(base.path()), "German"), base.file("Langs/German/Vadir.chm"));
    EXPECT_EQ(LanguagePack::helpToOpen(DataFolders(base.path()), "English"), base.file("Langs/English/Help/index.html"));
    EXPECT_EQ(LanguagePack::helpToOpen(DataFolders(base.path()), "French"), QString());
}

// The packs that ship.
QString shippedBase()
{
    // An empty value makes every ShippedData test skip, so these checks run only when the
    // environment names the shipped data.
    return QString::fromUtf8(qgetenv("SORVEL_SHIPPED_BASE"));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives empty bytes, which the checks below then fail on instead
    // of crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isValidUtf8(const QByteArray &bytes)
{
    // The whole array is decoded only to learn whether the UTF-8 decoder hit an error; the text
    // itself is discarded.
    QStringDecoder d(QStringDecoder::Utf8);
    const QString text = d(bytes);
    return !d.hasError();
}

TEST(LanguagePack, LocaleOfAPackIsNamedByItsEnglishName)
{
    // English language names match regardless of case, while unknown or empty names give the C
    // locale.
    EXPECT_EQ(LanguagePack::localeOf("Russian").language(), QLocale::Russian);
    EXPECT_EQ(LanguagePack::localeOf("english").language(), QLocale::English);
    EXPECT_EQ(LanguagePack::localeOf("Klingon").language(), QLocale::C);
    EXPECT_EQ(LanguagePack::localeOf("").language(), QLocale::C);
}

TEST(ShippedData, PacksAreCompleteInTheirLegacyCodePageWithCrLf)
{
    if (shippedBase().isEmpty())
        GTEST_SKIP() << "run through ctest";
    for (const char *language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        const QString pack = shippedBase() + "/Langs/" + language;
        const QByteArray list = readAll(pack + "/List.lng");
        const QByteArray cards = readAll(pack + "/Cards.lng");
        // Every text the program uses, the ones it added at the end included.
        constexpr int Lines = int(Text::TextCount);
        EXPECT_EQ(splitLines(TextCodec::decode(list, language)).size(), Lines);
        EXPECT_EQ(splitLines(TextCodec::decode(cards, language)).size(), 96);
        // With this line and the next, CRLF and LF counts must both equal the text count, so every
        // entry, including the last, ends in CRLF.
        EXPECT_EQ(list.count("\r\n"), Lines);
        EXPECT_EQ(list.count('\n'), Lines); // no bare LF
        EXPECT_TRUE(QFile::exists(pack + "/Help/index.html"));
        for (const QByteArray &bytes : {list, cards}) {
            const QString text = TextCodec::decode(bytes, language);
            EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
            if (QByteArray(language) == "Russian") {
                EXPECT_FALSE(isValidUtf8(bytes)); // windows-1251
                EXPECT_TRUE(text.contains(QString::fromUtf8("Ж")) || text.contains(QString::fromUtf8("а")));
            }
        }
    }
}

TEST(ShippedData, EveryCardHasItsTwoExplanationsInEachPack)
{
    if (shippedBase().isEmpty())
        GTEST_SKIP() << "run through ctest";
    const DataFolders folders(shippedBase());
    // Names a Russian text may leave in Latin letters.
    const QStringList latinAllowed = {};
    const QRegularExpression latinWord(QStringLiteral("[A-Za-z]+"));
    for (const char *language : {"English", "Russian"}) {
        // The 79-card deck's extra card has its texts in the packs too.
        for (int card = 0; card <= Card::ExtraCard; ++card) {
            QString texts[2];
            for (bool reversed : {false, true}) {
                const QString path = folders.packText(language, card, reversed);
                SCOPED_TRACE(path.toStdString());
                const QByteArray bytes = readAll(path);
                const QString text = TextCodec::decode(bytes, language);
                EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
                EXPECT_FALSE(bytes.contains("\n\n")) << "bare LF line ends";
                const qsizetype words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
                EXPECT_GE(words, 80);
                EXPECT_LE(words, 250);
                if (QByteArray(language) == "Russian") {
                    EXPECT_FALSE(isValidUtf8(bytes)); // windows-1251
                    auto it = latinWord.globalMatch(text);
                    while (it.hasNext()) {
                        const QString word = it.next().captured();
                        EXPECT_TRUE(latinAllowed.contains(word)) << "Latin word " << word.toStdString();
                    }
                }
                // The bool indexes the array, 0 upright and 1 reversed, so the two readings of a
                // card can be compared below.
                texts[reversed] = text;
            }
            EXPECT_NE(texts[0], texts[1]) << language << " card " << card;
        }
    }
    for (const char *language : {"English", "Russian"}) {
        for (bool reversed : {false, true}) {
            const QString text =
                CardCatalogue::explanationText(folders, "Amberlune", language, Card::ExtraCard, reversed);
            EXPECT_GT(text.size(), 200);
            EXPECT_EQ(text.contains(QString::fromUtf8("Фонар")), QByteArray(language) == "Russian");
        }
    }
}

TEST(ShippedData, EveryHelpLinkAndAnchorResolvesInBothLanguages)
{
    if (shippedBase().isEmpty())
        GTEST_SKIP() << "run through ctest";
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    const QRegularExpression anchor(QStringLiteral("(?:id|name)=\"([^\"]+)\""));
    QStringList pagesOf[2];
    int n = 0;
    for (const char *language : {"English", "Russian"}) {
        const QDir help(shippedBase() + "/Langs/" + language + "/Help");
        const QStringList pages = help.entryList({"*.html"}, QDir::Files, QDir::Name);
        pagesOf[n++] = pages;
        EXPECT_TRUE(pages.contains("index.html"));
        for (const QString &page : pages) {
            const QString html = QString::fromUtf8(readAll(help.filePath(page)));
            auto links = link.globalMatch(html);
            while (links.hasNext()) {
                const QString target = links.next().captured(1);
                if (target.contains(QLatin1Char(':')))
                    continue; // mailto: and web addresses
                SCOPED_TRACE((QString(language) + "/" + page + " -> " + target).toStdString());
                // A target with no file part, such as "#top", points into the current page.
                const QString file = target.section(QLatin1Char('#'), 0, 0);
                const QString fragment = target.section(QLatin1Char('#'), 1);
                const QString targetPath = help.filePath(file.isEmpty() ? page : file);
                // ASSERT ends the test at the first missing file, so links after it go unchecked.
                ASSERT_TRUE(QFileInfo::exists(targetPath));
                if (fragment.isEmpty())
                    continue;
                QStringList anchors;
                // Anchors come from both id and name attributes, and the target page is reread for
                // each link.
                auto found = anchor.globalMatch(QString::fromUtf8(readAll(targetPath)));
                while (found.hasNext())
                    anchors << found.next().captured(1);
                EXPECT_TRUE(anchors.contains(fragment));
            }
        }
    }
    // Both languages must ship the same sorted list of page names.
    EXPECT_EQ(pagesOf[0], pagesOf[1]);
}

} // namespace
