/*
 * Loads BMP files and draws them scaled. The image argument changes only on a successful load, and
 * drawing skips an empty rectangle or a null image and otherwise stretches the whole image into
 * dest.
 */
#include "BitmapPaint.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace kvui {

bool loadBitmapFile(const std::string& path, QImage& image)
{
    QImage loaded;
    if (path.empty() || !loaded.load(QString::fromStdString(path), "BMP")) {
        return false;
    }
    image = loaded;
    return true;
}

void drawStretched(QPainter& painter, const QRect& dest, const QImage& image)
{
    if (dest.width() <= 0 || dest.height() <= 0 || image.isNull()) {
        return;
    }
    painter.drawImage(dest, image, image.rect());
}

} // namespace kvui
