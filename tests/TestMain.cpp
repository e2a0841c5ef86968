#include <gtest/gtest.h>

#ifdef SORVEL_GUI_TESTS
#include <QApplication>
using App = QApplication;
#else
#include <QGuiApplication>
using App = QGuiApplication;
#endif

#include <QStandardPaths>

int main(int argc, char **argv)
{
    // Settings and other per-user files live in a throw-away place during tests.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
