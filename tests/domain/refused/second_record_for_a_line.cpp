// expect: a record declared here has no line of its own in the type table
// Type id 801 is the line of EtResult: another record cannot take it.
#include "RecordDecl.h"
#define KV_Impostor_FIELDS(F) F(int32_t, Code)
KV_RECORD(Impostor, BaseDomain, 801, KV_Impostor_FIELDS)
#define KV_AREA_Core
#include "AreaRegistration.h"
KV_AREA_CHECK_DECLARED_RECORDS();
