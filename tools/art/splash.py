"""Title lettering: assets/splash/vibe_00.svg .. vibe_15.svg, and for each
other language of the game assets/splash/<code>/vibe_NN.svg.

The opening splash flies sixteen pieces of lettering together into

        Pelwin Maskel's
          Bramblecap
         Episode  I:
       Copper
              knot

Each piece is shown stretched to a fixed size at a fixed place on the 640 x 480
screen (PIECES below), so each SVG is drawn at exactly that size, on black.
The letters come from a small stroke font of our own: every glyph is a few
centre-line strokes, laid out in screen pixels for the whole title and then
cut into the pieces, so neighbouring pieces share one baseline and one letter
height and the assembled title reads as a single line of hand lettering.

Another language's title is laid out as its readers would letter it
(LETTERINGS below): the French and the Spanish put the big word first and
"de Pelwin Maskel" under it, the German writes "Maskels" with no apostrophe,
and "Episode" is spelled in each language. A language draws only the pieces
whose words are its own; every other piece is the English picture, moved to
where that language's layout wants it, and the game falls back to the English
picture wherever a language has none. Each language's places are printed in
twips by `--table` for the game's table (src/core/flight.cpp), so the two
stay one layout.
"""

import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from style import LETTER, Svg  # noqa: E402

EDGE = "#3a2c8c"      # the thin darker rim around every letter
GLOW = LETTER[2]


def ellipse(cx, cy, rx, ry):
    """A closed ellipse as four cubic arcs, so it can be transformed point by point."""
    k = 0.5523
    return ("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g"
            % (cx - rx, cy,
               cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry,
               cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy,
               cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry,
               cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy))


def dot(x, y):
    # A stroke too short to see: its round caps make the dot.
    return "M%g,%g L%g,%g" % (x, y, x, y + 0.05)


# Font units: baseline at y = 0, x-height 5, capitals 7, ascenders 7.5,
# descenders 2.4 below.  Strokes are centre lines; the pen is round.
BOWL = ellipse(2.4, -2.5, 2.4, 2.5)
GLYPHS = {
    "B": ["M0,0 L0,-7",
          "M-0.2,-7 L2.2,-7 C3.7,-7 4.3,-6.2 4.3,-5.3 C4.3,-4.3 3.5,-3.7 2.2,-3.7 L0,-3.7",
          "M2.2,-3.7 C4,-3.7 4.8,-2.8 4.8,-1.8 C4.8,-0.6 3.9,0 2.3,0 L-0.2,0"],
    # The title's capital B, with a curl leading into its top.
    "B*": ["M0,0 L0,-7",
           "M-0.2,-7 L2.2,-7 C3.7,-7 4.3,-6.2 4.3,-5.3 C4.3,-4.3 3.5,-3.7 2.2,-3.7 L0,-3.7",
           "M2.2,-3.7 C4,-3.7 4.8,-2.8 4.8,-1.8 C4.8,-0.6 3.9,0 2.3,0 L-0.2,0",
           "M0,-7 C-1.8,-7.4 -4.4,-7.1 -5.1,-5.9 C-5.7,-4.8 -4.9,-4.1 -3.9,-4.5"],
    "P": ["M0,0 L0,-7",
          "M-0.2,-7 L2.4,-7 C3.9,-7 4.6,-6.1 4.6,-5.1 C4.6,-4 3.9,-3.2 2.4,-3.2 L0,-3.2"],
    "M": ["M0,0 L0.3,-7 L2.5,-2.6 L4.7,-7 L5,0"],
    "E": ["M4,-7 L0,-7 L0,0 L4.1,0", "M0,-3.6 L3,-3.6"],
    # The accent stands clear of the capital by more than the pen and its
    # rim, or the two run together at the small sizes.
    "É": ["M4,-7 L0,-7 L0,0 L4.1,0", "M0,-3.6 L3,-3.6", "M1.5,-8.9 L2.9,-10.6"],
    "I": ["M1,-7 L1,0", "M0,-7 L2,-7", "M0,0 L2,0"],
    "C": ["M4.9,-6 C4.3,-6.8 3.5,-7.1 2.7,-7.1 C1,-7.1 0,-5.5 0,-3.5 "
          "C0,-1.4 1.1,0.1 2.8,0.1 C3.7,0.1 4.4,-0.3 5,-1"],
    "a": [ellipse(2.2, -2.5, 2.2, 2.5), "M4.4,-5 L4.4,-1 C4.4,-0.2 4.8,0.1 5.3,-0.2"],
    "b": ["M0,-7.5 L0,0", BOWL],
    "c": ["M4.3,-4.1 C3.9,-4.7 3.2,-5 2.4,-5 C1,-5 0,-3.8 0,-2.5 C0,-1 1,0 2.4,0 "
          "C3.2,0 3.9,-0.3 4.4,-0.9"],
    "d": [ellipse(2.3, -2.5, 2.3, 2.5), "M4.6,-7.5 L4.6,0"],
    "e": ["M0.2,-2.6 L4.5,-2.6 C4.6,-4.1 3.6,-5 2.3,-5 C0.9,-5 0,-3.8 0,-2.5 "
          "C0,-1 1,0 2.4,0 C3.3,0 4,-0.3 4.5,-0.9"],
    "i": ["M0,-5 L0,0", dot(0, -6.9)],
    "k": ["M0,-7.5 L0,0", "M3.4,-5 L0.2,-2", "M1.3,-3 L3.6,0"],
    "l": ["M0,-7.5 L0,-1.2 C0,-0.3 0.5,0.1 1.4,-0.2"],
    # The title's looped l, with a lead-in and a tail.
    "l*": ["M-2,-0.6 C0.4,-1.2 3.4,-4.4 3.4,-6.8 C3.4,-7.9 2.5,-8.4 1.6,-8.4 "
           "C0.6,-8.4 0.1,-7.6 0.1,-6.2 L0.1,-1.4 C0.1,-0.2 0.9,0.2 2.1,-0.1 C4.2,-0.6 6.2,-1.9 7.6,-3.1"],
    "m": ["M0,-5 L0,0", "M0,-3.6 C0.3,-4.6 0.9,-5 1.6,-5 C2.5,-5 3,-4.4 3,-3.4 L3,0",
          "M3,-3.6 C3.3,-4.6 3.9,-5 4.6,-5 C5.5,-5 6,-4.4 6,-3.4 L6,0"],
    "n": ["M0,-5 L0,0", "M0,-3.6 C0.4,-4.6 1.2,-5 2.1,-5 C3.4,-5 4.2,-4.3 4.2,-3.2 L4.2,0"],
    "o": [BOWL],
    "p": ["M0,-5 L0,2.4", BOWL],
    # The title's p, with a short tail so it fits its piece.
    "p*": ["M0,-5 L0,1.8", BOWL],
    "r": ["M0,-5 L0,0", "M0,-3.2 C0.6,-4.5 1.8,-5.1 3.4,-4.8"],
    "s": ["M3.8,-4.4 C3.4,-4.9 2.7,-5 2,-5 C1,-5 0.3,-4.4 0.3,-3.7 C0.3,-2.9 1.1,-2.6 2,-2.4 "
          "C3,-2.2 3.9,-1.9 3.9,-1.2 C3.9,-0.4 3.1,0 2,0 C1.1,0 0.4,-0.2 0,-0.7"],
    "t": ["M1.1,-6.8 L1.1,-1.2 C1.1,-0.2 1.7,0.1 2.7,-0.2", "M0,-5 L2.6,-5"],
    "w": ["M0,-5 L1.2,0 L2.6,-3.6 L4,0 L5.2,-5"],
    "'": ["M0.4,-7.5 L0.1,-5.4"],
    ":": [dot(0, -4.2), dot(0, -0.3)],
}

TOKEN = re.compile(r"[MLC]|-?\d*\.?\d+")


def parse(d):
    """Split path data into (command, [(x, y), ...]) pairs; only absolute M, L, C."""
    out, cmd, nums = [], None, []
    for tok in TOKEN.findall(d):
        if tok in "MLC":
            if cmd:
                out.append((cmd, nums))
            cmd, nums = tok, []
        else:
            nums.append(float(tok))
    out.append((cmd, nums))
    return [(c, list(zip(n[0::2], n[1::2]))) for c, n in out]


def glyph_extent(ch):
    xs = [x for d in GLYPHS[ch] for _, pts in parse(d) for x, _ in pts]
    return min(xs), max(xs)


class Placed:
    """One glyph put on the screen: font units map to pixels by
    x = left + (u - umin) * sx, y = base + v * sy, then a small tilt about
    the glyph's middle for the hand-made wobble."""

    def __init__(self, ch, left, base, sx, sy, tilt=0.0):
        self.ch, self.left, self.base, self.sx, self.sy, self.tilt = ch, left, base, sx, sy, tilt
        self.umin, self.umax = glyph_extent(ch)

    @property
    def width(self):
        return (self.umax - self.umin) * self.sx

    def point(self, u, v):
        x = self.left + (u - self.umin) * self.sx
        y = self.base + v * self.sy
        cx, cy = self.left + self.width / 2, self.base - 2.5 * self.sy
        a = math.radians(self.tilt)
        dx, dy = x - cx, y - cy
        return cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)

    def paths(self, ox, oy):
        for d in GLYPHS[self.ch]:
            parts = []
            for cmd, pts in parse(d):
                coords = " ".join("%.2f,%.2f" % (x - ox, y - oy)
                                  for x, y in (self.point(u, v) for u, v in pts))
                parts.append(cmd + coords)
            yield " ".join(parts)

    def bounds(self):
        pts = [self.point(u, v) for d in GLYPHS[self.ch] for _, ps in parse(d) for u, v in ps]
        return (min(p[0] for p in pts), min(p[1] for p in pts),
                max(p[0] for p in pts), max(p[1] for p in pts))


# Piece number: (screen x, screen y, width, height).
PIECES = {
    0: (48, 144, 92, 58), 1: (144, 144, 34, 57), 2: (192, 128, 30, 85), 3: (232, 144, 37, 57),
    4: (280, 128, 43, 78), 5: (344, 136, 76, 83), 6: (424, 136, 46, 71), 7: (472, 144, 84, 57),
    8: (560, 144, 34, 59),
    9: (168, 40, 142, 65), 10: (312, 40, 111, 55), 11: (424, 43, 37, 49),
    12: (104, 254, 325, 45), 13: (464, 256, 65, 40),
    14: (112, 312, 303, 50), 15: (264, 360, 259, 49),
}


def spread(text, x0, x1, base, sx, sy, pen, tilts=None, bounce=None):
    """Lay a word out between x0 and x1 with equal gaps between the letters."""
    glyphs = [Placed(ch, 0, base, sx, sy) for ch in text]
    inner = sum(g.width + pen for g in glyphs)
    gap = (x1 - x0 - inner) / max(1, len(glyphs) - 1)
    x = x0 + pen / 2
    for n, g in enumerate(glyphs):
        g.left = x
        if tilts:
            g.tilt = tilts[n % len(tilts)]
        if bounce:
            g.base += bounce[n % len(bounce)]
        x += g.width + pen + gap
    return glyphs, gap


def centred(text, box, base, sx, sy, pen, gap, tilts=None, bounce=None):
    """Lay a word out with a given gap, centred in its piece."""
    x, _, w, _ = box
    glyphs = [Placed(ch, 0, base, sx, sy) for ch in text]
    inner = sum(g.width + pen for g in glyphs) + gap * (len(glyphs) - 1)
    left = x + (w - inner) / 2
    return spread(text, left, left + inner, base, sx, sy, pen, tilts, bounce)[0]


# The top line's baseline, letter height and pen.
TOP_BASE, TOP_SY, TOP_PEN = 87, 5.45, 5.6


def layout():
    """Every piece's glyphs and pen width, in screen pixels."""
    L = {}
    # Top line: "Pelwin Maskel's", one baseline, one letter height.
    base, sy, pen = TOP_BASE, TOP_SY, TOP_PEN
    x, y, w, h = PIECES[9]
    L[9] = (spread("Pelwin", x + 4, x + w - 10, base, 3.5, sy, pen, [-3, 2, -1, 3, -2, 1], [0, 1, -1, 0, 1, 0])[0], pen)
    x, y, w, h = PIECES[10]
    L[10] = (spread("Maskel", x + 6, x + w - 2, base, 2.3, sy, pen, [2, -2, 3, -1, 2, -3], [1, 0, -1, 1, 0, 0])[0], pen)
    L[11] = (centred("'s", PIECES[11], base, 3.0, sy, pen, 3, [0, -3], [2.5, 0]), pen)

    # The big word.  The pieces are uneven and fixed (the gap between the b
    # and l pieces is the widest), so every letter gets its own left edge and
    # width here, chosen so the gaps between letters come out nearly equal
    # and the word sits centred on the screen; the capital's swash and the
    # looped l's lead-in and tail take up the room the pieces leave over.
    base, sy, pen = 193, 6.1, 8.4
    big = [  # glyph, piece, x scale, tilt, baseline shift, left edge on screen
        ("B*", 0, 6.9, -2, 1.5, 57), ("r", 1, 4.1, 4, 1, 157.5), ("a", 2, 3.45, -3, -2, 197.7),
        ("m", 3, 3.85, 2, 1, 240.1), ("b", 4, 5.3, -3, 0, 291.6), ("l*", 5, 6.0, 2, 0, 350),
        ("e", 6, 5.0, -2, 1, 434), ("c", 7, 4.1, 3, -1, 480.5), ("a", 7, 4.1, -2, 1, 521.5),
        ("p*", 8, 4.3, 4, -6, 567.4)]
    for n in range(9):
        L[n] = ([Placed(ch, left, base + dy, gsx, sy, tilt)
                 for ch, piece, gsx, tilt, dy, left in big if piece == n], pen)

    # "Episode I:", letter-spaced.
    base, sy, pen, sx = 284, 3.45, 4.6, 2.7
    x, y, w, h = PIECES[12]
    glyphs, gap = spread("Episode", x + 3, x + w - 3, base, sx, sy, pen, [-2, 3, 0, -3, 2, -2, 3])
    L[12] = (glyphs, pen)
    L[13] = (centred("I:", PIECES[13], base, sx, sy, pen, min(gap, 22), [2, 0]), pen)

    # The subtitle on two lines, the same spacing as "Episode".
    sy, pen, sx = 3.9, 4.8, 2.9
    x, y, w, h = PIECES[14]
    glyphs, gap = spread("Copper", x + 4, x + w - 4, y + 4 + pen / 2 + 7.1 * sy, sx, sy, pen, [-3, 2, -2, 3, -1, 2])
    L[14] = (glyphs, pen)
    x, y, w, h = PIECES[15]
    L[15] = (centred("knot", PIECES[15], y + 7 + pen / 2 + 7.5 * sy, sx, sy, pen, gap, [3, -2, 2, -3]), pen)
    return L


def boxed(glyphs, pen):
    """The whole-pixel piece around a new word: its letters, their pen and
    their glow."""
    m = pen / 2 + 3
    left = math.floor(min(g.bounds()[0] for g in glyphs) - m)
    top = math.floor(min(g.bounds()[1] for g in glyphs) - m)
    right = math.ceil(max(g.bounds()[2] for g in glyphs) + m)
    bottom = math.ceil(max(g.bounds()[3] for g in glyphs) + m)
    return (left, top, right - left, bottom - top)


def moved(box, dx, dy):
    x, y, w, h = box
    return (x + dx, y + dy, w, h)


def ink_span(glyphs):
    return min(g.bounds()[0] for g in glyphs), max(g.bounds()[2] for g in glyphs)


def along(glyphs, dx):
    for g in glyphs:
        g.left += dx


def english():
    return dict(PIECES), layout()


def german():
    """Pelwin Maskels: the s follows the l as Maskel's own letters follow
    each other, where the English has its apostrophe."""
    places, drawn = dict(PIECES), {}
    maskel, pen = layout()[10]
    x, y, w, h = PIECES[10]
    _, gap = spread("Maskel", x + 6, x + w - 2, TOP_BASE, 2.3, TOP_SY, pen)
    last = maskel[-1]
    # A pixel past Maskel's own gap, so the s's glow starts clear of
    # Maskel's piece; its tilt and bounce go on with the word's.
    s = Placed("s", last.left + last.width + pen + gap + 1, TOP_BASE + 1, 2.3, TOP_SY, 2)
    drawn[11] = ([s], pen)
    # Its glow may reach under Maskel's piece; the s's own piece starts
    # where that one ends, so neither blacks out the other's letter.
    left, top, width, height = boxed([s], pen)
    end = x + w
    places[11] = (max(left, end), top, width - max(0, end - left), height)
    return places, drawn


def byline_under(episode, colon_gap):
    """The French and Spanish title: the big word on top, "de Pelwin Maskel"
    under it as a byline, then the episode and the subtitle where the English
    has them. Only "de" and the episode line are drawn anew; the big word and
    "Pelwin", "Maskel" are the English pictures, moved."""
    en = layout()
    places, drawn = dict(PIECES), {}
    for n in range(9):
        places[n] = moved(PIECES[n], 0, -88)
    pelwin, pen = en[9]
    maskel, _ = en[10]
    word_gap = maskel[0].left - (pelwin[-1].left + pelwin[-1].width)
    de, _ = spread("de", 0, 0, TOP_BASE, 2.9, TOP_SY, pen, [-2, 3], [1, -1])
    de_gap = 4.5
    de[1].left = de[0].left + de[0].width + pen + de_gap
    # The whole byline is centred under the big word, which is centred on
    # the screen; the English pictures move by whole pixels so they stay
    # exactly what they are.
    de_width = de[1].left + de[1].width - de[0].left
    names_left, names_right = ink_span(pelwin)[0], ink_span(maskel)[1]
    line = de_width + word_gap + (names_right - names_left)
    dx = round(320 - line / 2 + de_width + word_gap - names_left)
    dy = 98
    for n in (9, 10):
        places[n] = moved(PIECES[n], dx, dy)
    shift = names_left + dx - word_gap - de_width - de[0].left
    along(de, shift)
    for g in de:
        g.base += dy
    drawn[11] = (de, pen)
    places[11] = boxed(de, pen)

    # The episode line, letter-spaced as the English and centred as it is.
    base, sy, pen, sx = 284, 3.45, 4.6, 2.7
    x, y, w, h = PIECES[12]
    _, gap = spread("Episode", x + 3, x + w - 3, base, sx, sy, pen)
    word = centred(episode, (0, 0, 0, 0), base, sx, sy, pen, gap, [-2, 3, 0, -3, 2, -2, 3])
    number = centred("I:", (0, 0, 0, 0), base, sx, sy, pen, colon_gap, [2, 0])
    en_line = ink_span(en[12][0])[0], ink_span(en[13][0])[1]
    number_gap = ink_span(en[13][0])[0] - ink_span(en[12][0])[1]
    width = (ink_span(word)[1] - ink_span(word)[0]) + number_gap + (ink_span(number)[1] - ink_span(number)[0])
    left = (en_line[0] + en_line[1]) / 2 - width / 2
    along(word, left - ink_span(word)[0])
    along(number, ink_span(word)[1] + number_gap - ink_span(number)[0])
    drawn[12] = (word, pen)
    drawn[13] = (number, pen)
    places[12] = boxed(word, pen)
    places[13] = boxed(number, pen)
    return places, drawn


def french():
    # French print sets a space before the colon.
    return byline_under("Épisode", episode_gap() + 4)


def spanish():
    return byline_under("Episodio", min(episode_gap(), 22))


def episode_gap():
    x, y, w, h = PIECES[12]
    return spread("Episode", x + 3, x + w - 3, 284, 2.7, 3.45, 4.6)[1]


# Each language's places (all sixteen) and the pieces it draws itself.
LETTERINGS = {"en": english, "de": german, "es": spanish, "fr": french}


def draw(box, glyphs, pen):
    x0, y0, w, h = box
    s = Svg(w, h)
    s.add('<rect x="0" y="0" width="%g" height="%g" fill="#000"/>' % (w, h))
    d = " ".join(p for g in glyphs for p in g.paths(x0, y0))
    top = min(g.bounds()[1] for g in glyphs) - y0 - pen / 2
    bot = max(g.base for g in glyphs) - y0 + pen / 2
    s.define('<linearGradient id="ink" gradientUnits="userSpaceOnUse" x1="0" y1="%.2f" x2="%.2f" y2="%.2f">'
             '<stop offset="0" stop-color="%s"/><stop offset="0.5" stop-color="%s"/>'
             '<stop offset="1" stop-color="%s"/></linearGradient>'
             % (top, (bot - top) * 0.35, bot, LETTER[0], LETTER[1], LETTER[2]))
    common = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    # Soft glow, then the dark rim, the lettering, and a glint toward the light.
    s.add('<path d="%s" %s stroke="%s" stroke-width="%.2f" opacity="0.16"/>' % (d, common, GLOW, pen + 6))
    s.add('<path d="%s" %s stroke="%s" stroke-width="%.2f" opacity="0.3"/>' % (d, common, GLOW, pen + 3.2))
    s.add('<path d="%s" %s stroke="%s" stroke-width="%.2f"/>' % (d, common, EDGE, pen + 1.8))
    s.add('<path d="%s" %s stroke="url(#ink)" stroke-width="%.2f"/>' % (d, common, pen))
    off = pen * 0.15
    s.add('<path d="%s" %s stroke="#ffffff" stroke-width="%.2f" opacity="0.5" transform="translate(%.2f %.2f)"/>'
          % (d, common, pen * 0.28, -off, -off))
    return s


def check(name, box, glyphs, pen):
    """Warn when a letter (with its pen and glow) spills out of its piece."""
    x0, y0, w, h = box
    m = pen / 2 + 1
    for g in glyphs:
        a, b, c, d = g.bounds()
        if a - m < x0 or b - m < y0 or c + m > x0 + w or d + m > y0 + h:
            print("%s: %r spills: %.1f %.1f %.1f %.1f in %s" % (name, g.ch, a - m, b - m, c + m, d + m, box))


def overlap(places, a, b):
    ax, ay, aw, ah = places[a]
    bx, by, bw, bh = places[b]
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def overlaps(code, places):
    """Warn when two pieces cover each other where the English ones do not:
    each is painted black around its letters."""
    for a in range(16):
        for b in range(a + 1, 16):
            if overlap(places, a, b) and not overlap(PIECES, a, b):
                print("%s: pieces %d and %d overlap" % (code, a, b))


def table():
    """Every language's places in twips (15 a pixel), as the game's table
    has them."""
    for code, lettering in LETTERINGS.items():
        places, _ = lettering()
        print("// %s" % code)
        print(",\n".join("{%d, %d, %d, %d}" % tuple(15 * v for v in places[n]) for n in range(16)))


def main():
    if "--table" in sys.argv:
        table()
        return
    for code, lettering in LETTERINGS.items():
        places, drawn = lettering()
        folder = "splash" if code == "en" else os.path.join("splash", code)
        if code != "en":
            overlaps(code, places)
        for n, (glyphs, pen) in sorted(drawn.items()):
            name = os.path.join(folder, "vibe_%02d.svg" % n)
            check(name, places[n], glyphs, pen)
            draw(places[n], glyphs, pen).save(name)


if __name__ == "__main__":
    main()
