#pragma once
// One audio encoding of the audio-video ability tree (see AudioCodecTypeParams.h).
#include "AudioCodecTypeParams.h"
