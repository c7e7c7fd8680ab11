// expect: the type table's line of AlarmData has another type id
// The table's line of AlarmData (type id 2) against a record declared with 77.
#include "RecordDecl.h"
#define KV_AlarmData_FIELDS(F) F(int32_t, Alpha)
KV_RECORD(AlarmData, BaseDomain, 77, KV_AlarmData_FIELDS)
#define KV_AREA_Alarm
#include "AreaRegistration.h"
void registerLines(std::vector<DomainRegistration>& out)
{
KV_ROW(2, "AlarmData", AlarmData, "AlarmDataList", Alarm)
}
