#pragma once
// The abstract mapper: writes a record, or a list container of records, into
// an XML node and reads it back.
//
// Every mapper class derives directly from IDomainXml, holds no data and is
// made for one call (by the registry's mapper lookup on the heap, or on the
// stack by the mapper of an enclosing record). Both virtual operations first
// apply the type test (checkDomainType) with the mapper's own type id: a record
// of that id takes the single form, a list container (type id 99999) whose
// element type id is that id takes the list form. Anything else is refused with
// false and left untouched. Here in the interface both return false.

#include "SafePointer.h"

class BaseDomain;
class DomainXmlNode;

class IDomainXml
{
public:
    virtual ~IDomainXml();

    // Record (or list container) into the node, which the caller has made and
    // named. An empty node handle, a null record or another type: false.
    virtual bool createDomainXmlNode(const BaseDomain* record, SafePointer<DomainXmlNode>& node);
    // Node into the record (or list container). A list container's list is
    // replaced only when the whole list parsed.
    virtual bool parseDomainXmlNode(SafePointer<DomainXmlNode>& node, BaseDomain* record);

    // The type test. isList = false; the effective id is the record's type id,
    // or, for a list container (99999), its element type id with isList = true.
    // True exactly when the effective id equals `expectedType`.
    static bool checkDomainType(const BaseDomain* record, int expectedType, bool& isList);
};
