#pragma once

#include <QString>
#include <QStringList>

#include <QColor>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

// Message boxes and hand-offs to the desktop go through here, so tests can
// answer them without a screen.
namespace UserMessages {

void show(QWidget *parent, const QString &text, const QString &caption = QStringLiteral("Sorvel"));

// Once the program must end at once (a logout), nothing waits on the user: every
// message is skipped and every question answered no.
void setTerminating(bool ending = true);
bool terminating();
// A failure, with the warning icon; file, when given, is named under the text.
void showError(QWidget *parent, const QString &text, const QString &file = {});

// The desktop's colour dialog, full open, starting at `initial`; nothing when cancelled.
std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial);
void setColourHook(std::function<std::optional<QColor>(const QColor &initial)> hook);

// Before a complete, unsaved reading leaves the table: save it, let it go, or stay.
enum class SaveFirst { Save, Discard, Cancel };
SaveFirst askSaveFirst(QWidget *parent, const QString &question, const QString &dontAskText, bool *dontAskAgain);
// OK/Cancel question; true for OK.
bool ask(QWidget *parent, const QString &text, const QString &caption);
// A question with answers of its own, the first the default; the answer's index,
// or -1 when the box was closed without one.
int choose(QWidget *parent, const QString &text, const QStringList &answers);
// A line of text asked for under a label; nothing when cancelled.
std::optional<QString> askText(QWidget *parent, const QString &label, const QString &proposed);
// Opens a file with its desktop application.
bool openWithDesktop(const QString &path);

// The reading file dialogs; empty when cancelled.
QString openReadingFileName(QWidget *parent, const QString &folder, const QString &filter);
QString saveReadingFileName(QWidget *parent, const QString &folder, const QString &filter,
                            const QString &proposedName);

// Where a PDF goes; empty when cancelled (the file hook answers it in tests).
QString savePdfFileName(QWidget *parent, const QString &folder, const QString &filter, const QString &proposedName);
// Qt's print preview with its printer dialog, painting through paint; false
// when painting failed.
bool previewAndPrint(QWidget *parent, const std::function<bool(QPagedPaintDevice *)> &paint);

// Test hooks: while set, they stand in for the real boxes and the desktop.
void setPrintHook(std::function<bool(const std::function<bool(QPagedPaintDevice *)> &paint)> hook);
void setFileHook(std::function<QString(const QString &proposed)> hook);
// The show hook also receives the errors' texts; the error hook their files.
void setShowHook(std::function<void(const QString &)> hook);
void setErrorHook(std::function<void(const QString &text, const QString &file)> hook);
void setSaveFirstHook(std::function<SaveFirst(const QString &question)> hook);
void setAskHook(std::function<bool(const QString &)> hook);
void setOpenHook(std::function<bool(const QString &)> hook);
void setChooseHook(std::function<int(const QString &text)> hook);
void setTextHook(std::function<std::optional<QString>(const QString &label, const QString &proposed)> hook);

} // namespace UserMessages
