/*
 * Makes the game's fonts in one sans-serif face and turns twip rectangles into pixels.
 */
#include "window/fonts.h"

#include "world/floor.h"

namespace bramble {

QFont GameFont(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // The hint steers Qt to another sans-serif face if this one is missing.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

}  // namespace bramble
