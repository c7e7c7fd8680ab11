#pragma once
// Rotating file logger and the process-wide system-running flag.
//
// KVLogger appends time-stamped, tagged lines to a text file:
//     2016-03-09 14:05:07,[Tag] text\n
// and moves the file aside to a numbered backup (path.1, path.2, ...) once it
// has reached its maximum size. The file is opened and closed for every line;
// no directory is created, and a line whose file cannot be opened is dropped.

#include "KVMutex.h"

#include <cstdint>
#include <cstdio>
#include <string>

// Thin wrapper over a C stream.
class KVFile
{
public:
    enum Flags
    {
        kRead = 0x01,
        kWrite = 0x02,     // "ab": append, created when missing
        kUpdate = 0x04,    // "r+b": the file must exist
        kCreate = 0x20,    // with kUpdate: "a+b"
        kTruncate = 0x40,  // with kWrite: "wb"; with kUpdate | kCreate: "w+b"
    };

    KVFile() = default;
    ~KVFile();
    KVFile(const KVFile&) = delete;
    KVFile& operator=(const KVFile&) = delete;

    // Exactly one of kRead, kWrite, kUpdate must be given. False for a null
    // path, flags that give no mode, a stream already open, or when fopen fails.
    bool open(const char* path, int flags);
    // True when no stream is open or fclose succeeded.
    bool close();
    bool flush();
    // Bytes written, or -1 for null data, no stream, or a stream error.
    int write(const void* data, int size);
    // Length of the open file in bytes; -1 when no stream is open.
    std::int64_t length() const;
    bool isOpen() const { return m_fp != nullptr; }

    // The fopen mode for `flags`, or null when they give none.
    static const char* modeFor(int flags);

private:
    std::FILE* m_fp = nullptr;
};

class KVLogger
{
public:
    static constexpr std::uint32_t kInitMarker = 0x99887766;

    KVLogger() = default;
    ~KVLogger();
    KVLogger(const KVLogger&) = delete;
    KVLogger& operator=(const KVLogger&) = delete;

    // Sets the path, the size at or above which the file is moved aside
    // before the next line, and how many backup names are used in turn
    // (fewer than 1 counts as 1). Opens nothing.
    void init(const char* path, int maxSize, int backupCount);
    // Appends one line. Before init the line only goes to the trace (level 3).
    void write(const char* tag, const char* text);
    // path + "." + (backup index + 1)
    std::string backupName() const;

private:
    bool rotate();

    KVFile m_file;
    std::string m_fileName;
    int m_backupCount = 0;
    std::uint32_t m_maxSize = 0;
    int m_backupIndex = 0;
    OSMutex m_mutex;
    std::uint32_t m_initMarker = 0;
};

// The local time as "YYYY-MM-DD hh:mm:ss".
std::string formatLocalTime();

// One line through a logger made for it.
void writeLogFile(const char* path, const char* tag, const char* text, int maxSize, int backupCount);

// Log destinations. The defaults are the device paths
// "./mnt/mtd/log/ThreadException.log" and "/mnt/mtd/log/Reboot.log".
void setThreadExceptionLogPath(const std::string& path);
std::string getThreadExceptionLogPath();
void setRebootLogPath(const std::string& path);
std::string getRebootLogPath();

// One "ThreadException" line (10240 bytes, one backup) in the thread-exception log.
void writeThreadExceptionLog(const std::string& text);

// The system-running flag: true from the start. Periodic threads end when it
// turns false. setSystemRunningFlag prints a banner for every change request
// and, when clearing, writes the reason to the reboot log ("SystemStop",
// 10240 bytes, two backups).
bool getSystemRunningFlag();
void setSystemRunningFlag(bool flag, const std::string& reason);
