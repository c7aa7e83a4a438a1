#!/usr/bin/env python3
"""Props: the scarecrow, the tin man, the nest box and its sitters, the
mirror and its lead, the glass tank, the sauna oven, the first-aid box, the
monkey on its bike, the hose and the pump.

    python3 tools/art/props_two.py

Writes assets/props/prop_NN.svg (96 x 96 each).  Props that show the same
thing in another state (the scarecrow whole or torn apart, the nest box with
different sitters, the oven with or without the funnel) draw it from the
shared pieces in props_two_parts.py, so they always match.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from style import INK, PALETTE, PROP_SIZE, STROKE, STROKE_FINE, Svg, ground_shadow  # noqa: E402
from props_two_parts import (  # noqa: E402
    arc_c, bike_crank, end, group, bike_frame, bike_seat, capsule_d, circle, cylinder_d, dot, egg, ellipse,
    ellipse_d, face_pt, face_quad, flat, floppy_hat, iso, iso_box, line, mix, n, nest_box_back,
    nest_box_front, patch_square, path, poly_d, pt, sack_head, sauna_oven, sleeve, smooth_d,
    smooth_ends_d, tank_back, tank_front, tin_man, tube, tuft)


def new():
    return Svg(PROP_SIZE, PROP_SIZE)


# ---------------------------------------------------------------- scarecrow

TROUSERS = "monkey"


def scarecrow_legs(svg):
    # two baggy legs with ragged cuffs; the seat is drawn over their tops
    # with the shirt, so the shirt looks tucked in
    left = [(37, 48), (47.6, 48), (47.9, 69.3), (45.7, 70.7), (43.7, 69.5), (41.4, 70.9),
            (39.1, 69.6), (36.4, 70.6), (36.1, 59)]
    right = [(48.4, 48), (59, 48), (59.9, 59), (60, 70.6), (57.5, 69.6), (55.3, 70.9),
             (53, 69.5), (50.8, 70.7), (48.3, 69.4)]
    path(svg, poly_d(left), svg.lit(TROUSERS))
    path(svg, poly_d(right), svg.lit(TROUSERS, 0, 0, 1, 0.5))
    # straw bursting out of the cuffs
    tuft(svg, 42, 69.4, 100, 7.5, 120, 4, 4.8, 1, 1.0)
    tuft(svg, 54.2, 69.4, 80, 7.5, 120, 4, 4.8, 2, 1.0)
    # folds and the turned-up cuffs
    line(svg, "M37.2,67.4 Q42,66.6 47.4,67.4 M48.8,67.4 Q54,66.6 59.6,67.4", STROKE_FINE, INK, 0.6)
    line(svg, "M45.3,55 Q46.1,60 45.4,65 M57.2,61 Q58,63.5 57.5,66", STROKE_FINE, INK, 0.45)
    # sewn-on patches, bright enough to read from across the field
    patch_square(svg, [(37.8, 58.2), (44, 57.6), (44.4, 64.2), (38.2, 64.6)], "wood_yellow")
    patch_square(svg, [(51.3, 53.2), (56.8, 53.6), (56.5, 58.8), (51, 58.4)], "red")


def scarecrow_seat(svg):
    """The top of the trousers over the tucked-in shirt, with the rope belt."""
    path(svg, poly_d([(36.6, 46.2), (59.4, 46.2), (59.3, 53.6), (48.6, 53.6), (48, 51.8),
                      (47.4, 53.6), (36.8, 53.6)]), svg.lit(TROUSERS, 0, 0, 1, 0.5))
    # rope belt: a twisted cord with a knot and two frayed ends
    belt = "M35.9,48.9 Q48,50.6 60.1,48.7"
    tube(svg, belt, 2.2, PALETTE["straw"][1])
    line(svg, belt, 0.6, PALETTE["straw"][2], extra='stroke-dasharray="1.1,1.3"')
    line(svg, "M42.7,50.4 L41.3,56.4 M43.9,50.6 L44.8,56", 3.3, INK)
    line(svg, "M42.7,50.4 L41.3,56.4 M43.9,50.6 L44.8,56", 1.8, PALETTE["straw"][1])
    circle(svg, 43.3, 50, 1.9, svg.lit("straw"), STROKE_FINE * 1.3)


def scarecrow_body(svg):
    # arms stretched out, straw for hands
    tuft(svg, 16.5, 38, 185, 8, 80, 4, 3.6, 3)
    tuft(svg, 79.5, 38, -5, 8, 80, 4, 3.6, 4)
    sleeve(svg, (38, 30.2), (38, 41.5), (17, 33.2), (17.6, 42.6))
    sleeve(svg, (58, 30.2), (58, 41.5), (79, 33.2), (78.4, 42.6))
    # cuffs
    line(svg, "M20.2,33.7 L20.6,42.4 M75.8,33.7 L75.4,42.4", STROKE_FINE, INK, 0.8)
    shirt = poly_d([(35.5, 29.5), (48, 28), (60.5, 29.5), (61.2, 40), (60.6, 49.5),
                    (35.4, 49.5), (34.8, 40)])
    path(svg, shirt, svg.lit("cloth_blue"))
    # placket and buttons, a fold in shade
    line(svg, "M48,30 L48,48", STROKE_FINE)
    for y in (35, 41):
        dot(svg, 49.6, y, 0.9, PALETTE["white"][1])
    line(svg, "M58.5,33 Q59.8,40 59.3,46", STROKE_FINE, PALETTE["cloth_blue"][2])
    patch_square(svg, [(37.5, 35), (44, 34.5), (44.4, 41.2), (37.8, 41.6)], "red")
    patch_square(svg, [(24, 35.4), (29, 35), (29.2, 40), (24.2, 40.4)], "swamp")
    scarecrow_seat(svg)


def scarecrow_standing(svg):
    ground_shadow(svg, 48, 74.5, 19, 5.5)
    scarecrow_legs(svg)
    scarecrow_body(svg)
    sack_head(svg, 48, 21, 1.0, 0, hat=True)


def fl(u, v):
    """A point on the prop's own floor."""
    return iso(u, v, 0.4)


def flat_piece(svg, quad_uv, fill, sw=STROKE):
    path(svg, poly_d([fl(u, v) for u, v in quad_uv]), fill, sw)


def trouser_leg(svg, x, y, rot, seed, patch):
    """A trouser leg torn off the scarecrow, lying crumpled with its torn top
    at (x, y) and turned by rot degrees (0 = cuff down): the same cloth,
    ragged cuff, patch and straw as on the standing scarecrow."""
    group(svg, "translate(%s,%s) rotate(%s)" % (n(x), n(y), n(rot)))
    tuft(svg, 0, -0.3, -90, 5, 100, 3, 3.4, seed + 3, 1.1)
    leg = [(-5, 0), (-2.5, -1.3), (0, 0.2), (2.5, -1.3), (5, 0), (5.5, 10), (5.9, 19.6),
           (3.5, 20.9), (1.2, 19.7), (-1.2, 21), (-3.5, 19.7), (-5.8, 20.7), (-5.3, 10)]
    path(svg, poly_d(leg), svg.lit(TROUSERS))
    tuft(svg, 0, 20.2, 90, 7, 120, 4, 4.8, seed, 1.0)
    line(svg, "M-5.4,17.6 Q0,16.8 5.7,17.6", STROKE_FINE, INK, 0.6)
    line(svg, "M-4.6,5 Q0,6.6 4.8,4.6", STROKE_FINE, INK, 0.45)
    patch_square(svg, [(-3.8, 8), (2.4, 7.6), (2.7, 13.6), (-3.5, 14)], patch)
    end(svg)


def scarecrow_pieces(svg, head):
    """The scarecrow torn apart and flung about the floor: shirt, trouser
    legs, hat and straw - and the head, while it is still there."""
    sh = lambda d, o=0.3: svg.add('<path d="%s" fill="#000" opacity="%s" transform="translate(1,1.5)"/>' % (d, o))  # noqa: E731
    # loose straw everywhere
    for u, v, a, ln, sd in ((20, 2, 40, 6, 1), (-10, 12, 200, 6, 2), (4, -20, -60, 5.5, 3),
                            (-2, 20, 120, 5.5, 4), (-22, -14, 220, 5, 5), (18, 14, 60, 5, 6)):
        x, y = fl(u, v)
        tuft(svg, x, y, a, ln, 90, 3, 1.4, sd, 1.1)
    # the hat, fallen off to one side
    hx, hy = fl(-19, -3)
    svg.add('<ellipse cx="%s" cy="%s" rx="11" ry="3.6" fill="#000" opacity="0.3"/>' % (n(hx + 1), n(hy + 2.5)))
    floppy_hat(svg, hx, hy, 0.7, STROKE, -10)
    # one trouser leg torn off to the left, with its patch
    trouser_leg(svg, 29, 76, 70, 8, "wood_yellow")
    # the shirt on its back, sleeves flung wide: one piece of cloth
    shirt = [(-12, -7), (-12.6, -14.5), (-11.8, -22.5), (-8.5, -22), (-5.2, -21.4), (-5.8, -14.2),
             (2, -14.6), (0.6, -11.8), (2.6, -9.2), (0.8, -6.6), (2.6, -3.8), (0.6, -1.6), (2.2, 0.4),
             (-5.6, 0.2), (-4, 11.6), (-7, 12.1), (-10.2, 12.6), (-12.6, 0.4)]
    sh(poly_d([fl(u, v) for u, v in shirt]), 0.25)
    tuft(svg, *fl(-8.5, -22.6), -80, 6.5, 90, 4, 3.2, 11, 1.1)
    tuft(svg, *fl(-7, 12.4), 150, 6.5, 90, 4, 3.2, 12, 1.1)
    tuft(svg, *fl(-12.4, -7), 215, 5, 90, 3, 2.4, 13, 1.1)
    path(svg, poly_d([fl(u, v) for u, v in shirt]), svg.lit("cloth_blue"))
    # the sleeve seams, the placket and one patch - no more, it is only a rag now
    line(svg, "M%s L%s M%s L%s" % (pt(fl(-12, -14.2)), pt(fl(-5.8, -14.2)),
                                  pt(fl(-12.2, 0.2)), pt(fl(-5.6, 0.2))), STROKE_FINE, INK, 0.6)
    line(svg, "M%s L%s" % (pt(fl(-11.6, -7)), pt(fl(1, -7))), STROKE_FINE)
    dot(svg, *fl(-8, -6.2), 0.8, PALETTE["white"][1])
    dot(svg, *fl(-3, -6.2), 0.8, PALETTE["white"][1])
    patch_square(svg, [fl(-10, -12.5), fl(-5.5, -12.5), fl(-5.5, -9), fl(-10, -9)], "red")
    # the other trouser leg, off to the right
    trouser_leg(svg, 63, 63, -68, 7, "red")
    if head:
        x, y = fl(12, 5)
        svg.add('<ellipse cx="%s" cy="%s" rx="11" ry="4.5" fill="#000" opacity="0.35"/>' % (n(x + 1), n(y + 6)))
        sack_head(svg, x, y - 3, 0.9, -20, hat=False)


# ---------------------------------------------------------------- nest box

def hen(svg):
    # an old red hen, feathers faded, sitting deep in the straw
    hen_t = tuple(mix(c, g, 0.22) for c, g in zip(PALETTE["brick_red"], PALETTE["floor_grey"]))
    # tail feathers
    for (x0, y0, x1, y1, w) in ((58, 44, 66, 30, 3.2), (60, 45, 70.5, 35, 3), (57, 45, 61.5, 30.5, 2.8)):
        path(svg, capsule_d((x0, y0), (x1, y1), w, 1.2), svg.lit((hen_t[1], hen_t[2], mix(hen_t[2], "#000", 0.3))))
    body = smooth_d([(31, 56), (32.5, 47), (39, 41.5), (50, 40.5), (59, 41), (66, 46), (66.5, 53),
                     (60, 58.5), (47, 60), (36, 59.5)], k=0.9)
    path(svg, body, svg.glow(hen_t, 0.32, 0.25, 0.9))
    # wing with scalloped feather tips
    wing = smooth_d([(42, 47), (52, 44), (62, 46.5), (64, 51.5), (56, 55.5), (46, 55)], k=0.8)
    path(svg, wing, svg.lit((hen_t[0], hen_t[1], hen_t[2])), STROKE_FINE * 1.4)
    line(svg, "M47,54.6 q2,-2.6 4,0 q2,-2.6 4,0 q2,-2.6 4,0", STROKE_FINE, INK, 0.8)
    line(svg, "M48.5,50 q2,-2.4 4,0 q2,-2.4 4,0", STROKE_FINE, INK, 0.6)
    # neck and head
    path(svg, smooth_d([(31, 47), (31.5, 38), (36.5, 32), (42.5, 34), (43, 42), (39, 47)], k=0.8),
         svg.glow(hen_t, 0.3, 0.25, 0.9))
    comb = smooth_d([(31.6, 30.8), (31, 26.6), (33.8, 28.2), (35, 24.4), (37.6, 27.6), (40, 25.4),
                     (41.2, 29.4), (40.4, 31.8), (35.5, 32)], k=0.6)
    path(svg, comb, svg.lit("red"), STROKE * 0.9)
    head = ellipse_d(36.2, 34.2, 5.6, 5)
    path(svg, head, svg.glow(hen_t, 0.32, 0.28, 0.9))
    # beak and wattle
    path(svg, poly_d([(31.4, 32.6), (25.8, 35.2), (31.2, 37.2)]), svg.lit("yellow"), STROKE * 0.85)
    path(svg, smooth_d([(31.4, 37), (33.2, 37.2), (33, 41.2), (31, 41)], k=0.8), svg.lit("red"), STROKE * 0.85)
    # a tired old eye: heavy lid half closed
    ellipse(svg, 35, 33.3, 1.9, 1.8, "#ffffff", STROKE_FINE * 1.2)
    dot(svg, 34.6, 33.9, 0.95, "#2a2233")
    path(svg, "M33.1,33.2 Q35,30.8 36.9,33.2 Q35,33.7 33.1,33.2Z", hen_t[1], STROKE_FINE * 1.1)
    line(svg, "M33.2,31 Q35,30 37,30.9", STROKE_FINE, INK, 0.8)


def goose(svg):
    white = "white"
    orange = tuple(mix(a, b, 0.45) for a, b in zip(PALETTE["road"], PALETTE["red"]))
    # tail
    path(svg, smooth_d([(58, 45), (67, 38), (69.5, 41), (65, 49)], k=0.7), svg.lit(white, 0, 0, 1, 1))
    body = smooth_d([(30, 55), (33, 47), (41, 42.5), (53, 42), (63, 44.5), (68, 50), (64, 57.5),
                     (48, 60.5), (35, 59.5)], k=0.9)
    path(svg, body, svg.glow(white, 0.3, 0.25, 0.95))
    wing = smooth_d([(43, 48), (53, 45.5), (63, 47.5), (65.5, 52), (58, 55.6), (47, 55)], k=0.8)
    path(svg, wing, svg.lit(("#ffffff", "#e9e9ee", "#c6c6d0")), STROKE_FINE * 1.4)
    line(svg, "M50,54.8 l3,-2.4 M55,55 l3,-2.6 M60,54 l2.6,-2.4", STROKE_FINE, INK, 0.55)
    # a thick goose neck, stretched forward
    neck = "M35,52 C32.5,45 31,39 32.5,33 C34,28 38.5,25 42,27.5 C44,29 43.5,32 42,34 " \
           "C40,37 40.5,43 43,49 Z"
    path(svg, neck, svg.lit(white, 0, 0, 1, 0.4))
    line(svg, "M35.5,40 q1.5,1 3,0.2 M36,44 q1.5,1 3,0.2", STROKE_FINE, INK, 0.35)
    # head and beak with its knob
    path(svg, ellipse_d(38, 30, 5.6, 4.5), svg.glow(white, 0.3, 0.25, 0.9))
    path(svg, smooth_d([(33.6, 28.4), (28, 30.6), (26.4, 32.6), (29.6, 33.2), (34, 32.6)], k=0.6), svg.lit(orange))
    path(svg, ellipse_d(33.8, 28.4, 1.8, 1.6), svg.glow(orange), STROKE_FINE * 1.2)
    line(svg, "M27.4,32.2 L33.4,31.2", STROKE_FINE, INK, 0.8)
    dot(svg, 37.4, 28.8, 1.15, "#2a2233")
    dot(svg, 37.1, 28.4, 0.4, "#ffffff")


def nest(svg, sitter=None):
    ground_shadow(svg, 48, 80, 27, 9)
    c = nest_box_back(svg)
    if sitter == "hen":
        hen(svg)
    elif sitter == "goose":
        goose(svg)
    elif sitter == "white_egg":
        egg(svg, c[0] + 1, c[1] - 4, 6.2, 7.9, "white", -8)
    elif sitter == "grey_egg":
        egg(svg, c[0] + 1, c[1] - 4, 6.2, 7.9, "brick_grey", -8, speckles="gold")
    nest_box_front(svg)


def lone_egg(svg):
    """The grey egg alone on the fridge's white floor: standing up, big and
    dark enough to find at a glance, with bold gold speckles."""
    ground_shadow(svg, 50, 74, 11, 3.6, 0.4)
    group(svg, "translate(48,61.5) rotate(-12)")
    rx, ry = 9.0, 12.8
    d = smooth_d([(0, -ry), (rx * 0.8, -ry * 0.55), (rx, ry * 0.2), (rx * 0.7, ry * 0.8),
                  (0, ry), (-rx * 0.7, ry * 0.8), (-rx, ry * 0.2), (-rx * 0.8, -ry * 0.55)])
    path(svg, d, svg.glow(("#b4b4bb", "#83838b", "#55555d"), 0.35, 0.3, 0.85), STROKE * 1.25)
    gh, gm, gl = PALETTE["gold"]
    for sx, sy, r in ((-0.4, -0.35, 1.7), (0.35, -0.55, 1.3), (0.45, 0.05, 1.9), (-0.3, 0.3, 1.8),
                      (0.15, 0.62, 1.5), (-0.62, 0.55 - 0.6, 1.2), (0.02, -0.05, 1.3), (0.62, 0.45, 1.1),
                      (-0.05, -0.78, 1.0)):
        x, y = sx * rx, sy * ry
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="0.6"/>'
                % (n(x), n(y), n(r), gm, gl))
        dot(svg, x - r * 0.3, y - r * 0.3, r * 0.4, gh)
    flat(svg, ellipse_d(-rx * 0.38, -ry * 0.42, rx * 0.2, ry * 0.24), "#ffffff", 0.7)
    end(svg)


# ---------------------------------------------------------------- mirror

# Thick enough to read and to click at 1x; every piece of lead or hose that
# crosses into a neighbouring cell uses the same width, so the joins match.
CORD_W = 3.4
HOSE_W = 4.6


def cable_out(svg, d, shadow=True):
    """The grey lead, the same for the mirror's lead and the extension."""
    if shadow:
        svg.add('<path d="%s" fill="none" stroke="#000" stroke-width="%s" stroke-linecap="round" '
                'opacity="0.25" transform="translate(0.8,1.4)"/>' % (d, n(CORD_W + 2.2)))
    tube(svg, d, CORD_W, PALETTE["plastic_grey"][1], PALETTE["plastic_grey"][0], cap="butt")


def mirror(svg):
    ground_shadow(svg, 48, 73.5, 22, 6.5)
    frame = "yellow"
    # back legs and the feet, iso bars across the floor
    for x in (29, 67):
        path(svg, capsule_d((x - 5, 70.5), (x + 5, 73.5), 2.0), svg.lit("wood_yellow"))
    for x in (29, 67):
        path(svg, poly_d([(x - 1.8, 34), (x + 1.8, 34), (x + 1.8, 72), (x - 1.8, 72)]),
             svg.lit(frame, 0, 0, 1, 0))
        circle(svg, x, 33.5, 2.3, svg.glow(frame))
    # lead from the bottom of the frame across the floor to the next cell
    cable_out(svg, "M49,58 C50,66 46,72 42,75 C37,78.5 31,80.5 24,84")
    # the mirror: a tall oval in a thick yellow frame
    cx, cy, rx, ry = 48, 36, 16, 23
    path(svg, ellipse_d(cx, cy, rx, ry), svg.lit(frame))
    path(svg, ellipse_d(cx, cy, rx - 3.6, ry - 3.6), svg.lit(("#f2fbff", "#bfdcec", "#7fa6c2"), 0, 0, 1, 1),
         STROKE_FINE * 1.4)
    # a dim, cool reflection and two bright streaks
    flat(svg, "M40,46 Q48,40 58,44 L57,52 Q48,57 41,52Z", "#9fbfd6", 0.45)
    flat(svg, poly_d([(39, 30), (46, 18), (49, 18), (41.5, 33)]), "#ffffff", 0.85)
    flat(svg, poly_d([(42.5, 36), (50.5, 22), (52, 22), (44, 37.2)]), "#ffffff", 0.6)
    # frame bevel, pins and a little bulb on top
    line(svg, "M36,22 Q39,15.5 46,13.6", 1.0, PALETTE[frame][0], 0.9)
    line(svg, "M61,45 Q59,55 50,58", 0.9, PALETTE[frame][2], 0.9)
    circle(svg, 48, 11.5, 2.8, svg.glow(("#ffffff", "#fff6b0", "#e8c94a")), STROKE)
    path(svg, poly_d([(46.2, 12.8), (49.8, 12.8), (49.4, 14.5), (46.6, 14.5)]), svg.lit("metal"), STROKE_FINE)


# ---------------------------------------------------------------- cable

def extension_cable(svg):
    ground_shadow(svg, 45, 77.5, 20, 7, 0.25)
    grey = PALETTE["plastic_grey"]
    loops = [(45, 78.5, 16, 7.4), (42.5, 75.8, 13.2, 6.2), (47.5, 75, 11.5, 5.4)]
    for cx, cy, rx, ry in loops:
        tube(svg, ellipse_d(cx, cy, rx, ry), CORD_W, grey[1], grey[0])
    # run off to the mirror on the up-right cell
    cable_out(svg, "M57,74 C62,70 66,63 72,60", shadow=False)
    # and the plug on the floor at the other end
    tube(svg, "M30,79.5 C27.5,81 26,82 23.5,82.8", CORD_W, grey[1], grey[0])
    for dy in (-1.4, 1.6):
        line(svg, "M16.5,%s l-4,1.6" % n(84 + dy), 1.9, INK)
        line(svg, "M16.5,%s l-4,1.6" % n(84 + dy), 0.9, PALETTE["silver"][0])
    path(svg, poly_d([(24.5, 80.3), (18.5, 81.6), (15.4, 84.2), (16.4, 87), (22.4, 86.2), (25.3, 83.4)]),
         svg.lit("plastic_grey"))
    line(svg, "M22.5,81 L23.8,85.5", STROKE_FINE, INK, 0.6)


# ---------------------------------------------------------------- hose

def hose_d():
    """Loose loops from the upper-left edge to the upper-right edge; each end
    leaves its edge at the edge's middle, heading straight across it."""
    return smooth_ends_d([(24, 60), (38, 66), (48, 75), (42, 84.5), (29, 83), (26, 75.5), (35, 70.5),
                          (50, 69), (62, 72.5), (70.5, 78), (65, 83), (58, 79), (59, 70), (72, 60)],
                         (4, 2), (4, -2))


def hose(svg):
    d = hose_d()
    svg.add('<path d="%s" fill="none" stroke="#000" stroke-width="%s" stroke-linecap="round" '
            'opacity="0.25" transform="translate(1,1.6)"/>' % (d, n(HOSE_W + 2.2)))
    tube(svg, d, HOSE_W, PALETTE["plastic_grey"][1], PALETTE["plastic_grey"][0], cap="butt")


def hose_stub(svg, d):
    tube(svg, d, HOSE_W, PALETTE["plastic_grey"][1], PALETTE["plastic_grey"][0], cap="butt")


# ---------------------------------------------------------------- pump

def pump(svg):
    # standing in water: a dark ring of ripples round its foot
    svg.add('<ellipse cx="48" cy="72" rx="30" ry="13" fill="none" stroke="%s" stroke-width="1.2" '
            'opacity="0.7"/>' % PALETTE["foam"][0])
    svg.add('<ellipse cx="48" cy="71" rx="23" ry="10" fill="none" stroke="%s" stroke-width="1.4" '
            'opacity="0.85"/>' % PALETTE["foam"][0])
    svg.add('<ellipse cx="48" cy="70.5" rx="19.5" ry="8.5" fill="#000" opacity="0.3"/>')
    # hose coupling leaving towards the lower right
    hose_stub(svg, "M59,69 C63,73 67,80 72,84")
    # flange in the water
    path(svg, cylinder_d(48, 65, 69, 17.5, 8.5), svg.lit("metal", 0, 0, 1, 0))
    ellipse(svg, 48, 65, 17.5, 8.5, svg.lit("metal"))
    for a in range(25, 160, 26):
        r = math.radians(a)
        dot(svg, 48 + 15.6 * math.cos(r), 65 + 7.5 * math.sin(r), 0.8, PALETTE["metal"][2])
    # the grey dome
    dome = "M63,64 C63,48 56,39 48,39 C40,39 33,48 33,64 " + arc_c(48, 64, 15, 7.5)
    path(svg, dome + "Z", svg.glow("plastic_grey", 0.35, 0.25, 0.85))
    line(svg, "M36.5,57 Q36,47 43,42", 1.4, PALETTE["plastic_grey"][0], 0.9)
    # spout on the right
    path(svg, capsule_d((58, 52), (70.5, 55), 2.6), svg.lit("metal", 0, 0, 0, 1))
    path(svg, capsule_d((70.5, 55), (71.5, 62.5), 2.6, 2.2), svg.lit("metal", 0, 0, 1, 0))
    ellipse(svg, 71.5, 63.2, 2.6, 1.2, "#33363d", STROKE * 0.8)
    dot(svg, 71.3, 65.8, 0.9, PALETTE["foam"][0])
    dot(svg, 71.5, 68.4, 0.7, PALETTE["foam"][0])
    # valve on top: stem and a red hand wheel
    path(svg, cylinder_d(48, 32, 40, 2.5, 1.1), svg.lit("metal", 0, 0, 1, 0))
    ellipse(svg, 48, 31, 7.5, 3, "none", STROKE * 2.4)
    svg.add('<ellipse cx="48" cy="31" rx="7.5" ry="3" fill="none" stroke="%s" stroke-width="1.4"/>'
            % PALETTE["red"][1])
    line(svg, "M41,31 L55,31 M48,28 L48,34", 1.2, INK)
    circle(svg, 48, 31, 1.6, svg.glow("red"), STROKE_FINE * 1.2)


# ---------------------------------------------------------------- first aid

def first_aid(svg):
    ground_shadow(svg, 48, 76, 24, 8)
    u, v, z = 15, 10, 17
    top, left, right = iso_box(svg, -u, u, -v, v, 0, z, "white")
    # lid seam and clasp
    line(svg, poly_d([face_pt(left, 0, 0.26), face_pt(left, 1, 0.26), face_pt(right, 1, 0.26)], False),
         STROKE_FINE)
    c = face_quad(left, 0.44, 0.56, 0.16, 0.4)
    path(svg, poly_d(c), svg.lit("metal"), STROKE_FINE * 1.3)

    def cross(P, sz):
        a, b = sz * 0.33, sz
        shape = [(-a, -b), (a, -b), (a, -a), (b, -a), (b, a), (a, a), (a, b), (-a, b), (-a, a),
                 (-b, a), (-b, -a), (-a, -a)]
        return poly_d([P(x, y) for x, y in shape])
    # big cross on the long front face
    fc = lambda x, y: iso(x, v, 9.5 - y)  # noqa: E731
    path(svg, cross(fc, 6.2), svg.lit("red"), STROKE)
    # and on the lid
    tc = lambda x, y: iso(x, y * 0.9, z)  # noqa: E731
    path(svg, cross(tc, 6.5), svg.lit("red"), STROKE)
    # a carrying handle on the lid
    h0, h1 = iso(-5, -6, z), iso(5, -6, z)
    line(svg, "M%s C%s %s %s" % (pt(h0), pt((h0[0], h0[1] - 5)), pt((h1[0], h1[1] - 5)), pt(h1)), 3.2, INK)
    line(svg, "M%s C%s %s %s" % (pt(h0), pt((h0[0], h0[1] - 5)), pt((h1[0], h1[1] - 5)), pt(h1)), 1.6,
         PALETTE["plastic_grey"][1])


# ---------------------------------------------------------------- monkey

MONKEY = PALETTE["monkey"]
MFACE = PALETTE["monkey_face"]
FAR = tuple(mix(c, "#000000", 0.28) for c in MONKEY)


def limb(svg, a, b, c, r, tones_):
    path(svg, capsule_d(a, b, r, r * 0.9), svg.lit(tones_, 0, 0, 1, 1))
    path(svg, capsule_d(b, c, r * 0.9, r * 0.8), svg.lit(tones_, 0, 0, 1, 1))


def hand(svg, p, r=2.2, tones_=MFACE):
    path(svg, ellipse_d(p[0], p[1], r, r * 0.85), svg.glow(tones_))


def monkey_head(svg, cx, cy, cheer=False):
    # ears, head, face mask
    circle(svg, cx + 7.4, cy - 0.2, 2.8, svg.glow(MONKEY))
    dot(svg, cx + 7.4, cy - 0.2, 1.4, MFACE[2])
    circle(svg, cx - 7, cy - 1.2, 2.2, svg.glow(MONKEY))
    path(svg, ellipse_d(cx, cy, 7.6, 7.2), svg.glow(MONKEY, 0.35, 0.28, 0.9))
    mask = smooth_d([(cx - 5.8, cy - 1.5), (cx - 3.6, cy - 5), (cx - 0.5, cy - 3.4), (cx + 2.6, cy - 5),
                     (cx + 4.4, cy - 1.2), (cx + 3.4, cy + 2.8), (cx + 0.5, cy + 6.2), (cx - 4.4, cy + 5.8),
                     (cx - 6.4, cy + 2.6)], k=0.9)
    path(svg, mask, svg.glow(MFACE, 0.35, 0.3, 0.9), STROKE_FINE * 1.3)
    for ex in (cx - 3.3, cx + 1.2):
        ellipse(svg, ex, cy - 1.6, 1.2, 1.5, "#2a2233", 0)
        dot(svg, ex - 0.35, cy - 2.1, 0.45, "#ffffff")
    line(svg, "M%s q2,-1.4 3.6,0 M%s q1.6,-1.4 3.4,0" % (pt((cx - 5, cy - 3.6)), pt((cx - 0.5, cy - 3.6))),
         STROKE_FINE, INK, 0.8)
    dot(svg, cx - 2, cy + 1.4, 0.45, INK)
    dot(svg, cx - 0.6, cy + 1.4, 0.45, INK)
    if cheer:
        path(svg, ellipse_d(cx - 1.3, cy + 3.9, 1.8, 1.6), "#7a2a2a", STROKE_FINE * 1.3)
    else:
        line(svg, "M%s q2.2,1.8 4.4,0" % pt((cx - 3.6, cy + 3.4)), STROKE_FINE * 1.4)


def monkey_bike(svg, pose):
    ground_shadow(svg, 47, 75, 27, 8)
    crank_angle = 70 if pose == 0 else 160
    if pose == 0:
        # pedalling hard, leaning on the handlebars
        hip, sh, head = (58, 36.5), (47.5, 24), (41, 15.5)
        far_arm = ((45.5, 25), (36, 33), (25.5, 40.5))
        near_arm = ((48.5, 26), (39, 36), (28.5, 44))
        tail = "M62,38 C72,41 76,31 71,25 C68,21.5 63,24 66,28"
    else:
        # sitting up, arms thrown in the air
        hip, sh, head = (58, 36.5), (55, 22.5), (53.5, 14)
        far_arm = ((52, 23), (44, 15), (39.5, 5.5))
        near_arm = ((57.5, 23.5), (63.5, 14.5), (67, 5.5))
        tail = "M62,39 C73,43 79,35 75,28 C72,23 67,26 70,30"
    tube(svg, tail, 2.2, MONKEY[1], MONKEY[0])
    # the far side limbs behind the bike
    _, p_far = bike_crank(svg, crank_angle + 180)
    far_face = tuple(mix(c, "#000", 0.25) for c in MFACE)
    limb(svg, (hip[0] - 2, hip[1]), (hip[0] - 12, hip[1] + 3.5), p_far, 2.9, FAR)
    hand(svg, (p_far[0] - 1.2, p_far[1] - 0.3), 2.4, far_face)
    limb(svg, *far_arm, r=2.4, tones_=FAR)
    hand(svg, far_arm[2], 2.2, far_face)
    bike_frame(svg)
    # hose coupled to the flywheel guard, going off to the lower-left cell
    hose_stub(svg, "M24,84 C28,82 31,80 32,76")
    ellipse(svg, 32.2, 75.6, 2.6, 1.3, svg.lit("metal"), STROKE_FINE * 1.3)
    p1, _ = bike_crank(svg, crank_angle)
    bike_seat(svg)
    # body: a pear from the hips up to the shoulders, a pale belly
    path(svg, capsule_d(hip, sh, 6.8, 5.6), svg.glow(MONKEY, 0.35, 0.3, 0.95))
    dx, dy = sh[0] - hip[0], sh[1] - hip[1]
    ln = math.hypot(dx, dy)
    nx, ny = dy / ln, -dx / ln   # towards the front
    if nx > 0:
        nx, ny = -nx, -ny
    bc = (hip[0] + dx * 0.45 + nx * 2.6, hip[1] + dy * 0.45 + ny * 2.6)
    ang = math.degrees(math.atan2(dy, dx))
    svg.add('<ellipse cx="%s" cy="%s" rx="5.5" ry="3.4" transform="rotate(%s %s %s)" %s/>' % (
        n(bc[0]), n(bc[1]), n(ang), n(bc[0]), n(bc[1]),
        'fill="%s" stroke="%s" stroke-width="%s"' % (svg.glow(MFACE), INK, n(STROKE_FINE * 1.2))))
    # near leg: thigh forward, shin down to the near pedal
    knee = (hip[0] - 13, hip[1] + 4.5)
    limb(svg, (hip[0] - 1, hip[1] + 1), knee, p1, 3.1, MONKEY)
    hand(svg, (p1[0] - 1.5, p1[1] - 0.2), 2.5)
    # near arm
    limb(svg, *near_arm, r=2.5, tones_=MONKEY)
    hand(svg, near_arm[2], 2.3)
    monkey_head(svg, head[0], head[1], cheer=(pose == 1))


# ---------------------------------------------------------------- tank

def tank(svg, head):
    ground_shadow(svg, 48, 73, 24, 8)
    tank_back(svg)
    if head:
        sack_head(svg, 47.5, 38, 1.1, 10, hat=False, ruff=True)
        # the liquid in front of the head tints it a little
        flat(svg, "M34,22 L62,22 L62,60 Q48,68 34,60Z", "#6fd6c4", 0.1)
    tank_front(svg)


# ---------------------------------------------------------------- main

def build():
    out = {}

    def make(num, draw, *args):
        svg = new()
        draw(svg, *args)
        out[num] = svg.save("props/prop_%02d.svg" % num)

    make(10, lambda s: scarecrow_standing(s))
    make(26, scarecrow_pieces, True)
    make(30, scarecrow_pieces, False)
    make(11, lambda s: (ground_shadow(s, 48, 74.5, 18, 5.5), tin_man(s, True)))
    make(31, lambda s: (ground_shadow(s, 48, 74.5, 18, 5.5), tin_man(s, False)))
    make(18, nest, "hen")
    make(19, nest, "white_egg")
    make(20, nest, None)
    make(21, nest, "grey_egg")
    make(22, nest, "goose")
    make(34, lone_egg)
    make(23, mirror)
    make(24, tank, False)
    make(25, tank, True)
    make(27, extension_cable)
    make(32, lambda s: (ground_shadow(s, 48, 80, 30, 9), sauna_oven(s, False)))
    make(33, lambda s: (ground_shadow(s, 48, 80, 30, 9), sauna_oven(s, True)))
    make(38, first_aid)
    make(40, monkey_bike, 0)
    make(42, monkey_bike, 1)
    make(41, hose)
    make(43, pump)
    return out


if __name__ == "__main__":
    for num, p in sorted(build().items()):
        print(p)
