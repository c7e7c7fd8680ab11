// The base records of the names tests (NamesBase.h), with the functions of
// their hand-mapped field, which no other source file declares.

#include <tinyxml.h>

#include "DomainXmlAccess.h"
#include "NamesBase.h"
#include "RecordImpl.h"

namespace
{
bool writeNamesBaseLine(const NamesBase& r, TiXmlElement& element)
{
    kv::rec::xml::setProperty(kv::rec::xml::appendChild(element, "Line"), "x", r.getLineX());
    return true;
}
bool readNamesBaseLine(const TiXmlElement& element, NamesBase& r)
{
    const TiXmlElement* line = kv::rec::xml::firstChild(element, "Line");
    int x = 0;
    if (line != nullptr)
        kv::rec::xml::getProperty(*line, "x", x);
    r.setLineX(x);
    return true;
}
} // namespace

KV_RECORD_IMPL(NamesBase, KV_NamesBase_FIELDS)
KV_RECORD_IMPL(NamesInner, KV_NamesInner_FIELDS)
