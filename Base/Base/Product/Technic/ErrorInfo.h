#pragma once
// Texts of the library's error codes. Every operation of the device-access
// library reports a failure as a negative code, numbered by area (general from
// -2, files/disks/serial from -101, sockets from -201, databases from -301,
// commands from -401, devices/logins/media from -501, recording from -701).

#include <string>

class KVMutex;

class ErrorInfo
{
public:
    ErrorInfo();
    ~ErrorInfo();
    ErrorInfo(const ErrorInfo&) = delete;
    ErrorInfo& operator=(const ErrorInfo&) = delete;

    // The text of `code`, or "Unknown Error." for a code without an entry.
    // Callers may ask from any thread; each receives its own copy.
    std::string getErrorInfo(int code);

    // Number of codes in the table.
    static int entryCount();

private:
    std::string m_lastText;
    KVMutex* m_mutex;
};

// The text of `code` from the process's one ErrorInfo, which is built on the
// first call and destroyed at exit.
std::string getErrorText(int code);
