// File playback entities: open and seek requests, positions, lengths, the
// format type and name of a file, frame counts and data lengths.

#include "EtDataLength.h"
#include "EtDataLengthEx.h"
#include "EtFileFormatType.h"
#include "EtFileLength.h"
#include "EtFileName.h"
#include "EtFileOpenReq.h"
#include "EtFilePlayedPosResp.h"
#include "EtFilePosition.h"
#include "EtFileSeekReq.h"
#include "EtFileSeekTimeReq.h"
#include "EtFileTimeLengthResp.h"
#include "EtTotalFrames.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(EtFileOpenReq, KV_EtFileOpenReq_FIELDS)
KV_RECORD_IMPL(EtFileSeekReq, KV_EtFileSeekReq_FIELDS)
KV_RECORD_IMPL(EtFileSeekTimeReq, KV_EtFileSeekTimeReq_FIELDS)
KV_RECORD_IMPL(EtFilePosition, KV_EtFilePosition_FIELDS)
KV_RECORD_IMPL(EtFilePlayedPosResp, KV_EtFilePlayedPosResp_FIELDS)
KV_RECORD_IMPL(EtFileLength, KV_EtFileLength_FIELDS)
KV_RECORD_IMPL(EtFileFormatType, KV_EtFileFormatType_FIELDS)
KV_RECORD_IMPL(EtFileName, KV_EtFileName_FIELDS)
KV_RECORD_IMPL(EtFileTimeLengthResp, KV_EtFileTimeLengthResp_FIELDS)
KV_RECORD_IMPL(EtTotalFrames, KV_EtTotalFrames_FIELDS)
KV_RECORD_IMPL(EtDataLength, KV_EtDataLength_FIELDS)
KV_RECORD_IMPL(EtDataLengthEx, KV_EtDataLengthEx_FIELDS)
