#pragma once
// Helpers of the network services record tests, on top of RecordTestSupport.h.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"

namespace nt
{
// A record written by its mapper and read back into a default record: the
// two texts are equal when every field survived.
template <class T>
void expectRoundTrip(const T& record)
{
    const std::string text = rt::written(record);
    T back;
    ASSERT_TRUE(rt::readInto(text, back)) << text;
    EXPECT_EQ(rt::written(back), text);
}

// A list container read from `xml` through the mapper's virtual operation;
// what the read printed goes to `printed`.
template <class T>
bool readContainer(const std::string& xml, DomainVectorContainer<T>& list, std::string& printed)
{
    return rt::virtualReadPrinted<T>(xml, list, printed);
}
} // namespace nt
