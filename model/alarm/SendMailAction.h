#pragma once
// Whether an alarm sends a mail, and a picture of which camera with it.

#include "RecordDecl.h"

#define KV_SendMailAction_FIELDS(F) \
    F(bool, SendMailFlag)           \
    F(int32_t, CameraId)            \
    F(bool, SendPictureFlag)

KV_RECORD(SendMailAction, BaseDomain, 312, KV_SendMailAction_FIELDS)
