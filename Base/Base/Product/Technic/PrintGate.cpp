#include "PrintGate.h"

#include <cstdarg>
#include <cstdio>

namespace
{
thread_local PrintGate* t_current = nullptr;
} // namespace

PrintGate::PrintGate(std::size_t maxLines) noexcept : m_maxLines(maxLines), m_previous(t_current)
{
    t_current = this;
}

PrintGate::~PrintGate()
{
    t_current = m_previous;
}

bool PrintGate::admit() noexcept
{
    PrintGate* gate = t_current;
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
