#include "core/files/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, GuessesCyrillicOnlyWhenMoreThanHalfTheLettersAreHigh)
{
    const struct {
        const char *name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"all_high", "\xcf\xf0", QString::fromUtf8("Пр")},
        {"half_high_is_western", "ab\xe9\xe8", QString::fromUtf8("abéè")},
        {"just_over_half", "a\xe9\xe8", QString::fromUtf8("aйи")},
        {"digits_and_spaces_are_no_letters", "1 2 \xe9", QString::fromUtf8("1 2 й")},
        {"valid_utf8_stays_utf8", "Caf\xc3\xa9", QString::fromUtf8("Café")},
        {"no_letters", "12", QStringLiteral("12")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextCodec::decodeGuess(c.bytes, QStringLiteral("English")), c.text) << c.name;
}

TEST(TextCodec, WritesTheLegacyCodePageWhenItHoldsTheText)
{
    EXPECT_EQ(TextCodec::encode(QString::fromUtf8("Шут"), QStringLiteral("Russian")), QByteArray("\xd8\xf3\xf2"));
    EXPECT_EQ(TextCodec::encode(QString::fromUtf8("Café"), QStringLiteral("English")), QByteArray("Caf\xe9"));
    // A text the code page cannot hold goes out as UTF-8.
    EXPECT_EQ(TextCodec::encode(QString::fromUtf8("Шут"), QStringLiteral("English")),
              QString::fromUtf8("Шут").toUtf8());
}

} // namespace
