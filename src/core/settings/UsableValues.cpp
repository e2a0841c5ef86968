/*
 * Turns the stored card-view sizes into sizes a window can show. The window is clamped between
 * MinimumCardView and the screen, then the picture box and the explanation field each between
 * their own minimum and that window.
 */
#include "core/settings/UsableValues.h"

#include <algorithm>

namespace {

QSize bounded(qint32 width, qint32 height, QSize minimum, QSize maximum)
{
    // Raising maximum to at least minimum keeps clamp's low bound at or below its high bound; a
    // 200x150 screen gives the 320x240 minimum window.
    maximum = maximum.expandedTo(minimum);
    return {std::clamp<qint32>(width, minimum.width(), maximum.width()),
            std::clamp<qint32>(height, minimum.height(), maximum.height())};
}

} // namespace

CardViewSizes usableCardViewSizes(const Settings &s, QSize screen)
{
    CardViewSizes sizes;
    sizes.window = bounded(s.cardViewWidth, s.cardViewHeight, MinimumCardView, screen);
    sizes.picture = bounded(s.cardPictureWidth, s.cardPictureHeight, MinimumPicture, sizes.window);
    sizes.explanation = bounded(s.explanationWidth, s.explanationHeight, MinimumExplanation, sizes.window);
    return sizes;
}
