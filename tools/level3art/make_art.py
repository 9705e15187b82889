"""Writes the art of level 3 (the workshop at dusk) into assets/art/level3/.

Run from anywhere: python3 tools/level3art/make_art.py. Every view shares the palette of svg.P
and the outline INK; the clues (the screen's hint, the card, the wall box) use the same shapes,
arrows and digits as the puzzles they open.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import INK, P, Svg, arrow, box, digit, pips, screw, shadow, shape, wood_grain  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "level3")
RUNNERS = {2: 80, 3: 70, 4: 75, 5: 64}
MARKS = {2: [3, 38, 44, 80], 3: [12, 28, 53, 70], 4: [7, 32, 49, 75], 5: [18, 58, 64]}
ROW_SHAPES = ["tri", "circle", "square", "star"]  # the catch button of row k has shape k
CODE = [2, 9, 5, 3]  # the dial lock's digits (its states 3, 10, 6, 4)
CHAIR = {"s1": 3, "s2": 2, "s3": 4, "s4": 1, "l1": 2, "l2": 1, "l3": 3, "l4": 4}
written = []
ENGRAVED = 0.3  # a picture marked on a thing, telling what it wants or holds: not itself a thing


def save(name, s):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(s.text())
    written.append(name)


# ---------------------------------------------------------------- backgrounds

def wall(s, w=1280, h=720, floor=575, lit=False):
    s.rect(0, 0, w, h, s.grad(P["plum2"], P["plum0"], 0.3, 1), stroke=None)
    for i in range(0, w, 64):  # wallpaper stripes
        s.rect(i + 26, 0, 12, floor, P["plum3"], stroke=None, opacity=0.18)
    for i in range(0, w, 128):
        for j in range(40, floor, 96):
            s.path(f"M{i + 64} {j} l8 12 l-8 12 l-8 -12 Z", fill=P["plum4"], stroke=None, opacity=0.22)
    s.rect(0, floor - 18, w, 18, s.grad(P["wood2"], P["wood1"]), stroke=None)  # skirting
    s.rect(0, floor, w, h - floor, s.grad(P["wood1"], P["wood0"]), stroke=None)
    for x in range(-40, w, 150):
        s.path(f"M{x} {floor} L{x - 60} {h}", stroke=P["wood0"], sw=3, opacity=0.6)
    # corners in shade, light from the upper left
    s.rect(0, 0, w, h, s.grad("#000000", "#000000", 1, 1, opacity2=0.0), stroke=None, opacity=0.0)
    s.ellipse(0, 0, w * 0.55, h * 0.5, s.grad(P["cop4"], P["cop4"], radial=True, opacity2=0.0), opacity=0.25)
    s.ellipse(w, h * 0.4, w * 0.35, h * 0.7, s.grad("#000000", "#000000", radial=True, opacity2=0.0), opacity=0.45)
    if lit:
        s.ellipse(w * 0.5, h * 0.35, w * 0.5, h * 0.45, s.grad(P["lamp"], P["lamp"], radial=True, opacity2=0.0), opacity=0.35)


def close_bg(name, surface="wall", lit=False):
    s = Svg(1280, 720)
    wall(s, floor=575 if surface == "wall" else 470, lit=lit)
    if surface == "bench":  # a workbench top filling the lower part
        s.rect(0, 470, 1280, 250, s.grad(P["wood3"], P["wood1"]), stroke=None)
        wood_grain(s, 0, 480, 1280, 140, P["wood1"], n=5)
        s.rect(0, 462, 1280, 16, P["wood2"], stroke=INK, sw=3)
    save(name, s)


def bg_main():
    s = Svg(1280, 720)
    wall(s)
    # the window at dusk, over the screen cabinet
    s.rect(430, 12, 210, 92, s.grad(P["sky0"], P["sky2"], 0, 1), rx=8, sw=5)
    s.ellipse(585, 80, 30, 30, P["lamp"], opacity=0.8)
    s.path("M430 80 C480 60 520 90 560 72 C590 60 620 78 640 70 L640 104 L430 104 Z", fill=P["plum1"], stroke=None)
    s.path("M535 12 L535 104 M430 58 L640 58", stroke=P["wood1"], sw=6)
    s.rect(422, 100, 226, 12, P["wood2"], sw=3)
    # dusk light falling from the window
    s.poly([(430, 110), (640, 110), (760, 575), (330, 575)], s.grad(P["sky0"], P["sky0"], 0, 1, opacity2=0.0), stroke=None, opacity=0.18)
    # the door, left
    s.rect(20, 70, 170, 505, s.grad(P["wood3"], P["wood1"], 0.5, 1), rx=6, sw=5)
    for (y, hh) in ((95, 200), (320, 230)):
        s.rect(42, y, 126, hh, P["wood2"], rx=6, sw=3)
        wood_grain(s, 42, y, 126, hh, P["wood1"], n=4, vertical=True)
    s.circle(165, 330, 11, s.grad(P["cop4"], P["cop1"], 1, 1), sw=3)
    s.rect(152, 350, 24, 40, P["cop1"], rx=5, sw=3)
    s.circle(164, 362, 4, INK, stroke=None)
    shadow(s, 105, 578, 95, 8, 0.3)
    # the chair, under the pegboard
    shadow(s, 305, 590, 95, 12)
    s.rect(235, 360, 140, 130, s.grad(P["cop2"], P["cop0"], 0.4, 1), rx=14, sw=4)
    for k in range(4):
        s.circle(258 + k * 31, 420, 10, P["cop4"], sw=2.5)
    s.rect(220, 480, 170, 34, s.grad(P["cop3"], P["cop1"]), rx=10, sw=4)
    for x in (230, 275, 330, 370):
        s.rect(x, 512, 14, 70, P["cop1"], rx=4, sw=3)
    # the bench under the screen cabinet and the lockbox
    s.rect(410, 400, 250, 16, P["wood2"], sw=3)
    s.rect(640, 568, 240, 14, P["wood2"], sw=3)
    # the shelf unit, right
    s.rect(1050, 300, 190, 275, P["wood1"], rx=4, sw=4)
    for y in (310, 440, 566):
        s.rect(1050, y - 6, 190, 12, P["wood3"], sw=3)
    # shadows of what stands on the bench and the floor, the light coming from the window
    for cx, cy, rx in ((555, 418, 120), (775, 584, 100), (985, 592, 100), (1160, 590, 95)):
        shadow(s, cx, cy, rx, 9, 0.3)
    # a ceiling beam, and quiet jars on a high shelf by the lights board
    s.rect(0, 0, 1280, 22, s.grad(P["wood2"], P["wood0"]), stroke=INK, sw=3)
    wood_grain(s, 0, 2, 1280, 18, P["wood0"], n=2)
    s.rect(1060, 96, 120, 8, P["wood2"], sw=2)
    for x, hgt, col in ((1068, 26, P["plum3"]), (1096, 34, P["cop1"]), (1128, 22, P["plum4"])):
        s.rect(x, 96 - hgt, 24, hgt, col, rx=5, sw=2, opacity=0.85)
    # the lamp's cord from the ceiling
    s.path("M965 20 L965 40", stroke=INK, sw=4)
    save("bg_bg1.svg", s)
    save("bg_s1.svg", s) if False else None


# ---------------------------------------------------------------- the bar and buttons

def ui():
    s = Svg(656, 100)
    s.rect(4, 4, 648, 92, s.grad(P["plum2"], P["plum0"]), rx=22, sw=4)
    s.rect(80, 2, 496, 96, P["plum0"], rx=10, stroke=None, opacity=0.5)
    save("bar.svg", s)
    s = Svg(88, 88)
    s.rect(3, 3, 82, 82, s.grad(P["plum3"], P["plum1"]), rx=14, sw=3, stroke=P["cop2"])
    save("slot.svg", s)
    for name, pts in (("arrow_prev.svg", [(44, 10), (44, 50), (14, 30)]), ("arrow_next.svg", [(16, 10), (16, 50), (46, 30)])):
        s = Svg(64, 64)
        s.circle(32, 32, 29, s.grad(P["cop3"], P["cop1"], 1, 1), sw=3)
        s.poly([(x + 2, y + 2) for x, y in pts], P["cream"], sw=3)
        save(name, s)
    s = Svg(84, 84)
    s.circle(42, 42, 38, s.grad(P["cop3"], P["cop1"], 1, 1), sw=4)
    s.path("M52 22 L28 42 L52 62", stroke=P["cream"], sw=10)
    save("back.svg", s)
    s = Svg(70, 70)
    s.circle(35, 35, 31, s.grad(P["cop3"], P["cop1"], 1, 1), sw=4)
    s.path("M22 22 L48 48 M48 22 L22 48", stroke=P["cream"], sw=9)
    save("close.svg", s)
    s = Svg(760, 560)
    s.rect(6, 6, 748, 548, s.grad(P["plum2"], P["plum0"]), rx=30, sw=6, stroke=P["cop2"])
    s.rect(30, 30, 700, 500, P["plum1"], rx=20, stroke=None, opacity=0.6)
    save("panel.svg", s)


# ---------------------------------------------------------------- items, drawn in a 200 x 200 box

def draw_item(s, k, unfolded=False):
    if k == 1:  # a glass fuse with copper caps
        s.rect(45, 70, 110, 60, s.grad("#d9f1ff", "#7fa8c0", 0.3, 1), rx=24, sw=4, opacity=0.9)
        s.path("M60 100 C80 80 120 120 140 100", stroke=P["cop2"], sw=4)
        for x in (20, 150):
            s.rect(x, 64, 32, 72, s.grad(P["cop4"], P["cop1"], 1, 1), rx=8, sw=4)
    elif k == 2:  # the copper key
        s.circle(55, 100, 36, s.grad(P["cop4"], P["cop1"], 1, 1), sw=5)
        s.circle(55, 100, 14, P["plum1"], sw=4)
        s.rect(88, 90, 100, 20, s.grad(P["cop3"], P["cop1"]), rx=6, sw=4)
        s.rect(150, 108, 14, 24, P["cop2"], sw=4)
        s.rect(172, 108, 12, 18, P["cop2"], sw=4)
    elif k == 3:  # the screwdriver
        s.rect(15, 80, 85, 40, s.grad(P["cop3"], P["cop0"]), rx=16, sw=4)
        for x in (35, 55, 75):
            s.path(f"M{x} 84 L{x} 116", stroke=P["cop0"], sw=3)
        s.rect(98, 93, 80, 14, s.grad(P["steel3"], P["steel1"]), rx=3, sw=4)
        s.poly([(176, 93), (192, 97), (192, 103), (176, 107)], P["steel2"], sw=4)
    elif k == 4:  # the mallet
        s.rect(90, 70, 22, 125, s.grad(P["wood3"], P["wood1"], 1, 0), rx=8, sw=4)
        s.rect(30, 22, 140, 60, s.grad(P["plum4"], P["plum1"]), rx=20, sw=5)
        s.rect(30, 30, 20, 44, P["plum2"], rx=8, sw=3)
        s.rect(150, 30, 20, 44, P["plum2"], rx=8, sw=3)
    elif k == 5:  # the gear
        pts = []
        for i in range(24):
            a = i * math.pi / 12
            r = 86 if i % 2 == 0 else 68
            pts.append((100 + math.cos(a) * r, 100 + math.sin(a) * r))
        s.poly(pts, s.grad(P["cop4"], P["cop1"], 1, 1), sw=5)
        s.circle(100, 100, 40, P["cop2"], sw=4)
        s.circle(100, 100, 16, P["plum1"], sw=4)
    elif k == 6:  # the bulb
        s.circle(100, 78, 62, s.grad("#fff7d8", "#e7c47a", 0.3, 1), sw=5, opacity=0.95)
        s.path("M82 90 L92 62 L100 84 L108 62 L118 90", stroke=P["cop1"], sw=4)
        s.rect(72, 130, 56, 50, s.grad(P["cop4"], P["cop1"], 1, 0), rx=6, sw=4)
        for y in (144, 158):
            s.path(f"M72 {y} L128 {y}", stroke=INK, sw=3)
        s.rect(88, 178, 24, 14, INK, rx=4, stroke=None)
    elif k == 7:  # the card, folded; unfolded it shows the chair's arrows (drawn by card art)
        s.poly([(30, 40), (170, 40), (170, 160), (30, 160)], s.grad(P["cream"], P["cream2"], 0.4, 1), sw=5)
        s.path("M100 40 L100 160", stroke=P["cop1"], sw=3)
        mini_chair(s, 135, 100, 0.35, P["cop1"])
        if unfolded:
            arrow(s, 62, 100, 26, 3, P["cop2"], sw=3)
    elif k == 8:  # the small steel key
        s.circle(60, 100, 30, s.grad(P["steel3"], P["steel1"], 1, 1), sw=5)
        s.circle(60, 100, 11, P["plum1"], sw=4)
        s.rect(86, 92, 80, 16, s.grad(P["steel3"], P["steel1"]), rx=5, sw=4)
        s.rect(140, 104, 10, 18, P["steel2"], sw=3)
        s.rect(156, 104, 10, 12, P["steel2"], sw=3)
    elif k == 9:  # the big iron door key with a copper bow
        s.path("M40 100 m-34 0 a34 34 0 1 0 68 0 a34 34 0 1 0 -68 0 Z", fill=s.grad(P["cop3"], P["cop0"], 1, 1), sw=6)
        s.circle(40, 100, 14, P["plum1"], sw=4)
        s.rect(72, 90, 118, 22, s.grad(P["steel2"], P["steel0"]), rx=6, sw=5)
        s.rect(150, 110, 16, 30, P["steel1"], sw=4)
        s.rect(172, 110, 14, 22, P["steel1"], sw=4)


def mini_chair(s, cx, cy, k, color):
    s.group(f"translate({cx} {cy}) scale({k})", lambda: (
        s.rect(-60, -90, 120, 90, color, rx=10, sw=8),
        s.rect(-70, 0, 140, 26, color, rx=8, sw=8),
        s.path("M-55 26 L-55 90 M55 26 L55 90", stroke=color, sw=16)))


EXTENTS = {1: (16, 60, 186, 140), 2: (15, 60, 190, 140), 3: (11, 76, 194, 124), 4: (26, 18, 174, 197),
           5: (10, 10, 190, 190), 6: (34, 12, 166, 194), 7: (26, 36, 174, 164), 8: (26, 66, 170, 134),
           9: (2, 62, 194, 144)}


def item_art(name, k, w, h, loose=True, unfolded=False, icon=False):
    s = Svg(w, h)
    if icon:
        pass
    elif loose:
        shadow(s, w * 0.55, h * 0.86, w * 0.4, h * 0.09)
    # Each item fills its box, whatever its shape.
    x0, y0, x1, y1 = EXTENTS[k]
    k2 = min(w * 0.9 / (x1 - x0), h * 0.84 / (y1 - y0))
    tx = (w - (x1 - x0) * k2) / 2 - x0 * k2
    ty = (h - (y1 - y0) * k2) / 2 - y0 * k2
    s.group(f"translate({tx:.1f} {ty:.1f}) scale({k2:.3f})", lambda: draw_item(s, k, unfolded))
    if loose and not icon:  # a glint: it lies loose and can be taken
        s.path(f"M{w * 0.82:.0f} {h * 0.12:.0f} l0 {h * 0.12:.0f} M{w * 0.76:.0f} {h * 0.18:.0f} l{w * 0.12:.0f} 0",
               stroke="#ffffff", sw=3, opacity=0.9)
    save(name, s)


def items():
    sizes = {1: (220, 150), 2: (200, 120), 3: (280, 130), 4: (230, 200), 5: (150, 150), 6: (130, 170),
             7: (220, 150), 8: (150, 100), 9: (260, 130)}
    for k, (w, h) in sizes.items():
        item_art(f"item{k}_loose.svg", k, w, h)
        if k == 7:
            item_art("icon7_1.svg", 7, 88, 88, icon=True)
            item_art("icon7_2.svg", 7, 88, 88, icon=True, unfolded=True)
        else:
            item_art(f"icon{k}.svg", k, 88, 88, icon=True)
    item_art("fuse_seen.svg", 1, 120, 80, loose=False)
    item_art("item3_seen.svg", 3, 200, 90, loose=False)
    item_art("item4_seen.svg", 4, 170, 150, loose=False)
    item_art("item7_seen.svg", 7, 160, 100, loose=False)
    for k, (w, h) in {3: (70, 40), 4: (60, 60), 5: (50, 50), 6: (40, 60), 7: (60, 40), 8: (60, 40)}.items():
        item_art(f"far_item{k}.svg", k, w, h, loose=False)


# ---------------------------------------------------------------- clues

def mini_cabinet(s, x, y, k=1.0, color=None):
    """The wall cabinet as the room shows it: its panel with the game's four tracks."""
    color = color or P["wood2"]
    s.rect(x, y, 60 * k, 56 * k, color, rx=6 * k, sw=3)
    s.rect(x + 8 * k, y + 7 * k, 44 * k, 42 * k, P["plum1"], rx=4 * k, sw=2.5)
    for j in range(4):
        yy = y + (11 + j * 9.5) * k
        s.rect(x + 14 * k, yy, 26 * k, 6 * k, "none", rx=3 * k, stroke=P["cop3"], sw=max(1.5, 2 * k))
        s.circle(x + 45 * k, yy + 3 * k, 2.2 * k, P["cop3"], stroke=None)


def screen_hint(s, x, y, w, h, far=False):
    """The timing game's hint, drawn as a printed legend in thin lines, with nothing on it that
    looks like a control (a player took a track with the bead in its middle for a slider and
    its knob): for each row its pips, a little loop with the bead caught in a ring on it, and
    the shape of the button that catches it."""
    s.rect(x, y, w, h, s.grad(P["screen2"], P["screen"], 0.3, 1), rx=12 * w / 600, sw=3)
    mini_cabinet(s, x + w * 0.04, y + h * 0.05, k=w / 600)
    line = max(1.5, w / 260)
    for r in range(4):
        cy = y + h * (0.3 + r * 0.18)
        if r:  # ruled between the rows, like a table on paper
            s.path(f"M{x + w * 0.16:.1f} {cy - h * 0.09:.1f} l{w * 0.78:.1f} 0", stroke=P["glow"], sw=max(1, line / 2), opacity=0.35)
        pips(s, x + w * 0.22, cy, r + 1, r=max(2.5, w * 0.011), color=P["glow"])
        # the row's track as a loop, in outline, the way round shown by an arrowhead on its end
        lx, lw, lh = x + w * 0.34, w * 0.32, h * 0.11
        s.rect(lx, cy - lh / 2, lw, lh, "none", rx=lh / 2, stroke=P["glow"], sw=line)
        s.path(f"M{lx + lw - lh * 0.2:.1f} {cy - lh * 0.25:.1f} l{lh * 0.22:.1f} {lh * 0.25:.1f} l{-lh * 0.22:.1f} {lh * 0.25:.1f}",
               stroke=P["glow"], sw=line)
        # on it, left of the middle, a ring with the bead inside: the moment to catch it
        bx = lx + lw * 0.3
        s.circle(bx, cy - lh / 2, max(4, lh * 0.42), "none", stroke=P["lamp"], sw=line)
        s.circle(bx, cy - lh / 2, max(2, lh * 0.2), P["lamp"], stroke=None)
        s.path(f"M{x + w * 0.71:.1f} {cy:.1f} l{w * 0.07:.1f} 0 m{-w * 0.02:.1f} {-h * 0.025:.1f} l{w * 0.02:.1f} {h * 0.025:.1f} l{-w * 0.02:.1f} {h * 0.025:.1f}",
               stroke=P["glow"], sw=line)
        shape(s, ROW_SHAPES[r], x + w * 0.86, cy, max(7, w * 0.045), P["glow"], sw=max(1, line / 2))
    if not far:
        s.rect(x, y, w, h, "none", rx=12, sw=4)


def chair_clue(s, x, y, w, h):
    """The card's clue: the chair with each part's arrow where the part is."""
    mini_chair(s, x + w * 0.1, y + h * 0.16, w / 1200, P["cop1"])
    for k in range(4):
        cx = x + w * (0.2 + k * 0.2)
        for row, pre in ((0.33, "s"), (0.75, "l")):
            s.circle(cx, y + h * row, w * 0.07, P["cream"], sw=3)
            arrow(s, cx, y + h * row, w * 0.055, CHAIR[f"{pre}{k + 1}"], P["cop1"], sw=3)
    s.rect(x + w * 0.1, y + h * 0.16, w * 0.8, h * 0.34, "none", rx=14, stroke=P["wood2"], sw=4)
    for k in range(4):
        cx = x + w * (0.2 + k * 0.2)
        s.path(f"M{cx:.1f} {y + h * 0.5:.1f} L{cx:.1f} {y + h * 0.62:.1f}", stroke=P["wood2"], sw=5)


def code_clue(s, x, y, w, h):
    """The wall box's clue: a small chest, then the four digits with their pips."""
    s.rect(x, y, w, h, s.grad(P["cream"], P["cream2"], 0.3, 1), rx=14, sw=4)
    mini_chest(s, x + w * 0.05, y + h * 0.08, w / 700)
    dh = min(h * 0.5, w * 0.13 / 0.6)
    for i, d in enumerate(CODE):
        cx = x + w * (0.2 + i * 0.2)
        digit(s, d, cx - dh * 0.3, y + h * 0.25, dh)
        pips(s, cx, y + h * 0.86, i + 1, r=max(3, min(h * 0.028, w * 0.011)), color=P["cop1"])


def mini_chest(s, x, y, k):
    s.rect(x, y, 70 * k, 44 * k, P["wood3"], rx=6 * k, sw=3)
    s.path(f"M{x} {y + 16 * k} L{x + 70 * k} {y + 16 * k}", stroke=INK, sw=3)
    s.circle(x + 35 * k, y + 28 * k, 7 * k, P["cop2"], sw=2)


# ---------------------------------------------------------------- objects of the views

def pegboard(s, x, y, w, h, open_=False):
    if open_:  # swung aside: the niche behind it, the board edge-on at the right
        s.rect(x + w * 0.08, y + h * 0.06, w * 0.72, h * 0.86, s.grad(P["plum0"], "#140a16", 0.3, 1), rx=10, sw=4)
        s.rect(x + w * 0.8, y, w * 0.16, h, s.grad(P["wood3"], P["wood1"], 1, 0), rx=6, sw=4)
        return
    s.rect(x, y, w, h, s.grad(P["wood3"], P["wood1"], 0.4, 1), rx=10, sw=4)
    step = max(14, w / 12)
    yy = y + step
    while yy < y + h - 8:
        xx = x + step
        while xx < x + w - 8:
            s.circle(xx, yy, max(2, w / 110), P["wood0"], stroke=None)
            xx += step
        yy += step
    # the outlines of tools painted flat on the board, the tools themselves long gone: only
    # paint, in the board's own brown, so nothing looks as if it could be taken down
    paint = dict(stroke=P["wood1"], opacity=0.55)
    s.path(f"M{x + w * 0.2} {y + h * 0.22} l0 {h * 0.33}", sw=max(2, w / 110), **paint)
    s.rect(x + w * 0.15, y + h * 0.12, w * 0.1, h * 0.1, "none", rx=4, sw=max(2, w / 110), **paint)
    s.path(f"M{x + w * 0.55} {y + h * 0.15} a{w * 0.12} {w * 0.12} 0 1 0 1 0", sw=max(2, w / 110), **paint)
    s.rect(x + w * 0.7, y + h * 0.55, w * 0.18, h * 0.25, "none", rx=6, sw=max(2, w / 110), **paint)


def fuse_holder(s, size, full):
    """The screen's fuse holder on the wall beside it, in a size x size box: open and empty, or
    with the fuse in its clips. The same holder in every view of the screen."""
    k = size / 200
    s.rect(2 * k, 2 * k, 196 * k, 196 * k, s.grad(P["steel2"], P["steel0"], 0.4, 1), rx=18 * k, sw=max(2, 4 * k))
    s.rect(30 * k, 50 * k, 140 * k, 100 * k, P["plum0"], rx=12 * k, sw=max(2, 4 * k))
    if full:
        s.group(f"translate({25 * k:.1f} {25 * k:.1f}) scale({0.75 * k:.3f})", lambda: draw_item(s, 1))
        s.circle(100 * k, 172 * k, max(3, 9 * k), P["green"], sw=max(1, 3 * k))
    else:
        for x in (40, 140):
            s.rect(x * k, 62 * k, 20 * k, 76 * k, s.grad(P["cop4"], P["cop1"], 1, 1), rx=5 * k, sw=max(1, 3 * k))
        if size >= 100:  # the fuse engraved above it: what goes in
            s.group(f"translate({50 * k:.1f} {8 * k:.1f}) scale({0.25 * k:.3f})", lambda: draw_item(s, 1),
                    opacity=ENGRAVED if size >= 200 else 0.6)  # small, it must still read
    if size >= 100:
        for (x, y) in ((18, 18), (182, 18), (18, 182), (182, 182)):
            screw(s, x * k, y * k, max(3, 8 * k))


def push_button(s, size, pressed):
    """bton: the copper push button in its box, in a size x size box."""
    k = size / 160
    s.rect(10 * k, 10 * k, 140 * k, 140 * k, s.grad(P["steel2"], P["steel0"], 0.4, 1), rx=18 * k, sw=max(2, 4 * k))
    if size >= 100:
        screw(s, 26 * k, 26 * k); screw(s, 134 * k, 26 * k); screw(s, 26 * k, 134 * k); screw(s, 134 * k, 134 * k)
    y = 84 if pressed else 78
    s.circle(80 * k, y * k, 46 * k, s.grad(P["steel1"], P["steel0"]), sw=max(1.5, 4 * k))
    s.circle(80 * k, (84 if pressed else 74) * k, 36 * k, s.grad(P["cop4"] if not pressed else P["cop2"], P["cop0"], 1, 1), sw=max(1.5, 4 * k))
    if pressed:
        s.circle(80 * k, 84 * k, 14 * k, P["lamp"], sw=max(1, 3 * k))


def objects():
    for full in (False, True):  # the screen's fuse holder in s4, s3 and the main view
        for size, name in ((200, "fuseholder"), (100, "mid_fuseholder"), (26, "far_fuseholder")):
            s = Svg(size, size); fuse_holder(s, size, full); save(f"{name}_{2 if full else 1}.svg", s)
    # frmb / brd: the pegboard
    for st in (1, 2):
        s = Svg(190, 230); shadow(s, 100, 226, 90, 6); pegboard(s, 5, 5, 180, 215, st == 2); save(f"far_board_{st}.svg", s)
        s = Svg(620, 540); shadow(s, 330, 528, 300, 12); pegboard(s, 10, 10, 600, 510, st == 2); save(f"board_{st}.svg", s)
    for st in (1, 2):  # bton: a big copper push button in its box; small beside the far board
        s = Svg(160, 160); push_button(s, 160, st == 2); save(f"button_{st}.svg", s)
        s = Svg(24, 24); push_button(s, 24, st == 2); save(f"far_button_{st}.svg", s)
    s = Svg(700, 520)  # bgo: the niche up close
    s.rect(20, 20, 660, 480, s.grad(P["plum0"], "#120812", 0.3, 1), rx=24, sw=6)
    s.rect(60, 380, 580, 90, s.grad(P["wood2"], P["wood0"]), rx=6, sw=4)
    s.ellipse(350, 90, 260, 70, s.grad(P["lamp"], P["lamp"], radial=True, opacity2=0.0), opacity=0.2)
    save("niche.svg", s)

    # tv / tvs / tv1: the screen on its cabinet
    def screen_cab(s, w, h, st, far=False):
        sh = h * 0.7
        s.rect(0.02 * w, 0.01 * h, 0.96 * w, sh, s.grad(P["steel1"], P["steel0"], 0.4, 1), rx=16 * w / 600, sw=4)
        sx, sy, sw_, shh = 0.08 * w, 0.05 * h, 0.84 * w, sh - 0.1 * h
        if st >= 10:
            screen_hint(s, sx, sy, sw_, shh, far=far)
        else:
            s.rect(sx, sy, sw_, shh, s.grad(P["glass"], "#1c2230", 0.3, 1), rx=12 * w / 600, sw=3)
            s.path(f"M{sx + sw_ * 0.1:.0f} {sy + shh * 0.15:.0f} l{sw_ * 0.2:.0f} 0", stroke="#ffffff", sw=4, opacity=0.2)
        s.rect(0.0, sh, w, h - sh, s.grad(P["wood3"], P["wood1"]), rx=10 * w / 600, sw=4)
    for st, name in ((1, "1"), (10, "10"), (11, "11")):
        s = Svg(600, 580); shadow(s, 300, 572, 290, 8); screen_cab(s, 600, 580, st); save(f"screen_{name}.svg", s)
        s = Svg(230, 280); screen_cab(s, 230, 280, st, far=True); save(f"far_screen_{name}.svg", s)
    for st in (1, 2):  # jaw: the cabinet's drawer
        s = Svg(400, 130)
        if st == 1:
            s.rect(10, 10, 380, 110, s.grad(P["wood3"], P["wood1"]), rx=10, sw=4)
            s.rect(160, 52, 80, 18, P["cop2"], rx=9, sw=3)
        else:
            s.rect(0, 30, 400, 100, s.grad(P["wood1"], P["wood0"]), rx=10, sw=4)
            s.rect(20, 40, 360, 70, P["plum0"], rx=6, sw=3)
            s.rect(0, 100, 400, 30, P["wood3"], rx=8, sw=4)
        save(f"jaw_{st}.svg", s)
        s = Svg(170, 70)
        if st == 1:
            s.rect(4, 8, 162, 56, s.grad(P["wood3"], P["wood1"]), rx=6, sw=3)
            s.rect(65, 30, 40, 10, P["cop2"], rx=5, sw=2)
        else:
            s.rect(0, 14, 170, 54, P["wood1"], rx=6, sw=3)
            s.rect(10, 18, 150, 34, P["plum0"], rx=4, sw=2)
        save(f"far_jaw_{st}.svg", s)
    # tv1: the screen up close, starting up
    for st in range(1, 12):
        s = Svg(820, 580)
        s.rect(10, 10, 800, 560, s.grad(P["steel1"], P["steel0"], 0.4, 1), rx=26, sw=5)
        sx, sy, sw_, shh = 50, 34, 720, 414
        if st >= 10:
            screen_hint(s, sx, sy, sw_, shh)
        else:
            s.rect(sx, sy, sw_, shh, s.grad(P["glass"], "#1c2230", 0.3, 1), rx=16, sw=4)
            if st >= 2:  # starting up: a bar filling, a lamp blinking
                s.rect(sx + 160, sy + 210, 400, 40, "none", rx=20, stroke=P["glow"], sw=4)
                s.rect(sx + 166, sy + 216, 388 * (st - 1) / 8, 28, P["glow"], rx=14, stroke=None)
                s.circle(sx + 360, sy + 120, 30, P["glow"] if st % 2 else P["screen2"], sw=3)
        s.circle(790, 540, 10, P["green"] if st >= 2 else P["steel2"], sw=3)
        save(f"screenc_{st}.svg", s)
    for st in (1, 2):  # cut: the button under the screen that steps back from it, drawn as
        # the back button is; a play triangle here read as "start the puzzle"
        s = Svg(160, 110)
        dy = 0 if st == 1 else 6
        s.circle(80, 55 + dy, 46, s.grad(P["cop3"], P["cop1"], 1, 1), sw=4)
        s.path(f"M92 {31 + dy} L64 {55 + dy} L92 {79 + dy}", stroke=P["cream"], sw=12)
        save(f"cut_{st}.svg", s)

    # wn / wpz: the wall cabinet with the game's panel on its door
    def cabinet(s, w, h, open_):
        s.rect(0.02 * w, 0.02 * h, 0.96 * w, 0.94 * h, s.grad(P["wood2"], P["wood0"], 0.4, 1), rx=12 * w / 700, sw=4)
        if open_:
            s.rect(0.08 * w, 0.08 * h, 0.84 * w, 0.82 * h, s.grad(P["plum1"], P["plum0"]), rx=8, sw=4)
            s.rect(0.08 * w, 0.6 * h, 0.84 * w, 0.04 * h, P["wood3"], sw=3)
            s.poly([(0.92 * w, 0.06 * h), (w, 0.0), (w, h), (0.92 * w, 0.94 * h)], P["wood3"], sw=3)
        else:
            s.rect(0.08 * w, 0.08 * h, 0.84 * w, 0.82 * h, s.grad(P["wood3"], P["wood1"], 0.4, 1), rx=8, sw=4)
            # the game's panel: four little tracks, a lever
            px, py, pw, ph = 0.2 * w, 0.16 * h, 0.6 * w, 0.66 * h
            s.rect(px, py, pw, ph, s.grad(P["plum2"], P["plum0"]), rx=10 * w / 700, sw=4)
            for r in range(4):
                s.rect(px + pw * 0.22, py + ph * (0.12 + r * 0.21), pw * 0.5, ph * 0.12, "none", rx=ph * 0.06, stroke=P["cop3"], sw=3)
                s.circle(px + pw * 0.85, py + ph * (0.18 + r * 0.21), max(4, pw * 0.04), P["cop2"], sw=2)
            s.path(f"M{px + pw * 0.1} {py + ph * 0.7} l0 {-ph * 0.3}", stroke=P["steel3"], sw=max(4, w / 80))
            s.circle(px + pw * 0.1, py + ph * 0.4, max(5, w / 60), P["cop2"], sw=3)
            s.circle(0.88 * w, 0.5 * h, max(5, w / 60), P["cop2"], sw=3)
    for st in (1, 2):
        s = Svg(700, 540); shadow(s, 360, 532, 330, 8); cabinet(s, 700, 540, st == 2); save(f"cabinet_{st}.svg", s)
        s = Svg(180, 170); cabinet(s, 180, 170, st == 2); save(f"far_cabinet_{st}.svg", s)


# ---------------------------------------------------------------- the timing game

def track_point(t, w=580, h=110, pad=20):
    """A point of the stadium track at fraction t of its length, clockwise from the left end's top."""
    r = (h - 2 * pad) / 2
    straight = w - 2 * pad - 2 * r
    total = 2 * straight + 2 * math.pi * r
    d = (t % 1.0) * total
    x0, x1, cy = pad + r, pad + r + straight, h / 2
    if d < straight:
        return x0 + d, cy - r
    d -= straight
    if d < math.pi * r:
        a = -math.pi / 2 + d / r
        return x1 + math.cos(a) * r, cy + math.sin(a) * r
    d -= math.pi * r
    if d < straight:
        return x1 - d, cy + r
    d -= straight
    a = math.pi / 2 + d / r
    return x0 + math.cos(a) * r, cy + math.sin(a) * r


def runner_art(n, count):
    marks = MARKS[n]
    row = n - 1
    for st in range(1, count + 1):
        s = Svg(580, 110)
        s.rect(2, 2, 576, 106, s.grad(P["plum1"], P["plum0"]), rx=53, sw=3)
        s.rect(20, 20, 540, 70, "none", rx=35, stroke=P["plum3"], sw=16)
        s.rect(20, 20, 540, 70, "none", rx=35, stroke=INK, sw=2)
        pips(s, 290, 55, row, r=6, color=P["plum4"])
        for m in marks:  # the marks where the bead can be caught, each tagged with the shape
            x, y = track_point((m - 1) / count)  # of the row's catch button
            on = st == m
            s.circle(x, y, 19, P["lamp"] if on else "none", stroke=P["lamp"] if on else P["cop3"], sw=6)
            tx, ty = x, y + (30 if y < 55 else -30 if y > 55 else 0)
            if abs(y - 55) < 20:  # on a round end: the tag goes inwards
                tx, ty = x + (32 if x < 290 else -32), y
            shape(s, ROW_SHAPES[row - 1], tx, ty, 9, P["lamp"] if on else P["cop3"], sw=2)
        # State 1 is where the bead rests and also the step past its start on every lap, so it
        # is drawn like the others: a grey bead there flashed once a lap. The game dims a
        # resting track as a whole instead.
        x, y = track_point((st - 1) / count)
        s.circle(x, y, 11, s.grad("#ffffff", P["lamp2"], 1, 1), sw=3)
        save(f"runner{n}_{st}.svg", s)


def timing_game():
    s = Svg(1100, 590)
    s.rect(4, 4, 1092, 582, s.grad(P["wood2"], P["wood0"], 0.3, 1), rx=26, sw=5)
    s.rect(160, 24, 920, 530, s.grad(P["plum2"], P["plum0"]), rx=20, sw=4)
    for r in range(4):
        s.rect(770, 60 + 130 * r + 9, 320, 92, P["plum1"], rx=16, sw=3)
    for (x, y) in ((20, 20), (1080, 20), (20, 570), (1080, 570)):
        screw(s, x, y, 9)
    save("run_panel.svg", s)
    for st in range(1, 13):  # the lever: down-left off, up-right on
        s = Svg(120, 260)
        s.rect(30, 170, 60, 80, s.grad(P["steel2"], P["steel0"]), rx=12, sw=4)
        a = math.radians(-16 + (st - 1) * 32 / 11)  # the knob stays inside the lever's box
        x2, y2 = 60 + math.sin(a) * 130, 190 - math.cos(a) * 130
        s.path(f"M60 190 L{x2:.1f} {y2:.1f}", stroke=INK, sw=16)
        s.path(f"M60 190 L{x2:.1f} {y2:.1f}", stroke=P["steel3"], sw=9)
        s.circle(x2, y2, 22, s.grad(P["cop4"], P["cop1"], 1, 1), sw=4)
        s.circle(60, 190, 14, P["cop1"], sw=4)
        s.circle(60, 235, 8, P["green"] if st == 12 else P["steel1"], sw=3)
        save(f"lever_{st}.svg", s)
    for st in (1, 2):  # the sign over the lever: lit while the game waits to be reset
        s = Svg(132, 116)
        lit = st == 2
        s.rect(4, 4, 124, 108, s.grad(P["lamp"], P["lamp2"], 1, 1) if lit else P["plum1"], rx=14, sw=4)
        ink = INK if lit else P["plum2"]
        # a round button inside a turning arrow: press a button to start over
        s.circle(66, 60, 17, P["cream"] if lit else P["plum1"], stroke=ink, sw=4)
        r, a0, a1 = 36, math.radians(-60), math.radians(210)
        x0, y0 = 66 + r * math.cos(a0), 60 + r * math.sin(a0)
        x1, y1 = 66 + r * math.cos(a1), 60 + r * math.sin(a1)
        s.path(f"M{x0:.1f} {y0:.1f} A{r} {r} 0 1 1 {x1:.1f} {y1:.1f}", stroke=ink, sw=7)
        s.poly([(x0 + 12, y0 - 4), (x0 - 10, y0 - 10), (x0 - 2, y0 + 12)], ink, stroke=ink, sw=2)
        save(f"runjam_{st}.svg", s)
    for n, count in RUNNERS.items():
        runner_art(n, count)
    for st in range(1, 11):
        s = Svg(580, 30)
        for i in range(10):
            on = st >= 2 and i < st
            s.circle(29 + i * 58, 15, 11, P["lamp"] if on else P["plum1"], sw=3)
        save(f"runlamps_{st}.svg", s)
    for st in (1, 2):
        # l7, a signal lamp: a glass bulb with its filament in a wire cage on a small base. Drawn
        # as a round glass in a rim it looked like a button, and a press on it does nothing.
        s = Svg(100, 100)
        lit = st == 2
        if lit:
            s.circle(50, 44, 46, s.grad(P["lamp"], P["lamp"], radial=True, opacity2=0.0), stroke=None)
        s.rect(30, 76, 40, 18, s.grad(P["steel2"], P["steel0"]), rx=4, sw=3)
        s.path("M50 14 C74 14 78 40 66 56 L62 76 L38 76 L34 56 C22 40 26 14 50 14 Z",
               fill=s.grad(P["lamp"], P["lamp2"], 1, 1) if lit else s.grad(P["glass"], P["steel0"], 1, 1),
               stroke=INK, sw=3, opacity=1.0 if lit else 0.9)
        s.path("M42 60 L42 46 L46 40 L50 46 L54 40 L58 46 L58 60", stroke=INK if lit else P["steel2"], sw=2.5)
        for d in ("M50 12 L50 76", "M30 30 C36 70 64 70 70 30", "M28 46 L72 46"):  # the cage
            s.path(d, stroke=P["steel3"], sw=2.5, opacity=0.8)
        if not lit:
            s.path("M36 32 A18 18 0 0 1 46 22", stroke="#ffffff", sw=3, opacity=0.35)
        save(f"runlamp_{st}.svg", s)
    for kind in ROW_SHAPES:
        for st in (1, 2, 3):
            # a decoy: pressed, it stays down dark and crossed, spent, not lit like a catch
            s = Svg(72, 72)
            dy = 3 if st == 2 else 0
            spent = st == 3
            s.circle(36, 39, 33, P["steel0"], sw=3)
            s.circle(36, 35 + dy + (3 if spent else 0), 31, s.grad(P["cop3"], P["cop0"], 1, 1), sw=4)
            s.circle(36, 38 if spent else 35 + dy, 23, P["plum1"] if spent else P["cream"], sw=3)
            shape(s, kind, 36, 39 if spent else 36 + dy, 15, P["plum3"] if spent else INK, sw=2)
            if spent:
                s.path("M22 24 L50 52 M50 24 L22 52", stroke=INK, sw=5, opacity=0.7)
            save(f"btn_{kind}_{st}.svg", s)
            # the row's catch button: framed by a copper ring like the track's marks, its shape
            # as on their tags; lit once its bead is caught
            s = Svg(72, 72)
            s.circle(36, 37, 34, "none", stroke=P["cop3"], sw=5)
            s.circle(36, 36 + dy, 26, s.grad(P["cop3"], P["cop0"], 1, 1), sw=3)
            s.circle(36, 35 + dy, 19, P["lamp"] if st == 3 else P["cream"], sw=3)
            shape(s, kind, 36, 36 + dy, 12, INK if st != 3 else P["cop0"], sw=2)
            save(f"catch_{kind}_{st}.svg", s)


# ---------------------------------------------------------------- lockbox, lights, machine

def lockbox(s, w, h, opening, far=False):
    k = w / 600
    s.rect(0.03 * w, 0.3 * h, 0.94 * w, 0.66 * h, s.grad(P["cop2"], P["cop0"], 0.4, 1), rx=16 * k, sw=4)
    for x in (0.15, 0.5, 0.85):
        s.rect(x * w - 8 * k, 0.3 * h, 16 * k, 0.66 * h, P["cop1"], stroke=None, opacity=0.7)
    if opening >= 6:  # lid up, the inside showing
        s.rect(0.06 * w, 0.32 * h, 0.88 * w, 0.3 * h, P["plum0"], rx=8 * k, sw=3)
        s.poly([(0.03 * w, 0.3 * h), (0.97 * w, 0.3 * h), (0.9 * w, 0.02 * h), (0.1 * w, 0.02 * h)], s.grad(P["cop3"], P["cop1"]), sw=4)
    else:
        lift = (opening - 1) * 0.04 if opening >= 2 else 0
        if lift:  # hinged at the back: under the rising front edge, the dark inside, no gap
            s.rect(0.06 * w, (0.3 - lift) * h, 0.88 * w, (lift + 0.04) * h, P["plum0"], rx=6 * k, sw=3)
            for x in (0.08, 0.92):  # the lid's side edges going down to the hinge at the back
                s.path(f"M{x * w:.1f} {(0.32 - lift) * h:.1f} L{x * w:.1f} {0.31 * h:.1f}", stroke=P["cop1"], sw=max(3, 8 * k))
        s.poly([(0.02 * w, (0.32 - lift) * h), (0.98 * w, (0.32 - lift) * h), (0.94 * w, (0.14 - lift) * h), (0.06 * w, (0.14 - lift) * h)],
               s.grad(P["cop3"], P["cop1"]), sw=4)
        if opening == 1:  # the padlock
            s.path(f"M{0.43 * w} {0.42 * h} a{0.07 * w} {0.09 * h} 0 0 1 {0.14 * w} 0", stroke=P["steel3"], sw=max(5, 14 * k))
            s.rect(0.4 * w, 0.4 * h, 0.2 * w, 0.24 * h, s.grad(P["steel2"], P["steel0"]), rx=10 * k, sw=4)
            s.circle(0.5 * w, 0.5 * h, max(4, 12 * k), INK, stroke=None)
            s.rect(0.49 * w, 0.5 * h, 0.02 * w, 0.07 * h, INK, stroke=None)
        elif opening < 6:
            s.rect(0.42 * w, 0.62 * h, 0.16 * w, 0.2 * h, P["steel1"], rx=8, sw=3)  # the padlock off


def lights_board(s, w, h, won):
    k = w / 700
    s.rect(0.02 * w, 0.02 * h, 0.96 * w, 0.94 * h, s.grad(P["steel1"], P["steel0"], 0.4, 1), rx=20 * k, sw=4)
    for i in range(10):
        cx = w * (0.16 + 0.14 * (i % 5))
        cy = h * (0.22 + 0.26 * (i // 5))
        s.circle(cx, cy, 0.05 * w, P["glass"] if not won else P["lamp"], sw=3)
    # the little door with a gear engraved on it: it opens when the lights are won
    dx, dy, dw, dh = 0.68 * w, 0.64 * h, 0.24 * w, 0.28 * h
    if won:
        s.rect(dx, dy, dw, dh, P["plum0"], rx=8 * k, sw=3)
        s.poly([(dx, dy), (dx - 0.08 * w, dy + 0.03 * h), (dx - 0.08 * w, dy + dh + 0.03 * h), (dx, dy + dh)], P["steel2"], sw=3)
    else:
        s.rect(dx, dy, dw, dh, s.grad(P["steel2"], P["steel1"]), rx=8 * k, sw=3)
        s.circle(dx + dw / 2, dy + dh / 2, min(dw, dh) * 0.3, "none", stroke=P["cop2"], sw=max(2, 5 * k))
    # the count window, as the lights game shows it, and beside it the mallet engraved: the
    # lights want a tool the player has to bring
    count_window(s, 0.1 * w, 0.66 * h, 0.4 * w, 0.18 * h, 10 if won else None)
    s.group(f"translate({0.52 * w:.1f} {0.64 * h:.1f}) scale({0.13 * w / 200:.3f})", lambda: tool_outline(s))


def count_window(s, x, y, w, h, value):
    """The lights' count window; value None draws it dark."""
    s.rect(x, y, w, h, P["screen"], rx=min(14, h * 0.16), sw=3 if w < 100 else 4)
    if value is not None:
        text = str(value)
        dh = h * 0.62
        dw = dh * 0.62
        x0 = x + w / 2 - len(text) * dw * 0.6
        for i, ch in enumerate(text):
            digit(s, int(ch), x0 + i * dw * 1.2, y + (h - dh) / 2, dh, P["lamp"])


def tool_outline(s):
    """The mallet engraved on a plain plate, in a 200 x 200 box: what the lights want brought.

    A dashed outline read as a place to put the mallet, and nothing is ever put there, so it
    is a faint picture like the other markings, on a plate flush with the panel."""
    s.rect(8, 8, 184, 188, P["plum0"], rx=18, stroke=None, opacity=0.35)
    s.group("translate(20 20) scale(0.8)", lambda: draw_item(s, 4), opacity=ENGRAVED + 0.15)


def lights_stuff():
    for st in (1, 2):
        s = Svg(700, 540); shadow(s, 360, 532, 330, 8); lights_board(s, 700, 540, st == 2); save(f"lightsboard_{st}.svg", s)
        s = Svg(170, 170); lights_board(s, 170, 170, st == 2); save(f"far_lights_{st}.svg", s)
    s = Svg(900, 560)
    s.rect(4, 4, 892, 552, s.grad(P["steel1"], P["steel0"], 0.3, 1), rx=30, sw=5)
    s.rect(340, 462, 220, 86, P["screen"], rx=14, sw=4)  # butt_txt writes the count in it
    s.group("translate(600 452) scale(0.5)", lambda: tool_outline(s))
    for (x, y) in ((24, 24), (876, 24), (24, 536), (876, 536)):
        screw(s, x, y, 10)
    save("lights_panel.svg", s)
    for st in (1, 2, 4):
        s = Svg(150, 150)
        s.circle(75, 75, 70, P["steel0"], sw=4)
        if st == 2:
            s.circle(75, 75, 72, s.grad(P["lamp"], P["lamp"], radial=True, opacity2=0.0), stroke=None)
            for i in range(8):
                a = i * math.pi / 4
                s.path(f"M{75 + math.cos(a) * 52:.1f} {75 + math.sin(a) * 52:.1f} L{75 + math.cos(a) * 68:.1f} {75 + math.sin(a) * 68:.1f}",
                       stroke=P["cream"], sw=6)
        fill = {1: s.grad(P["glass"], "#222a36", 1, 1), 2: s.grad("#ffffff", P["lamp2"], 1, 1), 4: s.grad(P["cop3"], P["cop1"], 1, 1)}[st]
        s.circle(75, 75, 44, fill, sw=4)
        if st == 4:  # hit: a check mark, not only a colour
            s.path("M52 76 L70 94 L100 58", stroke=INK, sw=11)
        if st == 1:
            s.path("M58 60 a20 20 0 0 1 22 -10", stroke="#ffffff", sw=4, opacity=0.3)
        save(f"light_{st}.svg", s)
    # A light already counted in this visit counts no more until the next: a copper cap with the
    # check mark closes over it, so it never shows lit again while it cannot be hit.
    s = Svg(150, 150)
    s.circle(75, 75, 72, s.grad(P["cop3"], P["cop0"], 1, 1), sw=5)
    s.circle(75, 75, 52, P["cop1"], stroke=P["cop0"], sw=3)
    s.path("M48 78 L68 98 L104 56", stroke=INK, sw=13)
    save("light_done.svg", s)


def machine(s, w, h, st):
    k = w / 520
    s.rect(0.05 * w, 0.1 * h, 0.9 * w, 0.85 * h, s.grad(P["steel2"], P["steel0"], 0.4, 1), rx=20 * k, sw=4)
    # the axle, where a gear is missing, left; a hatch, right
    ax, ay = 0.38 * w, 0.38 * h
    s.circle(ax, ay, 0.2 * w, P["steel0"], sw=3, opacity=0.6)
    if st >= 2:
        s.group(f"translate({ax - 0.18 * w:.1f} {ay - 0.18 * w:.1f}) scale({0.36 * w / 200:.3f}) rotate({(st - 2) * 15} 100 100)",
                lambda: draw_item(s, 5))
    s.circle(ax, ay, max(5, 14 * k), P["cop1"], sw=3)
    # a second gear, fixed, meshing with the first
    s.circle(0.22 * w, 0.75 * h, 0.11 * w, P["cop1"], sw=3)
    hx, hy, hw, hh = 0.6 * w, 0.45 * h, 0.3 * w, 0.42 * h
    if st == 4:
        s.rect(hx, hy, hw, hh, P["plum0"], rx=10 * k, sw=3)
        s.poly([(hx + hw, hy), (hx + hw + 0.05 * w, hy - 0.04 * h), (hx + hw + 0.05 * w, hy + hh - 0.04 * h), (hx + hw, hy + hh)], P["steel3"], sw=3)
    else:
        s.rect(hx, hy, hw, hh, s.grad(P["steel3"], P["steel1"]), rx=10 * k, sw=3)
        s.circle(hx + hw * 0.14, hy + hh * 0.5, max(3, 8 * k), P["cop2"], sw=2)
        # a round window in the hatch with the bulb behind its glass: what it holds, seen, not
        # a faint outline (those say what a thing wants put in)
        wx, wy, wr = hx + hw * 0.58, hy + hh * 0.5, min(hw, hh) * 0.36
        s.circle(wx, wy, wr, P["plum0"], stroke=P["cop1"], sw=max(2, 6 * k))
        s.group(f"translate({wx - wr * 0.8:.1f} {wy - wr * 0.8:.1f}) scale({wr * 1.6 / 200:.3f})", lambda: draw_item(s, 6))
        s.circle(wx, wy, wr, s.grad("#ffffff", P["glass"], 0.2, 1), stroke=None, opacity=0.25)
        s.path(f"M{wx - wr * 0.6:.1f} {wy - wr * 0.2:.1f} A{wr * 0.65:.1f} {wr * 0.65:.1f} 0 0 1 {wx - wr * 0.15:.1f} {wy - wr * 0.62:.1f}",
               stroke="#ffffff", sw=max(1.5, 4 * k), opacity=0.5)
        s.circle(wx, wy, wr, "none", stroke=P["cop1"], sw=max(2, 6 * k))


def machine_stuff():
    for st in range(1, 5):
        s = Svg(520, 500); shadow(s, 270, 490, 250, 8); machine(s, 520, 500, st); save(f"machine_{st}.svg", s)
    s = Svg(170, 120); machine(s, 170, 120, 1); save("far_machine_1.svg", s)
    s = Svg(170, 120); machine(s, 170, 120, 4); save("far_machine_2.svg", s)


# ---------------------------------------------------------------- drawer, wall box, lamp

def drawer(s, w, h, st, close=False):
    k = w / 700
    s.rect(0.02 * w, 0.05 * h, 0.96 * w, 0.9 * h, s.grad(P["wood2"], P["wood0"], 0.4, 1), rx=14 * k, sw=4)
    if st == 5:
        s.rect(0.08 * w, 0.15 * h, 0.84 * w, 0.7 * h, P["plum0"], rx=8 * k, sw=3)
        s.rect(0.08 * w, 0.78 * h, 0.84 * w, 0.12 * h, P["wood3"], rx=6 * k, sw=3)
        return
    s.rect(0.08 * w, 0.15 * h, 0.84 * w, 0.7 * h, s.grad(P["steel2"], P["steel1"], 0.4, 1), rx=8 * k, sw=4)
    turned = (st - 1) * 60
    out = (st - 1) * 5 * k
    for (x, y) in ((0.14, 0.24), (0.86, 0.24), (0.14, 0.76), (0.86, 0.76)):  # four screws hold the plate
        screw(s, x * w + out, y * h - out, max(6, 18 * k), turned)
    # a screwdriver engraved on the plate, faint as a marking: what takes it off
    s.group(f"translate({0.3 * w:.1f} {0.3 * h:.1f}) scale({0.4 * w / 200:.3f})", lambda: draw_item(s, 3), opacity=ENGRAVED)


def wallbox(s, w, h, st):
    k = w / 600
    s.rect(0.02 * w, 0.02 * h, 0.96 * w, 0.94 * h, s.grad(P["cop2"], P["cop0"], 0.4, 1), rx=18 * k, sw=4)
    if st == 5:
        code_clue(s, 0.08 * w, 0.1 * h, 0.84 * w, 0.76 * h)
        return
    door = 1 - (st - 1) * 0.22
    s.rect(0.08 * w, 0.08 * h, 0.84 * w * door, 0.8 * h, s.grad(P["cop3"], P["cop1"], 0.4, 1), rx=12 * k, sw=4)
    if st == 1:  # its keyhole, shaped for the small key
        s.circle(0.5 * w, 0.44 * h, max(5, 20 * k), INK, stroke=None)
        s.poly([(0.5 * w - 10 * k, 0.46 * h), (0.5 * w + 10 * k, 0.46 * h), (0.5 * w + 16 * k, 0.6 * h), (0.5 * w - 16 * k, 0.6 * h)], INK, stroke=None)
        s.group(f"translate({0.62 * w:.1f} {0.68 * h:.1f}) scale({0.18 * w / 200:.3f})", lambda: draw_item(s, 8), opacity=ENGRAVED)


def lamp(s, st):
    # the shade hanging from the ceiling, light falling on the wall box below
    if st == 3:
        s.poly([(40, 110), (130, 110), (170, 400), (0, 400)], s.grad(P["lamp"], P["lamp"], 0, 1, opacity2=0.0), stroke=None, opacity=0.7)
    s.path("M85 0 L85 30", stroke=INK, sw=4)
    s.poly([(50, 40), (120, 40), (150, 110), (20, 110)], s.grad(P["cop3"], P["cop0"], 0.4, 1), sw=4)
    if st >= 2:
        s.circle(85, 118, 18, P["lamp"] if st == 3 else "#f5ecd2", sw=3)
    else:  # an empty socket: a bulb is missing
        s.rect(74, 108, 22, 16, P["steel1"], rx=4, sw=3)
        s.path("M85 130 l0 10 M78 136 l14 0", stroke=P["cream"], sw=3, opacity=0.0)


def lamp_stuff():
    for st in (1, 2, 3):
        s = Svg(170, 400); lamp(s, st); save(f"lamp_{st}.svg", s)
    for st in (1, 2):
        s = Svg(64, 130)
        y = 90 if st == 1 else 112
        s.path(f"M32 0 L32 {y}", stroke=P["cream2"], sw=4)
        s.ellipse(32, y + 8, 12, 14, s.grad(P["cop4"], P["cop1"], 1, 1), stroke=INK, sw=3)
        save(f"lamp_switch_{st}.svg", s)
    for st in (1, 5):
        s = Svg(90, 90)
        s.rect(4, 4, 82, 82, s.grad(P["cop2"], P["cop0"]), rx=8, sw=3)
        if st == 5:
            s.rect(12, 12, 66, 66, P["cream"], rx=6, sw=2)
            for i, d in enumerate(CODE):
                digit(s, d, 16 + i * 16, 30, 24)
        else:
            s.rect(12, 12, 66, 66, P["cop3"], rx=6, sw=2)
            s.circle(45, 45, 6, INK, stroke=None)
        save(f"far_wallbox_{st}.svg", s)
    # over the wall box while the lamp above it is dark: in shadow, not a keyhole inviting a press
    s = Svg(90, 90)
    s.rect(0, 0, 90, 90, "#140a16", rx=10, stroke=None, opacity=0.72)
    save("far_wallbox_shade.svg", s)
    for st in range(1, 6):
        s = Svg(600, 500); shadow(s, 310, 492, 280, 8); wallbox(s, 600, 500, st); save(f"wallbox_{st}.svg", s)
    for st in range(1, 6):
        s = Svg(700, 520); shadow(s, 360, 512, 330, 8); drawer(s, 700, 520, st); save(f"drawerc_{st}.svg", s)
    for st in (1, 5):
        s = Svg(340, 260); drawer(s, 340, 260, st); save(f"drawer_{st}.svg", s)
        s = Svg(170, 110); drawer(s, 170, 110, st); save(f"far_drawer_{st}.svg", s)


# ---------------------------------------------------------------- chair, chest, door, card

def chair_body(s, w, h):
    k = w / 600
    s.rect(0.15 * w, 0.02 * h, 0.7 * w, 0.46 * h, s.grad(P["cop2"], P["cop0"], 0.4, 1), rx=30 * k, sw=5)
    s.rect(0.05 * w, 0.46 * h, 0.9 * w, 0.12 * h, s.grad(P["cop3"], P["cop1"]), rx=20 * k, sw=5)
    for x in (0.12, 0.35, 0.62, 0.85):
        s.rect(x * w - 14 * k, 0.58 * h, 28 * k, 0.4 * h, s.grad(P["cop2"], P["cop0"], 1, 0), rx=8 * k, sw=4)


# Where the chair's parts sit, as fractions of the chair's box: the same in the close view (s20,
# where the layout places the parts) and the view from a step back (s19).
PART_X = [0.231, 0.419, 0.606, 0.794]
PART_Y = {"s": 0.25, "l": 0.845}
SEAT_BOX = (0.335, 0.58, 0.3, 0.15)  # x, y, w, h: the box hanging under the seat


def seat_box(s, w, h, st):
    """hh: the box under the seat, shut, or open on a picture of the screen's drawer open."""
    s.rect(3, 0.1 * h, w - 6, 0.86 * h, s.grad(P["wood3"], P["wood1"]), rx=8, sw=3)
    if st == 1:
        s.rect(0.3 * w, 0.45 * h, 0.4 * w, 0.14 * h, P["cop2"], rx=4, sw=2)  # its pull
        return
    k = min(w / 220, h / 140)
    s.group(f"translate({(w - 220 * k) / 2:.1f} 0) scale({k:.3f})", lambda: (
        s.rect(18, 20, 184, 110, P["cream"], rx=6, sw=3),
        s.rect(70, 30, 80, 60, P["steel1"], rx=6, sw=3),
        s.rect(78, 37, 64, 44, P["screen2"], rx=4, sw=2),
        s.rect(70, 92, 80, 22, P["wood3"], rx=4, sw=3),
        # the drawer pulled out towards the viewer, the small key lying in it
        s.poly([(66, 100), (154, 100), (164, 122), (56, 122)], P["plum0"], sw=2),
        s.rect(56, 118, 108, 8, P["wood2"], rx=2, sw=2),
        s.circle(96, 110, 5, "none", stroke=P["steel3"], sw=3),
        s.path("M101 110 L124 110 M116 110 L116 115 M121 110 L121 114", stroke=P["steel3"], sw=3),
        # one arrow, at the drawer: this is what the chair opened
        s.path("M24 112 L48 112 M38 102 L48 112 L38 122", stroke=P["cop1"], sw=6)))


def chair_parts(s, w, h, states):
    """The eight parts drawn as the puzzle shows them: states {"s1": 1, ...}."""
    r = 55 * w / 800
    for row in ("s", "l"):
        for i, fx in enumerate(PART_X):
            st = states[f"{row}{i + 1}"]
            cx, cy = fx * w, PART_Y[row] * h
            s.circle(cx, cy, r * 0.91, s.grad(P["steel2"], P["steel0"], 1, 1), sw=3)
            s.circle(cx, cy, r * 0.73, P["cream"], sw=2.5)
            arrow(s, cx, cy, r * 0.58, st, P["cop1"], sw=2.5)


def chair_stuff():
    s = Svg(600, 560); shadow(s, 300, 550, 290, 10); chair_body(s, 600, 560)
    save("chair_view.svg", s)
    bx, by, bw, bh = SEAT_BOX
    for st in (1, 2):  # hh and, over the chair of s19, its parts: as the puzzle starts, or solved
        s = Svg(round(bw * 600), round(bh * 560)); seat_box(s, round(bw * 600), round(bh * 560), st); save(f"seatbox_{st}.svg", s)
        s = Svg(600, 560)
        chair_parts(s, 600, 560, CHAIR if st == 2 else {k: 1 for k in CHAIR})
        save(f"chair_parts_{st}.svg", s)
    s = Svg(800, 580)  # the chair close, its parts on its back and its legs
    chair_body(s, 800, 580)
    save("chair_panel.svg", s)
    # the box under its seat, shut: an element of its own there, so that a tug on it can jerk it
    s = Svg(round(bw * 800), round(bh * 580)); seat_box(s, round(bw * 800), round(bh * 580), 1); save("seatbox_close.svg", s)
    for st in range(1, 5):
        s = Svg(110, 110)
        s.circle(55, 55, 50, s.grad(P["steel2"], P["steel0"], 1, 1), sw=4)
        s.circle(55, 55, 40, P["cream"], sw=3)
        arrow(s, 55, 55, 32, st, P["cop1"], sw=3)
        # a quarter-turn arrow on the rim, clockwise: a press turns it
        r, a0, a1 = 45, math.radians(-80), math.radians(-10)
        x0, y0 = 55 + r * math.cos(a0), 55 + r * math.sin(a0)
        x1, y1 = 55 + r * math.cos(a1), 55 + r * math.sin(a1)
        s.path(f"M{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f}", stroke=P["cop3"], sw=5)
        s.poly([(x1 + 7, y1 - 3), (x1 - 7, y1 - 3), (x1, y1 + 7)], P["cop3"], stroke=None)
        save(f"chair_knob_{st}.svg", s)
    for st in (1, 2):  # the card: folded, then open on the chair's clue
        s = Svg(640, 440)
        shadow(s, 330, 420, 280, 14)
        if st == 1:
            s.poly([(120, 60), (520, 60), (520, 380), (120, 380)], s.grad(P["cream"], P["cream2"], 0.4, 1), sw=5)
            s.path("M320 60 L320 380", stroke=P["cop1"], sw=3)
            mini_chair(s, 420, 220, 1.0, P["cop1"])
            s.path("M150 220 l40 -30 l0 60 Z", fill=P["cop2"], stroke=INK, sw=3)  # unfold me
        else:
            s.rect(20, 20, 600, 390, s.grad(P["cream"], P["cream2"], 0.4, 1), rx=8, sw=5)
            s.path("M320 20 L320 410", stroke=P["cream2"], sw=3)
            chair_clue(s, 40, 40, 560, 350)
        save(f"card_{st}.svg", s)


def chest(s, w, h, open_):
    k = w / 700
    s.rect(0.04 * w, 0.35 * h, 0.92 * w, 0.6 * h, s.grad(P["wood3"], P["wood0"], 0.4, 1), rx=16 * k, sw=4)
    wood_grain(s, 0.04 * w, 0.35 * h, 0.92 * w, 0.6 * h, P["wood1"], n=4)
    for x in (0.1, 0.9):
        s.rect(x * w - 14 * k, 0.35 * h, 28 * k, 0.6 * h, P["cop1"], sw=3)
    if open_:
        s.rect(0.08 * w, 0.37 * h, 0.84 * w, 0.3 * h, P["plum0"], rx=8, sw=3)
        # the domed lid thrown back: the same dome, standing up behind the open box
        s.path(f"M{0.06 * w} {0.35 * h} L{0.09 * w} {0.12 * h} C{0.3 * w} {-0.02 * h} {0.7 * w} {-0.02 * h} {0.91 * w} {0.12 * h} L{0.94 * w} {0.35 * h} Z",
               fill=s.grad(P["wood3"], P["wood1"]), sw=4)
        s.path(f"M{0.12 * w} {0.33 * h} L{0.14 * w} {0.15 * h} C{0.35 * w} {0.05 * h} {0.65 * w} {0.05 * h} {0.86 * w} {0.15 * h} L{0.88 * w} {0.33 * h} Z",
               fill=P["wood0"], stroke=None, opacity=0.6)  # the lid's inside
    else:
        s.path(f"M{0.04 * w} {0.35 * h} C{0.3 * w} {0.12 * h} {0.7 * w} {0.12 * h} {0.96 * w} {0.35 * h} Z",
               fill=s.grad(P["wood3"], P["wood1"]), sw=4)
        # the dial plate: four little dials
        s.rect(0.34 * w, 0.5 * h, 0.32 * w, 0.3 * h, s.grad(P["cop3"], P["cop1"]), rx=10 * k, sw=4)
        for i in range(4):
            s.rect(0.36 * w + i * 0.075 * w, 0.55 * h, 0.06 * w, 0.2 * h, P["cream"], rx=4 * k, sw=2)


def chest_stuff():
    for st in (1, 2):
        s = Svg(700, 480); shadow(s, 360, 470, 330, 10); chest(s, 700, 480, st == 2); save(f"chest_{st}.svg", s)
        s = Svg(180, 140); chest(s, 180, 140, st == 2); save(f"far_chest_{st}.svg", s)
    s = Svg(800, 400)
    s.rect(4, 4, 792, 392, s.grad(P["cop3"], P["cop0"], 0.4, 1), rx=30, sw=5)
    for i in range(4):
        pips(s, 125 + 185 * i, 345, i + 1, r=8, color=P["cream"])
    mini_chest(s, 16, 16, 0.8)
    save("dial_plate.svg", s)
    for dnum in range(1, 5):
        for d in range(10):
            s = Svg(150, 240)
            s.rect(4, 4, 142, 232, INK, rx=16, stroke=P["cop0"], sw=4)
            s.rect(12, 12, 126, 216, s.grad(P["cream2"], P["cream"], 0, 0.5), rx=12, stroke=None)
            s.rect(12, 12, 126, 26, INK, stroke=None, opacity=0.15)
            s.rect(12, 202, 126, 26, INK, stroke=None, opacity=0.15)
            digit(s, d, 42, 48, 110)
            # the next digit round the dial peeks in faintly under the reel, between two
            # up-chevrons: a press rolls the reel up one digit
            cid = f"peek{dnum}_{d}"
            s.add(f'<clipPath id="{cid}"><rect x="12" y="188" width="126" height="40"/></clipPath>')
            s.rect(12, 185.5, 126, 2.5, INK, stroke=None, opacity=0.35)
            s.add(f'<g clip-path="url(#{cid})" opacity="0.5">')
            digit(s, (d + 1) % 10, 65, 192, 32)  # whole: a cut digit reads as another
            s.add('</g>')
            for cx in (26, 124):
                s.path(f"M{cx - 7} 218 L{cx} 209 L{cx + 7} 218", stroke=INK, sw=4, opacity=0.55)
            s.poly([(63, 10), (75, 0), (87, 10)], P["cop3"], sw=2.5)
            save(f"dial{dnum}_{d}.svg", s)


def door(s, w, h, st):
    k = w / 500
    s.rect(0, 0, w, h, s.grad(P["wood1"], P["wood0"]), rx=8 * k, sw=5)  # the frame
    if st == 5:  # open: the evening outside
        s.rect(0.06 * w, 0.04 * h, 0.88 * w, 0.96 * h, s.grad(P["sky0"], P["sky2"], 0, 1), rx=6, sw=4)
        s.ellipse(0.6 * w, 0.55 * h, 0.12 * w, 0.12 * w, P["lamp"], opacity=0.9)
        s.path(f"M{0.06 * w} {0.8 * h} C{0.3 * w} {0.7 * h} {0.6 * w} {0.86 * h} {0.94 * w} {0.74 * h} L{0.94 * w} {h} L{0.06 * w} {h} Z", fill=P["plum1"], stroke=None)
        s.poly([(0.06 * w, 0.04 * h), (0.26 * w, 0.0), (0.26 * w, h), (0.06 * w, h)], s.grad(P["wood3"], P["wood1"]), sw=4)
        return
    s.rect(0.06 * w, 0.04 * h, 0.88 * w, 0.96 * h, s.grad(P["wood3"], P["wood1"], 0.5, 1), rx=6, sw=4)
    for (y, hh) in ((0.08, 0.36), (0.5, 0.44)):
        s.rect(0.14 * w, y * h, 0.72 * w, hh * h, P["wood2"], rx=8, sw=3)
        wood_grain(s, 0.14 * w, y * h, 0.72 * w, hh * h, P["wood1"], n=5, vertical=True)
    s.circle(0.78 * w, 0.39 * h, 0.045 * w, s.grad(P["cop4"], P["cop1"], 1, 1), sw=3)  # the knob
    s.rect(0.72 * w, 0.44 * h, 0.12 * w, 0.14 * h, s.grad(P["cop3"], P["cop1"]), rx=8 * k, sw=3)
    s.circle(0.78 * w, 0.49 * h, max(4, 10 * k), INK, stroke=None)


def door_stuff():
    for st in (1, 5):
        s = Svg(500, 590); door(s, 500, 590, st); save(f"door_{st}.svg", s)
    for st in range(1, 6):  # dor1: the lock up close; the key in, turned, then the door swings out
        s = Svg(700, 560)
        shadow(s, 360, 548, 320, 8)
        if st >= 4:  # the evening outside, through the opening door
            s.rect(20, 20, 660, 520, s.grad(P["sky0"], P["sky2"], 0, 1), rx=20, sw=5)
            s.ellipse(470, 300, 60, 60, P["lamp"], opacity=0.9)
            s.path("M20 420 C200 360 420 460 680 380 L680 540 L20 540 Z", fill=P["plum1"], stroke=None)
            s.rect(20, 20, 660, 520, "none", rx=20, stroke=P["wood0"], sw=10)  # the frame
            if st == 4:  # ajar: the door's free edge has moved away, the bolt out of its keep
                s.poly([(20, 20), (520, 60), (520, 500), (20, 540)], s.grad(P["wood3"], P["wood1"], 0.4, 1), sw=5)
                s.poly([(170, 90), (400, 105), (400, 455), (170, 470)], s.grad(P["cop3"], P["cop0"], 0.4, 1), sw=4)
                s.group("translate(300 280) rotate(90) translate(-40 -100) scale(0.8)", lambda: draw_item(s, 9))
            else:  # open: the door edge-on against its hinges
                s.poly([(20, 20), (150, 70), (150, 490), (20, 540)], s.grad(P["wood3"], P["wood1"], 0.4, 1), sw=5)
            save(f"doorlock_{st}.svg", s)
            continue
        s.rect(20, 20, 660, 520, s.grad(P["wood3"], P["wood1"], 0.4, 1), rx=20, sw=5)
        s.rect(200, 80, 300, 400, s.grad(P["cop3"], P["cop0"], 0.4, 1), rx=30, sw=5)
        bolt = 560 if st < 3 else 470
        s.rect(480, 230, bolt - 480 + 60, 70, s.grad(P["steel3"], P["steel1"]), rx=10, sw=4)
        if st == 1:
            s.circle(350, 250, 26, INK, stroke=None)
            s.poly([(338, 262), (362, 262), (372, 330), (328, 330)], INK, stroke=None)
            s.group("translate(420 360) scale(0.5)", lambda: draw_item(s, 9), opacity=ENGRAVED)  # its key marked beside it
        else:  # the key in (2), then turned a quarter and the bolt back (3)
            ang = 0 if st == 2 else 90
            s.group(f"translate(350 280) rotate({ang}) translate(-40 -100)", lambda: draw_item(s, 9))
        save(f"doorlock_{st}.svg", s)


def lockbox_stuff():
    for st in (1, 6):
        s = Svg(600, 420); shadow(s, 310, 410, 290, 10); lockbox(s, 600, 420, st); save(f"lockbox_{st}.svg", s)
        s = Svg(180, 140); lockbox(s, 180, 140, st, far=True); save(f"far_lockbox_{st}.svg", s)
    for st in range(1, 7):
        s = Svg(800, 540); shadow(s, 410, 530, 380, 10); lockbox(s, 800, 540, st); save(f"loc_{st}.svg", s)


def backgrounds():
    bg_main()
    benches = {"s7", "s8", "s11", "s17", "s3", "s21", "s22"}
    lit = {"s15"}
    for label in ["s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10", "s11", "s15", "s17", "s19", "s20",
                  "s21", "s22", "s23", "s24"]:
        close_bg(f"bg_{label}.svg", "bench" if label in benches else "wall", lit=label in lit)


def main():
    os.makedirs(OUT, exist_ok=True)
    ui()
    items()
    objects()
    timing_game()
    lockbox_stuff()
    lights_stuff()
    machine_stuff()
    lamp_stuff()
    chair_stuff()
    chest_stuff()
    door_stuff()
    backgrounds()
    print(len(written), "files in", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
