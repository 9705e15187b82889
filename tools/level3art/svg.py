"""Small helpers for writing the workshop's SVG art: one palette, one outline, soft gradients."""
import math

INK = "#241226"  # the one outline colour
P = {
    "plum0": "#2b1730", "plum1": "#43243f", "plum2": "#5c3152", "plum3": "#7a4468", "plum4": "#9c6283",
    "cop0": "#6e3417", "cop1": "#9a5024", "cop2": "#c8763a", "cop3": "#e7a15e", "cop4": "#f7cf94",
    "wood0": "#3c2216", "wood1": "#5a3420", "wood2": "#7a4a2a", "wood3": "#a0683c",
    "lamp": "#ffd88a", "lamp2": "#ffb347", "cream": "#fff1d6", "cream2": "#ead3ad",
    "steel0": "#3b3846", "steel1": "#5d5a6b", "steel2": "#8d8a9c", "steel3": "#c5c2d0",
    "glass": "#3d4a5a", "screen": "#123b3c", "screen2": "#1f6b63", "glow": "#9ff0d8",
    "sky0": "#f7a35c", "sky1": "#d0607a", "sky2": "#6b3a78", "green": "#8fd694",
}


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.ids = set()

    def grad(self, c1, c2, x2=0.0, y2=1.0, radial=False, opacity2=1.0):
        gid = "g%s%s%d%d%d" % (c1[1:], c2[1:], int(x2 * 10), int(y2 * 10), int(opacity2 * 10))
        gid += "r" if radial else ""
        if gid not in self.ids:
            self.ids.add(gid)
            if radial:
                self.defs.append(
                    f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{c1}"/>'
                    f'<stop offset="1" stop-color="{c2}" stop-opacity="{opacity2}"/></radialGradient>')
            else:
                self.defs.append(
                    f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{c1}"/>'
                    f'<stop offset="1" stop-color="{c2}" stop-opacity="{opacity2}"/></linearGradient>')
        return f"url(#{gid})"

    def add(self, s):
        self.body.append(s)

    def rect(self, x, y, w, h, fill, rx=0, stroke=INK, sw=4, opacity=1.0):
        st = f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else 'stroke="none"'
        self.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" fill="{fill}" {st} opacity="{opacity}"/>')

    def circle(self, cx, cy, r, fill, stroke=INK, sw=4, opacity=1.0):
        st = f'stroke="{stroke}" stroke-width="{sw}"' if stroke else 'stroke="none"'
        self.add(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" {st} opacity="{opacity}"/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=4, opacity=1.0):
        st = f'stroke="{stroke}" stroke-width="{sw}"' if stroke else 'stroke="none"'
        self.add(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" {st} opacity="{opacity}"/>')

    def path(self, d, fill="none", stroke=INK, sw=4, opacity=1.0, cap="round", extra=""):
        st = f'stroke="{stroke}" stroke-width="{sw}" stroke-linecap="{cap}" stroke-linejoin="round"' if stroke else 'stroke="none"'
        self.add(f'<path d="{d}" fill="{fill}" {st} opacity="{opacity}" {extra}/>')

    def poly(self, pts, fill, stroke=INK, sw=4, opacity=1.0):
        d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
        self.path(d, fill, stroke, sw, opacity)

    def group(self, transform, inner, opacity=1.0):
        self.add(f'<g transform="{transform}" opacity="{opacity}">' if opacity < 1 else f'<g transform="{transform}">')
        inner()
        self.add('</g>')

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n<defs>{"".join(self.defs)}</defs>\n' + "\n".join(self.body) + "\n</svg>\n")


# ---- shared pieces

def shadow(s, cx, cy, rx, ry, opacity=0.35):
    s.ellipse(cx, cy, rx, ry, "#000000", opacity=opacity)


def box(s, x, y, w, h, top, bottom, rx=10, sw=4):
    """A solid shape lit from the upper left: gradient body, a soft highlight edge."""
    s.rect(x, y, w, h, s.grad(top, bottom, 0.4, 1), rx=rx, sw=sw)
    s.path(f"M{x + rx + 2} {y + 5} L{x + w - rx - 2} {y + 5}", stroke="#ffffff", sw=3, opacity=0.18)


def wood_grain(s, x, y, w, h, color, n=6, opacity=0.35, vertical=False):
    for i in range(n):
        if vertical:
            gx = x + (i + 0.5) * w / n
            s.path(f"M{gx:.1f} {y + 4} C{gx + 6:.1f} {y + h * 0.3:.1f} {gx - 6:.1f} {y + h * 0.7:.1f} {gx:.1f} {y + h - 4}",
                   stroke=color, sw=2.5, opacity=opacity)
        else:
            gy = y + (i + 0.5) * h / n
            s.path(f"M{x + 4} {gy:.1f} C{x + w * 0.3:.1f} {gy - 5:.1f} {x + w * 0.7:.1f} {gy + 5:.1f} {x + w - 4} {gy:.1f}",
                   stroke=color, sw=2.5, opacity=opacity)


def screw(s, cx, cy, r=8, turned=0.0):
    s.circle(cx, cy, r, s.grad(P["steel3"], P["steel1"], 1, 1), sw=2.5)
    a = math.radians(35 + turned)
    dx, dy = math.cos(a) * r * 0.7, math.sin(a) * r * 0.7
    s.path(f"M{cx - dx:.1f} {cy - dy:.1f} L{cx + dx:.1f} {cy + dy:.1f}", sw=2.5)


def pips(s, cx, y, n, r=6, color=None):
    color = color or P["cream"]
    gap = 3 * r
    x0 = cx - (n - 1) * gap / 2
    for i in range(n):
        s.circle(x0 + i * gap, y, r, color, sw=2.5)


DIGITS = {
    0: "M30 6 C4 6 4 94 30 94 C56 94 56 6 30 6 Z",
    1: "M16 24 L34 6 L34 94 M16 94 L52 94",
    2: "M8 28 C8 2 52 2 52 28 C52 50 20 66 8 94 L54 94",
    3: "M8 14 C20 2 52 2 50 26 C48 44 32 48 24 48 C36 48 54 52 54 72 C54 98 16 100 6 84",
    4: "M40 95 L40 6 L6 66 L56 66",
    5: "M52 6 L14 6 L10 46 C22 38 54 36 54 66 C54 96 16 100 6 84",
    6: "M48 10 C30 2 8 14 8 58 C8 96 54 98 54 64 C54 36 14 36 9 58",
    7: "M6 6 L54 6 L24 95",
    8: "M30 48 C8 48 8 6 30 6 C52 6 52 48 30 48 C4 48 4 95 30 95 C56 95 56 48 30 48 Z",
    9: "M52 40 C48 62 8 62 8 34 C8 4 52 4 52 36 C52 80 34 96 12 92",
}


def digit(s, d, x, y, height, color=INK):
    k = height / 100.0
    s.path(DIGITS[d], stroke=color, sw=13, extra=f'transform="translate({x:.1f} {y:.1f}) scale({k:.3f})"')


def shape(s, kind, cx, cy, r, fill, sw=4):
    if kind == "circle":
        s.circle(cx, cy, r * 0.85, fill, sw=sw)
    elif kind == "square":
        q = r * 0.78
        s.rect(cx - q, cy - q, 2 * q, 2 * q, fill, rx=3, sw=sw)
    elif kind == "tri":
        s.poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)], fill, sw=sw)
    elif kind == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        s.poly(pts, fill, sw=sw)


def arrow(s, cx, cy, r, direction, fill, sw=4):
    """A fat arrow; direction 1 up, 2 right, 3 down, 4 left."""
    pts = [(0, -1), (0.75, -0.1), (0.3, -0.1), (0.3, 0.9), (-0.3, 0.9), (-0.3, -0.1), (-0.75, -0.1)]
    a = (direction - 1) * math.pi / 2
    ca, sa = math.cos(a), math.sin(a)
    s.poly([(cx + (x * ca - y * sa) * r, cy + (x * sa + y * ca) * r) for x, y in pts], fill, sw=sw)
