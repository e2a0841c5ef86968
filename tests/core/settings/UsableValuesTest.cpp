/*
 * Checks how stored card-view sizes and the table colour are turned into values that can be shown.
 * Sizes of zero or less become the minimum constants, large sizes are capped by the screen, and
 * the picture and explanation are capped by the window. The Settings record given in stays
 * unchanged.
 */
#include "TestSupport.h"

#include "core/settings/UsableValues.h"

#include <gtest/gtest.h>

namespace {

TEST(UsableSizes, StoredSizesAreBroughtIntoAShowableRange)
{
    const QSize screen(1920, 1080);
    const struct {
        const char *name;
        qint32 view, picture, text;
        QSize window, box, field;
    } cases[] = {
        {"as_stored", 500, 200, 200, {500, 500}, {200, 200}, {200, 200}},
        {"zero", 0, 0, 0, MinimumCardView, MinimumPicture, MinimumExplanation},
        {"negative", -5, -5, -5, MinimumCardView, MinimumPicture, MinimumExplanation},
        {"a_billion", 1'000'000'000, 1'000'000'000, 1'000'000'000, {1920, 1080}, {1920, 1080}, {1920, 1080}},
        {"inside_a_window_smaller_than_the_screen", 400, 1000, 1000, {400, 400}, {400, 400}, {400, 400}},
    };
    for (const auto &c : cases) {
        Settings s;
        s.cardViewWidth = s.cardViewHeight = c.view;
        s.cardPictureWidth = s.cardPictureHeight = c.picture;
        s.explanationWidth = s.explanationHeight = c.text;
        const CardViewSizes sizes = usableCardViewSizes(s, screen);
        EXPECT_EQ(sizes.window, c.window) << c.name;
        EXPECT_EQ(sizes.picture, c.box) << c.name;
        EXPECT_EQ(sizes.explanation, c.field) << c.name;
        EXPECT_EQ(s.cardViewWidth, c.view); // the stored value stays as typed
    }
    // A negative colour is treated as unusable and replaced by white.
    EXPECT_EQ(usableColour(-1), 0xFFFFFF);
    EXPECT_EQ(usableColour(Settings::DefaultTableColour), Settings::DefaultTableColour);
}

} // namespace
