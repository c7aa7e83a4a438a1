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
    <name>bramble::ReadingAloud</name>
    <message>
        <source>Reading rate %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
