// expect: record Refused: two attributes of one element have the same name
// names: Port|SyslogPort
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(int32_t, SyslogPort, kv::def(514)) F(int32_t, Port, kv::name("SyslogPort"))
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS)
