#!/usr/bin/env python3
"""Interface pictures: exit arrows and blocked ways (assets/arrows), mouse
pointers (assets/pointers) and the continue marker (assets/ui/continue.svg).

    python3 tools/art/ui.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from style import INK, PALETTE, STROKE, STROKE_FINE, Svg, hi, lo, mid  # noqa: E402


def f(x):
    return ("%.2f" % x).rstrip("0").rstrip(".")


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def poly_path(points):
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + "Z"


# ---------------------------------------------------------------- arrows
#
# The four exit arrows sit in a 2 x 2 box, each in the half of its square
# that faces its own corner.  Index -> (mirror x, mirror y): the geometry is
# made once for the upper-left place and mirrored point by point, so the
# light stays on the upper left for all four.
CORNERS = {0: (False, False), 1: (False, True), 2: (True, False), 3: (True, True)}

# Plate colours: a dark blue-violet slab; the dimmed one is greyer.
PLATE = ("#3a3872", "#24234a", "#14132b")
PLATE_DIM = ("#2a2a36", "#1c1c25", "#101016")


def mirror(points, mx, my):
    return [((32 - x) if mx else x, (32 - y) if my else y) for x, y in points]


def plate(svg, mx, my, tones, rim_opacity):
    # a touch past the diagonal, so the game's cut, not the drawing, makes
    # the edge (the diagonal pixels belong to this half)
    tri = mirror([(0, 0), (33, 0), (0, 33)], mx, my)
    svg.add('<path d="%s" fill="%s"/>' % (poly_path(tri), svg.lit(tones, 0, 0, 1, 1)))
    # bevel: light on the two outer edges, a dark lip along the diagonal
    inner = mirror([(1.2, 1.2), (28.6, 1.2), (1.2, 28.6)], mx, my)
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-opacity="%s" stroke-width="%g" '
            'stroke-linejoin="round"/>' % (poly_path(inner), hi("ui_blue"), f(rim_opacity), STROKE_FINE))
    diag = mirror([(31.2, 0), (0, 31.2)], mx, my)
    svg.add('<path d="M%s %sL%s %s" stroke="%s" stroke-width="1.6"/>'
            % (f(diag[0][0]), f(diag[0][1]), f(diag[1][0]), f(diag[1][1]), INK))


# The arrow in the upper-left place points along the isometric diagonal
# (-2, -1), i.e. up-left along a floor row.
DIR = (-2 / math.sqrt(5), -1 / math.sqrt(5))
NRM = (-DIR[1], DIR[0])          # 90 degrees round from the direction
CENTRE = (10.7, 9.9)


def frame(a, b, c=CENTRE):
    """Point a along the arrow, b across it, from its centre."""
    return (c[0] + a * DIR[0] + b * NRM[0], c[1] + a * DIR[1] + b * NRM[1])


def arrow_shape(scale=1.0, c=CENTRE):
    tail, neck, tip = -6.0, 1.4, 9.6
    shaft, head = 2.9, 6.6
    local = [(tip, 0), (neck, head), (neck, shaft), (tail, shaft),
             (tail, -shaft), (neck, -shaft), (neck, -head)]
    return [frame(a * scale, b * scale, c) for a, b in local]


def exit_arrow(i):
    mx, my = CORNERS[i]
    svg = Svg(32, 32)
    plate(svg, mx, my, PLATE, 0.55)
    shape = mirror(arrow_shape(), mx, my)
    # drop shadow down-right (light from the upper left, whatever the place)
    svg.add('<path d="%s" fill="#000000" opacity="0.45" transform="translate(1 1.4)"/>' % poly_path(shape))
    svg.add('<path d="%s" %s/>' % (poly_path(shape), 'fill="%s" stroke="%s" stroke-width="%g" '
            'stroke-linejoin="round"' % (svg.lit("ui_blue", 0, 0, 1, 1), INK, STROKE)))
    # gloss: a smaller copy nudged towards the light
    cx, cy = CENTRE
    gloss = mirror(arrow_shape(0.55, (cx - 0.5, cy - 0.9)), mx, my)
    gloss = [(x - 0.6, y - 0.8) for x, y in gloss]
    svg.add('<path d="%s" fill="#ffffff" opacity="0.35" stroke-linejoin="round"/>' % poly_path(gloss))
    return svg


def blocked(i):
    mx, my = CORNERS[i]
    svg = Svg(32, 32)
    plate(svg, mx, my, PLATE_DIM, 0.2)
    # a ghost of the arrow, so the way still reads as a way
    shape = mirror(arrow_shape(), mx, my)
    svg.add('<path d="%s" fill="%s" opacity="0.18" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (poly_path(shape), mid("ui_blue"), INK, STROKE_FINE))
    # a red barrier lying across the way, along the other floor axis
    ax = (2 / math.sqrt(5), -1 / math.sqrt(5))
    c = (CENTRE[0] + 0.4, CENTRE[1] + 0.6)
    half, th = 7.4, 2.6
    n = (-ax[1], ax[0])
    bar = [(c[0] + s * half * ax[0] + t * th * n[0], c[1] + s * half * ax[1] + t * th * n[1])
           for s, t in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    bar = mirror(bar, mx, my)
    svg.add('<path d="%s" fill="#000000" opacity="0.5" transform="translate(0.8 1.2)"/>' % poly_path(bar))
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (poly_path(bar), svg.lit("red", 0, 0, 1, 1), INK, STROKE))
    # two pale stripes, a barrier's warning paint
    for s in (-0.3, 0.3):
        a0 = (c[0] + (s - 0.09) * half * 2 * ax[0], c[1] + (s - 0.09) * half * 2 * ax[1])
        stripe = [(a0[0] + d * 0.18 * half * 2 * ax[0] + t * (th - 0.6) * n[0],
                   a0[1] + d * 0.18 * half * 2 * ax[1] + t * (th - 0.6) * n[1])
                  for d, t in ((0, -1), (1, -1), (1, 1), (0, 1))]
        svg.add('<path d="%s" fill="#ffe9e2" opacity="0.9"/>' % poly_path(mirror(stripe, mx, my)))
    return svg


# ---------------------------------------------------------------- pointers

# A thin light rim under every pointer's dark outline, so the pointer still
# reads where it passes over black or a dark floor.
HALO = "#eef0ff"
HALO_W = 2.0   # px added to the outline's width: 1 px on each side


def halo(svg, d, ink_width, tf="", cap="round"):
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" '
            'stroke-linecap="%s" opacity="0.9"%s/>'
            % (d, HALO, HALO, ink_width + HALO_W, cap, ' transform="%s"' % tf if tf else ""))


def outline_then_fill(svg, shapes):
    """Shapes as one silhouette: every part is first drawn as a fat ink
    outline, then every fill goes on top, so inner joins show no lines."""
    shapes = [s if len(s) == 3 else (s[0], s[1], "") for s in shapes]
    for d, fill, tf in shapes:
        halo(svg, d, STROKE * 2, tf)
    for d, fill, tf in shapes:
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"%s/>'
                % (d, INK, INK, STROKE * 2, ' transform="%s"' % tf if tf else ""))
    for d, fill, tf in shapes:
        svg.add('<path d="%s" fill="%s"%s/>' % (d, fill, ' transform="%s"' % tf if tf else ""))


def rrect(x, y, w, h, r):
    """A rounded rectangle as a path (cubic corners: Tiny 1.2 has no arcs)."""
    r = min(r, w / 2, h / 2)
    k = r * 0.448                      # 1 - 0.552, the circle's control offset
    x1, y1 = x + w, y + h
    return ("M%s %sH%sC%s %s %s %s %s %sV%sC%s %s %s %s %s %sH%sC%s %s %s %s %s %sV%sC%s %s %s %s %s %sZ"
            % (f(x + r), f(y), f(x1 - r),
               f(x1 - k), f(y), f(x1), f(y + k), f(x1), f(y + r), f(y1 - r),
               f(x1), f(y1 - k), f(x1 - k), f(y1), f(x1 - r), f(y1), f(x + r),
               f(x + k), f(y1), f(x), f(y1 - k), f(x), f(y1 - r), f(y + r),
               f(x), f(y + k), f(x + k), f(y), f(x + r), f(y)))


def pointer_arrow():
    svg = Svg(32, 32)
    shape = [(2, 2), (2, 24.5), (7.6, 19.4), (11.6, 28.4), (15.4, 26.7), (11.5, 18), (19, 17.6)]
    svg.add('<path d="%s" fill="#000000" opacity="0.35" transform="translate(1.2 1.5)"/>' % poly_path(shape))
    halo(svg, poly_path(shape), STROKE)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (poly_path(shape), svg.lit("ui_blue", 0, 0, 1, 1), INK, STROKE))
    svg.add('<path d="M3.6 5.6V19.4L7 16.3" fill="none" stroke="#ffffff" stroke-opacity="0.75" '
            'stroke-width="1.1" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg


def pointer_eye():
    svg = Svg(32, 32)
    almond = "M2.5 16Q16 3.5 29.5 16Q16 28.5 2.5 16Z"
    lashes = ((8.5, 9.9, 7.2, 7.6), (13, 7.7, 12.4, 5.0), (19, 7.7, 19.6, 5.0), (23.5, 9.9, 24.8, 7.6))
    for x0, y0, x1, y1 in lashes:
        halo(svg, "M%s %sL%s %s" % (f(x0), f(y0), f(x1), f(y1)), 1.3)
    halo(svg, almond, STROKE)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (almond, svg.glow("porcelain", 0.4, 0.35, 0.7), INK, STROKE))
    svg.add('<circle cx="16" cy="16" r="6.2" fill="%s" stroke="%s" stroke-width="%g"/>'
            % (svg.glow("cloth_blue", 0.35, 0.3, 0.8), INK, STROKE_FINE))
    svg.add('<circle cx="16" cy="16" r="2.9" fill="%s"/>' % INK)
    svg.add('<circle cx="13.9" cy="13.8" r="1.5" fill="#ffffff"/>')
    svg.add('<circle cx="18.2" cy="18.3" r="0.7" fill="#ffffff" opacity="0.7"/>')
    # upper lid: a heavier line and a few lashes
    svg.add('<path d="M3.5 15.4Q16 4.6 28.5 15.4" fill="none" stroke="%s" stroke-width="2.2" '
            'stroke-linecap="round"/>' % INK)
    for x0, y0, x1, y1 in lashes:
        svg.add('<path d="M%s %sL%s %s" stroke="%s" stroke-width="1.3" stroke-linecap="round"/>'
                % (f(x0), f(y0), f(x1), f(y1), INK))
    return svg


def pointer_open_hand():
    svg = Svg(32, 32)
    skin = svg.lit("skin", 0, 0, 1, 1)
    fingers = [  # x, top, width, spread (degrees, about the finger's base)
        (9.0, 6.0, 3.7, -9), (12.9, 3.4, 3.9, -3), (16.9, 3.2, 3.9, 3), (20.8, 5.6, 3.6, 10)]
    shapes = []
    for x, top, w, a in fingers:
        shapes.append((rrect(x, top, w, 17 - top, w / 2), skin,
                       "rotate(%g %s 17)" % (a, f(x + w / 2))))
    # thumb, angled out to the left
    shapes.append(("M9.8 19.4L4.4 14.6Q2.4 12.8 4 11.3Q5.6 10 7.4 11.6L12 15.6Z", skin, ""))
    shapes.append((rrect(8.6, 13.2, 16, 15.8, 5.2), skin, ""))
    outline_then_fill(svg, shapes)
    # finger joins where they meet the palm, a crease, and a shine on each
    for x, top, w, a in fingers[1:]:
        svg.add('<path d="M%s 10.6V15" stroke="%s" stroke-width="%g" stroke-linecap="round" '
                'transform="rotate(%g %s 17)"/>' % (f(x - 0.05), INK, STROKE_FINE, a * 0.5, f(x)))
    svg.add('<path d="M11.4 22.6Q14.7 25 18.6 23" fill="none" stroke="%s" stroke-width="%g" '
            'stroke-opacity="0.6" stroke-linecap="round"/>' % (lo("skin"), STROKE_FINE))
    for x, top, w, a in fingers:
        svg.add('<path d="M%s %sV%s" stroke="#ffffff" stroke-opacity="0.55" stroke-width="0.9" '
                'stroke-linecap="round" transform="rotate(%g %s 17)"/>'
                % (f(x + 1.1), f(top + 1.8), f(top + 4.2), a, f(x + w / 2)))
    return svg


def pointer_pointing_hand():
    svg = Svg(32, 32)
    skin = svg.lit("skin", 0, 0, 1, 1)
    shapes = [
        (rrect(6.7, 2.0, 4.6, 17, 2.3), skin),                     # index, tip at (9, 2)
        (rrect(7.2, 15.4, 17.4, 13.4, 4.4), skin),                 # fist
        ("M8.4 22.2L4.6 19.4Q3 18 4.4 16.6Q5.8 15.4 7.4 16.6L10.8 19.4Z", skin),   # thumb
    ]
    # the three curled fingers: knuckles standing a little proud of the fist
    for x in (11.2, 15.5, 19.8):
        shapes.append((rrect(x, 12.2, 4.5, 8.6, 2.25), skin))
    outline_then_fill(svg, shapes)
    for x in (15.5, 19.8):
        svg.add('<path d="M%s 13.2V19.6" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
                % (f(x), INK, STROKE_FINE))
    svg.add('<path d="M11.2 14.2V20.4" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (INK, STROKE_FINE))
    # finger tips folded under: a short crease at the bottom of each
    svg.add('<path d="M11.8 20.6Q17.6 22.2 23.8 20.6" fill="none" stroke="%s" stroke-width="%g" '
            'stroke-opacity="0.8" stroke-linecap="round"/>' % (lo("skin"), STROKE_FINE))
    for x in (11.2, 15.5, 19.8):
        svg.add('<path d="M%s 13.6H%s" stroke="#ffffff" stroke-opacity="0.55" stroke-width="0.8" '
                'stroke-linecap="round"/>' % (f(x + 1.3), f(x + 3.1)))
    svg.add('<path d="M8.2 4.8V11.6" stroke="#ffffff" stroke-opacity="0.6" stroke-width="0.9" '
            'stroke-linecap="round"/>')
    svg.add('<path d="M7.6 6.6Q9 5.6 10.4 6.6" fill="none" stroke="%s" stroke-width="0.6" '
            'stroke-opacity="0.7"/>' % lo("skin"))
    return svg


def pointer_pan():
    svg = Svg(32, 32)
    shape = [(1.5, 16), (9.5, 8.5), (9.5, 12.8), (22.5, 12.8), (22.5, 8.5), (30.5, 16),
             (22.5, 23.5), (22.5, 19.2), (9.5, 19.2), (9.5, 23.5)]
    svg.add('<path d="%s" fill="#000000" opacity="0.35" transform="translate(1 1.4)"/>' % poly_path(shape))
    halo(svg, poly_path(shape), STROKE)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (poly_path(shape), svg.lit("ui_blue", 0, 0, 0.4, 1), INK, STROKE))
    svg.add('<path d="M4.2 15.2L9.6 10.2M10.8 14.3H21.2M23.6 10.9L27.4 14.6" fill="none" stroke="#ffffff" '
            'stroke-opacity="0.7" stroke-width="1" stroke-linecap="round"/>')
    return svg


def pointer_none():
    return Svg(8, 8)


# ---------------------------------------------------------------- continue

def continue_marker():
    svg = Svg(16, 16)
    svg.add('<rect x="0.9" y="1.4" width="14.6" height="13.6" rx="3" fill="#000000" opacity="0.5"/>')
    svg.add('<rect x="0.6" y="0.6" width="14.6" height="14.4" rx="3" fill="%s" stroke="%s" '
            'stroke-width="0.9"/>' % (svg.lit(PLATE, 0, 0, 1, 1), hi("ui_blue")))
    svg.add('<path d="M3 2H13" stroke="#ffffff" stroke-opacity="0.25" stroke-width="0.8" stroke-linecap="round"/>')
    for cx in (4.3, 8, 11.7):
        svg.add('<circle cx="%s" cy="8.9" r="1.55" fill="#000000" opacity="0.5"/>' % f(cx + 0.3))
        svg.add('<circle cx="%s" cy="8.5" r="1.55" fill="%s"/>' % (f(cx), svg.glow(("#ffffff", "#c0c0ff", "#8080ff"), 0.35, 0.3, 0.9)))
    return svg


def main():
    for i in range(4):
        exit_arrow(i).save(os.path.join("arrows", "arrow_%d.svg" % i))
        blocked(i).save(os.path.join("arrows", "blocked_%d.svg" % i))
    pointer_arrow().save(os.path.join("pointers", "pointer_0.svg"))
    pointer_eye().save(os.path.join("pointers", "pointer_1.svg"))
    pointer_open_hand().save(os.path.join("pointers", "pointer_2.svg"))
    pointer_pointing_hand().save(os.path.join("pointers", "pointer_3.svg"))
    pointer_pan().save(os.path.join("pointers", "pointer_pan.svg"))
    pointer_none().save(os.path.join("pointers", "pointer_none.svg"))
    continue_marker().save(os.path.join("ui", "continue.svg"))


if __name__ == "__main__":
    main()
