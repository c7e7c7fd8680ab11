// One entry per line of the type table in the area Video (AreaRegistration.h).
#define KV_AREA_Video
#include "video_headers.inc"
#include "AreaRegistration.h"

void registerVideoDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
