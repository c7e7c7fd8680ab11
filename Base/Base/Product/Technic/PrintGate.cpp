/*
 * Printing helpers ask the thread's PrintGate before writing a line. The gate counts admitted
 * lines up to its bound and counts refused ones after it.
 */
#include "PrintGate.h"

#include <cstdarg>
#include <cstdio>

#include "LogPrint.h"

bool PrintGate::admit() noexcept
{
    PrintGate* gate = current();
    if (gate == nullptr)
        return true;
    if (gate->m_printed < gate->m_maxLines) {
        ++gate->m_printed;
        return true;
    }
    ++gate->m_leftOut;
    return false;
}

void PrintGate::printGated(const char* format, ...)
{
    if (!admit())
        return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

void PrintGate::putsGated(const char* text)
{
    if (admit())
        std::fputs(text, stdout);
}

bool PrintGate::admitTrace(int level, const char* file) noexcept
{
    // The trace test comes first, so a line the trace would suppress never uses up the gate's
    // room.
    return tracePrints(level, file) && admit();
}

void PrintGate::traceGated(int level, const char* file, const char* format, ...)
{
    if (!admitTrace(level, file))
        return;
    va_list args;
    va_start(args, format);
    logPrintV(level, file, format, args);
    va_end(args);
}
