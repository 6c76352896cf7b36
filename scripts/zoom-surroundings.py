#!/usr/bin/env python3
"""Draws the surroundings of every room zoom view from the room's own pictures.

A zoom view's picture shows its place seen close: the place's stage scaled about it, inside
the room around it. The room around it is not drawn again by hand: it is the room's backdrop
file and the first look of every other twin of the room (the furniture beside the place),
copied in at the zoom view's scale. Run this after changing a room's backdrop or twins, so
that each close-up still shows the room the player just saw.

    python3 scripts/zoom-surroundings.py          # rewrite the zoom views' surroundings
    python3 scripts/zoom-surroundings.py --check  # list the zoom views that are out of date

A zoom view file takes part when it holds the room copy: an <svg> of the room area
(x 90, y 0, 710 x 480) inside its zoom group. Everything else in it is its own drawing.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
ROOMS = ROOT / "art" / "rooms"
ROOM_COPY = '<svg x="90" y="0" width="710" height="480" viewBox="90 0 710 480" overflow="visible">'
END_OF_COPY = "<!-- end of the room around the place -->"


def body(text):
    """The inside of a file's root <svg>."""
    return text[text.index(">", text.index("<svg")) + 1 : text.rindex("</svg>")].strip("\n")


def prefix_ids(text, prefix):
    """Gives every id and every reference to one a prefix, so copies in one file stay apart."""
    text = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    return re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)


def first_look(folder, twin):
    """The picture of a twin's first frame: `t<k>@1-*.svg`, else the one for every frame."""
    for pattern in (f"{twin}@1-*.svg", f"{twin}-*.svg"):
        found = sorted(folder.glob(pattern))
        if found:
            return found[0]
    return None


def twin_copy(path, prefix):
    """A twin's picture placed where it lies in the room (its view box is its own area)."""
    text = path.read_text()
    box = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    at = re.search(r'<g transform="translate\((-?[\d.]+) (-?[\d.]+)\)"', text)
    if not box or not at:
        raise SystemExit(f"{path.relative_to(ROOT)}: not a twin picture (view box 0 0 w h, "
                         "one translate to its place)")
    x, y = -float(at.group(1)), -float(at.group(2))
    w, h = box.group(1), box.group(2)
    return (f'<svg x="{x:g}" y="{y:g}" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
            f'overflow="visible">\n{prefix_ids(body(text), prefix)}\n</svg>')


def surroundings(folder, own_twin):
    backdrop = sorted(folder.glob("room-*.svg"))
    if len(backdrop) != 1:
        raise SystemExit(f"{folder.relative_to(ROOT)}: wants one room-*.svg backdrop")
    parts = [ROOM_COPY, prefix_ids(body(backdrop[0].read_text()), "bk_"), "</svg>"]
    names = {re.match(r"[^@-]+", p.name).group(0) for p in folder.glob("t*.svg")}
    twins = sorted((n for n in names if re.fullmatch(r"t\d+", n)), key=lambda t: int(t[1:]))
    for twin in twins:
        if twin == own_twin:
            continue
        look = first_look(folder, twin)
        if look:
            parts.append(twin_copy(look, f"{twin}_"))
    parts.append(END_OF_COPY)
    return "\n".join(parts)


def rebuilt(path):
    text = path.read_text()
    start = text.find(ROOM_COPY)
    if start < 0:
        return None
    if END_OF_COPY in text:
        end = text.index(END_OF_COPY) + len(END_OF_COPY)
    else:  # a file drawn before this script: its copy is the backdrop alone
        end = text.index("</svg>", start) + len("</svg>")
    hotspot = re.match(r"m(\d+)\.zoom", path.name)
    own = f"t{hotspot.group(1)}" if hotspot else None
    return text[:start] + surroundings(path.parent, own) + text[end:]


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path in sorted(ROOMS.glob("*/m*.zoom*.svg")):
        new = rebuilt(path)
        if new is None or new == path.read_text():
            continue
        stale.append(path.relative_to(ROOT))
        if not check:
            path.write_text(new)
    for p in stale:
        print(("out of date: " if check else "redrawn: ") + str(p))
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
