#include "interaction/new_game.h"

#include <QCoreApplication>

#include "core/game_state.h"
#include "interaction/saving.h"

namespace bramble {

NewGameAnswer CheckNewGame(const QString& typedName, bool male, bool female)
{
    NewGameAnswer a;
    a.name = typedName.trimmed();
    if (a.name.isEmpty()) {
        a.notices.append({
            //: A message box of the New Game dialog, Pelwin teasing: no name was typed.
            QCoreApplication::translate("NewGameNotices", "Surely you have a name."),
            //: The title of that message box.
            QCoreApplication::translate("NewGameNotices", "No Name?")});
        return a;
    }
    // The save file is named after the player; better to hear it now than
    // at the first save, which could never be made.
    if (SaveFileName(a.name).isEmpty()) {
        a.notices.append({
            //: A message box of the New Game dialog, Pelwin teasing: the name is too long for a save file's name.
            QCoreApplication::translate("NewGameNotices", "I'll never fit all that on your save file, precious.   "
                                                          "A shorter name, or none at all."),
            //: The title of that message box.
            QCoreApplication::translate("NewGameNotices", "Too Long!")});
        return a;
    }
    if (a.name.toLower() == QLatin1String("pelwin"))
        a.notices.append({
            //: A message box of the New Game dialog: the player typed Pelwin, the narrator's own name.
            QCoreApplication::translate("NewGameNotices", "What a coincidence,  that's my name."),
            //: The title of that message box.
            QCoreApplication::translate("NewGameNotices", "That's Mine!")});
    if (male) {
        a.gender = 1;
    } else if (female) {
        a.gender = 0;
    } else {
        a.notices.append({
            //: A message box of the New Game dialog, Pelwin teasing: neither male nor female was chosen.
            QCoreApplication::translate("NewGameNotices", "Tell me your gender, precious."),
            //: The title of that message box.
            QCoreApplication::translate("NewGameNotices", "Not Pleased")});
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
