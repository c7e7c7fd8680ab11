/*
 * Builds, on first use, the registrations of every area compiled into the program and joins them
 * with the rows of the type table. Core is always listed; each other area only when its
 * KV_HAVE_MODEL_ macro is defined. One lazily made Registrations object holds each area's entries
 * and, per row, a pointer to the entry that serves it. Both lookups below read only that object
 * and never change it.
 */
#include "DomainRegistry.h"

#include <array>
#include <cstddef>

#include "CoreDomains.h"

// The model areas present in the build are announced by KV_HAVE_MODEL_<AREA>;
// each lists its records in register<Area>Domains.
#define KV_DECLARE_AREA(Area) void register##Area##Domains(std::vector<DomainRegistration>& out);
#ifdef KV_HAVE_MODEL_MAINTENANCE
// Each area function is declared under the same macro that puts the area into kBuiltAreas, so an
// area left out of the build is never referenced.
KV_DECLARE_AREA(Maintenance)
#endif
#ifdef KV_HAVE_MODEL_NETWORK
KV_DECLARE_AREA(Network)
#endif
#ifdef KV_HAVE_MODEL_USERS
KV_DECLARE_AREA(Users)
#endif
#ifdef KV_HAVE_MODEL_VIDEO
KV_DECLARE_AREA(Video)
#endif
#ifdef KV_HAVE_MODEL_IMAGE
KV_DECLARE_AREA(Image)
#endif
#ifdef KV_HAVE_MODEL_ALARM
KV_DECLARE_AREA(Alarm)
#endif
#ifdef KV_HAVE_MODEL_RECORD
KV_DECLARE_AREA(Record)
#endif
#ifdef KV_HAVE_MODEL_ANALYTICS
KV_DECLARE_AREA(Analytics)
#endif
#ifdef KV_HAVE_MODEL_PTZ
KV_DECLARE_AREA(Ptz)
#endif
#ifdef KV_HAVE_MODEL_LIVEVIEW
KV_DECLARE_AREA(Liveview)
#endif
#ifdef KV_HAVE_MODEL_DEVICE
KV_DECLARE_AREA(Device)
#endif
#ifdef KV_HAVE_MODEL_ENTITIES
KV_DECLARE_AREA(Entities)
#endif
#undef KV_DECLARE_AREA

namespace {

using AreaFunction = void (*)(std::vector<DomainRegistration>&);

// Pairs an area's enum value with the function that appends that area's entries.
struct AreaCall
{
    DomainArea area;
    AreaFunction list;
};

#define KV_AREA(Area) {DomainArea::Area, &register##Area##Domains},
// The order here is only the order in which the area functions run; the results land in byArea at
// the area's enum value.
constexpr AreaCall kBuiltAreas[] = {
    KV_AREA(Core)
#ifdef KV_HAVE_MODEL_MAINTENANCE
    KV_AREA(Maintenance)
#endif
#ifdef KV_HAVE_MODEL_NETWORK
    KV_AREA(Network)
#endif
#ifdef KV_HAVE_MODEL_USERS
    KV_AREA(Users)
#endif
#ifdef KV_HAVE_MODEL_VIDEO
    KV_AREA(Video)
#endif
#ifdef KV_HAVE_MODEL_IMAGE
    KV_AREA(Image)
#endif
#ifdef KV_HAVE_MODEL_ALARM
    KV_AREA(Alarm)
#endif
#ifdef KV_HAVE_MODEL_RECORD
    KV_AREA(Record)
#endif
#ifdef KV_HAVE_MODEL_ANALYTICS
    KV_AREA(Analytics)
#endif
#ifdef KV_HAVE_MODEL_PTZ
    KV_AREA(Ptz)
#endif
#ifdef KV_HAVE_MODEL_LIVEVIEW
    KV_AREA(Liveview)
#endif
#ifdef KV_HAVE_MODEL_DEVICE
    KV_AREA(Device)
#endif
#ifdef KV_HAVE_MODEL_ENTITIES
    KV_AREA(Entities)
#endif
};
#undef KV_AREA

struct Registrations
{
    // True for an area whose function ran, so an area left out of the build can be told from a
    // built area that listed nothing.
    std::array<bool, kDomainAreaCount> built{};
    std::array<std::vector<DomainRegistration>, kDomainAreaCount> byArea;
    // Per row of the type table (same positions): the entry that serves it.
    std::vector<const DomainRegistration*> byRow;

    Registrations()
    {
        for (const AreaCall& call : kBuiltAreas) {
            const auto a = static_cast<std::size_t>(call.area);
            built[a] = true;
            // Each area fills only its own vector.
            call.list(byArea[a]);
        }
        const auto rows = domainTypeRows();
        // byRow has one slot per row at the same position, so a row's index in domainTypeRows() is
        // its slot here.
        byRow.assign(rows.size(), nullptr);
        for (const auto& entries : byArea) {
            for (const DomainRegistration& entry : entries) {
                // Entries flagged NestedOnly or without createRecord are skipped, so they never
                // answer findDomainRegistration.
                if ((entry.flags & DomainRegistration::NestedOnly) || entry.createRecord == nullptr)
                    continue;
                const DomainTypeRow* row = findDomainTypeRow(entry.typeId);
                // Entries whose type id has no row are left out of byRow.
                if (row == nullptr)
                    continue;
                // Pointer difference gives the row's position, because findDomainTypeRow points
                // into the same array that domainTypeRows() spans.
                const auto r = static_cast<std::size_t>(row - rows.data());
                // byArea is walked in enum order, so for a type id listed twice the lower area
                // wins, and within one area the earlier entry; the stored pointers stay valid
                // because the vectors are not changed after this constructor.
                if (byRow[r] == nullptr)  // the first entry for a type id serves it
                    byRow[r] = &entry;
            }
        }
    }
};

const Registrations& registrations()
{
    // A function-local static is initialised once, on the first call, even when threads call at
    // the same time.
    static const Registrations instance;
    return instance;
}

}  // namespace

const DomainRegistration* findDomainRegistration(int typeId)
{
    const DomainTypeRow* row = findDomainTypeRow(typeId);
    if (row == nullptr)
        return nullptr;
    // Null for a row whose area is not built or did not list it, since its slot kept the nullptr
    // it was assigned.
    return registrations().byRow[static_cast<std::size_t>(row - domainTypeRows().data())];
}

const std::vector<DomainRegistration>* domainAreaRegistrations(DomainArea area)
{
    const auto a = static_cast<std::size_t>(area);
    // The bound is checked before built is indexed.
    if (a >= kDomainAreaCount || !registrations().built[a])
        return nullptr;
    return &registrations().byArea[a];
}
