// NTP, FTP, the web server and RTSP: NTPParam, FTPParam, WebServerInfo and
// RtspUrl.

#include "FTPParam.h"
#include "NTPParam.h"
#include "RecordImpl.h"
#include "RtspUrl.h"
#include "WebServerInfo.h"

// A new FTP upload is alarm action 7 with id 1; a copy takes the source's.
template <>
struct kv::rec::RecordHooks<FTPParam> : kv::rec::DefaultRecordHooks<FTPParam>
{
    static void construct(FTPParam& record)
    {
        record.setActionType(7);
        record.setActionID(1);
    }
};

KV_RECORD_IMPL(NTPParam, KV_NTPParam_FIELDS)
KV_RECORD_IMPL(FTPParam, KV_FTPParam_FIELDS)
KV_RECORD_IMPL(WebServerInfo, KV_WebServerInfo_FIELDS)
KV_RECORD_IMPL(RtspUrl, KV_RtspUrl_FIELDS)
