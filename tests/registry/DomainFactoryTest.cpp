// Creation by element name and element names by type id.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "CoreDomains.h"
#include "DomainFactory.h"
#include "DomainRegistry.h"
#include "DomainTypeTable.h"
#include "RegistryTestSupport.h"
#include "TraceCapture.h"

namespace {

using Made = std::unique_ptr<BaseDomain>;

// The factory's raw pointer is put into a unique_ptr so each case frees what it makes. A null
// result compares equal to nullptr.
Made create(const std::string& name) { return Made(DomainFactory::createDomain(name)); }

// A row counts as built when the registry has a registration for its type id. Rows without one
// still have a name in the table.
bool isBuilt(const DomainTypeRow& row) { return findDomainRegistration(row.typeId) != nullptr; }

// --- element names by type id ---------------------------------------------

TEST(DomainName, ByTypeId)
{
    // Several ids share one element name: 409 and 802, 410 and 816, 1106 and 5079. Naming by id is
    // therefore many-to-one.
    const std::pair<int, const char*> cases[] = {
        {1, "AlarmAction"},         {0, "BaseDomain"},          {5341, "LocalStorageParam"},
        {332, "KVString"},          {52, "BlindAreaInfoV2"},    {2001, "AbnormalSpeedAblity"},
        {302, "ScanAbilityParamV2"}, {801, "Result"},           {4601, "EtPTZUserConfig"},
        {4600, "EtPTZLastStateConfig"}, {409, "DeviceSummaryInfo"}, {802, "DeviceSummaryInfo"},
        {410, "HostNetwork"},       {816, "HostNetwork"},       {1106, "AlarmOutId"},
        {5079, "AlarmOutId"},       {1079, "HoldTypeList"},     {242, "PTZNorth"},
    };
    TraceCapture trace;
    for (const auto& [id, element] : cases) {
        std::string name = "previous text";
        EXPECT_TRUE(getDomainName(id, name)) << id;
        EXPECT_EQ(name, element) << id;
    }
    // Successful lookups log nothing.
    EXPECT_TRUE(trace.lines().empty());
}

TEST(DomainName, EveryRowHasItsElementNameWhetherOrNotItsAreaIsBuilt)
{
    TraceCapture trace;
    for (const DomainTypeRow& row : domainTypeRows()) {
        std::string name;
        // ASSERT stops at the first row that has no name, so one gap does not flood the output.
        ASSERT_TRUE(getDomainName(row.typeId, name)) << row.typeId;
        EXPECT_EQ(name, row.elementName);
    }
    EXPECT_TRUE(trace.lines().empty());
}

TEST(DomainName, MissLeavesTheTextAndLogsOneLine)
{
    // The capture group takes the id as logged, with an optional minus sign for the -1 case.
    const std::regex line(R"(\[DomainFactory\.cpp getDomainName \d+\] DomainFactory not have Domain\((-?\d+)\) !! Failed\n)");
    // 99999, the id every list reports, has no name row of its own, and neither does 58.
    for (int id : {7, 430, 5342, -1, 99999, 2035, 58, 1851, 80}) {
        TraceCapture trace;
        std::string name = "kept";
        EXPECT_FALSE(getDomainName(id, name));
        EXPECT_EQ(name, "kept");
        const auto lines = trace.lines();
        ASSERT_EQ(lines.size(), 1u) << id;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[0], m, line)) << lines[0];
        EXPECT_EQ(m[1], std::to_string(id));
    }
}

TEST(DomainName, TraceIsSilentByDefaultAndFilteredBySourceName)
{
    std::string name;
    {
        // Without a TraceCapture, a miss writes nothing to stdout.
        StdoutCapture output;
        EXPECT_FALSE(getDomainName(7, name));
        EXPECT_EQ(output.take(), "");
    }
    {
        TraceCapture trace;
        // Both getDomainName and createSingleDomain log under the same source name, so this filter
        // passes both miss lines.
        setTraceFilter({".\\DomainFactory"});
        EXPECT_FALSE(getDomainName(7, name));
        EXPECT_EQ(Made(DomainFactory::createSingleDomain("Nothing")), nullptr);
        EXPECT_EQ(trace.lines().size(), 2u);
        // A filter naming another source suppresses both lines.
        setTraceFilter({".\\DomainXmlFactory"});
        EXPECT_FALSE(getDomainName(7, name));
        EXPECT_EQ(Made(DomainFactory::createSingleDomain("Nothing")), nullptr);
        EXPECT_TRUE(trace.lines().empty());
    }
}

TEST(DomainObjectName, RecordsAndLists)
{
    struct Case
    {
        int typeId;
        bool list;
        const char* tag;
    };
    // A list tag always appends List to the entry's name, even when that name already ends in
    // List: 1921 gives AppTokenList for a record and AppTokenListList for a list.
    const Case cases[] = {
        {410, false, "HostNetwork"},     {816, false, "HostNetwork"},
        {410, true, "HostNetworkList"},  {816, true, "HostNetworkList"},
        {1, true, "AlarmActionList"},    {0, true, "BaseDomainList"},
        {0, false, "BaseDomain"},        {801, false, "Result"},
        {242, true, "PTZNorthList"},     {302, true, "ScanAbilityParamV2List"},
        {1921, true, "AppTokenListList"}, {1921, false, "AppTokenList"},
        {52, false, "BlindAreaInfoV2"},
    };
    TraceCapture trace;
    for (const Case& c : cases) {
        std::string tag = "previous";
        if (c.list) {
            FakeList list(c.typeId);
            EXPECT_TRUE(DomainFactory::getDomainObjectName(&list, tag));
        } else {
            FakeRecord record(c.typeId);
            EXPECT_TRUE(DomainFactory::getDomainObjectName(&record, tag));
        }
        EXPECT_EQ(tag, c.tag) << c.typeId;
    }
    EXPECT_TRUE(trace.lines().empty());
}

TEST(DomainObjectName, RealRecordAndContainer)
{
    std::vector<DomainRegistration> core;
    registerCoreDomains(core);
    for (const DomainRegistration& entry : core) {
        // NestedOnly registrations are skipped. Every other core entry is checked with its own
        // createRecord and createList objects.
        if (entry.flags & DomainRegistration::NestedOnly)
            continue;
        std::string tag;
        Made record(entry.createRecord());
        EXPECT_TRUE(DomainFactory::getDomainObjectName(record.get(), tag));
        EXPECT_EQ(tag, entry.elementName);
        Made list(entry.createList());
        EXPECT_TRUE(DomainFactory::getDomainObjectName(list.get(), tag));
        EXPECT_EQ(tag, std::string(entry.elementName) + "List");
    }
}

TEST(DomainObjectName, TypeOutsideTheTable)
{
    // 58 has no row, so both a record and a list of it fail with exactly one miss line and leave
    // the tag unchanged.
    for (bool list : {false, true}) {
        TraceCapture trace;
        std::string tag = "kept";
        FakeRecord record(58);
        FakeList container(58);
        EXPECT_FALSE(DomainFactory::getDomainObjectName(
            list ? static_cast<BaseDomain*>(&container) : &record, tag));
        EXPECT_EQ(tag, "kept");
        const auto lines = trace.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("DomainFactory not have Domain(58) !! Failed\n"), std::string::npos);
    }
    std::string tag = "kept";
    // A null object fails as well and leaves the tag unchanged; its trace output is not checked.
    EXPECT_FALSE(DomainFactory::getDomainObjectName(nullptr, tag));
    EXPECT_EQ(tag, "kept");
}

// --- creation by element name ---------------------------------------------

// The core records, which are always built.
TEST(CreateDomain, CoreRecordsAndLists)
{
    struct Case
    {
        const char* name;
        int typeId;
        int elementTypeId;  // lists only
    };
    const Case cases[] = {
        {"Result", 801, 0},
        {"ResultList", 99999, 801},
        {"HostNetwork", 410, 0},
        {"HostNetworkList", 99999, 410},
        {"DeviceSummaryInfo", 409, 0},
        {"DeviceSummaryInfoList", 99999, 409},
        {"InetAddr", 144, 0},
        {"SessionId", 1023, 0},
        {"PTZOperation", 1009, 0},
        {"DeviceId", 1069, 0},
        {"BaseDomain", 0, 0},
        {"BaseDomainList", 99999, 0},
        {"Version", 368, 0},
        {"CameraDeviceList", 99999, 59},
    };
    for (const Case& c : cases) {
        TraceCapture trace;
        Made made = create(c.name);
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(made->getDomainType(), c.typeId) << c.name;
        // Lists report the list type id as their own type, so the entry type is checked through
        // effectiveTypeId instead.
        if (c.typeId == BaseDomain::kListTypeId) {
            EXPECT_EQ(effectiveTypeId(*made), c.elementTypeId) << c.name;
        }
        // Successful creation logs nothing.
        EXPECT_TRUE(trace.lines().empty()) << c.name;
    }
}

// The main road: a discovery reply and an adapter list never turn into the
// entity records that share their element names.
TEST(CreateDomain, SharedNamesOfTheMainRoadMakeTheDeviceModelRecords)
{
    // Two rounds show that a repeated call gives the same types.
    for (int round = 0; round < 2; ++round) {
        Made summary = create("DeviceSummaryInfo");
        Made network = create("HostNetwork");
        ASSERT_TRUE(summary && network);
        EXPECT_EQ(summary->getDomainType(), 409);
        EXPECT_EQ(network->getDomainType(), 410);
        Made networks = create("HostNetworkList");
        ASSERT_TRUE(networks);
        EXPECT_EQ(networks->getDomainType(), 99999);
        EXPECT_EQ(effectiveTypeId(*networks), 410);
    }
    // Written as an entity record, read back as the device-model record.
    FakeRecord entity(816);
    std::string tag;
    // 816 is written under HostNetwork, and creating from that tag gives 410, so the id changes
    // across a write and read.
    ASSERT_TRUE(DomainFactory::getDomainObjectName(&entity, tag));
    EXPECT_EQ(create(tag)->getDomainType(), 410);
}

TEST(CreateDomain, NamesThatMakeNothing)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
    };
    // A name containing List first misses as a list key, which logs one line, and then as a record
    // key, which logs a second. Other names log only the record miss. Matching is case- and
    // blank-sensitive.
    const Case cases[] = {
        {"EtResult", {factoryMiss("EtResult")}},
        {"EtHostNetwork", {factoryMiss("EtHostNetwork")}},
        {"BlindAreaInfo", {factoryMiss("BlindAreaInfo")}},
        {"AbnormalSpeedAbility", {factoryMiss("AbnormalSpeedAbility")}},
        {"ScanAbilityParam", {factoryMiss("ScanAbilityParam")}},
        {"", {factoryMiss("")}},
        {"List", {factoryMiss("List"), factoryMiss("List")}},
        {"ListList", {factoryMiss("ListList"), factoryMiss("ListList")}},
        {"hostnetwork", {factoryMiss("hostnetwork")}},
        {"HOSTNETWORK", {factoryMiss("HOSTNETWORK")}},
        {"Result ", {factoryMiss("Result ")}},
        {" Result", {factoryMiss(" Result")}},
        {"Resul", {factoryMiss("Resul")}},
        // "list" in small letters never reaches the list keys
        {"Resultlist", {factoryMiss("Resultlist")}},
        {"ResultList ", {factoryMiss("ResultList "), factoryMiss("ResultList ")}},
        {"EtResultList", {factoryMiss("EtResultList"), factoryMiss("EtResultList")}},
        {"ResultListList", {factoryMiss("ResultListList"), factoryMiss("ResultListList")}},
        {"UserVideoParam", {factoryMiss("UserVideoParam")}},
        {"ComData", {factoryMiss("ComData")}},
        {"DataBufferList", {factoryMiss("DataBufferList"), factoryMiss("DataBufferList")}},
    };
    for (const Case& c : cases) {
        TraceCapture trace;
        EXPECT_EQ(create(c.name), nullptr) << '"' << c.name << '"';
        EXPECT_EQ(trace.lines(), c.lines) << '"' << c.name << '"';
    }
}

TEST(CreateDomain, EveryCallMakesANewObject)
{
    // Each call returns a new object, for both records and lists.
    Made a = create("Result");
    Made b = create("Result");
    Made c = create("ResultList");
    Made d = create("ResultList");
    ASSERT_TRUE(a && b && c && d);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(c.get(), d.get());
}

// Every row of the table, whether its record area is built or not: a built
// row makes its record under its element name and its list under its list
// key; a row whose area is not built is named but makes nothing, with the
// miss lines of the factory.
TEST(CreateDomain, EveryRowByRecordKey)
{
    for (const DomainTypeRow& row : domainTypeRows()) {
        const std::string name = row.elementName;
        const DomainTypeRow* owner = findDomainTypeRowByRecordKey(name);
        ASSERT_NE(owner, nullptr);
        std::vector<std::string> expectedLines;
        // Element names containing List take the list path first and log a miss there, even when
        // the record is then made.
        const bool listFirst = name.find("List") != std::string::npos;
        if (listFirst)
            expectedLines.push_back(factoryMiss(name));
        // An unbuilt area adds the record miss as well.
        if (!isBuilt(*owner))
            expectedLines.push_back(factoryMiss(name));

        TraceCapture trace;
        Made made = create(name);
        EXPECT_EQ(trace.lines(), expectedLines) << name;
        if (isBuilt(*owner)) {
            ASSERT_NE(made, nullptr) << name;
            EXPECT_EQ(made->getDomainType(), owner->typeId) << name;
        } else {
            EXPECT_EQ(made, nullptr) << name;
        }
    }
}

TEST(CreateDomain, EveryRowByListKeyAndByWrittenListTag)
{
    for (const DomainTypeRow& row : domainTypeRows()) {
        // The owner is the row the name resolves to. Where ids share a name, as 410 and 816 do,
        // this may not be the current row, so types are checked against the owner.
        const DomainTypeRow* owner = findDomainTypeRowByRecordKey(row.elementName);
        std::vector<std::string> keys = {std::string(row.elementName) + "List"};
        // listKey is added only when it exists and differs from the default "elementName List"
        // key, so no key is tried twice.
        if (row.listKey != nullptr && keys[0] != row.listKey)
            keys.push_back(row.listKey);
        for (const std::string& key : keys) {
            TraceCapture trace;
            Made made = create(key);
            const auto lines = trace.lines();
            if (isBuilt(*owner)) {
                ASSERT_NE(made, nullptr) << key;
                EXPECT_EQ(made->getDomainType(), BaseDomain::kListTypeId) << key;
                EXPECT_EQ(effectiveTypeId(*made), owner->typeId) << key;
                EXPECT_TRUE(lines.empty()) << key;
            } else {
                EXPECT_EQ(made, nullptr) << key;
                // An unbuilt row fails on each key with two miss lines, one from the list attempt
                // and one from the record fallback.
                EXPECT_EQ(lines, (std::vector<std::string>{factoryMiss(key), factoryMiss(key)}))
                    << key;
            }
        }
    }
}

// What the system writes under a list tag it reads back: the four list types
// whose creation key differs from their written tag make their container
// under both.
TEST(CreateDomain, ListAliasesAndWrittenTagsMakeTheSameContainer)
{
    const std::pair<const char*, const char*> tags[] = {
        {"PTZNorthV2List", "PTZNorthList"},
        {"PTZSpeedParamV2List", "PTZSpeedParamList"},
        {"PTZTraceCmdItemV1List", "PTZTraceCmdItemList"},
        {"ScanAbilityParamList", "ScanAbilityParamV2List"},
    };
    for (const auto& [alias, written] : tags) {
        Made a(DomainFactory::createDomainContainer(alias));
        Made w(DomainFactory::createDomainContainer(written));
        // An alias and its written tag either both make containers or both fail.
        EXPECT_EQ(a == nullptr, w == nullptr);
        if (a && w) {
            EXPECT_EQ(effectiveTypeId(*a), effectiveTypeId(*w));
        }
    }
    // The written tag of every list of every row makes a container again.
    for (const DomainTypeRow& row : domainTypeRows()) {
        const DomainTypeRow* owner = findDomainTypeRowByRecordKey(row.elementName);
        // Unbuilt rows cannot make a container, so they are skipped here.
        if (!isBuilt(*owner))
            continue;
        FakeList list(row.typeId);
        std::string tag;
        ASSERT_TRUE(DomainFactory::getDomainObjectName(&list, tag));
        Made made = create(tag);
        ASSERT_NE(made, nullptr) << tag;
        // The tag resolves to the owner's entry type, which for shared names may differ from
        // row.typeId.
        EXPECT_EQ(effectiveTypeId(*made), owner->typeId) << tag;
    }
}

TEST(CreateDomain, RecordKeysContainingList)
{
    // A record key with "List" in it is first tried as a list key (one miss
    // line), then made as a record; its own list has the key "...ListList".
    for (const char* name : {"HoldTypeList", "StringList", "AppTokenList"}) {
        const DomainTypeRow* row = findDomainTypeRowByRecordKey(name);
        ASSERT_NE(row, nullptr);
        TraceCapture trace;
        Made made = create(name);
        // The miss from the list attempt is always logged first.
        std::vector<std::string> expected = {factoryMiss(name)};
        if (isBuilt(*row)) {
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->getDomainType(), row->typeId);
        } else {
            EXPECT_EQ(made, nullptr);
            // An unbuilt area adds a second miss from the record attempt.
            expected.push_back(factoryMiss(name));
        }
        EXPECT_EQ(trace.lines(), expected) << name;
    }
}

TEST(CreateDomain, TableOperationsAlone)
{
    TraceCapture trace;
    // createSingleDomain accepts only record keys and createDomainContainer only list keys. Each
    // wrong-kind call logs one miss line.
    EXPECT_EQ(Made(DomainFactory::createSingleDomain("ResultList")), nullptr);
    EXPECT_EQ(Made(DomainFactory::createDomainContainer("Result")), nullptr);
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{factoryMiss("ResultList"), factoryMiss("Result")}));
    Made record(DomainFactory::createSingleDomain("Result"));
    Made list(DomainFactory::createDomainContainer("ResultList"));
    ASSERT_TRUE(record && list);
    EXPECT_EQ(record->getDomainType(), 801);
    EXPECT_EQ(effectiveTypeId(*list), 801);
    // The matching-kind calls log nothing.
    EXPECT_TRUE(trace.lines().empty());
}

}  // namespace
