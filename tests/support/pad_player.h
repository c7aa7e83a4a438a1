#pragma once

#include <QObject>
#include <QLineF>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "keys/click_targets.h"
#include "pad/pad_control.h"
#include "support/virtual_pad.h"

namespace bramble {

// Where the pad would click `w` (or its part), if it can.
inline std::optional<ClickTarget> ClickTargetOf(QWidget* w, int part = -1)
{
    if (!w)
        return std::nullopt;
    for (const ClickTarget& t : ClickTargets(w->window()))
        if (t.widget == w && t.part == part)
            return t;
    return std::nullopt;
}

// A player with nothing but a pad, playing from a list of moves. Each move
// waits until the screen shows what it is for, then presses buttons, one
// press at a time, each let go once the game has read it. It runs from the
// event loop, so it plays on inside the game's own waits and dialogs.
class PadPlayer : public QObject {
public:
    using Check = std::function<bool()>;
    using Goal = std::function<std::optional<ClickTarget>()>;

    PadPlayer(VirtualPad& pad, Gamepad& game, PadControl& control) : pad_(pad), game_(game), control_(control)
    {
        connect(&timer_, &QTimer::timeout, this, &PadPlayer::play);
    }

    // Once `ready`, a press of `button`; again and again until `done`, if given.
    PadPlayer& tap(const QString& what, Check ready, PadButton button, Check done = {})
    {
        moves_.push_back({what, std::move(ready), std::move(done), [button](const PadPlayer&) { return button; }, {}, {}});
        return *this;
    }

    // Once `ready`, the d-pad toward `goal` until the pointer rests on it;
    // the right stick, for a tile of the floor.
    PadPlayer& walkTo(const QString& what, Check ready, Goal goal)
    {
        auto arrived = [this, goal] {
            const std::optional<ClickTarget> want = goal(), at = control_.target();
            return want && at && at->sameAs(*want);
        };
        moves_.push_back({what, std::move(ready), arrived, [goal](const PadPlayer& p) {
                              // The way whose next stop lies nearest the goal, as
                              // a player watching the pointer would choose.
                              const std::optional<ClickTarget> want = goal();
                              const QList<ClickTarget> targets = ClickTargets(p.control_.windowInCharge());
                              const TargetLayer layer = want && OnLayer(*want, TargetLayer::Floor) ? TargetLayer::Floor : TargetLayer::Things;
                              const PadButton first = layer == TargetLayer::Floor ? PadButton::TiltUp : PadButton::Up;
                              PadButton best = PadButton::Right;
                              double nearest = -1;
                              for (int n = 0; n < 4; ++n) {
                                  static const QPoint ways[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
                                  const auto b = static_cast<PadButton>(static_cast<int>(first) + n);
                                  const int i = StepToward(targets, p.control_.pointer(), ways[n], layer);
                                  if (i < 0 || !want)
                                      continue;
                                  const double d = QLineF(targets[i].at, want->at).length();
                                  if (nearest < 0 || d < nearest) {
                                      nearest = d;
                                      best = b;
                                  }
                              }
                              return best;
                          },
                          {},
                          {}});
        return *this;
    }

    // Once `ready`, the stick toward `goal` until the pointer is close, then
    // let go, so that the pointer settles on what is nearest.
    PadPlayer& leanTo(const QString& what, Check ready, Goal goal)
    {
        auto arrived = [this, goal] {
            const std::optional<ClickTarget> want = goal(), at = control_.target();
            return want && at && at->sameAs(*want) && game_.stick().isNull();
        };
        moves_.push_back({what, std::move(ready), arrived, {}, goal, {}});
        return *this;
    }

    // Once `ready`, something done to the pad itself: a button held down
    // (to let go later), the pad pulled out or plugged back in.
    PadPlayer& act(const QString& what, Check ready, std::function<void()> action)
    {
        moves_.push_back({what, std::move(ready), {}, {}, {}, std::move(action)});
        return *this;
    }

    void start() { timer_.start(5); }
    bool finished() const { return next_ >= moves_.size(); }
    // The move the player is at, for a failure's message.
    QString where() const { return finished() ? QStringLiteral("done") : moves_[next_].what; }

private:
    struct Move {
        QString what;
        Check ready;
        Check done;
        std::function<PadButton(const PadPlayer&)> button;
        Goal steerTo;  // instead of a button: the stick
        std::function<void()> action;  // instead of either
    };

    // Leans the stick toward the goal, the less the nearer, and lets it go
    // once the pointer is close.
    void steer(const Move& move)
    {
        const std::optional<ClickTarget> want = move.steerTo();
        const QPointF v = want ? QPointF(want->at - control_.pointer()) : QPointF();
        const double distance = std::hypot(v.x(), v.y());
        QPointF lean;
        if (distance > 6) {
            const double amount = std::clamp(distance / 200, 0.35, 1.0);
            // Past the dead zone by `amount` of the rest of the range.
            const double raw = 0.25 + 0.75 * amount;
            lean = v / distance * raw * 32767;
        }
        pad_.axis(SDL_CONTROLLER_AXIS_LEFTX, static_cast<int>(lean.x()));
        pad_.axis(SDL_CONTROLLER_AXIS_LEFTY, static_cast<int>(lean.y()));
    }

    void play()
    {
        if (finished()) {
            timer_.stop();
            return;
        }
        Move& move = moves_[next_];
        if (held_) {
            // Let go once read, and go on once the letting go is read.
            if (!released_ && game_.held(*held_)) {
                setPadButton(pad_, *held_, false);
                released_ = true;
            } else if (released_ && !game_.held(*held_)) {
                held_.reset();
                if (!move.done) {
                    ++next_;
                }
            }
            return;
        }
        if (move.done && move.done()) {
            ++next_;
            return;
        }
        // A button already down when the game finds the pad is not news to it.
        if ((game_.connected() == 0 && !move.action) || !move.ready())
            return;
        if (move.steerTo) {
            steer(move);
            return;
        }
        if (move.action) {
            move.action();
            ++next_;
            return;
        }
        held_ = move.button(*this);
        released_ = false;
        setPadButton(pad_, *held_, true);
    }

    VirtualPad& pad_;
    Gamepad& game_;
    PadControl& control_;
    std::vector<Move> moves_;
    std::size_t next_ = 0;
    std::optional<PadButton> held_;
    bool released_ = false;
    QTimer timer_;
};

}  // namespace bramble
