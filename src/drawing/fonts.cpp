#include "drawing/fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "drawing/desktop.h"
#include "world/floor.h"

namespace bramble {

QFont GameFont(double points, bool bold, bool italic)
{
    // Liberation Sans is close in width to the face the layout was made
    // for, so texts wrap where the boxes expect; DejaVu Sans stands behind it.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void CentreOnScreen(QWidget* window)
{
    if (!PlacesOwnWindows() || !window->isWindow())
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

}  // namespace bramble
