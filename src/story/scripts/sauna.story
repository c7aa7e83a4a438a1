# The sauna hut: an oven with a hole for a funnel, coals that need water, and
# the steam that floods the meadows when it burns.
context TalkSauna

scene TalkToOven
  #: Pelwin, the narrator: water poured on the sauna oven without a funnel.
  narrate "However hard you try,  the water just keeps spilling everywhere."

scene TalkToOvenWithFunnel
  #: Pelwin, the narrator: water poured through the funnel in the sauna oven.
  narrate "The water goes onto the coals,  but there's no heat."

scene UseOnOven
  if holding=Funnel
    #: Pelwin, the narrator.
    narrate "You sit the funnel in the hole."
    set Funnel=gone
    redraw
  elif holding=Matches
    #: Pelwin, the narrator.
    narrate "The coals light up,  but without water there's no steam."
    sound oven-lights
  else
    refuse
  fi

# Fire and water: the floor shakes, the sauna lights (or goes out), and the
# funnel comes back out of the oven.
scene UseOnOvenWithFunnel
  if holding!=Matches
    refuse
    stop
  fi
  #: Pelwin, the narrator.
  narrate "You light and wet the coals."
  sound oven-lights
  sound sauna-hiss
  shake
  if SaunaLit=0
    set SaunaLit=1
  elif SaunaLit=1
    set SaunaLit=0
  fi
  give Funnel
  redraw
