/*
 * Implements the rotating logger and the process-wide log settings. KVFile wraps one C stream;
 * KVLogger::write opens that stream for every line, lets rotate() move a full file aside to its
 * backup name, appends the line and closes again, all under the logger's own OSMutex. writeLogFile
 * builds a fresh logger per line under one process-wide lock, and the thread-exception and
 * system-stop helpers route through it with the paths kept under settingsMutex.
 */
#include "KVLogger.h"

#include "LogPrint.h"

#include <atomic>
#include <ctime>
#include <mutex>
#include <sys/stat.h>

namespace {

// Size limit shared by the thread-exception log and the reboot log.
const int kLogMaxSize = 10240;

// Function-local statics are built on first use, so these work even when called during the
// construction of other statics.
std::mutex& settingsMutex()
{
    static std::mutex m;
    return m;
}

std::string& threadExceptionLogPath()
{
    static std::string path = "./mnt/mtd/log/ThreadException.log";
    return path;
}

std::string& rebootLogPath()
{
    static std::string path = "/mnt/mtd/log/Reboot.log";
    return path;
}

// Lines written through writeLogFile by different threads are serialised, so
// that two rotations of one file cannot overlap.
std::mutex& writeLogFileMutex()
{
    static std::mutex m;
    return m;
}

// Atomic so that every periodic thread can poll it without taking a lock.
std::atomic<bool> g_systemRunning{true};

// Releases an OSMutex when the scope ends.
class OSMutexLock
{
public:
    // The result of OSMutex::lock is not checked; an unusable mutex leaves the scope unguarded.
    explicit OSMutexLock(OSMutex& m) : m_mutex(m) { m_mutex.lock(); }
    ~OSMutexLock() { m_mutex.unlock(); }
    OSMutexLock(const OSMutexLock&) = delete;
    OSMutexLock& operator=(const OSMutexLock&) = delete;

private:
    OSMutex& m_mutex;
};

} // namespace

// ---------------------------------------------------------------- KVFile

KVFile::~KVFile()
{
    close();
}

// Exactly one base mode must be set: kWrite|kTruncate gives "wb", kUpdate|kCreate gives "a+b", and
// kRead|kWrite counts two and gives null.
const char* KVFile::modeFor(int flags)
{
    const bool read = flags & kRead;
    const bool write = flags & kWrite;
    const bool update = flags & kUpdate;
    if (int(read) + int(write) + int(update) != 1) return nullptr;
    if (read) return "rb";
    if (write) return (flags & kTruncate) ? "wb" : "ab";
    if (!(flags & kCreate)) return "r+b";
    return (flags & kTruncate) ? "w+b" : "a+b";
}

bool KVFile::open(const char* path, int flags)
{
    const char* mode = modeFor(flags);
    // An already open stream is refused, so a second open never replaces or leaks it.
    if (path == nullptr || mode == nullptr || m_fp != nullptr) return false;
    m_fp = std::fopen(path, mode);
    return m_fp != nullptr;
}

bool KVFile::close()
{
    if (m_fp == nullptr) return true;
    const int rc = std::fclose(m_fp);
    // The pointer is cleared even when fclose fails, so a second close returns true.
    m_fp = nullptr;
    return rc == 0;
}

bool KVFile::flush()
{
    return m_fp != nullptr && std::fflush(m_fp) == 0;
}

int KVFile::write(const void* data, int size)
{
    if (data == nullptr || m_fp == nullptr || size < 0) return -1;
    const std::size_t n = std::fwrite(data, 1, static_cast<std::size_t>(size), m_fp);
    // ferror is checked after fwrite, so a short write without a stream error still returns the
    // byte count.
    if (std::ferror(m_fp)) return -1;
    return static_cast<int>(n);
}

std::int64_t KVFile::length() const
{
    if (m_fp == nullptr) return -1;
    struct stat st;
    // fstat reports the size on disk; write() calls this right after opening, before anything is
    // buffered.
    if (::fstat(fileno(m_fp), &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

// ---------------------------------------------------------------- KVLogger

KVLogger::~KVLogger()
{
    m_mutex.close();
    m_file.close();
}

void KVLogger::init(const char* path, int maxSize, int backupCount)
{
    m_fileName = path != nullptr ? path : "";
    // A negative maxSize turns into a large unsigned value, for example -1 into 4294967295.
    m_maxSize = static_cast<std::uint32_t>(maxSize);
    m_backupCount = backupCount;
    m_initMarker = kInitMarker;
}

std::string KVLogger::backupName() const
{
    // Index 0 gives "path.1", index 1 gives "path.2".
    return m_fileName + "." + std::to_string(m_backupIndex + 1);
}

void KVLogger::write(const char* tag, const char* text)
{
    // The line is built before the init check, so the trace of an uninitialised logger still shows
    // the whole line.
    std::string line = formatLocalTime();
    line += ",[";
    line += tag != nullptr ? tag : "";
    line += "] ";
    line += text != nullptr ? text : "";
    line += '\n';

    if (m_initMarker != kInitMarker) {
        logPrint(3, KV_SOURCE_FILE, "Logger is not inition,%s", line.c_str());
        return;
    }

    // Held across open, rotate, write and close, so lines written through one logger do not
    // interleave.
    OSMutexLock lock(m_mutex);
    if (!m_file.open(m_fileName.c_str(), KVFile::kWrite | KVFile::kCreate)) return;
    if (!rotate()) {
        m_file.close();
        return;
    }
    m_file.write(line.data(), static_cast<int>(line.size()));
    m_file.flush();
    m_file.close();
}

bool KVLogger::rotate()
{
    const std::int64_t n = m_file.length();
    if (n < 0) return false;
    // With maxSize 10240, a length of 10239 appends, while 10240 rotates first; the line is
    // written afterwards, so a file can exceed the limit by one line.
    if (static_cast<std::uint64_t>(n) < m_maxSize) return true;

    m_file.close();
    const std::string backup = backupName();
    // Results are not checked: if the rename fails, the reopen below appends to the old file
    // again.
    std::remove(backup.c_str());
    std::rename(m_fileName.c_str(), backup.c_str());
    if (!m_file.open(m_fileName.c_str(), KVFile::kWrite | KVFile::kCreate)) return false;
    const int count = m_backupCount < 1 ? 1 : m_backupCount;
    // The index steps through 0 to count-1 and wraps around, so with two backups the names
    // alternate between path.1 and path.2.
    m_backupIndex = (m_backupIndex + 1) % count;
    return true;
}

// ---------------------------------------------------------------- functions

std::string formatLocalTime()
{
    // tzset makes a changed TZ take effect; localtime_r fills a local struct instead of shared
    // static storage.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buf;
}

void writeLogFile(const char* path, const char* tag, const char* text, int maxSize, int backupCount)
{
    // Each call gets a new logger with its own OSMutex, so this lock is what stops two threads
    // rotating the same file at once.
    std::lock_guard<std::mutex> serialise(writeLogFileMutex());
    KVLogger logger;
    logger.init(path, maxSize, backupCount);
    logger.write(tag, text);
}

void setThreadExceptionLogPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(settingsMutex());
    threadExceptionLogPath() = path;
}

std::string getThreadExceptionLogPath()
{
    // The string is copied while the lock is held, so a concurrent set never changes it during the
    // read.
    std::lock_guard<std::mutex> lock(settingsMutex());
    return threadExceptionLogPath();
}

void setRebootLogPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(settingsMutex());
    rebootLogPath() = path;
}

std::string getRebootLogPath()
{
    std::lock_guard<std::mutex> lock(settingsMutex());
    return rebootLogPath();
}

void writeThreadExceptionLog(const std::string& text)
{
    writeLogFile(getThreadExceptionLogPath().c_str(), "ThreadException", text.c_str(), kLogMaxSize, 1);
}

bool getSystemRunningFlag()
{
    return g_systemRunning.load();
}

void setSystemRunningFlag(bool flag, const std::string& reason)
{
    std::printf("\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~setSystemRunningFlag~~~~~~~~~~~~~~~~~~~~~~~~~~~"
                " Flag=%d Reason=%s\n",
                flag ? 1 : 0, reason.c_str());
    std::fflush(stdout);
    // The reason is written before the flag is stored, so it is already in the reboot log by the
    // time threads see false.
    if (!flag) writeLogFile(getRebootLogPath().c_str(), "SystemStop", reason.c_str(), kLogMaxSize, 2);
    g_systemRunning.store(flag);
}
