"""Inventory pictures: assets/items/item_NN.svg, 48 x 48.

Each object sits alone in the middle of a transparent square.  The inventory
column is dark blue and the "Current Object" frame is black, so every object
keeps the house outline to stand off a dark ground, and is drawn big enough to
read at 48 px.  There is no item 13: that slot is never given to the player.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from style import INK, STROKE, STROKE_FINE, Svg, hi, lo, mid, outlined  # noqa: E402

SIZE = 48


def ol(fill, width=STROKE):
    """The house outline at a chosen weight, for small parts."""
    return 'fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (fill, INK, width)


def fine(color=INK, width=STROKE_FINE, extra=""):
    return ('fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round" %s' % (color, width, extra))


def shine(svg, cx, cy, rx, ry, rot=-35, opacity=0.7):
    """The soft white glint every glossy object shows toward the upper left."""
    svg.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#fff" opacity="%g" '
            'transform="rotate(%g %g %g)"/>' % (cx, cy, rx, ry, opacity, rot, cx, cy))


def sparkle(svg, x, y, r, color="#ffffff", opacity=1.0):
    """A four-pointed twinkle, for magic and polish."""
    k = r * 0.22
    d = ("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z"
         % (x, y - r, x + k, y - k, x + r, y, x + k, y + k, x, y + r,
            x - k, y + k, x - r, y, x - k, y - k, x, y - r))
    svg.add('<path d="%s" fill="%s" opacity="%g"/>' % (d, color, opacity))


def egg_path(cx=24, cy=25, w=14, h=19):
    """An egg: narrower toward the top, full at the bottom."""
    top, bot = cy - h, cy + h
    return ("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g "
            "C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
                cx, top,
                cx + w * 0.62, top, cx + w, cy - h * 0.25, cx + w, cy + h * 0.28,
                cx + w, bot - h * 0.26, cx + w * 0.58, bot, cx, bot,
                cx - w * 0.58, bot, cx - w, bot - h * 0.26, cx - w, cy + h * 0.28,
                cx - w, cy - h * 0.25, cx - w * 0.62, top, cx, top))


def egg(svg, material, cx=24, cy=25):
    svg.add('<ellipse cx="%g" cy="%g" rx="12" ry="2.6" fill="#000" opacity="0.3"/>' % (cx + 1, cy + 19))
    svg.add('<path d="%s" %s/>' % (egg_path(cx, cy), outlined(svg.glow(material, 0.36, 0.3, 0.85))))


# ---------------------------------------------------------------------------

def needle():
    s = Svg(SIZE, SIZE)
    # Drawn lying along x, then turned so it runs from lower left to upper right.
    g = ['<g transform="rotate(-45 24 24)">']
    body = ("M-4.5,24 C8,23.2 26,21.2 41,20.6 C48.5,20.3 52,21.6 52,24 "
            "C52,26.4 48.5,27.7 41,27.4 C26,26.8 8,24.8 -4.5,24 Z "
            "M41.6,24 C41.6,22.3 49.6,22.3 49.6,24 C49.6,25.7 41.6,25.7 41.6,24 Z")
    g.append('<path d="%s" fill-rule="evenodd" %s/>'
             % (body, outlined(s.lit("silver", 0, 0, 0, 1))))
    g.append('<path d="M4,23.6 C16,22.8 28,21.9 39.5,21.7" %s/>' % fine("#fff", 1.1, 'opacity="0.95"'))
    g.append('<path d="M12,25 C22,25.4 30,25.9 39.5,26" %s/>' % fine(lo("silver"), 0.8))
    g.append('</g>')
    s.add("".join(g))
    # A bit of red thread through the eye, so it reads as a needle at a glance.
    thread = "M34,3.6 C36.4,4.6 38.2,6.6 39.4,8.6 C41,11.6 44.6,12.4 44.6,16 C44.6,19.6 40.6,20 41.6,24"
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>' % (thread, INK))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>' % (thread, mid("red")))
    sparkle(s, 12, 28, 3.6)
    return s


def thermometer():
    s = Svg(SIZE, SIZE)
    g = ['<g transform="rotate(-45 24 24)">']
    # Glass tube, rounded cap at the top end.
    g.append('<path d="M9,18.6 L46,18.6 C51.5,18.6 51.5,29.4 46,29.4 L9,29.4 Z" %s/>'
             % outlined(s.lit("glass", 0, 0, 0, 1)))
    # The mercury column.
    g.append('<rect x="4" y="22.2" width="30" height="3.6" rx="1.5" %s/>' % ol(mid("red"), 0.6))
    # Bulb.
    g.append('<circle cx="4.5" cy="24" r="7.2" %s/>' % outlined(s.glow("red", 0.3, 0.3, 0.8)))
    # Scale ticks.
    for i, x in enumerate(range(15, 46, 3)):
        ln = 3 if i % 2 == 0 else 1.8
        g.append('<line x1="%g" y1="19.3" x2="%g" y2="%g" stroke="%s" stroke-width="0.7"/>'
                 % (x, x, 19.3 + ln, INK))
    g.append('<path d="M12,27.6 L46,27.6" %s/>' % fine(lo("glass"), 1.2))
    g.append('<path d="M12,20.4 L47,20.4" %s/>' % fine("#fff", 1.1, 'opacity="0.9"'))
    g.append('<circle cx="2.4" cy="21.2" r="2" fill="#fff" opacity="0.75"/>')
    g.append('</g>')
    s.add("".join(g))
    return s


def matchbox():
    s = Svg(SIZE, SIZE)
    s.add('<ellipse cx="25" cy="40" rx="19" ry="3.2" fill="#000" opacity="0.3"/>')
    # Matches poking out of the pushed-open drawer at the back.
    for x0, y0, x1, y1 in ((20, 18, 15, 5), (26, 18, 27, 4.5), (31, 18, 37, 7)):
        s.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="3.6" stroke-linecap="round"/>'
              % (x0, y0, x1, y1, INK))
        s.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
              % (x0, y0, x1, y1, hi("wood_yellow")))
        ang = math.atan2(y1 - y0, x1 - x0)
        hx, hy = x1 + 0.8 * math.cos(ang), y1 + 0.8 * math.sin(ang)
        s.add('<ellipse cx="%g" cy="%g" rx="3.2" ry="2.4" transform="rotate(%g %g %g)" %s/>'
              % (hx, hy, math.degrees(ang), hx, hy, outlined(s.glow("red", 0.3, 0.3, 0.9))))
    # The drawer, seen from above, open at the back.
    s.add('<path d="M9,18 L35,15 L43,19 L17,22 Z" %s/>' % outlined(mid("wood_brown")))
    s.add('<path d="M12,18.4 L34.5,16 L39.5,18.6 L17,21 Z" fill="%s"/>' % lo("wood_brown"))
    # Sleeve: top face, front face, side face.
    s.add('<path d="M9,22 L35,19 L43,23 L17,26 Z" %s/>' % outlined(s.lit("red", 0, 0, 1, 1)))
    s.add('<path d="M9,22 L17,26 L17,38 L9,33 Z" %s/>' % outlined(s.lit("wood_brown", 0, 0, 1, 1)))
    s.add('<path d="M17,26 L43,23 L43,34 L17,38 Z" %s/>' % outlined(s.lit("yellow", 0, 0, 1, 1)))
    # Striking strip on the end, a flame on the label.
    s.add('<path d="M10,24.5 L16,27.6 L16,36 L10,32.4 Z" fill="%s" opacity="0.9"/>' % lo("monkey"))
    for t in range(5):
        y = 26 + t * 2
        s.add('<line x1="10.5" y1="%g" x2="15.5" y2="%g" stroke="%s" stroke-width="0.5"/>' % (y, y + 2.6, INK))
    s.add('<path d="M30,34 C25,33.6 25.4,29 28,27 C28,29 29.4,29.6 30,28 C30.6,26 30,25 29.4,24.4 '
          'C33.4,25.4 35.6,28.4 34.6,31.4 C34,33 32.4,34 30,34 Z" %s/>'
          % ol(s.lit("red", 0, 0, 0, 1), 0.9))
    s.add('<path d="M30.4,32.8 C28.8,32.4 29,30.6 30.4,29.6 C31,31 32.6,31 32.6,30 C33.4,31.8 32.4,32.9 30.4,32.8 Z" fill="%s"/>'
          % hi("yellow"))
    s.add('<path d="M18,26.8 L42,24" %s/>' % fine("#fff", 0.8, 'opacity="0.6"'))
    return s


def banana():
    s = Svg(SIZE, SIZE)
    s.add('<ellipse cx="24" cy="41" rx="17" ry="2.8" fill="#000" opacity="0.3"/>')
    d = ("M37.5,6.5 C40.5,14 40,26 32,33.5 C25,40 14,41 6.5,36.5 "
         "C5.4,35.8 5.8,34.4 7,34.4 C15,35 24,31.5 29,25 C33,19.5 34,13 33.4,8.5 Z")
    s.add('<path d="%s" %s/>' % (d, outlined(s.lit("banana", 0, 0, 1, 1))))
    # The shaded inner face and a ridge line.
    s.add('<path d="M33.8,10 C35,17 33,24 28.6,28.6 C23,34 15,36.6 8,35.4 '
          'C16,34.6 24,31 29,25 C33,19.5 34.2,14 33.8,10 Z" fill="%s" opacity="0.8"/>' % lo("banana"))
    s.add('<path d="M36.4,11 C37.8,19 35,27.5 29.5,32.5" %s/>' % fine("#fff", 1.3, 'opacity="0.7"'))
    # Stalk and tip.
    s.add('<path d="M33.4,8.5 L33,4.6 C33,3.6 36.6,3 37,4 L37.5,6.5 Z" %s/>'
          % outlined(s.lit("wood_olive", 0, 0, 1, 1)))
    s.add('<path d="M7,34.4 C5.6,34.4 5,36 6.5,36.5 C7.6,36.9 8.4,36.2 8.2,35.2 Z" fill="%s"/>' % lo("monkey"))
    return s


def heart():
    s = Svg(SIZE, SIZE)
    d = ("M24,42 C18,36 5,29 5,17.5 C5,10.5 10,6.5 15.5,6.5 C19.5,6.5 22.6,9 24,12.4 "
         "C25.4,9 28.5,6.5 32.5,6.5 C38,6.5 43,10.5 43,17.5 C43,29 30,36 24,42 Z")
    s.add('<path d="%s" %s/>' % (d, ol(s.glow("heart", 0.34, 0.3, 0.85), 1.8)))
    s.add('<path d="M24,38 C30,32.6 39,26.5 40.4,19" %s/>' % fine(lo("heart"), 1.6, 'opacity="0.7"'))
    shine(s, 14.5, 14, 5, 3, -40, 0.8)
    s.add('<circle cx="33" cy="12.5" r="1.8" fill="#fff" opacity="0.7"/>')
    return s


def frog_idol():
    s = Svg(SIZE, SIZE)
    gold = s.glow("gold", 0.35, 0.3, 0.85)
    # Plinth.
    s.add('<path d="M9,38 L39,38 L41,44 L7,44 Z" %s/>' % outlined(s.lit("wood_brown", 0, 0, 1, 1)))
    s.add('<path d="M8,38 L40,38" %s/>' % fine(hi("wood_brown"), 1))
    # Hind legs folded at the sides.
    s.add('<ellipse cx="12.5" cy="31.5" rx="6.5" ry="6" %s/>' % outlined(gold))
    s.add('<ellipse cx="35.5" cy="31.5" rx="6.5" ry="6" %s/>' % outlined(gold))
    # Body.
    s.add('<path d="M24,13 C33,13 37,21 37,28 C37,34.6 31,38 24,38 C17,38 11,34.6 11,28 '
          'C11,21 15,13 24,13 Z" %s/>' % outlined(gold))
    s.add('<path d="M24,24 C28.6,24 31,28.5 30.4,32.5 C29.6,36 26.6,37 24,37 C21.4,37 18.4,36 '
          '17.6,32.5 C17,28.5 19.4,24 24,24 Z" fill="%s" opacity="0.85"/>' % hi("gold"))
    # Feet.
    for x in (8, 40):
        s.add('<path d="M%g,38 C%g,34.6 %g,34.6 %g,38 Z" %s/>' % (x - 4, x - 3, x + 3, x + 4, outlined(gold)))
    for x in (19, 29):
        s.add('<path d="M%g,38.2 C%g,33 %g,33 %g,38.2 Z" %s/>' % (x - 3.4, x - 2.4, x + 2.4, x + 3.4, outlined(gold)))
    # Eyes: two domes with dark pupils.
    for x in (17, 31):
        s.add('<circle cx="%g" cy="12.5" r="5.4" %s/>' % (x, outlined(gold)))
        s.add('<circle cx="%g" cy="12.5" r="2.6" fill="%s"/>' % (x, INK))
        s.add('<circle cx="%g" cy="11.4" r="0.9" fill="#fff"/>' % (x - 0.8))
    # Wide smile.
    s.add('<path d="M17,21 C20.5,24 27.5,24 31,21" %s/>' % fine(INK, 1.1))
    shine(s, 19, 17.6, 3, 1.4, -20, 0.7)
    sparkle(s, 38, 19, 3.6)
    sparkle(s, 8, 21, 2.4, opacity=0.8)
    return s


def scarecrow_head():
    s = Svg(SIZE, SIZE)
    sack = ("#e6c98c", "#c9a664", "#9a7a42")
    # Straw bursting out of the tied top, and a few wisps at the bottom.
    for x0, y0, x1, y1 in ((24, 12, 16, 2.5), (24, 12, 21, 1.5), (24, 12, 27, 1.5),
                           (24, 12, 32, 2.5), (24, 12, 35.5, 6), (24, 12, 12.5, 6.5),
                           (18, 42, 13, 46.5), (24, 43, 24, 47.5), (30, 42, 35, 46.5)):
        s.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="2.8" stroke-linecap="round"/>'
              % (x0, y0, x1, y1, INK))
        s.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="1.3" stroke-linecap="round"/>'
              % (x0, y0, x1, y1, mid("straw")))
    # The stuffed sack.
    d = ("M24,11 C34,11 41,18 41,27.5 C41,37 33,43.5 24,43.5 C15,43.5 7,37 7,27.5 "
         "C7,18 14,11 24,11 Z")
    s.add('<path d="%s" %s/>' % (d, outlined(s.glow(sack, 0.35, 0.3, 0.85))))
    # Cloth weave.
    for y in range(16, 42, 4):
        s.add('<path d="M9,%g C18,%g 30,%g 39,%g" %s/>' % (y, y + 1, y - 1, y, fine(sack[2], 0.45, 'opacity="0.7"')))
    # Rope at the neck of the sack.
    s.add('<path d="M17,13.5 C21,15.3 27,15.3 31,13.5" fill="none" stroke="%s" stroke-width="3.4" stroke-linecap="round"/>' % INK)
    s.add('<path d="M17,13.5 C21,15.3 27,15.3 31,13.5" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % mid("wood_brown"))
    # Button eyes, a patch nose, a stitched grin.
    for x in (17.5, 30.5):
        s.add('<circle cx="%g" cy="24" r="3.6" %s/>' % (x, ol("#2a2438", 1)))
        s.add('<path d="M%g,22.6 L%g,25.4 M%g,22.6 L%g,25.4" %s/>' % (x - 1.4, x + 1.4, x + 1.4, x - 1.4, fine(hi("sand"), 0.7)))
    s.add('<path d="M24,27.6 L26.4,31.4 L21.6,31.4 Z" %s/>' % ol(mid("monkey"), 0.9))
    s.add('<path d="M14.5,33 C19,37.6 29,37.6 33.5,33" %s/>' % fine(INK, 1.3))
    for t in (0.12, 0.32, 0.5, 0.68, 0.88):
        x = 14.5 + 19 * t
        y = 33 + 4.6 * math.sin(math.pi * t) * 0.96
        s.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.9" stroke-linecap="round"/>'
              % (x, y - 1.8, x, y + 1.8, INK))
    shine(s, 15, 18, 4, 2, -35, 0.35)
    return s


def funnel():
    s = Svg(SIZE, SIZE)
    s.add('<ellipse cx="25" cy="44.5" rx="8" ry="2" fill="#000" opacity="0.3"/>')
    # Spout.
    s.add('<path d="M20.5,27 L27.5,27 L26.4,43 C26.4,44.2 21.6,44.2 21.6,43 Z" %s/>'
          % outlined(s.lit("tin", 0, 0, 1, 0)))
    # Cone.
    s.add('<path d="M4,12 C4,17 15,26 20,29 C22,30.2 26,30.2 28,29 C33,26 44,17 44,12 Z" %s/>'
          % outlined(s.lit("tin", 0, 0, 1, 0.3)))
    # Rim with the dark inside.
    s.add('<ellipse cx="24" cy="12" rx="20" ry="6" %s/>' % outlined(s.lit("tin", 0, 0, 1, 1)))
    s.add('<ellipse cx="24" cy="12.6" rx="16.6" ry="4.4" fill="%s"/>' % lo("tin"))
    s.add('<path d="M8,13 C10,16 20,18 24,17 C18,15.6 10,14 8,13 Z" fill="#4a525c" opacity="0.6"/>')
    s.add('<ellipse cx="24" cy="14.4" rx="3.4" ry="1.3" fill="%s"/>' % INK)
    # Glints.
    s.add('<path d="M9,17 C12,21 15.5,24 19,26.4" %s/>' % fine("#fff", 1.4, 'opacity="0.75"'))
    s.add('<path d="M22.6,29.6 L22.2,41.5" %s/>' % fine("#fff", 1, 'opacity="0.6"'))
    # A small hanging ring on the rim.
    s.add('<circle cx="43" cy="17.5" r="2.4" fill="none" stroke="%s" stroke-width="2.4"/>' % INK)
    s.add('<circle cx="43" cy="17.5" r="2.4" fill="none" stroke="%s" stroke-width="1"/>' % mid("tin"))
    return s


def extension_cord():
    s = Svg(SIZE, SIZE)
    s.add('<ellipse cx="22" cy="41" rx="18" ry="3" fill="#000" opacity="0.3"/>')
    cable = lambda d, w_out=4.6, w_in=2.8: (
        '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>'
        '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>'
        '<path d="%s" fill="none" stroke="%s" stroke-width="0.8" stroke-linecap="round" opacity="0.7" '
        'transform="translate(-0.5 -0.6)"/>'
        % (d, INK, w_out, d, mid("plastic_grey"), w_in, d, hi("plastic_grey")))
    # Coil: loops stacked from back to front.
    for i, (cx, cy, rx, ry) in enumerate(((21, 24, 15, 11), (22, 26, 15, 11), (23, 28, 15, 11))):
        d = ("M%g,%g A%g,%g 0 1,1 %g,%g A%g,%g 0 1,1 %g,%g"
             % (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy))
        s.add(cable(d))
    # Tail leading out to the plug.
    s.add(cable("M33,36 C36,39.5 39,39 40.5,35.5"))
    # Plug body with two pins.
    s.add('<g transform="rotate(-60 41 33)">'
          '<rect x="37" y="29" width="9" height="8" rx="1.6" %s/>'
          '<rect x="38.2" y="27.2" width="6.6" height="2.6" rx="0.8" %s/>'
          '<rect x="46" y="30.2" width="4.6" height="1.6" fill="%s" stroke="%s" stroke-width="0.7"/>'
          '<rect x="46" y="34.2" width="4.6" height="1.6" fill="%s" stroke="%s" stroke-width="0.7"/>'
          '</g>' % (outlined(s.lit("plastic_grey", 0, 0, 1, 1)), ol(mid("plastic_grey"), 0.9),
                    hi("gold"), INK, hi("gold"), INK))
    return s


def bike_chain():
    s = Svg(SIZE, SIZE)
    n = 14
    cx, cy, r = 24, 24, 16
    dark = ("#7f98f0", "#3d5bc4", "#253c8c")
    pts = [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]
    # Inner and outer plates alternate; outer ones are drawn on top.
    for layer in (1, 0):
        for i in range(n):
            if i % 2 != layer:
                continue
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2
            ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
            ln = math.hypot(x1 - x0, y1 - y0)
            w = 7.8 if layer == 0 else 6.2
            fill = s.lit(dark if layer == 0 else ("#5a72cc", "#2c4398", "#1a2a66"), 0, 0, 1, 1)
            s.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" transform="rotate(%g %g %g)" %s/>'
                  % (mx - ln / 2 - 3.4, my - w / 2, ln + 6.8, w, w / 2, ang, mx, my, outlined(fill)))
            if layer == 0:
                s.add('<rect x="%g" y="%g" width="%g" height="1.2" rx="0.6" fill="%s" opacity="0.55" '
                      'transform="rotate(%g %g %g)"/>'
                      % (mx - ln / 2 - 1, my - w / 2 + 1.2, ln + 2, dark[0], ang, mx, my))
    # Pins at the joints.
    for x, y in pts:
        s.add('<circle cx="%g" cy="%g" r="1.9" fill="%s" stroke="%s" stroke-width="0.8"/>' % (x, y, mid("silver"), INK))
        s.add('<circle cx="%g" cy="%g" r="0.9" fill="#fff" opacity="0.8"/>' % (x - 0.6, y - 0.6))
    return s


def speckled_egg():
    s = Svg(SIZE, SIZE)
    egg(s, ("#d9dde3", "#a9aeb8", "#767b86"))
    rnd = [(18, 14, 1.6), (27, 12, 1.2), (31, 19, 1.9), (20, 22, 1.3), (14, 28, 1.8), (26, 27, 2.2),
           (34, 29, 1.4), (19, 35, 1.6), (29, 37, 1.9), (23, 41, 1.1), (13, 36, 1.0), (35, 36, 1.1),
           (24, 18, 0.9), (30, 24, 1.0), (17, 18, 0.9)]
    for x, y, r in rnd:
        s.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="0.4"/>'
              % (x, y, r, r * 0.8, mid("gold"), lo("gold")))
    shine(s, 17, 15, 3.6, 2, -40, 0.7)
    return s


def white_egg():
    s = Svg(SIZE, SIZE)
    egg(s, "porcelain")
    shine(s, 17, 15, 4, 2.2, -40, 0.9)
    return s


def golden_egg():
    s = Svg(SIZE, SIZE)
    egg(s, "gold")
    s.add('<path d="M31,14 C35,19 36.5,26 35,33" %s/>' % fine(lo("gold"), 1.6, 'opacity="0.6"'))
    shine(s, 17, 15, 4.4, 2.4, -40, 0.95)
    s.add('<circle cx="14.5" cy="22" r="1.3" fill="#fff" opacity="0.85"/>')
    sparkle(s, 35.5, 10, 5)
    sparkle(s, 11, 33, 3.2, opacity=0.9)
    sparkle(s, 38, 39, 2.4, opacity=0.8)
    return s


def cloak():
    s = Svg(SIZE, SIZE)
    p = "purple"
    cloth = s.lit(p, 0, 0, 1, 1)
    s.add('<ellipse cx="24" cy="42" rx="20" ry="3" fill="#000" opacity="0.3"/>')
    # Folded in three, the folds bulging softly; the hem with its clasp hangs
    # loose over the front.
    s.add('<path d="M4,33 C4,28.5 7,26.5 11,26.5 C19,27.5 29,27 37,26 C41.5,25.6 44,28 44,32 '
          'C44,36.5 42,39.5 37,40 C29,41 19,41 11,40 C6.5,39.5 4,37 4,33 Z" %s/>' % outlined(cloth))
    s.add('<path d="M6,34.5 C14,36.6 32,36.4 42,34" %s/>' % fine(lo(p), 0.9))
    s.add('<path d="M6.5,21 C6.5,17 9.5,15 13.5,15 C20,16 28,15.6 34.5,14.6 C39,14 41.5,16.6 41.5,20.6 '
          'C41.5,25.4 39.4,28.4 34.5,28.6 C27,29 20,29.2 13,28.6 C9,28.2 6.5,25.4 6.5,21 Z" %s/>' % outlined(cloth))
    s.add('<path d="M8.5,22.6 C16,24.6 30,24.4 39.5,22" %s/>' % fine(lo(p), 0.9))
    # The top fold and the hanging hem (a soft point with a tassel).
    s.add('<path d="M9,11 C9,7.6 12,6 16,6 C22,6.8 28,6.6 33,5.8 C37,5.2 39.5,7.4 39.5,10.6 '
          'C39.5,14.4 37,16.8 33,17 C27,17.4 21,17.4 15.5,17 C11.5,16.8 9,14.6 9,11 Z" %s/>' % outlined(cloth))
    s.add('<path d="M21,6.4 C25,8 31,8.4 37.4,6.6 C38,13 36.5,22 33,31.5 C31.8,34.6 30.4,34.6 29.6,31.6 '
          'C27.6,23.6 24.6,13.6 21,6.4 Z" %s/>' % outlined(s.lit(("#a878f0", "#7440cc", "#4c2690"), 0, 0, 1, 1)))
    s.add('<path d="M24,9 C27.6,16 30,24 31.2,31" %s/>' % fine(lo(p), 0.9))
    s.add('<circle cx="31.4" cy="36.2" r="2" %s/>' % ol(s.glow("gold"), 0.9))
    s.add('<line x1="31.3" y1="33" x2="31.4" y2="34.4" stroke="%s" stroke-width="0.9"/>' % INK)
    s.add('<circle cx="29.4" cy="9.6" r="2.6" %s/>' % ol(s.glow("gold"), 0.9))
    # The shimmer: pale streaks running across all the folds.
    for x0, y0, x1, y1, w in ((11, 9.5, 18, 37.5, 2.4), (16, 8.5, 19.5, 16, 1.4), (37, 27.5, 39.5, 38, 1.6)):
        s.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#f4e8ff" stroke-width="%g" '
              'stroke-linecap="round" opacity="0.4"/>' % (x0, y0, x1, y1, w))
    sparkle(s, 14, 11, 3.6, "#fff", 0.95)
    sparkle(s, 38.5, 31.5, 2.8, "#f4e8ff", 0.9)
    sparkle(s, 42, 4.5, 2.4, "#f4e8ff", 0.85)
    sparkle(s, 7, 28, 1.8, "#f4e8ff", 0.7)
    return s


def beans():
    s = Svg(SIZE, SIZE)
    s.add('<ellipse cx="24" cy="39" rx="18" ry="3" fill="#000" opacity="0.3"/>')

    def bean(cx, cy, rot, material):
        d = ("M-7,-1 C-7,-5 -3,-6.2 0,-4.2 C2.4,-2.6 3.4,-5 5.4,-4.6 C7.6,-4.2 8,-1 7,1.6 "
             "C5.6,5 1.4,6.2 -2.4,5.4 C-5.4,4.8 -7,2.6 -7,-1 Z")
        s.add('<g transform="translate(%g %g) rotate(%g)"><path d="%s" %s/>'
              '<ellipse cx="-3.2" cy="-1.8" rx="2.4" ry="1.1" fill="#fff" opacity="0.6" transform="rotate(-20 -3.2 -1.8)"/>'
              '<path d="M-0.6,-1.8 C0.6,-0.6 2.2,-1 3,-2" %s/></g>'
              % (cx, cy, rot, d, outlined(s.glow(material, 0.35, 0.3, 0.9)), fine(lo(material), 0.8)))

    bean(14, 31, 15, "magenta")
    bean(32, 33, -20, "green")
    bean(24, 22, 5, "purple")
    bean(21, 36.5, -5, "yellow")
    bean(36, 22, 40, "red")
    sparkle(s, 10, 16, 4.4, "#fff")
    sparkle(s, 38, 9, 3.8, hi("yellow"))
    sparkle(s, 27, 10, 2.4, "#fff", 0.9)
    sparkle(s, 43, 38, 2.4, hi("cyan"), 0.9)
    return s


ITEMS = {
    0: needle, 1: thermometer, 2: matchbox, 3: banana, 4: heart, 5: frog_idol,
    6: scarecrow_head, 7: funnel, 8: extension_cord, 9: bike_chain,
    10: speckled_egg, 11: white_egg, 12: golden_egg, 14: cloak, 15: beans,
}


def main():
    for n, make in sorted(ITEMS.items()):
        make().save("items/item_%02d.svg" % n)


if __name__ == "__main__":
    main()
