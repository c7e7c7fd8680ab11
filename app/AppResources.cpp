/*
 * Draws the program's icon at run time instead of loading it. iconPicture paints a camera body and
 * a magnifier on a transparent square, and programIcon gathers the 16- and 32-pixel versions.
 */
#include "AppResources.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap iconPicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on a 32-unit grid. s scales it, for example 0.5 at 16 pixels, so
    // both sizes share one set of coordinates.
    const qreal s = size / 32.0;
    // The device: a small camera body.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 160));
    p.drawRoundedRect(QRectF(2 * s, 16 * s, 18 * s, 11 * s), 2 * s, 2 * s);
    p.setBrush(QColor(230, 240, 250));
    p.drawEllipse(QPointF(11 * s, 21.5 * s), 3.5 * s, 3.5 * s);
    // The magnifier.
    QPen rim(QColor(30, 30, 30), 3 * s);
    p.setPen(rim);
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawEllipse(QPointF(20 * s, 11 * s), 8 * s, 8 * s);
    p.drawLine(QPointF(25.5 * s, 17 * s), QPointF(30 * s, 29 * s));
    return picture;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    icon.addPixmap(iconPicture(16));
    icon.addPixmap(iconPicture(32));
    return icon;
}
