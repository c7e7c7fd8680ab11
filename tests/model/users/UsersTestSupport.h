#pragma once
// Small looks at a printed element for the users area tests: the tags of its
// children and the text of one of its attributes.

#include <tinyxml.h>

#include <string>
#include <vector>

#include "RecordTestSupport.h"

namespace ut
{
using rt::childTags;

// The text of attribute `name` of the element in `xml` ("<none>" when absent).
inline std::string attribute(const std::string& xml, const char* name)
{
    rt::Node node = rt::element(xml);
    const char* text = node->element()->Attribute(name);
    return text != nullptr ? text : "<none>";
}
} // namespace ut
