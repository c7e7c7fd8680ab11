#pragma once
// How many lines the records of one received message body may print while
// they decode.
//
// Some record mappers print a line on standard output for every attribute or
// node they miss, whatever the trace level; a body of many empty records
// would print far more than its own length. The body decoder installs a gate
// on its thread for the length of one decode: while it is installed, each
// line asks it first, the lines past its bound are counted and never
// formatted, and the decoder says afterwards how many were left out. A trace
// line asks only when the trace would print it (a line of a level that is
// off, or of a source file the filter leaves out, costs the gate nothing).
// Without a gate installed every line prints, as it always has.

#include <cstddef>

#include "ThreadScope.h"

class PrintGate : public ThreadScope<PrintGate>
{
public:
    // Installs a gate of `maxLines` lines on this thread (over any installed
    // before, which comes back when this one goes).
    explicit PrintGate(std::size_t maxLines) noexcept : m_maxLines(maxLines) {}

    // Lines printed through the gate, and lines it refused.
    std::size_t printed() const noexcept { return m_printed; }
    std::size_t leftOut() const noexcept { return m_leftOut; }

    // Whether one more line may print on this thread: true when no gate is
    // installed; otherwise true (and counted) while the gate has room, else
    // false and counted as left out.
    static bool admit() noexcept;

    // printf and fputs to standard output, for one line each, when admitted.
    static void printGated(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void putsGated(const char* text);
    // logPrint, for one line, when the trace would print it and the gate
    // admits it.
    static void traceGated(int level, const char* file, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    // Whether a trace line of this level and source file may print now: the
    // trace would print it and the gate admits it (which counts it).
    static bool admitTrace(int level, const char* file) noexcept;

private:
    std::size_t m_maxLines;
    std::size_t m_printed = 0;
    std::size_t m_leftOut = 0;
};
