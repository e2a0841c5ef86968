/*
 * Installs the features that are loaded late: first the core ones, then a LateFeatures::Gui table
 * holding the journal chooser and the print preview, handed to installGui.
 */
#include "core/output/LateFeatures.h"
#include "gui/common/LateWindows.h"
#include "gui/journal/JournalDialog.h"
#include "gui/output/PrintPreview.h"

#include <QDialog>

namespace {

std::optional<QString> chooseFromJournal(const Session &session, QWidget *parent)
{
    // The journal runs modally; anything but Accepted gives nothing, otherwise the reading it
    // reports as chosen.
    JournalDialog journal(session, parent);
    if (journal.exec() != QDialog::Accepted)
        return std::nullopt;
    return journal.chosenReading();
}

} // namespace

void installLateGuiFeatures()
{
    installLateCoreFeatures();
    LateFeatures::Gui features;
    features.chooseFromJournal = chooseFromJournal;
    features.previewAndPrint = previewAndPrint;
    LateFeatures::installGui(features);
}
