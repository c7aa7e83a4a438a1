# The mirror room and the garden gnomes: the Scarecrow's head in its tank
# tells the secret code through the mirror, and six gnomes pressed in its
# order call up their spirit, who gives the invisibility cloak.
context TalkGnomes

# Once the code has been told, nothing is said: the gnomes just listen, and
# the press ends there.
scene PressRedGnome
  sound gnome-red
  hook press-gnome 1
  play StrangeFeeling

scene PressYellowGnome
  sound gnome-yellow
  hook press-gnome 2
  play StrangeFeeling

scene PressGreenGnome
  sound gnome-green
  hook press-gnome 3
  play StrangeFeeling

scene PressCyanGnome
  sound gnome-cyan
  hook press-gnome 4
  play StrangeFeeling

scene PressBlueGnome
  sound gnome-blue
  hook press-gnome 5
  play StrangeFeeling

scene PressMagentaGnome
  sound gnome-magenta
  hook press-gnome 6
  play StrangeFeeling

scene StrangeFeeling
  #: The player.
  player "I have a strange feeling that did something."
  #: Pelwin, the narrator.
  say Narrator "It did,  but it isn't significant yet."

# Every Interact ends here, with the gnomes listening for their code; once
# the last six presses are the code, their spirit speaks.
scene CheckGnomeCode
  hook gnome-code-entered
  sound gnome-code-solved
  busy
  #: Pelwin, the narrator, on the upper line.
  say Narrator upper "You hear a mystical whisper in your mind."
  #: The Mystical Whisper, the spirit of the garden gnomes. %1 is the player's name.
  say MysticalWhisper "%1,  I am the spirit of the garden gnomes." name
  wait
  # The player asks, the spirit answers.
  #: The player, to the spirit of the garden gnomes.
  player "Um...   What do you want?"
  #: The spirit of the garden gnomes, grand and mysterious, to the player.
  say MysticalWhisper "I present a gift to any traveller with a true heart."
  wait
  #: The player.
  player "Does that mean me?"
  #: The spirit of the garden gnomes.
  say MysticalWhisper "It does.   I shall give you a gift."
  wait
  #: The player.
  player "Gee,  thanks!"
  #: The spirit of the garden gnomes.
  say MysticalWhisper "But heed me.   Every gift of mine carries a dormant curse."
  wait
  #: The player.
  player "There's always a catch."
  #: The spirit of the garden gnomes.
  say MysticalWhisper "Stop talking and listen."
  wait
  #: The player.
  player "Alright,  alright."
  #: The spirit of the garden gnomes: the curse.
  say MysticalWhisper "Whoever is ever untrue to someone shall be imprisoned somewhere."
  wait
  #: The player.
  player "Where?"
  #: The spirit of the garden gnomes.
  say MysticalWhisper "The enchanted gift shall decide that when the time comes."
  wait
  #: The player.
  player "And if I don't have the gift any more?"
  #: The spirit of the garden gnomes.
  say MysticalWhisper "The magic still marks you.   Then you will merely have very,  very bad luck."
  wait
  #: The player.
  player "Fine,  whatever.   A free gift is a free gift."
  #: The spirit of the garden gnomes: the gift is the cloak.
  say MysticalWhisper "You now have your gift.   An invisibility cloak."
  sound magic-gift
  give Cloak
  done

# The mirror speaks with the Scarecrow's voice once his head is in the tank
# and the tank is plugged in.
scene TalkToMirror
  if ExtensionCord=gone ScarecrowHead=gone
    busy
    #: The player, to the mirror.
    player "Hello Mirror.   Is there anyone in there?"
    #: The Scarecrow, speaking through the mirror. %1 is the player's name.
    say Scarecrow "Oh, hello %1.   Those frogs sure gave me a beating hey?" name
    wait
    #: The player.
    player "So,  are you going to tell me that thing now?"
    #: The Scarecrow.
    say Scarecrow "Well,  you did what I asked.   You might want to write this down."
    wait
    # The code told the first time: the cord and the head were the puzzle.
    if GnomeCode=untold
      sound solved
    fi
    hook draw-gnome-code
    player ""
    say Scarecrow code
    wait
    #: The player.
    player "Thanks,  Scarecrow."
    #: The Scarecrow.
    say Scarecrow "Oh no,  the pleasure's all yours."
    done
  else
    #: The player, to the mirror.
    player "Hello Mirror.   Is there anyone in there?"
    clear lower
  fi

scene UseOnMirror
  if holding=ExtensionCord
    #: Pelwin, the narrator.
    narrate "You plug the extension cord into the mirror and braintank."
    set ExtensionCord=gone
  else
    refuse
  fi
  redraw

scene UseOnBrainTank
  if holding=ExtensionCord
    #: Pelwin, the narrator.
    narrate "You plug the extension cord into the mirror and braintank."
    set ExtensionCord=gone
  elif holding=ScarecrowHead
    #: Pelwin, the narrator.
    narrate "You toss the scarecrow's brain into the braintank."
    sound tank-bubbles
    set ScarecrowHead=gone
  else
    refuse
  fi
  redraw

scene TalkToBrainTank
  #: Pelwin, the narrator: the brain tank is empty.
  narrate "What good's a brain tank without a brain."

scene TalkToBrainTankWithHead
  #: Pelwin, the narrator: the Scarecrow's head is in the brain tank.
  narrate "He can't talk to you.   He's got no lungs."
