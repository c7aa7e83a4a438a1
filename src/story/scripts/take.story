# Take the props that give something, or answer in more than a line: eight
# items can be had, and the goose lays the egg that opens the last chapter.
# Every other prop's answer to Take is a line of the world data.
context TalkTake

scene TakePlainEgg
  #: Pelwin, the narrator.
  narrate "Actually,  this is something good enough to take."
  give PlainEgg
  redraw

scene TakeGoose
  if GoldenEgg!=notfound
    #: Pelwin, the narrator.
    narrate "You took the egg.   You don't need the goose."
    stop
  fi
  # She has just been picked up.
  clear upper
  busy
  sound goose-honk
  #: Pelwin, the narrator.
  say Narrator "Hang on.   It's laid a golden egg."
  sound golden-egg
  give GoldenEgg
  wait
  done
  chapter 4
  redraw

scene TakeScarecrowsHead
  #: Pelwin, the narrator.
  narrate "You take the scarecrow's head."
  give ScarecrowHead
  redraw

scene TakeIdol
  if Idol=gone
    #: Pelwin, the narrator.
    narrate "You took that before."
    stop
  fi
  #: Pelwin, the narrator.
  narrate "You take the Frogs' idol."
  give Idol
  redraw

scene TakeSpeckledEgg
  #: Pelwin, the narrator.
  narrate "You take the egg."
  give GooseEgg
  redraw

scene TakeLeprechaun
  if LeprechaunCaught=0
    #: Pelwin, the narrator.
    narrate "He's too quick for you."
    # and off he hops to another spot
    sound leprechaun-hop
    redraw
    stop
  fi
  #: The Leprechaun, caught and picked up, on the upper line.
  say Leprechaun upper "I'm not living in the pocket of your pants!"
  #: Pelwin, the narrator.
  say Narrator "He's too quick for you."

scene TakeFirstAidBox
  if Matches!=notfound
    #: Pelwin, the narrator.
    narrate "There's nothing else in the kit."
    stop
  fi
  #: Pelwin, the narrator.
  narrate "You rummage through the kit and come out with a box of matches,  a rectal thermometer and a banana."
  give Thermometer
  give Matches
  give Banana

scene TakePump
  #: Pelwin, the narrator.
  say Narrator "Stop and think about it.   Would that be possible in real life?   Would it even be possible in this game?"
  clear upper
