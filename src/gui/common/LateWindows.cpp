/*
 * Keeps the table given to installGui; gui() calls ensureLoaded before every read of it.
 */
#include "gui/common/LateWindows.h"

#include "core/output/LateFeatures.h"

namespace LateFeatures {

namespace {
Gui installed;
}

void installGui(const Gui &features)
{
    installed = features;
}

const Gui &gui()
{
    ensureLoaded();
    return installed;
}

} // namespace LateFeatures
