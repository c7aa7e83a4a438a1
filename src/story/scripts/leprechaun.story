# The leprechaun: too quick to catch without a cloak, and fond of gold.
# He talks first, on the top line, and leaves the bottom one empty; when he
# is too quick for you, off he hops to another spot.
context TalkLeprechaun

scene TalkToLeprechaun
  if LeprechaunCaught=0
    #: Pelwin, the narrator: the Leprechaun hops away.
    narrate "He's too quick for you."
    sound leprechaun-hop
    redraw
  else
    #: The Leprechaun, caught, sly, on the upper line.
    say Leprechaun upper "Don't hurt me!   I've no gold.   I kept it at the end of the rainbow,  and it went away with the water."
    clear lower
  fi

scene UseOnLeprechaun
  if holding=GoldenEgg LeprechaunCaught!=1
    #: Pelwin, the narrator: the Leprechaun hops away.
    narrate "He's too quick for you."
    sound leprechaun-hop
    redraw
  elif holding=GoldenEgg
    #: The Leprechaun, given the golden egg, on the upper line.
    say Leprechaun upper "Gold!   Lovely,  lovely gold!   Here,  have some of my magic beans for it."
    clear lower
    sound solved
    give Beans
    set GoldenEgg=gone
  elif holding=Cloak LeprechaunCaught=1
    #: The Leprechaun, on the upper line, to the player in the invisibility cloak.
    say Leprechaun upper "You've already caught me,  silly."
    clear lower
  elif holding=Cloak
    #: The Leprechaun, caught by the player in the invisibility cloak, on the upper line.
    say Leprechaun upper "Unhand me.   Ooh I've been caught."
    clear lower
    sound solved
    # the cloak stays yours
    set LeprechaunCaught=1
  elif LeprechaunCaught=1
    refuse
  else
    #: Pelwin, the narrator: the player used an item on the Leprechaun, who hops away.
    narrate "You can't use those together,  and besides,  he's too quick for you."
    sound leprechaun-hop
    redraw
  fi
