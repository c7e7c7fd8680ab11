// PTCheckParam and TemperatureCheckParam: the PTZ self-check settings.

#include <gtest/gtest.h>

#include <memory>

#include "DomainFactory.h"
#include "DomainXmlFactory.h"
#include "PTCheckParam.h"
#include "PtzDomains.h"
#include "RecordTestSupport.h"
#include "TemperatureCheckParam.h"

using namespace rt;

TEST(PtzSelfCheck, EdgeCases)
{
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
    runWriteCases<PTCheckParam>({
        {"one attribute",
         [] {
             PTCheckParam p;
             p.setMaxRetryTimes(5);
             return p;
         },
         "<PTCheckParam MaxRetryTimes=\"5\" />\n"},
    });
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
}

TEST(PtzArea, Registration)
{
    std::vector<DomainRegistration> entries;
    registerPtzDomains(entries);
    ASSERT_EQ(entries.size(), 49u);
    for (const auto& [name, typeId] : {std::pair{"PTCheckParam", 236}, std::pair{"PTZPointParam", 247},
                                       std::pair{"TemperatureCheckParam", 350}}) {
        SCOPED_TRACE(name);
        std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(name));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getDomainType(), typeId);
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomain(std::string(name) + "List"));
        EXPECT_NE(list, nullptr);
        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(typeId));
        EXPECT_NE(mapper, nullptr);
    }
}
