"""The study's things, each drawn in its own box as the layout places it: the far and the close
views place the same drawing at different scales, so both show the same thing."""
from svg import *  # noqa: F401,F403


def wood_grain(s, x, y, w, h, color=WOOD_D, n=6, opacity=0.25):
    for i in range(n):
        yy = y + h * (i + 0.5) / n
        s.path(f"M{x + 4:g} {yy:g} C{x + w * 0.3:g} {yy - 3:g} {x + w * 0.6:g} {yy + 3:g} {x + w - 4:g} {yy:g}",
               "none", color, 1.5, extra=f'opacity="{opacity}"')


def brass_knob(s, cx, cy, r=6):
    s.circle(cx, cy, r, s.lin(BRASS_L, BRASS_D, 0.7, 1), INK, 2)
    s.circle(cx - r * 0.3, cy - r * 0.3, r * 0.3, "#fff6d8", None, extra='opacity="0.8"')


# ---- emblems: the small picture of each lock, on its compartment and on its clue
def emblem_drawer(s, cx, cy, k=1.0):
    """Lock drw1: a drawer front with four dial windows."""
    w, h = 60 * k, 34 * k
    s.rect(cx - w / 2, cy - h / 2, w, h, CREAM, 4 * k, INK, 2.5 * k)
    for i in range(4):
        s.rect(cx - w / 2 + 6 * k + i * 12.5 * k, cy - 9 * k, 9 * k, 12 * k, INK, 1.5 * k, None)
    s.rect(cx - 9 * k, cy + 7 * k, 18 * k, 4 * k, INK, 2 * k, None)


def emblem_safe(s, cx, cy, k=1.0):
    """Lock sta: a round safe dial with eight marks."""
    import math
    s.circle(cx, cy, 20 * k, CREAM, INK, 2.5 * k)
    for i in range(8):
        a = math.pi * 2 * i / 8
        s.path(f"M{cx + math.sin(a) * 12 * k:g} {cy - math.cos(a) * 12 * k:g} L{cx + math.sin(a) * 18 * k:g} "
               f"{cy - math.cos(a) * 18 * k:g}", "none", INK, 2.5 * k)
    s.circle(cx, cy, 5 * k, INK, None)


def emblem_arrows(s, cx, cy, k=1.0):
    """Lock arw: four arrows in a cross."""
    s.circle(cx, cy, 21 * k, CREAM, INK, 2.5 * k)
    for d, (dx, dy) in {"up": (0, -10), "right": (10, 0), "down": (0, 10), "left": (-10, 0)}.items():
        arrow(s, d, cx + dx * k, cy + dy * k, 18 * k)


# ---- the desk
def desk(s):
    s.shadow(200, 296, 200, 10, 0.4)
    # the standing frame with the drawer's code, the lamp and the pen pot on top
    s.rect(165, 2, 70, 58, s.lin(BRASS_L, BRASS_D, 0.6, 1), 4, INK, 2.5)
    s.rect(172, 9, 56, 44, CREAM, 2, INK, 1.5)
    emblem_drawer(s, 200, 20, 0.35)
    for i, ch in enumerate("4321"):
        glyph(s, ch, 178 + i * 12.5, 30, 16, INK, 2.2)
    s.poly([(300, 60), (306, 22), (318, 22), (324, 60)], s.lin(BRASS, BRASS_D), INK, 2)
    s.path("M312 22 L312 8 L340 4", "none", BRASS_D, 3)
    s.poly([(326, 0), (362, 0), (370, 22), (318, 22)], s.lin(BRASS_L, BRASS), INK, 2)
    s.rect(40, 34, 22, 26, s.lin(LEATHER_L, LEATHER_D), 3, INK, 2)
    s.path("M46 34 L42 14 M52 34 L54 10 M57 34 L62 18", "none", INK, 2)
    # the top: leather inset in a wood rim
    s.rect(0, 60, 400, 24, s.lin(WOOD_L, WOOD_D), 4, INK, 3)
    s.rect(10, 63, 380, 10, s.lin("#2f5a46", "#1d3a2d"), 2, None)
    # pedestals, apron, kneehole and plinth
    s.rect(10, 82, 110, 206, s.lin(WOOD_L, WOOD_D, 0.8, 1), 3, INK, 3)
    s.rect(280, 82, 110, 206, s.lin(WOOD_L, WOOD_D, 0.8, 1), 3, INK, 3)
    s.rect(118, 82, 164, 68, s.lin(WOOD_L, WOOD_D, 0.8, 1), 2, INK, 3)
    s.rect(126, 150, 148, 136, s.lin("#140c06", "#2a1a0e"), 0, INK, 2)
    s.rect(4, 286, 120, 12, WOOD_D, 3, INK, 2.5)
    s.rect(276, 286, 120, 12, WOOD_D, 3, INK, 2.5)
    wood_grain(s, 12, 84, 106, 200, n=8)
    wood_grain(s, 282, 84, 106, 200, n=8)


def comp_door(s, state, emblem):
    """A pedestal door, 90 x 200: 1 shut with its emblem, 2 open on the dark inside."""
    if state == 1:
        s.rect(0, 0, 90, 200, s.lin(LEATHER_L, LEATHER_D, 0.7, 1), 4, INK, 3)
        s.rect(8, 8, 74, 184, "none", 3, BRASS, 2)
        emblem(s, 45, 64, 1.0)
        s.rect(70, 110, 10, 34, s.lin(BRASS_L, BRASS_D), 4, INK, 2)
        for x, y in [(12, 12), (78, 12), (12, 188), (78, 188)]:
            s.circle(x, y, 3, BRASS_L, INK, 1)
    else:
        s.rect(0, 0, 90, 200, s.lin("#0c0805", "#2b1b0f"), 3, INK, 3)
        s.rect(6, 136, 78, 6, WOOD, 1, INK, 1.5)
        s.poly([(0, 0), (-16, 10), (-16, 190), (0, 200)], s.lin(LEATHER, LEATHER_D), INK, 2.5)
        s.raw('<rect x="0" y="0" width="90" height="200" fill="#f2d68c" opacity="0.06"/>')


def comp_drawer(s, state):
    """The middle drawer, 160 x 60: 1 shut with its emblem plate, 2 pulled out on the key."""
    if state == 1:
        s.rect(0, 0, 160, 60, s.lin(LEATHER_L, LEATHER_D, 0.5, 1), 4, INK, 3)
        s.rect(50, 8, 60, 28, s.lin(BRASS_L, BRASS_D), 3, INK, 2)
        emblem_drawer(s, 80, 22, 0.7)
        s.rect(62, 42, 36, 9, s.lin(BRASS_L, BRASS_D), 4, INK, 2)
    else:
        s.rect(0, 0, 160, 60, s.lin("#1a0f07", "#3a2414"), 3, INK, 3)
        s.rect(-6, 44, 172, 16, s.lin(LEATHER_L, LEATHER_D), 3, INK, 3)
        s.rect(62, 48, 36, 8, s.lin(BRASS_L, BRASS_D), 4, INK, 2)


# ---- loose things: a small shadow and a highlight
def key(s):
    s.shadow(42, 34, 36, 5, 0.3)
    s.circle(16, 18, 13, "none", BRASS_D, 8)
    s.circle(16, 18, 13, "none", BRASS_L, 4)
    s.rect(28, 14, 46, 8, s.lin(BRASS_L, BRASS_D), 3, INK, 2)
    s.rect(58, 22, 7, 10, BRASS, 1, INK, 1.5)
    s.rect(68, 22, 6, 8, BRASS, 1, INK, 1.5)


def crank(s):
    s.shadow(36, 64, 30, 5, 0.3)
    s.path("M14 56 L14 22 L56 22", "none", INK, 14)
    s.path("M14 56 L14 22 L56 22", "none", s.lin(BRASS_L, BRASS_D), 9)
    s.circle(14, 56, 9, s.lin(LEATHER_L, LEATHER_D), INK, 2.5)
    s.rect(50, 14, 16, 16, s.lin(BRASS_L, BRASS_D), 2, INK, 2.5)
    s.rect(55, 19, 6, 6, INK, 1, None)


def box5(s, state=1):
    s.shadow(35, 56, 32, 5, 0.3)
    s.rect(4, 14, 62, 40, s.lin(BRASS_L, BRASS_D, 0.6, 1), 4, INK, 2.5)
    if state == 2:
        s.poly([(4, 14), (10, 0), (60, 0), (66, 14)], s.lin("#1a0f07", "#3a2414"), INK, 2)
        s.rect(27, 4, 16, 10, BRASS_L, 1, INK, 1.5)
    else:
        s.rect(2, 8, 66, 10, s.lin(BRASS_L, BRASS), 3, INK, 2.5)
        s.rect(30, 13, 10, 8 if state == 1 else 4, LEATHER_D, 2, INK, 1.5)
    for i, c in enumerate([RED, "#2f6f9a", "#3f7a3f", "#d9b13a"]):
        s.circle(15 + i * 13.5, 36, 5, c, INK, 1.5)


def envelope(s, opened=False):
    s.shadow(50, 66, 46, 4, 0.3)
    s.rect(4, 6, 92, 58, s.lin(CREAM, PAPER_D, 0.3, 1), 3, INK, 2.5)
    if opened:
        s.rect(14, -6, 72, 40, "#fffaf0", 2, INK, 2)
        for i in range(3):
            s.path(f"M22 {4 + i * 8} L76 {4 + i * 8}", "none", INK, 1.5, extra='opacity="0.5"')
    s.path("M4 6 L50 40 L96 6", "none", INK, 2.5)
    if not opened:
        s.circle(50, 40, 9, s.lin("#d1503c", "#7c2418"), INK, 2)
        emblem_safe(s, 50, 40, 0.3)


def scroll(s, opened=False):
    s.shadow(45, 84, 40, 5, 0.3)
    if opened:
        s.rect(14, 40, 66, 40, s.lin(CREAM, PAPER_D), 2, INK, 2)
        arrow(s, "right", 36, 60, 18)
        arrow(s, "up", 58, 60, 18)
    s.rect(6, 18, 78, 24, s.lin(CREAM, PAPER_D), 12, INK, 2.5)
    s.ellipse(84, 30, 6, 12, PAPER_D, INK, 2)
    s.rect(40, 16, 10, 28, s.lin(RED, "#6e2016"), 2, INK, 2)
    if not opened:
        emblem_arrows(s, 45, 30, 0.35)


def matchbox(s):
    s.shadow(60, 62, 56, 5, 0.3)
    s.rect(4, 10, 112, 48, s.lin("#3b5a8a", NAVY_D, 0.5, 1), 5, INK, 3)
    s.rect(4, 50, 112, 8, "#7a3424", 2, INK, 2)
    s.path("M60 44 C46 36 48 24 58 14 C58 24 70 24 66 34 C72 30 72 40 60 44 Z", FIRE, INK, 2)
    s.path("M60 42 C54 38 55 30 60 26 C62 32 66 34 60 42 Z", FIRE_L, None)
    s.rect(10, 14, 30, 6, "#ffffff", 3, None, extra='opacity="0.25"')


def starkey(s):
    s.shadow(50, 54, 44, 5, 0.3)
    # the ring's thick stroke kept inside the picture, so no view cuts it flat
    s.circle(20, 28, 14, "none", BRASS_D, 9)
    s.circle(20, 28, 14, "none", BRASS_L, 4)
    s.rect(32, 24, 42, 8, s.lin(BRASS_L, BRASS_D), 3, INK, 2)
    star(s, 82, 28, 14, s.lin(BRASS_L, BRASS_D))


def star(s, cx, cy, r, fill, stroke=INK):
    import math
    pts = []
    for i in range(10):
        a = math.pi * i / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + math.sin(a) * rr, cy - math.cos(a) * rr))
    s.poly(pts, fill, stroke, 2)


def tile(s):
    s.shadow(30, 56, 26, 4, 0.3)
    s.rect(4, 4, 52, 50, s.lin(BRASS_L, BRASS_D, 0.8, 1), 6, INK, 2.5)
    s.rect(11, 10, 38, 37, "none", 3, "#fff2c0", 2, extra='opacity="0.7"')
    s.circle(18, 16, 3, "#fffbe6", None, extra='opacity="0.9"')


def book(s):
    s.shadow(140, 170, 130, 9, 0.35)
    s.rect(14, 20, 252, 142, CREAM, 6, INK, 3)
    s.rect(8, 12, 252, 140, s.lin(LEATHER_L, LEATHER_D, 0.6, 1), 8, INK, 3)
    s.rect(8, 12, 30, 140, s.lin(LEATHER, LEATHER_D), 6, INK, 2.5)
    s.rect(70, 40, 150, 84, "none", 6, BRASS, 3)
    s.rect(246, 66, 26, 34, s.lin(BRASS_L, BRASS_D), 4, INK, 2)


def doorkey(s):
    s.shadow(38, 134, 30, 4, 0.3)
    s.circle(35, 26, 20, "none", BRASS_D, 11)
    s.circle(35, 26, 20, "none", BRASS_L, 5)
    s.rect(29, 44, 12, 86, s.lin(BRASS_L, BRASS_D, 1, 0), 4, INK, 2.5)
    s.rect(41, 96, 18, 10, BRASS, 2, INK, 2)
    s.rect(41, 114, 22, 12, BRASS, 2, INK, 2)


def hasp(s, x, y, w, h):
    """A hinged brass hasp, w x h, its hinge at the top, the slot for the staple near its free
    end and a tab there to lift it by."""
    s.rect(x + w * 0.24, y + h * 0.08, w * 0.52, h * 0.78, s.lin(BRASS_L, BRASS_D, 0.3, 1), w * 0.12, INK, 2.5)
    s.rect(x + w * 0.08, y, w * 0.84, h * 0.16, s.lin(BRASS_L, BRASS_D), h * 0.07, INK, 2)
    s.rect(x + w * 0.38, y + h * 0.56, w * 0.24, h * 0.14, "#2a1a0e", h * 0.05, INK, 1.5)
    # the staple's loop stands through the slot, with nothing through it: no lock, only a latch
    s.path(f"M{x + w * 0.42:g} {y + h * 0.68:g} L{x + w * 0.42:g} {y + h * 0.6:g} "
           f"A{w * 0.08:g} {w * 0.08:g} 0 0 1 {x + w * 0.58:g} {y + h * 0.6:g} L{x + w * 0.58:g} {y + h * 0.68:g}",
           "none", BRASS_L, w * 0.06)
    s.ellipse(x + w * 0.5, y + h * 0.88, w * 0.2, h * 0.08, s.lin(BRASS_L, BRASS), INK, 2)
    s.circle(x + w * 0.36, y + h * 0.26, w * 0.05, "#fffbe6", None, extra='opacity="0.8"')


def staple(s, cx, cy, r):
    """The loop on the lid that the hasp closes over."""
    s.rect(cx - r * 1.6, cy + r * 0.4, r * 3.2, r * 1.1, s.lin(BRASS, BRASS_D), r * 0.3, INK, 2)
    s.path(f"M{cx - r:g} {cy + r * 0.5:g} L{cx - r:g} {cy:g} A{r:g} {r:g} 0 0 1 {cx + r:g} {cy:g} "
           f"L{cx + r:g} {cy + r * 0.5:g}", "none", INK, r * 0.55)
    s.path(f"M{cx - r:g} {cy + r * 0.5:g} L{cx - r:g} {cy:g} A{r:g} {r:g} 0 0 1 {cx + r:g} {cy:g} "
           f"L{cx + r:g} {cy + r * 0.5:g}", "none", BRASS_L, r * 0.25)


def latch(s):
    # a hasp closed over its staple: lifted, the lid is free; no key ever goes here
    s.shadow(25, 47, 16, 2, 0.3)
    hasp(s, 3, 1, 44, 46)


def clasp(s):
    s.rect(10, 10, 80, 120, s.lin(BRASS_L, BRASS_D, 0.7, 1), 14, INK, 3)
    s.rect(26, 46, 48, 48, LEATHER_D, 10, INK, 2.5)
    s.circle(26, 24, 5, "#fffbe6", None, extra='opacity="0.8"')


# ---- the mirror cabinet, 200 x 280
def mirror(s, state):
    s.shadow(100, 276, 96, 6, 0.3)
    s.rect(0, 0, 200, 280, s.lin(BRASS_L, BRASS_D, 0.6, 1), 12, INK, 3)
    s.rect(12, 12, 176, 256, s.lin("#0e1526", "#1f2b46"), 6, INK, 2)
    # the inside: two shelves
    s.rect(18, 120, 164, 8, WOOD, 2, INK, 2)
    s.rect(18, 220, 164, 8, WOOD, 2, INK, 2)
    if 1 < state < 6:
        # the envelope is seen behind the door as it swings; in state 6 it is the pickup itself,
        # laid where this picture has it
        s.group("translate(50 150)", lambda: envelope(s))
    # the mirrored door, hinged at the left: its width shrinks as it opens
    open_k = {1: 1.0, 2: 0.8, 3: 0.6, 4: 0.4, 5: 0.2, 6: 0.08}[state]
    w = 176 * open_k
    skew = (1 - open_k) * 24
    pts = [(12, 12), (12 + w, 12 + skew), (12 + w, 268 - skew), (12, 268)]
    if state < 6:
        # open (state 6), the door stands swung out to the left of the case: mirror_door_open
        s.poly(pts, s.lin("#c9d6e6", "#6f86a6", 0.9, 1), INK, 3)
        # reflections and the keyhole escutcheon at the free edge
        s.path(f"M{12 + w * 0.2:g} 40 L{12 + w * 0.45:g} 30 M{12 + w * 0.25:g} 80 L{12 + w * 0.7:g} 50",
               "none", "#ffffff", 5, extra='opacity="0.5"')
        ex = 12 + w - 26 * open_k
        s.rect(ex - 10 * open_k, 124, 20 * open_k + 2, 34, s.lin(BRASS_L, BRASS_D), 4, INK, 2)
        s.circle(ex + 1, 136, 4 * open_k + 1, INK, None)
        s.rect(ex - 1, 138, 3 * open_k + 1, 10, INK, 1, None)


def mirror_door_open(s):
    # 100 x 300, placed at (-88, -10) on the cabinet: the door swung out past square on its left
    # hinges, its inner face towards us. The hinge edge meets the case at x 100 (y 22..278); the
    # free edge, nearer the eye, stands taller at x 12.
    s.poly([(4, 150), (100, 150), (100, 300), (4, 300)], s.rad("#000000", "#000000", 0.28, 0.0), None)
    face = [(100, 22), (12, 6), (12, 294), (100, 278)]
    s.poly(face, s.lin(WOOD_L, WOOD_D, 0.8, 1), INK, 3)
    # the mirror's backing board framed in brass, in perspective like the face
    s.poly([(90, 40), (24, 28), (24, 272), (90, 260)], s.lin(WOOD, WOOD_D, 0.6, 1), BRASS_D, 2.5)
    s.path("M86 60 L30 52 M86 140 L30 140 M86 220 L30 228", "none", WOOD_D, 2, extra='opacity="0.7"')
    # the free edge's thickness, brass, and the lock's box behind the keyhole
    s.poly([(12, 6), (4, 10), (4, 290), (12, 294)], s.lin(BRASS_L, BRASS_D), INK, 2)
    s.rect(20, 128, 16, 40, s.lin(BRASS_L, BRASS_D), 3, INK, 2)
    s.rect(24, 140, 8, 14, BRASS_D, 2, INK, 1.5)
    # the hinges on the case's edge
    for y in (50, 250):
        s.rect(94, y - 10, 10, 20, s.lin(BRASS_L, BRASS_D), 2, INK, 2)
    s.path("M96 30 L20 16", "none", "#fff2c0", 2.5, extra='opacity="0.35"')


# ---- the painting, 240 x 200: hinged at the left
def landscape(s, x, y, w, h):
    s.rect(x, y, w, h, s.lin("#2a3f6e", "#e0a86a", 0, 1), 0, None)
    s.circle(x + w * 0.72, y + h * 0.38, h * 0.1, FIRE_L, None, extra='opacity="0.9"')
    s.poly([(x, y + h * 0.75), (x + w * 0.3, y + h * 0.35), (x + w * 0.55, y + h * 0.7), (x + w * 0.75, y + h * 0.45),
            (x + w, y + h * 0.72), (x + w, y + h), (x, y + h)], "#3b4d3a", None)
    s.rect(x, y + h * 0.82, w, h * 0.18, "#4b6f8f", 0, None)


def painting(s, state):
    # the niche in the wall behind
    s.rect(22, 22, 196, 156, s.lin("#1c1712", "#3b3228"), 4, INK, 2)
    s.rect(22, 150, 196, 28, STONE_D, 0, INK, 2)
    if state == 1:
        s.shadow(124, 196, 110, 5, 0.3)
        s.rect(0, 0, 240, 200, s.lin(BRASS_L, BRASS_D, 0.6, 1), 6, INK, 3)
        s.rect(14, 14, 212, 172, "none", 2, "#fff1b8", 2, extra='opacity="0.6"')
        landscape(s, 22, 22, 196, 156)
        s.rect(22, 22, 196, 156, "none", 0, INK, 2)
        # the crank's socket in the lower right corner of the frame
        s.rect(194, 160, 36, 36, s.lin(BRASS_L, BRASS_D), 4, INK, 2.5)
        s.rect(206, 172, 12, 12, INK, 2, None)
    else:
        w = 120 if state == 2 else 26
        s.poly([(0, 0), (w, 18), (w, 182), (0, 200)], s.lin(BRASS_L, BRASS_D, 0.6, 1), INK, 3)
        if state == 2:
            s.poly([(10, 12), (w - 8, 28), (w - 8, 170), (10, 186)], s.lin("#2a3f6e", "#e0a86a", 0, 1), INK, 2)
        # the crank's socket is on the frame, so it swings away with it, seen edge on
        k = w / 240
        s.poly([(w - 36 * k - 2, 158 + 18 * (1 - k)), (w, 160 + 10 * (1 - k)), (w, 190 - 4 * (1 - k)),
                (w - 36 * k - 2, 194 - 2 * (1 - k))], s.lin(BRASS_L, BRASS_D), INK, 2)


# ---- the fireplace, 260 x 300: hearth opening (55, 125)..(205, 285)
def fireplace(s, state):
    s.shadow(130, 296, 130, 6, 0.4)
    s.rect(18, 20, 224, 278, s.lin(STONE, STONE_D, 0.7, 1), 4, INK, 3)
    for row in range(6):
        y = 34 + row * 42
        s.path(f"M20 {y} L240 {y}", "none", STONE_D, 2, extra='opacity="0.6"')
    s.rect(0, 0, 260, 26, s.lin(WOOD_L, WOOD_D), 4, INK, 3)
    if state == 3:
        # the burning fire lights the stone round its mouth
        s.ellipse(130, 226, 150, 130, s.rad(FIRE_L, FIRE, 0.55, 0.0), None)
    s.path("M55 285 L55 160 C55 110 205 110 205 160 L205 285 Z", s.lin("#0a0706", "#1d1410"), INK, 3)
    if state >= 2:
        s.ellipse(130, 250, 80 if state == 3 else 40, 60 if state == 3 else 30,
                  s.rad(FIRE_L, FIRE, 0.9, 0.0), None)
    # logs and grate
    s.rect(72, 258, 116, 14, s.lin(WOOD_L, WOOD_D), 6, INK, 2.5)
    s.rect(84, 246, 92, 14, s.lin(WOOD_L, WOOD_D), 6, INK, 2.5)
    s.rect(60, 272, 140, 8, BRASS_D, 3, INK, 2)
    if state == 2:
        s.path("M128 246 C118 232 124 222 132 212 C134 224 142 228 138 246 Z", FIRE, INK, 2)
    if state == 3:
        s.path("M90 250 C80 220 100 200 106 176 C114 200 120 190 124 166 C136 196 150 186 156 170 "
               "C162 196 178 214 170 250 Z", FIRE, INK, 2.5)
        s.path("M108 250 C102 232 112 218 118 204 C124 222 134 214 140 202 C146 222 154 232 150 250 Z",
               FIRE_L, None)
    s.rect(40, 286, 180, 12, STONE_D, 3, INK, 2.5)


# ---- the light a burning fire throws on the room round it, 640 x 360: warm and soft, brightest
# at the hearth's mouth (x 320, y 250) and fading out well before the edges
def fire_glow(s):
    s.ellipse(320, 250, 318, 178, s.rad(FIRE_L, FIRE, 0.62, 0.0), None)
    s.ellipse(320, 262, 170, 80, s.rad(FIRE_L, FIRE, 0.4, 0.0), None)


# ---- the chest, 240 x 160
def chest(s, state):
    s.shadow(120, 156, 118, 6, 0.4)
    if state == 2:
        s.rect(14, -2, 212, 30, s.lin(LEATHER, LEATHER_D), 8, INK, 3)
        s.rect(10, 40, 220, 114, s.lin(LEATHER_L, LEATHER_D, 0.6, 1), 6, INK, 3)
        s.rect(22, 46, 196, 64, s.lin("#100a05", "#3a2414"), 4, INK, 2.5)
    else:
        s.rect(10, 40, 220, 114, s.lin(LEATHER_L, LEATHER_D, 0.6, 1), 6, INK, 3)
        s.path("M10 70 C10 14 230 14 230 70 Z", s.lin(LEATHER_L, LEATHER, 0.3, 1), INK, 3)
        s.path("M10 70 L230 70", "none", BRASS_D, 4)
    for x in (30, 210):
        s.rect(x - 6, 40, 12, 114, s.lin(BRASS_L, BRASS_D), 2, INK, 2)
    for x, y in [(14, 144), (226, 144)]:
        s.circle(x, y, 6, BRASS, INK, 2)


# ---- the globe, 200 x 300: the star keyhole on the meridian at (100, 160)
def globe(s, state):
    s.shadow(100, 296, 80, 6, 0.4)
    s.path("M100 210 L100 250 M100 250 L40 296 M100 250 L160 296 M100 250 L100 296", "none", WOOD_D, 10)
    s.path("M100 210 L100 250 M100 250 L40 296 M100 250 L160 296 M100 250 L100 296", "none", WOOD_L, 5)
    # at most what keeps the lifted half inside the picture, so it is never cut flat
    lift = {1: 0, 2: 9, 3: 19, 4: 29, 5: 39, 6: 48}[state]
    # lower half of the sphere
    s.path("M20 120 A80 80 0 0 0 180 120 Z", s.lin(SEA, "#1f4463", 0.3, 1), INK, 3)
    s.path("M40 140 C60 170 90 150 100 180 C80 190 50 170 40 140 Z", LAND, INK, 2)
    if lift:
        s.ellipse(100, 120, 80, 16, s.lin("#120b06", "#3a2414"), INK, 2.5)
    if state == 6:
        # lamplight falls into the open hollow, so the tile lying in it stands out as a thing
        # to take rather than a fitting of the globe
        s.ellipse(100, 123, 58, 10, "#c98a3a", None, extra='opacity="0.55"')
        s.ellipse(100, 124, 36, 6, "#ffd98a", None, extra='opacity="0.6"')
    # upper half, lifted on its hinge at the back
    def upper():
        s.path("M20 120 A80 80 0 0 1 180 120 Z", s.lin("#6aa0c4", SEA, 0.3, 1), INK, 3)
        s.path("M60 70 C80 50 120 60 130 90 C110 100 80 80 60 100 Z", LAND, INK, 2)
        s.path("M140 60 C150 56 162 70 156 84 C146 80 142 72 140 60 Z", LAND, INK, 2)
    s.group(f"translate(0 {-lift}) rotate({-lift * 0.2} 180 120)", upper)
    # the brass meridian ring with the star keyhole
    s.path("M100 36 A84 84 0 0 1 100 204", "none", BRASS_D, 9)
    s.path("M100 36 A84 84 0 0 1 100 204", "none", BRASS_L, 4)
    s.rect(82, 142, 36, 36, s.lin(BRASS_L, BRASS_D), 6, INK, 2.5)
    star(s, 100, 160, 11, INK, None)
    s.rect(70, 204, 60, 10, s.lin(BRASS_L, BRASS_D), 3, INK, 2)


# ---- the tea cup on its saucer, 200 x 150; the cup itself 110 x 100
def saucer(s, state, with_cup=False):
    # 240 x 150: the saucer on the left 200, room at its right for the moved cup
    s.shadow(100, 124, 96, 14, 0.35)
    s.ellipse(100, 112, 94, 26, s.lin("#ffffff", "#c9c2b2"), INK, 3)
    s.ellipse(100, 108, 56, 14, "#e9e3d4", INK, 2)
    s.ellipse(100, 112, 94, 26, "none", NAVY, 3, extra='opacity="0.6"')
    if state == 2:
        # moved off the saucer onto the table at its right, where every view shows it
        s.group("translate(148 44) scale(0.84)", lambda: cup(s))
    elif with_cup:
        s.group("translate(45 5)", lambda: cup(s))


def cup(s):
    s.path("M84 30 C110 30 110 66 80 66", "none", INK, 9)
    s.path("M84 30 C110 30 110 66 80 66", "none", "#f6f1e6", 5)
    s.path("M8 20 L92 20 C92 70 80 96 50 96 C20 96 8 70 8 20 Z", s.lin("#ffffff", "#cfc8b8", 0.8, 1), INK, 3)
    s.rect(10, 36, 80, 10, NAVY, 0, None)
    s.ellipse(50, 20, 42, 10, s.lin("#3a2414", "#6b3f22"), INK, 2.5)
    s.ellipse(50, 20, 42, 10, "none", BRASS, 2.5)


# ---- the case clock, 180 x 600
def clock(s, state):
    import math
    s.shadow(90, 596, 90, 6, 0.4)
    s.rect(10, 0, 160, 190, s.lin(WOOD_L, WOOD_D, 0.7, 1), 14, INK, 3)
    s.circle(90, 92, 62, s.lin(CREAM, PAPER_D), INK, 3)
    s.circle(90, 92, 62, "none", BRASS, 4)
    for i in range(12):
        a = math.pi * 2 * i / 12
        s.path(f"M{90 + math.sin(a) * 50:g} {92 - math.cos(a) * 50:g} L{90 + math.sin(a) * 58:g} {92 - math.cos(a) * 58:g}",
               "none", INK, 3)
    s.path("M90 92 L90 52 M90 92 L118 104", "none", INK, 4)
    s.rect(14, 190, 152, 66, s.lin(WOOD, WOOD_D), 4, INK, 3)
    s.rect(20, 200, 140, 46, s.lin(BRASS, BRASS_D), 3, INK, 2)
    s.rect(20, 256, 140, 290, s.lin(WOOD_L, WOOD_D, 0.7, 1), 4, INK, 3)
    wood_grain(s, 22, 260, 136, 280, n=10)
    if state == 1:
        s.rect(30, 300, 120, 250, s.lin(WOOD_L, WOOD, 0.7, 1), 8, INK, 3)
        s.rect(48, 320, 84, 150, s.lin("#1c2a44", "#0d1322"), 40, INK, 2.5)
        s.path("M90 320 L90 430", "none", BRASS_D, 3)
        s.circle(90, 440, 16, s.lin(BRASS_L, BRASS_D), INK, 2)
    else:
        s.rect(30, 300, 120, 250, s.lin("#0d0805", "#2a1a0e"), 8, INK, 3)
        # the pendulum hangs at the back, to the right of the hook the door key hangs on
        s.path("M124 300 L124 440", "none", BRASS_D, 3)
        s.circle(124, 452, 14, s.lin(BRASS_L, BRASS_D), INK, 2)
        s.poly([(30, 300), (6, 314), (6, 536), (30, 550)], s.lin(WOOD_L, WOOD_D), INK, 2.5)
    s.rect(0, 546, 180, 54, s.lin(WOOD, WOOD_D), 6, INK, 3)


def plate(s):
    s.rect(0, 0, 800, 260, s.lin(BRASS, BRASS_D, 0.4, 1), 18, INK, 4)
    s.rect(14, 14, 772, 232, "none", 12, BRASS_L, 3, extra='opacity="0.7"')
    for x, y in [(26, 26), (774, 26), (26, 234), (774, 234)]:
        s.circle(x, y, 7, BRASS_L, INK, 2)


SOCKET_SIGN = {"h": "circle", "e": "triangle", "l": "square", "o": "diamond"}


def sign(s, kind, cx, cy, r, fill, stroke, sw):
    if kind == "circle":
        s.circle(cx, cy, r, fill, stroke, sw)
    elif kind == "triangle":
        s.poly([(cx, cy - r), (cx + r * 1.05, cy + r * 0.8), (cx - r * 1.05, cy + r * 0.8)], fill, stroke, sw)
    elif kind == "square":
        s.rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, fill, 4, stroke, sw)
    else:
        s.poly([(cx, cy - r * 1.1), (cx + r, cy), (cx, cy + r * 1.1), (cx - r, cy)], fill, stroke, sw)


def socket(s, letter, state):
    # a square recess cut for one tile: dark inside, lit on its lower edges, shadowed under its
    # upper ones, the sign it wants engraved at the bottom
    s.rect(2, 2, 156, 156, s.lin(BRASS_D, BRASS_L, 0.2, 1), 18, INK, 3)
    s.rect(22, 22, 116, 116, s.lin("#060302", "#2a1a0e", 0.2, 1), 8, INK, 3)
    s.path("M22 138 L22 22 L138 22", "none", "#000000", 10, extra='opacity="0.55"')
    s.path("M24 136 L136 136 L136 24", "none", "#fff2c0", 4, extra='opacity="0.45"')
    kind = SOCKET_SIGN[letter]
    if state == 1:
        # no tile in hand for it yet: the engraving lies dull in the dark
        sign(s, kind, 80, 82, 30, "none", "#6b5430", 4)
    elif state == 3:
        # a tile in hand for it: the engraving and the recess's rim catch the light, waiting
        s.rect(22, 22, 116, 116, "none", 8, "#ffd76a", 10, extra='opacity="0.35"')
        s.rect(22, 22, 116, 116, "none", 8, "#fff2c0", 3)
        sign(s, kind, 80, 82, 30, "none", "#ffd76a", 14)
        sign(s, kind, 80, 82, 30, "#3a2a10", "#fff6d0", 6)
    else:
        # the tile seated in it, standing a little proud, the sign raised on it
        s.rect(26, 24, 108, 108, s.lin(BRASS_L, BRASS_D, 0.8, 1), 10, INK, 3)
        s.rect(34, 32, 92, 92, "none", 6, "#fff2c0", 2, extra='opacity="0.7"')
        sign(s, kind, 80, 78, 30, INK, None, 0)
        s.circle(40, 38, 6, "#fffbe6", None, extra='opacity="0.8"')


def socket_ghost(s):
    # a tile's outline as it would sit in the recess, pale and soft: one goes here
    s.rect(26, 24, 108, 108, CREAM, 10, "#fff2c0", 4, extra='opacity="0.5"')
    s.rect(26, 24, 108, 108, "none", 10, "#fff6d0", 5, extra='stroke-dasharray="14 9"')


# ---- the door, 460 x 610: hinged at the left, its keyhole at (395, 330)
def door_handle(s, kx, top, k, squeeze=1.0):
    """The door's brass handle plate, its knob above its keyhole, centred on kx with its top at
    top; k scales it (1 on the door up close), squeeze narrows it as the door swings open. Every
    view of the door draws this one."""
    s.rect(kx - 16 * k * squeeze, top, (32 * squeeze + 2) * k, 70 * k, s.lin(BRASS_L, BRASS_D), 6 * k, INK, 2.5 * k)
    s.circle(kx, top + 20 * k, (9 * squeeze + 1) * k, s.lin(BRASS_L, BRASS_D), INK, 2 * k)
    s.circle(kx, top + 46 * k, (5 * squeeze + 1) * k, INK, None)
    s.rect(kx - 2 * k, top + 48 * k, (4 * squeeze + 1) * k, 14 * k, INK, k, None)


def door(s, state):
    s.rect(0, 0, 460, 610, s.lin(WOOD_L, WOOD_D, 0.5, 1), 4, INK, 4)
    s.rect(26, 26, 408, 584, s.lin("#fff0c4", "#f1b85e", 0, 1), 0, INK, 2)
    # the hall beyond: a lit floor and a window
    s.rect(26, 460, 408, 150, "#d49b5a", 0, None, extra='opacity="0.6"')
    s.rect(200, 120, 120, 180, "#ffffff", 6, None, extra='opacity="0.5"')
    open_k = {1: 1.0, 2: 0.86, 3: 0.7, 4: 0.52, 5: 0.34, 6: 0.18, 7: 0.06}[state]
    w = 408 * open_k
    sk = (1 - open_k) * 40

    def leaf():
        s.poly([(26, 26), (26 + w, 26 - sk), (26 + w, 610 + sk * 0.2), (26, 610)], s.lin(LEATHER, WOOD_D, 0.8, 1), INK, 3)
        if open_k > 0.3:
            for py in (70, 340):
                s.poly([(26 + w * 0.14, py), (26 + w * 0.86, py - sk * 0.6), (26 + w * 0.86, py + 220 - sk * 0.2),
                        (26 + w * 0.14, py + 220)], "none", BRASS_D, 4)
            door_handle(s, 26 + w * 0.9, 300, 1, open_k)
    leaf()
    if state > 1:
        s.rect(26, 26, 408, 584, s.rad(FIRE_L, FIRE_L, 0.35, 0.0, 0.7, 0.5, 0.6), 0, None)


# ---- the locks' plates
def lock_plate(s, w, h, emblem, dials, dial_w, dial_x0, dial_gap, dial_y, dial_h, marks):
    s.rect(0, 0, w, h, s.lin(BRASS, BRASS_D, 0.3, 1), 26, INK, 4)
    s.rect(12, 12, w - 24, h - 24, "none", 18, BRASS_L, 3, extra='opacity="0.7"')
    emblem(s, w / 2, dial_y / 2 + 2, 1.2 if dial_y < 100 else 1.4)
    for j in range(dials):
        x = dial_x0 + j * dial_gap
        # the window the dial turns in is no larger than the dial, so wherever the wheel is seen
        # a press turns it
        s.rect(x, dial_y, dial_w, dial_h, "#2a1a0e", 14, INK, 3)
        marks(s, j + 1, x + dial_w / 2, dial_y + dial_h + 30)


def dial_face(s, w, h):
    s.rect(0, 0, w, h, INK, 14, INK, 3)
    s.rect(2, 2, w - 4, h - 4, "none", 12, BRASS_D, 3)
    s.rect(7, 7, w - 14, h - 14, s.lin("#fffaf0", PAPER_D, 0, 1), 10, None)
    s.rect(7, 7, w - 14, 14, INK, 0, None, extra='opacity="0.18"')
    s.rect(7, h - 21, w - 14, 14, INK, 0, None, extra='opacity="0.18"')
    s.path(f"M{w / 2 - 12:g} 4 L{w / 2:g} -8 L{w / 2 + 12:g} 4 Z", BRASS_L, INK, 2)
