/*
 * Finds the settings file and the logo beside the program and reads single values from the
 * settings file. The directory comes from an override held in one static string, or else from
 * /proc/self/exe. Each getter loads a fresh IniFile from m_path, so edits to the file show on the
 * next call. A path never set, or a file that cannot be read, gives the defaults.
 */
#include "SearcherToolConfig.h"

#include "IniFile.h"

#include <climits>
#include <filesystem>
#include <strings.h>
#include <system_error>

namespace {

std::string& directoryOverride()
{
    // Shared by every instance and by the static helpers.
    static std::string dir;
    return dir;
}

} // namespace

std::string SearcherToolConfig::programDirectory()
{
    if (!directoryOverride().empty()) {
        return directoryOverride();
    }
    std::error_code ec;
    // The running program is resolved through the /proc/self/exe link; /opt/tool/searcher gives
    // /opt/tool.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        return {};
    }
    return exe.parent_path().string();
}

void SearcherToolConfig::setProgramDirectoryOverride(const std::string& dir)
{
    directoryOverride() = dir;
}

bool SearcherToolConfig::buildConfigPath(std::string& out)
{
    const std::string dir = programDirectory();
    if (dir.empty()) {
        return false;
    }
    out = (std::filesystem::path(dir) / "config" / "SearcherToolConfig.ini").string();
    return true;
}

bool SearcherToolConfig::buildLogoPath(std::string& out)
{
    const std::string dir = programDirectory();
    if (dir.empty()) {
        return false;
    }
    out = (std::filesystem::path(dir) / "config" / "logo_VARO.bmp").string();
    return true;
}

bool SearcherToolConfig::useProgramConfig()
{
    std::string path;
    return buildConfigPath(path) && setConfigPath(path);
}

bool SearcherToolConfig::setConfigPath(const std::string& path)
{
    // A path of PATH_MAX bytes or more is rejected, and the earlier m_path stays in place.
    if (path.empty() || path.size() >= PATH_MAX) {
        return false;
    }
    m_path = path;
    return true;
}

int SearcherToolConfig::getLanguage() const
{
    IniFile ini;
    // The result of load is ignored: an unreadable file gives an empty IniFile and therefore
    // language 1.
    ini.load(m_path);
    return ini.getInt("LANGUAGE", "language", 1);
}

bool SearcherToolConfig::readDefault(const char* key, std::string& out) const
{
    IniFile ini;
    ini.load(m_path);
    out = ini.getString("DEFAULT", key, "", kDefaultValueChars);
    return true;
}

bool SearcherToolConfig::getSubnetMask(std::string& out) const { return readDefault("SubnetMask", out); }
bool SearcherToolConfig::getGateway(std::string& out) const { return readDefault("Gateway", out); }
bool SearcherToolConfig::getPrimaryDNSIp(std::string& out) const { return readDefault("PrimaryDNSIp", out); }
bool SearcherToolConfig::getSpareDNSIp(std::string& out) const { return readDefault("SpareDNSIp", out); }
bool SearcherToolConfig::getUserName(std::string& out) const { return readDefault("UserName", out); }
bool SearcherToolConfig::getPassword(std::string& out) const { return readDefault("Password", out); }

bool SearcherToolConfig::getUIText(int language, const std::string& key, std::string& out) const
{
    IniFile ini;
    ini.load(m_path);
    // Language 2 reads section UI_2; section names are folded, so [ui_2] matches as well.
    out = ini.getString("UI_" + std::to_string(language), key, "", kUITextChars);
    return true;
}

bool SearcherToolConfig::getLogoSupport(bool& out) const
{
    IniFile ini;
    ini.load(m_path);
    const std::string v = ini.getString("LOGO", "isSupport", "", kDefaultValueChars);
    // Quotes were removed at load, so a quoted "TRUE" counts. A missing key gives an empty string,
    // which matches neither case and leaves out untouched.
    if (strcasecmp(v.c_str(), "true") == 0) {
        out = true;
        return true;
    }
    if (strcasecmp(v.c_str(), "false") == 0) {
        out = false;
        return true;
    }
    return false;
}
