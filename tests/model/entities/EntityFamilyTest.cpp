// The rules that every entity record shares, over a few records: the type
// test of the two virtual operations, empty nodes, silent reads, the value
// forms, lists and their failures, nested records and lists, copies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DomainVectorContainer.h"
#include "EtDeviceNodeFile.h"
#include "EtModuleInfo.h"
#include "EtMotionDetectionStreamReq.h"
#include "EtSecurity.h"
#include "EtStreamURIReq.h"
#include "EtUserName.h"
#include "EtVideoStreamRespParam.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(EntityFamily, TypeTestOfTheVirtualOperations)
{
    // A record or a container of another type: false, node and record untouched.
    EtUserName user;
    // The name is set first so that the failed read below can be seen to leave it as it was.
    user.setName("kept");
    DomainVectorContainer<EtSecurity> otherList;
    otherList.domainList().resize(2);
    Node node = newNode("X");
    // virtualWrite is asked for EtModuleInfo but is handed an EtUserName, and then a container of
    // EtSecurity. Both writes refuse, and the node gets no attribute or child, which the print
    // below checks as a bare "<X />".
    EXPECT_FALSE(virtualWrite<EtModuleInfo>(user, node));
    EXPECT_FALSE(virtualWrite<EtModuleInfo>(otherList, node));
    EXPECT_EQ(print(node), "<X />\n");
    // Reads fail the same way when the requested type differs from the object's: the name stays
    // "kept", and the two placeholder items of otherList are not replaced.
    EXPECT_FALSE(virtualRead<EtSecurity>("<UserName Name=\"other\" />", user));
    EXPECT_EQ(user.getName(), "kept");
    EXPECT_FALSE(virtualRead<EtModuleInfo>("<SecurityList><EtSecurity /></SecurityList>", otherList));
    EXPECT_EQ(otherList.domainList().size(), 2u);

    // The own type passes as a record and as a container.
    EXPECT_TRUE(virtualRead<EtUserName>("<UserName Name=\"admin\" />", user));
    EXPECT_EQ(user.getName(), "admin");
    DomainVectorContainer<EtUserName> users;
    // The container form passes the type test when its element type matches the requested type,
    // just as a single EtUserName does.
    EXPECT_TRUE(virtualRead<EtUserName>("<UserNameList><EtUserName Name=\"a\" /></UserNameList>", users));
    ASSERT_EQ(users.domainList().size(), 1u);
    Node out = newNode("UserNameList");
    EXPECT_TRUE(virtualWrite<EtUserName>(users, out));
    // Written items take the class name EtUserName as their tag, indented one tab, each on its own
    // line.
    EXPECT_EQ(print(out), "<UserNameList>\n\t<EtUserName Name=\"a\" />\n</UserNameList>\n");
}

TEST(EntityFamily, EmptyNodePointerFailsAllFourOperations)
{
    // A default Node is null. All four mapper calls return false on it, and the record, the list
    // and the node itself stay unchanged.
    EtModuleInfoXml mapper;
    EtModuleInfo record;
    record.setModuleName("m");
    std::vector<EtModuleInfo> list(1);
    Node empty;
    EXPECT_FALSE(mapper.createSingle(record, empty));
    EXPECT_FALSE(mapper.parseSingle(empty, record));
    EXPECT_FALSE(mapper.createList(list, empty));
    EXPECT_FALSE(mapper.parseList(empty, list));
    EXPECT_EQ(record.getModuleName(), "m");
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(empty.isNull());
}

TEST(EntityFamily, SilentReadsAndValueForms)
{
    // holds preloads values other than the defaults, so each case can show whether a read reset a
    // field or left it alone.
    const auto holds = [](EtModuleInfo& m) {
        m.setModuleName("old");
        m.setEnable(true);
        m.setModuleID(5);
        m.setInitID(6);
    };
    // Each case gives a name, an optional preset, the XML text, the expected result of the read
    // and a check on the record. The element's tag ("ModuleInfo" or "X") plays no part in the
    // read. An absent attribute resets its field, so the "old", true, 5 and 6 set by holds become
    // "", false, 0 and 0. With Enable preset to true, "1" and "yes" both read as false.
    runReadCases<EtModuleInfo>({
        {"no attributes: every value back to 0, false or empty", holds, "<ModuleInfo />", true,
         [](const EtModuleInfo& m) {
             EXPECT_EQ(m.getModuleName(), "");
             EXPECT_FALSE(m.getEnable());
             EXPECT_EQ(m.getModuleID(), 0);
             EXPECT_EQ(m.getInitID(), 0);
         }},
        {"bool in capitals, int followed by letters", {}, "<X Enable=\"TRUE\" ModuleID=\"12ab\" InitID=\"ab\" />",
         true,
         [](const EtModuleInfo& m) {
             // Bool text matches regardless of case. An int takes its leading digits: "12ab" gives
             // 12, while "ab" has none and gives 0.
             EXPECT_TRUE(m.getEnable());
             EXPECT_EQ(m.getModuleID(), 12);
             EXPECT_EQ(m.getInitID(), 0);
         }},
        {"1 is no bool", holds, "<X Enable=\"1\" />", true, [](const EtModuleInfo& m) { EXPECT_FALSE(m.getEnable()); }},
        {"yes is no bool", holds, "<X Enable=\"yes\" />", true,
         [](const EtModuleInfo& m) { EXPECT_FALSE(m.getEnable()); }},
    });
    // 65535 survives the write unchanged. OperatorType, never set, is still written as 0.
    runWriteCases<EtSecurity>({{"16-bit maximum", [] {
                                    EtSecurity s;
                                    s.setSubCommandID(65535);
                                    return s;
                                },
                                "<EtSecurity SubCommandID=\"65535\" OperatorType=\"0\" />\n"}});
    // Reading 65536 keeps only the low 16 bits. 65536 is 0x10000, whose low 16 bits are all zero,
    // so the id reads as 0.
    runReadCases<EtSecurity>({
        {"one over the 16-bit maximum keeps the low bits", {}, "<Security SubCommandID=\"65536\" />", true,
         [](const EtSecurity& s) { EXPECT_EQ(s.getSubCommandID(), 0); }},
    });
}

TEST(EntityFamily, Lists)
{
    // An empty container: an element without children, read back empty.
    DomainVectorContainer<EtModuleInfo> list;
    // An empty container writes its element with no children.
    Node node = newNode("ModuleInfoList");
    EXPECT_TRUE(virtualWrite<EtModuleInfo>(list, node));
    EXPECT_EQ(print(node), "<ModuleInfoList />\n");
    // The three placeholder items show that a container read replaces the contents: reading an
    // element with no children leaves the list empty, not at three.
    list.domainList().resize(3);
    EXPECT_TRUE(virtualRead<EtModuleInfo>("<ModuleInfoList />", list));
    EXPECT_TRUE(list.domainList().empty());

    // Items are read whatever their tag; written under the class name.
    EXPECT_TRUE(virtualRead<EtModuleInfo>(
        "<ModuleInfoList><EtModuleInfo ModuleName=\"a\" /><Other ModuleID=\"7\" /></ModuleInfoList>", list));
    // The second item's tag "Other" is neither the class name nor anything list-specific, yet it
    // is read. The earlier empty state is replaced by exactly these two items.
    ASSERT_EQ(list.domainList().size(), 2u);
    EXPECT_EQ(list.domainList()[0].getModuleName(), "a");
    EXPECT_EQ(list.domainList()[1].getModuleID(), 7);

    // The second item fails: false, one message, the container as it was.
    DomainVectorContainer<EtMotionDetectionStreamReq> strict;
    // One item with CameraId 9 marks the container's state before the failing read.
    strict.domainList().resize(1);
    strict.domainList()[0].setCameraId(9);
    std::string printed;
    {
        // Output captures what is printed while it lives, and take() hands the captured text over
        // before the block ends it.
        Output out;
        EXPECT_FALSE(virtualRead<EtMotionDetectionStreamReq>(
            "<MotionDetectionStreamReqList><EtMotionDetectionStreamReq CameraId=\"1\" ConsumerId=\"2\" />"
            "<EtMotionDetectionStreamReq CameraId=\"3\" /></MotionDetectionStreamReqList>",
            strict));
        printed = out.take();
    }
    // The second item has no ConsumerId, so its mapper prints this one line and the whole read
    // returns false. The preloaded item with CameraId 9 stays in place.
    EXPECT_EQ(printed, "EtMotionDetectionStreamReqXml::parseDomainXmlNode get ConsumerId failed \n");
    ASSERT_EQ(strict.domainList().size(), 1u);
    EXPECT_EQ(strict.domainList()[0].getCameraId(), 9);

    // The list form on its own: the items before the failing one stay appended.
    std::vector<EtMotionDetectionStreamReq> appended;
    // Unlike the container read, parseList appends into the given vector in place. A is read and
    // kept, then B, which has no CameraId, fails, so one item with ConsumerId 2 remains.
    Node two = element("<L><A CameraId=\"1\" ConsumerId=\"2\" /><B ConsumerId=\"4\" /></L>");
    {
        Output out;
        EXPECT_FALSE(EtMotionDetectionStreamReqXml().parseList(two, appended));
    }
    ASSERT_EQ(appended.size(), 1u);
    EXPECT_EQ(appended[0].getConsumerId(), 2);
}

TEST(EntityFamily, NestedRecordsAndLists)
{
    // The preset address must survive a read whose text has no StreamAddr child.
    runReadCases<EtVideoStreamRespParam>({
        {"a missing child keeps the nested record",
         [](EtVideoStreamRespParam& r) {
             InetAddr a;
             a.setIP("10.0.0.1");
             a.setPORT(554);
             r.setStreamAddr(a);
         },
         "<VideoStreamRespParam ConsumerId=\"3\" />", true,
         [](const EtVideoStreamRespParam& r) {
             EXPECT_EQ(r.getConsumerId(), 3);
             EXPECT_EQ(r.getStreamAddr().getIP(), "10.0.0.1");
             EXPECT_EQ(r.getStreamAddr().getPORT(), 554);
         }},
    });
    // A nested record is kept when its child element is missing, but a missing nested list is
    // replaced by an empty one: the two preset items are gone.
    runReadCases<EtDeviceNodeFile>({
        {"a missing list empties the list",
         [](EtDeviceNodeFile& f) { f.setDeviceNodeInfoList(std::vector<EtDeviceNodeInfo>(2)); },
         "<DeviceNodeFile Path=\"/p\" />", true,
         [](const EtDeviceNodeFile& f) {
             EXPECT_EQ(f.getPath(), "/p");
             EXPECT_TRUE(f.getDeviceNodeInfoList().empty());
         }},
    });
}

TEST(EntityFamily, CopiesAndTypeIds)
{
    EtStreamURIReq source;
    InetAddr a;
    a.setIP("192.168.0.9");
    a.setPORT(554);
    a.setIPProtoVer(1);
    source.setInetAddr(a);
    source.setUserName("u");
    source.setPassword("p");
    source.setCameraID(2);
    source.setStreamID(1);
    source.setRtspTransferProtocol(3);
    // The source's written text is the reference that every copy below is compared with.
    const std::string text = written(source);

    EtStreamURIReq copy(source);
    // The copy keeps type id 1027, the id that the registry samples pair with StreamURIReq.
    EXPECT_EQ(copy.getDomainType(), 1027);
    EXPECT_EQ(written(copy), text);
    EtStreamURIReq assigned;
    assigned = source;
    EXPECT_EQ(assigned.getDomainType(), 1027);
    EXPECT_EQ(written(assigned), text);
    // Assigning through a reference to itself must leave the text unchanged.
    EtStreamURIReq& same = assigned;
    assigned = same;
    EXPECT_EQ(written(assigned), text);
    // The copy shares nothing with its source.
    source.setUserName("changed");
    a.setIP("1.1.1.1");
    source.setInetAddr(a);
    EXPECT_EQ(written(copy), text);
}
