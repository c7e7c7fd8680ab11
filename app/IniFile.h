#pragma once
// A read-only INI file reader with the lookup rules of the platform's private-profile
// functions: section and key names compare without regard to letter case, values are
// trimmed and lose one pair of surrounding quotes, lines starting with ';' are comments,
// and a file that cannot be read behaves like a file without any key.
#include <map>
#include <optional>
#include <string>

class IniFile {
public:
    IniFile() = default;

    // Reads the file at path; false (and an empty file) when it cannot be read.
    bool load(const std::string& path);
    // Reads INI text that is already in memory.
    void loadText(const std::string& text);

    // The value of key in section, or nothing when either is missing.
    std::optional<std::string> value(const std::string& section, const std::string& key) const;

    // The value cut to at most maxChars characters (UTF-8 characters), or defaultValue.
    std::string getString(const std::string& section, const std::string& key,
                          const std::string& defaultValue, std::size_t maxChars) const;
    // Leading optional sign and digits of the value; 0 when it does not begin with a number,
    // defaultValue when the key is missing.
    int getInt(const std::string& section, const std::string& key, int defaultValue) const;

    // Text in the older code page (GBK) is converted to UTF-8; valid UTF-8 is kept as it is.
    static std::string toUtf8(const std::string& raw);

private:
    static std::string fold(const std::string& name);
    std::map<std::string, std::map<std::string, std::string>> m_sections;
};
