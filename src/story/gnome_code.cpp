// The mirror room and the garden gnomes: the Scarecrow's head in its tank
// tells the secret code through the mirror, and six gnomes pressed in its
// order call up their spirit, who gives the invisibility cloak.

#include <QStringList>

#include "core/clock.h"
#include "core/random.h"
#include "story/script.h"
#include "story/story.h"

namespace bramble {

namespace {

// The lines of this scene, by where they are spoken.
struct TalkGnomes {
    Q_DECLARE_TR_FUNCTIONS(TalkGnomes)
};

}  // namespace

QString GnomeColour(int digit)
{
    // The Scarecrow tells the code as six of these in a row, joined by
    // commas, on one line; the hint book quotes it the same way.
    static const char* const names[] = {
        //: A garden gnome's colour, a word of the secret code told by the Scarecrow (and quoted in the hint book).
        QT_TRANSLATE_NOOP("TalkGnomes", "Red"),
        //: A garden gnome's colour, a word of the secret code.
        QT_TRANSLATE_NOOP("TalkGnomes", "Yellow"),
        //: A garden gnome's colour, a word of the secret code.
        QT_TRANSLATE_NOOP("TalkGnomes", "Green"),
        //: A garden gnome's colour, a word of the secret code.
        QT_TRANSLATE_NOOP("TalkGnomes", "Cyan"),
        //: A garden gnome's colour, a word of the secret code.
        QT_TRANSLATE_NOOP("TalkGnomes", "Blue"),
        //: A garden gnome's colour, a word of the secret code.
        QT_TRANSLATE_NOOP("TalkGnomes", "Magenta"),
    };
    return digit >= 1 && digit <= 6 ? TalkGnomes::tr(names[digit - 1]) : QString();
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
    play.busy();
    //: Pelwin, the narrator, on the upper line.
    play.says(Speaker::Narrator, TalkGnomes::tr("You hear a mystical whisper in your mind."), 0);
    //: The Mystical Whisper, the spirit of the garden gnomes. %1 is the player's name.
    play.says(Speaker::MysticalWhisper, TalkGnomes::tr("%1,  I am the spirit of the garden gnomes.").arg(play.name()));
    if (!play.wait())
        return;
    // The player asks, the spirit answers.
    static const char* const talk[8][2] = {
        //: The player, to the spirit of the garden gnomes.
        {QT_TRANSLATE_NOOP("TalkGnomes", "Um...   What do you want?"),
         //: The spirit of the garden gnomes, grand and mysterious, to the player.
         QT_TRANSLATE_NOOP("TalkGnomes", "I present a gift to any traveller with a true heart.")},
        //: The player.
        {QT_TRANSLATE_NOOP("TalkGnomes", "Does that mean me?"),
         //: The spirit of the garden gnomes.
         QT_TRANSLATE_NOOP("TalkGnomes", "It does.   I shall give you a gift.")},
        //: The player.
        {QT_TRANSLATE_NOOP("TalkGnomes", "Gee,  thanks!"),
         //: The spirit of the garden gnomes.
         QT_TRANSLATE_NOOP("TalkGnomes", "But heed me.   Every gift of mine carries a dormant curse.")},
        //: The player.
        {QT_TRANSLATE_NOOP("TalkGnomes", "There's always a catch."),
         //: The spirit of the garden gnomes.
         QT_TRANSLATE_NOOP("TalkGnomes", "Stop talking and listen.")},
        //: The player.
        {QT_TRANSLATE_NOOP("TalkGnomes", "Alright,  alright."),
         //: The spirit of the garden gnomes: the curse.
         QT_TRANSLATE_NOOP("TalkGnomes", "Whoever is ever untrue to someone shall be imprisoned somewhere.")},
        //: The player.
        {QT_TRANSLATE_NOOP("TalkGnomes", "Where?"),
         //: The spirit of the garden gnomes.
         QT_TRANSLATE_NOOP("TalkGnomes", "The enchanted gift shall decide that when the time comes.")},
        //: The player.
        {QT_TRANSLATE_NOOP("TalkGnomes", "And if I don't have the gift any more?"),
         //: The spirit of the garden gnomes.
         QT_TRANSLATE_NOOP("TalkGnomes", "The magic still marks you.   Then you will merely have very,  very bad luck.")},
        //: The player.
        {QT_TRANSLATE_NOOP("TalkGnomes", "Fine,  whatever.   A free gift is a free gift."),
         //: The spirit of the garden gnomes: the gift is the cloak.
         QT_TRANSLATE_NOOP("TalkGnomes", "You now have your gift.   An invisibility cloak.")},
    };
    for (int i = 0; i < 8; ++i) {
        play.player(TalkGnomes::tr(talk[i][0]));
        play.says(Speaker::MysticalWhisper, TalkGnomes::tr(talk[i][1]));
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
    //: The player.
    play.player(TalkGnomes::tr("I have a strange feeling that did something."));
    //: Pelwin, the narrator.
    play.says(Speaker::Narrator, TalkGnomes::tr("It did,  but it isn't significant yet."));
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
    //: The player, to the mirror.
    const QString hello = TalkGnomes::tr("Hello Mirror.   Is there anyone in there?");
    if (g[Item::ExtensionCord] != kGone || g[Item::ScarecrowHead] != kGone) {
        play.player(hello);
        play.clear(1);
        return;
    }
    play.busy();
    play.player(hello);
    //: The Scarecrow, speaking through the mirror. %1 is the player's name.
    play.says(Speaker::Scarecrow,
              TalkGnomes::tr("Oh, hello %1.   Those frogs sure gave me a beating hey?").arg(play.name()));
    if (!play.wait())
        return;
    //: The player.
    play.player(TalkGnomes::tr("So,  are you going to tell me that thing now?"));
    //: The Scarecrow.
    play.says(Speaker::Scarecrow, TalkGnomes::tr("Well,  you did what I asked.   You might want to write this down."));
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
    //: The player.
    play.player(TalkGnomes::tr("Thanks,  Scarecrow."));
    //: The Scarecrow.
    play.says(Speaker::Scarecrow, TalkGnomes::tr("Oh no,  the pleasure's all yours."));
    play.done();
}

void UseOnMirror(Script& play)
{
    if (play.holding(Item::ExtensionCord)) {
        //: Pelwin, the narrator.
        play.narrate(TalkGnomes::tr("You plug the extension cord into the mirror and braintank."));
        play.story()[Item::ExtensionCord] = kGone;
    } else {
        play.refuse();
    }
    play.redraw();
}

void UseOnBrainTank(Script& play)
{
    if (play.holding(Item::ExtensionCord)) {
        //: Pelwin, the narrator.
        play.narrate(TalkGnomes::tr("You plug the extension cord into the mirror and braintank."));
        play.story()[Item::ExtensionCord] = kGone;
    } else if (play.holding(Item::ScarecrowHead)) {
        //: Pelwin, the narrator.
        play.narrate(TalkGnomes::tr("You toss the scarecrow's brain into the braintank."));
        play.story()[Item::ScarecrowHead] = kGone;
    } else {
        play.refuse();
    }
    play.redraw();
}

void TalkToBrainTank(Script& play, bool withHead)
{
    if (withHead)
        //: Pelwin, the narrator: the Scarecrow's head is in the brain tank.
        play.narrate(TalkGnomes::tr("He can't talk to you.   He's got no lungs."));
    else
        //: Pelwin, the narrator: the brain tank is empty.
        play.narrate(TalkGnomes::tr("What good's a brain tank without a brain."));
}

}  // namespace story

}  // namespace bramble
