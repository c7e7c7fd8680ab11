/*
 * Builds, on first use, the registration entries of every record area and an index from each row
 * of the type table to the entry that serves it; findDomainRegistration reads the index and
 * domainAreaRegistrations the per-area lists. The area functions in kAreas fill one vector each,
 * then one pass over all entries stores, for every entry not flagged NestedOnly, its address at
 * the position of its row. After construction the vectors are never resized again, so the stored
 * entry pointers stay valid for the life of the program.
 */
#include "DomainRegistry.h"

#include <array>
#include <cstddef>
#include <iterator>

#include "AlarmDomains.h"
#include "AnalyticsDomains.h"
#include "CoreDomains.h"
#include "DeviceDomains.h"
#include "EntitiesDomains.h"
#include "ImageDomains.h"
#include "LiveviewDomains.h"
#include "MaintenanceDomains.h"
#include "NetworkDomains.h"
#include "PtzDomains.h"
#include "RecordDomains.h"
#include "UsersDomains.h"
#include "VideoDomains.h"

namespace {

using AreaFunction = void (*)(std::vector<DomainRegistration>&);

struct AreaCall
{
    DomainArea area;
    AreaFunction list;
};

// Every area of the record model, in the order of DomainArea.
constexpr AreaCall kAreas[] = {
    {DomainArea::Core, &registerCoreDomains},
    {DomainArea::Maintenance, &registerMaintenanceDomains},
    {DomainArea::Network, &registerNetworkDomains},
    {DomainArea::Users, &registerUsersDomains},
    {DomainArea::Video, &registerVideoDomains},
    {DomainArea::Image, &registerImageDomains},
    {DomainArea::Alarm, &registerAlarmDomains},
    {DomainArea::Record, &registerRecordDomains},
    {DomainArea::Analytics, &registerAnalyticsDomains},
    {DomainArea::Ptz, &registerPtzDomains},
    {DomainArea::Liveview, &registerLiveviewDomains},
    {DomainArea::Device, &registerDeviceDomains},
    {DomainArea::Entities, &registerEntitiesDomains},
};
// The slot each function fills is picked by call.area, so the order of kAreas only sets the order
// of the calls; the size check fails the build when the entry count and the area count differ.
static_assert(std::size(kAreas) == kDomainAreaCount, "every area registers its records");

struct Registrations
{
    std::array<std::vector<DomainRegistration>, kDomainAreaCount> byArea;
    // Per row of the type table (same positions): the entry that serves it.
    std::vector<const DomainRegistration*> byRow;

    Registrations()
    {
        for (const AreaCall& call : kAreas)
            call.list(byArea[static_cast<std::size_t>(call.area)]);
        // Every row of the table is listed by its area, once (the
        // registrations are made from the table).
        const auto rows = domainTypeRows();
        // A row that no entry claims stays null, and findDomainRegistration then returns null for
        // it.
        byRow.assign(rows.size(), nullptr);
        for (const auto& entries : byArea) {
            for (const DomainRegistration& entry : entries) {
                // NestedOnly entries are skipped so they never answer a type-id lookup; the row
                // index is the found row's distance from rows.data(), and a later entry for the
                // same row overwrites an earlier one.
                if ((entry.flags & DomainRegistration::NestedOnly) == 0)
                    byRow[static_cast<std::size_t>(findDomainTypeRow(entry.typeId) - rows.data())] = &entry;
            }
        }
    }
};

const Registrations& registrations()
{
    // Built on the first call only; C++ constructs a function-local static once, even when several
    // threads make that first call together.
    static const Registrations instance;
    return instance;
}

}  // namespace

const DomainRegistration* findDomainRegistration(int typeId)
{
    const DomainTypeRow* row = findDomainTypeRow(typeId);
    if (row == nullptr)
        return nullptr;
    // Same index as in the constructor: the row's offset from the start of the table.
    return registrations().byRow[static_cast<std::size_t>(row - domainTypeRows().data())];
}

const std::vector<DomainRegistration>* domainAreaRegistrations(DomainArea area)
{
    const auto a = static_cast<std::size_t>(area);
    // A value cast to DomainArea outside the areas, such as kDomainAreaCount itself, gives null
    // instead of reading past the array.
    if (a >= kDomainAreaCount)
        return nullptr;
    return &registrations().byArea[a];
}
