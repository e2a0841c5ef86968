/*
 * Checks TextCodec in three directions. decode reads a whole byte array in one code page and uses
 * the interface language only to break ties. codePageFor and encode pick and apply the legacy code
 * page that holds the texts, or UTF-8 when none does. candidateDecodings lists every reading of a
 * name. The round-trip test ties writer to reader: decode(encode(x)) must equal x under both
 * languages.
 */
#include "TestSupport.h"

#include "core/files/TextCodec.h"

#include <gtest/gtest.h>

namespace {

// The same texts, stored by older versions in their legacy code page, read
// under either interface language.
TEST(TextCodec, AWholeFileIsReadInTheCodePageItsWordsShow)
{
    // Each case runs under both languages, so where the words decide the code page, the language
    // must not change the result, even with one Latin name among Cyrillic words.
    const struct {
        const char *name;
        QByteArray bytes;
        const char *text;
    } cases[] = {
        {"short_western_word", "\xc9t\xe9", "Été"},
        {"accent_at_the_end", "Caf\xe9", "Café"},
        {"cyrillic_words", "\xd2\xf0\xe8 \xea\xe0\xf0\xf2\xfb", "Три карты"},
        {"western_meanings_with_short_accents", "Pass\xe9\n\xc0 venir\nEn ce moment\n\xc9t\xe9", "Passé\nÀ venir\nEn ce moment\nÉté"},
        {"cyrillic_with_one_latin_name", "\xcc\xe0\xf0\xe8\xff \xe8 Anna \xe8\xe4\xf3\xf2", "Мария и Anna идут"},
        {"valid_utf8_is_utf8", "Caf\xc3\xa9", "Café"},
        {"ascii", "Three Cards", "Three Cards"},
    };
    for (const auto &c : cases) {
        for (const char *language : {"English", "Russian"})
            EXPECT_EQ(TextCodec::decode(c.bytes, language), QString::fromUtf8(c.text)) << c.name << " " << language;
    }
}

TEST(TextCodec, ATieIsBrokenByThePacksLanguage)
{
    // Single letters say nothing: "\xe0" is "à" or "а".
    EXPECT_EQ(TextCodec::decode("1 \xe0 2", "English"), QString::fromUtf8("1 à 2"));
    // Only the language argument differs from the line above, so this pair pins down the
    // tie-breaker.
    EXPECT_EQ(TextCodec::decode("1 \xe0 2", "Russian"), QString::fromUtf8("1 а 2"));
}

TEST(TextCodec, WritesTheLegacyCodePageThatHoldsTheTextWhateverTheLanguage)
{
    // Mixed scripts, scripts outside both legacy pages, and text whose legacy bytes decode would
    // misread must all fall back to UTF-8.
    const struct {
        QStringList texts;
        QByteArray codePage;
    } cases[] = {
        {{QString::fromUtf8("Три карты")}, TextCodec::Cyrillic},
        {{QString::fromUtf8("Été"), QString::fromUtf8("Café")}, TextCodec::Western},
        {{QStringLiteral("Three Cards")}, TextCodec::Western},
        {{QString::fromUtf8("Три карты"), QString::fromUtf8("Café")}, TextCodec::Utf8},
        {{QString::fromUtf8("Ελλάδα")}, TextCodec::Utf8},
        // Legacy bytes the reader would take for another code page.
        {{QString::fromUtf8("ÀÉ")}, TextCodec::Utf8},
        {{QString::fromUtf8("Ã©")}, TextCodec::Utf8},
        {{QString::fromUtf8("pa€‹")}, TextCodec::Utf8},
        {{QString::fromUtf8("Таро")}, TextCodec::Cyrillic},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextCodec::codePageFor(c.texts), c.codePage) << c.texts.join(',').toStdString();
    // The expected bytes match the first decode case, so encode and decode agree on the same
    // tables.
    EXPECT_EQ(TextCodec::encode(QString::fromUtf8("Шут")), QByteArray("\xd8\xf3\xf2"));
    EXPECT_EQ(TextCodec::encode(QString::fromUtf8("Été")), QByteArray("\xc9t\xe9"));
}

// Whatever is written reads back the same under either pack.
TEST(TextCodec, WhatIsWrittenReadsBackTheSameUnderEitherLanguage)
{
    // The list repeats the hard codePageFor cases and adds an ambiguous single letter and Latin
    // numerals run into Cyrillic.
    const char *texts[] = {"Три карты", "Café", "ÀÉ", "Ã©", "pa€‹", "Ђ‹", "1 à 2", "XIIМаг", "Ελλάδα"};
    for (const char *text : texts) {
        const QString written = QString::fromUtf8(text);
        for (const char *language : {"English", "Russian"})
            EXPECT_EQ(TextCodec::decode(TextCodec::encode(written), language), written) << text << " " << language;
    }
}

TEST(TextCodec, CandidatesCoverEveryReadingOfAName)
{
    // Legacy bytes give both readings, Cyrillic first, and for valid UTF-8 the UTF-8 reading comes
    // first.
    EXPECT_EQ(TextCodec::candidateDecodings("\xc9t\xe9"), (QStringList {QString::fromUtf8("Йtй"), QString::fromUtf8("Été")}));
    EXPECT_EQ(TextCodec::candidateDecodings("Caf\xc3\xa9").first(), QString::fromUtf8("Café"));
}

} // namespace
