#!/usr/bin/python3
"""Draws the site's pictures into installation/images.

Redrawing needs the packages python3 and librsvg2-bin. The pictures are committed, so building, running and testing
need neither. Browsers keep pictures for a year: raise StaticVersion when one changes after a release.
"""

import subprocess
from pathlib import Path

IMAGES = Path(__file__).resolve().parent.parent / "installation" / "images"

# The style sheet's backgrounds, which the pictures must meet without a seam.
WHITE, LIGHT, DARK = "#ffffff", "#f7f3f7", "#e7e3e7"
INK, PLUM, GOLD, SLATE = "#332c3d", "#5d3f8f", "#f2b63c", "#746e7d"
GREEN, TEAL, BLUE, AMBER, RED = "#2c8c4a", "#17808a", "#2f66b3", "#bd6a12", "#c53b3b"

# Letters this small are legible only when set pixel by pixel. Rows run from the top, blanks between them.
GLYPHS = {
    "B": "####. #...# #...# ####. #...# #...# ####.",
    "C": ".###. #...# #.... #.... #.... #...# .###.",
    "J": "...# ...# ...# ...# ...# #..# .##.",
    "P": "####. #...# #...# ####. #.... #.... #....",
    "V": "#...# #...# #...# #...# .#.#. .#.#. ..#..",
    "a": ".... .... .##. ...# .### #..# .###",
    "s": ".... .... .### #... .##. ...# ###.",
    "v": "..... ..... #...# #...# .#.#. .#.#. ..#..",
    "+": "..... ..#.. ..#.. ##### ..#.. ..#.. .....",
    "#": ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#.",
    "<": ".... ...# .##. #... .##. ...# ....",
    "/": "..# ..# .#. .#. .#. #.. #..",
    ">": ".... #... .##. ...# .##. #... ....",
    "?": ".####. ##..## ....## ...##. ..##.. ...... ..##.. ..##..",
    "α": ".###..#. #...#.#. #....#.. #....#.. #...##.. .###..##",
    "β": ".###.. #...#. #...#. #.##.. #...#. #....# #....# ##...# #.###. #.....",
    "γ": "##...# .#...# .#..#. ..#.#. ..##.. ..##.. ..#... ..#...",
    "δ": ".####. .#.... ..#... .####. #....# #....# #....# .####.",
    "ε": ".####. #....# #..... .###.. #..... #..... #....# .####.",
}


def draw(name, width, height, *shapes):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{"".join(shapes)}</svg>'
    subprocess.run(["rsvg-convert", "--output", IMAGES / f"{name}.png"], input=svg.encode(), check=True)


def box(x, y, width, height, fill, radius=0):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}"/>'


def disc(x, y, radius, fill):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}"/>'


def path(outline, stroke="none", width=1, fill="none"):
    return (f'<path d="{outline}" stroke="{stroke}" stroke-width="{width}" fill="{fill}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def fade(top, bottom):
    """Defines the fill FADE, which runs down its shape."""
    return (f'<linearGradient id="fade" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


FADE = "url(#fade)"


def lettering(text, width, height):
    """White text in the middle of an area."""
    rows = [".".join(row) for row in zip(*(GLYPHS[letter].split() for letter in text))]
    left, top = (width - len(rows[0])) // 2, (height - len(rows)) // 2
    return "".join(box(left + x, top + y, 1, 1, WHITE)
                   for y, row in enumerate(rows) for x, pixel in enumerate(row) if pixel == "#")


def draw_logo():
    podium = [box(2, 3, 39, 39, FADE, 9), box(9, 26, 7, 9, "#d9cdee", 1), box(18, 20, 7, 15, WHITE, 1),
              box(27, 29, 7, 6, "#d9cdee", 1), disc(21.5, 13, 4, GOLD)]
    bowl = "a8 8 0 1 0 -16 0a8 8 0 1 0 16 0"
    letters = [
        "M51.5 10.5l10 23l10 -23",  # V
        "M74.5 25.5h15.5a7.75 8 0 1 0 -2.3 5.7",  # e
        "M96.5 9.5v24",  # l
        "M104.5 17.5v16m0 -10a6 6 0 0 1 12 0v10m0 -10a6 6 0 0 1 12 0v10",  # m
        f"M151.5 25.5{bowl}m0 -8v16",  # a
        "M159.5 17.5v16m0 -8a8 8 0 0 1 8 -8",  # r
        "M174.5 17.5v16",  # i
        f"M197.5 25.5{bowl}",  # o
        "M204.5 17.5v16m0 -9a7 7 0 0 1 14 0v9",  # n
    ]
    draw("velmarion", 225, 45, fade("#7553ad", "#4d3379"), *podium, path("".join(letters), INK, 3),
         disc(174.5, 10.5, 2.4, PLUM))


def draw_tabs():
    """A separator is 10 pixels wide and holds the end of one tab and the start of the next.

    The selected tab is flat and has no outline: the cells around the logo repeat its picture at different heights.
    """
    def back(left, right):
        return path(f"M{left + .5} 26V7.5q0 -4 4 -4H{right - 4.5}q4 0 4 4V26z", "#dcd7dd", fill=FADE)

    def fore(left, right):
        return path(f"M{left - 5} 25q5 0 5 -5V5q0 -5 5 -5H{right - 5}q5 0 5 5V20q0 5 5 5z", fill=DARK)

    through, ending, starting = (-20, 30), (-20, 4), (6, 30)
    pieces = {
        "tabnonemid": [],
        "tabforemid": [fore(*through)],
        "tabforerightbd": [back(*starting), fore(*ending)],
        "tabforerightnd": [fore(*ending)],
        "tabbackmid": [back(*through)],
        "tabbackrightbd": [back(*ending), back(*starting)],
        "tabbackrightfd": [back(*ending), fore(*starting)],
        "tabbackrightnd": [back(*ending)],
    }
    for name, tabs in pieces.items():
        draw(name, 10, 25, fade("#fdfcfd", "#f3eff3"), box(0, 0, 10, 25, WHITE), *tabs)


def draw_gradients():
    for name, height, top, bottom in [("darkgrad25", 25, "#d7d1da", DARK), ("darkgrad30", 30, "#d7d1da", DARK),
                                      ("lightgrad45", 45, "#f0ebf1", LIGHT)]:
        draw(name, 10, height, fade(top, bottom), box(0, 0, 10, height, FADE))


def draw_languages():
    """A language is its name on its own colour; its .NET dialect has a gold band below."""
    for name, text, colour in [("cpp", "C++", BLUE), ("pas", "Pas", TEAL), ("java", "Java", AMBER),
                               ("empty", "</>", SLATE)]:
        draw(name, 24, 14, box(0, 0, 24, 13, colour, 2.5), lettering(text, 24, 13))
    band = path("M0 11h24v.5q0 2.5 -2.5 2.5h-19q-2.5 0 -2.5 -2.5z", fill=GOLD)
    for name, text, colour in [("cppnet", "C++", BLUE), ("pasnet", "Pas", TEAL), ("jsnet", "J#", AMBER),
                               ("csnet", "C#", INK), ("vbnet", "VB", RED)]:
        draw(name, 24, 14, box(0, 0, 24, 13, colour, 2.5), band, lettering(text, 24, 11))


def draw_difficulties():
    for name, letter, colour in [("alpha", "α", TEAL), ("beta", "β", BLUE), ("gamma", "γ", PLUM),
                                 ("delta", "δ", AMBER), ("epsilon", "ε", INK)]:
        draw(name, 16, 14, box(1, 0, 14, 14, colour, 3), lettering(letter, 16, 14))


def draw_marks():
    draw("accept", 16, 14, path("M2.5 7.5l3.7 3.8l7.3 -8.6", GREEN, 2.6))
    draw("reject", 16, 14, path("M4 3l8 8m0 -8l-8 8", RED, 2.6))
    draw("help", 16, 14, disc(8, 7, 7, SLATE), lettering("?", 16, 14))
    draw("drop", 16, 14, path("M4.5 6l3.5 3.5l3.5 -3.5", PLUM, 1.8))
    draw("pick", 16, 14, path("M4.5 9.5l3.5 -3.5l3.5 3.5", PLUM, 1.8))
    draw("txt", 24, 14, path("M6.5 .5h7l4 4v9h-11z", SLATE, fill=WHITE),
         path("M13.5 .5v4h4M9.5 4.5h1M9.5 7.5h5M9.5 10.5h5", SLATE))


if __name__ == "__main__":
    draw_logo()
    draw_tabs()
    draw_gradients()
    draw_languages()
    draw_difficulties()
    draw_marks()
