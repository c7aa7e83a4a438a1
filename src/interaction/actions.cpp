#include "interaction/actions.h"

#include "core/game_state.h"
#include "core/random.h"
#include "core/stage.h"
#include "interaction/tile_looks.h"
#include "world/builder.h"

namespace bramble {

void LoadRoom(Context& ctx, int room)
{
    BuildWorld(ctx.state, ctx.random);
    ctx.stage.ShowRoom(ComputeRoomView(ctx.state, room));
}

void ChooseAction(Context& ctx, int index)
{
    if (index < 0 || index > 2)
        return;
    ctx.state.CurrentAction = static_cast<std::uint8_t>(index + 1);
    ctx.stage.SetPointer(ctx.state.CurrentAction);  // eye, open hand, pointing hand
}

void ChooseUse(Context& ctx)
{
    ctx.state.CurrentAction = kUse;
    const int item = ctx.state.SelectedItem;
    const bool carried = item >= 0 && item <= 15 && item != 13;
    ctx.stage.SetPointer(carried ? kPointerItem + item : kPointerArrow);
}

void ClickTile(Context& ctx, int /*cell*/, int /*half*/, int shownCode)
{
    if (!ctx.state.ContinueFlag)
        return;  // a conversation is waiting for its continue click
    switch (ctx.state.CurrentAction) {
    case kLook: LookAtTile(ctx.stage, shownCode); break;
    case kTake: NarratorLine(ctx.stage, QStringLiteral("You can't take that.")); break;
    case kInteract: NarratorLine(ctx.stage, QStringLiteral("You can't interact with that.")); break;
    case kUse: NarratorLine(ctx.stage, QStringLiteral("You can't use those together.")); break;
    default: break;
    }
}

void ClickProp(Context& ctx, int /*image*/, int kind)
{
    if (!ctx.state.ContinueFlag || kind <= 0)
        return;
    // Look, Take, Interact and Use on props are the story's own scripts; until
    // they are written a prop answers nothing.
}

}  // namespace bramble
