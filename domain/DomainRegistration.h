#pragma once
// The seam between the record areas and the type registry.
//
// Each record area (domain/ itself and every model/<area>/ library) lists its
// records in ONE function of its own,
//
//     void register<Area>Domains(std::vector<DomainRegistration>& out);
//
// which appends one DomainRegistration per record class of the area (the
// core records: registerCoreDomains in CoreDomains.h). The registry library
// links the area libraries and calls these functions; there is no static
// initialisation and no dependency from an area back to the registry.
//
// An entry says how to make a record, its list container and its mapper. The
// registry's own table stays the authority on element names, list keys and
// which type ids are rows; `elementName` is given so that the two can be
// checked against each other in tests.
//
// Entries flagged NestedOnly are record types outside the registry's table
// (they travel only inside other records): the registry must not make them by
// name, give them an element name or a mapper by type id; they are listed so
// that type ids can be checked for uniqueness. Such entries have no list
// container (createList is null). Entries flagged NoMapper have no mapper
// (createMapper is null).

#include <cstddef>
#include <type_traits>
#include <vector>

#include "BaseDomain.h"
#include "IDomainXml.h"
#include "DomainVectorContainer.h"

struct DomainRegistration
{
    enum Flags : unsigned
    {
        None = 0,
        NestedOnly = 1u << 0,  // no row of the type table: never made by name or by id
        NoMapper = 1u << 1,    // no mapper class
    };

    int typeId;
    const char* className;    // the record class, e.g. "EtResult"
    const char* elementName;  // the element it travels under, e.g. "Result"
    unsigned flags;
    std::size_t recordSize;          // sizeof the record class
    std::size_t listSize;            // sizeof its list container
    BaseDomain* (*createRecord)();   // new default record; owned by the caller
    BaseDomain* (*createList)();     // new empty DomainVectorContainer<T>; null for NestedOnly
    IDomainXml* (*createMapper)();   // new mapper; null for NoMapper
};

namespace kv::rec
{
template <class T>
concept HasMapperType = requires { typename T::Xml; } && !std::is_void_v<typename T::Xml>;
}

// The entry of record class T, from the facts the class declares:
// T::kTypeId, T::kClassName, T::kElementName, T::kRegistryFlags and the
// mapper type T::Xml (void or absent for none). Records declared with the
// record engine (RecordDecl.h) declare all of these.
template <class T>
DomainRegistration makeDomainRegistration()
{
    DomainRegistration r{};
    r.typeId = T::kTypeId;
    r.className = T::kClassName;
    r.elementName = T::kElementName;
    r.flags = T::kRegistryFlags;
    r.recordSize = sizeof(T);
    r.listSize = sizeof(DomainVectorContainer<T>);
    r.createRecord = +[]() -> BaseDomain* { return new T(); };
    if constexpr ((T::kRegistryFlags & DomainRegistration::NestedOnly) == 0)
        r.createList = +[]() -> BaseDomain* { return new DomainVectorContainer<T>(); };
    if constexpr (kv::rec::HasMapperType<T> && (T::kRegistryFlags & DomainRegistration::NoMapper) == 0) {
        r.createMapper = +[]() -> IDomainXml* { return new typename T::Xml(); };
    } else {
        r.flags |= DomainRegistration::NoMapper;
    }
    return r;
}

// Shorthand: appends the entries of record classes Ts... in order.
template <class... Ts>
void appendDomainRegistrations(std::vector<DomainRegistration>& out)
{
    (out.push_back(makeDomainRegistration<Ts>()), ...);
}
