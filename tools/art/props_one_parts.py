"""Drawing helpers for props_one.py: isometric projection, boxes, floor-plane
ellipses and a little polygon cutter for props that span two cells.

Ground coordinates (a, b, h) are in screen pixels: a runs down-right along the
floor's diagonal, b runs down-left, h straight up.  The cell centre (48, 72)
of a prop box is a = b = h = 0 and the cell spans a, b in [-24, 24].
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from style import INK, PALETTE, STROKE  # noqa: E402


def P(a, b, h=0.0, ox=48.0, oy=72.0):
    return (ox + a - b, oy + (a + b) / 2.0 - h)


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def stroke_attrs(width=STROKE, color=INK):
    return ('stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"'
            % (color, width))


def polygon(svg, points, fill, stroke=True, width=STROKE, extra=""):
    s = stroke_attrs(width) if stroke else ""
    svg.add('<polygon points="%s" fill="%s" %s %s/>' % (pts(points), fill, s, extra))


def polyline(svg, points, color=INK, width=STROKE, extra=""):
    attrs = stroke_attrs(width, color)
    if "stroke-linecap" in extra:
        attrs = attrs.replace(' stroke-linecap="round"', "")
    svg.add('<polyline points="%s" fill="none" %s %s/>' % (pts(points), attrs, extra))


def path(svg, d, fill="none", stroke=True, width=STROKE, color=INK, extra=""):
    s = stroke_attrs(width, color) if stroke else ""
    svg.add('<path d="%s" fill="%s" %s %s/>' % (d, fill, s, extra))


def ellipse(svg, cx, cy, rx, ry, fill, stroke=True, width=STROKE, angle=0.0, extra=""):
    s = stroke_attrs(width) if stroke else ""
    rot = ' transform="rotate(%s %s %s)"' % (fmt(angle), fmt(cx), fmt(cy)) if angle else ""
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s%s %s/>'
            % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), fill, s, rot, extra))


def circle(svg, cx, cy, r, fill, stroke=True, width=STROKE, extra=""):
    ellipse(svg, cx, cy, r, r, fill, stroke, width, 0, extra)


# --- colours -------------------------------------------------------------

def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(c1, c2, t):
    a, b = _rgb(c1), _rgb(c2)
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def faces(mat):
    """Fills for an isometric box's top, left (facing down-left) and right
    (facing down-right) faces: the top catches the light, the right face is in
    shade."""
    h, m, l = PALETTE[mat] if isinstance(mat, str) else mat
    top = (h, mix(h, m, 0.4), m)
    left = (mix(h, m, 0.5), m, mix(m, l, 0.5))
    right = (l, l, mix(l, INK, 0.25))
    return top, left, right


# --- isometric solids ----------------------------------------------------

def iso_box(svg, a0, a1, b0, b1, h0, h1, mat, ox=48, oy=72, stroke=True, width=STROKE):
    top, left, right = faces(mat)
    Q = lambda a, b, h: P(a, b, h, ox, oy)  # noqa: E731
    polygon(svg, [Q(a0, b1, h0), Q(a1, b1, h0), Q(a1, b1, h1), Q(a0, b1, h1)],
            svg.lit(left), stroke, width)
    polygon(svg, [Q(a1, b0, h0), Q(a1, b1, h0), Q(a1, b1, h1), Q(a1, b0, h1)],
            svg.lit(right), stroke, width)
    polygon(svg, [Q(a0, b0, h1), Q(a1, b0, h1), Q(a1, b1, h1), Q(a0, b1, h1)],
            svg.lit(top), stroke, width)


def ellipse_params(ra, rb):
    """Screen ellipse (rx, ry, angle in degrees) of a floor ellipse with
    half-axes ra along a and rb along b."""
    p = ra * ra + rb * rb
    q = (ra * ra - rb * rb) / 2.0
    r = p / 4.0
    mean = (p + r) / 2.0
    dev = math.sqrt(((p - r) / 2.0) ** 2 + q * q)
    ang = 0.5 * math.atan2(2 * q, p - r)
    return math.sqrt(mean + dev), math.sqrt(max(mean - dev, 0.0)), math.degrees(ang)


def iso_ellipse(svg, a, b, h, ra, rb, fill, stroke=True, width=STROKE, ox=48, oy=72, extra=""):
    cx, cy = P(a, b, h, ox, oy)
    rx, ry, ang = ellipse_params(ra, rb)
    ellipse(svg, cx, cy, rx, ry, fill, stroke, width, ang, extra)


def ring_pts(a, b, h, ra, rb, n=48, ox=48, oy=72, t0=0.0, t1=2 * math.pi):
    out = []
    for i in range(n + (0 if t1 - t0 >= 2 * math.pi - 1e-9 else 1)):
        t = t0 + (t1 - t0) * i / n
        out.append(P(a + ra * math.cos(t), b + rb * math.sin(t), h, ox, oy))
    return out


def hull(points):
    p = sorted(set((round(x, 3), round(y, 3)) for x, y in points))
    if len(p) < 3:
        return p

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for q in p:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], q) <= 0:
            lower.pop()
        lower.append(q)
    for q in reversed(p):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], q) <= 0:
            upper.pop()
        upper.append(q)
    return lower[:-1] + upper[:-1]


def bezier(p0, p1, p2, p3, n=12):
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


# --- mirroring hand-drawn paths -------------------------------------------

def mirror_d(d, axis=48.0):
    """Mirror an absolute path (M, L, C, Q, S, T, Z only) about x = axis, so a
    facing variant keeps its gradients lit from the upper left."""
    out = []
    tokens = d.replace(",", " ").split()
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if t.isalpha():
            out.append(t)
            i += 1
            continue
        x, y = float(tokens[i]), float(tokens[i + 1])
        out.append("%s,%s" % (fmt(2 * axis - x), fmt(y)))
        i += 2
    return " ".join(out)


# --- cutting a picture that spans two props -----------------------------

def clip_half(poly, x_cut, keep_right):
    """Sutherland-Hodgman against the vertical line x = x_cut."""
    def inside(p):
        return p[0] >= x_cut if keep_right else p[0] < x_cut

    def meet(p, q):
        t = (x_cut - p[0]) / (q[0] - p[0])
        return (x_cut, p[1] + t * (q[1] - p[1]))
    out = []
    n = len(poly)
    for i in range(n):
        cur, prev = poly[i], poly[i - 1]
        if inside(cur):
            if not inside(prev):
                out.append(meet(prev, cur))
            out.append(cur)
        elif inside(prev):
            out.append(meet(prev, cur))
    return out


def clip_line(line, x_cut, keep_right):
    """Cut an open polyline; returns the pieces on the kept side."""
    def inside(p):
        return p[0] >= x_cut if keep_right else p[0] < x_cut
    pieces, cur = [], []
    for i, p in enumerate(line):
        if i and inside(p) != inside(line[i - 1]):
            q = line[i - 1]
            t = (x_cut - q[0]) / (p[0] - q[0])
            m = (x_cut, q[1] + t * (p[1] - q[1]))
            cur.append(m)
            if not inside(p):
                pieces.append(cur)
                cur = []
            else:
                cur = [m]
        if inside(p):
            cur.append(p)
    if cur:
        pieces.append(cur)
    return [c for c in pieces if len(c) >= 2]


def user_gradient(svg, mat, x1, y1, x2, y2, radial=False, cx=0.35, cy=0.3, r=0.8):
    """A gradient in picture coordinates, so a shape keeps its shading when
    it is cut in two."""
    key = ("user", str(mat), round(x1, 2), round(y1, 2), round(x2, 2), round(y2, 2), radial)
    if key not in svg._ids:
        gid = "g%d" % len(svg._ids)
        svg._ids[key] = gid
        h, m, l = PALETTE[mat] if isinstance(mat, str) else mat
        stops = ('<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
                 '<stop offset="1" stop-color="%s"/>' % (h, m, l))
        if radial:
            w, hh = x2 - x1, y2 - y1
            svg.define('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" '
                       'r="%s">%s</radialGradient>'
                       % (gid, fmt(x1 + cx * w), fmt(y1 + cy * hh), fmt(r * max(w, hh)), stops))
        else:
            svg.define('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                       'x2="%s" y2="%s">%s</linearGradient>'
                       % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), stops))
    return "url(#%s)" % svg._ids[key]


def _ccw(poly):
    area = sum(poly[i - 1][0] * poly[i][1] - poly[i][0] * poly[i - 1][1] for i in range(len(poly)))
    return poly if area > 0 else poly[::-1]


def stroke_cut(svg, line, width, color, x_cut, keep_right, extra=""):
    """A stroke that meets the cut, drawn as filled pieces cut exactly at the
    line, so the two halves' strokes neither overlap nor leave a notch."""
    r = width / 2.0
    shapes = []
    for i in range(1, len(line)):
        (x0, y0), (x1, y1) = line[i - 1], line[i]
        ln = math.hypot(x1 - x0, y1 - y0)
        if ln < 1e-6:
            continue
        nx, ny = -(y1 - y0) / ln * r, (x1 - x0) / ln * r
        shapes.append([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
    for x, y in line:
        shapes.append([(x + r * math.cos(t * math.pi / 6), y + r * math.sin(t * math.pi / 6))
                       for t in range(12)])
    d = []
    for sh in shapes:
        c = clip_half(sh, x_cut, keep_right)
        if len(c) >= 3:
            c = _ccw(c)
            d.append("M " + " L ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in c) + " Z")
    if d:
        svg.add('<path d="%s" fill="%s" %s/>' % (" ".join(d), color, extra))


class Scene:
    """A picture kept as plain polygons and polylines, so it can be cut along
    a vertical line and shared by two neighbouring props without a seam."""

    def __init__(self):
        self.items = []

    def poly(self, points, mat=None, color=None, stroke=True, width=STROKE, opacity=1.0,
             radial=False):
        if isinstance(mat, str) and mat.startswith("#"):
            mat, color = None, mat
        self.items.append(("poly", list(points), mat, color, stroke, width, opacity, radial))

    def line(self, points, color=INK, width=STROKE, opacity=1.0):
        self.items.append(("line", list(points), None, color, True, width, opacity, False))

    def render(self, svg, dx, dy, x_cut, keep_right):
        for kind, points, mat, color, stroke, width, opacity, radial in self.items:
            moved = [(x + dx, y + dy) for x, y in points]
            cut = x_cut + dx
            op = ' opacity="%g"' % opacity if opacity < 1 else ""
            def inside(p):
                return p[0] >= cut if keep_right else p[0] < cut
            if kind == "line":
                if all(inside(p) for p in moved):
                    polyline(svg, moved, color, width, op)
                    continue
                stroke_cut(svg, moved, width, color, cut, keep_right, op)
                continue
            part = clip_half(moved, cut, keep_right)
            if len(part) < 3:
                continue
            if mat is not None:
                xs = [p[0] for p in moved]
                ys = [p[1] for p in moved]
                fill = user_gradient(svg, mat, min(xs), min(ys), max(xs), max(ys), radial)
            else:
                fill = color
            whole = all(inside(p) for p in moved)
            polygon(svg, part, fill, stroke and whole, width, op)
            if stroke and not whole:
                # start the outline outside the kept side, so the only loose
                # ends sit on the cut, and end them square there
                stroke_cut(svg, moved + [moved[0]], width, INK, cut, keep_right, op)


class Pen:
    """Draws hand-made shapes written for a figure standing on (48, 72),
    optionally mirrored, moved and scaled; gradients stay lit from the upper
    left because the coordinates move, not the picture."""

    def __init__(self, svg, mirror=False, ox=48.0, oy=72.0, s=1.0, width=STROKE):
        self.svg, self.mirror, self.ox, self.oy, self.s, self.width = svg, mirror, ox, oy, s, width

    def xy(self, x, y):
        dx = (x - 48.0) * self.s
        return (self.ox - dx if self.mirror else self.ox + dx, self.oy + (y - 72.0) * self.s)

    def d(self, d):
        out = []
        tokens = d.replace(",", " ").split()
        i = 0
        while i < len(tokens):
            t = tokens[i]
            if t.isalpha():
                out.append(t)
                i += 1
                continue
            x, y = self.xy(float(tokens[i]), float(tokens[i + 1]))
            out.append("%s,%s" % (fmt(x), fmt(y)))
            i += 2
        return " ".join(out)

    def path(self, d, fill="none", stroke=True, width=None, color=INK, extra=""):
        path(self.svg, self.d(d), fill, stroke, width or self.width, color, extra)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, angle=0.0, width=None, extra=""):
        x, y = self.xy(cx, cy)
        ellipse(self.svg, x, y, rx * self.s, ry * self.s, fill, stroke, width or self.width,
                -angle if self.mirror else angle, extra)

    def circle(self, cx, cy, r, fill, stroke=True, width=None, extra=""):
        self.ellipse(cx, cy, r, r, fill, stroke, 0, width, extra)

    def limb(self, points, fill, thick):
        """A round-ended limb: an ink stroke with a narrower fill stroke on
        top, which reads as an outlined tube."""
        p = [self.xy(x, y) for x, y in points]
        polyline(self.svg, p, INK, thick * self.s + 2 * self.width)
        polyline(self.svg, p, fill, thick * self.s)
