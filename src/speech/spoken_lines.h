#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "core/speakers.h"

class QThread;

namespace bramble {

class SpeechEngine;

// What reads the lines aloud: the machine's speech engine in the game, a
// recording stand-in in the tests.
class Voice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Whether the machine has any speech engine at all (starts none).
    virtual bool present() const = 0;
    // Starts the engine, which can take seconds: ready() or failed() follows.
    virtual void start() = 0;
    // Reads one line; finished() follows once it has been read out.
    virtual void speak(const QString& text, const Delivery& how) = 0;
    // Silence at once; the line cut off reports no finished().
    virtual void stop() = 0;

signals:
    void ready();
    void finished();
    // The engine would not start, broke, or went silent. start() again
    // tries a fresh one.
    void failed();
};

// The voice to read the game's language (a code of Languages()) with, of
// those an engine has, where the engine speaks another: a machine set to
// another language, or to none, would read it with that language's sounds. English as the British speak it, as
// it always was; another language as spoken in the desktop's country
// (`home`), else where it is spoken most; else any voice of it. None: the
// engine lacks the language and keeps what it has.
std::optional<QLocale> VoiceLocale(const QList<QLocale>& available, const QString& code, QLocale::Territory home);

// The voice a speaker with `variants` (best first) reads in, of the engine's
// `voices` (their names): a variant of `own`, the voice of the language being
// read ("English (Great Britain)+croak" for "English (Great Britain)"), never
// another language's; `own` itself where it has none of them.
QString SpeakerVoice(const QStringList& voices, const QString& own, const QStringList& variants);

// The machine's engine through Qt's text to speech. The engine lives on a
// thread of its own: starting it waits on a speech server, which on a
// machine without working sound can stop answering altogether, and the game
// must never hang on that.
class SpeechVoice : public Voice {
    Q_OBJECT
public:
    // engine: an engine by name, or empty for the machine's default.
    explicit SpeechVoice(const QString& engine = QString(), QObject* parent = nullptr);
    ~SpeechVoice() override;

    // How many engines' threads would not end when their voice went (an
    // engine stuck on its speech server, or slow to close on a busy
    // machine), left running. Qt and the program must not be torn down
    // around such a thread: woken in the middle of it, it would find its
    // locks and wait conditions destroyed. The game ends at once instead
    // (app/main.cpp).
    static int leftRunning();

    bool present() const override;
    void start() override;
    void speak(const QString& text, const Delivery& how) override;
    void stop() override;

private:
    void fail();
    // Lets the engine's thread go: it ends when it can, and the game leaves
    // without waiting for one stuck on its speech server.
    void retire();

    QString engineName_;
    QThread* thread_ = nullptr;
    std::vector<QThread*> retired_;  // engines that failed, their threads ending
    SpeechEngine* engine_ = nullptr;  // lives on thread_
    QTimer watchdog_;  // an engine that never answers counts as failed
    int serial_ = 0;
    bool failed_ = false;
};

// What a line read aloud is, which decides what a newer line cuts off: a
// line is cut off only where the player has moved on from it.
enum class Heard {
    // The talk box: read in turn and never cut off; past the talk box's two
    // lines the oldest waiting one is dropped.
    Talk,
    // What the focus or the pointer is on, the lit word, the focused button:
    // a new one cuts off the last.
    Name,
    // The room's name on entering: a new room cuts off the last one's name
    // and the names of what was in it.
    Room,
    // What a window shows of itself: a box's question and buttons, a card's
    // captions, the intro's, the hint book's page, the credits. Read in turn
    // (the game moving on cuts nothing); hush() cuts them off once the player
    // has left the window.
    Screen,
};

// F2's spoken lines: each new talk line read aloud, every speaker at a pitch
// (and where the engine has them, in a voice) of their own, so a
// conversation can be followed by ear; and whatever else the windows read
// aloud. Off at start. Nothing here waits: a line is handed to the voice and
// the game goes on.
class SpokenLines : public QObject {
    Q_OBJECT
public:
    // At most this many lines wait while one is read (see add()).
    static constexpr int kMaxWaiting = 2;

    // Reads through the machine's engine, started at the first switch on.
    explicit SpokenLines(QObject* parent = nullptr);
    // Reads through the given voice.
    explicit SpokenLines(std::unique_ptr<Voice> voice, QObject* parent = nullptr);
    ~SpokenLines() override;

    // Switches reading on or off; returns whether lines are now read. With
    // no voice on the machine it stays off and says so through unavailable().
    bool toggle();
    bool isOn() const { return on_; }

    // A line of the talk box, read in its speaker's voice; cleared lines and
    // lines that say nothing are not read.
    void add(const QString& text, Speaker who) { say(text, who, Heard::Talk); }
    // A line of any kind, cutting off what it supersedes (see Heard).
    void say(const QString& text, Speaker who, Heard what);
    // Cuts off every line of `what`, read or waiting.
    void hush(std::initializer_list<Heard> what);
    void hush(Heard what) { hush({what}); }
    // The player's reading rate, from -1 to 1 (0 the voices' own), added to
    // every speaker's own rate from the next line on.
    void setRate(double rate) { rate_ = rate; }
    double rate() const { return rate_; }
    // The player's speech volume, from 0 (silent) to 1, from the next line on.
    void setVolume(double volume) { volume_ = volume; }
    double volume() const { return volume_; }
    // The same, shaped like MainWindow::lineSaid to be connected to it.
    void follow(int slot, const QString& text, Speaker who);

    // Pelwin's notices when reading aloud cannot work, in the player's
    // language.
    static QString noVoiceMessage();
    static QString lostVoiceMessage();

signals:
    // Reading aloud cannot work here, in the narrator's words: said at
    // every switch on that finds no voice, and once when a voice that
    // worked fails while reading (it is tried again at the next line).
    void unavailable(const QString& message);

private:
    struct Waiting {
        QString text;
        Delivery how;
        Heard what;
    };
    void next();
    // Drops the waiting lines `cut` says of and stops the one being read.
    template <typename Cut>
    void cutOff(Cut cut);
    void switchOff();
    void voiceFailed();

    std::unique_ptr<Voice> voice_;
    std::deque<Waiting> waiting_;
    bool on_ = false;
    bool started_ = false;
    bool ready_ = false;
    bool wasReady_ = false;  // the voice worked once: a failure now is a lost voice
    bool speaking_ = false;
    Heard speakingWhat_ = Heard::Talk;
    bool broken_ = false;
    // The voice failed after it worked: the next line starts it again.
    bool restartDue_ = false;
    // The player has been told the voice was lost, since it last read a
    // line out.
    bool toldLost_ = false;
    double rate_ = 0;
    double volume_ = 1;
};

}  // namespace bramble
