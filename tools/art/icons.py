"""Small pictures, 32 x 32: the creature (in colour and as a black silhouette)
and the three window icons (title menu, new game, game window).

The window icons are also shown at 16 px by the desktop, so they stay to a
few bold shapes with the house outline.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from style import INK, LETTER, STROKE, STROKE_FINE, Svg, hi, lo, mid, outlined  # noqa: E402

SIZE = 32


def ol(fill, width=STROKE):
    return 'fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (fill, INK, width)


def rope(d, width, color, outline=STROKE, cap="round", extra=""):
    """A thick line with the house outline on both sides."""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="%s" stroke-linejoin="round" %s/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="%s" stroke-linejoin="round" %s/>'
            % (d, INK, width + 2 * outline, cap, extra, d, color, width, cap, extra))


# ---------------------------------------------------------------------------
# The creature: a round cyan bird with one big eye, a green crest, green feet
# and a long yellow tail that curls up behind it.

def creature(shadow):
    s = Svg(SIZE, SIZE)
    if shadow:
        body = head = crest = feet = tail = beak = "#000"
    else:
        body = s.glow("creature", 0.35, 0.3, 0.85)
        head = s.glow("creature", 0.35, 0.3, 0.8)
        crest = s.lit("green", 0, 0, 1, 1)
        feet = mid("green")
        tail = mid("yellow")
        beak = s.lit("yellow", 0, 0, 1, 1)

    def shape(tag, attrs, fill):
        if shadow:
            s.add('<%s %s fill="#000" stroke="#000" stroke-width="%g" stroke-linejoin="round"/>' % (tag, attrs, STROKE))
        else:
            s.add('<%s %s %s/>' % (tag, attrs, outlined(fill)))

    # Tail, behind everything: out to the left, up, and rolled into a curl.
    t = "M10.5,22.5 C5.5,24 2,20 2.2,14 C2.4,8 7,4.6 10.4,6.8 C13.2,8.8 11.6,12.6 8.8,11.6 C7.2,11 7.6,8.8 9.2,9"
    if shadow:
        s.add('<path d="%s" fill="none" stroke="#000" stroke-width="5" stroke-linecap="round"/>' % t)
    else:
        s.add(rope(t, 2.4, tail))
        s.add('<path d="M3.6,16 C3.4,11 5.8,7.6 8.6,7.4" fill="none" stroke="%s" stroke-width="0.8" '
              'stroke-linecap="round" opacity="0.9"/>' % hi("yellow"))
    # Feet.
    for x in (14, 19.5):
        d = "M%g,25.5 L%g,28.6 L%g,29.6 L%g,29.6 L%g,28.6 L%g,29.6 L%g,29.6 L%g,28.4 L%g,25.5 Z" % (
            x - 1, x - 1.2, x - 3.2, x - 1.4, x, x + 1.4, x + 2.6, x + 0.9, x + 1)
        shape("path", 'd="%s"' % d, feet)
    # Body and head.
    shape("ellipse", 'cx="15.5" cy="20.5" rx="7.6" ry="6.4"', body)
    # Crest: three green plumes on top of the head.
    for d in ("M17,7 C15.6,3.6 16.4,1.6 18.2,1.2 C18.4,3.4 18.8,5 19.4,6.4 Z",
              "M19.4,6.4 C19.4,2.8 21,1.4 23,1.8 C22.2,3.6 21.8,5.2 21.8,6.8 Z",
              "M15,8.4 C12.6,6.2 12.6,4 14,3 C14.8,4.8 16,6.2 17.2,7.2 Z"):
        shape("path", 'd="%s"' % d, crest)
    shape("circle", 'cx="19.5" cy="12.4" r="6.4"', head)
    # Beak.
    shape("path", 'd="M25.4,12.4 L29.6,14 L25.4,15.6 Z"', beak)
    if not shadow:
        s.add('<path d="M10,25 C13,26.6 18,26.6 21.5,24.6" fill="none" stroke="%s" stroke-width="%g" '
              'stroke-linecap="round" opacity="0.8"/>' % (lo("creature"), STROKE_FINE))
        s.add('<ellipse cx="15" cy="9" rx="2.4" ry="1.2" fill="#fff" opacity="0.55" transform="rotate(-30 15 9)"/>')
    # One big eye.
    s.add('<circle cx="20.6" cy="11.6" r="3.7" fill="#fff" stroke="%s" stroke-width="%g"/>'
          % ("#000" if shadow else INK, STROKE_FINE if not shadow else 0.01))
    s.add('<circle cx="21.6" cy="11.8" r="1.8" fill="%s"/>' % ("#000" if shadow else INK))
    if not shadow:
        s.add('<circle cx="21" cy="11" r="0.7" fill="#fff"/>')
    return s


# ---------------------------------------------------------------------------
# The copper knot shared by the window icons: a trefoil of copper wire with
# proper over-and-under crossings.

def trefoil(cx, cy, r, n=240):
    pts = []
    for i in range(n + 1):
        t = 2 * math.pi * i / n
        x = math.sin(t) + 2 * math.sin(2 * t)
        y = math.cos(t) - 2 * math.cos(2 * t)
        pts.append((cx + x * r / 3, cy - y * r / 3))
    return pts


def crossings(pts):
    """Parameter positions (as point indices, fractional) of the self-crossings."""
    found = []
    n = len(pts) - 1
    for i in range(n):
        (ax, ay), (bx, by) = pts[i], pts[i + 1]
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue
            (px, py), (qx, qy) = pts[j], pts[j + 1]
            den = (bx - ax) * (qy - py) - (by - ay) * (qx - px)
            if abs(den) < 1e-12:
                continue
            u = ((px - ax) * (qy - py) - (py - ay) * (qx - px)) / den
            v = ((px - ax) * (by - ay) - (py - ay) * (bx - ax)) / den
            if 0 <= u < 1 and 0 <= v < 1:
                found.append((i + u, j + v))
    return found


def polyline(pts):
    return "M" + " L".join("%.2f,%.2f" % p for p in pts)


def knot(s, cx, cy, r, width=2.6):
    pts = trefoil(cx, cy, r)
    n = len(pts) - 1
    visits = sorted([(a, k, 0) for k, (a, b) in enumerate(crossings(pts))] +
                    [(b, k, 1) for k, (a, b) in enumerate(crossings(pts))])
    # Along an alternating knot every other visit passes over.
    over = [pos for m, (pos, _, _) in enumerate(visits) if m % 2 == 0]
    copper = mid("copper")
    s.add(rope(polyline(pts), width, copper))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
          'stroke-linejoin="round" opacity="0.9" transform="translate(-0.4 -0.4)"/>'
          % (polyline(pts), hi("copper"), width * 0.35))
    span = n / 14
    for pos in over:
        seg = [pts[int(i) % n] for i in range(int(pos - span), int(pos + span) + 1)]
        s.add(rope(polyline(seg), width, copper, cap="butt"))
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="butt" '
              'opacity="0.9" transform="translate(-0.4 -0.4)"/>' % (polyline(seg[1:-1]), hi("copper"), width * 0.35))


# ---------------------------------------------------------------------------

def title_icon():
    s = Svg(SIZE, SIZE)
    vine = s.lit(LETTER, 0, 0, 1, 1)
    # A bramble stem curling in from the lower left, three big thorns and one
    # leaf: few and bold enough to read at 16 px.
    d = "M4.5,29 C4,20 7,11.5 14,7.5 C21,3.5 28.5,6.5 28.5,13.5 C28.5,19.5 21.5,21.5 18.5,17.5 C16.8,15 18.6,12.4 21,13"
    for tx, ty, ang in ((5.6, 18, 200), (13.5, 6.4, 260), (27.4, 19.5, 40)):
        a = math.radians(ang)
        bx, by = tx + 5 * math.cos(a), ty + 5 * math.sin(a)
        px, py = -math.sin(a) * 2.2, math.cos(a) * 2.2
        s.add('<path d="M%g,%g L%g,%g L%g,%g Z" %s/>' % (tx + px, ty + py, bx, by, tx - px, ty - py,
                                                           ol(vine, 1.2)))
    s.add(rope(d, 4.6, LETTER[1]))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.4" stroke-linecap="round" opacity="0.9" '
          'transform="translate(-0.7 -0.7)"/>' % (d, LETTER[0]))
    s.add('<path d="M7.5,25.5 C10,18.5 17.5,17 22,19.5 C19.5,26 12.5,28.5 7.5,25.5 Z" %s/>'
          % ol(s.lit("green", 0, 0, 1, 1), STROKE))
    s.add('<path d="M8.5,25 C12.5,23 16.5,21.3 21,19.8" fill="none" stroke="%s" stroke-width="1"/>' % lo("green"))
    return s


def newgame_icon():
    s = Svg(SIZE, SIZE)
    paper = s.lit("sand", 0, 0, 1, 1)
    # A blank sheet unrolled between two rolls.
    s.add('<path d="M6,7 L22,7 L22,26 L6,26 Z" %s/>' % outlined(s.lit(("#fff8df", "#f3e2b0", "#d8c086"), 0, 0, 1, 1)))
    for y in (11.5, 15, 18.5):
        s.add('<line x1="9" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.7" opacity="0.5"/>'
              % (y, 19, y, lo("sand")))
    for y in (6, 26.5):
        s.add('<rect x="3.5" y="%g" width="21" height="4.4" rx="2.2" %s/>' % (y - 2.2, outlined(paper)))
        s.add('<ellipse cx="3.9" cy="%g" rx="1.3" ry="2.2" %s/>' % (y, ol(lo("sand"), 1)))
        s.add('<line x1="6" y1="%g" x2="23" y2="%g" stroke="#fff" stroke-width="0.8" opacity="0.7"/>' % (y - 1, y - 1))
    # A quill laid across, nib down at the lower right.
    feather = ("M30.5,1.5 C25,2.5 19.5,7.5 17.6,14 C17,16.4 17.4,17.6 18.4,17.8 "
               "C20.5,18.2 24.5,15 27,11 C29.2,7.6 30.6,4.2 30.5,1.5 Z")
    s.add('<path d="%s" %s/>' % (feather, outlined(s.lit(("#ffffff", "#dfe6f5", "#9fb0d0"), 0, 0, 1, 1))))
    s.add('<path d="M29.4,3 C25,8 20.5,14 15.2,23.4" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
          % (INK, STROKE))
    for t in (0.3, 0.5, 0.7):
        x, y = 29.4 - 11 * t, 3 + 12 * t
        s.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.6"/>' % (x, y, x + 2.4, y + 0.4, lo("cloth_blue")))
    s.add('<path d="M17,20.4 L14.2,25.6 L18.4,21.6 Z" %s/>' % ol(mid("tin"), 1))
    return s


def main_icon():
    s = Svg(SIZE, SIZE)
    # One grass tile with a thick earth edge and a big copper knot on it; no
    # grass blades or other fine detail, so it still reads at 16 px.
    s.add('<path d="M0.8,18 L16,25.6 L31.2,18 L31.2,23.4 L16,31 L0.8,23.4 Z" %s/>'
          % outlined(s.lit("wood_brown", 0, 0, 1, 1)))
    s.add('<path d="M16,25.6 L31.2,18 L31.2,23.4 L16,31 Z" fill="#000" opacity="0.25"/>')
    s.add('<path d="M16,10.4 L31.2,18 L16,25.6 L0.8,18 Z" %s/>' % outlined(s.lit("grass", 0, 0, 1, 1)))
    s.add('<ellipse cx="16.5" cy="20" rx="9" ry="3.6" fill="#000" opacity="0.3"/>')
    knot(s, 16, 12.8, 8.8, 3.6)
    return s


def main():
    creature(False).save("icons/creature.svg")
    creature(True).save("icons/creature_shadow.svg")
    title_icon().save("icons/title.svg")
    newgame_icon().save("icons/newgame.svg")
    main_icon().save("icons/main.svg")


if __name__ == "__main__":
    main()
