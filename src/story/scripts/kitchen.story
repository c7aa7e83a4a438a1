# The kitchen of the grey-brick house: a fridge you can walk into, its light,
# and a monster on the table with something inside it.
context TalkKitchen

# In you step, without a word.
scene TalkToFridge
  sound fridge-opens
  go Fridge

scene TalkToFridgeLight
  #: Pelwin, the narrator.
  narrate "I can't be bothered to animate it."

scene TalkToMonster
  #: The player.
  player "I'm not touching that thing."
  #: Pelwin, the narrator.
  say Narrator "You might have to.   But with what?"

# The thermometer goes where thermometers go, and out pops a heart.
scene UseOnMonster
  if holding!=Thermometer
    refuse
    stop
  fi
  if Heart!=notfound
    #: Pelwin, the narrator.
    narrate "You've already done that."
    stop
  fi
  busy
  #: The player.
  player "Am I really meant to use a rectal thermometer on this?"
  #: Pelwin, the narrator.
  say Narrator "To NOT tell the truth... No."
  wait
  #: The player.
  player "Eeeew!   What's that?"
  sound monster-gulp
  #: Pelwin, the narrator.
  say Narrator "For some weird reason its heart popped out.   You'd better take it."
  sound solved
  # and the thermometer stays in your pocket
  give Heart
  done
