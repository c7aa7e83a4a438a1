/*
 * Converts between twips and pixels at a scale factor and decides what that factor is. FitScale
 * gives the largest fit that keeps proportions, but only while the run-wide scale-to-fit switch is
 * on, and ScreenScale applies it to a widget's screen. A window can store its own factor as a
 * dynamic property, which WindowScale reads back for that window and every widget inside it.
 */
#include "drawing/scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "drawing/fonts.h"
#include "world/floor.h"

namespace bramble {

namespace {
// One flag for the whole process; FitScale reads it on each call, so a change affects only scales
// asked for afterwards.
bool scalingToFit = false;
constexpr const char* kScaleProperty = "brambleScale";
}  // namespace

int Scale::px(double twips) const { return ToPixels(twips * factor_); }

QRect Scale::rect(int left, int top, int width, int height) const
{
    return QRect(px(left), px(top), px(width), px(height));
}

QSize Scale::size(int width, int height) const { return QSize(px(width), px(height)); }

int Scale::twips(double pixels) const { return ToTwips(pixels / factor_); }

double Scale::exactTwips(double pixels) const { return pixels * kTwipsPerPixel / factor_; }

QFont Scale::font(double points, bool bold, bool italic) const { return GameFont(points * factor_, bold, italic); }

bool ScalingToFit() { return scalingToFit; }

void SetScalingToFit(bool on) { scalingToFit = on; }

Scale FitScale(QSize area, QSizeF room)
{
    if (!scalingToFit || area.isEmpty() || room.isEmpty())
        return Scale();
    // The smaller ratio wins so that both sides fit: an area of 1116 by 600 in a room of 1920 by
    // 1080 gives min(1.72, 1.8), about 1.72.
    return Scale(std::min(room.width() / area.width(), room.height() / area.height()));
}

Scale ScreenScale(const QWidget* widget)
{
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? FitScale(kGameArea, screen->availableGeometry().size()) : Scale();
}

void SetWindowScale(QWidget* window, Scale scale) { window->setProperty(kScaleProperty, scale.factor()); }

Scale WindowScale(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    const QVariant kept = window ? window->property(kScaleProperty) : QVariant();
    // A window with no stored factor falls back to the scale of the screen it is on.
    return kept.isValid() ? Scale(kept.toDouble()) : ScreenScale(widget);
}

}  // namespace bramble
