// PTZ self-check, zoom-angle and user-defined commands: PTCheckParam,
// TemperatureCheckParam, ZMAParam and UserDefinedPTZ.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DomainFactory.h"
#include "DomainXmlFactory.h"
#include "PTCheckParam.h"
#include "PtzDomains.h"
#include "RecordTestSupport.h"
#include "TemperatureCheckParam.h"
#include "UserDefinedPTZ.h"
#include "ZMAParam.h"

using namespace rt;

TEST(PtzSelfCheck, EdgeCases)
{
    // The expected text fixes the order of all four attributes, and shows that unset fields are
    // written as 0 and a negative temperature keeps its sign.
    runWriteCases<TemperatureCheckParam>({
        {"exactly four attributes in order",
         [] {
             TemperatureCheckParam t;
             t.setLowestTemperature(-30);
             t.setPTMoveTryTimes(3);
             return t;
         },
         "<TemperatureCheckParam LowestTemperature=\"-30\" PTMoveSpeedValue=\"0\" PTMoveTime=\"0\" "
         "PTMoveTryTimes=\"3\" />\n"},
    });
    // Only the single attribute is written, with no children.
    runWriteCases<PTCheckParam>({
        {"one attribute",
         [] {
             PTCheckParam p;
             p.setMaxRetryTimes(5);
             return p;
         },
         "<PTCheckParam MaxRetryTimes=\"5\" />\n"},
    });
    // The setup stores PTMoveTime 9, so 0 after reading shows that a missing attribute overwrites
    // the field with 0 instead of keeping the old value.
    runReadCases<TemperatureCheckParam>({
        {"a missing attribute stores 0", [](TemperatureCheckParam& t) { t.setPTMoveTime(9); },
         "<TemperatureCheckParam PTMoveSpeedValue=\"4\" />", true,
         [](const TemperatureCheckParam& t) {
             EXPECT_EQ(t.getPTMoveSpeedValue(), 4);
             EXPECT_EQ(t.getPTMoveTime(), 0);
         }},
    });
    runReadCases<PTCheckParam>({
        {"a missing attribute stores 0", [](PTCheckParam& p) { p.setMaxRetryTimes(9); }, "<PTCheckParam />", true,
         [](const PTCheckParam& p) { EXPECT_EQ(p.getMaxRetryTimes(), 0); }},
    });
    // A default-constructed record writes -1 for both fields, which differs from the 0 that
    // reading an empty element gives below.
    runWriteCases<UserDefinedPTZ>({
        {"a new record writes -1 twice", [] { return UserDefinedPTZ(); },
         "<UserDefinedPTZ OperateType=\"-1\" OperateCmdID=\"-1\" />\n"},
    });
    // There is no setup, so the fresh record starts at -1; reading an element without attributes
    // still gives 0, so a new record and a read empty element are not equal.
    runReadCases<UserDefinedPTZ>({
        {"no attributes read 0, not -1", {}, "<UserDefinedPTZ />", true,
         [](const UserDefinedPTZ& u) {
             EXPECT_EQ(u.getOperateType(), 0);
             EXPECT_EQ(u.getOperateCmdID(), 0);
         }},
    });
    // The setup stores Zoom 3, which reads back as 0. The written text then shows all four
    // attributes in the fixed order Zoom, Magnify, PanAngle, TiltAngle, with negative angles kept.
    runReadCases<ZMAParam>({
        {"negative angles", [](ZMAParam& z) { z.setZoom(3); }, "<ZMAParam PanAngle=\"-90\" TiltAngle=\"-5\" />",
         true,
         [](const ZMAParam& z) {
             EXPECT_EQ(z.getZoom(), 0);
             EXPECT_EQ(z.getPanAngle(), -90);
             EXPECT_EQ(z.getTiltAngle(), -5);
             EXPECT_EQ(written(z), "<ZMAParam Zoom=\"0\" Magnify=\"0\" PanAngle=\"-90\" TiltAngle=\"-5\" />\n");
         }},
    });
    {
        // Each item of a list without attributes reads 0 as well.
        std::vector<UserDefinedPTZ> commands;
        // The first item has no attributes and the second has only OperateType, so both the
        // whole-default case and the partial case go through the list reader.
        Node node = element("<UserDefinedPTZList><UserDefinedPTZ /><UserDefinedPTZ OperateType=\"4\" />"
                            "</UserDefinedPTZList>");
        ASSERT_TRUE(UserDefinedPTZXml().parseList(node, commands));
        ASSERT_EQ(commands.size(), 2u);
        EXPECT_EQ(commands[0].getOperateType(), 0);
        EXPECT_EQ(commands[0].getOperateCmdID(), 0);
        EXPECT_EQ(commands[1].getOperateType(), 4);
        EXPECT_EQ(commands[1].getOperateCmdID(), 0);

        // Two zoom-angle records: two children in order, and back.
        std::vector<ZMAParam> two(2);
        two[0].setMagnify(2);
        two[1].setMagnify(30);
        // Each item is written as a tab-indented child on its own line inside the ZMAParamList
        // element, in vector order.
        const std::string text = writtenList(two, "ZMAParamList");
        EXPECT_EQ(text, "<ZMAParamList>\n\t<ZMAParam Zoom=\"0\" Magnify=\"2\" PanAngle=\"0\" TiltAngle=\"0\" />\n"
                        "\t<ZMAParam Zoom=\"0\" Magnify=\"30\" PanAngle=\"0\" TiltAngle=\"0\" />\n</ZMAParamList>\n");
        std::vector<ZMAParam> back;
        Node list = element(text);
        ASSERT_TRUE(ZMAParamXml().parseList(list, back));
        ASSERT_EQ(back.size(), 2u);
        // Magnify 30 on the second item shows that the order written is the order read back.
        EXPECT_EQ(back[1].getMagnify(), 30);
    }
    EXPECT_EQ(UserDefinedPTZ().getDomainType(), 422);
    EXPECT_EQ(ZMAParam().getDomainType(), 404);
}

TEST(PtzArea, Registration)
{
    std::vector<DomainRegistration> entries;
    // Registration fills the vector passed in; the area is expected to contribute exactly 64
    // entries.
    registerPtzDomains(entries);
    ASSERT_EQ(entries.size(), 64u);
    // For each name and type id, the factory must create the record from its name, a list record
    // from the name plus "List", and a mapper from the type id.
    for (const auto& [name, typeId] : {std::pair{"PTCheckParam", 236}, std::pair{"PTZPointParam", 247},
                                       std::pair{"TemperatureCheckParam", 350}}) {
        // Labels any failure in this iteration with the record name.
        SCOPED_TRACE(name);
        // unique_ptr takes ownership of each created object, so every iteration deletes what the
        // factories return.
        std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(name));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getDomainType(), typeId);
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomain(std::string(name) + "List"));
        EXPECT_NE(list, nullptr);
        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(typeId));
        EXPECT_NE(mapper, nullptr);
    }
}
