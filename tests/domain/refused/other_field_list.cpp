// expect: record Refused: KV_RECORD_IMPL maps another field list than the record's header declares
// names: Beta
// The header's field list is the record's one declaration: its members, and
// what derived records read of it.
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(int32_t, Alpha) F(int32_t, Beta, KV_OWN_ACCESSORS)
#define KV_Refused_DECLARED_FIELDS(F) F(int32_t, Alpha)
KV_RECORD_BEGIN(Refused, BaseDomain, 90500, KV_Refused_DECLARED_FIELDS)
    int32_t getBeta() const { return m_Beta; }

private:
    int32_t m_Beta = 0;
KV_RECORD_END(Refused)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS)
