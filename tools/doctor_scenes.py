#!/usr/bin/env python3
"""Writes the robot doctors' and the owl's pixel grids (content/sprites/src/Mob_Zeruzudod_medecin.txt,
Mob_Zeruzudod_hibou.txt; drawn into PNGs by tools/pixelart.py), their animation library
(content/anims/Mob/Zeruzudod/Medecins.json) and their scenes (content/scenes/Mob/Zeruzudod/
Hur_Medecin.json, Hur_Medecin_pcr.json, Hu_Libre_Hibou.json).

Usage: tools/doctor_scenes.py && tools/pixelart.py
"""
from robot_scenes import ROBOT, STRIDE, area, frames_anim, shape, timer, write_grid, write_json


def coat(rows):
    """The robot in a doctor's white coat with a red cross and a head mirror."""
    out = [list(r) for r in rows]
    for y in range(10, 18):
        for x in range(2, 14):
            if out[y][x] not in ".":
                out[y][x] = "w"
    for y in range(11, 15):  # the cross: a bar down and a bar across
        out[y][7] = out[y][8] = "r"
    for x in (5, 6, 9, 10):
        out[12][x] = out[13][x] = "r"
    out[2][9] = out[2][10] = "B"
    return ["".join(r) for r in out]


def doctor_frames():
    base = [r.replace("A", "s").replace("E", "B").replace("C", "y") for r in ROBOT]
    walk = base[:18] + [r.replace("A", "s") for r in STRIDE]
    idle = coat(base)
    blink = coat([r.replace("B", "k") if 4 <= i <= 6 else r for i, r in enumerate(base)])
    look = coat(["." + r[:-1] if i < 9 else r for i, r in enumerate(base)])
    swab = coat(base)
    swab[10] = swab[10][:13] + "kwk"
    swab[9] = swab[9][:14] + "w."
    test = coat(base)
    test[5] = test[5].replace("B", "r")
    return [idle, blink, look, swab, coat(walk), test]


# The owl: 16 x 16; brown body, big eyes.
OWL = [
    "................",
    "...n........n...",
    "...nn......nn...",
    "...nnnnnnnnnn...",
    "..nnwwwnnwwwnn..",
    "..nwwkwwwwkwwn..",
    "..nwwkwwwwkwwn..",
    "..nnwwwooowwnn..",
    "..nnnnnnoonnnn..",
    ".nnntntntntnnnn.",
    ".nnnntntntntnnn.",
    ".nnntntntntnnnn.",
    "..nnnntntntnnn..",
    "...nnnnnnnnnn...",
    "....o.o..o.o....",
    "................",
]


def owl_frames():
    blink = [r.replace("k", "w") if 5 <= i <= 6 else r for i, r in enumerate(OWL)]
    left = [r.replace("kw", "wk") if 5 <= i <= 6 else r for i, r in enumerate(OWL)]
    right = [r.replace("wk", "kw") if 5 <= i <= 6 else r for i, r in enumerate(OWL)]
    wings = list(OWL)
    wings[9] = "nnnntntntntnnnnn"
    wings[10] = "nn.ntntntntnn.nn"
    return [OWL, blink, left, right, wings]


DOCTOR_ANIMS = {
    "idle": frames_anim(1.6, [0, 0, 0, 1], loop=False, node="HurMedecin"),
    "idle2": frames_anim(1.2, [0, 2, 2, 0], loop=False, node="HurMedecin"),
    "idle3": frames_anim(1.0, [0, 3, 0, 3], loop=False, node="HurMedecin"),
    "idle4": frames_anim(2.0, [1, 0, 1, 0], loop=False, node="HurMedecin"),
    "marche": frames_anim(0.6, [0, 4], node="HurMedecin"),
    "test_pcr": frames_anim(2.4, [5, 3, 5, 3, 5, 0], loop=False, node="HurMedecin"),
}
OWL_ANIMS = {
    "idle": frames_anim(1.5, [0, 0, 1], node="Sprite"),
    "idle2": frames_anim(1.2, [2, 2, 0], node="Sprite"),
    "idle3": frames_anim(1.2, [3, 3, 0], node="Sprite"),
    "idle4": frames_anim(0.6, [4, 0], node="Sprite"),
    "idle5": frames_anim(2.0, [0, 1, 0, 1], node="Sprite"),
}


def sprite(name, sheet, hframes):
    return {"type": "Sprite", "name": name,
            "properties": {"texture": "sprites/Mob/Zeruzudod/%s.png" % sheet, "hframes": hframes, "frame": 0}}


def player(lib="Mob/Zeruzudod/Medecins"):
    return {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"library": lib}}


def doctor_scene(script, props, extra):
    return {"root": {"type": script, "name": script.split("/")[-1], "groups": ["ennemis"],
                     "properties": dict({"collision_layer": 4, "collision_mask": 1}, **props),
                     "children": [shape([6, 11]), sprite("HurMedecin", "medecin", 6), player()] + extra}}


def ray(name, x):
    return {"type": "RayCast2D", "name": name, "properties": {"position": [x, 8], "cast_to": [0, 10],
                                                               "collision_mask": 1}}


def pcr_zone():
    def s(name, x, disabled):
        return shape([14, 12], name=name, position=[x, 0], disabled=disabled)
    return {"type": "Area2D", "name": "Zone_pcr", "properties": {"collision_layer": 0, "collision_mask": 4},
            "children": [s("FormeGauche", -18, False), s("FormeDroite", 18, True)]}


def owl_scene():
    return {"root": {"type": "Mob/Zeruzudod/Hu_Libre_Hibou", "name": "Hu_Libre_Hibou", "groups": ["amis"],
                     "properties": {"collision_layer": 8, "collision_mask": 1},
                     "children": [shape([6, 7]), sprite("Sprite", "hibou", 5), player("Mob/Zeruzudod/Hibou"),
                                  timer("Timer_random", 5.0, True)]}}


def main():
    write_grid("Mob_Zeruzudod_medecin", doctor_frames())
    write_grid("Mob_Zeruzudod_hibou", owl_frames())
    write_json("anims/Mob/Zeruzudod/Medecins.json", DOCTOR_ANIMS)
    write_json("anims/Mob/Zeruzudod/Hibou.json", OWL_ANIMS)
    scenes = "scenes/Mob/Zeruzudod/"
    bubble = {"instance": "Objects/Bulle/Bulle", "name": "Bulle", "properties": {"position": [0, -24]}}
    write_json(scenes + "Hur_Medecin.json",
               doctor_scene("Mob/Zeruzudod/Hur_Medecin", {"dialog_start": "Zeruzudod/Hur_Medecin"},
                            [area("ZoneDialogue", [30, 14], [bubble])]))
    write_json(scenes + "Hur_Medecin_pcr.json",
               doctor_scene("Mob/Zeruzudod/Hur_Medecin_pcr", {}, [ray("RaySol1", -5), ray("RaySol2", 5), pcr_zone(),
                            {"type": "AudioStreamPlayer2D", "name": "Son_Test",
                             "properties": {"stream": "sounds/Mob/medecin.wav"}}]))
    write_json(scenes + "Hu_Libre_Hibou.json", owl_scene())


if __name__ == "__main__":
    main()
