# The bathroom you wake up in, the haystack you land in, the first-aid box
# in the meadow, and the beanstalk that takes you home.
context TalkBathroom

# The toilet turns out to be a porthole, and in you go.
scene TalkToToilet
  busy
  #: Pelwin, the narrator.
  narrate "Well,  since you're in here,  you might as well use it."
  sound toilet-flush
  wait

  #: The player.
  player "Hang on,  there's something funny about this toilet."
  #: Pelwin, the narrator. %1 is the player's name.
  say Narrator "Well %1,  it seems to be a porthole to a parallel universe." name
  # Only this one picture shows the porthole; the beans' byte carries it.
  set Beans=gone
  show Bathroom
  set Beans=notfound
  wait

  #: The player.
  player "In my own toilet?   I don't believe it."
  #: Pelwin, the narrator.
  say Narrator "Apparently."
  wait

  #: The player.
  player "So what am I meant to do about it?"
  #: Pelwin, the narrator.
  say Narrator "Jump in!"
  wait

  #: The player.
  player "Don't push me,  please don't pu...   Aaaaaaargh!"
  sound porthole-whoosh
  #: Pelwin, the narrator.
  say Narrator "Mwahahahahaha!"
  wait

  go HaystackMeadow
  #: Pelwin, the narrator. %1 is the player's name.
  narrate "Lucky you landed in that haystack, %1." name
  wait

  #: Pelwin, the narrator.
  say Narrator "Hmm,  your bottom seems to have found a needle.   Here,  let me get it for you."
  wait

  #: The player.
  player "Ouch!"
  #: Pelwin, the narrator.
  say Narrator "There you go,  one needle.   It might come in handy."
  give Needle
  done

scene TalkToHaystack
  #: Pelwin, the narrator.
  narrate "You've already got the needle."

scene UseOnHaystack
  if holding!=Beans
    refuse
    stop
  fi
  #: Pelwin, the narrator.
  narrate "Good thinking.   Grow a beanstalk,  climb it,  and back up through the porthole you go."
  sound beanstalk-grows
  sound solved
  # The stalk shows as the click ends: the room is drawn again then.
  set Beans=gone

scene TalkToPortholeToilet
  clear upper
  say Narrator ""

scene UseOnPortholeToilet
  #: Pelwin, the narrator.
  narrate "Not until you've read ''One Hundred And One Things Not To Do To An Interdimensional Porthole In Your Toilet''."

scene TalkToFirstAidBox
  #: Pelwin, the narrator.
  narrate "You can't use it.   Try using TAKE on it."

scene UseOnFirstAidBox
  #: Pelwin, the narrator.
  narrate "You can't use anything on it."

# The way home: back to the bathroom, the last words, and the end.
scene TalkToBeanstalk
  go Bathroom
  paint
  busy
  #: Pelwin, the narrator.
  narrate "Well,  I can't think of anything dramatic to say,  other than..."
  wait
  #: Pelwin, the narrator.
  narrate "You completed \"Pelwin Maskel's BRAMBLECAP  -  Episode I: Copperknot\" !!!"
  sound ending
  wait
  done
  end
