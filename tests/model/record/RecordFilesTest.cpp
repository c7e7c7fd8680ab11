// Record files and directories (RecordFile, RecordFileEx, RecordInfo,
// RecordDirInfo, RecordDirSpaceInfo) and playback stream control
// (RecordStreamCtrlInfo, RecordStreamResponseInfo, PlayException).

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PlayException.h"
#include "RecordAreaTestSupport.h"
#include "RecordDirInfo.h"
#include "RecordDirSpaceInfo.h"
#include "RecordFile.h"
#include "RecordFileEx.h"
#include "RecordInfo.h"
#include "RecordStreamCtrlInfo.h"
#include "RecordStreamResponseInfo.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// A directory with a disk id, a path and the enable flag set. It serves as a preset, so a case can
// show whether a read kept the nested directory or replaced it.
RecordDirInfo directory(int disk, const char* path)
{
    RecordDirInfo d;
    d.setDiskID(disk);
    d.setPath(path);
    d.setEnableFlag(true);
    return d;
}

// Builds one playback exception from a consumer id and an error number.
PlayException playException(int consumer, int error)
{
    PlayException e;
    e.setConsumerId(consumer);
    e.setErrorNO(error);
    return e;
}
} // namespace

TEST(RecordFiles, EdgeCases)
{
    // The four totals are 64-bit and travel as their full decimal value.
    runWriteCases<RecordDirSpaceInfo>({
        {"totals beyond 32 bits in full",
         [] {
             // The value 2^32 + 5 = 4294967301 does not fit a 32-bit int, 2^31 = 2147483648 is one
             // past the 32-bit signed maximum, and INT64_MAX tests the top of the range. The
             // expected text shows none of them narrowed. It also shows a default directory child
             // written even though none was set.
             RecordDirSpaceInfo s;
             s.setTotalSpace((std::int64_t{1} << 32) + 5);
             s.setFreeSpace(std::int64_t{1} << 31);
             s.setActualUseableSpace(-5);
             s.setRecordFileSize(INT64_MAX);
             return s;
         },
         "<RecordDirSpaceInfo TotalSpace=\"4294967301\" FreeSpace=\"2147483648\" ActualUseableSpace=\"-5\" "
         "RecordFileSize=\"9223372036854775807\">\n"
         "\t<RecordDirInfo DiskID=\"0\" DiskType=\"0\" DiskName=\"\" GroupId=\"0\" UsableSpace=\"0\" FreeSpace=\"0\" "
         "Attribute=\"0\" EnableFlag=\"false\" AlarmThreshold=\"0\" Status=\"0\" FileSystemFormat=\"0\" Path=\"\" "
         "RecordSpaceRate=\"0\" SnapshotSpaceRate=\"0\" />\n"
         "</RecordDirSpaceInfo>\n"},
    });
    // The child tag recordDirInfo differs only in case and is not matched, so the preset directory
    // with DiskID 3 stays. RecordFileSize has no attribute here and reads 0.
    runReadCases<RecordDirSpaceInfo>({
        {"the same texts read back; a child tag in other letter case is not the directory",
         [](RecordDirSpaceInfo& s) { s.setRecordDirInfo(directory(3, "/rec")); },
         "<RecordDirSpaceInfo TotalSpace=\"4294967301\" FreeSpace=\"2147483648\" ActualUseableSpace=\"-5\">"
         "<recordDirInfo DiskID=\"9\" /></RecordDirSpaceInfo>",
         true,
         [](const RecordDirSpaceInfo& s) {
             EXPECT_EQ(s.getTotalSpace(), (std::int64_t{1} << 32) + 5);
             EXPECT_EQ(s.getFreeSpace(), std::int64_t{1} << 31);
             EXPECT_EQ(s.getActualUseableSpace(), -5);
             EXPECT_EQ(s.getRecordFileSize(), 0);
             EXPECT_EQ(s.getRecordDirInfo().getDiskID(), 3);
         }},
        {"of two directories only the first is read, as a whole",
         [](RecordDirSpaceInfo& s) { s.setRecordDirInfo(directory(3, "/rec")); },
         "<RecordDirSpaceInfo><RecordDirInfo DiskID=\"7\" /><RecordDirInfo DiskID=\"8\" /></RecordDirSpaceInfo>",
         true,
         [](const RecordDirSpaceInfo& s) {
             // Only the first directory child, with DiskID 7, is read, and it replaces the preset
             // as a whole. The path becomes empty and the enable flag false, instead of the preset
             // "/rec" and true.
             EXPECT_EQ(s.getRecordDirInfo().getDiskID(), 7);
             EXPECT_EQ(s.getRecordDirInfo().getPath(), "");
             EXPECT_FALSE(s.getRecordDirInfo().getEnableFlag());
         }},
    });

    runReadCases<RecordFile>({
        {"no attributes: every field 0 or empty",
         [](RecordFile& f) {
             // These preset values are all reset by an element with no attributes, so a RecordFile
             // read never keeps old field values.
             f.setId(1);
             f.setDeviceName("n");
             f.setImageFormatId(9);
         },
         "<RecordFile />", true,
         [](const RecordFile& f) {
             EXPECT_EQ(f.getId(), 0);
             EXPECT_EQ(f.getDeviceName(), "");
             EXPECT_EQ(f.getImageFormatId(), 0);
         }},
    });

    // RecordFileEx carries both a numeric RecordFileBeginTime attribute and a calendar
    // StructRecordFileBeginTime child, and they are read separately. Here the number becomes 12,
    // while the preset calendar at hour 8 stays because no child is given.
    runReadCases<RecordFileEx>({
        {"no calendar child keeps the begin time",
         [](RecordFileEx& f) { f.setStructRecordFileBeginTime(calendar(2014, 3, 1, 8)); },
         "<RecordFileEx RecordFileBeginTime=\"12\" />", true,
         [](const RecordFileEx& f) {
             EXPECT_EQ(f.getStructRecordFileBeginTime().getHour(), 8);
             EXPECT_EQ(f.getRecordFileBeginTime(), 12);
         }},
        {"an empty calendar child makes it all 0",
         [](RecordFileEx& f) { f.setStructRecordFileBeginTime(calendar(2014, 3, 1, 8)); },
         "<RecordFileEx><StructRecordFileBeginTime /></RecordFileEx>", true,
         [](const RecordFileEx& f) {
             // An empty calendar child still replaces the whole time, so hour and year both fall
             // to 0.
             EXPECT_EQ(f.getStructRecordFileBeginTime().getHour(), 0);
             EXPECT_EQ(f.getStructRecordFileBeginTime().getYear(), 0);
         }},
    });

    // Booleans read as true for "TRUE" and "true". In the next case, "1" reads as false even over
    // a preset true.
    runReadCases<RecordInfo>({
        {"LockFile TRUE", {}, "<RecordInfo LockFile=\"TRUE\" Alarm=\"true\" />", true,
         [](const RecordInfo& r) {
             EXPECT_TRUE(r.getLockFile());
             EXPECT_TRUE(r.getAlarm());
         }},
        {"LockFile 1", [](RecordInfo& r) { r.setLockFile(true); }, "<RecordInfo LockFile=\"1\" />", true,
         [](const RecordInfo& r) { EXPECT_FALSE(r.getLockFile()); }},
    });

    // A default RecordFileEx still writes both children.
    EXPECT_EQ(childTags(written(RecordFileEx())),
              (std::vector<std::string>{"StructRecordFileBeginTime", "RecordDirInfo"}));

    // No record files: no child, and success.
    EXPECT_EQ(writtenList(std::vector<RecordFile>(), "RecordFileList"), "<RecordFileList />\n");
}

TEST(PlaybackControl, EdgeCases)
{
    // "Paramer1" and "Paramer2" are the device's spellings.
    runWriteCases<RecordStreamCtrlInfo>({
        {"two exceptions in order",
         [] {
             // Control type 2 with two exceptions. The expected text keeps the list order, and the
             // second case shows the list child written even when it is empty.
             RecordStreamCtrlInfo c;
             c.setCtrlType(2);
             c.setPlayExceptionList({playException(7, 1), playException(9, 3)});
             return c;
         },
         "<RecordStreamCtrlInfo Paramer1=\"0\" Paramer2=\"0\" ManagerId=\"0\" CtrlType=\"2\">\n"
         "\t<PlayExceptionList>\n\t\t<PlayException ConsumerId=\"7\" ErrorNO=\"1\" />\n"
         "\t\t<PlayException ConsumerId=\"9\" ErrorNO=\"3\" />\n\t</PlayExceptionList>\n"
         "</RecordStreamCtrlInfo>\n"},
        {"an empty list is an empty child", [] { return RecordStreamCtrlInfo(); },
         "<RecordStreamCtrlInfo Paramer1=\"0\" Paramer2=\"0\" ManagerId=\"0\" CtrlType=\"0\">\n"
         "\t<PlayExceptionList />\n</RecordStreamCtrlInfo>\n"},
    });

    // Preset of one exception and manager id 5, so each read case shows whether the list and the
    // manager id get cleared.
    const auto holdsOne = [](RecordStreamCtrlInfo& c) {
        c.setPlayExceptionList({playException(1, 1)});
        c.setManagerId(5);
    };
    // A missing list child and an empty one both leave an empty list. The missing ManagerId falls
    // to 0, while Paramer2 reads 4.
    runReadCases<RecordStreamCtrlInfo>({
        {"no list child: empty list, missing ints 0", holdsOne, "<RecordStreamCtrlInfo Paramer2=\"4\" />", true,
         [](const RecordStreamCtrlInfo& c) {
             EXPECT_TRUE(c.getPlayExceptionList().empty());
             EXPECT_EQ(c.getManagerId(), 0);
             EXPECT_EQ(c.getParamer2(), 4);
         }},
        {"an empty list child: empty list", holdsOne, "<RecordStreamCtrlInfo><PlayExceptionList /></RecordStreamCtrlInfo>",
         true, [](const RecordStreamCtrlInfo& c) { EXPECT_TRUE(c.getPlayExceptionList().empty()); }},
        {"children of any tag; of two lists only the first", holdsOne,
         "<RecordStreamCtrlInfo><PlayExceptionList><X ConsumerId=\"3\" /><PlayException ErrorNO=\"4\" />"
         "</PlayExceptionList><PlayExceptionList><PlayException /></PlayExceptionList></RecordStreamCtrlInfo>",
         true,
         [](const RecordStreamCtrlInfo& c) {
             // Inside the list, children of any tag are read as exceptions: the X child gives
             // ConsumerId 3 and ErrorNO 0. The second list element is ignored, so the size is 2,
             // not 3.
             ASSERT_EQ(c.getPlayExceptionList().size(), 2u);
             EXPECT_EQ(c.getPlayExceptionList()[0].getConsumerId(), 3);
             EXPECT_EQ(c.getPlayExceptionList()[0].getErrorNO(), 0);
             EXPECT_EQ(c.getPlayExceptionList()[1].getErrorNO(), 4);
         }},
    });

    // Preset address for the response cases: an IP, port 554 and protocol version 1.
    const auto hasAddress = [](RecordStreamResponseInfo& r) {
        InetAddr a;
        a.setIP("10.0.0.5");
        a.setPORT(554);
        a.setIPProtoVer(1);
        r.setInetAddr(a);
    };
    runReadCases<RecordStreamResponseInfo>({
        {"no InetAddr child keeps the address", hasAddress, "<RecordStreamResponseInfo ConsumerId=\"2\" />", true,
         [](const RecordStreamResponseInfo& r) {
             // With no InetAddr child the preset address stays, yet the ConsumerId attribute is
             // still read.
             EXPECT_EQ(r.getInetAddr().getIP(), "10.0.0.5");
             EXPECT_EQ(r.getInetAddr().getPORT(), 554);
             EXPECT_EQ(r.getConsumerId(), 2);
         }},
        {"an InetAddr child without attributes gives the default address", hasAddress,
         "<RecordStreamResponseInfo><InetAddr /></RecordStreamResponseInfo>", true,
         [](const RecordStreamResponseInfo& r) {
             // An InetAddr child without attributes replaces the whole address, so the IP is empty
             // and the port and version are 0.
             EXPECT_EQ(r.getInetAddr().getIP(), "");
             EXPECT_EQ(r.getInetAddr().getPORT(), 0);
             EXPECT_EQ(r.getInetAddr().getIPProtoVer(), 0);
         }},
    });

    runReadCases<PlayException>({
        {"no attributes", [](PlayException& e) { e = playException(5, 6); }, "<PlayException />", true,
         [](const PlayException& e) {
             // Both preset values, 5 and 6, fall to 0 when the element has no attributes.
             EXPECT_EQ(e.getConsumerId(), 0);
             EXPECT_EQ(e.getErrorNO(), 0);
         }},
    });
}
