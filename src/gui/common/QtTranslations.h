#pragma once

#include <QString>

// Qt's own dialogs and buttons (file and colour dialogs, Yes and No) speak the
// interface's language when Debian's Qt translations for it are installed.
namespace QtTranslations {

// Replaces the translation installed before; returns whether one was found.
bool follow(const QString &packLanguage);

} // namespace QtTranslations
