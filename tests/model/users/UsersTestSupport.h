#pragma once
// Small looks at a printed element for the users area tests: the tags of its
// children and the text of one of its attributes.

#include <tinyxml.h>

#include <string>
#include <vector>

#include "RecordTestSupport.h"

namespace ut
{
// The tags of the element children of the element in `xml`, in order.
inline std::vector<std::string> childTags(const std::string& xml)
{
    std::vector<std::string> tags;
    rt::Node node = rt::element(xml);
    for (const TiXmlElement* c = node->element()->FirstChildElement(); c != nullptr;
         c = c->NextSiblingElement())
        tags.push_back(c->ValueStr());
    return tags;
}

// The text of attribute `name` of the element in `xml` ("<none>" when absent).
inline std::string attribute(const std::string& xml, const char* name)
{
    rt::Node node = rt::element(xml);
    const char* text = node->element()->Attribute(name);
    return text != nullptr ? text : "<none>";
}
} // namespace ut
