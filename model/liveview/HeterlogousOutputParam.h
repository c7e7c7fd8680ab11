#pragma once
// A two-output arrangement: resolution and monitor numbers of the major
// output, then the minor output's flag, resolution and monitor numbers.
// Read strictly: each resolution and monitor list must be there (a list
// without items keeps its numbers, an item without its attribute fails the
// read), and a missing MinorMonitorFlag is reported.

#include "RecordDecl.h"
#include "VideoResolution.h"

#define KV_HeterlogousOutputParam_FIELDS(F)                                                      \
    F(VideoResolution, MajorResolution, kv::failIfMissing, kv::propagateFailure)                 \
    F(std::vector<int32_t>, MajorMonitor, kv::name("MajorMonitorList"),                          \
      kv::itemTag("MajorMonitor"), kv::wrapperRequired, kv::itemsWithoutAttr(kv::Missing::Fail)) \
    F(bool, MinorMonitorFlag, kv::strict)                                                        \
    F(VideoResolution, MinorResoletion, kv::failIfMissing, kv::propagateFailure)                 \
    F(std::vector<int32_t>, MinorMonitor, kv::name("MinorMonitorList"),                          \
      kv::itemTag("MinorMonitor"), kv::wrapperRequired, kv::itemsWithoutAttr(kv::Missing::Fail))

KV_RECORD(HeterlogousOutputParam, BaseDomain, 5250, KV_HeterlogousOutputParam_FIELDS)
