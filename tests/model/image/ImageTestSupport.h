#pragma once
// Helpers shared by the image area tests.

#include <cstdint>

#include "RGBColor.h"

namespace imt
{
// A colour of the three components.
inline RGBColor rgb(int32_t r, int32_t g, int32_t b)
{
    RGBColor c;
    c.setR(r);
    c.setG(g);
    c.setB(b);
    return c;
}
} // namespace imt
