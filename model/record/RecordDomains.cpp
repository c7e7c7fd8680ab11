#include "RecordDomains.h"

#include "PartionalDevice.h"
#include "QueryInfo.h"

void registerRecordDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<QueryInfo, PartionalDevice>(out);
}
