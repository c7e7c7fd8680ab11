#pragma once
#include <string>
#include <vector>

// Splits a text at every occurrence of a separator.
class StringHelper {
public:
    virtual ~StringHelper() = default;

    // Two names joined by one separator give the two names; a text ending with the separator
    // gives the part before it and an empty part; an empty text gives one empty part.
    std::vector<std::string> split(const std::string& text, const std::string& separator);
    // Cuts the held text at the first separator: true with the two sides, false when the
    // separator or the held text is empty or the separator does not occur.
    bool splitOnce(const std::string& separator, std::string& before, std::string& after);

private:
    std::string m_text;
};
