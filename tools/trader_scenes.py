#!/usr/bin/env python3
"""Writes the two trading robots' scenes (content/scenes/Mob/Zeruzudod/ZeruzudodSquelette.json and
Caissiere_Rurizizerizu.json) and their pixel grids (content/sprites/src/Mob_Zeruzudod_squelette.txt,
Mob_Zeruzudod_caissiere.txt; run tools/pixelart.py afterwards), on the robots' shared layout
(tools/robot_scenes.py).

Usage: tools/trader_scenes.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import robot_scenes as rs  # noqa: E402

# The skeleton: the robot's frame with its casing gone, white bones over the dark frame.
SKELETON = [r.replace("A", "w").replace("g", "k") for r in rs.ROBOT]
SKELETON[11] = ".kw.kwkkkkwk.wk."
SKELETON[12] = ".kw.wkkCCkkw.wk."
SKELETON[13] = ".kw.kwkCCkwk.wk."
SKELETON[14] = ".kw.wkkkkkkw.wk."
STRIDE = [r.replace("A", "w").replace("g", "k") for r in rs.STRIDE]

# The cashier: a robot woman behind a till (32 x 24: the till on her right).
TILL = [
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..kkkkkkkkkk....",
    "..kBBBBBBBBk....",
    "..kBkkBBkkBk....",
    "..kkkkkkkkkk....",
    "...kgggggggk....",
    "kkkkkkkkkkkkkkkk",
    "knnnnnnnnnnnnnnk",
    "knNNNNNNNNNNNNnk",
    "knnnnnnnnnnnnnnk",
    "knNNNNNNNNNNNNnk",
    "knnnnnnnnnnnnnnk",
    "knNNNNNNNNNNNNnk",
    "knnnnnnnnnnnnnnk",
    "kkkkkkkkkkkkkkkk",
    "................",
]


def cashier_frames():
    woman = rs.robot_frames("p", "o")
    idle, blink = woman[0], woman[1]
    # a red apron with the shop's yellow badge
    apron = [r for r in idle]
    for y in range(11, 17):
        apron[y] = apron[y][:4] + "rrrrrrrr" + apron[y][12:]
    apron[12] = apron[12][:5] + "y" + apron[12][6:]
    blink_apron = [b[:4] + a[4:12] + b[12:] if 11 <= y < 17 else b for y, (a, b) in enumerate(zip(apron, blink))]
    return [[a + t for a, t in zip(apron, TILL)], [b + t for b, t in zip(blink_apron, TILL)]]


def skeleton_frames():
    idle = rs.frame(SKELETON, "w", "r", chip="r")
    walk = rs.frame(SKELETON[:18] + STRIDE, "w", "r", chip="r")
    return [idle, walk]


def write_grid(name, frames):
    path = os.path.join(rs.ROOT, "content", "sprites", "src", "Mob_Zeruzudod_%s.txt" % name)
    with open(path, "w", encoding="utf-8") as f:
        f.write("out: Mob/Zeruzudod/%s.png\n\n" % name + "\n---\n".join("\n".join(fr) for fr in frames) + "\n")


def ray(name, to, mask):
    return {"type": "RayCast2D", "name": name, "properties": {"enabled": True, "cast_to": to, "collision_mask": mask}}


def talk_zone():
    return rs.area("ZoneDialogue", [30, 14], [{"instance": "Objects/Bulle/Bulle", "name": "Bulle",
                                              "properties": {"position": [0, -24]}}])


def main():
    write_grid("squelette", skeleton_frames())
    write_grid("caissiere", cashier_frames())
    skeleton = {"root": {"type": "Mob/Zeruzudod/ZeruzudodSquelette", "name": "ZeruzudodSquelette",
                         "properties": {"dialog_start": "Zeruzudod/Squelette", "collision_layer": 4, "collision_mask": 1},
                         "children": [
                             rs.shape([6, 11]),
                             {"type": "Sprite", "name": "Sprite",
                              "properties": {"texture": "sprites/Mob/Zeruzudod/squelette.png", "hframes": 2, "frame": 0}},
                             {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": {
                                 "marche": rs.frames_anim(0.8, [0, 1], node="Sprite")}}},
                             {"type": "AudioStreamPlayer2D", "name": "Son_marche",
                              "properties": {"stream": "sounds/Mob/squelette_pas.wav", "volume_db": -10}},
                             # Ahead (turned with the walk): the hero and robots block it, walls turn it.
                             ray("Bloque", [14, 0], 2 | 4),
                             ray("Sol", [0, 14], 1),
                             rs.timer("Timer", 1.5, True),
                             talk_zone()]}}
    cashier = {"root": {"type": "Mob/Zeruzudod/Caissiere_Rurizizerizu", "name": "Caissiere_Rurizizerizu",
                        "properties": {"collision_layer": 4, "collision_mask": 0},
                        "children": [
                            rs.shape([14, 11], position=[8, 0]),
                            {"type": "Sprite", "name": "Sprite",
                             "properties": {"texture": "sprites/Mob/Zeruzudod/caissiere.png", "hframes": 2, "frame": 0,
                                            "position": [8, 0]}},
                            {"type": "AnimationPlayer", "name": "AnimationPlayer",
                             "properties": {"autoplay": "idle", "animations": {
                                 "idle": rs.frames_anim(2.0, [0, 0, 0, 1], node="Sprite")}}},
                            talk_zone()]}}
    rs.write_json("scenes/Mob/Zeruzudod/ZeruzudodSquelette.json", skeleton)
    rs.write_json("scenes/Mob/Zeruzudod/Caissiere_Rurizizerizu.json", cashier)


if __name__ == "__main__":
    main()
