// Decoder display: DisplayParam and DecoderRequestInfo. Both silent.

#include "DecoderRequestInfo.h"
#include "DisplayParam.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(DisplayParam, KV_DisplayParam_FIELDS)
KV_RECORD_IMPL(DecoderRequestInfo, KV_DecoderRequestInfo_FIELDS)
