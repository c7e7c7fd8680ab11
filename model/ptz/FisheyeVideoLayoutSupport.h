#pragma once
// The fisheye video layouts available for one sensor size and picture size
// (attributes "SensorSize", "width", "height"; child "FisheyeVideoLayoutList").
//
// Its mapper reads leniently: a missing value prints a line and reads 0, a
// missing layout list prints two lines and reads empty. Writing prints the
// three sizes, and writing a list prints its size first
// (FisheyeVideoLayoutSupportXml.cpp).

#include "FisheyeVideoLayout.h"
#include "RecordDecl.h"

#define KV_FisheyeVideoLayoutSupport_FIELDS(F)                                     \
    F(int32_t, SensorSize, kv::reporting)                                          \
    F(int32_t, width, kv::reporting, kv::messageName("m_nwidth"))                  \
    F(int32_t, height, kv::reporting, kv::messageName("m_nheight"),                \
      kv::beforeWrite(printLayoutSizes))                                           \
    F(std::vector<FisheyeVideoLayout>, FisheyeVideoLayoutList, kv::reportedList)

KV_RECORD(FisheyeVideoLayoutSupport, BaseDomain, 4514, KV_FisheyeVideoLayoutSupport_FIELDS)
