/*
 * Gives the window one switch for reading the talk aloud: it makes the SpokenLines at first need,
 * owns it as a Qt child and saves each switch to Preferences once they are set.
 */
#include "window/reading_aloud.h"

#include "window/preferences.h"
#include "window/spoken_lines.h"

namespace bramble {

ReadingAloud::ReadingAloud(QObject* parent) : QObject(parent) {}

void ReadingAloud::setPreferences(Preferences* preferences)
{
    preferences_ = preferences;
    // It toggles only when reading is not on already, so a repeated call can never switch it off.
    if (preferences_ && preferences_->readAloud() && !(speech_ && speech_->isOn())) {
        if (!speech_)
            setSpokenLines(new SpokenLines);
        speech_->toggle();
    }
}

void ReadingAloud::setSpokenLines(SpokenLines* lines)
{
    delete speech_;
    speech_ = lines;
    speech_->setParent(this);
    connect(speech_, &SpokenLines::unavailable, this, &ReadingAloud::unavailable);
}

void ReadingAloud::toggle()
{
    if (!speech_)
        setSpokenLines(new SpokenLines);  // the engine starts only now
    const bool on = speech_->toggle();
    if (preferences_)
        preferences_->setReadAloud(on);
}

void ReadingAloud::follow(int slot, const QString& text, Speaker who)
{
    if (speech_)
        speech_->follow(slot, text, who);
}

}  // namespace bramble
