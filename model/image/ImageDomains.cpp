#include "ImageDomains.h"

#include "AudioFormats.h"
#include "OSDInfo.h"

void registerImageDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<AudioEncodeQuality, AudioInfo, OSDInfo>(out);
}
