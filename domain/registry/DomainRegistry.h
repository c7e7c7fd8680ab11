#pragma once
// The record areas that are built into this program, and their registrations
// joined with the type table.
//
// Every area lists its records in one function (see DomainRegistration.h);
// they are called once, on first use, and the result never changes.

#include <vector>

#include "DomainRegistration.h"
#include "DomainTypeTable.h"

// The entry that makes records, lists and mappers of the row with this type
// id; null when the id has no row or the row's area is not built (or does not
// list it). Entries flagged NestedOnly never answer here.
const DomainRegistration* findDomainRegistration(int typeId);

// The entries that an area listed, in its order; null when the area is not
// built into this program.
const std::vector<DomainRegistration>* domainAreaRegistrations(DomainArea area);
