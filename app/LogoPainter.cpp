/*
 * Places and paints the logo: logoRect derives its rectangle from the client area, and draw
 * stretches the BMP file into that rectangle.
 */
#include "LogoPainter.h"

#include "BitmapPaint.h"

#include <QImage>
#include <QRect>

void LogoPainter::draw(QPainter& dc, const std::string& fileName, const QRect& dest)
{
    if (dest.width() <= 0 || dest.height() <= 0) {
        return;
    }
    QImage bitmap;
    if (!kvui::loadBitmapFile(fileName, bitmap)) {
        return;
    }
    kvui::drawStretched(dc, dest, bitmap);
}

QRect LogoPainter::logoRect(const QRect& client, const kvui::BaseUnits& units)
{
    const auto dx = [&units](int pixels) { return kvui::mulDiv(pixels, units.x, kDesignUnits.x); };
    const auto dy = [&units](int pixels) { return kvui::mulDiv(pixels, units.y, kDesignUnits.y); };
    // Edges as the right and bottom edges of the client area (exclusive).
    const int left = client.left() + dx(662);
    const int top = client.top() + dy(10);
    // left + width gives the exclusive right edge; with the design units, a client of 0,0 800x600
    // gives QRect(662, 10, 97, 87).
    const int right = client.left() + client.width() - dx(41);
    const int bottom = client.top() + client.height() - dy(503);
    return QRect(left, top, right - left, bottom - top);
}
