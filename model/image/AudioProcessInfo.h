#pragma once
// The settings of one audio-processing module: the module, its switch and its
// kinds of processing under "ProcessParamList".

#include "AudioProcessParam.h"
#include "RecordDecl.h"

#define KV_AudioProcessInfo_FIELDS(F) \
    F(int32_t, ModuleId)              \
    F(bool, EnableFlag)               \
    F(std::vector<AudioProcessParam>, ProcessParamList)

KV_RECORD(AudioProcessInfo, BaseDomain, 1889, KV_AudioProcessInfo_FIELDS)
