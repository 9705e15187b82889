"""A small SVG writer for the study's art: gradients by colour pair, one outline weight, shapes."""

INK = "#1b1410"

# The study: navy walls, brass fittings, leather and dark wood, cream paper.
NAVY_D = "#131c33"
NAVY = "#22335a"
NAVY_L = "#3a5085"
BRASS_D = "#8a6420"
BRASS = "#c99a3c"
BRASS_L = "#f2d68c"
LEATHER_D = "#4a2716"
LEATHER = "#7c4426"
LEATHER_L = "#ad6c3c"
WOOD_D = "#34200f"
WOOD = "#5e3a21"
WOOD_L = "#8c5b35"
CREAM = "#f4e9cc"
PAPER_D = "#d9c493"
RED = "#a8382a"
SEA = "#3f7299"
LAND = "#7c9a58"
FIRE = "#f39a33"
FIRE_L = "#ffe28a"
STONE = "#8d8579"
STONE_D = "#5b554d"


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = {}
        self.body = []

    # ---- paints
    def lin(self, c1, c2, x2=0, y2=1):
        key = f"l{c1[1:]}{c2[1:]}{int(x2 * 10)}{int(y2 * 10)}"
        if key not in self.defs:
            self.defs[key] = (
                f'<linearGradient id="{key}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
                f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/>'
                "</linearGradient>")
        return f"url(#{key})"

    def rad(self, c1, c2, o1=1.0, o2=0.0, cx=0.5, cy=0.5, r=0.5):
        key = f"r{c1[1:]}{c2[1:]}{int(o1 * 100)}{int(o2 * 100)}{int(cx * 100)}{int(cy * 100)}{int(r * 100)}"
        if key not in self.defs:
            self.defs[key] = (
                f'<radialGradient id="{key}" cx="{cx}" cy="{cy}" r="{r}">'
                f'<stop offset="0" stop-color="{c1}" stop-opacity="{o1}"/>'
                f'<stop offset="1" stop-color="{c2}" stop-opacity="{o2}"/></radialGradient>')
        return f"url(#{key})"

    # ---- shapes
    @staticmethod
    def _style(fill, stroke, sw, extra):
        s = f'fill="{fill}"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
        else:
            s += ' stroke="none"'
        return s + (" " + extra if extra else "")

    def rect(self, x, y, w, h, fill, rx=0, stroke=INK, sw=3, extra=""):
        self.body.append(f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{rx:g}" '
                         f'{self._style(fill, stroke, sw, extra)}/>')

    def circle(self, cx, cy, r, fill, stroke=INK, sw=3, extra=""):
        self.body.append(f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" {self._style(fill, stroke, sw, extra)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, sw=3, extra=""):
        self.body.append(f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" '
                         f'{self._style(fill, stroke, sw, extra)}/>')

    def path(self, d, fill="none", stroke=INK, sw=3, extra=""):
        self.body.append(f'<path d="{d}" {self._style(fill, stroke, sw, extra)}/>')

    def poly(self, pts, fill, stroke=INK, sw=3, extra=""):
        d = "M" + " L".join(f"{x:g} {y:g}" for x, y in pts) + " Z"
        self.path(d, fill, stroke, sw, extra)

    def shadow(self, cx, cy, rx, ry, opacity=0.35):
        self.ellipse(cx, cy, rx, ry, "#000000", None, extra=f'opacity="{opacity}"')

    def group(self, transform, fn):
        self.body.append(f'<g transform="{transform}">')
        fn()
        self.body.append("</g>")

    def raw(self, text):
        self.body.append(text)

    def text(self):
        defs = "".join(self.defs.values())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n<defs>{defs}</defs>\n' + "\n".join(self.body) +
                "\n</svg>\n")


# Single-stroke glyphs in a 60 x 100 box: the symbols the dials and the clues share.
GLYPHS = {
    "A": "M0 100 L30 0 L60 100 M12 62 L48 62",
    "B": "M0 0 L0 100 L38 100 C64 100 64 52 38 52 L0 52 M0 0 L34 0 C56 0 56 52 34 52",
    "C": "M58 16 C46 -4 0 -6 0 50 C0 106 46 104 58 84",
    "D": "M0 0 L0 100 L24 100 C68 100 68 0 24 0 Z",
    "E": "M58 0 L0 0 L0 100 L58 100 M0 50 L44 50",
    "F": "M58 0 L0 0 L0 100 M0 50 L44 50",
    "G": "M58 16 C46 -4 0 -6 0 50 C0 106 58 108 58 60 L32 60",
    "H": "M0 0 L0 100 M60 0 L60 100 M0 50 L60 50",
    "I": "M30 0 L30 100 M12 0 L48 0 M12 100 L48 100",
    "J": "M50 0 L50 70 C50 106 4 106 2 76",
    "K": "M0 0 L0 100 M58 0 L0 62 M18 44 L60 100",
    "L": "M0 0 L0 100 L56 100",
    "M": "M0 100 L0 0 L30 62 L60 0 L60 100",
    "N": "M0 100 L0 0 L60 100 L60 0",
    "O": "M30 0 C-10 0 -10 100 30 100 C70 100 70 0 30 0 Z",
    "P": "M0 100 L0 0 L36 0 C64 0 64 54 36 54 L0 54",
    "Q": "M30 0 C-10 0 -10 100 30 100 C70 100 70 0 30 0 Z M36 70 L62 104",
    "R": "M0 100 L0 0 L36 0 C64 0 64 54 36 54 L0 54 M30 54 L60 100",
    "S": "M56 14 C46 -4 4 -2 4 26 C4 56 58 44 58 74 C58 106 10 106 0 84",
    "T": "M0 0 L60 0 M30 0 L30 100",
    "U": "M0 0 L0 66 C0 108 60 108 60 66 L60 0",
    "V": "M0 0 L30 100 L60 0",
    "W": "M0 0 L14 100 L30 40 L46 100 L60 0",
    "X": "M0 0 L60 100 M60 0 L0 100",
    "Y": "M0 0 L30 50 L60 0 M30 50 L30 100",
    "Z": "M0 0 L60 0 L0 100 L60 100",
    "1": "M12 22 L34 0 L34 100 M12 100 L56 100",
    "2": "M4 24 C4 -6 56 -6 56 26 C56 52 10 70 2 100 L58 100",
    "3": "M4 12 C16 -4 56 -4 56 24 C56 46 36 50 22 50 C40 50 60 56 60 76 C60 106 12 106 0 88",
    "4": "M44 100 L44 0 L0 70 L60 70",
    "5": "M54 0 L8 0 L4 44 C20 34 60 34 60 70 C60 106 10 106 0 86",
    "6": "M52 6 C30 -4 0 10 0 60 C0 106 60 106 60 68 C60 36 14 34 2 62",
    "7": "M0 0 L60 0 L22 100",
    "8": "M30 50 C2 50 2 0 30 0 C58 0 58 50 30 50 C-2 50 -2 100 30 100 C62 100 62 50 30 50 Z",
}

# Arrows in a 100 x 100 box, pointing from the centre.
ARROW_ANGLE = {"up": 0, "right": 90, "down": 180, "left": 270}


def glyph(s, ch, x, y, height, color=INK, width=None):
    """Draws glyph `ch` with its box's top-left at (x, y), `height` tall."""
    k = height / 100.0
    sw = width if width is not None else 13 * k
    s.path(GLYPHS[ch], "none", color, sw / k, extra=f'transform="translate({x:g} {y:g}) scale({k:g})"')


def arrow(s, direction, cx, cy, size, fill=INK, stroke=None):
    k = size / 100.0
    pts = [(0, -48), (34, -10), (13, -10), (13, 46), (-13, 46), (-13, -10), (-34, -10)]
    d = "M" + " L".join(f"{x:g} {y:g}" for x, y in pts) + " Z"
    s.path(d, fill, stroke or None, 4 / k if stroke else 0,
           extra=f'transform="translate({cx:g} {cy:g}) scale({k:g}) rotate({ARROW_ANGLE[direction]})"')


def pips(s, n, cx, y, r=6, gap=18, color=INK):
    """n dots in a row centred on cx."""
    x0 = cx - gap * (n - 1) / 2
    for i in range(n):
        s.circle(x0 + gap * i, y, r, color, None)
