#pragma once

#include <QObject>

#include "core/speakers.h"

namespace bramble {

class Preferences;
class SpokenLines;

// F2: the talk read aloud as it comes. The speech engine starts only at
// the first switch on, unless a test gives its own lines to read through.
class ReadingAloud : public QObject {
    Q_OBJECT
public:
    explicit ReadingAloud(QObject* parent);

    // Takes up reading aloud at once where the player left it on; each
    // switch is kept from then on. Without preferences nothing is kept.
    void setPreferences(Preferences* preferences);
    void toggle();
    void setSpokenLines(SpokenLines* lines);
    SpokenLines* spokenLines() const { return speech_; }

    // A line of the talk box.
    void follow(int slot, const QString& text, bramble::Speaker who);

signals:
    // Nothing can read aloud here, in the narrator's words.
    void unavailable(const QString& why);

private:
    SpokenLines* speech_ = nullptr;
    Preferences* preferences_ = nullptr;
};

}  // namespace bramble
