// Fisheye video layouts: FisheyeVideoLayoutSupport, FisheyeVideoLayout and
// VideoRect. The layout support mapper prints its sizes when it writes a
// record and the number of records when it writes a list, under the source
// name and line numbers these lines have always carried.

#include "FisheyeVideoLayout.h"
#include "FisheyeVideoLayoutSupport.h"
#include "PrintGate.h"
#include "RecordImpl.h"
#include "VideoRect.h"

namespace
{
constexpr const char* kSource = ".\\FisheyeVideoLayoutSupportXml.cpp";

// Before "height" is written.
void printLayoutSizes(const FisheyeVideoLayoutSupport& record)
{
    PrintGate::printGated("%s%d nSensorSize = %d ,nwidth = %d  nheight = %d  \n", kSource, 41,
                          record.getSensorSize(), record.getwidth(), record.getheight());
}
} // namespace

// The list writer prints the size of the list before its items (never for an
// empty node).
template <>
struct kv::rec::RecordHooks<FisheyeVideoLayoutSupport> : kv::rec::DefaultRecordHooks<FisheyeVideoLayoutSupport>
{
    static void beforeListItems(const std::vector<FisheyeVideoLayoutSupport>& records)
    {
        PrintGate::printGated("%s%d p_objFisheyeVideoLayoutSupportList.size() = %d  \n", kSource, 113,
                              static_cast<int>(records.size()));
    }
};

KV_RECORD_IMPL(VideoRect, KV_VideoRect_FIELDS)
KV_RECORD_IMPL(FisheyeVideoLayout, KV_FisheyeVideoLayout_FIELDS)
KV_RECORD_IMPL(FisheyeVideoLayoutSupport, KV_FisheyeVideoLayoutSupport_FIELDS)
