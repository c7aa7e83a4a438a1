/*
 * Holds one process-wide set of comfort settings, which the colour, font and dialog-size helpers
 * read on every call. SetComforts clamps the text scale to 1..2 and signals through one shared
 * notice only when something actually changes. Boxes can share a proxy style that sizes their
 * check and radio indicators to their text.
 */
#include "drawing/comfort.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "core/contrast.h"
#include "drawing/fonts.h"
#include "world/floor.h"

namespace bramble {

namespace {
Comfort comfort;
constexpr Bgr kTalkBackground = 0;  // the talk box and the log are black

// The application's style, with each square and round as high as the
// letters beside it wherever they are higher.
class GrowingIndicators : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int made = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            // With no widget there is no font to measure, so the base style's size stands.
            return widget ? std::max(made, widget->fontMetrics().ascent()) : made;
        default: return made;
        }
    }
};
}  // namespace

const Comfort& Comforts() { return comfort; }

void SetComforts(const Comfort& now)
{
    Comfort held = now;
    // Clamping before the comparison means asking for 2.5 while the scale is already 2 compares
    // equal and emits nothing.
    held.textScale = std::clamp(held.textScale, 1.0, 2.0);
    if (held == comfort)
        return;
    comfort = held;
    emit ComfortNotice::instance()->changed();
}

ComfortNotice* ComfortNotice::instance()
{
    static ComfortNotice notice;
    return &notice;
}

QColor SpokenColour(Bgr colour) { return Legible(FromBgr(colour), FromBgr(kTalkBackground)); }

QColor Legible(QColor colour, QColor ground)
{
    if (!comfort.highContrast)
        return colour;
    QColor shown = FromBgr(Readable(ToBgr(colour), ToBgr(ground), kLegibleAim));
    shown.setAlpha(colour.alpha());
    return shown;
}

QFont TextFont(Scale scale, double points, bool bold, bool italic)
{
    // The point size grows by the text scale before the Scale turns it into a font.
    return scale.font(points * comfort.textScale, bold, italic);
}

Scale DialogScale(const QWidget* parent, QSize body)
{
    const Scale window = WindowScale(parent);
    double factor = window.factor() * comfort.textScale;
    const QWidget* over = parent ? parent->window() : nullptr;
    const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!body.isEmpty() && screen && comfort.textScale > 1) {
        // Room for the drawn caption and a frame as well.
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        // fits is the largest factor at which the body, measured in twips, still fits the
        // available room in pixels.
        const double fits = std::min(room.width() * double(kTwipsPerPixel) / body.width(),
                                     room.height() * double(kTwipsPerPixel) / body.height());
        // The cap never shrinks below the window's own factor: with window 1, text scale 2 and
        // fits 1.5 the result is 1.5, and with fits 0.8 it is 1.
        factor = std::max(window.factor(), std::min(factor, fits));
    }
    return Scale(factor);
}

void GrowWithText(QWidget* box)
{
    // The QPointer turns null if the application deletes the style, so a later call builds a fresh
    // one.
    static QPointer<GrowingIndicators> style;
    if (!style) {
        style = new GrowingIndicators;
        style->setParent(qApp);  // one for every box, gone with the program
    }
    box->setStyle(style);
}

}  // namespace bramble
