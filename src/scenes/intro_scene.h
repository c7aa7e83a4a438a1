#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include "core/intro_text.h"

class QLabel;

namespace bramble {

// The dream before the game: five captions fade in and out on black, then the
// screen turns grey and back, and in the light the creature's silhouette
// shows. A borderless window over a 4:3 area at the left of the screen; the
// pointer is hidden over it and a press hurries the current fade.
class IntroScene : public QWidget {
    Q_OBJECT
public:
    IntroScene(const QString& name, int gender, QWidget* parent = nullptr);

    // Shows the window from the first caption on and starts ticking.
    void start();
    // Stops at once, hidden, without finished(); safe at any time.
    void abandon();
    // One step of the fade; the timer runs it every kFastTickMs.
    void tick();

    bool running() const { return running_; }
    const IntroState& state() const { return state_; }
    QLabel* caption() const { return caption_; }
    QLabel* picture() const { return picture_; }
    QTimer* timer() { return &timer_; }

signals:
    // The dream is over and the window hidden: the game may open.
    void finished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setBackground(int grey);
    void centre(QWidget* child);
    void finish();

    QString name_;
    int gender_;
    IntroState state_;
    QLabel* caption_ = nullptr;
    QLabel* picture_ = nullptr;
    QTimer timer_;
    int grey_ = -1;
    bool running_ = false;
};

}  // namespace bramble
