#pragma once

#include <QObject>

class QWidget;

namespace bramble {

class Preferences;

// How much of the screen the game window takes, and whether the game is
// scaled to fit it: maximised or full screen (F11), at its own size or
// scaled (F10). Each change is kept in the preferences, if any.
class ScreenMode : public QObject {
    Q_OBJECT
public:
    explicit ScreenMode(QWidget* window);

    void setPreferences(Preferences* preferences) { preferences_ = preferences; }
    // Shows the window maximised, or full screen where the player left it
    // so. On X11 with no window manager, where nothing answers that, it
    // takes the screen's available area (or the whole screen) itself.
    void showFillingScreen();
    void toggleFullScreen();
    void toggleScaleToFit();

signals:
    // Scaling to fit was switched: the window lays itself out again.
    void scalingChanged();

private:
    // Maximised, or full screen: asked of the window system, or taken.
    void askForArea(bool full);

    QWidget* window_;
    Preferences* preferences_ = nullptr;
    bool fillsItself_ = false;  // nothing else sizes the window
};

}  // namespace bramble
