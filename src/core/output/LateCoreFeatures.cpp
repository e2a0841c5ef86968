/*
 * Fills a LateFeatures::Core with this library's three functions and installs it, so nothing has
 * to be loaded from the module.
 */
#include "core/output/LateFeatures.h"
#include "core/journal/JournalIndex.h"
#include "core/output/OdtReportWriter.h"

void installLateCoreFeatures()
{
    LateFeatures::Core features;
    features.writeOdtDocument = writeOdtDocument;
    features.savedReadingsOfSpread = savedReadingsOfSpread;
    features.cardsInReadings = cardsInReadings;
    LateFeatures::installCore(features);
}
