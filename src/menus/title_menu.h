#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>

namespace bramble {

class Clock;
class Random;
struct GameState;

// One word of the title menu; it tells the menu when the mouse is over it.
class TitleLabel : public QLabel {
    Q_OBJECT
public:
    TitleLabel(int index, const QString& text, QWidget* parent);
signals:
    void hovered(int index);
    void clicked(int index);
protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
private:
    int index_;
    bool pressed_ = false;
};

// The title menu: "New Game", "Load Game" and "Quit", jittering and flickering in
// shades of blue; the word under the mouse larger and brighter.
class TitleMenu : public QWidget {
    Q_OBJECT
public:
    TitleMenu(GameState& state, Clock& clock, Random& random, QWidget* parent = nullptr);

    // One animation tick; the timer runs it about 64 times a second.
    void tick();
    QLabel* label(int index) const { return labels_[index % 3]; }
    QTimer* timer() { return &timer_; }
    // The menu has done its work (a game starts): it stops animating, and
    // going away no longer ends the program.
    void leave();

signals:
    void newGameStarted();
    void loadGameRequested();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setHover(int index);
    void choose(int index);

    GameState& state_;
    Clock& clock_;
    Random& random_;
    std::array<TitleLabel*, 3> labels_{};
    QTimer timer_;
    bool leaving_ = false;
};

// The title menu's formulas, apart from the widgets so tests can check them.
struct TitleLook {
    double pointSize;
    int left;  // twips
    int red, green, blue;
};
// width: the label's width in twips at the new size; windowWidth in twips;
// jitter, r1 and r2 the generator's draws in [0, 1).
int TitleLeft(int windowWidth, int labelWidth, bool hover, double jitter);
void TitleColour(bool hover, double r1, double r2, int* red, int* green, int* blue);

}  // namespace bramble
