// PartionalDevice: a partition of a storage device.

#include "PartionalDevice.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(PartionalDevice, KV_PartionalDevice_FIELDS)
