#pragma once
// The table of registered record types: every record type that can stand as an
// item of a message body, with its type id, element name, record class, list
// key and the record area that builds it. The lookups below read it along one
// column each; nothing is added or removed at run time.

#include <span>
#include <string_view>

// The record areas: the core records (domain/) and the folders of the record
// model (model/<area>/, all in one library). Each area registers its own
// records in one function made from the table (AreaRegistration.h).
enum class DomainArea : unsigned char
{
    Core,         // domain/
    Maintenance,  // model/maintenance/
    Network,      // model/network/
    Users,        // model/users/
    Video,        // model/video/
    Image,        // model/image/
    Alarm,        // model/alarm/
    Record,       // model/record/
    Analytics,    // model/analytics/
    Ptz,          // model/ptz/
    Liveview,     // model/liveview/
    Device,       // model/device/
    Entities,     // model/entities/
};
constexpr int kDomainAreaCount = 13;

// The area's folder name ("core" for domain/ itself).
const char* domainAreaName(DomainArea area);

struct DomainTypeRow
{
    int typeId;
    // The tag of one record of the type (case counts) and its record key.
    const char* elementName;
    // The record class; its mapper class is this name followed by "Xml".
    const char* className;
    // The key under which creation by name makes the list container: as a
    // rule the element name followed by "List". Null for a type whose element
    // name is shared with another row that is created in its place.
    const char* listKey;
    DomainArea area;

    // False for a type that loses its shared element name to another row.
    constexpr bool createdByName() const { return listKey != nullptr; }
};

// All rows, in ascending type-id order.
std::span<const DomainTypeRow> domainTypeRows();

// The row of a type id; null when the id has no row (99999 included).
const DomainTypeRow* findDomainTypeRow(int typeId);
// The row whose record key equals `name` exactly; null when none does.
const DomainTypeRow* findDomainTypeRowByRecordKey(std::string_view name);
// The row whose list key equals `name` exactly; null when none does.
const DomainTypeRow* findDomainTypeRowByListKey(std::string_view name);
