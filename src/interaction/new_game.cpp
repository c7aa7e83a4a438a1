#include "interaction/new_game.h"

#include "core/game_state.h"
#include "interaction/saving.h"

namespace bramble {

NewGameAnswer CheckNewGame(const QString& typedName, bool male, bool female)
{
    NewGameAnswer a;
    a.name = typedName.trimmed();
    if (a.name.isEmpty()) {
        a.notices.append({QStringLiteral("Surely you have a name."), QStringLiteral("No Name?")});
        return a;
    }
    // The save file is named after the player; better to hear it now than
    // at the first save, which could never be made.
    if (SaveFileName(a.name).isEmpty()) {
        a.notices.append({QStringLiteral("I'll never fit all that on your save file, precious.   "
                                         "A shorter name, or none at all."),
                          QStringLiteral("Too Long!")});
        return a;
    }
    if (a.name.toLower() == QLatin1String("pelwin"))
        a.notices.append({QStringLiteral("What a coincidence,  that's my name."), QStringLiteral("That's Mine!")});
    if (male) {
        a.gender = 1;
    } else if (female) {
        a.gender = 0;
    } else {
        a.notices.append({QStringLiteral("Tell me your gender, precious."), QStringLiteral("Not Pleased")});
        return a;
    }
    a.accepted = true;
    return a;
}

void StartNewGame(GameState& g, const NewGameAnswer& answer)
{
    if (!answer.accepted)
        return;
    g.PlayerName = answer.name;
    g.PlayerGender = static_cast<std::uint8_t>(answer.gender == 1 ? 1 : 0);
}

}  // namespace bramble
