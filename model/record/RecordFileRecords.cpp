// Record files and directories: RecordFile, RecordFileEx, RecordInfo,
// RecordDirInfo and RecordDirSpaceInfo.

#include "RecordDirInfo.h"
#include "RecordDirSpaceInfo.h"
#include "RecordFile.h"
#include "RecordFileEx.h"
#include "RecordImpl.h"
#include "RecordInfo.h"

KV_RECORD_IMPL(RecordFile, KV_RecordFile_FIELDS)
KV_RECORD_IMPL(RecordDirInfo, KV_RecordDirInfo_FIELDS)
KV_RECORD_IMPL(RecordFileEx, KV_RecordFileEx_FIELDS)
KV_RECORD_IMPL(RecordInfo, KV_RecordInfo_FIELDS)
KV_RECORD_IMPL(RecordDirSpaceInfo, KV_RecordDirSpaceInfo_FIELDS)
