# Two monkeys on bikes: the one in the fridge pedals its light, the one by
# the swamp pumps its water. The same monkey picture answers as the Fridge
# Monkey inside the fridge and as the Pump Monkey anywhere else.
context TalkMonkeys

scene TalkToMonkey
  if CurrentRoom=Fridge
    play FridgeMonkey
  else
    play PumpMonkey
  fi

scene FridgeMonkey
  if Banana=gone
    # He gets in first with his thanks, up on the top line.
    #: The Fridge Monkey, on the upper line.
    say FridgeMonkey upper "Thanks again for the banana."
    #: The player, on the lower line.
    player lower "It was no trouble."
  else
    busy
    #: The player, to either monkey. %1 is the player's name.
    player "Hello monkey,  I'm %1." name
    #: The Fridge Monkey. Dr Frank'n'George is a two-headed doctor, the house's owner.
    say FridgeMonkey "Someone to talk to at last!   Nobody's been by since Dr Frank'n'George disappeared."
    wait
    #: The player.
    player "Frank'n'George?   That's an odd name."
    #: The Fridge Monkey.
    say FridgeMonkey "It's not one name,  it's two.   One for each head."
    wait
    #: The player.
    player "He's got two heads?   Er...   so what do you do in here?"
    #: The Fridge Monkey.
    say FridgeMonkey "I pedal the fridge and its light.   But I'm too hungry to pedal right now."
    done
  fi

scene PumpMonkey
  if BikeChain=gone
    #: The player.
    player "Why aren't you pedalling?"
    #: The Pump Monkey, not pedalling; Pelwin is the game's maker and narrator.
    say PumpMonkey "Either Pelwin hasn't bothered to animate me yet,  or I only have to pedal very,  very slowly."
  else
    busy
    #: The player, to either monkey. %1 is the player's name.
    player "Hello monkey,  I'm %1." name
    #: The Pump Monkey.
    say PumpMonkey "Well hello there."
    wait
    #: The player.
    player "What are you doing?"
    #: The Pump Monkey.
    say PumpMonkey "My job is pumping fresh water into the stream.   But someone's stolen my bike chain."
    wait
    #: The player.
    player "I'll leave you to it,  then."
    #: The Pump Monkey, puzzled.
    say PumpMonkey "???"
    done
  fi

scene UseOnMonkey
  if CurrentRoom=Fridge holding!=Banana
    refuse
    stop
  elif CurrentRoom=Fridge
    busy
    #: The player, handing either monkey an item.
    player "Here you go monkey."
    #: Either monkey, given an item.
    say FridgeMonkey "Thanks!   But I couldn't take it without giving you something in return."
    wait
    #: The Fridge Monkey, on the upper line.
    say FridgeMonkey upper "Have my spare bike chain,  and the extension cord that used to join my bike to my brother's."
    #: The player, on the lower line.
    player lower "Well,  if you insist."
    sound solved
    set Banana=gone
    give ExtensionCord
    give BikeChain
    done
    stop
  fi

  # The Pump Monkey is busy whatever you hand him.
  busy
  if holding!=BikeChain
    refuse
    done
    stop
  fi
  #: The player.
  player "Here you go monkey."
  #: Either monkey, given an item.
  say PumpMonkey "Thanks!   But I couldn't take it without giving you something in return."
  wait
  #: The player.
  player "No,  no,  nothing in return.   It's...   er...   from your brother."
  #: The Pump Monkey.
  say PumpMonkey "My brother?   Say hi to him for me."
  wait
  set BikeChain=gone
  sound bike-rattle
  sound pump-gurgle
  redraw
  #: The player passes on the Fridge Monkey's greeting, word for word.
  player "'Hi'"
  #: The Pump Monkey.
  say PumpMonkey "???"
  wait
  done
  chapter 2
  # and once more for luck: the pointer stays as it is
  done

scene LookAtPump
  #: Pelwin, the narrator, on the upper line.
  say Narrator upper "That's meant to be a pump."
  #: The player, on the lower line, to Pelwin, the game's maker.
  player lower "Pelwin,  your graphics are so lazy."

scene TalkToPump
  #: Pelwin, the narrator.
  say Narrator "You can't use it,  only that monkey can."
  clear upper
