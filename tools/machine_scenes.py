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


# The chip sprayer, 16 x 20 facing right: a grey robot with a chip gun, a red lamp on its head.
MATRAPIK = [
    ".......rr.......",
    "......kkkk......",
    ".....kssssk.....",
    "....ksswkwsk....",
    "....kssssssk....",
    "....ksskkssk....",
    ".....kssssk.....",
    "......kggk......",
    "....kgggggggkkkk",
    "...kgggggggkGGGk",
    "...kgkgggggkkkkk",
    "...kgkgggggk....",
    "...kgkgggggk....",
    "....kggggggk....",
    ".....kgggk......",
    ".....kg.gk......",
    ".....kg.gk......",
    ".....kg.gk......",
    "....kkg.gkk.....",
    "....kkk.kkk.....",
]
# The weedkiller sprayer: a yellow robot with a tank on its back and a nozzle.
ROUNDUP = [
    "......kkkk......",
    ".....kyyyyk.....",
    "....kyywkwyk....",
    "....kyyyyyyk....",
    "....kyykkyyk....",
    ".....kyyyyk.....",
    "..kk..kggk......",
    ".kGGk.kgggggkkk.",
    ".kGGkgggggggkyk.",
    ".kGGkggggggkkkk.",
    ".kGGkgggggk.....",
    ".kGGkgggggk.....",
    "..kk.gggggk.....",
    ".....kgggk......",
    ".....kg.gk......",
    ".....kg.gk......",
    ".....kg.gk......",
    "....kkg.gkk.....",
    "....kkk.kkk.....",
    "................",
]
# The vomiting sprayer: a green, sick-looking blob on two stubby legs.
MUTABEURK = [
    "................",
    "................",
    ".....kkkkkk.....",
    "....kGGGGGGk....",
    "...kGGwkGwkGk...",
    "...kGGGGGGGGk...",
    "...kGGdddGGGk...",
    "..kGGGdGdGGGGk..",
    "..kGGGGGGGGGGk..",
    "..kGGGGGGGGGGk..",
    "..kGGdGGGGdGGk..",
    "..kGGGGGGGGGGk..",
    "...kGGGGGGGGk...",
    "....kGGGGGGk....",
    ".....kkkkkk.....",
    ".....kd..dk.....",
    ".....kd..dk.....",
    "....kkk..kkk....",
    "................",
    "................",
]
# The spray: a widening cone of droplets, 20 x 8.
PSHIT = [
    "............B..B....",
    "......B..B.....B..B.",
    "..BB.BBB.BB.B..B....",
    "BBBBBBBBBBBBBBB.BB.B",
    "BBBBBBBBBBBBBBBB.BB.",
    "..BB.BBB.BB.B..B....",
    "......B..B.....B..B.",
    "............B..B....",
]


def walk_step(rows):
    """The legs apart: the second walking frame."""
    out = rows[:-5] + [".....kg..gk.....", "....kg....gk....", "....kg....gk....", "...kkg....gkk...",
                       "...kkk....kkk..."]
    return out[:len(rows)]


def flat(rows):
    """Squashed under a stomp: the bottom rows spread wide."""
    return ["." * 16] * 14 + ["..kkkkkkkkkkkk..", ".kssggggggggssk.", "kgggggggggggggggk"[:16],
                              "kgwkgggggggwkggk", ".kkkkkkkkkkkkkk.", "................"]


def edit(rows, changes):
    out = [list(r) for r in rows]
    for (y, x), c in changes.items():
        out[y][x] = c
    return ["".join(r) for r in out]


def sprayer_frames(rows):
    shoot = edit(rows, {(8, 15): "y", (9, 15): "y"}) if rows is MATRAPIK else rows
    return [rows, walk_step(rows), shoot, walk_step(shoot), flat(rows)]


def vomit_frames():
    sick = edit(MUTABEURK, {(6, 6): "G", (6, 8): "G", (7, 7): "k", (4, 6): "k", (4, 9): "k"})
    vomit = edit(MUTABEURK, {(6, 6): "k", (6, 7): "k", (6, 8): "k", (7, 7): "G", (7, 8): "G", (8, 12): "G",
                             (8, 13): "G"})
    return [MUTABEURK, walk_step(MUTABEURK), sick, vomit]


# The vomit: green splashes, 20 x 8.
VOMI = [r.replace("B", "G") for r in PSHIT]


# The radar sentry, 20 x 24 facing left: a dish on a mast over a boxy body on two legs.
RADRACK = [
    "....kkkkk...........",
    "...kBBBBBk..........",
    "..kBwBBBBBk.........",
    "...kBBBBBk..........",
    "....kkkkk...........",
    "......kk............",
    "......kk............",
    "...kkkkkkkkkkk......",
    "..kssssssssssssk....",
    "..ksrrsssssssssk....",
    "..ksrrssskkkkssk....",
    "..kssssssk..kssk....",
    "..kssssssk..kssk....",
    "..kssssssskkkssk....",
    "..kssssssssssssk....",
    "..kgggggggggggggk...",
    "...kgggggggggggk....",
    "....kg.....kg.......",
    "....kg.....kg.......",
    "....kg.....kg.......",
    "....kg.....kg.......",
    "...kkg....kkg.......",
    "...kkk....kkk.......",
    "....................",
]


def radrack_frames():
    step = RADRACK[:17] + ["....kg...kg.........", "...kg.....kg........", "...kg.....kg........",
                           "..kg.......kg.......", "..kg.......kg.......", ".kkg......kkg.......",
                           ".kkk......kkk......."]
    flash = [r.replace("B", "y").replace("r", "y") for r in RADRACK]
    flash2 = [r.replace("B", "w").replace("r", "w") for r in RADRACK]
    return [RADRACK, step, flash, flash2]


# The sentry's glow maps: the dish and lamp alone, dim and bright.
RADRACK_GLOW = [[r.translate(str.maketrans("ksgw", "....")) for r in RADRACK],
                [r.translate(str.maketrans("ksgBr", "...yy")) for r in RADRACK]]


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


# ---- the sprayers ------------------------------------------------------------------------------

def frames_anim(sheet, hframes, cells, speed=6, loop=True):
    return {"speed": speed, "loop": loop,
            "sheet": {"texture": "sprites/Mob/Machines/%s.png" % sheet, "hframes": hframes, "vframes": 1, "frames": cells}}


def sprayer_areas(mask, spray_x):
    chase = area("ZoneChasse", [220, 40], mask=mask)
    shoot = area("ZoneTIr", [70, 20], mask=mask)
    return [chase, shoot, timer("TimerFlat", 3.0)]


def spray_area(name, x, mask, children=()):
    a = area(name, [12, 6], (x, 0), mask=mask)
    a["properties"]["visible"] = False
    a["properties"]["monitoring"] = False
    a["children"] += list(children)
    return a


def matrapik_scene():
    anims = {
        "marche": anim(0.4, [0, 1]),
        "tir": anim(0.4, [2, 2]),
        "marche_tir": anim(0.4, [2, 3]),
        "eclate": anim(0.3, [4], loop=False),
    }
    sprite_kids = [sprite("Pshit", "pshit", {"position": [32, 0], "visible": False}), spray_area("pshit", 32, 6)]
    kids = [shape([6, 10]), sprite("Sprite", "matrapik", {"hframes": 5}, sprite_kids),
            area("Tete", [6, 3], (0, -12)), *sprayer_areas(6, 32), timer("TimerPuce", 5.0),
            n("AnimationPlayer", "AnimationPlayer", {"animations": anims}),
            sound("Son_Pshit", "Mob/pshit.wav"), sound("Son_Puce", "Mob/pshit_puce.wav")]
    return {"root": n("Mob/Matrapik", "Matrapik", {"collision_layer": 8, "collision_mask": 1}, kids,
                      groups=["ennemis"])}


def roundup_scene():
    frames = {"marche": frames_anim("roundup", 5, [0, 1]), "pause": frames_anim("roundup", 5, [0]),
              "saute": frames_anim("roundup", 5, [1]), "tir": frames_anim("roundup", 5, [0]),
              "marche-tir": frames_anim("roundup", 5, [0, 1]), "eclate": frames_anim("roundup", 5, [4], loop=False)}
    body = n("AnimatedSprite", "AnimatedSprite", {"frames": frames, "animation": "pause", "playing": True},
             [sprite("Pshit", "pshit", {"position": [20, 0], "visible": False}), spray_area("pshit", 20, 6)])
    kids = [shape([6, 10]), body, area("Tete", [6, 3], (0, -12)), *sprayer_areas(6, 20),
            sound("Son_Pshit", "Mob/pshit.wav")]
    return {"root": n("Mob/Mr-Round-Up", "MrRoundUp", {"collision_layer": 8, "collision_mask": 1}, kids,
                      groups=["ennemis"])}


def mutabeurk_scene():
    frames = {"marche": frames_anim("mutabeurk", 4, [0, 1]), "pause": frames_anim("mutabeurk", 4, [0]),
              "malade": frames_anim("mutabeurk", 4, [2]), "vomi": frames_anim("mutabeurk", 4, [3])}
    vomit = spray_area("pshit", 18, 2, [sprite("Vomi", "vomi")])
    body = n("AnimatedSprite", "AnimatedSprite", {"frames": frames, "animation": "pause", "playing": True},
             [vomit, area("Tete", [6, 3], (0, -8))])
    kids = [shape([6, 8], position=[0, 2]), body, *sprayer_areas(2, 18), sound("Son_Pshit", "Mob/vomi.wav")]
    return {"root": n("Mob/Mutabeurk", "Mutabeurk", {"collision_layer": 8, "collision_mask": 1}, kids,
                      groups=["ennemis"])}


def clone_scene():
    anims = {"marche": anim(0.5, [0, 1], loop=False), "rotation": anim(0.4, [2, 0], loop=False)}
    kids = [shape([6, 10]), sprite("Sprite", "roundup", {"hframes": 5}),
            n("AnimationPlayer", "AnimationPlayer", {"animations": anims})]
    return {"root": n("Mob/Mr-Round-Up-clone", "MrRoundUpClone", {"collision_layer": 8, "collision_mask": 1}, kids)}


# ---- the radar sentries -------------------------------------------------------------------------

def radrack_scene(script, patrol):
    frames = {"marche": frames_anim("radrack", 4, [0, 1], speed=5), "stop": frames_anim("radrack", 4, [0]),
              "flash": frames_anim("radrack", 4, [2, 3], speed=10)}
    idle = timer("IdleTimer", 2.0, one_shot=False)
    idle["properties"]["autostart"] = True
    # The origin is over the sentry's head (its beams leave 30 to 50 px lower); its feet are at 56.
    kids = [shape([8, 11], position=[0, 45]),
            n("AnimatedSprite", "AnimatedSprite", {"frames": frames, "animation": "stop", "playing": True,
                                                   "position": [0, 44]}),
            idle, area("ZoneDetection", [150, 40], (0, 40), mask=2), area("ZoneFollow", [260, 60], (0, 40), mask=2),
            sound("SonTir", "Mob/radar_laser.wav")]
    if not patrol:
        kids += [timer("TimerBip", 1.0), timer("TimerCheck", 0.5), sound("SonBip", "Mob/radar_bip.wav")]
    props = {"collision_layer": 8, "collision_mask": 1,
             "run_emission_texture": "sprites/Mob/Machines/radrack_glow.png",
             "run_emission_texture1": "sprites/Mob/Machines/radrack_glow_flash.png"}
    return {"root": n(script, script.split("/")[-1], props, kids, groups=["ennemis"])}


def main():
    write_grid("voiture", [CAR])
    write_grid("voiture_vitres", [WINDOWS])
    write_grid("voiture_chrome", [TRIM])
    write_grid("voiture_flammes", [FLAMES])
    write_grid("profil", [PROFILE])
    write_grid("roue", [WHEEL])
    write_json("scenes/Mob/Voiture.json", car_scene())
    write_grid("matrapik", sprayer_frames(MATRAPIK))
    write_grid("roundup", sprayer_frames(ROUNDUP))
    write_grid("mutabeurk", vomit_frames())
    write_grid("pshit", [PSHIT])
    write_grid("vomi", [VOMI])
    write_json("scenes/Mob/Matrapik.json", matrapik_scene())
    write_json("scenes/Mob/Mr-Round-Up.json", roundup_scene())
    write_json("scenes/Mob/Mutabeurk.json", mutabeurk_scene())
    write_json("scenes/Mob/Mr-Round-Up-clone.json", clone_scene())
    write_grid("radrack", radrack_frames())
    write_grid("radrack_glow", [RADRACK_GLOW[0]])
    write_grid("radrack_glow_flash", [RADRACK_GLOW[1]])
    write_json("scenes/Mob/Radrack/Radrack.json", radrack_scene("Mob/Radrack/Radrack", False))
    write_json("scenes/Mob/Radrack/Radrack_Patrouille.json", radrack_scene("Mob/Radrack/Radrack_Patrouille", True))


if __name__ == "__main__":
    main()
