#pragma once
// The address utility of the search library; the class is shared with the
// domain library, which defines its address checks and name resolution.
#include "IPToolAddress.h"
