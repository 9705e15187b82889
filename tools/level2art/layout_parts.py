#!/usr/bin/env python3
"""Prints the repetitive parts of level 2's layout (bar, icons, dials) for pasting."""
import string

def bar():
    out = ["symbol L2Bar", "  size 656 100", "  clip", "  art level2/bar.svg"]
    for n in range(1, 31):
        row, col = divmod(n - 1, 5)
        out.append(f"  child pos{n} L2Slot {88 + 98 * col} {6 + 100 * row}")
    for k in range(1, 14):
        row, col = divmod(k - 1, 5)
        out.append(f"  child obj{k} L2Icon{k} {88 + 98 * col} {606 + 100 * row} hand")
    out += ["  child prev_inv L2BarArrowPrev 12 18 hand alpha 0.5",
            "  child next_inv L2BarArrowNext 580 18 hand alpha 0.5",
            "  child prev_hit L2BarBlocker 12 18",
            "  child next_hit L2BarBlocker 580 18"]
    return out

ICON_STATES = {2: 2, 4: 2, 5: 3, 10: 2}

def icons():
    out = []
    for k in range(1, 14):
        out += [f"symbol L2Icon{k}", "  size 88 88"]
        n = ICON_STATES.get(k, 1)
        if n > 1:
            out.append(f"  states {n}")
            for s in range(1, n + 1):
                out.append(f"  art {s} level2/icon{k}_{s}.svg")
        else:
            out.append(f"  art level2/icon{k}.svg")
        if k == 11:
            out.append("  child butt_txt L2Count 56 56")
        out.append("")
    return out

LETTERS = [""] + list(string.ascii_uppercase)  # sta: blank, then A..Z
ARROWS = ["up", "right", "down", "left"]

def dials():
    out = []
    out += ["symbol L2DialDrawer", "  size 150 220", "  states 4"]
    for s in range(1, 5):
        out += [f"  label {s} n{s}", f"  art {s} level2/dial_d_{s}.svg"]
    out += ["", "symbol L2DialSafe", "  size 118 180", "  states 27"]
    for s, ch in enumerate(LETTERS, 1):
        name = ch if ch else "blank"
        out += [f"  label {s} n{name}", f"  art {s} level2/dial_s_{name}.svg"]
    out += ["", "symbol L2DialArrow", "  size 150 220", "  states 4"]
    for s, a in enumerate(ARROWS, 1):
        out += [f"  label {s} n{a}", f"  art {s} level2/dial_a_{a}.svg"]
    out.append("")
    return out

if __name__ == "__main__":
    print("\n".join(bar() + [""] + icons() + dials()))
