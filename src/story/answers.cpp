// How props answer the four actions: each kind's row of the world data names
// its lines and its scenes, and the scenes are found here by those names.

#include "story/script.h"
#include "story/story.h"
#include "world/catalogue.h"

namespace bramble {

namespace {

using namespace story;

struct NamedScene {
    const char* name;
    void (*play)(Script&);
};

// Every scene the world data may name.
constexpr NamedScene kScenes[] = {
    {"TalkToToilet", TalkToToilet},
    {"TalkToHaystack", TalkToHaystack},
    {"UseOnHaystack", UseOnHaystack},
    {"TalkToBeanstalk", TalkToBeanstalk},
    {"TalkToPortholeToilet", TalkToPortholeToilet},
    {"UseOnPortholeToilet", UseOnPortholeToilet},
    {"TalkToFirstAidBox", TalkToFirstAidBox},
    {"UseOnFirstAidBox", UseOnFirstAidBox},
    {"TakeFirstAidBox", TakeFirstAidBox},
    {"PressRedGnome", [](Script& p) { TalkToGnome(p, 1); }},
    {"PressYellowGnome", [](Script& p) { TalkToGnome(p, 2); }},
    {"PressGreenGnome", [](Script& p) { TalkToGnome(p, 3); }},
    {"PressCyanGnome", [](Script& p) { TalkToGnome(p, 4); }},
    {"PressBlueGnome", [](Script& p) { TalkToGnome(p, 5); }},
    {"PressMagentaGnome", [](Script& p) { TalkToGnome(p, 6); }},
    {"TalkToMirror", TalkToMirror},
    {"UseOnMirror", UseOnMirror},
    {"TalkToBrainTank", [](Script& p) { TalkToBrainTank(p, false); }},
    {"TalkToBrainTankWithHead", [](Script& p) { TalkToBrainTank(p, true); }},
    {"UseOnBrainTank", UseOnBrainTank},
    {"TalkToFridge", TalkToFridge},
    {"TalkToMonster", TalkToMonster},
    {"UseOnMonster", UseOnMonster},
    {"TalkToFridgeLight", TalkToFridgeLight},
    {"TalkToMonkey", TalkToMonkey},
    {"UseOnMonkey", UseOnMonkey},
    {"LookAtPump", LookAtPump},
    {"TalkToPump", TalkToPump},
    {"TakePump", TakePump},
    {"TalkToFrog", TalkToFrog},
    {"TalkToIdol", TalkToIdol},
    {"TakeIdol", TakeIdol},
    {"TalkToEmptyStand", TalkToEmptyStand},
    {"TalkToScarecrow", TalkToScarecrow},
    {"UseOnScarecrow", UseOnScarecrow},
    {"TalkToScarecrowInPieces", [](Script& p) { TalkToScarecrowInPieces(p, false); }},
    {"TalkToHeadlessScarecrow", [](Script& p) { TalkToScarecrowInPieces(p, true); }},
    {"TakeScarecrowsHead", TakeScarecrowsHead},
    {"TalkToTinmanWithFunnel", [](Script& p) { TalkToTinman(p, false); }},
    {"TalkToTinmanWithoutFunnel", [](Script& p) { TalkToTinman(p, true); }},
    {"UseOnTinman", UseOnTinman},
    {"TalkToChicken", TalkToChicken},
    {"TalkToPlainEgg", TalkToPlainEgg},
    {"TakePlainEgg", TakePlainEgg},
    {"TalkToEmptyBasket", [](Script& p) { TalkToBasket(p, false); }},
    {"TalkToBasketWithEgg", [](Script& p) { TalkToBasket(p, true); }},
    {"UseOnEmptyBasket", UseOnEmptyBasket},
    {"TalkToGoose", TalkToGoose},
    {"TakeGoose", TakeGoose},
    {"TalkToSpeckledEgg", TalkToSpeckledEgg},
    {"TakeSpeckledEgg", TakeSpeckledEgg},
    {"TalkToOven", [](Script& p) { TalkToOven(p, false); }},
    {"TalkToOvenWithFunnel", [](Script& p) { TalkToOven(p, true); }},
    {"UseOnOven", UseOnOven},
    {"UseOnOvenWithFunnel", UseOnOvenWithFunnel},
    {"TalkToLeprechaun", TalkToLeprechaun},
    {"UseOnLeprechaun", UseOnLeprechaun},
    {"TakeLeprechaun", TakeLeprechaun},
};

void (*sceneNamed(const QString& name))(Script&)
{
    for (const NamedScene& scene : kScenes)
        if (name == QLatin1String(scene.name))
            return scene.play;
    return nullptr;
}

const KindData* rowOf(Kind kind) { return WorldCatalogue().kind(Index(kind)); }

// A line of the data, in the player's language (context: where it shows),
// or the scene it names.
void answer(Script& play, const PropAnswer& a, const char* context)
{
    if (!a.scene.isEmpty()) {
        if (auto scene = sceneNamed(a.scene))
            scene(play);
        return;
    }
    if (a.text.isEmpty())
        return;
    const QString text = WorldText(context, a.text);
    if (a.speaker.isEmpty()) {
        play.narrate(text);
        return;
    }
    play.clear(0);
    play.says(SpeakerNamed(a.speaker).value_or(Speaker::Narrator), text);
}

bool sceneExists(const QString& name) { return sceneNamed(name) != nullptr; }

}  // namespace

void LookAtProp(Session& s, Kind kind)
{
    if (const KindData* row = rowOf(kind)) {
        Script look(s);
        answer(look, row->look, world_context::kPropLook);
    }
}

void TakeProp(Session& s, Kind kind)
{
    if (const KindData* row = rowOf(kind)) {
        Script take(s);
        answer(take, row->take, world_context::kPropTake);
    }
}

void InteractWithProp(Session& s, Kind kind)
{
    Script play(s);
    if (const KindData* row = rowOf(kind))
        if (auto scene = sceneNamed(row->interact))
            scene(play);
    // Every Interact ends with the gnomes listening for their code, also
    // when nothing answered.
    if (play.playing())
        CheckGnomeCode(play);
}

void UseItemOnProp(Session& s, Kind kind)
{
    const KindData* row = rowOf(kind);
    if (!row)
        return;
    Script play(s);
    if (auto scene = sceneNamed(row->use))
        scene(play);
    else
        play.refuse();  // it takes nothing
}

const PropAnswers& StoryAnswers()
{
    static constexpr PropAnswers answers{LookAtProp, TakeProp, InteractWithProp, UseItemOnProp, sceneExists};
    return answers;
}

}  // namespace bramble
