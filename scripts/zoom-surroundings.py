#!/usr/bin/env python3
"""Draws the backdrop of every room zoom view from the room's own picture, and tells the game
how each zoom view sees its room.

A zoom view's picture shows its place seen close: the place's stage scaled about it, inside
the room around it. The room around it is not drawn again by hand. The room's backdrop file is
copied into the zoom view's picture at the zoom view's scale; the furniture beside the place
(the room's other twins) is drawn by the game, from the room's own twin views as they look
now, through the same scale (src/art/zoom_sights.cpp, which this script writes, holds each
zoom view's scale and centre), and the game draws the close-up's frame and shade over them.
Run this after changing a room's backdrop or a zoom view's scale.

    python3 scripts/zoom-surroundings.py          # rewrite the zoom views' backdrops and sights
    python3 scripts/zoom-surroundings.py --check  # list the files that are out of date

A zoom view file takes part when it holds the room copy: an <svg> of the room area
(x 90, y 0, 710 x 480) inside its zoom group. Everything else in it is its own drawing. A
picture that only shows a zoom view (a hint tag picturing a place) copies the first look of
the room's twins as well, since it pictures the place and not the room as it is.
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


def surroundings(folder, own_twin, with_twins):
    backdrop = sorted(folder.glob("room-*.svg"))
    if len(backdrop) != 1:
        raise SystemExit(f"{folder.relative_to(ROOT)}: wants one room-*.svg backdrop")
    parts = [ROOM_COPY, prefix_ids(body(backdrop[0].read_text()), "bk_"), "</svg>"]
    names = {re.match(r"[^@-]+", p.name).group(0) for p in folder.glob("t*.svg")}
    twins = sorted((n for n in names if re.fullmatch(r"t\d+", n)), key=lambda t: int(t[1:]))
    for twin in twins if with_twins else []:
        if twin == own_twin:
            continue
        look = first_look(folder, twin)
        if look:
            parts.append(twin_copy(look, f"{twin}_"))
    parts.append(END_OF_COPY)
    return "\n".join(parts)


# A zoom view's own frame picture ("m<k>.zoom-<what>.svg", "m<k>.zoom@<frames>-<what>.svg"),
# not one of its children's.
FRAME_PICTURE = re.compile(r"m(\d+)\.zoom(?:@(\d+)(?:\.\.(\d+))?)?-")
SIGHT = re.compile(r'<g transform="translate\((-?[\d.]+) (-?[\d.]+)\) scale\(([\d.]+)\) '
                   r'translate\((-?[\d.]+) (-?[\d.]+)\)">[^\n]*?' + re.escape(ROOM_COPY))
# The close-up's shade and frame, drawn by the game over the furniture beside the place.
FRAME_MARKS = [
    re.compile(r'<defs><radialGradient id="vig"[^\n]*?</radialGradient></defs>\n?'),
    re.compile(r'<rect x="90" y="0" width="710" height="480" fill="url\(#vig\)"/>\n?'),
    re.compile(r'<rect x="98" y="8" width="694" height="464" rx="14" fill="none" '
               r'stroke="#15131f" stroke-width="2.5"/>\n?'),
]


def rebuilt(path):
    """The file with its room copy drawn afresh, and the zoom view's sight if it is a frame's."""
    text = path.read_text()
    start = text.find(ROOM_COPY)
    if start < 0:
        return None, None
    if END_OF_COPY in text:
        end = text.index(END_OF_COPY) + len(END_OF_COPY)
    else:  # a file drawn before this script: its copy is the backdrop alone
        end = text.index("</svg>", start) + len("</svg>")
    frame = FRAME_PICTURE.match(path.name)
    own = f"t{frame.group(1)}" if frame else None
    text = text[:start] + surroundings(path.parent, own, not frame) + text[end:]
    if not frame:
        return text, None
    for mark in FRAME_MARKS:
        text = mark.sub("", text)
    seen = SIGHT.search(text)
    if not seen:
        raise SystemExit(f"{path.relative_to(ROOT)}: its room copy is not inside a group "
                         "translate(x y) scale(s) translate(-x -y)")
    at_x, at_y, scale, x, y = seen.groups()
    return text, (float(at_x), float(at_y), float(scale), -float(x), -float(y))


SIGHTS = ROOT / "src" / "art" / "zoom_sights.cpp"


# The stage point every zoom view shows its place at (src/art/zoom_sights.h).
SEEN_AT = (440.0, 250.0)


def sight_rows():
    """One row a zoom view whose pictures show the room: its sight (the same on each of its
    frames) and the one frame, if any, whose picture shows the place alone (a lock)."""
    rows = []
    for folder in sorted(p for p in ROOMS.iterdir() if p.is_dir()):
        zooms = {}
        for path in folder.glob("m*.zoom*.svg"):
            frame = FRAME_PICTURE.match(path.name)
            if frame:
                zooms.setdefault(int(frame.group(1)), []).append((path, frame))
        for k in sorted(zooms):
            sights, bare = set(), []
            for path, frame in zooms[k]:
                _, sight = rebuilt(path)
                if sight:
                    sights.add(sight)
                elif frame.group(2) and not frame.group(3):
                    bare.append(int(frame.group(2)))
                else:
                    raise SystemExit(f"{path.relative_to(ROOT)}: a zoom view's picture over "
                                     "several frames without the room around its place")
            if not sights:
                continue
            if len(sights) > 1 or len(bare) > 1:
                raise SystemExit(f"{folder.relative_to(ROOT)}/m{k}.zoom: its pictures see the "
                                 "room differently, or more than one frame shows no room")
            at_x, at_y, scale, x, y = sights.pop()
            if (at_x, at_y) != SEEN_AT:
                raise SystemExit(f"{folder.relative_to(ROOT)}/m{k}.zoom: its place is not seen "
                                 f"at {SEEN_AT[0]:g} {SEEN_AT[1]:g}")
            rows.append(f"    {{{folder.name}, {k}, {bare[0] if bare else 0}, "
                        f"{round(scale * 100)}, {round(x * 10)}, {round(y * 10)}}},")
    return rows


def sights_file(rows):
    return "\n".join([
        "// Written by scripts/zoom-surroundings.py from the zoom views' pictures; run it again",
        "// rather than editing this table.",
        '#include "art/zoom_sights.h"',
        "",
        "namespace sr::art {",
        "",
        "namespace {",
        "",
        "// room, hotspot, the frame that shows no room (0: none), scale in hundredths, the place in",
        "// tenths",
        "// clang-format off",
        "constexpr ZoomSight kSights[] = {",
        *rows,
        "};",
        "// clang-format on",
        "",
        "}  // namespace",
        "",
        "std::span<const ZoomSight> zoomSights() { return kSights; }",
        "",
        "}  // namespace sr::art",
        "",
    ])


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path in sorted(ROOMS.glob("*/m*.zoom*.svg")):
        new, _ = rebuilt(path)
        if new is None or new == path.read_text():
            continue
        stale.append(path)
        if not check:
            path.write_text(new)
    table = sights_file(sight_rows())
    if not SIGHTS.exists() or SIGHTS.read_text() != table:
        stale.append(SIGHTS)
        if not check:
            SIGHTS.write_text(table)
    for p in stale:
        print(("out of date: " if check else "redrawn: ") + str(p.relative_to(ROOT)))
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
