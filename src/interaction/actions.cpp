/*
 * Turns the side bar's action buttons and the player's clicks on floor tiles and props into
 * pointer changes, narrator lines and the story's answers. ChooseAction and ChooseUse store the
 * current action in the state and then set the pointer from it. ClickTile and ClickProp read that
 * stored action to pick a response. Both drop clicks while ContinueFlag is clear or a scene plays.
 */
#include "interaction/actions.h"

#include <QCoreApplication>

#include "core/game_state.h"
#include "core/stage.h"
#include "interaction/cues.h"
#include "interaction/tile_looks.h"
#include "interaction/answers.h"

namespace bramble {

Pointer PointerFor(int action)
{
    switch (action) {
    case kLook: return {Pointer::Eye};
    case kTake: return {Pointer::OpenHand};
    case kInteract: return {Pointer::PointingHand};
    default: return {Pointer::Arrow};
    }
}

Pointer ActionPointer(const GameState& g)
{
    // Use shows the selected item only when it really is an item. Use with nothing selected falls
    // to PointerFor's default and shows the arrow, as any unknown action does.
    return g.CurrentAction == kUse && IsItem(g.SelectedItem) ? Pointer::ForItem(g.SelectedItem) : PointerFor(g.CurrentAction);
}

void ChooseAction(Session& s, int index)
{
    // Indexes outside 0..2 are ignored before any sound plays. The stored action is one more than
    // the index, so button 2 stores 3.
    if (index < 0 || index > 2)
        return;
    PlaySound(s, cue::kClick);
    s.state.CurrentAction = static_cast<std::uint8_t>(index + 1);
    s.stage.SetPointer(PointerFor(s.state.CurrentAction));
}

void ChooseUse(Session& s)
{
    PlaySound(s, cue::kClick);
    s.state.CurrentAction = kUse;
    s.stage.SetPointer(ActionPointer(s.state));
}

void RefuseUse(Session& s)
{
    PlaySound(s, cue::kWrongUse);
    //: Pelwin, the narrator, to an item used on something it does nothing for.
    NarratorLine(s.stage, QCoreApplication::translate("TalkActions", "You can't use those together."));
}

void ClickTile(Session& s, int cell, int half)
{
    // Out-of-range cells are dropped here, together with clicks during a wait or a scene, so
    // tileCode only ever sees cells 0..99.
    if (!s.state.ContinueFlag || ScenePlaying(s) || cell < 0 || cell >= 100)
        return;  // a conversation is waiting for its continue click
    switch (s.state.CurrentAction) {
    case kLook: LookAtTile(s.stage, s.shown.tileCode(cell, half)); break;
    case kTake:
        //: Pelwin, the narrator, to Take on the floor or a wall.
        NarratorLine(s.stage, QCoreApplication::translate("TalkActions", "You can't take that."));
        break;
    case kInteract:
        //: Pelwin, the narrator, to Interact on the floor or a wall.
        NarratorLine(s.stage, QCoreApplication::translate("TalkActions", "You can't interact with that."));
        break;
    case kUse: RefuseUse(s); break;
    default: break;
    }
}

void ClickProp(Session& s, int image)
{
    if (!s.state.ContinueFlag || ScenePlaying(s))
        return;
    const Kind kind = KindOf(s.shown.kindOf(image));
    // The kind is looked up once and captured by value. The action is read from the state when the
    // callback runs.
    PlayAnswer(s, [&s, kind] {
        switch (s.state.CurrentAction) {
        case kLook: s.answers.look(s, kind); break;
        case kTake: s.answers.take(s, kind); break;
        case kInteract: s.answers.interact(s, kind); break;
        case kUse: s.answers.use(s, kind); break;
        default: break;
        }
    });
}

}  // namespace bramble
