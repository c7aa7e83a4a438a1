#!/usr/bin/python3
"""Quick look at SVG pictures through Qt's own SVG renderer (the one the game
uses), at 1x and 2x on black, labelled with their file names.

    /usr/bin/python3 tools/art/preview.py OUT.png FILE.svg [FILE.svg ...]
    /usr/bin/python3 tools/art/preview.py --floor OUT.png CODE,CODE,...

--floor lays tile codes out as a small isometric patch (each listed code as a
3 x 3 block of cells, halves cut to their triangles as the game does), to
check that neighbouring tiles join without seams.

Needs Debian's python3-pyqt6 and python3-pyqt6.qtsvg (a developer tool only).
"""

import os
import sys

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

from PyQt6.QtCore import QPointF, QRectF, Qt  # noqa: E402
from PyQt6.QtGui import (QColor, QFont, QGuiApplication, QImage, QPainter,  # noqa: E402
                         QPainterPath, QPolygonF)
from PyQt6.QtSvg import QSvgRenderer  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def render(path, scale):
    r = QSvgRenderer(path)
    if not r.isValid():
        raise SystemExit("not a valid SVG for Qt: " + path)
    size = r.defaultSize()
    img = QImage(size.width() * scale, size.height() * scale, QImage.Format.Format_ARGB32_Premultiplied)
    img.fill(0)
    p = QPainter(img)
    p.setRenderHint(QPainter.RenderHint.Antialiasing)
    r.render(p, QRectF(0, 0, img.width(), img.height()))
    p.end()
    return img


def half(img, right):
    """Cut one half of a 96 x 48 tile to its triangle, as the game does."""
    s = img.height()
    out = QImage(s, s, QImage.Format.Format_ARGB32_Premultiplied)
    out.fill(0)
    for y in range(s):
        for x in range(s):
            cx, cy = x + 0.5, y + 0.5
            if right:
                inside = (s - cx) >= 2 * abs(cy - s / 2)
                src = img.pixel(s + x, y)
            else:
                inside = cx >= 2 * abs(cy - s / 2)
                src = img.pixel(x, y)
            if inside:
                out.setPixel(x, y, src)
    return out


def sheet(out, files):
    cells = []
    for f in files:
        cells.append((os.path.basename(f), render(f, 1), render(f, 2)))
    colw = max(max(a.width() + b.width() for _, a, b in cells) + 24, 160)
    rowh = max(b.height() for _, _, b in cells) + 28
    cols = max(1, min(len(cells), 1600 // colw))
    rows = (len(cells) + cols - 1) // cols
    img = QImage(cols * colw, rows * rowh, QImage.Format.Format_RGB32)
    img.fill(QColor("black"))
    p = QPainter(img)
    p.setPen(QColor("#c0c0ff"))
    p.setFont(QFont("DejaVu Sans", 8))
    for n, (name, a, b) in enumerate(cells):
        x, y = (n % cols) * colw + 8, (n // cols) * rowh + 6
        p.drawText(x, y + 10, name)
        p.drawImage(x, y + 16, a)
        p.drawImage(x + a.width() + 8, y + 16, b)
    p.end()
    img.save(out)


def floor(out, codes):
    scale = 2
    halves = {}
    for c in codes:
        img = render(os.path.join(ASSETS, "tiles", "tile_%02d.svg" % c), scale)
        halves[c] = (half(img, False), half(img, True))
    n = 3 * len(codes)
    w, h = 48 * scale, 24 * scale
    img = QImage((n + 2) * 2 * w, (n + 2) * 2 * h, QImage.Format.Format_RGB32)
    img.fill(QColor("black"))
    p = QPainter(img)
    x0, y0 = (n + 1) * w, h
    for r in range(n):
        for c in range(n):
            code = codes[(c // 3) % len(codes)] if r < 3 else codes[(r // 3) % len(codes)]
            left = x0 + w * (r - c)
            top = y0 + h * (r + c)
            p.drawImage(left, top, halves[code][0])
            p.drawImage(left + w, top, halves[code][1])
    p.end()
    img.save(out)


def main():
    app = QGuiApplication(sys.argv)  # noqa: F841
    args = sys.argv[1:]
    if args and args[0] == "--floor":
        floor(args[1], [int(c) for c in args[2].split(",")])
    elif len(args) >= 2:
        sheet(args[0], args[1:])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
