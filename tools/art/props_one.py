"""Props: the toilet and its magic twin, the gnomes, the fridge and its light,
the frogs and their idol, the monster on its table, the beanstalk and the
leprechaun.

    python3 tools/art/props_one.py

Writes assets/props/prop_NN.svg for the props of this group.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from style import INK, PROP_SIZE, STROKE, STROKE_FINE, Svg, ground_shadow, hi, lo, mid  # noqa: E402
from props_one_parts import (P, Pen, Scene, circle, ellipse, faces, hull,  # noqa: E402
                             iso_box, iso_ellipse, mix, path, polygon, polyline,
                             ring_pts)


def new():
    return Svg(PROP_SIZE, PROP_SIZE)


def sparkle(svg, x, y, r, color="#ffffff", opacity=1.0):
    """A four-pointed glint."""
    k = r * 0.28
    d = "M %g,%g Q %g,%g %g,%g Q %g,%g %g,%g Q %g,%g %g,%g Q %g,%g %g,%g Z" % (
        x, y - r, x + k, y - k, x + r, y, x + k, y + k, x, y + r,
        x - k, y + k, x - r, y, x - k, y - k, x, y - r)
    path(svg, d, color, False, extra='opacity="%g"' % opacity if opacity < 1 else "")


# --- 01, 39: the toilet -------------------------------------------------

def toilet(magic):
    svg = new()
    ground_shadow(svg, 46, 75, 22, 8)
    # Cistern against the back wall, then the bowl standing out in front.
    iso_box(svg, -12, 12, -19, -11, 24, 47, "porcelain")
    iso_box(svg, -13.5, 13.5, -20.5, -9.5, 47, 51, "porcelain")
    iso_ellipse(svg, 0, -15, 51, 2.6, 2.6, svg.lit("silver"), width=STROKE_FINE)
    # flush lever on the cistern's front
    a, b = P(-9, -11, 42)
    polyline(svg, [(a, b), (a - 5, b + 2.5)], INK, 3.2)
    polyline(svg, [(a, b), (a - 5, b + 2.5)], hi("silver"), 1.6)
    # bowl: a tapered pedestal under an oval rim
    body = (ring_pts(0, 1, 0, 6.5, 8.5) + ring_pts(0, 3, 12, 9, 12)
            + ring_pts(0, 4, 24, 11.5, 15) + ring_pts(0, -8, 0, 5.5, 3) + ring_pts(0, -10, 25, 9.5, 2))
    polygon(svg, hull(body), svg.lit("porcelain", 0, 0, 1, 0.6))
    # rim of the seat and the opening
    iso_ellipse(svg, 0, 4, 26, 12, 15.5, svg.lit("porcelain", 0, 0, 0.8, 1))
    if magic:
        iso_ellipse(svg, 0, 5, 26, 8.5, 11.5, svg.glow(("#ffffff", "#c27bff", "#4a1d8f"), 0.5, 0.5, 0.6),
                    width=STROKE_FINE)
        # the swirl: two spiral arms on the water
        for k in range(3):
            arm = []
            for i in range(26):
                t = i / 25.0
                ang = k * 2.0944 + t * 4.2
                r = 0.8 + t * 7.2
                arm.append(P(r * math.cos(ang) * 0.85, 5 + r * math.sin(ang) * 1.15, 26))
            polyline(svg, arm, "#f4e6ff", 1.3, 'opacity="0.9"')
        iso_ellipse(svg, 0, 5, 26, 1.6, 2.0, "#ffffff", False)
        # a violet glow rising from the bowl
        cx, cy = P(0, 5, 26)
        svg.define('<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#e2b8ff" stop-opacity="0.55"/>'
                   '<stop offset="1" stop-color="#a55cff" stop-opacity="0"/></radialGradient>')
        ellipse(svg, cx, cy - 6, 20, 15, "url(#halo)", False)
        sparkle(svg, cx - 12, cy - 14, 3.2, "#f6e8ff")
        sparkle(svg, cx + 9, cy - 20, 2.4, "#f6e8ff")
        sparkle(svg, cx + 2, cy - 10, 1.8, "#ffffff")
    else:
        iso_ellipse(svg, 0, 5, 26, 8.5, 11.5, svg.lit(("#dfe7f0", "#b8c7d8", "#9fb6d0"), 0, 0, 0.6, 1),
                    width=STROKE_FINE)
        iso_ellipse(svg, 0, 7, 26, 5.5, 7.5, svg.lit(("#bfe0ff", "#8fc3f0", "#6aa3da"), 0, 0, 1, 1),
                    False)
        cx, cy = P(-2, 5, 26)
        ellipse(svg, cx, cy, 2.5, 1.0, "#ffffff", False, extra='opacity="0.8"')
    # shine on the cistern
    polyline(svg, [P(-4, -11, 29), P(-4, -11, 37)], "#ffffff", 1.4, 'opacity="0.8"')
    return svg


# --- 02: the haystack ------------------------------------------------------------

def haystack():
    svg = new()
    ground_shadow(svg, 48, 76, 36, 12)
    mat = "hay"
    # the heap: a lumpy dome
    d = ("M 12,77 C 9,70 12,62 18,57 C 20,48 27,41 34,38 C 38,31 46,28 53,30 "
         "C 61,31 67,37 70,43 C 78,47 84,56 83,64 C 87,69 86,75 82,78 Q 48,92 12,77 Z")
    path(svg, d, svg.lit(mat, 0.1, 0, 0.9, 1))
    # straws lying along the heap, light and dark
    import random
    rnd = random.Random(7)
    for i in range(70):
        x = rnd.uniform(16, 80)
        top = 44 - 14 * math.cos((x - 48) / 34 * 1.4)
        y = rnd.uniform(top + 2, 82 - abs(x - 48) * 0.12)
        ln = rnd.uniform(5, 10)
        ang = rnd.uniform(-0.5, 0.5) + (x - 48) / 60
        dx, dy = math.cos(ang) * ln / 2, math.sin(ang) * ln / 2
        shade = y / 80.0 + (x - 20) / 200.0
        col = hi(mat) if shade < 0.72 and rnd.random() < 0.6 else lo(mat)
        polyline(svg, [(x - dx, y - dy), (x + dx, y + dy)], col, 1.0)
    # strands sticking out of the outline
    for x0, y0, x1, y1 in ((20, 56, 14, 51), (33, 39, 29, 33), (52, 30, 55, 23), (56, 30, 61, 25),
                           (70, 43, 76, 39), (83, 63, 89, 61), (12, 72, 6, 71), (40, 33, 38, 27)):
        polyline(svg, [(x0, y0), (x1, y1)], INK, 2.4)
        polyline(svg, [(x0, y0), (x1, y1)], mid("straw"), 1.0)
    # a couple of lumps to break the dome
    path(svg, "M 24,52 Q 36,47 46,50", "none", True, STROKE_FINE, color=lo(mat))
    path(svg, "M 52,42 Q 62,40 70,45", "none", True, STROKE_FINE, color=lo(mat))
    path(svg, "M 18,66 Q 33,61 44,66 Q 58,60 78,66", "none", True, STROKE_FINE, color=lo(mat))
    return svg


# --- 03..08: the gnomes ---------------------------------------------------

def gnome(hat):
    svg = new()
    ground_shadow(svg, 48, 73, 13, 4.5)
    # a garden gnome is knee-high: draw him at four fifths of the hand-made size
    pen = Pen(svg, oy=73.5, s=0.8)
    boot = ("#8a5a32", "#5f3c1f", "#3e2714")
    pen.path("M 37,73 C 36,68 39,66 44,66 L 47,66 L 47,73 Z", svg.lit(boot))
    pen.path("M 59,73 C 60,68 57,66 52,66 L 49,66 L 49,73 Z", svg.lit(boot))
    # coat
    pen.path("M 40,47 C 36,53 35,61 35,68 Q 48,72 61,68 C 61,61 60,53 56,47 Z", svg.lit("denim"))
    pen.path("M 48,56 L 48,69", "none", width=STROKE_FINE)
    # belt and buckle
    pen.path("M 36,60 Q 48,63 60,60 L 60.5,64 Q 48,67 35.5,64 Z", svg.lit("wood_brown"), width=1.0)
    pen.path("M 45,61.3 L 51,61.3 L 51,65.6 L 45,65.6 Z", svg.lit("gold"), width=1.0)
    # arms and hands
    pen.path("M 40,49 C 35,52 33,57 34,61 L 38.5,61 C 38,57 39,54 42,52 Z", svg.lit("denim"))
    pen.path("M 56,49 C 61,52 63,57 62,61 L 57.5,61 C 58,57 57,54 54,52 Z", svg.lit("denim"))
    pen.circle(36.3, 62.5, 3, svg.glow("skin"))
    pen.circle(59.7, 62.5, 3, svg.glow("skin"))
    # beard
    pen.path("M 38,40 C 37,50 41,58 48,61 C 55,58 59,50 58,40 Z", svg.lit("white"))
    pen.path("M 44,50 Q 46,55 45,58 M 52,50 Q 50,55 51,58", "none", width=STROKE_FINE, color=lo("white"))
    # face
    pen.ellipse(48, 41, 8.5, 6.5, svg.glow("skin"))
    pen.circle(42.6, 43.2, 2.2, "#f07a6a", False, extra='opacity="0.8"')
    pen.circle(53.4, 43.2, 2.2, "#f07a6a", False, extra='opacity="0.8"')
    pen.circle(45, 40, 1.1, INK, False)
    pen.circle(51, 40, 1.1, INK, False)
    pen.path("M 42,46 Q 45,43.5 48,45 Q 51,43.5 54,46 Q 51,48.5 48,47 Q 45,48.5 42,46 Z", hi("white"),
             width=1.0)
    pen.circle(48, 43.8, 2.6, svg.glow(("#ffc8a8", "#f09a80", "#c86e5a")), width=1.0)
    # the hat: tall, wide and leaning, in the clue colour
    pen.path("M 35,35 C 37,24 44,12 58,3 C 56,12 57,24 61,35 Q 48,39 35,35 Z", svg.lit(hat, 0, 0, 1, 0.7))
    pen.path("M 41,30 C 43,22 47,15 53,10", "none", width=2.0, color=hi(hat),
             extra='stroke-opacity="0.8"')
    pen.path("M 35.5,35 Q 48,39 60.5,35", "none", width=STROKE_FINE, color=lo(hat))
    return svg


# --- 09: the fridge, 35: its light ------------------------------------------

def clip_convex(poly, clip):
    """Cut poly to a convex clip polygon given clockwise on screen."""
    out = poly
    n = len(clip)
    for i in range(n):
        p, q = clip[i], clip[(i + 1) % n]

        def side(r):
            return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
        src, out = out, []
        for j in range(len(src)):
            cur, prev = src[j], src[j - 1]
            sc, sp = side(cur), side(prev)
            if sc >= 0:
                if sp < 0:
                    t = sp / (sp - sc)
                    out.append((prev[0] + t * (cur[0] - prev[0]), prev[1] + t * (cur[1] - prev[1])))
                out.append(cur)
            elif sp >= 0:
                t = sp / (sp - sc)
                out.append((prev[0] + t * (cur[0] - prev[0]), prev[1] + t * (cur[1] - prev[1])))
        if not out:
            return []
    return out


def fridge():
    svg = new()
    A0, A1, B0, B1, H = -11, 11, -12, 8, 56
    ground_shadow(svg, 40, 76, 30, 10)
    top, left, right = faces("porcelain")
    polygon(svg, [P(A1, B0, 0), P(A1, B1, 0), P(A1, B1, H), P(A1, B0, H)], svg.lit(right))
    polygon(svg, [P(A0, B0, H), P(A1, B0, H), P(A1, B1, H), P(A0, B1, H)], svg.lit(top))
    polygon(svg, [P(A0, B1, 0), P(A1, B1, 0), P(A1, B1, H), P(A0, B1, H)], svg.lit(left))
    # the open front: everything inside is cut to the opening
    i0, i1, ib, h0, h1 = A0 + 2, A1 - 2, B0 + 2, 3, H - 3
    hole = [P(i0, B1, h1), P(i1, B1, h1), P(i1, B1, h0), P(i0, B1, h0)]
    inner = ("#ffffff", "#eef6fb", "#cfdde8")

    def inside(poly, fill, stroke=False, width=STROKE_FINE):
        c = clip_convex(poly, hole)
        if len(c) >= 3:
            polygon(svg, c, fill, stroke, width)

    inside(hole, svg.lit(("#f7fbff", "#e3eef6", "#c9d8e4")))
    # back wall, left wall and floor of the cold box
    inside([P(i0, ib, h0), P(i1, ib, h0), P(i1, ib, h1), P(i0, ib, h1)], svg.lit(inner))
    inside([P(i0, ib, h0), P(i0, B1, h0), P(i0, B1, h1), P(i0, ib, h1)],
           svg.lit(("#dde8f1", "#cfdde8", "#b9cad8")))
    inside([P(i0, ib, h0), P(i1, ib, h0), P(i1, B1, h0), P(i0, B1, h0)], svg.lit(inner))
    # shelves, each with a few things on it
    goods = {19: [(-5, "red", 3.2), (3, "green", 2.6)], 35: [(-3, "yellow", 3.0), (5, "cyan", 2.2)]}
    for hs in (19, 35):
        inside([P(i0, ib, hs), P(i1, ib, hs), P(i1, B1 - 1, hs), P(i0, B1 - 1, hs)],
               svg.lit(("#ffffff", "#f2f8fc", "#dbe7f0")), True, STROKE_FINE)
        inside([P(i0, B1 - 1, hs), P(i1, B1 - 1, hs), P(i1, B1 - 1, hs - 1.5), P(i0, B1 - 1, hs - 1.5)],
               "#b8c8d6", True, STROKE_FINE)
        for a, col, r in goods[hs]:
            x, y = P(a, -3, hs)
            if col in ("green", "cyan"):
                path(svg, "M %g,%g L %g,%g L %g,%g L %g,%g Z" % (x - 2, y, x - 2, y - 8, x + 2, y - 8, x + 2, y),
                     svg.lit(col), True, STROKE_FINE)
                path(svg, "M %g,%g L %g,%g" % (x, y - 8, x, y - 11), "none", True, 2.2, color=lo(col))
            else:
                circle(svg, x, y - r, r, svg.glow(col), True, STROKE_FINE)
    # the lamp's glow at the top of the box
    svg.define('<radialGradient id="cold" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fffbe0" stop-opacity="0.9"/>'
               '<stop offset="1" stop-color="#fffbe0" stop-opacity="0"/></radialGradient>')
    x, y = P(0, -2, h1 - 4)
    inside([(x - 12, y - 8), (x + 12, y - 8), (x + 12, y + 10), (x - 12, y + 10)], "url(#cold)")
    polygon(svg, hole, "none", True, STROKE)
    # the door, swung wide open on its left hinge
    th = math.radians(72)
    W, T = 22, 3
    da, db = math.cos(th), math.sin(th)
    na, nb = -math.sin(th), math.cos(th)
    ha, hb = A0, B1
    fa, fb = ha + W * da, hb + W * db
    oa, ob = fa + T * na, fb + T * nb
    face = [P(ha, hb, 0.5), P(fa, fb, 0.5), P(fa, fb, H - 0.5), P(ha, hb, H - 0.5)]
    edge = [P(fa, fb, 0.5), P(oa, ob, 0.5), P(oa, ob, H - 0.5), P(fa, fb, H - 0.5)]
    tp = [P(ha, hb, H - 0.5), P(fa, fb, H - 0.5), P(oa, ob, H - 0.5), P(ha + T * na, hb + T * nb, H - 0.5)]
    polygon(svg, face, svg.lit(("#f2f6fa", "#dfe6ee", "#c3ccd8")))
    polygon(svg, edge, svg.lit(right))
    polygon(svg, tp, svg.lit(top))

    def on_door(u, h):
        return P(ha + u * da, hb + u * db, h)
    # the gasket and the door's own little shelves
    polygon(svg, [on_door(2, 3), on_door(W - 2, 3), on_door(W - 2, H - 3), on_door(2, H - 3)],
            "none", True, STROKE_FINE)
    for hs in (12, 27, 42):
        polygon(svg, [on_door(3, hs), on_door(W - 3, hs), on_door(W - 3, hs + 4), on_door(3, hs + 4)],
                svg.lit(("#e8f2fa", "#cfdde8", "#aebfce")), True, STROKE_FINE)
    x, y = on_door(8, 31)
    path(svg, "M %g,%g L %g,%g L %g,%g L %g,%g Z" % (x - 2, y, x - 2, y - 9, x + 2, y - 9, x + 2, y),
         svg.lit("white"), True, STROKE_FINE)
    x, y = on_door(15, 16)
    path(svg, "M %g,%g L %g,%g L %g,%g L %g,%g Z" % (x - 2.2, y, x - 2.2, y - 8, x + 2.2, y - 8, x + 2.2, y),
         svg.lit("yellow"), True, STROKE_FINE)
    # handle on the door's far edge
    a, b = P(oa, ob, 36)
    c, d = P(oa, ob, 22)
    polyline(svg, [(a - 1, b), (c - 1, d)], INK, 3.5)
    polyline(svg, [(a - 1, b), (c - 1, d)], hi("silver"), 1.8)
    return svg


def fridge_light():
    svg = new()
    # a pool of light on the ice below
    svg.define('<radialGradient id="pool" cx="0.5" cy="0.5" r="0.5">'
               '<stop offset="0" stop-color="#fff3a6" stop-opacity="0.85"/>'
               '<stop offset="1" stop-color="#fff3a6" stop-opacity="0"/></radialGradient>')
    ellipse(svg, 48, 73, 30, 12.5, "url(#pool)", False)
    # the cord it hangs from
    polyline(svg, [(48, 0), (48, 27)], INK, 1.8)
    polyline(svg, [(48, 0), (48, 27)], mid("plastic_grey"), 0.6)
    # the lamp a size up from the cord's end, so it reads and clicks easily
    svg.add('<g transform="translate(48 27) scale(1.2) translate(-48 -27)">')
    # halo and rays
    cx, cy = 48, 41
    svg.define('<radialGradient id="lamp" cx="0.5" cy="0.5" r="0.5">'
               '<stop offset="0" stop-color="#fffef4" stop-opacity="1"/>'
               '<stop offset="0.45" stop-color="#fff3a6" stop-opacity="0.65"/>'
               '<stop offset="1" stop-color="#fff3a6" stop-opacity="0"/></radialGradient>')
    circle(svg, cx, cy, 24, "url(#lamp)", False)
    for k in range(8):
        ang = math.radians(k * 45 + 22.5)
        if math.sin(ang) < -0.5:
            continue  # the cap is in the way above
        x0, y0 = cx + 12 * math.cos(ang), cy + 12 * math.sin(ang)
        x1, y1 = cx + 18 * math.cos(ang), cy + 18 * math.sin(ang)
        polyline(svg, [(x0, y0), (x1, y1)], INK, 3.2)
        polyline(svg, [(x0, y0), (x1, y1)], hi("banana"), 1.6)
    # socket cap
    path(svg, "M 43,27 L 53,27 L 54,33 L 42,33 Z", svg.lit("metal"))
    path(svg, "M 42.5,30 L 53.5,30", "none", True, STROKE_FINE)
    # the glowing bulb
    path(svg, "M 43.5,33 C 43.5,36 38,38 38,44 C 38,50 43,53 48,53 C 53,53 58,50 58,44 "
         "C 58,38 52.5,36 52.5,33 Z", svg.glow(("#ffffff", "#fffbe0", "#f4e08a"), 0.4, 0.35, 0.75))
    path(svg, "M 45,44 Q 46.5,40 48,44 Q 49.5,40 51,44", "none", True, 1.0, color="#e0a020")
    path(svg, "M 42,41 Q 42.5,38 45,36.5", "none", True, 1.4, color="#ffffff")
    svg.add('</g>')
    return svg


# --- frogs -------------------------------------------------------------------

def frog(svg, mirror=False, ox=48, oy=72, s=1.0, body="frog", belly="frog_belly", width=STROKE,
         variant=0):
    pen = Pen(svg, mirror, ox, oy, s, width)
    # hind legs folded at the sides
    pen.path("M 31,72 C 27,66 30,58 37,58 C 43,58 44,66 41,72 Z", svg.lit(body))
    pen.path("M 65,72 C 69,66 66,58 59,58 C 53,58 52,66 55,72 Z", svg.lit(body))
    pen.path("M 25,73 Q 30,70 36,71 L 36,73.5 Z", svg.lit(body), width=1.0)
    pen.path("M 71,73 Q 66,70 60,71 L 60,73.5 Z", svg.lit(body), width=1.0)
    # body and broad head in one
    if variant == 0:
        pen.path("M 36,72 C 32,64 32,55 35,50 C 38,45 43,43 48,43 C 54,43 59,45 62,50 "
                 "C 64,55 64,64 60,72 Z", svg.lit(body))
    else:
        pen.path("M 36,72 C 32,64 31,54 34,48 C 37,42 42,40 47,40 C 54,40 59,43 62,48 "
                 "C 65,55 64,64 60,72 Z", svg.lit(body))
    lift = 0 if variant == 0 else -3
    pen.path("M 38,72 C 37,66 39,59 45,57 C 51,57 55,62 54,72 Z", svg.lit(belly, 0, 0, 1, 1), width=1.0)
    if variant == 1:
        # a puffed throat sac
        pen.ellipse(44, 55.5, 6, 4, svg.glow(belly), width=1.0)
    # front legs planted in front
    pen.path("M 38,60 C 36,64 36,68 37,72", "none", width=1.0)
    pen.path("M 52,60 C 54,64 54,68 53,72", "none", width=1.0)
    for x in (33.5, 37, 40.5):
        pen.ellipse(x, 72.5, 2, 1.3, svg.lit(body), width=1.0)
    for x in (50.5, 54, 57.5):
        pen.ellipse(x, 72.5, 2, 1.3, svg.lit(body), width=1.0)
    # mouth and nostrils, the face turned a little to one side
    pen.path("M 35,%g Q 45,%g 57,%g" % (52 + lift, 56 + lift, 51 + lift), "none", width=1.1)
    pen.circle(43, 48 + lift, 0.7, INK, False)
    pen.circle(48, 48 + lift, 0.7, INK, False)
    # bulging eyes on top of the head
    for x in (38, 53):
        pen.circle(x, 44 + lift, 5.2, svg.glow(body))
        pen.circle(x - 0.5, 44 + lift, 3.4, "#fff7c8", width=1.0)
        pen.ellipse(x - 1.2, 44.3 + lift, 1.9, 1.4, INK, False)
        pen.circle(x - 1.9, 43.3 + lift, 0.7, "#ffffff", False)


def chanting_frog(svg, mirror=False):
    pen = Pen(svg, mirror)
    body, belly = "frog", "frog_belly"
    pen.path("M 31,72 C 27,66 30,58 37,58 C 43,58 44,66 41,72 Z", svg.lit(body))
    pen.path("M 65,72 C 69,66 66,58 59,58 C 53,58 52,66 55,72 Z", svg.lit(body))
    pen.path("M 25,73 Q 30,70 36,71 L 36,73.5 Z", svg.lit(body), width=1.0)
    pen.path("M 71,73 Q 66,70 60,71 L 60,73.5 Z", svg.lit(body), width=1.0)
    # arms raised high, hands open to the sky (behind the head)
    col = mid(body)
    pen.limb([(40, 52), (32, 44), (29, 32)], col, 4.2)
    pen.limb([(56, 52), (63, 44), (65, 32)], col, 4.2)
    for x, y in ((25.5, 27.5), (28.5, 26), (31.5, 27), (33, 30)):
        pen.circle(x, y, 1.8, hi(body), width=1.0)
    for x, y in ((61.5, 28), (64, 26), (67, 26.5), (69, 29)):
        pen.circle(x, y, 1.8, hi(body), width=1.0)
    pen.circle(29.5, 30, 3, hi(body), width=1.0)
    pen.circle(65.5, 30, 3, hi(body), width=1.0)
    # upright body
    pen.path("M 37,72 C 33,63 33,52 36,46 C 39,40 43,38 48,38 C 54,38 58,40 61,46 "
             "C 63,52 63,63 59,72 Z", svg.lit(body))
    pen.path("M 39,72 C 38,64 40,56 46,54 C 52,54 56,60 55,72 Z", svg.lit(belly, 0, 0, 1, 1), width=1.0)
    # open, singing mouth
    pen.path("M 38,47 Q 45,46 54,46.5 Q 52,55 45,54.5 Q 39,53 38,47 Z", "#5a1f2c", width=1.1)
    pen.path("M 41,51.5 Q 45,49.5 51,51 Q 49,54 45,54 Q 42,53.5 41,51.5 Z", "#e0607a", False)
    # eyes shut in rapture
    for x in (39, 54):
        pen.circle(x, 39, 5.2, svg.glow(body))
        pen.path("M %g,%g Q %g,%g %g,%g" % (x - 3.2, 39.5, x, 42, x + 3.2, 39.5), "none", width=1.2)


def frog_prop(variant, mirror):
    svg = new()
    ground_shadow(svg, 48, 73, 22, 6)
    frog(svg, mirror, variant=variant)
    return svg


def chant_prop(mirror):
    svg = new()
    ground_shadow(svg, 48, 73, 22, 6)
    chanting_frog(svg, mirror)
    return svg


# --- 28, 29: the idol on its pedestal ------------------------------------------

def pedestal(svg):
    ground_shadow(svg, 48, 74, 26, 9)
    iso_box(svg, -16, 16, -16, 16, 0, 4, "brick_grey")
    iso_box(svg, -12.5, 12.5, -12.5, 12.5, 4, 20, "brick_grey")
    # a joint between courses
    polyline(svg, [P(-12.5, 12.5, 12), P(12.5, 12.5, 12), P(12.5, -12.5, 12)], lo("brick_grey"), STROKE_FINE)
    polyline(svg, [P(0, 12.5, 12), P(0, 12.5, 20)], lo("brick_grey"), STROKE_FINE)
    polyline(svg, [P(12.5, 2, 4), P(12.5, 2, 12)], mix(lo("brick_grey"), INK, 0.3), STROKE_FINE)
    iso_box(svg, -15, 15, -15, 15, 20, 24, "brick_grey")


def idol(with_frog):
    svg = new()
    pedestal(svg)
    if with_frog:
        x, y = P(0, 0, 24)
        svg.define('<radialGradient id="shine" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff3a6" stop-opacity="0.5"/>'
                   '<stop offset="1" stop-color="#fff3a6" stop-opacity="0"/></radialGradient>')
        ellipse(svg, x, y - 10, 24, 19, "url(#shine)", False)
        frog(svg, False, x, y + 0.5, 0.7, "gold", ("#fff8c8", "#f7d94a", "#c99a22"), 1.0)
        sparkle(svg, x - 15, y - 19, 3.4)
        sparkle(svg, x + 15, y - 12, 2.6)
        sparkle(svg, x + 6, y - 26, 2.0)
    else:
        iso_ellipse(svg, 0, 0, 24, 8, 8, "none", True, STROKE_FINE, extra='opacity="0.35"')
    return svg


# --- 16, 17: the monster lying on the table -------------------------------------

SUIT = ("#5e5a70", "#433f52", "#2b2838")
CUT = 30  # the vertical line (in the head prop's pixels) where the picture is split


def scene_box(sc, a0, a1, b0, b1, h0, h1, mat, stroke=True, which="tlr"):
    top, left, right = faces(mat)
    if "l" in which:
        sc.poly([P(a0, b1, h0), P(a1, b1, h0), P(a1, b1, h1), P(a0, b1, h1)], left, stroke=stroke)
    if "r" in which:
        sc.poly([P(a1, b0, h0), P(a1, b1, h0), P(a1, b1, h1), P(a1, b0, h1)], right, stroke=stroke)
    if "t" in which:
        sc.poly([P(a0, b0, h1), P(a1, b0, h1), P(a1, b1, h1), P(a0, b1, h1)], top, stroke=stroke)


def rrect(a0, a1, b0, b1, h, r, n=5):
    """A rounded rectangle on the horizontal plane at height h."""
    out = []
    for ca, cb, t0 in ((a1 - r, b0 + r, -math.pi / 2), (a1 - r, b1 - r, 0),
                       (a0 + r, b1 - r, math.pi / 2), (a0 + r, b0 + r, math.pi)):
        for i in range(n + 1):
            t = t0 + (math.pi / 2) * i / n
            out.append(P(ca + r * math.cos(t), cb + r * math.sin(t), h))
    return out


def slab(sc, a0, a1, b0, b1, h0, h1, mat, r=2.5, top_mat=None):
    """A soft, rounded block: sides as the hull of its bottom and top
    outlines, then its lit top."""
    top, left, right = faces(mat)
    sc.poly(hull(rrect(a0, a1, b0, b1, h0, r) + rrect(a0, a1, b0, b1, h1, r)),
            (left[0], left[2], right[1]))
    sc.poly(rrect(a0, a1, b0, b1, h1, r), top_mat or top)


def monster_scene():
    sc = Scene()
    # the table's shadow
    sc.poly([P(-16, -25, 0), P(14, -25, 0), P(14, 73, 0), P(-16, 73, 0)], color="#000",
            stroke=False, opacity=0.3)
    table = "wood_brown"
    for a, b in ((-11, -19), (11, -19), (-11, 67), (11, 67)):
        scene_box(sc, a - 1.5, a + 1.5, b - 1.5, b + 1.5, 0, 22, table)
    # a stretcher between the legs along the near side
    scene_box(sc, 9.8, 11.2, -17.5, 65.5, 6, 8.5, table)
    scene_box(sc, -14, 14, -22, 70, 22, 26, table)
    for a in (-7, 0, 7):
        sc.line([P(a, -21, 26), P(a, 69, 26)], mix(mid(table), INK, 0.35), STROKE_FINE)
    # a sheet under the sleeper
    sc.poly([P(-12, -21, 26.2), P(12, -21, 26.2), P(12, 63, 26.2), P(-12, 63, 26.2)],
            ("#ffffff", "#e8eef5", "#c9d3de"), stroke=True, width=1.0)
    sk = "skin_green"
    hair = ("#4a4458", "#2b2838", "#1d1a2b")
    # the far arm, lying along the body
    slab(sc, -15, -9, -1, 23, 26, 32, SUIT, 2.5)
    sc.poly(hull(ring_pts(-12, 25.5, 27, 2.6, 3.4, 16) + ring_pts(-12, 25.5, 31, 2.6, 3.4, 16)), sk,
            width=1.2)
    # a thick pillow props the head up, so the big square face tilts towards
    # the player and reads at a glance instead of lying flat on the table
    slab(sc, -13, 13, -25, -5, 26, 31, ("#ffffff", "#e8eef5", "#c9d3de"), 3)
    A0, A1 = -11, 11          # across the head
    BK, BC, BJ = -23, -15, -4  # back of the skull, crown edge, jaw
    H0, HC, HJ = 30, 50, 33    # underside, crown, jaw line

    def F(u, v):
        """A point on the tilted face: u across, v from the hairline (0)
        down to the jaw (1)."""
        return P(u, BC + (BJ - BC) * v, HC + (HJ - HC) * v)

    def face_ring(u, v, ru, rv, k=14):
        return [F(u + ru * math.cos(2 * math.pi * i / k), v + rv * math.sin(2 * math.pi * i / k))
                for i in range(k)]
    bolt = ("#c9ced4", "#8f969e", "#565d66")
    # the far neck bolt pokes out past the cheek
    scene_box(sc, A0 - 6, A0, -10, -6.5, 32, 35.5, bolt, which="tr")
    sc.poly([P(A0 - 7.5, -10.8, 36.3), P(A0 - 7.5, -5.7, 36.3), P(A0 - 7.5, -5.7, 31.2),
             P(A0 - 7.5, -10.8, 31.2)], bolt, width=1.2)
    # jaw underside, the near cheek, the hair on the crown, then the face
    sc.poly([P(A0, BJ, H0), P(A1, BJ, H0), P(A1, BJ, HJ), P(A0, BJ, HJ)], faces(sk)[1])
    sc.poly([P(A1, BK, H0), P(A1, BJ, H0), P(A1, BJ, HJ), P(A1, BC, HC), P(A1, BK, HC)], faces(sk)[2])
    sc.poly([P(A1, BK, H0 + 6), P(A1, -19, 41), P(A1, -16, 46), P(A1, BC, HC), P(A1, BK, HC)],
            faces(hair)[2], width=1.0)
    sc.poly([P(A0, BK, HC), P(A1, BK, HC), P(A1, BC, HC), P(A0, BC, HC)], faces(hair)[0])
    sc.poly([F(A0, 0), F(A1, 0), F(A1, 1), F(A0, 1)], sk)
    # a ragged black fringe over the forehead
    fringe = [F(A0, 0), F(A1, 0), F(A1, 0.2)]
    for i, u in enumerate((8.5, 6, 3.5, 1, -1.5, -4, -6.5, -9)):
        fringe.append(F(u, 0.13 if i % 2 else 0.25))
    fringe.append(F(A0, 0.18))
    sc.poly(fringe, faces(hair)[0], width=1.0)
    # the ear on the near cheek
    sc.poly(hull(ring_pts(A1, -14, 40, 0.1, 2.6, 12) + ring_pts(A1 + 1.6, -14, 40, 0.1, 2.6, 12)),
            sk, width=1.0)
    # one heavy brow, staring eyes, a flat nose and a grim stitched mouth
    sc.poly([F(-9, 0.3), F(9, 0.3), F(9, 0.42), F(-9, 0.42)], hair, width=0.8)
    for u in (-4.3, 4.3):
        sc.poly(face_ring(u, 0.53, 3.0, 0.1), "#ffffff", width=1.0)
        sc.poly(face_ring(u + 0.4, 0.54, 1.3, 0.06, 10), INK, stroke=False)
    sc.poly([F(-1.6, 0.56), F(1.6, 0.56), F(2.2, 0.72), F(-2.2, 0.72)], faces(sk)[2], width=0.8)
    sc.line([F(-5, 0.85), F(5, 0.85)], INK, 1.4)
    for u in (-3, 0, 3):
        sc.line([F(u, 0.8), F(u, 0.9)], INK, STROKE_FINE)
    # a stitched scar across the forehead
    sc.line([F(-8, 0.24), F(-2, 0.29)], INK, STROKE_FINE)
    # the neck and the near bolt
    scene_box(sc, -5, 5, -4.5, -1, 26, 32, sk)
    scene_box(sc, A1, A1 + 6, -10, -6.5, 32, 35.5, bolt, which="tl")
    sc.poly([P(A1 + 7.5, -10.8, 36.3), P(A1 + 7.5, -5.7, 36.3), P(A1 + 7.5, -5.7, 31.2),
             P(A1 + 7.5, -10.8, 31.2)], bolt, width=1.2)
    # torso in the dark suit, with shirt, tie and buttons
    slab(sc, -9.5, 9.5, -3, 25, 26, 34, SUIT, 3)
    sc.poly([P(-4.5, -2.5, 34.1), P(4.5, -2.5, 34.1), P(0, 8, 34.1)], "white", width=1.0)
    sc.poly([P(-1.3, -2, 34.2), P(1.3, -2, 34.2), P(0.9, 5, 34.2), P(0, 6.8, 34.2), P(-0.9, 5, 34.2)],
            ("#5a5a66", "#2b2838", "#1d1a2b"), stroke=False)
    sc.line([P(-6.5, -2.5, 34.1), P(0, 10, 34.1), P(6.5, -2.5, 34.1)], INK, 1.0)
    for b in (13, 18):
        sc.poly(ring_pts(0, b, 34.1, 0.9, 0.9, 10), "gold", stroke=False)
    # the near arm
    slab(sc, 9, 15, -1, 23, 26, 32, SUIT, 2.5)
    sc.poly(hull(ring_pts(12, 25.5, 27, 2.6, 3.4, 16) + ring_pts(12, 25.5, 31, 2.6, 3.4, 16)), sk,
            width=1.2)
    # legs, then the big boots standing up at the end
    slab(sc, -8.5, -0.5, 24, 56, 26, 33, SUIT, 2.5)
    slab(sc, 0.5, 8.5, 24, 56, 26, 33, SUIT, 2.5)
    boot = ("#5a5468", "#2b2838", "#1d1a2b")
    for a0 in (-8.5, 0.5):
        slab(sc, a0, a0 + 8, 54, 61, 26, 43, boot, 2.5)
        sc.poly([P(a0 + 1, 61.05, 28), P(a0 + 7, 61.05, 28), P(a0 + 7, 61.05, 41), P(a0 + 1, 61.05, 41)],
                ("#6e6a7c", "#55516a", "#3b3848"), stroke=True, width=1.0)
    return sc


def monster(head_end):
    svg = new()
    sc = monster_scene()
    if head_end:
        sc.render(svg, 0, 0, CUT, True)
    else:
        sc.render(svg, 48, -24, CUT, False)
    return svg


# --- 36: the beanstalk ----------------------------------------------------------

def stalk_x(y):
    return 48 + 4.5 * math.sin(2 * math.pi * y / 48.0)


def leaf(svg, base, tip, width, mat="green"):
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln * width, dx / ln * width
    d = ("M %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g Z" % (
        bx, by,
        bx + dx * 0.2 + nx, by + dy * 0.2 + ny, bx + dx * 0.75 + nx * 0.8, by + dy * 0.75 + ny * 0.8,
        tx, ty,
        bx + dx * 0.75 - nx * 0.8, by + dy * 0.75 - ny * 0.8, bx + dx * 0.2 - nx, by + dy * 0.2 - ny,
        bx, by))
    path(svg, d, svg.lit(mat))
    path(svg, "M %g,%g Q %g,%g %g,%g" % (bx, by, bx + dx * 0.5 + nx * 0.15, by + dy * 0.5 + ny * 0.15,
                                         bx + dx * 0.9, by + dy * 0.9), "none", True, STROKE_FINE,
         color=lo(mat))
    for t in (0.35, 0.6):
        cx, cy = bx + dx * t, by + dy * t
        for s in (1, -1):
            path(svg, "M %g,%g L %g,%g" % (cx, cy, cx + dx * 0.15 + s * nx * 0.55, cy + dy * 0.15 + s * ny * 0.55),
                 "none", True, STROKE_FINE, color=lo(mat))


def beanstalk():
    svg = new()
    # every 48 px the picture repeats, so stacked copies join into one plant
    for k in (0, 48):
        x = stalk_x(22 + k)
        leaf(svg, (x + 3, 22 + k), (x + 30, 8 + k), 9)
        x = stalk_x(44 + k)
        leaf(svg, (x - 3, 44 + k), (x - 31, 28 + k), 9.5)
        # a curly tendril
        x = stalk_x(34 + k)
        path(svg, "M %g,%g C %g,%g %g,%g %g,%g C %g,%g %g,%g %g,%g" % (
            x + 4, 34 + k, x + 10, 33 + k, x + 14, 38 + k, x + 12, 41 + k,
            x + 10, 43 + k, x + 7, 41 + k, x + 9, 39 + k), "none", True, 1.3, color=mid("green"))
    w = 5.5
    ys = [i * 0.5 for i in range(0, 189)]
    left = [(stalk_x(y) - w, y) for y in ys]
    right = [(stalk_x(y) + w, y) for y in ys]
    polygon(svg, left + right[::-1], svg.lit(("#7be36a", "#3fa845", "#22803a"), 0, 0, 1, 0), False)
    polyline(svg, [(stalk_x(y) - 2.2, y) for y in ys], hi("green"), 1.6,
             'opacity="0.7" stroke-linecap="butt"')
    polyline(svg, [(stalk_x(y) + 2.5, y) for y in ys], lo("green"), STROKE_FINE,
             'opacity="0.7" stroke-linecap="butt"')
    polyline(svg, left, extra='stroke-linecap="butt"')
    polyline(svg, right, extra='stroke-linecap="butt"')
    return svg


# --- 37: the leprechaun ----------------------------------------------------------

GINGER = ("#ffb070", "#e8702a", "#a8461a")


def leprechaun():
    svg = new()
    ground_shadow(svg, 48, 73, 13, 4.5)
    pen = Pen(svg)
    coat = "green"
    dark = ("#4a4458", "#2b2838", "#1d1a2b")
    # shoes with buckles
    pen.path("M 37,73 C 37,69.5 40,68.5 46,69 L 47,73 Z", svg.lit(dark))
    pen.path("M 59,73 C 59,69.5 56,68.5 50,69 L 49,73 Z", svg.lit(dark))
    pen.path("M 42,69.6 L 45,69.6 L 45,72 L 42,72 Z", svg.lit("gold"), width=0.8)
    pen.path("M 51,69.6 L 54,69.6 L 54,72 L 51,72 Z", svg.lit("gold"), width=0.8)
    # stockings and breeches
    pen.path("M 42.5,69 L 42.5,64 L 46.5,64 L 46.5,69 Z", svg.lit("white"), width=1.0)
    pen.path("M 49.5,69 L 49.5,64 L 53.5,64 L 53.5,69 Z", svg.lit("white"), width=1.0)
    pen.path("M 41,65 L 41,60 L 55,60 L 55,65 L 49,65 L 48,62.5 L 47,65 Z", svg.lit(("#4fb65a", "#2f8a3e", "#1f6630")))
    # coat with tails
    pen.path("M 41,47 C 38,52 37,59 37,64 L 43,62 L 48,60 L 53,62 L 59,64 C 59,59 58,52 55,47 Z",
             svg.lit(coat))
    pen.path("M 48,50 L 48,60", "none", width=STROKE_FINE)
    pen.path("M 38.5,56 Q 48,58.5 57.5,56 L 57.8,59 Q 48,61.5 38.2,59 Z", svg.lit(dark), width=1.0)
    pen.path("M 46,56.6 L 50,56.6 L 50,60.2 L 46,60.2 Z", svg.lit("gold"), width=0.9)
    # arms: one on the hip, one waving
    pen.path("M 41,48 C 37,51 36,55 38,58 L 41,56 C 40,54 41,52 43,51 Z", svg.lit(coat))
    pen.path("M 55,48 C 59,46 61,42 61,38 L 57.5,38.5 C 57.5,41 56,43 53.5,45 Z", svg.lit(coat))
    pen.circle(59.5, 36.5, 2.4, svg.glow("skin"), width=1.0)
    # ginger beard, face and hat
    pen.path("M 41.5,41 C 40,48 43,53 48,54.5 C 53,53 56,48 54.5,41 Z", svg.lit(GINGER))
    pen.ellipse(48, 41.5, 6.5, 5.5, svg.glow("skin"))
    pen.path("M 41.5,42 C 42,46 45,48 48,48 C 51,48 54,46 54.5,42 C 53,45 51,45.5 48,46 "
             "C 45,45.5 43,45 41.5,42 Z", svg.lit(GINGER), width=1.0)
    pen.circle(45.5, 40.8, 1.0, INK, False)
    pen.circle(50.5, 40.8, 1.0, INK, False)
    pen.circle(48, 43, 1.6, svg.glow(("#ffc8a8", "#f09a80", "#c86e5a")), width=0.8)
    pen.circle(43.8, 43.3, 1.4, "#f07a6a", False, extra='opacity="0.7"')
    pen.circle(52.2, 43.3, 1.4, "#f07a6a", False, extra='opacity="0.7"')
    pen.path("M 36.5,34.5 Q 48,30.5 59.5,34.5 Q 48,38 36.5,34.5 Z", svg.lit(coat))
    pen.path("M 41.5,33.5 L 42.5,23 Q 48,21.5 53.5,23 L 54.5,33.5 Q 48,35 41.5,33.5 Z", svg.lit(coat))
    pen.path("M 41.9,29.5 Q 48,31 54.1,29.5 L 54.4,32.9 Q 48,34.5 41.6,32.9 Z", svg.lit(dark), width=1.0)
    pen.path("M 45.8,29.8 L 50.2,29.8 L 50.2,34 L 45.8,34 Z", svg.lit("gold"), width=0.9)
    pen.path("M 47,31 L 49,31 L 49,32.8 L 47,32.8 Z", svg.lit(dark), False)
    # a shamrock in the band
    for dx, dy in ((-1.3, -0.6), (1.3, -0.6), (0, -2)):
        pen.circle(43.5 + dx, 28.5 + dy, 1.3, hi("green"), width=0.6)
    return svg


# ------------------------------------------------------------------------------

def main():
    out = {
        1: toilet(False),
        39: toilet(True),
        2: haystack(),
        3: gnome("red"), 4: gnome("yellow"), 5: gnome("green"),
        6: gnome("cyan"), 7: gnome("blue"), 8: gnome("magenta"),
        9: fridge(),
        35: fridge_light(),
        12: frog_prop(0, False),
        14: frog_prop(1, True),
        13: chant_prop(True),
        15: chant_prop(False),
        16: monster(True),
        17: monster(False),
        28: idol(True),
        29: idol(False),
        36: beanstalk(),
        37: leprechaun(),
    }
    for n, svg in sorted(out.items()):
        svg.save(os.path.join("props", "prop_%02d.svg" % n))
    print("wrote %d props" % len(out))


if __name__ == "__main__":
    main()
