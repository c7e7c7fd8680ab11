#pragma once
// The video-output switch and whether the IP address is shown.

#include "RecordDecl.h"

#define KV_EtVideoOutSwitchFlag_FIELDS(F) \
    F(bool, Flag)                         \
    F(bool, ShowIPFlag)

KV_RECORD(EtVideoOutSwitchFlag, BaseDomain, 1073, KV_EtVideoOutSwitchFlag_FIELDS)
