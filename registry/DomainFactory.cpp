#include "DomainFactory.h"

#include <string_view>

#include "DecodeBudget.h"
#include "DomainContainer.h"
#include "DomainRegistry.h"
#include "DomainTypeTable.h"
#include "LogPrint.h"
#include "PrintGate.h"

namespace {

// Source name under which this unit's trace lines can be filtered.
constexpr const char* kTraceSource = ".\\DomainFactory";

// The trace lines pass the print gate of a body being decoded (PrintGate.h),
// like the lines of its records.
BaseDomain* missing(const std::string& name)
{
    PrintGate::traceGated(3, kTraceSource, "DomainFactory not have Domain(%s)!! \n", name.c_str());
    return nullptr;
}

constexpr std::string_view kListSuffix = "List";

}  // namespace

BaseDomain* DomainFactory::createDomain(const std::string& name)
{
    if (name.find(kListSuffix) != std::string::npos) {
        if (BaseDomain* list = createDomainContainer(name))
            return list;
    }
    return createSingleDomain(name);
}

BaseDomain* DomainFactory::createDomainContainer(const std::string& name)
{
    const DomainTypeRow* row = findDomainTypeRowByListKey(name);
    if (row == nullptr) {
        // A list is always written under its element name followed by "List";
        // where creation knows it under another key, the written tag makes it
        // as well, so that every list written can be read back.
        const std::string_view key(name);
        if (key.size() > kListSuffix.size() && key.ends_with(kListSuffix))
            row = findDomainTypeRowByRecordKey(key.substr(0, key.size() - kListSuffix.size()));
    }
    if (row == nullptr)
        return missing(name);
    // Every row is served by its area's entry (DomainRegistry.h).
    const DomainRegistration& entry = *findDomainRegistration(row->typeId);
    // A received body pays for every record it makes (DecodeBudget.h).
    if (!kv::rec::DecodeBudget::chargeCurrent(entry.listSize))
        return nullptr;
    return entry.createList();
}

BaseDomain* DomainFactory::createSingleDomain(const std::string& name)
{
    const DomainTypeRow* row = findDomainTypeRowByRecordKey(name);
    if (row == nullptr)
        return missing(name);
    const DomainRegistration& entry = *findDomainRegistration(row->typeId);
    if (!kv::rec::DecodeBudget::chargeCurrent(entry.recordSize))
        return nullptr;
    return entry.createRecord();
}

bool getDomainName(int typeId, std::string& name)
{
    const DomainTypeRow* row = findDomainTypeRow(typeId);
    if (row == nullptr) {
        PrintGate::traceGated(3, kTraceSource, "[%s %s %d] DomainFactory not have Domain(%d) !! Failed\n",
                              KV_SOURCE_FILE, __func__, __LINE__, typeId);
        return false;
    }
    name = row->elementName;
    return true;
}

bool DomainFactory::getDomainObjectName(const BaseDomain* record, std::string& name)
{
    if (record == nullptr)
        return false;
    const bool isList = record->getDomainType() == BaseDomain::kListTypeId;
    const int typeId = isList ? static_cast<const DomainContainer*>(record)->getElementDomainType()
                              : record->getDomainType();
    if (!getDomainName(typeId, name))
        return false;
    if (isList)
        name += kListSuffix;
    return true;
}
