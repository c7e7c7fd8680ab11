// expect: a record declared here has no line of its own in the type table
// An area registration (AreaRegistration.h) over a header that declares a
// record the table does not list.
#include "RecordDecl.h"
#define KV_Stray_FIELDS(F) F(int32_t, Alpha)
KV_RECORD(Stray, BaseDomain, 90500, KV_Stray_FIELDS)
#define KV_AREA_Alarm
#include "AreaRegistration.h"
KV_AREA_CHECK_DECLARED_RECORDS();
