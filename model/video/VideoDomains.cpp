#include "VideoDomains.h"

#include "VideoEncodeQuality.h"
#include "VideoResolution.h"

void registerVideoDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<VideoEncodeQuality, VideoResolution>(out);
}
