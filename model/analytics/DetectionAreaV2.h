#pragma once
// A detection bitmap over a grid of cells: the numbers of cells across and
// down and the bitmap's bytes, carried without being interpreted. A record
// may hold no bitmap at all, which differs from an empty one: only a held
// bitmap is written, as the base64 text "Data". DataLength is always the
// length of the held bitmap (0 without one).

#include <cstdint>
#include <optional>
#include <vector>

#include "RecordDecl.h"

// The bitmap: none, or its bytes.
using DetectionBitmap = std::optional<std::vector<std::uint8_t>>;

#define KV_DetectionAreaV2_FIELDS(F) \
    F(int32_t, WidthCellNumber)      \
    F(int32_t, HighCellNumber)       \
    F(DetectionBitmap, Data)

KV_RECORD_BEGIN(DetectionAreaV2, BaseDomain, 96, KV_DetectionAreaV2_FIELDS)
    // The bitmap's length in bytes; 0 when there is none.
    int32_t getDataLength() const noexcept;
    // Stores `length` bytes from `bytes` as the bitmap and returns 0; null
    // bytes or a negative length return -4 and change nothing. A length of 0
    // gives an empty bitmap, except that a record holding none keeps none.
    int setData(const void* bytes, int32_t length);
KV_RECORD_END(DetectionAreaV2)
