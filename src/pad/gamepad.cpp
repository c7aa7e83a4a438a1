#include "pad/gamepad.h"

#include <QAbstractEventDispatcher>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLibrary>
#include <SDL.h>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>

namespace bramble {

namespace {

// A stick resting in the hand is never quite centred.
constexpr double kDeadZone = 0.25;
// A trigger counts as pulled past half way and let go below a quarter, so a
// finger resting on it does not flicker.
constexpr int kTriggerDown = 16384, kTriggerUp = 8192;

std::optional<PadButton> buttonOf(int sdlButton)
{
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    default: return std::nullopt;
    }
}

// The pad an event is from.
int padOf(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return event.cbutton.which;
    case SDL_CONTROLLERAXISMOTION: return event.caxis.which;
    default: return event.cdevice.which;
    }
}

unsigned bit(PadButton button) { return 1u << static_cast<unsigned>(button); }


SDL_GameController* controllerOf(void* controller) { return static_cast<SDL_GameController*>(controller); }

// SDL is opened when pads are first looked for, not linked to the program:
// it brings sound and window-system libraries with it, which would all load
// at every start, before the first window shows. An SDL too old for what is
// asked of it here (2.24) counts as none.
#define BRAMBLE_SDL_CALLS(X)                                                                                       \
    X(SetHint) X(InitSubSystem) X(QuitSubSystem) X(PollEvent) X(GameControllerOpen) X(GameControllerClose)         \
    X(GameControllerGetJoystick) X(GameControllerPath) X(JoystickInstanceID) X(JoystickGetDeviceInstanceID)       \
    X(AddEventWatch) X(DelEventWatch)

struct Sdl {
#define BRAMBLE_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
    BRAMBLE_SDL_CALLS(BRAMBLE_SDL_POINTER)
#undef BRAMBLE_SDL_POINTER
};

const Sdl* LoadSdl()
{
    static const std::optional<Sdl> loaded = []() -> std::optional<Sdl> {
        QLibrary library(QStringLiteral("SDL2-2.0"), 0);
        if (!library.load())
            return std::nullopt;
        Sdl sdl;
        bool all = true;
#define BRAMBLE_SDL_RESOLVE(name)                                                            \
    sdl.name = reinterpret_cast<decltype(sdl.name)>(library.resolve("SDL_" #name));          \
    all = all && sdl.name;
        BRAMBLE_SDL_CALLS(BRAMBLE_SDL_RESOLVE)
#undef BRAMBLE_SDL_RESOLVE
        return all ? std::optional<Sdl>(sdl) : std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

// Once started, SDL is there.
const Sdl& sdl() { return *LoadSdl(); }

}  // namespace

Gamepad::Gamepad(Clock& clock, QObject* parent) : QObject(parent), clock_(clock)
{
    qRegisterMetaType<PadButton>();
    connect(&timer_, &QTimer::timeout, this, &Gamepad::read);
}

Gamepad::~Gamepad()
{
    if (!started_)
        return;
    sdl().DelEventWatch(&Gamepad::heard, this);
    for (Pad& pad : pads_) {
        sdl().GameControllerClose(controllerOf(pad.controller));
        delete pad.news;
        if (pad.device >= 0)
            ::close(pad.device);
    }
    sdl().QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepad::start(const QString& devices)
{
    if (started_)
        return true;
    if (!LoadSdl())
        return false;
    // SDL must not take over the program's signals (SIGINT and SIGTERM would
    // no longer end it). It has no window to judge the focus by: the game
    // judges that itself.
    sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl().SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Pads through the kernel's input devices, not raw HID: some pads send
    // raw reports all the time, and the game could not sleep on those.
    sdl().SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    // The button that clicks is the south one on every pad, also where its
    // label says B.
    sdl().SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Controllers only: SDL's video would want a window system of its own.
    if (sdl().InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return false;
    started_ = true;
    sdl().AddEventWatch(&Gamepad::heard, this);
    // A look taken while the program is up for something else costs no
    // wake-up of its own: the idle game's window refreshes its inventory.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [this] {
        if (lookAsked_ || timer_.interval() != kQuietMs || clock_.MonotonicMs() - lastReadMs_ < kLookoutMs)
            return;
        lookAsked_ = true;
        QTimer::singleShot(0, this, &Gamepad::read);
    });
    if (QFileInfo(devices).isDir()) {
        auto* watcher = new QFileSystemWatcher({devices}, this);
        connect(watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
            soon_ = kSoonLooks;
            read();
        });
    }
    // SDL announces the pads already there as newly added; reading them now
    // opens them before the first look.
    lastReadMs_ = clock_.MonotonicMs();
    sinceRead_.start();
    read();
    return true;
}

bool Gamepad::held(PadButton button) const
{
    return std::any_of(pads_.begin(), pads_.end(), [button](const Pad& pad) { return pad.held & bit(button); });
}

QPointF Gamepad::stick() const
{
    // The pad leaning furthest steers.
    QPointF best;
    double most = 0;
    for (const Pad& pad : pads_) {
        const double length = std::hypot(pad.x, pad.y);
        if (length <= kDeadZone || length <= most)
            continue;
        most = length;
        const double scale = std::min(1.0, (length - kDeadZone) / (1 - kDeadZone)) / length;
        best = QPointF(pad.x * scale, pad.y * scale);
    }
    return best;
}

void Gamepad::open(int deviceIndex)
{
    const int id = sdl().JoystickGetDeviceInstanceID(deviceIndex);
    if (std::any_of(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.id == id; }))
        return;
    SDL_GameController* controller = sdl().GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    Pad pad;
    pad.controller = controller;
    pad.id = sdl().JoystickInstanceID(sdl().GameControllerGetJoystick(controller));
    watch(pad, sdl().GameControllerPath(controller));
    pads_.push_back(pad);
    // A pad just plugged in is about to be used.
    lastInputMs_ = clock_.MonotonicMs();
    emit plugged(connected());
}

void Gamepad::close(int instanceId)
{
    auto found = std::find_if(pads_.begin(), pads_.end(), [instanceId](const Pad& pad) { return pad.id == instanceId; });
    if (found == pads_.end())
        return;
    // What the pad held is let go: a press it started must not stay down.
    for (int b = 0; b < kPadButtons; ++b)
        setHeld(*found, static_cast<PadButton>(b), false, true);
    sdl().GameControllerClose(controllerOf(found->controller));
    delete found->news;
    if (found->device >= 0)
        ::close(found->device);
    pads_.erase(found);
    emit plugged(connected());
}

void Gamepad::setHeld(Pad& pad, PadButton button, bool down, bool unplugged)
{
    if (bool(pad.held & bit(button)) == down)
        return;
    lastInputMs_ = clock_.MonotonicMs();
    const bool before = held(button);
    pad.held = down ? pad.held | bit(button) : pad.held & ~bit(button);
    if (held(button) == before)
        return;  // another pad holds it too
    QMetaObject::invokeMethod(
        this, [this, button, down, unplugged] { down ? emit pressed(button) : emit released(button, unplugged); },
        Qt::QueuedConnection);
}

void Gamepad::setPulled(Pad& pad, PadButton button, int value, bool unplugged)
{
    if (value >= kTriggerDown)
        setHeld(pad, button, true);
    else if (value < kTriggerUp)
        setHeld(pad, button, false, unplugged);
}

void Gamepad::watch(Pad& pad, const char* path)
{
    // Our own reading of the device (SDL keeps its own): the kernel wakes
    // the game when the pad has news, and the game sleeps until then.
    if (!path)
        return;
    pad.device = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (pad.device < 0)
        return;
    pad.news = new QSocketNotifier(pad.device, QSocketNotifier::Read, this);
    const int id = pad.id;
    connect(pad.news, &QSocketNotifier::activated, this, [this, id] {
        for (Pad& p : pads_)
            if (p.id == id)
                drain(p);
        read();
    });
}

void Gamepad::drain(Pad& pad)
{
    // What SDL needs it reads from its own; ours is only an alarm.
    char news[24 * 64];  // whole input events
    ssize_t got = 0;
    while ((got = ::read(pad.device, news, sizeof news)) > 0) {
    }
    if (got < 0 && errno != EAGAIN && errno != EINTR) {
        // The device has gone: SDL will say so; until then, no alarm.
        pad.news->setEnabled(false);
    }
}

int Gamepad::heard(void* self, SDL_Event* event)
{
    // SDL queues each press and each letting go in order as it learns of
    // them: a real pad's from the kernel's queue of its device, which SDL
    // reads only as the game reads, a pad made up in the program (SDL's
    // virtual one) as it changes. News between two reads has the game read
    // at once, whichever thread SDL tells it on; what comes during a read
    // is that read's.
    auto* pad = static_cast<Gamepad*>(self);
    switch (event->type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        if (!pad->news_.exchange(true))
            QMetaObject::invokeMethod(pad, &Gamepad::read, Qt::QueuedConnection);
        break;
    default: break;
    }
    return 1;
}

void Gamepad::read()
{
    // What SDL queues while this read takes its events in is this read's.
    news_ = true;
    lookAsked_ = false;
    if (soon_ > 0)
        --soon_;
    // A pad pulled out first lets go of all it held, then goes: its buttons
    // let go in the same read as its going were never let go by the player.
    std::vector<SDL_Event> events;
    for (SDL_Event event; sdl().PollEvent(&event);)
        events.push_back(event);
    std::vector<int> gone;
    for (const SDL_Event& event : events)
        if (event.type == SDL_CONTROLLERDEVICEREMOVED)
            gone.push_back(event.cdevice.which);
    for (const SDL_Event& event : events) {
        const bool going = std::find(gone.begin(), gone.end(), padOf(event)) != gone.end();
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            for (Pad& pad : pads_)
                if (pad.id == event.cbutton.which)
                    if (const auto button = buttonOf(event.cbutton.button))
                        setHeld(pad, *button, event.type == SDL_CONTROLLERBUTTONDOWN, going);
            break;
        case SDL_CONTROLLERAXISMOTION:
            for (Pad& pad : pads_) {
                if (pad.id != event.caxis.which)
                    continue;
                const int value = event.caxis.value;
                switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: pad.x = value / 32767.0; break;
                case SDL_CONTROLLER_AXIS_LEFTY: pad.y = value / 32767.0; break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: setPulled(pad, PadButton::LeftTrigger, value, going); break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: setPulled(pad, PadButton::RightTrigger, value, going); break;
                // Each way of the right stick a trigger of its own.
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    setPulled(pad, PadButton::TiltLeft, -value, going);
                    setPulled(pad, PadButton::TiltRight, value, going);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    setPulled(pad, PadButton::TiltUp, -value, going);
                    setPulled(pad, PadButton::TiltDown, value, going);
                    break;
                default: break;
                }
            }
            break;
        default: break;
        }
    }
    lastReadMs_ = clock_.MonotonicMs();
    const double seconds = std::min(0.1, sinceRead_.restart() / 1000.0);
    const QPointF lean = stick();
    if (!lean.isNull()) {
        leaning_ = true;
        lastInputMs_ = clock_.MonotonicMs();
        emit leaning(lean, seconds);
    } else if (leaning_) {
        leaning_ = false;
        emit rested();
    }
    news_ = false;
    retime();
}

bool Gamepad::inUse() const
{
    return leaning_ || std::any_of(pads_.begin(), pads_.end(), [](const Pad& pad) { return pad.held != 0; }) ||
           (lastInputMs_ >= 0 && clock_.MonotonicMs() - lastInputMs_ < kSettleMs);
}

void Gamepad::retime()
{
    if (!started_)
        return;
    const int wanted = !pads_.empty() && inUse() ? kReadMs : soon_ > 0 ? kSoonMs : kQuietMs;
    // The quiet wait starts again at every look, so that looks taken in
    // passing leave it nothing to do.
    if (timer_.isActive() && timer_.interval() == wanted && wanted != kQuietMs)
        return;
    timer_.setTimerType(wanted == kQuietMs ? Qt::CoarseTimer : Qt::PreciseTimer);
    timer_.start(wanted);
}

}  // namespace bramble
