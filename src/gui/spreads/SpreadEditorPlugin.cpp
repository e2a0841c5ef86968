/*
 * Loads the spread-editor shared library for a single call and unloads it again before returning.
 * `create` and `edit` both go through `run`, which looks up the newer "A" export and the older
 * export of the command. It prefers the "A" form, whose record also carries three arrays of
 * interface texts. The spread name, base folder and texts are turned into UTF-8 byte arrays that
 * live in `run` until the library call returns, because the record only holds pointers into them.
 * `usable` answers the narrower question of whether an Edit export exists.
 */
#include "gui/spreads/SpreadEditorPlugin.h"

#include "core/files/DataFolders.h"
#include "core/spreads/SpreadEditorApi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstddef>

SpreadEditorPlugin::SpreadEditorPlugin(const QString &libraryPath)
    : m_path(libraryPath)
{
}

QString SpreadEditorPlugin::defaultPath()
{
    // The library name is resolved against the directory of the running executable through
    // DataFolders, so the default does not depend on the current working directory.
    return DataFolders::programLibrary(QCoreApplication::applicationDirPath(), QStringLiteral("libRegister.so"));
}

bool SpreadEditorPlugin::usable() const
{
    // A missing file answers false before any load is attempted.
    if (!QFileInfo(m_path).isFile())
        return false;
    QLibrary library(m_path);
    if (!library.load())
        return false;
    // Only the Edit exports are checked, either form counting, so create can still report
    // NotInstalled for a library that passes this test.
    const bool edits = library.resolve("EditSprA") || library.resolve("EditSpr");
    // The test leaves nothing loaded; each real call loads the library again.
    library.unload();
    return edits;
}

SpreadEditorPlugin::Outcome SpreadEditorPlugin::create(const Call &call) const
{
    return run(call, "CreateNewSprA", "CreateNewSpr");
}

SpreadEditorPlugin::Outcome SpreadEditorPlugin::edit(const Call &call) const
{
    return run(call, "EditSprA", "EditSpr");
}

SpreadEditorPlugin::Outcome SpreadEditorPlugin::run(const Call &call, const char *newForm, const char *oldForm) const
{
    if (!QFileInfo(m_path).isFile())
        return Outcome::NotInstalled;
    QLibrary library(m_path);
    if (!library.load())
        return Outcome::NotInstalled;
    // Both forms are looked up; when both exist, the "A" form wins and the older one is ignored.
    const auto callA = reinterpret_cast<SorvelSpreadEditorCallA>(library.resolve(newForm));
    const auto callOld = reinterpret_cast<SorvelSpreadEditorCall>(library.resolve(oldForm));
    // A library that loads but exports neither form of this command counts as not installed, the
    // same as a missing file.
    if (!callA && !callOld) {
        library.unload();
        return Outcome::NotInstalled;
    }

    // The texts live until the call returns.
    const SpreadEditorTexts &t = call.texts;
    // These byte arrays must outlive the call below: the record stores their constData pointers,
    // not copies.
    const QByteArray spreadName = call.setup.spreadName.toUtf8();
    const QByteArray baseDir = call.folders.base().toUtf8();
    // Each table entry pairs a slot index with a member pointer into SpreadEditorTexts, so slot
    // f.index receives that text in UTF-8.
    QByteArray texts[SorvelSpreadEditorTextCount];
    for (const SpreadEditorTextField &f : PluginTexts)
        texts[f.index] = (t.*f.field).toUtf8();
    QByteArray moreTexts[SorvelSpreadEditorMoreTextCount];
    for (const SpreadEditorTextField &f : PluginMoreTexts)
        moreTexts[f.index] = (t.*f.field).toUtf8();
    QByteArray textsV2[SorvelSpreadEditorV2TextCount];
    for (const SpreadEditorTextField &f : PluginTextsV2)
        textsV2[f.index] = (t.*f.field).toUtf8();
    // The fields both records share, in the records' order.
    auto fill = [&](auto &record) {
        // The size is taken from the record actually passed, so the "A" record and the older one
        // report different sizes.
        record.size = sizeof record;
        record.version = SORVEL_SPREAD_EDITOR_VERSION;
        record.tableColour = call.setup.tableColour;
        record.spreadName = spreadName.constData();
        record.baseDir = baseDir.constData();
        record.creating = call.setup.creating;
        record.wideTable = call.setup.wideTable;
        record.viewWidth = call.setup.viewSize.width();
        record.viewHeight = call.setup.viewSize.height();
        record.mainWindow = call.mainWindow;
    };
    bool result = false;
    if (callA) {
        // Brace-initialised, so every field that fill and the loops below leave alone starts at
        // zero.
        SorvelSpreadEditorRecordA record {};
        fill(record);
        for (int i = 0; i < SorvelSpreadEditorTextCount; ++i)
            record.texts[i] = texts[i].constData();
        for (int i = 0; i < SorvelSpreadEditorMoreTextCount; ++i)
            record.moreTexts[i] = moreTexts[i].constData();
        for (int i = 0; i < SorvelSpreadEditorV2TextCount; ++i)
            record.textsV2[i] = textsV2[i].constData();
        // Only the "A" record carries the three text arrays; the older record gets just the shared
        // fields.
        result = callA(&record);
    } else {
        SorvelSpreadEditorRecord record {};
        fill(record);
        result = callOld(&record);
    }
    // The library is unloaded right after the call, whatever it returned.
    library.unload();
    // A false return from either command maps to NothingDone; only a loaded library with a
    // matching export reaches this line.
    return result ? Outcome::Done : Outcome::NothingDone;
}
