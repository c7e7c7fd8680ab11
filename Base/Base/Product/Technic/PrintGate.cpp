#include "PrintGate.h"

#include <cstdarg>
#include <cstdio>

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
