#pragma once
// Helpers of the alarm record tests.

#include <string>
#include <vector>

#include "RecordTestSupport.h"

namespace alarmtest
{
// The tags of an element's children, in document order.
inline std::vector<std::string> childTags(const std::string& xml)
{
    rt::Node node = rt::element(xml);
    std::vector<rt::Node> children;
    node->getChildNodes(children);
    std::vector<std::string> tags;
    for (const rt::Node& child : children) {
        std::string tag;
        child->getName(tag);
        tags.push_back(tag);
    }
    return tags;
}

// The tags of the children of a record written by its single form.
template <class T>
std::vector<std::string> writtenChildTags(const T& record)
{
    return childTags(rt::written(record));
}

// `count` default records of type T.
template <class T>
std::vector<T> some(std::size_t count)
{
    return std::vector<T>(count);
}
} // namespace alarmtest
