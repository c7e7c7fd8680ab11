// The XML body decoder alone, over arbitrary text; what it decodes is encoded again.
//
// A body costs in proportion to its length: while it decodes, the heap it
// holds (counted through the sanitizer's allocation hooks) must stay within
// what the body limits allow for that length. A body that makes the decoder
// hold more, whatever its shape, stops the run as a finding.
#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "ByteBuffer.h"
#include "DomainRegistry.h"
#include "SDKNormalXmlBodyParser.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void onMalloc(const volatile void*, size_t size) {
    if (!g_counting.load(std::memory_order_relaxed)) return;
    const long long now = g_live.fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

void onFree(const volatile void* p) {
    if (!g_counting.load(std::memory_order_relaxed) || p == nullptr) return;
    g_live.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(p))));
}

// What the decoder may hold for a body of `length` bytes, with room for the
// few fixed allocations of one decode (the document, the codec's table).
long long allowed(std::size_t length) {
    const XmlBodyLimits limits = SDKNormalXmlBodyParser::defaultLimits();
    return static_cast<long long>(limits.memoryPerByte * length + limits.memoryFloor) + 64 * 1024;
}

// Every record's field table is built once, on its first use, and kept: that
// happens here, so that no body is charged for it.
void buildEveryRecordTable() {
    for (const DomainTypeRow& row : domainTypeRows()) {
        const DomainRegistration* entry = findDomainRegistration(row.typeId);
        if (entry == nullptr || entry->createMapper == nullptr) continue;
        SDKNormalXmlBodyParser codec;
        ByteBuffer text;
        CommandBodyList records;
        if (codec.createCommandBody({SafePointer<BaseDomain>(entry->createRecord())}, text))
            codec.parseCommandBody(text, records);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    buildEveryRecordTable();
    __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Up to the largest payload a frame may carry.
    if (size == 0 || size > (16u << 20)) return 0;
    ByteBuffer in;
    if (!in.allocate(static_cast<int>(size)) || !in.assign(data, static_cast<uint32_t>(size))) return 0;
    SDKNormalXmlBodyParser codec;
    CommandBodyList records;

    // The peak of what the decode holds beyond what was held before it.
    g_live.store(0);
    g_peak.store(0);
    g_counting.store(true);
    const bool decoded = codec.parseCommandBody(in, records);
    g_counting.store(false);
    if (g_peak.load() > allowed(size)) {
        std::fprintf(stderr, "a body of %zu bytes held %lld bytes while it decoded (allowed %lld)\n", size,
                     g_peak.load(), allowed(size));
        __builtin_trap();
    }

    if (decoded) {
        ByteBuffer out;
        codec.createCommandBody(records, out);
    }
    return 0;
}
