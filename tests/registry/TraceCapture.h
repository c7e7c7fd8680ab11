#pragma once
// Captures the trace lines that a piece of code prints at level 3.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogPrint.h"
#include "StdoutCapture.h"

// Lets trace lines of levels 1 to 3 through while it lives and collects what
// reaches standard output; restores the default trace settings afterwards.
// A check that fails meanwhile still prints its text (StdoutCapture.h).
class TraceCapture
{
public:
    TraceCapture() { setTraceThreshold(3); }
    ~TraceCapture() { resetTraceSettings(); }

    // The text printed since construction (or since the last call), split
    // into lines that keep their "\n".
    std::vector<std::string> lines()
    {
        const std::string text = m_output.take();
        std::vector<std::string> out;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            end = (end == std::string::npos) ? text.size() : end + 1;
            out.push_back(text.substr(start, end - start));
            start = end;
        }
        m_output.start();
        return out;
    }

private:
    StdoutCapture m_output;
};

// A line of the name-based factory when a name makes nothing.
inline std::string factoryMiss(const std::string& name)
{
    return "DomainFactory not have Domain(" + name + ")!! \n";
}

// A line of the mapper lookup when a type id has no mapper.
inline std::string mapperMiss(int typeId)
{
    return "DomainXmlFactory not have DomainXml(" + std::to_string(typeId) + ")!! \n";
}
