#include "gui/common/UserMessages.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace UserMessages {

namespace {
std::function<void(const QString &)> showHook;
std::function<bool(const QString &)> askHook;
std::function<bool(const QString &)> openHook;
std::function<QString(const QString &)> fileHook;

const QString ReadingFilter = QStringLiteral("Reading files (*.reading)");

QString readingDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &folder, const QString &name)
{
    if (fileHook)
        return fileHook(name);
    QFileDialog dialog(parent, QString(), folder, ReadingFilter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("reading"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    if (!name.isEmpty())
        dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
} // namespace

QString openReadingFileName(QWidget *parent, const QString &folder)
{
    return readingDialog(parent, QFileDialog::AcceptOpen, folder, QString());
}

QString saveReadingFileName(QWidget *parent, const QString &folder, const QString &proposedName)
{
    return readingDialog(parent, QFileDialog::AcceptSave, folder, proposedName);
}

void show(QWidget *parent, const QString &text, const QString &caption)
{
    if (showHook) {
        showHook(text);
        return;
    }
    QMessageBox::information(parent, caption, text);
}

bool ask(QWidget *parent, const QString &text, const QString &caption)
{
    if (askHook)
        return askHook(text);
    return QMessageBox::question(parent, caption, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool openWithDesktop(const QString &path)
{
    if (openHook)
        return openHook(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setShowHook(std::function<void(const QString &)> hook) { showHook = std::move(hook); }
void setAskHook(std::function<bool(const QString &)> hook) { askHook = std::move(hook); }
void setOpenHook(std::function<bool(const QString &)> hook) { openHook = std::move(hook); }
void setFileHook(std::function<QString(const QString &)> hook) { fileHook = std::move(hook); }

} // namespace UserMessages
