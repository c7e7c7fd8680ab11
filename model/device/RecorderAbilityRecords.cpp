// NVRDeviceAbility: reported attributes; fields written and read in the order
// below (attributes and children interleaved as the reader takes them).

#include "NVRDeviceAbility.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(NVRDeviceAbility, KV_NVRDeviceAbility_FIELDS, kv::reporting,
               kv::order("MaxChannelNumber", "DiskNumber", "MaxDispatchNumber", "MaxDecodeAbility",
                         "MaxBitRate", "MaxPlaybackChannelNumber", "AlarmInDeviceNumber",
                         "AlarmOutputDeviceNumber", "InterPhoneFlag", "MonitorAbilityList",
                         "LayoutAbility", "DecodingAbility", "FileSystemAbilityList", "NetworkAbility",
                         "WebAbility", "PlaybackSpeed", "RS232Number", "RS485Number",
                         "PlaybackLayoutAbility", "MonitorTypeAbilityList"))
