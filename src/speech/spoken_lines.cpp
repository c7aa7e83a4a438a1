#include "speech/spoken_lines.h"

#include <QHash>
#include <QTextToSpeech>
#include <QDeadlineTimer>
#include <QThread>
#include <QVoice>
#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "core/language.h"
#include "core/speakers.h"

namespace bramble {

QString SpokenLines::noVoiceMessage()
{
    //: Pelwin, the narrator, in the talk box: F2 pressed on a machine with no speech engine. Two lines of the
    //: talk box at most.
    return tr("I'd read this aloud,  but there's no voice on this machine.");
}

QString SpokenLines::lostVoiceMessage()
{
    //: Pelwin, the narrator, in the talk box: the speech engine broke while reading; reading aloud stays on and
    //: tries again with the next line. Said once, until a line is read out again. Two lines of the talk box at
    //: most.
    return tr("I've lost my voice.   I'll try again with the next line.");
}

namespace {

// How long the engine may take to start: the first start of a speech server
// takes a few seconds.
constexpr int kStartMs = 15000;
// A line may take twice as long as a voice at its own rate would read it
// (about 15 characters a second), plus a margin, before the engine counts
// as silent.
constexpr int kLineMarginMs = 6000;
constexpr double kMsPerChar = 2 * 1000.0 / 15;
// How long the game's exit waits for the engine to close.
constexpr int kCloseMs = 2000;
// Engines that failed and whose threads have not ended yet, at most.
constexpr std::size_t kMostStuck = 3;
std::atomic<int> g_leftRunning{0};

}  // namespace

std::optional<QLocale> VoiceLocale(const QList<QLocale>& available, const QString& code, QLocale::Territory home)
{
    const QLocale::Language language = QLocale::codeToLanguage(code);
    const std::vector<QLocale::Territory> order =
        language == QLocale::English ? std::vector{QLocale::UnitedKingdom, QLocale::AnyTerritory}
                                     : std::vector{home, QLocale(language).territory(), QLocale::AnyTerritory};
    for (QLocale::Territory territory : order) {
        const auto found = std::find_if(available.begin(), available.end(), [&](const QLocale& l) {
            return l.language() == language && (territory == QLocale::AnyTerritory || l.territory() == territory);
        });
        if (found != available.end())
            return *found;
    }
    return std::nullopt;
}

QString SpeakerVoice(const QStringList& voices, const QString& own, const QStringList& variants)
{
    // Variants come after the voice they change: "English (Great Britain)+croak". An engine lists them for
    // every language it has, and one that was never set to a language lists them all together.
    for (const QString& variant : variants) {
        const QString wanted = own + QLatin1Char('+') + variant;
        for (const QString& voice : voices)
            if (voice.compare(wanted, Qt::CaseInsensitive) == 0)
                return voice;
    }
    return own;
}

// The engine itself, on the voice's thread: every call into Qt's text to
// speech happens here.
class SpeechEngine : public QObject {
    Q_OBJECT
public:
    explicit SpeechEngine(const QString& name) : name_(name) {}

    void open()
    {
        tts_ = name_.isEmpty() ? new QTextToSpeech(this) : new QTextToSpeech(name_, this);
        if (tts_->state() == QTextToSpeech::Error) {
            emit opened(false);
            return;
        }
        speakIn(QStringLiteral("en"));
        connect(tts_, &QTextToSpeech::stateChanged, this, &SpeechEngine::stateChanged);
        connect(tts_, &QTextToSpeech::errorOccurred, this, &SpeechEngine::broke);
        emit opened(true);
    }

    // `language`: the one the game plays in as the line is said.
    void say(int serial, const QString& text, const Delivery& how, const QString& language)
    {
        if (!tts_)
            return;
        // Again while the engine reads another language: setting it can
        // fail while its speech server is busy starting.
        if (language != language_ || tts_->locale().language() != QLocale::codeToLanguage(language))
            speakIn(language);
        serial_ = serial;
        speaking_ = true;
        begun_ = false;
        tts_->setPitch(how.pitch);
        tts_->setRate(how.rate);
        tts_->setVolume(how.volume);
        QStringList names;
        for (const QVoice& v : std::as_const(voices_))
            names << v.name();
        const QString name = SpeakerVoice(names, ownVoice_.name(), how.variants);
        const qsizetype found = names.indexOf(name);
        const QVoice voice = found >= 0 ? voices_[found] : ownVoice_;
        if (tts_->voice().name() != voice.name())
            tts_->setVoice(voice);
        tts_->say(text);
    }

    void hush()
    {
        speaking_ = false;
        if (tts_)
            tts_->stop();
    }

signals:
    void opened(bool ok);
    void done(int serial);
    void broke();

private:
    // Reads with the sounds of the game's language (VoiceLocale), unless
    // the engine already speaks it.
    void speakIn(const QString& code)
    {
        language_ = code;
        if (tts_->locale().language() != QLocale::codeToLanguage(code))
            if (const std::optional<QLocale> locale = VoiceLocale(tts_->availableLocales(), code, QLocale::system().territory()))
                tts_->setLocale(*locale);
        // An engine that has not the language reads in its own voice alone:
        // the variants it lists are another language's.
        const bool speaksIt = tts_->locale().language() == QLocale::codeToLanguage(code);
        voices_ = speaksIt ? tts_->availableVoices() : QList<QVoice>();
        ownVoice_ = tts_->voice();
    }

    void stateChanged(QTextToSpeech::State state)
    {
        // A line is done when the engine is ready again after it began: a
        // late "ready" of a line cut off does not end the next one.
        if (state == QTextToSpeech::Speaking && speaking_) {
            begun_ = true;
        } else if (state == QTextToSpeech::Ready && speaking_ && begun_) {
            speaking_ = false;
            emit done(serial_);
        } else if (state == QTextToSpeech::Error) {
            emit broke();
        }
    }

    QString name_;
    QTextToSpeech* tts_ = nullptr;
    QString language_;
    QList<QVoice> voices_;
    QVoice ownVoice_;
    int serial_ = 0;
    bool speaking_ = false;
    bool begun_ = false;
};

SpeechVoice::SpeechVoice(const QString& engine, QObject* parent) : Voice(parent), engineName_(engine)
{
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, &SpeechVoice::fail);
}

SpeechVoice::~SpeechVoice()
{
    retire();
    // An engine stuck inside a call to its speech server never returns: its
    // thread is left to end with the process rather than hold up the exit.
    QDeadlineTimer deadline(kCloseMs);
    for (QThread* thread : retired_) {
        if (thread->wait(deadline))
            delete thread;
        else
            ++g_leftRunning;
    }
}

void SpeechVoice::retire()
{
    if (!thread_)
        return;
    // The engine goes with its thread's end (deleteLater on finished).
    thread_->quit();
    retired_.push_back(std::exchange(thread_, nullptr));
    engine_ = nullptr;
    std::erase_if(retired_, [](QThread* thread) {
        if (!thread->isFinished())
            return false;
        delete thread;
        return true;
    });
}

int SpeechVoice::leftRunning() { return g_leftRunning; }

bool SpeechVoice::present() const { return !QTextToSpeech::availableEngines().isEmpty(); }

void SpeechVoice::start()
{
    if (thread_ && !failed_)
        return;
    // After a failure a fresh engine on a thread of its own: the last may
    // be stuck on its speech server, or wedged (a speech server without a
    // sound device, cut off once, never says another word).
    retire();
    // A speech server that hangs keeps each engine that called it: past a
    // few of those still stuck, no more threads are spent on it until one
    // comes back.
    if (retired_.size() >= kMostStuck) {
        failed_ = true;
        QMetaObject::invokeMethod(this, &Voice::failed, Qt::QueuedConnection);
        return;
    }
    failed_ = false;
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("speech"));
    engine_ = new SpeechEngine(engineName_);
    engine_->moveToThread(thread_);
    connect(thread_, &QThread::finished, engine_, &QObject::deleteLater);
    // What a retired engine still reports comes too late to count.
    SpeechEngine* engine = engine_;
    connect(engine_, &SpeechEngine::opened, this, [this, engine](bool ok) {
        if (failed_ || engine != engine_)
            return;
        watchdog_.stop();
        if (ok)
            emit ready();
        else
            fail();
    });
    connect(engine_, &SpeechEngine::done, this, [this, engine](int serial) {
        if (failed_ || engine != engine_ || serial != serial_)
            return;
        watchdog_.stop();
        emit finished();
    });
    connect(engine_, &SpeechEngine::broke, this, [this, engine] {
        if (engine == engine_)
            fail();
    });
    thread_->start();
    QMetaObject::invokeMethod(engine_, &SpeechEngine::open, Qt::QueuedConnection);
    watchdog_.start(kStartMs);
}

void SpeechVoice::speak(const QString& text, const Delivery& how)
{
    if (failed_ || !engine_)
        return;
    const int serial = ++serial_;
    SpeechEngine* engine = engine_;
    const QString language = CurrentLanguage();
    QMetaObject::invokeMethod(engine_, [engine, serial, text, how, language] { engine->say(serial, text, how, language); },
                              Qt::QueuedConnection);
    const double speed = 1.0 + 0.5 * std::clamp(how.rate, -1.0, 1.0);
    watchdog_.start(kLineMarginMs + static_cast<int>(text.size() * kMsPerChar / speed));
}

void SpeechVoice::stop()
{
    ++serial_;  // whatever the engine still reports belongs to the line cut off
    watchdog_.stop();
    if (engine_ && !failed_)
        QMetaObject::invokeMethod(engine_, &SpeechEngine::hush, Qt::QueuedConnection);
}

void SpeechVoice::fail()
{
    if (failed_)
        return;
    failed_ = true;
    watchdog_.stop();
    if (engine_)
        QMetaObject::invokeMethod(engine_, &SpeechEngine::hush, Qt::QueuedConnection);
    emit failed();
}

SpokenLines::SpokenLines(QObject* parent) : SpokenLines(std::make_unique<SpeechVoice>(), parent) {}

SpokenLines::SpokenLines(std::unique_ptr<Voice> voice, QObject* parent) : QObject(parent), voice_(std::move(voice))
{
    connect(voice_.get(), &Voice::ready, this, [this] {
        ready_ = true;
        wasReady_ = true;
        next();
    });
    connect(voice_.get(), &Voice::finished, this, [this] {
        if (!speaking_)
            return;
        speaking_ = false;
        toldLost_ = false;  // it works: a new loss is news
        next();
    });
    connect(voice_.get(), &Voice::failed, this, &SpokenLines::voiceFailed);
}

SpokenLines::~SpokenLines() = default;

bool SpokenLines::toggle()
{
    if (on_) {
        switchOff();
        return false;
    }
    // Once started, the voice itself tells whether it works; one that
    // worked and was lost is tried again.
    if (restartDue_) {
        on_ = true;
        return on_;
    }
    if (broken_ || (!started_ && !voice_->present())) {
        broken_ = true;
        emit unavailable(wasReady_ ? lostVoiceMessage() : noVoiceMessage());
        return false;
    }
    on_ = true;
    if (!started_) {
        started_ = true;
        voice_->start();
    }
    return on_;  // a voice can fail at once as it starts
}

void SpokenLines::say(const QString& text, Speaker who, Heard what)
{
    if (!on_ || text.trimmed().isEmpty())
        return;
    // The player has moved on from what a new name or room supersedes.
    if (what == Heard::Name)
        cutOff([](Heard w) { return w == Heard::Name; });
    else if (what == Heard::Room)
        cutOff([](Heard w) { return w == Heard::Name || w == Heard::Room; });
    waiting_.push_back({text, DeliveryOf(who), what});
    if (std::exchange(restartDue_, false))
        voice_->start();
    if (what == Heard::Talk) {
        // Talk lines queue, so none is cut off mid-word: a listener loses
        // nothing while the talk goes at reading pace. A player who clicks
        // on faster than that wants the talk the screen shows, not a backlog
        // behind it: past the two lines of the talk box the oldest waiting
        // talk line is dropped.
        auto talk = [](const Waiting& w) { return w.what == Heard::Talk; };
        while (std::count_if(waiting_.begin(), waiting_.end(), talk) > kMaxWaiting)
            waiting_.erase(std::find_if(waiting_.begin(), waiting_.end(), talk));
    }
    next();
}

void SpokenLines::hush(std::initializer_list<Heard> what)
{
    cutOff([what](Heard w) { return std::find(what.begin(), what.end(), w) != what.end(); });
    next();
}

template <typename Cut>
void SpokenLines::cutOff(Cut cut)
{
    std::erase_if(waiting_, [&](const Waiting& w) { return cut(w.what); });
    if (speaking_ && cut(speakingWhat_)) {
        speaking_ = false;
        voice_->stop();
    }
}

void SpokenLines::follow(int, const QString& text, Speaker who) { add(text, who); }

void SpokenLines::next()
{
    if (!on_ || !ready_ || speaking_ || waiting_.empty())
        return;
    Waiting line = std::move(waiting_.front());
    waiting_.pop_front();
    speaking_ = true;
    speakingWhat_ = line.what;
    line.how.rate = std::clamp(line.how.rate + rate_, -1.0, 1.0);
    line.how.volume = volume_;
    voice_->speak(line.text, line.how);
}

void SpokenLines::switchOff()
{
    on_ = false;
    waiting_.clear();
    if (speaking_) {
        speaking_ = false;
        voice_->stop();
    }
}

void SpokenLines::voiceFailed()
{
    ready_ = false;
    if (wasReady_) {
        // A voice that worked is lost (a speech server that hangs, or loses
        // its sound): the line it was reading is gone, the next one starts
        // it again, and the player hears of it once, not at every line.
        speaking_ = false;
        restartDue_ = true;
        if (on_ && !std::exchange(toldLost_, true))
            emit unavailable(lostVoiceMessage());
        return;
    }
    broken_ = true;
    if (!on_)
        return;  // told at the next switch on, when the player asks for it
    switchOff();
    emit unavailable(noVoiceMessage());
}

}  // namespace bramble

#include "spoken_lines.moc"
