/*
 * Tests the logging layer. writeLogFile and KVLogger append "time,[tag] text" lines and move a
 * full file to a numbered backup before the next line. The file also covers the time stamp, the
 * thread-exception and reboot logs, the running-flag banner, and KVFile with its flag-to-mode
 * table. LoggerTest gives each test a fresh temporary directory and sends both special logs there.
 * Its TearDown restores the default paths, the trace settings and the running flag, since all of
 * them are process-wide.
 */
#include "KVLogger.h"

#include "LogPrint.h"
#include "StdoutCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// The 19-character local time, year to seconds, that begins each log line.
const std::string kTime = R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})";

// Each setSystemRunningFlag call prints this head followed by the flag and the reason.
const char kBannerHead[] = "\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~setSystemRunningFlag~~~~~~~~~~~~~~~~~~~~~~~~~~~";

class LoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/kvbase_logger_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        log = dir / "x.log";
        setThreadExceptionLogPath((dir / "ThreadException.log").string());
        setRebootLogPath((dir / "Reboot.log").string());
    }
    void TearDown() override
    {
        if (!getSystemRunningFlag()) {
            StdoutCapture output;
            setSystemRunningFlag(true, "test restores the flag");
            output.take();
        }
        setThreadExceptionLogPath("./mnt/mtd/log/ThreadException.log");
        setRebootLogPath("/mnt/mtd/log/Reboot.log");
        resetTraceSettings();
        fs::remove_all(dir);
    }

    // One line with tag T, a 10240-byte limit and one backup.
    void write(const std::string& text) { writeLogFile(log.c_str(), "T", text.c_str(), 10240, 1); }

    fs::path dir;
    fs::path log;
};

} // namespace

TEST(KVLoggerTime, LocalTimeFormat)
{
    const std::string t = formatLocalTime();
    EXPECT_EQ(19u, t.size());
    EXPECT_TRUE(std::regex_match(t, std::regex(kTime))) << t;
}

TEST(KVLoggerSettings, DefaultDestinations)
{
    // These defaults hold only if every test that changes the paths sets them back, as both
    // fixtures do.
    EXPECT_EQ("./mnt/mtd/log/ThreadException.log", getThreadExceptionLogPath());
    EXPECT_EQ("/mnt/mtd/log/Reboot.log", getRebootLogPath());
}

TEST_F(LoggerTest, FirstLineCreatesTheFile)
{
    write("hello");
    const std::string content = readFile(log);
    EXPECT_TRUE(std::regex_match(content, std::regex(kTime + R"(,\[T\] hello\n)"))) << content;
    // 19 time characters plus ",[T] hello\n" make up the whole file, so nothing else is written.
    EXPECT_EQ(19u + std::string(",[T] hello\n").size(), content.size());
    write("again");
    const std::string two = readFile(log);
    EXPECT_TRUE(std::regex_match(two, std::regex(kTime + R"(,\[T\] hello\n)" + kTime + R"(,\[T\] again\n)")))
        << two;
    EXPECT_FALSE(fs::exists(dir / "x.log.1"));
}

TEST_F(LoggerTest, FullFileIsMovedAsideBeforeTheNextLine)
{
    const std::string full(10240, 'a');
    writeFile(log, full);
    writeFile(dir / "x.log.1", "older backup");
    write("new");
    // A file at exactly the limit is moved before the new line and replaces the older backup.
    EXPECT_EQ(full, readFile(dir / "x.log.1"));
    EXPECT_TRUE(std::regex_match(readFile(log), std::regex(kTime + R"(,\[T\] new\n)")));
}

TEST_F(LoggerTest, FileJustBelowTheLimitGrowsOnceMore)
{
    writeFile(log, std::string(10239, 'a'));
    write("one");
    EXPECT_FALSE(fs::exists(dir / "x.log.1"));
    // The size is checked before writing, so a 10239-byte file takes one more line and goes past
    // the limit.
    EXPECT_GT(fs::file_size(log), 10240u);
    write("two");
    EXPECT_TRUE(fs::exists(dir / "x.log.1"));
    // The next write moves it aside: 10239 bytes plus 19 time characters plus the 9 of ",[T]
    // one\n".
    EXPECT_EQ(10239u + 19u + std::string(",[T] one\n").size(), fs::file_size(dir / "x.log.1"));
    EXPECT_TRUE(std::regex_match(readFile(log), std::regex(kTime + R"(,\[T\] two\n)")));
}

TEST_F(LoggerTest, OneLoggerUsesItsBackupNamesInTurn)
{
    KVLogger logger;
    // With a 1-byte limit every write after the first rotates, and the backup index cycles 1, 2, 1
    // up to the count of 2.
    logger.init(log.c_str(), 1, 2);
    // backupName shows where the next rotation will go.
    EXPECT_EQ(log.string() + ".1", logger.backupName());
    logger.write("T", "L1");
    logger.write("T", "L2");  // x.log (L1) -> x.log.1
    EXPECT_EQ(log.string() + ".2", logger.backupName());
    logger.write("T", "L3");  // x.log (L2) -> x.log.2
    logger.write("T", "L4");  // x.log (L3) -> x.log.1 again
    EXPECT_TRUE(std::regex_match(readFile(dir / "x.log.1"), std::regex(kTime + R"(,\[T\] L3\n)")));
    EXPECT_TRUE(std::regex_match(readFile(dir / "x.log.2"), std::regex(kTime + R"(,\[T\] L2\n)")));
    EXPECT_TRUE(std::regex_match(readFile(log), std::regex(kTime + R"(,\[T\] L4\n)")));
    EXPECT_FALSE(fs::exists(dir / "x.log.3"));
}

TEST_F(LoggerTest, WriteLogFileAlwaysReplacesTheFirstBackup)
{
    writeFile(log, std::string(10240, 'a'));
    // writeLogFile keeps no index between calls, so each rotation goes to x.log.1 even with a
    // count of 2.
    writeLogFile(log.c_str(), "T", "one", 10240, 2);
    writeFile(log, std::string(10240, 'b'));
    writeLogFile(log.c_str(), "T", "two", 10240, 2);
    EXPECT_EQ(std::string(10240, 'b'), readFile(dir / "x.log.1"));
    EXPECT_FALSE(fs::exists(dir / "x.log.2"));
}

TEST_F(LoggerTest, ZeroBackupCountStillRotates)
{
    KVLogger logger;
    logger.init(log.c_str(), 1, 0);
    logger.write("T", "L1");
    logger.write("T", "L2");
    logger.write("T", "L3");
    // A count of 0 still rotates into x.log.1: the L2 write moved L1 there, then the L3 write
    // replaced it with L2.
    EXPECT_TRUE(std::regex_match(readFile(dir / "x.log.1"), std::regex(kTime + R"(,\[T\] L2\n)")));
}

TEST_F(LoggerTest, UninitialisedLoggerTouchesNoFile)
{
    {
        KVLogger logger;
        StdoutCapture output;
        logger.write("T", "lost");
        EXPECT_EQ("", output.take());
    }
    setTraceThreshold(3);
    KVLogger logger;
    StdoutCapture output;
    logger.write("T", "traced");
    const std::string out = output.take();
    // Without init no file is touched; at trace level 3 the line goes to standard output behind a
    // fixed prefix.
    EXPECT_TRUE(std::regex_match(out, std::regex("Logger is not inition," + kTime + R"(,\[T\] traced\n)"))) << out;
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(LoggerTest, MissingDirectoryDropsTheLine)
{
    const fs::path missing = dir / "mnt" / "mtd" / "log" / "x.log";
    // The missing directories are not created, so the line is dropped.
    writeLogFile(missing.c_str(), "T", "dropped", 10240, 1);
    EXPECT_FALSE(fs::exists(dir / "mnt"));
}

TEST_F(LoggerTest, LinesFromManyThreadsStayWhole)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < 25; ++i) {
                const std::string text = "thread" + std::to_string(t) + "-" + std::to_string(i);
                // A 1 MiB limit means no rotation, so all 100 lines land in one file and each must
                // match whole, with none broken or mixed with another.
                writeLogFile(log.c_str(), "T", text.c_str(), 1 << 20, 1);
            }
        });
    }
    for (auto& th : threads) th.join();
    std::istringstream lines(readFile(log));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_TRUE(std::regex_match(line, std::regex(kTime + R"(,\[T\] thread\d-\d+)"))) << line;
        ++count;
    }
    EXPECT_EQ(100, count);
}

TEST_F(LoggerTest, ThreadExceptionLogDestination)
{
    writeThreadExceptionLog("thread(A,1) setup failed. result= 3");
    EXPECT_TRUE(std::regex_match(readFile(dir / "ThreadException.log"),
                                 std::regex(kTime + R"(,\[ThreadException\] thread\(A,1\) setup failed\. result= 3\n)")));
}

TEST_F(LoggerTest, SystemRunningFlagBannerAndRebootLog)
{
    ASSERT_TRUE(getSystemRunningFlag());
    StdoutCapture output;
    // Setting true prints the banner but writes nothing to the reboot log; only clearing the flag
    // adds a SystemStop line.
    setSystemRunningFlag(true, "any");
    EXPECT_EQ(std::string(kBannerHead) + " Flag=1 Reason=any\n", output.take());
    EXPECT_TRUE(getSystemRunningFlag());
    EXPECT_FALSE(fs::exists(dir / "Reboot.log"));

    output.start();
    setSystemRunningFlag(false, "GThread running exception.");
    EXPECT_EQ(std::string(kBannerHead) + " Flag=0 Reason=GThread running exception.\n",
              output.take());
    EXPECT_FALSE(getSystemRunningFlag());
    EXPECT_TRUE(std::regex_match(readFile(dir / "Reboot.log"),
                                 std::regex(kTime + R"(,\[SystemStop\] GThread running exception\.\n)")));
    EXPECT_FALSE(getSystemRunningFlag());
}

TEST(KVFile, ModesOfTheFlags)
{
    struct Case
    {
        int flags;
        const char* mode;
    };
    const Case cases[] = {
        {KVFile::kRead, "rb"},
        {KVFile::kWrite, "ab"},
        {KVFile::kWrite | KVFile::kCreate, "ab"},
        {KVFile::kWrite | KVFile::kTruncate, "wb"},
        {KVFile::kUpdate, "r+b"},
        {KVFile::kUpdate | KVFile::kTruncate, "r+b"},
        {KVFile::kUpdate | KVFile::kCreate, "a+b"},
        {KVFile::kUpdate | KVFile::kCreate | KVFile::kTruncate, "w+b"},
        {KVFile::kRead | KVFile::kWrite, nullptr},
        {KVFile::kWrite | KVFile::kUpdate, nullptr},
        {KVFile::kCreate, nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        // modeFor maps flags to a binary fopen mode: Write appends unless Truncate is given,
        // Update needs Create to add or truncate, and an invalid mix gives null.
        const char* mode = KVFile::modeFor(c.flags);
        if (c.mode == nullptr)
            EXPECT_EQ(nullptr, mode) << c.flags;
        else
            EXPECT_STREQ(c.mode, mode) << c.flags;
    }
}

TEST_F(LoggerTest, FileOperations)
{
    KVFile f;
    // On a file that was never opened, close succeeds while flush, write and length fail.
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.flush());
    EXPECT_EQ(-1, f.write("x", 1));
    EXPECT_EQ(-1, f.length());
    EXPECT_FALSE(f.open(nullptr, KVFile::kWrite));

    const fs::path p = dir / "f.bin";
    // Neither open creates the file: the mix is invalid, and r+b needs an existing file.
    EXPECT_FALSE(f.open(p.c_str(), KVFile::kRead | KVFile::kWrite));
    EXPECT_FALSE(f.open(p.c_str(), KVFile::kUpdate));
    EXPECT_FALSE(fs::exists(p));

    ASSERT_TRUE(f.open(p.c_str(), KVFile::kWrite | KVFile::kCreate));
    EXPECT_EQ(0, f.length());
    // A null buffer is rejected with -1.
    EXPECT_EQ(-1, f.write(nullptr, 3));
    EXPECT_EQ(5, f.write("ab\ncd", 5));
    EXPECT_TRUE(f.flush());
    EXPECT_EQ(5, f.length());
    EXPECT_TRUE(f.close());
    EXPECT_EQ(std::string("ab\ncd"), readFile(p));  // binary: no conversion

    // w+b truncates the file written above to 0 bytes.
    ASSERT_TRUE(f.open(p.c_str(), KVFile::kUpdate | KVFile::kCreate | KVFile::kTruncate));
    EXPECT_EQ(0, f.length());
    EXPECT_TRUE(f.close());
}
