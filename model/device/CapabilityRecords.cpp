// Hardware and software capabilities.

#include "HardwareCapability.h"
#include "RecordImpl.h"
#include "SoftwareCapability.h"

// Only HardwareCapability passes kv::reportingNamed, which gives the class-named printing
// described in its header.
KV_RECORD_IMPL(HardwareCapability, KV_HardwareCapability_FIELDS, kv::reportingNamed)
KV_RECORD_IMPL(SoftwareCapability, KV_SoftwareCapability_FIELDS)
