// Disk, text file and log entities: EtDiskLoadReq, EtDiskFormatExReq,
// EtTextFileReadReq, EtTextFileWriteReq, EtTextFileData, EtLogReq and
// EtSystemLogCollect.

#include <gtest/gtest.h>

#include <string>

#include "DomainVectorContainer.h"
#include "EtDiskFormatExReq.h"
#include "EtDiskLoadReq.h"
#include "EtLogReq.h"
#include "EtSystemLogCollect.h"
#include "EtTextFileData.h"
#include "EtTextFileWriteReq.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Builds criteria with only the user name and the camera set, so a kept set can be told from a
// replaced one.
LogRequestParam diskLogCriteria(const char* user, int camera)
{
    LogRequestParam p;
    p.setUserName(user);
    p.setCameraId(camera);
    return p;
}
} // namespace

TEST(DiskLogEntities, EdgeCases)
{
    // A log query has no attributes of its own: the criteria are its one child.
    {
        // The mapper fills a LogReq node from a default request, and print gives its text.
        Node node = newNode("LogReq");
        ASSERT_TRUE(EtLogReqXml().createDomainXmlNode(EtLogReq(), node));
        const std::string text = print(node);
        // LogReq carries no attributes, so the criteria child starts right after the opening tag.
        EXPECT_EQ(text.rfind("<LogReq>\n\t<LogRequestParam DeviceId=\"\" ", 0), 0u) << text;
        Node back = element(text);
        std::vector<Node> children;
        ASSERT_TRUE(back->getChildNodes(children));
        ASSERT_EQ(children.size(), 1u);
        // The last ten characters are "</LogReq>\n", so nothing follows the one criteria child.
        EXPECT_EQ(text.substr(text.size() - 10), "</LogReq>\n");
    }

    // held sets criteria and an old path before each read.
    const auto held = [](EtSystemLogCollect& c) {
        c.setLogRequestParam(diskLogCriteria("held", 3));
        c.setSystemLogPath("/old");
    };
    runReadCases<EtSystemLogCollect>({
        {"no criteria child keeps them, the path is read", held, "<SystemLogCollect SystemLogPath=\"/var/log\" />",
         true,
         [](const EtSystemLogCollect& c) {
             EXPECT_EQ(c.getLogRequestParam().getUserName(), "held");
             EXPECT_EQ(c.getLogRequestParam().getCameraId(), 3);
             // The path attribute replaces "/old", while the criteria stay as held.
             EXPECT_EQ(c.getSystemLogPath(), "/var/log");
         }},
        {"a criteria child replaces them; no path reads empty", held,
         "<SystemLogCollect><LogRequestParam CameraId=\"8\" /></SystemLogCollect>", true,
         [](const EtSystemLogCollect& c) {
             // The child replaces the whole criteria: the held user name is cleared and camera 8
             // is read. The missing path reads as empty instead of keeping "/old".
             EXPECT_EQ(c.getLogRequestParam().getUserName(), "");
             EXPECT_EQ(c.getLogRequestParam().getCameraId(), 8);
             EXPECT_EQ(c.getSystemLogPath(), "");
         }},
    });
    // LogReq follows the same rule: with no criteria child the held ones stay.
    runReadCases<EtLogReq>({
        {"no criteria child keeps them", [](EtLogReq& r) { r.setLogRequestParam(diskLogCriteria("u", 1)); },
         "<LogReq />", true, [](const EtLogReq& r) { EXPECT_EQ(r.getLogRequestParam().getUserName(), "u"); }},
    });

    // Markup in a text travels escaped and reads back unchanged; a text ends
    // at its first NUL.
    {
        EtTextFileWriteReq w;
        w.setFileName("a&b.txt");
        // The name and data hold &, < and double quotes. written escapes them and readInto
        // restores them exactly.
        w.setFileData("<x a=\"1\"> & more");
        EtTextFileWriteReq back;
        ASSERT_TRUE(readInto(written(w), back));
        EXPECT_EQ(back.getFileName(), "a&b.txt");
        EXPECT_EQ(back.getFileData(), "<x a=\"1\"> & more");

        EtTextFileData d;
        // The string holds 11 bytes, with a NUL after "line", and only "line" is written.
        d.setFileData(std::string("line\0hidden", 11));
        EXPECT_EQ(written(d), "<EtTextFileData FileData=\"line\" />\n");
    }

    // The two disk requests share one form: only the element decides the record.
    DomainVectorContainer<EtDiskLoadReq> loads;
    // virtualRead reads items of both tags into one container of EtDiskLoadReq.
    ASSERT_TRUE(virtualRead<EtDiskLoadReq>(
        "<DiskLoadReqList><EtDiskLoadReq DiskName=\"sda\" FileSystemType=\"1\" />"
        "<EtDiskFormatExReq DiskName=\"sdb\" FileSystemType=\"2\" /></DiskLoadReqList>",
        loads));
    ASSERT_EQ(loads.domainList().size(), 2u);
    EXPECT_EQ(loads.domainList()[1].getDiskName(), "sdb");
    EXPECT_EQ(loads.domainList()[1].getFileSystemType(), 2);
    // The second item was written as EtDiskFormatExReq, yet it reports 1081, the type id the
    // registry samples give DiskLoadReq. The container's item class sets the record type.
    EXPECT_EQ(loads.domainList()[1].getDomainType(), 1081);
    EtDiskFormatExReq format;
    format.setDiskName("sdb");
    format.setFileSystemType(2);
    // Printed under the same tag "X", a format request and the read item give identical text, so
    // the two classes carry the same fields in the same order.
    EXPECT_EQ(written(format, "X"), written(loads.domainList()[1], "X"));
}
