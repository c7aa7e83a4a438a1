// How props answer the four actions: each kind's row of the world data names
// its lines and its scenes, and the scenes are found here by those names.

#include "core/stage.h"
#include "interaction/actions.h"
#include "story/scene_player.h"
#include "story/story.h"
#include "world/catalogue.h"

namespace bramble {

namespace {

const KindData* rowOf(Kind kind) { return WorldCatalogue().kind(Index(kind)); }

// A line of the data, in the player's language (context: where it shows),
// or the scene it names.
void answer(Session& s, const PropAnswer& a, const char* context)
{
    if (!a.scene.isEmpty()) {
        if (auto scene = SceneNamed(a.scene))
            Play(s, std::move(scene));
        return;
    }
    if (a.text.isEmpty())
        return;
    const QString text = WorldText(context, a.text);
    if (a.speaker.isEmpty()) {
        NarratorLine(s.stage, text);
        return;
    }
    const Speaker who = SpeakerNamed(a.speaker).value_or(Speaker::Narrator);
    s.stage.ClearLine(0);
    s.stage.Say(1, text, who, Name(who, s.state), ColourOf(who));
}

bool sceneExists(const QString& name) { return StoryScripts().sceneNamed(name) >= 0; }

}  // namespace

void LookAtProp(Session& s, Kind kind)
{
    if (const KindData* row = rowOf(kind))
        answer(s, row->look, world_context::kPropLook);
}

void TakeProp(Session& s, Kind kind)
{
    if (const KindData* row = rowOf(kind))
        answer(s, row->take, world_context::kPropTake);
}

void InteractWithProp(Session& s, Kind kind)
{
    // Every Interact ends with the gnomes listening for their code, also
    // when nothing answered.
    const ScriptBook& book = StoryScripts();
    std::vector<int> scenes{book.sceneNamed(QString::fromLatin1(kEveryInteractEnds))};
    if (const KindData* row = rowOf(kind))
        if (const int scene = book.sceneNamed(row->interact); scene >= 0)
            scenes.push_back(scene);
    Play(s, std::make_unique<ScenePlayer>(book, std::move(scenes)));
}

void UseItemOnProp(Session& s, Kind kind)
{
    const KindData* row = rowOf(kind);
    if (!row)
        return;
    if (auto scene = SceneNamed(row->use))
        Play(s, std::move(scene));
    else
        RefuseUse(s);  // it takes nothing
}

const PropAnswers& StoryAnswers()
{
    static constexpr PropAnswers answers{LookAtProp, TakeProp, InteractWithProp, UseItemOnProp, sceneExists};
    return answers;
}

}  // namespace bramble
