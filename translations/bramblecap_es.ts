<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>No current object</source>
        <extracomment>A screen reader&apos;s name for the side bar&apos;s current object when none is chosen.</extracomment>
        <translation>Ningún objeto actual</translation>
    </message>
    <message>
        <source>Current object: %1</source>
        <extracomment>A screen reader&apos;s name for the side bar&apos;s current object. %1 is the item (&quot;bike chain&quot;).</extracomment>
        <translation>Objeto actual: %1</translation>
    </message>
    <message>
        <source>No way out %1</source>
        <extracomment>A screen reader&apos;s name for a blocked way out&apos;s picture. %1 is its direction (&quot;up-left&quot;).</extracomment>
        <translation>Sin salida %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A talk line as a screen reader hears it. %1 is who speaks (a character, or the player&apos;s own name), %2 what they say.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Talk</source>
        <extracomment>A screen reader&apos;s name for the talk box.</extracomment>
        <translation>Charla</translation>
    </message>
    <message>
        <source>Actions and inventory</source>
        <extracomment>A screen reader&apos;s name for the side bar.</extracomment>
        <translation>Acciones e inventario</translation>
    </message>
    <message>
        <source>Action: %1</source>
        <extracomment>What a screen reader says as an action is chosen. %1 is the action (&quot;Look&quot;).</extracomment>
        <translation>Acción: %1</translation>
    </message>
    <message>
        <source>Ways out</source>
        <extracomment>A screen reader&apos;s name for the box of the ways out&apos;s arrows.</extracomment>
        <translation>Salidas</translation>
    </message>
</context>
<context>
    <name>ChapterCard</name>
    <message>
        <source>P a r t   I</source>
        <extracomment>The first chapter card&apos;s upper caption, the part&apos;s number, its letters spaced out as the card flies them in. Keep the Roman numeral as the last word: the load dialog reads it from there (&quot;Part I: ...&quot;).</extracomment>
        <translation>P a r t e   I</translation>
    </message>
    <message>
        <source>Not Really Down The S-Bend</source>
        <extracomment>The first chapter&apos;s name, on its card under &quot;P a r t I&quot; and in the load dialog. The player has just fallen down their own toilet (not quite down the S-bend).</extracomment>
        <translation>Por el sifón, pero no del todo</translation>
    </message>
    <message>
        <source>Part one</source>
        <extracomment>The first chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Primera parte</translation>
    </message>
    <message>
        <source>P a r t   II</source>
        <extracomment>The second chapter card&apos;s number, spaced out; the Roman numeral stays the last word.</extracomment>
        <translation>P a r t e   II</translation>
    </message>
    <message>
        <source>The Wonderful Land Of Aus&apos;</source>
        <extracomment>The second chapter&apos;s name: the strange land, with a Scarecrow and a Tinman on a rainbow road. The apostrophe after Aus is the joke&apos;s own (the land is Aus&apos;, as in a certain wonderful land).</extracomment>
        <translation>El maravilloso país de Oz-tralia</translation>
    </message>
    <message>
        <source>Part two</source>
        <extracomment>The second chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Segunda parte</translation>
    </message>
    <message>
        <source>P a r t   III</source>
        <extracomment>The third chapter card&apos;s number, spaced out; the Roman numeral stays the last word.</extracomment>
        <translation>P a r t e   III</translation>
    </message>
    <message>
        <source>The First Rip of The Fabric</source>
        <extracomment>The third chapter&apos;s name: the fabric of this world starts to tear.</extracomment>
        <translation>El primer desgarrón del tejido</translation>
    </message>
    <message>
        <source>Part three</source>
        <extracomment>The third chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Tercera parte</translation>
    </message>
    <message>
        <source>P a r t   IV </source>
        <extracomment>The fourth chapter card&apos;s number, spaced out; the Roman numeral stays the last word. The blank after it nudges the caption left of centre on the card: keep it.</extracomment>
        <translation>P a r t e   IV </translation>
    </message>
    <message>
        <source>There&apos;s No Toilet Like Your Own</source>
        <extracomment>The fourth and last chapter&apos;s name: the way home.</extracomment>
        <translation>Como el váter de casa, ninguno</translation>
    </message>
    <message>
        <source>Part four</source>
        <extracomment>The fourth chapter card&apos;s number as a voice reads it aloud and a screen reader says it: the number in words.</extracomment>
        <translation>Cuarta parte</translation>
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
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, left half</source>
        <extracomment>The name of a floor tile&apos;s left half (the focus ring, reading aloud, a screen reader). %1 is what it shows (&quot;grass&quot;), %2 its row and %3 its column, each from 1 to 10.</extracomment>
        <translation>%1, fila %2, columna %3, mitad izquierda</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, right half</source>
        <extracomment>The name of a floor tile&apos;s right half (the focus ring, reading aloud, a screen reader). %1 is what it shows (&quot;grass&quot;), %2 its row and %3 its column, each from 1 to 10.</extracomment>
        <translation>%1, fila %2, columna %3, mitad derecha</translation>
    </message>
    <message>
        <source>Way out %1</source>
        <extracomment>The name of a way out&apos;s arrow (the focus ring, reading aloud, a screen reader). %1 is its direction (&quot;up-left&quot;).</extracomment>
        <translation>Salida %1</translation>
    </message>
    <message>
        <source>Way out %1, to %2</source>
        <extracomment>The name of a way out&apos;s arrow (the focus ring, reading aloud, a screen reader). %1 is its direction (&quot;up-left&quot;), %2 the room it leads to, as the room&apos;s name with its first letter in lower case (&quot;the kitchen&quot;).</extracomment>
        <translation>Salida %1, hacia %2</translation>
    </message>
</context>
<context>
    <name>HintBookGoal</name>
    <message>
        <source>Get out of the bathroom.</source>
        <extracomment>The first goal: the player wakes up locked in their own bathroom. Pelwin, the narrator, says every goal and hint to the player, in the hint book under &quot;What now?&quot;. Keep his two blanks after a comma and three after a sentence.</extracomment>
        <translation>Sal del baño.</translation>
    </message>
    <message>
        <source>Find something useful lying about.</source>
        <extracomment>Goal: take the first-aid box, which holds matches, a thermometer and a banana.</extracomment>
        <translation>Encuentra algo útil por ahí tirado.</translation>
    </message>
    <message>
        <source>Find someone who&apos;d do anything for a banana.</source>
        <extracomment>Goal: give the banana to the fridge monkey, who swaps it for his bike chain.</extracomment>
        <translation>Encuentra a alguien capaz de todo por un plátano.</translation>
    </message>
    <message>
        <source>Find a bike with no chain.</source>
        <extracomment>Goal: give the bike chain to the pump monkey, whose bike drives the swamp&apos;s pump.</extracomment>
        <translation>Encuentra una bici sin cadena.</translation>
    </message>
    <message>
        <source>Somebody at the end of the new road wants something.   Get it for him.</source>
        <extracomment>Goal: the Scarecrow at the end of the rainbow road wants the frogs&apos; idol. &quot;him&quot; is the Scarecrow.</extracomment>
        <translation>Alguien al final del camino nuevo quiere algo.   Consígueselo.</translation>
    </message>
    <message>
        <source>Take the idol to someone who&apos;d like it.</source>
        <extracomment>Goal: give the frogs&apos; idol to the Scarecrow.</extracomment>
        <translation>Lleva el ídolo a quien le guste.</translation>
    </message>
    <message>
        <source>Pick up the pieces.</source>
        <extracomment>Goal: the frogs tore the Scarecrow to pieces; take his head.</extracomment>
        <translation>Recoge los pedazos.</translation>
    </message>
    <message>
        <source>Give the Scarecrow&apos;s brain somewhere to think.</source>
        <extracomment>Goal: put the Scarecrow&apos;s head in the brain tank and plug the extension cord into the mirror.</extracomment>
        <translation>Dale al cerebro del Espantapájaros un sitio donde pensar.</translation>
    </message>
    <message>
        <source>Find out who&apos;s at home in the mirror.</source>
        <extracomment>Goal: the Scarecrow&apos;s head speaks through the mirror and tells the gnomes&apos; code.</extracomment>
        <translation>Averigua quién vive en el espejo.</translation>
    </message>
    <message>
        <source>Tell the Scarecrow&apos;s colours to the right people.</source>
        <extracomment>Goal: press the six garden gnomes in the order of the colours the Scarecrow told.</extracomment>
        <translation>Di los colores del Espantapájaros a quien corresponda.</translation>
    </message>
    <message>
        <source>Find a heart for the Tinman.</source>
        <extracomment>Goal: the Tinman wants a heart; the kitchen monster coughs one up when the thermometer is used on it.</extracomment>
        <translation>Encuentra un corazón para el Hombre de Hojalata.</translation>
    </message>
    <message>
        <source>Give the heart to its rightful owner.   More or less.</source>
        <extracomment>Goal: give the monster&apos;s heart to the Tinman (&quot;more or less&quot;: it was never his).</extracomment>
        <translation>Dale el corazón a su legítimo dueño.   Más o menos.</translation>
    </message>
    <message>
        <source>Get the sauna going.</source>
        <extracomment>Goal: put the Tinman&apos;s funnel in the sauna oven and light it with the matches.</extracomment>
        <translation>Pon la sauna en marcha.</translation>
    </message>
    <message>
        <source>See what the flood has left behind.</source>
        <extracomment>Goal: the sauna&apos;s steam flooded the nest meadow; the chicken fled and left her plain egg.</extracomment>
        <translation>Mira lo que ha dejado la inundación.</translation>
    </message>
    <message>
        <source>Find an egg for the empty basket.</source>
        <extracomment>Goal: the speckled egg in the fridge goes in the empty basket where the chicken&apos;s egg was.</extracomment>
        <translation>Encuentra un huevo para la cesta vacía.</translation>
    </message>
    <message>
        <source>Fill the empty basket.</source>
        <extracomment>Goal: put the speckled egg (a goose egg) in the empty basket while the meadow is warm and flooded.</extracomment>
        <translation>Llena la cesta vacía.</translation>
    </message>
    <message>
        <source>Let the meadows dry out.</source>
        <extracomment>Goal: put the sauna out, so the flood goes down.</extracomment>
        <translation>Deja que se sequen los prados.</translation>
    </message>
    <message>
        <source>See what&apos;s hatched.</source>
        <extracomment>Goal: the egg in the basket hatched a goose, who lays the golden egg when taken.</extracomment>
        <translation>Mira lo que ha salido del cascarón.</translation>
    </message>
    <message>
        <source>Catch the leprechaun.</source>
        <extracomment>Goal: catch the leprechaun with the invisibility cloak the gnomes&apos; spirit gave.</extracomment>
        <translation>Atrapa al duende.</translation>
    </message>
    <message>
        <source>Make the leprechaun an offer.</source>
        <extracomment>Goal: swap the golden egg for the leprechaun&apos;s magic beans.</extracomment>
        <translation>Hazle una oferta al duende.</translation>
    </message>
    <message>
        <source>Find a bed for the magic beans.</source>
        <extracomment>Goal: plant the magic beans in the haystack the player fell into.</extracomment>
        <translation>Busca una cama para las judías mágicas.</translation>
    </message>
    <message>
        <source>Go home.</source>
        <extracomment>The last goal: climb the beanstalk up to the porthole in the player&apos;s own toilet.</extracomment>
        <translation>Vuelve a casa.</translation>
    </message>
    <message>
        <source>Nothing at all.   You&apos;ve finished the game,  and very well too.</source>
        <extracomment>The hint book&apos;s goal once the game is won (the player is home): there is nothing left to do.</extracomment>
        <translation>Nada de nada.   Has terminado el juego,  y muy bien, además.</translation>
    </message>
    <message>
        <source>%1   (That&apos;s not all you could be doing,  but it&apos;s where I&apos;d start.)</source>
        <extracomment>The goal under the hint book&apos;s &quot;What now?&quot; when it is not the only one open: %1 is the goal&apos;s own line (a goal of this context). Pelwin&apos;s note in brackets, three blanks after the goal as after any sentence of his.</extracomment>
        <translation>%1   (No es lo único que podrías hacer,  pero yo empezaría por ahí.)</translation>
    </message>
</context>
<context>
    <name>HintBookHint</name>
    <message>
        <source>The door&apos;s locked,  and you&apos;re no good at windows.   A bathroom has one other way out,  if you&apos;re not fussy.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Get out of the bathroom.&quot;: the only way out is down the toilet. Each hint gives away a little more than the one before; the third is the answer.</extracomment>
        <translation>La puerta está cerrada con llave,  y lo tuyo no son las ventanas.   Un baño tiene otra salida,  si no eres tiquismiquis.</translation>
    </message>
    <message>
        <source>Have a good look at the toilet.   Then have a closer one.</source>
        <extracomment>Hint 2 of 3 (a pointer) for &quot;Get out of the bathroom.&quot;.</extracomment>
        <translation>Mira bien el váter.   Y luego mira más de cerca.</translation>
    </message>
    <message>
        <source>Interact with the toilet,  and keep clicking on until you land somewhere soft.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Get out of the bathroom.&quot;. &quot;Interact&quot; is the action button of that name: keep the button&apos;s word recognisable.</extracomment>
        <translation>Toca el váter,  y sigue haciendo clic hasta caer en algo blandito.</translation>
    </message>
    <message>
        <source>Nobody should wander a strange land without a first-aid box.   Luckily,  somebody left one out.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find something useful lying about.&quot;.</extracomment>
        <translation>Nadie debería vagar por una tierra extraña sin botiquín.   Por suerte,  alguien se dejó uno.</translation>
    </message>
    <message>
        <source>Go up-right twice from the haystack,  to where a little green fellow hops about,  then try down-right.</source>
        <extracomment>Hint 2 of 3 for &quot;Find something useful lying about.&quot;. The little green fellow is the leprechaun; up-right and down-right are the room&apos;s ways out, named as the exits&apos; arrows are.</extracomment>
        <translation>Ve dos veces arriba a la derecha desde el pajar,  hasta donde brinca un tipo verde y bajito,  y luego prueba abajo a la derecha.</translation>
    </message>
    <message>
        <source>Take the first-aid box,  up-right twice from the haystack and then down-right.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find something useful lying about.&quot;. &quot;Take&quot; is the action button.</extracomment>
        <translation>Recoge el botiquín,  dos veces arriba a la derecha desde el pajar y luego abajo a la derecha.</translation>
    </message>
    <message>
        <source>Who loves bananas?   Somebody hairy,  who likes to keep his food cold.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find someone who&apos;d do anything for a banana.&quot;: the monkey lives in a fridge.</extracomment>
        <translation>¿A quién le chiflan los plátanos?   A alguien peludo,  que guarda la comida en frío.</translation>
    </message>
    <message>
        <source>Keep going up-right from the haystack until you reach a kitchen.   Its fridge is roomier than it looks.</source>
        <extracomment>Hint 2 of 3 for &quot;Find someone who&apos;d do anything for a banana.&quot;.</extracomment>
        <translation>Sigue arriba a la derecha desde el pajar hasta llegar a una cocina.   Su nevera es más espaciosa de lo que parece.</translation>
    </message>
    <message>
        <source>In the kitchen,  up-right five times from the haystack,  Interact with the fridge to step in,  then Use the banana on the monkey.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find someone who&apos;d do anything for a banana.&quot;. Interact and Use are the action buttons.</extracomment>
        <translation>En la cocina,  cinco veces arriba a la derecha desde el pajar,  toca la nevera para entrar,  y luego usa el plátano con el mono.</translation>
    </message>
    <message>
        <source>The fridge monkey has a brother,  and his bike isn&apos;t going anywhere.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find a bike with no chain.&quot;.</extracomment>
        <translation>El mono de la nevera tiene un hermano,  y su bici no va a ninguna parte.</translation>
    </message>
    <message>
        <source>Up-left of the leprechaun&apos;s meadow,  a pump isn&apos;t pumping,  and its swamp is very short of water.</source>
        <extracomment>Hint 2 of 3 for &quot;Find a bike with no chain.&quot;.</extracomment>
        <translation>Arriba a la izquierda del prado del duende,  una bomba no bombea,  y a su ciénaga le falta muchísima agua.</translation>
    </message>
    <message>
        <source>Go up-right twice from the haystack,  then up-left,  and Use the bike chain on the monkey by the pump.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find a bike with no chain.&quot;.</extracomment>
        <translation>Ve dos veces arriba a la derecha desde el pajar,  luego arriba a la izquierda,  y usa la cadena de bici con el mono de la bomba.</translation>
    </message>
    <message>
        <source>With the water back,  a road runs across the swamp,  up-right of the pump swamp.   Walk it to the end and ask.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Somebody at the end of the new road wants something.&quot;.</extracomment>
        <translation>Con el agua de vuelta,  un camino cruza la ciénaga,  arriba a la derecha de la ciénaga de la bomba.   Recórrelo hasta el final y pregunta.</translation>
    </message>
    <message>
        <source>The Scarecrow at the road&apos;s end wants something shiny.   The frogs,  up-right of the leprechaun&apos;s meadow,  have something shiny,  and all they ever do is sing at it.</source>
        <extracomment>Hint 2 of 3 for &quot;Somebody at the end of the new road wants something.&quot;.</extracomment>
        <translation>El Espantapájaros del final del camino quiere algo brillante.   Las ranas,  arriba a la derecha del prado del duende,  tienen algo brillante,  y no hacen más que cantarle.</translation>
    </message>
    <message>
        <source>Take the frogs&apos; idol,  up-right three times from the haystack.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Somebody at the end of the new road wants something.&quot;.</extracomment>
        <translation>Recoge el ídolo de las ranas,  tres veces arriba a la derecha desde el pajar.</translation>
    </message>
    <message>
        <source>Somebody at the end of the new road likes shiny things.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Take the idol to someone who&apos;d like it.&quot;.</extracomment>
        <translation>A alguien al final del camino nuevo le gustan las cosas brillantes.</translation>
    </message>
    <message>
        <source>The road across the swamp leads to the Scarecrow.</source>
        <extracomment>Hint 2 of 3 for &quot;Take the idol to someone who&apos;d like it.&quot;.</extracomment>
        <translation>El camino que cruza la ciénaga lleva al Espantapájaros.</translation>
    </message>
    <message>
        <source>From the frog meadow go up-left twice,  to the road&apos;s end,  and Use the frogs&apos; idol on the Scarecrow.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Take the idol to someone who&apos;d like it.&quot;.</extracomment>
        <translation>Desde el prado de las ranas ve dos veces arriba a la izquierda,  al final del camino,  y usa el ídolo de las ranas con el Espantapájaros.</translation>
    </message>
    <message>
        <source>The Scarecrow&apos;s in no state to tell you anything.   Not all of him,  anyway.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Pick up the pieces.&quot;.</extracomment>
        <translation>El Espantapájaros no está en condiciones de contarte nada.   No entero,  al menos.</translation>
    </message>
    <message>
        <source>The best bit of a scarecrow is his head.   That&apos;s where he keeps his brain.</source>
        <extracomment>Hint 2 of 3 for &quot;Pick up the pieces.&quot;.</extracomment>
        <translation>Lo mejor de un espantapájaros es la cabeza.   Ahí guarda el cerebro.</translation>
    </message>
    <message>
        <source>Take the scarecrow in pieces at the road&apos;s end,  and you&apos;ll come away with his head.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Pick up the pieces.&quot;. &quot;the scarecrow in pieces&quot; is the prop&apos;s label.</extracomment>
        <translation>Recoge el espantapájaros despedazado al final del camino,  y te llevarás su cabeza.</translation>
    </message>
    <message>
        <source>A brain needs a tank,  and a tank needs power.   The house has both,  if you look past the kitchen.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Give the Scarecrow&apos;s brain somewhere to think.&quot;.</extracomment>
        <translation>Un cerebro necesita una pecera,  y una pecera necesita corriente.   La casa tiene ambas cosas,  si miras más allá de la cocina.</translation>
    </message>
    <message>
        <source>The room up-left of the kitchen has a brain tank and a mirror,  and your extension cord will reach them.</source>
        <extracomment>Hint 2 of 3 for &quot;Give the Scarecrow&apos;s brain somewhere to think.&quot;.</extracomment>
        <translation>La sala arriba a la izquierda de la cocina tiene una pecera para cerebros y un espejo,  y tu alargador llega hasta ellos.</translation>
    </message>
    <message>
        <source>In the room up-left of the kitchen,  Use the scarecrow&apos;s head on the brain tank,  and the extension cord on the mirror.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Give the Scarecrow&apos;s brain somewhere to think.&quot;.</extracomment>
        <translation>En la sala arriba a la izquierda de la cocina,  usa la cabeza del espantapájaros con la pecera para cerebros,  y el alargador con el espejo.</translation>
    </message>
    <message>
        <source>The Scarecrow&apos;s brain has a tank and a power cord now.   Surely it has something to say.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find out who&apos;s at home in the mirror.&quot;.</extracomment>
        <translation>El cerebro del Espantapájaros ya tiene pecera y cable.   Seguro que tiene algo que decir.</translation>
    </message>
    <message>
        <source>The mirror is wired to the tank.   Try talking to it.</source>
        <extracomment>Hint 2 of 3 for &quot;Find out who&apos;s at home in the mirror.&quot;.</extracomment>
        <translation>El espejo está conectado a la pecera.   Prueba a hablarle.</translation>
    </message>
    <message>
        <source>Interact with the mirror,  and write down what the Scarecrow tells you.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find out who&apos;s at home in the mirror.&quot;.</extracomment>
        <translation>Toca el espejo,  y apunta lo que te diga el Espantapájaros.</translation>
    </message>
    <message>
        <source>Six colours.   Now,  where have you seen six little men in pointy hats?</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Tell the Scarecrow&apos;s colours to the right people.&quot;: the little men are the gnomes.</extracomment>
        <translation>Seis colores.   A ver,  ¿dónde has visto seis hombrecillos con gorro puntiagudo?</translation>
    </message>
    <message>
        <source>In the gnome garden,  up-right of the haystack,  Interact with the gnomes in the Scarecrow&apos;s order.   Only the last six you touch count.</source>
        <extracomment>Hint 2 of 3 for &quot;Tell the Scarecrow&apos;s colours to the right people.&quot;.</extracomment>
        <translation>En el jardín de los gnomos,  arriba a la derecha del pajar,  toca los gnomos en el orden del Espantapájaros.   Solo cuentan los seis últimos que toques.</translation>
    </message>
    <message>
        <source>In the gnome garden,  Interact with the gnomes in this order.   %1.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Tell the Scarecrow&apos;s colours to the right people.&quot;. %1 is the Scarecrow&apos;s six colours as he said them, joined by commas (&quot;Magenta, Red, Blue, Yellow, Cyan, Green&quot;).</extracomment>
        <translation>En el jardín de los gnomos,  toca los gnomos en este orden.   %1.</translation>
    </message>
    <message>
        <source>Somebody in the house has a heart and never uses it.   Something from the first-aid box will get it out.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find a heart for the Tinman.&quot;.</extracomment>
        <translation>Alguien en la casa tiene un corazón y nunca lo usa.   Algo del botiquín lo sacará.</translation>
    </message>
    <message>
        <source>The monster in the kitchen is due a check-up.</source>
        <extracomment>Hint 2 of 3 for &quot;Find a heart for the Tinman.&quot;.</extracomment>
        <translation>Al monstruo de la cocina le toca revisión.</translation>
    </message>
    <message>
        <source>Use the rectal thermometer on the monster in the kitchen.   Sorry.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find a heart for the Tinman.&quot;. Yes, rectal.</extracomment>
        <translation>Usa el termómetro rectal con el monstruo de la cocina.   Lo siento.</translation>
    </message>
    <message>
        <source>Who do you know that&apos;s lost a heart?</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Give the heart to its rightful owner.&quot;.</extracomment>
        <translation>¿A quién conoces que haya perdido el corazón?</translation>
    </message>
    <message>
        <source>The Tinman,  at the road&apos;s end.</source>
        <extracomment>Hint 2 of 3 for &quot;Give the heart to its rightful owner.&quot;.</extracomment>
        <translation>Al Hombre de Hojalata,  al final del camino.</translation>
    </message>
    <message>
        <source>Use the heart on the Tinman at the road&apos;s end.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Give the heart to its rightful owner.&quot;.</extracomment>
        <translation>Usa el corazón con el Hombre de Hojalata al final del camino.</translation>
    </message>
    <message>
        <source>A funnel is for pouring water where it&apos;s wanted,  and a cold oven wants steam.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Get the sauna going.&quot;.</extracomment>
        <translation>Un embudo sirve para echar agua donde hace falta,  y un horno frío pide vapor.</translation>
    </message>
    <message>
        <source>The sauna&apos;s oven has a hole just the size of a funnel.   After that,  it needs a light.</source>
        <extracomment>Hint 2 of 3 for &quot;Get the sauna going.&quot;.</extracomment>
        <translation>El horno de la sauna tiene un agujero justo del tamaño de un embudo.   Después,  le hace falta fuego.</translation>
    </message>
    <message>
        <source>In the sauna,  down-right from the front of the house and up-right again,  Use the funnel on the sauna oven,  then the matches.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Get the sauna going.&quot;.</extracomment>
        <translation>En la sauna,  abajo a la derecha desde la fachada de la casa y después arriba a la derecha,  usa el embudo con el horno de la sauna,  y luego las cerillas.</translation>
    </message>
    <message>
        <source>All that steam had to go somewhere.   Have a look at the meadow below the sauna.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;See what the flood has left behind.&quot;.</extracomment>
        <translation>Todo ese vapor tenía que ir a algún sitio.   Echa un vistazo al prado bajo la sauna.</translation>
    </message>
    <message>
        <source>The chicken&apos;s nest is under water,  and she&apos;s left her egg behind.</source>
        <extracomment>Hint 2 of 3 for &quot;See what the flood has left behind.&quot;.</extracomment>
        <translation>El nido de la gallina está bajo el agua,  y se ha dejado el huevo.</translation>
    </message>
    <message>
        <source>Take the plain egg in the flooded meadow,  up-left and then down-left from the sauna.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;See what the flood has left behind.&quot;.</extracomment>
        <translation>Recoge el huevo normal en el prado inundado,  arriba a la izquierda y luego abajo a la izquierda desde la sauna.</translation>
    </message>
    <message>
        <source>That basket looks lonely.   You&apos;ve seen an egg lying about that nobody&apos;s sitting on.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find an egg for the empty basket.&quot;.</extracomment>
        <translation>Esa cesta parece muy sola.   Has visto un huevo por ahí que nadie está empollando.</translation>
    </message>
    <message>
        <source>There&apos;s a speckled egg somewhere cold.   Inside the kitchen&apos;s fridge,  say.</source>
        <extracomment>Hint 2 of 3 for &quot;Find an egg for the empty basket.&quot;.</extracomment>
        <translation>Hay un huevo moteado en algún sitio frío.   Dentro de la nevera de la cocina,  por ejemplo.</translation>
    </message>
    <message>
        <source>Step into the fridge in the kitchen again,  and Take the speckled egg.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find an egg for the empty basket.&quot;.</extracomment>
        <translation>Vuelve a meterte en la nevera de la cocina,  y recoge el huevo moteado.</translation>
    </message>
    <message>
        <source>An empty basket in a warm,  steamy meadow.   What a place for an egg to grow up in.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Fill the empty basket.&quot;.</extracomment>
        <translation>Una cesta vacía en un prado cálido y lleno de vapor.   Qué buen sitio para que crezca un huevo.</translation>
    </message>
    <message>
        <source>Not the plain egg.   The speckled one.</source>
        <extracomment>Hint 2 of 3 for &quot;Fill the empty basket.&quot;. The speckled egg is a goose egg.</extracomment>
        <translation>El huevo normal no.   El moteado.</translation>
    </message>
    <message>
        <source>Use the speckled egg on the empty basket in the flooded meadow.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Fill the empty basket.&quot;.</extracomment>
        <translation>Usa el huevo moteado con la cesta vacía del prado inundado.</translation>
    </message>
    <message>
        <source>While the sauna burns,  the meadows stay under water,  and some things won&apos;t happen in the steam.   Time to let it out.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Let the meadows dry out.&quot;.</extracomment>
        <translation>Mientras arda la sauna,  los prados siguen bajo el agua,  y hay cosas que no pasan entre tanto vapor.   Hora de apagarla.</translation>
    </message>
    <message>
        <source>Put the funnel back in the sauna oven and light it again,  and out it goes.   Don&apos;t ask me how.</source>
        <extracomment>Hint 2 of 3 for &quot;Let the meadows dry out.&quot;: doing what lit it again puts it out.</extracomment>
        <translation>Vuelve a poner el embudo en el horno de la sauna y enciéndelo otra vez,  y se apaga.   No me preguntes cómo.</translation>
    </message>
    <message>
        <source>Inside the sauna,  up-right twice from the nest meadow,  Use the funnel on the sauna oven,  then the matches.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Let the meadows dry out.&quot;.</extracomment>
        <translation>Dentro de la sauna,  dos veces arriba a la derecha desde el prado del nido,  usa el embudo con el horno de la sauna,  y luego las cerillas.</translation>
    </message>
    <message>
        <source>The water&apos;s gone down,  and something in the nest meadow has been busy.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;See what&apos;s hatched.&quot;.</extracomment>
        <translation>El agua ha bajado,  y en el prado del nido alguien no ha perdido el tiempo.</translation>
    </message>
    <message>
        <source>That&apos;s a goose in the basket now,  and geese lay eggs.   Some lay better eggs than others.</source>
        <extracomment>Hint 2 of 3 for &quot;See what&apos;s hatched.&quot;.</extracomment>
        <translation>Ahora hay una oca en la cesta,  y las ocas ponen huevos.   Unas ponen mejores huevos que otras.</translation>
    </message>
    <message>
        <source>Take the goose where the chicken used to be,  up-left and then down-left from the sauna.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;See what&apos;s hatched.&quot;.</extracomment>
        <translation>Recoge la oca donde antes estaba la gallina,  arriba a la izquierda y luego abajo a la izquierda desde la sauna.</translation>
    </message>
    <message>
        <source>He&apos;s far too quick for you while he can see you coming.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Catch the leprechaun.&quot;.</extracomment>
        <translation>Es demasiado rápido para ti mientras te vea venir.</translation>
    </message>
    <message>
        <source>You were given something that stops him seeing you.</source>
        <extracomment>Hint 2 of 3 for &quot;Catch the leprechaun.&quot;.</extracomment>
        <translation>Te dieron algo que impide que te vea.</translation>
    </message>
    <message>
        <source>Use the invisibility cloak on the leprechaun,  up-right twice from the haystack.   He hops about,  so look for him.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Catch the leprechaun.&quot;. He stands somewhere new each time the meadow is entered.</extracomment>
        <translation>Usa la capa de invisibilidad con el duende,  dos veces arriba a la derecha desde el pajar.   Brinca de aquí para allá,  así que búscalo.</translation>
    </message>
    <message>
        <source>A leprechaun without his gold is a sad little man.   You have something golden.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Make the leprechaun an offer.&quot;.</extracomment>
        <translation>Un duende sin su oro es un hombrecillo triste.   Tú tienes algo de oro.</translation>
    </message>
    <message>
        <source>He&apos;d give a lot for the goose&apos;s golden egg.</source>
        <extracomment>Hint 2 of 3 for &quot;Make the leprechaun an offer.&quot;.</extracomment>
        <translation>Daría lo que fuera por el huevo de oro de la oca.</translation>
    </message>
    <message>
        <source>Use the golden egg on the leprechaun.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Make the leprechaun an offer.&quot;.</extracomment>
        <translation>Usa el huevo de oro con el duende.</translation>
    </message>
    <message>
        <source>Magic beans want planting somewhere soft.   Where did you land when you fell into this place?</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Find a bed for the magic beans.&quot;.</extracomment>
        <translation>Las judías mágicas quieren que las planten en algo blandito.   ¿Dónde caíste al llegar a este lugar?</translation>
    </message>
    <message>
        <source>The haystack you landed in,  down-left twice from the leprechaun&apos;s meadow.</source>
        <extracomment>Hint 2 of 3 for &quot;Find a bed for the magic beans.&quot;.</extracomment>
        <translation>El pajar donde caíste,  dos veces abajo a la izquierda desde el prado del duende.</translation>
    </message>
    <message>
        <source>Use the magic beans on the haystack.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Find a bed for the magic beans.&quot;.</extracomment>
        <translation>Usa las judías mágicas con el pajar.</translation>
    </message>
    <message>
        <source>What goes up...   Well,  you came down.</source>
        <extracomment>Hint 1 of 3 (a nudge) for &quot;Go home.&quot;: the player fell down into this land, and goes home up.</extracomment>
        <translation>Todo lo que sube...   Bueno,  tú bajaste.</translation>
    </message>
    <message>
        <source>The beanstalk in the haystack meadow reaches all the way up to a porthole.</source>
        <extracomment>Hint 2 of 3 for &quot;Go home.&quot;.</extracomment>
        <translation>La planta de judías del prado del pajar sube hasta un ojo de buey.</translation>
    </message>
    <message>
        <source>Interact with the beanstalk.</source>
        <extracomment>Hint 3 of 3 (the answer) for &quot;Go home.&quot;.</extracomment>
        <translation>Toca la planta de judías.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>needle</source>
        <translation>aguja</translation>
    </message>
    <message>
        <source>thermometer</source>
        <translation>termómetro</translation>
    </message>
    <message>
        <source>matches</source>
        <translation>cerillas</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>plátano</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>corazón</translation>
    </message>
    <message>
        <source>idol</source>
        <translation>ídolo</translation>
    </message>
    <message>
        <source>scarecrow&apos;s head</source>
        <translation>cabeza del espantapájaros</translation>
    </message>
    <message>
        <source>funnel</source>
        <translation>embudo</translation>
    </message>
    <message>
        <source>extension cord</source>
        <translation>alargador</translation>
    </message>
    <message>
        <source>bike chain</source>
        <translation>cadena de bici</translation>
    </message>
    <message>
        <source>speckled egg</source>
        <translation>huevo moteado</translation>
    </message>
    <message>
        <source>plain egg</source>
        <translation>huevo normal</translation>
    </message>
    <message>
        <source>golden egg</source>
        <translation>huevo de oro</translation>
    </message>
    <message>
        <source>cloak</source>
        <translation>capa</translation>
    </message>
    <message>
        <source>beans</source>
        <translation>judías</translation>
    </message>
</context>
<context>
    <name>KindLabel</name>
    <message>
        <source>toilet</source>
        <extracomment>kinds.txt, kind Toilet: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>váter</translation>
    </message>
    <message>
        <source>haystack</source>
        <extracomment>kinds.txt, kind Haystack: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>pajar</translation>
    </message>
    <message>
        <source>red garden gnome</source>
        <extracomment>kinds.txt, kind GnomeRed: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>gnomo de jardín rojo</translation>
    </message>
    <message>
        <source>yellow garden gnome</source>
        <extracomment>kinds.txt, kind GnomeYellow: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>gnomo de jardín amarillo</translation>
    </message>
    <message>
        <source>green garden gnome</source>
        <extracomment>kinds.txt, kind GnomeGreen: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>gnomo de jardín verde</translation>
    </message>
    <message>
        <source>cyan garden gnome</source>
        <extracomment>kinds.txt, kind GnomeCyan: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>gnomo de jardín cian</translation>
    </message>
    <message>
        <source>blue garden gnome</source>
        <extracomment>kinds.txt, kind GnomeBlue: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>gnomo de jardín azul</translation>
    </message>
    <message>
        <source>magenta garden gnome</source>
        <extracomment>kinds.txt, kind GnomeMagenta: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>gnomo de jardín magenta</translation>
    </message>
    <message>
        <source>fridge</source>
        <extracomment>kinds.txt, kind Fridge: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>nevera</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <extracomment>kinds.txt, kind Scarecrow: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Espantapájaros</translation>
    </message>
    <message>
        <source>Tinman</source>
        <extracomment>kinds.txt, kind Tinman, TinmanWithoutFunnel: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Hombre de Hojalata</translation>
    </message>
    <message>
        <source>frog</source>
        <extracomment>kinds.txt, kind Frog, FrogFacingAway: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>rana</translation>
    </message>
    <message>
        <source>chanting frog</source>
        <extracomment>kinds.txt, kind ChantingFrog, ChantingFrogFacingAway: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>rana cantora</translation>
    </message>
    <message>
        <source>monster&apos;s head</source>
        <extracomment>kinds.txt, kind MonsterHead: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>cabeza del monstruo</translation>
    </message>
    <message>
        <source>monster&apos;s tail</source>
        <extracomment>kinds.txt, kind MonsterTail: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>cola del monstruo</translation>
    </message>
    <message>
        <source>World&apos;s Oldest Chicken</source>
        <extracomment>kinds.txt, kind Chicken: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>Gallina Más Vieja del Mundo</translation>
    </message>
    <message>
        <source>plain egg</source>
        <extracomment>kinds.txt, kind PlainEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>huevo normal</translation>
    </message>
    <message>
        <source>empty basket</source>
        <extracomment>kinds.txt, kind EmptyBasket: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>cesta vacía</translation>
    </message>
    <message>
        <source>basket with the speckled egg</source>
        <extracomment>kinds.txt, kind BasketWithEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>cesta con el huevo moteado</translation>
    </message>
    <message>
        <source>goose</source>
        <extracomment>kinds.txt, kind Goose: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>oca</translation>
    </message>
    <message>
        <source>mirror</source>
        <extracomment>kinds.txt, kind Mirror: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>espejo</translation>
    </message>
    <message>
        <source>brain tank</source>
        <extracomment>kinds.txt, kind BrainTank: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>pecera para cerebros</translation>
    </message>
    <message>
        <source>brain tank with the scarecrow&apos;s head</source>
        <extracomment>kinds.txt, kind BrainTankWithHead: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>pecera con la cabeza del espantapájaros</translation>
    </message>
    <message>
        <source>scarecrow in pieces</source>
        <extracomment>kinds.txt, kind ScarecrowInPieces, ScarecrowHeadless: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>espantapájaros despedazado</translation>
    </message>
    <message>
        <source>extension cord</source>
        <extracomment>kinds.txt, kind ExtensionCord: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>alargador</translation>
    </message>
    <message>
        <source>frogs&apos; idol</source>
        <extracomment>kinds.txt, kind Idol: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>ídolo de las ranas</translation>
    </message>
    <message>
        <source>empty idol stand</source>
        <extracomment>kinds.txt, kind EmptyStand: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>pedestal vacío</translation>
    </message>
    <message>
        <source>sauna oven</source>
        <extracomment>kinds.txt, kind SaunaOven, SaunaOvenWithFunnel: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>horno de la sauna</translation>
    </message>
    <message>
        <source>speckled egg</source>
        <extracomment>kinds.txt, kind SpeckledEgg: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>huevo moteado</translation>
    </message>
    <message>
        <source>the fridge&apos;s light</source>
        <extracomment>kinds.txt, kind FridgeLight: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>la luz de la nevera</translation>
    </message>
    <message>
        <source>beanstalk</source>
        <extracomment>kinds.txt, kind Beanstalk: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>planta de judías</translation>
    </message>
    <message>
        <source>leprechaun</source>
        <extracomment>kinds.txt, kind Leprechaun: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>duende</translation>
    </message>
    <message>
        <source>first-aid box</source>
        <extracomment>kinds.txt, kind FirstAidBox: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>botiquín</translation>
    </message>
    <message>
        <source>toilet with a porthole</source>
        <extracomment>kinds.txt, kind ToiletWithPorthole: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>váter con ojo de buey</translation>
    </message>
    <message>
        <source>monkey on a bike</source>
        <extracomment>kinds.txt, kind MonkeyPedalling, MonkeyWithoutChain: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>mono en bici</translation>
    </message>
    <message>
        <source>hose</source>
        <extracomment>kinds.txt, kind Hose: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>manguera</translation>
    </message>
    <message>
        <source>pump</source>
        <extracomment>kinds.txt, kind Pump: written under its picture when the things to click are shown, and its name to the keyboard&apos;s focus and a screen reader. A word or two.</extracomment>
        <translation>bomba</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Pelwin&apos;s Bramblecap</source>
        <extracomment>The game window&apos;s title, and the title of its message boxes.</extracomment>
        <translation>Bramblecap de Pelwin</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>A message box&apos;s button (the quit flow, the save questions). The &amp; marks its key (Alt+Y).</extracomment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>A message box&apos;s button (the quit flow, the save questions). The &amp; marks its key (Alt+N).</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A message box&apos;s only button, under a notice.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NewGameNotices</name>
    <message>
        <source>Surely you have a name.</source>
        <extracomment>A message box of the New Game dialog, Pelwin teasing: no name was typed.</extracomment>
        <translation>Seguro que tienes un nombre.</translation>
    </message>
    <message>
        <source>No Name?</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>¿Sin nombre?</translation>
    </message>
    <message>
        <source>I&apos;ll never fit all that on your save file, precious.   A shorter name, or none at all.</source>
        <extracomment>A message box of the New Game dialog, Pelwin teasing: the name is too long for a save file&apos;s name.</extracomment>
        <translation>Nunca me cabrá todo eso en tu partida guardada, tesoro.   Un nombre más corto o ninguno.</translation>
    </message>
    <message>
        <source>Too Long!</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>¡Demasiado largo!</translation>
    </message>
    <message>
        <source>What a coincidence,  that&apos;s my name.</source>
        <extracomment>A message box of the New Game dialog: the player typed Pelwin, the narrator&apos;s own name.</extracomment>
        <translation>Qué casualidad,  así me llamo yo.</translation>
    </message>
    <message>
        <source>That&apos;s Mine!</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>¡Ese es mío!</translation>
    </message>
    <message>
        <source>Tell me your gender, precious.</source>
        <extracomment>A message box of the New Game dialog, Pelwin teasing: neither male nor female was chosen.</extracomment>
        <translation>Dime tu género, tesoro.</translation>
    </message>
    <message>
        <source>Not Pleased</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Nada contento</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Look, Take, Interact, Use</source>
        <extracomment>The help (F1), beside the keys of the four action buttons: their names, as the side bar shows them.</extracomment>
        <translation>Mirar, Recoger, Tocar, Usar</translation>
    </message>
    <message>
        <source>the exits: up-left, down-left, up-right, down-right</source>
        <extracomment>The help (F1), beside the keypad&apos;s four keys for the ways out, in their order 7, 1, 9, 3.</extracomment>
        <translation>las salidas: arriba a la izquierda, abajo a la izquierda, arriba a la derecha, abajo a la derecha</translation>
    </message>
    <message>
        <source>the previous or next object to use</source>
        <extracomment>The help (F1), beside Page Up and Page Down (and the pad&apos;s shoulders).</extracomment>
        <translation>el objeto anterior o el siguiente para usar</translation>
    </message>
    <message>
        <source>move the focus to the nearest thing that way: props, exits, &quot;...&quot;, the side bar, the inventory; its name shows</source>
        <extracomment>The help (F1), beside the four arrow keys. &quot;...&quot; is the talk box&apos;s go-on marker.</extracomment>
        <translation>lleva el foco a lo más cercano en esa dirección: objetos, salidas, «...», la barra lateral, el inventario, y muestra su nombre</translation>
    </message>
    <message>
        <source>move the focus onto the floor&apos;s tiles and from tile to tile; the arrows alone step off them</source>
        <extracomment>The help (F1), beside Shift and the four arrow keys.</extracomment>
        <translation>lleva el foco a las baldosas del suelo y de baldosa en baldosa; las flechas solas lo sacan de ellas</translation>
    </message>
    <message>
        <source>the log and the hint book, open: a page back or on</source>
        <extracomment>The help (F1), beside the keys that page the conversation log and the hint book.</extracomment>
        <translation>el registro y el libro de pistas, abiertos: una página atrás o adelante</translation>
    </message>
    <message>
        <source>Point</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Apuntar</translation>
    </message>
    <message>
        <source>move the pointer; let go, it settles on the nearest thing that can be clicked, a floor tile too</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>mueve el puntero; al soltarlo, se posa en lo más cercano que se pueda pulsar, también una baldosa</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Recorrer</translation>
    </message>
    <message>
        <source>step from thing to thing: props, exits, &quot;...&quot;, the side bar, a dialog&apos;s buttons, the saved games</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>pasa de cosa en cosa: objetos, salidas, «...», la barra lateral, los botones de un diálogo, las partidas guardadas</translation>
    </message>
    <message>
        <source>Step floor</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Recorrer el suelo</translation>
    </message>
    <message>
        <source>step onto the floor&apos;s tiles and from tile to tile; the d-pad steps off them again</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>pasa a las baldosas del suelo y de baldosa en baldosa; la cruceta vuelve a salir de ellas</translation>
    </message>
    <message>
        <source>Click</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Clic</translation>
    </message>
    <message>
        <source>click there; twice quickly, a double-click; on a name, keys on the screen</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>hace clic ahí; dos veces rápido, doble clic; en un nombre, abre el teclado en pantalla</translation>
    </message>
    <message>
        <source>Go on or back</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Seguir o volver</translation>
    </message>
    <message>
        <source>go on when the talk waits; otherwise what Esc does: No to a question, away with a notice</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>sigue cuando la charla espera; si no, hace lo que Escape: responde No a una pregunta, cierra un aviso</translation>
    </message>
    <message>
        <source>Look</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Mirar</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Recoger</translation>
    </message>
    <message>
        <source>Interact</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Exit up left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Salida arriba a la izquierda</translation>
    </message>
    <message>
        <source>Exit down left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Salida abajo a la izquierda</translation>
    </message>
    <message>
        <source>Exit up right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Salida arriba a la derecha</translation>
    </message>
    <message>
        <source>Exit down right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Salida abajo a la derecha</translation>
    </message>
    <message>
        <source>Focus up</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Foco arriba</translation>
    </message>
    <message>
        <source>Focus down</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Foco abajo</translation>
    </message>
    <message>
        <source>Focus left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Foco a la izquierda</translation>
    </message>
    <message>
        <source>Focus right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Foco a la derecha</translation>
    </message>
    <message>
        <source>Floor up</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Suelo arriba</translation>
    </message>
    <message>
        <source>Floor down</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Suelo abajo</translation>
    </message>
    <message>
        <source>Floor left</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Suelo a la izquierda</translation>
    </message>
    <message>
        <source>Floor right</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Suelo a la derecha</translation>
    </message>
    <message>
        <source>Click focus</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Clic en el foco</translation>
    </message>
    <message>
        <source>go on when the talk waits; otherwise click what the focus rings (the first press shows it)</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>sigue cuando la charla espera; si no, hace clic en lo que rodea el foco (la primera pulsación lo muestra)</translation>
    </message>
    <message>
        <source>Go on</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>go on when the talk waits (&quot;...&quot;)</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>sigue cuando la charla espera («...»)</translation>
    </message>
    <message>
        <source>Previous object</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Objeto anterior</translation>
    </message>
    <message>
        <source>Next object</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Objeto siguiente</translation>
    </message>
    <message>
        <source>Reveal</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Revelar</translation>
    </message>
    <message>
        <source>name every prop and light every way out</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>nombra cada objeto e ilumina cada salida</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>the conversation so far (the last 200 lines)</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>la conversación hasta ahora (las últimas 200 líneas)</translation>
    </message>
    <message>
        <source>Hint book</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Libro de pistas</translation>
    </message>
    <message>
        <source>the hint book: the story so far and what to do next; again, the next hint</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>el libro de pistas: la historia hasta ahora y qué hacer; otra vez, la siguiente pista</translation>
    </message>
    <message>
        <source>Scroll back</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Scroll on</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>read the game aloud, each speaker in a voice of their own</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>lee el juego en voz alta, cada personaje con su propia voz</translation>
    </message>
    <message>
        <source>Mute</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>every sound off, or back on</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>silencia todo el sonido o lo vuelve a activar</translation>
    </message>
    <message>
        <source>Scale to fit</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>scale the whole game to fit the window or the screen; again, its own size</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>ajusta todo el juego a la ventana o la pantalla; otra vez, su propio tamaño</translation>
    </message>
    <message>
        <source>Full screen</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>full screen, or back</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>pantalla completa o vuelta a la ventana</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>the settings: the screen, reading aloud, the text&apos;s size, calm screens, high contrast, the sound, captions and these keys</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>los ajustes: la pantalla, la lectura en voz alta, el tamaño del texto, pantallas tranquilas, alto contraste, el sonido, los subtítulos y estas teclas</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>quit, asked first as the close control asks</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>sale del juego, preguntando antes, como el botón de cerrar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>away with the help, the log and the book, or out of full screen; skip a card, hurry the dream</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>cierra la ayuda, el registro y el libro, o sale de pantalla completa; salta una tarjeta, acelera el sueño</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The settings&apos; list of keys: an action</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>these keys and buttons, or away with them</source>
        <extracomment>The help (F1): what its controls do</extracomment>
        <translation>muestra estas teclas y botones, o los oculta</translation>
    </message>
    <message>
        <source>%1 only changes other keys: press it with a key.</source>
        <extracomment>The settings window, under the list of keys: a modifier pressed alone as an action&apos;s new key. %1 is the key&apos;s name (&quot;Shift&quot;).</extracomment>
        <translation>%1 solo cambia otras teclas: púlsala junto con otra tecla.</translation>
    </message>
    <message>
        <source>%1 already asks for %2.</source>
        <extracomment>The settings window, under the list of keys: a new key refused. %1 is the key&apos;s name (&quot;Keypad 7&quot;), %2 the title of the action that has it (&quot;Exit up left&quot;).</extracomment>
        <translation>%1 ya se usa para %2.</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <extracomment>A key&apos;s name in the help (F1), the tool tips and the settings&apos; list of keys.</extracomment>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <extracomment>A key of the keypad in the help (F1) and the settings&apos; list of keys. %1 is the key (&quot;7&quot;), or several keys of the keypad (&quot;7, 1, 9, 3&quot;).</extracomment>
        <translation>Teclado numérico %1</translation>
    </message>
    <message>
        <source>Bottom button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Botón inferior</translation>
    </message>
    <message>
        <source>Right button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Left button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Top button</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Botón superior</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Gatillo superior izquierdo</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Gatillo superior derecho</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Gatillo izquierdo</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Gatillo derecho</translation>
    </message>
    <message>
        <source>Left stick, pressed</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Stick izquierdo, pulsado</translation>
    </message>
    <message>
        <source>Right stick, pressed</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Stick derecho, pulsado</translation>
    </message>
    <message>
        <source>D-pad</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it. A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Cruceta</translation>
    </message>
    <message>
        <source>Right stick</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it. A pad&apos;s control, as the help (F1) names it: the right stick tilted.</extracomment>
        <translation>Stick derecho</translation>
    </message>
    <message>
        <source>Left stick</source>
        <extracomment>A pad&apos;s control, as the help (F1) names it.</extracomment>
        <translation>Stick izquierdo</translation>
    </message>
    <message>
        <source>%1 on the keypad</source>
        <extracomment>A tool tip&apos;s key on the keypad. %1 is the key (&quot;7&quot;).</extracomment>
        <translation>%1 del teclado numérico</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>The tool tip of a side bar button or a way out. %1 is its keys (&quot;L&quot;, &quot;7 on the keypad&quot;).</extracomment>
        <translation>Tecla: %1</translation>
    </message>
    <message>
        <source>Left stick, held in</source>
        <extracomment>The help (F1): the pad&apos;s left stick pressed in and held.</extracomment>
        <translation>Stick izquierdo, mantenido</translation>
    </message>
    <message>
        <source>Right stick, held in</source>
        <extracomment>The help (F1): the pad&apos;s right stick pressed in and held.</extracomment>
        <translation>Stick derecho, mantenido</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>The help (F1): a pad&apos;s control held down. %1 is its name (&quot;Left trigger&quot;).</extracomment>
        <translation>%1, mantenido</translation>
    </message>
    <message>
        <source>Left, right shoulder</source>
        <extracomment>The help (F1): the pad&apos;s two shoulder buttons together.</extracomment>
        <translation>Gatillos superiores izquierdo, derecho</translation>
    </message>
    <message>
        <source>Left, right trigger</source>
        <extracomment>The help (F1): the pad&apos;s two triggers together.</extracomment>
        <translation>Gatillo izquierdo, derecho</translation>
    </message>
</context>
<context>
    <name>PropLook</name>
    <message>
        <source>It&apos;s a toilet,  what else can I say?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the toilet (kinds.txt: Toilet).</extracomment>
        <translation>Es un váter,  ¿qué más quieres que te diga?</translation>
    </message>
    <message>
        <source>It&apos;s the haystack you landed in.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the haystack (kinds.txt: Haystack).</extracomment>
        <translation>Es el pajar donde caíste.</translation>
    </message>
    <message>
        <source>This gnome&apos;s red.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the red garden gnome (kinds.txt: GnomeRed).</extracomment>
        <translation>Este gnomo es rojo.</translation>
    </message>
    <message>
        <source>This gnome&apos;s yellow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the yellow garden gnome (kinds.txt: GnomeYellow).</extracomment>
        <translation>Este gnomo es amarillo.</translation>
    </message>
    <message>
        <source>This gnome&apos;s green.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the green garden gnome (kinds.txt: GnomeGreen).</extracomment>
        <translation>Este gnomo es verde.</translation>
    </message>
    <message>
        <source>This gnome&apos;s cyan.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the cyan garden gnome (kinds.txt: GnomeCyan).</extracomment>
        <translation>Este gnomo es cian.</translation>
    </message>
    <message>
        <source>This gnome&apos;s blue.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the blue garden gnome (kinds.txt: GnomeBlue).</extracomment>
        <translation>Este gnomo es azul.</translation>
    </message>
    <message>
        <source>This gnome&apos;s magenta.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the magenta garden gnome (kinds.txt: GnomeMagenta).</extracomment>
        <translation>Este gnomo es magenta.</translation>
    </message>
    <message>
        <source>I think it&apos;s a fridge.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the fridge (kinds.txt: Fridge).</extracomment>
        <translation>Creo que es una nevera.</translation>
    </message>
    <message>
        <source>I think it&apos;s a scarecrow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the Scarecrow (kinds.txt: Scarecrow).</extracomment>
        <translation>Creo que es un espantapájaros.</translation>
    </message>
    <message>
        <source>I think it&apos;s a man of tin.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the Tinman (kinds.txt: Tinman).</extracomment>
        <translation>Creo que es un hombre de hojalata.</translation>
    </message>
    <message>
        <source>A frog.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the frog, the frog (kinds.txt: Frog, FrogFacingAway).</extracomment>
        <translation>Una rana.</translation>
    </message>
    <message>
        <source>A chanting frog.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the chanting frog, the chanting frog (kinds.txt: ChantingFrog, ChantingFrogFacingAway).</extracomment>
        <translation>Una rana cantora.</translation>
    </message>
    <message>
        <source>Strangly I&apos;m not scared.   That&apos;s because I know what it&apos;s going to do to you.   Heh heh heh.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the monster&apos;s head, the monster&apos;s tail (kinds.txt: MonsterHead, MonsterTail).</extracomment>
        <translation>Curiosamente no me da miedo.   Es que sé lo que te va a hacer a ti.   Je, je, je.</translation>
    </message>
    <message>
        <source>There&apos;s an inscription here saying: &apos;&apos;World&apos;s Oldest Chicken&apos;&apos;</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the World&apos;s Oldest Chicken (kinds.txt: Chicken).</extracomment>
        <translation>Aquí hay una inscripción que dice: «Gallina Más Vieja del Mundo»</translation>
    </message>
    <message>
        <source>Which came first,  the chicken or the egg?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the plain egg (kinds.txt: PlainEgg).</extracomment>
        <translation>¿Qué fue primero,  el huevo o la gallina?</translation>
    </message>
    <message>
        <source>It&apos;s empty.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the empty basket (kinds.txt: EmptyBasket).</extracomment>
        <translation>No hay nada.</translation>
    </message>
    <message>
        <source>I wonder what those golden speckles mean.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the basket with the speckled egg (kinds.txt: BasketWithEgg).</extracomment>
        <translation>¿Qué significarán esas motas doradas?</translation>
    </message>
    <message>
        <source>A goose.   And no,  you didn&apos;t kill the chicken.   You can&apos;t kill something that was never alive.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the goose (kinds.txt: Goose).</extracomment>
        <translation>Una oca.   Y no,  no has matado a la gallina.   No se puede matar a algo que nunca estuvo vivo.</translation>
    </message>
    <message>
        <source>A mirror.   It seems to have an electric socket.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the mirror (kinds.txt: Mirror).</extracomment>
        <translation>Un espejo.   Parece que tiene un enchufe.</translation>
    </message>
    <message>
        <source>Brain tank.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the brain tank (kinds.txt: BrainTank).</extracomment>
        <translation>Pecera para cerebros.</translation>
    </message>
    <message>
        <source>The scarecrow&apos;s head is in the braintank.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the brain tank with the scarecrow&apos;s head (kinds.txt: BrainTankWithHead).</extracomment>
        <translation>La cabeza del espantapájaros está en la pecera para cerebros.</translation>
    </message>
    <message>
        <source>The scarecrow is in pieces.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the scarecrow in pieces, the scarecrow in pieces (kinds.txt: ScarecrowInPieces, ScarecrowHeadless).</extracomment>
        <translation>El espantapájaros está hecho pedazos.</translation>
    </message>
    <message>
        <source>An extension cord.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the extension cord (kinds.txt: ExtensionCord).</extracomment>
        <translation>Un alargador.</translation>
    </message>
    <message>
        <source>Mmm,  shiny, frog idol.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the frogs&apos; idol (kinds.txt: Idol).</extracomment>
        <translation>Mmm,  ídolo de rana brillante...</translation>
    </message>
    <message>
        <source>Oh dear,  who stole the idol?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the empty idol stand (kinds.txt: EmptyStand).</extracomment>
        <translation>Vaya,  ¿quién ha robado el ídolo?</translation>
    </message>
    <message>
        <source>How long has that funnel been on his head?.</source>
        <extracomment>The Tinman says this in the two-line talk box when the player looks at the Tinman (kinds.txt: TinmanWithoutFunnel).</extracomment>
        <translation>¿Cuánto tiempo lleva ese embudo en la cabeza?</translation>
    </message>
    <message>
        <source>It&apos;s a sauna oven.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the sauna oven (kinds.txt: SaunaOven).</extracomment>
        <translation>Es un horno de sauna.</translation>
    </message>
    <message>
        <source>It&apos;s a sauna oven.   Now with a funnel sticking out of it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the sauna oven (kinds.txt: SaunaOvenWithFunnel).</extracomment>
        <translation>Es un horno de sauna.   Ahora con un embudo asomando.</translation>
    </message>
    <message>
        <source>It&apos;s an egg with golden speckles.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the speckled egg (kinds.txt: SpeckledEgg).</extracomment>
        <translation>Es un huevo con motas doradas.</translation>
    </message>
    <message>
        <source>It&apos;s the fridge&apos;s light.   I just can&apos;t be bothered animating it yet.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the the fridge&apos;s light (kinds.txt: FridgeLight).</extracomment>
        <translation>Es la luz de la nevera.   Todavía no me apetece animarla.</translation>
    </message>
    <message>
        <source>It didn&apos;t grow overnight,  but it did grow.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the beanstalk (kinds.txt: Beanstalk).</extracomment>
        <translation>No creció en una noche,  pero crecer, creció.</translation>
    </message>
    <message>
        <source>It&apos;s a leprechaun.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the leprechaun (kinds.txt: Leprechaun).</extracomment>
        <translation>Es un duende.</translation>
    </message>
    <message>
        <source>It looks like a first aid box or something.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the first-aid box (kinds.txt: FirstAidBox).</extracomment>
        <translation>Parece un botiquín o algo así.</translation>
    </message>
    <message>
        <source>It&apos;s the toilet,  but with a porthole in it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the toilet with a porthole (kinds.txt: ToiletWithPorthole).</extracomment>
        <translation>Es el váter,  pero con un ojo de buey dentro.</translation>
    </message>
    <message>
        <source>A monkey on a bike,  how original.   That was sarcasm,  by the way.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player looks at the monkey on a bike, the hose, the monkey on a bike (kinds.txt: MonkeyPedalling, Hose, MonkeyWithoutChain).</extracomment>
        <translation>Un mono en bici,  qué original.   Era sarcasmo,  por cierto.</translation>
    </message>
</context>
<context>
    <name>PropTake</name>
    <message>
        <source>Even if you could pick it up,  it wouldn&apos;t fit in your pocket.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the toilet (kinds.txt: Toilet).</extracomment>
        <translation>Aunque pudieras levantarlo,  no te cabría en el bolsillo.</translation>
    </message>
    <message>
        <source>You don&apos;t need it.   And I doubt there are any more needles in there.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the haystack (kinds.txt: Haystack).</extracomment>
        <translation>No lo necesitas.   Y dudo que queden más agujas ahí dentro.</translation>
    </message>
    <message>
        <source>They&apos;re all too heavy to hold.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the red garden gnome, the yellow garden gnome, the green garden gnome, the cyan garden gnome, the blue garden gnome, the magenta garden gnome (kinds.txt: GnomeRed, GnomeYellow, GnomeGreen, GnomeCyan, GnomeBlue, GnomeMagenta).</extracomment>
        <translation>Todos pesan demasiado para llevarlos encima.</translation>
    </message>
    <message>
        <source>I can think of more useful things to do with a fridge than carry it around.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the fridge (kinds.txt: Fridge).</extracomment>
        <translation>Se me ocurren cosas más útiles que hacer con una nevera que llevarla a cuestas.</translation>
    </message>
    <message>
        <source>I&apos;m not leaving.</source>
        <extracomment>The Scarecrow says this in the two-line talk box when the player tries to take the Scarecrow (kinds.txt: Scarecrow).</extracomment>
        <translation>Yo no me voy.</translation>
    </message>
    <message>
        <source>I want to stay here.</source>
        <extracomment>The Tinman says this in the two-line talk box when the player tries to take the Tinman, the Tinman (kinds.txt: Tinman, TinmanWithoutFunnel).</extracomment>
        <translation>Quiero quedarme aquí.</translation>
    </message>
    <message>
        <source>I don&apos;t think you should bother it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the frog, the chanting frog, the frog, the chanting frog (kinds.txt: Frog, ChantingFrog, FrogFacingAway, ChantingFrogFacingAway).</extracomment>
        <translation>Yo que tú no le daría la lata.</translation>
    </message>
    <message>
        <source>He&apos;d look great by your front door,  wouldn&apos;t he?   How &apos;bout NO.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the monster&apos;s head, the monster&apos;s tail (kinds.txt: MonsterHead, MonsterTail).</extracomment>
        <translation>Quedaría genial en la puerta de tu casa,  ¿verdad?   Pues va a ser que NO.</translation>
    </message>
    <message>
        <source>You don&apos;t need it.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the World&apos;s Oldest Chicken (kinds.txt: Chicken).</extracomment>
        <translation>No la necesitas.</translation>
    </message>
    <message>
        <source>That would ruin the game.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the empty basket (kinds.txt: EmptyBasket).</extracomment>
        <translation>Eso arruinaría el juego.</translation>
    </message>
    <message>
        <source>Put it in,  take it out again,  put it in again...   How productive.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the basket with the speckled egg (kinds.txt: BasketWithEgg).</extracomment>
        <translation>Lo pones,  lo quitas,  lo vuelves a poner...   Qué productivo.</translation>
    </message>
    <message>
        <source>You can&apos;t take that.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the mirror, the brain tank, the brain tank with the scarecrow&apos;s head, the sauna oven, the sauna oven, the the fridge&apos;s light, the beanstalk (kinds.txt: Mirror, BrainTank, BrainTankWithHead, SaunaOven, SaunaOvenWithFunnel, FridgeLight, Beanstalk).</extracomment>
        <translation>Eso no se puede recoger.</translation>
    </message>
    <message>
        <source>You don&apos;t need it,  it&apos;s right where it&apos;s meant to be.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the extension cord (kinds.txt: ExtensionCord).</extracomment>
        <translation>No lo necesitas,  está justo donde tiene que estar.</translation>
    </message>
    <message>
        <source>The idol&apos;s gone,  so now you&apos;re after the stand?   How low can you go?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the empty idol stand (kinds.txt: EmptyStand).</extracomment>
        <translation>El ídolo ya no está,  ¿y ahora vas a por el pedestal?   ¿Se puede caer más bajo?</translation>
    </message>
    <message>
        <source>You&apos;ve got his head.   You don&apos;t need the rest of him.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the scarecrow in pieces (kinds.txt: ScarecrowHeadless).</extracomment>
        <translation>Ya tienes su cabeza.   El resto no te hace falta.</translation>
    </message>
    <message>
        <source>Do you honestly think I&apos;d let you do that?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the toilet with a porthole (kinds.txt: ToiletWithPorthole).</extracomment>
        <translation>¿De verdad crees que te dejaría hacer eso?</translation>
    </message>
    <message>
        <source>Monkeys aren&apos;t pets.</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player tries to take the monkey on a bike, the hose, the monkey on a bike (kinds.txt: MonkeyPedalling, Hose, MonkeyWithoutChain).</extracomment>
        <translation>Los monos no son mascotas.</translation>
    </message>
</context>
<context>
    <name>RoomName</name>
    <message>
        <source>The bathroom</source>
        <extracomment>rooms.txt, room Bathroom: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>El baño</translation>
    </message>
    <message>
        <source>The haystack meadow</source>
        <extracomment>rooms.txt, room HaystackMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>El prado del pajar</translation>
    </message>
    <message>
        <source>The gnome garden</source>
        <extracomment>rooms.txt, room GnomeGarden: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>El jardín de los gnomos</translation>
    </message>
    <message>
        <source>The leprechaun&apos;s meadow</source>
        <extracomment>rooms.txt, room LeprechaunMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>El prado del duende</translation>
    </message>
    <message>
        <source>The frog meadow</source>
        <extracomment>rooms.txt, room FrogMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>El prado de las ranas</translation>
    </message>
    <message>
        <source>The front of the house</source>
        <extracomment>rooms.txt, room HouseFront: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>La fachada de la casa</translation>
    </message>
    <message>
        <source>The kitchen</source>
        <extracomment>rooms.txt, room Kitchen: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>La cocina</translation>
    </message>
    <message>
        <source>The mirror room</source>
        <extracomment>rooms.txt, room MirrorRoom: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>La sala del espejo</translation>
    </message>
    <message>
        <source>The first-aid meadow</source>
        <extracomment>rooms.txt, room FirstAidMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>El prado del botiquín</translation>
    </message>
    <message>
        <source>The nest meadow</source>
        <extracomment>rooms.txt, room NestMeadow: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>El prado del nido</translation>
    </message>
    <message>
        <source>The sauna hut</source>
        <extracomment>rooms.txt, room SaunaHut: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>La caseta de la sauna</translation>
    </message>
    <message>
        <source>The pump swamp</source>
        <extracomment>rooms.txt, room PumpSwamp: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>La ciénaga de la bomba</translation>
    </message>
    <message>
        <source>The road swamp</source>
        <extracomment>rooms.txt, room RoadSwamp: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>La ciénaga del camino</translation>
    </message>
    <message>
        <source>The back of the house</source>
        <extracomment>rooms.txt, room HouseBack: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>La trasera de la casa</translation>
    </message>
    <message>
        <source>The road&apos;s end</source>
        <extracomment>rooms.txt, room RoadEnd: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>El final del camino</translation>
    </message>
    <message>
        <source>Inside the fridge</source>
        <extracomment>rooms.txt, room Fridge: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Dentro de la nevera</translation>
    </message>
    <message>
        <source>Inside the sauna</source>
        <extracomment>rooms.txt, room Sauna: the room as the player says where they stand: beside a save in the load dialog, and to a screen reader when the room shows and as the name of the way out that leads there.</extracomment>
        <translation>Dentro de la sauna</translation>
    </message>
</context>
<context>
    <name>RoomStay</name>
    <message>
        <source>Shouldn&apos;t you try to help Scarecrow?</source>
        <extracomment>Pelwin, the narrator, says this in the two-line talk box when the player takes the way out down and to the right of &quot;The road&apos;s end&quot; while the story holds them back (rooms.txt: RoadEnd).</extracomment>
        <translation>¿No deberías intentar ayudar al Espantapájaros?</translation>
    </message>
</context>
<context>
    <name>SaveMessages</name>
    <message>
        <source>A game without a player&apos;s name has no file to be saved in.</source>
        <extracomment>Why a game was not saved, in a message box.</extracomment>
        <translation>Una partida sin nombre no tiene archivo donde guardarse.</translation>
    </message>
    <message>
        <source>Your name is too long to be the name of a save file: a file name holds %1 bytes, and yours needs %2.</source>
        <extracomment>Why a game was not saved, in a message box. %1 is the most bytes a file name holds (255), %2 the bytes the player&apos;s name needs.</extracomment>
        <translation>Tu nombre es demasiado largo para nombrar un archivo de partida: un nombre de archivo admite %1 bytes, y el tuyo necesita %2.</translation>
    </message>
    <message>
        <source>%1 is not a save file.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name.</extracomment>
        <translation>%1 no es un archivo de partida.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 has no player&apos;s name.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name.</extracomment>
        <translation>%1 no tiene ningún nombre.</translation>
    </message>
    <message>
        <source>Saves are kept in your home folder, and the game was started without one (HOME is not set to a folder).</source>
        <extracomment>Why a game was not saved. HOME is the name of a setting and stays as it is.</extracomment>
        <translation>Las partidas se guardan en tu carpeta personal, y el juego se inició sin ella (HOME no indica ninguna carpeta).</translation>
    </message>
    <message>
        <source>The folder for saves, %1, cannot be made.</source>
        <extracomment>Why a game was not saved. %1 is a folder.</extracomment>
        <translation>No se puede crear la carpeta de partidas, %1.</translation>
    </message>
    <message>
        <source>%1 is in the way of the save: it is not a save file.</source>
        <extracomment>Why a game was not saved. %1 is a file.</extracomment>
        <translation>%1 ocupa el sitio de la partida: no es un archivo de partida.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>Why a game was not saved. %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <extracomment>Why a game was not saved. %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>%1 is saved, but the disk failed as it recorded the save in its folder: %2.
The save is there now; a power cut could still lose it.</source>
        <extracomment>Why a save may not last, in a message box. %1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 está guardado, pero el disco falló al anotar la partida en su carpeta: %2.
La partida ya está ahí; un apagón aún podría perderla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a save file.</source>
        <extracomment>Why a save was not loaded. %1 is what was given as a file&apos;s name.</extracomment>
        <translation>«%1» no es el nombre de un archivo de partida.</translation>
    </message>
    <message>
        <source>%1 is not named as the game names its saves.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name.</extracomment>
        <translation>%1 no tiene el nombre que el juego da a sus partidas.</translation>
    </message>
    <message>
        <source>%1 is not named as the game names its saves: %2&apos;s save is called %3.</source>
        <extracomment>Why a save was not loaded. %1 is a file&apos;s name, %2 a player&apos;s name, %3 the file name the game gives that player&apos;s save.</extracomment>
        <translation>%1 no tiene el nombre que el juego da a sus partidas: la partida de %2 se llama %3.</translation>
    </message>
    <message>
        <source>There is only one Save Game File for each player.   This will overwrite any Save File with the same player name.
<byte value="xd"/>Continue with save?</source>
        <extracomment>The Save Game button&apos;s question, in a message box with Yes and No; the line break stays.</extracomment>
        <translation>Solo hay un archivo de partida por persona.   Esto sobrescribirá cualquier partida guardada con el mismo nombre.
<byte value="xd"/>¿Guardar igualmente?</translation>
    </message>
    <message>
        <source>Save?</source>
        <extracomment>The title of that message box.
----------
A message box with Yes and No, after the player said Yes to quit.</extracomment>
        <translation>¿Guardar?</translation>
    </message>
    <message>
        <source>%1 cannot be loaded.
%2</source>
        <extracomment>A message box of the load dialog. %1 is a file&apos;s name, %2 why it was not loaded (a sentence of its own).</extracomment>
        <translation>No se puede cargar %1.
%2</translation>
    </message>
    <message>
        <source>Not Loaded</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>No se ha cargado</translation>
    </message>
    <message>
        <source>Saved, Not Yet Safe</source>
        <extracomment>The title of a message box: the game is saved, but the disk failed as it kept it.</extracomment>
        <translation>Guardada, aún no a salvo</translation>
    </message>
    <message>
        <source>%1
Your game has not been saved.</source>
        <extracomment>A message box. %1 is why the game was not saved (a sentence of its own).</extracomment>
        <translation>%1
Tu partida no se ha guardado.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>No se ha guardado</translation>
    </message>
    <message>
        <source>Quit?</source>
        <extracomment>A message box with Yes and No, when the player quits.</extracomment>
        <translation>¿Salir?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Quitting</source>
        <extracomment>The title of that message box.</extracomment>
        <translation>Saliendo</translation>
    </message>
</context>
<context>
    <name>SoundCaption</name>
    <message>
        <source>[a cheeky little fanfare]</source>
        <extracomment>sounds.txt, sound solved: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[una pequeña fanfarria pícara]</translation>
    </message>
    <message>
        <source>[the door creaks open]</source>
        <extracomment>sounds.txt, sound door-opens: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[la puerta se abre con un crujido]</translation>
    </message>
    <message>
        <source>[the toilet flushes with a roar]</source>
        <extracomment>sounds.txt, sound toilet-flush: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[la cisterna ruge]</translation>
    </message>
    <message>
        <source>[whoosh!]</source>
        <extracomment>sounds.txt, sound porthole-whoosh: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[¡fiuuu!]</translation>
    </message>
    <message>
        <source>[the garden gnomes chime together]</source>
        <extracomment>sounds.txt, sound gnome-code-solved: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[los gnomos de jardín tintinean a la vez]</translation>
    </message>
    <message>
        <source>[a soft, shimmering hum]</source>
        <extracomment>sounds.txt, sound magic-gift: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[un zumbido suave y reluciente]</translation>
    </message>
    <message>
        <source>[the leprechaun hops about, jingling]</source>
        <extracomment>sounds.txt, sound leprechaun-hop: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[el duende brinca, tintineando]</translation>
    </message>
    <message>
        <source>[the fridge door swings open]</source>
        <extracomment>sounds.txt, sound fridge-opens: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[la puerta de la nevera se abre]</translation>
    </message>
    <message>
        <source>[a wet, monstrous gulp]</source>
        <extracomment>sounds.txt, sound monster-gulp: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[un trago húmedo y monstruoso]</translation>
    </message>
    <message>
        <source>[the oven roars into flame]</source>
        <extracomment>sounds.txt, sound oven-lights: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[el horno se enciende con un rugido]</translation>
    </message>
    <message>
        <source>[the hot stones hiss and the ground rumbles]</source>
        <extracomment>sounds.txt, sound sauna-hiss: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[las piedras calientes sisean y el suelo retumba]</translation>
    </message>
    <message>
        <source>[the beanstalk creaks and shoots upwards]</source>
        <extracomment>sounds.txt, sound beanstalk-grows: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[la planta de judías cruje y se dispara hacia arriba]</translation>
    </message>
    <message>
        <source>[the goose honks]</source>
        <extracomment>sounds.txt, sound goose-honk: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[la oca grazna]</translation>
    </message>
    <message>
        <source>[plop! something golden drops]</source>
        <extracomment>sounds.txt, sound golden-egg: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[¡plof! cae algo dorado]</translation>
    </message>
    <message>
        <source>[the pump gurgles into life]</source>
        <extracomment>sounds.txt, sound pump-gurgle: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[la bomba vuelve a la vida con un gorgoteo]</translation>
    </message>
    <message>
        <source>[the brain tank bubbles]</source>
        <extracomment>sounds.txt, sound tank-bubbles: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[la pecera para cerebros burbujea]</translation>
    </message>
    <message>
        <source>[the frogs croak in chorus]</source>
        <extracomment>sounds.txt, sound frogs-croak: a sound told in words, for a player who cannot hear it. Shown in the talk box&apos;s style while captions are on, said to a screen reader, and kept in the conversation log. In square brackets, short, like a film&apos;s subtitle for a sound.</extracomment>
        <translation>[las ranas croan a coro]</translation>
    </message>
</context>
<context>
    <name>Speakers</name>
    <message>
        <source>Scarecrow</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Espantapájaros</translation>
    </message>
    <message>
        <source>Tinman</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Hombre de Hojalata</translation>
    </message>
    <message>
        <source>Fridge Monkey</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Mono de la nevera</translation>
    </message>
    <message>
        <source>Pump Monkey</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Mono de la bomba</translation>
    </message>
    <message>
        <source>Leprechaun</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Duende</translation>
    </message>
    <message>
        <source>Frog #1</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Rana n.º 1</translation>
    </message>
    <message>
        <source>Frog #2</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Rana n.º 2</translation>
    </message>
    <message>
        <source>Mystical Whisper</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Susurro místico</translation>
    </message>
    <message>
        <source>World&apos;s Oldest Chicken</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Gallina Más Vieja del Mundo</translation>
    </message>
    <message>
        <source>Goose</source>
        <extracomment>A speaker&apos;s name, shown beside their lines in the talk box and the conversation log.</extracomment>
        <translation>Oca</translation>
    </message>
</context>
<context>
    <name>StorySoFar</name>
    <message>
        <source>You fell down your own toilet,  and a haystack found you a needle.</source>
        <extracomment>The story so far, told by Pelwin to the player in the past tense, a line a step, oldest first. The player fell down their toilet into a haystack, and found a needle in it.</extracomment>
        <translation>Te caíste por tu propio váter,  y un pajar te encontró una aguja.</translation>
    </message>
    <message>
        <source>A first-aid box gave you matches,  a thermometer and a banana.</source>
        <extracomment>The story so far: what the first-aid box held.</extracomment>
        <translation>Un botiquín te dio cerillas,  un termómetro y un plátano.</translation>
    </message>
    <message>
        <source>A monkey in a fridge swapped his bike chain for your banana.</source>
        <extracomment>The story so far: the banana given to the fridge monkey.</extracomment>
        <translation>Un mono en una nevera cambió su cadena de bici por tu plátano.</translation>
    </message>
    <message>
        <source>Your banana became a bike chain,  and the chain a rainbow road.</source>
        <extracomment>The story so far, in place of the line before once the bike chain is on the pump monkey&apos;s bike: his pedalling pumps water into the swamp, and a rainbow road appears across it.</extracomment>
        <translation>Tu plátano se volvió cadena de bici,  y la cadena,  un camino de arcoíris.</translation>
    </message>
    <message>
        <source>The Scarecrow got the frogs&apos; idol,  and the frogs got the Scarecrow.</source>
        <extracomment>The story so far: the Scarecrow got the idol, and the frogs tore him to pieces for it.</extracomment>
        <translation>El Espantapájaros se llevó el ídolo de las ranas,  y las ranas se llevaron al Espantapájaros.</translation>
    </message>
    <message>
        <source>The Scarecrow&apos;s head,  wired to a mirror,  told you the gnomes&apos; code.</source>
        <extracomment>The story so far, in place of the line before once the head in its tank has spoken through the mirror.</extracomment>
        <translation>La cabeza del Espantapájaros,  conectada a un espejo,  te dijo el código de los gnomos.</translation>
    </message>
    <message>
        <source>The gnomes&apos; spirit gave you an invisibility cloak,  curse and all.</source>
        <extracomment>The story so far: the garden gnomes&apos; spirit gave the invisibility cloak, with a curse.</extracomment>
        <translation>El espíritu de los gnomos te dio una capa de invisibilidad,  con maldición incluida.</translation>
    </message>
    <message>
        <source>A thermometer made the kitchen monster cough up its heart.</source>
        <extracomment>The story so far: the thermometer used on the kitchen monster.</extracomment>
        <translation>Un termómetro hizo que el monstruo de la cocina escupiera su corazón.</translation>
    </message>
    <message>
        <source>The Tinman took the heart and lent you his funnel.</source>
        <extracomment>The story so far: the heart given to the Tinman, who gave his funnel.</extracomment>
        <translation>El Hombre de Hojalata se quedó el corazón y te prestó su embudo.</translation>
    </message>
    <message>
        <source>You fired up the sauna and flooded the nest meadow.</source>
        <extracomment>The story so far: the sauna lit, the nest meadow below it under water. The next three lines take its place as the story goes on.</extracomment>
        <translation>Encendiste la sauna e inundaste el prado del nido.</translation>
    </message>
    <message>
        <source>You fired up the sauna and flooded the nest meadow,  then let the flood go down again.</source>
        <extracomment>The story so far: the sauna lit, then put out before the egg went in the basket.</extracomment>
        <translation>Encendiste la sauna e inundaste el prado del nido,  y luego dejaste que bajara el agua.</translation>
    </message>
    <message>
        <source>You flooded the nest meadow with sauna steam,  and put the speckled egg from the fridge in the empty basket.</source>
        <extracomment>The story so far: the sauna lit, and the speckled egg (a goose egg) from the fridge put in the basket.</extracomment>
        <translation>Inundaste el prado del nido con el vapor de la sauna,  y pusiste el huevo moteado de la nevera en la cesta vacía.</translation>
    </message>
    <message>
        <source>You flooded the nest meadow with sauna steam,  put the speckled egg from the fridge in the empty basket,  and let the flood go down.</source>
        <extracomment>The story so far: as the line before, and the sauna put out since.</extracomment>
        <translation>Inundaste el prado del nido con el vapor de la sauna,  pusiste el huevo moteado de la nevera en la cesta vacía,  y dejaste que bajara el agua.</translation>
    </message>
    <message>
        <source>The egg hatched a goose,  and the goose laid you a golden egg.</source>
        <extracomment>The story so far: the goose taken, who laid the golden egg.</extracomment>
        <translation>Del huevo salió una oca,  y la oca te puso un huevo de oro.</translation>
    </message>
    <message>
        <source>You caught the leprechaun with the invisibility cloak.</source>
        <extracomment>The story so far: the cloak used on the leprechaun (he was caught, not the player made invisible).</extracomment>
        <translation>Atrapaste al duende con la capa de invisibilidad.</translation>
    </message>
    <message>
        <source>The leprechaun swapped his magic beans for your golden egg.</source>
        <extracomment>The story so far: the golden egg given to the leprechaun.</extracomment>
        <translation>El duende cambió sus judías mágicas por tu huevo de oro.</translation>
    </message>
    <message>
        <source>The beans grew into a beanstalk right out of the haystack.</source>
        <extracomment>The story so far: the beans used on the haystack.</extracomment>
        <translation>De las judías brotó una planta gigante en mitad del pajar.</translation>
    </message>
    <message>
        <source>You climbed the beanstalk and came home through your own toilet.</source>
        <extracomment>The story so far, the last line, in place of the line before at the ending: up the beanstalk and out through the porthole in the player&apos;s own toilet.</extracomment>
        <translation>Trepaste por la planta de judías y volviste a casa por tu propio váter.</translation>
    </message>
</context>
<context>
    <name>TalkActions</name>
    <message>
        <source>You can&apos;t use those together.</source>
        <extracomment>Pelwin, the narrator, to an item used on something it does nothing for.</extracomment>
        <translation>Esas dos cosas no se pueden usar juntas.</translation>
    </message>
    <message>
        <source>You can&apos;t take that.</source>
        <extracomment>Pelwin, the narrator, to Take on the floor or a wall.</extracomment>
        <translation>Eso no se puede recoger.</translation>
    </message>
    <message>
        <source>You can&apos;t interact with that.</source>
        <extracomment>Pelwin, the narrator, to Interact on the floor or a wall.</extracomment>
        <translation>Con eso no se puede hacer nada.</translation>
    </message>
</context>
<context>
    <name>TalkBathroom</name>
    <message>
        <source>Well,  since you&apos;re in here,  you might as well use it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Bueno,  ya que estás aquí,  aprovecha y úsalo.</translation>
    </message>
    <message>
        <source>Hang on,  there&apos;s something funny about this toilet.</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Un momento,  este váter tiene algo raro.</translation>
    </message>
    <message>
        <source>Well %1,  it seems to be a porthole to a parallel universe.</source>
        <extracomment>Pelwin, the narrator. %1 is the player&apos;s name. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Pues,  %1,  parece un ojo de buey que da a un universo paralelo.</translation>
    </message>
    <message>
        <source>In my own toilet?   I don&apos;t believe it.</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>¿En mi propio váter?   No me lo creo.</translation>
    </message>
    <message>
        <source>Apparently.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Eso parece.</translation>
    </message>
    <message>
        <source>So what am I meant to do about it?</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>¿Y qué se supone que tengo que hacer?</translation>
    </message>
    <message>
        <source>Jump in!</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>¡Tírate!</translation>
    </message>
    <message>
        <source>Don&apos;t push me,  please don&apos;t pu...   Aaaaaaargh!</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>No me empujes,  por favor no me empu...   ¡Aaaaaaaah!</translation>
    </message>
    <message>
        <source>Mwahahahahaha!</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>¡Muajajajajaja!</translation>
    </message>
    <message>
        <source>Lucky you landed in that haystack, %1.</source>
        <extracomment>Pelwin, the narrator. %1 is the player&apos;s name. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Qué suerte caer en ese pajar, %1.</translation>
    </message>
    <message>
        <source>Hmm,  your bottom seems to have found a needle.   Here,  let me get it for you.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Vaya,  tu trasero parece haber encontrado una aguja.   Espera,  que te la saco.</translation>
    </message>
    <message>
        <source>Ouch!</source>
        <extracomment>The player. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>¡Ay!</translation>
    </message>
    <message>
        <source>There you go,  one needle.   It might come in handy.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToToilet in bathroom.story)</extracomment>
        <translation>Ahí tienes,  una aguja.   Puede que te venga bien.</translation>
    </message>
    <message>
        <source>You&apos;ve already got the needle.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToHaystack in bathroom.story)</extracomment>
        <translation>Ya tienes la aguja.</translation>
    </message>
    <message>
        <source>Good thinking.   Grow a beanstalk,  climb it,  and back up through the porthole you go.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnHaystack in bathroom.story)</extracomment>
        <translation>Bien pensado.   Planta unas judías,  trepa,  y de vuelta por el ojo de buey.</translation>
    </message>
    <message>
        <source>Not until you&apos;ve read &apos;&apos;One Hundred And One Things Not To Do To An Interdimensional Porthole In Your Toilet&apos;&apos;.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnPortholeToilet in bathroom.story)</extracomment>
        <translation>No hasta que hayas leído «Ciento una cosas que no hay que hacerle a un ojo de buey interdimensional en tu váter».</translation>
    </message>
    <message>
        <source>You can&apos;t use it.   Try using TAKE on it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToFirstAidBox in bathroom.story)</extracomment>
        <translation>No lo puedes usar.   Prueba con RECOGER.</translation>
    </message>
    <message>
        <source>You can&apos;t use anything on it.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnFirstAidBox in bathroom.story)</extracomment>
        <translation>No puedes usar nada con eso.</translation>
    </message>
    <message>
        <source>Well,  I can&apos;t think of anything dramatic to say,  other than...</source>
        <extracomment>Pelwin, the narrator. (scene TalkToBeanstalk in bathroom.story)</extracomment>
        <translation>Bueno,  no se me ocurre nada dramático que decir,  salvo...</translation>
    </message>
    <message>
        <source>You completed &quot;Pelwin Maskel&apos;s BRAMBLECAP  -  Episode I: Copperknot&quot; !!!</source>
        <extracomment>Pelwin, the narrator. (scene TalkToBeanstalk in bathroom.story)</extracomment>
        <translation>¡¡¡Has completado «BRAMBLECAP de Pelwin Maskel  -  Episodio I: Copperknot»!!!</translation>
    </message>
</context>
<context>
    <name>TalkFrogs</name>
    <message>
        <source>I don&apos;t think you should bother it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToFrog in frogs.story)</extracomment>
        <translation>Yo que tú no le daría la lata.</translation>
    </message>
    <message>
        <source>Don&apos;t rush into a new religion just because everyone else is doing it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToIdol in frogs.story)</extracomment>
        <translation>No te apuntes a una religión nueva solo porque se apunte todo el mundo.</translation>
    </message>
    <message>
        <source>What are you going to do?   Sit on it?</source>
        <extracomment>Pelwin, the narrator. (scene TalkToEmptyStand in frogs.story)</extracomment>
        <translation>¿Qué vas a hacer?   ¿Sentarte encima?</translation>
    </message>
</context>
<context>
    <name>TalkGnomes</name>
    <message>
        <source>Red</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code told by the Scarecrow (and quoted in the hint book) as six colours joined by commas; the first of the six is given its capital by the game, so write the word as it stands in the middle of a sentence (&quot;rouge&quot;, but German &quot;Rot&quot;).</extracomment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>cian</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>azul</translation>
    </message>
    <message>
        <source>Magenta</source>
        <extracomment>A garden gnome&apos;s colour, a word of the secret code.</extracomment>
        <translation>magenta</translation>
    </message>
    <message>
        <source>I have a strange feeling that did something.</source>
        <extracomment>The player. (scene StrangeFeeling in gnomes.story)</extracomment>
        <translation>Tengo la extraña sensación de que eso ha hecho algo.</translation>
    </message>
    <message>
        <source>It did,  but it isn&apos;t significant yet.</source>
        <extracomment>Pelwin, the narrator. (scene StrangeFeeling in gnomes.story)</extracomment>
        <translation>Sí,  pero todavía no importa.</translation>
    </message>
    <message>
        <source>You hear a mystical whisper in your mind.</source>
        <extracomment>Pelwin, the narrator, on the upper line. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Oyes un susurro místico en tu mente.</translation>
    </message>
    <message>
        <source>%1,  I am the spirit of the garden gnomes.</source>
        <extracomment>The Mystical Whisper, the spirit of the garden gnomes. %1 is the player&apos;s name. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>%1,  soy el espíritu de los gnomos de jardín.</translation>
    </message>
    <message>
        <source>Um...   What do you want?</source>
        <extracomment>The player, to the spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Eh...   ¿Qué quieres?</translation>
    </message>
    <message>
        <source>I present a gift to any traveller with a true heart.</source>
        <extracomment>The spirit of the garden gnomes, grand and mysterious, to the player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Ofrezco un regalo a toda alma viajera de corazón sincero.</translation>
    </message>
    <message>
        <source>Does that mean me?</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>¿Eso va por mí?</translation>
    </message>
    <message>
        <source>It does.   I shall give you a gift.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Así es.   Te daré un regalo.</translation>
    </message>
    <message>
        <source>Gee,  thanks!</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>¡Anda,  gracias!</translation>
    </message>
    <message>
        <source>But heed me.   Every gift of mine carries a dormant curse.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Pero escúchame.   Cada regalo mío lleva una maldición dormida.</translation>
    </message>
    <message>
        <source>There&apos;s always a catch.</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Siempre hay trampa.</translation>
    </message>
    <message>
        <source>Stop talking and listen.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Deja de hablar y escucha.</translation>
    </message>
    <message>
        <source>Alright,  alright.</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Vale,  vale.</translation>
    </message>
    <message>
        <source>Whoever is ever untrue to someone shall be imprisoned somewhere.</source>
        <extracomment>The spirit of the garden gnomes: the curse. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Quien alguna vez traicione a alguien acabará entre rejas,  en algún lugar.</translation>
    </message>
    <message>
        <source>Where?</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>¿Dónde?</translation>
    </message>
    <message>
        <source>The enchanted gift shall decide that when the time comes.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>El regalo encantado lo decidirá llegado el momento.</translation>
    </message>
    <message>
        <source>And if I don&apos;t have the gift any more?</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>¿Y si ya no tengo el regalo?</translation>
    </message>
    <message>
        <source>The magic still marks you.   Then you will merely have very,  very bad luck.</source>
        <extracomment>The spirit of the garden gnomes. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>La magia te sigue marcando.   Entonces solo tendrás muy,  muy mala suerte.</translation>
    </message>
    <message>
        <source>Fine,  whatever.   A free gift is a free gift.</source>
        <extracomment>The player. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Vale,  lo que sea.   Regalo es regalo.</translation>
    </message>
    <message>
        <source>You now have your gift.   An invisibility cloak.</source>
        <extracomment>The spirit of the garden gnomes: the gift is the cloak. (scene CheckGnomeCode in gnomes.story)</extracomment>
        <translation>Ya tienes tu regalo.   Una capa de invisibilidad.</translation>
    </message>
    <message>
        <source>Hello Mirror.   Is there anyone in there?</source>
        <extracomment>The player, to the mirror. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Hola,  espejo.   ¿Hay alguien ahí dentro?</translation>
    </message>
    <message>
        <source>Oh, hello %1.   Those frogs sure gave me a beating hey?</source>
        <extracomment>The Scarecrow, speaking through the mirror. %1 is the player&apos;s name. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Ah, hola, %1.   Menuda paliza me dieron esas ranas,  ¿eh?</translation>
    </message>
    <message>
        <source>So,  are you going to tell me that thing now?</source>
        <extracomment>The player. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Bueno,  ¿me vas a contar ya aquello?</translation>
    </message>
    <message>
        <source>Well,  you did what I asked.   You might want to write this down.</source>
        <extracomment>The Scarecrow. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Bueno,  hiciste lo que te pedí.   Quizá quieras apuntarlo.</translation>
    </message>
    <message>
        <source>Thanks,  Scarecrow.</source>
        <extracomment>The player. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>Gracias,  Espantapájaros.</translation>
    </message>
    <message>
        <source>Oh no,  the pleasure&apos;s all yours.</source>
        <extracomment>The Scarecrow. (scene TalkToMirror in gnomes.story)</extracomment>
        <translation>No,  no,  el placer es todo tuyo.</translation>
    </message>
    <message>
        <source>You plug the extension cord into the mirror and braintank.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMirror in gnomes.story, scene UseOnBrainTank in gnomes.story)</extracomment>
        <translation>Enchufas el alargador al espejo y a la pecera para cerebros.</translation>
    </message>
    <message>
        <source>You toss the scarecrow&apos;s brain into the braintank.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnBrainTank in gnomes.story)</extracomment>
        <translation>Echas el cerebro del espantapájaros a la pecera para cerebros.</translation>
    </message>
    <message>
        <source>What good&apos;s a brain tank without a brain.</source>
        <extracomment>Pelwin, the narrator: the brain tank is empty. (scene TalkToBrainTank in gnomes.story)</extracomment>
        <translation>¿De qué sirve una pecera para cerebros sin cerebro?</translation>
    </message>
    <message>
        <source>He can&apos;t talk to you.   He&apos;s got no lungs.</source>
        <extracomment>Pelwin, the narrator: the Scarecrow&apos;s head is in the brain tank. (scene TalkToBrainTankWithHead in gnomes.story)</extracomment>
        <translation>No puede hablarte.   No tiene pulmones.</translation>
    </message>
</context>
<context>
    <name>TalkKitchen</name>
    <message>
        <source>I can&apos;t be bothered to animate it.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToFridgeLight in kitchen.story)</extracomment>
        <translation>No me apetece animarla.</translation>
    </message>
    <message>
        <source>I&apos;m not touching that thing.</source>
        <extracomment>The player. (scene TalkToMonster in kitchen.story)</extracomment>
        <translation>Yo eso no lo toco.</translation>
    </message>
    <message>
        <source>You might have to.   But with what?</source>
        <extracomment>Pelwin, the narrator. (scene TalkToMonster in kitchen.story)</extracomment>
        <translation>Puede que tengas que hacerlo.   Pero ¿con qué?</translation>
    </message>
    <message>
        <source>You&apos;ve already done that.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>Eso ya lo has hecho.</translation>
    </message>
    <message>
        <source>Am I really meant to use a rectal thermometer on this?</source>
        <extracomment>The player. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>¿De verdad tengo que usar un termómetro rectal con esto?</translation>
    </message>
    <message>
        <source>To NOT tell the truth... No.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>Para NO serte sincero... No.</translation>
    </message>
    <message>
        <source>Eeeew!   What&apos;s that?</source>
        <extracomment>The player. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>¡Puaj!   ¿Qué es eso?</translation>
    </message>
    <message>
        <source>For some weird reason its heart popped out.   You&apos;d better take it.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnMonster in kitchen.story)</extracomment>
        <translation>Por algún motivo raro se le ha salido el corazón.   Mejor recógelo.</translation>
    </message>
</context>
<context>
    <name>TalkLeprechaun</name>
    <message>
        <source>He&apos;s too quick for you.</source>
        <extracomment>Pelwin, the narrator: the Leprechaun hops away. (scene TalkToLeprechaun in leprechaun.story, scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Es demasiado rápido para ti.</translation>
    </message>
    <message>
        <source>Don&apos;t hurt me!   I&apos;ve no gold.   I kept it at the end of the rainbow,  and it went away with the water.</source>
        <extracomment>The Leprechaun, caught, sly, on the upper line. (scene TalkToLeprechaun in leprechaun.story)</extracomment>
        <translation>¡No me hagas daño!   No tengo oro.   Lo guardaba al final del arcoíris,  y se fue con el agua.</translation>
    </message>
    <message>
        <source>Gold!   Lovely,  lovely gold!   Here,  have some of my magic beans for it.</source>
        <extracomment>The Leprechaun, given the golden egg, on the upper line. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>¡Oro!   ¡Precioso,  precioso oro!   Toma,  a cambio te doy unas judías mágicas.</translation>
    </message>
    <message>
        <source>You&apos;ve already caught me,  silly.</source>
        <extracomment>The Leprechaun, on the upper line, to the player in the invisibility cloak. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Ya me has atrapado,  cabeza de chorlito.</translation>
    </message>
    <message>
        <source>Unhand me.   Ooh I&apos;ve been caught.</source>
        <extracomment>The Leprechaun, caught by the player in the invisibility cloak, on the upper line. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Suéltame.   Ay,  me han pillado.</translation>
    </message>
    <message>
        <source>You can&apos;t use those together,  and besides,  he&apos;s too quick for you.</source>
        <extracomment>Pelwin, the narrator: the player used an item on the Leprechaun, who hops away. (scene UseOnLeprechaun in leprechaun.story)</extracomment>
        <translation>Esas dos cosas no se pueden usar juntas,  y además,  es demasiado rápido para ti.</translation>
    </message>
</context>
<context>
    <name>TalkMonkeys</name>
    <message>
        <source>Thanks again for the banana.</source>
        <extracomment>The Fridge Monkey, on the upper line. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Gracias otra vez por el plátano.</translation>
    </message>
    <message>
        <source>It was no trouble.</source>
        <extracomment>The player, on the lower line. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>No fue nada.</translation>
    </message>
    <message>
        <source>Hello monkey,  I&apos;m %1.</source>
        <extracomment>The player, to either monkey. %1 is the player&apos;s name. (scene FridgeMonkey in monkeys.story, scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Hola,  mono,  soy %1.</translation>
    </message>
    <message>
        <source>Someone to talk to at last!   Nobody&apos;s been by since Dr Frank&apos;n&apos;George disappeared.</source>
        <extracomment>The Fridge Monkey. Dr Frank&apos;n&apos;George is a two-headed doctor, the house&apos;s owner. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>¡Por fin alguien con quien hablar!   No ha pasado nadie desde que desapareció el Dr. Frank&apos;n&apos;George.</translation>
    </message>
    <message>
        <source>Frank&apos;n&apos;George?   That&apos;s an odd name.</source>
        <extracomment>The player. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>¿Frank&apos;n&apos;George?   Qué nombre más raro.</translation>
    </message>
    <message>
        <source>It&apos;s not one name,  it&apos;s two.   One for each head.</source>
        <extracomment>The Fridge Monkey. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>No es un nombre,  son dos.   Uno por cabeza.</translation>
    </message>
    <message>
        <source>He&apos;s got two heads?   Er...   so what do you do in here?</source>
        <extracomment>The player. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>¿Tiene dos cabezas?   Eh...   ¿y qué haces tú aquí dentro?</translation>
    </message>
    <message>
        <source>I pedal the fridge and its light.   But I&apos;m too hungry to pedal right now.</source>
        <extracomment>The Fridge Monkey. (scene FridgeMonkey in monkeys.story)</extracomment>
        <translation>Pedaleo para dar corriente a la nevera y a su luz.   Pero ahora tengo demasiada hambre para pedalear.</translation>
    </message>
    <message>
        <source>Why aren&apos;t you pedalling?</source>
        <extracomment>The player. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>¿Por qué no pedaleas?</translation>
    </message>
    <message>
        <source>Either Pelwin hasn&apos;t bothered to animate me yet,  or I only have to pedal very,  very slowly.</source>
        <extracomment>The Pump Monkey, not pedalling; Pelwin is the game&apos;s maker and narrator. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>O Pelwin aún no se ha molestado en animarme,  o solo tengo que pedalear muy,  muy despacio.</translation>
    </message>
    <message>
        <source>Well hello there.</source>
        <extracomment>The Pump Monkey. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Vaya,  hola.</translation>
    </message>
    <message>
        <source>What are you doing?</source>
        <extracomment>The player. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>¿Qué haces?</translation>
    </message>
    <message>
        <source>My job is pumping fresh water into the stream.   But someone&apos;s stolen my bike chain.</source>
        <extracomment>The Pump Monkey. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Mi trabajo es bombear agua fresca al arroyo.   Pero alguien me ha robado la cadena de la bici.</translation>
    </message>
    <message>
        <source>I&apos;ll leave you to it,  then.</source>
        <extracomment>The player. (scene PumpMonkey in monkeys.story)</extracomment>
        <translation>Entonces te dejo con lo tuyo.</translation>
    </message>
    <message>
        <source>???</source>
        <extracomment>The Pump Monkey, puzzled. (scene PumpMonkey in monkeys.story, scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>???</translation>
    </message>
    <message>
        <source>Here you go monkey.</source>
        <extracomment>The player, handing either monkey an item. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Toma,  mono.</translation>
    </message>
    <message>
        <source>Thanks!   But I couldn&apos;t take it without giving you something in return.</source>
        <extracomment>Either monkey, given an item. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>¡Gracias!   Pero no puedo aceptarlo sin darte algo a cambio.</translation>
    </message>
    <message>
        <source>Have my spare bike chain,  and the extension cord that used to join my bike to my brother&apos;s.</source>
        <extracomment>The Fridge Monkey, on the upper line. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Quédate mi cadena de bici de repuesto,  y el alargador que unía mi bici con la de mi hermano.</translation>
    </message>
    <message>
        <source>Well,  if you insist.</source>
        <extracomment>The player, on the lower line. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>Bueno,  si insistes.</translation>
    </message>
    <message>
        <source>No,  no,  nothing in return.   It&apos;s...   er...   from your brother.</source>
        <extracomment>The player. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>No,  no,  nada a cambio.   Es...   eh...   de parte de tu hermano.</translation>
    </message>
    <message>
        <source>My brother?   Say hi to him for me.</source>
        <extracomment>The Pump Monkey. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>¿Mi hermano?   Dile hola de mi parte.</translation>
    </message>
    <message>
        <source>&apos;Hi&apos;</source>
        <extracomment>The player passes on the Fridge Monkey&apos;s greeting, word for word. (scene UseOnMonkey in monkeys.story)</extracomment>
        <translation>«Hola»</translation>
    </message>
    <message>
        <source>That&apos;s meant to be a pump.</source>
        <extracomment>Pelwin, the narrator, on the upper line. (scene LookAtPump in monkeys.story)</extracomment>
        <translation>Eso se supone que es una bomba.</translation>
    </message>
    <message>
        <source>Pelwin,  your graphics are so lazy.</source>
        <extracomment>The player, on the lower line, to Pelwin, the game&apos;s maker. (scene LookAtPump in monkeys.story)</extracomment>
        <translation>Pelwin,  qué poco esfuerzo en estos gráficos.</translation>
    </message>
    <message>
        <source>You can&apos;t use it,  only that monkey can.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToPump in monkeys.story)</extracomment>
        <translation>No puedes usarla,  solo ese mono puede.</translation>
    </message>
</context>
<context>
    <name>TalkNest</name>
    <message>
        <source>Hello chicken.</source>
        <extracomment>The player. (scene TalkToChicken in nest.story)</extracomment>
        <translation>Hola,  gallina.</translation>
    </message>
    <message>
        <source>Bacok.</source>
        <extracomment>The World&apos;s Oldest Chicken, clucking. (scene TalkToChicken in nest.story)</extracomment>
        <translation>Coc, coc.</translation>
    </message>
    <message>
        <source>I think the TAKE option would have a better result.</source>
        <extracomment>Pelwin, the narrator. (scene TalkToPlainEgg in nest.story)</extracomment>
        <translation>Creo que la opción RECOGER daría mejor resultado.</translation>
    </message>
    <message>
        <source>Nope,  nothing hiding in there.</source>
        <extracomment>Pelwin, the narrator: the basket is empty. (scene TalkToEmptyBasket in nest.story)</extracomment>
        <translation>Nada,  ahí no se esconde nada.</translation>
    </message>
    <message>
        <source>Only time will tell what&apos;s inside.</source>
        <extracomment>Pelwin, the narrator: the goose egg sits in the basket. (scene TalkToBasketWithEgg in nest.story)</extracomment>
        <translation>Solo el tiempo dirá qué hay dentro.</translation>
    </message>
    <message>
        <source>You put the goose egg in the basket/box thingy.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnEmptyBasket in nest.story)</extracomment>
        <translation>Pones el huevo moteado en esa cesta,  caja o lo que sea.</translation>
    </message>
    <message>
        <source>That&apos;s a good idea.   But maybe some other time.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnEmptyBasket in nest.story)</extracomment>
        <translation>Buena idea.   Pero mejor en otro momento.</translation>
    </message>
    <message>
        <source>Hello goose.</source>
        <extracomment>The player. (scene TalkToGoose in nest.story)</extracomment>
        <translation>Hola,  oca.</translation>
    </message>
    <message>
        <source>Honk.</source>
        <extracomment>The Goose, honking. (scene TalkToGoose in nest.story)</extracomment>
        <translation>Cua.</translation>
    </message>
    <message>
        <source>Hello?   Is anybody in there?</source>
        <extracomment>The player. (scene TalkToSpeckledEgg in nest.story)</extracomment>
        <translation>¿Hola?   ¿Hay alguien ahí dentro?</translation>
    </message>
</context>
<context>
    <name>TalkRoadEnd</name>
    <message>
        <source>Hi I&apos;m %1.</source>
        <extracomment>The player, to the Scarecrow or the Tinman. %1 is the player&apos;s name. (scene TalkToScarecrow in road_end.story, scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>Hola,  soy %1.</translation>
    </message>
    <message>
        <source>I&apos;m the Scarecrow.   I&apos;m special,  you know.   I&apos;ve got a brain.</source>
        <extracomment>The Scarecrow, proud of his brain. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Soy el Espantapájaros.   Soy especial,  ¿sabes?   Tengo cerebro.</translation>
    </message>
    <message>
        <source>Well,  that&apos;s nice.</source>
        <extracomment>The player. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Pues qué bien.</translation>
    </message>
    <message>
        <source>I know the Secret Garden Gnome Code.   Want to know it?</source>
        <extracomment>The Scarecrow. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Me sé el Código Secreto de los Gnomos de Jardín.   ¿Quieres saberlo?</translation>
    </message>
    <message>
        <source>Sure.</source>
        <extracomment>The player. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Claro.</translation>
    </message>
    <message>
        <source>Fetch me something shiny first.   Then I&apos;ll tell you.</source>
        <extracomment>The Scarecrow. (scene TalkToScarecrow in road_end.story)</extracomment>
        <translation>Primero tráeme algo brillante.   Luego te lo digo.</translation>
    </message>
    <message>
        <source>Ooh,  shiny!   I couldn&apos;t have found a better one myself.</source>
        <extracomment>The Scarecrow, given the frogs&apos; shiny idol, on the upper line. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>¡Oooh,  brillante!   Ni yo habría encontrado uno mejor.</translation>
    </message>
    <message>
        <source>You&apos;re welcome.   Now,  about that thing you were going to tell me...</source>
        <extracomment>The player, on the lower line. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>De nada.   Y ahora,  sobre eso que me ibas a contar...</translation>
    </message>
    <message>
        <source>Our idol!   Somebody&apos;s stolen our idol!</source>
        <extracomment>Frog #1, on the upper line. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>¡Nuestro ídolo!   ¡Alguien ha robado nuestro ídolo!</translation>
    </message>
    <message>
        <source>Uh oh.   I think I&apos;m in trouble.</source>
        <extracomment>The Scarecrow. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Ay, ay.   Creo que me he metido en un lío.</translation>
    </message>
    <message>
        <source>Quick, %1!   Hide me!  Hide me!</source>
        <extracomment>The Scarecrow, on the upper line. %1 is the player&apos;s name. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>¡Rápido, %1!   ¡Escóndeme!  ¡Escóndeme!</translation>
    </message>
    <message>
        <source>Over here,  everyone!   The Scarecrow&apos;s got it!</source>
        <extracomment>Frog #2. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>¡Aquí,  todas!   ¡Lo tiene el Espantapájaros!</translation>
    </message>
    <message>
        <source>For reasons of violence involving frogs ripping Scarecrow to pieces,  the following sequence was taken out of the game.</source>
        <extracomment>A message box with an OK button, in place of the scene where the frogs tear the Scarecrow apart. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Por motivos de violencia en la que unas ranas despedazan al Espantapájaros,  la siguiente escena se ha eliminado del juego.</translation>
    </message>
    <message>
        <source>Pelwin Maskel&apos;s Bramblecap</source>
        <extracomment>The title of that message box: the game&apos;s name. (scene UseOnScarecrow in road_end.story)</extracomment>
        <translation>Bramblecap de Pelwin Maskel</translation>
    </message>
    <message>
        <source>He can&apos;t talk,  he&apos;s in pieces.</source>
        <extracomment>Pelwin, the narrator: the Scarecrow torn to pieces by the frogs. (scene TalkToScarecrowInPieces in road_end.story)</extracomment>
        <translation>No puede hablar,  está hecho pedazos.</translation>
    </message>
    <message>
        <source>There&apos;s nothing you can do with that.</source>
        <extracomment>Pelwin, the narrator: the Scarecrow&apos;s pieces, his head taken. (scene TalkToHeadlessScarecrow in road_end.story)</extracomment>
        <translation>Con eso no puedes hacer nada.</translation>
    </message>
    <message>
        <source>I&apos;m the Tinman.   And I&apos;m so sad.   I&apos;ve lost my heart.</source>
        <extracomment>The Tinman, slow and creaky. (scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>Soy el Hombre de Hojalata.   Y estoy muy triste.   He perdido el corazón.</translation>
    </message>
    <message>
        <source>Don&apos;t worry,  I&apos;ll find one for you.</source>
        <extracomment>The player. (scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>Tranquilo,  te encontraré uno.</translation>
    </message>
    <message>
        <source>Oh,  would you?   Thank you.</source>
        <extracomment>The Tinman, slow and creaky. (scene TalkToTinmanWithFunnel in road_end.story)</extracomment>
        <translation>Ay,  ¿de verdad?   Gracias.</translation>
    </message>
    <message>
        <source>Thanks again for the heart.</source>
        <extracomment>The Tinman, slow and creaky. (scene TalkToTinmanWithoutFunnel in road_end.story)</extracomment>
        <translation>Gracias otra vez por el corazón.</translation>
    </message>
    <message>
        <source>Here&apos;s a heart.   It mightn&apos;t be exactly yours,  though...</source>
        <extracomment>The player. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>Aquí tienes un corazón.   Aunque puede que no sea exactamente el tuyo...</translation>
    </message>
    <message>
        <source>It is mine!   I owe you one.   If there&apos;s anything I can do,  just ask.</source>
        <extracomment>The Tinman, slow and creaky. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>¡Sí que es mío!   Te debo una.   Si puedo hacer algo por ti,  solo pídelo.</translation>
    </message>
    <message>
        <source>That thing on your head could come in handy.</source>
        <extracomment>The player. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>Eso que llevas en la cabeza me vendría bien.</translation>
    </message>
    <message>
        <source>I hate to part with my funnel,  but a promise is a promise.   I hope I get it back one day.</source>
        <extracomment>The Tinman, slow and creaky. (scene UseOnTinman in road_end.story)</extracomment>
        <translation>Me duele separarme de mi embudo,  pero lo prometido es deuda.   Espero recuperarlo algún día.</translation>
    </message>
</context>
<context>
    <name>TalkSauna</name>
    <message>
        <source>However hard you try,  the water just keeps spilling everywhere.</source>
        <extracomment>Pelwin, the narrator: water poured on the sauna oven without a funnel. (scene TalkToOven in sauna.story)</extracomment>
        <translation>Por mucho que lo intentes,  el agua no para de derramarse por todas partes.</translation>
    </message>
    <message>
        <source>The water goes onto the coals,  but there&apos;s no heat.</source>
        <extracomment>Pelwin, the narrator: water poured through the funnel in the sauna oven. (scene TalkToOvenWithFunnel in sauna.story)</extracomment>
        <translation>El agua cae sobre las brasas,  pero no hay calor.</translation>
    </message>
    <message>
        <source>You sit the funnel in the hole.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnOven in sauna.story)</extracomment>
        <translation>Encajas el embudo en el agujero.</translation>
    </message>
    <message>
        <source>The coals light up,  but without water there&apos;s no steam.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnOven in sauna.story)</extracomment>
        <translation>Las brasas se encienden,  pero sin agua no hay vapor.</translation>
    </message>
    <message>
        <source>You light and wet the coals.</source>
        <extracomment>Pelwin, the narrator. (scene UseOnOvenWithFunnel in sauna.story)</extracomment>
        <translation>Enciendes y mojas las brasas.</translation>
    </message>
</context>
<context>
    <name>TalkTake</name>
    <message>
        <source>Actually,  this is something good enough to take.</source>
        <extracomment>Pelwin, the narrator. (scene TakePlainEgg in take.story)</extracomment>
        <translation>Vaya,  esto sí que merece la pena recogerlo.</translation>
    </message>
    <message>
        <source>You took the egg.   You don&apos;t need the goose.</source>
        <extracomment>Pelwin, the narrator. (scene TakeGoose in take.story)</extracomment>
        <translation>Ya tienes el huevo.   La oca no te hace falta.</translation>
    </message>
    <message>
        <source>Hang on.   It&apos;s laid a golden egg.</source>
        <extracomment>Pelwin, the narrator. (scene TakeGoose in take.story)</extracomment>
        <translation>Un momento.   Ha puesto un huevo de oro.</translation>
    </message>
    <message>
        <source>You take the scarecrow&apos;s head.</source>
        <extracomment>Pelwin, the narrator. (scene TakeScarecrowsHead in take.story)</extracomment>
        <translation>Te llevas la cabeza del espantapájaros.</translation>
    </message>
    <message>
        <source>You took that before.</source>
        <extracomment>Pelwin, the narrator. (scene TakeIdol in take.story)</extracomment>
        <translation>Eso ya lo recogiste.</translation>
    </message>
    <message>
        <source>You take the Frogs&apos; idol.</source>
        <extracomment>Pelwin, the narrator. (scene TakeIdol in take.story)</extracomment>
        <translation>Te llevas el ídolo de las ranas.</translation>
    </message>
    <message>
        <source>You take the egg.</source>
        <extracomment>Pelwin, the narrator. (scene TakeSpeckledEgg in take.story)</extracomment>
        <translation>Te llevas el huevo.</translation>
    </message>
    <message>
        <source>He&apos;s too quick for you.</source>
        <extracomment>Pelwin, the narrator. (scene TakeLeprechaun in take.story)</extracomment>
        <translation>Es demasiado rápido para ti.</translation>
    </message>
    <message>
        <source>I&apos;m not living in the pocket of your pants!</source>
        <extracomment>The Leprechaun, caught and picked up, on the upper line. (scene TakeLeprechaun in take.story)</extracomment>
        <translation>¡No pienso vivir en el bolsillo de tus pantalones!</translation>
    </message>
    <message>
        <source>There&apos;s nothing else in the kit.</source>
        <extracomment>Pelwin, the narrator. (scene TakeFirstAidBox in take.story)</extracomment>
        <translation>No queda nada más en el botiquín.</translation>
    </message>
    <message>
        <source>You rummage through the kit and come out with a box of matches,  a rectal thermometer and a banana.</source>
        <extracomment>Pelwin, the narrator. (scene TakeFirstAidBox in take.story)</extracomment>
        <translation>Rebuscas en el botiquín y sacas una caja de cerillas,  un termómetro rectal y un plátano.</translation>
    </message>
    <message>
        <source>Stop and think about it.   Would that be possible in real life?   Would it even be possible in this game?</source>
        <extracomment>Pelwin, the narrator. (scene TakePump in take.story)</extracomment>
        <translation>Párate a pensarlo.   ¿Sería posible en la vida real?   ¿Sería posible siquiera en este juego?</translation>
    </message>
</context>
<context>
    <name>TalkWelcome</name>
    <message>
        <source>Welcome to Pelwin Maskel&apos;s Bramblecap  -  Episode I: Copperknot.</source>
        <extracomment>Pelwin, the narrator, as the game opens: its full title.</extracomment>
        <translation>Te doy la bienvenida a Bramblecap de Pelwin Maskel  -  Episodio I: Copperknot.</translation>
    </message>
</context>
<context>
    <name>TileLooks</name>
    <message>
        <source>The bathroom door.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>La puerta del baño.</translation>
    </message>
    <message>
        <source>Tiles.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Azulejos.</translation>
    </message>
    <message>
        <source>The bathroom wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>La pared del baño.</translation>
    </message>
    <message>
        <source>Grey brick wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Pared de ladrillo gris.</translation>
    </message>
    <message>
        <source>That&apos;s meant to be grass.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Eso se supone que es hierba.</translation>
    </message>
    <message>
        <source>Hmmm...   It&apos;s yellow,  it&apos;s brick,  it&apos;s a road...   Nope,  doesn&apos;t ring a bell.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Mmm...   Es amarillo,  es de baldosas,  es un camino...   Nada,  no me suena de nada.</translation>
    </message>
    <message>
        <source>Red brick wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Pared de ladrillo rojo.</translation>
    </message>
    <message>
        <source>Grass with hay.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Hierba con paja.</translation>
    </message>
    <message>
        <source>That&apos;s meant to be water.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Eso se supone que es agua.</translation>
    </message>
    <message>
        <source>I don&apos;t remember what that&apos;s meant to be.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>No recuerdo qué se supone que es eso.</translation>
    </message>
    <message>
        <source>It&apos;s a rainbow.   I&apos;m sorry it&apos;s flat.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Es un arcoíris.   Siento que sea plano.</translation>
    </message>
    <message>
        <source>Wooden wall.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>Pared de madera.</translation>
    </message>
    <message>
        <source>Swamp?   Bog?   Deadly Desert?   Call it what you like,  I&apos;m not fussy.</source>
        <extracomment>Pelwin, the narrator, to Look at that floor tile.</extracomment>
        <translation>¿Ciénaga?   ¿Pantano?   ¿Desierto Mortal?   Llámalo como quieras,  no soy tiquismiquis.</translation>
    </message>
</context>
<context>
    <name>TileWords</name>
    <message>
        <source>door</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>puerta</translation>
    </message>
    <message>
        <source>tiles</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>azulejos</translation>
    </message>
    <message>
        <source>bathroom wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>pared del baño</translation>
    </message>
    <message>
        <source>grey brick wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>pared de ladrillo gris</translation>
    </message>
    <message>
        <source>grass</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>hierba</translation>
    </message>
    <message>
        <source>road</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>camino</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>pared de ladrillo rojo</translation>
    </message>
    <message>
        <source>grass with hay</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>hierba con paja</translation>
    </message>
    <message>
        <source>water</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>agua</translation>
    </message>
    <message>
        <source>roof</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>tejado</translation>
    </message>
    <message>
        <source>rainbow</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>arcoíris</translation>
    </message>
    <message>
        <source>wooden wall</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>pared de madera</translation>
    </message>
    <message>
        <source>swamp</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>ciénaga</translation>
    </message>
    <message>
        <source>wood</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>madera</translation>
    </message>
    <message>
        <source>ice</source>
        <extracomment>A floor tile&apos;s name, read aloud as &quot;%1, row 2, column 3, left half&quot;.</extracomment>
        <translation>hielo</translation>
    </message>
    <message>
        <source>floor</source>
        <extracomment>The floor, as the screen reader names a tile that has no name of its own.</extracomment>
        <translation>suelo</translation>
    </message>
</context>
<context>
    <name>Ways</name>
    <message>
        <source>up-left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>abajo a la derecha</translation>
    </message>
</context>
<context>
    <name>bramble::AboutBox</name>
    <message>
        <source>Big thanks go out to...</source>
        <extracomment>The credits&apos; scrolling panel of thanks, its heading. Each of its lines is one line of about 45 letters at most.</extracomment>
        <translation>Muchísimas gracias a...</translation>
    </message>
    <message>
        <source>my best mate, for the maddest ideas</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>mi mejor colega, por las ideas más locas</translation>
    </message>
    <message>
        <source>my other best mate, for always saying &quot;cool&quot;</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>mi otro mejor colega, por decir siempre «qué guay»</translation>
    </message>
    <message>
        <source>anyone who ever liked one of my ideas</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>cualquiera a quien le gustara alguna de mis ideas</translation>
    </message>
    <message>
        <source>and, yes, I really mean this... my teachers!</source>
        <extracomment>The credits&apos; thanks, one line of about 45 letters at most.</extracomment>
        <translation>y, sí, lo digo en serio... ¡a mis profes!</translation>
    </message>
    <message>
        <source>Mr. Teacher-of-the-Year, who let me draw</source>
        <extracomment>The credits&apos; thanks: a teacher&apos;s nickname, and why. One line of about 45 letters at most.</extracomment>
        <translation>el Sr. Profe del Año, que me dejaba dibujar</translation>
    </message>
    <message>
        <source>Mrs. Red-Pen, for all the gold stars</source>
        <extracomment>The credits&apos; thanks: a teacher&apos;s nickname, and why. One line of about 45 letters at most.</extracomment>
        <translation>la Sra. Boli Rojo, por todas las estrellas doradas</translation>
    </message>
    <message>
        <source>and all my other teachers, for putting up with me</source>
        <extracomment>The credits&apos; thanks: two lines of about 30 letters at most.</extracomment>
        <translation>y al resto de mis profes, por aguantarme</translation>
    </message>
    <message>
        <source>Oh, and Mum &amp; Dad, of course,</source>
        <extracomment>The credits&apos; thanks, the last two lines: this is the first, one line of about 45 letters at most.</extracomment>
        <translation>Ah, y a mamá y papá, claro,</translation>
    </message>
    <message>
        <source>for calling me down for tea. Thanks!</source>
        <extracomment>The credits&apos; thanks, the very last line, going on from &quot;Oh, and Mum &amp; Dad, of course,&quot;. About 45 letters at most.</extracomment>
        <translation>por llamarme a cenar. ¡Gracias!</translation>
    </message>
    <message>
        <source>Freeware: make a copy for all your friends!</source>
        <extracomment>The credits&apos; foot, one line of about 45 letters at most: the game&apos;s terms, free to copy.</extracomment>
        <translation>Freeware: ¡cópialo para toda tu pandilla!</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The credits&apos; window caption.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>by Pelwin Maskel</source>
        <extracomment>The credits&apos; header, under the game&apos;s title: who made it. The name stays as it is.</extracomment>
        <translation>de Pelwin Maskel</translation>
    </message>
    <message>
        <source>Summer 2003</source>
        <extracomment>The credits&apos; header, under the byline: when the game was made.</extracomment>
        <translation>Verano de 2003</translation>
    </message>
</context>
<context>
    <name>bramble::ConversationLog</name>
    <message>
        <source>Conversation</source>
        <extracomment>The conversation log&apos;s title, in its caption (H opens it).</extracomment>
        <translation>Conversación</translation>
    </message>
    <message>
        <source>The talk so far</source>
        <extracomment>A screen reader&apos;s name for the conversation log&apos;s text.</extracomment>
        <translation>La charla hasta ahora</translation>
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
        <translation>Bramblecap necesita una pantalla gráfica para mostrar sus ventanas, y no hay ninguna: DISPLAY no está definida.
Inícialo desde una sesión de escritorio o con Xvfb en una máquina sin pantalla.</translation>
    </message>
    <message>
        <source>Bramblecap needs a graphical display to show its windows, and the display &quot;%1&quot; cannot be opened.
Start it from a desktop session, or under Xvfb on a machine without a screen.</source>
        <extracomment>Printed on the terminal when the game&apos;s graphical display cannot be opened; %1 is the display&apos;s name, such as :0. The line break stays.</extracomment>
        <translation>Bramblecap necesita una pantalla gráfica para mostrar sus ventanas, y no se puede abrir la pantalla «%1».
Inícialo desde una sesión de escritorio o con Xvfb en una máquina sin pantalla.</translation>
    </message>
</context>
<context>
    <name>bramble::GameApp</name>
    <message>
        <source>This would run better in a larger screen resolution.
<byte value="xd"/>It was made for 800x600 or greater.</source>
        <extracomment>A box at the start, before the splash, on a screen smaller than 800 x 600 pixels. The line break stays.</extracomment>
        <translation>Esto iría mejor con una resolución de pantalla mayor.
<byte value="xd"/>Está hecho para 800x600 o más.</translation>
    </message>
</context>
<context>
    <name>bramble::HelpPanel</name>
    <message>
        <source>Keys</source>
        <extracomment>The help (F1): the heading over the keys and what each does.</extracomment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Pad</source>
        <extracomment>The help (F1): the heading over the game pad&apos;s controls and what each does.</extracomment>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Settings (%1)</source>
        <extracomment>A button under the help (F1) that opens the settings window. %1 is its keys (&quot;F9&quot;).</extracomment>
        <translation>Ajustes (%1)</translation>
    </message>
    <message>
        <source>Conversation log (%1)</source>
        <extracomment>A button under the help (F1) that opens the conversation log. %1 is its keys (&quot;H&quot;).</extracomment>
        <translation>Registro de la conversación (%1)</translation>
    </message>
</context>
<context>
    <name>bramble::HintBook</name>
    <message>
        <source>Give me a nudge</source>
        <extracomment>The hint book&apos;s button for the first hint of a goal (a nudge). A short button under the page.</extracomment>
        <translation>Dame un empujoncito</translation>
    </message>
    <message>
        <source>Point me somewhere</source>
        <extracomment>The hint book&apos;s button for the second hint of a goal (where to go). A short button under the page.</extracomment>
        <translation>Oriéntame un poco</translation>
    </message>
    <message>
        <source>Just tell me</source>
        <extracomment>The hint book&apos;s button for the third and last hint of a goal (the answer). A short button under the page.</extracomment>
        <translation>Dímelo sin más</translation>
    </message>
    <message>
        <source>Hints</source>
        <extracomment>The hint book&apos;s title, in its caption bar; the screen reader says it as the window&apos;s name.</extracomment>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>The story so far and what to do next</source>
        <extracomment>What the screen reader calls the hint book&apos;s page.</extracomment>
        <translation>La historia hasta ahora y qué hacer</translation>
    </message>
    <message>
        <source>The story so far</source>
        <extracomment>The hint book&apos;s first heading, over the lines of what the player has done so far.</extracomment>
        <translation>La historia hasta ahora</translation>
    </message>
    <message>
        <source>I&apos;ve lost the plot.   However you got here,  it wasn&apos;t in my story.</source>
        <extracomment>Pelwin in the hint book, under &quot;What now?&quot;, when a damaged save leaves the story in a state no game reaches: he has no goal to give. Keep his three blanks after a sentence, two after a comma.</extracomment>
        <translation>He perdido el hilo.   Llegaras como llegaras,  eso no estaba en mi guion.</translation>
    </message>
    <message>
        <source>What now?</source>
        <extracomment>The hint book&apos;s heading over the goal and its hints.</extracomment>
        <translation>¿Y ahora qué?</translation>
    </message>
</context>
<context>
    <name>bramble::IntroScene</name>
    <message>
        <source>a short while ago...</source>
        <extracomment>The dream before the game: the first of five captions faded in one after the other; together they tell one story. One line.</extracomment>
        <translation>hace no mucho tiempo...</translation>
    </message>
    <message>
        <source>in Pelwin&apos;s imagination...</source>
        <extracomment>The dream&apos;s second caption. One line.</extracomment>
        <translation>en la imaginación de Pelwin...</translation>
    </message>
    <message>
        <source>lived a dude called %1.</source>
        <extracomment>The dream&apos;s third caption, for a male player; %1 is the player&apos;s name as typed. One line, the name in it.</extracomment>
        <translation>vivía un chico llamado %1.</translation>
    </message>
    <message>
        <source>lived a lady called %1.</source>
        <extracomment>The dream&apos;s third caption, for a female player; %1 is the player&apos;s name as typed. One line, the name in it.</extracomment>
        <translation>vivía una chica llamada %1.</translation>
    </message>
    <message>
        <source>One day he was walking around...</source>
        <extracomment>The dream&apos;s fourth caption, of a male player. One line.</extracomment>
        <translation>Un día iba él paseando...</translation>
    </message>
    <message>
        <source>One day she was walking around...</source>
        <extracomment>The dream&apos;s fourth caption, of a female player. One line.</extracomment>
        <translation>Un día iba ella paseando...</translation>
    </message>
    <message>
        <source>and got locked in his bathroom.</source>
        <extracomment>The dream&apos;s last caption, of a male player; the game opens in that bathroom. One line.</extracomment>
        <translation>y se quedó encerrado en su baño.</translation>
    </message>
    <message>
        <source>and got locked in her bathroom.</source>
        <extracomment>The dream&apos;s last caption, of a female player; the game opens in that bathroom. One line.</extracomment>
        <translation>y se quedó encerrada en su baño.</translation>
    </message>
    <message>
        <source>Dream</source>
        <extracomment>The dream&apos;s window caption: never seen, the window has no frame, but a screen reader names the window by it.</extracomment>
        <translation>Sueño</translation>
    </message>
</context>
<context>
    <name>bramble::LoadDialog</name>
    <message>
        <source>Saved %1, %2</source>
        <extracomment>The Load Game dialog&apos;s preview: when a save was made. %1 is the date, %2 the time of day. One line.</extracomment>
        <translation>Guardada el %1 a las %2</translation>
    </message>
    <message>
        <source>Load Game</source>
        <extracomment>The Load Game dialog&apos;s caption, drawn in its own frame.</extracomment>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Saved games</source>
        <extracomment>What a screen reader calls the Load Game dialog&apos;s list of players.</extracomment>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>The Load Game dialog&apos;s button under the list: loads the chosen save. A short word: the button is about a quarter of the list wide.</extracomment>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Choose a saved game to see where it stands.</source>
        <extracomment>The Load Game dialog, in the middle of the empty preview: the saves are listed, none is chosen yet. One line in a 4:3 picture&apos;s width.</extracomment>
        <translation>Elige una partida guardada para ver cómo va.</translation>
    </message>
    <message>
        <source>Looking for saved games...</source>
        <extracomment>The Load Game dialog, in the middle of the empty preview, while the save folder is still being read. One line.</extracomment>
        <translation>Buscando partidas guardadas...</translation>
    </message>
    <message>
        <source>No game has been saved yet.</source>
        <extracomment>The Load Game dialog, in the middle of the empty preview: there is no save at all. One line.</extracomment>
        <translation>Aún no se ha guardado ninguna partida.</translation>
    </message>
    <message>
        <source>This save cannot be read.</source>
        <extracomment>The Load Game dialog, in the middle of the preview of a damaged save; the reason why shows under it. One line.</extracomment>
        <translation>No se puede leer esta partida.</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>The Load Game dialog&apos;s preview, its first line: the chapter a save is in; also the name a screen reader gives the chapter card&apos;s window. %1 is the chapter&apos;s Roman numeral, %2 the chapter card&apos;s name. One line, a little over half the dialog wide.</extracomment>
        <translation>Parte %1: %2</translation>
    </message>
</context>
<context>
    <name>bramble::MainWindow</name>
    <message>
        <source>Sound off</source>
        <extracomment>Over the talk box and to a screen reader, as the mute key (M) turns every sound off.</extracomment>
        <translation>Sonido apagado</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido encendido</translation>
    </message>
</context>
<context>
    <name>bramble::NewGameDialog</name>
    <message>
        <source>New Game</source>
        <extracomment>The New Game dialog&apos;s caption, drawn in its own frame.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>What is your name,  unfortunate one?</source>
        <extracomment>Over the name box of the New Game dialog: the narrator teases the player. Two lines at most, in a box narrower than the dialog.</extracomment>
        <translation>¿Cómo te llamas,  alma desdichada?</translation>
    </message>
    <message>
        <source>...and what is your gender?   I can&apos;t tell by your face.</source>
        <extracomment>Over the two gender choices of the New Game dialog. Two lines at most.</extracomment>
        <translation>...¿y cuál es tu género?   Por la cara no lo sé.</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>The first of the two gender choices, a round button half the dialog wide.</extracomment>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>The second of the two gender choices, a round button half the dialog wide.</extracomment>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <extracomment>Over the New Game dialog&apos;s two buttons. Two short lines at most.</extracomment>
        <translation>¿Seguro que quieres hacerlo?</translation>
    </message>
    <message>
        <source>Just get on with it,  Freak!</source>
        <extracomment>The New Game dialog&apos;s button that starts the game: one line, the dialog&apos;s width.</extracomment>
        <translation>¡Al lío,  bicho raro!</translation>
    </message>
    <message>
        <source>It&apos;s too scary mummy.</source>
        <extracomment>The New Game dialog&apos;s button that goes back to the title menu: one line, the dialog&apos;s width.</extracomment>
        <translation>Me da mucho miedo,  mami.</translation>
    </message>
</context>
<context>
    <name>bramble::OnscreenKeyboard</name>
    <message>
        <source>Keys</source>
        <extracomment>The on-screen keyboard&apos;s window caption (a pad&apos;s player types a name with it).</extracomment>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The on-screen keyboard&apos;s key that makes the next letter a capital: two letter keys wide.</extracomment>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The on-screen keyboard&apos;s space bar: four letter keys wide.</extracomment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Rub out</source>
        <extracomment>The on-screen keyboard&apos;s key that rubs out the letter before the cursor: two letter keys wide.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The on-screen keyboard&apos;s key that puts it away, the name typed: two letter keys wide.</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>-</source>
        <comment>letters beyond a to z</comment>
        <extracomment>The on-screen keyboard&apos;s row of this language&apos;s own letters, those its names are written with beyond a to z, in lower case, at most ten (&quot;éèêëàâçîïô&quot;); anything but letters, as the English &quot;-&quot;, leaves the row out.</extracomment>
        <translation>áéíóúüñ</translation>
    </message>
</context>
<context>
    <name>bramble::PadControl</name>
    <message>
        <source>Traveller</source>
        <extracomment>A name the New Game dialog&apos;s name box is given when a pad&apos;s player comes to it, so they need not type one: a player&apos;s name, short.</extracomment>
        <translation>Trotamundos</translation>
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
        <translation>Velocidad de lectura %1 %</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>Read aloud: a box that is ticked.</extracomment>
        <translation>activada</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Read aloud: a box that is not ticked.</extracomment>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <extracomment>Read aloud: a button that stays pressed, pressed. %1 is its words.</extracomment>
        <translation>%1, seleccionado</translation>
    </message>
</context>
<context>
    <name>bramble::SettingsWindow</name>
    <message>
        <source>(none)</source>
        <extracomment>The settings window&apos;s list of keys: an action with no key.</extracomment>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Every key is as it was.</source>
        <extracomment>The settings window, under the list of keys, once &quot;Keys as they were&quot; is pressed.</extracomment>
        <translation>Se han restablecido todas las teclas.</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Scale the game to fit the window or the screen</source>
        <extracomment>A box to tick in the settings window; as F10.</extracomment>
        <translation>Ajustar el juego a la ventana o la pantalla</translation>
    </message>
    <message>
        <source>Full screen</source>
        <extracomment>A box to tick in the settings window; as F11.</extracomment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Read the game aloud</source>
        <extracomment>A box to tick in the settings window; as F2.</extracomment>
        <translation>Leer el juego en voz alta</translation>
    </message>
    <message>
        <source>Slower</source>
        <extracomment>A button in the settings window, left of the reading rate: read aloud more slowly.</extracomment>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>A button in the settings window, right of the reading rate: read aloud faster.</extracomment>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <extracomment>A button in the settings window, left of the text&apos;s size.</extracomment>
        <translation>Texto más pequeño</translation>
    </message>
    <message>
        <source>Larger text</source>
        <extracomment>A button in the settings window, right of the text&apos;s size.</extracomment>
        <translation>Texto más grande</translation>
    </message>
    <message>
        <source>Calm screens: no flicker, no tremble, no scrolling</source>
        <extracomment>A box to tick in the settings window: no moving pictures.</extracomment>
        <translation>Pantallas tranquilas: sin parpadeos, temblores ni desplazamientos</translation>
    </message>
    <message>
        <source>High contrast: every word easy to read</source>
        <extracomment>A box to tick in the settings window: every word of the game stands out from what is behind it.</extracomment>
        <translation>Alto contraste: cada palabra fácil de leer</translation>
    </message>
    <message>
        <source>Keys: choose an action, then press its new key.</source>
        <extracomment>The settings window, over the list of keys.</extracomment>
        <translation>Teclas: elige una acción y pulsa su nueva tecla.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>A screen reader&apos;s name for the settings window&apos;s list of keys.
----------
The settings window&apos;s list of keys: the head of the column of each action&apos;s keys.</extracomment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Action</source>
        <extracomment>The settings window&apos;s list of keys: the head of the column of actions.</extracomment>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Keys as they were</source>
        <extracomment>A button in the settings window: every key back as the game came.</extracomment>
        <translation>Restablecer teclas</translation>
    </message>
    <message>
        <source>Sound and captions...</source>
        <extracomment>A button in the settings window: opens the settings of the music, the sound effects, speech and captions.</extracomment>
        <translation>Sonido y subtítulos...</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The settings window&apos;s button that puts it away.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reading aloud at %1 %</source>
        <extracomment>The settings window, between Slower and Faster. %1 is the rate in percent (&quot;100&quot;).</extracomment>
        <translation>Lectura en voz alta al %1 %</translation>
    </message>
    <message>
        <source>Text at %1 %</source>
        <extracomment>The settings window, between Smaller text and Larger text. %1 is the size in percent (&quot;125&quot;).</extracomment>
        <translation>Texto al %1 %</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <extracomment>The settings window&apos;s list of keys, in the keys&apos; column of the action waiting for its new key.</extracomment>
        <translation>Pulsa una tecla...</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Settings window: before the row of buttons that choose the game&apos;s language.</extracomment>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <extracomment>Settings window: the button that plays in the desktop&apos;s language (LANGUAGE, LANG), whatever it is at each start. A button: short.</extracomment>
        <translation>El del escritorio</translation>
    </message>
    <message>
        <source>Press the new key for %1.</source>
        <extracomment>The settings window, under the list of keys. %1 is the action&apos;s title (&quot;Hint book&quot;).</extracomment>
        <translation>Pulsa la nueva tecla para %1.</translation>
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
        <translation>Mirar</translation>
    </message>
    <message>
        <source>Take</source>
        <extracomment>The side bar&apos;s second action button (at most 10 characters).</extracomment>
        <translation>Recoger</translation>
    </message>
    <message>
        <source>Interact</source>
        <extracomment>The side bar&apos;s third action button: talk to someone or use something in the room (at most 10 characters).</extracomment>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Current Object</source>
        <extracomment>The title of the side bar&apos;s frame round the object chosen from the inventory (at most 16 characters).</extracomment>
        <translation>Objeto actual</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>The button under the current object: use it on something in the room (at most 8 characters).</extracomment>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Inventory</source>
        <extracomment>The title of the side bar&apos;s frame round what the player carries (at most 16 characters).</extracomment>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Scroll the inventory</source>
        <extracomment>A screen reader&apos;s name for the inventory&apos;s scroll bar.</extracomment>
        <translation>Desplazar el inventario</translation>
    </message>
    <message>
        <source>Pan the floor</source>
        <extracomment>A screen reader&apos;s name for the scroll bar that moves the floor left and right.</extracomment>
        <translation>Mover el suelo</translation>
    </message>
    <message>
        <source>Save Game</source>
        <extracomment>The side bar&apos;s lowest button (at most 12 characters, a small font).</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Talk / Use
%1</source>
        <extracomment>The Interact button&apos;s tool tip: what it does, then a line of its keys. %1 is that line (&quot;Key: I&quot;).</extracomment>
        <translation>Hablar / Usar
%1</translation>
    </message>
</context>
<context>
    <name>bramble::SoundWindow</name>
    <message>
        <source>Sound</source>
        <extracomment>The title of the settings&apos; window of the sound.</extracomment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Music</source>
        <extracomment>A box to tick in the sound&apos;s settings: the game&apos;s music on or off.</extracomment>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <extracomment>A box to tick in the sound&apos;s settings: the sounds of what the player and the story do, on or off.</extracomment>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Speech</source>
        <extracomment>A box to tick in the sound&apos;s settings: reading aloud (F2) heard or silent.</extracomment>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Quieter</source>
        <extracomment>A button in the sound&apos;s settings, left of a sound&apos;s volume.</extracomment>
        <translation>Más bajo</translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A button in the sound&apos;s settings, right of a sound&apos;s volume.</extracomment>
        <translation>Más alto</translation>
    </message>
    <message>
        <source>%1: quieter</source>
        <extracomment>A screen reader&apos;s name for the button that makes a sound softer. %1 is the sound (&quot;Music&quot;).</extracomment>
        <translation>%1: más bajo</translation>
    </message>
    <message>
        <source>%1: louder</source>
        <extracomment>A screen reader&apos;s name for the button that makes a sound louder. %1 is the sound (&quot;Music&quot;).</extracomment>
        <translation>%1: más alto</translation>
    </message>
    <message>
        <source>Mono: the same sound in both ears</source>
        <extracomment>A box to tick in the sound&apos;s settings: both ears hear every sound, for a player who hears on one side.</extracomment>
        <translation>Mono: el mismo sonido en los dos oídos</translation>
    </message>
    <message>
        <source>Every sound off</source>
        <extracomment>A box to tick in the sound&apos;s settings; as M.</extracomment>
        <translation>Silenciar todo</translation>
    </message>
    <message>
        <source>Captions: what a sound tells, in words</source>
        <extracomment>A box to tick in the sound&apos;s settings: what a sound tells shows in words over the talk box.</extracomment>
        <translation>Subtítulos: lo que cuenta un sonido, en palabras</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The sound&apos;s settings&apos; button that puts them away.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Volume %1 %</source>
        <extracomment>The sound&apos;s settings, between Quieter and Louder. %1 is the volume in percent (&quot;70&quot;).</extracomment>
        <translation>Volumen %1 %</translation>
    </message>
</context>
<context>
    <name>bramble::SpokenLines</name>
    <message>
        <source>I&apos;d read this aloud,  but there&apos;s no voice on this machine.</source>
        <extracomment>Pelwin, the narrator, in the talk box: F2 pressed on a machine with no speech engine. Two lines of the talk box at most.</extracomment>
        <translation>Lo leería en voz alta,  pero esta máquina no tiene voz.</translation>
    </message>
    <message>
        <source>I&apos;ve lost my voice.   I&apos;ll try again with the next line.</source>
        <extracomment>Pelwin, the narrator, in the talk box: the speech engine broke while reading; reading aloud stays on and tries again with the next line. Said once, until a line is read out again. Two lines of the talk box at most.</extracomment>
        <translation>Me he quedado sin voz.   Lo intentaré otra vez con la siguiente línea.</translation>
    </message>
</context>
<context>
    <name>bramble::StartupScene</name>
    <message>
        <source>Seen enough? Double-click, or press Esc.</source>
        <extracomment>At the foot of the opening splash and of a chapter card, once the player has done nothing that works for a while: how to go on. One line, in the cards&apos; tall, thin face.</extracomment>
        <translation>¿Ya has visto bastante? Haz doble clic o pulsa Escape.</translation>
    </message>
    <message>
        <source>Pelwin Maskel&apos;s Bramblecap - Episode I: Copperknot</source>
        <extracomment>The caption of the splash&apos;s window: never seen, the window has no frame, but a screen reader names the window by it. The game&apos;s full title, also where a talk line that names the game breaks when it wraps.</extracomment>
        <translation>Bramblecap de Pelwin Maskel - Episodio I: Copperknot</translation>
    </message>
</context>
<context>
    <name>bramble::TalkBox</name>
    <message>
        <source>Go on</source>
        <extracomment>The name of the talk box&apos;s &quot;...&quot; marker that goes on with the talk (the focus ring, reading aloud, a screen reader).</extracomment>
        <translation>Seguir</translation>
    </message>
</context>
<context>
    <name>bramble::TitleMenu</name>
    <message>
        <source>New Game</source>
        <extracomment>The title menu&apos;s first word, drawn large in the window&apos;s middle. About 14 letters at most: the lit word is 24 points.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Load Game</source>
        <extracomment>The title menu&apos;s second word. About 14 letters at most.</extracomment>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The title menu&apos;s third word. About 14 letters at most.</extracomment>
        <translation>Salir</translation>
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
        <translation>S</translation>
    </message>
    <message>
        <source>%1, %2 or right-click: settings</source>
        <extracomment>At the foot of the title menu, dim, once the player has left it alone a while, with a game pad plugged in: the settings&apos; key (%1, &quot;F9&quot;), the pad&apos;s button (%2, &quot;Back&quot;) or a right-click opens the settings. One short line, the title window&apos;s width (about 35 letters) at 8 points.</extracomment>
        <translation>%1, %2 o clic derecho: ajustes</translation>
    </message>
    <message>
        <source>Right-click: settings</source>
        <extracomment>At the foot of the title menu, dim, once the player has left it alone a while: a right-click opens the settings. One short line, the title window&apos;s width (about 35 letters) at 8 points.</extracomment>
        <translation>Clic derecho: ajustes</translation>
    </message>
    <message>
        <source>%1 or right-click: settings</source>
        <extracomment>At the foot of the title menu, dim, once the player has left it alone a while: the settings&apos; key (%1, &quot;F9&quot;) or a right-click opens the settings. One short line, the title window&apos;s width (about 35 letters) at 8 points.</extracomment>
        <translation>%1 o clic derecho: ajustes</translation>
    </message>
    <message>
        <source>Title menu</source>
        <extracomment>What a screen reader calls the title window.</extracomment>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Quit?</source>
        <extracomment>The question of the box the title menu&apos;s Quit asks; Yes or No answer it.</extracomment>
        <translation>¿Salir?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The caption of the box the title menu&apos;s Quit asks.</extracomment>
        <translation>Confirmar</translation>
    </message>
</context>
</TS>
