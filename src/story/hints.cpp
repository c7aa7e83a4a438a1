// The hint book: what the player should be doing next, and the story so far,
// both read off the story's bytes. Pelwin writes every word of it, and he
// never gives away more than the next step.

#include "story/hints.h"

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
// story order; the first open one is the player's goal. "{code}" in a hint
// becomes the Scarecrow's colours.
struct GoalRow {
    const char* id;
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
     "Get out of the bathroom.",
     {"The door's locked,  and you're no good at windows.   A bathroom has one other way out,  if you're not fussy.",
      "Have a good look at the toilet.   Then have a closer one.",
      "Interact with the toilet,  and keep clicking on until you land somewhere soft."}},
    {"search-the-first-aid-box",
     [](const StoryState& s) { return found(s, Item::Needle) && !found(s, Item::Matches); },
     "Find something useful lying about.",
     {"Nobody should wander a strange land without a first-aid box.   Luckily,  somebody left one out.",
      "Go up-right twice from the haystack,  to where a little green fellow hops about,  then try down-right.",
      "Take the first-aid box,  up-right twice from the haystack and then down-right."}},
    {"give-away-the-banana", [](const StoryState& s) { return s.carries(Item::Banana); },
     "Find someone who'd do anything for a banana.",
     {"Who loves bananas?   Somebody hairy,  who likes to keep his food cold.",
      "Keep going up-right from the haystack until you reach a kitchen.   Its fridge is roomier than it looks.",
      "In the kitchen,  up-right five times from the haystack,  Interact with the fridge to step in,  then Use the "
      "banana on the monkey."}},
    {"give-away-the-bike-chain", [](const StoryState& s) { return s.carries(Item::BikeChain); },
     "Find a bike with no chain.",
     {"The fridge monkey has a brother,  and his bike isn't going anywhere.",
      "Up-left of the leprechaun's meadow,  a pump isn't pumping,  and its swamp is very short of water.",
      "Go up-right twice from the haystack,  then up-left,  and Use the bike chain on the monkey by the pump."}},
    {"find-something-shiny",
     [](const StoryState& s) { return roadOpen(s) && !found(s, Item::Idol) && !s.ScarecrowTorn; },
     "Somebody at the end of the new road wants something.   Get it for him.",
     {"With the water back,  a road runs across the swamp,  up-right of the pump swamp.   Walk it to the end and ask.",
      "The Scarecrow at the road's end wants something shiny.   The frogs,  up-right of the leprechaun's meadow,  "
      "have something shiny,  and all they ever do is sing at it.",
      "Take the frogs' idol,  up-right three times from the haystack."}},
    {"give-away-the-idol", [](const StoryState& s) { return roadOpen(s) && s.carries(Item::Idol); },
     "Take the idol to someone who'd like it.",
     {"Somebody at the end of the new road likes shiny things.",
      "The road across the swamp leads to the Scarecrow.",
      "From the frog meadow go up-left twice,  to the road's end,  and Use the frogs' idol on the Scarecrow."}},
    {"take-the-scarecrows-head",
     [](const StoryState& s) { return s.ScarecrowTorn && !found(s, Item::ScarecrowHead); },
     "Pick up the pieces.",
     {"The Scarecrow's in no state to tell you anything.   Not all of him,  anyway.",
      "The best bit of a scarecrow is his head.   That's where he keeps his brain.",
      "Take the scarecrow in pieces at the road's end,  and you'll come away with his head."}},
    {"wire-up-the-head",
     [](const StoryState& s) {
         return found(s, Item::ScarecrowHead) && (s.carries(Item::ScarecrowHead) || s.carries(Item::ExtensionCord));
     },
     "Give the Scarecrow's brain somewhere to think.",
     {"A brain needs a tank,  and a tank needs power.   The house has both,  if you look past the kitchen.",
      "The room up-left of the kitchen has a brain tank and a mirror,  and your extension cord will reach them.",
      "In the room up-left of the kitchen,  Use the scarecrow's head on the brain tank,  and the extension cord on "
      "the mirror."}},
    {"talk-to-the-mirror",
     [](const StoryState& s) {
         return gone(s, Item::ScarecrowHead) && gone(s, Item::ExtensionCord) && s[Item::GnomeCode] == kCodeUntold;
     },
     "Find out who's at home in the mirror.",
     {"The Scarecrow's brain has a tank and a power cord now.   Surely it has something to say.",
      "The mirror is wired to the tank.   Try talking to it.",
      "Interact with the mirror,  and write down what the Scarecrow tells you."}},
    {"enter-the-gnome-code",
     [](const StoryState& s) { return s[Item::GnomeCode] == kCodeTold && !found(s, Item::Cloak); },
     "Tell the Scarecrow's colours to the right people.",
     {"Six colours.   Now,  where have you seen six little men in pointy hats?",
      "In the gnome garden,  up-right of the haystack,  Interact with the gnomes in the Scarecrow's order.   Only "
      "the last six you touch count.",
      "In the gnome garden,  Interact with the gnomes in this order.   {code}."}},
    {"get-a-heart",
     [](const StoryState& s) { return roadOpen(s) && s.carries(Item::Thermometer) && !found(s, Item::Heart); },
     "Find a heart for the Tinman.",
     {"Somebody in the house has a heart and never uses it.   Something from the first-aid box will get it out.",
      "The monster in the kitchen is due a check-up.",
      "Use the rectal thermometer on the monster in the kitchen.   Sorry."}},
    {"give-away-the-heart", [](const StoryState& s) { return roadOpen(s) && s.carries(Item::Heart); },
     "Give the heart to its rightful owner.   More or less.",
     {"Who do you know that's lost a heart?", "The Tinman,  at the road's end.",
      "Use the heart on the Tinman at the road's end."}},
    {"heat-the-sauna",
     [](const StoryState& s) {
         return found(s, Item::Funnel) && (!found(s, Item::PlainEgg) || s.carries(Item::GooseEgg));
     },
     "Get the sauna going.",
     {"A funnel is for pouring water where it's wanted,  and a cold oven wants steam.",
      "The sauna's oven has a hole just the size of a funnel.   After that,  it needs a light.",
      "In the sauna,  down-right from the front of the house and up-right again,  Use the funnel on the sauna oven,  then the "
      "matches."}},
    {"take-the-plain-egg", [](const StoryState& s) { return s.SaunaLit && !found(s, Item::PlainEgg); },
     "See what the flood has left behind.",
     {"All that steam had to go somewhere.   Have a look at the meadow below the sauna.",
      "The chicken's nest is under water,  and she's left her egg behind.",
      "Take the plain egg in the flooded meadow,  up-left and then down-left from the sauna."},
     true},
    {"take-the-speckled-egg",
     [](const StoryState& s) { return found(s, Item::PlainEgg) && !found(s, Item::GooseEgg); },
     "Find an egg for the empty basket.",
     {"That basket looks lonely.   You've seen an egg lying about that nobody's sitting on.",
      "There's a speckled egg somewhere cold.   Inside the kitchen's fridge,  say.",
      "Step into the fridge in the kitchen again,  and Take the speckled egg."}},
    {"fill-the-basket",
     [](const StoryState& s) { return s.SaunaLit && found(s, Item::PlainEgg) && s.carries(Item::GooseEgg); },
     "Fill the empty basket.",
     {"An empty basket in a warm,  steamy meadow.   What a place for an egg to grow up in.",
      "Not the plain egg.   The goose egg.",
      "Use the goose egg on the empty basket in the flooded meadow."},
     true},
    {"cool-the-sauna",
     [](const StoryState& s) { return s.SaunaLit && found(s, Item::PlainEgg) && !s.carries(Item::GooseEgg); },
     "Let the meadows dry out.",
     {"While the sauna burns,  the meadows stay under water,  and some things won't happen in the steam.   Time to "
      "let it out.",
      "Put the funnel back in the sauna oven and light it again,  and out it goes.   Don't ask me how.",
      "Inside the sauna,  up-right twice from the nest meadow,  Use the funnel on the sauna oven,  then the matches."},
     true},
    {"take-the-goose",
     [](const StoryState& s) {
         return gone(s, Item::GooseEgg) && found(s, Item::PlainEgg) && !found(s, Item::GoldenEgg);
     },
     "See what's hatched.",
     {"The water's gone down,  and something in the nest meadow has been busy.",
      "That's a goose in the basket now,  and geese lay eggs.   Some lay better eggs than others.",
      "Take the goose where the chicken used to be,  up-left and then down-left from the sauna."}},
    {"catch-the-leprechaun", [](const StoryState& s) { return s.carries(Item::Cloak) && !s.LeprechaunCaught; },
     "Catch the leprechaun.",
     {"He's far too quick for you while he can see you coming.", "You were given something that stops him seeing you.",
      "Use the invisibility cloak on the leprechaun,  up-right twice from the haystack.   He hops about,  so look "
      "for him."}},
    {"pay-the-leprechaun", [](const StoryState& s) { return s.LeprechaunCaught && s.carries(Item::GoldenEgg); },
     "Make the leprechaun an offer.",
     {"A leprechaun without his gold is a sad little man.   You have something golden.",
      "He'd give a lot for the goose's golden egg.", "Use the golden egg on the leprechaun."}},
    {"plant-the-beans", [](const StoryState& s) { return s.carries(Item::Beans); },
     "Find a bed for the magic beans.",
     {"Magic beans want planting somewhere soft.   Where did you land when you fell into this place?",
      "The haystack you landed in,  down-left twice from the leprechaun's meadow.",
      "Use the magic beans on the haystack."}},
    {"climb-the-beanstalk", [](const StoryState& s) { return gone(s, Item::Beans) && !ended(s); },
     "Go home.",
     {"What goes up...   Well,  you came down.",
      "The beanstalk in the haystack meadow reaches all the way up to a porthole.",
      "Interact with the beanstalk."}},
};

// A line of the story so far: the last of its steps that holds for the
// story as it stands, or none.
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
       "You fell down your own toilet,  and a haystack found you a needle."}}},
    {{{[](const StoryState& s) { return found(s, Item::Matches); },
       "A first-aid box gave you matches,  a thermometer and a banana."}}},
    {{{[](const StoryState& s) { return gone(s, Item::Banana); },
       "A monkey in a fridge swapped his bike chain for your banana."},
      {roadOpen, "Your banana became a bike chain,  and the chain a rainbow road."}}},
    // Part II
    {{{[](const StoryState& s) { return s.ScarecrowTorn != 0; },
       "The Scarecrow got the frogs' idol,  and the frogs got the Scarecrow."},
      {[](const StoryState& s) { return s[Item::GnomeCode] != kCodeUntold || found(s, Item::Cloak); },
       "The Scarecrow's head,  wired to a mirror,  told you the gnomes' code."}}},
    {{{[](const StoryState& s) { return found(s, Item::Cloak); },
       "The gnomes' spirit gave you an invisibility cloak,  curse and all."}}},
    {{{[](const StoryState& s) { return found(s, Item::Heart); },
       "A thermometer made the kitchen monster cough up its heart."}}},
    {{{[](const StoryState& s) { return gone(s, Item::Heart); },
       "The Tinman took the heart and lent you his funnel."}}},
    // Part III: the sauna lit floods the meadow, and going out dries it.
    {{{flooded, "You fired up the sauna and flooded the nest meadow."},
      {[](const StoryState& s) { return flooded(s) && !s.SaunaLit; },
       "You fired up the sauna and flooded the nest meadow,  then let the flood go down again."},
      {[](const StoryState& s) { return gone(s, Item::GooseEgg); },
       "You flooded the nest meadow with sauna steam,  and put the goose egg from the fridge in the empty basket."},
      {[](const StoryState& s) { return gone(s, Item::GooseEgg) && !s.SaunaLit; },
       "You flooded the nest meadow with sauna steam,  put the goose egg from the fridge in the empty basket,  and "
       "let the flood go down."}}},
    // Part IV
    {{{[](const StoryState& s) { return found(s, Item::GoldenEgg); },
       "The egg hatched a goose,  and the goose laid you a golden egg."}}},
    // The cloak is used on him, not worn. Whenever he was caught, the
    // story wants him for the golden egg, so he stands here.
    {{{[](const StoryState& s) { return s.LeprechaunCaught != 0; },
       "You caught the leprechaun with the invisibility cloak."}}},
    {{{[](const StoryState& s) { return gone(s, Item::GoldenEgg); },
       "The leprechaun swapped his magic beans for your golden egg."}}},
    {{{[](const StoryState& s) { return gone(s, Item::Beans); },
       "The beans grew into a beanstalk right out of the haystack."},
      {ended, "You climbed the beanstalk and came home through your own toilet."}}},
};

QString words(const char* text, const StoryState& story)
{
    return QString::fromUtf8(text).replace(QLatin1String("{code}"), GnomeCodeColours(story.GnomeCode));
}

}  // namespace

std::optional<Goal> CurrentGoal(const StoryState& story)
{
    if (ended(story))
        return Goal{QStringLiteral("done"), QStringLiteral("Nothing at all.   You've finished the game,  and very well too."),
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
    Goal goal{QString::fromUtf8(first->id), words(first->text, story), {}, others};
    for (std::size_t i = 0; i < goal.hints.size(); ++i)
        goal.hints[i] = words(first->hints[i], story);
    return goal;
}

QString OthersNote() { return QStringLiteral("(That's not all you could be doing,  but it's where I'd start.)"); }

QString GoalLine(const Goal& goal)
{
    // Three blanks after the goal's sentence, as after any of Pelwin's.
    return goal.others ? goal.text + QStringLiteral("   ") + OthersNote() : goal.text;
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
            lines << QString::fromUtf8(furthest);
    }
    return lines;
}

}  // namespace bramble
