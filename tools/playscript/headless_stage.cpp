/*
 * Implements the scripted clock and stage. Each screen event from the game becomes one
 * tab-separated transcript line on out_, and each blocking call returns at once. After EndGame
 * sets ended_, the waiting calls return Gone and Ask returns no answer. A continue wait returns
 * Later and leaves waiting_ set until the script's continue clears it through continued().
 */
#include "headless_stage.h"

#include "core/flight.h"

namespace bramble {

// Once a fixed time is set, it replaces the system clock for every later call.
double ScriptClock::SecondsSinceMidnight() { return isFixed_ ? fixed_ : system_.SecondsSinceMidnight(); }

void HeadlessStage::Say(int slot, const QString& text, Speaker, const QString& name, Bgr colour)
{
    // The colour is printed as eight uppercase hex digits, e.g. 255 as 0x000000FF.
    out_ << "say\t" << slot << '\t' << QString::asprintf("0x%08X", colour) << '\t' << name << '\t' << text << '\n';
}

Waited HeadlessStage::WaitForContinue()
{
    if (ended_)
        return Waited::Gone;
    out_ << "wait\n";
    // Later tells the caller that the scene is suspended; the player resumes it only after
    // clearing waiting_.
    waiting_ = true;
    return Waited::Later;
}

Waited HeadlessStage::Tell(const QString& text, const QString& title)
{
    // An Ok box always answers Ok, so only an ended game gives Gone.
    return Ask(text, title, Buttons::Ok) ? Waited::Over : Waited::Gone;
}

std::optional<Answer> HeadlessStage::Ask(const QString& text, const QString& title, Buttons buttons)
{
    if (ended_)
        return std::nullopt;
    Answer answer = Answer::Ok;
    if (buttons == Buttons::YesNo) {
        // Queued answers are taken in order, one per Yes/No box; an Ok box takes none.
        if (answers.empty()) {
            if (error)
                error(QStringLiteral("a Yes/No box with no answer queued: answered no"));
            answer = Answer::No;
        } else {
            answer = answers.front();
            answers.pop_front();
        }
    }
    QString shown = text;
    // Escaping line breaks keeps each box on one transcript line.
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
    // Indexed by Answer's value, so the words must stay in the order of its values.
    static const char* const words[] = {"ok", "yes", "no"};
    out_ << "msgbox\t" << title << '\t' << shown << '\t' << words[static_cast<int>(answer)] << '\n';
    return answer;
}

Waited HeadlessStage::PlayCard(int part)
{
    if (ended_)
        return Waited::Gone;
    // The card's flight draws from the shared generator exactly as on screen,
    // so what the story draws afterwards matches a real game.
    const int flyers = part == 0 ? kSplashPictures : 2;
    // Every start draws from random_, so skipping one would shift every later draw.
    for (int i = 0; i < flyers; ++i)
        RandomStart(random_, clock_, 800 * 15, 600 * 15);
    out_ << "card\t" << part << '\n';
    return Waited::Over;  // dismissed at once
}

Waited HeadlessStage::ShakeFloor(const std::array<double, 11>&)
{
    if (ended_)
        return Waited::Gone;
    // A floor shake prints the last room shown, as ShowRoom recorded it.
    out_ << "room\t" << lastRoom_ << '\n';
    return Waited::Over;
}

void HeadlessStage::ShowRoom(const RoomView& view)
{
    lastRoom_ = view.room;
    out_ << "room\t" << view.room << '\n';
}

void HeadlessStage::EndGame()
{
    ended_ = true;
    out_ << "end\n";
}

void HeadlessStage::PlaySound(const SoundCue& sound)
{
    // Indexed by the cue kind's value, so the order must match that enum.
    static const char* const kinds[] = {"effect", "music", "sting"};
    out_ << "sound\t" << sound.name << '\t' << kinds[static_cast<int>(sound.kind)] << '\n';
}

}  // namespace bramble
