#pragma once
// Pictures of the tool that are drawn rather than loaded: the window icon.
#include <QIcon>

// The program's icon (a magnifier over a device), in 16 and 32 pixels.
QIcon programIcon();
