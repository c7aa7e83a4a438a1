"""Drawing helpers and shared pieces for props_two.py.

Pieces that appear in more than one prop (the scarecrow's head, the nest
box, the funnel, the tin man's body, the bike) live here, so that every
prop that shows them draws them from one source and they always match.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from style import INK, STROKE, STROKE_FINE, PALETTE  # noqa: E402


# ---------------------------------------------------------------- numbers

def n(v):
    """Short number text for path data."""
    v = round(v, 2)
    if v == int(v):
        return str(int(v))
    return ("%.2f" % v).rstrip("0")


def pt(p):
    return "%s,%s" % (n(p[0]), n(p[1]))


def pts(points):
    return " ".join(pt(p) for p in points)


def poly_d(points, closed=True):
    d = "M" + " L".join(pt(p) for p in points)
    return d + ("Z" if closed else "")


def smooth_d(points, closed=True, k=1.0):
    """A smooth path through the points (Catmull-Rom turned into cubics)."""
    m = len(points)
    if closed:
        get = lambda i: points[i % m]  # noqa: E731
        segs = range(m)
    else:
        get = lambda i: points[max(0, min(m - 1, i))]  # noqa: E731
        segs = range(m - 1)
    d = "M" + pt(points[0])
    for i in segs:
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 6, p1[1] + (p2[1] - p0[1]) * k / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 6, p2[1] - (p3[1] - p1[1]) * k / 6)
        d += " C%s %s %s" % (pt(c1), pt(c2), pt(p2))
    return d + ("Z" if closed else "")


def smooth_ends_d(points, t0, t1, k=1.0):
    """A smooth open path through the points that leaves the first point
    along t0 and reaches the last one along t1 (so pieces drawn on
    neighbouring cells meet edge to edge without a kink)."""
    first = (points[0][0] - t0[0], points[0][1] - t0[1])
    last = (points[-1][0] + t1[0], points[-1][1] + t1[1])
    full = [first] + list(points) + [last]
    d = "M" + pt(points[0])
    for i in range(1, len(full) - 2):
        p0, p1, p2, p3 = full[i - 1], full[i], full[i + 1], full[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 6, p1[1] + (p2[1] - p0[1]) * k / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 6, p2[1] - (p3[1] - p1[1]) * k / 6)
        d += " C%s %s %s" % (pt(c1), pt(c2), pt(p2))
    return d


def ellipse_d(cx, cy, rx, ry):
    """An ellipse as a path (for shapes that continue into other lines)."""
    c = 0.5523
    return ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %sZ" % (
        pt((cx - rx, cy)),
        pt((cx - rx, cy - ry * c)), pt((cx - rx * c, cy - ry)), pt((cx, cy - ry)),
        pt((cx + rx * c, cy - ry)), pt((cx + rx, cy - ry * c)), pt((cx + rx, cy)),
        pt((cx + rx, cy + ry * c)), pt((cx + rx * c, cy + ry)), pt((cx, cy + ry)),
        pt((cx - rx * c, cy + ry)), pt((cx - rx, cy + ry * c)), pt((cx - rx, cy))))


def arc_c(cx, cy, rx, ry, lower=True):
    """The two cubics of the lower (or upper) half of an ellipse, left to
    right, to continue a path that stands at its left end."""
    c = 0.5523
    s = 1 if lower else -1
    return "C%s %s %s C%s %s %s" % (
        pt((cx - rx, cy + s * ry * c)), pt((cx - rx * c, cy + s * ry)),
        pt((cx, cy + s * ry)), pt((cx + rx * c, cy + s * ry)), pt((cx + rx, cy + s * ry * c)),
        pt((cx + rx, cy)))


def half_ellipse_d(cx, cy, rx, ry, lower=True):
    """The lower (or upper) half of an ellipse, left to right, open."""
    return "M%s %s" % (pt((cx - rx, cy)), arc_c(cx, cy, rx, ry, lower))


def cylinder_d(cx, ytop, ybot, rx, ry):
    """The side of an upright cylinder (its top ellipse is drawn apart)."""
    return "M%s L%s %s L%sZ" % (pt((cx - rx, ytop)), pt((cx - rx, ybot)),
                                arc_c(cx, ybot, rx, ry), pt((cx + rx, ytop)))


# ---------------------------------------------------------------- colours

def _rgb(h):
    h = h.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Blend two colours (t = 0 gives a, 1 gives b)."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in zip(ra, rb))


def tones(material):
    return PALETTE[material] if isinstance(material, str) else material


def face_tones(material):
    """Top, lit side and shaded side tones of a box of one material."""
    h, m, l = tones(material)
    top = (h, mix(h, m, 0.4), m)
    left = (mix(h, m, 0.5), m, mix(m, l, 0.45))
    right = (mix(m, l, 0.55), l, mix(l, "#000000", 0.18))
    return top, left, right


# ---------------------------------------------------------------- shapes

def attrs(fill, sw=STROKE, extra=""):
    return 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" %s' % (
        fill, INK, n(sw), extra)


def path(svg, d, fill, sw=STROKE, extra=""):
    svg.add('<path d="%s" %s/>' % (d, attrs(fill, sw, extra)))


def flat(svg, d, fill, opacity=None):
    """A shape without outline (shading, highlights)."""
    op = ' opacity="%s"' % n(opacity) if opacity is not None else ""
    svg.add('<path d="%s" fill="%s"%s/>' % (d, fill, op))


def line(svg, d, sw=STROKE_FINE, color=INK, opacity=None, cap="round", extra=""):
    op = ' opacity="%s"' % n(opacity) if opacity is not None else ""
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="%s" stroke-linejoin="round"%s %s/>' % (d, color, n(sw), cap, op, extra))


def circle(svg, cx, cy, r, fill, sw=STROKE):
    svg.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (n(cx), n(cy), n(r), attrs(fill, sw)))


def dot(svg, cx, cy, r, fill, opacity=None):
    op = ' opacity="%s"' % n(opacity) if opacity is not None else ""
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (n(cx), n(cy), n(r), fill, op))


def ellipse(svg, cx, cy, rx, ry, fill, sw=STROKE, extra=""):
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        n(cx), n(cy), n(rx), n(ry), attrs(fill, sw, extra)))


def capsule_d(p0, p1, r0, r1=None):
    """A limb: a tube from p0 to p1 with rounded ends of radius r0 and r1."""
    r1 = r0 if r1 is None else r1
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    ln = math.hypot(dx, dy) or 1.0
    ux, uy = dx / ln, dy / ln
    nx, ny = -uy, ux
    a = (p0[0] + nx * r0, p0[1] + ny * r0)
    b = (p1[0] + nx * r1, p1[1] + ny * r1)
    c = (p1[0] - nx * r1, p1[1] - ny * r1)
    d = (p0[0] - nx * r0, p0[1] - ny * r0)
    k1, k0 = r1 * 1.33, r0 * 1.33
    return "M%s L%s C%s %s %s L%s C%s %s %sZ" % (
        pt(a), pt(b), pt((b[0] + ux * k1, b[1] + uy * k1)), pt((c[0] + ux * k1, c[1] + uy * k1)),
        pt(c), pt(d), pt((d[0] - ux * k0, d[1] - uy * k0)), pt((a[0] - ux * k0, a[1] - uy * k0)), pt(a))


def tube(svg, d, width, color, shine=None, cap="round", edge=STROKE * 0.7):
    """A cable or hose: an inked band with a coloured core and a thin
    highlight along its upper-left side."""
    line(svg, d, width + 2 * edge, INK, cap=cap)
    line(svg, d, width, color, cap=cap)
    if shine:
        svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                'transform="translate(-0.5,-0.6)" opacity="0.8"/>' % (d, shine, n(width * 0.35)))


def tuft_d(cx, cy, angle, length, spread=70, spikes=5, root=2.5, seed=0):
    """A straw tuft: spiky fan pointing along `angle` (degrees, 0 = right,
    90 = down) from a root of half-width `root` around (cx, cy)."""
    a0 = math.radians(angle)
    nx, ny = -math.sin(a0), math.cos(a0)
    pts_ = [(cx + nx * root, cy + ny * root)]
    for i in range(spikes * 2 + 1):
        t = i / (spikes * 2.0)
        a = math.radians(angle + spread * (t - 0.5))
        tip = i % 2 == 1
        jitter = 1.0 + 0.18 * math.sin(seed * 3.1 + i * 1.7)
        r = length * jitter if tip else length * 0.45
        pts_.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    pts_.append((cx - nx * root, cy - ny * root))
    return poly_d(pts_)


def tuft(svg, cx, cy, angle, length, spread=70, spikes=5, root=2.5, seed=0, sw=STROKE):
    path(svg, tuft_d(cx, cy, angle, length, spread, spikes, root, seed),
         svg.lit("straw"), sw)
    # a few loose stalks inside the fan
    a = math.radians(angle)
    for j in (-1, 1):
        b = a + math.radians(spread * 0.18 * j)
        line(svg, "M%s L%s" % (pt((cx, cy)), pt((cx + math.cos(b) * length * 0.7,
                                                 cy + math.sin(b) * length * 0.7))),
             sw * 0.45, PALETTE["straw"][2])


def group(svg, transform):
    svg.add('<g transform="%s">' % transform)


def end(svg):
    svg.add("</g>")


# ---------------------------------------------------------------- iso boxes

def iso(u, v, z=0.0, ox=48.0, oy=72.0):
    """Floor point: u runs to the lower right, v to the lower left, z up."""
    return (ox + u - v, oy + (u + v) / 2.0 - z)


def iso_box(svg, u0, u1, v0, v1, z0, z1, material, ox=48.0, oy=72.0, top=True):
    """A box whose footprint follows the floor diagonals; returns its
    faces' corner points (top, left, right)."""
    P = lambda u, v, z: iso(u, v, z, ox, oy)  # noqa: E731
    t, l, r = face_tones(material)
    left = [P(u0, v1, z1), P(u1, v1, z1), P(u1, v1, z0), P(u0, v1, z0)]
    right = [P(u1, v1, z1), P(u1, v0, z1), P(u1, v0, z0), P(u1, v1, z0)]
    topf = [P(u0, v0, z1), P(u1, v0, z1), P(u1, v1, z1), P(u0, v1, z1)]
    path(svg, poly_d(left), svg.lit(l, 0, 0, 1, 0.6))
    path(svg, poly_d(right), svg.lit(r, 0, 0, 1, 0.6))
    if top:
        path(svg, poly_d(topf), svg.lit(t))
    return topf, left, right


def face_pt(face, a, b):
    """A point inside a quadrilateral face: a along its first edge, b down."""
    p0, p1, p2, p3 = face
    top = (p0[0] + (p1[0] - p0[0]) * a, p0[1] + (p1[1] - p0[1]) * a)
    bot = (p3[0] + (p2[0] - p3[0]) * a, p3[1] + (p2[1] - p3[1]) * a)
    return (top[0] + (bot[0] - top[0]) * b, top[1] + (bot[1] - top[1]) * b)


def face_quad(face, a0, a1, b0, b1):
    return [face_pt(face, a0, b0), face_pt(face, a1, b0),
            face_pt(face, a1, b1), face_pt(face, a0, b1)]


# ---------------------------------------------------------------- scarecrow

def sack_head(svg, cx, cy, s=1.0, rot=0.0, hat=True, tie=True, ruff=True):
    """The scarecrow's sack-cloth head (centre of the face at cx, cy): button
    eyes, a stitched smile, a string tie at the neck and optionally his floppy
    hat.  Drawn at scale s and turned by rot degrees."""
    k = 1.0 / s
    sw, fw = STROKE * k, STROKE_FINE * k
    group(svg, "translate(%s,%s) rotate(%s) scale(%s)" % (n(cx), n(cy), n(rot), n(s)))
    if tie and ruff:
        # straw ruff where the sack is tied off
        tuft(svg, -4, 10, 120, 7, 60, 3, 2, 1, sw)
        tuft(svg, 4, 10, 60, 7, 60, 3, 2, 2, sw)
        tuft(svg, 0, 11, 90, 7, 50, 3, 2, 3, sw)
    # sack: a lumpy round bag gathered at the bottom
    sack = smooth_d([(-10.5, -1), (-9, -8.5), (-2, -11.5), (6, -10.5), (10.5, -4),
                     (10, 4), (5.5, 8.5), (2.5, 9.5), (-2.5, 9.5), (-6, 8.5), (-10, 4)])
    path(svg, sack, svg.glow("sand", 0.32, 0.28, 0.85), sw)
    # weave texture and a shading fold
    for y in (-5.5, 1.5):
        line(svg, "M%s Q%s %s" % (pt((-8.5, y + 1)), pt((0, y - 1)), pt((8.5, y + 1))),
             fw * 0.8, PALETTE["sand"][2], 0.55)
    if tie:
        # gather and string
        path(svg, smooth_d([(-4, 8.4), (0, 9.6), (4, 8.4), (3, 11), (0, 11.6), (-3, 11)]),
             svg.lit("sand"), sw)
        line(svg, "M%s Q%s %s" % (pt((-4, 9.6)), pt((0, 11.2)), pt((4, 9.6))), sw * 0.8,
             PALETTE["wood_brown"][2])
    # rosy cheeks
    for ex in (-6.4, 6.6):
        dot(svg, ex, 2.4, 1.7, PALETTE["red"][0], 0.35)
    # sewn-on button eyes, each with its two thread holes
    for ex in (-4.2, 4.4):
        circle(svg, ex, -2.5, 2.1, svg.glow(("#5a6fb0", "#2e3d78", "#1c2450")), fw * 1.3)
        dot(svg, ex - 0.6, -2.5, 0.42, "#c9d4f5")
        dot(svg, ex + 0.6, -2.5, 0.42, "#c9d4f5")
    # a little round nose patch
    path(svg, ellipse_d(0.2, 1.2, 1.5, 1.2), PALETTE["sand"][2], fw)
    # stitched smile: a running stitch, curled up at the ends
    smile = "M%s Q%s %s" % (pt((-5.8, 3.6)), pt((0, 9.2)), pt((5.8, 3.6)))
    line(svg, smile, fw * 1.6, INK, extra='stroke-dasharray="%s,%s"' % (n(1.7), n(0.9)))
    line(svg, "M%s l%s,%s M%s l%s,%s" % (pt((-6.6, 2.6)), n(1.3), n(1.8), pt((6.6, 2.6)), n(-1.3), n(1.8)),
         fw * 1.3)
    if hat:
        floppy_hat(svg, 0, -8, 1.0, sw)
    end(svg)


def floppy_hat(svg, cx, cy, s=1.0, sw=STROKE, tilt=0.0):
    """The floppy felt hat; (cx, cy) is where the brim sits on the head."""
    group(svg, "translate(%s,%s) rotate(%s) scale(%s)" % (n(cx), n(cy), n(tilt), n(s)))
    sw = sw / s
    # back of brim
    brim = smooth_d([(-17, 3), (-13, -1.5), (0, -3.2), (13, -1.8), (17.5, 2.5),
                     (15, 5.5), (8, 3.2), (0, 3.5), (-9, 3.8), (-14.5, 6)])
    path(svg, brim, svg.lit("swamp"), sw)
    crown = smooth_d([(-8.5, 1.5), (-8, -6), (-5, -10.5), (-0.5, -9), (4, -11), (8, -6.5),
                      (8.8, 1.2), (0, 3)])
    path(svg, crown, svg.lit("swamp", 0, 0, 1, 0.7), sw)
    # band
    path(svg, "M-8.6,-1.8 Q0,1 8.8,-2.2 L8.8,1.2 Q0,3.8 -8.5,1.5Z", svg.lit("red"), sw * 0.8)
    # the dent in the crown
    line(svg, "M-3,-8.8 Q-1,-5 1.5,-8.5", STROKE_FINE / s * 1.2)
    # straw sticking out under the brim
    tuft(svg, -13.5, 4.5, 150, 6, 50, 3, 1.5, 4, sw)
    tuft(svg, 14.5, 4.5, 40, 5.5, 50, 3, 1.5, 5, sw)
    end(svg)


def patch_square(svg, quad, material, sw=STROKE_FINE):
    """A sewn-on patch: a coloured piece with a running stitch around it."""
    path(svg, poly_d(quad), svg.lit(material), sw * 1.3)
    cx = sum(p[0] for p in quad) / 4
    cy = sum(p[1] for p in quad) / 4
    inner = [(cx + (p[0] - cx) * 0.7, cy + (p[1] - cy) * 0.7) for p in quad]
    line(svg, poly_d(inner), sw, INK, extra='stroke-dasharray="1.2,1"')


def sleeve(svg, shoulder_top, shoulder_bot, cuff_top, cuff_bot, sw=STROKE):
    d = smooth_d([shoulder_top, ((shoulder_top[0] + cuff_top[0]) / 2,
                                 (shoulder_top[1] + cuff_top[1]) / 2 - 0.8),
                  cuff_top, cuff_bot, ((shoulder_bot[0] + cuff_bot[0]) / 2,
                                       (shoulder_bot[1] + cuff_bot[1]) / 2 + 0.8),
                  shoulder_bot], closed=True, k=0.6)
    path(svg, d, svg.lit("cloth_blue"), sw)


# ---------------------------------------------------------------- funnel

def funnel(svg, cx, y_wide, y_narrow, rw, rn=2.2, spout=5.0, wide_up=True,
           material="plastic_grey"):
    """A grey funnel: a cone from a wide mouth of radius rw to a spout.
    wide_up puts the mouth at the top (as when it stands in a hole); the tin
    man wears it the other way up."""
    h, m, l = tones(material)
    ry = rw * 0.32
    cone_tones = (h, m, l)
    if wide_up:
        # spout below the cone
        path(svg, poly_d([(cx - rn, y_narrow), (cx + rn, y_narrow), (cx + rn * 0.8, y_narrow + spout),
                          (cx - rn * 0.8, y_narrow + spout)]), svg.lit(cone_tones, 0, 0, 1, 0), STROKE)
        cone = "M%s L%s L%s %s Z" % (pt((cx - rw, y_wide)), pt((cx - rn, y_narrow)),
                                     pt((cx + rn, y_narrow)),
                                     "L%s C%s %s %s C%s %s %s" % (
                                         pt((cx + rw, y_wide)),
                                         pt((cx + rw, y_wide + ry * 0.55)), pt((cx + rw * 0.55, y_wide + ry)),
                                         pt((cx, y_wide + ry)),
                                         pt((cx - rw * 0.55, y_wide + ry)), pt((cx - rw, y_wide + ry * 0.55)),
                                         pt((cx - rw, y_wide))))
        path(svg, cone, svg.lit(cone_tones, 0, 0, 1, 0.3), STROKE)
        # open mouth: a dark inside with its lit back rim
        ellipse(svg, cx, y_wide, rw, ry, svg.lit((m, l, "#3a3d44"), 0, 0, 0, 1), STROKE)
        ellipse(svg, cx + 0.6, y_wide + 0.5, rw * 0.62, ry * 0.55, "#33363d", 0)
        line(svg, "M%s Q%s %s" % (pt((cx - rw * 0.7, y_wide - ry * 0.45)), pt((cx - rw * 0.3, y_wide + ry * 0.35)),
                                  pt((cx - rw * 0.55, y_wide + ry * 0.7))), 0.8, h, 0.7)
        # shine down the cone
        line(svg, "M%s L%s" % (pt((cx - rw * 0.62, y_wide + ry + 0.5)), pt((cx - rn * 0.6, y_narrow - 0.3))),
             1.2, h, 0.8)
    else:
        # spout above, mouth down (a hat); the rim is seen from above
        path(svg, poly_d([(cx - rn * 0.8, y_narrow - spout), (cx + rn * 0.8, y_narrow - spout),
                          (cx + rn, y_narrow + 0.5), (cx - rn, y_narrow + 0.5)]),
             svg.lit(cone_tones, 0, 0, 1, 0), STROKE)
        ellipse(svg, cx, y_narrow - spout, rn * 0.8, rn * 0.3, m, STROKE_FINE * 1.2)
        cone = "M%s L%s L%s %s Z" % (pt((cx - rw, y_wide)), pt((cx - rn, y_narrow)),
                                     pt((cx + rn, y_narrow)),
                                     "L%s C%s %s %s C%s %s %s" % (
                                         pt((cx + rw, y_wide)),
                                         pt((cx + rw, y_wide + ry * 0.55)), pt((cx + rw * 0.55, y_wide + ry)),
                                         pt((cx, y_wide + ry)),
                                         pt((cx - rw * 0.55, y_wide + ry)), pt((cx - rw, y_wide + ry * 0.55)),
                                         pt((cx - rw, y_wide))))
        path(svg, cone, svg.lit(cone_tones, 0, 0, 1, 0.3), STROKE)
        # rolled rim
        line(svg, half_ellipse_d(cx, y_wide, rw, ry), 1.0, h, 0.9)
        line(svg, "M%s L%s" % (pt((cx - rw * 0.55, y_wide - 0.5)), pt((cx - rn * 0.5, y_narrow + 0.8))),
             1.2, h, 0.85)


# ---------------------------------------------------------------- tin man

def tin_man(svg, hat):
    """The man of tin, standing on (48, 72); with the funnel hat or with his
    own frizzy hair."""
    T = "tin"
    h, m, l = PALETTE[T]
    cyl = svg.lit(T, 0, 0, 1, 0)
    # legs: tubes with knee rings, and flat tin boots
    for x0, dx in ((42.5, -0.5), (53.5, 0.5)):
        path(svg, capsule_d((x0, 52), (x0 + dx, 69), 3.6), cyl)
        ellipse(svg, x0 + dx * 0.5, 61, 4.2, 1.8, svg.lit(T), STROKE * 0.8)
        boot = smooth_d([(x0 + dx - 4.5, 69), (x0 + dx + 3.8, 68.5), (x0 + dx + 5 * (1 if dx > 0 else 0.2), 72.5),
                         (x0 + dx + 1, 75), (x0 + dx - 6.5 * (1 if dx < 0 else 0.5), 75), (x0 + dx - 6, 72.5)], k=0.5)
        path(svg, boot, svg.lit(T, 0, 0, 1, 1))
    # arms behind the body's edge
    arms = [((36.5, 33), (32.5, 43), (30, 53)), ((59.5, 33), (63.5, 43), (66, 53))]
    for sh, el, ha in arms:
        path(svg, capsule_d(sh, el, 3.4, 3.1), cyl)
        path(svg, capsule_d(el, ha, 3.1, 2.9), cyl)
        circle(svg, el[0], el[1], 2.6, svg.glow(T), STROKE * 0.8)
        # mitten hand
        path(svg, smooth_d([(ha[0] - 3, ha[1] - 1), (ha[0] + 3, ha[1] - 1.2), (ha[0] + 3.4, ha[1] + 3),
                            (ha[0], ha[1] + 5.2), (ha[0] - 3.3, ha[1] + 3)]), svg.glow(T))
    # body: a tin can with rims
    body = "M35,31 L35,50 C35,54.5 61,54.5 61,50 L61,31Z"
    path(svg, body, cyl)
    ellipse(svg, 48, 31, 13, 3.5, svg.lit(T), STROKE)
    # rims and seam
    line(svg, half_ellipse_d(48, 36, 13, 3.5), STROKE_FINE)
    line(svg, half_ellipse_d(48, 47, 13, 3.5), STROKE_FINE)
    line(svg, "M42,34.6 L42,51.8", STROKE_FINE)
    for y in (38.5, 42, 45.5, 49.5):
        dot(svg, 43.2, y + 1.3, 0.75, l)
    for x, y in ((37.5, 38.6), (53, 39.4), (58.2, 38.6), (37.5, 49.6), (53, 50.4), (58.2, 49.6)):
        dot(svg, x, y, 0.8, l)
    # a shine down the lit side
    flat(svg, "M37.2,37 L38.8,37 L38.8,47 L37.2,47Z", h, 0.9)
    # neck
    path(svg, "M45,26 L45,31 C45,32 51,32 51,31 L51,26Z", cyl, STROKE)
    # head: a smaller can with a rounded jaw
    head = "M40.5,15 L40.5,23.5 C40.5,28.5 55.5,28.5 55.5,23.5 L55.5,15Z"
    path(svg, head, cyl)
    ellipse(svg, 48, 15, 7.5, 2.2, svg.lit(T), STROKE)
    # face: eyes, a cone nose, the jaw hinge
    for ex in (44.5, 51.5):
        ellipse(svg, ex, 19, 1.6, 2.0, "#2a2233", 0)
        dot(svg, ex - 0.45, 18.3, 0.55, "#ffffff")
    line(svg, "M43.3,16.4 L45.8,16.8 M50.2,16.8 L52.7,16.4", STROKE_FINE)
    path(svg, poly_d([(48, 19.2), (46.6, 22.8), (49.2, 22.6)]), svg.lit(T), STROKE_FINE * 1.2)
    line(svg, "M44.5,24.7 Q48,26 51.5,24.7", STROKE_FINE * 1.3)
    dot(svg, 41.9, 24, 0.75, l)
    dot(svg, 54.1, 24, 0.75, l)
    flat(svg, "M41.8,16.6 L42.9,16.6 L42.9,22.5 L41.8,22.5Z", h, 0.9)
    if hat:
        funnel(svg, 48, 15.5, 7.2, 10.5, 1.8, 4.4, wide_up=False)
    else:
        # a wild frizzy mop, wider than the tin head under it
        cx0, cy0 = 48, 10.8
        bumps = []
        for i in range(16):
            a = math.pi * (0.95 + 1.1 * i / 15.0)
            r = 1.0 if i % 2 == 0 else 0.8
            bumps.append((cx0 + math.cos(a) * 13.5 * r, cy0 + math.sin(a) * 8.6 * r))
        bumps += [(57.5, 15.5), (55.5, 13), (52, 12.4), (48, 13), (44, 12.4), (40.5, 13), (38.5, 15.5)]
        hair = smooth_d(bumps, k=1.0)
        path(svg, hair, svg.glow(("#8a5e3a", "#523622", "#2e1e12"), 0.35, 0.25, 0.9))
        for c in ((38.5, 10), (43, 6.5), (48, 5.2), (53, 6.8), (57, 10.5), (45.5, 10), (50.8, 10.4), (41.5, 12.8),
                  (55, 13.4)):
            line(svg, "M%s q1.2,-1.6 2.4,0 q0.6,1.4 -0.9,1.6" % pt(c), 0.75, "#a77d55")


# ---------------------------------------------------------------- nest box

NEST = dict(u0=-15, u1=15, v0=-15, v1=15, z=15)


def nest_box_back(svg):
    """The nest box up to its straw bed; the sitter goes on top of this,
    then nest_box_front() closes the front rim over it."""
    b = NEST
    top, left, right = iso_box(svg, b["u0"], b["u1"], b["v0"], b["v1"], 0, b["z"], "wood_brown", top=False)
    # board joints
    for t in (0.5,):
        line(svg, poly_d([face_pt(left, 0, t), face_pt(left, 1, t)], False), STROKE_FINE, INK, 0.6)
        line(svg, poly_d([face_pt(right, 0, t), face_pt(right, 1, t)], False), STROKE_FINE, INK, 0.6)
    # the open top: inner walls in shade, a straw bed inside
    w = 2.2
    outer = [iso(b["u0"], b["v0"], b["z"]), iso(b["u1"], b["v0"], b["z"]),
             iso(b["u1"], b["v1"], b["z"]), iso(b["u0"], b["v1"], b["z"])]
    path(svg, poly_d(outer), svg.lit("wood_brown"))
    inner = [iso(b["u0"] + w, b["v0"] + w, b["z"]), iso(b["u1"] - w, b["v0"] + w, b["z"]),
             iso(b["u1"] - w, b["v1"] - w, b["z"]), iso(b["u0"] + w, b["v1"] - w, b["z"])]
    path(svg, poly_d(inner), svg.lit(("#5a3b20", "#4a3019", "#3a2513"), 0, 0, 0, 1), STROKE_FINE)
    # straw bed, heaped a little above the rim
    c = iso(0, 0, b["z"])
    bed = smooth_d([(inner[0][0], inner[0][1] + 3), (inner[1][0] - 1, inner[1][1] - 1),
                    (inner[2][0], inner[2][1] - 3), (inner[3][0] + 1, inner[3][1] - 1)], k=0.9)
    path(svg, bed, svg.glow("straw", 0.4, 0.35, 0.7), STROKE_FINE * 1.3)
    for i, (dx, dy) in enumerate(((-9, -2), (-3, -5), (5, -3), (9, 1), (-6, 3), (2, 2), (-1, -1))):
        a = 0.8 + 0.7 * math.sin(i * 2.3)
        line(svg, "M%s l%s,%s" % (pt((c[0] + dx, c[1] + dy)), n(4 * math.cos(a)), n(2 * math.sin(a))),
             0.6, PALETTE["straw"][2])
    return c


def nest_box_front(svg):
    b = NEST
    w = 2.2
    # straw tufts spilling over the front rim
    fl = iso(b["u0"] + 6, b["v1"], b["z"])
    fr = iso(b["u1"], b["v0"] + 8, b["z"])
    ff = iso(b["u1"] - 4, b["v1"], b["z"])
    # front rim boards, drawn over whatever sits in the straw
    rim_l = [iso(b["u0"], b["v1"] - w, b["z"]), iso(b["u1"] - w, b["v1"] - w, b["z"]),
             iso(b["u1"], b["v1"], b["z"]), iso(b["u0"], b["v1"], b["z"])]
    rim_r = [iso(b["u1"] - w, b["v1"] - w, b["z"]), iso(b["u1"] - w, b["v0"], b["z"]),
             iso(b["u1"], b["v0"], b["z"]), iso(b["u1"], b["v1"], b["z"])]
    t, l, r = face_tones("wood_brown")
    path(svg, poly_d(rim_l), t[0], STROKE)
    path(svg, poly_d(rim_r), t[1], STROKE)
    tuft(svg, fl[0], fl[1] - 0.5, 120, 6, 70, 3, 2.5, 1)
    tuft(svg, ff[0], ff[1] - 0.5, 80, 6.5, 70, 3, 2.5, 2)
    tuft(svg, fr[0], fr[1] - 0.5, 40, 5.5, 70, 3, 2.5, 3)
    # brass plaque on the lit front face
    left = [iso(b["u0"], b["v1"], b["z"]), iso(b["u1"], b["v1"], b["z"]),
            iso(b["u1"], b["v1"], 0), iso(b["u0"], b["v1"], 0)]
    q = face_quad(left, 0.3, 0.72, 0.3, 0.72)
    path(svg, poly_d(q), svg.lit("gold"), STROKE)
    for a in (0.36, 0.66):
        p = face_pt(left, a, 0.51)
        dot(svg, p[0], p[1], 0.7, PALETTE["gold"][2])
    # an engraved line standing for a name
    p0, p1 = face_pt(left, 0.41, 0.52), face_pt(left, 0.61, 0.52)
    line(svg, "M%s L%s" % (pt(p0), pt(p1)), 0.7, PALETTE["gold"][2])


def egg(svg, cx, cy, rx, ry, material, rot=0.0, speckles=None):
    """An egg, narrower at the top; speckles is a material for spots."""
    group(svg, "translate(%s,%s) rotate(%s)" % (n(cx), n(cy), n(rot)))
    d = smooth_d([(0, -ry), (rx * 0.78, -ry * 0.55), (rx, ry * 0.2), (rx * 0.7, ry * 0.8),
                  (0, ry), (-rx * 0.7, ry * 0.8), (-rx, ry * 0.2), (-rx * 0.78, -ry * 0.55)])
    path(svg, d, svg.glow(material, 0.35, 0.3, 0.85))
    if speckles:
        sh, sm, sl = PALETTE[speckles]
        spots = ((-0.42, -0.3, 0.16), (0.32, -0.52, 0.13), (0.45, 0.1, 0.17), (-0.22, 0.28, 0.15),
                 (0.12, 0.62, 0.14), (-0.55, 0.5, 0.11), (0.0, -0.05, 0.1))
        for sx, sy, sr in spots:
            r = max(0.75, sr * rx)
            dot(svg, sx * rx, sy * ry, r, sl)
            dot(svg, sx * rx - r * 0.15, sy * ry - r * 0.15, r * 0.68, sm)
            dot(svg, sx * rx - r * 0.35, sy * ry - r * 0.35, r * 0.3, sh)
    flat(svg, ellipse_d(-rx * 0.35, -ry * 0.4, rx * 0.22, ry * 0.26), "#ffffff", 0.75)
    end(svg)


# ---------------------------------------------------------------- glass tank

TANK = dict(cx=48, base_top=61, base_h=9, base_rx=19, rx=15, top=13.5, liquid=22)


def tank_back(svg):
    """Base, and the liquid column seen through the glass; what floats in it
    is drawn next, then tank_front()."""
    t = TANK
    cx, bt, bh, brx, rx = t["cx"], t["base_top"], t["base_h"], t["base_rx"], t["rx"]
    # white base: a short wide cylinder
    d = cylinder_d(cx, bt, bt + bh, brx, brx / 2)
    path(svg, d, svg.lit("porcelain", 0, 0, 1, 0))
    ellipse(svg, cx, bt, brx, brx / 2, svg.lit("porcelain"))
    # a little dial on the base's front
    circle(svg, cx - 9, bt + 9.6, 1.6, svg.glow("green"), STROKE_FINE * 1.2)
    circle(svg, cx - 3.5, bt + 10.6, 1.6, svg.glow("red"), STROKE_FINE * 1.2)
    # liquid: column from the base up to its surface
    ry = rx / 2.0
    liq = "M%s L%s C%s %s %s C%s %s %s L%sZ" % (
        pt((cx - rx, t["liquid"])), pt((cx - rx, bt)),
        pt((cx - rx, bt + ry * 0.55)), pt((cx - rx * 0.55, bt + ry)), pt((cx, bt + ry)),
        pt((cx + rx * 0.55, bt + ry)), pt((cx + rx, bt + ry * 0.55)), pt((cx + rx, bt)),
        pt((cx + rx, t["liquid"])))
    svg.add('<path d="%s" fill="%s" opacity="0.9"/>' % (liq, svg.lit(("#b8f5e4", "#6fd6c4", "#3c9e98"), 0, 0, 1, 0.4)))
    # the back of the glass (far rim line, seen through)
    line(svg, half_ellipse_d(cx, t["top"], rx, ry, lower=False), STROKE_FINE, INK, 0.5)


def tank_front(svg, bubbles=True):
    t = TANK
    cx, bt, rx, top, lq = t["cx"], t["base_top"], t["rx"], t["top"], t["liquid"]
    ry = rx / 2.0
    # liquid surface
    svg.add('<path d="%s" fill="%s" opacity="0.85" stroke="%s" stroke-width="%s"/>' % (
        ellipse_d(cx, lq, rx, ry), "#c9fbef", "#3c9e98", n(STROKE_FINE)))
    if bubbles:
        for (bx, by, br) in ((-8, 52, 1.6), (-6, 44, 1.2), (-9, 36, 1.4), (7, 50, 1.3),
                             (9, 41, 1.0), (6, 30, 1.5), (-4, 27, 1.0), (2, 56, 1.1)):
            svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" fill-opacity="0.45" '
                    'stroke="#2c7f80" stroke-width="0.6"/>' % (n(cx + bx), n(by), n(br)))
    # glass wall: tinted veil with highlights, then its outline
    wall = "M%s L%s C%s %s %s C%s %s %s L%s C%s %s %s C%s %s %sZ" % (
        pt((cx - rx, top)), pt((cx - rx, bt)),
        pt((cx - rx, bt + ry * 0.55)), pt((cx - rx * 0.55, bt + ry)), pt((cx, bt + ry)),
        pt((cx + rx * 0.55, bt + ry)), pt((cx + rx, bt + ry * 0.55)), pt((cx + rx, bt)),
        pt((cx + rx, top)),
        pt((cx + rx, top + ry * 0.55)), pt((cx + rx * 0.55, top + ry)), pt((cx, top + ry)),
        pt((cx - rx * 0.55, top + ry)), pt((cx - rx, top + ry * 0.55)), pt((cx - rx, top)))
    svg.add('<path d="%s" fill="%s" opacity="0.16"/>' % (wall, svg.lit("glass", 0, 0, 1, 0)))
    flat(svg, "M%s L%s L%s L%sZ" % (pt((cx - rx + 2.5, top + 6)), pt((cx - rx + 5, top + 7)),
                                    pt((cx - rx + 5, bt + 4.5)), pt((cx - rx + 2.5, bt + 3))), "#ffffff", 0.7)
    flat(svg, "M%s L%s L%s L%sZ" % (pt((cx - rx + 6.5, top + 7.5)), pt((cx - rx + 7.5, top + 7.8)),
                                    pt((cx - rx + 7.5, bt + 5.5)), pt((cx - rx + 6.5, bt + 5.2))), "#ffffff", 0.45)
    flat(svg, "M%s L%s L%s L%sZ" % (pt((cx + rx - 3, top + 5)), pt((cx + rx - 1.6, top + 4)),
                                    pt((cx + rx - 1.6, bt - 1)), pt((cx + rx - 3, bt))), "#ffffff", 0.35)
    line(svg, "M%s L%s M%s L%s" % (pt((cx - rx, top)), pt((cx - rx, bt)), pt((cx + rx, top)), pt((cx + rx, bt))),
         STROKE)
    line(svg, half_ellipse_d(cx, bt, rx, ry), STROKE)
    # metal lid
    lid_h = 3.0
    lid = "M%s L%s C%s %s %s C%s %s %s L%sZ" % (
        pt((cx - rx - 1, top - lid_h)), pt((cx - rx - 1, top)),
        pt((cx - rx - 1, top + ry * 0.6)), pt((cx - (rx + 1) * 0.55, top + ry + 0.5)), pt((cx, top + ry + 0.5)),
        pt((cx + (rx + 1) * 0.55, top + ry + 0.5)), pt((cx + rx + 1, top + ry * 0.6)), pt((cx + rx + 1, top)),
        pt((cx + rx + 1, top - lid_h)))
    path(svg, lid, svg.lit("metal", 0, 0, 1, 0))
    ellipse(svg, cx, top - lid_h, rx + 1, (rx + 1) / 2, svg.lit("metal"))
    # a knob and a wire on the lid
    ellipse(svg, cx, top - lid_h - 0.5, 3, 1.5, svg.lit("metal"), STROKE_FINE * 1.3)
    wire = "M%s Q%s %s" % (pt((cx + 3, top - lid_h - 0.8)), pt((cx + 9, top - lid_h - 7)),
                            pt((cx + 13, top - lid_h - 2)))
    line(svg, wire, 1.6, INK)
    line(svg, wire, 0.7, PALETTE["red"][1])


# ---------------------------------------------------------------- oven

OVEN = dict(u=17, v=15, z=26)
STONES = ("brick_grey", "roof_grey", "floor_grey")


def sauna_oven(svg, funnel_in=False):
    o = OVEN
    z0 = 3
    # stubby feet under the three corners we can see
    for fu, fv in ((-o["u"] + 3, o["v"] - 3), (o["u"] - 3, o["v"] - 3), (o["u"] - 3, -o["v"] + 3)):
        iso_box(svg, fu - 2.2, fu + 2.2, fv - 2.2, fv + 2.2, 0, z0 + 0.5, ("#5a5d66", "#3d3f46", "#2a2b30"))
    top, left, right = iso_box(svg, -o["u"], o["u"], -o["v"], o["v"], z0, o["z"], "wood_olive")
    # fire door with a glowing window on the lit face
    door = face_quad(left, 0.26, 0.74, 0.28, 0.86)
    path(svg, poly_d(door), svg.lit(("#6f6e34", "#5a5922", "#403f17"), 0, 0, 1, 1), STROKE)
    win = face_quad(left, 0.34, 0.66, 0.4, 0.72)
    path(svg, poly_d(win), svg.lit(("#ffe27a", "#ff9a3c", "#d0461f"), 0, 0, 0, 1), STROKE_FINE * 1.4)
    for a in (0.445, 0.555):
        line(svg, "M%s L%s" % (pt(face_pt(left, a, 0.41)), pt(face_pt(left, a, 0.71))), 1.0, INK, 0.85)
    hnd = face_pt(left, 0.7, 0.55)
    path(svg, capsule_d((hnd[0], hnd[1] - 2), (hnd[0], hnd[1] + 2), 0.9), svg.lit("metal"), STROKE_FINE * 1.2)
    # a heat dial on the shaded face
    dc = face_pt(right, 0.5, 0.5)
    ellipse(svg, dc[0], dc[1], 3.4, 4.0, svg.glow("porcelain"), STROKE_FINE * 1.5)
    line(svg, "M%s l2,-2.4" % pt(dc), 0.9, PALETTE["red"][1])
    # a rim round the top
    line(svg, poly_d([face_pt(left, 0, 0.13), face_pt(left, 1, 0.13), face_pt(right, 1, 0.13)], False),
         STROKE_FINE, INK, 0.6)
    # the hole, ringed with stones
    hx, hy = iso(-2, -1, o["z"])
    stones_back = [(-11, -2.5, 3.4), (-6.5, -6, 3.8), (-0.5, -7.6, 3.2), (5.5, -6.4, 3.9), (10.5, -3, 3.2)]
    stones_front = [(-12, 2, 3.0), (-7.5, 5.2, 3.9), (-1, 6.4, 3.4), (5.5, 5.4, 4.0), (10.8, 2.2, 3.3)]
    for sx, sy, r in stones_back:
        path(svg, smooth_d([(hx + sx - r, hy + sy + 0.5), (hx + sx - r * 0.4, hy + sy - r * 0.7),
                            (hx + sx + r * 0.6, hy + sy - r * 0.6), (hx + sx + r, hy + sy + 0.4),
                            (hx + sx, hy + sy + r * 0.65)]), svg.glow(STONES[int(r * 10) % 3]), STROKE)
    ellipse(svg, hx, hy, 8, 3.8, "#24202c", STROKE)
    ellipse(svg, hx + 1, hy + 0.8, 5.5, 2.3, "#7a2a18", 0)
    ellipse(svg, hx + 1.5, hy + 1.2, 3, 1.2, "#c2461f", 0)
    if funnel_in:
        funnel(svg, hx, hy - 17, hy - 1, 9.5, 2.0, 2.5, wide_up=True)
    for sx, sy, r in stones_front:
        path(svg, smooth_d([(hx + sx - r, hy + sy + 0.5), (hx + sx - r * 0.4, hy + sy - r * 0.7),
                            (hx + sx + r * 0.6, hy + sy - r * 0.6), (hx + sx + r, hy + sy + 0.4),
                            (hx + sx, hy + sy + r * 0.65)]), svg.glow(STONES[int(r * 10) % 3]), STROKE)
    # glass of water near the back-right corner
    gx, gy = iso(6, -13, o["z"])
    gx += 1.5
    gw, gh = 4.0, 11.0
    glass_tones = ("#f4fdff", "#cfeef7", "#9ccbd9")
    body = "M%s L%s C%s %s %s C%s %s %s L%sZ" % (
        pt((gx - gw, gy - gh)), pt((gx - gw * 0.85, gy)),
        pt((gx - gw * 0.85, gy + 1.2)), pt((gx - gw * 0.4, gy + 1.7)), pt((gx, gy + 1.7)),
        pt((gx + gw * 0.4, gy + 1.7)), pt((gx + gw * 0.85, gy + 1.2)), pt((gx + gw * 0.85, gy)),
        pt((gx + gw, gy - gh)))
    svg.add('<path d="%s" fill="%s" fill-opacity="0.75" stroke="%s" stroke-width="%s" '
            'stroke-linejoin="round"/>' % (body, svg.lit(glass_tones, 0, 0, 1, 0), INK, n(STROKE)))
    water = "M%s L%s C%s %s %s C%s %s %s L%sZ" % (
        pt((gx - gw * 0.92, gy - gh * 0.55)), pt((gx - gw * 0.85 + 0.3, gy)),
        pt((gx - gw * 0.8, gy + 1)), pt((gx - gw * 0.4, gy + 1.3)), pt((gx, gy + 1.3)),
        pt((gx + gw * 0.4, gy + 1.3)), pt((gx + gw * 0.8, gy + 1)), pt((gx + gw * 0.85 - 0.3, gy)),
        pt((gx + gw * 0.92, gy - gh * 0.55)))
    flat(svg, water, svg.lit(("#8fc8ff", "#4d8fe6", "#2f62b8"), 0, 0, 1, 0), 0.85)
    ellipse(svg, gx, gy - gh * 0.55, gw * 0.92, 1.2, "#bfe0ff", STROKE_FINE * 0.8)
    ellipse(svg, gx, gy - gh, gw, 1.3, "none", STROKE_FINE * 1.4)
    flat(svg, poly_d([(gx - gw + 1, gy - gh + 1.5), (gx - gw + 1.9, gy - gh + 1.5),
                      (gx - gw + 1.9, gy - 1), (gx - gw + 1.1, gy - 1)]), "#ffffff", 0.85)


# ---------------------------------------------------------------- bike

BIKE_SHEAR = "matrix(1,-0.5,0,1,48,73)"


def bike_frame(svg):
    """The exercise bike, drawn side-on and sheared onto the floor diagonal
    that runs from the lower left (flywheel end) to the upper right (saddle).
    Local x runs along the bike, y down from the floor."""
    k = 1.0  # shear keeps widths near enough
    g = "plastic_grey"
    group(svg, BIKE_SHEAR)
    end(svg)
    # rubber feet: bars across the bike, along the other floor diagonal
    for x in (-20, 15):
        c = bike_pt(x, -1)
        path(svg, capsule_d((c[0] - 6, c[1] - 3), (c[0] + 6, c[1] + 3), 2.0), svg.lit(("#5a5d66", "#3d3f46", "#2a2b30")))
    group(svg, BIKE_SHEAR)
    path(svg, capsule_d((-20, -3.6), (15, -3.6), 2.4), svg.lit(g, 0, 0, 0, 1), STROKE * k)
    # flywheel with its guard
    path(svg, ellipse_d(-16, -14, 11, 11), svg.glow("metal", 0.35, 0.3, 0.9), STROKE * k)
    path(svg, ellipse_d(-16, -14, 7.2, 7.2), svg.lit(g), STROKE_FINE * 1.3)
    for a in range(0, 180, 45):
        r = math.radians(a)
        line(svg, "M%s L%s" % (pt((-16 + 7 * math.cos(r), -14 + 7 * math.sin(r))),
                               pt((-16 - 7 * math.cos(r), -14 - 7 * math.sin(r)))), 0.6, INK, 0.5)
    circle(svg, -16, -14, 2, svg.glow("silver"), STROKE_FINE * 1.3)
    # front post and down tube
    path(svg, poly_d([(-10, -2), (-6, -2), (-13.5, -37), (-17, -37)]), svg.lit(g, 0, 0, 1, 0))
    path(svg, poly_d([(-13, -26), (-10.5, -29), (3, -11), (0, -9)]), svg.lit(g, 0, 0, 1, 0))
    # seat post
    path(svg, poly_d([(2, -2), (6, -2), (9.5, -30), (6.5, -30)]), svg.lit(g, 0, 0, 1, 0))
    # handlebars with a small console
    path(svg, capsule_d((-16, -37), (-22, -41), 1.6), svg.lit("plastic_grey"), STROKE)
    path(svg, poly_d([(-19.5, -37), (-12.5, -37), (-13, -42), (-19, -42)]), "#3d3f46", STROKE)
    flat(svg, poly_d([(-18.3, -38.2), (-13.9, -38.2), (-14.2, -40.8), (-18, -40.8)]), "#8ff3ff", 0.9)
    end(svg)


def bike_seat(svg):
    group(svg, BIKE_SHEAR)
    path(svg, smooth_d([(2, -30.5), (8, -33), (15, -32.5), (15.5, -29.5), (8.5, -28.5), (3, -28.5)], k=0.7),
         "#3d3f46", STROKE)
    end(svg)


def bike_crank(svg, angle):
    """The crank and pedals; returns the two pedal points in picture space."""
    group(svg, BIKE_SHEAR)
    r = math.radians(angle)
    p1 = (1.5 + 6 * math.cos(r), -11 + 6 * math.sin(r))
    p2 = (1.5 - 6 * math.cos(r), -11 - 6 * math.sin(r))
    circle(svg, 1.5, -11, 3.2, svg.glow("metal"), STROKE)
    path(svg, capsule_d((1.5, -11), p1, 1.1), svg.lit("metal"), STROKE_FINE * 1.4)
    path(svg, capsule_d(p1, (p1[0] + 3, p1[1]), 1.1), "#3d3f46", STROKE_FINE * 1.4)
    end(svg)
    to = lambda p: (48 + p[0], 73 - 0.5 * p[0] + p[1])  # noqa: E731
    return to(p1), to(p2)


def bike_pt(x, y):
    return (48 + x, 73 - 0.5 * x + y)
