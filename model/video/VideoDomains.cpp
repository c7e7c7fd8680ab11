#include "VideoDomains.h"

#include "VideoChannelStatistic.h"
#include "VideoEncodeQuality.h"
#include "VideoResolution.h"

void registerVideoDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<VideoChannelStatistic, VideoEncodeQuality, VideoResolution>(out);
}
