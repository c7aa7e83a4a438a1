# The frog meadow: four chanting frogs round their shiny idol.
context TalkFrogs

scene TalkToFrog
  #: Pelwin, the narrator.
  narrate "I don't think you should bother it."
  sound frogs-croak

scene TalkToIdol
  #: Pelwin, the narrator.
  narrate "Don't rush into a new religion just because everyone else is doing it."

scene TalkToEmptyStand
  #: Pelwin, the narrator.
  narrate "What are you going to do?   Sit on it?"
