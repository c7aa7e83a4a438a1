# The nest meadow: the world's oldest chicken, her eggs, a basket, and the
# goose that hatches from the speckled egg.
context TalkNest

scene TalkToChicken
  #: The player.
  player "Hello chicken."
  #: The World's Oldest Chicken, clucking.
  say Chicken "Bacok."

scene TalkToPlainEgg
  #: Pelwin, the narrator.
  narrate "I think the TAKE option would have a better result."

scene TalkToEmptyBasket
  #: Pelwin, the narrator: the basket is empty.
  narrate "Nope,  nothing hiding in there."

scene TalkToBasketWithEgg
  #: Pelwin, the narrator: the goose egg sits in the basket.
  narrate "Only time will tell what's inside."

# The speckled egg goes in the basket, but only while the sauna keeps the
# meadow under water.
scene UseOnEmptyBasket
  if holding!=GooseEgg
    refuse
  elif SaunaLit=1
    #: Pelwin, the narrator.
    narrate "You put the goose egg in the basket/box thingy."
    sound solved
    set GooseEgg=gone
    redraw
  elif SaunaLit=0
    #: Pelwin, the narrator.
    narrate "That's a good idea.   But maybe some other time."
  else
    refuse
  fi

scene TalkToGoose
  #: The player.
  player "Hello goose."
  #: The Goose, honking.
  say Goose "Honk."
  sound goose-honk

scene TalkToSpeckledEgg
  #: The player.
  player "Hello?   Is anybody in there?"
  # nobody answers
  clear lower
