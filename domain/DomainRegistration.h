#pragma once
// The seam between the record areas and the type registry.
//
// Each record area (domain/ itself and every model/<area>/ folder) has ONE
// registration function,
//
//     void register<Area>Domains(std::vector<DomainRegistration>& out);
//
// made from the type table (AreaRegistration.h): one DomainRegistration per
// line of the table in the area, in the table's order. The registry calls
// these functions; there is no static initialisation.
//
// An entry says how to make a record, its list container and its mapper.
// Entries flagged NestedOnly are the table's lines without a row (the record
// travels only inside other records): the registry never makes them by name,
// gives them an element name or a mapper by type id, and they have no list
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

// The entry of record class T, from the facts the class declares (T::kTypeId,
// T::kClassName, T::kElementName and the mapper type T::Xml, void or absent
// for none) and whether its line of the table is a row.
template <class T, bool Nested>
DomainRegistration makeDomainRegistration()
{
    DomainRegistration r{};
    r.typeId = T::kTypeId;
    r.className = T::kClassName;
    r.elementName = T::kElementName;
    r.flags = Nested ? DomainRegistration::NestedOnly : DomainRegistration::None;
    r.recordSize = sizeof(T);
    r.createRecord = +[]() -> BaseDomain* { return new T(); };
    if constexpr (!Nested) {
        r.listSize = sizeof(DomainVectorContainer<T>);
        r.createList = +[]() -> BaseDomain* { return new DomainVectorContainer<T>(); };
    }
    if constexpr (kv::rec::HasMapperType<T>)
        r.createMapper = +[]() -> IDomainXml* { return new typename T::Xml(); };
    else
        r.flags |= DomainRegistration::NoMapper;
    return r;
}
