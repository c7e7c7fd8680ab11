#pragma once
// Captures the trace lines that a piece of code prints at level 3.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogPrint.h"

// Lets trace lines of levels 1 to 3 through while it lives and collects what
// reaches standard output; restores the default trace settings afterwards.
class TraceCapture
{
public:
    TraceCapture()
    {
        setTraceThreshold(3);
        testing::internal::CaptureStdout();
    }
    ~TraceCapture()
    {
        if (!m_taken)
            take();
        resetTraceSettings();
    }

    // The text printed since construction (or since the last call), split
    // into lines that keep their "\n".
    std::vector<std::string> lines()
    {
        const std::string text = take();
        std::vector<std::string> out;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            end = (end == std::string::npos) ? text.size() : end + 1;
            out.push_back(text.substr(start, end - start));
            start = end;
        }
        testing::internal::CaptureStdout();
        m_taken = false;
        return out;
    }

private:
    std::string take()
    {
        m_taken = true;
        return testing::internal::GetCapturedStdout();
    }
    bool m_taken = false;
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
