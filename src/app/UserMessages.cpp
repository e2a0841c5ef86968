/*
 * Shows messages, asks OK/Cancel questions and opens local files, each through Qt unless a hook is
 * set; a set hook replaces the dialog or desktop call and gets only the text or path.
 */
#include "UserMessages.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace UserMessages {

namespace {
// Empty until a setter runs; setting an empty function brings back the Qt behaviour.
std::function<void(const QString &)> showHook;
std::function<bool(const QString &)> askHook;
std::function<bool(const QString &)> openHook;
} // namespace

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
    // Any button other than Ok gives false.
    return QMessageBox::question(parent, caption, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool openWithDesktop(const QString &path)
{
    if (openHook)
        return openHook(path);
    // The path becomes a file URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setShowHook(std::function<void(const QString &)> hook) { showHook = std::move(hook); }
void setAskHook(std::function<bool(const QString &)> hook) { askHook = std::move(hook); }
void setOpenHook(std::function<bool(const QString &)> hook) { openHook = std::move(hook); }

} // namespace UserMessages
