#!/usr/bin/env python3
"""Writes the chip phone screen and the two report screens from one layout:
content/scenes/UI/MenuTelepuce/Menu_Telepuce.json, content/scenes/UI/Menu_Bravo/Menu_Bravo_stage.json
and content/scenes/UI/Menu_Bravo/Menu_Bravo.json; and the mushroom trip's overlay
content/scenes/UI/Menu_Champi/Menu_Champi_Pix.json; with the pixel grids of their pictures
(content/sprites/src/UI_MenuTelepuce_*.txt; run tools/pixelart.py afterwards). Sounds come from
tools/make_ui_sounds.py.

Usage: tools/screen_scenes.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "content", "scenes", "UI")
SRC = os.path.join(ROOT, "content", "sprites", "src")
SPR = "sprites/UI/MenuTelepuce/"

VIEW = (640, 360)
PHONE = (200, 20)  # the phone's top-left on the screen; it is 240 x 320 (the grid doubled)


# ---- pictures ---------------------------------------------------------------------------------

def phone_grid():
    """A 120 x 160 phone: dark rounded shell, grey rim, speaker slot, camera, home button; the
    screen is left transparent for the coloured screen behind it."""
    w, h = 120, 160
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            corner = min(x, w - 1 - x) + min(y, h - 1 - y)
            if corner < 4:
                row.append(".")
            elif x in (0, w - 1) or y in (0, h - 1) or corner == 4:
                row.append("k")
            elif 5 <= x < w - 5 and 12 <= y < h - 16:
                row.append("k" if x in (5, w - 6) or y in (12, h - 17) else ".")
            elif 6 <= y <= 7 and 48 <= x < 72:
                row.append("g")  # speaker
            elif 5 <= y <= 8 and 80 <= x <= 83:
                row.append("B" if (x, y) in ((81, 6), (82, 6)) else "b")  # camera
            elif h - 13 <= y <= h - 5 and 54 <= x <= 65:
                edge = y in (h - 13, h - 5) or x in (54, 65)
                row.append("g" if edge else "K")  # home button
            elif x in (1, w - 2) or y in (1, h - 2):
                row.append("g")
            else:
                row.append("K")
        rows.append("".join(row))
    return rows


def chip_grid():
    """The chip: a dark square with gold legs and a yellow core."""
    rows = []
    for y in range(16):
        row = ""
        for x in range(16):
            leg = (x in (0, 15) and y % 3 == 1 and 2 < y < 14) or (y in (0, 15) and x % 3 == 1 and 2 < x < 14)
            body = 2 <= x <= 13 and 2 <= y <= 13
            core = 5 <= x <= 10 and 5 <= y <= 10
            row += "o" if leg else "y" if core and (x + y) % 4 else "n" if core else "k" if body else "."
        rows.append(row)
    return rows


def doctor_grid(lapiwifi):
    """48 x 48 watcher: the doctor (white coat, round glasses, head mirror) or, in Lapiwifi mode,
    the robot rabbit with its wifi ears."""
    w = h = 48
    g = [["." for _ in range(w)] for _ in range(h)]

    def fill(x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(h, y1 + 1)):
            for x in range(max(0, x0), min(w, x1 + 1)):
                g[y][x] = c

    def disc(cx, cy, r, c):
        for y in range(h):
            for x in range(w):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    g[y][x] = c

    if not lapiwifi:
        fill(8, 34, 39, 47, "w")      # coat
        fill(22, 34, 25, 47, "s")     # coat opening
        disc(24, 20, 12, "t")         # face
        fill(12, 6, 35, 10, "N")      # hair
        disc(17, 20, 4, "k")          # glasses
        disc(31, 20, 4, "k")
        disc(17, 20, 2, "B")
        disc(31, 20, 2, "B")
        fill(21, 20, 27, 20, "k")
        disc(24, 8, 4, "s")           # head mirror
        disc(24, 8, 2, "w")
        fill(19, 27, 29, 28, "r")     # grin
    else:
        fill(10, 34, 37, 47, "g")     # metal body
        fill(14, 38, 33, 44, "K")
        disc(24, 24, 11, "s")         # head
        fill(14, 2, 18, 16, "s")      # ears
        fill(30, 2, 34, 16, "s")
        fill(15, 4, 17, 14, "r")
        fill(31, 4, 33, 14, "r")
        disc(19, 24, 3, "r")          # red eyes
        disc(29, 24, 3, "r")
        fill(21, 30, 27, 31, "k")
        for r, c in ((4, "b"), (7, "B")):  # wifi arcs over the head
            for x in range(w):
                for y in range(0, 14):
                    d = ((x - 24) ** 2 + (y - 14) ** 2) ** 0.5
                    if abs(d - r) < 0.6 and y < 12:
                        g[y][x] = c
    return ["".join(r) for r in g]


def write_grid(name, header, frames):
    with open(os.path.join(SRC, name), "w", encoding="utf-8") as f:
        f.write(header + "\n\n" + "\n---\n".join("\n".join(rows) for rows in frames) + "\n")


# ---- scene nodes ------------------------------------------------------------------------------

def label(name, rect, size=9, text="", align=0, color="#9fd0f0", autowrap=True):
    return {"type": "Label", "name": name,
            "properties": {"text": text, "rect_position": rect[:2], "rect_size": rect[2:], "font_size": size,
                           "align": align, "autowrap": autowrap, "mouse_filter": 2, "font_color": color,
                           "font_color_shadow": "#1b1a2e"}}


def rect(name, r, color, mouse_filter=2):
    return {"type": "ColorRect", "name": name,
            "properties": {"rect_position": r[:2], "rect_size": r[2:], "color": color, "mouse_filter": mouse_filter}}


def button(name, r, text, text_eng):
    return {"type": "Button", "name": name,
            "properties": {"rect_position": r[:2], "rect_size": r[2:], "text": text, "text_eng": text_eng,
                           "focus_mode": 2}}


def value_track(path, prop, keys, kind="value"):
    return {"type": kind, "path": path, "property": prop,
            "keys": [{"time": t, "value": v} for t, v in keys]}


def anim(length, tracks, loop=False):
    a = {"length": length, "tracks": tracks}
    if loop:
        a["loop"] = True
    return a


def contents(report, surveillance):
    """The phone and what it shows. Report screens add the alert, lives and health lines."""
    kids = [
        rect("Ecran", [10, 24, 220, 272], "#0d2b3e"),
        {"type": "Sprite", "name": "Coque",
         "properties": {"texture": SPR + "telephone.png", "centered": False, "scale": [2, 2]}},
        {"type": "Sprite", "name": "Logo",
         "properties": {"texture": SPR + "puce.png", "position": [120, 44], "scale": [2, 2]}},
        label("HEURE", [20, 64, 200, 12], 9, "", 1, "#f5d04a", False),
    ]
    y = 78
    if report:
        kids.append(label("USINE", [16, y, 208, 40], 8, "ANALYSE EN COURS" if not surveillance else "SURVEILLANCE",
                          1, "#c8413b"))
        y += 42
    kids += [label("NOM", [16, y, 208, 20], 8, "", 0, "#f4f1e8"), label("BANQUE", [16, y + 20, 208, 22], 8,
             "RELEVE DE COMPTE / ACCOUNT" if surveillance else "", 0, "#5aa14a")]
    y += 44
    if report and not surveillance:
        kids += [label("VIE", [16, y, 100, 12], 8, "", 0, "#e8873a"), label("SANTEE", [110, y, 114, 12], 8, "", 0,
                                                                             "#e8873a")]
        y += 14
    kids += [label("ITEM", [16, y, 110, 256 - y], 8), label("ITEM_graine", [128, y, 96, 256 - y], 8)]
    kids += [
        button("EMAIL", [20, 262, 96, 18], "E-MAIL", "E-MAIL"),
        button("TELEPUCE", [124, 262, 96, 18], "TÉLÉPUCE", "CHIP TV"),
        {"type": "Control", "name": "Rien", "properties": {"rect_size": [1, 1], "focus_mode": 2, "mouse_filter": 2}},
        rect("Cadre_batterie", [20, 284, 202, 8], "#1b1a2e"),
        rect("batterie", [21, 285, 200, 6], "#5aa14a"),
        {"instance": "Objects/CahierDessin/Affiche_dessin", "name": "Affiche_dessin",
         "properties": {"position": [120, 160], "visible": False}},
    ]
    if surveillance:
        kids.insert(2, {"type": "Sprite", "name": "FondDocteurMad",
                        "properties": {"texture": SPR + "docteur_mad.png", "hframes": 2, "frame": 0,
                                       "position": [120, 170], "scale": [3, 3], "modulate": "#ffffff40"}})
    return {"type": "Control", "name": "Contenu",
            "properties": {"rect_position": list(PHONE), "rect_size": [240, 320], "rect_pivot_offset": [120, 160],
                           "mouse_filter": 2},
            "children": kids}


def first_player():
    return {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": {
        "ouvre": anim(0.4, [value_track("Contenu", "rect_scale", [(0, [0.2, 0.2]), (0.4, [1, 1])]),
                            value_track("Contenu", "modulate", [(0, "#ffffff00"), (0.4, "#ffffffff")])]),
        "heure_clignote": anim(1.0, [value_track("Contenu/HEURE", "visible", [(0, True), (0.8, False)])], True),
        "ferme": anim(0.5, [value_track("Contenu", "rect_scale", [(0, [1, 1]), (0.5, [1, 0.05])]),
                            value_track("Contenu", "modulate", [(0, "#ffffffff"), (0.5, "#ffffff00")])]),
    }}}


def second_player(stage):
    anims = {
        "Zoom": anim(0.6, [value_track(".", "rect_position", [(0, [0, -300]), (0.6, [0, 0])])]),
        "ecran_lumiere": anim(0.4, [value_track("Contenu/Ecran", "color",
                                                [(0, "#0d2b3e"), (0.15, "#9fd0f0"), (0.4, "#0d2b3e")])]),
        "ferme": anim(0.4, [value_track("Contenu/Ecran", "color", [(0, "#0d2b3e"), (0.4, "#c8413b")])]),
    }
    if stage:
        anims["ecran_lumiere2"] = anim(1.2, [value_track("Contenu/USINE", "visible", [(0, True), (0.9, False)])],
                                       True)
    return {"type": "AnimationPlayer", "name": "AnimationPlayer2", "properties": {"animations": anims}}


def screen(script, name, tick, report=False, surveillance=False):
    kids = [rect("Voile", [0, 0, VIEW[0], VIEW[1]], "#1b1a2e99", 0), contents(report, surveillance),
            {"type": "Timer", "name": "Timer_batterie", "properties": {"wait_time": tick}},
            first_player(),
            {"type": "AudioStreamPlayer", "name": "Son_ouvre",
             "properties": {"stream": "sounds/UI/telepuce_ouvre.wav", "autoplay": True}}]
    if report:
        kids.append(second_player(not surveillance))
    if report and not surveillance:
        kids.append({"type": "AudioStreamPlayer", "name": "Son",
                     "properties": {"stream": "sounds/UI/rapport_alerte.wav", "volume_db": -8}})
    return {"type": script, "name": name, "groups": ["menu_telepuce"],
            "properties": {"rect_size": list(VIEW), "mouse_filter": 0}, "children": kids}


def trip():
    """The trip: a veil cycling through warm colours and a TV that opens in the middle."""
    colours = ["#8a4bb033", "#e8873a33", "#5aa14a33", "#3e7fc733", "#8a4bb033"]
    tv = {"type": "Node2D", "name": "ecran_TV_champix", "properties": {"position": [320, 180], "scale": [0, 0]},
          "children": [
              rect("Ecran", [-90, -66, 180, 126], "#f5d04a"),
              {"type": "Sprite", "name": "Cadre",
               "properties": {"texture": "sprites/Objects/CahierDessin/tele.png", "scale": [3, 3]}},
              {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": {
                  "ouvre": anim(0.8, [value_track(".", "scale", [(0, [0, 0]), (0.8, [1, 1])]),
                                      value_track("Ecran", "color", [(0, "#f4f1e8"), (0.8, "#8a4bb0")])]),
                  "ferme": anim(0.6, [value_track(".", "scale", [(0, [1, 1]), (0.6, [1, 0])])]),
              }}}]}
    veil = rect("Voile", [0, 0, VIEW[0], VIEW[1]], colours[0])
    return {"type": "UI/Menu_Champi/Menu_Champi", "name": "Menu_Champi_Pix", "groups": ["menu_champi"],
            "properties": {"rect_size": list(VIEW), "mouse_filter": 2},
            "children": [
                veil, tv,
                {"type": "Timer", "name": "Timer", "properties": {"wait_time": 30, "one_shot": True}},
                {"type": "Timer", "name": "Load", "properties": {"wait_time": 5, "one_shot": True}},
                {"type": "AudioStreamPlayer", "name": "Son_ajout", "properties": {"stream": "sounds/UI/champi_ajout.wav"}},
                {"type": "AnimationPlayer", "name": "Couleurs", "properties": {"autoplay": "trip", "animations": {
                    "trip": anim(4.0, [value_track("Voile", "color", [(i, c) for i, c in enumerate(colours)])], True)}}},
            ]}


def write_scene(path, root):
    full = os.path.join(SCENES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump({"root": root}, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write_grid("UI_MenuTelepuce_telephone.txt", "out: UI/MenuTelepuce/telephone.png", [phone_grid()])
    write_grid("UI_MenuTelepuce_puce.txt", "out: UI/MenuTelepuce/puce.png", [chip_grid()])
    write_grid("UI_MenuTelepuce_docteur_mad.txt", "out: UI/MenuTelepuce/docteur_mad.png",
               [doctor_grid(False), doctor_grid(True)])
    # A 200 px bar: 1 px every 0.15 s drains the phone in 30 s, 0.8 px every 0.12 s the report in 30 s.
    write_scene("MenuTelepuce/Menu_Telepuce.json", screen("UI/MenuTelepuce/Menu_Telepuce", "Menu_Telepuce", 0.15))
    write_scene("Menu_Bravo/Menu_Bravo_stage.json",
                screen("UI/MenuTelepuce/Menu_Bravo_Stage", "Menu_Bravo_stage", 0.12, report=True))
    write_scene("Menu_Bravo/Menu_Bravo.json",
                screen("UI/MenuTelepuce/Menu_Bravo", "Menu_Bravo", 0.15, report=True, surveillance=True))
    write_scene("Menu_Champi/Menu_Champi_Pix.json", trip())


if __name__ == "__main__":
    main()
