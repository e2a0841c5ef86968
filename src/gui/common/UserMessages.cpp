/*
 * Every message box, question, file and colour dialog, print preview and desktop hand-off goes
 * through a function that first checks its hook: a set hook answers in place of the dialog.
 * setTerminating makes show, showError, askSaveFirst, ask, choose and askText return at once with
 * their negative answer; the file, colour and print dialogs and openWithDesktop do not check it.
 * With no print hook, printing goes to the preview installed by the late-loaded module.
 */
#include "gui/common/UserMessages.h"

#include "gui/common/LateWindows.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QUrl>

namespace UserMessages {

namespace {
// Each hook is empty until its setter runs, and an empty std::function counts as unset.
std::function<void(const QString &)> showHook;
std::function<bool(const QString &)> askHook;
std::function<bool(const QString &)> openHook;
std::function<QString(const QString &)> fileHook;
std::function<void(const QString &, const QString &)> errorHook;
std::function<SaveFirst(const QString &)> saveFirstHook;
std::function<std::optional<QColor>(const QColor &)> colourHook;
std::function<bool(const std::function<bool(QPagedPaintDevice *)> &)> printHook;
std::function<int(const QString &)> chooseHook;
std::function<std::optional<QString>(const QString &, const QString &)> textHook;

QString fileDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &folder, const QString &filter,
                   const QString &name, const QString &suffix)
{
    // The file hook receives only the proposed name; folder, filter and mode are not passed to it.
    if (fileHook)
        return fileHook(name);
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(mode);
    // Saving accepts a new file name; opening accepts only an existing file.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A typed name without a suffix gets this one, so "today" becomes "today.reading".
    dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    if (!name.isEmpty())
        dialog.selectFile(name);
    // Cancelling, or accepting with no file selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
} // namespace

QString savePdfFileName(QWidget *parent, const QString &folder, const QString &filter, const QString &proposedName)
{
    return fileDialog(parent, QFileDialog::AcceptSave, folder, filter, proposedName, QStringLiteral("pdf"));
}

bool previewAndPrint(QWidget *parent, const std::function<bool(QPagedPaintDevice *)> &paint)
{
    if (printHook)
        return printHook(paint);
    const auto preview = LateFeatures::gui().previewAndPrint;
    // Without a hook, the preview comes from the late-loaded table; when none was installed the
    // result is false.
    return preview && preview(parent, paint);
}

void setPrintHook(std::function<bool(const std::function<bool(QPagedPaintDevice *)> &)> hook)
{
    printHook = std::move(hook);
}

QString openReadingFileName(QWidget *parent, const QString &folder, const QString &filter)
{
    return fileDialog(parent, QFileDialog::AcceptOpen, folder, filter, QString(), QStringLiteral("reading"));
}

QString saveReadingFileName(QWidget *parent, const QString &folder, const QString &filter,
                            const QString &proposedName)
{
    return fileDialog(parent, QFileDialog::AcceptSave, folder, filter, proposedName, QStringLiteral("reading"));
}

namespace {
bool endingNow = false;
}

void setTerminating(bool ending)
{
    endingNow = ending;
}

bool terminating()
{
    return endingNow;
}

void show(QWidget *parent, const QString &text, const QString &caption)
{
    if (endingNow)
        return;
    if (showHook) {
        showHook(text);
        return;
    }
    QMessageBox::information(parent, caption, text);
}

// With both hooks set, the error hook gets text and file, then the show hook gets the text; with
// only the error hook, no box appears; with neither, a warning box names the file with native
// separators.
void showError(QWidget *parent, const QString &text, const QString &file)
{
    if (endingNow)
        return;
    if (errorHook)
        errorHook(text, file);
    if (showHook) {
        showHook(text);
        return;
    }
    if (errorHook)
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Sorvel"), text, QMessageBox::Ok, parent);
    if (!file.isEmpty())
        box.setInformativeText(QDir::toNativeSeparators(file));
    box.exec();
}

SaveFirst askSaveFirst(QWidget *parent, const QString &question, const QString &dontAskText, bool *dontAskAgain)
{
    if (endingNow)
        return SaveFirst::Cancel;
    if (saveFirstHook)
        return saveFirstHook(question);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Sorvel"), question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // The check box belongs to the box and is read before the box goes out of scope.
    auto *dontAsk = new QCheckBox(dontAskText, &box);
    box.setCheckBox(dontAsk);
    const int answer = box.exec();
    // A Cancel answer never turns the question off, even when the box was ticked.
    if (dontAskAgain)
        *dontAskAgain = dontAsk->isChecked() && answer != QMessageBox::Cancel;
    if (answer == QMessageBox::Yes)
        return SaveFirst::Save;
    // Any answer other than Yes or No, including Esc, counts as Cancel.
    return answer == QMessageBox::No ? SaveFirst::Discard : SaveFirst::Cancel;
}

std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial)
{
    if (colourHook)
        return colourHook(initial);
    // An invalid colour means the dialog was cancelled; Qt's own dialog is used, not the
    // platform's.
    const QColor chosen = QColorDialog::getColor(initial, parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

bool ask(QWidget *parent, const QString &text, const QString &caption)
{
    if (endingNow)
        return false;
    if (askHook)
        return askHook(text);
    // Only OK gives true; Cancel, Esc or closing give false.
    return QMessageBox::question(parent, caption, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

int choose(QWidget *parent, const QString &text, const QStringList &answers)
{
    if (endingNow)
        return -1;
    if (chooseHook)
        return chooseHook(text);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Sorvel"), text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> buttons;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        // The last answer is the way back: Esc gives it.
        const auto role = i + 1 == answers.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        buttons << box.addButton(answers[i], role);
    }
    if (!buttons.isEmpty())
        box.setDefaultButton(static_cast<QPushButton *>(buttons.first()));
    box.exec();
    // Buttons are stored in the order of answers, so the index is the answer's: for answers Save,
    // Discard and Back, Esc clicks Back and gives 2; a click on no stored button gives -1.
    return int(buttons.indexOf(box.clickedButton()));
}

std::optional<QString> askText(QWidget *parent, const QString &label, const QString &proposed)
{
    if (endingNow)
        return std::nullopt;
    if (textHook)
        return textHook(label, proposed);
    bool ok = false;
    const QString text = QInputDialog::getText(parent, QStringLiteral("Sorvel"), label, QLineEdit::Normal, proposed, &ok);
    // Cancelling gives nothing, while an empty text that was accepted comes back as an empty
    // string.
    if (!ok)
        return std::nullopt;
    return text;
}

bool openWithDesktop(const QString &path)
{
    if (openHook)
        return openHook(path);
    // The path becomes a file URL for the desktop to open.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Each setter replaces its hook; an empty function brings the real dialog back.
void setShowHook(std::function<void(const QString &)> hook) { showHook = std::move(hook); }
void setAskHook(std::function<bool(const QString &)> hook) { askHook = std::move(hook); }
void setOpenHook(std::function<bool(const QString &)> hook) { openHook = std::move(hook); }
void setFileHook(std::function<QString(const QString &)> hook) { fileHook = std::move(hook); }
void setErrorHook(std::function<void(const QString &, const QString &)> hook) { errorHook = std::move(hook); }
void setColourHook(std::function<std::optional<QColor>(const QColor &)> hook) { colourHook = std::move(hook); }
void setSaveFirstHook(std::function<SaveFirst(const QString &)> hook) { saveFirstHook = std::move(hook); }
void setChooseHook(std::function<int(const QString &)> hook) { chooseHook = std::move(hook); }
void setTextHook(std::function<std::optional<QString>(const QString &, const QString &)> hook)
{
    textHook = std::move(hook);
}

} // namespace UserMessages
