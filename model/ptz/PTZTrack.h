#pragma once
// A numbered, named track: its start position and the command items in
// order (child "CmdItemList", items "PTZTraceCmdItem"; a missing child
// empties the list).

#include "PTZTraceCmdItem.h"
#include "RecordDecl.h"

#define KV_PTZTrack_FIELDS(F)                    \
    F(int32_t, ID)                               \
    F(std::string, Name)                         \
    F(int32_t, StartPanPos)                      \
    F(int32_t, StartTiltPos)                     \
    F(int32_t, StartZoomPos)                     \
    F(std::vector<PTZTraceCmdItem>, CmdItemList)

KV_RECORD(PTZTrack, BaseDomain, 267, KV_PTZTrack_FIELDS)
