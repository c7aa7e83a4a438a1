#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QSocketNotifier>
#include <QTimer>
#include <vector>

namespace bramble {

// A pad's buttons in the standard layout, named by where they sit, so the
// button that clicks is the lowest one whatever its label says.
enum class PadButton {
    South, East, West, North,
    Back, Start,
    LeftShoulder, RightShoulder,
    LeftTrigger, RightTrigger,
    Up, Down, Left, Right,
};

// Every game controller SDL finds, read without ever blocking the window.
// With no pad (or no SDL) the game never hears from it. It looks for pads
// coming and going once a second. While a pad is in use it is read at the
// display's pace; once it lies still, the game sleeps until the pad's
// device has news (a pad SDL keeps no device for, such as its virtual one,
// is read as often as it looks for pads), so an idle game costs next to
// nothing either way.
//
// pressed() and released() arrive through the event loop, never from
// inside a read: what they start may run a loop of its own (a dialog).
class Gamepad : public QObject {
    Q_OBJECT
public:
    // How often SDL is read: to look for pads coming and going (and to read
    // a still pad without a device to wait on); while a pad is in use. And
    // how long after its last press or lean a pad counts as still. Every
    // wake-up costs the processor alike, whatever it does: each one counts.
    static constexpr int kLookoutMs = 1000;
    static constexpr int kReadMs = 16;
    static constexpr int kSettleMs = 1500;

    explicit Gamepad(QObject* parent = nullptr);
    ~Gamepad() override;

    // Starts SDL's controller support and opens every pad already there;
    // false (and nothing more happens) when SDL cannot start here.
    bool start();
    bool started() const { return started_; }
    int connected() const { return static_cast<int>(pads_.size()); }
    bool held(PadButton button) const;
    // The left stick past its dead zone, each axis in [-1, 1]; (0, 0) at rest.
    QPointF stick() const;
    // The reading interval now in force, 0 when nothing reads.
    int interval() const { return timer_.isActive() ? timer_.interval() : 0; }

signals:
    void pressed(bramble::PadButton button);
    void released(bramble::PadButton button);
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
    void open(int deviceIndex);
    void close(int instanceId);
    void setHeld(Pad& pad, PadButton button, bool down);
    void watch(Pad& pad, const char* path);
    void drain(Pad& pad);
    void retime();
    bool inUse() const;

    std::vector<Pad> pads_;
    QTimer timer_;
    QElapsedTimer sinceRead_;
    QElapsedTimer sinceInput_;
    bool started_ = false;
    bool leaning_ = false;
};

}  // namespace bramble

Q_DECLARE_METATYPE(bramble::PadButton)
