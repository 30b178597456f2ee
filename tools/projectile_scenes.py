#!/usr/bin/env python3
"""Writes the masks' and smileys' pixel grids (content/sprites/src/Mob_masque*.txt,
Mob_smiley.txt; drawn into PNGs by tools/pixelart.py), their animation library
(content/anims/Mob/Masque.json) and their scenes (content/scenes/Mob/Masque.json,
Masque_Player.json, Menu_Masque.json, Smiley.json).

Usage: tools/projectile_scenes.py && tools/pixelart.py
"""
import os

from robot_scenes import area, frames_anim, shape, timer, write_json, ROOT

# The mask: 12 x 8, straps up (a), straps down (b), then folded still.
MASK = [
    ["k..........k", ".k........k.", "..wwwwwwww..", ".wwBwwwwBww.", ".wwwwwwwwww.", "..wwBwwBww..",
     "...wwwwww...", "............"],
    ["............", "............", "k.wwwwwwww.k", ".kwBwwwwBwk.", ".wwwwwwwwww.", "..wwBwwBww..",
     "...wwwwww...", "............"],
    ["............", "............", "............", "..wwwwwwww..", "k.wBwwwwBw.k", ".kwwBwwBwwk.",
     "...wwwwww...", "............"],
]
# The flying mask: the same mask with a red cross (it is drawn small and grows).
FLYING_MASK = [[r.replace("B", "r") for r in MASK[0]]]


def big_mask():
    """The overlay's mask: 64 x 36, pleats in ice, straps in ink."""
    rows = []
    for y in range(36):
        row = ""
        for x in range(64):
            dx, dy = (x - 31.5) / 26, (y - 18) / 14
            inside = dx * dx + dy * dy <= 1 and 6 <= y <= 31
            if inside:
                row += "B" if y in (12, 18, 24) and 10 < x < 54 else ("s" if abs(dx) > 0.9 else "w")
            elif (y in (10, 11) and (x < 8 or x > 55)) or (y in (26, 27) and (x < 10 or x > 53)):
                row += "k"
            else:
                row += "."
        rows.append(row)
    return [rows]


def smiley_faces():
    """Eleven 16 x 16 faces: one disc, eyes and mouths of every mood."""
    eyes = ["k..k", "k..k", "r..r", "w..w", "k..k", "-..-", "k..w", "o..o", "k..k", "B..B", "y..y"]
    mouths = [
        ["k......k", ".kkkkkk."],  # smile
        [".kkkkkk.", "k......k"],  # frown
        ["kkkkkkkk", "........"],  # flat
        [".k.k.k.k", "k.k.k.k."],  # zigzag
        ["..kkkk..", "..kkkk.."],  # o
        ["k......k", ".kkrrkk."],  # tongue
        [".kkkk...", "k....k.."],  # smirk
        ["kkkkkkkk", "krrrrrrk"],  # grin
        ["..k..k..", "...kk..."],  # cat
        ["k.kkkk.k", ".k....k."],  # laugh
        ["........", ".kkkkkk."],  # small
    ]
    faces = []
    for i in range(11):
        rows = []
        for y in range(16):
            row = ""
            for x in range(16):
                dx, dy = x - 7.5, y - 7.5
                d = dx * dx + dy * dy
                row += "k" if 42 <= d <= 58 else ("y" if d < 42 else ".")
            rows.append(list(row))
        rows[5][5], rows[5][10] = eyes[i][0].replace("-", "k"), eyes[i][3].replace("-", "k")
        rows[6][5], rows[6][10] = ("k", "k") if eyes[i][0] not in "-" else ("y", "y")
        for k, line in enumerate(mouths[i]):
            for j, c in enumerate(line):
                if c != ".":
                    rows[10 + k][4 + j] = c
        faces.append(["".join(r) for r in rows])
    return faces


def write_grid(name, out, frames, scale=None):
    path = os.path.join(ROOT, "content", "sprites", "src", name + ".txt")
    head = "out: %s\n" % out + ("scale: %d\n" % scale if scale else "") + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(head + "\n---\n".join("\n".join(fr) for fr in frames) + "\n")


def sprite(name, texture, hframes, **props):
    p = {"texture": texture, "hframes": hframes, "frame": 0}
    p.update(props)
    return {"type": "Sprite", "name": name, "properties": p}


def sound(name, stream, **props):
    return {"type": "AudioStreamPlayer2D", "name": name, "properties": dict({"stream": stream}, **props)}


# Projectiles are on layer 4 (the level's creatures), so the hero's umbrella meets them; they touch
# the hero (2), the robots and the viruses (4) and the bicycles (16).
def mask_scene():
    return {"root": {"type": "Mob/Masque", "name": "Masque", "groups": ["masque"],
                     "properties": {"collision_layer": 4, "collision_mask": 0},
                     "children": [
                         shape([6, 4]),
                         sprite("Sprite", "sprites/Mob/masque.png", 3),
                         {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"library": "Mob/Masque"}},
                         area("TouchMasque", [7, 5], props={"collision_mask": 22}),
                         sound("Son", "sounds/Mob/masque.wav"),
                     ]}}


def flying_mask_scene():
    return {"root": {"type": "Mob/Masque_Player", "name": "Masque_Player",
                     "properties": {"collision_layer": 0, "collision_mask": 0},
                     "children": [sprite("Sprite", "sprites/Mob/masque_player.png", 1),
                                  sound("Son", "sounds/Mob/masque_player.wav")]}}


def overlay_scene():
    full = {"anchor_right": 1, "anchor_bottom": 1, "mouse_filter": 2}
    return {"root": {"type": "Mob/Menu_Masque", "name": "Menu_Masque",
                     "properties": {"rect_size": [640, 360], "mouse_filter": 2},
                     "children": [
                         {"type": "TextureRect", "name": "Masque",
                          "properties": dict(full, texture="sprites/Mob/menu_masque.png", expand=True, stretch_mode=6)},
                         {"type": "Label", "name": "Label",
                          "properties": {"text": "Ne protège pas contre les virus © ProPuce Factory", "align": 1,
                                         "anchor_top": 1, "anchor_right": 1, "anchor_bottom": 1,
                                         "margin_top": -40, "margin_bottom": -20, "mouse_filter": 2}},
                         timer("Timer_masque", 6.0, True),
                         {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"library": "Mob/Masque"}},
                     ]}}


def smiley_scene():
    return {"root": {"type": "Mob/Smiley", "name": "Smiley", "groups": ["smiley"],
                     "properties": {"collision_layer": 4, "collision_mask": 0},
                     "children": [
                         shape([14, 14]),
                         sprite("Smiley", "sprites/Mob/smiley.png", 11, scale=[2, 2]),
                         {"type": "Tween", "name": "Tween", "properties": {}},
                         area("Touche", [15, 15], props={"collision_mask": 22}),
                     ]}}


def colour_track(path, keys):
    return {"type": "value", "path": path, "property": "modulate",
            "keys": [{"time": t, "value": v} for t, v in keys]}


ANIMS = {
    "vol": frames_anim(0.3, [0, 1], node="Sprite"),
    "stop": frames_anim(1.0, [2], loop=False, node="Sprite"),
    "ouvre": {"length": 0.5, "loop": False,
              "tracks": [colour_track("Masque", [(0, "#f4f1e800"), (0.5, "#f4f1e8")])]},
}


def main():
    write_grid("Mob_masque", "Mob/masque.png", MASK)
    write_grid("Mob_masque_player", "Mob/masque_player.png", FLYING_MASK)
    write_grid("Mob_menu_masque", "Mob/menu_masque.png", big_mask())
    write_grid("Mob_smiley", "Mob/smiley.png", smiley_faces())
    write_json("anims/Mob/Masque.json", ANIMS)
    write_json("scenes/Mob/Masque.json", mask_scene())
    write_json("scenes/Mob/Masque_Player.json", flying_mask_scene())
    write_json("scenes/Mob/Menu_Masque.json", overlay_scene())
    write_json("scenes/Mob/Smiley.json", smiley_scene())


if __name__ == "__main__":
    main()
