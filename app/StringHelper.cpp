/*
 * split cuts the text held in m_text at its first separator with splitOnce and keeps the rest for
 * the next cut. For example, "a,b," with "," gives a, b and an empty part, and an empty separator
 * gives the whole text as one part.
 */
#include "StringHelper.h"

std::vector<std::string> StringHelper::split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    m_text = text;
    std::string before;
    std::string after;
    while (splitOnce(separator, before, after)) {
        parts.push_back(before);
        m_text = after;
    }
    parts.push_back(m_text);
    return parts;
}

bool StringHelper::splitOnce(const std::string& separator, std::string& before, std::string& after)
{
    if (separator.empty() || m_text.empty()) {
        return false;
    }
    const auto at = m_text.find(separator);
    if (at == std::string::npos) {
        return false;
    }
    before = m_text.substr(0, at);
    after = m_text.substr(at + separator.size());
    return true;
}
