#!/usr/bin/env python3
"""Writes the control drones', walking computers' and CD's pixel grids
(content/sprites/src/Mob_Drone_*.txt, drawn into PNGs by tools/pixelart.py), their animation
libraries (content/anims/Mob/Drone/*.json) and their scenes (content/scenes/Mob/*.json) from the
tables below.

Usage: tools/drone_scenes.py && tools/pixelart.py
"""
import scenegen
from scenegen import ROOT, track, write_json  # noqa: F401 (more scripts take them from here)

# A control drone: 20 x 12, two rotors, a body of colour A with a camera eye E and an antenna.
DRONE = [
    "KKKKKK......KKKKKK..",
    "...gg...yy...gg.....",
    "...gg...KK...gg.....",
    "..kkkkkkkkkkkkkk....",
    ".kAAAAAAAAAAAAAAk...",
    ".kAAAkkkkkkkkAAAk...",
    ".kAAkwwEEEEwwkAAk...",
    ".kAAkwwEEEEwwkAAk...",
    ".kAAAkkkkkkkkAAAk...",
    "..kAAAAAAAAAAAAk....",
    "...kk.K....K.kk.....",
    "..kk..K....K..kk....",
]
# Second rotor frame.
ROTOR_B = ["..KKKKKK..KKKKKK....", "...gg...yy...gg....."]


def drone_frames(body, eye="r"):
    """vol a, vol b, control a, control b."""
    t = str.maketrans({"A": body, "E": eye})
    a = [r.translate(t) for r in DRONE]
    b = [r.translate(t) for r in ROTOR_B + DRONE[2:]]
    ct = str.maketrans({"A": body, "E": "y"})
    c = [r.translate(ct) for r in DRONE]
    d = [r.translate(ct) for r in ROTOR_B + DRONE[2:]]
    return [a, b, c, d]


# The explosion: 20 x 12, three frames.
BOOM = [
    ["....................", "........yy..........", ".......yooy.........", "......yorroy........",
     ".....yorrrroy.......", "....yorrwwrroy......", "....yorrwwrroy......", ".....yorrrroy.......",
     "......yorroy........", ".......yooy.........", "........yy..........", "...................."],
    ["...y.....o.....y....", ".....oo.....oo......", "..o..yrrooorry..o...", "....yrroyyyorry.....",
     "...yrro.....orry....", "o..yro..kk...ory..o.", "...yro..kk...ory....", "...yrro.....orry....",
     "....yrroyyyorry.....", "..o..yrrooorry..o...", ".....oo.....oo......", "...y.....o.....y...."],
    ["..K.......K......K..", "....................", ".K....K.......K.....", "......K...K.........",
     "..K...........K..K..", "........KK..........", "....K...KK.....K....", "..K.............K...",
     "......K....K........", ".K...........K......", "....K.....K.....K...", "...................."],
]
# The spark: 16 x 16, three lightning frames.
SPARK = [
    ["........y.......", ".......yy.......", "......yy........", ".....yyyy.......", ".......yy.......",
     "......yy........", ".....yyyyy......", "........yy......", ".......yy.......", "......yy........",
     ".....yyyy.......", ".......yy.......", "......yy........", ".....yy.........", "....yy..........",
     "...y............"],
    [".......w........", "......wy........", ".....wy.........", "....wyyyw.......", "......yw........",
     ".....wy.........", "....wyyyyw......", ".......yw.......", "......yw........", ".....wy.........",
     "....wyyyw.......", "......yw........", ".....wy.........", "....yw..........", "...yw...........",
     "..w............."],
    ["........B.......", ".......BB.......", "......By........", ".....ByyB.......", ".......yB.......",
     "......yB........", ".....ByyyB......", "........yB......", ".......By.......", "......By........",
     ".....ByyB.......", ".......yB.......", "......yB........", ".....By.........", "....By..........",
     "...B............"],
]

# A walking computer: 20 x 20, a monitor on two legs with a disc slot. A casing, S screen.
ORDI = [
    "....................",
    "..kkkkkkkkkkkkkkkk..",
    "..kAAAAAAAAAAAAAAk..",
    "..kAkkkkkkkkkkkkAk..",
    "..kAkSSSSSSSSSSkAk..",
    "..kAkSkkSSSSkkSkAk..",
    "..kAkSkkSSSSkkSkAk..",
    "..kAkSSSSSSSSSSkAk..",
    "..kAkSSSkkkkSSSkAk..",
    "..kAkkkkkkkkkkkkAk..",
    "..kAAAAAAAAAAAAAAk..",
    "..kAAAKKKKKKKAAAAk..",
    "..kkkkkkkkkkkkkkkk..",
    "......kAAAAk........",
    "....kkkkkkkkkk......",
    ".....kA....kA.......",
    ".....kA....kA.......",
    ".....kA....kA.......",
    "....kkk...kkk.......",
    "....................",
]
ORDI_STRIDE = [".....kA.....kA......", "....kA.......kA.....", "....kA.......kA.....", "...kkk.......kkk....",
               "...................."]


def ordi_frames(casing, screen):
    """walk a, walk b, side (turn), cracked, shooting, idle blink, exercising, broken a, broken b."""
    t = str.maketrans({"A": casing, "S": screen})
    base = [r.translate(t) for r in ORDI]
    walk_b = base[:15] + [r.translate(t) for r in ORDI_STRIDE]
    side = ["....................", ".......kkkkkk......."] + ["......." + "k" + casing * 4 + "k" + "......."
                                                            for _ in range(10)] + base[12:]
    cracked = list(base)
    cracked[4] = cracked[4][:6] + "w" + cracked[4][7:11] + "k" + cracked[4][12:]
    cracked[5] = cracked[5][:7] + "w" + cracked[5][8:12] + "w" + cracked[5][13:]
    cracked[6] = cracked[6][:9] + "kw" + cracked[6][11:]
    cracked[7] = cracked[7][:8] + "w" + cracked[7][9:]
    shoot = list(base)
    shoot[11] = shoot[11][:6] + "wwwwwww" + shoot[11][13:]
    shoot[8] = shoot[8][:8] + "rrrr" + shoot[8][12:]
    blink = list(base)
    blink[5] = blink[5][:6] + screen * 2 + blink[5][8:12] + screen * 2 + blink[5][14:]
    muscu = list(base)
    muscu[13] = ".k....k" + casing * 4 + "k....k..."
    muscu[12] = ".kk" + muscu[12][3:17] + "kk."
    broken = [r.replace(screen, "K").replace("w", "K") for r in cracked]
    broken_b = ["...................."] * 6 + [r.replace(screen, "K") for r in base[2:13]] + base[17:]
    return [base, walk_b, side, cracked, shoot, blink, muscu, broken, broken_b]


# The walking phone: 12 x 20, a handset with a keypad on two legs.
PHONE = [
    "............",
    "...kkkkkk...",
    "..kAAAAAAk..",
    "..kASSSSAk..",
    "..kASkkSAk..",
    "..kASSSSAk..",
    "..kASkkSAk..",
    "..kASSSSAk..",
    "..kAAAAAAk..",
    "..kAwAwAwk..",
    "..kAAAAAAk..",
    "..kAwAwAwk..",
    "..kAAAAAAk..",
    "..kAwAwAwk..",
    "..kAAAAAAk..",
    "...kkkkkk...",
    "....kA.kA...",
    "....kA.kA...",
    "...kkk.kkk..",
    "............",
]


def phone_frames(casing, screen):
    """walk a, walk b, turn (same as walk), hit, shooting, idle, exercising, broken a, broken b."""
    t = str.maketrans({"A": casing, "S": screen})
    base = [r.translate(t) for r in PHONE]
    walk_b = base[:16] + [r.translate(t) for r in ["...kA...kA..", "..kA.....kA.", "..kkk...kkk.", "............"]]
    hit = [r.replace(screen, "r") for r in base]
    shoot = list(base)
    shoot[4] = shoot[4][:5] + "yy" + shoot[4][7:]
    shoot[6] = shoot[6][:5] + "yy" + shoot[6][7:]
    blink = list(base)
    blink[4] = blink[4][:5] + screen * 2 + blink[4][7:]
    muscu = list(base)
    muscu[9] = ".k" + muscu[9][2:10] + "k."
    muscu[8] = "k." + muscu[8][2:10] + ".k"
    broken = [r.replace(screen, "K") for r in hit]
    broken_b = ["............"] * 6 + [r.replace(screen, "K") for r in base[2:15]] + ["............"]
    return [base, walk_b, base, hit, shoot, blink, muscu, broken, broken_b]


# The CD: 10 x 10, a silver disc with its hole.
CD = [[
    "...kkkk...",
    ".kkBwwBkk.",
    ".kwBBwwBk.",
    "kwBpwwbBwk",
    "kBwk..kwBk",
    "kwBk..kBwk",
    "kBbwwpwBwk",
    ".kBwwBBwk.",
    ".kkwBBwkk.",
    "...kkkk...",
]]


def write_grid(name, frames):
    scenegen.write_grid("Mob_Drone_" + name, "Mob/Drone/%s.png" % name, frames)


def frames_track(node, length, cells):
    step = length / len(cells)
    return track(node, "frame", [(i * step, c) for i, c in enumerate(cells)])


def anim(length, tracks, loop=False):
    return {"length": length, "loop": loop, "tracks": tracks}


def shape(ext, name="CollisionShape2D", disabled=False, position=None):
    p = {"shape": {"type": "rectangle", "extents": ext}}
    if disabled:
        p["disabled"] = True
    if position:
        p["position"] = position
    return {"type": "CollisionShape2D", "name": name, "properties": p}


# Collision layers: 1 the level, 2 the hero, 4 enemies and their shots (the umbrella's shield
# watches that layer), 16 vehicles.
def area(name, ext, mask=2, position=None, disabled=False):
    props = {"collision_layer": 0, "collision_mask": mask}
    if position:
        props["position"] = position
    return {"type": "Area2D", "name": name, "properties": props, "children": [shape(ext, disabled=disabled)]}


def timer(name, wait, one_shot=True):
    return {"type": "Timer", "name": name, "properties": {"wait_time": wait, "one_shot": one_shot}}


def sound(name, stream, autoplay=False):
    p = {"stream": "sounds/" + stream, "max_distance": 600}
    if autoplay:
        p["autoplay"] = True
    return {"type": "AudioStreamPlayer2D", "name": name, "properties": p}


def loop(node):
    return {"from": node, "signal": "finished", "to": node, "method": "play"}


DRONE_ANIMS = {
    "vol": anim(0.2, [frames_track("Sprite", 0.2, [0, 1])], loop=True),
    "vol_controle": anim(0.2, [frames_track("Sprite", 0.2, [2, 3])], loop=True),
    "boom": anim(0.6, [track("Explosion", "visible", [(0, True)]), frames_track("Explosion", 0.6, [0, 1, 2])]),
}


def spark_frames():
    def sheet(frames, speed, looping):
        return {"speed": speed, "loop": looping,
                "sheet": {"texture": "sprites/Mob/Drone/eclair.png", "hframes": 4, "vframes": 1, "frames": frames}}
    return {"tir": sheet([0, 1, 2, 0, 1, 2], 12, False), "eclair": sheet([0, 1, 2], 15, True),
            "vide": sheet([3], 5, True), "stop_tir": sheet([3], 5, False)}


def drone_scene(script, sheet, kind):
    """kind: "dial", "v2", "v3" or "flyer"."""
    children = [
        shape([8, 5]),
        {"type": "Sprite", "name": "Sprite",
         "properties": {"texture": "sprites/Mob/Drone/%s.png" % sheet, "hframes": 4, "frame": 0}},
        {"type": "Sprite", "name": "Explosion",
         "properties": {"texture": "sprites/Mob/Drone/boom.png", "hframes": 3, "frame": 0, "visible": False,
                        "scale": [2, 2]}},
        {"type": "AnimatedSprite", "name": "eclair",
         "properties": {"frames": spark_frames(), "animation": "vide", "position": [0, 16], "visible": False}},
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"library": "Mob/Drone/Drones"}},
        area("ZoneControle", [110, 80], mask=18 if kind == "v3" else 2),
        area("ZoneTir", [14, 26], position=[0, 50]),
        area("ZoneContact", [10, 7], mask=18 if kind != "dial" else 6),
        timer("TimerBoom", 1.0),
        sound("Son_Vol", "Mob/drone_controle_vol.wav"),
        sound("Son_Controle", "Mob/drone_controle.wav"),
    ]
    conns = [loop("Son_Vol")]
    if kind == "flyer":
        children += [
            {"type": "AnimatedSprite", "name": "AnimatedSprite",
             "properties": {"frames": {"oeil": {"speed": 2, "loop": True, "sheet": {
                 "texture": "sprites/Mob/Drone/oeil.png", "hframes": 2, "vframes": 1, "frames": [0, 1]}}},
                 "animation": "oeil", "playing": True, "position": [0, 1]}},
            area("ZoneChoc", [12, 9]),
            timer("TimerEclair", 0.6),
            sound("Son_Eclair", "Mob/drone_eclair.wav"),
        ]
        conns.append({"from": "ZoneChoc", "signal": "body_entered", "to": ".", "method": "on_collision"})
    else:
        children += [sound("Son_Choc", "Mob/drone_choc.wav"),
                     sound("Son_Radio", "Mob/drone_radio.wav", autoplay=kind == "dial")]
        conns += [loop("Son_Controle"), loop("Son_Radio")]
    if kind == "dial":
        children += [area("ZoneElec", [20, 44], position=[0, 44], disabled=True),
                     timer("TimerEclair2", 0.8), timer("TimerChargeBoom", 1.5)]
    props = {"collision_layer": 4, "collision_mask": 1}
    if kind == "dial":
        props["dialog_start"] = "Drone"
    return {"root": {"type": script, "name": script.split("/")[-1], "groups": ["ennemis"], "properties": props,
                     "children": children},
            "connections": conns}


# Walker cells: 0 walk a, 1 walk b, 2 side, 3 cracked, 4 shooting, 5 blink, 6 exercising, 7-8 broken.
def walker_anims(node):
    return {
        "marche": anim(0.8, [frames_track(node, 0.8, [0, 1, 0, 1])]),
        "rotation": anim(0.3, [frames_track(node, 0.3, [0, 2])]),
        "rotation2": anim(0.3, [frames_track(node, 0.3, [2, 0])]),
        "bug": anim(0.6, [frames_track(node, 0.6, [3, 0, 3, 0, 3, 3])]),
        "impact": anim(0.6, [frames_track(node, 0.6, [3, 0, 3, 0, 3, 3])]),
        "tir": anim(0.5, [frames_track(node, 0.5, [0, 4, 4, 0]),
                          {"type": "method", "path": ".", "keys": [{"time": 0.2, "method": "shoot_smiley"}]}]),
        "idle": anim(1.0, [frames_track(node, 1.0, [0, 0, 5, 0])]),
        "muscu": anim(1.2, [frames_track(node, 1.2, [6, 0, 6, 0, 6, 0])]),
        "explose": anim(0.8, [frames_track(node, 0.8, [3, 7, 3, 7, 8])]),
    }


def walker_scene(script, sheet, sprite, width, phone=False):
    half = width / 2
    ray = lambda name, pos, to: {"type": "RayCast2D", "name": name,
                                 "properties": {"position": pos, "cast_to": to, "collision_mask": 1}}
    children = [
        shape([half - 2, 9]),
        {"type": "Sprite", "name": sprite,
         "properties": {"texture": "sprites/Mob/Drone/%s.png" % sheet, "hframes": 9, "frame": 0}},
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"library": "Mob/Drone/" + sheet}},
        ray("RaySol1", [-(half - 3), 0], [0, 14]),
        ray("RaySol2", [half - 3, 0], [0, 14]),
        ray("RayMur1", [0, 2], [-(half + 2), 0]),
        ray("RayMur2", [0, 2], [half + 2, 0]),
        timer("Timer_Demi_tour", 0.6),
        area("zone_active", [150, 40]),
        area("Zone_Boom", [half, 10]),
        sound("Son_Craque", "Mob/ordi_craque.wav"),
        sound("Son_Bip", "Mob/ordi_bip.wav"),
    ]
    if not phone and script.endswith("Ordobug"):
        children += [sound("Son_Marche", "Mob/ordi_marche.wav"), sound("Son_Tourne", "Mob/ordi_tourne.wav"),
                     sound("Son_Fond", "Mob/ordi_fond.wav")]
    # The second sound loops once started, but in "Mob/Ordobug", where it plays once per start.
    conns = [] if script.endswith("Ordobug") else [loop("Son_Bip")]
    return {"root": {"type": script, "name": script.split("/")[-1], "groups": ["ennemis", "phone"],
                     "properties": {"collision_layer": 4, "collision_mask": 1}, "children": children},
            "connections": conns}


def cd_scene():
    return {"root": {"type": "Mob/CD_rom", "name": "CD_Rom", "groups": ["smiley"],
                     "properties": {"collision_layer": 4, "collision_mask": 0},
                     "children": [
                         shape([4, 4]),
                         {"type": "Sprite", "name": "Sprite",
                          "properties": {"texture": "sprites/Mob/Drone/cd.png", "hframes": 1}},
                         {"type": "AnimationPlayer", "name": "AnimationPlayer",
                          "properties": {"library": "Mob/Drone/cd"}},
                         area("Detection", [5, 5], mask=6),
                         sound("Son_Vol", "Mob/cd_vol.wav"),
                     ]},
            "connections": [loop("Son_Vol")]}


EYE = [["kBBk", "kBkk"], ["kkBk", "kBBk"]]


def main():
    sheets = {"drone_dial": ("b", "r"), "drone_v2": ("G", "r"), "drone_v3": ("o", "r"), "drone_ctrl3": ("p", "r")}
    for name, (body, eye) in sheets.items():
        write_grid(name, drone_frames(body, eye))
    write_grid("boom", BOOM)
    write_grid("eclair", SPARK + [["." * 16] * 16])
    write_grid("oeil", EYE)
    write_grid("ordobug", ordi_frames("s", "b"))
    write_grid("ordobug_", ordi_frames("n", "G"))
    write_grid("bug_phone", phone_frames("K", "B"))
    write_grid("cd", CD)
    write_json("anims/Mob/Drone/Drones.json", DRONE_ANIMS)
    write_json("anims/Mob/Drone/ordobug.json", walker_anims("Ordobug"))
    write_json("anims/Mob/Drone/ordobug_.json", walker_anims("Ordobug"))
    write_json("anims/Mob/Drone/bug_phone.json", walker_anims("BugPhone"))
    write_json("anims/Mob/Drone/cd.json", {"vole": anim(0.4, [track("Sprite", "flip_h", [(0, False), (0.2, True)])],
                                                        loop=True)})
    write_json("scenes/Mob/Drone_Dial.json", drone_scene("Mob/Drone_Dial", "drone_dial", "dial"))
    write_json("scenes/Mob/Drone_ctrl3_v2.json", drone_scene("Mob/Drone_ctrl3_v2", "drone_v2", "v2"))
    write_json("scenes/Mob/Drone_ctrl3_v3speed.json", drone_scene("Mob/Drone_ctrl3_v3speed", "drone_v3", "v3"))
    write_json("scenes/Mob/Drone_ctrl3.json", drone_scene("Mob/Drone_ctrl3", "drone_ctrl3", "flyer"))
    write_json("scenes/Mob/Ordobug.json", walker_scene("Mob/Ordobug", "ordobug", "Ordobug", 20))
    write_json("scenes/Mob/OrdoBug_.json", walker_scene("Mob/OrdoBug_", "ordobug_", "Ordobug", 20))
    write_json("scenes/Mob/Bug_Phone.json", walker_scene("Mob/Bug_Phone", "bug_phone", "BugPhone", 12, phone=True))
    write_json("scenes/Mob/CD_Rom.json", cd_scene())


if __name__ == "__main__":
    main()
