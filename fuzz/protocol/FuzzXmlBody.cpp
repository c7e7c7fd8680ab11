// The XML body decoder alone, over arbitrary text; what it decodes is encoded again.
#include <cstddef>
#include <cstdint>

#include "ByteBuffer.h"
#include "SDKNormalXmlBodyParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20)) return 0;
    ByteBuffer in;
    if (!in.allocate(static_cast<int>(size)) || !in.assign(data, static_cast<uint32_t>(size))) return 0;
    SDKNormalXmlBodyParser codec;
    CommandBodyList records;
    if (codec.parseCommandBody(in, records)) {
        ByteBuffer out;
        codec.createCommandBody(records, out);
    }
    return 0;
}
