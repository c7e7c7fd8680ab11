// Software update: UpdateSoftware (with its range rules), the traced
// UpdateSoftwareDeviceInfo, the reporting FileAttribute and UpdateParam.

#include <gtest/gtest.h>

#include "DomainVectorContainer.h"
#include "FileAttribute.h"
#include "RecordTestSupport.h"
#include "UpdateParam.h"
#include "UpdateSoftware.h"
#include "UpdateSoftwareDeviceInfo.h"

using namespace rt;

TEST(UpdateRecords, SettersKeepTheRanges)
{
    // Each case passes one value to both setPercent and setFlag and lists what each getter must
    // then return.
    struct Case
    {
        int32_t given;
        int32_t percent;
        int32_t flag;
    };
    // Percent is clamped to 0..100, so -5 and INT32_MIN give 0 and 250 and INT32_MAX give 100;
    // Flag keeps only 0 through 4, and any other value, such as 5, -1 or 99, becomes 0.
    const Case cases[] = {
        {-5, 0, 0},    {0, 0, 0},      {1, 1, 1},      {2, 2, 2},     {3, 3, 3},
        {4, 4, 4},     {5, 5, 0},      {-1, 0, 0},     {99, 99, 0},   {100, 100, 0},
        {250, 100, 0}, {INT32_MIN, 0, 0}, {INT32_MAX, 100, 0},
    };
    for (const Case& c : cases) {
        // Labels each failure with its input value, since all cases run in one loop.
        SCOPED_TRACE(c.given);
        UpdateSoftware u;
        u.setPercent(c.given);
        u.setFlag(c.given);
        EXPECT_EQ(u.getPercent(), c.percent);
        EXPECT_EQ(u.getFlag(), c.flag);
    }

    UpdateSoftware a;
    a.setFilePath("/tmp/fw.bin");
    a.setPercent(250);
    a.setStatus(-2);
    a.setFlag(9);
    UpdateSoftware b;
    // Assignment carries the type id 5152 and every field; the setters had already stored Percent
    // 250 as 100 and Flag 9 as 0, while Status -2 is kept as given.
    b = a;
    EXPECT_EQ(b.getDomainType(), 5152);
    EXPECT_EQ(b.getFilePath(), "/tmp/fw.bin");
    EXPECT_EQ(b.getStatus(), -2);
    EXPECT_EQ(b.getPercent(), 100);
    EXPECT_EQ(b.getFlag(), 0);
    // Copy construction yields the same clamped Percent.
    const UpdateSoftware c(a);
    EXPECT_EQ(c.getPercent(), 100);
}

TEST(UpdateRecords, EdgeCases)
{
    // Values read from XML obey the same ranges: Percent 150 becomes 100 and Flag 7 becomes 0,
    // while Status 3 is kept; in the next case Percent -1 becomes 0 and Flag 4 stays.
    runReadCases<UpdateSoftware>({
        {"read values obey the setters' ranges", {},
         "<UpdateSoftware FilePath=\"a\" Percent=\"150\" Status=\"3\" Flag=\"7\" />", true,
         [](const UpdateSoftware& u) {
             EXPECT_EQ(u.getFilePath(), "a");
             EXPECT_EQ(u.getPercent(), 100);
             EXPECT_EQ(u.getStatus(), 3);
             EXPECT_EQ(u.getFlag(), 0);
         }},
        {"negative percent", {}, "<UpdateSoftware Percent=\"-1\" Flag=\"4\" />", true,
         [](const UpdateSoftware& u) {
             EXPECT_EQ(u.getPercent(), 0);
             EXPECT_EQ(u.getFlag(), 4);
         }},
    });
    // Missing attributes are traced at level 3: silent at the default
    // threshold, four lines when the trace is raised.
    const auto filled = [](UpdateSoftware& u) {
        // Fills every field so allReset can show that each missing attribute overwrites its field
        // with the default.
        u.setFilePath("p");
        u.setPercent(50);
        u.setStatus(1);
        u.setFlag(2);
    };
    const auto allReset = [](const UpdateSoftware& u) {
        EXPECT_EQ(u.getFilePath(), "");
        EXPECT_EQ(u.getPercent(), 0);
        EXPECT_EQ(u.getStatus(), 0);
        EXPECT_EQ(u.getFlag(), 0);
    };
    runReadCases<UpdateSoftware>({{"no attributes, trace silent", filled, "<UpdateSoftware />", true, allReset}});
    // The final argument is the trace level; messages follow attribute order, FilePath to Flag,
    // each ending in a space before its newline, while the read still returns true.
    runReadCases<UpdateSoftware>(
        {{"no attributes, trace at 3", filled, "<UpdateSoftware />", true, allReset,
          "getProperty get FilePath failed \ngetProperty get Percent failed \n"
          "getProperty get Status failed \ngetProperty get Flag failed \n"}},
        3);

    // Attributes are written in the order FilePath, Percent, Status, Flag.
    runWriteCases<UpdateSoftware>({
        {"four attributes in order",
         [] {
             UpdateSoftware u;
             u.setFilePath("fw.bin");
             u.setPercent(42);
             u.setStatus(1);
             u.setFlag(3);
             return u;
         },
         "<UpdateSoftware FilePath=\"fw.bin\" Percent=\"42\" Status=\"1\" Flag=\"3\" />\n"},
    });
    // The five device attributes come first, then a PartionalDeviceList child that is written even
    // when the list is empty.
    runWriteCases<UpdateSoftwareDeviceInfo>({
        {"an empty partition list is still written", [] { return UpdateSoftwareDeviceInfo(); },
         "<UpdateSoftwareDeviceInfo UpdateSoftwareDeviceName=\"\" UpdateSoftwareDeviceType=\"0\" "
         "UpdateSoftwareDeviceDiskID=\"0\" UpdateSoftwareTotalSpace=\"0\" UpdateSoftwareUsedSpace=\"0\">\n"
         "\t<PartionalDeviceList />\n"
         "</UpdateSoftwareDeviceInfo>\n"},
        {"partitions as PartionalDevice items",
         [] {
             UpdateSoftwareDeviceInfo d;
             d.setUpdateSoftwareDeviceName("usb");
             // A partition prints six attributes; BackupDeviceFormat, UsedSpace and DiskStatus are
             // never set here and print as 0.
             PartionalDevice p;
             p.setPartionalDeviceName("sda1");
             p.setRootPath("/mnt/usb");
             p.setTotalSpace(100);
             d.setPartionalDeviceList({p});
             return d;
         },
         "<UpdateSoftwareDeviceInfo UpdateSoftwareDeviceName=\"usb\" UpdateSoftwareDeviceType=\"0\" "
         "UpdateSoftwareDeviceDiskID=\"0\" UpdateSoftwareTotalSpace=\"0\" UpdateSoftwareUsedSpace=\"0\">\n"
         "\t<PartionalDeviceList>\n"
         "\t\t<PartionalDevice PartionalDeviceName=\"sda1\" RootPath=\"/mnt/usb\" BackupDeviceFormat=\"0\" "
         "TotalSpace=\"100\" UsedSpace=\"0\" DiskStatus=\"0\" />\n"
         "\t</PartionalDeviceList>\n"
         "</UpdateSoftwareDeviceInfo>\n"},
    });

    // Two default partitions let each read show whether the list is replaced.
    const auto holdsTwo = [](UpdateSoftwareDeviceInfo& d) {
        d.setPartionalDeviceList({PartionalDevice(), PartionalDevice()});
    };
    // Supplies all five device attributes, so in the first two cases only the list child varies.
    const std::string allAttributes =
        "UpdateSoftwareDeviceName=\"n\" UpdateSoftwareDeviceType=\"1\" UpdateSoftwareDeviceDiskID=\"2\" "
        "UpdateSoftwareTotalSpace=\"3\" UpdateSoftwareUsedSpace=\"4\"";
    // At level 3 a missing list child empties the preset list and gives two lines, one for the
    // lookup and one for the parse, yet the read returns true; an empty list child empties the
    // list with no line.
    runReadCases<UpdateSoftwareDeviceInfo>(
        {
            {"no list child: emptied, two traces", holdsTwo,
             "<UpdateSoftwareDeviceInfo " + allAttributes + " />", true,
             [](const UpdateSoftwareDeviceInfo& d) {
                 EXPECT_EQ(d.getUpdateSoftwareUsedSpace(), 4);
                 EXPECT_TRUE(d.getPartionalDeviceList().empty());
             },
             "getConfigNode NODE_PARTIONAL_DEVICE_LIST failed\n"
             "parseDomainXmlNode objPartionalDeviceList failed\n"},
            {"an empty list child empties without a message", holdsTwo,
             "<UpdateSoftwareDeviceInfo " + allAttributes + "><PartionalDeviceList /></UpdateSoftwareDeviceInfo>",
             true, [](const UpdateSoftwareDeviceInfo& d) { EXPECT_TRUE(d.getPartionalDeviceList().empty()); }},
            {"missing attributes are traced in order", {},
             "<UpdateSoftwareDeviceInfo UpdateSoftwareDeviceDiskID=\"2\"><PartionalDeviceList>"
             "<Part PartionalDeviceName=\"p\" /></PartionalDeviceList></UpdateSoftwareDeviceInfo>",
             true,
             [](const UpdateSoftwareDeviceInfo& d) {
                 // Only DiskID is given, so the other four attributes are traced in attribute
                 // order, and the partition child tagged Part is still read.
                 EXPECT_EQ(d.getUpdateSoftwareDeviceDiskID(), 2);
                 ASSERT_EQ(d.getPartionalDeviceList().size(), 1u);
                 EXPECT_EQ(d.getPartionalDeviceList()[0].getPartionalDeviceName(), "p");
             },
             "getProperty get UpdateSoftwareDeviceName failed \n"
             "getProperty get UpdateSoftwareDeviceType failed \n"
             "getProperty get UpdateSoftwareTotalSpace failed \n"
             "getProperty get UpdateSoftwareUsedSpace failed \n"},
        },
        3);
    // The same read at the default threshold says nothing.
    runReadCases<UpdateSoftwareDeviceInfo>({{"silent by default", holdsTwo, "<UpdateSoftwareDeviceInfo />", true,
                                             [](const UpdateSoftwareDeviceInfo& d) {
                                                 // With no attributes and no list child the read
                                                 // returns true and empties the preset list, and no
                                                 // trace text is expected.
                                                 EXPECT_TRUE(d.getPartionalDeviceList().empty());
                                             }}});

    // FileAttribute prints its messages itself, whatever the trace level.
    runReadCases<FileAttribute>({
        {"no FileSize", [](FileAttribute& f) { f.setFileSize(9); },
         "<FileAttribute FileName=\"a.bin\" FileType=\"2\" />", true,
         [](const FileAttribute& f) {
             // The missing FileSize turns the preset 9 into 0 while the other two attributes are
             // read and the call still returns true.
             EXPECT_EQ(f.getFileName(), "a.bin");
             EXPECT_EQ(f.getFileType(), 2);
             EXPECT_EQ(f.getFileSize(), 0);
         },
         "getProperty get FileSize failed \n"},
        {"nothing: three messages, reading goes on", {}, "<FileAttribute />", true,
         [](const FileAttribute& f) { EXPECT_EQ(f.getFileName(), ""); },
         "getProperty get FileName failed \ngetProperty get FileType failed \ngetProperty get FileSize failed \n"},
    });

    // The port holds 16 bits: 70000 - 65536 = 4464, and -1 becomes 65535; UpdateEnableFlag matches
    // "TRUE" in capitals but reads "1" as false.
    runReadCases<UpdateParam>({
        {"port 70000 keeps its low 16 bits", {}, "<UpdateParam UpdateServerPort=\"70000\" />", true,
         [](const UpdateParam& p) { EXPECT_EQ(p.getUpdateServerPort(), 4464); }},
        {"port -1", {}, "<UpdateParam UpdateServerPort=\"-1\" />", true,
         [](const UpdateParam& p) { EXPECT_EQ(p.getUpdateServerPort(), 65535); }},
        {"port 65535", {}, "<UpdateParam UpdateServerPort=\"65535\" />", true,
         [](const UpdateParam& p) { EXPECT_EQ(p.getUpdateServerPort(), 65535); }},
        {"flag in capitals", {}, "<UpdateParam UpdateEnableFlag=\"TRUE\" UpdateServerIP=\"10.0.0.1\" />", true,
         [](const UpdateParam& p) {
             EXPECT_TRUE(p.getUpdateEnableFlag());
             EXPECT_EQ(p.getUpdateServerIP(), "10.0.0.1");
         }},
        {"flag 1 is false, silently", [](UpdateParam& p) { p.setUpdateEnableFlag(true); },
         "<UpdateParam UpdateEnableFlag=\"1\" />", true,
         [](const UpdateParam& p) { EXPECT_FALSE(p.getUpdateEnableFlag()); }},
    });
    // The port prints as its unsigned value 65535, and the unset flag as the word "false".
    runWriteCases<UpdateParam>({
        {"port as its unsigned value",
         [] {
             UpdateParam p;
             p.setUpdateServerPort(65535);
             p.setUpdatePeriod(24);
             p.setIPProtoVer(1);
             return p;
         },
         "<UpdateParam UpdateEnableFlag=\"false\" UpdateServerIP=\"\" UpdateServerPort=\"65535\" "
         "UpdatePeriod=\"24\" IPProtoVer=\"1\" />\n"},
    });
}

TEST(UpdateRecords, TypeTestAndLists)
{
    FileAttribute file;
    Node node = newNode("FileAttribute");
    // The UpdateSoftware mapping rejects a FileAttribute: the write returns false and adds no
    // attributes to the node.
    EXPECT_FALSE(virtualWrite<UpdateSoftware>(file, node));
    EXPECT_EQ(print(node), "<FileAttribute />\n");

    DomainVectorContainer<UpdateSoftware> list;
    list.domainList().resize(2);
    // Only the second item gets Percent 10, so the output shows both items in order, the first
    // with all defaults.
    list.domainList()[1].setPercent(10);
    Node listNode = newNode("UpdateSoftwareList");
    ASSERT_TRUE(virtualWrite<UpdateSoftware>(list, listNode));
    EXPECT_EQ(print(listNode),
              "<UpdateSoftwareList>\n"
              "\t<UpdateSoftware FilePath=\"\" Percent=\"0\" Status=\"0\" Flag=\"0\" />\n"
              "\t<UpdateSoftware FilePath=\"\" Percent=\"10\" Status=\"0\" Flag=\"0\" />\n"
              "</UpdateSoftwareList>\n");

    DomainVectorContainer<UpdateSoftware> read;
    // The child tagged Other is still read as an item, and its Percent 500 is clamped to 100.
    ASSERT_TRUE(virtualRead<UpdateSoftware>(
        "<UpdateSoftwareList><UpdateSoftware Percent=\"5\" /><Other Percent=\"500\" /></UpdateSoftwareList>",
        read));
    ASSERT_EQ(read.domainList().size(), 2u);
    EXPECT_EQ(read.domainList()[0].getPercent(), 5);
    EXPECT_EQ(read.domainList()[1].getPercent(), 100);
}

// The traces carry the mapping's source name, so the trace's file filter
// selects them.
TEST(UpdateRecords, TraceSourceNames)
{
    // Each case gives a trace file filter and the text each record's read must produce; a filter
    // naming one mapping lets only that mapping's line through, and the DomainFactory filter lets
    // neither through.
    const struct
    {
        const char* filter;
        std::string software;
        std::string deviceInfo;
    } cases[] = {
        {"UpdateSoftwareXml", "getProperty get Status failed \n", ""},
        {"UpdateSoftwareDeviceInfoXml", "", "getProperty get UpdateSoftwareDeviceType failed \n"},
        {"DomainFactory", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        UpdateSoftware software;
        UpdateSoftwareDeviceInfo deviceInfo;
        std::string first;
        std::string second;
        {
            // Each block opens its own capture at level 3 and sets the filter inside it, then
            // take() collects what the read traced.
            Output out(3);
            setTraceFilter({c.filter});
            // Status is the only attribute left out, so its line is the only one this read can
            // produce.
            EXPECT_TRUE(readInto("<UpdateSoftware FilePath=\"\" Percent=\"1\" Flag=\"1\" />", software));
            first = out.take();
        }
        {
            Output out(3);
            setTraceFilter({c.filter});
            // UpdateSoftwareDeviceType is the only attribute left out and the list child is
            // present, so only that attribute's line can appear.
            EXPECT_TRUE(readInto("<UpdateSoftwareDeviceInfo UpdateSoftwareDeviceName=\"\" "
                                 "UpdateSoftwareDeviceDiskID=\"1\" UpdateSoftwareTotalSpace=\"1\" "
                                 "UpdateSoftwareUsedSpace=\"1\"><PartionalDeviceList /></UpdateSoftwareDeviceInfo>",
                                 deviceInfo));
            second = out.take();
        }
        EXPECT_EQ(first, c.software);
        EXPECT_EQ(second, c.deviceInfo);
    }
}
