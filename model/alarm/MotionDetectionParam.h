#pragma once
// Motion detection over rectangles, with direction and mask flags. The
// rectangles travel as the child "DetectionAreaList"; a missing child empties
// them.

#include "DetectionArea.h"
#include "RecordDecl.h"

#define KV_MotionDetectionParam_FIELDS(F)            \
    F(bool, ToUpCheckFlag)                           \
    F(bool, ToDownCheckFlag)                         \
    F(bool, ToLeftCheckFlag)                         \
    F(bool, ToRightCheckFlag)                        \
    F(bool, AreaMaskFlag)                            \
    F(int32_t, CheckBlockNum)                        \
    F(int32_t, Sensitivity)                          \
    F(int32_t, ImageFormatId)                        \
    F(int32_t, FrameInterval)                        \
    F(std::vector<DetectionArea>, DetectionAreaList)

KV_RECORD(MotionDetectionParam, BaseDomain, 193, KV_MotionDetectionParam_FIELDS)
