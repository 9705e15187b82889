#!/usr/bin/env python3
"""Writes the art of level 2 (the study) into assets/art/level2/: every view, thing, icon, panel,
dial and clue the layout names. Run it from anywhere; it overwrites the files it writes."""
import os
import string
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import *  # noqa: E402,F401,F403
import things as t  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "level2")


def write(name, w, h, draw):
    s = Svg(w, h)
    draw(s)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(s.text())


# ---- rooms: wall, wainscot, floor, one light from the upper left
def room(s, floor_y=560, stripe=44, rail=None, rug=None):
    s.rect(0, 0, 1280, floor_y, s.lin(NAVY_L, NAVY_D, 0.3, 1), 0, None)
    for x in range(0, 1280, stripe):
        s.rect(x + stripe * 0.42, 0, stripe * 0.16, floor_y, "#ffffff", 0, None, extra='opacity="0.05"')
    # the wallpaper's small brass motif between the stripes
    motif = stripe * 0.16
    top = rail if rail else floor_y
    for i, x in enumerate(range(0, 1280, stripe)):
        for y in range(40 + (i % 2) * int(stripe * 0.8), int(top) - 10, int(stripe * 1.6)):
            cx = x + stripe * 0.5 + stripe * 0.5
            s.poly([(cx, y - motif), (cx + motif * 0.7, y), (cx, y + motif), (cx - motif * 0.7, y)],
                   BRASS_L, None, extra='opacity="0.10"')
    s.rect(0, 0, 1280, 24, s.lin(WOOD_L, WOOD_D), 0, INK, 3)
    if rail:
        s.rect(0, rail, 1280, floor_y - rail, s.lin(NAVY, NAVY_D), 0, None)
        for x in range(30, 1280, 200):
            s.rect(x, rail + 24, 160, floor_y - rail - 48, "none", 6, "#0b1120", 3, extra='opacity="0.7"')
        s.rect(0, rail - 8, 1280, 14, s.lin(WOOD_L, WOOD_D), 2, INK, 3)
    s.rect(0, floor_y, 1280, 720 - floor_y, s.lin(WOOD, WOOD_D), 0, INK, 3)
    for i in range(1, 8):
        y = floor_y + (720 - floor_y) * (i / 8) ** 1.3
        s.path(f"M0 {y:g} L1280 {y:g}", "none", WOOD_D, 2, extra='opacity="0.6"')
    if rug:
        x, w = rug
        s.ellipse(x + w / 2, floor_y + 60, w / 2, 50, s.lin("#7a2a22", "#4a1612"), INK, 3)
        s.ellipse(x + w / 2, floor_y + 60, w / 2 - 16, 38, "none", BRASS, 3, extra='opacity="0.7"')
    # light from the upper left, shade in the far corner
    s.rect(0, 0, 1280, 720, s.rad("#ffe6b0", "#ffe6b0", 0.28, 0.0, 0.12, 0.05, 0.75), 0, None)
    s.rect(0, 0, 1280, 720, s.rad("#000000", "#000000", 0.0, 0.35, 0.35, 0.4, 0.9), 0, None)


def bar_band(s):
    s.rect(0, 620, 1280, 100, s.lin(WOOD_D, "#1a0f07"), 0, None)
    s.rect(0, 618, 1280, 5, BRASS_D, 0, None)


def placed(s, x, y, k, fn, *args):
    s.group(f"translate({x:g} {y:g}) scale({k:g})", lambda: fn(s, *args))


def bookcase(s, x, y, w, h):
    s.rect(x, y, w, h, s.lin(WOOD, WOOD_D), 4, INK, 3)
    rows = int(h // 90)
    colours = ["#5a2a22", "#2d4a3a", "#6b5330", "#3a3f63", "#7a4a2a", "#41302a"]
    for r in range(rows):
        sy = y + 12 + r * 90
        bx = x + 10
        i = r * 3
        while bx < x + w - 22:
            bw = 12 + (i * 7) % 10
            bh = 60 + (i * 13) % 18
            s.rect(bx, sy + 72 - bh, bw, bh, colours[i % len(colours)], 2, INK, 1.5, extra='opacity="0.85"')
            bx += bw + 2
            i += 1
        s.rect(x + 4, sy + 72, w - 8, 8, WOOD_L, 1, INK, 2)


def window(s, x, y, w, h):
    s.rect(x - 10, y - 10, w + 20, h + 20, s.lin(WOOD_L, WOOD_D), 6, INK, 3)
    s.rect(x, y, w, h, s.lin("#2c4777", "#e9a66a", 0, 1), 2, INK, 2)
    s.circle(x + w * 0.7, y + h * 0.62, 16, FIRE_L, None, extra='opacity="0.85"')
    s.poly([(x, y + h * 0.8), (x + w * 0.35, y + h * 0.6), (x + w * 0.7, y + h * 0.75), (x + w, y + h * 0.65),
            (x + w, y + h), (x, y + h)], "#2c3a4c", None)
    s.path(f"M{x + w / 2:g} {y:g} L{x + w / 2:g} {y + h:g} M{x:g} {y + h * 0.45:g} L{x + w:g} {y + h * 0.45:g}",
           "none", WOOD_D, 6)
    s.rect(x - 14, y + h + 8, w + 28, 12, s.lin(WOOD_L, WOOD_D), 3, INK, 2.5)
    for cx, sign in ((x - 6, 1), (x + w + 6, -1)):
        s.path(f"M{cx:g} {y - 16:g} C{cx + sign * 30:g} {y + h * 0.3:g} {cx - sign * 4:g} {y + h * 0.6:g} "
               f"{cx + sign * 22:g} {y + h + 10:g} L{cx - sign * 16:g} {y + h + 10:g} L{cx - sign * 16:g} {y - 16:g} Z",
               s.lin("#7a2a22", "#4a1612"), INK, 2.5)
    s.rect(x - 30, y - 24, w + 60, 10, s.lin(BRASS_L, BRASS_D), 4, INK, 2)
    # the light it casts on the wall and the floor
    s.poly([(x + w, y + 40), (x + w + 240, y + 200), (x + w + 240, 560), (x + w, y + h)], "#ffe6b0", None,
           extra='opacity="0.06"')


def hall_door(s):
    # the door to the hall as bg1 sees it, 170 x 480, shut; s20 shows its right edge
    s.rect(0, 0, 170, 480, s.lin(WOOD_L, WOOD_D), 4, INK, 4)
    s.rect(12, 12, 146, 468, s.lin(LEATHER, WOOD_D, 0.8, 1), 2, INK, 3)
    for py in (30, 250):
        s.rect(28, py, 114, 190, "none", 4, BRASS_D, 3)
    t.door_handle(s, 138, 216, 0.62)


def bg1(s):
    room(s, floor_y=560, rail=390, rug=(440, 460))
    # the window the light comes from, dusk outside, curtains drawn aside
    window(s, 70, 70, 150, 280)
    s.rect(0, 0, 1280, 560, s.rad("#ffe6b0", "#ffe6b0", 0.2, 0.0, 0.1, 0.3, 0.5), 0, None)
    # quiet furniture: bookcase, portrait-free wall, the shelf under the mirror, the door, the table
    bookcase(s, 1040, 90, 130, 300)
    s.rect(288, 236, 170, 12, s.lin(WOOD_L, WOOD_D), 2, INK, 2.5)
    s.poly([(300, 248), (316, 248), (300, 266)], WOOD_D, INK, 2)
    s.poly([(446, 248), (430, 248), (446, 266)], WOOD_D, INK, 2)
    placed(s, 700, 90, 1, hall_door)
    # the side table under the cup
    s.shadow(1218, 600, 60, 8, 0.4)
    s.ellipse(1218, 446, 58, 14, s.lin(WOOD_L, WOOD_D), INK, 3)
    s.path("M1218 460 L1218 590 M1218 590 L1180 604 M1218 590 L1256 604", "none", WOOD_D, 8)
    # shadows on the floor
    s.shadow(590, 600, 100, 10, 0.35)
    s.shadow(960, 600, 80, 8, 0.35)
    bar_band(s)


def close_room(s, floor_y=520, rail=None):
    room(s, floor_y=floor_y, stripe=90, rail=rail)


def bg_s1(s):
    # the desk top up close: its standing frame with the drawer's code
    close_room(s, floor_y=700)
    s.rect(0, 420, 1280, 300, s.lin(WOOD_L, WOOD_D), 0, INK, 4)
    s.rect(30, 440, 1220, 260, s.lin("#2f5a46", "#1d3a2d"), 8, INK, 3)
    s.shadow(640, 470, 300, 20, 0.4)
    s.rect(330, 50, 620, 420, s.lin(BRASS_L, BRASS_D, 0.6, 1), 20, INK, 5)
    s.rect(360, 80, 560, 360, s.lin(CREAM, PAPER_D, 0, 1), 8, INK, 3)
    t.emblem_drawer(s, 640, 140, 2.2)
    for i, ch in enumerate("4321"):
        cx = 445 + i * 130
        glyph(s, ch, cx - 33, 210, 110, INK, 15)
        pips(s, i + 1, cx, 360, 9, 24)
    # the lamp's foot and the pen pot, quiet
    s.rect(1040, 330, 90, 120, s.lin(BRASS, BRASS_D), 8, INK, 3)
    s.rect(120, 330, 80, 110, s.lin(LEATHER_L, LEATHER_D), 8, INK, 3)
    bar_band(s)


def bg_desk(s):
    close_room(s, floor_y=520, rail=300)
    s.shadow(640, 610, 420, 20, 0.4)
    bar_band(s)


def bg_wood(s):
    s.rect(0, 0, 1280, 720, s.lin(WOOD, WOOD_D, 0.4, 1), 0, None)
    t.wood_grain(s, 0, 0, 1280, 620, n=16)
    bar_band(s)


def bg_leather(s):
    s.rect(0, 0, 1280, 720, s.lin(LEATHER_L, LEATHER_D, 0.4, 1), 0, None)
    for x, y in [(40, 40), (1240, 40), (40, 580), (1240, 580)]:
        s.circle(x, y, 10, BRASS_L, INK, 2)
    s.rect(20, 20, 1240, 580, "none", 10, BRASS, 4)
    bar_band(s)


def bg_s5(s):
    close_room(s, floor_y=700)
    s.shadow(650, 560, 220, 14, 0.4)
    s.rect(430, 549, 620, 22, s.lin(WOOD_L, WOOD_D), 3, INK, 3)
    s.poly([(460, 571), (500, 571), (460, 612)], WOOD_D, INK, 2.5)
    s.poly([(1020, 571), (980, 571), (1020, 612)], WOOD_D, INK, 2.5)
    bar_band(s)


def bg_s8(s):
    close_room(s, floor_y=700)
    s.shadow(660, 590, 300, 12, 0.25)
    bar_band(s)


def bg_s12(s):
    close_room(s, floor_y=700)
    s.shadow(620, 475, 200, 12, 0.4)
    s.rect(160, 462, 960, 40, s.lin(WOOD_L, WOOD_D), 4, INK, 3)
    s.poly([(220, 502), (300, 502), (220, 600)], WOOD_D, INK, 3)
    s.poly([(1060, 502), (980, 502), (1060, 600)], WOOD_D, INK, 3)
    bar_band(s)


def bg_s13(s):
    close_room(s, floor_y=560, rail=380)
    s.rect(300, 560, 680, 60, s.lin(STONE, STONE_D), 4, INK, 3)
    bar_band(s)


def bg_s14(s):
    s.rect(0, 0, 1280, 720, s.lin(STONE, STONE_D, 0.3, 1), 0, None)
    bar_band(s)


def table_top(s, y):
    s.rect(0, y, 1280, 720 - y, s.lin(WOOD_L, WOOD_D, 0, 1), 0, INK, 4)
    s.ellipse(640, y + 10, 760, 40, WOOD_L, None, extra='opacity="0.4"')
    t.wood_grain(s, 0, y, 1280, 620 - y, n=8, opacity=0.3)


def bg_s16(s):
    close_room(s, floor_y=700)
    table_top(s, 300)
    bar_band(s)


def bg_s17(s):
    close_room(s, floor_y=700, rail=200)
    table_top(s, 330)
    bar_band(s)


def bg_s18(s):
    close_room(s, floor_y=300)
    bar_band(s)


def bg_s19(s):
    close_room(s, floor_y=520, rail=330)
    bar_band(s)


def bg_s20(s):
    # the clock's surroundings as bg1 has them, scaled as the clock is (bg1 x 885 -> 550, k 1/0.85)
    close_room(s, floor_y=563, rail=363)
    k = 1 / 0.85

    def at(x, y):
        return 550 + (x - 885) * k, 10 + (y - 90) * k
    # the door to the hall, shut, on the clock's left
    dx, dy = at(700, 90)
    placed(s, dx, dy, k, hall_door)
    # the bookcase on its right
    bx, by = at(1040, 90)
    placed(s, bx, by, k, bookcase, 0, 0, 130, 300)
    s.shadow(640, 600, 110, 8, 0.35)
    bar_band(s)


def bg_s21(s):
    s.rect(0, 0, 1280, 720, s.lin(WOOD_L, WOOD_D, 0.3, 1), 0, None)
    t.wood_grain(s, 0, 0, 1280, 620, n=14)
    s.circle(640, -260, 420, s.lin(CREAM, PAPER_D), INK, 5)
    s.circle(640, -260, 420, "none", BRASS, 8)
    bar_band(s)


def bg_s22(s):
    close_room(s, floor_y=600, rail=380)
    s.rect(500, 60, 280, 540, s.lin(WOOD_L, WOOD_D), 4, INK, 4)
    s.rect(516, 76, 248, 524, s.lin(LEATHER, WOOD_D, 0.8, 1), 2, INK, 3)
    for py in (100, 350):
        s.rect(540, py, 200, 220, "none", 4, BRASS_D, 4)
    t.door_handle(s, 737, 316, 0.9)
    bar_band(s)


def bg_s23(s):
    # the wall of s22 a step closer: its rail and floor where the door's scale puts them
    close_room(s, floor_y=615, rail=366)
    s.rect(380, 0, 520, 620, s.lin(WOOD, WOOD_D), 0, INK, 4)
    bar_band(s)


# ---- the locks: plates and dials
def lock_d(s):
    t.lock_plate(s, 800, 360, t.emblem_drawer, 4, 150, 40, 190, 70, 220,
                 lambda s, j, cx, y: pips(s, j, cx, y + 6, 7, 20))


def lock_a(s):
    t.lock_plate(s, 800, 360, t.emblem_arrows, 4, 150, 40, 190, 70, 220,
                 lambda s, j, cx, y: pips(s, j, cx, y + 6, 7, 20))


def lock_s(s):
    def mark(s, j, cx, y):
        glyph(s, str(j), cx - 12, y - 14, 40, INK, 6)
    t.lock_plate(s, 1160, 380, t.emblem_safe, 8, 118, 38, 138, 110, 180, mark)


def peek(s, w, h, band, draw_next):
    """The next symbol round the dial peeking in faintly under the reel, between two up-chevrons,
    so a press reads as rolling the reel up one symbol. `band` is the height of the strip at the
    bottom of the face it shows in; `draw_next` draws the symbol small enough to fit the strip
    whole (a symbol cut by the strip's edge reads as another one: G as C, R as P), with its top
    at the strip's top."""
    top = h - 7 - band
    cid = f"peek{w}x{h}_{len(s.body)}"
    s.raw(f'<clipPath id="{cid}"><rect x="7" y="{top:g}" width="{w - 14:g}" height="{band:g}"/></clipPath>')
    s.rect(7, top - 2.5, w - 14, 2.5, INK, 0, None, extra='opacity="0.35"')
    s.raw(f'<g clip-path="url(#{cid})" opacity="0.5">')
    draw_next(s, top + 4)
    s.raw("</g>")
    for cx in (16, w - 16):
        s.path(f"M{cx - 7:g} {h - 14:g} L{cx:g} {h - 23:g} L{cx + 7:g} {h - 14:g}", "none", INK, 4,
               extra='opacity="0.55"')


def dial_digit(ch, following):
    def draw(s):
        t.dial_face(s, 150, 220)
        glyph(s, ch, 45, 44, 100, INK, 15)
        peek(s, 150, 220, 46, lambda s, y: glyph(s, following, 64, y, 38, INK, 6))
    return draw


def dial_arrow(d, following):
    def draw(s):
        t.dial_face(s, 150, 220)
        arrow(s, d, 75, 96, 104)
        peek(s, 150, 220, 46, lambda s, y: arrow(s, following, 75, y + 19, 38))
    return draw


def dial_letter(ch, following):
    def draw(s):
        t.dial_face(s, 118, 180)
        if ch:
            # as large as the face allows above the peek: the letter is what the lock is read by
            glyph(s, ch, 26, 22, 110, INK, 15)
        if following:
            peek(s, 118, 180, 34, lambda s, y: glyph(s, following, 51, y, 26, INK, 5))
        else:
            peek(s, 118, 180, 34, lambda s, y: None)
    return draw


# ---- clues
def clue1(s):
    # the letter from the envelope: the safe's sign and its eight symbols, numbered as the dials
    s.shadow(310, 460, 280, 10, 0.35)
    s.rect(20, 10, 580, 440, s.lin("#fffaf0", PAPER_D, 0.2, 1), 10, INK, 4)
    t.emblem_safe(s, 310, 80, 2.2)
    code = "ACAAPTDP"
    for i, ch in enumerate(code):
        x = 30 + i * 70
        glyph(s, ch, x + 11, 176, 78, INK, 12)
        glyph(s, str(i + 1), x + 24, 300, 36, BRASS_D, 6)
    s.path("M60 380 L560 380", "none", INK, 2, extra='opacity="0.3"')


def clue2(s):
    # the unrolled map: the arrow door's sign and its four arrows, with the dials' pips
    s.shadow(310, 460, 280, 10, 0.35)
    s.rect(40, 20, 540, 420, s.lin("#fffaf0", PAPER_D, 0.2, 1), 8, INK, 4)
    s.rect(20, 10, 40, 440, s.lin(PAPER_D, "#a58a55"), 20, INK, 3)
    s.rect(560, 10, 40, 440, s.lin(PAPER_D, "#a58a55"), 20, INK, 3)
    t.emblem_arrows(s, 310, 90, 2.2)
    for i, d in enumerate(["right", "up", "left", "down"]):
        cx = 130 + i * 120
        arrow(s, d, cx, 250, 100)
        pips(s, i + 1, cx, 350, 8, 20)


BUTTONS = [(RED, "circle", 2), ("#2f6f9a", "triangle", 4), ("#3f7a3f", "square", 6), ("#d9b13a", "diamond", 8)]


def buttons(s):
    # the box's front: a well under each button, and under it the button's tally (tally())
    s.rect(0, 0, 680, 280, s.lin(BRASS_L, BRASS_D, 0.3, 1), 18, INK, 4)
    for i in range(len(BUTTONS)):
        cx = 95 + i * 165
        s.rect(cx - 72, 26, 144, 244, "#2a1a0e", 14, INK, 2, extra='opacity="0.25"')
        # the button sits in a well, so a press is seen to go into the box
        s.circle(cx, 105, 68, "#1a0f07", INK, 2, extra='opacity="0.55"')


TALLY_W, TALLY_H = 144, 80


def tally(colour, shape, n, state):
    # Under each button a tally of small copies of it, one for each press it wants, in rows of
    # four: read as presses, not as a code. State 1 + k has the first k copies lit, one per press
    # counted since the box was opened; state n + 2 is one press too many: every copy goes dark
    # and is struck through, until the box is closed and the count starts again.
    lit = state - 1
    over = state == n + 2

    def draw(s):
        for m in range(n):
            in_row = min(4, n - m // 4 * 4)
            mx = TALLY_W / 2 - (in_row - 1) * 16 + (m % 4) * 32
            my = 22 + (m // 4) * 34
            if m < lit and not over:
                # lit: a bright halo round it and the copy in full colour, its sign dark on it
                s.circle(mx, my, 17, "#fff3b0", None, extra='opacity="0.55"')
                s.circle(mx, my, 15, "#fff6d0", INK, 2)
                s.circle(mx, my, 11, s.lin("#ffffff", colour, 0, 0.7), None)
                t.sign(s, shape, mx, my, 6, INK, None, 0)
            else:
                # dark: the copy sunk into the brass, waiting for its press
                s.circle(mx, my, 13, s.lin(colour, "#1b1410", 0.3, 1), INK, 2, extra='opacity="0.6"')
                t.sign(s, shape, mx, my, 6, CREAM, None, 0)
        if over:
            rows = (n + 3) // 4
            s.path(f"M10 {rows * 34 + 4} L{TALLY_W - 10} 4", "none", INK, 8)
            s.path(f"M10 {rows * 34 + 4} L{TALLY_W - 10} 4", "none", RED, 4)
    return draw


def button(colour, shape):
    def draw(s):
        s.circle(65, 65, 60, s.lin(BRASS_L, BRASS_D), INK, 3)
        s.circle(65, 62, 46, s.lin(colour, "#1b1410", 0.3, 1), INK, 3)
        t.sign(s, shape, 65, 62, 18, CREAM, INK, 2)
        s.circle(50, 44, 8, "#ffffff", None, extra='opacity="0.45"')
    return draw


def lid(state):
    def draw(s):
        s.shadow(300, 236, 290, 6, 0.3)
        if state == 2:
            s.rect(20, 40, 560, 200, s.lin("#140c06", "#3a2414"), 12, INK, 4)
            s.rect(10, 0, 580, 44, s.lin(BRASS_L, BRASS_D), 12, INK, 4)
        else:
            s.rect(0, 20, 600, 220, s.lin(BRASS_L, BRASS_D, 0.4, 1), 18, INK, 4)
            s.rect(30, 48, 540, 160, "none", 14, "#fff2c0", 3, extra='opacity="0.6"')
            if state == 3:
                # the hasp lifted off its staple and turned up over the lid's edge: free to open
                t.staple(s, 300, 200, 14)
                s.group("translate(0 250) scale(1 -1)", lambda: t.hasp(s, 256, 20, 88, 92))
    return draw


def book_big(state):
    def draw(s):
        s.shadow(310, 454, 300, 10, 0.35)
        if state == 1:
            s.rect(30, 30, 560, 410, CREAM, 12, INK, 4)
            s.rect(14, 14, 560, 410, s.lin(LEATHER_L, LEATHER_D, 0.6, 1), 16, INK, 4)
            s.rect(14, 14, 60, 410, s.lin(LEATHER, LEATHER_D), 12, INK, 3)
            s.rect(160, 90, 300, 250, "none", 12, BRASS, 5)
            s.rect(190, 120, 240, 190, "none", 8, BRASS_D, 3)
        else:
            s.rect(10, 20, 600, 430, s.lin(LEATHER_L, LEATHER_D), 16, INK, 4)
            s.rect(26, 30, 280, 404, s.lin("#fffaf0", PAPER_D, 1, 0), 6, INK, 3)
            s.rect(314, 30, 280, 404, s.lin("#fffaf0", PAPER_D, 0, 0), 6, INK, 3)
            s.rect(230, 150, 160, 170, s.lin("#3a2414", "#120b06"), 10, INK, 3)
    return draw


# ---- icons, 88 x 88: each thing drawn again, simplified
def icon(fn, w, h, *args):
    def draw(s):
        k = min(72 / w, 72 / h)
        placed(s, 44 - w * k / 2, 44 - h * k / 2, k, fn, *args)
    return draw


def icon_pieces(s):
    for dx, dy in [(10, 4), (4, 12)]:
        placed(s, dx, dy, 0.95, t.tile)
    s.circle(71, 71, 17, NAVY_D, BRASS_L, 3)


# ---- the interface of the room
def panel(s):
    s.rect(4, 4, 752, 552, s.lin(NAVY, NAVY_D, 0.3, 1), 28, INK, 5)
    s.rect(18, 18, 724, 524, "none", 20, BRASS, 4)


def close_btn(s):
    s.circle(35, 35, 31, s.lin(BRASS_L, BRASS_D), INK, 3)
    s.path("M23 23 L47 47 M47 23 L23 47", "none", INK, 7)


def back_btn(s):
    s.circle(42, 42, 38, s.lin(NAVY_L, NAVY_D), BRASS_L, 4)
    s.path("M52 22 L28 42 L52 62", "none", BRASS_L, 9)


def slot(s):
    s.rect(3, 3, 82, 82, s.lin(NAVY_D, NAVY, 0, 1), 12, BRASS, 3)


def bar(s):
    s.rect(2, 2, 652, 96, s.lin(LEATHER, LEATHER_D), 18, INK, 3)
    s.rect(10, 10, 636, 80, "none", 12, BRASS, 2)


def bar_arrow(d):
    def draw(s):
        s.circle(32, 32, 29, s.lin(BRASS_L, BRASS_D), INK, 3)
        arrow(s, d, 32, 32, 38)
    return draw


def main():
    os.makedirs(OUT, exist_ok=True)
    W = write
    W("bg_bg1.svg", 1280, 720, bg1)
    W("bg_s1.svg", 1280, 720, bg_s1)
    for n in ("s2", "s19"):
        W(f"bg_{n}.svg", 1280, 720, bg_desk if n == "s2" else bg_s19)
    W("bg_s3.svg", 1280, 720, bg_wood)
    for n in ("s6", "s9"):
        W(f"bg_{n}.svg", 1280, 720, bg_desk)
    W("bg_s4.svg", 1280, 720, bg_leather)
    W("bg_s7.svg", 1280, 720, bg_leather)
    W("bg_s24.svg", 1280, 720, bg_leather)
    for name, fn in [("s5", bg_s5), ("s8", bg_s8), ("s12", bg_s12), ("s13", bg_s13), ("s14", bg_s14),
                     ("s16", bg_s16), ("s17", bg_s17), ("s18", bg_s18), ("s20", bg_s20), ("s21", bg_s21),
                     ("s22", bg_s22), ("s23", bg_s23)]:
        W(f"bg_{name}.svg", 1280, 720, fn)
    W("desk.svg", 400, 300, t.desk)
    for st in (1, 2):
        W(f"comp_s_{st}.svg", 90, 200, lambda s, st=st: t.comp_door(s, st, t.emblem_safe))
        W(f"comp_a_{st}.svg", 90, 200, lambda s, st=st: t.comp_door(s, st, t.emblem_arrows))
        W(f"comp_d_{st}.svg", 160, 60, lambda s, st=st: t.comp_drawer(s, st))
    W("key.svg", 80, 40, t.key)
    W("crank.svg", 70, 70, t.crank)
    W("box5.svg", 70, 60, t.box5)
    W("envelope.svg", 100, 70, t.envelope)
    W("scroll.svg", 90, 90, t.scroll)
    W("matchbox.svg", 120, 66, t.matchbox)
    W("starkey.svg", 100, 60, t.starkey)
    W("tile.svg", 60, 60, t.tile)
    W("book.svg", 280, 180, t.book)
    W("doorkey.svg", 70, 140, t.doorkey)
    W("latch.svg", 50, 50, t.latch)
    W("clasp.svg", 100, 140, t.clasp)
    W("cup.svg", 110, 100, t.cup)
    for st in range(1, 7):
        W(f"mirror_{st}.svg", 200, 280, lambda s, st=st: t.mirror(s, st))
        W(f"globe_{st}.svg", 200, 300, lambda s, st=st: t.globe(s, st))
    W("globe_6_far.svg", 200, 300, lambda s: t.globe(s, 6))
    W("mirror_door_open.svg", 100, 300, t.mirror_door_open)
    for st in range(1, 4):
        W(f"painting_{st}.svg", 240, 200, lambda s, st=st: t.painting(s, st))
        W(f"fireplace_{st}.svg", 260, 300, lambda s, st=st: t.fireplace(s, st))
    W("fire_glow.svg", 640, 360, t.fire_glow)
    for st in (1, 2):
        W(f"chest_{st}.svg", 240, 160, lambda s, st=st: t.chest(s, st))
        W(f"saucer_{st}.svg", 240, 150, lambda s, st=st: t.saucer(s, st))
        W(f"saucer_far_{st}.svg", 240, 150, lambda s, st=st: t.saucer(s, st, with_cup=True))
        W(f"clock_{st}.svg", 180, 600, lambda s, st=st: t.clock(s, st))
    W("clock_2_far.svg", 180, 600, lambda s: t.clock(s, 2))
    W("plate.svg", 800, 260, t.plate)
    for letter in "helo":
        for st in (1, 2, 3):
            W(f"socket_{letter}_{st}.svg", 160, 160, lambda s, l=letter, st=st: t.socket(s, l, st))
    W("socket_ghost.svg", 160, 160, t.socket_ghost)
    for st in range(1, 8):
        W(f"door_{st}.svg", 460, 610, lambda s, st=st: t.door(s, st))
    W("lock_d.svg", 800, 360, lock_d)
    W("lock_s.svg", 1160, 380, lock_s)
    W("lock_a.svg", 800, 360, lock_a)
    # Each dial's states in the order a press steps through them, round to the first again.
    digits = "1234"
    for i, n in enumerate(digits):
        W(f"dial_d_{n}.svg", 150, 220, dial_digit(n, digits[(i + 1) % len(digits)]))
    turns = ("up", "right", "down", "left")
    for i, d in enumerate(turns):
        W(f"dial_a_{d}.svg", 150, 220, dial_arrow(d, turns[(i + 1) % len(turns)]))
    letters = [""] + list(string.ascii_uppercase)
    for i, ch in enumerate(letters):
        W(f"dial_s_{ch or 'blank'}.svg", 118, 180, dial_letter(ch, letters[(i + 1) % len(letters)]))
    W("clue1.svg", 620, 470, clue1)
    W("clue2.svg", 620, 470, clue2)
    W("buttons.svg", 680, 280, buttons)
    for i, (c, shape, n) in enumerate(BUTTONS, 1):
        W(f"button_{i}.svg", 130, 130, button(c, shape))
        for st in range(1, n + 3):
            W(f"tally_{i}_{st}.svg", TALLY_W, TALLY_H, tally(c, shape, n, st))
    for st in (1, 2, 3):
        W(f"lid_{st}.svg", 600, 240, lid(st))
    for st in (1, 2):
        W(f"book_big_{st}.svg", 620, 470, book_big(st))
    W("panel.svg", 760, 560, panel)
    W("close.svg", 70, 70, close_btn)
    W("back.svg", 84, 84, back_btn)
    W("slot.svg", 88, 88, slot)
    W("bar.svg", 656, 100, bar)
    W("arrow_prev.svg", 64, 64, bar_arrow("left"))
    W("arrow_next.svg", 64, 64, bar_arrow("right"))
    W("icon1.svg", 88, 88, icon(t.key, 80, 40))
    W("icon2_1.svg", 88, 88, icon(t.envelope, 100, 70))
    W("icon2_2.svg", 88, 88, icon(lambda s: t.envelope(s, True), 100, 70))
    W("icon3.svg", 88, 88, icon(t.crank, 70, 70))
    W("icon4_1.svg", 88, 88, icon(t.scroll, 90, 90))
    W("icon4_2.svg", 88, 88, icon(lambda s: t.scroll(s, True), 90, 90))
    for st in (1, 2, 3):
        W(f"icon5_{st}.svg", 88, 88, icon(lambda s, st=st: t.box5(s, st), 70, 60))
    W("icon6.svg", 88, 88, icon(t.matchbox, 120, 66))
    W("icon7.svg", 88, 88, icon(t.starkey, 100, 60))
    for n in (8, 9, 12):
        W(f"icon{n}.svg", 88, 88, icon(t.tile, 60, 60))
    W("icon10_1.svg", 88, 88, icon(t.book, 280, 180))
    W("icon10_2.svg", 88, 88, icon(lambda s: book_big(2)(s), 620, 470))
    W("icon11.svg", 88, 88, icon_pieces)
    W("icon13.svg", 88, 88, icon(t.doorkey, 70, 140))


if __name__ == "__main__":
    main()
