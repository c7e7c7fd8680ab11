// On-screen display abilities and fonts: OSDAbility, OSDFontAbility,
// OSDFormatAbility, OSDTimeFormatType, OSDType, VideoOSDFontType and
// VideoOSDFont. All read silently.

#include "OSDAbility.h"
#include "OSDFontAbility.h"
#include "OSDFormatAbility.h"
#include "OSDTimeFormatType.h"
#include "OSDType.h"
#include "RecordImpl.h"
#include "VideoOSDFont.h"
#include "VideoOSDFontType.h"

KV_RECORD_IMPL(OSDTimeFormatType, KV_OSDTimeFormatType_FIELDS)
KV_RECORD_IMPL(OSDType, KV_OSDType_FIELDS)
KV_RECORD_IMPL(VideoOSDFontType, KV_VideoOSDFontType_FIELDS)
KV_RECORD_IMPL(VideoOSDFont, KV_VideoOSDFont_FIELDS)
KV_RECORD_IMPL(OSDFontAbility, KV_OSDFontAbility_FIELDS)
KV_RECORD_IMPL(OSDFormatAbility, KV_OSDFormatAbility_FIELDS)
KV_RECORD_IMPL(OSDAbility, KV_OSDAbility_FIELDS)
