<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>No current object</source>
        <extracomment>A screen reader&apos;s name for the side bar&apos;s current object when none is chosen.</extracomment>
        <translation>Nichts in der Hand</translation>
    </message>
    <message>
        <source>Current object: %1</source>
        <extracomment>A screen reader&apos;s name for the side bar&apos;s current object. %1 is the item (&quot;bike chain&quot;).</extracomment>
        <translation>In der Hand: %1</translation>
    </message>
    <message>
        <source>No way out %1</source>
        <extracomment>A screen reader&apos;s name for a blocked way out&apos;s picture. %1 is its direction (&quot;up-left&quot;).</extracomment>
        <translation>Kein Ausgang %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A talk line as a screen reader hears it. %1 is who speaks (a character, or the player&apos;s own name), %2 what they say.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>A screen reader&apos;s name for the talk box.</extracomment>
        <translation>Gespräch</translation>
    </message>
    <message>
        <source>Actions and inventory</source>
        <extracomment>A screen reader&apos;s name for the side bar.</extracomment>
        <translation>Aktionen und Inventar</translation>
    </message>
    <message>
        <source>Action: %1</source>
        <extracomment>What a screen reader says as an action is chosen. %1 is the action (&quot;Look&quot;).</extracomment>
        <translation>Aktion: %1</translation>
    </message>
    <message>
        <source>Ways out</source>
        <extracomment>A screen reader&apos;s name for the box of the ways out&apos;s arrows.</extracomment>
        <translation>Ausgänge</translation>
    </message>
</context>
<context>
    <name>ChapterCard</name>
    <message>
        <source>P a r t   I</source>
        <extracomment>The first chapter card&apos;s upper caption, the part&apos;s number, its letters spaced out as the card flies them in. Keep the Roman numeral as the last word: the load dialog reads it from there (&quot;Part I: ...&quot;).</extracomment>
        <translation>T e i l   I</translation>
    </message>
    <message>
        <source>Not Really Down The S-Bend</source>
        <extracomment>The first chapter&apos;s name, on its card under &quot;P a r t I&quot; and in the load dialog. The player has just fallen down their own toilet (not quite down the S-bend).</extracomment>
        <translation>Nicht ganz den Siphon hinunter</translation>
    </message>
    <message>
        <source>Part one</source>
        <extracomment>The first chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Teil eins</translation>
    </message>
    <message>
        <source>P a r t   II</source>
        <extracomment>The second chapter card&apos;s number, spaced out; the Roman numeral stays the last word.</extracomment>
        <translation>T e i l   II</translation>
    </message>
    <message>
        <source>The Wonderful Land Of Aus&apos;</source>
        <extracomment>The second chapter&apos;s name: the strange land, with a Scarecrow and a Tinman on a rainbow road. The apostrophe after Aus is the joke&apos;s own (the land is Aus&apos;, as in a certain wonderful land).</extracomment>
        <translation>Das wunderbare Land Aus’</translation>
    </message>
    <message>
        <source>Part two</source>
        <extracomment>The second chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Teil zwei</translation>
    </message>
    <message>
        <source>P a r t   III</source>
        <extracomment>The third chapter card&apos;s number, spaced out; the Roman numeral stays the last word.</extracomment>
        <translation>T e i l   III</translation>
    </message>
    <message>
        <source>The First Rip of The Fabric</source>
        <extracomment>The third chapter&apos;s name: the fabric of this world starts to tear.</extracomment>
        <translation>Der erste Riss im Stoff der Welt</translation>
    </message>
    <message>
        <source>Part three</source>
        <extracomment>The third chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Teil drei</translation>
    </message>
    <message>
        <source>P a r t   IV </source>
        <extracomment>The fourth chapter card&apos;s number, spaced out; the Roman numeral stays the last word. The blank after it nudges the caption left of centre on the card: keep it.</extracomment>
        <translation>T e i l   IV </translation>
    </message>
    <message>
        <source>There&apos;s No Toilet Like Your Own</source>
        <extracomment>The fourth and last chapter&apos;s name: the way home.</extracomment>
        <translation>Kein Klo ist wie das eigene</translation>
    </message>
    <message>
        <source>Part four</source>
        <extracomment>The fourth chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Teil vier</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A chapter card read aloud and named to a screen reader: %1 its number in words (&quot;Part two&quot;), %2 its name (&quot;The Wonderful Land Of Aus&apos;&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>ClickTargets</name>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>The name of one of several alike things in a room (the focus ring, reading aloud, a screen reader). %1 is what it is (&quot;chanting frog&quot;), %2 the row and %3 the column it stands on, each from 1 to 10.</extracomment>
        <translation>%1, Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, left half</source>
        <extracomment>The name of a floor tile&apos;s left half (the focus ring, reading aloud, a screen reader). %1 is what it shows (&quot;grass&quot;), %2 its row and %3 its column, each from 1 to 10.</extracomment>
        <translation>%1, Reihe %2, Spalte %3, linke Hälfte</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, right half</source>
        <extracomment>The name of a floor tile&apos;s right half (the focus ring, reading aloud, a screen reader). %1 is what it shows (&quot;grass&quot;), %2 its row and %3 its column, each from 1 to 10.</extracomment>
        <translation>%1, Reihe %2, Spalte %3, rechte Hälfte</translation>
    </message>
    <message>
        <source>Way out %1</source>
        <extracomment>The name of a way out&apos;s arrow (the focus ring, reading aloud, a screen reader). %1 is its direction (&quot;up-left&quot;).</extracomment>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>Way out %1, to %2</source>
        <extracomment>The name of a way out&apos;s arrow (the focus ring, reading aloud, a screen reader). %1 is its direction (&quot;up-left&quot;), %2 the room it leads to, as the room&apos;s name with its first letter in lower case (&quot;the kitchen&quot;).</extracomment>
        <translation>Ausgang %1: %2</translation>
    </message>
</context>
<context>
    <name>HintBookGoal</name>
    <message>
        <source>Get out of the bathroom.</source>
        <extracomment>The first goal: the player wakes up locked in their own bathroom. Pelwin, the narrator, says every goal and hint to the player, in the hint book under &quot;What now?&quot;. Keep his two blanks after a comma and three after a sentence.</extracomment>
        <translation>Raus aus dem Badezimmer.</translation>
    </message>
    <message>
        <source>Find something useful lying about.</source>
        <extracomment>Goal: take the first-aid box, which holds matches, a thermometer and a banana.</extracomment>
        <translation>Such dir was Nützliches, das herumliegt.</translation>
    </message>
    <message>
        <source>Find someone who&apos;d do anything for a banana.</source>
        <extracomment>Goal: give the banana to the fridge monkey, who swaps it for his bike chain.</extracomment>
        <translation>Find jemanden, der für eine Banane alles tun würde.</translation>
    </message>
    <message>
        <source>Find a bike with no chain.</source>
        <extracomment>Goal: give the bike chain to the pump monkey, whose bike drives the swamp&apos;s pump.</extracomment>
        <translation>Find ein Fahrrad ohne Kette.</translation>
    </message>
    <message>
        <source>Somebody at the end of the new road wants something.   Get it for him.</source>
        <extracomment>Goal: the Scarecrow at the end of the rainbow road wants the frogs&apos; idol. &quot;him&quot; is the Scarecrow.</extracomment>
        <translation>Jemand am Ende der neuen Straße will etwas.   Besorg es ihm.</translation>
    </message>
    <message>
        <source>Take the idol to someone who&apos;d like it.</source>
        <extracomment>Goal: give the frogs&apos; idol to the Scarecrow.</extracomment>
        <translation>Bring das Götzenbild jemandem, der sich darüber freut.</translation>
    </message>
    <message>
        <source>Pick up the pieces.</source>
        <extracomment>Goal: the frogs tore the Scarecrow to pieces; take his head.</extracomment>
        <translation>Sammle die Einzelteile auf.</translation>
    </message>
    <message>
        <source>Give the Scarecrow&apos;s brain somewhere to think.</source>
        <extracomment>Goal: put the Scarecrow&apos;s head in the brain tank and plug the extension cord into the mirror.</extracomment>
        <translation>Gib dem Hirn der Vogelscheuche einen Ort zum Denken.</translation>
    </message>
    <message>
        <source>Find out who&apos;s at home in the mirror.</source>
        <extracomment>Goal: the Scarecrow&apos;s head speaks through the mirror and tells the gnomes&apos; code.</extracomment>
        <translation>Find heraus, wer im Spiegel wohnt.</translation>
    </message>
    <message>
        <source>Tell the Scarecrow&apos;s colours to the right people.</source>
        <extracomment>Goal: press the six garden gnomes in the order of the colours the Scarecrow told.</extracomment>
        <translation>Sag die Farben der Vogelscheuche den richtigen Leuten.</translation>
    </message>
    <message>
        <source>Find a heart for the Tinman.</source>
        <extracomment>Goal: the Tinman wants a heart; the kitchen monster coughs one up when the thermometer is used on it.</extracomment>
        <translation>Find ein Herz für den Blechmann.</translation>
    </message>
    <message>
        <source>Give the heart to its rightful owner.   More or less.</source>
        <extracomment>Goal: give the monster&apos;s heart to the Tinman (&quot;more or less&quot;: it was never his).</extracomment>
        <translation>Gib das Herz seinem rechtmäßigen Besitzer.   Mehr oder weniger.</translation>
    </message>
    <message>
        <source>Get the sauna going.</source>
        <extracomment>Goal: put the Tinman&apos;s funnel in the sauna oven and light it with the matches.</extracomment>
        <translation>Heiz die Sauna an.</translation>
    </message>
    <message>
        <source>See what the flood has left behind.</source>
        <extracomment>Goal: the sauna&apos;s steam flooded the nest meadow; the chicken fled and left her plain egg.</extracomment>
        <translation>Sieh nach, was die Flut zurückgelassen hat.</translation>
    </message>
    <message>
        <source>Find an egg for the empty basket.</source>
        <extracomment>Goal: the speckled egg in the fridge goes in the empty basket where the chicken&apos;s egg was.</extracomment>
        <translation>Find ein Ei für den leeren Korb.</translation>
    </message>
    <message>
        <source>Fill the empty basket.</source>
        <extracomment>Goal: put the speckled egg (a goose egg) in the empty basket while the meadow is warm and flooded.</extracomment>
        <translation>Füll den leeren Korb.</translation>
    </message>
    <message>
        <source>Let the meadows dry out.</source>
        <extracomment>Goal: put the sauna out, so the flood goes down.</extracomment>
        <translation>Lass die Wiesen trocknen.</translation>
    </message>
    <message>
        <source>See what&apos;s hatched.</source>
        <extracomment>Goal: the egg in the basket hatched a goose, who lays the golden egg when taken.</extracomment>
        <translation>Sieh nach, was geschlüpft ist.</translation>
    </message>
    <message>
        <source>Catch the leprechaun.</source>
        <extracomment>Goal: catch the leprechaun with the invisibility cloak the gnomes&apos; spirit gave.</extracomment>
        <translation>Fang den Kobold.</translation>
    </message>
    <message>
        <source>Make the leprechaun an offer.</source>
        <extracomment>Goal: swap the golden egg for the leprechaun&apos;s magic beans.</extracomment>
        <translation>Mach dem Kobold ein Angebot.</translation>
    </message>
    <message>
        <source>Find a bed for the magic beans.</source>
        <extracomment>Goal: plant the magic beans in the haystack the player fell into.</extracomment>
        <translation>Find ein Beet für die Zauberbohnen.</translation>
    </message>
    <message>
        <source>Go home.</source>
        <extracomment>The last goal: climb the beanstalk up to the porthole in the player&apos;s own toilet.</extracomment>
        <translation>Geh nach Hause.</translation>
    </message>
    <message>
        <source>Nothing at all.   You&apos;ve finished the game,  and very well too.</source>
        <extracomment>The hint book&apos;s goal once the game is won (the player is home): there is nothing left to do.</extracomment>
        <translation>Gar nichts mehr.   Du hast das Spiel durch,  und zwar richtig gut.</translation>
    </message>
    <message>
        <source>%1   (That&apos;s not all you could be doing,  but it&apos;s where I&apos;d start.)</source>
        <extracomment>The goal under the hint book&apos;s &quot;What now?&quot; when it is not the only one open: %1 is the goal&apos;s own line (a goal of this context). Pelwin&apos;s note in brackets, three blanks after the goal as after any sentence of his.</extracomment>
        <translation>%1   (Das ist nicht alles, was du tun könntest,  aber da würde ich anfangen.)</translation>
    </message>
</context>
<context>
    <name>HintBookHint</name>
    <message>
        <source>The door&apos;s locked,  and you&apos;re no good at windows.   A bathroom has one other way out,  if you&apos;re not fussy.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Get out of the bathroom.&quot;: the only way out is down the toilet. Each hint gives away a little more than the one before; the third is the answer.</extracomment>
        <translation>Die Tür ist abgeschlossen,  und Fenster sind nicht dein Ding.   Ein Bad hat noch einen Ausgang,  wenn du nicht pingelig bist.</translation>
    </message>
    <message>
        <source>Have a good look at the toilet.   Then have a closer one.</source>
        <extracomment>Hint 2 of 3 (a pointer) for &quot;Get out of the bathroom.&quot;.</extracomment>
        <translation>Sieh dir die Toilette gut an.   Und dann noch genauer.</translation>
    </message>
    <message>
        <source>Interact with the toilet,  and keep clicking on until you land somewhere soft.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Get out of the bathroom.&quot;. &quot;Interact&quot; is the action button of that name: keep the button&apos;s word recognisable.</extracomment>
        <translation>Fass die Toilette an,  und klick weiter,  bis du irgendwo weich landest.</translation>
    </message>
    <message>
        <source>Nobody should wander a strange land without a first-aid box.   Luckily,  somebody left one out.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find something useful lying about.&quot;.</extracomment>
        <translation>Niemand sollte ohne Verbandskasten durch ein fremdes Land ziehen.   Zum Glück hat jemand einen liegen lassen.</translation>
    </message>
    <message>
        <source>Go up-right twice from the haystack,  to where a little green fellow hops about,  then try down-right.</source>
        <extracomment>Hint 2 of 3 for &quot;Find something useful lying about.&quot;. The little green fellow is the leprechaun; up-right and down-right are the room&apos;s ways out, named as the exits&apos; arrows are.</extracomment>
        <translation>Geh vom Heuhaufen zweimal nach rechts oben,  wo ein kleiner grüner Kerl herumhüpft,  dann nach rechts unten.</translation>
    </message>
    <message>
        <source>Take the first-aid box,  up-right twice from the haystack and then down-right.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find something useful lying about.&quot;. &quot;Take&quot; is the action button.</extracomment>
        <translation>Nimm den Verbandskasten,  zweimal rechts oben vom Heuhaufen und dann rechts unten.</translation>
    </message>
    <message>
        <source>Who loves bananas?   Somebody hairy,  who likes to keep his food cold.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find someone who&apos;d do anything for a banana.&quot;: the monkey lives in a fridge.</extracomment>
        <translation>Wer liebt Bananen?   Jemand Haariges,  der sein Essen gern kühl lagert.</translation>
    </message>
    <message>
        <source>Keep going up-right from the haystack until you reach a kitchen.   Its fridge is roomier than it looks.</source>
        <extracomment>Hint 2 of 3 for &quot;Find someone who&apos;d do anything for a banana.&quot;.</extracomment>
        <translation>Geh vom Heuhaufen immer weiter nach rechts oben,  bis du in eine Küche kommst.   Ihr Kühlschrank ist geräumiger,  als er aussieht.</translation>
    </message>
    <message>
        <source>In the kitchen,  up-right five times from the haystack,  Interact with the fridge to step in,  then Use the banana on the monkey.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find someone who&apos;d do anything for a banana.&quot;. Interact and Use are the action buttons.</extracomment>
        <translation>In der Küche,  fünfmal rechts oben vom Heuhaufen,  fass den Kühlschrank an,  um hineinzusteigen,  dann nutze die Banane beim Affen.</translation>
    </message>
    <message>
        <source>The fridge monkey has a brother,  and his bike isn&apos;t going anywhere.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find a bike with no chain.&quot;.</extracomment>
        <translation>Der Kühlschrankaffe hat einen Bruder,  und dessen Fahrrad fährt nirgendwohin.</translation>
    </message>
    <message>
        <source>Up-left of the leprechaun&apos;s meadow,  a pump isn&apos;t pumping,  and its swamp is very short of water.</source>
        <extracomment>Hint 2 of 3 for &quot;Find a bike with no chain.&quot;.</extracomment>
        <translation>Links oben von der Wiese des Kobolds pumpt eine Pumpe nicht,  und ihrem Sumpf fehlt es sehr an Wasser.</translation>
    </message>
    <message>
        <source>Go up-right twice from the haystack,  then up-left,  and Use the bike chain on the monkey by the pump.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find a bike with no chain.&quot;.</extracomment>
        <translation>Geh vom Heuhaufen zweimal nach rechts oben,  dann nach links oben,  und nutze die Fahrradkette beim Affen an der Pumpe.</translation>
    </message>
    <message>
        <source>With the water back,  a road runs across the swamp,  up-right of the pump swamp.   Walk it to the end and ask.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Somebody at the end of the new road wants something.&quot;.</extracomment>
        <translation>Seit das Wasser zurück ist,  führt eine Straße über den Sumpf,  rechts oben vom Pumpensumpf.   Geh sie bis zum Ende und frag.</translation>
    </message>
    <message>
        <source>The Scarecrow at the road&apos;s end wants something shiny.   The frogs,  up-right of the leprechaun&apos;s meadow,  have something shiny,  and all they ever do is sing at it.</source>
        <extracomment>Hint 2 of 3 for &quot;Somebody at the end of the new road wants something.&quot;.</extracomment>
        <translation>Die Vogelscheuche am Ende der Straße will was Glänzendes.   Die Frösche,  rechts oben von der Wiese des Kobolds,  haben was Glänzendes,  und sie tun nichts anderes,  als es anzusingen.</translation>
    </message>
    <message>
        <source>Take the frogs&apos; idol,  up-right three times from the haystack.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Somebody at the end of the new road wants something.&quot;.</extracomment>
        <translation>Nimm das Götzenbild der Frösche,  dreimal rechts oben vom Heuhaufen.</translation>
    </message>
    <message>
        <source>Somebody at the end of the new road likes shiny things.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Take the idol to someone who&apos;d like it.&quot;.</extracomment>
        <translation>Jemand am Ende der neuen Straße mag glänzende Dinge.</translation>
    </message>
    <message>
        <source>The road across the swamp leads to the Scarecrow.</source>
        <extracomment>Hint 2 of 3 for &quot;Take the idol to someone who&apos;d like it.&quot;.</extracomment>
        <translation>Die Straße über den Sumpf führt zur Vogelscheuche.</translation>
    </message>
    <message>
        <source>From the frog meadow go up-left twice,  to the road&apos;s end,  and Use the frogs&apos; idol on the Scarecrow.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Take the idol to someone who&apos;d like it.&quot;.</extracomment>
        <translation>Geh von der Froschwiese zweimal nach links oben,  ans Ende der Straße,  und nutze das Götzenbild bei der Vogelscheuche.</translation>
    </message>
    <message>
        <source>The Scarecrow&apos;s in no state to tell you anything.   Not all of him,  anyway.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Pick up the pieces.&quot;.</extracomment>
        <translation>Die Vogelscheuche ist nicht in der Verfassung,  dir etwas zu erzählen.   Jedenfalls nicht am Stück.</translation>
    </message>
    <message>
        <source>The best bit of a scarecrow is his head.   That&apos;s where he keeps his brain.</source>
        <extracomment>Hint 2 of 3 for &quot;Pick up the pieces.&quot;.</extracomment>
        <translation>Das Beste an einer Vogelscheuche ist der Kopf.   Da steckt das Hirn drin.</translation>
    </message>
    <message>
        <source>Take the scarecrow in pieces at the road&apos;s end,  and you&apos;ll come away with his head.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Pick up the pieces.&quot;. &quot;the scarecrow in pieces&quot; is the prop&apos;s label.</extracomment>
        <translation>Nimm die zerfetzte Vogelscheuche am Ende der Straße,  dann hast du den Kopf in der Hand.</translation>
    </message>
    <message>
        <source>A brain needs a tank,  and a tank needs power.   The house has both,  if you look past the kitchen.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Give the Scarecrow&apos;s brain somewhere to think.&quot;.</extracomment>
        <translation>Ein Hirn braucht einen Tank,  und ein Tank braucht Strom.   Das Haus hat beides,  wenn du hinter die Küche schaust.</translation>
    </message>
    <message>
        <source>The room up-left of the kitchen has a brain tank and a mirror,  and your extension cord will reach them.</source>
        <extracomment>Hint 2 of 3 for &quot;Give the Scarecrow&apos;s brain somewhere to think.&quot;.</extracomment>
        <translation>Der Raum links oben von der Küche hat einen Hirntank und einen Spiegel,  und dein Verlängerungskabel reicht bis dahin.</translation>
    </message>
    <message>
        <source>In the room up-left of the kitchen,  Use the scarecrow&apos;s head on the brain tank,  and the extension cord on the mirror.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Give the Scarecrow&apos;s brain somewhere to think.&quot;.</extracomment>
        <translation>Im Raum links oben von der Küche: Nutze den Kopf der Vogelscheuche beim Hirntank,  und das Verlängerungskabel beim Spiegel.</translation>
    </message>
    <message>
        <source>The Scarecrow&apos;s brain has a tank and a power cord now.   Surely it has something to say.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find out who&apos;s at home in the mirror.&quot;.</extracomment>
        <translation>Das Hirn der Vogelscheuche hat jetzt Tank und Stromkabel.   Bestimmt hat es was zu sagen.</translation>
    </message>
    <message>
        <source>The mirror is wired to the tank.   Try talking to it.</source>
        <extracomment>Hint 2 of 3 for &quot;Find out who&apos;s at home in the mirror.&quot;.</extracomment>
        <translation>Der Spiegel ist mit dem Tank verkabelt.   Versuch,  mit ihm zu reden.</translation>
    </message>
    <message>
        <source>Interact with the mirror,  and write down what the Scarecrow tells you.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find out who&apos;s at home in the mirror.&quot;.</extracomment>
        <translation>Fass den Spiegel an,  und schreib auf,  was die Vogelscheuche dir sagt.</translation>
    </message>
    <message>
        <source>Six colours.   Now,  where have you seen six little men in pointy hats?</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Tell the Scarecrow&apos;s colours to the right people.&quot;: the little men are the gnomes.</extracomment>
        <translation>Sechs Farben.   Also,  wo hast du sechs kleine Männer mit Zipfelmützen gesehen?</translation>
    </message>
    <message>
        <source>In the gnome garden,  up-right of the haystack,  Interact with the gnomes in the Scarecrow&apos;s order.   Only the last six you touch count.</source>
        <extracomment>Hint 2 of 3 for &quot;Tell the Scarecrow&apos;s colours to the right people.&quot;.</extracomment>
        <translation>Im Zwergengarten,  rechts oben vom Heuhaufen,  fass die Zwerge in der Reihenfolge der Vogelscheuche an.   Nur die letzten sechs zählen.</translation>
    </message>
    <message>
        <source>In the gnome garden,  Interact with the gnomes in this order.   %1.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Tell the Scarecrow&apos;s colours to the right people.&quot;. %1 is the Scarecrow&apos;s six colours as he said them, joined by commas (&quot;Magenta, Red, Blue, Yellow, Cyan, Green&quot;).</extracomment>
        <translation>Fass im Zwergengarten die Zwerge in dieser Reihenfolge an.   %1.</translation>
    </message>
    <message>
        <source>Somebody in the house has a heart and never uses it.   Something from the first-aid box will get it out.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find a heart for the Tinman.&quot;.</extracomment>
        <translation>Jemand im Haus hat ein Herz und braucht es nie.   Etwas aus dem Verbandskasten holt es heraus.</translation>
    </message>
    <message>
        <source>The monster in the kitchen is due a check-up.</source>
        <extracomment>Hint 2 of 3 for &quot;Find a heart for the Tinman.&quot;.</extracomment>
        <translation>Das Monster in der Küche ist reif für eine Untersuchung.</translation>
    </message>
    <message>
        <source>Use the rectal thermometer on the monster in the kitchen.   Sorry.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find a heart for the Tinman.&quot;. Yes, rectal.</extracomment>
        <translation>Nutze das rektale Fieberthermometer beim Monster in der Küche.   Tut mir leid.</translation>
    </message>
    <message>
        <source>Who do you know that&apos;s lost a heart?</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Give the heart to its rightful owner.&quot;.</extracomment>
        <translation>Wen kennst du,  der sein Herz verloren hat?</translation>
    </message>
    <message>
        <source>The Tinman,  at the road&apos;s end.</source>
        <extracomment>Hint 2 of 3 for &quot;Give the heart to its rightful owner.&quot;.</extracomment>
        <translation>Den Blechmann,  am Ende der Straße.</translation>
    </message>
    <message>
        <source>Use the heart on the Tinman at the road&apos;s end.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Give the heart to its rightful owner.&quot;.</extracomment>
        <translation>Nutze das Herz beim Blechmann am Ende der Straße.</translation>
    </message>
    <message>
        <source>A funnel is for pouring water where it&apos;s wanted,  and a cold oven wants steam.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Get the sauna going.&quot;.</extracomment>
        <translation>Ein Trichter bringt Wasser dahin,  wo man es will,  und ein kalter Ofen will Dampf.</translation>
    </message>
    <message>
        <source>The sauna&apos;s oven has a hole just the size of a funnel.   After that,  it needs a light.</source>
        <extracomment>Hint 2 of 3 for &quot;Get the sauna going.&quot;.</extracomment>
        <translation>Der Saunaofen hat ein Loch,  genau so groß wie ein Trichter.   Danach braucht er Feuer.</translation>
    </message>
    <message>
        <source>In the sauna,  down-right from the front of the house and up-right again,  Use the funnel on the sauna oven,  then the matches.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Get the sauna going.&quot;.</extracomment>
        <translation>In der Sauna,  rechts unten vom Platz vor dem Haus und wieder rechts oben,  nutze den Trichter beim Saunaofen,  dann die Streichhölzer.</translation>
    </message>
    <message>
        <source>All that steam had to go somewhere.   Have a look at the meadow below the sauna.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;See what the flood has left behind.&quot;.</extracomment>
        <translation>Der ganze Dampf musste ja irgendwohin.   Sieh dir die Wiese unter der Sauna an.</translation>
    </message>
    <message>
        <source>The chicken&apos;s nest is under water,  and she&apos;s left her egg behind.</source>
        <extracomment>Hint 2 of 3 for &quot;See what the flood has left behind.&quot;.</extracomment>
        <translation>Das Nest steht unter Wasser,  und das Huhn hat sein Ei zurückgelassen.</translation>
    </message>
    <message>
        <source>Take the plain egg in the flooded meadow,  up-left and then down-left from the sauna.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;See what the flood has left behind.&quot;.</extracomment>
        <translation>Nimm das schlichte Ei auf der überfluteten Wiese,  links oben und dann links unten von der Sauna.</translation>
    </message>
    <message>
        <source>That basket looks lonely.   You&apos;ve seen an egg lying about that nobody&apos;s sitting on.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find an egg for the empty basket.&quot;.</extracomment>
        <translation>Der Korb sieht einsam aus.   Du hast doch ein Ei herumliegen sehen,  auf dem keiner sitzt.</translation>
    </message>
    <message>
        <source>There&apos;s a speckled egg somewhere cold.   Inside the kitchen&apos;s fridge,  say.</source>
        <extracomment>Hint 2 of 3 for &quot;Find an egg for the empty basket.&quot;.</extracomment>
        <translation>An einem kalten Ort liegt ein gesprenkeltes Ei.   Im Kühlschrank der Küche,  zum Beispiel.</translation>
    </message>
    <message>
        <source>Step into the fridge in the kitchen again,  and Take the speckled egg.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find an egg for the empty basket.&quot;.</extracomment>
        <translation>Steig noch mal in den Kühlschrank in der Küche und nimm das gesprenkelte Ei.</translation>
    </message>
    <message>
        <source>An empty basket in a warm,  steamy meadow.   What a place for an egg to grow up in.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Fill the empty basket.&quot;.</extracomment>
        <translation>Ein leerer Korb auf einer warmen,  dampfigen Wiese.   Was für ein Ort,  um als Ei groß zu werden.</translation>
    </message>
    <message>
        <source>Not the plain egg.   The speckled one.</source>
        <extracomment>Hint 2 of 3 for &quot;Fill the empty basket.&quot;. The speckled egg is a goose egg.</extracomment>
        <translation>Nicht das schlichte Ei.   Das gesprenkelte.</translation>
    </message>
    <message>
        <source>Use the speckled egg on the empty basket in the flooded meadow.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Fill the empty basket.&quot;.</extracomment>
        <translation>Nutze das gesprenkelte Ei beim leeren Korb auf der überfluteten Wiese.</translation>
    </message>
    <message>
        <source>While the sauna burns,  the meadows stay under water,  and some things won&apos;t happen in the steam.   Time to let it out.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Let the meadows dry out.&quot;.</extracomment>
        <translation>Solange der Saunaofen brennt,  bleiben die Wiesen unter Wasser,  und im Dampf passiert manches nicht.   Zeit,  ihn ausgehen zu lassen.</translation>
    </message>
    <message>
        <source>Put the funnel back in the sauna oven and light it again,  and out it goes.   Don&apos;t ask me how.</source>
        <extracomment>Hint 2 of 3 for &quot;Let the meadows dry out.&quot;: doing what lit it again puts it out.</extracomment>
        <translation>Steck den Trichter wieder in den Saunaofen und zünde ihn noch mal an,  und aus ist er.   Frag mich nicht,  wie.</translation>
    </message>
    <message>
        <source>Inside the sauna,  up-right twice from the nest meadow,  Use the funnel on the sauna oven,  then the matches.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Let the meadows dry out.&quot;.</extracomment>
        <translation>In der Sauna,  zweimal rechts oben von der Nestwiese,  nutze den Trichter beim Saunaofen,  dann die Streichhölzer.</translation>
    </message>
    <message>
        <source>The water&apos;s gone down,  and something in the nest meadow has been busy.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;See what&apos;s hatched.&quot;.</extracomment>
        <translation>Das Wasser ist gesunken,  und auf der Nestwiese war jemand fleißig.</translation>
    </message>
    <message>
        <source>That&apos;s a goose in the basket now,  and geese lay eggs.   Some lay better eggs than others.</source>
        <extracomment>Hint 2 of 3 for &quot;See what&apos;s hatched.&quot;.</extracomment>
        <translation>Im Korb sitzt jetzt eine Gans,  und Gänse legen Eier.   Manche legen bessere Eier als andere.</translation>
    </message>
    <message>
        <source>Take the goose where the chicken used to be,  up-left and then down-left from the sauna.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;See what&apos;s hatched.&quot;.</extracomment>
        <translation>Nimm die Gans,  wo früher das Huhn saß,  links oben und dann links unten von der Sauna.</translation>
    </message>
    <message>
        <source>He&apos;s far too quick for you while he can see you coming.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Catch the leprechaun.&quot;.</extracomment>
        <translation>Er ist viel zu schnell für dich,  solange er dich kommen sieht.</translation>
    </message>
    <message>
        <source>You were given something that stops him seeing you.</source>
        <extracomment>Hint 2 of 3 for &quot;Catch the leprechaun.&quot;.</extracomment>
        <translation>Du hast etwas bekommen,  womit er dich nicht sieht.</translation>
    </message>
    <message>
        <source>Use the invisibility cloak on the leprechaun,  up-right twice from the haystack.   He hops about,  so look for him.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Catch the leprechaun.&quot;. He stands somewhere new each time the meadow is entered.</extracomment>
        <translation>Nutze den Tarnumhang beim Kobold,  zweimal rechts oben vom Heuhaufen.   Er hüpft herum,  also such ihn.</translation>
    </message>
    <message>
        <source>A leprechaun without his gold is a sad little man.   You have something golden.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Make the leprechaun an offer.&quot;.</extracomment>
        <translation>Ein Kobold ohne sein Gold ist ein trauriger kleiner Mann.   Du hast etwas Goldenes.</translation>
    </message>
    <message>
        <source>He&apos;d give a lot for the goose&apos;s golden egg.</source>
        <extracomment>Hint 2 of 3 for &quot;Make the leprechaun an offer.&quot;.</extracomment>
        <translation>Für das goldene Ei der Gans würde er einiges geben.</translation>
    </message>
    <message>
        <source>Use the golden egg on the leprechaun.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Make the leprechaun an offer.&quot;.</extracomment>
        <translation>Nutze das goldene Ei beim Kobold.</translation>
    </message>
    <message>
        <source>Magic beans want planting somewhere soft.   Where did you land when you fell into this place?</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find a bed for the magic beans.&quot;.</extracomment>
        <translation>Zauberbohnen wollen weich gepflanzt werden.   Wo bist du gelandet,  als du hierhergefallen bist?</translation>
    </message>
    <message>
        <source>The haystack you landed in,  down-left twice from the leprechaun&apos;s meadow.</source>
        <extracomment>Hint 2 of 3 for &quot;Find a bed for the magic beans.&quot;.</extracomment>
        <translation>Der Heuhaufen,  in dem du gelandet bist,  zweimal links unten von der Wiese des Kobolds.</translation>
    </message>
    <message>
        <source>Use the magic beans on the haystack.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find a bed for the magic beans.&quot;.</extracomment>
        <translation>Nutze die Zauberbohnen beim Heuhaufen.</translation>
    </message>
    <message>
        <source>What goes up...   Well,  you came down.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Go home.&quot;: the player fell down into this land, and goes home up.</extracomment>
        <translation>Was hochgeht ...   Na ja,  du bist runtergekommen.</translation>
    </message>
    <message>
        <source>The beanstalk in the haystack meadow reaches all the way up to a porthole.</source>
        <extracomment>Hint 2 of 3 for &quot;Go home.&quot;.</extracomment>
        <translation>Die Bohnenranke auf der Heuwiese reicht bis hinauf zu einem Bullauge.</translation>
    </message>
    <message>
        <source>Interact with the beanstalk.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Go home.&quot;.</extracomment>
        <translation>Fass die Bohnenranke an.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>needle</source>
        <translation>Nadel</translation>
    </message>
    <message>
        <source>thermometer</source>
        <translation>Thermometer</translation>
    </message>
    <message>
        <source>matches</source>
        <translation>Streichhölzer</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>Banane</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>idol</source>
        <translation>Götzenbild</translation>
    </message>
    <message>
        <source>scarecrow&apos;s head</source>
        <translation>Kopf der Vogelscheuche</translation>
    </message>
    <message>
        <source>funnel</source>
        <translation>Trichter</translation>
    </message>
    <message>
        <source>extension cord</source>
        <translation>Verlängerungskabel</translation>
    </message>
    <message>
        <source>bike chain</source>
        <translation>Fahrradkette</translation>
    </message>
    <message>
        <source>speckled egg</source>
        <translation>gesprenkeltes Ei</translation>
    </message>
    <message>
        <source>plain egg</source>
        <translation>schlichtes Ei</translation>
    </message>
    <message>
        <source>golden egg</source>
        <translation>goldenes Ei</translation>
    </message>
    <message>
        <source>cloak</source>
        <translation>Umhang</translation>
    </message>
    <message>
        <source>beans</source>
        <translation>Bohnen</translation>
    </message>
</context>
<context>
    <name>KindLabel</name>
    <message>
        <source>toilet</source>
        <extracomment>kinds.txt, kind Toilet: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Toilette</translation>
    </message>
    <message>
        <source>haystack</source>
        <extracomment>kinds.txt, kind Haystack: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Heuhaufen</translation>
    </message>
    <message>
        <source>red garden gnome</source>
        <extracomment>kinds.txt, kind GnomeRed: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>roter Gartenzwerg</translation>
    </message>
    <message>
        <source>yellow garden gnome</source>
        <extracomment>kinds.txt, kind GnomeYellow: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>gelber Gartenzwerg</translation>
    </message>
    <message>
        <source>green garden gnome</source>
        <extracomment>kinds.txt, kind GnomeGreen: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>grüner Gartenzwerg</translation>
    </message>
    <message>
        <source>cyan garden gnome</source>
        <extracomment>kinds.txt, kind GnomeCyan: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>cyanfarbener Gartenzwerg</translation>
    </message>
    <message>
        <source>blue garden gnome</source>
        <extracomment>kinds.txt, kind GnomeBlue: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>blauer Gartenzwerg</translation>
    </message>
    <message>
        <source>magenta garden gnome</source>
        <extracomment>kinds.txt, kind GnomeMagenta: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>magentafarbener Gartenzwerg</translation>
    </message>
    <message>
        <source>fridge</source>
        <extracomment>kinds.txt, kind Fridge: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Kühlschrank</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <extracomment>kinds.txt, kind Scarecrow: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Vogelscheuche</translation>
    </message>
    <message>
        <source>Tinman</source>
        <extracomment>kinds.txt, kind Tinman, TinmanWithoutFunnel: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Blechmann</translation>
    </message>
    <message>
        <source>frog</source>
        <extracomment>kinds.txt, kind Frog, FrogFacingAway: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>chanting frog</source>
        <extracomment>kinds.txt, kind ChantingFrog, ChantingFrogFacingAway: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>singender Frosch</translation>
    </message>
    <message>
        <source>monster&apos;s head</source>
        <extracomment>kinds.txt, kind MonsterHead: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Kopf des Monsters</translation>
    </message>
    <message>
        <source>monster&apos;s tail</source>
        <extracomment>kinds.txt, kind MonsterTail: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Schwanz des Monsters</translation>
    </message>
    <message>
        <source>World&apos;s Oldest Chicken</source>
        <extracomment>kinds.txt, kind Chicken: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Ältestes Huhn der Welt</translation>
    </message>
    <message>
        <source>plain egg</source>
        <extracomment>kinds.txt, kind PlainEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>schlichtes Ei</translation>
    </message>
    <message>
        <source>empty basket</source>
        <extracomment>kinds.txt, kind EmptyBasket: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>leerer Korb</translation>
    </message>
    <message>
        <source>basket with the speckled egg</source>
        <extracomment>kinds.txt, kind BasketWithEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Korb mit dem gesprenkelten Ei</translation>
    </message>
    <message>
        <source>goose</source>
        <extracomment>kinds.txt, kind Goose: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Gans</translation>
    </message>
    <message>
        <source>mirror</source>
        <extracomment>kinds.txt, kind Mirror: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>brain tank</source>
        <extracomment>kinds.txt, kind BrainTank: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Hirntank</translation>
    </message>
    <message>
        <source>brain tank with the scarecrow&apos;s head</source>
        <extracomment>kinds.txt, kind BrainTankWithHead: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Hirntank mit dem Kopf der Vogelscheuche</translation>
    </message>
    <message>
        <source>scarecrow in pieces</source>
        <extracomment>kinds.txt, kind ScarecrowInPieces, ScarecrowHeadless: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>zerfetzte Vogelscheuche</translation>
    </message>
    <message>
        <source>extension cord</source>
        <extracomment>kinds.txt, kind ExtensionCord: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Verlängerungskabel</translation>
    </message>
    <message>
        <source>frogs&apos; idol</source>
        <extracomment>kinds.txt, kind Idol: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Götzenbild der Frösche</translation>
    </message>
    <message>
        <source>empty idol stand</source>
        <extracomment>kinds.txt, kind EmptyStand: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>leerer Sockel</translation>
    </message>
    <message>
        <source>sauna oven</source>
        <extracomment>kinds.txt, kind SaunaOven, SaunaOvenWithFunnel: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Saunaofen</translation>
    </message>
    <message>
        <source>speckled egg</source>
        <extracomment>kinds.txt, kind SpeckledEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>gesprenkeltes Ei</translation>
    </message>
    <message>
        <source>the fridge&apos;s light</source>
        <extracomment>kinds.txt, kind FridgeLight: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Kühlschranklicht</translation>
    </message>
    <message>
        <source>beanstalk</source>
        <extracomment>kinds.txt, kind Beanstalk: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Bohnenranke</translation>
    </message>
    <message>
        <source>leprechaun</source>
        <extracomment>kinds.txt, kind Leprechaun: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Kobold</translation>
    </message>
    <message>
        <source>first-aid box</source>
        <extracomment>kinds.txt, kind FirstAidBox: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Verbandskasten</translation>
    </message>
    <message>
        <source>toilet with a porthole</source>
        <extracomment>kinds.txt, kind ToiletWithPorthole: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Toilette mit Bullauge</translation>
    </message>
    <message>
        <source>monkey on a bike</source>
        <extracomment>kinds.txt, kind MonkeyPedalling, MonkeyWithoutChain: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Affe auf dem Fahrrad</translation>
    </message>
    <message>
        <source>hose</source>
        <extracomment>kinds.txt, kind Hose: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Schlauch</translation>
    </message>
    <message>
        <source>pump</source>
        <extracomment>kinds.txt, kind Pump: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Pumpe</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Pelwin&apos;s Bramblecap</source>
        <extracomment>The game window&apos;s title, and the title of its message boxes.</extracomment>
        <translation>Pelwins Bramblecap</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>A message box&apos;s button (the quit flow, the save questions). The &amp; marks its key (Alt+Y).</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>A message box&apos;s button (the quit flow, the save questions). The &amp; marks its key (Alt+N).</extracomment>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A message box&apos;s only button, under a notice.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NewGameNotices</name>
    <message>
        <source>Surely you have a name.</source>
        <extracomment>A message box of the New Game dialog, Pelwin teasing: no name was typed.</extracomment>
        <translation>Du hast doch sicher einen Namen.</translation>
    </message>
    <message>
        <source>No Name?</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Kein Name?</translation>
    </message>
    <message>
        <source>I&apos;ll never fit all that on your save file, precious.   A shorter name, or none at all.</source>
        <extracomment>A message box of the New Game dialog, Pelwin teasing: the name is too long for a save file&apos;s name.</extracomment>
        <translation>Das passt nie im Leben auf deinen Spielstand, Schätzchen.   Einen kürzeren Namen oder gar keinen.</translation>
    </message>
    <message>
        <source>Too Long!</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Zu lang!</translation>
    </message>
    <message>
        <source>What a coincidence,  that&apos;s my name.</source>
        <extracomment>A message box of the New Game dialog: the player typed Pelwin, the narrator&apos;s own name.</extracomment>
        <translation>Was für ein Zufall,  so heiße ich.</translation>
    </message>
    <message>
        <source>That&apos;s Mine!</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Der gehört mir!</translation>
    </message>
    <message>
        <source>Tell me your gender, precious.</source>
        <extracomment>A message box of the New Game dialog, Pelwin teasing: neither male nor female was chosen.</extracomment>
        <translation>Sag mir dein Geschlecht, Schätzchen.</translation>
    </message>
    <message>
        <source>Not Pleased</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Nicht amüsiert</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Look, Take, Interact, Use</source>
        <extracomment>The help (F1), beside the keys of the four action buttons: their names, as the side bar shows them.</extracomment>
        <translation>Ansehen, Nehmen, Anfassen, Nutzen</translation>
    </message>
    <message>
        <source>the exits: up-left, down-left, up-right, down-right</source>
        <extracomment>The help (F1), beside the keypad&apos;s four keys for the ways out, in their order 7, 1, 9, 3.</extracomment>
        <translation>die Ausgänge: links oben, links unten, rechts oben, rechts unten</translation>
    </message>
    <message>
        <source>the previous or next object to use</source>
        <extracomment>The help (F1), beside Page Up and Page Down (and the pad&apos;s shoulders).</extracomment>
        <translation>den vorigen oder nächsten Gegenstand zum Nutzen wählen</translation>
    </message>
    <message>
        <source>move the focus to the nearest thing that way: props, exits, &quot;...&quot;, the side bar, the inventory; its name shows</source>
        <extracomment>The help (F1), beside the four arrow keys. &quot;...&quot; is the talk box&apos;s go-on marker.</extracomment>
        <translation>den Fokus zum nächsten Ding in dieser Richtung bewegen: Gegenstände, Ausgänge, „...“, Seitenleiste, Inventar; sein Name erscheint</translation>
    </message>
    <message>
        <source>move the focus onto the floor&apos;s tiles and from tile to tile; the arrows alone step off them</source>
        <extracomment>The help (F1), beside Shift and the four arrow keys.</extracomment>
        <translation>den Fokus auf die Bodenfliesen und von Fliese zu Fliese bewegen; die Pfeile allein führen wieder herunter</translation>
    </message>
    <message>
        <source>the log and the hint book, open: a page back or on</source>
        <extracomment>The help (F1), beside the keys that page the conversation log and the hint book.</extracomment>
        <translation>im offenen Protokoll oder Tippbuch: eine Seite zurück oder weiter</translation>
    </message>
    <message>
        <source>Point</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>move the pointer; let go, it settles on the nearest thing that can be clicked, a floor tile too</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>den Zeiger bewegen; losgelassen springt er zum nächsten klickbaren Ding, auch zu einer Bodenfliese</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Von Ding zu Ding</translation>
    </message>
    <message>
        <source>step from thing to thing: props, exits, &quot;...&quot;, the side bar, a dialog&apos;s buttons, the saved games</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>von Ding zu Ding springen: Gegenstände, Ausgänge, „...“, Seitenleiste, die Knöpfe eines Dialogs, die Spielstände</translation>
    </message>
    <message>
        <source>Step floor</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Von Fliese zu Fliese</translation>
    </message>
    <message>
        <source>step onto the floor&apos;s tiles and from tile to tile; the d-pad steps off them again</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>auf die Bodenfliesen und von Fliese zu Fliese springen; das Steuerkreuz springt wieder herunter</translation>
    </message>
    <message>
        <source>Click</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Klicken</translation>
    </message>
    <message>
        <source>click there; twice quickly, a double-click; on a name, keys on the screen</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>dort klicken; zweimal schnell: Doppelklick; auf einem Namen: Tasten auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Go on or back</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Weiter oder zurück</translation>
    </message>
    <message>
        <source>go on when the talk waits; otherwise what Esc does: No to a question, away with a notice</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>weiter, wenn das Gespräch wartet; sonst wie Esc: Nein auf eine Frage, einen Hinweis schließen</translation>
    </message>
    <message>
        <source>Look</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>Interact</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Anfassen</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Nutzen</translation>
    </message>
    <message>
        <source>Exit up left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Ausgang links oben</translation>
    </message>
    <message>
        <source>Exit down left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Ausgang links unten</translation>
    </message>
    <message>
        <source>Exit up right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Ausgang rechts oben</translation>
    </message>
    <message>
        <source>Exit down right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Ausgang rechts unten</translation>
    </message>
    <message>
        <source>Focus up</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Fokus hoch</translation>
    </message>
    <message>
        <source>Focus down</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Fokus runter</translation>
    </message>
    <message>
        <source>Focus left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Fokus links</translation>
    </message>
    <message>
        <source>Focus right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Fokus rechts</translation>
    </message>
    <message>
        <source>Floor up</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Boden hoch</translation>
    </message>
    <message>
        <source>Floor down</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Boden runter</translation>
    </message>
    <message>
        <source>Floor left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Boden links</translation>
    </message>
    <message>
        <source>Floor right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Boden rechts</translation>
    </message>
    <message>
        <source>Click focus</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Fokus klicken</translation>
    </message>
    <message>
        <source>go on when the talk waits; otherwise click what the focus rings (the first press shows it)</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>weiter, wenn das Gespräch wartet; sonst klicken, was der Fokus umringt (der erste Druck zeigt ihn)</translation>
    </message>
    <message>
        <source>Go on</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>go on when the talk waits (&quot;...&quot;)</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>weiter, wenn das Gespräch wartet („...“)</translation>
    </message>
    <message>
        <source>Previous object</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Voriger Gegenstand</translation>
    </message>
    <message>
        <source>Next object</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Nächster Gegenstand</translation>
    </message>
    <message>
        <source>Reveal</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <source>name every prop and light every way out</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>jeden Gegenstand benennen und jeden Ausgang zeigen</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>the conversation so far (the last 200 lines)</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>das Gespräch bisher (die letzten 200 Zeilen)</translation>
    </message>
    <message>
        <source>Hint book</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Tippbuch</translation>
    </message>
    <message>
        <source>the hint book: the story so far and what to do next; again, the next hint</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>das Tippbuch: die Geschichte bisher und was als Nächstes kommt; noch mal: der nächste Tipp</translation>
    </message>
    <message>
        <source>Scroll back</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Zurückblättern</translation>
    </message>
    <message>
        <source>Scroll on</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Weiterblättern</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>read the game aloud, each speaker in a voice of their own</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>das Spiel vorlesen, jede Figur mit eigener Stimme</translation>
    </message>
    <message>
        <source>Mute</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>every sound off, or back on</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>alle Töne aus oder wieder an</translation>
    </message>
    <message>
        <source>Scale to fit</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>scale the whole game to fit the window or the screen; again, its own size</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>das ganze Spiel ins Fenster oder den Bildschirm einpassen; noch mal: Originalgröße</translation>
    </message>
    <message>
        <source>Full screen</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>full screen, or back</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>Vollbild ein oder aus</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>the settings: the screen, reading aloud, the text&apos;s size, calm screens, high contrast, the sound, captions and these keys</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>die Einstellungen: Bildschirm, Vorlesen, Textgröße, ruhige Bilder, hoher Kontrast, Ton, Untertitel und diese Tasten</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>quit, asked first as the close control asks</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>beenden, mit Rückfrage wie beim Schließen des Fensters</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>away with the help, the log and the book, or out of full screen; skip a card, hurry the dream</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>Hilfe, Protokoll und Tippbuch schließen oder das Vollbild verlassen; eine Karte überspringen, den Traum beschleunigen</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>these keys and buttons, or away with them</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>diese Tasten und Knöpfe zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>%1 only changes other keys: press it with a key.</source>
        <extracomment>The settings window, under the list of keys: a modifier pressed alone as an action&apos;s new key. %1 is the key&apos;s name (&quot;Shift&quot;).</extracomment>
        <translation>%1 verändert nur andere Tasten: Drück eine Taste dazu.</translation>
    </message>
    <message>
        <source>%1 already asks for %2.</source>
        <extracomment>The settings window, under the list of keys: a new key refused. %1 is the key&apos;s name (&quot;Keypad 7&quot;), %2 the title of the action that has it (&quot;Exit up left&quot;).</extracomment>
        <translation>%1 ist schon mit „%2“ belegt.</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <extracomment>A key of the keypad in the help (F1) and the settings&apos; list of keys. %1 is the key (&quot;7&quot;), or several keys of the keypad (&quot;7, 1, 9, 3&quot;).</extracomment>
        <translation>Ziffernblock %1</translation>
    </message>
    <message>
        <source>Bottom button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Unterer Knopf</translation>
    </message>
    <message>
        <source>Right button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Rechter Knopf</translation>
    </message>
    <message>
        <source>Left button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Linker Knopf</translation>
    </message>
    <message>
        <source>Top button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Oberer Knopf</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Linker Trigger</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Rechter Trigger</translation>
    </message>
    <message>
        <source>Left stick, pressed</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Linker Stick, gedrückt</translation>
    </message>
    <message>
        <source>Right stick, pressed</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Rechter Stick, gedrückt</translation>
    </message>
    <message>
        <source>D-pad</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it. A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Steuerkreuz</translation>
    </message>
    <message>
        <source>Right stick</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it. A pad&apos;s control, as the help (F1) names it: the right stick tilted.</extracomment>
        <translation>Rechter Stick</translation>
    </message>
    <message>
        <source>Left stick</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Linker Stick</translation>
    </message>
    <message>
        <source>%1 on the keypad</source>
        <extracomment>A tool tip&apos;s key on the keypad. %1 is the key (&quot;7&quot;).</extracomment>
        <translation>%1 auf dem Ziffernblock</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>The tool tip of a side bar button or a way out. %1 is its keys (&quot;L&quot;, &quot;7 on the keypad&quot;).</extracomment>
        <translation>Taste: %1</translation>
    </message>
    <message>
        <source>Left stick, held in</source>
        <extracomment>The help (F1): the pad&apos;s left stick pressed in and held.</extracomment>
        <translation>Linker Stick, gedrückt gehalten</translation>
    </message>
    <message>
        <source>Right stick, held in</source>
        <extracomment>The help (F1): the pad&apos;s right stick pressed in and held.</extracomment>
        <translation>Rechter Stick, gedrückt gehalten</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>The help (F1): a pad&apos;s control held down. %1 is its name (&quot;Left trigger&quot;).</extracomment>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>Left, right shoulder</source>
        <extracomment>The help (F1): the pad&apos;s two shoulder buttons together.</extracomment>
        <translation>Linke, rechte Schultertaste</translation>
    </message>
    <message>
        <source>Left, right trigger</source>
        <extracomment>The help (F1): the pad&apos;s two triggers together.</extracomment>
        <translation>Linker, rechter Trigger</translation>
    </message>
</context>
<context>
    <name>PropLook</name>
    <message>
        <source>It&apos;s a toilet,  what else can I say?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the toilet (kinds.txt: Toilet).</extracomment>
        <translation>Das ist eine Toilette,  was soll ich sonst sagen?</translation>
    </message>
    <message>
        <source>It&apos;s the haystack you landed in.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the haystack (kinds.txt: Haystack).</extracomment>
        <translation>Das ist der Heuhaufen,  in dem du gelandet bist.</translation>
    </message>
    <message>
        <source>This gnome&apos;s red.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the red garden gnome (kinds.txt: GnomeRed).</extracomment>
        <translation>Dieser Zwerg ist rot.</translation>
    </message>
    <message>
        <source>This gnome&apos;s yellow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the yellow garden gnome (kinds.txt: GnomeYellow).</extracomment>
        <translation>Dieser Zwerg ist gelb.</translation>
    </message>
    <message>
        <source>This gnome&apos;s green.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the green garden gnome (kinds.txt: GnomeGreen).</extracomment>
        <translation>Dieser Zwerg ist grün.</translation>
    </message>
    <message>
        <source>This gnome&apos;s cyan.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the cyan garden gnome (kinds.txt: GnomeCyan).</extracomment>
        <translation>Dieser Zwerg ist cyan.</translation>
    </message>
    <message>
        <source>This gnome&apos;s blue.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the blue garden gnome (kinds.txt: GnomeBlue).</extracomment>
        <translation>Dieser Zwerg ist blau.</translation>
    </message>
    <message>
        <source>This gnome&apos;s magenta.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the magenta garden gnome (kinds.txt: GnomeMagenta).</extracomment>
        <translation>Dieser Zwerg ist magenta.</translation>
    </message>
    <message>
        <source>I think it&apos;s a fridge.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the fridge (kinds.txt: Fridge).</extracomment>
        <translation>Ich glaube,  das ist ein Kühlschrank.</translation>
    </message>
    <message>
        <source>I think it&apos;s a scarecrow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the Scarecrow (kinds.txt: Scarecrow).</extracomment>
        <translation>Ich glaube,  das ist eine Vogelscheuche.</translation>
    </message>
    <message>
        <source>I think it&apos;s a man of tin.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the Tinman (kinds.txt: Tinman).</extracomment>
        <translation>Ich glaube,  das ist ein Mann aus Blech.</translation>
    </message>
    <message>
        <source>A frog.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the frog, the frog (kinds.txt: Frog, FrogFacingAway).</extracomment>
        <translation>Ein Frosch.</translation>
    </message>
    <message>
        <source>A chanting frog.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the chanting frog, the chanting frog (kinds.txt: ChantingFrog, ChantingFrogFacingAway).</extracomment>
        <translation>Ein singender Frosch.</translation>
    </message>
    <message>
        <source>Strangly I&apos;m not scared.   That&apos;s because I know what it&apos;s going to do to you.   Heh heh heh.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the monster&apos;s head, the monster&apos;s tail (kinds.txt: MonsterHead, MonsterTail).</extracomment>
        <translation>Seltsamerweise habe ich keine Angst.   Weil ich weiß,  was es gleich mit dir anstellt.   Hehehe.</translation>
    </message>
    <message>
        <source>There&apos;s an inscription here saying: &apos;&apos;World&apos;s Oldest Chicken&apos;&apos;</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the World&apos;s Oldest Chicken (kinds.txt: Chicken).</extracomment>
        <translation>Hier steht eine Inschrift: „Ältestes Huhn der Welt“</translation>
    </message>
    <message>
        <source>Which came first,  the chicken or the egg?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the plain egg (kinds.txt: PlainEgg).</extracomment>
        <translation>Was war zuerst da,  das Huhn oder das Ei?</translation>
    </message>
    <message>
        <source>It&apos;s empty.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the empty basket (kinds.txt: EmptyBasket).</extracomment>
        <translation>Er ist leer.</translation>
    </message>
    <message>
        <source>I wonder what those golden speckles mean.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the basket with the speckled egg (kinds.txt: BasketWithEgg).</extracomment>
        <translation>Was diese goldenen Sprenkel wohl bedeuten?</translation>
    </message>
    <message>
        <source>A goose.   And no,  you didn&apos;t kill the chicken.   You can&apos;t kill something that was never alive.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the goose (kinds.txt: Goose).</extracomment>
        <translation>Eine Gans.   Und nein,  du hast das Huhn nicht umgebracht.   Was nie gelebt hat,  kann man nicht umbringen.</translation>
    </message>
    <message>
        <source>A mirror.   It seems to have an electric socket.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the mirror (kinds.txt: Mirror).</extracomment>
        <translation>Ein Spiegel.   Er scheint eine Steckdose zu haben.</translation>
    </message>
    <message>
        <source>Brain tank.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the brain tank (kinds.txt: BrainTank).</extracomment>
        <translation>Hirntank.</translation>
    </message>
    <message>
        <source>The scarecrow&apos;s head is in the braintank.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the brain tank with the scarecrow&apos;s head (kinds.txt: BrainTankWithHead).</extracomment>
        <translation>Der Kopf der Vogelscheuche steckt im Hirntank.</translation>
    </message>
    <message>
        <source>The scarecrow is in pieces.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the scarecrow in pieces, the scarecrow in pieces (kinds.txt: ScarecrowInPieces, ScarecrowHeadless).</extracomment>
        <translation>Die Vogelscheuche liegt in Einzelteilen.</translation>
    </message>
    <message>
        <source>An extension cord.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the extension cord (kinds.txt: ExtensionCord).</extracomment>
        <translation>Ein Verlängerungskabel.</translation>
    </message>
    <message>
        <source>Mmm,  shiny, frog idol.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the frogs&apos; idol (kinds.txt: Idol).</extracomment>
        <translation>Mmm,  glänzend,  Froschgötze.</translation>
    </message>
    <message>
        <source>Oh dear,  who stole the idol?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the empty idol stand (kinds.txt: EmptyStand).</extracomment>
        <translation>Oje,  wer hat das Götzenbild geklaut?</translation>
    </message>
    <message>
        <source>How long has that funnel been on his head?.</source>
        <extracomment>The Tinman says this in the two-line talk box when the player looks at the Tinman (kinds.txt: TinmanWithoutFunnel).</extracomment>
        <translation>Wie lange hat er den Trichter wohl schon auf dem Kopf?</translation>
    </message>
    <message>
        <source>It&apos;s a sauna oven.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the sauna oven (kinds.txt: SaunaOven).</extracomment>
        <translation>Das ist ein Saunaofen.</translation>
    </message>
    <message>
        <source>It&apos;s a sauna oven.   Now with a funnel sticking out of it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the sauna oven (kinds.txt: SaunaOvenWithFunnel).</extracomment>
        <translation>Das ist ein Saunaofen.   Jetzt mit Trichter obendrauf.</translation>
    </message>
    <message>
        <source>It&apos;s an egg with golden speckles.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the speckled egg (kinds.txt: SpeckledEgg).</extracomment>
        <translation>Das ist ein Ei mit goldenen Sprenkeln.</translation>
    </message>
    <message>
        <source>It&apos;s the fridge&apos;s light.   I just can&apos;t be bothered animating it yet.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the the fridge&apos;s light (kinds.txt: FridgeLight).</extracomment>
        <translation>Das ist das Kühlschranklicht.   Ich hatte bloß noch keine Lust,  es zu animieren.</translation>
    </message>
    <message>
        <source>It didn&apos;t grow overnight,  but it did grow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the beanstalk (kinds.txt: Beanstalk).</extracomment>
        <translation>Über Nacht ist sie nicht gewachsen,  aber gewachsen ist sie.</translation>
    </message>
    <message>
        <source>It&apos;s a leprechaun.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the leprechaun (kinds.txt: Leprechaun).</extracomment>
        <translation>Das ist ein Kobold.</translation>
    </message>
    <message>
        <source>It looks like a first aid box or something.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the first-aid box (kinds.txt: FirstAidBox).</extracomment>
        <translation>Sieht aus wie ein Verbandskasten oder so was.</translation>
    </message>
    <message>
        <source>It&apos;s the toilet,  but with a porthole in it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the toilet with a porthole (kinds.txt: ToiletWithPorthole).</extracomment>
        <translation>Das ist die Toilette,  aber mit einem Bullauge drin.</translation>
    </message>
    <message>
        <source>A monkey on a bike,  how original.   That was sarcasm,  by the way.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the monkey on a bike, the hose, the monkey on a bike (kinds.txt: MonkeyPedalling, Hose, MonkeyWithoutChain).</extracomment>
        <translation>Ein Affe auf einem Fahrrad,  wie originell.   Das war übrigens Sarkasmus.</translation>
    </message>
</context>
<context>
    <name>PropTake</name>
    <message>
        <source>Even if you could pick it up,  it wouldn&apos;t fit in your pocket.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the toilet (kinds.txt: Toilet).</extracomment>
        <translation>Selbst wenn du sie hochheben könntest,  in deine Tasche passt sie nicht.</translation>
    </message>
    <message>
        <source>You don&apos;t need it.   And I doubt there are any more needles in there.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the haystack (kinds.txt: Haystack).</extracomment>
        <translation>Den brauchst du nicht.   Und ich bezweifle,  dass da noch Nadeln drin sind.</translation>
    </message>
    <message>
        <source>They&apos;re all too heavy to hold.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the red garden gnome, the yellow garden gnome, the green garden gnome, the cyan garden gnome, the blue garden gnome, the magenta garden gnome (kinds.txt: GnomeRed, GnomeYellow, GnomeGreen, GnomeCyan, GnomeBlue, GnomeMagenta).</extracomment>
        <translation>Die sind alle zu schwer zum Tragen.</translation>
    </message>
    <message>
        <source>I can think of more useful things to do with a fridge than carry it around.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the fridge (kinds.txt: Fridge).</extracomment>
        <translation>Mir fällt Nützlicheres mit einem Kühlschrank ein,  als ihn herumzuschleppen.</translation>
    </message>
    <message>
        <source>I&apos;m not leaving.</source>
        <extracomment>The Scarecrow says this in the two-line talk box when the player tries to take the Scarecrow (kinds.txt: Scarecrow).</extracomment>
        <translation>Ich gehe hier nicht weg.</translation>
    </message>
    <message>
        <source>I want to stay here.</source>
        <extracomment>The Tinman says this in the two-line talk box when the player tries to take the Tinman, the Tinman (kinds.txt: Tinman, TinmanWithoutFunnel).</extracomment>
        <translation>Ich will hierbleiben.</translation>
    </message>
    <message>
        <source>I don&apos;t think you should bother it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the frog, the chanting frog, the frog, the chanting frog (kinds.txt: Frog, ChantingFrog, FrogFacingAway, ChantingFrogFacingAway).</extracomment>
        <translation>Ich glaube,  du solltest ihn nicht stören.</translation>
    </message>
    <message>
        <source>He&apos;d look great by your front door,  wouldn&apos;t he?   How &apos;bout NO.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the monster&apos;s head, the monster&apos;s tail (kinds.txt: MonsterHead, MonsterTail).</extracomment>
        <translation>Der würde sich toll neben deiner Haustür machen,  was?   Wie wär’s mit NEIN.</translation>
    </message>
    <message>
        <source>You don&apos;t need it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the World&apos;s Oldest Chicken (kinds.txt: Chicken).</extracomment>
        <translation>Das brauchst du nicht.</translation>
    </message>
    <message>
        <source>That would ruin the game.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the empty basket (kinds.txt: EmptyBasket).</extracomment>
        <translation>Das würde das Spiel ruinieren.</translation>
    </message>
    <message>
        <source>Put it in,  take it out again,  put it in again...   How productive.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the basket with the speckled egg (kinds.txt: BasketWithEgg).</extracomment>
        <translation>Reinlegen,  wieder rausnehmen,  wieder reinlegen ...   Wie produktiv.</translation>
    </message>
    <message>
        <source>You can&apos;t take that.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the mirror, the brain tank, the brain tank with the scarecrow&apos;s head, the sauna oven, the sauna oven, the the fridge&apos;s light, the beanstalk (kinds.txt: Mirror, BrainTank, BrainTankWithHead, SaunaOven, SaunaOvenWithFunnel, FridgeLight, Beanstalk).</extracomment>
        <translation>Das kannst du nicht nehmen.</translation>
    </message>
    <message>
        <source>You don&apos;t need it,  it&apos;s right where it&apos;s meant to be.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the extension cord (kinds.txt: ExtensionCord).</extracomment>
        <translation>Das brauchst du nicht,  es ist genau da,  wo es hingehört.</translation>
    </message>
    <message>
        <source>The idol&apos;s gone,  so now you&apos;re after the stand?   How low can you go?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the empty idol stand (kinds.txt: EmptyStand).</extracomment>
        <translation>Das Götzenbild ist weg,  und jetzt willst du den Sockel?   Wie tief kann man sinken?</translation>
    </message>
    <message>
        <source>You&apos;ve got his head.   You don&apos;t need the rest of him.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the scarecrow in pieces (kinds.txt: ScarecrowHeadless).</extracomment>
        <translation>Du hast seinen Kopf.   Den Rest von ihm brauchst du nicht.</translation>
    </message>
    <message>
        <source>Do you honestly think I&apos;d let you do that?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the toilet with a porthole (kinds.txt: ToiletWithPorthole).</extracomment>
        <translation>Glaubst du ernsthaft,  das lasse ich dich tun?</translation>
    </message>
    <message>
        <source>Monkeys aren&apos;t pets.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the monkey on a bike, the hose, the monkey on a bike (kinds.txt: MonkeyPedalling, Hose, MonkeyWithoutChain).</extracomment>
        <translation>Affen sind keine Haustiere.</translation>
    </message>
</context>
<context>
    <name>RoomName</name>
    <message>
        <source>The bathroom</source>
        <extracomment>rooms.txt, room Bathroom: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Das Badezimmer</translation>
    </message>
    <message>
        <source>The haystack meadow</source>
        <extracomment>rooms.txt, room HaystackMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Die Heuwiese</translation>
    </message>
    <message>
        <source>The gnome garden</source>
        <extracomment>rooms.txt, room GnomeGarden: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Der Zwergengarten</translation>
    </message>
    <message>
        <source>The leprechaun&apos;s meadow</source>
        <extracomment>rooms.txt, room LeprechaunMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Die Wiese des Kobolds</translation>
    </message>
    <message>
        <source>The frog meadow</source>
        <extracomment>rooms.txt, room FrogMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Die Froschwiese</translation>
    </message>
    <message>
        <source>The front of the house</source>
        <extracomment>rooms.txt, room HouseFront: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Vor dem Haus</translation>
    </message>
    <message>
        <source>The kitchen</source>
        <extracomment>rooms.txt, room Kitchen: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Die Küche</translation>
    </message>
    <message>
        <source>The mirror room</source>
        <extracomment>rooms.txt, room MirrorRoom: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Das Spiegelzimmer</translation>
    </message>
    <message>
        <source>The first-aid meadow</source>
        <extracomment>rooms.txt, room FirstAidMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Die Verbandskastenwiese</translation>
    </message>
    <message>
        <source>The nest meadow</source>
        <extracomment>rooms.txt, room NestMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Die Nestwiese</translation>
    </message>
    <message>
        <source>The sauna hut</source>
        <extracomment>rooms.txt, room SaunaHut: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Die Saunahütte</translation>
    </message>
    <message>
        <source>The pump swamp</source>
        <extracomment>rooms.txt, room PumpSwamp: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Der Pumpensumpf</translation>
    </message>
    <message>
        <source>The road swamp</source>
        <extracomment>rooms.txt, room RoadSwamp: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Der Straßensumpf</translation>
    </message>
    <message>
        <source>The back of the house</source>
        <extracomment>rooms.txt, room HouseBack: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Hinter dem Haus</translation>
    </message>
    <message>
        <source>The road&apos;s end</source>
        <extracomment>rooms.txt, room RoadEnd: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Das Ende der Straße</translation>
    </message>
    <message>
        <source>Inside the fridge</source>
        <extracomment>rooms.txt, room Fridge: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Im Kühlschrank</translation>
    </message>
    <message>
        <source>Inside the sauna</source>
        <extracomment>rooms.txt, room Sauna: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>In der Sauna</translation>
    </message>
</context>
<context>
    <name>RoomStay</name>
    <message>
        <source>Shouldn&apos;t you try to help Scarecrow?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player takes the way out down and to the right of &quot;The road&apos;s end&quot; while the story holds them back (rooms.txt: RoadEnd).</extracomment>
        <translation>Solltest du nicht versuchen,  der Vogelscheuche zu helfen?</translation>
    </message>
</context>
<context>
    <name>SaveMessages</name>
    <message>
        <source>A game without a player&apos;s name has no file to be saved in.</source>
        <extracomment>Why a game was not saved, in a message box.</extracomment>
        <translation>Ein Spiel ohne Namen hat keine Datei, in der es gespeichert werden kann.</translation>
    </message>
    <message>
        <source>Your name is too long to be the name of a save file: a file name holds %1 bytes, and yours needs %2.</source>
        <extracomment>Why a game was not saved, in a message box. %1 is the most bytes a file name holds (255), %2 the bytes the player&apos;s name needs.</extracomment>
        <translation>Dein Name ist zu lang für den Namen eines Spielstands: Ein Dateiname fasst %1 Bytes, und deiner braucht %2.</translation>
    </message>
    <message>
        <source>%1 is not a save file.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name.</extracomment>
        <translation>%1 ist kein Spielstand.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 has no player&apos;s name.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name.</extracomment>
        <translation>In %1 steht kein Name.</translation>
    </message>
    <message>
        <source>Saves are kept in your home folder, and the game was started without one (HOME is not set to a folder).</source>
        <extracomment>Why a game was not saved. HOME is the name of a setting and stays as it is.</extracomment>
        <translation>Spielstände liegen in deinem Home-Ordner, und das Spiel wurde ohne einen gestartet (HOME ist auf keinen Ordner gesetzt).</translation>
    </message>
    <message>
        <source>The folder for saves, %1, cannot be made.</source>
        <extracomment>Why a game was not saved. %1 is a folder.</extracomment>
        <translation>Der Ordner für Spielstände, %1, kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is in the way of the save: it is not a save file.</source>
        <extracomment>Why a game was not saved. %1 is a file.</extracomment>
        <translation>%1 steht dem Spielstand im Weg: Es ist kein Spielstand.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>Why a game was not saved. %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <extracomment>Why a game was not saved. %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 is saved, but the disk failed as it recorded the save in its folder: %2.
The save is there now; a power cut could still lose it.</source>
        <extracomment>Why a save may not last, in a message box. %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ist gespeichert, aber beim Eintragen in seinen Ordner hat die Festplatte versagt: %2.
Der Spielstand ist jetzt da; bei einem Stromausfall könnte er noch verloren gehen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a save file.</source>
        <extracomment>Why a save was not loaded. %1 is what was given as a file&apos;s name.</extracomment>
        <translation>„%1“ ist nicht der Name eines Spielstands.</translation>
    </message>
    <message>
        <source>%1 is not named as the game names its saves.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name.</extracomment>
        <translation>%1 ist nicht so benannt, wie das Spiel seine Spielstände benennt.</translation>
    </message>
    <message>
        <source>%1 is not named as the game names its saves: %2&apos;s save is called %3.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name, %2 a player&apos;s name, %3 the file name the game gives that player&apos;s save.</extracomment>
        <translation>%1 ist nicht so benannt, wie das Spiel seine Spielstände benennt: Der Spielstand von %2 heißt %3.</translation>
    </message>
    <message>
        <source>There is only one Save Game File for each player.   This will overwrite any Save File with the same player name.
<byte value="xd"/>Continue with save?</source>
        <extracomment>The Save Game button&apos;s question, in a message box with Yes and No; the line break stays.</extracomment>
        <translation>Jeder Name hat nur einen Spielstand.   Speichern überschreibt den bisherigen Spielstand unter diesem Namen.
<byte value="xd"/>Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Save?</source>
        <extracomment>The title of that message box.
----------
A message box with Yes and No, after the player said Yes to quit.</extracomment>
        <translation>Speichern?</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.
%2</source>
        <extracomment>A message box of the load dialog. %1 is a file&apos;s name, %2 why it was not loaded (a sentence of its own).</extracomment>
        <translation>%1 kann nicht geladen werden.
%2</translation>
    </message>
    <message>
        <source>Not Loaded</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Nicht geladen</translation>
    </message>
    <message>
        <source>Saved, Not Yet Safe</source>
        <extracomment>The title of a message box: the game is saved, but the disk failed as it kept it.</extracomment>
        <translation>Gespeichert, noch nicht sicher</translation>
    </message>
    <message>
        <source>%1
Your game has not been saved.</source>
        <extracomment>A message box. %1 is why the game was not saved (a sentence of its own).</extracomment>
        <translation>%1
Dein Spiel wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Quit?</source>
        <extracomment>A message box with Yes and No, when the player quits.</extracomment>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Quitting</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>SoundCaption</name>
    <message>
        <source>[a cheeky little fanfare]</source>
        <extracomment>sounds.txt, sound solved: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[eine freche kleine Fanfare]</translation>
    </message>
    <message>
        <source>[the door creaks open]</source>
        <extracomment>sounds.txt, sound door-opens: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[die Tür knarrt auf]</translation>
    </message>
    <message>
        <source>[the toilet flushes with a roar]</source>
        <extracomment>sounds.txt, sound toilet-flush: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[die Spülung rauscht donnernd]</translation>
    </message>
    <message>
        <source>[whoosh!]</source>
        <extracomment>sounds.txt, sound porthole-whoosh: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[wusch!]</translation>
    </message>
    <message>
        <source>[the garden gnomes chime together]</source>
        <extracomment>sounds.txt, sound gnome-code-solved: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[die Gartenzwerge läuten zusammen]</translation>
    </message>
    <message>
        <source>[a soft, shimmering hum]</source>
        <extracomment>sounds.txt, sound magic-gift: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[ein sanftes, schimmerndes Summen]</translation>
    </message>
    <message>
        <source>[the leprechaun hops about, jingling]</source>
        <extracomment>sounds.txt, sound leprechaun-hop: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[der Kobold hüpft klimpernd herum]</translation>
    </message>
    <message>
        <source>[the fridge door swings open]</source>
        <extracomment>sounds.txt, sound fridge-opens: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[die Kühlschranktür schwingt auf]</translation>
    </message>
    <message>
        <source>[a wet, monstrous gulp]</source>
        <extracomment>sounds.txt, sound monster-gulp: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[ein nasses, monströses Schlucken]</translation>
    </message>
    <message>
        <source>[the oven roars into flame]</source>
        <extracomment>sounds.txt, sound oven-lights: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[der Ofen faucht in Flammen auf]</translation>
    </message>
    <message>
        <source>[the hot stones hiss and the ground rumbles]</source>
        <extracomment>sounds.txt, sound sauna-hiss: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[die heißen Steine zischen, und der Boden grollt]</translation>
    </message>
    <message>
        <source>[the beanstalk creaks and shoots upwards]</source>
        <extracomment>sounds.txt, sound beanstalk-grows: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[die Bohnenranke knarrt und schießt in die Höhe]</translation>
    </message>
    <message>
        <source>[the goose honks]</source>
        <extracomment>sounds.txt, sound goose-honk: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[die Gans schnattert]</translation>
    </message>
    <message>
        <source>[plop! something golden drops]</source>
        <extracomment>sounds.txt, sound golden-egg: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[plopp! etwas Goldenes fällt]</translation>
    </message>
    <message>
        <source>[the pump gurgles into life]</source>
        <extracomment>sounds.txt, sound pump-gurgle: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[die Pumpe gluckert los]</translation>
    </message>
    <message>
        <source>[the brain tank bubbles]</source>
        <extracomment>sounds.txt, sound tank-bubbles: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[der Hirntank blubbert]</translation>
    </message>
    <message>
        <source>[the frogs croak in chorus]</source>
        <extracomment>sounds.txt, sound frogs-croak: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[die Frösche quaken im Chor]</translation>
    </message>
</context>
<context>
    <name>Speakers</name>
    <message>
        <source>Scarecrow</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Vogelscheuche</translation>
    </message>
    <message>
        <source>Tinman</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Blechmann</translation>
    </message>
    <message>
        <source>Fridge Monkey</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Kühlschrankaffe</translation>
    </message>
    <message>
        <source>Pump Monkey</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Pumpenaffe</translation>
    </message>
    <message>
        <source>Leprechaun</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Kobold</translation>
    </message>
    <message>
        <source>Frog #1</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Frosch Nr.&#xa0;1</translation>
    </message>
    <message>
        <source>Frog #2</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Frosch Nr.&#xa0;2</translation>
    </message>
    <message>
        <source>Mystical Whisper</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Mystisches Flüstern</translation>
    </message>
    <message>
        <source>World&apos;s Oldest Chicken</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Ältestes Huhn der Welt</translation>
    </message>
    <message>
        <source>Goose</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Gans</translation>
    </message>
</context>
<context>
    <name>StorySoFar</name>
    <message>
        <source>You fell down your own toilet,  and a haystack found you a needle.</source>
        <extracomment>The story so far, told by Pelwin to the player in the past tense, a line a step, oldest first. The player fell down their toilet into a haystack, and found a needle in it.</extracomment>
        <translation>Du bist durch deine eigene Toilette gefallen,  und ein Heuhaufen hat dir eine Nadel beschert.</translation>
    </message>
    <message>
        <source>A first-aid box gave you matches,  a thermometer and a banana.</source>
        <extracomment>The story so far: what the first-aid box held.</extracomment>
        <translation>Ein Verbandskasten gab dir Streichhölzer,  ein Thermometer und eine Banane.</translation>
    </message>
    <message>
        <source>A monkey in a fridge swapped his bike chain for your banana.</source>
        <extracomment>The story so far: the banana given to the fridge monkey.</extracomment>
        <translation>Ein Affe in einem Kühlschrank tauschte seine Fahrradkette gegen deine Banane.</translation>
    </message>
    <message>
        <source>Your banana became a bike chain,  and the chain a rainbow road.</source>
        <extracomment>The story so far, in place of the line before once the bike chain is on the pump monkey&apos;s bike: his pedalling pumps water into the swamp, and a rainbow road appears across it.</extracomment>
        <translation>Aus deiner Banane wurde eine Fahrradkette,  und aus der Kette eine Regenbogenstraße.</translation>
    </message>
    <message>
        <source>The Scarecrow got the frogs&apos; idol,  and the frogs got the Scarecrow.</source>
        <extracomment>The story so far: the Scarecrow got the idol, and the frogs tore him to pieces for it.</extracomment>
        <translation>Die Vogelscheuche bekam das Götzenbild der Frösche,  und die Frösche bekamen die Vogelscheuche.</translation>
    </message>
    <message>
        <source>The Scarecrow&apos;s head,  wired to a mirror,  told you the gnomes&apos; code.</source>
        <extracomment>The story so far, in place of the line before once the head in its tank has spoken through the mirror.</extracomment>
        <translation>Der Kopf der Vogelscheuche,  an einen Spiegel angeschlossen,  verriet dir den Code der Zwerge.</translation>
    </message>
    <message>
        <source>The gnomes&apos; spirit gave you an invisibility cloak,  curse and all.</source>
        <extracomment>The story so far: the garden gnomes&apos; spirit gave the invisibility cloak, with a curse.</extracomment>
        <translation>Der Geist der Zwerge gab dir einen Tarnumhang,  samt Fluch.</translation>
    </message>
    <message>
        <source>A thermometer made the kitchen monster cough up its heart.</source>
        <extracomment>The story so far: the thermometer used on the kitchen monster.</extracomment>
        <translation>Ein Thermometer brachte das Küchenmonster dazu,  sein Herz auszuhusten.</translation>
    </message>
    <message>
        <source>The Tinman took the heart and lent you his funnel.</source>
        <extracomment>The story so far: the heart given to the Tinman, who gave his funnel.</extracomment>
        <translation>Der Blechmann nahm das Herz und lieh dir seinen Trichter.</translation>
    </message>
    <message>
        <source>You fired up the sauna and flooded the nest meadow.</source>
        <extracomment>The story so far: the sauna lit, the nest meadow below it under water. The next three lines take its place as the story goes on.</extracomment>
        <translation>Du hast die Sauna angeheizt und die Nestwiese geflutet.</translation>
    </message>
    <message>
        <source>You fired up the sauna and flooded the nest meadow,  then let the flood go down again.</source>
        <extracomment>The story so far: the sauna lit, then put out before the egg went in the basket.</extracomment>
        <translation>Du hast die Sauna angeheizt und die Nestwiese geflutet,  dann die Flut wieder sinken lassen.</translation>
    </message>
    <message>
        <source>You flooded the nest meadow with sauna steam,  and put the speckled egg from the fridge in the empty basket.</source>
        <extracomment>The story so far: the sauna lit, and the speckled egg (a goose egg) from the fridge put in the basket.</extracomment>
        <translation>Du hast die Nestwiese mit Saunadampf geflutet und das gesprenkelte Ei aus dem Kühlschrank in den leeren Korb gelegt.</translation>
    </message>
    <message>
        <source>You flooded the nest meadow with sauna steam,  put the speckled egg from the fridge in the empty basket,  and let the flood go down.</source>
        <extracomment>The story so far: as the line before, and the sauna put out since.</extracomment>
        <translation>Du hast die Nestwiese mit Saunadampf geflutet,  das gesprenkelte Ei aus dem Kühlschrank in den leeren Korb gelegt und die Flut sinken lassen.</translation>
    </message>
    <message>
        <source>The egg hatched a goose,  and the goose laid you a golden egg.</source>
        <extracomment>The story so far: the goose taken, who laid the golden egg.</extracomment>
        <translation>Aus dem Ei schlüpfte eine Gans,  und die Gans legte dir ein goldenes Ei.</translation>
    </message>
    <message>
        <source>You caught the leprechaun with the invisibility cloak.</source>
        <extracomment>The story so far: the cloak used on the leprechaun (he was caught, not the player made invisible).</extracomment>
        <translation>Du hast den Kobold mit dem Tarnumhang gefangen.</translation>
    </message>
    <message>
        <source>The leprechaun swapped his magic beans for your golden egg.</source>
        <extracomment>The story so far: the golden egg given to the leprechaun.</extracomment>
        <translation>Der Kobold tauschte seine Zauberbohnen gegen dein goldenes Ei.</translation>
    </message>
    <message>
        <source>The beans grew into a beanstalk right out of the haystack.</source>
        <extracomment>The story so far: the beans used on the haystack.</extracomment>
        <translation>Aus den Bohnen wuchs eine Bohnenranke,  mitten aus dem Heuhaufen.</translation>
    </message>
    <message>
        <source>You climbed the beanstalk and came home through your own toilet.</source>
        <extracomment>The story so far, the last line, in place of the line before at the ending: up the beanstalk and out through the porthole in the player&apos;s own toilet.</extracomment>
        <translation>Du bist die Bohnenranke hinaufgeklettert und durch deine eigene Toilette nach Hause gekommen.</translation>
    </message>
</context>
<context>
    <name>TalkActions</name>
    <message>
        <source>You can&apos;t use those together.</source>
        <extracomment>Pelwin, the narrator, to an item used on something it does nothing for.</extracomment>
        <translation>Die beiden kannst du nicht zusammen nutzen.</translation>
    </message>
    <message>
        <source>You can&apos;t take that.</source>
        <extracomment>Pelwin, the narrator, to Take on the floor or a wall.</extracomment>
        <translation>Das kannst du nicht nehmen.</translation>
    </message>
    <message>
        <source>You can&apos;t interact with that.</source>
        <extracomment>Pelwin, the narrator, to Interact on the floor or a wall.</extracomment>
        <translation>Da gibt’s nichts anzufassen.</translation>
    </message>
</context>
<context>
    <name>TalkBathroom</name>
    <message>
        <source>Well,  since you&apos;re in here,  you might as well use it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Na,  wo du schon mal hier bist,  kannst du sie auch benutzen.</translation>
    </message>
    <message>
        <source>Hang on,  there&apos;s something funny about this toilet.</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Moment mal,  mit dieser Toilette stimmt was nicht.</translation>
    </message>
    <message>
        <source>Well %1,  it seems to be a porthole to a parallel universe.</source>
        <extracomment>Pelwin, the narrator. %1 is the player&apos;s name. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Tja, %1,  das scheint ein Bullauge in ein Paralleluniversum zu sein.</translation>
    </message>
    <message>
        <source>In my own toilet?   I don&apos;t believe it.</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>In meiner eigenen Toilette?   Das glaub ich nicht.</translation>
    </message>
    <message>
        <source>Apparently.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Offenbar.</translation>
    </message>
    <message>
        <source>So what am I meant to do about it?</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Und was soll ich jetzt damit machen?</translation>
    </message>
    <message>
        <source>Jump in!</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Spring rein!</translation>
    </message>
    <message>
        <source>Don&apos;t push me,  please don&apos;t pu...   Aaaaaaargh!</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Nicht schubsen,  bitte nicht schub...   Aaaaaaaah!</translation>
    </message>
    <message>
        <source>Mwahahahahaha!</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Muahahahahaha!</translation>
    </message>
    <message>
        <source>Lucky you landed in that haystack, %1.</source>
        <extracomment>Pelwin, the narrator. %1 is the player&apos;s name. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Glück gehabt,  dass du in dem Heuhaufen gelandet bist, %1.</translation>
    </message>
    <message>
        <source>Hmm,  your bottom seems to have found a needle.   Here,  let me get it for you.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Hm,  dein Hintern scheint eine Nadel gefunden zu haben.   Warte,  ich hol sie dir raus.</translation>
    </message>
    <message>
        <source>Ouch!</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Autsch!</translation>
    </message>
    <message>
        <source>There you go,  one needle.   It might come in handy.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Bitte schön,  eine Nadel.   Die könnte noch nützlich sein.</translation>
    </message>
    <message>
        <source>You&apos;ve already got the needle.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToHaystack in bathroom.story)</extracomment>
        <translation>Die Nadel hast du schon.</translation>
    </message>
    <message>
        <source>Good thinking.   Grow a beanstalk,  climb it,  and back up through the porthole you go.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnHaystack in bathroom.story)</extracomment>
        <translation>Gut mitgedacht.   Lass eine Bohnenranke wachsen,  kletter hinauf,  und zurück durchs Bullauge mit dir.</translation>
    </message>
    <message>
        <source>Not until you&apos;ve read &apos;&apos;One Hundred And One Things Not To Do To An Interdimensional Porthole In Your Toilet&apos;&apos;.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnPortholeToilet in bathroom.story)</extracomment>
        <translation>Nicht,  bevor du „Hundertundein Dinge,  die man einem Dimensionsbullauge im Klo nicht antut“ gelesen hast.</translation>
    </message>
    <message>
        <source>You can&apos;t use it.   Try using TAKE on it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToFirstAidBox in bathroom.story)</extracomment>
        <translation>Geht nicht.   Versuch’s mit NEHMEN.</translation>
    </message>
    <message>
        <source>You can&apos;t use anything on it.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnFirstAidBox in bathroom.story)</extracomment>
        <translation>Darauf lässt sich nichts anwenden.</translation>
    </message>
    <message>
        <source>Well,  I can&apos;t think of anything dramatic to say,  other than...</source>
        <extracomment>Pelwin, the narrator. (scene TalkToBeanstalk in bathroom.story)</extracomment>
        <translation>Tja,  mir fällt nichts Dramatisches ein,  außer ...</translation>
    </message>
    <message>
        <source>You completed &quot;Pelwin Maskel&apos;s BRAMBLECAP  -  Episode I: Copperknot&quot; !!!</source>
        <extracomment>Pelwin, the narrator. (scene TalkToBeanstalk in bathroom.story)</extracomment>
        <translation>Du hast „Pelwin Maskels BRAMBLECAP  –  Episode I: Copperknot“ geschafft!!!</translation>
    </message>
</context>
<context>
    <name>TalkFrogs</name>
    <message>
        <source>I don&apos;t think you should bother it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToFrog in frogs.story)</extracomment>
        <translation>Ich glaube,  du solltest ihn nicht stören.</translation>
    </message>
    <message>
        <source>Don&apos;t rush into a new religion just because everyone else is doing it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToIdol in frogs.story)</extracomment>
        <translation>Stürz dich nicht in eine neue Religion,  bloß weil alle anderen es tun.</translation>
    </message>
    <message>
        <source>What are you going to do?   Sit on it?</source>
        <extracomment>Pelwin, the narrator. (scene TalkToEmptyStand in frogs.story)</extracomment>
        <translation>Was hast du vor?   Dich draufsetzen?</translation>
    </message>
</context>
<context>
    <name>TalkGnomes</name>
    <message>
        <source>Red</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code told by the Scarecrow (and quoted in the hint book) as six colours joined by commas; the first of the six is given its capital by the game, so write the word as it stands in the middle of a sentence (&quot;rouge&quot;, but German &quot;Rot&quot;).</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>I have a strange feeling that did something.</source>
        <extracomment>The player. (scene StrangeFeeling in gnomes.story)</extracomment>
        <translation>Ich hab so ein seltsames Gefühl,  dass das was bewirkt hat.</translation>
    </message>
    <message>
        <source>It did,  but it isn&apos;t significant yet.</source>
        <extracomment>Pelwin, the narrator. (scene StrangeFeeling in gnomes.story)</extracomment>
        <translation>Hat es,  aber es ist noch nicht von Bedeutung.</translation>
    </message>
    <message>
        <source>You hear a mystical whisper in your mind.</source>
        <extracomment>Pelwin, the narrator, on the upper line. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Du hörst ein mystisches Flüstern in deinem Kopf.</translation>
    </message>
    <message>
        <source>%1,  I am the spirit of the garden gnomes.</source>
        <extracomment>The Mystical Whisper, the spirit of the garden gnomes. %1 is the player&apos;s name. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>%1,  ich bin der Geist der Gartenzwerge.</translation>
    </message>
    <message>
        <source>Um...   What do you want?</source>
        <extracomment>The player, to the spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Äh ...   Was willst du?</translation>
    </message>
    <message>
        <source>I present a gift to any traveller with a true heart.</source>
        <extracomment>The spirit of the garden gnomes, grand and mysterious, to the player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Ich überreiche jeder reisenden Seele mit reinem Herzen ein Geschenk.</translation>
    </message>
    <message>
        <source>Does that mean me?</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Bin ich damit gemeint?</translation>
    </message>
    <message>
        <source>It does.   I shall give you a gift.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>So ist es.   Ich werde dir ein Geschenk machen.</translation>
    </message>
    <message>
        <source>Gee,  thanks!</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Oh,  danke!</translation>
    </message>
    <message>
        <source>But heed me.   Every gift of mine carries a dormant curse.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Doch höre.   Jedes meiner Geschenke trägt einen schlafenden Fluch.</translation>
    </message>
    <message>
        <source>There&apos;s always a catch.</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Irgendeinen Haken gibt’s immer.</translation>
    </message>
    <message>
        <source>Stop talking and listen.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Hör auf zu reden und hör zu.</translation>
    </message>
    <message>
        <source>Alright,  alright.</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Schon gut,  schon gut.</translation>
    </message>
    <message>
        <source>Whoever is ever untrue to someone shall be imprisoned somewhere.</source>
        <extracomment>The spirit of the garden gnomes: the curse. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Wer jemals jemandem untreu ist,  soll irgendwo eingesperrt werden.</translation>
    </message>
    <message>
        <source>Where?</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Wo?</translation>
    </message>
    <message>
        <source>The enchanted gift shall decide that when the time comes.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Das wird das verzauberte Geschenk entscheiden,  wenn die Zeit gekommen ist.</translation>
    </message>
    <message>
        <source>And if I don&apos;t have the gift any more?</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Und wenn ich das Geschenk nicht mehr habe?</translation>
    </message>
    <message>
        <source>The magic still marks you.   Then you will merely have very,  very bad luck.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Der Zauber haftet trotzdem an dir.   Dann wirst du bloß sehr,  sehr viel Pech haben.</translation>
    </message>
    <message>
        <source>Fine,  whatever.   A free gift is a free gift.</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Na gut,  egal.   Geschenkt ist geschenkt.</translation>
    </message>
    <message>
        <source>You now have your gift.   An invisibility cloak.</source>
        <extracomment>The spirit of the garden gnomes: the gift is the cloak. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Nun hast du dein Geschenk.   Einen Tarnumhang.</translation>
    </message>
    <message>
        <source>Hello Mirror.   Is there anyone in there?</source>
        <extracomment>The player, to the mirror. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Hallo,  Spiegel.   Ist da jemand drin?</translation>
    </message>
    <message>
        <source>Oh, hello %1.   Those frogs sure gave me a beating hey?</source>
        <extracomment>The Scarecrow, speaking through the mirror. %1 is the player&apos;s name. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Oh, hallo, %1.   Die Frösche haben mich ganz schön verdroschen,  was?</translation>
    </message>
    <message>
        <source>So,  are you going to tell me that thing now?</source>
        <extracomment>The player. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Also,  verrätst du mir jetzt das Geheimnis?</translation>
    </message>
    <message>
        <source>Well,  you did what I asked.   You might want to write this down.</source>
        <extracomment>The Scarecrow. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Na,  du hast getan,  worum ich dich gebeten hab.   Schreib dir das besser auf.</translation>
    </message>
    <message>
        <source>Thanks,  Scarecrow.</source>
        <extracomment>The player. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Danke,  Vogelscheuche.</translation>
    </message>
    <message>
        <source>Oh no,  the pleasure&apos;s all yours.</source>
        <extracomment>The Scarecrow. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Oh nein,  das Vergnügen ist ganz deinerseits.</translation>
    </message>
    <message>
        <source>You plug the extension cord into the mirror and braintank.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMirror in gnomes.story, scene UseOnBrainTank in gnomes.story)</extracomment>
        <translation>Du steckst das Verlängerungskabel in den Spiegel und den Hirntank.</translation>
    </message>
    <message>
        <source>You toss the scarecrow&apos;s brain into the braintank.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnBrainTank in gnomes.story)</extracomment>
        <translation>Du wirfst das Hirn der Vogelscheuche in den Hirntank.</translation>
    </message>
    <message>
        <source>What good&apos;s a brain tank without a brain.</source>
        <extracomment>Pelwin, the narrator: the brain tank is empty. (scene TalkToBrainTank in gnomes.story)</extracomment>
        <translation>Was nützt ein Hirntank ohne Hirn?</translation>
    </message>
    <message>
        <source>He can&apos;t talk to you.   He&apos;s got no lungs.</source>
        <extracomment>Pelwin, the narrator: the Scarecrow&apos;s head is in the brain tank. (scene TalkToBrainTankWithHead in gnomes.story)</extracomment>
        <translation>Er kann nicht mit dir reden.   Er hat keine Lunge.</translation>
    </message>
</context>
<context>
    <name>TalkKitchen</name>
    <message>
        <source>I can&apos;t be bothered to animate it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToFridgeLight in kitchen.story)</extracomment>
        <translation>Ich hab keine Lust,  es zu animieren.</translation>
    </message>
    <message>
        <source>I&apos;m not touching that thing.</source>
        <extracomment>The player. (scene TalkToMonster in kitchen.story)</extracomment>
        <translation>Das Ding fass ich nicht an.</translation>
    </message>
    <message>
        <source>You might have to.   But with what?</source>
        <extracomment>Pelwin, the narrator. (scene TalkToMonster in kitchen.story)</extracomment>
        <translation>Vielleicht musst du.   Aber womit?</translation>
    </message>
    <message>
        <source>You&apos;ve already done that.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>Das hast du schon erledigt.</translation>
    </message>
    <message>
        <source>Am I really meant to use a rectal thermometer on this?</source>
        <extracomment>The player. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>Soll ich das rektale Fieberthermometer hier wirklich nutzen?</translation>
    </message>
    <message>
        <source>To NOT tell the truth... No.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>UNehrlich gesagt ... Nein.</translation>
    </message>
    <message>
        <source>Eeeew!   What&apos;s that?</source>
        <extracomment>The player. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>Iiih!   Was ist das?</translation>
    </message>
    <message>
        <source>For some weird reason its heart popped out.   You&apos;d better take it.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>Aus irgendeinem seltsamen Grund ist sein Herz herausgeploppt.   Nimm es besser mit.</translation>
    </message>
</context>
<context>
    <name>TalkLeprechaun</name>
    <message>
        <source>He&apos;s too quick for you.</source>
        <extracomment>Pelwin, the narrator: the Leprechaun hops away. (scene TalkToLeprechaun in leprechaun.story, scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Er ist zu schnell für dich.</translation>
    </message>
    <message>
        <source>Don&apos;t hurt me!   I&apos;ve no gold.   I kept it at the end of the rainbow,  and it went away with the water.</source>
        <extracomment>The Leprechaun, caught, sly, on the upper line. (scene TalkToLeprechaun in leprechaun.story)</extracomment>
        <translation>Tu mir nichts!   Ich hab kein Gold.   Ich hatte es am Ende des Regenbogens,  und das Wasser hat es mitgenommen.</translation>
    </message>
    <message>
        <source>Gold!   Lovely,  lovely gold!   Here,  have some of my magic beans for it.</source>
        <extracomment>The Leprechaun, given the golden egg, on the upper line. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Gold!   Schönes,  schönes Gold!   Hier,  nimm ein paar von meinen Zauberbohnen dafür.</translation>
    </message>
    <message>
        <source>You&apos;ve already caught me,  silly.</source>
        <extracomment>The Leprechaun, on the upper line, to the player in the invisibility cloak. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Du hast mich doch schon gefangen,  Dummerchen.</translation>
    </message>
    <message>
        <source>Unhand me.   Ooh I&apos;ve been caught.</source>
        <extracomment>The Leprechaun, caught by the player in the invisibility cloak, on the upper line. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Lass mich los.   Ooh,  man hat mich erwischt.</translation>
    </message>
    <message>
        <source>You can&apos;t use those together,  and besides,  he&apos;s too quick for you.</source>
        <extracomment>Pelwin, the narrator: the player used an item on the Leprechaun, who hops away. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Die beiden kannst du nicht zusammen nutzen,  und außerdem ist er zu schnell für dich.</translation>
    </message>
</context>
<context>
    <name>TalkMonkeys</name>
    <message>
        <source>Thanks again for the banana.</source>
        <extracomment>The Fridge Monkey, on the upper line. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Noch mal danke für die Banane.</translation>
    </message>
    <message>
        <source>It was no trouble.</source>
        <extracomment>The player, on the lower line. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Keine Ursache.</translation>
    </message>
    <message>
        <source>Hello monkey,  I&apos;m %1.</source>
        <extracomment>The player, to either monkey. %1 is the player&apos;s name. (scene FridgeMonkey in monkeys.story, scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Hallo,  Affe,  ich bin %1.</translation>
    </message>
    <message>
        <source>Someone to talk to at last!   Nobody&apos;s been by since Dr Frank&apos;n&apos;George disappeared.</source>
        <extracomment>The Fridge Monkey. Dr Frank&apos;n&apos;George is a two-headed doctor, the house&apos;s owner. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Endlich jemand zum Reden!   Seit Dr.&#xa0;Frank’n’George verschwunden ist,  war keiner mehr hier.</translation>
    </message>
    <message>
        <source>Frank&apos;n&apos;George?   That&apos;s an odd name.</source>
        <extracomment>The player. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Frank’n’George?   Komischer Name.</translation>
    </message>
    <message>
        <source>It&apos;s not one name,  it&apos;s two.   One for each head.</source>
        <extracomment>The Fridge Monkey. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Das ist nicht ein Name,  das sind zwei.   Einer für jeden Kopf.</translation>
    </message>
    <message>
        <source>He&apos;s got two heads?   Er...   so what do you do in here?</source>
        <extracomment>The player. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Er hat zwei Köpfe?   Äh ...   und was machst du hier drin?</translation>
    </message>
    <message>
        <source>I pedal the fridge and its light.   But I&apos;m too hungry to pedal right now.</source>
        <extracomment>The Fridge Monkey. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Ich strample für den Kühlschrank und sein Licht.   Aber gerade hab ich zu viel Hunger zum Strampeln.</translation>
    </message>
    <message>
        <source>Why aren&apos;t you pedalling?</source>
        <extracomment>The player. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Warum strampelst du nicht?</translation>
    </message>
    <message>
        <source>Either Pelwin hasn&apos;t bothered to animate me yet,  or I only have to pedal very,  very slowly.</source>
        <extracomment>The Pump Monkey, not pedalling; Pelwin is the game&apos;s maker and narrator. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Entweder hatte Pelwin noch keine Lust,  mich zu animieren,  oder ich muss nur sehr,  sehr langsam strampeln.</translation>
    </message>
    <message>
        <source>Well hello there.</source>
        <extracomment>The Pump Monkey. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Na,  hallo auch.</translation>
    </message>
    <message>
        <source>What are you doing?</source>
        <extracomment>The player. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Was machst du da?</translation>
    </message>
    <message>
        <source>My job is pumping fresh water into the stream.   But someone&apos;s stolen my bike chain.</source>
        <extracomment>The Pump Monkey. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Meine Arbeit ist,  frisches Wasser in den Bach zu pumpen.   Aber jemand hat meine Fahrradkette geklaut.</translation>
    </message>
    <message>
        <source>I&apos;ll leave you to it,  then.</source>
        <extracomment>The player. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Dann will ich nicht weiter stören.</translation>
    </message>
    <message>
        <source>???</source>
        <extracomment>The Pump Monkey, puzzled. (scene PumpMonkey in monkeys.story, scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>???</translation>
    </message>
    <message>
        <source>Here you go monkey.</source>
        <extracomment>The player, handing either monkey an item. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Bitte schön,  Affe.</translation>
    </message>
    <message>
        <source>Thanks!   But I couldn&apos;t take it without giving you something in return.</source>
        <extracomment>Either monkey, given an item. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Danke!   Aber ich kann das nicht annehmen,  ohne dir was zurückzugeben.</translation>
    </message>
    <message>
        <source>Have my spare bike chain,  and the extension cord that used to join my bike to my brother&apos;s.</source>
        <extracomment>The Fridge Monkey, on the upper line. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Nimm meine Ersatzkette und das Verlängerungskabel,  das früher mein Rad mit dem meines Bruders verbunden hat.</translation>
    </message>
    <message>
        <source>Well,  if you insist.</source>
        <extracomment>The player, on the lower line. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Na,  wenn du darauf bestehst.</translation>
    </message>
    <message>
        <source>No,  no,  nothing in return.   It&apos;s...   er...   from your brother.</source>
        <extracomment>The player. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Nein,  nein,  ich will nichts dafür.   Das ist ...   äh ...   von deinem Bruder.</translation>
    </message>
    <message>
        <source>My brother?   Say hi to him for me.</source>
        <extracomment>The Pump Monkey. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Mein Bruder?   Sag ihm schöne Grüße von mir.</translation>
    </message>
    <message>
        <source>&apos;Hi&apos;</source>
        <extracomment>The player passes on the Fridge Monkey&apos;s greeting, word for word. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>„Schöne Grüße“</translation>
    </message>
    <message>
        <source>That&apos;s meant to be a pump.</source>
        <extracomment>Pelwin, the narrator, on the upper line. (scene LookAtPump in monkeys.story)</extracomment>
        <translation>Das soll eine Pumpe sein.</translation>
    </message>
    <message>
        <source>Pelwin,  your graphics are so lazy.</source>
        <extracomment>The player, on the lower line, to Pelwin, the game&apos;s maker. (scene LookAtPump in monkeys.story)</extracomment>
        <translation>Pelwin,  bei der Grafik warst du echt faul.</translation>
    </message>
    <message>
        <source>You can&apos;t use it,  only that monkey can.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToPump in monkeys.story)</extracomment>
        <translation>Du kannst sie nicht bedienen,  nur der Affe da kann das.</translation>
    </message>
</context>
<context>
    <name>TalkNest</name>
    <message>
        <source>Hello chicken.</source>
        <extracomment>The player. (scene TalkToChicken in nest.story)</extracomment>
        <translation>Hallo,  Huhn.</translation>
    </message>
    <message>
        <source>Bacok.</source>
        <extracomment>The World&apos;s Oldest Chicken, clucking. (scene TalkToChicken in nest.story)</extracomment>
        <translation>Gack.</translation>
    </message>
    <message>
        <source>I think the TAKE option would have a better result.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToPlainEgg in nest.story)</extracomment>
        <translation>Ich glaube,  NEHMEN hätte hier mehr Erfolg.</translation>
    </message>
    <message>
        <source>Nope,  nothing hiding in there.</source>
        <extracomment>Pelwin, the narrator: the basket is empty. (scene TalkToEmptyBasket in nest.story)</extracomment>
        <translation>Nö,  da versteckt sich nichts.</translation>
    </message>
    <message>
        <source>Only time will tell what&apos;s inside.</source>
        <extracomment>Pelwin, the narrator: the goose egg sits in the basket. (scene TalkToBasketWithEgg in nest.story)</extracomment>
        <translation>Nur die Zeit wird zeigen,  was drin ist.</translation>
    </message>
    <message>
        <source>You put the goose egg in the basket/box thingy.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnEmptyBasket in nest.story)</extracomment>
        <translation>Du legst das gesprenkelte Ei in das Korb-Kisten-Dings.</translation>
    </message>
    <message>
        <source>That&apos;s a good idea.   But maybe some other time.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnEmptyBasket in nest.story)</extracomment>
        <translation>Gute Idee.   Aber vielleicht ein andermal.</translation>
    </message>
    <message>
        <source>Hello goose.</source>
        <extracomment>The player. (scene TalkToGoose in nest.story)</extracomment>
        <translation>Hallo,  Gans.</translation>
    </message>
    <message>
        <source>Honk.</source>
        <extracomment>The Goose, honking. (scene TalkToGoose in nest.story)</extracomment>
        <translation>Schnatter.</translation>
    </message>
    <message>
        <source>Hello?   Is anybody in there?</source>
        <extracomment>The player. (scene TalkToSpeckledEgg in nest.story)</extracomment>
        <translation>Hallo?   Ist da jemand drin?</translation>
    </message>
</context>
<context>
    <name>TalkRoadEnd</name>
    <message>
        <source>Hi I&apos;m %1.</source>
        <extracomment>The player, to the Scarecrow or the Tinman. %1 is the player&apos;s name. (scene TalkToScarecrow in road_end.story, scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>Hi,  ich bin %1.</translation>
    </message>
    <message>
        <source>I&apos;m the Scarecrow.   I&apos;m special,  you know.   I&apos;ve got a brain.</source>
        <extracomment>The Scarecrow, proud of his brain. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Ich bin die Vogelscheuche.   Ich bin was Besonderes,  weißt du.   Ich hab ein Hirn.</translation>
    </message>
    <message>
        <source>Well,  that&apos;s nice.</source>
        <extracomment>The player. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Na,  wie schön.</translation>
    </message>
    <message>
        <source>I know the Secret Garden Gnome Code.   Want to know it?</source>
        <extracomment>The Scarecrow. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Ich kenne den Geheimen Gartenzwerg-Code.   Willst du ihn wissen?</translation>
    </message>
    <message>
        <source>Sure.</source>
        <extracomment>The player. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Klar.</translation>
    </message>
    <message>
        <source>Fetch me something shiny first.   Then I&apos;ll tell you.</source>
        <extracomment>The Scarecrow. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Bring mir erst was Glänzendes.   Dann sag ich’s dir.</translation>
    </message>
    <message>
        <source>Ooh,  shiny!   I couldn&apos;t have found a better one myself.</source>
        <extracomment>The Scarecrow, given the frogs&apos; shiny idol, on the upper line. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Ooh,  glänzend!   Ein besseres hätte ich selbst nicht finden können.</translation>
    </message>
    <message>
        <source>You&apos;re welcome.   Now,  about that thing you were going to tell me...</source>
        <extracomment>The player, on the lower line. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Gern geschehen.   So,  und jetzt zu dem,  was du mir sagen wolltest ...</translation>
    </message>
    <message>
        <source>Our idol!   Somebody&apos;s stolen our idol!</source>
        <extracomment>Frog #1, on the upper line. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Unser Götzenbild!   Jemand hat unser Götzenbild geklaut!</translation>
    </message>
    <message>
        <source>Uh oh.   I think I&apos;m in trouble.</source>
        <extracomment>The Scarecrow. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Oh-oh.   Ich glaube,  ich krieg Ärger.</translation>
    </message>
    <message>
        <source>Quick, %1!   Hide me!  Hide me!</source>
        <extracomment>The Scarecrow, on the upper line. %1 is the player&apos;s name. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Schnell, %1!   Versteck mich!  Versteck mich!</translation>
    </message>
    <message>
        <source>Over here,  everyone!   The Scarecrow&apos;s got it!</source>
        <extracomment>Frog #2. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Alle hierher!   Die Vogelscheuche hat es!</translation>
    </message>
    <message>
        <source>For reasons of violence involving frogs ripping Scarecrow to pieces,  the following sequence was taken out of the game.</source>
        <extracomment>A message box with an OK button, in place of the scene where the frogs tear the Scarecrow apart. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Wegen Gewaltdarstellung (Frösche reißen Vogelscheuche in Stücke) wurde die folgende Szene aus dem Spiel entfernt.</translation>
    </message>
    <message>
        <source>Pelwin Maskel&apos;s Bramblecap</source>
        <extracomment>The title of that message box: the game&apos;s name. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Pelwin Maskels Bramblecap</translation>
    </message>
    <message>
        <source>He can&apos;t talk,  he&apos;s in pieces.</source>
        <extracomment>Pelwin, the narrator: the Scarecrow torn to pieces by the frogs. (scene TalkToScarecrowInPieces in road_end.story)</extracomment>
        <translation>Er kann nicht reden,  er liegt in Einzelteilen.</translation>
    </message>
    <message>
        <source>There&apos;s nothing you can do with that.</source>
        <extracomment>Pelwin, the narrator: the Scarecrow&apos;s pieces, his head taken. (scene TalkToHeadlessScarecrow in road_end.story)</extracomment>
        <translation>Damit kannst du nichts anfangen.</translation>
    </message>
    <message>
        <source>I&apos;m the Tinman.   And I&apos;m so sad.   I&apos;ve lost my heart.</source>
        <extracomment>The Tinman, slow and creaky. (scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>Ich bin der Blechmann.   Und ich bin so traurig.   Ich habe mein Herz verloren.</translation>
    </message>
    <message>
        <source>Don&apos;t worry,  I&apos;ll find one for you.</source>
        <extracomment>The player. (scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>Keine Sorge,  ich finde eins für dich.</translation>
    </message>
    <message>
        <source>Oh,  would you?   Thank you.</source>
        <extracomment>The Tinman, slow and creaky. (scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>Oh,  würdest du das?   Danke.</translation>
    </message>
    <message>
        <source>Thanks again for the heart.</source>
        <extracomment>The Tinman, slow and creaky. (scene TalkToTinmanWithoutFunnel in road_end.story)</extracomment>
        <translation>Noch mal danke für das Herz.</translation>
    </message>
    <message>
        <source>Here&apos;s a heart.   It mightn&apos;t be exactly yours,  though...</source>
        <extracomment>The player. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>Hier ist ein Herz.   Vielleicht ist es nicht ganz genau deins ...</translation>
    </message>
    <message>
        <source>It is mine!   I owe you one.   If there&apos;s anything I can do,  just ask.</source>
        <extracomment>The Tinman, slow and creaky. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>Es ist meins!   Ich schulde dir was.   Wenn ich etwas tun kann,  frag einfach.</translation>
    </message>
    <message>
        <source>That thing on your head could come in handy.</source>
        <extracomment>The player. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>Das Ding auf deinem Kopf könnte nützlich sein.</translation>
    </message>
    <message>
        <source>I hate to part with my funnel,  but a promise is a promise.   I hope I get it back one day.</source>
        <extracomment>The Tinman, slow and creaky. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>Ich trenne mich ungern von meinem Trichter,  aber versprochen ist versprochen.   Hoffentlich krieg ich ihn eines Tages wieder.</translation>
    </message>
</context>
<context>
    <name>TalkSauna</name>
    <message>
        <source>However hard you try,  the water just keeps spilling everywhere.</source>
        <extracomment>Pelwin, the narrator: water poured on the sauna oven without a funnel. (scene TalkToOven in sauna.story)</extracomment>
        <translation>Sosehr du dich auch bemühst,  das Wasser läuft einfach überallhin.</translation>
    </message>
    <message>
        <source>The water goes onto the coals,  but there&apos;s no heat.</source>
        <extracomment>Pelwin, the narrator: water poured through the funnel in the sauna oven. (scene TalkToOvenWithFunnel in sauna.story)</extracomment>
        <translation>Das Wasser läuft auf die Kohlen,  aber es wird nicht heiß.</translation>
    </message>
    <message>
        <source>You sit the funnel in the hole.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnOven in sauna.story)</extracomment>
        <translation>Du setzt den Trichter in das Loch.</translation>
    </message>
    <message>
        <source>The coals light up,  but without water there&apos;s no steam.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnOven in sauna.story)</extracomment>
        <translation>Die Kohlen glühen auf,  aber ohne Wasser gibt es keinen Dampf.</translation>
    </message>
    <message>
        <source>You light and wet the coals.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnOvenWithFunnel in sauna.story)</extracomment>
        <translation>Du zündest die Kohlen an und gießt auf.</translation>
    </message>
</context>
<context>
    <name>TalkTake</name>
    <message>
        <source>Actually,  this is something good enough to take.</source>
        <extracomment>Pelwin, the narrator. (scene TakePlainEgg in take.story)</extracomment>
        <translation>Das hier ist tatsächlich mal gut genug zum Mitnehmen.</translation>
    </message>
    <message>
        <source>You took the egg.   You don&apos;t need the goose.</source>
        <extracomment>Pelwin, the narrator. (scene TakeGoose in take.story)</extracomment>
        <translation>Du hast das Ei genommen.   Die Gans brauchst du nicht.</translation>
    </message>
    <message>
        <source>Hang on.   It&apos;s laid a golden egg.</source>
        <extracomment>Pelwin, the narrator. (scene TakeGoose in take.story)</extracomment>
        <translation>Moment mal.   Sie hat ein goldenes Ei gelegt.</translation>
    </message>
    <message>
        <source>You take the scarecrow&apos;s head.</source>
        <extracomment>Pelwin, the narrator. (scene TakeScarecrowsHead in take.story)</extracomment>
        <translation>Du nimmst den Kopf der Vogelscheuche.</translation>
    </message>
    <message>
        <source>You took that before.</source>
        <extracomment>Pelwin, the narrator. (scene TakeIdol in take.story)</extracomment>
        <translation>Das hast du schon genommen.</translation>
    </message>
    <message>
        <source>You take the Frogs&apos; idol.</source>
        <extracomment>Pelwin, the narrator. (scene TakeIdol in take.story)</extracomment>
        <translation>Du nimmst das Götzenbild der Frösche.</translation>
    </message>
    <message>
        <source>You take the egg.</source>
        <extracomment>Pelwin, the narrator. (scene TakeSpeckledEgg in take.story)</extracomment>
        <translation>Du nimmst das Ei.</translation>
    </message>
    <message>
        <source>He&apos;s too quick for you.</source>
        <extracomment>Pelwin, the narrator. (scene TakeLeprechaun in take.story)</extracomment>
        <translation>Er ist zu schnell für dich.</translation>
    </message>
    <message>
        <source>I&apos;m not living in the pocket of your pants!</source>
        <extracomment>The Leprechaun, caught and picked up, on the upper line. (scene TakeLeprechaun in take.story)</extracomment>
        <translation>Ich wohne doch nicht in deiner Hosentasche!</translation>
    </message>
    <message>
        <source>There&apos;s nothing else in the kit.</source>
        <extracomment>Pelwin, the narrator. (scene TakeFirstAidBox in take.story)</extracomment>
        <translation>Im Kasten ist sonst nichts mehr.</translation>
    </message>
    <message>
        <source>You rummage through the kit and come out with a box of matches,  a rectal thermometer and a banana.</source>
        <extracomment>Pelwin, the narrator. (scene TakeFirstAidBox in take.story)</extracomment>
        <translation>Du wühlst im Kasten und förderst eine Schachtel Streichhölzer,  ein rektales Fieberthermometer und eine Banane zutage.</translation>
    </message>
    <message>
        <source>Stop and think about it.   Would that be possible in real life?   Would it even be possible in this game?</source>
        <extracomment>Pelwin, the narrator. (scene TakePump in take.story)</extracomment>
        <translation>Denk mal kurz nach.   Ginge das im echten Leben?   Ginge das überhaupt in diesem Spiel?</translation>
    </message>
</context>
<context>
    <name>TalkWelcome</name>
    <message>
        <source>Welcome to Pelwin Maskel&apos;s Bramblecap  -  Episode I: Copperknot.</source>
        <extracomment>Pelwin, the narrator, as the game opens: its full title.</extracomment>
        <translation>Willkommen bei Pelwin Maskels Bramblecap  –  Episode I: Copperknot.</translation>
    </message>
</context>
<context>
    <name>TileLooks</name>
    <message>
        <source>The bathroom door.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Die Badezimmertür.</translation>
    </message>
    <message>
        <source>Tiles.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Fliesen.</translation>
    </message>
    <message>
        <source>The bathroom wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Die Badezimmerwand.</translation>
    </message>
    <message>
        <source>Grey brick wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Graue Backsteinmauer.</translation>
    </message>
    <message>
        <source>That&apos;s meant to be grass.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Das soll Gras sein.</translation>
    </message>
    <message>
        <source>Hmmm...   It&apos;s yellow,  it&apos;s brick,  it&apos;s a road...   Nope,  doesn&apos;t ring a bell.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Hmmm ...   Sie ist gelb,  aus Ziegeln,  eine Straße ...   Nö,  da klingelt nichts.</translation>
    </message>
    <message>
        <source>Red brick wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Rote Backsteinmauer.</translation>
    </message>
    <message>
        <source>Grass with hay.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Gras mit Heu.</translation>
    </message>
    <message>
        <source>That&apos;s meant to be water.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Das soll Wasser sein.</translation>
    </message>
    <message>
        <source>I don&apos;t remember what that&apos;s meant to be.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Ich weiß nicht mehr,  was das sein soll.</translation>
    </message>
    <message>
        <source>It&apos;s a rainbow.   I&apos;m sorry it&apos;s flat.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Das ist ein Regenbogen.   Tut mir leid,  dass er platt ist.</translation>
    </message>
    <message>
        <source>Wooden wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Holzwand.</translation>
    </message>
    <message>
        <source>Swamp?   Bog?   Deadly Desert?   Call it what you like,  I&apos;m not fussy.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Sumpf?   Moor?   Tödliche Wüste?   Nenn es,  wie du willst,  ich bin nicht pingelig.</translation>
    </message>
</context>
<context>
    <name>TileWords</name>
    <message>
        <source>door</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Tür</translation>
    </message>
    <message>
        <source>tiles</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Fliesen</translation>
    </message>
    <message>
        <source>bathroom wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Badezimmerwand</translation>
    </message>
    <message>
        <source>grey brick wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>graue Backsteinmauer</translation>
    </message>
    <message>
        <source>grass</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Gras</translation>
    </message>
    <message>
        <source>road</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Straße</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>rote Backsteinmauer</translation>
    </message>
    <message>
        <source>grass with hay</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Gras mit Heu</translation>
    </message>
    <message>
        <source>water</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>roof</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Dach</translation>
    </message>
    <message>
        <source>rainbow</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>wooden wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Holzwand</translation>
    </message>
    <message>
        <source>swamp</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Sumpf</translation>
    </message>
    <message>
        <source>wood</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Holz</translation>
    </message>
    <message>
        <source>ice</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>Eis</translation>
    </message>
    <message>
        <source>floor</source>
        <extracomment>The floor, as the screen reader names a tile that has no name of its own.</extracomment>
        <translation>Boden</translation>
    </message>
</context>
<context>
    <name>Ways</name>
    <message>
        <source>up-left</source>
        <translation>links oben</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>links unten</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>rechts oben</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>rechts unten</translation>
    </message>
</context>
<context>
    <name>bramble::AboutBox</name>
    <message>
        <source>Big thanks go out to...</source>
        <extracomment>The credits&apos; scrolling panel of thanks, its heading. Each of its lines is one line of about 45 letters at most.</extracomment>
        <translation>Ein dickes Dankeschön geht an ...</translation>
    </message>
    <message>
        <source>my best mate, for the maddest ideas</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>meinen besten Kumpel, für die irrsten Ideen</translation>
    </message>
    <message>
        <source>my other best mate, for always saying &quot;cool&quot;</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>meinen anderen besten Kumpel, fürs ewige „cool“</translation>
    </message>
    <message>
        <source>anyone who ever liked one of my ideas</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>alle, die je eine meiner Ideen mochten</translation>
    </message>
    <message>
        <source>and, yes, I really mean this... my teachers!</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>und, ja, im Ernst ... meine Lehrkräfte!</translation>
    </message>
    <message>
        <source>Mr. Teacher-of-the-Year, who let me draw</source>
        <extracomment>The credits&apos; thanks: a teacher&apos;s nickname, and why. One line of about 45 letters at most.</extracomment>
        <translation>Herrn Lehrer-des-Jahres, der mich zeichnen ließ</translation>
    </message>
    <message>
        <source>Mrs. Red-Pen, for all the gold stars</source>
        <extracomment>The credits&apos; thanks: a teacher&apos;s nickname, and why. One line of about 45 letters at most.</extracomment>
        <translation>Frau Rotstift, für all die goldenen Sterne</translation>
    </message>
    <message>
        <source>and all my other teachers, for putting up with me</source>
        <extracomment>The credits&apos; thanks: two lines of about 30 letters at most.</extracomment>
        <translation>und alle anderen Lehrkräfte, die mich ertragen haben</translation>
    </message>
    <message>
        <source>Oh, and Mum &amp; Dad, of course,</source>
        <extracomment>The credits&apos; thanks, the last two lines: this is the first, one line of about 45 letters at most.</extracomment>
        <translation>Ach, und Mama &amp; Papa natürlich,</translation>
    </message>
    <message>
        <source>for calling me down for tea. Thanks!</source>
        <extracomment>The credits&apos; thanks, the very last line, going on from &quot;Oh, and Mum &amp; Dad, of course,&quot;. About 45 letters at most.</extracomment>
        <translation>die mich zum Abendbrot riefen. Danke!</translation>
    </message>
    <message>
        <source>Freeware: make a copy for all your friends!</source>
        <extracomment>The credits&apos; foot, one line of about 45 letters at most: the game&apos;s terms, free to copy.</extracomment>
        <translation>Freeware: Kopier’s für deinen Freundeskreis!</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The credits&apos; window caption.</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>by Pelwin Maskel</source>
        <extracomment>The credits&apos; header, under the game&apos;s title: who made it. The name stays as it is.</extracomment>
        <translation>von Pelwin Maskel</translation>
    </message>
    <message>
        <source>Summer 2003</source>
        <extracomment>The credits&apos; header, under the byline: when the game was made.</extracomment>
        <translation>Sommer 2003</translation>
    </message>
</context>
<context>
    <name>bramble::ConversationLog</name>
    <message>
        <source>Conversation</source>
        <extracomment>The conversation log&apos;s title, in its caption (H opens it).</extracomment>
        <translation>Gesprächsprotokoll</translation>
    </message>
    <message>
        <source>The talk so far</source>
        <extracomment>A screen reader&apos;s name for the conversation log&apos;s text.</extracomment>
        <translation>Das Gespräch bisher</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the conversation log. %1 is who speaks (a character, or the player&apos;s own name, in bold), %2 what they say.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>bramble::DisplayCheck</name>
    <message>
        <source>Bramblecap needs a graphical display to show its windows, and there is none: DISPLAY is not set.
Start it from a desktop session, or under Xvfb on a machine without a screen.</source>
        <extracomment>Printed on the terminal when the game is started with no graphical display at all; DISPLAY is the variable&apos;s name. The line break stays.</extracomment>
        <translation>Bramblecap braucht eine grafische Anzeige für seine Fenster, und es gibt keine: DISPLAY ist nicht gesetzt.
Starte es aus einer Desktop-Sitzung oder unter Xvfb auf einem Rechner ohne Bildschirm.</translation>
    </message>
    <message>
        <source>Bramblecap needs a graphical display to show its windows, and the display &quot;%1&quot; cannot be opened.
Start it from a desktop session, or under Xvfb on a machine without a screen.</source>
        <extracomment>Printed on the terminal when the game&apos;s graphical display cannot be opened; %1 is the display&apos;s name, such as :0. The line break stays.</extracomment>
        <translation>Bramblecap braucht eine grafische Anzeige für seine Fenster, und die Anzeige „%1“ lässt sich nicht öffnen.
Starte es aus einer Desktop-Sitzung oder unter Xvfb auf einem Rechner ohne Bildschirm.</translation>
    </message>
</context>
<context>
    <name>bramble::GameApp</name>
    <message>
        <source>This would run better in a larger screen resolution.
<byte value="xd"/>It was made for 800x600 or greater.</source>
        <extracomment>A box at the start, before the splash, on a screen smaller than 800 x 600 pixels. The line break stays.</extracomment>
        <translation>Mit einer höheren Bildschirmauflösung liefe das hier besser.
<byte value="xd"/>Gemacht ist es für 800&#xa0;×&#xa0;600 oder mehr.</translation>
    </message>
</context>
<context>
    <name>bramble::HelpPanel</name>
    <message>
        <source>Keys</source>
        <extracomment>The help (F1): the heading over the keys and what each does.</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Pad</source>
        <extracomment>The help (F1): the heading over the game pad&apos;s controls and what each does.</extracomment>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Settings (%1)</source>
        <extracomment>A button under the help (F1) that opens the settings window. %1 is its keys (&quot;F9&quot;).</extracomment>
        <translation>Einstellungen (%1)</translation>
    </message>
    <message>
        <source>Conversation log (%1)</source>
        <extracomment>A button under the help (F1) that opens the conversation log. %1 is its keys (&quot;H&quot;).</extracomment>
        <translation>Gesprächsprotokoll (%1)</translation>
    </message>
</context>
<context>
    <name>bramble::HintBook</name>
    <message>
        <source>Give me a nudge</source>
        <extracomment>The hint book&apos;s button for the first hint of a goal (a nudge). A short button under the page.</extracomment>
        <translation>Gib mir einen Schubs</translation>
    </message>
    <message>
        <source>Point me somewhere</source>
        <extracomment>The hint book&apos;s button for the second hint of a goal (where to go). A short button under the page.</extracomment>
        <translation>Zeig mir die Richtung</translation>
    </message>
    <message>
        <source>Just tell me</source>
        <extracomment>The hint book&apos;s button for the third and last hint of a goal (the answer). A short button under the page.</extracomment>
        <translation>Sag’s einfach</translation>
    </message>
    <message>
        <source>Hints</source>
        <extracomment>The hint book&apos;s title, in its caption bar; the screen reader says it as the window&apos;s name.</extracomment>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>The story so far and what to do next</source>
        <extracomment>What the screen reader calls the hint book&apos;s page.</extracomment>
        <translation>Die Geschichte bisher und was als Nächstes kommt</translation>
    </message>
    <message>
        <source>The story so far</source>
        <extracomment>The hint book&apos;s first heading, over the lines of what the player has done so far.</extracomment>
        <translation>Die Geschichte bisher</translation>
    </message>
    <message>
        <source>I&apos;ve lost the plot.   However you got here,  it wasn&apos;t in my story.</source>
        <extracomment>Pelwin in the hint book, under &quot;What now?&quot;, when a damaged save leaves the story in a state no game reaches: he has no goal to give. Keep his three blanks after a sentence, two after a comma.</extracomment>
        <translation>Ich hab den Faden verloren.   Wie auch immer du hierhergekommen bist,  in meiner Geschichte war das nicht.</translation>
    </message>
    <message>
        <source>What now?</source>
        <extracomment>The hint book&apos;s heading over the goal and its hints.</extracomment>
        <translation>Und jetzt?</translation>
    </message>
</context>
<context>
    <name>bramble::IntroScene</name>
    <message>
        <source>a short while ago...</source>
        <extracomment>The dream before the game: the first of five captions faded in one after the other; together they tell one story. One line.</extracomment>
        <translation>vor gar nicht langer Zeit ...</translation>
    </message>
    <message>
        <source>in Pelwin&apos;s imagination...</source>
        <extracomment>The dream&apos;s second caption. One line.</extracomment>
        <translation>in Pelwins Fantasie ...</translation>
    </message>
    <message>
        <source>lived a dude called %1.</source>
        <extracomment>The dream&apos;s third caption, for a male player; %1 is the player&apos;s name as typed. One line, the name in it.</extracomment>
        <translation>lebte ein Typ namens %1.</translation>
    </message>
    <message>
        <source>lived a lady called %1.</source>
        <extracomment>The dream&apos;s third caption, for a female player; %1 is the player&apos;s name as typed. One line, the name in it.</extracomment>
        <translation>lebte eine Dame namens %1.</translation>
    </message>
    <message>
        <source>One day he was walking around...</source>
        <extracomment>The dream&apos;s fourth caption, of a male player. One line.</extracomment>
        <translation>Eines Tages lief er so herum ...</translation>
    </message>
    <message>
        <source>One day she was walking around...</source>
        <extracomment>The dream&apos;s fourth caption, of a female player. One line.</extracomment>
        <translation>Eines Tages lief sie so herum ...</translation>
    </message>
    <message>
        <source>and got locked in his bathroom.</source>
        <extracomment>The dream&apos;s last caption, of a male player; the game opens in that bathroom. One line.</extracomment>
        <translation>und saß plötzlich im eigenen Bad fest.</translation>
    </message>
    <message>
        <source>and got locked in her bathroom.</source>
        <extracomment>The dream&apos;s last caption, of a female player; the game opens in that bathroom. One line.</extracomment>
        <translation>und saß plötzlich im eigenen Bad fest.</translation>
    </message>
    <message>
        <source>Dream</source>
        <extracomment>The dream&apos;s window caption: never seen, the window has no frame, but a screen reader names the window by it.</extracomment>
        <translation>Traum</translation>
    </message>
</context>
<context>
    <name>bramble::LoadDialog</name>
    <message>
        <source>Saved %1, %2</source>
        <extracomment>The Load Game dialog&apos;s preview: when a save was made. %1 is the date, %2 the time of day. One line.</extracomment>
        <translation>Gespeichert am %1, %2</translation>
    </message>
    <message>
        <source>Load Game</source>
        <extracomment>The Load Game dialog&apos;s caption, drawn in its own frame.</extracomment>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Saved games</source>
        <extracomment>What a screen reader calls the Load Game dialog&apos;s list of players.</extracomment>
        <translation>Spielstände</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>The Load Game dialog&apos;s button under the list: loads the chosen save. A short word: the button is about a quarter of the list wide.</extracomment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Choose a saved game to see where it stands.</source>
        <extracomment>The Load Game dialog, in the middle of the empty preview: the saves are listed, none is chosen yet. One line in a 4:3 picture&apos;s width.</extracomment>
        <translation>Wähl einen Spielstand, um zu sehen, wo er steht.</translation>
    </message>
    <message>
        <source>Looking for saved games...</source>
        <extracomment>The Load Game dialog, in the middle of the empty preview, while the save folder is still being read. One line.</extracomment>
        <translation>Suche nach Spielständen ...</translation>
    </message>
    <message>
        <source>No game has been saved yet.</source>
        <extracomment>The Load Game dialog, in the middle of the empty preview: there is no save at all. One line.</extracomment>
        <translation>Noch kein Spiel gespeichert.</translation>
    </message>
    <message>
        <source>This save cannot be read.</source>
        <extracomment>The Load Game dialog, in the middle of the preview of a damaged save; the reason why shows under it. One line.</extracomment>
        <translation>Dieser Spielstand ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>The Load Game dialog&apos;s preview, its first line: the chapter a save is in; also the name a screen reader gives the chapter card&apos;s window. %1 is the chapter&apos;s Roman numeral, %2 the chapter card&apos;s name. One line, a little over half the dialog wide.</extracomment>
        <translation>Teil %1: %2</translation>
    </message>
</context>
<context>
    <name>bramble::MainWindow</name>
    <message>
        <source>Sound off</source>
        <extracomment>Over the talk box and to a screen reader, as the mute key (M) turns every sound off.</extracomment>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
</context>
<context>
    <name>bramble::NewGameDialog</name>
    <message>
        <source>New Game</source>
        <extracomment>The New Game dialog&apos;s caption, drawn in its own frame.</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>What is your name,  unfortunate one?</source>
        <extracomment>Over the name box of the New Game dialog: the narrator teases the player. Two lines at most, in a box narrower than the dialog.</extracomment>
        <translation>Wie heißt du,  unglückliche Seele?</translation>
    </message>
    <message>
        <source>...and what is your gender?   I can&apos;t tell by your face.</source>
        <extracomment>Over the two gender choices of the New Game dialog. Two lines at most.</extracomment>
        <translation>... und dein Geschlecht?   Am Gesicht seh ich’s nicht.</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>The first of the two gender choices, a round button half the dialog wide.</extracomment>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>The second of the two gender choices, a round button half the dialog wide.</extracomment>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <extracomment>Over the New Game dialog&apos;s two buttons. Two short lines at most.</extracomment>
        <translation>Willst du das wirklich tun?</translation>
    </message>
    <message>
        <source>Just get on with it,  Freak!</source>
        <extracomment>The New Game dialog&apos;s button that starts the game: one line, the dialog&apos;s width.</extracomment>
        <translation>Jetzt mach schon,  du Freak!</translation>
    </message>
    <message>
        <source>It&apos;s too scary mummy.</source>
        <extracomment>The New Game dialog&apos;s button that goes back to the title menu: one line, the dialog&apos;s width.</extracomment>
        <translation>Zu gruselig,  Mami.</translation>
    </message>
</context>
<context>
    <name>bramble::OnscreenKeyboard</name>
    <message>
        <source>Keys</source>
        <extracomment>The on-screen keyboard&apos;s window caption (a pad&apos;s player types a name with it).</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The on-screen keyboard&apos;s key that makes the next letter a capital: two letter keys wide.</extracomment>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The on-screen keyboard&apos;s space bar: four letter keys wide.</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Rub out</source>
        <extracomment>The on-screen keyboard&apos;s key that rubs out the letter before the cursor: two letter keys wide.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The on-screen keyboard&apos;s key that puts it away, the name typed: two letter keys wide.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>-</source>
        <comment>letters beyond a to z</comment>
        <extracomment>The on-screen keyboard&apos;s row of this language&apos;s own letters, those its names are written with beyond a to z, in lower case, at most ten (&quot;éèêëàâçîïô&quot;); anything but letters, as the English &quot;-&quot;, leaves the row out.</extracomment>
        <translation>äöüß</translation>
    </message>
</context>
<context>
    <name>bramble::PadControl</name>
    <message>
        <source>Traveller</source>
        <extracomment>A name the New Game dialog&apos;s name box is given when a pad&apos;s player comes to it, so they need not type one: a player&apos;s name, short.</extracomment>
        <translation>Gast</translation>
    </message>
</context>
<context>
    <name>bramble::ReadingAloud</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Read aloud: a list&apos;s row, column after column. %1 is what came before (&quot;Look&quot;), %2 the next column (&quot;L&quot;).
----------
Read aloud: a choice of a dialog and its value. %1 is its name (&quot;Calm screens&quot;), %2 its value (&quot;on&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Reading rate %1 %</source>
        <extracomment>Read aloud as the reading rate changes, at the new rate. %1 is the rate in percent (&quot;110&quot;).</extracomment>
        <translation>Lesetempo %1&#xa0;%</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>Read aloud: a box that is ticked.</extracomment>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Read aloud: a box that is not ticked.</extracomment>
        <translation>aus</translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <extracomment>Read aloud: a button that stays pressed, pressed. %1 is its words.</extracomment>
        <translation>%1, gewählt</translation>
    </message>
</context>
<context>
    <name>bramble::SettingsWindow</name>
    <message>
        <source>(none)</source>
        <extracomment>The settings window&apos;s list of keys: an action with no key.</extracomment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Every key is as it was.</source>
        <extracomment>The settings window, under the list of keys, once &quot;Keys as they were&quot; is pressed.</extracomment>
        <translation>Alle Tasten sind wieder auf Standard.</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Scale the game to fit the window or the screen</source>
        <extracomment>A box to tick in the settings window; as F10.</extracomment>
        <translation>Das Spiel ins Fenster oder den Bildschirm einpassen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <extracomment>A box to tick in the settings window; as F11.</extracomment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Read the game aloud</source>
        <extracomment>A box to tick in the settings window; as F2.</extracomment>
        <translation>Das Spiel vorlesen</translation>
    </message>
    <message>
        <source>Slower</source>
        <extracomment>A button in the settings window, left of the reading rate: read aloud more slowly.</extracomment>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>A button in the settings window, right of the reading rate: read aloud faster.</extracomment>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <extracomment>A button in the settings window, left of the text&apos;s size.</extracomment>
        <translation>Kleinerer Text</translation>
    </message>
    <message>
        <source>Larger text</source>
        <extracomment>A button in the settings window, right of the text&apos;s size.</extracomment>
        <translation>Größerer Text</translation>
    </message>
    <message>
        <source>Calm screens: no flicker, no tremble, no scrolling</source>
        <extracomment>A box to tick in the settings window: no moving pictures.</extracomment>
        <translation>Ruhige Bilder: kein Flackern, kein Zittern, kein Scrollen</translation>
    </message>
    <message>
        <source>High contrast: every word easy to read</source>
        <extracomment>A box to tick in the settings window: every word of the game stands out from what is behind it.</extracomment>
        <translation>Hoher Kontrast: jedes Wort gut lesbar</translation>
    </message>
    <message>
        <source>Keys: choose an action, then press its new key.</source>
        <extracomment>The settings window, over the list of keys.</extracomment>
        <translation>Tasten: Wähl eine Aktion, dann drück ihre neue Taste.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>A screen reader&apos;s name for the settings window&apos;s list of keys.
----------
The settings window&apos;s list of keys: the head of the column of each action&apos;s keys.</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Action</source>
        <extracomment>The settings window&apos;s list of keys: the head of the column of actions.</extracomment>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Keys as they were</source>
        <extracomment>A button in the settings window: every key back as the game came.</extracomment>
        <translation>Standardtasten</translation>
    </message>
    <message>
        <source>Sound and captions...</source>
        <extracomment>A button in the settings window: opens the settings of the music, the sound effects, speech and captions.</extracomment>
        <translation>Ton und Untertitel ...</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The settings window&apos;s button that puts it away.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reading aloud at %1 %</source>
        <extracomment>The settings window, between Slower and Faster. %1 is the rate in percent (&quot;100&quot;).</extracomment>
        <translation>Lesetempo %1&#xa0;%</translation>
    </message>
    <message>
        <source>Text at %1 %</source>
        <extracomment>The settings window, between Smaller text and Larger text. %1 is the size in percent (&quot;125&quot;).</extracomment>
        <translation>Textgröße %1&#xa0;%</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <extracomment>The settings window&apos;s list of keys, in the keys&apos; column of the action waiting for its new key.</extracomment>
        <translation>Drück eine Taste ...</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Settings window: before the row of buttons that choose the game&apos;s language.</extracomment>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <extracomment>Settings window: the button that plays in the desktop&apos;s language (LANGUAGE, LANG), whatever it is at each start. A button: short.</extracomment>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Press the new key for %1.</source>
        <extracomment>The settings window, under the list of keys. %1 is the action&apos;s title (&quot;Hint book&quot;).</extracomment>
        <translation>Drück die neue Taste für „%1“.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The settings window, under the list of keys, once a new key is taken. %1 is the action&apos;s title (&quot;Hint book&quot;), %2 its keys (&quot;F4&quot;).</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>bramble::SideBar</name>
    <message>
        <source>Look</source>
        <extracomment>The side bar&apos;s first action button (at most 10 characters).</extracomment>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>The side bar&apos;s second action button (at most 10 characters).</extracomment>
        <translation>Nehmen</translation>
    </message>
    <message>
        <source>Interact</source>
        <extracomment>The side bar&apos;s third action button: talk to someone or use something in the room (at most 10 characters).</extracomment>
        <translation>Anfassen</translation>
    </message>
    <message>
        <source>Current Object</source>
        <extracomment>The title of the side bar&apos;s frame round the object chosen from the inventory (at most 16 characters).</extracomment>
        <translation>In der Hand</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>The button under the current object: use it on something in the room (at most 8 characters).</extracomment>
        <translation>Nutzen</translation>
    </message>
    <message>
        <source>Inventory</source>
        <extracomment>The title of the side bar&apos;s frame round what the player carries (at most 16 characters).</extracomment>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Scroll the inventory</source>
        <extracomment>A screen reader&apos;s name for the inventory&apos;s scroll bar.</extracomment>
        <translation>Inventar blättern</translation>
    </message>
    <message>
        <source>Pan the floor</source>
        <extracomment>A screen reader&apos;s name for the scroll bar that moves the floor left and right.</extracomment>
        <translation>Boden verschieben</translation>
    </message>
    <message>
        <source>Save Game</source>
        <extracomment>The side bar&apos;s lowest button (at most 12 characters, a small font).</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Talk / Use
%1</source>
        <extracomment>The Interact button&apos;s tool tip: what it does, then a line of its keys. %1 is that line (&quot;Key: I&quot;).</extracomment>
        <translation>Reden / Anfassen
%1</translation>
    </message>
</context>
<context>
    <name>bramble::SoundWindow</name>
    <message>
        <source>Sound</source>
        <extracomment>The title of the settings&apos; window of the sound.</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Music</source>
        <extracomment>A box to tick in the sound&apos;s settings: the game&apos;s music on or off.</extracomment>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <extracomment>A box to tick in the sound&apos;s settings: the sounds of what the player and the story do, on or off.</extracomment>
        <translation>Geräusche</translation>
    </message>
    <message>
        <source>Speech</source>
        <extracomment>A box to tick in the sound&apos;s settings: reading aloud (F2) heard or silent.</extracomment>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>Quieter</source>
        <extracomment>A button in the sound&apos;s settings, left of a sound&apos;s volume.</extracomment>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A button in the sound&apos;s settings, right of a sound&apos;s volume.</extracomment>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>%1: quieter</source>
        <extracomment>A screen reader&apos;s name for the button that makes a sound softer. %1 is the sound (&quot;Music&quot;).</extracomment>
        <translation>%1: leiser</translation>
    </message>
    <message>
        <source>%1: louder</source>
        <extracomment>A screen reader&apos;s name for the button that makes a sound louder. %1 is the sound (&quot;Music&quot;).</extracomment>
        <translation>%1: lauter</translation>
    </message>
    <message>
        <source>Mono: the same sound in both ears</source>
        <extracomment>A box to tick in the sound&apos;s settings: both ears hear every sound, for a player who hears on one side.</extracomment>
        <translation>Mono: derselbe Ton auf beiden Ohren</translation>
    </message>
    <message>
        <source>Every sound off</source>
        <extracomment>A box to tick in the sound&apos;s settings; as M.</extracomment>
        <translation>Alle Töne aus</translation>
    </message>
    <message>
        <source>Captions: what a sound tells, in words</source>
        <extracomment>A box to tick in the sound&apos;s settings: what a sound tells shows in words over the talk box.</extracomment>
        <translation>Untertitel: Geräusche in Worten</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The sound&apos;s settings&apos; button that puts them away.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Volume %1 %</source>
        <extracomment>The sound&apos;s settings, between Quieter and Louder. %1 is the volume in percent (&quot;70&quot;).</extracomment>
        <translation>Lautstärke %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>bramble::SpokenLines</name>
    <message>
        <source>I&apos;d read this aloud,  but there&apos;s no voice on this machine.</source>
        <extracomment>Pelwin, the narrator, in the talk box: F2 pressed on a machine with no speech engine. Two lines of the talk box at most.</extracomment>
        <translation>Ich würde das ja vorlesen,  aber auf diesem Rechner gibt es keine Stimme.</translation>
    </message>
    <message>
        <source>I&apos;ve lost my voice.   I&apos;ll try again with the next line.</source>
        <extracomment>Pelwin, the narrator, in the talk box: the speech engine broke while reading; reading aloud stays on and tries again with the next line. Said once, until a line is read out again. Two lines of the talk box at most.</extracomment>
        <translation>Ich hab meine Stimme verloren.   Ich versuch’s mit der nächsten Zeile noch mal.</translation>
    </message>
</context>
<context>
    <name>bramble::StartupScene</name>
    <message>
        <source>Seen enough? Double-click, or press Esc.</source>
        <extracomment>At the foot of the opening splash and of a chapter card, once the player has done nothing that works for a while: how to go on. One line, in the cards&apos; tall, thin face.</extracomment>
        <translation>Genug gesehen? Doppelklick oder Esc drücken.</translation>
    </message>
    <message>
        <source>Pelwin Maskel&apos;s Bramblecap - Episode I: Copperknot</source>
        <extracomment>The caption of the splash&apos;s window: never seen, the window has no frame, but a screen reader names the window by it. The game&apos;s full title, also where a talk line that names the game breaks when it wraps.</extracomment>
        <translation>Pelwin Maskels Bramblecap – Episode I: Copperknot</translation>
    </message>
</context>
<context>
    <name>bramble::TalkBox</name>
    <message>
        <source>Go on</source>
        <extracomment>The name of the talk box&apos;s &quot;...&quot; marker that goes on with the talk (the focus ring, reading aloud, a screen reader).</extracomment>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>bramble::TitleMenu</name>
    <message>
        <source>New Game</source>
        <extracomment>The title menu&apos;s first word, drawn large in the window&apos;s middle. About 14 letters at most: the lit word is 24 points.</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <extracomment>The title menu&apos;s second word. About 14 letters at most.</extracomment>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title menu&apos;s third word. About 14 letters at most.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The letter key that chooses the title menu&apos;s first word (&quot;New Game&quot;) at once: one letter, best that word&apos;s first. The three title menu keys must differ.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The letter key that chooses the title menu&apos;s second word (&quot;Load Game&quot;) at once: one letter, best that word&apos;s first.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>Q</source>
        <extracomment>The letter key that chooses the title menu&apos;s third word (&quot;Quit&quot;) at once: one letter, best that word&apos;s first.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>%1, %2 or right-click: settings</source>
        <extracomment>At the foot of the title menu, dim, once the player has left it alone a while, with a game pad plugged in: the settings&apos; key (%1, &quot;F9&quot;), the pad&apos;s button (%2, &quot;Back&quot;) or a right-click opens the settings. One short line, the title window&apos;s width (about 35 letters) at 8 points.</extracomment>
        <translation>%1, %2 oder Rechtsklick: Einstellungen</translation>
    </message>
    <message>
        <source>Right-click: settings</source>
        <extracomment>At the foot of the title menu, dim, once the player has left it alone a while: a right-click opens the settings. One short line, the title window&apos;s width (about 35 letters) at 8 points.</extracomment>
        <translation>Rechtsklick: Einstellungen</translation>
    </message>
    <message>
        <source>%1 or right-click: settings</source>
        <extracomment>At the foot of the title menu, dim, once the player has left it alone a while: the settings&apos; key (%1, &quot;F9&quot;) or a right-click opens the settings. One short line, the title window&apos;s width (about 35 letters) at 8 points.</extracomment>
        <translation>%1 oder Rechtsklick: Einstellungen</translation>
    </message>
    <message>
        <source>Title menu</source>
        <extracomment>What a screen reader calls the title window.</extracomment>
        <translation>Titelmenü</translation>
    </message>
    <message>
        <source>Quit?</source>
        <extracomment>The question of the box the title menu&apos;s Quit asks; Yes or No answer it.</extracomment>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The caption of the box the title menu&apos;s Quit asks.</extracomment>
        <translation>Bestätigen</translation>
    </message>
</context>
</TS>
