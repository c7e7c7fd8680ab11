// Reporting recorder alarm events and user events: PIRAlarmEvent,
// VideoLostAlarmEvent, NVRIntelligenceAlarmEvent and UserParamEvent. The
// three events report a list that is missing ("getConfigNode NODE_... failed"
// and then "parseDomainXmlNode obj... failed"), that does not read or that is
// not written; PIRAlarmEvent reports through the trace under its mapper's
// source name, the others on standard output.

#include "NVRIntelligenceAlarmEvent.h"
#include "PIRAlarmEvent.h"
#include "RecordImpl.h"
#include "UserParamEvent.h"
#include "VideoLostAlarmEvent.h"

KV_RECORD_IMPL(PIRAlarmEvent, KV_PIRAlarmEvent_FIELDS, kv::toTrace(1, ".\\PIRAlarmEventXml"))
KV_RECORD_IMPL(VideoLostAlarmEvent, KV_VideoLostAlarmEvent_FIELDS, kv::listItemTag("SessionParam"))
KV_RECORD_IMPL(NVRIntelligenceAlarmEvent, KV_NVRIntelligenceAlarmEvent_FIELDS,
               kv::listItemTag("SessionParam"))
KV_RECORD_IMPL(UserParamEvent, KV_UserParamEvent_FIELDS, kv::reporting, kv::listItemTag("CloseVideo"))
