/*
 * Copies raw bytes into a BinCommandParam's data array and records their length.
 */
#include "CommandParam.h"

#include <cstring>

bool BinCommandParam::setData(const void* data, int32_t length) {
    if (length < 0 || (data == nullptr && length > 0)) return false;
    // Any length above 1024 replaces the array with one of exactly that size. For example, storing
    // 2000 bytes and then 1500 leaves a 1500-byte array.
    if (length > kInitialDataSize) {
        m_data.assign(static_cast<std::size_t>(length), 0);
    }
    if (length > 0) {
        std::memset(m_data.data(), 0, static_cast<std::size_t>(length));
        std::memcpy(m_data.data(), data, static_cast<std::size_t>(length));
    }
    m_dataLength = length;
    return true;
}
