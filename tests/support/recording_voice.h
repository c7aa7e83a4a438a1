#pragma once

#include <QStringList>
#include <memory>

#include "speech/reading_aloud.h"
#include "speech/spoken_lines.h"

namespace bramble {

// A voice that keeps what it was asked to read; the test says when a line
// has been read out and whether the engine starts.
class RecordingVoice : public Voice {
public:
    enum class Start { Ready, Fails, Later };
    struct Spoken {
        QString text;
        Delivery how;
    };
    bool machineHasEngine = true;
    Start starting = Start::Ready;
    int starts = 0;
    int stops = 0;
    QList<Spoken> spoken;

    bool present() const override { return machineHasEngine; }
    void start() override
    {
        ++starts;
        if (starting == Start::Ready)
            emit ready();
        else if (starting == Start::Fails)
            emit failed();
    }
    void speak(const QString& text, const Delivery& how) override { spoken.append({text, how}); }
    void stop() override { ++stops; }

    void readOut() { emit finished(); }
    void comeUp() { emit ready(); }
    void die() { emit failed(); }
    QStringList texts() const
    {
        QStringList out;
        for (const Spoken& s : spoken)
            out << s.text;
        return out;
    }
    // Every line reads out at once as it comes: what was asked for, in turn.
    void readAllOut()
    {
        for (int before = -1; before != spoken.size();) {
            before = static_cast<int>(spoken.size());
            readOut();
        }
    }
};

// The run's reader, switched on, reading through a recording voice: the
// windows made while it lives read aloud through it.
struct Listener {
    RecordingVoice* voice = new RecordingVoice;
    ReadingAloud reader{nullptr};
    Listener()
    {
        reader.setSpokenLines(new SpokenLines(std::unique_ptr<Voice>(voice)));
        reader.toggle();
    }
    // Everything asked for so far, each line read out in turn.
    QStringList heard()
    {
        voice->readAllOut();
        return voice->texts();
    }
};

}  // namespace bramble
