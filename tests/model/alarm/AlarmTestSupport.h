#pragma once
// Helpers of the alarm record tests.

#include <string>
#include <vector>

#include "RecordTestSupport.h"

namespace alarmtest
{
using rt::childTags;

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
