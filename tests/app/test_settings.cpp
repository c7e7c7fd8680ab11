/*
 * Tests SearcherToolConfig reading an INI settings file and StringHelper splitting text. Before
 * each test the fixture makes a fresh temporary directory with a config subfolder and sets it as
 * the program directory override; after the test it clears the override and deletes the directory.
 * Each test writes the settings file with write(), then calls open(), which builds the config path
 * from that override and binds a new config object to it. The cases cover path layout, defaults
 * when the file is missing, case-insensitive sections and keys, trimmed and unquoted values,
 * language parsing, the logo switch, length cuts and the GBK fallback.
 */
#include "IniFile.h"
#include "SearcherToolConfig.h"
#include "StringHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A program directory of its own with an optional settings file in config/.
class ConfigDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep concurrent runs and separate tests from sharing
        // one directory.
        m_dir = fs::temp_directory_path() / ("searcher-cfg-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir / "config");
        // This must be set before open() calls buildConfigPath, or the path would resolve beside
        // the real executable.
        SearcherToolConfig::setProgramDirectoryOverride(m_dir.string());
    }
    void TearDown() override
    {
        // The override is cleared so that later tests without this fixture do not resolve paths
        // into a deleted directory.
        SearcherToolConfig::setProgramDirectoryOverride("");
        fs::remove_all(m_dir);
    }
    void write(const std::string& text)
    {
        // Binary mode keeps the CRLF line ends exactly as written. Each call truncates the file,
        // so every loop case starts from only its own text.
        std::ofstream(m_dir / "config" / "SearcherToolConfig.ini", std::ios::binary) << text;
    }
    SearcherToolConfig open()
    {
        SearcherToolConfig config;
        std::string path;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a helper that
        // returns a value; a failure is recorded and the test goes on.
        EXPECT_TRUE(SearcherToolConfig::buildConfigPath(path));
        EXPECT_TRUE(config.setConfigPath(path));
        return config;
    }
    fs::path m_dir;
};

} // namespace

TEST_F(ConfigDir, PathIsBesideTheProgram)
{
    std::string path;
    ASSERT_TRUE(SearcherToolConfig::buildConfigPath(path));
    EXPECT_EQ(path, (m_dir / "config" / "SearcherToolConfig.ini").string());
    ASSERT_TRUE(SearcherToolConfig::buildLogoPath(path));
    EXPECT_EQ(path, (m_dir / "config" / "logo_VARO.bmp").string());
}

TEST_F(ConfigDir, MissingFileReadsAsEmpty)
{
    SearcherToolConfig config = open();
    // Without a file the language defaults to 1, not 0.
    EXPECT_EQ(config.getLanguage(), 1);
    std::string text = "old";
    EXPECT_TRUE(config.getUIText(1, "AppCaption", text));
    EXPECT_EQ(text, "");
    text = "old";
    EXPECT_TRUE(config.getSubnetMask(text));
    EXPECT_EQ(text, "");
    bool logo = true;
    // A missing key makes the call fail and leaves the output at its starting value of true.
    EXPECT_FALSE(config.getLogoSupport(logo));
    EXPECT_TRUE(logo);
}

TEST_F(ConfigDir, SectionsAndKeysIgnoreCaseAndValuesAreTrimmedAndUnquoted)
{
    write("; comment line\r\n"
          "[language]\r\n"
          "LANGUAGE = 2\r\n"
          "[Ui_2]\r\n"
          "appcaption=  Device Searcher  \r\n"
          "msg_motifySuccess=\"Modified successfully\"\r\n"
          "[DEFAULT]\r\n"
          "SubnetMask=255.255.255.0\r\n"
          "Gateway='192.168.1.1'\r\n");
    SearcherToolConfig config = open();
    EXPECT_EQ(config.getLanguage(), 2);
    std::string text;
    config.getUIText(2, "AppCaption", text);
    EXPECT_EQ(text, "Device Searcher");
    config.getUIText(2, "msg_motifySuccess", text);
    EXPECT_EQ(text, "Modified successfully");
    config.getSubnetMask(text);
    EXPECT_EQ(text, "255.255.255.0");
    config.getGateway(text);
    EXPECT_EQ(text, "192.168.1.1");
}

TEST_F(ConfigDir, LanguageValues)
{
    struct Case {
        const char* file;
        int language;
    } cases[] = {
        {"[LANGUAGE]\nlanguage=3\n", 3},
        {"[LANGUAGE]\nlanguage=abc\n", 0},   // not a number: section UI_0
        {"[LANGUAGE]\nlanguage=12xy\n", 12},
        {"[LANGUAGE]\n", 1},
        {"", 1},
    };
    // "abc" reads as 0 and "12xy" as 12, so only leading digits count; a missing key or file gives
    // 1.
    for (const auto& c : cases) {
        write(c.file);
        // A new config object is opened for each case, so no values carry over from the previous
        // file.
        EXPECT_EQ(open().getLanguage(), c.language) << c.file;
    }
}

TEST_F(ConfigDir, LogoSwitch)
{
    // The output starts at each value in turn: a value read is written over
    // either start (a read "false" must turn a true output false), and a
    // value not read leaves either start as it was.
    struct Case {
        const char* value;
        bool result;
        bool logo;   // the output after a successful read
    } cases[] = {
        {"isSupport=TRUE", true, true},
        {"isSupport=false", true, false},
        {"isSupport=FaLsE", true, false},
        {"isSupport=yes", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        write(std::string("[LOGO]\n") + c.value + "\n");
        // Both starting values are used, so an output that was never written cannot pass by
        // chance.
        for (const bool start : {true, false}) {
            bool logo = start;
            EXPECT_EQ(open().getLogoSupport(logo), c.result) << c.value << ", output starting at " << start;
            EXPECT_EQ(logo, c.result ? c.logo : start) << c.value << ", output starting at " << start;
        }
    }
}

TEST_F(ConfigDir, LengthCuts)
{
    const std::string longName(300, 'u');
    const std::string longText(300, 't');
    const std::string longDefault(600, 'd');
    write("[DEFAULT]\nUserName=" + longName + "\nPassword=" + longDefault + "\n[UI_1]\nAppCaption=" +
          longText + "\n");
    SearcherToolConfig config = open();
    std::string text;
    config.getUserName(text);
    // The user name is kept whole at 300 characters, the password is cut from 600 to 511, and UI
    // text is cut from 300 to 255.
    EXPECT_EQ(text, longName);   // 300 characters are taken whole
    config.getPassword(text);
    EXPECT_EQ(text.size(), 511u);
    config.getUIText(1, "AppCaption", text);
    EXPECT_EQ(text.size(), 255u);
}

TEST_F(ConfigDir, OlderCodePageFallsBackToGbk)
{
    // "设备" (device) in GBK is C9 E8 B1 B8; in UTF-8 it is E8 AE BE E5 A4 87.
    write("[UI_1]\nAppCaption=\xC9\xE8\xB1\xB8\n");
    std::string text;
    open().getUIText(1, "AppCaption", text);
    EXPECT_EQ(text, "\xE8\xAE\xBE\xE5\xA4\x87");
    // Text that is already UTF-8 comes through unchanged, so the fallback applies only to bytes
    // that are not valid UTF-8.
    write("[UI_1]\nAppCaption=\xE8\xAE\xBE\xE5\xA4\x87\n");
    open().getUIText(1, "AppCaption", text);
    EXPECT_EQ(text, "\xE8\xAE\xBE\xE5\xA4\x87");
}

TEST(SearcherToolConfigPath, RefusesEmptyAndOverlongPaths)
{
    SearcherToolConfig config;
    EXPECT_FALSE(config.setConfigPath(""));
    // A 5000-character path is refused, while an ordinary path is accepted and stored as given.
    EXPECT_FALSE(config.setConfigPath(std::string(5000, 'a')));
    EXPECT_TRUE(config.setConfigPath("/x/config/SearcherToolConfig.ini"));
    EXPECT_EQ(config.configPath(), "/x/config/SearcherToolConfig.ini");
}

TEST(StringHelperSplit, Cases)
{
    struct Case {
        std::string text;
        std::vector<std::string> parts;
    } cases[] = {
        {"a\\b", {"a", "b"}},
        {"a\\", {"a", ""}},
        {"", {""}},
        {"\\a", {"", "a"}},
        {"a\\\\b", {"a", "", "b"}},
        {"abc", {"abc"}},
    };
    for (const auto& c : cases) {
        StringHelper helper;
        EXPECT_EQ(helper.split(c.text, "\\"), c.parts) << c.text;
    }
    StringHelper helper;
    // An empty delimiter does not split; the whole text comes back as one part.
    EXPECT_EQ(helper.split("a\\b", ""), std::vector<std::string>{"a\\b"});
}
