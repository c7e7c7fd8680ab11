#pragma once
// Reader of the tool's settings file "config/SearcherToolConfig.ini" beside the program.
// Made on the stack wherever a value is needed; the file is read anew on every use and
// never written. A missing file or key is not an error (empty texts, language 1, logo off).
#include <string>

class SearcherToolConfig {
public:
    // Longest text of a [UI_n] key and of a [DEFAULT] value, in characters.
    static constexpr std::size_t kUITextChars = 255;
    static constexpr std::size_t kDefaultValueChars = 511;

    // The directory of the program's own file; empty when it cannot be obtained.
    // Tests may replace it (an empty override restores the real one).
    static std::string programDirectory();
    static void setProgramDirectoryOverride(const std::string& dir);

    // Builds the path of the settings file beside the program; false when the program's
    // file name cannot be obtained.
    static bool buildConfigPath(std::string& out);
    // The logo bitmap "config/logo_VARO.bmp" beside the program; false likewise.
    static bool buildLogoPath(std::string& out);

    // Builds the path of the settings file beside the program and keeps it; false when
    // the path cannot be built (the reader then reads nothing).
    bool useProgramConfig();

    // Keeps path; false (path not kept) when it is empty or longer than the platform allows.
    bool setConfigPath(const std::string& path);
    const std::string& configPath() const { return m_path; }

    int getLanguage() const;
    bool getSubnetMask(std::string& out) const;
    bool getGateway(std::string& out) const;
    bool getPrimaryDNSIp(std::string& out) const;
    bool getSpareDNSIp(std::string& out) const;
    bool getUserName(std::string& out) const;
    bool getPassword(std::string& out) const;
    // Reads key of section "UI_<language>" into out (empty when missing); always true.
    bool getUIText(int language, const std::string& key, std::string& out) const;
    // True with out set when isSupport is "true" or "false" in any letter case; false otherwise.
    bool getLogoSupport(bool& out) const;

private:
    bool readDefault(const char* key, std::string& out) const;
    std::string m_path;
};
