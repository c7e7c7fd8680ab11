#pragma once
// Bitmaps from files, painted stretched into a rectangle.
#include <string>

class QImage;
class QPainter;
class QRect;

namespace kvui {

// Loads a bitmap file at its natural size; false when it cannot be read.
bool loadBitmapFile(const std::string& path, QImage& image);
// Copies the whole image stretched into dest (x = left, y = top, width and
// height of dest). Nothing is drawn into an empty rectangle.
void drawStretched(QPainter& painter, const QRect& dest, const QImage& image);

} // namespace kvui
