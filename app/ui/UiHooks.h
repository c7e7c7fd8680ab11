#pragma once
// Message boxes and the browser launch go through replaceable hooks, so that
// tests can capture what the tool would show or open instead of blocking on a
// window or starting a browser.
#include <functional>
#include <string>

class QWidget;

namespace kvui {

// Message box buttons and icons (bit flags) and results.
enum MessageBoxType : unsigned {
    kMbOk = 0,
    kMbIconExclamation = 1u << 4,
};
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

struct MessageBoxRequest {
    QWidget* owner = nullptr;
    std::string text;
    std::string caption;
    unsigned type = kMbOk;
};

using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
// An empty hook restores the real message box.
void setMessageBoxHook(MessageBoxHook hook);
// Shows a modal message box (or hands it to the hook); the button pressed.
int messageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned type = kMbOk);

// Opens a web address in the user's browser; true when it was handed over.
using BrowserLaunchHook = std::function<bool(const std::string& url)>;
// An empty hook restores the real launch (the desktop's URL handler, no shell).
void setBrowserLaunchHook(BrowserLaunchHook hook);
bool launchBrowser(const std::string& url);

} // namespace kvui
