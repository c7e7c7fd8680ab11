// Alarm action parameters.

#include <gtest/gtest.h>

#include "AlarmActionParam.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(AlarmActions, EdgeCases)
{
    runWriteCases<AlarmActionParam>({
        {"kind, identifier, name",
         [] {
             AlarmActionParam r;
             r.setActionType(7);
             r.setActionID(1);
             r.setActionName("ftp");
             return r;
         },
         "<AlarmActionParam ActionType=\"7\" ActionID=\"1\" ActionName=\"ftp\" />\n"},
    });
    runReadCases<AlarmActionParam>({
        {"silent read", [](AlarmActionParam& r) { r.setActionType(4); }, "<AlarmActionParam ActionID=\"12x\" />",
         true,
         [](const AlarmActionParam& r) {
             EXPECT_EQ(r.getActionType(), 0);
             EXPECT_EQ(r.getActionID(), 12);
             EXPECT_EQ(r.getActionName(), "");
         }},
    });
}
