#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <vector>

#include "core/clock.h"
#include "keys/pad_buttons.h"

union SDL_Event;  // SDL's own, kept out of this header

namespace bramble {

// Every game controller SDL finds, read without ever blocking the window.
// With no pad (or no SDL) the game never hears from it. While a pad is in
// use it is read at the display's pace; once it lies still, the game sleeps
// until the pad's device has news. Pads coming and going are looked for
// every few seconds, in a moment when the program is awake anyway, and at
// once when the system's folder of input devices changes. A pad SDL keeps
// no device for (its virtual one) is read when SDL queues news of it. So
// an idle game wakes no more often with a pad, or with none, than it would
// without this.
//
// Presses are counted as SDL tells of them, one by one, never from the
// state a read finds: a tap pressed and let go between two reads clicks.
//
// pressed() and released() arrive through the event loop, never from
// inside a read: what they start may run a loop of its own (a dialog).
class Gamepad : public QObject {
    Q_OBJECT
public:
    // How often SDL is read: to look for pads coming and going, no sooner
    // than kLookoutMs after the last look and when the program wakes for
    // something else, or after kQuietMs when nothing else wakes it; while a
    // pad is in use; for a little while after the devices changed, until
    // SDL has the new one. And how long after its last press or lean a pad
    // counts as still. Every wake-up costs the processor alike, whatever it
    // does: each one counts.
    static constexpr int kLookoutMs = 2000;
    static constexpr int kQuietMs = 3000;
    static constexpr int kReadMs = 16;
    static constexpr int kSoonMs = 250;
    static constexpr int kSoonLooks = 8;
    static constexpr int kSettleMs = 1500;

    // The settle and look-out times are told by `clock`; the reads, and
    // the stick's glide with them, keep the timers' own pace.
    explicit Gamepad(Clock& clock, QObject* parent = nullptr);
    ~Gamepad() override;

    // Starts SDL's controller support and opens every pad already there;
    // false (and nothing more happens) when SDL cannot start here. Changes
    // in `devices` are pads coming or going.
    bool start(const QString& devices = QStringLiteral("/dev/input"));
    bool started() const { return started_; }
    int connected() const { return static_cast<int>(pads_.size()); }
    bool held(PadButton button) const;
    // The left stick past its dead zone, each axis in [-1, 1]; (0, 0) at rest.
    QPointF stick() const;
    // The longest the game goes without reading now, 0 before the start.
    int interval() const { return timer_.isActive() ? timer_.interval() : 0; }

signals:
    void pressed(bramble::PadButton button);
    // Let go, or `unplugged` with the pad while it was held.
    void released(bramble::PadButton button, bool unplugged);
    // Each read while the stick leans, with the seconds since the last read.
    void leaning(QPointF stick, double seconds);
    // The stick is back inside its dead zone.
    void rested();
    // A pad came or went; `count` are connected now.
    void plugged(int count);

private:
    struct Pad {
        void* controller = nullptr;  // SDL's, kept out of this header
        int id = -1;                 // SDL's instance id
        unsigned held = 0;           // a bit for each PadButton
        double x = 0, y = 0;         // the left stick, raw, in [-1, 1]
        int device = -1;             // our own reading of the pad's device node
        QSocketNotifier* news = nullptr;
    };
    void read();
    // SDL's word of each event as it is queued.
    static int heard(void* self, SDL_Event* event);
    void open(int deviceIndex);
    void close(int instanceId);
    void setHeld(Pad& pad, PadButton button, bool down, bool unplugged = false);
    void setPulled(Pad& pad, PadButton button, int value, bool unplugged);
    void watch(Pad& pad, const char* path);
    void drain(Pad& pad);
    void retime();
    bool inUse() const;

    std::vector<Pad> pads_;
    QTimer timer_;
    int soon_ = 0;  // looks left at the quicker pace
    bool lookAsked_ = false;
    std::atomic<bool> news_{false};  // a read is asked for, or under way
    Clock& clock_;
    QElapsedTimer sinceRead_;  // the read's own pace, which the stick moves at
    std::int64_t lastReadMs_ = 0;
    std::int64_t lastInputMs_ = -1;  // none yet
    bool started_ = false;
    bool leaning_ = false;
};

}  // namespace bramble

Q_DECLARE_METATYPE(bramble::PadButton)
