#!/usr/bin/env python3
"""Writes the road machines' pixel grids (content/sprites/src/Mob_Machines_*.txt, drawn into PNGs
by tools/pixelart.py) and their scenes: the driverless car, the sprayers and their test walker,
the radar sentries, the tyre, the petrol men and the acid clouds.

Usage: tools/machine_scenes.py && tools/pixelart.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from enemy_scenes import ROOT, anim, area, method_track, n, ray, shape, sound, timer, track, write_json  # noqa: E402

# ---- pixel art ---------------------------------------------------------------------------------

# The car, 36 x 14, drawn facing left: a grey-blue hatchback, headlamp on the left.
CAR = [
    "..........kkkkkkkkkkkk..............",
    "........kkbbbbbbbbbbbbkk............",
    ".......kbb..........bbbbk...........",
    "......kbb............bbbbk..........",
    ".....kbb..............bbbbkkkkkkk...",
    "..kkkbbbbbbbbbbbbbbbbbbbbbbbbbbbbk..",
    ".kybbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbk.",
    "kyybbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbk",
    "kbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbrk",
    "kKKKbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbrk",
    "kKKKKKbbbbbbbbbbbbbbbbbbbbbbbbKKKKKk",
    ".kKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKk.",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk..",
    "....................................",
]
# The windows over the car's cabin.
WINDOWS = [
    "....................................",
    "....................................",
    ".........BBBBBBBBBBB................",
    "........BBBBBBBBBBBB.BB.............",
    ".......BBBBBBBBBBBBB.BBB............",
] + ["." * 36] * 9
# The bumpers and the door line.
TRIM = ["." * 36] * 5 + [
    "....................g...............",
    "....................g...............",
    "....................g...............",
    "...ss...............g...........ss..",
    "...ss...........................ss..",
] + ["." * 36] * 4
# The danger overlay: flames along the flanks.
FLAMES = ["." * 36] * 6 + [
    "..........o..o.....o..o.....o.......",
    ".........oyooyo...oyooyo...oyo......",
    "........oyyyyyyo.oyyyyyyo.oyyyo.....",
    ".........oyyyyo...oyyyyo...oyo......",
] + ["." * 36] * 4
# The robot at the wheel, 7 x 6: a square grey head with an antenna and a red eye.
PROFILE = [
    "...k...",
    ".ggggg.",
    "gsssssg",
    "grsssgg",
    "gsssssg",
    ".ggggg.",
]
WHEEL = [
    "..kkkk..",
    ".kKKKKk.",
    "kKKggKKk",
    "kKgssgKk",
    "kKgssgKk",
    "kKKggKKk",
    ".kKKKKk.",
    "..kkkk..",
]


def write_grid(name, frames):
    path = os.path.join(ROOT, "content", "sprites", "src", "Mob_Machines_" + name + ".txt")
    text = "out: Mob/Machines/%s.png\n\n" % name
    text += "\n---\n".join("\n".join(f) for f in frames) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def sprite(name, sheet, props=None, children=None):
    p = {"texture": "sprites/Mob/Machines/%s.png" % sheet}
    p.update(props or {})
    return n("Sprite", name, p, children)


# ---- the car -----------------------------------------------------------------------------------

def wheel(name, x):
    return n("RigidBody2D", name, {"position": [x, 8], "collision_layer": 0, "collision_mask": 1, "mass": 2.0,
                                   "gravity_scale": 8.0, "friction": 1.0},
             [n("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "circle", "radius": 4}}),
              sprite("Sprite", "roue")], groups=["roue_mob", "roues_vehicule"])


def car_scene():
    timers = [timer("TimerPot", 0.4), timer("TimerAccident", 1.0), timer("TimerDemiTour", 0.6),
              timer("Timer_pause_apres_accident", 1.5)]
    for t in timers:
        t["groups"] = ["Timers"]
    kids = [
        shape([17, 5], position=[0, 1]),
        wheel("Roue", -11),
        wheel("Roue2", 11),
        n("PinJoint2D", "Pin", {"position": [-11, 8], "node_a": "..", "node_b": "../Roue"}),
        n("PinJoint2D", "Pin2", {"position": [11, 8], "node_a": "..", "node_b": "../Roue2"}),
        sprite("Voiture", "voiture", {"position": [0, -2]},
               [sprite("ZeruzudodProfil", "profil", {"position": [8, -6]})]),
        sprite("Voiture2", "voiture_chrome", {"position": [0, -2]}),
        sprite("Voiture3", "voiture_flammes", {"position": [0, -2], "visible": False}),
        sprite("VoitureVitre", "voiture_vitres", {"position": [0, -2]}),
        ray("RayAvant", (17, -1), (10, 0)),
        ray("RayToit1", (-10, -8), (0, -8)),
        ray("RayToit2", (0, -8), (0, -8)),
        ray("RayToit3", (10, -8), (0, -8)),
        area("ZoneDanger", [22, 10], mask=34),
    ] + timers + [
        sound("SonMoteur", "Mob/voiture_moteur.wav"),
        sound("SonDerape", "Mob/voiture_derape.wav"),
        n("VisibilityNotifier2D", "VisibilityNotifier2D", {"rect": [-20, -12, 40, 24]}),
        n("Tween", "Tween"),
    ]
    return {"root": n("Mob/Voiture", "VoitureMob",
                      {"collision_layer": 17, "collision_mask": 35, "mass": 10.0, "gravity_scale": 8.0,
                       "contact_monitor": True, "contacts_reported": 4, "can_sleep": False},
                      kids, groups=["voiture", "voiture_ennemis"])}


def main():
    write_grid("voiture", [CAR])
    write_grid("voiture_vitres", [WINDOWS])
    write_grid("voiture_chrome", [TRIM])
    write_grid("voiture_flammes", [FLAMES])
    write_grid("profil", [PROFILE])
    write_grid("roue", [WHEEL])
    write_json("scenes/Mob/Voiture.json", car_scene())


if __name__ == "__main__":
    main()
