#pragma once
// One audio decoding of the audio-video ability tree (see AudioCodecTypeParams.h).
#include "AudioCodecTypeParams.h"
