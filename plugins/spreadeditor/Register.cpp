// The spread-editor plugin: the program's spread designer behind the four C
// entry points the program looks up. A spread is named, positions are added,
// deleted, dragged and given meanings, and the spread is written in the spread
// format, as the program's own editor writes it.
#include "core/output/LateFeatures.h"
#include "core/files/DataFolders.h"
#include "core/spreads/SpreadEditorRecord.h"
#include "gui/spreads/SpreadEditorDialog.h"

#include <QString>
#include <QWidget>

namespace {

using namespace SpreadEditorRecordReader;

template <typename Record>
bool run(const Record &record, const SpreadEditorTexts &texts)
{
    // The plugin carries its own copy of the journal's index, which counts the
    // readings a changed spread would break.
    installLateCoreFeatures();
    const DataFolders folders(QString::fromUtf8(record.baseDir ? record.baseDir : ""));
    SpreadEditorDialog designer(folders, texts, setupOf(record), static_cast<QWidget *>(record.mainWindow));
    designer.exec();
    return designer.saved();
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) bool CreateNewSprA(const SorvelSpreadEditorRecordA *record)
{
    return usable(record) && run(*record, textsOf(*record));
}

__attribute__((visibility("default"))) bool CreateNewSpr(const SorvelSpreadEditorRecord *record)
{
    return usable(record) && run(*record, englishTexts());
}

__attribute__((visibility("default"))) bool EditSprA(const SorvelSpreadEditorRecordA *record)
{
    return usable(record) && run(*record, textsOf(*record));
}

__attribute__((visibility("default"))) bool EditSpr(const SorvelSpreadEditorRecord *record)
{
    return usable(record) && run(*record, englishTexts());
}

} // extern "C"
