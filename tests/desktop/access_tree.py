"""The game as a screen reader finds it, from outside, over the AT-SPI bus:
the title's words, New Game filled in and answered, and in the main window
the first puzzle played by presses alone while the talk lines are heard as
they come. Beside it a reader that keeps the main window's tree, as Orca
does, from what it is told alone: after the room change its tree must be
the haystack meadow as it is, and the action chosen is heard checked. The
splash, the dream and the card tell their words as lines that show, and
are passed by their presses, as Esc passes them.

   access_tree.py LISTENING   (run by access.sh, on its X server and buses;
                               LISTENING is made once it listens)
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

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


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def checked(obj):
    return obj.getState().contains(pyatspi.STATE_CHECKED)


class KeptTree:
    """A reader's tree of one window, as a reader that caches keeps it: read
    whole once, then changed only by what it is told (children added and
    removed, names, showing, checked)."""

    def __init__(self):
        self.entries = {}
        self.root = None

    def read(self, obj):
        entry = {"name": obj.name, "role": obj.getRoleName(), "showing": showing(obj),
                 "checked": checked(obj), "children": []}
        self.entries[obj.path] = entry
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is not None:
                entry["children"].append(child.path)
                self.read(child)

    def start(self, root):
        self.entries = {}
        self.root = root
        self.read(root)

    def hear(self, event):
        if self.root is None:
            return
        entry = self.entries.get(event.source.path)
        if entry is None:
            return
        kind = event.type
        if kind.startswith("object:children-changed:add"):
            child = event.any_data
            if child is not None and child.path not in entry["children"]:
                entry["children"].insert(min(max(event.detail1, 0), len(entry["children"])), child.path)
                self.read(child)
        elif kind.startswith("object:children-changed:remove"):
            child = event.any_data
            if child is not None and child.path in entry["children"]:
                entry["children"].remove(child.path)
        elif kind.startswith("object:property-change:accessible-name"):
            entry["name"] = event.source.name  # read as it is told, as a reader reads it
        elif kind.startswith("object:state-changed:showing"):
            entry["showing"] = bool(event.detail1)
        elif kind.startswith("object:state-changed:checked"):
            entry["checked"] = bool(event.detail1)

    def stale(self):
        """What the kept tree believes that is so no more, one line each."""
        out = []
        self.compare(self.root, "", out)
        return out

    def compare(self, obj, path, out):
        here = "%s > %s '%s'" % (path, obj.getRoleName(), obj.name)
        entry = self.entries.get(obj.path)
        if entry is None:
            out.append(here + ": never heard of")
            return
        if entry["showing"] != showing(obj):
            out.append(here + ": heard as " + ("showing" if entry["showing"] else "hidden"))
            return
        if not entry["showing"]:
            return
        if entry["name"] != obj.name:
            out.append(here + ": heard as '%s'" % entry["name"])
        if entry["checked"] != checked(obj):
            out.append(here + ": heard as " + ("checked" if entry["checked"] else "not checked"))
        children = [obj.getChildAtIndex(i) for i in range(obj.childCount)]
        live = [c.path for c in children if c is not None]
        if live != entry["children"]:
            gone = [self.entries.get(p, {}).get("name", p) for p in entry["children"] if p not in live]
            come = [c.name for c in children if c is not None and c.path not in entry["children"]]
            first = next((i for i, (a, b) in enumerate(zip(live, entry["children"])) if a != b), None)
            out.append(here + ": children heard but gone %s, come unheard %s%s" %
                       (gone, come, "" if gone or come else ", in another order, from %s: heard %s, now %s" % (
                           first, [self.entries.get(p, {}).get("name", p) for p in entry["children"][first:first + 4]],
                           [c.name for c in children[first:first + 4]])))
            return
        for child in children:
            if child is not None:
                self.compare(child, here, out)


kept = KeptTree()
told_active = set()  # the windows the reader was last told are active
told_twice = []  # the windows told active while told so already


def listen(event):
    source = event.source
    try:
        heard.append((event.type, source.getRoleName(), source.name))
        kept.hear(event)
        if event.type.startswith("window:activate"):
            if source.name in told_active:
                told_twice.append(source.name)
            told_active.add(source.name)
        elif event.type.startswith("window:deactivate"):
            told_active.discard(source.name)
    except Exception:
        pass


for kind in ("object:state-changed:showing", "object:state-changed:checked", "object:children-changed",
             "object:property-change:accessible-name", "object:visible-data-changed", "focus:",
             "window:activate", "window:deactivate"):
    pyatspi.Registry.registerEventListener(listen, kind)

# Listening: the game may start (access.sh waits for this file).
pump(0.2)
open(sys.argv[1], "w").close()

need("the game is on the accessibility bus", until(30, game))
# What is read is the game as it is now, not what the bus's own library
# kept of it: the kept tree below is the reader's, and only its.
game().set_cache_mask(Atspi.Cache.NONE)

def going_on(name):
    """Presses the window `name` while it shows: it goes on as Esc does."""
    shown = window(name)
    if shown is not None and "Press" in actions(shown):
        press(shown)
    return shown


def told(words):
    return ("object:state-changed:showing", "notification", words) in heard


# The splash tells its way on, and goes at its press.
splash = "Pelwin Maskel's Bramblecap - Episode I: Copperknot"
way_on = "Seen enough? Double-click, or press Esc."
need("the splash is a window named for the game", until(30, lambda: window(splash)))
check("the splash's way on is its description", window(splash).description == way_on)
menu = until(30, lambda: window("Title menu") or going_on(splash) and None)
need("the title menu shows", menu is not None)
words = [find(menu, "push button", w) for w in ("New Game", "Load Game", "Quit")]
need("the title's words are three buttons", all(words))
check("each word has a press", all("Press" in actions(w) for w in words))
check("each word tells the key that chooses it",
      [w.queryAction().getKeyBinding(actions(w).index("Press")) for w in words] == ["N", "L", "Q"])
check("New Game is focused as the menu opens", words[0].getState().contains(pyatspi.STATE_FOCUSED))

# New Game, pressed: the dialog, its name field named by its question.
heard.clear()
press(words[0])
dialog = until(20, lambda: window("New Game"))
need("New Game opens by a press", dialog is not None)
check("... told active, the title menu beneath told nothing but that it is left",
      until(10, lambda: ("window:activate", "dialog", "New Game") in heard) and
      not [e for e in heard if e[0].startswith("window:activate") and e[2] == "Title menu"])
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
check("no window was told active while it was already (%s)" % ", ".join(told_twice), not told_twice)

# The dream's captions and the card's are told as they come; the presses
# of their windows go on.
check("the dream's first caption is told", until(20, lambda: told("a short while ago...")))
card = "Part I: Not Really Down The S-Bend"
need("the dream gives way to the card, named for it", until(60, lambda: window(card) or going_on("Dream") and None))
check("the card's captions are told as words", until(10, lambda: told("Part one. Not Really Down The S-Bend")))
check("the card's way on is its description", window(card) is not None and window(card).description == way_on)
main = until(30, lambda: window("Pelwin's Bramblecap") or going_on(card) and None)
need("the main window shows", main is not None)

floor = until(10, lambda: find(main, "panel", "The bathroom"))
need("the floor is named for its room", floor is not None)
kept.start(main)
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

# The reader that keeps the tree from what it is told sees the meadow as it
# is: the haystack where the toilet was, the ways out, the needle carried.
# What it is told comes over the bus a moment after the change: within a
# deadline.
stale = []


def kept_is_live():
    stale[:] = kept.stale()
    return not stale


check("a reader that keeps the tree from events has the haystack meadow as it is",
      until(20, kept_is_live) or print("\n".join(stale[:20])))
check("... its floor named for the room", kept.entries[floor.path]["name"] == "The haystack meadow")

# The action chosen: Look is pressed, the reader hears it checked, and the
# choice is told as a notification.
heard.clear()
look = find(main, "push button", "Look")
check("Look is not checked while Interact is chosen", look is not None and not checked(look))
press(look)
check("Look chosen is checked", until(10, lambda: checked(look)))
check("... and the reader is told so", until(10, lambda: kept.entries[look.path]["checked"]))
check("the action chosen is told as a notification",
      until(10, lambda: ("object:property-change:accessible-name", "notification", "Action: Look") in heard))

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
