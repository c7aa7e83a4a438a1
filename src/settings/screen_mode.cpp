#include "settings/screen_mode.h"

#include <QScreen>
#include <QWidget>

#include "drawing/desktop.h"
#include "drawing/scale.h"
#include "settings/preferences.h"

namespace bramble {

ScreenMode::ScreenMode(QWidget* window) : QObject(window), window_(window) {}

void ScreenMode::showFillingScreen()
{
    // The window asks for the area through its states, and whatever manages
    // windows answers with the size: a Wayland compositor ends a program
    // that sets another one itself. Only on X11 with nothing to answer does
    // the window take the area itself.
    fillsItself_ = NoWindowManager();
    askForArea(preferences_ && preferences_->fullScreen());
    window_->show();
}

void ScreenMode::toggleFullScreen()
{
    const bool full = !window_->isFullScreen();
    askForArea(full);
    if (preferences_)
        preferences_->setFullScreen(full);
}

void ScreenMode::askForArea(bool full)
{
    // Full screen lies over the maximised state rather than in its place,
    // so that leaving it changes one state alone. Changed together, the
    // two reach a compositor in an order that some answer with a
    // maximised size of nothing, and then refuse the window its own.
    window_->setWindowState(full ? Qt::WindowMaximized | Qt::WindowFullScreen : Qt::WindowMaximized);
    if (fillsItself_)
        window_->setGeometry(full ? window_->screen()->geometry() : window_->screen()->availableGeometry());
}

void ScreenMode::toggleScaleToFit()
{
    SetScalingToFit(!ScalingToFit());
    emit scalingChanged();
    if (preferences_)
        preferences_->setScaleToFit(ScalingToFit());
}

}  // namespace bramble
