#pragma once
// Helpers shared by the dialog tests: a program directory with its own
// settings file, captured message boxes and browser launches, and waiting for
// events while the dialog's thread runs its loop.
#include "SearcherToolConfig.h"
#include "UiHooks.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace apptest {

namespace fs = std::filesystem;

// The shipped settings file and logo.
inline fs::path shippedConfigDir()
{
    return fs::path(KV_APP_CONFIG_DIR);
}

// A program directory of its own for the settings reader, removed at the end.
class ProgramDir {
public:
    explicit ProgramDir(const std::string& tag)
    {
        static int counter = 0;
        m_dir = fs::temp_directory_path() /
                ("searcher-app-" + std::to_string(::getpid()) + "-" + tag + "-" + std::to_string(++counter));
        fs::create_directories(m_dir / "config");
        SearcherToolConfig::setProgramDirectoryOverride(m_dir.string());
    }
    ~ProgramDir()
    {
        SearcherToolConfig::setProgramDirectoryOverride("");
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    ProgramDir(const ProgramDir&) = delete;
    ProgramDir& operator=(const ProgramDir&) = delete;

    void writeConfig(const std::string& text) const
    {
        std::ofstream(m_dir / "config" / "SearcherToolConfig.ini", std::ios::binary) << text;
    }
    void useShippedConfig() const
    {
        fs::copy_file(shippedConfigDir() / "SearcherToolConfig.ini", m_dir / "config" / "SearcherToolConfig.ini",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(shippedConfigDir() / "logo_VARO.bmp", m_dir / "config" / "logo_VARO.bmp",
                      fs::copy_options::overwrite_existing);
    }
    const fs::path& path() const { return m_dir; }

private:
    fs::path m_dir;
};

struct ShownMessage {
    std::string text;
    std::string caption;
    unsigned type;
};

// Every message box is recorded instead of shown; the hook answers OK.
class MessageCapture {
public:
    MessageCapture()
    {
        kvui::setMessageBoxHook([this](const kvui::MessageBoxRequest& request) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_shown.push_back({request.text, request.caption, request.type});
            if (m_onShow) {
                m_onShow(request);
            }
            return kvui::kIdOk;
        });
    }
    ~MessageCapture() { kvui::setMessageBoxHook({}); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<ShownMessage> shown() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_shown;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shown.clear();
    }
    void onShow(std::function<void(const kvui::MessageBoxRequest&)> f) { m_onShow = std::move(f); }

private:
    mutable std::mutex m_mutex;
    std::vector<ShownMessage> m_shown;
    std::function<void(const kvui::MessageBoxRequest&)> m_onShow;
};

// Browser launches are recorded instead of made.
class BrowserCapture {
public:
    BrowserCapture()
    {
        kvui::setBrowserLaunchHook([this](const std::string& url) {
            m_urls.push_back(url);
            return true;
        });
    }
    ~BrowserCapture() { kvui::setBrowserLaunchHook({}); }
    BrowserCapture(const BrowserCapture&) = delete;
    BrowserCapture& operator=(const BrowserCapture&) = delete;

    const std::vector<std::string>& urls() const { return m_urls; }

private:
    std::vector<std::string> m_urls;
};

// Runs the event loop until the condition holds; false after timeoutMs (a
// generous bound, not a measurement).
inline bool pumpUntil(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Handles everything that is queued now.
inline void pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace apptest
