#pragma once

#include "gui/spreads/SpreadEditorDialog.h"

#include <QString>

class QWidget;

// The spread-editor plugin: a shared library beside the program, loaded for one
// call and unloaded after it. The program hands it the "A" record when the
// plugin exports the "A" forms, else the older record.
class SpreadEditorPlugin {
public:
    explicit SpreadEditorPlugin(const QString &libraryPath = defaultPath());

    // libRegister.so beside the executable: the name the program loads, "Register".
    static QString defaultPath();

    enum class Outcome {
        NotInstalled, // no library, or it exports none of the command's forms
        Done,         // called; for Create, a spread was written
        NothingDone,  // Create returned false
    };
    struct Call {
        DataFolders folders;
        SpreadEditorTexts texts;
        SpreadEditorSetup setup;
        QWidget *mainWindow = nullptr;
    };
    // The library loads and exports a form of Edit.
    bool usable() const;
    Outcome create(const Call &call) const;
    Outcome edit(const Call &call) const;

private:
    Outcome run(const Call &call, const char *newForm, const char *oldForm) const;

    QString m_path;
};
