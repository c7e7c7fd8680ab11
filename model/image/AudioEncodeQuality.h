#pragma once
// The audio format of a stream or recording (see AudioFormats.h).
#include "AudioFormats.h"
