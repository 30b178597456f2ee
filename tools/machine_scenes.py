#!/usr/bin/env python3
"""Writes the road machines' pixel grids (content/sprites/src/Mob_Machines_*.txt, drawn into PNGs
by tools/pixelart.py) and their scenes: the driverless car, the sprayers and their test walker,
the radar sentries, the tyre, the petrol men and the acid clouds.

Usage: tools/machine_scenes.py && tools/pixelart.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenegen  # noqa: E402
from enemy_scenes import anim, area, method_track, n, ray, shape, sound, timer  # noqa: E402
from scenegen import track, write_json  # noqa: E402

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


# The tyre, 16 x 16: black rubber, grey hub; the notch on its tread shows it turning.
def tyre(notch):
    rows = [
        ".....kkkkkk.....",
        "...kkKKKKKKkk...",
        "..kKKkKKKKkKKk..",
        ".kKKKKKKKKKKKKk.",
        ".kKkKKggggKKkKk.",
        "kKKKKgsssssgKKKk",
        "kKKKgsskkssgKKKk",
        "kKKKgskkkkskKKKk",
        "kKKKgskkkkskKKKk",
        "kKKKgsskksgKKKKk",
        "kKKKKgsssgKKKKKk",
        ".kKkKKggggKKkKk.",
        ".kKKKKKKKKKKKKk.",
        "..kKKkKKKKkKKk..",
        "...kkKKKKKKkk...",
        ".....kkkkkk.....",
    ]
    return edit(rows, {notch: "y", (notch[0], notch[1] + 1): "y"})


def ball(squash=False):
    rows = [r.replace("K", "o").replace("g", "y") for r in tyre((0, 7))]
    if squash:
        rows = ["." * 16] * 4 + [rows[i] for i in (0, 2, 4, 6, 8, 10, 12, 14)] + [rows[15]] * 4
    return rows


# The petrol man, 16 x 14: a black, glossy blob with white eyes and a drip.
PETRO = [
    "................",
    "......kkkk......",
    "....kkNNNNkk....",
    "...kNNNNNNNNk...",
    "..kNNwkNNwkNNk..",
    "..kNNwwNNwwNNk..",
    ".kNNNNNNNNNNNNk.",
    ".kNNNNkkkkNNNNk.",
    ".kNgNNNNNNNNgNk.",
    "kNNNNNNNNNNNNNNk",
    "kNNNNNNNNNNNNNNk",
    ".kNNNNNNNNNNNNk.",
    "..kkkNk..kNkkk..",
    ".....k....k.....",
]


def petro_frames():
    blink = edit(PETRO, {(4, 5): "N", (4, 6): "N", (4, 9): "N", (4, 10): "N", (5, 6): "k", (5, 10): "k"})
    step = PETRO[:12] + ["..kkkNk...kNkk..", "....kk.....k...."]
    step2 = PETRO[:12] + ["...kkNk..kNkkk..", ".....k.....kk..."]
    flat = ["." * 16] * 9 + ["...kkkkkkkkkk...", ".kkNwkNNNNwkNNk.", "kNNNNNNNNNNNNNNk", "kNgNNNNNNNNNNgNk",
                            ".kkkkkkkkkkkkkk."]
    half = ["." * 16] * 5 + PETRO[4:9] + PETRO[10:14]
    return [PETRO, blink, step, step2, flat, half]


# The acid cloud, 32 x 16: a green puff; its face is a sprite of its own.
CLOUD = [
    "..........GGGG..................",
    "........GGddGGGG....GGG.........",
    "......GGGGGGGGGGGGGGGdGGG.......",
    "....GGGGGGGGGGGGGGGGGGGGGGG.....",
    "..GGGGdGGGGGGGGGGGGGGGGGGGGGG...",
    ".GGGGGGGGGGGGGGGGGGGGGGGdGGGGG..",
    "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG.",
    "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
    "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
    ".GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG.",
    "..GGGGGGGGdGGGGGGGGGGGGGGGGGG...",
    "....GGGGGGGGGGGGGGGGGGGGGGG.....",
    ".......G..GG..G..GG.G..G........",
    "........G....G...G....G.........",
    "..........G.....G...G...........",
    "................................",
]
CLOUD_FACE = [
    "..kk......kk..",
    ".kwwk....kwwk.",
    ".kwkk....kwkk.",
    "..kk......kk..",
    "..............",
    "....kkkkkk....",
    "...k......k...",
]


def write_grid(name, frames):
    scenegen.write_grid("Mob_Machines_" + name, "Mob/Machines/%s.png" % name, frames)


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
                      {"collision_layer": 19, "collision_mask": 35, "mass": 10.0, "gravity_scale": 8.0,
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


# ---- the tyre, the petrol men and the clouds ----------------------------------------------------

def pneu_scene():
    anims = {"idle": anim(0.5, [0]), "roule": anim(0.6, [0, 1, 2, 3]), "impact": anim(0.3, [7], loop=False),
             "balle": anim(0.5, [4]), "balle_roule": anim(0.6, [4, 5]), "balle_vol": anim(0.3, [6])}
    machine = {"start": "idle", "states": {k: k for k in anims},
               "transitions": [{"from": "impact", "to": "balle", "switch": "at_end", "auto_advance": True}]}
    kids = [shape([7, 7]), sprite("Sprite", "pneu", {"hframes": 8}),
            n("AnimationPlayer", "AnimationPlayer", {"animations": anims}),
            n("AnimationTree", "AnimationTree", {"state_machine": machine}),
            timer("TimerGarde", 2.0), timer("TimerRepos", 1.0),
            sound("SonRebond", "Mob/pneu_rebond.wav"), sound("Son2", "Mob/pneu_rebond.wav"),
            area("ZoneChasse", [160, 40], mask=2), area("ZoneTete", [5, 3], (0, -8), mask=2),
            area("Balle", [9, 4], (0, -9), mask=2)]
    return {"root": n("Mob/Pneu", "Pneu", {"collision_layer": 8, "collision_mask": 1}, kids, groups=["ennemis"])}


def petro_scene(script, names):
    standing, walking, flat_state, splat, getting_up = names
    anims = {standing: anim(0.8, [0, 1]), walking: anim(0.5, [2, 3])}
    if script == "Mob/Petroboy":
        anims.update({splat: anim(0.2, [4], loop=False), "flat": anim(0.2, [4]),
                      "grow": anim(0.6, [4, 5, 0], loop=False)})
        states = {standing: standing, walking: walking, flat_state: "flat", getting_up: "grow"}
        transitions = [{"from": getting_up, "to": standing, "switch": "at_end", "auto_advance": True}]
    else:
        anims["rotation"] = anim(0.8, [4, 5, 0], loop=False)
        states = {standing: standing, walking: walking, "rotation": "rotation"}
        transitions = [{"from": "rotation", "to": standing, "switch": "at_end", "auto_advance": True}]
    idle = timer("IdleTimer", 1.5, one_shot=False)
    idle["properties"]["autostart"] = True
    kids = [shape([7, 6], position=[0, 1]), sprite("Sprite", "petroboy", {"hframes": 6}),
            n("AnimationPlayer", "AnimationPlayer", {"animations": anims}),
            n("AnimationTree", "AnimationTree", {"state_machine": {"start": standing, "states": states,
                                                                   "transitions": transitions}}),
            idle, timer("TimerFlat", 2.5), area("Tete", [6, 3], (0, -7)), area("ZoneColle", [40, 20]),
            sound("SonSplatch", "Mob/petrole_splatch.wav")]
    return {"root": n(script, script.split("/")[-1], {"collision_layer": 8, "collision_mask": 1}, kids,
                      groups=["ennemis"])}


def cloud_anims():
    return {"idle": {"length": 2.0, "loop": False, "tracks": [
        track("Nuage", "position", [(0, [0, 0]), (1.0, [0, -3]), (2.0, [0, 0])], "linear")]}}


def nuage_scene():
    kids = [shape([14, 6]), sprite("Nuage", "nuage", {}, [sprite("NuageAcidevisage", "nuage_visage", {"position": [-4, 0]})]),
            n("AnimationPlayer", "AnimationPlayer", {"animations": cloud_anims()}),
            area("Detection", [120, 60], mask=2)]
    return {"root": n("Mob/NuageAcide", "NuageAcide", {"collision_layer": 0, "collision_mask": 1}, kids)}


def nuage2_scene():
    kids = [sprite("Nuage", "nuage", {}, [sprite("NuageAcidevisage", "nuage_visage", {"position": [-4, 0]})]),
            n("AnimationPlayer", "AnimationPlayer", {"animations": cloud_anims()}),
            n("VisibilityNotifier2D", "VisibilityNotifier2D", {"rect": [-16, -8, 32, 16]})]
    return {"root": n("Mob/NuageAcide2", "NuageAcide2", {}, kids)}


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
    write_grid("pneu", [tyre((0, 7)), tyre((7, 14)), tyre((14, 7)), tyre((7, 0)), ball(), edit(ball(), {(7, 0): "y"}),
                        ball(), ball(squash=True)])
    write_grid("petroboy", petro_frames())
    write_grid("nuage", [CLOUD])
    write_grid("nuage_visage", [CLOUD_FACE])
    write_json("scenes/Mob/Pneu.json", pneu_scene())
    write_json("scenes/Mob/Petroboy.json", petro_scene("Mob/Petroboy", ("Idle", "Walk", "Flat", "Splatch", "Grow")))
    write_json("scenes/Mob/Petroboy2.json",
               petro_scene("Mob/Petroboy2", ("idle", "marche", "rotation", "idle", "rotation")))
    write_json("scenes/Mob/NuageAcide.json", nuage_scene())
    write_json("scenes/Mob/NuageAcide2.json", nuage2_scene())


if __name__ == "__main__":
    main()
