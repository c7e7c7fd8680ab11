/*
 * Decides from one process-wide set of settings whether a leveled trace message is written to
 * standard output. logPrint and logPrintV check the switch and level, format into a bounded stack
 * buffer, and only then consult the source-file filter. tracePrints answers the same question
 * without formatting. setTraceFilter swaps in a whole new list under the mutex and publishes its
 * size in filterCount.
 */
#include "LogPrint.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

// The switch and threshold are read without locking; the filter list is read only under
// filterMutex.
struct TraceSettings
{
    std::atomic<bool> enabled{true};
    std::atomic<int> threshold{0};
    // Owned copies of the filter names; an empty entry stands for a null one.
    std::mutex filterMutex;
    std::vector<std::optional<std::string>> filter;
    // Mirrors filter.size() after each swap, so readers can see "no filter" without taking the
    // mutex.
    std::atomic<int> filterCount{0};
};

TraceSettings& traceSettings()
{
    // Never destroyed: traces may be written by other objects' destructors
    // during exit.
    static TraceSettings* const settings = new TraceSettings;
    return *settings;
}

static bool filterPasses(TraceSettings& settings, const char* file)
{
    std::lock_guard<std::mutex> lock(settings.filterMutex);
    for (const std::optional<std::string>& name : settings.filter) {
        // A null entry ends the search, so names after it never match and the file is refused.
        if (!name.has_value())
            return false;
        if (file != nullptr && *name == file)
            return true;
    }
    return false;
}

static bool levelPasses(TraceSettings& settings, int level)
{
    // Passes when the level is at or below the threshold: with the default 0, a level-1 message is
    // dropped and a level-0 one passes.
    return settings.enabled.load(std::memory_order_relaxed) &&
           settings.threshold.load(std::memory_order_relaxed) >= level;
}

bool tracePrints(int level, const char* file)
{
    TraceSettings& settings = traceSettings();
    if (!levelPasses(settings, level))
        return false;
    return settings.filterCount.load(std::memory_order_acquire) == 0 || filterPasses(settings, file);
}

int logPrint(int level, const char* file, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = logPrintV(level, file, format, args);
    va_end(args);
    return result;
}

int logPrintV(int level, const char* file, const char* format, va_list args)
{
    TraceSettings& settings = traceSettings();
    if (!levelPasses(settings, level))
        return 0;
    if (format == nullptr)
        return 0;

    va_list measureArgs;
    // vsnprintf consumes a va_list, so the length is measured on a copy and args stays usable for
    // the real formatting.
    va_copy(measureArgs, args);
    const int measured = std::vsnprintf(nullptr, 0, format, measureArgs);
    va_end(measureArgs);
    if (measured <= 0)
        return measured;

    char text[kTraceMessageMax + 1] = {};
    std::vsnprintf(text, sizeof text, format, args);
    // Example: a 3000-character text is cut to its first 2047 characters and the call returns -1.
    const int result = measured <= kTraceMessageMax ? measured : -1;
    // The text of the buffer ends at its first zero byte (a "%c" given 0).
    const std::size_t printed = std::strlen(text);

    // Checked after formatting, so the return value does not depend on the filter.
    if (settings.filterCount.load(std::memory_order_acquire) > 0 && !filterPasses(settings, file))
        return result;
    std::fwrite(text, 1, printed, stdout);
    return result;
}

void setTraceThreshold(int threshold)
{
    traceSettings().threshold.store(threshold, std::memory_order_relaxed);
}

int traceThreshold()
{
    return traceSettings().threshold.load(std::memory_order_relaxed);
}

void setTraceEnabled(bool enabled)
{
    traceSettings().enabled.store(enabled, std::memory_order_relaxed);
}

bool traceEnabled()
{
    return traceSettings().enabled.load(std::memory_order_relaxed);
}

void setTraceFilter(const std::vector<const char*>& files)
{
    TraceSettings& settings = traceSettings();
    std::vector<std::optional<std::string>> filter;
    for (const char* name : files) {
        if (static_cast<int>(filter.size()) == kTraceFilterMax)
            break;
        if (name == nullptr)
            filter.emplace_back(std::nullopt);
        else
            filter.emplace_back(std::string(name));
    }
    // The old list ends up in the local vector and is freed after the guard, declared later, has
    // released the lock.
    std::lock_guard<std::mutex> lock(settings.filterMutex);
    settings.filter.swap(filter);
    settings.filterCount.store(static_cast<int>(settings.filter.size()), std::memory_order_release);
}

void clearTraceFilter()
{
    setTraceFilter({});
}

void resetTraceSettings()
{
    clearTraceFilter();
    setTraceThreshold(0);
    setTraceEnabled(true);
}
