/*
 * Holds one Core table of feature functions, filled either by installCore or on first use by
 * loading a shared module and calling its exported install function. ensureLoaded tries that load
 * only once.
 */
#include "core/common/LateFeatures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace LateFeatures {

namespace {

Core installed;
bool tried = false;

} // namespace

void installCore(const Core &features)
{
    installed = features;
    // Marks loading as done, so a later ensureLoaded never loads the module.
    tried = true;
}

QString modulePath()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/libsorvel-late.so");
    const QString inLib =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/sorvel/libsorvel-late.so"));
    // The copy beside the program wins unless it is missing and only the lib path has the module.
    return QFileInfo::exists(beside) || !QFileInfo::exists(inLib) ? beside : inLib;
}

bool ensureLoaded()
{
    if (!tried) {
        tried = true;
        // Kept loaded for the rest of the run: its code is called from now on.
        QLibrary module(modulePath());
        if (module.load()) {
            if (auto install = reinterpret_cast<void (*)()>(module.resolve("sorvelInstallLateFeatures")))
                install();
        } else {
            qWarning("sorvel: %s", qPrintable(module.errorString()));
        }
    }
    return installed.writeOdtDocument != nullptr;
}

const Core &core()
{
    ensureLoaded();
    return installed;
}

} // namespace LateFeatures
