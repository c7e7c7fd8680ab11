// expect: Phantom
// A line of the table whose record class is not declared.
#define KV_AREA_Alarm
#include "AreaRegistration.h"
void registerLines(std::vector<DomainRegistration>& out)
{
KV_ROW(3, "Phantom", Phantom, "PhantomList", Alarm)
}
