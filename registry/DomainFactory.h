#pragma once
// Creation of records and list containers by XML element name, and the element
// names of records by type id.
//
// A message body is decoded by asking createDomain for a new object per child
// element of its root: a record under its element name, a list container
// (DomainVectorContainer<T>, type id 99999) under its list key. The lookups
// keep no state; misses add one trace line at level 3 and throw nothing.

#include <string>

class BaseDomain;

namespace DomainFactory
{
// A new record or list container for the element name, owned by the caller;
// null when the name makes nothing. A name containing "List" is first tried as
// a list key, then as a record key.
BaseDomain* createDomain(const std::string& name);

// A new empty list container for a list key: the key that creation accepts, or
// the tag under which such a list is written (the element name followed by
// "List"). Null when the name is neither or the record's area is not built.
BaseDomain* createDomainContainer(const std::string& name);

// A new default record for a record key (an element name; a name shared by two
// record types makes the one that owns it). Null when the name is no record
// key or the record's area is not built.
BaseDomain* createSingleDomain(const std::string& name);

// The tag of a body item: the element name of the record's type, followed by
// "List" for a list container. False (name unchanged) when the type has no
// row in the type table or the record is null.
bool getDomainObjectName(const BaseDomain* record, std::string& name);
}  // namespace DomainFactory

// The element name of a type id. False (name unchanged, one trace line) when
// the id has no row in the type table.
bool getDomainName(int typeId, std::string& name);
