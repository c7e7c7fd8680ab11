#pragma once
// The mapper lookup by type id and the record encode/decode entry points of
// message bodies.
//
// The entry points pick a record's mapper by the record's type id (for a list
// container, by its element type id), let it write or read the element and
// drop it again; a mapper lives for one call. Nothing here keeps state.

#include <string>

#include "SafePointer.h"

class BaseDomain;
class DomainXmlNode;
class IDomainXml;

namespace DomainXmlFactory
{
// A new mapper of the row with this type id, owned by the caller (delete it
// through IDomainXml); null, with one trace line at level 3, when the id has
// no row (99999 included) or the row's area is not built.
IDomainXml* createDomainXml(int typeId);

// Writes a record or list container into a new element tagged `name`, which
// replaces what `node` held. False when the record is null or has no mapper
// (node untouched), or when the mapper fails (node holds the element as far
// as it got).
bool createDomainXmlNode(const std::string& name, const BaseDomain* record,
                         SafePointer<DomainXmlNode>& node);

// Reads the element held by `node` into a newly created record or list
// container and copies the element's tag into `name`. False when the record is
// null or has no mapper (name untouched), when the node holds no element, or
// when the mapper fails. An empty node handle is a use of a null SafePointer.
bool parseDomainXmlNode(SafePointer<DomainXmlNode>& node, std::string& name, BaseDomain* record);
}  // namespace DomainXmlFactory
