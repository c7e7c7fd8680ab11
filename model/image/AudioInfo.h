#pragma once
// The audio format of an intercom (see AudioFormats.h).
#include "AudioFormats.h"
