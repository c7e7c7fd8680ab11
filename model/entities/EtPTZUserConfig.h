#pragma once
// The user's PTZ configuration: the vertical position limit, the north
// position, the keeper and the speed (children "PTZNorth", "PTZKeeper",
// "PTZSpeed"), and the presets, tours, scans and traces (children
// "PresetList", "PTZTourParamList", "PTZScanList", "PTZTraceList" of
// "PTZPreset", "PTZTour", "PTZScan" and "PTZTrack" items).
//
// Strict: a missing "VerticalMaxPositionNum" prints
// "EtPTZUserConfigXml::parseDomainXmlNode get VerticalMaxPositionNum failed \n"
// and fails the read; any missing child fails it without a message, as does a
// list whose item does not read (the list is then kept); a single child that
// does not read leaves its field as it was. Fields read before a failure keep
// their new values. A write fails at the first child that cannot be written.
// The element keeps its "Et"; list items are "PTZUserConfig", and lists
// decode under "EtPTZUserConfigList".

#include "PTZKeeper.h"
#include "PTZNorth.h"
#include "PTZPreset.h"
#include "PTZScan.h"
#include "PTZSpeed.h"
#include "PTZTour.h"
#include "PTZTrack.h"
#include "RecordDecl.h"

#define KV_EtPTZUserConfig_FIELDS(F)                                                   \
    F(int32_t, VerticalMaxPositionNum)                                                 \
    F(PTZNorth, PTZNorth, kv::failIfMissing)                                           \
    F(PTZKeeper, PTZKeeper, kv::failIfMissing)                                         \
    F(PTZSpeed, PTZSpeed, kv::failIfMissing)                                           \
    F(std::vector<PTZPreset>, PresetList, kv::failIfMissing, kv::propagateFailure)     \
    F(std::vector<PTZTour>, PTZTourParamList, kv::failIfMissing, kv::propagateFailure) \
    F(std::vector<PTZScan>, PTZScanList, kv::failIfMissing, kv::propagateFailure)      \
    F(std::vector<PTZTrack>, PTZTraceList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(EtPTZUserConfig, BaseDomain, 4601, KV_EtPTZUserConfig_FIELDS, kv::element("EtPTZUserConfig"))
