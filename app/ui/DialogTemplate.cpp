/*
 * Converts dialog units to pixels. baseUnitsOf measures the dialog font, mulDiv scales with
 * rounding, and dialogUnitsToPixels applies both to each edge of a rectangle;
 * DialogTemplate::control finds a control template by its id.
 */
#include "DialogTemplate.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include <cstdint>

namespace kvui {

const ControlTemplate* DialogTemplate::control(int controlId) const
{
    for (const ControlTemplate& c : controls) {
        // Id 0 never matches, so controls without an id cannot be looked up.
        if (c.id == controlId && controlId != 0) {
            return &c;
        }
    }
    return nullptr;
}

BaseUnits baseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Half of the 52-letter width per 26 letters, rounded: a width of 364 gives (14 + 1) / 2 = 7.
    return BaseUnits{(width / 26 + 1) / 2, metrics.height()};
}

int mulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0) {
        return 0;
    }
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    // Halves round away from zero: mulDiv(10, 7, 4) is (70 + 2) / 4 = 18, and mulDiv(-10, 7, 4) is
    // (-70 - 2) / 4 = -18.
    const std::int64_t rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}

QRect dialogUnitsToPixels(int x, int y, int cx, int cy, const BaseUnits& units)
{
    const int left = mulDiv(x, units.x, 4);
    const int top = mulDiv(y, units.y, 8);
    const int right = mulDiv(x + cx, units.x, 4);
    const int bottom = mulDiv(y + cy, units.y, 8);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace kvui
