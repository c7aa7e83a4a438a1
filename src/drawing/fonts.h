#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

#include "core/game_state.h"

namespace bramble {

// The game's face: a free sans-serif standing in for the old system face.
QFont GameFont(double points, bool bold = false, bool italic = false);

// 0x00BBGGRR as the tables write colours.
inline QColor FromBgr(Bgr bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// A colour as the tables write it, its alpha left out.
inline Bgr ToBgr(QColor colour)
{
    return static_cast<Bgr>(colour.red()) | static_cast<Bgr>(colour.green()) << 8 |
           static_cast<Bgr>(colour.blue()) << 16;
}

// Places a top-level window in the middle of its screen (window managers
// that place windows themselves may still move it; a Wayland compositor
// always places it itself).
void CentreOnScreen(QWidget* window);

// A rectangle given in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);

}  // namespace bramble
