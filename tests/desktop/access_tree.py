"""The game as a screen reader finds it, from outside, over the AT-SPI bus:
the title's words, New Game filled in and answered, and in the main window
the first puzzle played by presses alone while the talk lines are heard as
they come. The splash, the dream and the card, which have nothing to read,
are passed with the mouse (xdotool), as frames.sh passes them.

   access_tree.py LISTENING   (run by access.sh, on its X server and buses;
                               LISTENING is made once it listens)
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "bramblecap"
heard = []  # (event, role, name) as a reader is told them
failed = False


def check(what, ok):
    global failed
    print(("ok: " if ok else "FAILED: ") + what, flush=True)
    if not ok:
        failed = True
    return ok


def need(what, ok):
    if not check(what, ok):
        sys.exit(1)


def pump(seconds=0.05):
    """Lets the bus deliver what is waiting: events and answers."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_seconds(seconds):
    """A deadline of `seconds` on an idle machine, now: as many times over as
    the machine is busy, up to four minutes (lib.sh's until_true)."""
    try:
        with open("/proc/loadavg") as f:
            fields = f.read().split()
        load = max(float(fields[0]), float(fields[3].split("/")[0]))
    except (OSError, IndexError, ValueError):
        load = 0
    busy = max(1.0, load / (os.cpu_count() or 1))
    return min(seconds * busy, max(seconds, 240))


def until(seconds, test):
    """Runs `test` until it gives something true; None once `seconds` have
    gone by, scaled for how busy the machine is."""
    start = time.monotonic()
    while True:
        try:
            found = test()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        if time.monotonic() - start >= wait_seconds(seconds):
            return None
        pump()


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def descendants(root):
    """Every object under `root` that shows, depth first."""
    if root is None:
        return
    yield root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            yield from descendants(child)


def find(root, role, name=None, starts=None):
    for obj in descendants(root):
        if obj.getRoleName() != role:
            continue
        if name is not None and obj.name != name:
            continue
        if starts is not None and not obj.name.startswith(starts):
            continue
        return obj
    return None


def window(name):
    app = game()
    if app is None:
        return None
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == name and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def actions(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(obj, how="Press"):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == how:
            return action.doAction(i)
    return False


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=False)


def listen(event):
    source = event.source
    try:
        heard.append((event.type, source.getRoleName(), source.name))
    except Exception:
        pass


for kind in ("object:state-changed:showing", "object:property-change:accessible-name", "focus:"):
    pyatspi.Registry.registerEventListener(listen, kind)
# Listening: the game may start (access.sh waits for this file).
pump(0.2)
open(sys.argv[1], "w").close()

need("the game is on the accessibility bus", until(30, game))

# The splash goes at a double-click, once its opening pause is over.
splash = "Pelwin Maskel's Bramblecap - Episode I: Copperknot"
need("the splash is a window named for the game", until(30, lambda: window(splash)))
menu = until(30, lambda: window("Title menu") or
             xdotool("mousemove", "5", "5", "click", "--repeat", "2", "--delay", "60", "1"))
need("the title menu shows", menu is not None)
words = [find(menu, "push button", w) for w in ("New Game", "Load Game", "Quit")]
need("the title's words are three buttons", all(words))
check("each word has a press", all("Press" in actions(w) for w in words))
check("each word tells the key that chooses it",
      [w.queryAction().getKeyBinding(actions(w).index("Press")) for w in words] == ["N", "L", "Q"])
check("New Game is focused as the menu opens", words[0].getState().contains(pyatspi.STATE_FOCUSED))

# New Game, pressed: the dialog, its name field named by its question.
press(words[0])
dialog = until(20, lambda: window("New Game"))
need("New Game opens by a press", dialog is not None)
name = until(10, lambda: find(dialog, "text"))
need("the name field is there", name is not None)
check("the name field is named by its question", name.name == "What is your name,  unfortunate one?")
# Asked to go on with no name, it says why in a box, read and answered too.
go = find(dialog, "push button", "Just get on with it,  Freak!")
press(go)
box = until(10, lambda: window("No Name?"))
need("a box opens, named by its title", box is not None)
check("the box's words are read", any(o.getRoleName() == "label" and o.name for o in descendants(box)))
ok = find(box, "push button", "OK")
check("the box is answered by a press", ok is not None and press(ok) and until(10, lambda: window("No Name?") is None))
check("the name is typed in through the reader", name.queryEditableText().setTextContents("Robin"))
check("... and shows", until(5, lambda: name.queryText().getText(0, -1) == "Robin"))
male = find(dialog, "radio button", "Male")
check("Male is a radio button to toggle", male is not None and press(male, "Toggle"))
check("... chosen by a press", until(5, lambda: male.getState().contains(pyatspi.STATE_CHECKED)))
press(go)
need("New Game is answered by presses and the name typed in", until(20, lambda: window("Dream")))

# The dream and the card have nothing to read: clicks pass them.
def past_the_dream():
    if window(splash):
        return True
    xdotool("mousemove", "5", "5", "click", "1", "mousemove", "60", "5", "click", "1")
    return False


need("the dream gives way to the card", until(60, past_the_dream))
main = until(30, lambda: window("Pelwin's Bramblecap") or xdotool("mousemove", "5", "5", "click", "--repeat", "2", "--delay", "60", "1"))
need("the main window shows", main is not None)

floor = until(10, lambda: find(main, "panel", "The bathroom"))
need("the floor is named for its room", floor is not None)
toilet = find(floor, "push button", "toilet")
check("the toilet is a thing to press on the floor", toilet is not None and "Press" in actions(toilet))
check("the floor's tiles are named", find(floor, "push button", starts="tiles, row") is not None)
for word in ("Look", "Take", "Interact", "Use", "Save Game"):
    button = find(main, "push button", word)
    check(word + " is a focusable button", button is not None and button.getState().contains(pyatspi.STATE_FOCUSABLE))
talk = find(main, "panel", "Talk")
check("the talk box holds two lines", talk is not None and talk.childCount == 3)
check("the greeting is read from the lower line",
      talk is not None and until(10, lambda: talk.getChildAtIndex(1).name.startswith(
          "Pelwin: Welcome to Pelwin Maskel's Bramblecap")))

# The first puzzle by presses alone; every line is told as it comes.
heard.clear()
press(find(main, "push button", "Interact"))
press(toilet)
first = "Pelwin: Well,  since you're in here,  you might as well use it."
check("a new line is told as a notification that shows",
      until(10, lambda: ("object:state-changed:showing", "notification", first) in heard))


def going_on_until(heard_enough):
    """Presses Go on whenever the talk waits, until `heard_enough()`."""
    def step():
        if heard_enough():
            return True
        go = find(main, "push button", "Go on")
        if go is not None:
            press(go)
        return False
    return step


need("pressing Go on lands the player in the haystack meadow",
     until(30, going_on_until(lambda: find(main, "panel", "The haystack meadow"))))
# The new name is read over the bus as soon as it is set, and may be read
# before the event that tells it has come through: heard within a deadline.
check("the room's new name is told",
      until(10, lambda: any(e[0].startswith("object:property-change:accessible-name") and
                            e[2] == "The haystack meadow" for e in heard)))
needle = ("object:state-changed:showing", "notification", "Pelwin: There you go,  one needle.   It might come in handy.")
check("the needle's line is heard", until(30, going_on_until(lambda: needle in heard)))

# The keyboard's focus, moved by the arrow keys, is heard where it comes.
heard.clear()
xdotool("key", "Down")
check("the focus moved by a key is told, with the thing's name",
      until(10, lambda: any(e[0].startswith("focus") and e[1] == "push button" and e[2] for e in heard)))

# Quitting: the questions answered by presses, the credits passed by Esc;
# access.sh then sees the game end cleanly with a reader's faces all made.
xdotool("key", "ctrl+q")
for title, answer in (("Confirm", "Yes"), ("Quitting", "No")):
    box = until(10, lambda: window(title))
    need('"%s" asks, and is answered %s by a press' % (title, answer),
         box is not None and press(find(box, "push button", answer)) and until(10, lambda: window(title) is None))
need("the credits show, named", until(10, lambda: window("About")))
xdotool("key", "Escape")
sys.exit(1 if failed else 0)
