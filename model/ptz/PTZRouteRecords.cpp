// PTZ scans, tours and tracks: PTZScan, PTZTour, PTZTourPoint, PTZTourNode,
// PTZTrack and PTZTraceCmdItem.

#include "PTZScan.h"
#include "PTZTour.h"
#include "PTZTourNode.h"
#include "PTZTourPoint.h"
#include "PTZTraceCmdItem.h"
#include "PTZTrack.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(PTZScan, KV_PTZScan_FIELDS)
KV_RECORD_IMPL(PTZTourPoint, KV_PTZTourPoint_FIELDS)
KV_RECORD_IMPL(PTZTour, KV_PTZTour_FIELDS)
KV_RECORD_IMPL(PTZTourNode, KV_PTZTourNode_FIELDS)
KV_RECORD_IMPL(PTZTraceCmdItem, KV_PTZTraceCmdItem_FIELDS)
KV_RECORD_IMPL(PTZTrack, KV_PTZTrack_FIELDS)
