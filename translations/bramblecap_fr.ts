<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>KindLabel</name>
    <message>
        <source>toilet</source>
        <extracomment>kinds.txt, kind Toilet: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>haystack</source>
        <extracomment>kinds.txt, kind Haystack: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red garden gnome</source>
        <extracomment>kinds.txt, kind GnomeRed: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow garden gnome</source>
        <extracomment>kinds.txt, kind GnomeYellow: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green garden gnome</source>
        <extracomment>kinds.txt, kind GnomeGreen: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyan garden gnome</source>
        <extracomment>kinds.txt, kind GnomeCyan: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue garden gnome</source>
        <extracomment>kinds.txt, kind GnomeBlue: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magenta garden gnome</source>
        <extracomment>kinds.txt, kind GnomeMagenta: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fridge</source>
        <extracomment>kinds.txt, kind Fridge: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <extracomment>kinds.txt, kind Scarecrow: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinman</source>
        <extracomment>kinds.txt, kind Tinman, TinmanWithoutFunnel: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frog</source>
        <extracomment>kinds.txt, kind Frog, FrogFacingAway: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chanting frog</source>
        <extracomment>kinds.txt, kind ChantingFrog, ChantingFrogFacingAway: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monster</source>
        <extracomment>kinds.txt, kind MonsterHead, MonsterTail: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World&apos;s Oldest Chicken</source>
        <extracomment>kinds.txt, kind Chicken: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plain egg</source>
        <extracomment>kinds.txt, kind PlainEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty basket</source>
        <extracomment>kinds.txt, kind EmptyBasket: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basket with the speckled egg</source>
        <extracomment>kinds.txt, kind BasketWithEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goose</source>
        <extracomment>kinds.txt, kind Goose: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror</source>
        <extracomment>kinds.txt, kind Mirror: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brain tank</source>
        <extracomment>kinds.txt, kind BrainTank: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brain tank with the scarecrow&apos;s head</source>
        <extracomment>kinds.txt, kind BrainTankWithHead: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scarecrow in pieces</source>
        <extracomment>kinds.txt, kind ScarecrowInPieces, ScarecrowHeadless: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extension cord</source>
        <extracomment>kinds.txt, kind ExtensionCord: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frogs&apos; idol</source>
        <extracomment>kinds.txt, kind Idol: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty idol stand</source>
        <extracomment>kinds.txt, kind EmptyStand: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sauna oven</source>
        <extracomment>kinds.txt, kind SaunaOven, SaunaOvenWithFunnel: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speckled egg</source>
        <extracomment>kinds.txt, kind SpeckledEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fridge&apos;s light</source>
        <extracomment>kinds.txt, kind FridgeLight: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beanstalk</source>
        <extracomment>kinds.txt, kind Beanstalk: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leprechaun</source>
        <extracomment>kinds.txt, kind Leprechaun: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first-aid box</source>
        <extracomment>kinds.txt, kind FirstAidBox: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toilet with a porthole</source>
        <extracomment>kinds.txt, kind ToiletWithPorthole: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monkey on a bike</source>
        <extracomment>kinds.txt, kind MonkeyPedalling, MonkeyWithoutChain: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hose</source>
        <extracomment>kinds.txt, kind Hose: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pump</source>
        <extracomment>kinds.txt, kind Pump: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropLook</name>
    <message>
        <source>It&apos;s a toilet,  what else can I say?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the toilet (kinds.txt: Toilet).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s the haystack you landed in.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the haystack (kinds.txt: Haystack).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This gnome&apos;s red.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the red garden gnome (kinds.txt: GnomeRed).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This gnome&apos;s yellow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the yellow garden gnome (kinds.txt: GnomeYellow).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This gnome&apos;s green.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the green garden gnome (kinds.txt: GnomeGreen).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This gnome&apos;s cyan.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the cyan garden gnome (kinds.txt: GnomeCyan).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This gnome&apos;s blue.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the blue garden gnome (kinds.txt: GnomeBlue).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This gnome&apos;s magenta.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the magenta garden gnome (kinds.txt: GnomeMagenta).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I think it&apos;s a fridge.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the fridge (kinds.txt: Fridge).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I think it&apos;s a scarecrow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the Scarecrow (kinds.txt: Scarecrow).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I think it&apos;s a man of tin.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the Tinman (kinds.txt: Tinman).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frog.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the frog, the frog (kinds.txt: Frog, FrogFacingAway).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chanting frog.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the chanting frog, the chanting frog (kinds.txt: ChantingFrog, ChantingFrogFacingAway).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strangly I&apos;m not scared.   That&apos;s because I know what it&apos;s going to do to you.   Heh heh heh.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the monster, the monster (kinds.txt: MonsterHead, MonsterTail).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There&apos;s an inscription here saying: &apos;&apos;World&apos;s Oldest Chicken&apos;&apos;</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the World&apos;s Oldest Chicken (kinds.txt: Chicken).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which came first,  the chicken or the egg?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the plain egg (kinds.txt: PlainEgg).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s empty.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the empty basket (kinds.txt: EmptyBasket).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I wonder what those golden speckles mean.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the basket with the speckled egg (kinds.txt: BasketWithEgg).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A goose.   And no,  you didn&apos;t kill the chicken.   You can&apos;t kill something that was never alive.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the goose (kinds.txt: Goose).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mirror.   It seems to have an electric socket.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the mirror (kinds.txt: Mirror).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brain tank.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the brain tank (kinds.txt: BrainTank).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scarecrow&apos;s head is in the braintank.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the brain tank with the scarecrow&apos;s head (kinds.txt: BrainTankWithHead).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scarecrow is in pieces.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the scarecrow in pieces, the scarecrow in pieces (kinds.txt: ScarecrowInPieces, ScarecrowHeadless).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An extension cord.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the extension cord (kinds.txt: ExtensionCord).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mmm,  shiny, frog idol.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the frogs&apos; idol (kinds.txt: Idol).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oh dear,  who stole the idol?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the empty idol stand (kinds.txt: EmptyStand).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long has that funnel been on his head?.</source>
        <extracomment>The Tinman says this in the two-line talk box when the player looks at the Tinman (kinds.txt: TinmanWithoutFunnel).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s a sauna oven.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the sauna oven (kinds.txt: SaunaOven).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s a sauna oven.   Now with a funnel sticking out of it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the sauna oven (kinds.txt: SaunaOvenWithFunnel).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s an egg with golden speckles.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the speckled egg (kinds.txt: SpeckledEgg).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s the fridge&apos;s light.   I just can&apos;t be bothered animating it yet.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the the fridge&apos;s light (kinds.txt: FridgeLight).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It didn&apos;t grow overnight,  but it did grow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the beanstalk (kinds.txt: Beanstalk).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s a leprechaun.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the leprechaun (kinds.txt: Leprechaun).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It looks like a first aid box or something.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the first-aid box (kinds.txt: FirstAidBox).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s the toilet,  but with a porthole in it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the toilet with a porthole (kinds.txt: ToiletWithPorthole).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A monkey on a bike,  how original.   That was sarcasm,  by the way.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the monkey on a bike, the hose, the monkey on a bike (kinds.txt: MonkeyPedalling, Hose, MonkeyWithoutChain).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropTake</name>
    <message>
        <source>Even if you could pick it up,  it wouldn&apos;t fit in your pocket.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the toilet (kinds.txt: Toilet).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t need it.   And I doubt there are any more needles in there.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the haystack (kinds.txt: Haystack).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They&apos;re all too heavy to hold.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the red garden gnome, the yellow garden gnome, the green garden gnome, the cyan garden gnome, the blue garden gnome, the magenta garden gnome (kinds.txt: GnomeRed, GnomeYellow, GnomeGreen, GnomeCyan, GnomeBlue, GnomeMagenta).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I can think of more useful things to do with a fridge than carry it around.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the fridge (kinds.txt: Fridge).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m not leaving.</source>
        <extracomment>The Scarecrow says this in the two-line talk box when the player tries to take the Scarecrow (kinds.txt: Scarecrow).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want to stay here.</source>
        <extracomment>The Tinman says this in the two-line talk box when the player tries to take the Tinman, the Tinman (kinds.txt: Tinman, TinmanWithoutFunnel).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I don&apos;t think you should bother it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the frog, the chanting frog, the frog, the chanting frog (kinds.txt: Frog, ChantingFrog, FrogFacingAway, ChantingFrogFacingAway).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He&apos;d look great by your front door,  wouldn&apos;t he?   How &apos;bout NO.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the monster, the monster (kinds.txt: MonsterHead, MonsterTail).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t need it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the World&apos;s Oldest Chicken (kinds.txt: Chicken).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That would ruin the game.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the empty basket (kinds.txt: EmptyBasket).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put it in,  take it out again,  put it in again...   How productive.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the basket with the speckled egg (kinds.txt: BasketWithEgg).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t take that.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the mirror, the brain tank, the brain tank with the scarecrow&apos;s head, the sauna oven, the sauna oven, the the fridge&apos;s light, the beanstalk (kinds.txt: Mirror, BrainTank, BrainTankWithHead, SaunaOven, SaunaOvenWithFunnel, FridgeLight, Beanstalk).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t need it,  it&apos;s right where it&apos;s meant to be.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the extension cord (kinds.txt: ExtensionCord).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The idol&apos;s gone,  so now you&apos;re after the stand?   How low can you go?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the empty idol stand (kinds.txt: EmptyStand).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve got his head.   You don&apos;t need the rest of him.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the scarecrow in pieces (kinds.txt: ScarecrowHeadless).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you honestly think I&apos;d let you do that?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the toilet with a porthole (kinds.txt: ToiletWithPorthole).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monkeys aren&apos;t pets.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the monkey on a bike, the hose, the monkey on a bike (kinds.txt: MonkeyPedalling, Hose, MonkeyWithoutChain).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomName</name>
    <message>
        <source>The bathroom</source>
        <extracomment>rooms.txt, room Bathroom: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The haystack meadow</source>
        <extracomment>rooms.txt, room HaystackMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gnome garden</source>
        <extracomment>rooms.txt, room GnomeGarden: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The leprechaun&apos;s meadow</source>
        <extracomment>rooms.txt, room LeprechaunMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frog meadow</source>
        <extracomment>rooms.txt, room FrogMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The front of the house</source>
        <extracomment>rooms.txt, room HouseFront: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kitchen</source>
        <extracomment>rooms.txt, room Kitchen: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mirror room</source>
        <extracomment>rooms.txt, room MirrorRoom: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first-aid meadow</source>
        <extracomment>rooms.txt, room FirstAidMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The nest meadow</source>
        <extracomment>rooms.txt, room NestMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sauna hut</source>
        <extracomment>rooms.txt, room SaunaHut: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pump swamp</source>
        <extracomment>rooms.txt, room PumpSwamp: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The road swamp</source>
        <extracomment>rooms.txt, room RoadSwamp: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The back of the house</source>
        <extracomment>rooms.txt, room HouseBack: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The road&apos;s end</source>
        <extracomment>rooms.txt, room RoadEnd: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside the fridge</source>
        <extracomment>rooms.txt, room Fridge: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside the sauna</source>
        <extracomment>rooms.txt, room Sauna: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomStay</name>
    <message>
        <source>Shouldn&apos;t you try to help Scarecrow?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player takes the way out down and to the right of &quot;The road&apos;s end&quot; while the story holds them back (rooms.txt: RoadEnd).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bramble::AboutBox</name>
    <message>
        <source>Big thanks go out to...</source>
        <extracomment>The credits&apos; scrolling panel of thanks, its heading. Each of its lines is one line of about 45 letters at most.</extracomment>
        <translation>Un grand merci à...</translation>
    </message>
    <message>
        <source>my best mate, for the maddest ideas</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>mon meilleur pote, pour ses idées de fou</translation>
    </message>
    <message>
        <source>my other best mate, for always saying &quot;cool&quot;</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>mon autre meilleur pote, pour ses «&#xa0;cool&#xa0;»</translation>
    </message>
    <message>
        <source>anyone who ever liked one of my ideas</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>tous ceux qui ont aimé une de mes idées</translation>
    </message>
    <message>
        <source>and, yes, I really mean this... my teachers!</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>et oui, je le pense vraiment... mes profs&#xa0;!</translation>
    </message>
    <message>
        <source>Mr. Teacher-of-the-Year, who let me draw</source>
        <extracomment>The credits&apos; thanks: a teacher&apos;s nickname, and why. One line of about 45 letters at most.</extracomment>
        <translation>M. Prof-de-l&apos;Année, qui me laissait dessiner</translation>
    </message>
    <message>
        <source>Mrs. Red-Pen, for all the gold stars</source>
        <extracomment>The credits&apos; thanks: a teacher&apos;s nickname, and why. One line of about 45 letters at most.</extracomment>
        <translation>Mme Stylo-Rouge, pour tous les bons points</translation>
    </message>
    <message>
        <source>and all my other teachers, for putting up with me</source>
        <extracomment>The credits&apos; thanks: two lines of about 30 letters at most.</extracomment>
        <translation>et tous mes autres profs, qui m&apos;ont supporté</translation>
    </message>
    <message>
        <source>Oh, and Mum &amp; Dad, of course,</source>
        <extracomment>The credits&apos; thanks, the last two lines: this is the first, one line of about 45 letters at most.</extracomment>
        <translation>Ah, et Papa et Maman, bien sûr,</translation>
    </message>
    <message>
        <source>for calling me down for tea. Thanks!</source>
        <extracomment>The credits&apos; thanks, the very last line, going on from &quot;Oh, and Mum &amp; Dad, of course,&quot;. About 45 letters at most.</extracomment>
        <translation>qui m&apos;appelaient pour le goûter. Merci&#xa0;!</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The credits&apos; window caption.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>by Pelwin Maskel</source>
        <extracomment>The credits&apos; header, under the game&apos;s title: who made it. The name stays as it is.</extracomment>
        <translation>de Pelwin Maskel</translation>
    </message>
    <message>
        <source>Summer 2003</source>
        <extracomment>The credits&apos; header, under the byline: when the game was made.</extracomment>
        <translation>Été 2003</translation>
    </message>
    <message>
        <source>Freeware: make a copy for all your friends!</source>
        <extracomment>The credits&apos; foot, one line of about 45 letters at most: the game&apos;s terms, free to copy.</extracomment>
        <translation>Gratuit&#xa0;: copie-le pour tous tes potes&#xa0;!</translation>
    </message>
</context>
<context>
    <name>bramble::DisplayCheck</name>
    <message>
        <source>Bramblecap needs a graphical display to show its windows, and there is none: DISPLAY is not set.
Start it from a desktop session, or under Xvfb on a machine without a screen.</source>
        <extracomment>Printed on the terminal when the game is started with no graphical display at all; DISPLAY is the variable&apos;s name. The line break stays.</extracomment>
        <translation>Bramblecap a besoin d&apos;un affichage graphique pour montrer ses fenêtres, et il n&apos;y en a aucun&#xa0;: DISPLAY n&apos;est pas défini.
Lance-le depuis une session de bureau, ou sous Xvfb sur une machine sans écran.</translation>
    </message>
    <message>
        <source>Bramblecap needs a graphical display to show its windows, and the display &quot;%1&quot; cannot be opened.
Start it from a desktop session, or under Xvfb on a machine without a screen.</source>
        <extracomment>Printed on the terminal when the game&apos;s graphical display cannot be opened; %1 is the display&apos;s name, such as :0. The line break stays.</extracomment>
        <translation>Bramblecap a besoin d&apos;un affichage graphique pour montrer ses fenêtres, et l&apos;affichage «&#xa0;%1&#xa0;» ne s&apos;ouvre pas.
Lance-le depuis une session de bureau, ou sous Xvfb sur une machine sans écran.</translation>
    </message>
</context>
<context>
    <name>bramble::GameApp</name>
    <message>
        <source>This would run better in a larger screen resolution.
<byte value="xd"/>It was made for 800x600 or greater.</source>
        <extracomment>A box at the start, before the splash, on a screen smaller than 800 x 600 pixels. The line break stays.</extracomment>
        <translation>Ce serait mieux avec une plus grande résolution d&apos;écran.
<byte value="xd"/>Le jeu a été fait pour 800x600 ou plus.</translation>
    </message>
</context>
<context>
    <name>bramble::IntroScene</name>
    <message>
        <source>a short while ago...</source>
        <extracomment>The dream before the game: the first of five captions faded in one after the other; together they tell one story. One line.</extracomment>
        <translation>il n&apos;y a pas si longtemps...</translation>
    </message>
    <message>
        <source>in Pelwin&apos;s imagination...</source>
        <extracomment>The dream&apos;s second caption. One line.</extracomment>
        <translation>dans l&apos;imagination de Pelwin...</translation>
    </message>
    <message>
        <source>lived a dude called %1.</source>
        <extracomment>The dream&apos;s third caption, for a male player; %1 is the player&apos;s name as typed. One line, the name in it.</extracomment>
        <translation>vivait un gars nommé %1.</translation>
    </message>
    <message>
        <source>lived a lady called %1.</source>
        <extracomment>The dream&apos;s third caption, for a female player; %1 is the player&apos;s name as typed. One line, the name in it.</extracomment>
        <translation>vivait une nana nommée %1.</translation>
    </message>
    <message>
        <source>One day he was walking around...</source>
        <extracomment>The dream&apos;s fourth caption, of a male player. One line.</extracomment>
        <translation>Un jour, il se baladait...</translation>
    </message>
    <message>
        <source>One day she was walking around...</source>
        <extracomment>The dream&apos;s fourth caption, of a female player. One line.</extracomment>
        <translation>Un jour, elle se baladait...</translation>
    </message>
    <message>
        <source>and got locked in his bathroom.</source>
        <extracomment>The dream&apos;s last caption, of a male player; the game opens in that bathroom. One line.</extracomment>
        <translation>et finit bouclé dans sa salle de bain.</translation>
    </message>
    <message>
        <source>and got locked in her bathroom.</source>
        <extracomment>The dream&apos;s last caption, of a female player; the game opens in that bathroom. One line.</extracomment>
        <translation>et finit bouclée dans sa salle de bain.</translation>
    </message>
    <message>
        <source>Dream</source>
        <extracomment>The dream&apos;s window caption: never seen, the window has no frame, but a screen reader names the window by it.</extracomment>
        <translation>Rêve</translation>
    </message>
</context>
<context>
    <name>bramble::LoadDialog</name>
    <message>
        <source>Part %1: %2</source>
        <extracomment>The Load Game dialog&apos;s preview, its first line: the chapter a save is in. %1 is the chapter&apos;s Roman numeral, %2 the chapter card&apos;s name. One line, a little over half the dialog wide.</extracomment>
        <translation>Partie %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Saved %1, %2</source>
        <extracomment>The Load Game dialog&apos;s preview: when a save was made. %1 is the date, %2 the time of day. One line.</extracomment>
        <translation>Sauvegarde du %1 à %2</translation>
    </message>
    <message>
        <source>Load Game</source>
        <extracomment>The Load Game dialog&apos;s caption, drawn in its own frame.</extracomment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Saved games</source>
        <extracomment>What a screen reader calls the Load Game dialog&apos;s list of players.</extracomment>
        <translation>Parties sauvegardées</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>The Load Game dialog&apos;s button under the list: loads the chosen save. A short word: the button is about a quarter of the list wide.</extracomment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Choose a saved game to see where it stands.</source>
        <extracomment>The Load Game dialog, in the middle of the empty preview: the saves are listed, none is chosen yet. One line in a 4:3 picture&apos;s width.</extracomment>
        <translation>Choisis une partie pour voir où elle en est.</translation>
    </message>
    <message>
        <source>Looking for saved games...</source>
        <extracomment>The Load Game dialog, in the middle of the empty preview, while the save folder is still being read. One line.</extracomment>
        <translation>Recherche des parties...</translation>
    </message>
    <message>
        <source>No game has been saved yet.</source>
        <extracomment>The Load Game dialog, in the middle of the empty preview: there is no save at all. One line.</extracomment>
        <translation>Aucune partie sauvegardée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>This save cannot be read.</source>
        <extracomment>The Load Game dialog, in the middle of the preview of a damaged save; the reason why shows under it. One line.</extracomment>
        <translation>Cette sauvegarde est illisible.</translation>
    </message>
</context>
<context>
    <name>bramble::NewGameDialog</name>
    <message>
        <source>New Game</source>
        <extracomment>The New Game dialog&apos;s caption, drawn in its own frame.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>What is your name,  unfortunate one?</source>
        <extracomment>Over the name box of the New Game dialog: the narrator teases the player. Two lines at most, in a box narrower than the dialog.</extracomment>
        <translation>Ton petit nom,  pauvre âme&#xa0;?</translation>
    </message>
    <message>
        <source>...and what is your gender?   I can&apos;t tell by your face.</source>
        <extracomment>Over the two gender choices of the New Game dialog. Two lines at most.</extracomment>
        <translation>...et homme ou femme&#xa0;?   Ta tête ne me dit rien.</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>The first of the two gender choices, a round button half the dialog wide.</extracomment>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>The second of the two gender choices, a round button half the dialog wide.</extracomment>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <extracomment>Over the New Game dialog&apos;s two buttons. Two short lines at most.</extracomment>
        <translation>Tu veux vraiment faire ça&#xa0;?</translation>
    </message>
    <message>
        <source>Just get on with it,  Freak!</source>
        <extracomment>The New Game dialog&apos;s button that starts the game: one line, the dialog&apos;s width.</extracomment>
        <translation>Fonce,  l&apos;énergumène&#xa0;!</translation>
    </message>
    <message>
        <source>It&apos;s too scary mummy.</source>
        <extracomment>The New Game dialog&apos;s button that goes back to the title menu: one line, the dialog&apos;s width.</extracomment>
        <translation>J&apos;ai trop peur, maman.</translation>
    </message>
</context>
<context>
    <name>bramble::OnscreenKeyboard</name>
    <message>
        <source>Keys</source>
        <extracomment>The on-screen keyboard&apos;s window caption (a pad&apos;s player types a name with it).</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The on-screen keyboard&apos;s key that makes the next letter a capital: two letter keys wide.</extracomment>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The on-screen keyboard&apos;s space bar: four letter keys wide.</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Rub out</source>
        <extracomment>The on-screen keyboard&apos;s key that rubs out the letter before the cursor: two letter keys wide.</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The on-screen keyboard&apos;s key that puts it away, the name typed: two letter keys wide.</extracomment>
        <translation>Fini</translation>
    </message>
</context>
<context>
    <name>bramble::PadControl</name>
    <message>
        <source>Traveller</source>
        <extracomment>A name the New Game dialog&apos;s name box is given when a pad&apos;s player comes to it, so they need not type one: a player&apos;s name, short.</extracomment>
        <translation>Voyageur</translation>
    </message>
</context>
<context>
    <name>bramble::ReadingAloud</name>
    <message>
        <source>Reading rate %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bramble::SettingsWindow</name>
    <message>
        <source>Language:</source>
        <extracomment>Settings window: before the row of buttons that choose the game&apos;s language.</extracomment>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <extracomment>Settings window: the button that plays in the desktop&apos;s language (LANGUAGE, LANG), whatever it is at each start. A button: short.</extracomment>
        <translation>Celle du bureau</translation>
    </message>
</context>
<context>
    <name>bramble::StartupScene</name>
    <message>
        <source>Seen enough? Double-click, or press Esc.</source>
        <extracomment>At the foot of the opening splash and of a chapter card, once the player has done nothing that works for a while: how to go on. One line, in the cards&apos; tall, thin face.</extracomment>
        <translation>Assez vu&#xa0;? Double-clique, ou appuie sur Échap.</translation>
    </message>
    <message>
        <source>Pelwin Maskel&apos;s Bramblecap - Episode I: Copperknot</source>
        <extracomment>The caption of the splash&apos;s and the cards&apos; window: never seen, the window has no frame, but a screen reader names the window by it. The game&apos;s full title.</extracomment>
        <translation>Bramblecap de Pelwin Maskel - Épisode I&#xa0;: Copperknot</translation>
    </message>
</context>
<context>
    <name>bramble::TitleMenu</name>
    <message>
        <source>New Game</source>
        <extracomment>The title menu&apos;s first word (N chooses it), drawn large in the window&apos;s middle. About 14 letters at most: the lit word is 24 points.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <extracomment>The title menu&apos;s second word (L chooses it). About 14 letters at most.</extracomment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title menu&apos;s third word (Q chooses it). About 14 letters at most.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Title menu</source>
        <extracomment>What a screen reader calls the title window.</extracomment>
        <translation>Écran titre</translation>
    </message>
    <message>
        <source>Quit?</source>
        <extracomment>The question of the box the title menu&apos;s Quit asks; Yes or No answer it.</extracomment>
        <translation>Quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The caption of the box the title menu&apos;s Quit asks.</extracomment>
        <translation>Confirmation</translation>
    </message>
</context>
</TS>
