/*
 * Declares PTZAbilityParam by naming its fields in the macro below and passing that list to
 * KV_RECORD together with BaseDomain and the number 238. Each nested field takes its record type
 * from the header of the same name, so changing one of those headers changes what this record
 * carries. The scan ability nested here travels as the child "ScanAbilityParam", not as
 * "ScanAbilityParamV2", which is the element a lone ScanAbilityParam uses.
 */
#pragma once
// The detailed PTZ capability set: sixteen capability records, each the child
// named after its member (kept when missing), the OSD items and the
// protocols (two lists, emptied when missing) and one count.

#include "BrushParam.h"
#include "DueNorthAbilityParam.h"
#include "GuardPosAbilityParam.h"
#include "InfraredLampAbilityParam.h"
#include "LightParam.h"
#include "MaxOpticalMagnificationParam.h"
#include "PTSpeedTable.h"
#include "PTZOSDParam.h"
#include "PTZProtocol.h"
#include "PTZSpeedParam.h"
#include "PresetPosAbilityParam.h"
#include "RecordDecl.h"
#include "ScanAbilityParam.h"
#include "ThreeDimensionalPositionAbilityParam.h"
#include "TiltAngleDisplayParam.h"
#include "TimerAbilityParam.h"
#include "TourAbilityParam.h"
#include "TraceAbilityParam.h"
#include "VerticalMaxPositionParam.h"

// The order here is the mapping order of the fields, so moving an entry changes where that child
// is written and read.
#define KV_PTZAbilityParam_FIELDS(F)                                              \
    F(MaxOpticalMagnificationParam, MaxOpticalMagnificationParam)                 \
    F(std::vector<PTZOSDParam>, PTZOSDParamList)                                  \
    F(PTZSpeedParam, PTZSpeedParam)                                               \
    F(TraceAbilityParam, TraceAbilityParam)                                       \
    F(TourAbilityParam, TourAbilityParam)                                         \
    F(ScanAbilityParam, ScanAbilityParam)                                         \
    F(PTSpeedTable, PTSpeedTable)                                                 \
    F(TiltAngleDisplayParam, TiltAngleDisplayParam)                               \
    F(VerticalMaxPositionParam, VerticalMaxPositionParam)                         \
    F(PresetPosAbilityParam, PresetPosAbilityParam)                               \
    F(GuardPosAbilityParam, GuardPosAbilityParam)                                 \
    F(InfraredLampAbilityParam, InfraredLampAbilityParam)                         \
    F(DueNorthAbilityParam, DueNorthAbilityParam)                                 \
    F(TimerAbilityParam, TimerAbilityParam)                                       \
    F(ThreeDimensionalPositionAbilityParam, ThreeDimensionalPositionAbilityParam) \
    F(int32_t, VerticalMaxPositionNum)                                            \
    F(std::vector<PTZProtocol>, PTZProtocolList)                                  \
    F(BrushParam, BrushParam)                                                     \
    F(LightParam, LightParam)

// Every type named in the field list must be declared by the headers included above before this
// line expands.
KV_RECORD(PTZAbilityParam, BaseDomain, 238, KV_PTZAbilityParam_FIELDS)
