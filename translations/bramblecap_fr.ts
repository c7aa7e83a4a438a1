<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>No current object</source>
        <extracomment>A screen reader&apos;s name for the side bar&apos;s current object when none is chosen.</extracomment>
        <translation>Aucun objet en main</translation>
    </message>
    <message>
        <source>Current object: %1</source>
        <extracomment>A screen reader&apos;s name for the side bar&apos;s current object. %1 is the item (&quot;bike chain&quot;).</extracomment>
        <translation>Objet en main&#xa0;: %1</translation>
    </message>
    <message>
        <source>No way out %1</source>
        <extracomment>A screen reader&apos;s name for a blocked way out&apos;s picture. %1 is its direction (&quot;up-left&quot;).</extracomment>
        <translation>Pas de sortie %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A talk line as a screen reader hears it. %1 is who speaks (a character, or the player&apos;s own name), %2 what they say.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>A screen reader&apos;s name for the talk box.</extracomment>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>Actions and inventory</source>
        <extracomment>A screen reader&apos;s name for the side bar.</extracomment>
        <translation>Actions et inventaire</translation>
    </message>
    <message>
        <source>Action: %1</source>
        <extracomment>What a screen reader says as an action is chosen. %1 is the action (&quot;Look&quot;).</extracomment>
        <translation>Action&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ways out</source>
        <extracomment>A screen reader&apos;s name for the box of the ways out&apos;s arrows.</extracomment>
        <translation>Sorties</translation>
    </message>
</context>
<context>
    <name>ChapterCard</name>
    <message>
        <source>P a r t   I</source>
        <extracomment>The first chapter card&apos;s upper caption, the part&apos;s number, its letters spaced out as the card flies them in. Keep the Roman numeral as the last word: the load dialog reads it from there (&quot;Part I: ...&quot;).</extracomment>
        <translation>P a r t i e   I</translation>
    </message>
    <message>
        <source>Not Really Down The S-Bend</source>
        <extracomment>The first chapter&apos;s name, on its card under &quot;P a r t I&quot; and in the load dialog. The player has just fallen down their own toilet (not quite down the S-bend).</extracomment>
        <translation>Pas vraiment au fond du siphon</translation>
    </message>
    <message>
        <source>Part one</source>
        <extracomment>The first chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Partie un</translation>
    </message>
    <message>
        <source>P a r t   II</source>
        <extracomment>The second chapter card&apos;s number, spaced out; the Roman numeral stays the last word.</extracomment>
        <translation>P a r t i e   II</translation>
    </message>
    <message>
        <source>The Wonderful Land Of Aus&apos;</source>
        <extracomment>The second chapter&apos;s name: the strange land, with a Scarecrow and a Tinman on a rainbow road. The apostrophe after Aus is the joke&apos;s own (the land is Aus&apos;, as in a certain wonderful land).</extracomment>
        <translation>Le merveilleux pays d’Oz-tralie</translation>
    </message>
    <message>
        <source>Part two</source>
        <extracomment>The second chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Partie deux</translation>
    </message>
    <message>
        <source>P a r t   III</source>
        <extracomment>The third chapter card&apos;s number, spaced out; the Roman numeral stays the last word.</extracomment>
        <translation>P a r t i e   III</translation>
    </message>
    <message>
        <source>The First Rip of The Fabric</source>
        <extracomment>The third chapter&apos;s name: the fabric of this world starts to tear.</extracomment>
        <translation>Le premier accroc dans la trame</translation>
    </message>
    <message>
        <source>Part three</source>
        <extracomment>The third chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Partie trois</translation>
    </message>
    <message>
        <source>P a r t   IV </source>
        <extracomment>The fourth chapter card&apos;s number, spaced out; the Roman numeral stays the last word. The blank after it nudges the caption left of centre on the card: keep it.</extracomment>
        <translation>P a r t i e   IV </translation>
    </message>
    <message>
        <source>There&apos;s No Toilet Like Your Own</source>
        <extracomment>The fourth and last chapter&apos;s name: the way home.</extracomment>
        <translation>Rien ne vaut ses propres toilettes</translation>
    </message>
    <message>
        <source>Part four</source>
        <extracomment>The fourth chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Partie quatre</translation>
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
        <translation>%1, rangée %2, colonne %3</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, left half</source>
        <extracomment>The name of a floor tile&apos;s left half (the focus ring, reading aloud, a screen reader). %1 is what it shows (&quot;grass&quot;), %2 its row and %3 its column, each from 1 to 10.</extracomment>
        <translation>%1, rangée %2, colonne %3, moitié gauche</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, right half</source>
        <extracomment>The name of a floor tile&apos;s right half (the focus ring, reading aloud, a screen reader). %1 is what it shows (&quot;grass&quot;), %2 its row and %3 its column, each from 1 to 10.</extracomment>
        <translation>%1, rangée %2, colonne %3, moitié droite</translation>
    </message>
    <message>
        <source>Way out %1</source>
        <extracomment>The name of a way out&apos;s arrow (the focus ring, reading aloud, a screen reader). %1 is its direction (&quot;up-left&quot;).</extracomment>
        <translation>Sortie %1</translation>
    </message>
    <message>
        <source>Way out %1, to %2</source>
        <extracomment>The name of a way out&apos;s arrow (the focus ring, reading aloud, a screen reader). %1 is its direction (&quot;up-left&quot;), %2 the room it leads to, as the room&apos;s name with its first letter in lower case (&quot;the kitchen&quot;).</extracomment>
        <translation>Sortie %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HintBookGoal</name>
    <message>
        <source>Get out of the bathroom.</source>
        <extracomment>The first goal: the player wakes up locked in their own bathroom. Pelwin, the narrator, says every goal and hint to the player, in the hint book under &quot;What now?&quot;. Keep his two blanks after a comma and three after a sentence.</extracomment>
        <translation>Sors de la salle de bain.</translation>
    </message>
    <message>
        <source>Find something useful lying about.</source>
        <extracomment>Goal: take the first-aid box, which holds matches, a thermometer and a banana.</extracomment>
        <translation>Trouve un truc utile qui traîne.</translation>
    </message>
    <message>
        <source>Find someone who&apos;d do anything for a banana.</source>
        <extracomment>Goal: give the banana to the fridge monkey, who swaps it for his bike chain.</extracomment>
        <translation>Trouve quelqu’un qui ferait n’importe quoi pour une banane.</translation>
    </message>
    <message>
        <source>Find a bike with no chain.</source>
        <extracomment>Goal: give the bike chain to the pump monkey, whose bike drives the swamp&apos;s pump.</extracomment>
        <translation>Trouve un vélo sans chaîne.</translation>
    </message>
    <message>
        <source>Somebody at the end of the new road wants something.   Get it for him.</source>
        <extracomment>Goal: the Scarecrow at the end of the rainbow road wants the frogs&apos; idol. &quot;him&quot; is the Scarecrow.</extracomment>
        <translation>Quelqu’un au bout de la nouvelle route veut quelque chose.   Va le lui chercher.</translation>
    </message>
    <message>
        <source>Take the idol to someone who&apos;d like it.</source>
        <extracomment>Goal: give the frogs&apos; idol to the Scarecrow.</extracomment>
        <translation>Apporte l’idole à quelqu’un qui saura l’apprécier.</translation>
    </message>
    <message>
        <source>Pick up the pieces.</source>
        <extracomment>Goal: the frogs tore the Scarecrow to pieces; take his head.</extracomment>
        <translation>Ramasse les morceaux.</translation>
    </message>
    <message>
        <source>Give the Scarecrow&apos;s brain somewhere to think.</source>
        <extracomment>Goal: put the Scarecrow&apos;s head in the brain tank and plug the extension cord into the mirror.</extracomment>
        <translation>Trouve un endroit où la cervelle de l’Épouvantail pourra réfléchir.</translation>
    </message>
    <message>
        <source>Find out who&apos;s at home in the mirror.</source>
        <extracomment>Goal: the Scarecrow&apos;s head speaks through the mirror and tells the gnomes&apos; code.</extracomment>
        <translation>Découvre qui habite dans le miroir.</translation>
    </message>
    <message>
        <source>Tell the Scarecrow&apos;s colours to the right people.</source>
        <extracomment>Goal: press the six garden gnomes in the order of the colours the Scarecrow told.</extracomment>
        <translation>Dis les couleurs de l’Épouvantail aux bonnes personnes.</translation>
    </message>
    <message>
        <source>Find a heart for the Tinman.</source>
        <extracomment>Goal: the Tinman wants a heart; the kitchen monster coughs one up when the thermometer is used on it.</extracomment>
        <translation>Trouve un cœur pour l’Homme de fer-blanc.</translation>
    </message>
    <message>
        <source>Give the heart to its rightful owner.   More or less.</source>
        <extracomment>Goal: give the monster&apos;s heart to the Tinman (&quot;more or less&quot;: it was never his).</extracomment>
        <translation>Rends le cœur à son propriétaire légitime.   Plus ou moins.</translation>
    </message>
    <message>
        <source>Get the sauna going.</source>
        <extracomment>Goal: put the Tinman&apos;s funnel in the sauna oven and light it with the matches.</extracomment>
        <translation>Fais chauffer le sauna.</translation>
    </message>
    <message>
        <source>See what the flood has left behind.</source>
        <extracomment>Goal: the sauna&apos;s steam flooded the nest meadow; the chicken fled and left her plain egg.</extracomment>
        <translation>Vois ce que l’inondation a laissé derrière elle.</translation>
    </message>
    <message>
        <source>Find an egg for the empty basket.</source>
        <extracomment>Goal: the speckled egg in the fridge goes in the empty basket where the chicken&apos;s egg was.</extracomment>
        <translation>Trouve un œuf pour le panier vide.</translation>
    </message>
    <message>
        <source>Fill the empty basket.</source>
        <extracomment>Goal: put the speckled egg (a goose egg) in the empty basket while the meadow is warm and flooded.</extracomment>
        <translation>Remplis le panier vide.</translation>
    </message>
    <message>
        <source>Let the meadows dry out.</source>
        <extracomment>Goal: put the sauna out, so the flood goes down.</extracomment>
        <translation>Laisse les prés sécher.</translation>
    </message>
    <message>
        <source>See what&apos;s hatched.</source>
        <extracomment>Goal: the egg in the basket hatched a goose, who lays the golden egg when taken.</extracomment>
        <translation>Vois ce qui a éclos.</translation>
    </message>
    <message>
        <source>Catch the leprechaun.</source>
        <extracomment>Goal: catch the leprechaun with the invisibility cloak the gnomes&apos; spirit gave.</extracomment>
        <translation>Attrape le farfadet.</translation>
    </message>
    <message>
        <source>Make the leprechaun an offer.</source>
        <extracomment>Goal: swap the golden egg for the leprechaun&apos;s magic beans.</extracomment>
        <translation>Fais une offre au farfadet.</translation>
    </message>
    <message>
        <source>Find a bed for the magic beans.</source>
        <extracomment>Goal: plant the magic beans in the haystack the player fell into.</extracomment>
        <translation>Trouve un lit pour les haricots magiques.</translation>
    </message>
    <message>
        <source>Go home.</source>
        <extracomment>The last goal: climb the beanstalk up to the porthole in the player&apos;s own toilet.</extracomment>
        <translation>Rentre chez toi.</translation>
    </message>
    <message>
        <source>Nothing at all.   You&apos;ve finished the game,  and very well too.</source>
        <extracomment>The hint book&apos;s goal once the game is won (the player is home): there is nothing left to do.</extracomment>
        <translation>Rien du tout.   Tu as fini le jeu,  et avec brio.</translation>
    </message>
    <message>
        <source>%1   (That&apos;s not all you could be doing,  but it&apos;s where I&apos;d start.)</source>
        <extracomment>The goal under the hint book&apos;s &quot;What now?&quot; when it is not the only one open: %1 is the goal&apos;s own line (a goal of this context). Pelwin&apos;s note in brackets, three blanks after the goal as after any sentence of his.</extracomment>
        <translation>%1   (Tu pourrais faire autre chose,  mais moi,  je commencerais par là.)</translation>
    </message>
</context>
<context>
    <name>HintBookHint</name>
    <message>
        <source>The door&apos;s locked,  and you&apos;re no good at windows.   A bathroom has one other way out,  if you&apos;re not fussy.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Get out of the bathroom.&quot;: the only way out is down the toilet. Each hint gives away a little more than the one before; the third is the answer.</extracomment>
        <translation>La porte est fermée à clé,  et les fenêtres,  ce n’est pas ton fort.   Une salle de bain a une autre sortie,  si tu n’es pas difficile.</translation>
    </message>
    <message>
        <source>Have a good look at the toilet.   Then have a closer one.</source>
        <extracomment>Hint 2 of 3 (a pointer) for &quot;Get out of the bathroom.&quot;.</extracomment>
        <translation>Regarde bien la cuvette.   Puis regarde-la de plus près.</translation>
    </message>
    <message>
        <source>Interact with the toilet,  and keep clicking on until you land somewhere soft.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Get out of the bathroom.&quot;. &quot;Interact&quot; is the action button of that name: keep the button&apos;s word recognisable.</extracomment>
        <translation>Agis sur la cuvette,  et clique encore et encore jusqu’à atterrir dans du moelleux.</translation>
    </message>
    <message>
        <source>Nobody should wander a strange land without a first-aid box.   Luckily,  somebody left one out.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find something useful lying about.&quot;.</extracomment>
        <translation>On ne se balade pas en terre inconnue sans trousse de secours.   Ça tombe bien,  quelqu’un en a laissé une.</translation>
    </message>
    <message>
        <source>Go up-right twice from the haystack,  to where a little green fellow hops about,  then try down-right.</source>
        <extracomment>Hint 2 of 3 for &quot;Find something useful lying about.&quot;. The little green fellow is the leprechaun; up-right and down-right are the room&apos;s ways out, named as the exits&apos; arrows are.</extracomment>
        <translation>Va deux fois en haut à droite depuis la meule de foin,  là où sautille un petit bonhomme vert,  puis tente en bas à droite.</translation>
    </message>
    <message>
        <source>Take the first-aid box,  up-right twice from the haystack and then down-right.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find something useful lying about.&quot;. &quot;Take&quot; is the action button.</extracomment>
        <translation>Prends la trousse de secours,  deux fois en haut à droite depuis la meule de foin,  puis en bas à droite.</translation>
    </message>
    <message>
        <source>Who loves bananas?   Somebody hairy,  who likes to keep his food cold.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find someone who&apos;d do anything for a banana.&quot;: the monkey lives in a fridge.</extracomment>
        <translation>Qui adore les bananes&#xa0;?   Quelqu’un de poilu,  qui aime garder ses provisions au frais.</translation>
    </message>
    <message>
        <source>Keep going up-right from the haystack until you reach a kitchen.   Its fridge is roomier than it looks.</source>
        <extracomment>Hint 2 of 3 for &quot;Find someone who&apos;d do anything for a banana.&quot;.</extracomment>
        <translation>Depuis la meule de foin,  va toujours en haut à droite jusqu’à une cuisine.   Son frigo est plus spacieux qu’il n’en a l’air.</translation>
    </message>
    <message>
        <source>In the kitchen,  up-right five times from the haystack,  Interact with the fridge to step in,  then Use the banana on the monkey.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find someone who&apos;d do anything for a banana.&quot;. Interact and Use are the action buttons.</extracomment>
        <translation>Dans la cuisine,  cinq fois en haut à droite depuis la meule de foin,  agis sur le frigo pour y entrer,  puis utilise la banane sur le singe.</translation>
    </message>
    <message>
        <source>The fridge monkey has a brother,  and his bike isn&apos;t going anywhere.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find a bike with no chain.&quot;.</extracomment>
        <translation>Le singe du frigo a un frère,  et son vélo ne va nulle part.</translation>
    </message>
    <message>
        <source>Up-left of the leprechaun&apos;s meadow,  a pump isn&apos;t pumping,  and its swamp is very short of water.</source>
        <extracomment>Hint 2 of 3 for &quot;Find a bike with no chain.&quot;.</extracomment>
        <translation>En haut à gauche du pré du farfadet,  une pompe ne pompe plus,  et son marais manque cruellement d’eau.</translation>
    </message>
    <message>
        <source>Go up-right twice from the haystack,  then up-left,  and Use the bike chain on the monkey by the pump.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find a bike with no chain.&quot;.</extracomment>
        <translation>Va deux fois en haut à droite depuis la meule de foin,  puis en haut à gauche,  et utilise la chaîne de vélo sur le singe de la pompe.</translation>
    </message>
    <message>
        <source>With the water back,  a road runs across the swamp,  up-right of the pump swamp.   Walk it to the end and ask.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Somebody at the end of the new road wants something.&quot;.</extracomment>
        <translation>Avec le retour de l’eau,  une route traverse le marais,  en haut à droite du marais de la pompe.   Suis-la jusqu’au bout et demande.</translation>
    </message>
    <message>
        <source>The Scarecrow at the road&apos;s end wants something shiny.   The frogs,  up-right of the leprechaun&apos;s meadow,  have something shiny,  and all they ever do is sing at it.</source>
        <extracomment>Hint 2 of 3 for &quot;Somebody at the end of the new road wants something.&quot;.</extracomment>
        <translation>L’Épouvantail au bout de la route veut quelque chose qui brille.   Les grenouilles,  en haut à droite du pré du farfadet,  ont un truc qui brille,  et elles passent leur vie à lui chanter la sérénade.</translation>
    </message>
    <message>
        <source>Take the frogs&apos; idol,  up-right three times from the haystack.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Somebody at the end of the new road wants something.&quot;.</extracomment>
        <translation>Prends l’idole des grenouilles,  trois fois en haut à droite depuis la meule de foin.</translation>
    </message>
    <message>
        <source>Somebody at the end of the new road likes shiny things.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Take the idol to someone who&apos;d like it.&quot;.</extracomment>
        <translation>Quelqu’un au bout de la nouvelle route aime ce qui brille.</translation>
    </message>
    <message>
        <source>The road across the swamp leads to the Scarecrow.</source>
        <extracomment>Hint 2 of 3 for &quot;Take the idol to someone who&apos;d like it.&quot;.</extracomment>
        <translation>La route à travers le marais mène à l’Épouvantail.</translation>
    </message>
    <message>
        <source>From the frog meadow go up-left twice,  to the road&apos;s end,  and Use the frogs&apos; idol on the Scarecrow.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Take the idol to someone who&apos;d like it.&quot;.</extracomment>
        <translation>Depuis le pré aux grenouilles,  va deux fois en haut à gauche,  jusqu’au bout de la route,  et utilise l’idole des grenouilles sur l’Épouvantail.</translation>
    </message>
    <message>
        <source>The Scarecrow&apos;s in no state to tell you anything.   Not all of him,  anyway.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Pick up the pieces.&quot;.</extracomment>
        <translation>L’Épouvantail n’est pas en état de te dire quoi que ce soit.   Pas en entier,  en tout cas.</translation>
    </message>
    <message>
        <source>The best bit of a scarecrow is his head.   That&apos;s where he keeps his brain.</source>
        <extracomment>Hint 2 of 3 for &quot;Pick up the pieces.&quot;.</extracomment>
        <translation>Le meilleur morceau d’un épouvantail,  c’est sa tête.   C’est là qu’il range sa cervelle.</translation>
    </message>
    <message>
        <source>Take the scarecrow in pieces at the road&apos;s end,  and you&apos;ll come away with his head.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Pick up the pieces.&quot;. &quot;the scarecrow in pieces&quot; is the prop&apos;s label.</extracomment>
        <translation>Prends l’épouvantail en morceaux au bout de la route,  et tu repartiras avec sa tête.</translation>
    </message>
    <message>
        <source>A brain needs a tank,  and a tank needs power.   The house has both,  if you look past the kitchen.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Give the Scarecrow&apos;s brain somewhere to think.&quot;.</extracomment>
        <translation>Une cervelle a besoin d’un bocal,  et un bocal a besoin de courant.   La maison a les deux,  si tu vas plus loin que la cuisine.</translation>
    </message>
    <message>
        <source>The room up-left of the kitchen has a brain tank and a mirror,  and your extension cord will reach them.</source>
        <extracomment>Hint 2 of 3 for &quot;Give the Scarecrow&apos;s brain somewhere to think.&quot;.</extracomment>
        <translation>La pièce en haut à gauche de la cuisine a un bocal à cervelle et un miroir,  et ta rallonge ira jusque-là.</translation>
    </message>
    <message>
        <source>In the room up-left of the kitchen,  Use the scarecrow&apos;s head on the brain tank,  and the extension cord on the mirror.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Give the Scarecrow&apos;s brain somewhere to think.&quot;.</extracomment>
        <translation>Dans la pièce en haut à gauche de la cuisine,  utilise la tête de l’épouvantail sur le bocal à cervelle,  et la rallonge sur le miroir.</translation>
    </message>
    <message>
        <source>The Scarecrow&apos;s brain has a tank and a power cord now.   Surely it has something to say.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find out who&apos;s at home in the mirror.&quot;.</extracomment>
        <translation>La cervelle de l’Épouvantail a maintenant un bocal et du courant.   Elle a sûrement quelque chose à dire.</translation>
    </message>
    <message>
        <source>The mirror is wired to the tank.   Try talking to it.</source>
        <extracomment>Hint 2 of 3 for &quot;Find out who&apos;s at home in the mirror.&quot;.</extracomment>
        <translation>Le miroir est branché au bocal.   Essaie de lui parler.</translation>
    </message>
    <message>
        <source>Interact with the mirror,  and write down what the Scarecrow tells you.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find out who&apos;s at home in the mirror.&quot;.</extracomment>
        <translation>Agis sur le miroir,  et note bien ce que te dit l’Épouvantail.</translation>
    </message>
    <message>
        <source>Six colours.   Now,  where have you seen six little men in pointy hats?</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Tell the Scarecrow&apos;s colours to the right people.&quot;: the little men are the gnomes.</extracomment>
        <translation>Six couleurs.   Alors,  où as-tu vu six petits bonshommes en bonnet pointu&#xa0;?</translation>
    </message>
    <message>
        <source>In the gnome garden,  up-right of the haystack,  Interact with the gnomes in the Scarecrow&apos;s order.   Only the last six you touch count.</source>
        <extracomment>Hint 2 of 3 for &quot;Tell the Scarecrow&apos;s colours to the right people.&quot;.</extracomment>
        <translation>Dans le jardin des nains,  en haut à droite de la meule de foin,  agis sur les nains dans l’ordre de l’Épouvantail.   Seuls les six derniers touchés comptent.</translation>
    </message>
    <message>
        <source>In the gnome garden,  Interact with the gnomes in this order.   %1.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Tell the Scarecrow&apos;s colours to the right people.&quot;. %1 is the Scarecrow&apos;s six colours as he said them, joined by commas (&quot;Magenta, Red, Blue, Yellow, Cyan, Green&quot;).</extracomment>
        <translation>Dans le jardin des nains,  agis sur les nains dans cet ordre.   %1.</translation>
    </message>
    <message>
        <source>Somebody in the house has a heart and never uses it.   Something from the first-aid box will get it out.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find a heart for the Tinman.&quot;.</extracomment>
        <translation>Quelqu’un dans la maison a un cœur et ne s’en sert jamais.   Un truc de la trousse de secours va le lui faire sortir.</translation>
    </message>
    <message>
        <source>The monster in the kitchen is due a check-up.</source>
        <extracomment>Hint 2 of 3 for &quot;Find a heart for the Tinman.&quot;.</extracomment>
        <translation>Le monstre de la cuisine a besoin d’un petit bilan de santé.</translation>
    </message>
    <message>
        <source>Use the rectal thermometer on the monster in the kitchen.   Sorry.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find a heart for the Tinman.&quot;. Yes, rectal.</extracomment>
        <translation>Utilise le thermomètre rectal sur le monstre de la cuisine.   Désolé.</translation>
    </message>
    <message>
        <source>Who do you know that&apos;s lost a heart?</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Give the heart to its rightful owner.&quot;.</extracomment>
        <translation>Tu connais quelqu’un qui a perdu son cœur&#xa0;?</translation>
    </message>
    <message>
        <source>The Tinman,  at the road&apos;s end.</source>
        <extracomment>Hint 2 of 3 for &quot;Give the heart to its rightful owner.&quot;.</extracomment>
        <translation>L’Homme de fer-blanc,  au bout de la route.</translation>
    </message>
    <message>
        <source>Use the heart on the Tinman at the road&apos;s end.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Give the heart to its rightful owner.&quot;.</extracomment>
        <translation>Utilise le cœur sur l’Homme de fer-blanc au bout de la route.</translation>
    </message>
    <message>
        <source>A funnel is for pouring water where it&apos;s wanted,  and a cold oven wants steam.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Get the sauna going.&quot;.</extracomment>
        <translation>Un entonnoir sert à verser l’eau là où il faut,  et un poêle froid réclame de la vapeur.</translation>
    </message>
    <message>
        <source>The sauna&apos;s oven has a hole just the size of a funnel.   After that,  it needs a light.</source>
        <extracomment>Hint 2 of 3 for &quot;Get the sauna going.&quot;.</extracomment>
        <translation>Le poêle du sauna a un trou pile à la taille d’un entonnoir.   Ensuite,  il lui faut du feu.</translation>
    </message>
    <message>
        <source>In the sauna,  down-right from the front of the house and up-right again,  Use the funnel on the sauna oven,  then the matches.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Get the sauna going.&quot;.</extracomment>
        <translation>Dans le sauna,  en bas à droite depuis le devant de la maison,  puis en haut à droite,  utilise l’entonnoir sur le poêle du sauna,  puis les allumettes.</translation>
    </message>
    <message>
        <source>All that steam had to go somewhere.   Have a look at the meadow below the sauna.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;See what the flood has left behind.&quot;.</extracomment>
        <translation>Toute cette vapeur devait bien aller quelque part.   Jette un œil au pré sous le sauna.</translation>
    </message>
    <message>
        <source>The chicken&apos;s nest is under water,  and she&apos;s left her egg behind.</source>
        <extracomment>Hint 2 of 3 for &quot;See what the flood has left behind.&quot;.</extracomment>
        <translation>Le nid de la poule est sous l’eau,  et elle a laissé son œuf derrière elle.</translation>
    </message>
    <message>
        <source>Take the plain egg in the flooded meadow,  up-left and then down-left from the sauna.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;See what the flood has left behind.&quot;.</extracomment>
        <translation>Prends l’œuf ordinaire dans le pré inondé,  en haut à gauche puis en bas à gauche depuis le sauna.</translation>
    </message>
    <message>
        <source>That basket looks lonely.   You&apos;ve seen an egg lying about that nobody&apos;s sitting on.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find an egg for the empty basket.&quot;.</extracomment>
        <translation>Ce panier a l’air bien seul.   Tu as vu un œuf qui traîne et que personne ne couve.</translation>
    </message>
    <message>
        <source>There&apos;s a speckled egg somewhere cold.   Inside the kitchen&apos;s fridge,  say.</source>
        <extracomment>Hint 2 of 3 for &quot;Find an egg for the empty basket.&quot;.</extracomment>
        <translation>Il y a un œuf moucheté quelque part au frais.   Dans le frigo de la cuisine,  disons.</translation>
    </message>
    <message>
        <source>Step into the fridge in the kitchen again,  and Take the speckled egg.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find an egg for the empty basket.&quot;.</extracomment>
        <translation>Retourne dans le frigo de la cuisine,  et prends l’œuf moucheté.</translation>
    </message>
    <message>
        <source>An empty basket in a warm,  steamy meadow.   What a place for an egg to grow up in.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Fill the empty basket.&quot;.</extracomment>
        <translation>Un panier vide dans un pré tiède,  tout embué.   L’endroit rêvé pour un œuf qui veut grandir.</translation>
    </message>
    <message>
        <source>Not the plain egg.   The speckled one.</source>
        <extracomment>Hint 2 of 3 for &quot;Fill the empty basket.&quot;. The speckled egg is a goose egg.</extracomment>
        <translation>Pas l’œuf ordinaire.   L’œuf moucheté.</translation>
    </message>
    <message>
        <source>Use the speckled egg on the empty basket in the flooded meadow.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Fill the empty basket.&quot;.</extracomment>
        <translation>Utilise l’œuf moucheté sur le panier vide du pré inondé.</translation>
    </message>
    <message>
        <source>While the sauna burns,  the meadows stay under water,  and some things won&apos;t happen in the steam.   Time to let it out.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Let the meadows dry out.&quot;.</extracomment>
        <translation>Tant que le sauna chauffe,  les prés restent sous l’eau,  et certaines choses n’arrivent pas dans la vapeur.   Il est temps de l’éteindre.</translation>
    </message>
    <message>
        <source>Put the funnel back in the sauna oven and light it again,  and out it goes.   Don&apos;t ask me how.</source>
        <extracomment>Hint 2 of 3 for &quot;Let the meadows dry out.&quot;: doing what lit it again puts it out.</extracomment>
        <translation>Remets l’entonnoir dans le poêle du sauna et rallume-le,  et hop,  il s’éteint.   Ne me demande pas comment.</translation>
    </message>
    <message>
        <source>Inside the sauna,  up-right twice from the nest meadow,  Use the funnel on the sauna oven,  then the matches.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Let the meadows dry out.&quot;.</extracomment>
        <translation>Dans le sauna,  deux fois en haut à droite depuis le pré du nid,  utilise l’entonnoir sur le poêle du sauna,  puis les allumettes.</translation>
    </message>
    <message>
        <source>The water&apos;s gone down,  and something in the nest meadow has been busy.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;See what&apos;s hatched.&quot;.</extracomment>
        <translation>L’eau a baissé,  et quelque chose n’a pas chômé dans le pré du nid.</translation>
    </message>
    <message>
        <source>That&apos;s a goose in the basket now,  and geese lay eggs.   Some lay better eggs than others.</source>
        <extracomment>Hint 2 of 3 for &quot;See what&apos;s hatched.&quot;.</extracomment>
        <translation>C’est une oie qui est dans le panier maintenant,  et les oies pondent des œufs.   Certaines pondent de meilleurs œufs que d’autres.</translation>
    </message>
    <message>
        <source>Take the goose where the chicken used to be,  up-left and then down-left from the sauna.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;See what&apos;s hatched.&quot;.</extracomment>
        <translation>Prends l’oie là où était la poule,  en haut à gauche puis en bas à gauche depuis le sauna.</translation>
    </message>
    <message>
        <source>He&apos;s far too quick for you while he can see you coming.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Catch the leprechaun.&quot;.</extracomment>
        <translation>Il est bien trop rapide pour toi tant qu’il te voit venir.</translation>
    </message>
    <message>
        <source>You were given something that stops him seeing you.</source>
        <extracomment>Hint 2 of 3 for &quot;Catch the leprechaun.&quot;.</extracomment>
        <translation>On t’a donné un truc qui l’empêche de te voir.</translation>
    </message>
    <message>
        <source>Use the invisibility cloak on the leprechaun,  up-right twice from the haystack.   He hops about,  so look for him.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Catch the leprechaun.&quot;. He stands somewhere new each time the meadow is entered.</extracomment>
        <translation>Utilise la cape d’invisibilité sur le farfadet,  deux fois en haut à droite depuis la meule de foin.   Il sautille partout,  alors cherche-le.</translation>
    </message>
    <message>
        <source>A leprechaun without his gold is a sad little man.   You have something golden.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Make the leprechaun an offer.&quot;.</extracomment>
        <translation>Un farfadet sans son or est un petit homme bien triste.   Toi,  tu as quelque chose en or.</translation>
    </message>
    <message>
        <source>He&apos;d give a lot for the goose&apos;s golden egg.</source>
        <extracomment>Hint 2 of 3 for &quot;Make the leprechaun an offer.&quot;.</extracomment>
        <translation>Il donnerait cher pour l’œuf d’or de l’oie.</translation>
    </message>
    <message>
        <source>Use the golden egg on the leprechaun.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Make the leprechaun an offer.&quot;.</extracomment>
        <translation>Utilise l’œuf d’or sur le farfadet.</translation>
    </message>
    <message>
        <source>Magic beans want planting somewhere soft.   Where did you land when you fell into this place?</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find a bed for the magic beans.&quot;.</extracomment>
        <translation>Des haricots magiques,  ça se plante dans du moelleux.   Où as-tu atterri en tombant ici&#xa0;?</translation>
    </message>
    <message>
        <source>The haystack you landed in,  down-left twice from the leprechaun&apos;s meadow.</source>
        <extracomment>Hint 2 of 3 for &quot;Find a bed for the magic beans.&quot;.</extracomment>
        <translation>La meule de foin où tu as atterri,  deux fois en bas à gauche depuis le pré du farfadet.</translation>
    </message>
    <message>
        <source>Use the magic beans on the haystack.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find a bed for the magic beans.&quot;.</extracomment>
        <translation>Utilise les haricots magiques sur la meule de foin.</translation>
    </message>
    <message>
        <source>What goes up...   Well,  you came down.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Go home.&quot;: the player fell down into this land, and goes home up.</extracomment>
        <translation>Tout ce qui monte redescend...   Toi,  c’est l’inverse.</translation>
    </message>
    <message>
        <source>The beanstalk in the haystack meadow reaches all the way up to a porthole.</source>
        <extracomment>Hint 2 of 3 for &quot;Go home.&quot;.</extracomment>
        <translation>Le haricot géant du pré à la meule monte jusqu’à un hublot.</translation>
    </message>
    <message>
        <source>Interact with the beanstalk.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Go home.&quot;.</extracomment>
        <translation>Agis sur le haricot géant.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>needle</source>
        <translation>aiguille</translation>
    </message>
    <message>
        <source>thermometer</source>
        <translation>thermomètre</translation>
    </message>
    <message>
        <source>matches</source>
        <translation>allumettes</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banane</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>idol</source>
        <translation>idole</translation>
    </message>
    <message>
        <source>scarecrow&apos;s head</source>
        <translation>tête de l’épouvantail</translation>
    </message>
    <message>
        <source>funnel</source>
        <translation>entonnoir</translation>
    </message>
    <message>
        <source>extension cord</source>
        <translation>rallonge</translation>
    </message>
    <message>
        <source>bike chain</source>
        <translation>chaîne de vélo</translation>
    </message>
    <message>
        <source>speckled egg</source>
        <translation>œuf moucheté</translation>
    </message>
    <message>
        <source>plain egg</source>
        <translation>œuf ordinaire</translation>
    </message>
    <message>
        <source>golden egg</source>
        <translation>œuf d’or</translation>
    </message>
    <message>
        <source>cloak</source>
        <translation>cape</translation>
    </message>
    <message>
        <source>beans</source>
        <translation>haricots</translation>
    </message>
</context>
<context>
    <name>KindLabel</name>
    <message>
        <source>toilet</source>
        <extracomment>kinds.txt, kind Toilet: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>cuvette</translation>
    </message>
    <message>
        <source>haystack</source>
        <extracomment>kinds.txt, kind Haystack: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>meule de foin</translation>
    </message>
    <message>
        <source>red garden gnome</source>
        <extracomment>kinds.txt, kind GnomeRed: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>nain de jardin rouge</translation>
    </message>
    <message>
        <source>yellow garden gnome</source>
        <extracomment>kinds.txt, kind GnomeYellow: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>nain de jardin jaune</translation>
    </message>
    <message>
        <source>green garden gnome</source>
        <extracomment>kinds.txt, kind GnomeGreen: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>nain de jardin vert</translation>
    </message>
    <message>
        <source>cyan garden gnome</source>
        <extracomment>kinds.txt, kind GnomeCyan: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>nain de jardin cyan</translation>
    </message>
    <message>
        <source>blue garden gnome</source>
        <extracomment>kinds.txt, kind GnomeBlue: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>nain de jardin bleu</translation>
    </message>
    <message>
        <source>magenta garden gnome</source>
        <extracomment>kinds.txt, kind GnomeMagenta: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>nain de jardin magenta</translation>
    </message>
    <message>
        <source>fridge</source>
        <extracomment>kinds.txt, kind Fridge: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>frigo</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <extracomment>kinds.txt, kind Scarecrow: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Épouvantail</translation>
    </message>
    <message>
        <source>Tinman</source>
        <extracomment>kinds.txt, kind Tinman, TinmanWithoutFunnel: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Homme de fer-blanc</translation>
    </message>
    <message>
        <source>frog</source>
        <extracomment>kinds.txt, kind Frog, FrogFacingAway: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>grenouille</translation>
    </message>
    <message>
        <source>chanting frog</source>
        <extracomment>kinds.txt, kind ChantingFrog, ChantingFrogFacingAway: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>grenouille qui psalmodie</translation>
    </message>
    <message>
        <source>monster&apos;s head</source>
        <extracomment>kinds.txt, kind MonsterHead: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>tête du monstre</translation>
    </message>
    <message>
        <source>monster&apos;s tail</source>
        <extracomment>kinds.txt, kind MonsterTail: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>queue du monstre</translation>
    </message>
    <message>
        <source>World&apos;s Oldest Chicken</source>
        <extracomment>kinds.txt, kind Chicken: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Doyenne des poules</translation>
    </message>
    <message>
        <source>plain egg</source>
        <extracomment>kinds.txt, kind PlainEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>œuf ordinaire</translation>
    </message>
    <message>
        <source>empty basket</source>
        <extracomment>kinds.txt, kind EmptyBasket: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>panier vide</translation>
    </message>
    <message>
        <source>basket with the speckled egg</source>
        <extracomment>kinds.txt, kind BasketWithEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>panier avec l’œuf moucheté</translation>
    </message>
    <message>
        <source>goose</source>
        <extracomment>kinds.txt, kind Goose: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>oie</translation>
    </message>
    <message>
        <source>mirror</source>
        <extracomment>kinds.txt, kind Mirror: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>miroir</translation>
    </message>
    <message>
        <source>brain tank</source>
        <extracomment>kinds.txt, kind BrainTank: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>bocal à cervelle</translation>
    </message>
    <message>
        <source>brain tank with the scarecrow&apos;s head</source>
        <extracomment>kinds.txt, kind BrainTankWithHead: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>bocal à cervelle avec la tête de l’épouvantail</translation>
    </message>
    <message>
        <source>scarecrow in pieces</source>
        <extracomment>kinds.txt, kind ScarecrowInPieces, ScarecrowHeadless: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>épouvantail en morceaux</translation>
    </message>
    <message>
        <source>extension cord</source>
        <extracomment>kinds.txt, kind ExtensionCord: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>rallonge</translation>
    </message>
    <message>
        <source>frogs&apos; idol</source>
        <extracomment>kinds.txt, kind Idol: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>idole des grenouilles</translation>
    </message>
    <message>
        <source>empty idol stand</source>
        <extracomment>kinds.txt, kind EmptyStand: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>socle vide</translation>
    </message>
    <message>
        <source>sauna oven</source>
        <extracomment>kinds.txt, kind SaunaOven, SaunaOvenWithFunnel: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>poêle du sauna</translation>
    </message>
    <message>
        <source>speckled egg</source>
        <extracomment>kinds.txt, kind SpeckledEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>œuf moucheté</translation>
    </message>
    <message>
        <source>the fridge&apos;s light</source>
        <extracomment>kinds.txt, kind FridgeLight: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>lumière du frigo</translation>
    </message>
    <message>
        <source>beanstalk</source>
        <extracomment>kinds.txt, kind Beanstalk: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>haricot géant</translation>
    </message>
    <message>
        <source>leprechaun</source>
        <extracomment>kinds.txt, kind Leprechaun: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>farfadet</translation>
    </message>
    <message>
        <source>first-aid box</source>
        <extracomment>kinds.txt, kind FirstAidBox: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>trousse de secours</translation>
    </message>
    <message>
        <source>toilet with a porthole</source>
        <extracomment>kinds.txt, kind ToiletWithPorthole: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>cuvette avec un hublot</translation>
    </message>
    <message>
        <source>monkey on a bike</source>
        <extracomment>kinds.txt, kind MonkeyPedalling, MonkeyWithoutChain: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>singe à vélo</translation>
    </message>
    <message>
        <source>hose</source>
        <extracomment>kinds.txt, kind Hose: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>tuyau</translation>
    </message>
    <message>
        <source>pump</source>
        <extracomment>kinds.txt, kind Pump: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>pompe</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Pelwin&apos;s Bramblecap</source>
        <extracomment>The game window&apos;s title, and the title of its message boxes.</extracomment>
        <translation>Le Bramblecap de Pelwin</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>A message box&apos;s button (the quit flow, the save questions). The &amp; marks its key (Alt+Y).</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>A message box&apos;s button (the quit flow, the save questions). The &amp; marks its key (Alt+N).</extracomment>
        <translation>&amp;Non</translation>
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
        <translation>Tu as bien un nom, quand même.</translation>
    </message>
    <message>
        <source>No Name?</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Pas de nom&#xa0;?</translation>
    </message>
    <message>
        <source>I&apos;ll never fit all that on your save file, precious.   A shorter name, or none at all.</source>
        <extracomment>A message box of the New Game dialog, Pelwin teasing: the name is too long for a save file&apos;s name.</extracomment>
        <translation>Jamais je ne caserai tout ça dans ta sauvegarde, mon trésor.   Un nom plus court, ou rien du tout.</translation>
    </message>
    <message>
        <source>Too Long!</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Trop long&#xa0;!</translation>
    </message>
    <message>
        <source>What a coincidence,  that&apos;s my name.</source>
        <extracomment>A message box of the New Game dialog: the player typed Pelwin, the narrator&apos;s own name.</extracomment>
        <translation>Quelle coïncidence,  c’est mon nom.</translation>
    </message>
    <message>
        <source>That&apos;s Mine!</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>C’est le mien&#xa0;!</translation>
    </message>
    <message>
        <source>Tell me your gender, precious.</source>
        <extracomment>A message box of the New Game dialog, Pelwin teasing: neither male nor female was chosen.</extracomment>
        <translation>Homme ou femme&#xa0;?   Dis-le-moi, mon trésor.</translation>
    </message>
    <message>
        <source>Not Pleased</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Pas content</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Look, Take, Interact, Use</source>
        <extracomment>The help (F1), beside the keys of the four action buttons: their names, as the side bar shows them.</extracomment>
        <translation>Regarder, Prendre, Agir, Utiliser</translation>
    </message>
    <message>
        <source>the exits: up-left, down-left, up-right, down-right</source>
        <extracomment>The help (F1), beside the keypad&apos;s four keys for the ways out, in their order 7, 1, 9, 3.</extracomment>
        <translation>les sorties&#xa0;: en haut à gauche, en bas à gauche, en haut à droite, en bas à droite</translation>
    </message>
    <message>
        <source>the previous or next object to use</source>
        <extracomment>The help (F1), beside Page Up and Page Down (and the pad&apos;s shoulders).</extracomment>
        <translation>choisir l’objet précédent ou suivant</translation>
    </message>
    <message>
        <source>move the focus to the nearest thing that way: props, exits, &quot;...&quot;, the side bar, the inventory; its name shows</source>
        <extracomment>The help (F1), beside the four arrow keys. &quot;...&quot; is the talk box&apos;s go-on marker.</extracomment>
        <translation>déplacer le focus vers la chose la plus proche dans ce sens&#xa0;: décor, sorties, «&#xa0;...&#xa0;», barre latérale, inventaire&#xa0;; son nom s’affiche</translation>
    </message>
    <message>
        <source>move the focus onto the floor&apos;s tiles and from tile to tile; the arrows alone step off them</source>
        <extracomment>The help (F1), beside Shift and the four arrow keys.</extracomment>
        <translation>amener le focus sur les dalles du sol, de dalle en dalle&#xa0;; les flèches seules l’en font sortir</translation>
    </message>
    <message>
        <source>the log and the hint book, open: a page back or on</source>
        <extracomment>The help (F1), beside the keys that page the conversation log and the hint book.</extracomment>
        <translation>dans le journal ou le carnet d’indices ouvert&#xa0;: page précédente ou suivante</translation>
    </message>
    <message>
        <source>Point</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>move the pointer; let go, it settles on the nearest thing that can be clicked, a floor tile too</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>déplacer le pointeur&#xa0;; lâché, il se pose sur la chose cliquable la plus proche, dalle du sol comprise</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>step from thing to thing: props, exits, &quot;...&quot;, the side bar, a dialog&apos;s buttons, the saved games</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>aller de chose en chose&#xa0;: décor, sorties, «&#xa0;...&#xa0;», barre latérale, boutons d’une fenêtre, parties sauvegardées</translation>
    </message>
    <message>
        <source>Step floor</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Pas à pas au sol</translation>
    </message>
    <message>
        <source>step onto the floor&apos;s tiles and from tile to tile; the d-pad steps off them again</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>aller sur les dalles du sol, de dalle en dalle&#xa0;; la croix en fait ressortir</translation>
    </message>
    <message>
        <source>Click</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Cliquer</translation>
    </message>
    <message>
        <source>click there; twice quickly, a double-click; on a name, keys on the screen</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>cliquer là&#xa0;; deux fois vite, double-cliquer&#xa0;; sur un nom, ouvrir un clavier à l’écran</translation>
    </message>
    <message>
        <source>Go on or back</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Continuer ou annuler</translation>
    </message>
    <message>
        <source>go on when the talk waits; otherwise what Esc does: No to a question, away with a notice</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>continuer quand la conversation attend&#xa0;; sinon comme Échap&#xa0;: Non à une question, fermer un avis</translation>
    </message>
    <message>
        <source>Look</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Prendre</translation>
    </message>
    <message>
        <source>Interact</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Agir</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Exit up left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Sortie en haut à gauche</translation>
    </message>
    <message>
        <source>Exit down left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Sortie en bas à gauche</translation>
    </message>
    <message>
        <source>Exit up right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Sortie en haut à droite</translation>
    </message>
    <message>
        <source>Exit down right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Sortie en bas à droite</translation>
    </message>
    <message>
        <source>Focus up</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Focus vers le haut</translation>
    </message>
    <message>
        <source>Focus down</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Focus vers le bas</translation>
    </message>
    <message>
        <source>Focus left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Focus vers la gauche</translation>
    </message>
    <message>
        <source>Focus right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Focus vers la droite</translation>
    </message>
    <message>
        <source>Floor up</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Dalle vers le haut</translation>
    </message>
    <message>
        <source>Floor down</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Dalle vers le bas</translation>
    </message>
    <message>
        <source>Floor left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Dalle vers la gauche</translation>
    </message>
    <message>
        <source>Floor right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Dalle vers la droite</translation>
    </message>
    <message>
        <source>Click focus</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>go on when the talk waits; otherwise click what the focus rings (the first press shows it)</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>continuer quand la conversation attend&#xa0;; sinon cliquer sur ce qu’entoure le focus (le premier appui le montre)</translation>
    </message>
    <message>
        <source>Go on</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>go on when the talk waits (&quot;...&quot;)</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>continuer quand la conversation attend («&#xa0;...&#xa0;»)</translation>
    </message>
    <message>
        <source>Previous object</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Objet précédent</translation>
    </message>
    <message>
        <source>Next object</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Objet suivant</translation>
    </message>
    <message>
        <source>Reveal</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Tout montrer</translation>
    </message>
    <message>
        <source>name every prop and light every way out</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>nommer tous les éléments du décor et éclairer chaque sortie</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Journal</translation>
    </message>
    <message>
        <source>the conversation so far (the last 200 lines)</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>la conversation jusqu’ici (les 200 dernières lignes)</translation>
    </message>
    <message>
        <source>Hint book</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Carnet d’indices</translation>
    </message>
    <message>
        <source>the hint book: the story so far and what to do next; again, the next hint</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>le carnet d’indices&#xa0;: l’histoire jusqu’ici et quoi faire ensuite&#xa0;; une seconde fois, l’indice suivant</translation>
    </message>
    <message>
        <source>Scroll back</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Scroll on</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Lecture à voix haute</translation>
    </message>
    <message>
        <source>read the game aloud, each speaker in a voice of their own</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>lire le jeu à voix haute, chacun avec sa voix</translation>
    </message>
    <message>
        <source>Mute</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>every sound off, or back on</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>couper tous les sons, ou les rétablir</translation>
    </message>
    <message>
        <source>Scale to fit</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>scale the whole game to fit the window or the screen; again, its own size</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>ajuster tout le jeu à la fenêtre ou à l’écran&#xa0;; une seconde fois, taille d’origine</translation>
    </message>
    <message>
        <source>Full screen</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>full screen, or back</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>passer en plein écran, ou en revenir</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>the settings: the screen, reading aloud, the text&apos;s size, calm screens, high contrast, the sound, captions and these keys</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>les réglages&#xa0;: l’écran, la lecture à voix haute, la taille du texte, les écrans calmes, le contraste élevé, le son, les sous-titres et ces touches</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>quit, asked first as the close control asks</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>quitter, après confirmation, comme avec le bouton de fermeture</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>away with the help, the log and the book, or out of full screen; skip a card, hurry the dream</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>fermer l’aide, le journal et le carnet, ou quitter le plein écran&#xa0;; passer un carton, abréger le rêve</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>these keys and buttons, or away with them</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>afficher ces touches et boutons, ou les masquer</translation>
    </message>
    <message>
        <source>%1 only changes other keys: press it with a key.</source>
        <extracomment>The settings window, under the list of keys: a modifier pressed alone as an action&apos;s new key. %1 is the key&apos;s name (&quot;Shift&quot;).</extracomment>
        <translation>%1 ne sert qu’avec une autre touche&#xa0;: appuie sur les deux ensemble.</translation>
    </message>
    <message>
        <source>%1 already asks for %2.</source>
        <extracomment>The settings window, under the list of keys: a new key refused. %1 is the key&apos;s name (&quot;Keypad 7&quot;), %2 the title of the action that has it (&quot;Exit up left&quot;).</extracomment>
        <translation>%1 sert déjà à «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <extracomment>A key of the keypad in the help (F1) and the settings&apos; list of keys. %1 is the key (&quot;7&quot;), or several keys of the keypad (&quot;7, 1, 9, 3&quot;).</extracomment>
        <translation>Pavé num. %1</translation>
    </message>
    <message>
        <source>Bottom button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Bouton du bas</translation>
    </message>
    <message>
        <source>Right button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Bouton de droite</translation>
    </message>
    <message>
        <source>Left button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Bouton de gauche</translation>
    </message>
    <message>
        <source>Top button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Bouton du haut</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Gâchette haute gauche</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Gâchette haute droite</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Gâchette gauche</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Gâchette droite</translation>
    </message>
    <message>
        <source>Left stick, pressed</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Stick gauche, enfoncé</translation>
    </message>
    <message>
        <source>Right stick, pressed</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Stick droit, enfoncé</translation>
    </message>
    <message>
        <source>D-pad</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it. A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Right stick</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it. A pad&apos;s control, as the help (F1) names it: the right stick tilted.</extracomment>
        <translation>Stick droit</translation>
    </message>
    <message>
        <source>Left stick</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Stick gauche</translation>
    </message>
    <message>
        <source>%1 on the keypad</source>
        <extracomment>A tool tip&apos;s key on the keypad. %1 is the key (&quot;7&quot;).</extracomment>
        <translation>%1 du pavé num.</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>The tool tip of a side bar button or a way out. %1 is its keys (&quot;L&quot;, &quot;7 on the keypad&quot;).</extracomment>
        <translation>Touche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Left stick, held in</source>
        <extracomment>The help (F1): the pad&apos;s left stick pressed in and held.</extracomment>
        <translation>Stick gauche, maintenu enfoncé</translation>
    </message>
    <message>
        <source>Right stick, held in</source>
        <extracomment>The help (F1): the pad&apos;s right stick pressed in and held.</extracomment>
        <translation>Stick droit, maintenu enfoncé</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>The help (F1): a pad&apos;s control held down. %1 is its name (&quot;Left trigger&quot;).</extracomment>
        <translation>%1 (maintenir)</translation>
    </message>
    <message>
        <source>Left, right shoulder</source>
        <extracomment>The help (F1): the pad&apos;s two shoulder buttons together.</extracomment>
        <translation>Gâchettes hautes gauche, droite</translation>
    </message>
    <message>
        <source>Left, right trigger</source>
        <extracomment>The help (F1): the pad&apos;s two triggers together.</extracomment>
        <translation>Gâchettes gauche, droite</translation>
    </message>
</context>
<context>
    <name>PropLook</name>
    <message>
        <source>It&apos;s a toilet,  what else can I say?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the toilet (kinds.txt: Toilet).</extracomment>
        <translation>C’est une cuvette,  que veux-tu que je te dise&#xa0;?</translation>
    </message>
    <message>
        <source>It&apos;s the haystack you landed in.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the haystack (kinds.txt: Haystack).</extracomment>
        <translation>C’est la meule de foin où tu as atterri.</translation>
    </message>
    <message>
        <source>This gnome&apos;s red.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the red garden gnome (kinds.txt: GnomeRed).</extracomment>
        <translation>Ce nain est rouge.</translation>
    </message>
    <message>
        <source>This gnome&apos;s yellow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the yellow garden gnome (kinds.txt: GnomeYellow).</extracomment>
        <translation>Ce nain est jaune.</translation>
    </message>
    <message>
        <source>This gnome&apos;s green.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the green garden gnome (kinds.txt: GnomeGreen).</extracomment>
        <translation>Ce nain est vert.</translation>
    </message>
    <message>
        <source>This gnome&apos;s cyan.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the cyan garden gnome (kinds.txt: GnomeCyan).</extracomment>
        <translation>Ce nain est cyan.</translation>
    </message>
    <message>
        <source>This gnome&apos;s blue.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the blue garden gnome (kinds.txt: GnomeBlue).</extracomment>
        <translation>Ce nain est bleu.</translation>
    </message>
    <message>
        <source>This gnome&apos;s magenta.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the magenta garden gnome (kinds.txt: GnomeMagenta).</extracomment>
        <translation>Ce nain est magenta.</translation>
    </message>
    <message>
        <source>I think it&apos;s a fridge.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the fridge (kinds.txt: Fridge).</extracomment>
        <translation>Je crois que c’est un frigo.</translation>
    </message>
    <message>
        <source>I think it&apos;s a scarecrow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the Scarecrow (kinds.txt: Scarecrow).</extracomment>
        <translation>Je crois que c’est un épouvantail.</translation>
    </message>
    <message>
        <source>I think it&apos;s a man of tin.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the Tinman (kinds.txt: Tinman).</extracomment>
        <translation>Je crois que c’est un homme en fer-blanc.</translation>
    </message>
    <message>
        <source>A frog.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the frog, the frog (kinds.txt: Frog, FrogFacingAway).</extracomment>
        <translation>Une grenouille.</translation>
    </message>
    <message>
        <source>A chanting frog.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the chanting frog, the chanting frog (kinds.txt: ChantingFrog, ChantingFrogFacingAway).</extracomment>
        <translation>Une grenouille qui psalmodie.</translation>
    </message>
    <message>
        <source>Strangly I&apos;m not scared.   That&apos;s because I know what it&apos;s going to do to you.   Heh heh heh.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the monster&apos;s head, the monster&apos;s tail (kinds.txt: MonsterHead, MonsterTail).</extracomment>
        <translation>Bizarrement,  je n’ai pas peur.   C’est que je sais ce qu’il va te faire.   Hé hé hé.</translation>
    </message>
    <message>
        <source>There&apos;s an inscription here saying: &apos;&apos;World&apos;s Oldest Chicken&apos;&apos;</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the World&apos;s Oldest Chicken (kinds.txt: Chicken).</extracomment>
        <translation>Il y a une inscription qui dit&#xa0;: «&#xa0;Doyenne des poules&#xa0;»</translation>
    </message>
    <message>
        <source>Which came first,  the chicken or the egg?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the plain egg (kinds.txt: PlainEgg).</extracomment>
        <translation>Qui est apparu en premier,  l’œuf ou la poule&#xa0;?</translation>
    </message>
    <message>
        <source>It&apos;s empty.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the empty basket (kinds.txt: EmptyBasket).</extracomment>
        <translation>Il est vide.</translation>
    </message>
    <message>
        <source>I wonder what those golden speckles mean.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the basket with the speckled egg (kinds.txt: BasketWithEgg).</extracomment>
        <translation>Je me demande ce que veulent dire ces mouchetures dorées.</translation>
    </message>
    <message>
        <source>A goose.   And no,  you didn&apos;t kill the chicken.   You can&apos;t kill something that was never alive.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the goose (kinds.txt: Goose).</extracomment>
        <translation>Une oie.   Et non,  tu n’as pas tué la poule.   On ne peut pas tuer ce qui n’a jamais été vivant.</translation>
    </message>
    <message>
        <source>A mirror.   It seems to have an electric socket.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the mirror (kinds.txt: Mirror).</extracomment>
        <translation>Un miroir.   On dirait qu’il a une prise électrique.</translation>
    </message>
    <message>
        <source>Brain tank.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the brain tank (kinds.txt: BrainTank).</extracomment>
        <translation>Bocal à cervelle.</translation>
    </message>
    <message>
        <source>The scarecrow&apos;s head is in the braintank.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the brain tank with the scarecrow&apos;s head (kinds.txt: BrainTankWithHead).</extracomment>
        <translation>La tête de l’épouvantail est dans le bocal à cervelle.</translation>
    </message>
    <message>
        <source>The scarecrow is in pieces.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the scarecrow in pieces, the scarecrow in pieces (kinds.txt: ScarecrowInPieces, ScarecrowHeadless).</extracomment>
        <translation>L’épouvantail est en morceaux.</translation>
    </message>
    <message>
        <source>An extension cord.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the extension cord (kinds.txt: ExtensionCord).</extracomment>
        <translation>Une rallonge.</translation>
    </message>
    <message>
        <source>Mmm,  shiny, frog idol.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the frogs&apos; idol (kinds.txt: Idol).</extracomment>
        <translation>Mmm,  toute brillante,  l’idole des grenouilles.</translation>
    </message>
    <message>
        <source>Oh dear,  who stole the idol?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the empty idol stand (kinds.txt: EmptyStand).</extracomment>
        <translation>Oh là là,  qui a volé l’idole&#xa0;?</translation>
    </message>
    <message>
        <source>How long has that funnel been on his head?.</source>
        <extracomment>The Tinman says this in the two-line talk box when the player looks at the Tinman (kinds.txt: TinmanWithoutFunnel).</extracomment>
        <translation>Depuis quand il a cet entonnoir sur la tête&#xa0;?</translation>
    </message>
    <message>
        <source>It&apos;s a sauna oven.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the sauna oven (kinds.txt: SaunaOven).</extracomment>
        <translation>C’est un poêle de sauna.</translation>
    </message>
    <message>
        <source>It&apos;s a sauna oven.   Now with a funnel sticking out of it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the sauna oven (kinds.txt: SaunaOvenWithFunnel).</extracomment>
        <translation>C’est un poêle de sauna.   Avec un entonnoir qui dépasse,  désormais.</translation>
    </message>
    <message>
        <source>It&apos;s an egg with golden speckles.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the speckled egg (kinds.txt: SpeckledEgg).</extracomment>
        <translation>C’est un œuf aux mouchetures dorées.</translation>
    </message>
    <message>
        <source>It&apos;s the fridge&apos;s light.   I just can&apos;t be bothered animating it yet.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the the fridge&apos;s light (kinds.txt: FridgeLight).</extracomment>
        <translation>C’est la lumière du frigo.   J’ai eu la flemme de l’animer pour l’instant.</translation>
    </message>
    <message>
        <source>It didn&apos;t grow overnight,  but it did grow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the beanstalk (kinds.txt: Beanstalk).</extracomment>
        <translation>Il n’a pas poussé en une nuit,  mais il a poussé.</translation>
    </message>
    <message>
        <source>It&apos;s a leprechaun.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the leprechaun (kinds.txt: Leprechaun).</extracomment>
        <translation>C’est un farfadet.</translation>
    </message>
    <message>
        <source>It looks like a first aid box or something.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the first-aid box (kinds.txt: FirstAidBox).</extracomment>
        <translation>On dirait une trousse de secours,  ou un truc du genre.</translation>
    </message>
    <message>
        <source>It&apos;s the toilet,  but with a porthole in it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the toilet with a porthole (kinds.txt: ToiletWithPorthole).</extracomment>
        <translation>C’est la cuvette,  mais avec un hublot dedans.</translation>
    </message>
    <message>
        <source>A monkey on a bike,  how original.   That was sarcasm,  by the way.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the monkey on a bike, the hose, the monkey on a bike (kinds.txt: MonkeyPedalling, Hose, MonkeyWithoutChain).</extracomment>
        <translation>Un singe à vélo,  quelle originalité.   C’était du sarcasme,  au fait.</translation>
    </message>
</context>
<context>
    <name>PropTake</name>
    <message>
        <source>Even if you could pick it up,  it wouldn&apos;t fit in your pocket.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the toilet (kinds.txt: Toilet).</extracomment>
        <translation>Même si tu pouvais la soulever,  elle ne rentrerait pas dans ta poche.</translation>
    </message>
    <message>
        <source>You don&apos;t need it.   And I doubt there are any more needles in there.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the haystack (kinds.txt: Haystack).</extracomment>
        <translation>Tu n’en as pas besoin.   Et ça m’étonnerait qu’il reste une aiguille là-dedans.</translation>
    </message>
    <message>
        <source>They&apos;re all too heavy to hold.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the red garden gnome, the yellow garden gnome, the green garden gnome, the cyan garden gnome, the blue garden gnome, the magenta garden gnome (kinds.txt: GnomeRed, GnomeYellow, GnomeGreen, GnomeCyan, GnomeBlue, GnomeMagenta).</extracomment>
        <translation>Ils sont tous trop lourds à porter.</translation>
    </message>
    <message>
        <source>I can think of more useful things to do with a fridge than carry it around.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the fridge (kinds.txt: Fridge).</extracomment>
        <translation>Je vois mieux à faire avec un frigo que de le trimballer partout.</translation>
    </message>
    <message>
        <source>I&apos;m not leaving.</source>
        <extracomment>The Scarecrow says this in the two-line talk box when the player tries to take the Scarecrow (kinds.txt: Scarecrow).</extracomment>
        <translation>Je ne bouge pas d’ici.</translation>
    </message>
    <message>
        <source>I want to stay here.</source>
        <extracomment>The Tinman says this in the two-line talk box when the player tries to take the Tinman, the Tinman (kinds.txt: Tinman, TinmanWithoutFunnel).</extracomment>
        <translation>Je veux... rester... ici.</translation>
    </message>
    <message>
        <source>I don&apos;t think you should bother it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the frog, the chanting frog, the frog, the chanting frog (kinds.txt: Frog, ChantingFrog, FrogFacingAway, ChantingFrogFacingAway).</extracomment>
        <translation>À ta place,  je ne la dérangerais pas.</translation>
    </message>
    <message>
        <source>He&apos;d look great by your front door,  wouldn&apos;t he?   How &apos;bout NO.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the monster&apos;s head, the monster&apos;s tail (kinds.txt: MonsterHead, MonsterTail).</extracomment>
        <translation>Il ferait joli devant ta porte d’entrée,  hein&#xa0;?   Eh bien NON.</translation>
    </message>
    <message>
        <source>You don&apos;t need it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the World&apos;s Oldest Chicken (kinds.txt: Chicken).</extracomment>
        <translation>Tu n’en as pas besoin.</translation>
    </message>
    <message>
        <source>That would ruin the game.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the empty basket (kinds.txt: EmptyBasket).</extracomment>
        <translation>Ça gâcherait le jeu.</translation>
    </message>
    <message>
        <source>Put it in,  take it out again,  put it in again...   How productive.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the basket with the speckled egg (kinds.txt: BasketWithEgg).</extracomment>
        <translation>Tu le mets,  tu le reprends,  tu le remets...   Très productif.</translation>
    </message>
    <message>
        <source>You can&apos;t take that.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the mirror, the brain tank, the brain tank with the scarecrow&apos;s head, the sauna oven, the sauna oven, the the fridge&apos;s light, the beanstalk (kinds.txt: Mirror, BrainTank, BrainTankWithHead, SaunaOven, SaunaOvenWithFunnel, FridgeLight, Beanstalk).</extracomment>
        <translation>Tu ne peux pas prendre ça.</translation>
    </message>
    <message>
        <source>You don&apos;t need it,  it&apos;s right where it&apos;s meant to be.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the extension cord (kinds.txt: ExtensionCord).</extracomment>
        <translation>Tu n’en as pas besoin,  elle est là où elle doit être.</translation>
    </message>
    <message>
        <source>The idol&apos;s gone,  so now you&apos;re after the stand?   How low can you go?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the empty idol stand (kinds.txt: EmptyStand).</extracomment>
        <translation>L’idole a disparu,  alors maintenant tu veux le socle&#xa0;?   Tu tombes bien bas.</translation>
    </message>
    <message>
        <source>You&apos;ve got his head.   You don&apos;t need the rest of him.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the scarecrow in pieces (kinds.txt: ScarecrowHeadless).</extracomment>
        <translation>Tu as sa tête.   Tu n’as pas besoin du reste.</translation>
    </message>
    <message>
        <source>Do you honestly think I&apos;d let you do that?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the toilet with a porthole (kinds.txt: ToiletWithPorthole).</extracomment>
        <translation>Tu crois vraiment que je vais te laisser faire ça&#xa0;?</translation>
    </message>
    <message>
        <source>Monkeys aren&apos;t pets.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the monkey on a bike, the hose, the monkey on a bike (kinds.txt: MonkeyPedalling, Hose, MonkeyWithoutChain).</extracomment>
        <translation>Les singes ne sont pas des animaux de compagnie.</translation>
    </message>
</context>
<context>
    <name>RoomName</name>
    <message>
        <source>The bathroom</source>
        <extracomment>rooms.txt, room Bathroom: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>La salle de bain</translation>
    </message>
    <message>
        <source>The haystack meadow</source>
        <extracomment>rooms.txt, room HaystackMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Le pré à la meule</translation>
    </message>
    <message>
        <source>The gnome garden</source>
        <extracomment>rooms.txt, room GnomeGarden: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Le jardin des nains</translation>
    </message>
    <message>
        <source>The leprechaun&apos;s meadow</source>
        <extracomment>rooms.txt, room LeprechaunMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Le pré du farfadet</translation>
    </message>
    <message>
        <source>The frog meadow</source>
        <extracomment>rooms.txt, room FrogMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Le pré aux grenouilles</translation>
    </message>
    <message>
        <source>The front of the house</source>
        <extracomment>rooms.txt, room HouseFront: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Devant la maison</translation>
    </message>
    <message>
        <source>The kitchen</source>
        <extracomment>rooms.txt, room Kitchen: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>La cuisine</translation>
    </message>
    <message>
        <source>The mirror room</source>
        <extracomment>rooms.txt, room MirrorRoom: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>La salle du miroir</translation>
    </message>
    <message>
        <source>The first-aid meadow</source>
        <extracomment>rooms.txt, room FirstAidMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Le pré de la trousse</translation>
    </message>
    <message>
        <source>The nest meadow</source>
        <extracomment>rooms.txt, room NestMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Le pré du nid</translation>
    </message>
    <message>
        <source>The sauna hut</source>
        <extracomment>rooms.txt, room SaunaHut: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>La cabane du sauna</translation>
    </message>
    <message>
        <source>The pump swamp</source>
        <extracomment>rooms.txt, room PumpSwamp: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Le marais de la pompe</translation>
    </message>
    <message>
        <source>The road swamp</source>
        <extracomment>rooms.txt, room RoadSwamp: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Le marais de la route</translation>
    </message>
    <message>
        <source>The back of the house</source>
        <extracomment>rooms.txt, room HouseBack: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Derrière la maison</translation>
    </message>
    <message>
        <source>The road&apos;s end</source>
        <extracomment>rooms.txt, room RoadEnd: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Le bout de la route</translation>
    </message>
    <message>
        <source>Inside the fridge</source>
        <extracomment>rooms.txt, room Fridge: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Dans le frigo</translation>
    </message>
    <message>
        <source>Inside the sauna</source>
        <extracomment>rooms.txt, room Sauna: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Dans le sauna</translation>
    </message>
</context>
<context>
    <name>RoomStay</name>
    <message>
        <source>Shouldn&apos;t you try to help Scarecrow?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player takes the way out down and to the right of &quot;The road&apos;s end&quot; while the story holds them back (rooms.txt: RoadEnd).</extracomment>
        <translation>Tu ne devrais pas essayer d’aider l’Épouvantail&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SaveMessages</name>
    <message>
        <source>A game without a player&apos;s name has no file to be saved in.</source>
        <extracomment>Why a game was not saved, in a message box.</extracomment>
        <translation>Une partie sans nom n’a aucun fichier où être sauvegardée.</translation>
    </message>
    <message>
        <source>Your name is too long to be the name of a save file: a file name holds %1 bytes, and yours needs %2.</source>
        <extracomment>Why a game was not saved, in a message box. %1 is the most bytes a file name holds (255), %2 the bytes the player&apos;s name needs.</extracomment>
        <translation>Ton nom est trop long pour nommer une sauvegarde&#xa0;: un nom de fichier tient en %1 octets, et le tien en demande %2.</translation>
    </message>
    <message>
        <source>%1 is not a save file.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name.</extracomment>
        <translation>%1 n’est pas une sauvegarde.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 has no player&apos;s name.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name.</extracomment>
        <translation>Aucun nom n’est inscrit dans %1.</translation>
    </message>
    <message>
        <source>Saves are kept in your home folder, and the game was started without one (HOME is not set to a folder).</source>
        <extracomment>Why a game was not saved. HOME is the name of a setting and stays as it is.</extracomment>
        <translation>Les sauvegardes vont dans ton dossier personnel, et le jeu a été lancé sans (HOME ne désigne aucun dossier).</translation>
    </message>
    <message>
        <source>The folder for saves, %1, cannot be made.</source>
        <extracomment>Why a game was not saved. %1 is a folder.</extracomment>
        <translation>Le dossier des sauvegardes, %1, ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1 is in the way of the save: it is not a save file.</source>
        <extracomment>Why a game was not saved. %1 is a file.</extracomment>
        <translation>%1 gêne la sauvegarde&#xa0;: ce n’est pas une sauvegarde.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>Why a game was not saved. %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <extracomment>Why a game was not saved. %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 n’a pas pu être sauvegardé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is saved, but the disk failed as it recorded the save in its folder: %2.
The save is there now; a power cut could still lose it.</source>
        <extracomment>Why a save may not last, in a message box. %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 est sauvegardé, mais le disque a flanché en l’inscrivant dans son dossier&#xa0;: %2.
La sauvegarde est là pour l’instant&#xa0;; une coupure de courant pourrait encore la perdre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a save file.</source>
        <extracomment>Why a save was not loaded. %1 is what was given as a file&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de sauvegarde.</translation>
    </message>
    <message>
        <source>%1 is not named as the game names its saves.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name.</extracomment>
        <translation>%1 n’est pas nommé comme le jeu nomme ses sauvegardes.</translation>
    </message>
    <message>
        <source>%1 is not named as the game names its saves: %2&apos;s save is called %3.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name, %2 a player&apos;s name, %3 the file name the game gives that player&apos;s save.</extracomment>
        <translation>%1 n’est pas nommé comme le jeu nomme ses sauvegardes&#xa0;: celle de %2 s’appelle %3.</translation>
    </message>
    <message>
        <source>There is only one Save Game File for each player.   This will overwrite any Save File with the same player name.
<byte value="xd"/>Continue with save?</source>
        <extracomment>The Save Game button&apos;s question, in a message box with Yes and No; the line break stays.</extracomment>
        <translation>Il n’y a qu’une sauvegarde par nom.   Celle-ci remplacera toute sauvegarde portant le même nom.
<byte value="xd"/>Sauvegarder quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Save?</source>
        <extracomment>The title of that message box.
----------
A message box with Yes and No, after the player said Yes to quit.</extracomment>
        <translation>Sauvegarder&#xa0;?</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.
%2</source>
        <extracomment>A message box of the load dialog. %1 is a file&apos;s name, %2 why it was not loaded (a sentence of its own).</extracomment>
        <translation>%1 ne peut pas être chargé.
%2</translation>
    </message>
    <message>
        <source>Not Loaded</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Chargement impossible</translation>
    </message>
    <message>
        <source>Saved, Not Yet Safe</source>
        <extracomment>The title of a message box: the game is saved, but the disk failed as it kept it.</extracomment>
        <translation>Sauvegardé, pas encore à l’abri</translation>
    </message>
    <message>
        <source>%1
Your game has not been saved.</source>
        <extracomment>A message box. %1 is why the game was not saved (a sentence of its own).</extracomment>
        <translation>%1
Ta partie n’a pas été sauvegardée.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Sauvegarde impossible</translation>
    </message>
    <message>
        <source>Quit?</source>
        <extracomment>A message box with Yes and No, when the player quits.</extracomment>
        <translation>Quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Quitting</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Avant de partir</translation>
    </message>
</context>
<context>
    <name>SoundCaption</name>
    <message>
        <source>[a cheeky little fanfare]</source>
        <extracomment>sounds.txt, sound solved: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[une petite fanfare espiègle]</translation>
    </message>
    <message>
        <source>[the door creaks open]</source>
        <extracomment>sounds.txt, sound door-opens: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[la porte s’ouvre en grinçant]</translation>
    </message>
    <message>
        <source>[the toilet flushes with a roar]</source>
        <extracomment>sounds.txt, sound toilet-flush: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[la chasse d’eau part dans un rugissement]</translation>
    </message>
    <message>
        <source>[whoosh!]</source>
        <extracomment>sounds.txt, sound porthole-whoosh: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[fiouuu&#xa0;!]</translation>
    </message>
    <message>
        <source>[the garden gnomes chime together]</source>
        <extracomment>sounds.txt, sound gnome-code-solved: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[les nains de jardin carillonnent en chœur]</translation>
    </message>
    <message>
        <source>[a soft, shimmering hum]</source>
        <extracomment>sounds.txt, sound magic-gift: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[un doux bourdonnement scintillant]</translation>
    </message>
    <message>
        <source>[the leprechaun hops about, jingling]</source>
        <extracomment>sounds.txt, sound leprechaun-hop: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[le farfadet sautille en tintinnabulant]</translation>
    </message>
    <message>
        <source>[the fridge door swings open]</source>
        <extracomment>sounds.txt, sound fridge-opens: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[la porte du frigo s’ouvre en grand]</translation>
    </message>
    <message>
        <source>[a wet, monstrous gulp]</source>
        <extracomment>sounds.txt, sound monster-gulp: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[un «&#xa0;gloups&#xa0;» monstrueux et baveux]</translation>
    </message>
    <message>
        <source>[the oven roars into flame]</source>
        <extracomment>sounds.txt, sound oven-lights: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[le poêle s’embrase en rugissant]</translation>
    </message>
    <message>
        <source>[the hot stones hiss and the ground rumbles]</source>
        <extracomment>sounds.txt, sound sauna-hiss: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[les pierres brûlantes sifflent et le sol gronde]</translation>
    </message>
    <message>
        <source>[the beanstalk creaks and shoots upwards]</source>
        <extracomment>sounds.txt, sound beanstalk-grows: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[le haricot géant craque et file vers le ciel]</translation>
    </message>
    <message>
        <source>[the goose honks]</source>
        <extracomment>sounds.txt, sound goose-honk: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[l’oie cacarde]</translation>
    </message>
    <message>
        <source>[plop! something golden drops]</source>
        <extracomment>sounds.txt, sound golden-egg: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[plop&#xa0;! quelque chose de doré tombe]</translation>
    </message>
    <message>
        <source>[the pump gurgles into life]</source>
        <extracomment>sounds.txt, sound pump-gurgle: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[la pompe se réveille en gargouillant]</translation>
    </message>
    <message>
        <source>[the brain tank bubbles]</source>
        <extracomment>sounds.txt, sound tank-bubbles: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[le bocal à cervelle fait des bulles]</translation>
    </message>
    <message>
        <source>[the frogs croak in chorus]</source>
        <extracomment>sounds.txt, sound frogs-croak: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[les grenouilles coassent en chœur]</translation>
    </message>
</context>
<context>
    <name>Speakers</name>
    <message>
        <source>Scarecrow</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Épouvantail</translation>
    </message>
    <message>
        <source>Tinman</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Homme de fer-blanc</translation>
    </message>
    <message>
        <source>Fridge Monkey</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Singe du frigo</translation>
    </message>
    <message>
        <source>Pump Monkey</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Singe de la pompe</translation>
    </message>
    <message>
        <source>Leprechaun</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Farfadet</translation>
    </message>
    <message>
        <source>Frog #1</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Grenouille n°&#xa0;1</translation>
    </message>
    <message>
        <source>Frog #2</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Grenouille n°&#xa0;2</translation>
    </message>
    <message>
        <source>Mystical Whisper</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Murmure mystique</translation>
    </message>
    <message>
        <source>World&apos;s Oldest Chicken</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Doyenne des poules</translation>
    </message>
    <message>
        <source>Goose</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Oie</translation>
    </message>
</context>
<context>
    <name>StorySoFar</name>
    <message>
        <source>You fell down your own toilet,  and a haystack found you a needle.</source>
        <extracomment>The story so far, told by Pelwin to the player in the past tense, a line a step, oldest first. The player fell down their toilet into a haystack, and found a needle in it.</extracomment>
        <translation>Tu as plongé dans ta propre cuvette,  et une meule de foin t’a trouvé une aiguille.</translation>
    </message>
    <message>
        <source>A first-aid box gave you matches,  a thermometer and a banana.</source>
        <extracomment>The story so far: what the first-aid box held.</extracomment>
        <translation>Une trousse de secours t’a donné des allumettes,  un thermomètre et une banane.</translation>
    </message>
    <message>
        <source>A monkey in a fridge swapped his bike chain for your banana.</source>
        <extracomment>The story so far: the banana given to the fridge monkey.</extracomment>
        <translation>Un singe dans un frigo a échangé sa chaîne de vélo contre ta banane.</translation>
    </message>
    <message>
        <source>Your banana became a bike chain,  and the chain a rainbow road.</source>
        <extracomment>The story so far, in place of the line before once the bike chain is on the pump monkey&apos;s bike: his pedalling pumps water into the swamp, and a rainbow road appears across it.</extracomment>
        <translation>Ta banane est devenue une chaîne de vélo,  et la chaîne une route arc-en-ciel.</translation>
    </message>
    <message>
        <source>The Scarecrow got the frogs&apos; idol,  and the frogs got the Scarecrow.</source>
        <extracomment>The story so far: the Scarecrow got the idol, and the frogs tore him to pieces for it.</extracomment>
        <translation>L’Épouvantail a eu l’idole des grenouilles,  et les grenouilles ont eu sa peau.</translation>
    </message>
    <message>
        <source>The Scarecrow&apos;s head,  wired to a mirror,  told you the gnomes&apos; code.</source>
        <extracomment>The story so far, in place of the line before once the head in its tank has spoken through the mirror.</extracomment>
        <translation>La tête de l’Épouvantail,  branchée à un miroir,  t’a dit le code des nains.</translation>
    </message>
    <message>
        <source>The gnomes&apos; spirit gave you an invisibility cloak,  curse and all.</source>
        <extracomment>The story so far: the garden gnomes&apos; spirit gave the invisibility cloak, with a curse.</extracomment>
        <translation>L’esprit des nains t’a donné une cape d’invisibilité,  malédiction comprise.</translation>
    </message>
    <message>
        <source>A thermometer made the kitchen monster cough up its heart.</source>
        <extracomment>The story so far: the thermometer used on the kitchen monster.</extracomment>
        <translation>Un thermomètre a fait cracher son cœur au monstre de la cuisine.</translation>
    </message>
    <message>
        <source>The Tinman took the heart and lent you his funnel.</source>
        <extracomment>The story so far: the heart given to the Tinman, who gave his funnel.</extracomment>
        <translation>L’Homme de fer-blanc a pris le cœur et t’a prêté son entonnoir.</translation>
    </message>
    <message>
        <source>You fired up the sauna and flooded the nest meadow.</source>
        <extracomment>The story so far: the sauna lit, the nest meadow below it under water. The next three lines take its place as the story goes on.</extracomment>
        <translation>Tu as allumé le sauna et inondé le pré du nid.</translation>
    </message>
    <message>
        <source>You fired up the sauna and flooded the nest meadow,  then let the flood go down again.</source>
        <extracomment>The story so far: the sauna lit, then put out before the egg went in the basket.</extracomment>
        <translation>Tu as allumé le sauna et inondé le pré du nid,  puis laissé la crue redescendre.</translation>
    </message>
    <message>
        <source>You flooded the nest meadow with sauna steam,  and put the speckled egg from the fridge in the empty basket.</source>
        <extracomment>The story so far: the sauna lit, and the speckled egg (a goose egg) from the fridge put in the basket.</extracomment>
        <translation>Tu as noyé le pré du nid sous la vapeur du sauna,  et mis l’œuf moucheté du frigo dans le panier vide.</translation>
    </message>
    <message>
        <source>You flooded the nest meadow with sauna steam,  put the speckled egg from the fridge in the empty basket,  and let the flood go down.</source>
        <extracomment>The story so far: as the line before, and the sauna put out since.</extracomment>
        <translation>Tu as noyé le pré du nid sous la vapeur du sauna,  mis l’œuf moucheté du frigo dans le panier vide,  et laissé la crue redescendre.</translation>
    </message>
    <message>
        <source>The egg hatched a goose,  and the goose laid you a golden egg.</source>
        <extracomment>The story so far: the goose taken, who laid the golden egg.</extracomment>
        <translation>L’œuf a donné une oie,  et l’oie t’a pondu un œuf d’or.</translation>
    </message>
    <message>
        <source>You caught the leprechaun with the invisibility cloak.</source>
        <extracomment>The story so far: the cloak used on the leprechaun (he was caught, not the player made invisible).</extracomment>
        <translation>Tu as attrapé le farfadet grâce à la cape d’invisibilité.</translation>
    </message>
    <message>
        <source>The leprechaun swapped his magic beans for your golden egg.</source>
        <extracomment>The story so far: the golden egg given to the leprechaun.</extracomment>
        <translation>Le farfadet a échangé ses haricots magiques contre ton œuf d’or.</translation>
    </message>
    <message>
        <source>The beans grew into a beanstalk right out of the haystack.</source>
        <extracomment>The story so far: the beans used on the haystack.</extracomment>
        <translation>Les haricots ont donné un haricot géant,  en plein dans la meule de foin.</translation>
    </message>
    <message>
        <source>You climbed the beanstalk and came home through your own toilet.</source>
        <extracomment>The story so far, the last line, in place of the line before at the ending: up the beanstalk and out through the porthole in the player&apos;s own toilet.</extracomment>
        <translation>Tu as grimpé au haricot géant et retrouvé ta maison par ta propre cuvette.</translation>
    </message>
</context>
<context>
    <name>TalkActions</name>
    <message>
        <source>You can&apos;t use those together.</source>
        <extracomment>Pelwin, the narrator, to an item used on something it does nothing for.</extracomment>
        <translation>Ces deux-là ne vont pas ensemble.</translation>
    </message>
    <message>
        <source>You can&apos;t take that.</source>
        <extracomment>Pelwin, the narrator, to Take on the floor or a wall.</extracomment>
        <translation>Tu ne peux pas prendre ça.</translation>
    </message>
    <message>
        <source>You can&apos;t interact with that.</source>
        <extracomment>Pelwin, the narrator, to Interact on the floor or a wall.</extracomment>
        <translation>Tu ne peux rien faire avec ça.</translation>
    </message>
</context>
<context>
    <name>TalkBathroom</name>
    <message>
        <source>Well,  since you&apos;re in here,  you might as well use it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Bon,  puisque tu es là,  autant t’en servir.</translation>
    </message>
    <message>
        <source>Hang on,  there&apos;s something funny about this toilet.</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Attends,  elle a un truc bizarre,  cette cuvette.</translation>
    </message>
    <message>
        <source>Well %1,  it seems to be a porthole to a parallel universe.</source>
        <extracomment>Pelwin, the narrator. %1 is the player&apos;s name. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Eh bien, %1,  on dirait un hublot vers un univers parallèle.</translation>
    </message>
    <message>
        <source>In my own toilet?   I don&apos;t believe it.</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Dans mes propres toilettes&#xa0;?   J’y crois pas.</translation>
    </message>
    <message>
        <source>Apparently.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Faut croire.</translation>
    </message>
    <message>
        <source>So what am I meant to do about it?</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Et je dois en faire quoi&#xa0;?</translation>
    </message>
    <message>
        <source>Jump in!</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Saute dedans&#xa0;!</translation>
    </message>
    <message>
        <source>Don&apos;t push me,  please don&apos;t pu...   Aaaaaaargh!</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Me pousse pas,  je t’en prie,  me pou...   Aaaaaaargh&#xa0;!</translation>
    </message>
    <message>
        <source>Mwahahahahaha!</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Mwahahahahaha&#xa0;!</translation>
    </message>
    <message>
        <source>Lucky you landed in that haystack, %1.</source>
        <extracomment>Pelwin, the narrator. %1 is the player&apos;s name. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Heureusement que la meule de foin était là, %1.</translation>
    </message>
    <message>
        <source>Hmm,  your bottom seems to have found a needle.   Here,  let me get it for you.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Hmm,  on dirait que tes fesses ont trouvé une aiguille.   Bouge pas,  je te l’enlève.</translation>
    </message>
    <message>
        <source>Ouch!</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Aïe&#xa0;!</translation>
    </message>
    <message>
        <source>There you go,  one needle.   It might come in handy.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Et voilà,  une aiguille.   Ça pourrait servir.</translation>
    </message>
    <message>
        <source>You&apos;ve already got the needle.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToHaystack in bathroom.story)</extracomment>
        <translation>Tu as déjà l’aiguille.</translation>
    </message>
    <message>
        <source>Good thinking.   Grow a beanstalk,  climb it,  and back up through the porthole you go.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnHaystack in bathroom.story)</extracomment>
        <translation>Bien vu.   Fais pousser un haricot géant,  grimpe,  et hop,  retour par le hublot.</translation>
    </message>
    <message>
        <source>Not until you&apos;ve read &apos;&apos;One Hundred And One Things Not To Do To An Interdimensional Porthole In Your Toilet&apos;&apos;.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnPortholeToilet in bathroom.story)</extracomment>
        <translation>Pas avant d’avoir lu «&#xa0;Cent une choses à ne pas faire à un hublot interdimensionnel dans vos toilettes&#xa0;».</translation>
    </message>
    <message>
        <source>You can&apos;t use it.   Try using TAKE on it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToFirstAidBox in bathroom.story)</extracomment>
        <translation>Pas moyen de t’en servir.   Essaie PRENDRE.</translation>
    </message>
    <message>
        <source>You can&apos;t use anything on it.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnFirstAidBox in bathroom.story)</extracomment>
        <translation>Tu ne peux rien utiliser dessus.</translation>
    </message>
    <message>
        <source>Well,  I can&apos;t think of anything dramatic to say,  other than...</source>
        <extracomment>Pelwin, the narrator. (scene TalkToBeanstalk in bathroom.story)</extracomment>
        <translation>Bon,  je ne trouve rien de spectaculaire à dire,  à part...</translation>
    </message>
    <message>
        <source>You completed &quot;Pelwin Maskel&apos;s BRAMBLECAP  -  Episode I: Copperknot&quot; !!!</source>
        <extracomment>Pelwin, the narrator. (scene TalkToBeanstalk in bathroom.story)</extracomment>
        <translation>Tu as fini «&#xa0;BRAMBLECAP de Pelwin Maskel  -  Épisode I&#xa0;: Copperknot&#xa0;»&#xa0;!!!</translation>
    </message>
</context>
<context>
    <name>TalkFrogs</name>
    <message>
        <source>I don&apos;t think you should bother it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToFrog in frogs.story)</extracomment>
        <translation>Mieux vaut ne pas la déranger.</translation>
    </message>
    <message>
        <source>Don&apos;t rush into a new religion just because everyone else is doing it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToIdol in frogs.story)</extracomment>
        <translation>Ne te jette pas dans une nouvelle religion juste parce que tout le monde s’y met.</translation>
    </message>
    <message>
        <source>What are you going to do?   Sit on it?</source>
        <extracomment>Pelwin, the narrator. (scene TalkToEmptyStand in frogs.story)</extracomment>
        <translation>Tu comptes faire quoi&#xa0;?   T’asseoir dessus&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TalkGnomes</name>
    <message>
        <source>Red</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code told by the Scarecrow (and quoted in the hint book) as six colours joined by commas; the first of the six is given its capital by the game, so write the word as it stands in the middle of a sentence (&quot;rouge&quot;, but German &quot;Rot&quot;).</extracomment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>bleu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>magenta</translation>
    </message>
    <message>
        <source>I have a strange feeling that did something.</source>
        <extracomment>The player. (scene StrangeFeeling in gnomes.story)</extracomment>
        <translation>J’ai l’étrange impression que ça a déclenché quelque chose.</translation>
    </message>
    <message>
        <source>It did,  but it isn&apos;t significant yet.</source>
        <extracomment>Pelwin, the narrator. (scene StrangeFeeling in gnomes.story)</extracomment>
        <translation>Oui,  mais ça ne veut encore rien dire.</translation>
    </message>
    <message>
        <source>You hear a mystical whisper in your mind.</source>
        <extracomment>Pelwin, the narrator, on the upper line. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Tu entends un murmure mystique dans ta tête.</translation>
    </message>
    <message>
        <source>%1,  I am the spirit of the garden gnomes.</source>
        <extracomment>The Mystical Whisper, the spirit of the garden gnomes. %1 is the player&apos;s name. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>%1,  je suis l’esprit des nains de jardin.</translation>
    </message>
    <message>
        <source>Um...   What do you want?</source>
        <extracomment>The player, to the spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Euh...   Tu veux quoi&#xa0;?</translation>
    </message>
    <message>
        <source>I present a gift to any traveller with a true heart.</source>
        <extracomment>The spirit of the garden gnomes, grand and mysterious, to the player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>J’offre un présent à toute âme voyageuse au cœur sincère.</translation>
    </message>
    <message>
        <source>Does that mean me?</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>C’est pour moi&#xa0;?</translation>
    </message>
    <message>
        <source>It does.   I shall give you a gift.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Oui.   Je vais te faire un présent.</translation>
    </message>
    <message>
        <source>Gee,  thanks!</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Chouette,  merci&#xa0;!</translation>
    </message>
    <message>
        <source>But heed me.   Every gift of mine carries a dormant curse.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Mais écoute bien.   Chacun de mes présents porte une malédiction qui sommeille.</translation>
    </message>
    <message>
        <source>There&apos;s always a catch.</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Il y a toujours un hic.</translation>
    </message>
    <message>
        <source>Stop talking and listen.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Tais-toi et écoute.</translation>
    </message>
    <message>
        <source>Alright,  alright.</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Ça va,  ça va.</translation>
    </message>
    <message>
        <source>Whoever is ever untrue to someone shall be imprisoned somewhere.</source>
        <extracomment>The spirit of the garden gnomes: the curse. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Quiconque trahira un jour quelqu’un sera emprisonné quelque part.</translation>
    </message>
    <message>
        <source>Where?</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Où ça&#xa0;?</translation>
    </message>
    <message>
        <source>The enchanted gift shall decide that when the time comes.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Le présent enchanté en décidera le moment venu.</translation>
    </message>
    <message>
        <source>And if I don&apos;t have the gift any more?</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Et si je n’ai plus le présent&#xa0;?</translation>
    </message>
    <message>
        <source>The magic still marks you.   Then you will merely have very,  very bad luck.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>La magie te marque quand même.   Tu connaîtras simplement une très,  très grande malchance.</translation>
    </message>
    <message>
        <source>Fine,  whatever.   A free gift is a free gift.</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Bon,  bref.   Un cadeau,  ça ne se refuse pas.</translation>
    </message>
    <message>
        <source>You now have your gift.   An invisibility cloak.</source>
        <extracomment>The spirit of the garden gnomes: the gift is the cloak. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Voici ton présent.   Une cape d’invisibilité.</translation>
    </message>
    <message>
        <source>Hello Mirror.   Is there anyone in there?</source>
        <extracomment>The player, to the mirror. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Bonjour,  miroir.   Il y a quelqu’un là-dedans&#xa0;?</translation>
    </message>
    <message>
        <source>Oh, hello %1.   Those frogs sure gave me a beating hey?</source>
        <extracomment>The Scarecrow, speaking through the mirror. %1 is the player&apos;s name. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Oh, salut, %1.   Ces grenouilles m’ont bien arrangé,  hein&#xa0;?</translation>
    </message>
    <message>
        <source>So,  are you going to tell me that thing now?</source>
        <extracomment>The player. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Alors,  tu vas me le dire,  ce truc&#xa0;?</translation>
    </message>
    <message>
        <source>Well,  you did what I asked.   You might want to write this down.</source>
        <extracomment>The Scarecrow. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Bon,  tu as fait ce que je t’ai demandé.   Tu devrais noter ça.</translation>
    </message>
    <message>
        <source>Thanks,  Scarecrow.</source>
        <extracomment>The player. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Merci,  l’Épouvantail.</translation>
    </message>
    <message>
        <source>Oh no,  the pleasure&apos;s all yours.</source>
        <extracomment>The Scarecrow. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Oh non,  tout le plaisir est pour toi.</translation>
    </message>
    <message>
        <source>You plug the extension cord into the mirror and braintank.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMirror in gnomes.story, scene UseOnBrainTank in gnomes.story)</extracomment>
        <translation>Tu branches la rallonge sur le miroir et le bocal à cervelle.</translation>
    </message>
    <message>
        <source>You toss the scarecrow&apos;s brain into the braintank.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnBrainTank in gnomes.story)</extracomment>
        <translation>Tu jettes la cervelle de l’épouvantail dans le bocal.</translation>
    </message>
    <message>
        <source>What good&apos;s a brain tank without a brain.</source>
        <extracomment>Pelwin, the narrator: the brain tank is empty. (scene TalkToBrainTank in gnomes.story)</extracomment>
        <translation>À quoi bon un bocal à cervelle sans cervelle&#xa0;?</translation>
    </message>
    <message>
        <source>He can&apos;t talk to you.   He&apos;s got no lungs.</source>
        <extracomment>Pelwin, the narrator: the Scarecrow&apos;s head is in the brain tank. (scene TalkToBrainTankWithHead in gnomes.story)</extracomment>
        <translation>Il ne peut pas te parler.   Il n’a pas de poumons.</translation>
    </message>
</context>
<context>
    <name>TalkKitchen</name>
    <message>
        <source>I can&apos;t be bothered to animate it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToFridgeLight in kitchen.story)</extracomment>
        <translation>J’ai la flemme de l’animer.</translation>
    </message>
    <message>
        <source>I&apos;m not touching that thing.</source>
        <extracomment>The player. (scene TalkToMonster in kitchen.story)</extracomment>
        <translation>Je ne touche pas à ce truc.</translation>
    </message>
    <message>
        <source>You might have to.   But with what?</source>
        <extracomment>Pelwin, the narrator. (scene TalkToMonster in kitchen.story)</extracomment>
        <translation>Il le faudra peut-être.   Mais avec quoi&#xa0;?</translation>
    </message>
    <message>
        <source>You&apos;ve already done that.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>C’est déjà fait.</translation>
    </message>
    <message>
        <source>Am I really meant to use a rectal thermometer on this?</source>
        <extracomment>The player. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>Je dois vraiment mettre un thermomètre rectal à ce truc&#xa0;?</translation>
    </message>
    <message>
        <source>To NOT tell the truth... No.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>Pour être tout à fait MALhonnête... Non.</translation>
    </message>
    <message>
        <source>Eeeew!   What&apos;s that?</source>
        <extracomment>The player. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>Beeerk&#xa0;!   C’est quoi,  ça&#xa0;?</translation>
    </message>
    <message>
        <source>For some weird reason its heart popped out.   You&apos;d better take it.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>Va savoir pourquoi,  son cœur a jailli.   Tu ferais bien de le prendre.</translation>
    </message>
</context>
<context>
    <name>TalkLeprechaun</name>
    <message>
        <source>He&apos;s too quick for you.</source>
        <extracomment>Pelwin, the narrator: the Leprechaun hops away. (scene TalkToLeprechaun in leprechaun.story, scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Il est trop rapide pour toi.</translation>
    </message>
    <message>
        <source>Don&apos;t hurt me!   I&apos;ve no gold.   I kept it at the end of the rainbow,  and it went away with the water.</source>
        <extracomment>The Leprechaun, caught, sly, on the upper line. (scene TalkToLeprechaun in leprechaun.story)</extracomment>
        <translation>Me fais pas de mal&#xa0;!   J’ai pas d’or.   Je le gardais au pied de l’arc-en-ciel,  et il est parti avec l’eau.</translation>
    </message>
    <message>
        <source>Gold!   Lovely,  lovely gold!   Here,  have some of my magic beans for it.</source>
        <extracomment>The Leprechaun, given the golden egg, on the upper line. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>De l’or&#xa0;!   Du bel or,  du bon or&#xa0;!   Tiens,  prends mes haricots magiques en échange.</translation>
    </message>
    <message>
        <source>You&apos;ve already caught me,  silly.</source>
        <extracomment>The Leprechaun, on the upper line, to the player in the invisibility cloak. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Tu m’as déjà attrapé,  tête de linotte.</translation>
    </message>
    <message>
        <source>Unhand me.   Ooh I&apos;ve been caught.</source>
        <extracomment>The Leprechaun, caught by the player in the invisibility cloak, on the upper line. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Lâche-moi.   Ouh,  je suis fait comme un rat.</translation>
    </message>
    <message>
        <source>You can&apos;t use those together,  and besides,  he&apos;s too quick for you.</source>
        <extracomment>Pelwin, the narrator: the player used an item on the Leprechaun, who hops away. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Ces deux-là ne vont pas ensemble,  et puis,  il est trop rapide pour toi.</translation>
    </message>
</context>
<context>
    <name>TalkMonkeys</name>
    <message>
        <source>Thanks again for the banana.</source>
        <extracomment>The Fridge Monkey, on the upper line. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Merci encore pour la banane.</translation>
    </message>
    <message>
        <source>It was no trouble.</source>
        <extracomment>The player, on the lower line. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Il n’y a pas de quoi.</translation>
    </message>
    <message>
        <source>Hello monkey,  I&apos;m %1.</source>
        <extracomment>The player, to either monkey. %1 is the player&apos;s name. (scene FridgeMonkey in monkeys.story, scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Salut,  le singe,  moi c’est %1.</translation>
    </message>
    <message>
        <source>Someone to talk to at last!   Nobody&apos;s been by since Dr Frank&apos;n&apos;George disappeared.</source>
        <extracomment>The Fridge Monkey. Dr Frank&apos;n&apos;George is a two-headed doctor, the house&apos;s owner. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Enfin quelqu’un&#xa0;!   Plus personne ne passe depuis que le Dr Frank’n’George a disparu.</translation>
    </message>
    <message>
        <source>Frank&apos;n&apos;George?   That&apos;s an odd name.</source>
        <extracomment>The player. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Frank’n’George&#xa0;?   Drôle de nom.</translation>
    </message>
    <message>
        <source>It&apos;s not one name,  it&apos;s two.   One for each head.</source>
        <extracomment>The Fridge Monkey. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Ce n’est pas un nom,  c’en est deux.   Un par tête.</translation>
    </message>
    <message>
        <source>He&apos;s got two heads?   Er...   so what do you do in here?</source>
        <extracomment>The player. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Il a deux têtes&#xa0;?   Euh...   et tu fais quoi,  ici&#xa0;?</translation>
    </message>
    <message>
        <source>I pedal the fridge and its light.   But I&apos;m too hungry to pedal right now.</source>
        <extracomment>The Fridge Monkey. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Je pédale pour le frigo et sa lumière.   Mais là,  j’ai trop faim pour pédaler.</translation>
    </message>
    <message>
        <source>Why aren&apos;t you pedalling?</source>
        <extracomment>The player. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Pourquoi tu ne pédales pas&#xa0;?</translation>
    </message>
    <message>
        <source>Either Pelwin hasn&apos;t bothered to animate me yet,  or I only have to pedal very,  very slowly.</source>
        <extracomment>The Pump Monkey, not pedalling; Pelwin is the game&apos;s maker and narrator. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Soit Pelwin a eu la flemme de m’animer,  soit je n’ai qu’à pédaler très,  très lentement.</translation>
    </message>
    <message>
        <source>Well hello there.</source>
        <extracomment>The Pump Monkey. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Tiens,  bonjour.</translation>
    </message>
    <message>
        <source>What are you doing?</source>
        <extracomment>The player. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Qu’est-ce que tu fais&#xa0;?</translation>
    </message>
    <message>
        <source>My job is pumping fresh water into the stream.   But someone&apos;s stolen my bike chain.</source>
        <extracomment>The Pump Monkey. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Je pompe de l’eau fraîche dans le ruisseau.   Mais on m’a volé ma chaîne de vélo.</translation>
    </message>
    <message>
        <source>I&apos;ll leave you to it,  then.</source>
        <extracomment>The player. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Bon,  je te laisse,  alors.</translation>
    </message>
    <message>
        <source>???</source>
        <extracomment>The Pump Monkey, puzzled. (scene PumpMonkey in monkeys.story, scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>???</translation>
    </message>
    <message>
        <source>Here you go monkey.</source>
        <extracomment>The player, handing either monkey an item. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Tiens,  le singe.</translation>
    </message>
    <message>
        <source>Thanks!   But I couldn&apos;t take it without giving you something in return.</source>
        <extracomment>Either monkey, given an item. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Merci&#xa0;!   Mais je ne peux pas accepter sans te donner quelque chose en retour.</translation>
    </message>
    <message>
        <source>Have my spare bike chain,  and the extension cord that used to join my bike to my brother&apos;s.</source>
        <extracomment>The Fridge Monkey, on the upper line. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Prends ma chaîne de vélo de rechange,  et la rallonge qui reliait mon vélo à celui de mon frère.</translation>
    </message>
    <message>
        <source>Well,  if you insist.</source>
        <extracomment>The player, on the lower line. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Bon,  si tu insistes.</translation>
    </message>
    <message>
        <source>No,  no,  nothing in return.   It&apos;s...   er...   from your brother.</source>
        <extracomment>The player. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Non,  non,  rien en retour.   C’est...   euh...   de la part de ton frère.</translation>
    </message>
    <message>
        <source>My brother?   Say hi to him for me.</source>
        <extracomment>The Pump Monkey. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Mon frère&#xa0;?   Dis-lui bonjour de ma part.</translation>
    </message>
    <message>
        <source>&apos;Hi&apos;</source>
        <extracomment>The player passes on the Fridge Monkey&apos;s greeting, word for word. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>«&#xa0;Bonjour&#xa0;»</translation>
    </message>
    <message>
        <source>That&apos;s meant to be a pump.</source>
        <extracomment>Pelwin, the narrator, on the upper line. (scene LookAtPump in monkeys.story)</extracomment>
        <translation>C’est censé être une pompe.</translation>
    </message>
    <message>
        <source>Pelwin,  your graphics are so lazy.</source>
        <extracomment>The player, on the lower line, to Pelwin, the game&apos;s maker. (scene LookAtPump in monkeys.story)</extracomment>
        <translation>Pelwin,  tu as bâclé tes graphismes.</translation>
    </message>
    <message>
        <source>You can&apos;t use it,  only that monkey can.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToPump in monkeys.story)</extracomment>
        <translation>Seul ce singe peut s’en servir,  pas toi.</translation>
    </message>
</context>
<context>
    <name>TalkNest</name>
    <message>
        <source>Hello chicken.</source>
        <extracomment>The player. (scene TalkToChicken in nest.story)</extracomment>
        <translation>Bonjour,  la poule.</translation>
    </message>
    <message>
        <source>Bacok.</source>
        <extracomment>The World&apos;s Oldest Chicken, clucking. (scene TalkToChicken in nest.story)</extracomment>
        <translation>Cotcodec.</translation>
    </message>
    <message>
        <source>I think the TAKE option would have a better result.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToPlainEgg in nest.story)</extracomment>
        <translation>À mon avis,  PRENDRE marcherait mieux.</translation>
    </message>
    <message>
        <source>Nope,  nothing hiding in there.</source>
        <extracomment>Pelwin, the narrator: the basket is empty. (scene TalkToEmptyBasket in nest.story)</extracomment>
        <translation>Non,  rien de caché là-dedans.</translation>
    </message>
    <message>
        <source>Only time will tell what&apos;s inside.</source>
        <extracomment>Pelwin, the narrator: the goose egg sits in the basket. (scene TalkToBasketWithEgg in nest.story)</extracomment>
        <translation>Seul le temps dira ce qu’il y a dedans.</translation>
    </message>
    <message>
        <source>You put the goose egg in the basket/box thingy.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnEmptyBasket in nest.story)</extracomment>
        <translation>Tu mets l’œuf moucheté dans le panier/boîte/machin.</translation>
    </message>
    <message>
        <source>That&apos;s a good idea.   But maybe some other time.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnEmptyBasket in nest.story)</extracomment>
        <translation>Bonne idée.   Mais une autre fois,  peut-être.</translation>
    </message>
    <message>
        <source>Hello goose.</source>
        <extracomment>The player. (scene TalkToGoose in nest.story)</extracomment>
        <translation>Bonjour,  l’oie.</translation>
    </message>
    <message>
        <source>Honk.</source>
        <extracomment>The Goose, honking. (scene TalkToGoose in nest.story)</extracomment>
        <translation>Couac.</translation>
    </message>
    <message>
        <source>Hello?   Is anybody in there?</source>
        <extracomment>The player. (scene TalkToSpeckledEgg in nest.story)</extracomment>
        <translation>Allô&#xa0;?   Il y a quelqu’un là-dedans&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TalkRoadEnd</name>
    <message>
        <source>Hi I&apos;m %1.</source>
        <extracomment>The player, to the Scarecrow or the Tinman. %1 is the player&apos;s name. (scene TalkToScarecrow in road_end.story, scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>Salut,  moi c’est %1.</translation>
    </message>
    <message>
        <source>I&apos;m the Scarecrow.   I&apos;m special,  you know.   I&apos;ve got a brain.</source>
        <extracomment>The Scarecrow, proud of his brain. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Je suis l’Épouvantail.   Je suis spécial,  tu sais.   J’ai une cervelle.</translation>
    </message>
    <message>
        <source>Well,  that&apos;s nice.</source>
        <extracomment>The player. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Eh bien,  tant mieux pour toi.</translation>
    </message>
    <message>
        <source>I know the Secret Garden Gnome Code.   Want to know it?</source>
        <extracomment>The Scarecrow. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Je connais le code secret des nains de jardin.   Tu veux le savoir&#xa0;?</translation>
    </message>
    <message>
        <source>Sure.</source>
        <extracomment>The player. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Bien sûr.</translation>
    </message>
    <message>
        <source>Fetch me something shiny first.   Then I&apos;ll tell you.</source>
        <extracomment>The Scarecrow. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Rapporte-moi d’abord un truc qui brille.   Après,  je parle.</translation>
    </message>
    <message>
        <source>Ooh,  shiny!   I couldn&apos;t have found a better one myself.</source>
        <extracomment>The Scarecrow, given the frogs&apos; shiny idol, on the upper line. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Ooh,  ça brille&#xa0;!   Je n’aurais pas trouvé mieux moi-même.</translation>
    </message>
    <message>
        <source>You&apos;re welcome.   Now,  about that thing you were going to tell me...</source>
        <extracomment>The player, on the lower line. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>De rien.   Bon,  ce truc que tu devais me dire...</translation>
    </message>
    <message>
        <source>Our idol!   Somebody&apos;s stolen our idol!</source>
        <extracomment>Frog #1, on the upper line. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Notre idole&#xa0;!   On a volé notre idole&#xa0;!</translation>
    </message>
    <message>
        <source>Uh oh.   I think I&apos;m in trouble.</source>
        <extracomment>The Scarecrow. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Aïe aïe.   Je suis dans le pétrin.</translation>
    </message>
    <message>
        <source>Quick, %1!   Hide me!  Hide me!</source>
        <extracomment>The Scarecrow, on the upper line. %1 is the player&apos;s name. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Vite, %1&#xa0;!   Cache-moi&#xa0;!  Cache-moi&#xa0;!</translation>
    </message>
    <message>
        <source>Over here,  everyone!   The Scarecrow&apos;s got it!</source>
        <extracomment>Frog #2. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Par ici,  tout le monde&#xa0;!   L’Épouvantail l’a&#xa0;!</translation>
    </message>
    <message>
        <source>For reasons of violence involving frogs ripping Scarecrow to pieces,  the following sequence was taken out of the game.</source>
        <extracomment>A message box with an OK button, in place of the scene where the frogs tear the Scarecrow apart. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Pour cause de violence (des grenouilles mettant l’Épouvantail en pièces),  la séquence suivante a été retirée du jeu.</translation>
    </message>
    <message>
        <source>Pelwin Maskel&apos;s Bramblecap</source>
        <extracomment>The title of that message box: the game&apos;s name. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Bramblecap de Pelwin Maskel</translation>
    </message>
    <message>
        <source>He can&apos;t talk,  he&apos;s in pieces.</source>
        <extracomment>Pelwin, the narrator: the Scarecrow torn to pieces by the frogs. (scene TalkToScarecrowInPieces in road_end.story)</extracomment>
        <translation>Il ne parle plus,  il est en morceaux.</translation>
    </message>
    <message>
        <source>There&apos;s nothing you can do with that.</source>
        <extracomment>Pelwin, the narrator: the Scarecrow&apos;s pieces, his head taken. (scene TalkToHeadlessScarecrow in road_end.story)</extracomment>
        <translation>Tu ne peux rien en faire.</translation>
    </message>
    <message>
        <source>I&apos;m the Tinman.   And I&apos;m so sad.   I&apos;ve lost my heart.</source>
        <extracomment>The Tinman, slow and creaky. (scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>Je suis l’Homme de fer-blanc.   Et si triste.   J’ai perdu mon cœur.</translation>
    </message>
    <message>
        <source>Don&apos;t worry,  I&apos;ll find one for you.</source>
        <extracomment>The player. (scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>T’en fais pas,  je t’en trouverai un.</translation>
    </message>
    <message>
        <source>Oh,  would you?   Thank you.</source>
        <extracomment>The Tinman, slow and creaky. (scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>Oh,  vraiment&#xa0;?   Merci.</translation>
    </message>
    <message>
        <source>Thanks again for the heart.</source>
        <extracomment>The Tinman, slow and creaky. (scene TalkToTinmanWithoutFunnel in road_end.story)</extracomment>
        <translation>Merci encore pour le cœur.</translation>
    </message>
    <message>
        <source>Here&apos;s a heart.   It mightn&apos;t be exactly yours,  though...</source>
        <extracomment>The player. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>Voilà un cœur.   Ce n’est peut-être pas tout à fait le tien...</translation>
    </message>
    <message>
        <source>It is mine!   I owe you one.   If there&apos;s anything I can do,  just ask.</source>
        <extracomment>The Tinman, slow and creaky. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>C’est le mien&#xa0;!   Je te revaudrai ça.   Si je peux t’aider,  demande.</translation>
    </message>
    <message>
        <source>That thing on your head could come in handy.</source>
        <extracomment>The player. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>Le truc sur ta tête pourrait bien servir.</translation>
    </message>
    <message>
        <source>I hate to part with my funnel,  but a promise is a promise.   I hope I get it back one day.</source>
        <extracomment>The Tinman, slow and creaky. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>Mon entonnoir va me manquer,  mais chose promise,  chose due.   J’espère le revoir un jour.</translation>
    </message>
</context>
<context>
    <name>TalkSauna</name>
    <message>
        <source>However hard you try,  the water just keeps spilling everywhere.</source>
        <extracomment>Pelwin, the narrator: water poured on the sauna oven without a funnel. (scene TalkToOven in sauna.story)</extracomment>
        <translation>Tu as beau essayer,  l’eau se renverse partout.</translation>
    </message>
    <message>
        <source>The water goes onto the coals,  but there&apos;s no heat.</source>
        <extracomment>Pelwin, the narrator: water poured through the funnel in the sauna oven. (scene TalkToOvenWithFunnel in sauna.story)</extracomment>
        <translation>L’eau coule sur le charbon,  mais rien ne chauffe.</translation>
    </message>
    <message>
        <source>You sit the funnel in the hole.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnOven in sauna.story)</extracomment>
        <translation>Tu poses l’entonnoir dans le trou.</translation>
    </message>
    <message>
        <source>The coals light up,  but without water there&apos;s no steam.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnOven in sauna.story)</extracomment>
        <translation>Le charbon s’allume,  mais sans eau,  pas de vapeur.</translation>
    </message>
    <message>
        <source>You light and wet the coals.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnOvenWithFunnel in sauna.story)</extracomment>
        <translation>Tu allumes et tu arroses le charbon.</translation>
    </message>
</context>
<context>
    <name>TalkTake</name>
    <message>
        <source>Actually,  this is something good enough to take.</source>
        <extracomment>Pelwin, the narrator. (scene TakePlainEgg in take.story)</extracomment>
        <translation>Ça,  par contre,  ça vaut le coup de le prendre.</translation>
    </message>
    <message>
        <source>You took the egg.   You don&apos;t need the goose.</source>
        <extracomment>Pelwin, the narrator. (scene TakeGoose in take.story)</extracomment>
        <translation>Tu as pris l’œuf.   Tu n’as pas besoin de l’oie.</translation>
    </message>
    <message>
        <source>Hang on.   It&apos;s laid a golden egg.</source>
        <extracomment>Pelwin, the narrator. (scene TakeGoose in take.story)</extracomment>
        <translation>Attends.   Elle a pondu un œuf d’or.</translation>
    </message>
    <message>
        <source>You take the scarecrow&apos;s head.</source>
        <extracomment>Pelwin, the narrator. (scene TakeScarecrowsHead in take.story)</extracomment>
        <translation>Tu prends la tête de l’épouvantail.</translation>
    </message>
    <message>
        <source>You took that before.</source>
        <extracomment>Pelwin, the narrator. (scene TakeIdol in take.story)</extracomment>
        <translation>Tu as déjà pris ça.</translation>
    </message>
    <message>
        <source>You take the Frogs&apos; idol.</source>
        <extracomment>Pelwin, the narrator. (scene TakeIdol in take.story)</extracomment>
        <translation>Tu prends l’idole des grenouilles.</translation>
    </message>
    <message>
        <source>You take the egg.</source>
        <extracomment>Pelwin, the narrator. (scene TakeSpeckledEgg in take.story)</extracomment>
        <translation>Tu prends l’œuf.</translation>
    </message>
    <message>
        <source>He&apos;s too quick for you.</source>
        <extracomment>Pelwin, the narrator. (scene TakeLeprechaun in take.story)</extracomment>
        <translation>Il est trop rapide pour toi.</translation>
    </message>
    <message>
        <source>I&apos;m not living in the pocket of your pants!</source>
        <extracomment>The Leprechaun, caught and picked up, on the upper line. (scene TakeLeprechaun in take.story)</extracomment>
        <translation>Pas question de vivre dans ta poche de pantalon&#xa0;!</translation>
    </message>
    <message>
        <source>There&apos;s nothing else in the kit.</source>
        <extracomment>Pelwin, the narrator. (scene TakeFirstAidBox in take.story)</extracomment>
        <translation>Il n’y a plus rien dans la trousse.</translation>
    </message>
    <message>
        <source>You rummage through the kit and come out with a box of matches,  a rectal thermometer and a banana.</source>
        <extracomment>Pelwin, the narrator. (scene TakeFirstAidBox in take.story)</extracomment>
        <translation>Tu fouilles la trousse et en sors une boîte d’allumettes,  un thermomètre rectal et une banane.</translation>
    </message>
    <message>
        <source>Stop and think about it.   Would that be possible in real life?   Would it even be possible in this game?</source>
        <extracomment>Pelwin, the narrator. (scene TakePump in take.story)</extracomment>
        <translation>Réfléchis deux secondes.   Ce serait possible dans la vraie vie&#xa0;?   Et même dans ce jeu&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TalkWelcome</name>
    <message>
        <source>Welcome to Pelwin Maskel&apos;s Bramblecap  -  Episode I: Copperknot.</source>
        <extracomment>Pelwin, the narrator, as the game opens: its full title.</extracomment>
        <translation>Bienvenue dans Bramblecap de Pelwin Maskel  -  Épisode I&#xa0;: Copperknot.</translation>
    </message>
</context>
<context>
    <name>TileLooks</name>
    <message>
        <source>The bathroom door.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>La porte de la salle de bain.</translation>
    </message>
    <message>
        <source>Tiles.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Du carrelage.</translation>
    </message>
    <message>
        <source>The bathroom wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Le mur de la salle de bain.</translation>
    </message>
    <message>
        <source>Grey brick wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Mur en brique grise.</translation>
    </message>
    <message>
        <source>That&apos;s meant to be grass.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>C’est censé être de l’herbe.</translation>
    </message>
    <message>
        <source>Hmmm...   It&apos;s yellow,  it&apos;s brick,  it&apos;s a road...   Nope,  doesn&apos;t ring a bell.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Hmmm...   C’est jaune,  c’est en brique,  c’est une route...   Non,  ça ne me rappelle rien.</translation>
    </message>
    <message>
        <source>Red brick wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Mur en brique rouge.</translation>
    </message>
    <message>
        <source>Grass with hay.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>De l’herbe et du foin.</translation>
    </message>
    <message>
        <source>That&apos;s meant to be water.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>C’est censé être de l’eau.</translation>
    </message>
    <message>
        <source>I don&apos;t remember what that&apos;s meant to be.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Je ne sais plus ce que c’est censé être.</translation>
    </message>
    <message>
        <source>It&apos;s a rainbow.   I&apos;m sorry it&apos;s flat.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>C’est un arc-en-ciel.   Désolé,  il est plat.</translation>
    </message>
    <message>
        <source>Wooden wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Mur en bois.</translation>
    </message>
    <message>
        <source>Swamp?   Bog?   Deadly Desert?   Call it what you like,  I&apos;m not fussy.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Marais&#xa0;?   Tourbière&#xa0;?   Désert mortel&#xa0;?   Appelle ça comme tu veux,  peu m’importe.</translation>
    </message>
</context>
<context>
    <name>TileWords</name>
    <message>
        <source>door</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>porte</translation>
    </message>
    <message>
        <source>tiles</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>carrelage</translation>
    </message>
    <message>
        <source>bathroom wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>mur de la salle de bain</translation>
    </message>
    <message>
        <source>grey brick wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>mur en brique grise</translation>
    </message>
    <message>
        <source>grass</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>herbe</translation>
    </message>
    <message>
        <source>road</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>route</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>mur en brique rouge</translation>
    </message>
    <message>
        <source>grass with hay</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>herbe et foin</translation>
    </message>
    <message>
        <source>water</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>eau</translation>
    </message>
    <message>
        <source>roof</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>toit</translation>
    </message>
    <message>
        <source>rainbow</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>arc-en-ciel</translation>
    </message>
    <message>
        <source>wooden wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>mur en bois</translation>
    </message>
    <message>
        <source>swamp</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>marais</translation>
    </message>
    <message>
        <source>wood</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>bois</translation>
    </message>
    <message>
        <source>ice</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>glace</translation>
    </message>
    <message>
        <source>floor</source>
        <extracomment>The floor, as the screen reader names a tile that has no name of its own.</extracomment>
        <translation>sol</translation>
    </message>
</context>
<context>
    <name>Ways</name>
    <message>
        <source>up-left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>en bas à droite</translation>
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
        <translation>et, oui, je le pense vraiment... mes profs&#xa0;!</translation>
    </message>
    <message>
        <source>Mr. Teacher-of-the-Year, who let me draw</source>
        <extracomment>The credits&apos; thanks: a teacher&apos;s nickname, and why. One line of about 45 letters at most.</extracomment>
        <translation>M. Prof-de-l’Année, qui me laissait dessiner</translation>
    </message>
    <message>
        <source>Mrs. Red-Pen, for all the gold stars</source>
        <extracomment>The credits&apos; thanks: a teacher&apos;s nickname, and why. One line of about 45 letters at most.</extracomment>
        <translation>Mme Stylo-Rouge, pour tous les bons points</translation>
    </message>
    <message>
        <source>and all my other teachers, for putting up with me</source>
        <extracomment>The credits&apos; thanks: two lines of about 30 letters at most.</extracomment>
        <translation>et tous mes autres profs, qui m’ont supporté</translation>
    </message>
    <message>
        <source>Oh, and Mum &amp; Dad, of course,</source>
        <extracomment>The credits&apos; thanks, the last two lines: this is the first, one line of about 45 letters at most.</extracomment>
        <translation>Ah, et Papa et Maman, bien sûr,</translation>
    </message>
    <message>
        <source>for calling me down for tea. Thanks!</source>
        <extracomment>The credits&apos; thanks, the very last line, going on from &quot;Oh, and Mum &amp; Dad, of course,&quot;. About 45 letters at most.</extracomment>
        <translation>qui m’appelaient à table. Merci&#xa0;!</translation>
    </message>
    <message>
        <source>Freeware: make a copy for all your friends!</source>
        <extracomment>The credits&apos; foot, one line of about 45 letters at most: the game&apos;s terms, free to copy.</extracomment>
        <translation>Gratuit&#xa0;: copie-le pour tous tes potes&#xa0;!</translation>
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
</context>
<context>
    <name>bramble::ConversationLog</name>
    <message>
        <source>Conversation</source>
        <extracomment>The conversation log&apos;s title, in its caption (H opens it).</extracomment>
        <translation>Journal des conversations</translation>
    </message>
    <message>
        <source>The talk so far</source>
        <extracomment>A screen reader&apos;s name for the conversation log&apos;s text.</extracomment>
        <translation>La conversation jusqu’ici</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the conversation log. %1 is who speaks (a character, or the player&apos;s own name, in bold), %2 what they say.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>bramble::DisplayCheck</name>
    <message>
        <source>Bramblecap needs a graphical display to show its windows, and there is none: DISPLAY is not set.
Start it from a desktop session, or under Xvfb on a machine without a screen.</source>
        <extracomment>Printed on the terminal when the game is started with no graphical display at all; DISPLAY is the variable&apos;s name. The line break stays.</extracomment>
        <translation>Bramblecap a besoin d’un affichage graphique pour montrer ses fenêtres, et il n’y en a aucun&#xa0;: DISPLAY n’est pas défini.
Lance-le depuis une session de bureau, ou sous Xvfb sur une machine sans écran.</translation>
    </message>
    <message>
        <source>Bramblecap needs a graphical display to show its windows, and the display &quot;%1&quot; cannot be opened.
Start it from a desktop session, or under Xvfb on a machine without a screen.</source>
        <extracomment>Printed on the terminal when the game&apos;s graphical display cannot be opened; %1 is the display&apos;s name, such as :0. The line break stays.</extracomment>
        <translation>Bramblecap a besoin d’un affichage graphique pour montrer ses fenêtres, et l’affichage «&#xa0;%1&#xa0;» ne s’ouvre pas.
Lance-le depuis une session de bureau, ou sous Xvfb sur une machine sans écran.</translation>
    </message>
</context>
<context>
    <name>bramble::GameApp</name>
    <message>
        <source>This would run better in a larger screen resolution.
<byte value="xd"/>It was made for 800x600 or greater.</source>
        <extracomment>A box at the start, before the splash, on a screen smaller than 800 x 600 pixels. The line break stays.</extracomment>
        <translation>Ce jeu tournerait mieux avec une plus grande résolution d’écran.
<byte value="xd"/>Il est prévu pour 800&#xa0;×&#xa0;600 ou plus.</translation>
    </message>
</context>
<context>
    <name>bramble::HelpPanel</name>
    <message>
        <source>Keys</source>
        <extracomment>The help (F1): the heading over the keys and what each does.</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Pad</source>
        <extracomment>The help (F1): the heading over the game pad&apos;s controls and what each does.</extracomment>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Settings (%1)</source>
        <extracomment>A button under the help (F1) that opens the settings window. %1 is its keys (&quot;F9&quot;).</extracomment>
        <translation>Réglages (%1)</translation>
    </message>
    <message>
        <source>Conversation log (%1)</source>
        <extracomment>A button under the help (F1) that opens the conversation log. %1 is its keys (&quot;H&quot;).</extracomment>
        <translation>Journal des conversations (%1)</translation>
    </message>
</context>
<context>
    <name>bramble::HintBook</name>
    <message>
        <source>Give me a nudge</source>
        <extracomment>The hint book&apos;s button for the first hint of a goal (a nudge). A short button under the page.</extracomment>
        <translation>Un petit coup de pouce</translation>
    </message>
    <message>
        <source>Point me somewhere</source>
        <extracomment>The hint book&apos;s button for the second hint of a goal (where to go). A short button under the page.</extracomment>
        <translation>Mets-moi sur la voie</translation>
    </message>
    <message>
        <source>Just tell me</source>
        <extracomment>The hint book&apos;s button for the third and last hint of a goal (the answer). A short button under the page.</extracomment>
        <translation>Dis-le-moi</translation>
    </message>
    <message>
        <source>Hints</source>
        <extracomment>The hint book&apos;s title, in its caption bar; the screen reader says it as the window&apos;s name.</extracomment>
        <translation>Indices</translation>
    </message>
    <message>
        <source>The story so far and what to do next</source>
        <extracomment>What the screen reader calls the hint book&apos;s page.</extracomment>
        <translation>L’histoire jusqu’ici et quoi faire ensuite</translation>
    </message>
    <message>
        <source>The story so far</source>
        <extracomment>The hint book&apos;s first heading, over the lines of what the player has done so far.</extracomment>
        <translation>L’histoire jusqu’ici</translation>
    </message>
    <message>
        <source>I&apos;ve lost the plot.   However you got here,  it wasn&apos;t in my story.</source>
        <extracomment>Pelwin in the hint book, under &quot;What now?&quot;, when a damaged save leaves the story in a state no game reaches: he has no goal to give. Keep his three blanks after a sentence, two after a comma.</extracomment>
        <translation>J’ai perdu le fil.   Quel que soit ton chemin jusqu’ici,  il n’était pas dans mon histoire.</translation>
    </message>
    <message>
        <source>What now?</source>
        <extracomment>The hint book&apos;s heading over the goal and its hints.</extracomment>
        <translation>Et maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>bramble::IntroScene</name>
    <message>
        <source>a short while ago...</source>
        <extracomment>The dream before the game: the first of five captions faded in one after the other; together they tell one story. One line.</extracomment>
        <translation>il n’y a pas si longtemps...</translation>
    </message>
    <message>
        <source>in Pelwin&apos;s imagination...</source>
        <extracomment>The dream&apos;s second caption. One line.</extracomment>
        <translation>dans l’imagination de Pelwin...</translation>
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
        <translation>Aucune partie sauvegardée pour l’instant.</translation>
    </message>
    <message>
        <source>This save cannot be read.</source>
        <extracomment>The Load Game dialog, in the middle of the preview of a damaged save; the reason why shows under it. One line.</extracomment>
        <translation>Cette sauvegarde est illisible.</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>The Load Game dialog&apos;s preview, its first line: the chapter a save is in; also the name a screen reader gives the chapter card&apos;s window. %1 is the chapter&apos;s Roman numeral, %2 the chapter card&apos;s name. One line, a little over half the dialog wide.</extracomment>
        <translation>Partie %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>bramble::MainWindow</name>
    <message>
        <source>Sound off</source>
        <extracomment>Over the talk box and to a screen reader, as the mute key (M) turns every sound off.</extracomment>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son rétabli</translation>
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
        <translation>...et homme ou femme&#xa0;?   Vu ta tête,  dur à dire.</translation>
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
        <translation>Fonce,  l’énergumène&#xa0;!</translation>
    </message>
    <message>
        <source>It&apos;s too scary mummy.</source>
        <extracomment>The New Game dialog&apos;s button that goes back to the title menu: one line, the dialog&apos;s width.</extracomment>
        <translation>J’ai trop peur, maman.</translation>
    </message>
</context>
<context>
    <name>bramble::OnscreenKeyboard</name>
    <message>
        <source>Keys</source>
        <extracomment>The on-screen keyboard&apos;s window caption (a pad&apos;s player types a name with it).</extracomment>
        <translation>Clavier</translation>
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
        <translation>Terminé</translation>
    </message>
    <message>
        <source>-</source>
        <comment>letters beyond a to z</comment>
        <extracomment>The on-screen keyboard&apos;s row of this language&apos;s own letters, those its names are written with beyond a to z, in lower case, at most ten (&quot;éèêëàâçîïô&quot;); anything but letters, as the English &quot;-&quot;, leaves the row out.</extracomment>
        <translation>éèêëàâçîïô</translation>
    </message>
</context>
<context>
    <name>bramble::PadControl</name>
    <message>
        <source>Traveller</source>
        <extracomment>A name the New Game dialog&apos;s name box is given when a pad&apos;s player comes to it, so they need not type one: a player&apos;s name, short.</extracomment>
        <translation>Touriste</translation>
    </message>
</context>
<context>
    <name>bramble::ReadingAloud</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Read aloud: a list&apos;s row, column after column. %1 is what came before (&quot;Look&quot;), %2 the next column (&quot;L&quot;).
----------
Read aloud: a choice of a dialog and its value. %1 is its name (&quot;Calm screens&quot;), %2 its value (&quot;on&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reading rate %1 %</source>
        <extracomment>Read aloud as the reading rate changes, at the new rate. %1 is the rate in percent (&quot;110&quot;).</extracomment>
        <translation>Vitesse de lecture %1&#xa0;%</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>Read aloud: a box that is ticked.</extracomment>
        <translation>coché</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Read aloud: a box that is not ticked.</extracomment>
        <translation>non coché</translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <extracomment>Read aloud: a button that stays pressed, pressed. %1 is its words.</extracomment>
        <translation>%1, choix actuel</translation>
    </message>
</context>
<context>
    <name>bramble::SettingsWindow</name>
    <message>
        <source>(none)</source>
        <extracomment>The settings window&apos;s list of keys: an action with no key.</extracomment>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Every key is as it was.</source>
        <extracomment>The settings window, under the list of keys, once &quot;Keys as they were&quot; is pressed.</extracomment>
        <translation>Les touches d’origine sont rétablies.</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Scale the game to fit the window or the screen</source>
        <extracomment>A box to tick in the settings window; as F10.</extracomment>
        <translation>Ajuster le jeu à la fenêtre ou à l’écran</translation>
    </message>
    <message>
        <source>Full screen</source>
        <extracomment>A box to tick in the settings window; as F11.</extracomment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Read the game aloud</source>
        <extracomment>A box to tick in the settings window; as F2.</extracomment>
        <translation>Lire le jeu à voix haute</translation>
    </message>
    <message>
        <source>Slower</source>
        <extracomment>A button in the settings window, left of the reading rate: read aloud more slowly.</extracomment>
        <translation>Moins vite</translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>A button in the settings window, right of the reading rate: read aloud faster.</extracomment>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <extracomment>A button in the settings window, left of the text&apos;s size.</extracomment>
        <translation>Texte plus petit</translation>
    </message>
    <message>
        <source>Larger text</source>
        <extracomment>A button in the settings window, right of the text&apos;s size.</extracomment>
        <translation>Texte plus grand</translation>
    </message>
    <message>
        <source>Calm screens: no flicker, no tremble, no scrolling</source>
        <extracomment>A box to tick in the settings window: no moving pictures.</extracomment>
        <translation>Écrans calmes&#xa0;: ni clignotement, ni tremblement, ni défilement</translation>
    </message>
    <message>
        <source>High contrast: every word easy to read</source>
        <extracomment>A box to tick in the settings window: every word of the game stands out from what is behind it.</extracomment>
        <translation>Contraste élevé&#xa0;: chaque mot bien lisible</translation>
    </message>
    <message>
        <source>Keys: choose an action, then press its new key.</source>
        <extracomment>The settings window, over the list of keys.</extracomment>
        <translation>Touches&#xa0;: choisis une action, puis appuie sur sa nouvelle touche.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>A screen reader&apos;s name for the settings window&apos;s list of keys.
----------
The settings window&apos;s list of keys: the head of the column of each action&apos;s keys.</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Action</source>
        <extracomment>The settings window&apos;s list of keys: the head of the column of actions.</extracomment>
        <translation>Action</translation>
    </message>
    <message>
        <source>Keys as they were</source>
        <extracomment>A button in the settings window: every key back as the game came.</extracomment>
        <translation>Touches d’origine</translation>
    </message>
    <message>
        <source>Sound and captions...</source>
        <extracomment>A button in the settings window: opens the settings of the music, the sound effects, speech and captions.</extracomment>
        <translation>Son et sous-titres...</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The settings window&apos;s button that puts it away.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reading aloud at %1 %</source>
        <extracomment>The settings window, between Slower and Faster. %1 is the rate in percent (&quot;100&quot;).</extracomment>
        <translation>Lecture à %1&#xa0;%</translation>
    </message>
    <message>
        <source>Text at %1 %</source>
        <extracomment>The settings window, between Smaller text and Larger text. %1 is the size in percent (&quot;125&quot;).</extracomment>
        <translation>Texte à %1&#xa0;%</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <extracomment>The settings window&apos;s list of keys, in the keys&apos; column of the action waiting for its new key.</extracomment>
        <translation>Appuie sur une touche...</translation>
    </message>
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
    <message>
        <source>Press the new key for %1.</source>
        <extracomment>The settings window, under the list of keys. %1 is the action&apos;s title (&quot;Hint book&quot;).</extracomment>
        <translation>Appuie sur la nouvelle touche de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The settings window, under the list of keys, once a new key is taken. %1 is the action&apos;s title (&quot;Hint book&quot;), %2 its keys (&quot;F4&quot;).</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>bramble::SideBar</name>
    <message>
        <source>Look</source>
        <extracomment>The side bar&apos;s first action button (at most 10 characters).</extracomment>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>The side bar&apos;s second action button (at most 10 characters).</extracomment>
        <translation>Prendre</translation>
    </message>
    <message>
        <source>Interact</source>
        <extracomment>The side bar&apos;s third action button: talk to someone or use something in the room (at most 10 characters).</extracomment>
        <translation>Agir</translation>
    </message>
    <message>
        <source>Current Object</source>
        <extracomment>The title of the side bar&apos;s frame round the object chosen from the inventory (at most 16 characters).</extracomment>
        <translation>Objet en main</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>The button under the current object: use it on something in the room (at most 8 characters).</extracomment>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Inventory</source>
        <extracomment>The title of the side bar&apos;s frame round what the player carries (at most 16 characters).</extracomment>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Scroll the inventory</source>
        <extracomment>A screen reader&apos;s name for the inventory&apos;s scroll bar.</extracomment>
        <translation>Faire défiler l’inventaire</translation>
    </message>
    <message>
        <source>Pan the floor</source>
        <extracomment>A screen reader&apos;s name for the scroll bar that moves the floor left and right.</extracomment>
        <translation>Faire glisser le sol</translation>
    </message>
    <message>
        <source>Save Game</source>
        <extracomment>The side bar&apos;s lowest button (at most 12 characters, a small font).</extracomment>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Talk / Use
%1</source>
        <extracomment>The Interact button&apos;s tool tip: what it does, then a line of its keys. %1 is that line (&quot;Key: I&quot;).</extracomment>
        <translation>Parler / Utiliser
%1</translation>
    </message>
</context>
<context>
    <name>bramble::SoundWindow</name>
    <message>
        <source>Sound</source>
        <extracomment>The title of the settings&apos; window of the sound.</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Music</source>
        <extracomment>A box to tick in the sound&apos;s settings: the game&apos;s music on or off.</extracomment>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <extracomment>A box to tick in the sound&apos;s settings: the sounds of what the player and the story do, on or off.</extracomment>
        <translation>Bruitages</translation>
    </message>
    <message>
        <source>Speech</source>
        <extracomment>A box to tick in the sound&apos;s settings: reading aloud (F2) heard or silent.</extracomment>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Quieter</source>
        <extracomment>A button in the sound&apos;s settings, left of a sound&apos;s volume.</extracomment>
        <translation>Moins fort</translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A button in the sound&apos;s settings, right of a sound&apos;s volume.</extracomment>
        <translation>Plus fort</translation>
    </message>
    <message>
        <source>%1: quieter</source>
        <extracomment>A screen reader&apos;s name for the button that makes a sound softer. %1 is the sound (&quot;Music&quot;).</extracomment>
        <translation>%1&#xa0;: moins fort</translation>
    </message>
    <message>
        <source>%1: louder</source>
        <extracomment>A screen reader&apos;s name for the button that makes a sound louder. %1 is the sound (&quot;Music&quot;).</extracomment>
        <translation>%1&#xa0;: plus fort</translation>
    </message>
    <message>
        <source>Mono: the same sound in both ears</source>
        <extracomment>A box to tick in the sound&apos;s settings: both ears hear every sound, for a player who hears on one side.</extracomment>
        <translation>Mono&#xa0;: le même son dans les deux oreilles</translation>
    </message>
    <message>
        <source>Every sound off</source>
        <extracomment>A box to tick in the sound&apos;s settings; as M.</extracomment>
        <translation>Tous les sons coupés</translation>
    </message>
    <message>
        <source>Captions: what a sound tells, in words</source>
        <extracomment>A box to tick in the sound&apos;s settings: what a sound tells shows in words over the talk box.</extracomment>
        <translation>Sous-titres&#xa0;: les sons décrits par des mots</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The sound&apos;s settings&apos; button that puts them away.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Volume %1 %</source>
        <extracomment>The sound&apos;s settings, between Quieter and Louder. %1 is the volume in percent (&quot;70&quot;).</extracomment>
        <translation>Volume %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>bramble::SpokenLines</name>
    <message>
        <source>I&apos;d read this aloud,  but there&apos;s no voice on this machine.</source>
        <extracomment>Pelwin, the narrator, in the talk box: F2 pressed on a machine with no speech engine. Two lines of the talk box at most.</extracomment>
        <translation>Je te lirais bien ça à voix haute,  mais cette machine n’a pas de voix.</translation>
    </message>
    <message>
        <source>I&apos;ve lost my voice.   I&apos;ll try again with the next line.</source>
        <extracomment>Pelwin, the narrator, in the talk box: the speech engine broke while reading; reading aloud stays on and tries again with the next line. Said once, until a line is read out again. Two lines of the talk box at most.</extracomment>
        <translation>J’ai perdu ma voix.   J’essaierai de nouveau à la ligne suivante.</translation>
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
        <extracomment>The caption of the splash&apos;s window: never seen, the window has no frame, but a screen reader names the window by it. The game&apos;s full title, also where a talk line that names the game breaks when it wraps.</extracomment>
        <translation>Bramblecap de Pelwin Maskel - Épisode I&#xa0;: Copperknot</translation>
    </message>
</context>
<context>
    <name>bramble::TalkBox</name>
    <message>
        <source>Go on</source>
        <extracomment>The name of the talk box&apos;s &quot;...&quot; marker that goes on with the talk (the focus ring, reading aloud, a screen reader).</extracomment>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>bramble::TitleMenu</name>
    <message>
        <source>New Game</source>
        <extracomment>The title menu&apos;s first word, drawn large in the window&apos;s middle. About 14 letters at most: the lit word is 24 points.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <extracomment>The title menu&apos;s second word. About 14 letters at most.</extracomment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title menu&apos;s third word. About 14 letters at most.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The letter key that chooses the title menu&apos;s first word (&quot;New Game&quot;) at once: one letter, best that word&apos;s first. The three title menu keys must differ.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The letter key that chooses the title menu&apos;s second word (&quot;Load Game&quot;) at once: one letter, best that word&apos;s first.</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>Q</source>
        <extracomment>The letter key that chooses the title menu&apos;s third word (&quot;Quit&quot;) at once: one letter, best that word&apos;s first.</extracomment>
        <translation>Q</translation>
    </message>
    <message>
        <source>%1, %2 or right-click: settings</source>
        <extracomment>At the foot of the title menu, dim, once the player has left it alone a while, with a game pad plugged in: the settings&apos; key (%1, &quot;F9&quot;), the pad&apos;s button (%2, &quot;Back&quot;) or a right-click opens the settings. One short line, the title window&apos;s width (about 35 letters) at 8 points.</extracomment>
        <translation>%1, %2 ou clic droit&#xa0;: réglages</translation>
    </message>
    <message>
        <source>Right-click: settings</source>
        <extracomment>At the foot of the title menu, dim, once the player has left it alone a while: a right-click opens the settings. One short line, the title window&apos;s width (about 35 letters) at 8 points.</extracomment>
        <translation>Clic droit&#xa0;: réglages</translation>
    </message>
    <message>
        <source>%1 or right-click: settings</source>
        <extracomment>At the foot of the title menu, dim, once the player has left it alone a while: the settings&apos; key (%1, &quot;F9&quot;) or a right-click opens the settings. One short line, the title window&apos;s width (about 35 letters) at 8 points.</extracomment>
        <translation>%1 ou clic droit&#xa0;: réglages</translation>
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
