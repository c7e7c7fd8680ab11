#pragma once
// What a child process writes on a pipe, and how it ends: for tests that run
// a program and read its console.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

// Appends what arrives on `fd` to `output` until its end (a read that an
// interruption cut short is tried again), closes `fd`, and waits for `pid`:
// its status as waitpid() gives it.
inline int readToEndAndWait(int fd, pid_t pid, std::string& output)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            output.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(fd);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}
