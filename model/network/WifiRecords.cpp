// Wi-Fi: WifiParam, WifiHotspotParam, WifiNetworkParam, WifiStateParam,
// WifiAbilityParam and its SignalQuality levels.

#include "RecordImpl.h"
#include "SignalQuality.h"
#include "WifiAbilityParam.h"
#include "WifiHotspotParam.h"
#include "WifiNetworkParam.h"
#include "WifiParam.h"
#include "WifiStateParam.h"

// Expands the record implementation for the six Wi-Fi records, each from its header's field list
// and with no further option. SignalQuality is expanded just before WifiAbilityParam, which holds
// SignalQuality items in WifiSignalQualityList.
KV_RECORD_IMPL(WifiParam, KV_WifiParam_FIELDS)
KV_RECORD_IMPL(WifiHotspotParam, KV_WifiHotspotParam_FIELDS)
KV_RECORD_IMPL(WifiNetworkParam, KV_WifiNetworkParam_FIELDS)
KV_RECORD_IMPL(WifiStateParam, KV_WifiStateParam_FIELDS)
KV_RECORD_IMPL(SignalQuality, KV_SignalQuality_FIELDS)
KV_RECORD_IMPL(WifiAbilityParam, KV_WifiAbilityParam_FIELDS)
