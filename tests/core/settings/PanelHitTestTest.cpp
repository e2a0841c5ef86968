#include "core/settings/PanelHitTest.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelHitTest, CornersFirstThenTheEdgesALaterOneWinning)
{
    using A = PanelAlignment;
    using Z = PanelZone;
    const struct {
        QPoint at;
        QSize size;
        A alignment;
        Z zone;
    } cases[] = {
        {{197, 170}, {200, 173}, A::None, Z::BottomRight},
        {{100, 2}, {200, 173}, A::None, Z::Top},
        {{100, 100}, {200, 173}, A::None, Z::Client},
        {{2, 2}, {200, 173}, A::None, Z::TopLeft},
        {{198, 3}, {200, 173}, A::None, Z::TopRight},
        {{1, 171}, {200, 173}, A::None, Z::BottomLeft},
        {{195, 100}, {200, 173}, A::None, Z::Right}, // W - x = 5: still the edge
        {{194, 100}, {200, 173}, A::None, Z::Client},
        {{5, 100}, {200, 173}, A::None, Z::Left},
        {{6, 100}, {200, 173}, A::None, Z::Client},
        {{100, 168}, {200, 173}, A::None, Z::Bottom},
        // Aligned left: only the right edge is free.
        {{197, 100}, {200, 173}, A::Left, Z::Right},
        {{2, 100}, {200, 173}, A::Left, Z::Client},
        {{197, 170}, {200, 173}, A::Left, Z::Right}, // no corners for an aligned panel
        {{2, 100}, {200, 173}, A::Right, Z::Left},
        {{100, 170}, {200, 173}, A::Top, Z::Bottom},
        {{100, 2}, {200, 173}, A::Bottom, Z::Top},
        {{100, 2}, {200, 173}, A::Top, Z::Client},
        // Filling its parent: never resized.
        {{197, 170}, {200, 173}, A::Client, Z::Client},
        // 8 wide: within 5 of both sides; the left test comes later and decides.
        {{3, 100}, {8, 173}, A::None, Z::Left},
        {{3, 2}, {8, 173}, A::None, Z::TopLeft}, // unless a corner applies: top-left is tested before top-right
    };
    for (const auto &c : cases)
        EXPECT_EQ(panelHitTest(c.at, c.size, c.alignment), c.zone)
            << c.at.x() << "," << c.at.y() << " in " << c.size.width() << "x" << c.size.height();
}

} // namespace
