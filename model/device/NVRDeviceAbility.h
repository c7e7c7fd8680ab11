#pragma once
// What a network video recorder can do: its channel, disk, dispatch,
// decoding, bit-rate, playback and alarm-device limits, its intercom, its
// monitors and their types, live and playback layouts, decoding, web,
// file-system and network abilities, playback speeds and serial ports.
// Every missing attribute is printed and read as 0, false or empty, and a
// missing or failing monitor, file-system or monitor-type list is printed and
// read as the items before the failure (none when missing); a missing single
// child keeps its value silently. The monitor types travel in an element
// "MonitorTypeAbility" of "MonitorTypeAbility" items.

#include <vector>

#include "DecodingAbility.h"
#include "FileSystemAbility.h"
#include "LayoutAbility.h"
#include "MonitorAbility.h"
#include "MonitorTypeAbility.h"
#include "NetworkAbility.h"
#include "RecordDecl.h"
#include "WebAbility.h"

#define KV_NVRDeviceAbility_FIELDS(F)                                                          \
    F(int32_t, MaxChannelNumber)                                                               \
    F(int32_t, DiskNumber)                                                                     \
    F(int32_t, MaxDispatchNumber)                                                              \
    F(int32_t, MaxDecodeAbility)                                                               \
    F(int32_t, MaxBitRate)                                                                     \
    F(int32_t, MaxPlaybackChannelNumber)                                                       \
    F(int32_t, AlarmInDeviceNumber)                                                            \
    F(int32_t, AlarmOutputDeviceNumber)                                                        \
    F(bool, InterPhoneFlag)                                                                    \
    F(std::vector<MonitorAbility>, MonitorAbilityList, kv::reportedList)                       \
    F(std::vector<MonitorTypeAbility>, MonitorTypeAbilityList, kv::name("MonitorTypeAbility"), \
      kv::missingCountsAsFailed,                                                               \
      kv::failMessage("parseDomainXmlNode objMonitorTypeAbilityList failed\n"))                \
    F(LayoutAbility, LayoutAbility)                                                            \
    F(LayoutAbility, PlaybackLayoutAbility)                                                    \
    F(DecodingAbility, DecodingAbility)                                                        \
    F(std::vector<FileSystemAbility>, FileSystemAbilityList, kv::reportedList)                 \
    F(NetworkAbility, NetworkAbility)                                                          \
    F(WebAbility, WebAbility)                                                                  \
    F(std::string, PlaybackSpeed)                                                              \
    F(int32_t, RS232Number)                                                                    \
    F(int32_t, RS485Number)

KV_RECORD(NVRDeviceAbility, BaseDomain, 208, KV_NVRDeviceAbility_FIELDS)
