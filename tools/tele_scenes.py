#!/usr/bin/env python3
"""Writes the TV news screens (content/scenes/Objects/Tele/Ecran_Fugitif*.json) and the TV set
around them (Objects/Tele/ecran-tele), with the set's pixel grid
(content/sprites/src/Objects_Tele_ecran_tele.txt; run tools/pixelart.py afterwards). The tick is
content/sounds/UI/tele_tic.wav (tools/make_ui_sounds.py); the programmes are in
game/Objects/Tele/programmes.cpp.

Usage: tools/tele_scenes.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "scenes", "Objects", "Tele")
SRC = os.path.join(ROOT, "content", "sprites", "src")
SCREENS = ["Ecran_Fugitif", "Ecran_Fugitif_2", "Ecran_Fugitif_3", "Ecran_Fugitif_4", "Ecran_Fugitif_5",
           "Ecran_Fugitif_6", "Ecran_Fugitif_Pub"]
W, H = 96, 56  # the set's picture


def set_grid():
    """A wall TV: dark case, grey rim, a dark green screen, two feet of a wall bracket, a red
    power light."""
    rows = []
    for y in range(H):
        row = ""
        for x in range(W):
            corner = min(x, W - 1 - x) + min(y, H - 5 - y) if y < H - 4 else 0
            if y >= H - 4:
                row += "g" if (14 <= x <= 19 or W - 20 <= x <= W - 15) else "."
            elif corner < 2:
                row += "."
            elif x in (0, W - 1) or y in (0, H - 5) or corner == 2:
                row += "k"
            elif 4 <= x < W - 4 and 3 <= y < H - 10:
                row += "K" if x in (4, W - 5) or y in (3, H - 11) else "d"
            elif y == H - 8 and x == W - 8:
                row += "r"
            elif y == H - 8 and 6 <= x <= 20 and x % 3 == 0:
                row += "s"
            else:
                row += "g"
        rows.append(row)
    return rows


def write(name, root):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"root": root}, f, indent=1, ensure_ascii=False)
        f.write("\n")


def screen(name):
    return {"type": "Objects/Tele/" + name, "name": name, "children": [
        {"instance": "Objects/Tele/ecran-tele", "name": "ecran-tele"},
        {"type": "Label2D", "name": "Texte",
         "properties": {"position": [-43, -23], "scale": [0.5, 0.5], "size": [172, 68], "font_size": 10, "align": 1, "valign": 1,
                        "autowrap": True, "font_color": "#9fe870", "text": "TÉLÉPUCÉ"}},
        {"type": "AudioStreamPlayer2D", "name": "Tic", "properties": {"stream": "sounds/UI/tele_tic.wav",
                                                                       "volume_db": -6}},
        {"type": "VisibilityNotifier2D", "name": "Visibilite", "properties": {"rect": [-48, -28, 96, 56]}},
        {"type": "Timer", "name": "TimerLettre", "properties": {"wait_time": 0.05, "one_shot": True}},
        # The hold runs through pauses: a dialog does not stop the programme.
        {"type": "Timer", "name": "TimerAttente", "properties": {"wait_time": 10, "one_shot": True, "pause_mode": 2}},
    ]}


def main():
    with open(os.path.join(SRC, "Objects_Tele_ecran_tele.txt"), "w", encoding="utf-8") as f:
        f.write("out: Objects/Tele/ecran-tele.png\n\n" + "\n".join(set_grid()) + "\n")
    write("ecran-tele", {"type": "Sprite", "name": "ecran-tele",
                         "properties": {"texture": "sprites/Objects/Tele/ecran-tele.png", "position": [0, 2]}})
    for name in SCREENS:
        write(name, screen(name))


if __name__ == "__main__":
    main()
