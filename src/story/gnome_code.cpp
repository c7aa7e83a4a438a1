// The mirror room and the garden gnomes: the Scarecrow's head in its tank
// tells the secret code through the mirror, and six gnomes pressed in its
// order call up their spirit, who gives the invisibility cloak.

#include <QStringList>

#include "core/clock.h"
#include "core/random.h"
#include "story/script.h"
#include "story/story.h"

namespace bramble {

QString GnomeColour(int digit)
{
    static const char* const names[] = {"Red", "Yellow", "Green", "Cyan", "Blue", "Magenta"};
    return digit >= 1 && digit <= 6 ? QString::fromLatin1(names[digit - 1]) : QString();
}

QString GnomeCodeColour(const QString& code, int position)
{
    if (position < 1 || position > code.size())
        return QString();
    return GnomeColour(code.at(position - 1).digitValue());
}

QString GnomeCodeColours(const QString& code)
{
    QStringList colours;
    for (int position = 1; position <= 6; ++position)
        colours << GnomeCodeColour(code, position);
    return colours.join(QStringLiteral(", "));
}

QString DrawGnomeCode(Random& random, Clock& clock)
{
    QString code;
    for (int i = 0; i < 6; ++i) {
        const double r = random.Next();
        random.Reseed(static_cast<float>(r * clock.SecondsSinceMidnight()));
        code += QChar(u'0' + static_cast<int>(random.Next() * 6) + 1);
    }
    return code;
}

namespace story {

namespace {

void Spirit(Script& play)
{
    auto whisper = [&](const char* text) { play.says(Speaker::MysticalWhisper, QString::fromUtf8(text)); };
    auto me = [&](const char* text) { play.player(QString::fromUtf8(text)); };
    play.busy();
    play.says(Speaker::Narrator, QStringLiteral("You hear a mystical whisper in your mind."), 0);
    play.says(Speaker::MysticalWhisper, play.name() + QStringLiteral(",  I am the spirit of the garden gnomes."));
    if (!play.wait())
        return;
    static const char* const talk[8][2] = {
        {"Um...   What do you want?", "I present a gift to any traveller with a true heart."},
        {"Does that mean me?", "It does.   I shall give you a gift."},
        {"Gee,  thanks!", "But heed me.   Every gift of mine carries a dormant curse."},
        {"There's always a catch.", "Stop talking and listen."},
        {"Alright,  alright.", "Whoever is ever untrue to someone shall be imprisoned somewhere."},
        {"Where?", "The enchanted gift shall decide that when the time comes."},
        {"And if I don't have the gift any more?",
         "The magic still marks you.   Then you will merely have very,  very bad luck."},
        {"Fine,  whatever.   A free gift is a free gift.", "You now have your gift.   An invisibility cloak."},
    };
    for (int i = 0; i < 8; ++i) {
        me(talk[i][0]);
        whisper(talk[i][1]);
        if (i < 7 && !play.wait())
            return;
    }
    play.story()[Item::Cloak] = kCarried;
    play.done();
}

}  // namespace

void TalkToGnome(Script& play, int digit)
{
    GameState& g = play.story();
    if (g[Item::GnomeCode] == kCodeTold) {
        g.GnomeEntry += QChar(u'0' + digit);  // nothing is said: the gnomes just listen
        return;
    }
    play.player(QStringLiteral("I have a strange feeling that did something."));
    play.says(Speaker::Narrator, QStringLiteral("It did,  but it isn't significant yet."));
}

void CheckGnomeCode(Script& play)
{
    GameState& g = play.story();
    if (g.GnomeEntry.size() > 6)
        g.GnomeEntry = g.GnomeEntry.right(6);  // only the last six presses count
    if (g.GnomeEntry != g.GnomeCode || g[Item::GnomeCode] != kCodeTold)
        return;
    g[Item::GnomeCode] = kCodeSolved;
    g.GnomeEntry.clear();
    Spirit(play);
}

// The mirror speaks with the Scarecrow's voice once his head is in the tank
// and the tank is plugged in.
void TalkToMirror(Script& play)
{
    GameState& g = play.story();
    const QString hello = QStringLiteral("Hello Mirror.   Is there anyone in there?");
    if (g[Item::ExtensionCord] != kGone || g[Item::ScarecrowHead] != kGone) {
        play.player(hello);
        play.clear(1);
        return;
    }
    play.busy();
    play.player(hello);
    play.says(Speaker::Scarecrow, QStringLiteral("Oh, hello ") + play.name() + QStringLiteral(".   Those frogs sure gave me a beating hey?"));
    if (!play.wait())
        return;
    play.player(QStringLiteral("So,  are you going to tell me that thing now?"));
    play.says(Speaker::Scarecrow, QStringLiteral("Well,  you did what I asked.   You might want to write this down."));
    if (!play.wait())
        return;
    if (g[Item::GnomeCode] != kCodeTold) {
        g.GnomeCode = DrawGnomeCode(play.session().random, play.session().clock);
        g[Item::GnomeCode] = kCodeTold;
    }
    play.player(QString());
    play.says(Speaker::Scarecrow, GnomeCodeColours(g.GnomeCode));
    if (!play.wait())
        return;
    play.player(QStringLiteral("Thanks,  Scarecrow."));
    play.says(Speaker::Scarecrow, QStringLiteral("Oh no,  the pleasure's all yours."));
    play.done();
}

void UseOnMirror(Script& play)
{
    if (play.holding(Item::ExtensionCord)) {
        play.narrate(QStringLiteral("You plug the extension cord into the mirror and braintank."));
        play.story()[Item::ExtensionCord] = kGone;
    } else {
        play.refuse();
    }
    play.redraw();
}

void UseOnBrainTank(Script& play)
{
    if (play.holding(Item::ExtensionCord)) {
        play.narrate(QStringLiteral("You plug the extension cord into the mirror and braintank."));
        play.story()[Item::ExtensionCord] = kGone;
    } else if (play.holding(Item::ScarecrowHead)) {
        play.narrate(QStringLiteral("You toss the scarecrow's brain into the braintank."));
        play.story()[Item::ScarecrowHead] = kGone;
    } else {
        play.refuse();
    }
    play.redraw();
}

void TalkToBrainTank(Script& play, bool withHead)
{
    play.narrate(withHead ? QStringLiteral("He can't talk to you.   He's got no lungs.")
                          : QStringLiteral("What good's a brain tank without a brain."));
}

}  // namespace story

}  // namespace bramble
