// Layout and decoding abilities: LayoutModel, LayoutAbility,
// SubWinDecodingAbility, LayoutDecodingAbility, DecodingAbility and the
// nested-only WebAbility. All silent.

#include "DecodingAbility.h"
#include "LayoutAbility.h"
#include "LayoutDecodingAbility.h"
#include "LayoutModel.h"
#include "RecordImpl.h"
#include "SubWinDecodingAbility.h"
#include "WebAbility.h"

KV_RECORD_IMPL(LayoutModel, KV_LayoutModel_FIELDS)
KV_RECORD_IMPL(LayoutAbility, KV_LayoutAbility_FIELDS)
KV_RECORD_IMPL(SubWinDecodingAbility, KV_SubWinDecodingAbility_FIELDS)
KV_RECORD_IMPL(LayoutDecodingAbility, KV_LayoutDecodingAbility_FIELDS)
KV_RECORD_IMPL(DecodingAbility, KV_DecodingAbility_FIELDS)
KV_RECORD_IMPL(WebAbility, KV_WebAbility_FIELDS)
