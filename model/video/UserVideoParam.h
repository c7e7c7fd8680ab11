#pragma once
// The video parameters of one camera: video system, snapshot setting,
// display configuration, privacy-mask and motion-detection abilities, capture
// inputs, stream configurations, region-of-interest configurations, derived
// streams and on-screen display. Travels only inside the ability tree and the
// user video configuration.

#include "BlindAbilityConfigure.h"
#include "MotionDetectionAbilityConfigure.h"
#include "OSDUserParam.h"
#include "ROIConfigure.h"
#include "RecordDecl.h"
#include "SVCStreamParam.h"
#include "SnapShotConfig.h"
#include "StreamConfigure.h"
#include "VideoCaptureParam.h"
#include "VideoDisplayConfigure.h"
#include "VideoSystemParam.h"

#define KV_UserVideoParam_FIELDS(F)                                     \
    F(int32_t, CameraId)                                                \
    F(int32_t, AudioChannelId)                                          \
    F(int32_t, Version)                                                 \
    F(VideoSystemParam, VideoSystemParam)                               \
    F(SnapShotConfig, SnapShotConfig)                                   \
    F(VideoDisplayConfigure, VideoDisplayConfigure)                     \
    F(BlindAbilityConfigure, BlindAbilityConfigure)                     \
    F(MotionDetectionAbilityConfigure, MotionDetectionAbilityConfigure) \
    F(std::vector<VideoCaptureParam>, VideoCaptureParamList)            \
    F(std::vector<StreamConfigure>, StreamConfigureList)                \
    F(std::vector<ROIConfigure>, ROIConfigureList)                      \
    F(std::vector<SVCStreamParam>, SVCStreamParamList)                  \
    F(OSDUserParam, OSDUserParam)

KV_RECORD(UserVideoParam, BaseDomain, 58, KV_UserVideoParam_FIELDS)
