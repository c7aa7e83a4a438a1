#!/usr/bin/env python3
"""Floor tiles: assets/tiles/tile_00.svg .. tile_24.svg (96 x 48).

A floor cell is the diamond (48,0) (96,24) (48,48) (0,24).  Neighbouring
cells sit at (+-48, +24), so every texture here is made periodic on that
lattice: a mark drawn at p is also drawn at p + i*(48,24) + j*(-48,24).  Then
the same code joins itself seamlessly whatever its neighbours are, and the
ground colour bleeds over the whole box so the game's hard half-cell mask
never shows a fringe.

Many patterns (panels, bricks, planks, grids) are drawn in "cell space": a
48 x 48 square whose u axis runs down-right along a map column and whose v
axis runs down-left along a map row.  The matrix below maps that square onto
the diamond, so a horizontal brick course in cell space is a course running
down-right on screen.

    python3 tools/art/tiles.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from style import INK, PALETTE, STROKE_FINE, Svg, hi, lo, mid  # noqa: E402

W, H = 96, 48
CELL = 48                       # cell-space square size
CELL_MATRIX = "matrix(1 0.5 -1 0.5 48 0)"
# Screen offsets of the neighbouring cells that can reach into this diamond.
NEIGHBOURS = [(0, 0), (48, 24), (-48, 24), (48, -24), (-48, -24)]


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def soft(material, k=0.3):
    """A material's tones pulled towards its mid tone: big fields of one code
    must read as one surface, so the per-cell gradient stays gentle."""
    h, m, l = PALETTE[material] if isinstance(material, str) else material
    return (mix(m, h, k), m, mix(m, l, k))


# ---------------------------------------------------------------- helpers

def new_tile():
    return Svg(W, H)


def ground(svg, material, k=0.3):
    """Paint the whole box (bleed included) with a gentle lit gradient."""
    svg.add('<rect x="0" y="0" width="96" height="48" fill="%s"/>'
            % svg.lit(soft(material, k), 0, 0, 1, 1))


def cell_space(svg, body, copies=1):
    """Draw cell-space markup periodically over the whole box.

    body is markup in the 48 x 48 cell square; it is repeated at every
    lattice translate that reaches the box."""
    out = ['<g transform="%s">' % CELL_MATRIX]
    rng = range(-copies, copies + 1)
    for du in rng:
        for dv in rng:
            # cell square [-24, 72] on both axes covers the 96 x 48 box
            if du * 48 > 72 or du * 48 + 48 < -24 or dv * 48 > 72 or dv * 48 + 48 < -24:
                continue
            if du == 0 and dv == 0:
                out.append(body)
            else:
                out.append('<g transform="translate(%d %d)">%s</g>' % (du * 48, dv * 48, body))
    out.append("</g>")
    svg.add("".join(out))


def screen_space(svg, body):
    """Repeat screen-space markup on the neighbouring cells, so marks that
    cross a diamond edge continue exactly on the other side."""
    out = []
    for dx, dy in NEIGHBOURS:
        if dx == 0 and dy == 0:
            out.append(body)
        else:
            out.append('<g transform="translate(%d %d)">%s</g>' % (dx, dy, body))
    svg.add("".join(out))


def blob(svg, x, y, rx, ry, colour, opacity):
    """A soft patch fading out to nothing at its rim, for mottling that must
    not read as polka dots."""
    key = ("blob", colour, round(opacity, 2))
    cache = svg.__dict__.setdefault("_blobs", {})
    if key not in cache:
        gid = "b%d" % len(cache)
        cache[key] = gid
        svg.define('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">'
                   '<stop offset="0" stop-color="%s" stop-opacity="%g"/>'
                   '<stop offset="0.55" stop-color="%s" stop-opacity="%g"/>'
                   '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                   % (gid, colour, opacity, colour, opacity * 0.6, colour))
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%s)"/>' % (
        f(x), f(y), f(rx), f(ry), cache[key])


def inside(x, y, margin=0.0, split=0.0):
    """True if (x, y) lies inside the diamond, margin (0..1) in from its
    edges and at least `split` px away from the line where the halves meet."""
    if abs(x - 48) < split:
        return False
    return abs(x - 48) / 48 + abs(y - 24) / 24 <= 1 - margin


def scatter(rng, n, margin=0.1, split=0.0, spacing=0.0, tries=4000):
    """n points inside the diamond, kept apart by `spacing` px (iso metric)."""
    pts = []
    for _ in range(tries):
        if len(pts) >= n:
            break
        x, y = rng.uniform(0, 96), rng.uniform(0, 48)
        if not inside(x, y, margin, split):
            continue
        if any(math.hypot(x - px, 2 * (y - py)) < spacing for px, py in pts):
            continue
        pts.append((x, y))
    return pts


def wrap_scatter(rng, n, spacing=0.0, tries=4000):
    """n points anywhere in the cell (cell space), spaced on the torus, for
    fine texture that may freely cross edges (it repeats exactly)."""
    pts = []
    for _ in range(tries):
        if len(pts) >= n:
            break
        u, v = rng.uniform(0, 48), rng.uniform(0, 48)
        ok = True
        for pu, pv in pts:
            du = min(abs(u - pu), 48 - abs(u - pu))
            dv = min(abs(v - pv), 48 - abs(v - pv))
            if math.hypot(du, dv) < spacing:
                ok = False
                break
        if ok:
            pts.append((u, v))
    return pts


def to_screen(u, v):
    return 48 + u - v, (u + v) / 2


def f(x):
    return ("%.2f" % x).rstrip("0").rstrip(".")


# Light falls from the screen's upper left, which in cell space comes from
# low u (and a little from low v): gradients for cell-space shapes run so.
CELL_LIT = (0, 0.3, 1, 0.7)


def panels(svg, material, grout, n=2, mottle=None, seed=0):
    """Square floor panels, n x n per cell, with grout on the cell edges and
    a soft bevel; mottle gives each panel its own small shade shift."""
    rng = random.Random(seed)
    s = CELL / n
    body = []
    body.append('<rect x="0" y="0" width="48" height="48" fill="%s"/>' % grout)
    for i in range(n):
        for j in range(n):
            x, y = i * s, j * s
            tones = soft(material, 0.45)
            if mottle:
                t = rng.uniform(-mottle, mottle)
                tones = tuple(mix(c, "#ffffff" if t > 0 else "#000000", abs(t)) for c in tones)
            g = svg.lit(tones, *CELL_LIT)
            body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="1" fill="%s"/>'
                        % (f(x + 0.7), f(y + 0.7), f(s - 1.4), f(s - 1.4), g))
            # bevel: lit edges (low u, low v) pale, far edges darker
            body.append('<path d="M%s %sH%sM%s %sV%s" stroke="#ffffff" stroke-opacity="0.45" '
                        'stroke-width="0.9" fill="none"/>'
                        % (f(x + 1.4), f(y + 1.3), f(x + s - 1.6), f(x + 1.3), f(y + 1.4), f(y + s - 1.6)))
            body.append('<path d="M%s %sH%sM%s %sV%s" stroke="%s" stroke-opacity="0.35" '
                        'stroke-width="0.9" fill="none"/>'
                        % (f(x + 1.6), f(y + s - 1.3), f(x + s - 1.3), f(x + s - 1.3), f(y + 1.6),
                           f(y + s - 1.3), INK))
    cell_space(svg, "".join(body))


def bricks(svg, material, mortar, along_u=True, courses=4, per_course=2,
           band=None, seed=0, rounded=1.2, speckle=0):
    """Running-bond bricks; courses run along u (down-right on screen) or
    along v (down-left).  band=(a, b) keeps them to that strip across the
    courses (cell-space units), for a wall of bricks along one side."""
    rng = random.Random(seed)
    h = (band[1] - band[0]) / courses if band else CELL / courses
    start = band[0] if band else 0
    L = CELL / per_course
    body = []
    if not band:
        body.append('<rect x="0" y="0" width="48" height="48" fill="%s"/>' % mortar)
    else:
        body.append('<rect x="-0.5" y="%s" width="49" height="%s" fill="%s"/>'
                    % (f(start), f(band[1] - band[0]), mortar))
    for k in range(courses):
        y = start + k * h
        off = (k % 2) * L / 2
        for b in range(-1, per_course + 1):
            x = b * L + off
            if x >= CELL or x + L <= 0:
                continue
            # one generator per brick, keyed on its place in the repeat, so
            # a brick cut by the cell edge is the same brick on both sides
            rng = random.Random(seed * 1009 + (k % courses) * 31 + b % per_course)
            t = rng.uniform(-0.08, 0.08)
            tones = tuple(mix(c, "#ffffff" if t > 0 else "#000000", abs(t))
                          for c in soft(material, 0.55))
            bx, by, bw, bh = x + 0.6, y + 0.6, L - 1.2, h - 1.2
            body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
                        % (f(bx), f(by), f(bw), f(bh), f(rounded), svg.lit(tones, *CELL_LIT)))
            body.append('<path d="M%s %sH%s" stroke="#ffffff" stroke-opacity="0.35" '
                        'stroke-width="0.8" fill="none"/>' % (f(bx + 1), f(by + 0.9), f(bx + bw - 1)))
            body.append('<path d="M%s %sH%s" stroke="%s" stroke-opacity="0.25" '
                        'stroke-width="0.8" fill="none"/>' % (f(bx + 1), f(by + bh - 0.6), f(bx + bw - 0.8), INK))
            for _ in range(speckle):
                sx, sy = rng.uniform(bx + 1.5, bx + bw - 1.5), rng.uniform(by + 1.5, by + bh - 1.5)
                body.append('<circle cx="%s" cy="%s" r="0.5" fill="%s" opacity="0.5"/>'
                            % (f(sx), f(sy), lo(material) if rng.random() < 0.6 else hi(material)))
    markup = "".join(body)
    if not along_u:
        # swap the cell-space axes: courses now run along v
        markup = '<g transform="matrix(0 1 1 0 0 0)">%s</g>' % markup
    cell_space(svg, markup)


def planks(svg, material, across=0.0, along=0.0, n=6, seed=0):
    """Boards running along u (down-right), n across a cell; across / along
    shift the whole pattern, in boards, for an offset variant."""
    rng = random.Random(seed)
    w = CELL / n
    body = ['<rect x="0" y="0" width="48" height="48" fill="%s"/>' % lo(material)]
    for i in range(-1, n + 1):
        y = (i + across) * w
        # one generator per board, keyed on its place in the repeat, so the
        # board cut by the cell edge carries on unchanged next door
        rng = random.Random(seed * 1009 + i % n)
        j = ((i % n) * 17 + 7) % n / n * CELL + along * CELL / 2
        j %= CELL
        t = rng.uniform(-0.07, 0.07)
        tones = tuple(mix(c, "#ffffff" if t > 0 else "#000000", abs(t)) for c in soft(material, 0.6))
        for x0, x1 in ((j - CELL, j), (j, j + CELL)):
            body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="0.8" fill="%s"/>'
                        % (f(x0 + 0.5), f(y + 0.45), f(x1 - x0 - 1), f(w - 0.9), svg.lit(tones, 0, 0, 0.05, 1)))
            body.append('<path d="M%s %sH%s" stroke="#ffffff" stroke-opacity="0.3" stroke-width="0.7" '
                        'fill="none"/>' % (f(x0 + 1.2), f(y + 1.1), f(x1 - 1.2)))
        # grain: a couple of thin streaks per board, one knot now and then
        for g in range(2):
            gy = y + w * (0.35 + 0.3 * g) + rng.uniform(-0.4, 0.4)
            gx = rng.uniform(0, 48)
            ln = rng.uniform(10, 22)
            bend = rng.uniform(-0.8, 0.8)
            for sx in (gx, gx - 48):
                body.append('<path d="M%s %sq%s %s %s 0" stroke="%s" stroke-opacity="0.4" stroke-width="0.55" '
                            'fill="none"/>' % (f(sx), f(gy), f(ln / 2), f(bend), f(ln), lo(material)))
        if rng.random() < 0.45:
            kx = rng.uniform(6, 42)
            body.append('<ellipse cx="%s" cy="%s" rx="1.6" ry="0.9" fill="%s" opacity="0.75"/>'
                        % (f(kx), f(y + w / 2), lo(material)))
    cell_space(svg, '<g>%s</g>' % "".join(body))


# ---------------------------------------------------------------- organic

def blade(x, y, h, lean, w=0.9):
    """A tapered grass blade standing on (x, y)."""
    return "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f(x - w), f(y),
        f(x - w * 0.3 + lean * 0.4), f(y - h * 0.6), f(x + lean), f(y - h),
        f(x + w * 0.3 + lean * 0.4), f(y - h * 0.5), f(x + w), f(y))


def wobbly(rng, x, y, rx, ry, n=9, wob=0.16):
    """A closed, gently irregular blob round (x, y): puddles, not ellipses."""
    p = []
    for k in range(n):
        a = 2 * math.pi * k / n
        r = 1 + rng.uniform(-wob, wob)
        p.append((x + math.cos(a) * rx * r, y + math.sin(a) * ry * r))
    mids = [((p[k][0] + p[(k + 1) % n][0]) / 2, (p[k][1] + p[(k + 1) % n][1]) / 2) for k in range(n)]
    d = "M%s %s" % (f(mids[-1][0]), f(mids[-1][1]))
    for k in range(n):
        d += "Q%s %s %s %s" % (f(p[k][0]), f(p[k][1]), f(mids[k][0]), f(mids[k][1]))
    return d + "Z"


def grass_field(svg, seed, tufts=7, blades=34, darker=0.0):
    rng = random.Random(seed)
    g_hi, g_mid, g_lo = PALETTE["grass"]
    d_hi, d_mid, d_lo = PALETTE["grass_dark"]
    ground(svg, "grass", 0.07)
    marks = []
    # soft mottling that wraps across edges
    for u, v in wrap_scatter(rng, 9, spacing=12):
        x, y = to_screen(u, v)
        light = rng.random() < 0.5
        col = mix(g_mid, g_hi, 0.6) if light else mix(g_mid, g_lo, 0.6)
        marks.append(blob(svg, x, y, rng.uniform(10, 15), rng.uniform(5, 7), col, 0.4))
    # fine blades everywhere (they repeat exactly across edges)
    for u, v in wrap_scatter(rng, blades, spacing=5):
        x, y = to_screen(u, v)
        h = rng.uniform(2.2, 3.6)
        col = mix(g_hi, "#d8f5a0", rng.uniform(0, 0.35)) if rng.random() < 0.6 else mix(g_lo, d_mid, 0.4)
        marks.append('<path d="%s" fill="%s" opacity="0.85"/>'
                     % (blade(x, y, h, rng.uniform(-1.2, 1.2), 0.5), col))
    # tufts: kept inside the diamond, clear of the split between halves
    for x, y in scatter(rng, tufts, margin=0.2, split=5, spacing=18):
        marks.append(blob(svg, x, y + 0.3, 5.2, 2.1, d_lo, 0.7))
        count = rng.randint(4, 6)
        parts = []
        for b in range(count):
            t = (b + 0.5) / count - 0.5
            bx = x + t * 5.5
            h = rng.uniform(4.0, 6.5) * (1 - abs(t) * 0.7)
            col = g_hi if b % 2 else mix(g_hi, "#e2f7a8", 0.45)
            if b == 0:
                col = mix(g_mid, g_lo, 0.3)
            parts.append('<path d="%s" fill="%s"/>' % (blade(bx, y, h, t * 3.2 + rng.uniform(-0.5, 0.5), 0.8), col))
        marks.append("".join(parts))
    screen_space(svg, "".join(marks))


def tile_grass(seed=9):
    svg = new_tile()
    grass_field(svg, seed)
    return svg


def straw(rng, x, y, ln, a):
    """One curved stalk of straw centred on (x, y), flattened onto the floor."""
    dx, dy = math.cos(a) * ln / 2, math.sin(a) * ln / 4
    bend = rng.uniform(-0.4, 0.4)
    return "M%s %sQ%s %s %s %s" % (f(x - dx), f(y - dy), f(x - dy * bend), f(y + dx * bend * 0.5),
                                   f(x + dx), f(y + dy))


def tile_hay():
    """Hay strewn on grass: long, bold stalks with a dark edge, so they read
    as straw at 1x.  They all lie wholly inside the diamond, so unlike the
    grass under them they need no copies on the neighbouring cells."""
    svg = new_tile()
    grass_field(svg, 14, tufts=3, blades=20)
    rng = random.Random(1400)
    s_hi, s_mid, s_lo = PALETTE["straw"]
    edge = mix(PALETTE["hay"][2], PALETTE["grass_dark"][2], 0.5)
    marks = []
    drifts = scatter(rng, 3, margin=0.3, split=7, spacing=22)
    for x, y in drifts:
        marks.append(blob(svg, x + 0.6, y + 1.2, 10, 4, PALETTE["grass_dark"][2], 0.5))
        marks.append(blob(svg, x, y, 9, 3.6, s_mid, 0.7))
    stalks = []
    for x, y in drifts:
        base = rng.uniform(0, math.pi)
        for _ in range(7):
            stalks.append((x + rng.gauss(0, 3.6), y + rng.gauss(0, 1.6), rng.uniform(8, 12),
                           base + rng.uniform(-0.45, 0.45)))
    for x, y in scatter(rng, 24, margin=0.06, split=1.5, spacing=8):
        stalks.append((x, y, rng.uniform(8, 14), rng.uniform(0, math.pi)))
    shadows, bodies = [], []
    for x, y, ln, a in stalks:
        dx, dy = math.cos(a) * ln / 2, math.sin(a) * ln / 4
        if not (inside(x - dx, y - dy, 0.03) and inside(x + dx, y + dy, 0.03)):
            continue
        d = straw(rng, x, y, ln, a)
        col = rng.choice([s_hi, s_hi, mix(s_hi, "#fff6c8", 0.5), s_mid])
        shadows.append(d)
        bodies.append('<path d="%s" stroke="%s"/>' % (d, col))
    marks.append('<path d="%s" stroke="%s" stroke-width="2.3" stroke-opacity="0.8" fill="none" '
                 'stroke-linecap="round"/>' % ("".join(shadows), edge))
    marks.append('<g stroke-width="1.3" fill="none" stroke-linecap="round">%s</g>' % "".join(bodies))
    svg.add("".join(marks))
    return svg


def tile_water():
    svg = new_tile()
    ground(svg, "water", 0.15)
    rng = random.Random(15)
    w_hi, w_mid, w_lo = PALETTE["water"]
    marks = []
    for u, v in wrap_scatter(rng, 7, spacing=13):
        x, y = to_screen(u, v)
        marks.append(blob(svg, x, y, rng.uniform(11, 16), rng.uniform(4.5, 6.5),
                          w_lo if rng.random() < 0.5 else mix(w_mid, w_hi, 0.5), 0.45))
    for x, y in scatter(rng, 9, margin=0.12, split=0, spacing=13):
        ln = rng.uniform(6, 10)
        col = mix(w_hi, PALETTE["foam"][1], rng.uniform(0.1, 0.5))
        marks.append('<path d="M%s %sq%s %s %s 0" stroke="%s" stroke-opacity="%s" stroke-width="0.9" '
                     'stroke-linecap="round" fill="none"/>'
                     % (f(x - ln / 2), f(y), f(ln / 2), f(-1.6), f(ln), col, f(rng.uniform(0.45, 0.7))))
        if rng.random() < 0.5:
            l2 = ln * 0.55
            marks.append('<path d="M%s %sq%s %s %s 0" stroke="%s" stroke-opacity="0.35" stroke-width="0.7" '
                         'stroke-linecap="round" fill="none"/>'
                         % (f(x - l2 / 2 + 1.5), f(y + 2.2), f(l2 / 2), f(-1), f(l2), col))
    for x, y in scatter(rng, 4, margin=0.2, spacing=16):
        marks.append('<circle cx="%s" cy="%s" r="0.6" fill="#ffffff" opacity="0.55"/>' % (f(x), f(y)))
    screen_space(svg, "".join(marks))
    return svg


def tile_swamp():
    """Mud with a few puddles.  Swamp comes in big fields, so nothing here may
    line up into a grid: the mud is a spread of soft, irregular patches, and
    the puddles differ in size and sit at odd places, some of them straddling
    the cell's edges (every mark is repeated on the whole lattice, so it
    stays seamless)."""
    svg = new_tile()
    ground(svg, "swamp", 0.12)
    rng = random.Random(1919)
    s_hi, s_mid, s_lo = PALETTE["swamp"]
    wet = "#3f3a17"
    marks = []
    # irregular mud: lighter crusts and darker wet hollows of many sizes
    for u, v in wrap_scatter(rng, 16, spacing=8):
        x, y = to_screen(u, v)
        col = rng.choice([mix(s_mid, s_hi, 0.7), mix(s_mid, s_lo, 0.6), wet])
        op = 0.25 if col == wet else 0.35
        marks.append('<path d="%s" fill="%s" opacity="%s"/>'
                     % (wobbly(rng, x, y, rng.uniform(4, 11), rng.uniform(2, 4.5), 9, 0.3), col, f(op)))
    for u, v in wrap_scatter(rng, 8, spacing=12):
        x, y = to_screen(u, v)
        marks.append(blob(svg, x, y, rng.uniform(8, 14), rng.uniform(3.5, 6), s_lo, 0.35))
    for u, v in wrap_scatter(rng, 22, spacing=4):
        x, y = to_screen(u, v)
        marks.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.45"/>'
                     % (f(x), f(y), f(rng.uniform(0.4, 0.8)), rng.choice([s_hi, s_lo, wet])))
    # puddles of three sizes, in low contrast so the field stays calm
    pud = []
    for size, (u, v) in zip((5.0, 4.2, 3.2, 2.3), ((9, 29), (33, 9), (38, 37), (17, 6))):
        x, y = to_screen(u, v)
        rx = size + rng.uniform(-0.4, 0.4)
        ry = rx * rng.uniform(0.42, 0.52)
        pud.append((x, y))
        marks.append('<path d="%s" fill="%s" opacity="0.55" transform="translate(0.5 0.6)"/>'
                     % (wobbly(rng, x, y, rx + 1.1, ry + 0.8, 10, 0.2), mix(s_hi, s_mid, 0.5)))
        marks.append('<path d="%s" fill="%s" opacity="0.92"/>'
                     % (wobbly(rng, x, y, rx, ry, 10, 0.22),
                        svg.lit(("#3a4020", "#434a25", "#57613a"), 0, 0, 1, 1)))
        marks.append('<path d="M%s %sq%s %s %s %s" stroke="#d8e0a0" stroke-opacity="0.35" stroke-width="0.6" '
                      'fill="none" stroke-linecap="round"/>'
                      % (f(x - rx * 0.1), f(y + ry * 0.45), f(rx * 0.3), f(ry * 0.05), f(rx * 0.55), f(-ry * 0.35)))
    # a few tiny reeds of olive green, clear of the puddles
    for u, v in wrap_scatter(rng, 6, spacing=14):
        x, y = to_screen(u, v)
        if any(math.hypot(x - px, 2 * (y - py)) < 12 for px, py in pud):
            continue
        k = rng.randint(2, 3)
        for b in range(k):
            marks.append('<path d="%s" fill="%s" opacity="0.85"/>'
                         % (blade(x + (b - 1) * 1.5, y, rng.uniform(2.8, 4.4), (b - 1) * 1.0, 0.5),
                            mix(s_hi, "#a8b050", 0.5)))
    body = "".join(marks)
    out = []
    # the whole lattice round the cell, corners included, as marks may cross any edge
    for dx, dy in ((0, 0), (48, 24), (-48, 24), (48, -24), (-48, -24), (96, 0), (-96, 0), (0, 48), (0, -48)):
        out.append(body if (dx, dy) == (0, 0) else '<g transform="translate(%d %d)">%s</g>' % (dx, dy, body))
    svg.add("".join(out))
    return svg


# ---------------------------------------------------------------- special

def tile_black():
    svg = new_tile()
    svg.add('<rect x="0" y="0" width="96" height="48" fill="#000000"/>')
    return svg


def tile_door():
    """Two door leaves meeting in the middle: the game uses single halves in
    the bathroom's far wall, so each half reads as a door on its own."""
    svg = new_tile()
    ground(svg, "bath_wall", 0.3)
    edge = "#27438f"
    body = []
    # panel inset in each leaf, in cell space (left leaf u < v, right u > v)
    body.append('<path d="M7 11L7 41L37 41Z" fill="%s" opacity="0.35"/>' % PALETTE["bath_wall"][2])
    body.append('<path d="M11 7L41 7L41 37Z" fill="%s" opacity="0.35"/>' % PALETTE["bath_wall"][2])
    body.append('<path d="M8.5 14L8.5 39.5L34 39.5Z" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="0.8"/>')
    body.append('<path d="M14 8.5L39.5 8.5L39.5 34Z" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="0.8"/>')
    # dark door edge around the cell and along the meeting line
    body.append('<path d="M0 0H48V48H0Z" fill="none" stroke="%s" stroke-width="3.2"/>' % edge)
    body.append('<path d="M0 0L48 48" stroke="%s" stroke-width="2.4"/>' % edge)
    body.append('<path d="M1.2 1.2L46.8 46.8" stroke="#6d8fd6" stroke-width="0.6" stroke-opacity="0.8"/>')
    cell_space(svg, "".join(body), copies=1)
    # knobs, in screen space so they stay round
    for cx in (41.0, 55.0):
        svg.add('<ellipse cx="%s" cy="25.2" rx="2.6" ry="1.6" fill="#000" opacity="0.25"/>' % f(cx + 0.4))
        svg.add('<circle cx="%s" cy="24" r="2.3" fill="%s" stroke="%s" stroke-width="0.75"/>'
                % (f(cx), svg.glow("gold"), INK))
        svg.add('<circle cx="%s" cy="23.2" r="0.7" fill="#ffffff" opacity="0.85"/>' % f(cx - 0.7))
    return svg


def tile_mottled_blue():
    svg = new_tile()
    ground(svg, "floor_blue", 0.2)
    tone = (mix(hi("floor_blue"), hi("bath_floor"), 0.3), mix(mid("floor_blue"), mid("bath_floor"), 0.3),
            mix(lo("floor_blue"), lo("bath_floor"), 0.3))
    panels(svg, tone, lo("floor_blue"), n=4, mottle=0.09, seed=2)
    rng = random.Random(22)
    dots = []
    for u, v in wrap_scatter(rng, 40, spacing=3):
        x, y = to_screen(u, v)
        dots.append('<circle cx="%s" cy="%s" r="0.55" fill="%s" opacity="0.45"/>'
                    % (f(x), f(y), rng.choice(["#ffffff", lo("bath_floor"), mid("bath_floor")])))
    screen_space(svg, "".join(dots))
    return svg


def tile_roof():
    svg = new_tile()
    ground(svg, "roof_grey", 0.2)
    r_hi, r_mid, r_lo = PALETTE["roof_grey"]
    body = ['<rect x="0" y="0" width="48" height="48" fill="%s"/>' % mix(r_lo, INK, 0.25)]
    rng = random.Random(16)
    s = 12
    for i in range(4):
        for j in range(4):
            t = rng.uniform(-0.05, 0.05)
            tones = tuple(mix(c, "#ffffff" if t > 0 else "#000000", abs(t)) for c in soft("roof_grey", 0.5))
            x, y = i * s, j * s
            body.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                        % (f(x + 0.6), f(y + 0.6), f(s - 1.2), f(s - 1.2), svg.lit(tones, *CELL_LIT)))
            body.append('<path d="M%s %sH%sM%s %sV%s" stroke="%s" stroke-opacity="0.55" stroke-width="0.8" '
                        'fill="none"/>' % (f(x + 1), f(y + 1.1), f(x + s - 1), f(x + 1.1), f(y + 1),
                                           f(y + s - 1), r_hi))
    cell_space(svg, "".join(body))
    return svg


def tile_rainbow():
    """Stripes run along u (down-right), red on the upper-right edge of the
    cell through to violet on the lower-left one."""
    svg = new_tile()
    cols = [
        ("#ff7a6a", "#e0352a", "#b02a20"),
        ("#ffb25c", "#f28a1e", "#c46a10"),
        PALETTE["yellow"],
        PALETTE["green"],
        ("#7fd8ff", "#2f9fe6", "#1f6fae"),
        PALETTE["blue"],
        PALETTE["purple"],
    ]
    n = len(cols)
    s = CELL / n
    ground(svg, (INK, INK, INK), 0)
    body = []
    # each band overlaps the next a little, so no antialiased crack opens
    for k, c in enumerate(cols):
        body.append('<rect x="-1" y="%s" width="50" height="%s" fill="%s"/>'
                    % (f(k * s), f(s + (0.8 if k < n - 1 else 0)), svg.lit(soft(c, 0.55), 0, 0, 0, 1)))
    # a soft sheen line in each band and thin dark seams between bands
    for k in range(n):
        body.append('<path d="M-1 %sH49" stroke="#ffffff" stroke-opacity="0.28" stroke-width="0.9"/>'
                    % f(k * s + s * 0.32))
        body.append('<path d="M-1 %sH49" stroke="%s" stroke-opacity="0.22" stroke-width="0.5"/>'
                    % (f(k * s), INK))
    cell_space(svg, "".join(body))
    return svg


def tile_ice(seam=False, cool=False):
    svg = new_tile()
    mat = PALETTE["ice"]
    if cool:
        mat = (mix(mat[0], "#dbe8f4", 0.6), mix(mat[1], "#c9d9e8", 0.7), mix(mat[2], "#aec3d6", 0.7))
    ground(svg, mat, 0.15)
    rng = random.Random(22 + seam + 2 * cool)
    frost = []
    for u, v in wrap_scatter(rng, 8, spacing=14):
        x, y = to_screen(u, v)
        frost.append(blob(svg, x, y, rng.uniform(10, 15), rng.uniform(4.5, 6.5), "#ffffff", 0.45))
    for u, v in wrap_scatter(rng, 12, spacing=7):
        x, y = to_screen(u, v)
        frost.append('<path d="M%s %sl1.4 0.7" stroke="%s" stroke-opacity="0.35" stroke-width="0.5"/>'
                     % (f(x), f(y), PALETTE["ice"][2] if not cool else "#8fa6bb"))
    screen_space(svg, "".join(frost))
    if seam:
        # a faint join between the fridge's panels: over a whole room a dark
        # seam turns into stripes, so keep it a soft light line
        line = mix(PALETTE["ice_seam"][0], mat[1], 0.35 if not cool else 0.15)
        body = ('<path d="M-1 23.6H49" stroke="%s" stroke-width="0.7" stroke-opacity="0.75"/>'
                '<path d="M-1 24.4H49" stroke="#ffffff" stroke-width="0.6" stroke-opacity="0.8"/>'
                % line)
        cell_space(svg, body)
    return svg


# ---------------------------------------------------------------- table

def build():
    t = {}
    t[0] = tile_black()

    t[1] = tile_door()
    t[2] = tile_mottled_blue()

    s = new_tile()
    ground(s, "bath_floor")
    panels(s, "bath_floor", mix(lo("bath_floor"), INK, 0.35), n=2, seed=3)
    t[3] = s

    for code, along_u in ((4, True), (5, False)):
        s = new_tile()
        ground(s, "bath_wall", 0.3)
        # pale plaster with a faint tile joint, and a band of blue brick
        # courses along the wall's upper side
        body = ('<path d="M-1 36H49M-1 24H49" stroke="%s" stroke-opacity="0.35" stroke-width="0.6"/>'
                % lo("bath_wall"))
        body = body if along_u else '<g transform="matrix(0 1 1 0 0 0)">%s</g>' % body
        cell_space(s, body)
        bricks(s, "bath_brick", mix(lo("bath_wall"), lo("bath_brick"), 0.35), along_u=along_u,
               courses=2, per_course=2, band=(0, 17), seed=code)
        edge = '<path d="M-1 17.2H49" stroke="%s" stroke-width="1" stroke-opacity="0.6"/>' % lo("bath_brick")
        edge += '<path d="M-1 18.3H49" stroke="#ffffff" stroke-width="0.8" stroke-opacity="0.7"/>'
        cell_space(s, edge if along_u else '<g transform="matrix(0 1 1 0 0 0)">%s</g>' % edge)
        t[code] = s

    for code, along_u in ((6, False), (7, True)):
        s = new_tile()
        ground(s, "mortar")
        bricks(s, "brick_grey", mix(lo("mortar"), lo("brick_grey"), 0.5), along_u=along_u,
               courses=4, per_course=2, seed=code, speckle=2)
        t[code] = s

    s = new_tile()
    ground(s, "floor_blue")
    panels(s, "floor_blue", mix(lo("floor_blue"), lo("bath_floor"), 0.5), n=2, seed=8)
    t[8] = s

    t[9] = tile_grass()

    s = new_tile()
    ground(s, "floor_grey")
    panels(s, "floor_grey", mix(lo("floor_grey"), INK, 0.3), n=2, seed=10)
    t[10] = s

    s = new_tile()
    ground(s, "road")
    bricks(s, "road", mix(lo("road"), "#8a6a14", 0.5), along_u=True, courses=6, per_course=3,
           seed=11, rounded=1.8, speckle=2)
    t[11] = s

    for code, along_u in ((12, False), (13, True)):
        s = new_tile()
        ground(s, "mortar")
        bricks(s, "brick_red", mix(lo("mortar"), lo("brick_red"), 0.4), along_u=along_u,
               courses=4, per_course=2, seed=code, speckle=2)
        t[code] = s

    t[14] = tile_hay()
    t[15] = tile_water()
    t[16] = tile_roof()
    t[17] = tile_rainbow()

    s = new_tile()
    ground(s, "wood_yellow")
    planks(s, "wood_yellow", seed=18)
    t[18] = s

    t[19] = tile_swamp()

    s = new_tile()
    ground(s, "wood_olive")
    planks(s, "wood_olive", seed=20)
    t[20] = s
    s = new_tile()
    ground(s, "wood_olive")
    planks(s, "wood_olive", across=0.5, along=1, seed=20)
    t[21] = s

    t[22] = tile_ice()
    t[23] = tile_ice(seam=True)
    t[24] = tile_ice(seam=True, cool=True)
    return t


def main():
    for code, svg in sorted(build().items()):
        svg.save(os.path.join("tiles", "tile_%02d.svg" % code))


if __name__ == "__main__":
    main()
