// The table of registered record types: its shape and its lookups.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "DomainTypeTable.h"
#include "RegistryTestSupport.h"

namespace {

// Counts the rows whose type id lies in the closed range [low, high], both ends included. For
// example, rowsIn(4600, 4601) counts rows 4600 and 4601, which gives 2 in TypeIdBands.
int rowsIn(int low, int high)
{
    const auto rows = domainTypeRows();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const DomainTypeRow& r) {
        return r.typeId >= low && r.typeId <= high;
    }));
}

// Marks a row as an entity row when its area is Entities or its type id is one of the five listed
// core ids. ClassNamesFollowElementNames expects an "Et" prefix on the class name of exactly these
// rows.
bool isEntityRow(const DomainTypeRow& row)
{
    // These are core-area rows whose classes still carry the "Et" prefix. TellingRows pins two of
    // them: 801 is EtResult and 1023 is EtSessionId.
    static const std::set<int> kCoreEntities = {801, 1009, 1023, 1096, 1097};
    return row.area == DomainArea::Entities || kCoreEntities.count(row.typeId) != 0;
}

// Each id must be strictly greater than the one before it, so the table is sorted and no type id
// appears twice. On failure, the streamed element name shows which row broke the order.
TEST(DomainTypeTable, HasSixHundredTwentyNineRowsInTypeIdOrder)
{
    const auto rows = domainTypeRows();
    ASSERT_EQ(rows.size(), 629u);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1].typeId, rows[i].typeId) << rows[i].elementName;
    EXPECT_EQ(rows.front().typeId, 0);
    EXPECT_EQ(rows.back().typeId, 5341);
}

// The bands add up to the whole table: 347 + 123 + 25 + 31 + 13 + 2 + 88 = 629. So every row falls
// in one of them, and the last check confirms that the ids 430 to 800 hold no row.
TEST(DomainTypeTable, TypeIdBands)
{
    EXPECT_EQ(rowsIn(0, 429), 347);
    // The core entity ids and the entity band are counted together as one figure.
    EXPECT_EQ(rowsIn(801, 823) + rowsIn(1001, 1131), 123);
    EXPECT_EQ(rowsIn(1800, 1924), 25);
    EXPECT_EQ(rowsIn(2001, 2048), 31);
    EXPECT_EQ(rowsIn(4500, 4514), 13);
    EXPECT_EQ(rowsIn(4600, 4601), 2);
    EXPECT_EQ(rowsIn(5001, 5341), 88);
    EXPECT_EQ(rowsIn(430, 800), 0);
}

// The expected counts also sum to 629. Comparing whole maps fails both on a wrong count and on an
// area the table uses that is not listed here.
TEST(DomainTypeTable, RowsPerRecordArea)
{
    const std::map<DomainArea, int> expected = {
        {DomainArea::Core, 21},     {DomainArea::Maintenance, 37}, {DomainArea::Network, 51},
        {DomainArea::Users, 29},    {DomainArea::Video, 41},       {DomainArea::Image, 42},
        {DomainArea::Alarm, 78},    {DomainArea::Record, 71},      {DomainArea::Analytics, 34},
        {DomainArea::Ptz, 45},      {DomainArea::Liveview, 41},    {DomainArea::Device, 38},
        {DomainArea::Entities, 101}};
    std::map<DomainArea, int> counted;
    for (const DomainTypeRow& row : domainTypeRows())
        ++counted[row.area];
    EXPECT_EQ(counted, expected);
    // domainAreaName gives lower-case names.
    EXPECT_STREQ(domainAreaName(DomainArea::Core), "core");
    EXPECT_STREQ(domainAreaName(DomainArea::Liveview), "liveview");
    EXPECT_STREQ(domainAreaName(DomainArea::Entities), "entities");
}

// Each case pins all five columns of one row found by type id. The cases cover rows whose class
// name differs from the element name (52, 302, 2001), the "Et" prefixes, and list keys that are
// not the element name plus "List" (242, 254, 265, 302).
TEST(DomainTypeTable, TellingRows)
{
    struct Case
    {
        int typeId;
        const char* element;
        const char* className;
        const char* listKey;
        DomainArea area;
    };
    const Case cases[] = {
        {0, "BaseDomain", "BaseDomain", "BaseDomainList", DomainArea::Core},
        {1, "AlarmAction", "AlarmAction", "AlarmActionList", DomainArea::Alarm},
        {52, "BlindAreaInfoV2", "BlindAreaInfo", "BlindAreaInfoV2List", DomainArea::Image},
        {302, "ScanAbilityParamV2", "ScanAbilityParam", "ScanAbilityParamList", DomainArea::Ptz},
        {2001, "AbnormalSpeedAblity", "AbnormalSpeedAbility", "AbnormalSpeedAblityList",
         DomainArea::Analytics},
        {801, "Result", "EtResult", "ResultList", DomainArea::Core},
        {1023, "SessionId", "EtSessionId", "SessionIdList", DomainArea::Core},
        {1919, "MotionDetectionStreamReq", "EtMotionDetectionStreamReq",
         "MotionDetectionStreamReqList", DomainArea::Entities},
        {4600, "EtPTZLastStateConfig", "EtPTZLastStateConfig", "EtPTZLastStateConfigList",
         DomainArea::Entities},
        {4601, "EtPTZUserConfig", "EtPTZUserConfig", "EtPTZUserConfigList", DomainArea::Entities},
        {1079, "HoldTypeList", "EtHoldTypeList", "HoldTypeListList", DomainArea::Entities},
        {1029, "StringList", "EtStringList", "StringListList", DomainArea::Entities},
        {1921, "AppTokenList", "AppTokenList", "AppTokenListList", DomainArea::Alarm},
        {242, "PTZNorth", "PTZNorth", "PTZNorthV2List", DomainArea::Ptz},
        {254, "PTZSpeedParam", "PTZSpeedParam", "PTZSpeedParamV2List", DomainArea::Ptz},
        {265, "PTZTraceCmdItem", "PTZTraceCmdItem", "PTZTraceCmdItemV1List", DomainArea::Ptz},
        {332, "KVString", "KVString", "KVStringList", DomainArea::Device},
        {5035, "KVInterger", "KVInterger", "KVIntergerList", DomainArea::Device},
        {5089, "MachineInfo", "MachineInfo", "MachineInfoList", DomainArea::Device},
        {5250, "HeterlogousOutputParam", "HeterlogousOutputParam", "HeterlogousOutputParamList",
         DomainArea::Liveview},
        {89, "DataChannelRequesInfo", "DataChannelRequesInfo", "DataChannelRequesInfoList",
         DomainArea::Video},
        {196, "MulticastInfo", "MulticastInfo", "MulticastInfoList", DomainArea::Network},
        {5341, "LocalStorageParam", "LocalStorageParam", "LocalStorageParamList", DomainArea::Record},
    };
    for (const Case& c : cases) {
        const DomainTypeRow* row = findDomainTypeRow(c.typeId);
        // ASSERT ends this test before a null row would be dereferenced.
        ASSERT_NE(row, nullptr) << c.typeId;
        EXPECT_STREQ(row->elementName, c.element) << c.typeId;
        EXPECT_STREQ(row->className, c.className) << c.typeId;
        EXPECT_STREQ(row->listKey, c.listKey) << c.typeId;
        EXPECT_EQ(row->area, c.area) << c.typeId;
    }
}

// The expected class name is the element name, with "Et" put in front for entity rows whose
// element name does not already start with it. For example, 1919 "MotionDetectionStreamReq"
// expects "EtMotionDetectionStreamReq", while 4600 "EtPTZLastStateConfig" stays as it is.
TEST(DomainTypeTable, ClassNamesFollowElementNames)
{
    const std::set<int> ownClassName = {52, 302, 2001};
    for (const DomainTypeRow& row : domainTypeRows()) {
        if (ownClassName.count(row.typeId))
            continue;
        const std::string element = row.elementName;
        std::string expected = element;
        // rfind with position 0 can only match at the start, so this is a prefix test.
        if (isEntityRow(row) && element.rfind("Et", 0) != 0)
            expected = "Et" + element;
        EXPECT_EQ(row.className, expected) << row.typeId;
    }
}

// In every case the row that is created is the one with the lower type id, for example 409 rather
// than 802. Lookups by record key and by list key must both resolve to that row, and the other row
// has no list key.
TEST(DomainTypeTable, EightSharedElementNamesGoToTheFirstRow)
{
    struct Case
    {
        const char* name;
        int created;
        int neverCreated;
    };
    const Case cases[] = {
        {"DeviceSummaryInfo", 409, 802}, {"HostNetwork", 410, 816},
        {"ImageFormat", 143, 1107},      {"RecordPolicy", 411, 804},
        {"RecordState", 282, 1015},      {"RecordTimeSegment", 413, 811},
        {"ScheduleTime", 414, 805},      {"AlarmOutId", 1106, 5079},
    };
    // Counts how many rows use each element name, so that any name used by more than one row is
    // found.
    std::map<std::string, int> uses;
    for (const DomainTypeRow& row : domainTypeRows())
        ++uses[row.elementName];
    std::set<std::string> shared;
    for (const auto& [name, count] : uses)
        if (count > 1)
            shared.insert(name);
    // Requiring the set size to equal the case count means no shared name can go unlisted.
    EXPECT_EQ(shared.size(), std::size(cases));

    for (const Case& c : cases) {
        EXPECT_TRUE(shared.count(c.name)) << c.name;
        const DomainTypeRow* winner = findDomainTypeRow(c.created);
        const DomainTypeRow* loser = findDomainTypeRow(c.neverCreated);
        // Both pointers are checked before either is dereferenced below.
        ASSERT_TRUE(winner && loser) << c.name;
        EXPECT_STREQ(winner->elementName, c.name);
        EXPECT_STREQ(loser->elementName, c.name);
        EXPECT_TRUE(winner->createdByName());
        EXPECT_FALSE(loser->createdByName());
        EXPECT_EQ(loser->listKey, nullptr);
        EXPECT_EQ(findDomainTypeRowByRecordKey(c.name), winner);
        EXPECT_EQ(findDomainTypeRowByListKey(std::string(c.name) + "List"), winner);
    }
}

// Only rows created by name carry a list key. There are 621 of them, which is 629 minus the 8 rows
// that lose a shared name. Each key must lead back to its own row by pointer.
TEST(DomainTypeTable, ListKeysAreElementNamesWithListButForFourAliases)
{
    const std::map<int, std::string> aliases = {{242, "PTZNorthV2List"},
                                                {254, "PTZSpeedParamV2List"},
                                                {265, "PTZTraceCmdItemV1List"},
                                                {302, "ScanAbilityParamList"}};
    int keys = 0;
    for (const DomainTypeRow& row : domainTypeRows()) {
        if (!row.createdByName())
            continue;
        ++keys;
        const auto alias = aliases.find(row.typeId);
        const std::string expected =
            alias != aliases.end() ? alias->second : std::string(row.elementName) + "List";
        EXPECT_EQ(row.listKey, expected) << row.typeId;
        EXPECT_EQ(findDomainTypeRowByListKey(expected), &row);
    }
    EXPECT_EQ(keys, 621);
    // The tags under which those four lists are written are no creation keys.
    for (const char* written : {"PTZNorthList", "PTZSpeedParamList", "PTZTraceCmdItemList",
                                "ScanAbilityParamV2List"})
        EXPECT_EQ(findDomainTypeRowByListKey(written), nullptr) << written;
}

// Record keys match only the exact, case-sensitive element name: no trimming, no prefix or suffix,
// no class names and no list keys.
TEST(DomainTypeTable, RecordKeysMatchWholeNamesOnly)
{
    EXPECT_EQ(findDomainTypeRowByRecordKey("HostNetwork")->typeId, 410);
    EXPECT_EQ(findDomainTypeRowByRecordKey("Result")->typeId, 801);
    EXPECT_EQ(findDomainTypeRowByRecordKey("BlindAreaInfoV2")->typeId, 52);
    for (const char* name : {"", "HostNetwor", "HostNetworkX", "hostnetwork", "HOSTNETWORK",
                             " HostNetwork", "HostNetwork ", "EtResult", "EtHostNetwork",
                             "BlindAreaInfo", "AbnormalSpeedAbility", "ScanAbilityParam",
                             "HostNetworkList", "List"})
        EXPECT_EQ(findDomainTypeRowByRecordKey(name), nullptr) << '"' << name << '"';
    // The view is 12 characters long: "HostNetwork" plus a NUL. Its refusal shows that the lookup
    // compares the full length rather than stopping at the terminator.
    EXPECT_EQ(findDomainTypeRowByRecordKey(std::string_view("HostNetwork\0", 12)), nullptr);
    // List-key lookup is exact in the same way. A record key, a different letter case or a
    // trailing space finds nothing.
    for (const char* name : {"", "List", "HostNetworklist", "HostNetworkList ", "ResultLis",
                             "HostNetwork", "EtResultList"})
        EXPECT_EQ(findDomainTypeRowByListKey(name), nullptr) << '"' << name << '"';
}

// Every element name leads to some row. For the eight rows that lose a shared name it is the other
// row. Type-id lookup returns a pointer into the table itself.
TEST(DomainTypeTable, EveryRecordKeyLeadsToItsRow)
{
    for (const DomainTypeRow& row : domainTypeRows()) {
        const DomainTypeRow* byName = findDomainTypeRowByRecordKey(row.elementName);
        ASSERT_NE(byName, nullptr) << row.elementName;
        if (row.createdByName())
            EXPECT_EQ(byName, &row);
        else
            EXPECT_NE(byName, &row);
        EXPECT_EQ(findDomainTypeRow(row.typeId), &row);
    }
}

// No row is found for the 71 listed ids, for gaps inside the bands (7, 8, 10), for the ids just
// past each band, for negatives, or for the int extremes; int(0x80000000) is the most negative
// int.
TEST(DomainTypeTable, TypeIdsWithoutRow)
{
    EXPECT_EQ(std::size(kTypeIdsOutsideTable), 71u);
    for (int id : kTypeIdsOutsideTable)
        EXPECT_EQ(findDomainTypeRow(id), nullptr) << id;
    for (int id : {7, 8, 10, 430, 800, 5342, 99999, -1, -99999, 0x7fffffff, int(0x80000000)})
        EXPECT_EQ(findDomainTypeRow(id), nullptr) << id;
}

}  // namespace
