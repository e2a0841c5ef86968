#include "gui/common/LateWindows.h"

// The module's one entry point: the program calls it once, after loading it.
extern "C" __attribute__((visibility("default"))) void sorvelInstallLateFeatures()
{
    installLateGuiFeatures();
}
