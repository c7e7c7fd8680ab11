/*
 * Routes message boxes and browser launches either to a hook that tests install or to the real Qt
 * implementation. Each hook lives in a function-local static, and one mutex guards both. A call
 * copies the hook under the lock and runs it after the lock is released. A hook may therefore
 * block, or set hooks itself, without deadlocking, and replacing a hook does not disturb a call
 * already running.
 */
#include "UiHooks.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <mutex>

namespace kvui {

namespace {

std::mutex g_hookMutex;

MessageBoxHook& messageBoxHook()
{
    // Being function-local, the static is constructed on first use, so a setter called during
    // another file's static initialisation still finds it built.
    static MessageBoxHook hook;
    return hook;
}

BrowserLaunchHook& browserHook()
{
    static BrowserLaunchHook hook;
    return hook;
}

int showRealMessageBox(const MessageBoxRequest& request)
{
    QMessageBox box(request.owner);
    box.setWindowTitle(QString::fromStdString(request.caption));
    box.setText(QString::fromStdString(request.text));
    box.setTextFormat(Qt::PlainText);
    // Only the exclamation bit picks an icon. With only an OK button offered, the result is always
    // kIdOk.
    box.setIcon((request.type & kMbIconExclamation) != 0 ? QMessageBox::Warning : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return kIdOk;
}

bool openRealBrowser(const std::string& url)
{
    // An invalid string fails here and is never handed to the desktop handler.
    const QUrl target(QString::fromStdString(url), QUrl::StrictMode);
    if (!target.isValid()) {
        return false;
    }
    return QDesktopServices::openUrl(target);
}

} // namespace

void setMessageBoxHook(MessageBoxHook hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    messageBoxHook() = std::move(hook);
}

int messageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned type)
{
    MessageBoxHook hook;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        hook = messageBoxHook();
    }
    const MessageBoxRequest request{owner, text, caption, type};
    // An empty std::function tests false, which falls back to the real box.
    return hook ? hook(request) : showRealMessageBox(request);
}

void setBrowserLaunchHook(BrowserLaunchHook hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    browserHook() = std::move(hook);
}

bool launchBrowser(const std::string& url)
{
    BrowserLaunchHook hook;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        hook = browserHook();
    }
    return hook ? hook(url) : openRealBrowser(url);
}

} // namespace kvui
