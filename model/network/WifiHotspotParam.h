#pragma once
// One Wi-Fi hotspot: SSID, encryption type and signal quality (an int here,
// unrelated to the SignalQuality record).

#include "RecordDecl.h"

#define KV_WifiHotspotParam_FIELDS(F) \
    F(std::string, SSID)              \
    F(std::string, EncryptionType)    \
    F(int32_t, SignalQuality)

KV_RECORD(WifiHotspotParam, BaseDomain, 396, KV_WifiHotspotParam_FIELDS)
