#!/usr/bin/env python3
"""Writes the prison guard's scene content/scenes/Mob/Zeruzudod/Zeruzudod_Gardien_prison.json, its
animations (content/anims/Mob/Zeruzudod/Gardien.json: the robots' with the taser's) and its pixel
grids (content/sprites/src/Mob_Zeruzudod_gardien*.txt; run tools/pixelart.py afterwards), on the
robots' shared layout (tools/robot_scenes.py).

Usage: tools/prison_scenes.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import robot_scenes as rs  # noqa: E402

KEY = ["..yyy...", ".y...yyy", ".y...y.y", "..yyy..."]
SPARK = ["..B..B", ".BwwB.", "BwwwwB", ".BwwB.", "B..B..", "......"]


def guard_frames():
    """The robot man's frames in dark blue with a peaked cap (the cap's peak over the eyes)."""
    frames = rs.robot_frames("b", "k")
    for f in frames:
        f[1] = "....kkkkkkkk...." if f[1].strip(".") else f[1]
        f[2] = f[2].replace("kkkk", "kkkk")
    return frames


def write_grid(name, frames):
    path = os.path.join(rs.ROOT, "content", "sprites", "src", "Mob_Zeruzudod_%s.txt" % name)
    with open(path, "w", encoding="utf-8") as f:
        f.write("out: Mob/Zeruzudod/%s.png\n\n" % name + "\n---\n".join("\n".join(fr) for fr in frames) + "\n")


def main():
    write_grid("gardien", guard_frames())
    write_grid("gardien_clef", [KEY])
    write_grid("gardien_tazer", [SPARK])
    lib = dict(rs.ROBOT_ANIMS)
    # The taser ends (the guard then draws its next behaviour); the spark shows while it runs.
    lib["tazer"] = {"length": 0.6, "loop": False, "tracks": [
        rs.track("roboman", "frame", [(0, 4), (0.2, 5), (0.4, 4)]),
        rs.track("electricte_boule", "visible", [(0, True), (0.6, False)])]}
    rs.write_json("anims/Mob/Zeruzudod/Gardien.json", lib)
    states = dict(rs.ROBOT_ANIMS)
    states["tazer"] = lib["tazer"]
    key_area = rs.area("Area_Clef", [5, 3], [{"type": "Sprite", "name": "clef",
                                              "properties": {"texture": "sprites/Mob/Zeruzudod/gardien_clef.png"}}],
                       # On the level's layer, where the prisoner's touch zone looks for keys.
                       props={"position": [0, 2], "collision_layer": 1, "collision_mask": 0})
    key_area["groups"] = ["clef"]
    scene = rs.robot_scene("Mob/Zeruzudod/Zeruzudod_Gardien_prison", "gardien",
                           {"dialog_start": "Zeruzudod/Travail"},
                           extra=[key_area,
                                  {"type": "Sprite", "name": "electricte_boule",
                                   "properties": {"texture": "sprites/Mob/Zeruzudod/gardien_tazer.png",
                                                  "position": [-20, -2], "visible": False}},
                                  rs.area("Zone_electrocute", [28, 12])])
    root = scene["root"]
    root["children"] = [c for c in root["children"] if c["name"] != "TimerFlat"]
    for c in root["children"]:
        if c["name"] == "AnimationPlayer":
            c["properties"]["library"] = "Mob/Zeruzudod/Gardien"
        if c["name"] == "AnimationTree":
            c.update(rs.anim_tree(states))
    rs.write_json("scenes/Mob/Zeruzudod/Zeruzudod_Gardien_prison.json", scene)


if __name__ == "__main__":
    main()
