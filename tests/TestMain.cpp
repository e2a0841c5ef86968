#include <gtest/gtest.h>

#ifdef SORVEL_GUI_TESTS
#include <QApplication>
using App = QApplication;
#else
#include <QGuiApplication>
using App = QGuiApplication;
#endif

#include "core/output/LateFeatures.h"
#ifdef SORVEL_GUI_TESTS
#include "gui/common/LateWindows.h"
#endif

#include <QStandardPaths>

int main(int argc, char **argv)
{
    // Settings and other per-user files live in a throw-away place during tests.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    // The journal, printing and the .odt writer are linked in, not loaded.
#ifdef SORVEL_GUI_TESTS
    installLateGuiFeatures();
#else
    installLateCoreFeatures();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
