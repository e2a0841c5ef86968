#pragma once

#include "core/session/CardLibrary.h"

#include <QString>

#include <atomic>

#include <optional>

class DataFolders;
struct DocumentFlow;

// The journal's index, the OpenDocument writer, printing and the journal's window
// need libraries (Qt SQL, libzip, Qt Print Support, Qt Charts) that the table never
// does. The program loads them on first use from a module of its own, so that none
// is loaded before the first table is painted; tests and tools link them in and
// install them at start.
namespace LateFeatures {

struct Core {
    bool (*writeOdtDocument)(const QString &path, const DocumentFlow &flow, int dotsPerInch) = nullptr;
    std::optional<int> (*savedReadingsOfSpread)(const DataFolders &folders, const QString &language,
                                                const QString &spreadName) = nullptr;
    std::optional<QVector<CardInReadings>> (*cardsInReadings)(const DataFolders &folders, const QString &language,
                                                              const std::atomic<bool> *cancel) = nullptr;
};

void installCore(const Core &features);
// The features, the module loaded first when nothing installed them; an entry is
// null when the module cannot be loaded.
const Core &core();
// Loads the module once; true when the features are there.
bool ensureLoaded();

// The module beside the program in a build folder, or in its lib folder installed.
QString modulePath();

} // namespace LateFeatures

// The core part, linked in (defined with the code it installs).
void installLateCoreFeatures();
