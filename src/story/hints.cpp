// The hint book: what the player should be doing next, and the story so far,
// both read off the story's bytes. Pelwin writes every word of it, and he
// never gives away more than the next step.

#include "story/hints.h"

#include <QCoreApplication>
#include <cstring>

#include "story/story.h"

namespace bramble {

namespace {

using Is = bool (*)(const StoryState&);

bool found(const StoryState& s, Item item) { return s[item] != kNotFound; }
bool gone(const StoryState& s, Item item) { return s[item] == kGone; }
// The road across the swamp runs once the pump monkey pedals again: the
// road's end, with the Scarecrow and the Tinman, lies beyond it.
bool roadOpen(const StoryState& s) { return gone(s, Item::BikeChain); }
// Back in the bathroom with the beanstalk grown: only the ending gets there.
bool ended(const StoryState& s)
{
    return found(s, Item::Needle) && gone(s, Item::Beans) && s.CurrentRoom == Index(Room::Bathroom);
}

// A goal is open while it can be done and wants doing. The rows stand in
// story order; the first open one is the player's goal. A hint with "%1"
// names the Scarecrow's colours there.
//
// The words are marked for translation here and translated where they are
// shown, so that a language chosen while the game runs reaches the book at
// once. Goals are in the context HintBookGoal, hints in HintBookHint: both
// are Pelwin's words on the hint book's page under "What now?", and the
// play tool's `goal` and `hint` lines.
struct GoalRow {
    const char* id;  // never translated: the play tool prints it
    Is open;
    const char* text;
    std::array<const char*, 3> hints;
    // Done in the sauna and the meadow it floods. While the sauna is lit,
    // the water shuts the player in there, and no other goal can be done.
    bool flooded = false;
};

// Spaced as the talk box has always spaced Pelwin: two blanks after a
// comma, three after a sentence.
const GoalRow kGoals[] = {
    {"leave-the-bathroom", [](const StoryState& s) { return !found(s, Item::Needle); },
     //: The first goal: the player wakes up locked in their own bathroom. Pelwin, the narrator, says every goal
     //: and hint to the player, in the hint book under "What now?". Keep his two blanks after a comma and three
     //: after a sentence.
     QT_TRANSLATE_NOOP("HintBookGoal", "Get out of the bathroom."),
     {//: Hint 1 of 3 (a nudge) for "Get out of the bathroom.": the only way out is down the toilet. Each hint gives
      //: away a little more than the one before; the third is the answer.
      QT_TRANSLATE_NOOP("HintBookHint", "The door's locked,  and you're no good at windows.   A bathroom has one "
                                        "other way out,  if you're not fussy."),
      //: Hint 2 of 3 (a pointer) for "Get out of the bathroom.".
      QT_TRANSLATE_NOOP("HintBookHint", "Have a good look at the toilet.   Then have a closer one."),
      //: Hint 3 of 3 (the answer) for "Get out of the bathroom.". "Interact" is the action button of that name:
      //: keep the button's word recognisable.
      QT_TRANSLATE_NOOP("HintBookHint", "Interact with the toilet,  and keep clicking on until you land somewhere "
                                        "soft.")}},
    {"search-the-first-aid-box",
     [](const StoryState& s) { return found(s, Item::Needle) && !found(s, Item::Matches); },
     //: Goal: take the first-aid box, which holds matches, a thermometer and a banana.
     QT_TRANSLATE_NOOP("HintBookGoal", "Find something useful lying about."),
     {//: Hint 1 of 3 (a nudge) for "Find something useful lying about.".
      QT_TRANSLATE_NOOP("HintBookHint", "Nobody should wander a strange land without a first-aid box.   Luckily,  "
                                        "somebody left one out."),
      //: Hint 2 of 3 for "Find something useful lying about.". The little green fellow is the leprechaun; up-right
      //: and down-right are the room's ways out, named as the exits' arrows are.
      QT_TRANSLATE_NOOP("HintBookHint", "Go up-right twice from the haystack,  to where a little green fellow hops "
                                        "about,  then try down-right."),
      //: Hint 3 of 3 (the answer) for "Find something useful lying about.". "Take" is the action button.
      QT_TRANSLATE_NOOP("HintBookHint", "Take the first-aid box,  up-right twice from the haystack and then "
                                        "down-right.")}},
    {"give-away-the-banana", [](const StoryState& s) { return s.carries(Item::Banana); },
     //: Goal: give the banana to the fridge monkey, who swaps it for his bike chain.
     QT_TRANSLATE_NOOP("HintBookGoal", "Find someone who'd do anything for a banana."),
     {//: Hint 1 of 3 (a nudge) for "Find someone who'd do anything for a banana.": the monkey lives in a fridge.
      QT_TRANSLATE_NOOP("HintBookHint", "Who loves bananas?   Somebody hairy,  who likes to keep his food cold."),
      //: Hint 2 of 3 for "Find someone who'd do anything for a banana.".
      QT_TRANSLATE_NOOP("HintBookHint", "Keep going up-right from the haystack until you reach a kitchen.   Its "
                                        "fridge is roomier than it looks."),
      //: Hint 3 of 3 (the answer) for "Find someone who'd do anything for a banana.". Interact and Use are the
      //: action buttons.
      QT_TRANSLATE_NOOP("HintBookHint", "In the kitchen,  up-right five times from the haystack,  Interact with the "
                                        "fridge to step in,  then Use the banana on the monkey.")}},
    {"give-away-the-bike-chain", [](const StoryState& s) { return s.carries(Item::BikeChain); },
     //: Goal: give the bike chain to the pump monkey, whose bike drives the swamp's pump.
     QT_TRANSLATE_NOOP("HintBookGoal", "Find a bike with no chain."),
     {//: Hint 1 of 3 (a nudge) for "Find a bike with no chain.".
      QT_TRANSLATE_NOOP("HintBookHint", "The fridge monkey has a brother,  and his bike isn't going anywhere."),
      //: Hint 2 of 3 for "Find a bike with no chain.".
      QT_TRANSLATE_NOOP("HintBookHint", "Up-left of the leprechaun's meadow,  a pump isn't pumping,  and its swamp "
                                        "is very short of water."),
      //: Hint 3 of 3 (the answer) for "Find a bike with no chain.".
      QT_TRANSLATE_NOOP("HintBookHint", "Go up-right twice from the haystack,  then up-left,  and Use the bike chain "
                                        "on the monkey by the pump.")}},
    {"find-something-shiny",
     [](const StoryState& s) { return roadOpen(s) && !found(s, Item::Idol) && !s.ScarecrowTorn; },
     //: Goal: the Scarecrow at the end of the rainbow road wants the frogs' idol. "him" is the Scarecrow.
     QT_TRANSLATE_NOOP("HintBookGoal", "Somebody at the end of the new road wants something.   Get it for him."),
     {//: Hint 1 of 3 (a nudge) for "Somebody at the end of the new road wants something.".
      QT_TRANSLATE_NOOP("HintBookHint", "With the water back,  a road runs across the swamp,  up-right of the pump "
                                        "swamp.   Walk it to the end and ask."),
      //: Hint 2 of 3 for "Somebody at the end of the new road wants something.".
      QT_TRANSLATE_NOOP("HintBookHint", "The Scarecrow at the road's end wants something shiny.   The frogs,  "
                                        "up-right of the leprechaun's meadow,  have something shiny,  and all they "
                                        "ever do is sing at it."),
      //: Hint 3 of 3 (the answer) for "Somebody at the end of the new road wants something.".
      QT_TRANSLATE_NOOP("HintBookHint", "Take the frogs' idol,  up-right three times from the haystack.")}},
    {"give-away-the-idol", [](const StoryState& s) { return roadOpen(s) && s.carries(Item::Idol); },
     //: Goal: give the frogs' idol to the Scarecrow.
     QT_TRANSLATE_NOOP("HintBookGoal", "Take the idol to someone who'd like it."),
     {//: Hint 1 of 3 (a nudge) for "Take the idol to someone who'd like it.".
      QT_TRANSLATE_NOOP("HintBookHint", "Somebody at the end of the new road likes shiny things."),
      //: Hint 2 of 3 for "Take the idol to someone who'd like it.".
      QT_TRANSLATE_NOOP("HintBookHint", "The road across the swamp leads to the Scarecrow."),
      //: Hint 3 of 3 (the answer) for "Take the idol to someone who'd like it.".
      QT_TRANSLATE_NOOP("HintBookHint", "From the frog meadow go up-left twice,  to the road's end,  and Use the "
                                        "frogs' idol on the Scarecrow.")}},
    {"take-the-scarecrows-head",
     [](const StoryState& s) { return s.ScarecrowTorn && !found(s, Item::ScarecrowHead); },
     //: Goal: the frogs tore the Scarecrow to pieces; take his head.
     QT_TRANSLATE_NOOP("HintBookGoal", "Pick up the pieces."),
     {//: Hint 1 of 3 (a nudge) for "Pick up the pieces.".
      QT_TRANSLATE_NOOP("HintBookHint", "The Scarecrow's in no state to tell you anything.   Not all of him,  anyway."),
      //: Hint 2 of 3 for "Pick up the pieces.".
      QT_TRANSLATE_NOOP("HintBookHint", "The best bit of a scarecrow is his head.   That's where he keeps his brain."),
      //: Hint 3 of 3 (the answer) for "Pick up the pieces.". "the scarecrow in pieces" is the prop's label.
      QT_TRANSLATE_NOOP("HintBookHint", "Take the scarecrow in pieces at the road's end,  and you'll come away with "
                                        "his head.")}},
    {"wire-up-the-head",
     [](const StoryState& s) {
         return found(s, Item::ScarecrowHead) && (s.carries(Item::ScarecrowHead) || s.carries(Item::ExtensionCord));
     },
     //: Goal: put the Scarecrow's head in the brain tank and plug the extension cord into the mirror.
     QT_TRANSLATE_NOOP("HintBookGoal", "Give the Scarecrow's brain somewhere to think."),
     {//: Hint 1 of 3 (a nudge) for "Give the Scarecrow's brain somewhere to think.".
      QT_TRANSLATE_NOOP("HintBookHint", "A brain needs a tank,  and a tank needs power.   The house has both,  if "
                                        "you look past the kitchen."),
      //: Hint 2 of 3 for "Give the Scarecrow's brain somewhere to think.".
      QT_TRANSLATE_NOOP("HintBookHint", "The room up-left of the kitchen has a brain tank and a mirror,  and your "
                                        "extension cord will reach them."),
      //: Hint 3 of 3 (the answer) for "Give the Scarecrow's brain somewhere to think.".
      QT_TRANSLATE_NOOP("HintBookHint", "In the room up-left of the kitchen,  Use the scarecrow's head on the brain "
                                        "tank,  and the extension cord on the mirror.")}},
    {"talk-to-the-mirror",
     [](const StoryState& s) {
         return gone(s, Item::ScarecrowHead) && gone(s, Item::ExtensionCord) && s[Item::GnomeCode] == kCodeUntold;
     },
     //: Goal: the Scarecrow's head speaks through the mirror and tells the gnomes' code.
     QT_TRANSLATE_NOOP("HintBookGoal", "Find out who's at home in the mirror."),
     {//: Hint 1 of 3 (a nudge) for "Find out who's at home in the mirror.".
      QT_TRANSLATE_NOOP("HintBookHint", "The Scarecrow's brain has a tank and a power cord now.   Surely it has "
                                        "something to say."),
      //: Hint 2 of 3 for "Find out who's at home in the mirror.".
      QT_TRANSLATE_NOOP("HintBookHint", "The mirror is wired to the tank.   Try talking to it."),
      //: Hint 3 of 3 (the answer) for "Find out who's at home in the mirror.".
      QT_TRANSLATE_NOOP("HintBookHint", "Interact with the mirror,  and write down what the Scarecrow tells you.")}},
    {"enter-the-gnome-code",
     [](const StoryState& s) { return s[Item::GnomeCode] == kCodeTold && !found(s, Item::Cloak); },
     //: Goal: press the six garden gnomes in the order of the colours the Scarecrow told.
     QT_TRANSLATE_NOOP("HintBookGoal", "Tell the Scarecrow's colours to the right people."),
     {//: Hint 1 of 3 (a nudge) for "Tell the Scarecrow's colours to the right people.": the little men are the gnomes.
      QT_TRANSLATE_NOOP("HintBookHint", "Six colours.   Now,  where have you seen six little men in pointy hats?"),
      //: Hint 2 of 3 for "Tell the Scarecrow's colours to the right people.".
      QT_TRANSLATE_NOOP("HintBookHint", "In the gnome garden,  up-right of the haystack,  Interact with the gnomes "
                                        "in the Scarecrow's order.   Only the last six you touch count."),
      //: Hint 3 of 3 (the answer) for "Tell the Scarecrow's colours to the right people.". %1 is the Scarecrow's
      //: six colours as he said them, joined by commas ("Magenta, Red, Blue, Yellow, Cyan, Green").
      QT_TRANSLATE_NOOP("HintBookHint", "In the gnome garden,  Interact with the gnomes in this order.   %1.")}},
    {"get-a-heart",
     [](const StoryState& s) { return roadOpen(s) && s.carries(Item::Thermometer) && !found(s, Item::Heart); },
     //: Goal: the Tinman wants a heart; the kitchen monster coughs one up when the thermometer is used on it.
     QT_TRANSLATE_NOOP("HintBookGoal", "Find a heart for the Tinman."),
     {//: Hint 1 of 3 (a nudge) for "Find a heart for the Tinman.".
      QT_TRANSLATE_NOOP("HintBookHint", "Somebody in the house has a heart and never uses it.   Something from the "
                                        "first-aid box will get it out."),
      //: Hint 2 of 3 for "Find a heart for the Tinman.".
      QT_TRANSLATE_NOOP("HintBookHint", "The monster in the kitchen is due a check-up."),
      //: Hint 3 of 3 (the answer) for "Find a heart for the Tinman.". Yes, rectal.
      QT_TRANSLATE_NOOP("HintBookHint", "Use the rectal thermometer on the monster in the kitchen.   Sorry.")}},
    {"give-away-the-heart", [](const StoryState& s) { return roadOpen(s) && s.carries(Item::Heart); },
     //: Goal: give the monster's heart to the Tinman ("more or less": it was never his).
     QT_TRANSLATE_NOOP("HintBookGoal", "Give the heart to its rightful owner.   More or less."),
     {//: Hint 1 of 3 (a nudge) for "Give the heart to its rightful owner.".
      QT_TRANSLATE_NOOP("HintBookHint", "Who do you know that's lost a heart?"),
      //: Hint 2 of 3 for "Give the heart to its rightful owner.".
      QT_TRANSLATE_NOOP("HintBookHint", "The Tinman,  at the road's end."),
      //: Hint 3 of 3 (the answer) for "Give the heart to its rightful owner.".
      QT_TRANSLATE_NOOP("HintBookHint", "Use the heart on the Tinman at the road's end.")}},
    {"heat-the-sauna",
     [](const StoryState& s) {
         return found(s, Item::Funnel) && (!found(s, Item::PlainEgg) || s.carries(Item::GooseEgg));
     },
     //: Goal: put the Tinman's funnel in the sauna oven and light it with the matches.
     QT_TRANSLATE_NOOP("HintBookGoal", "Get the sauna going."),
     {//: Hint 1 of 3 (a nudge) for "Get the sauna going.".
      QT_TRANSLATE_NOOP("HintBookHint", "A funnel is for pouring water where it's wanted,  and a cold oven wants "
                                        "steam."),
      //: Hint 2 of 3 for "Get the sauna going.".
      QT_TRANSLATE_NOOP("HintBookHint", "The sauna's oven has a hole just the size of a funnel.   After that,  it "
                                        "needs a light."),
      //: Hint 3 of 3 (the answer) for "Get the sauna going.".
      QT_TRANSLATE_NOOP("HintBookHint", "In the sauna,  down-right from the front of the house and up-right again,  "
                                        "Use the funnel on the sauna oven,  then the matches.")}},
    {"take-the-plain-egg", [](const StoryState& s) { return s.SaunaLit && !found(s, Item::PlainEgg); },
     //: Goal: the sauna's steam flooded the nest meadow; the chicken fled and left her plain egg.
     QT_TRANSLATE_NOOP("HintBookGoal", "See what the flood has left behind."),
     {//: Hint 1 of 3 (a nudge) for "See what the flood has left behind.".
      QT_TRANSLATE_NOOP("HintBookHint", "All that steam had to go somewhere.   Have a look at the meadow below the "
                                        "sauna."),
      //: Hint 2 of 3 for "See what the flood has left behind.".
      QT_TRANSLATE_NOOP("HintBookHint", "The chicken's nest is under water,  and she's left her egg behind."),
      //: Hint 3 of 3 (the answer) for "See what the flood has left behind.".
      QT_TRANSLATE_NOOP("HintBookHint", "Take the plain egg in the flooded meadow,  up-left and then down-left from "
                                        "the sauna.")},
     true},
    {"take-the-speckled-egg",
     [](const StoryState& s) { return found(s, Item::PlainEgg) && !found(s, Item::GooseEgg); },
     //: Goal: the speckled egg in the fridge goes in the empty basket where the chicken's egg was.
     QT_TRANSLATE_NOOP("HintBookGoal", "Find an egg for the empty basket."),
     {//: Hint 1 of 3 (a nudge) for "Find an egg for the empty basket.".
      QT_TRANSLATE_NOOP("HintBookHint", "That basket looks lonely.   You've seen an egg lying about that nobody's "
                                        "sitting on."),
      //: Hint 2 of 3 for "Find an egg for the empty basket.".
      QT_TRANSLATE_NOOP("HintBookHint", "There's a speckled egg somewhere cold.   Inside the kitchen's fridge,  say."),
      //: Hint 3 of 3 (the answer) for "Find an egg for the empty basket.".
      QT_TRANSLATE_NOOP("HintBookHint", "Step into the fridge in the kitchen again,  and Take the speckled egg.")}},
    {"fill-the-basket",
     [](const StoryState& s) { return s.SaunaLit && found(s, Item::PlainEgg) && s.carries(Item::GooseEgg); },
     //: Goal: put the speckled egg (a goose egg) in the empty basket while the meadow is warm and flooded.
     QT_TRANSLATE_NOOP("HintBookGoal", "Fill the empty basket."),
     {//: Hint 1 of 3 (a nudge) for "Fill the empty basket.".
      QT_TRANSLATE_NOOP("HintBookHint", "An empty basket in a warm,  steamy meadow.   What a place for an egg to "
                                        "grow up in."),
      //: Hint 2 of 3 for "Fill the empty basket.". The speckled egg is a goose egg.
      QT_TRANSLATE_NOOP("HintBookHint", "Not the plain egg.   The speckled one."),
      //: Hint 3 of 3 (the answer) for "Fill the empty basket.".
      QT_TRANSLATE_NOOP("HintBookHint", "Use the speckled egg on the empty basket in the flooded meadow.")},
     true},
    {"cool-the-sauna",
     [](const StoryState& s) { return s.SaunaLit && found(s, Item::PlainEgg) && !s.carries(Item::GooseEgg); },
     //: Goal: put the sauna out, so the flood goes down.
     QT_TRANSLATE_NOOP("HintBookGoal", "Let the meadows dry out."),
     {//: Hint 1 of 3 (a nudge) for "Let the meadows dry out.".
      QT_TRANSLATE_NOOP("HintBookHint", "While the sauna burns,  the meadows stay under water,  and some things "
                                        "won't happen in the steam.   Time to let it out."),
      //: Hint 2 of 3 for "Let the meadows dry out.": doing what lit it again puts it out.
      QT_TRANSLATE_NOOP("HintBookHint", "Put the funnel back in the sauna oven and light it again,  and out it goes.   "
                                        "Don't ask me how."),
      //: Hint 3 of 3 (the answer) for "Let the meadows dry out.".
      QT_TRANSLATE_NOOP("HintBookHint", "Inside the sauna,  up-right twice from the nest meadow,  Use the funnel on "
                                        "the sauna oven,  then the matches.")},
     true},
    {"take-the-goose",
     [](const StoryState& s) {
         return gone(s, Item::GooseEgg) && found(s, Item::PlainEgg) && !found(s, Item::GoldenEgg);
     },
     //: Goal: the egg in the basket hatched a goose, who lays the golden egg when taken.
     QT_TRANSLATE_NOOP("HintBookGoal", "See what's hatched."),
     {//: Hint 1 of 3 (a nudge) for "See what's hatched.".
      QT_TRANSLATE_NOOP("HintBookHint", "The water's gone down,  and something in the nest meadow has been busy."),
      //: Hint 2 of 3 for "See what's hatched.".
      QT_TRANSLATE_NOOP("HintBookHint", "That's a goose in the basket now,  and geese lay eggs.   Some lay better "
                                        "eggs than others."),
      //: Hint 3 of 3 (the answer) for "See what's hatched.".
      QT_TRANSLATE_NOOP("HintBookHint", "Take the goose where the chicken used to be,  up-left and then down-left "
                                        "from the sauna.")}},
    {"catch-the-leprechaun", [](const StoryState& s) { return s.carries(Item::Cloak) && !s.LeprechaunCaught; },
     //: Goal: catch the leprechaun with the invisibility cloak the gnomes' spirit gave.
     QT_TRANSLATE_NOOP("HintBookGoal", "Catch the leprechaun."),
     {//: Hint 1 of 3 (a nudge) for "Catch the leprechaun.".
      QT_TRANSLATE_NOOP("HintBookHint", "He's far too quick for you while he can see you coming."),
      //: Hint 2 of 3 for "Catch the leprechaun.".
      QT_TRANSLATE_NOOP("HintBookHint", "You were given something that stops him seeing you."),
      //: Hint 3 of 3 (the answer) for "Catch the leprechaun.". He stands somewhere new each time the meadow is entered.
      QT_TRANSLATE_NOOP("HintBookHint", "Use the invisibility cloak on the leprechaun,  up-right twice from the "
                                        "haystack.   He hops about,  so look for him.")}},
    {"pay-the-leprechaun", [](const StoryState& s) { return s.LeprechaunCaught && s.carries(Item::GoldenEgg); },
     //: Goal: swap the golden egg for the leprechaun's magic beans.
     QT_TRANSLATE_NOOP("HintBookGoal", "Make the leprechaun an offer."),
     {//: Hint 1 of 3 (a nudge) for "Make the leprechaun an offer.".
      QT_TRANSLATE_NOOP("HintBookHint", "A leprechaun without his gold is a sad little man.   You have something "
                                        "golden."),
      //: Hint 2 of 3 for "Make the leprechaun an offer.".
      QT_TRANSLATE_NOOP("HintBookHint", "He'd give a lot for the goose's golden egg."),
      //: Hint 3 of 3 (the answer) for "Make the leprechaun an offer.".
      QT_TRANSLATE_NOOP("HintBookHint", "Use the golden egg on the leprechaun.")}},
    {"plant-the-beans", [](const StoryState& s) { return s.carries(Item::Beans); },
     //: Goal: plant the magic beans in the haystack the player fell into.
     QT_TRANSLATE_NOOP("HintBookGoal", "Find a bed for the magic beans."),
     {//: Hint 1 of 3 (a nudge) for "Find a bed for the magic beans.".
      QT_TRANSLATE_NOOP("HintBookHint", "Magic beans want planting somewhere soft.   Where did you land when you "
                                        "fell into this place?"),
      //: Hint 2 of 3 for "Find a bed for the magic beans.".
      QT_TRANSLATE_NOOP("HintBookHint", "The haystack you landed in,  down-left twice from the leprechaun's meadow."),
      //: Hint 3 of 3 (the answer) for "Find a bed for the magic beans.".
      QT_TRANSLATE_NOOP("HintBookHint", "Use the magic beans on the haystack.")}},
    {"climb-the-beanstalk", [](const StoryState& s) { return gone(s, Item::Beans) && !ended(s); },
     //: The last goal: climb the beanstalk up to the porthole in the player's own toilet.
     QT_TRANSLATE_NOOP("HintBookGoal", "Go home."),
     {//: Hint 1 of 3 (a nudge) for "Go home.": the player fell down into this land, and goes home up.
      QT_TRANSLATE_NOOP("HintBookHint", "What goes up...   Well,  you came down."),
      //: Hint 2 of 3 for "Go home.".
      QT_TRANSLATE_NOOP("HintBookHint", "The beanstalk in the haystack meadow reaches all the way up to a porthole."),
      //: Hint 3 of 3 (the answer) for "Go home.".
      QT_TRANSLATE_NOOP("HintBookHint", "Interact with the beanstalk.")}},
};

// A line of the story so far: the last of its steps that holds for the
// story as it stands, or none. The lines are in the context StorySoFar:
// Pelwin's words under the hint book's "The story so far", and under the
// chosen save in the load dialog.
struct RecapStep {
    Is reached;
    const char* line;
};
using RecapLine = std::array<RecapStep, 5>;

bool flooded(const StoryState& s) { return s.SaunaLit || found(s, Item::PlainEgg); }

// A line or two a chapter, in the order the walkthrough meets them. Each
// stays true of the story however it goes on: a line that a later step
// would make false gives way to one that says what happened since.
const RecapLine kRecap[] = {
    // Part I
    {{{[](const StoryState& s) { return found(s, Item::Needle); },
       //: The story so far, told by Pelwin to the player in the past tense, a line a step, oldest first. The
       //: player fell down their toilet into a haystack, and found a needle in it.
       QT_TRANSLATE_NOOP("StorySoFar", "You fell down your own toilet,  and a haystack found you a needle.")}}},
    {{{[](const StoryState& s) { return found(s, Item::Matches); },
       //: The story so far: what the first-aid box held.
       QT_TRANSLATE_NOOP("StorySoFar", "A first-aid box gave you matches,  a thermometer and a banana.")}}},
    {{{[](const StoryState& s) { return gone(s, Item::Banana); },
       //: The story so far: the banana given to the fridge monkey.
       QT_TRANSLATE_NOOP("StorySoFar", "A monkey in a fridge swapped his bike chain for your banana.")},
      //: The story so far, in place of the line before once the bike chain is on the pump monkey's bike: his
      //: pedalling pumps water into the swamp, and a rainbow road appears across it.
      {roadOpen, QT_TRANSLATE_NOOP("StorySoFar", "Your banana became a bike chain,  and the chain a rainbow road.")}}},
    // Part II
    {{{[](const StoryState& s) { return s.ScarecrowTorn != 0; },
       //: The story so far: the Scarecrow got the idol, and the frogs tore him to pieces for it.
       QT_TRANSLATE_NOOP("StorySoFar", "The Scarecrow got the frogs' idol,  and the frogs got the Scarecrow.")},
      {[](const StoryState& s) { return s[Item::GnomeCode] != kCodeUntold || found(s, Item::Cloak); },
       //: The story so far, in place of the line before once the head in its tank has spoken through the mirror.
       QT_TRANSLATE_NOOP("StorySoFar", "The Scarecrow's head,  wired to a mirror,  told you the gnomes' code.")}}},
    {{{[](const StoryState& s) { return found(s, Item::Cloak); },
       //: The story so far: the garden gnomes' spirit gave the invisibility cloak, with a curse.
       QT_TRANSLATE_NOOP("StorySoFar", "The gnomes' spirit gave you an invisibility cloak,  curse and all.")}}},
    {{{[](const StoryState& s) { return found(s, Item::Heart); },
       //: The story so far: the thermometer used on the kitchen monster.
       QT_TRANSLATE_NOOP("StorySoFar", "A thermometer made the kitchen monster cough up its heart.")}}},
    {{{[](const StoryState& s) { return gone(s, Item::Heart); },
       //: The story so far: the heart given to the Tinman, who gave his funnel.
       QT_TRANSLATE_NOOP("StorySoFar", "The Tinman took the heart and lent you his funnel.")}}},
    // Part III: the sauna lit floods the meadow, and going out dries it.
    {{{flooded,
       //: The story so far: the sauna lit, the nest meadow below it under water. The next three lines take
       //: its place as the story goes on.
       QT_TRANSLATE_NOOP("StorySoFar", "You fired up the sauna and flooded the nest meadow.")},
      {[](const StoryState& s) { return flooded(s) && !s.SaunaLit; },
       //: The story so far: the sauna lit, then put out before the egg went in the basket.
       QT_TRANSLATE_NOOP("StorySoFar", "You fired up the sauna and flooded the nest meadow,  then let the flood go "
                                       "down again.")},
      {[](const StoryState& s) { return gone(s, Item::GooseEgg); },
       //: The story so far: the sauna lit, and the speckled egg (a goose egg) from the fridge put in the basket.
       QT_TRANSLATE_NOOP("StorySoFar", "You flooded the nest meadow with sauna steam,  and put the speckled egg from "
                                       "the fridge in the empty basket.")},
      {[](const StoryState& s) { return gone(s, Item::GooseEgg) && !s.SaunaLit; },
       //: The story so far: as the line before, and the sauna put out since.
       QT_TRANSLATE_NOOP("StorySoFar", "You flooded the nest meadow with sauna steam,  put the speckled egg from the "
                                       "fridge in the empty basket,  and let the flood go down.")}}},
    // Part IV
    {{{[](const StoryState& s) { return found(s, Item::GoldenEgg); },
       //: The story so far: the goose taken, who laid the golden egg.
       QT_TRANSLATE_NOOP("StorySoFar", "The egg hatched a goose,  and the goose laid you a golden egg.")}}},
    // The cloak is used on him, not worn. Whenever he was caught, the
    // story wants him for the golden egg, so he stands here.
    {{{[](const StoryState& s) { return s.LeprechaunCaught != 0; },
       //: The story so far: the cloak used on the leprechaun (he was caught, not the player made invisible).
       QT_TRANSLATE_NOOP("StorySoFar", "You caught the leprechaun with the invisibility cloak.")}}},
    {{{[](const StoryState& s) { return gone(s, Item::GoldenEgg); },
       //: The story so far: the golden egg given to the leprechaun.
       QT_TRANSLATE_NOOP("StorySoFar", "The leprechaun swapped his magic beans for your golden egg.")}}},
    {{{[](const StoryState& s) { return gone(s, Item::Beans); },
       //: The story so far: the beans used on the haystack.
       QT_TRANSLATE_NOOP("StorySoFar", "The beans grew into a beanstalk right out of the haystack.")},
      //: The story so far, the last line, in place of the line before at the ending: up the beanstalk and out
      //: through the porthole in the player's own toilet.
      {ended, QT_TRANSLATE_NOOP("StorySoFar", "You climbed the beanstalk and came home through your own toilet.")}}},
};

}  // namespace

std::optional<Goal> CurrentGoal(const StoryState& story)
{
    if (ended(story))
        //: The hint book's goal once the game is won (the player is home): there is nothing left to do.
        return Goal{QStringLiteral("done"),
                    QCoreApplication::translate("HintBookGoal",
                                                "Nothing at all.   You've finished the game,  and very well too."),
                    {}, false};
    const GoalRow* first = nullptr;
    bool others = false;
    for (const GoalRow& row : kGoals) {
        if (!row.open(story) || (story.SaunaLit && !row.flooded))
            continue;
        if (first) {
            others = true;
            break;
        }
        first = &row;
    }
    if (!first)
        return std::nullopt;
    Goal goal{QString::fromUtf8(first->id), QCoreApplication::translate("HintBookGoal", first->text), {}, others};
    for (std::size_t i = 0; i < goal.hints.size(); ++i) {
        const char* hint = first->hints[i];
        goal.hints[i] = QCoreApplication::translate("HintBookHint", hint);
        // Only the gnome code's answer has a value to put in; arg() on the
        // others would only complain.
        if (std::strstr(hint, "%1"))
            goal.hints[i] = goal.hints[i].arg(GnomeCodeColours(story.GnomeCode));
    }
    return goal;
}

QString GoalLine(const Goal& goal)
{
    if (!goal.others)
        return goal.text;
    //: The goal under the hint book's "What now?" when it is not the only one open: %1 is the goal's own line
    //: (a goal of this context). Pelwin's note in brackets, three blanks after the goal as after any sentence of his.
    return QCoreApplication::translate("HintBookGoal",
                                       "%1   (That's not all you could be doing,  but it's where I'd start.)")
        .arg(goal.text);
}

QStringList StorySoFar(const StoryState& story)
{
    QStringList lines;
    for (const RecapLine& line : kRecap) {
        const char* furthest = nullptr;
        for (const RecapStep& step : line)
            if (step.reached && step.reached(story))
                furthest = step.line;
        if (furthest)
            lines << QCoreApplication::translate("StorySoFar", furthest);
    }
    return lines;
}

}  // namespace bramble
