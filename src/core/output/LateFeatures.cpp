/*
 * Keeps the feature table in file-level state, filled either by installCore or by loading the
 * module once on first need. installCore marks the table as tried, so a later ensureLoaded or core
 * never loads the module over features installed directly. Whether the features are present is
 * judged by writeOdtDocument alone.
 */
#include "core/output/LateFeatures.h"

#include "core/files/DataFolders.h"

#include <QCoreApplication>
#include <QLibrary>

namespace LateFeatures {

namespace {

Core installed;
bool tried = false;

} // namespace

void installCore(const Core &features)
{
    installed = features;
    tried = true;
}

QString modulePath()
{
    return DataFolders::programLibrary(QCoreApplication::applicationDirPath(), QStringLiteral("libsorvel-late.so"));
}

bool ensureLoaded()
{
    // tried is set before the load, so a failed load is attempted and warned about only once per
    // run.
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
