#pragma once
// The registrations of every record area, joined with the type table.
//
// Every area lists its records in one function, made from the table
// (DomainRegistration.h, AreaRegistration.h); they are called once, on first
// use, and the result never changes. Every row of the table is served by the
// entry of its area.

#include <vector>

#include "DomainRegistration.h"
#include "DomainTypeTable.h"

// The entry that makes records, lists and mappers of the row with this type
// id; null when the id has no row. Entries flagged NestedOnly never answer
// here.
const DomainRegistration* findDomainRegistration(int typeId);

// The entries that an area listed, in its order; null for a value that is no
// area.
const std::vector<DomainRegistration>* domainAreaRegistrations(DomainArea area);
