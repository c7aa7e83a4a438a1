# The end of the yellow brick road: a Scarecrow with a brain and a code, a
# Tinman without a heart, and the frogs who want their idol back.
context TalkRoadEnd

scene TalkToScarecrow
  busy
  #: The player, to the Scarecrow or the Tinman. %1 is the player's name.
  player "Hi I'm %1." name
  #: The Scarecrow, proud of his brain.
  say Scarecrow "I'm the Scarecrow.   I'm special,  you know.   I've got a brain."
  wait
  #: The player.
  player "Well,  that's nice."
  #: The Scarecrow.
  say Scarecrow "I know the Secret Garden Gnome Code.   Want to know it?"
  wait
  #: The player.
  player "Sure."
  #: The Scarecrow.
  say Scarecrow "Fetch me something shiny first.   Then I'll tell you."
  done

# The idol is shiny, and the frogs want it back.
scene UseOnScarecrow
  if holding!=Idol
    refuse
    stop
  fi
  busy
  #: The Scarecrow, given the frogs' shiny idol, on the upper line.
  say Scarecrow upper "Ooh,  shiny!   I couldn't have found a better one myself."
  #: The player, on the lower line.
  player lower "You're welcome.   Now,  about that thing you were going to tell me..."
  wait
  set Idol=gone
  #: Frog #1, on the upper line.
  say Frog1 upper "Our idol!   Somebody's stolen our idol!"
  sound frogs-croak
  #: The Scarecrow.
  say Scarecrow "Uh oh.   I think I'm in trouble."
  wait
  #: The Scarecrow, on the upper line. %1 is the player's name.
  say Scarecrow upper "Quick, %1!   Hide me!  Hide me!" name
  #: Frog #2.
  say Frog2 "Over here,  everyone!   The Scarecrow's got it!"
  done
  #: A message box with an OK button, in place of the scene where the frogs tear the Scarecrow apart.
  tell "For reasons of violence involving frogs ripping Scarecrow to pieces,  the following sequence was taken out of the game."
  #: The title of that message box: the game's name.
  title "Pelwin Maskel's Bramblecap"
  set ScarecrowTorn=1
  # the scarecrow in pieces, the idol back on its stand
  redraw

scene TalkToScarecrowInPieces
  #: Pelwin, the narrator: the Scarecrow torn to pieces by the frogs.
  narrate "He can't talk,  he's in pieces."

scene TalkToHeadlessScarecrow
  #: Pelwin, the narrator: the Scarecrow's pieces, his head taken.
  narrate "There's nothing you can do with that."

scene TalkToTinmanWithFunnel
  if Heart=gone
    play TalkToTinmanWithoutFunnel
    stop
  fi
  busy
  #: The player, to the Scarecrow or the Tinman. %1 is the player's name.
  player "Hi I'm %1." name
  #: The Tinman, slow and creaky.
  say Tinman "I'm the Tinman.   And I'm so sad.   I've lost my heart."
  wait
  #: The player.
  player "Don't worry,  I'll find one for you."
  #: The Tinman, slow and creaky.
  say Tinman "Oh,  would you?   Thank you."
  done

scene TalkToTinmanWithoutFunnel
  clear upper
  #: The Tinman, slow and creaky.
  say Tinman "Thanks again for the heart."

# A heart for the Tinman, a funnel for you, and the story moves on.
scene UseOnTinman
  if holding!=Heart
    refuse
    stop
  fi
  busy
  #: The player.
  player "Here's a heart.   It mightn't be exactly yours,  though..."
  #: The Tinman, slow and creaky.
  say Tinman "It is mine!   I owe you one.   If there's anything I can do,  just ask."
  set Heart=gone
  wait
  #: The player.
  player "That thing on your head could come in handy."
  #: The Tinman, slow and creaky.
  say Tinman "I hate to part with my funnel,  but a promise is a promise.   I hope I get it back one day."
  give Funnel
  redraw
  wait
  done
  chapter 3
