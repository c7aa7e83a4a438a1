"""One palette and one hand for every picture of the game.

Every generator under tools/art imports this module, so that tiles, props,
items, pointers and the title lettering share colours, outline weight and
lighting.  Light always falls from the upper left: gradients run from the
"hi" shade at the top-left to the "lo" shade at the bottom-right.

Run a generator with `python3 tools/art/<name>.py`; it writes its SVG files
under assets/.  The SVG files are committed; the game never runs Python.
"""

import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# Outline: one colour and one weight for every shape that has an outline.
INK = "#1d1a2b"
STROKE = 1.5          # px, at the picture's own size (props, items, pointers)
STROKE_FINE = 0.75    # px, for inner detail lines (brick joints, seams, folds)

# Each material: (hi, mid, lo) - lit, base and shaded tone.
PALETTE = {
    "black":      ("#000000", "#000000", "#000000"),
    "grass":      ("#7cc45a", "#55a23c", "#3b7a2a"),
    "grass_dark": ("#3b7a2a", "#2f6322", "#244d1a"),
    "hay":        ("#f3dc78", "#dcb94a", "#b28f2c"),
    "water":      ("#3d6fd1", "#23479e", "#172f6e"),
    "foam":       ("#cfe6ff", "#a9cdf5", "#7fa8de"),
    "sand":       ("#f0dca0", "#d9bf7a", "#b79c58"),
    "road":       ("#ffe36a", "#f0c53a", "#c99a22"),
    "swamp":      ("#8a7f3c", "#6b6128", "#4d451b"),
    "bath_floor": ("#9cc4ff", "#5f93e6", "#3e6cbd"),
    "bath_wall":  ("#e4efff", "#c7dcff", "#a5c1ef"),
    "bath_brick": ("#6f97e6", "#4a72c4", "#33559b"),
    "floor_grey": ("#c8c8cc", "#a4a4aa", "#808087"),
    "floor_blue": ("#d5e8ff", "#b3d3ff", "#8db7ef"),
    "brick_grey": ("#a9a9ae", "#88888f", "#66666d"),
    "brick_red":  ("#d0614a", "#b0432f", "#82301f"),
    "mortar":     ("#d9d4c8", "#bdb8ab", "#9c978a"),
    "roof_grey":  ("#9a9ca3", "#7d7f87", "#5f6169"),
    "wood_yellow": ("#f1cf6b", "#d6ad45", "#a8832c"),
    "wood_olive": ("#9b9a4a", "#7b7a34", "#5a5924"),
    "ice":        ("#ffffff", "#eef6fb", "#d6e4ee"),
    "ice_seam":   ("#b8c4cc", "#9aa7b0", "#7d8992"),
    "porcelain":  ("#ffffff", "#eaeef3", "#c3ccd8"),
    "metal":      ("#e8edf2", "#b9c2cc", "#7f8a96"),
    "tin":        ("#dfe6ec", "#aab6c1", "#6f7c89"),
    "glass":      ("#e9fbff", "#bfeaf6", "#86c4d6"),
    "straw":      ("#f6de86", "#e0bd52", "#b08b2f"),
    "cloth_blue": ("#6f8fd8", "#4d6cb8", "#344c8a"),
    "denim":      ("#6d86b8", "#4f6798", "#384b72"),
    "skin":       ("#ffd9b8", "#f0b98e", "#c98d63"),
    "skin_green": ("#a6e08a", "#7cc060", "#559040"),
    "frog":       ("#8ee06b", "#56b83c", "#367d26"),
    "frog_belly": ("#f1f7b0", "#d7e28a", "#b3bd62"),
    "gold":       ("#fff3a6", "#f2c933", "#b8891a"),
    "silver":     ("#f4f6f8", "#c9ced4", "#8f969e"),
    "wood_brown": ("#c08a55", "#9a6a3c", "#6e4a28"),
    "red":        ("#ff6a5c", "#e0352a", "#a3201a"),
    "yellow":     ("#fff07a", "#f3d21e", "#c4a10e"),
    "green":      ("#7be36a", "#33b54a", "#22803a"),
    "cyan":       ("#8ff3ff", "#2fd3e6", "#1a98a8"),
    "blue":       ("#7e9dff", "#3a5ee8", "#2540a8"),
    "magenta":    ("#ff8ff0", "#e03cc8", "#a02290"),
    "purple":     ("#c08cff", "#8a4fe0", "#5d2fa6"),
    "white":      ("#ffffff", "#f0f0f0", "#cfcfd6"),
    "banana":     ("#fff39a", "#f7d93a", "#c9a51c"),
    "heart":      ("#ff7a8a", "#e0283f", "#9c1428"),
    "plastic_grey": ("#b8bcc4", "#8d929c", "#63686f"),
    "monkey":     ("#b07a4c", "#8a5a32", "#5f3c1f"),
    "monkey_face": ("#f2cfa0", "#dcae78", "#b38654"),
    "creature":   ("#9ff6ff", "#2fd3e6", "#1a98a8"),
    "ui_blue":    ("#c0c0ff", "#8080ff", "#4040c0"),
    "copper":     ("#f6b07a", "#d0763c", "#8c4420"),
}

# Title lettering: light blue-violet on black.
LETTER = ("#e6e0ff", "#b3a8ff", "#7a6ee0")

# Talk-box colours the game uses (for icons that echo them).
UI_LIGHT_BLUE = "#c0c0ff"


def hi(name):
    return PALETTE[name][0]


def mid(name):
    return PALETTE[name][1]


def lo(name):
    return PALETTE[name][2]


class Svg:
    """A tiny SVG writer: shapes are appended as raw elements, gradients are
    named and deduplicated so a picture stays small."""

    def __init__(self, width, height, view=None):
        self.width = width
        self.height = height
        self.view = view or (0, 0, width, height)
        self.defs = []
        self.body = []
        self._ids = {}

    def lit(self, material, x1=0, y1=0, x2=1, y2=1):
        """A linear gradient lit from the upper left (object bounding box
        units); returns a fill value."""
        key = ("lin", material, x1, y1, x2, y2)
        if key not in self._ids:
            gid = "g%d" % len(self._ids)
            self._ids[key] = gid
            h, m, l = PALETTE[material] if isinstance(material, str) else material
            self.defs.append(
                '<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient>'
                % (gid, x1, y1, x2, y2, h, m, l))
        return "url(#%s)" % self._ids[key]

    def glow(self, material, cx=0.35, cy=0.3, r=0.8):
        """A radial gradient with its highlight up and to the left, for round
        bodies; returns a fill value."""
        key = ("rad", material, cx, cy, r)
        if key not in self._ids:
            gid = "g%d" % len(self._ids)
            self._ids[key] = gid
            h, m, l = PALETTE[material] if isinstance(material, str) else material
            self.defs.append(
                '<radialGradient id="%s" cx="%g" cy="%g" r="%g">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.6" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></radialGradient>'
                % (gid, cx, cy, r, h, m, l))
        return "url(#%s)" % self._ids[key]

    def add(self, element):
        self.body.append(element)

    def define(self, element):
        self.defs.append(element)

    def text(self):
        vx, vy, vw, vh = self.view
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" '
               'viewBox="%g %g %g %g">' % (self.width, self.height, vx, vy, vw, vh)]
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out.extend(self.body)
        out.append("</svg>\n")
        return "\n".join(out)

    def save(self, relpath):
        path = os.path.join(ASSETS, relpath)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
        return path


def outlined(fill, extra=""):
    """Attributes for a filled shape with the house outline."""
    return 'fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" %s' % (
        fill, INK, STROKE, extra)


# Where a prop stands: its own floor cell is the diamond in the lower half of
# its 96 x 96 box.  The object stands on the diamond's centre.
PROP_SIZE = 96
PROP_CELL = [(48, 48), (96, 72), (48, 96), (0, 72)]
PROP_FOOT = (48, 72)


def ground_shadow(svg, cx=48, cy=74, rx=26, ry=9, opacity=0.35):
    """A soft contact shadow on the floor, shared by every standing prop."""
    svg.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#000" opacity="%g"/>'
            % (cx, cy, rx, ry, opacity))
