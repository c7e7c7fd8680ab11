#pragma once
// A numbered, named tour over its points (child "PTZTourPointV2List", items
// "PTZTourPoint"; a missing child empties the list).

#include "PTZTourPoint.h"
#include "RecordDecl.h"

#define KV_PTZTour_FIELDS(F)                         \
    F(int32_t, TourId)                               \
    F(std::string, TourName)                         \
    F(std::vector<PTZTourPoint>, PTZTourPointV2List)

KV_RECORD(PTZTour, BaseDomain, 258, KV_PTZTour_FIELDS)
