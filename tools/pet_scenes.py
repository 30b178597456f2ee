#!/usr/bin/env python3
"""Writes the robot pets' pixel grids (content/sprites/src/Mob_Lapiwifi_*.txt, drawn into PNGs by
tools/pixelart.py), their animation libraries (content/anims/Mob/Lapiwifi/*.json) and their
scenes (content/scenes/Mob/Lapiwifi*.json and Mob/Bloblo.json) from the tables below.

Usage: tools/pet_scenes.py && tools/pixelart.py
"""
import scenegen
from scenegen import ROOT, track, write_json  # noqa: F401 (more scripts take them from here)

# A Lapiwifi: a robot rabbit of 16 x 16 whose ears are aerials. A body, E eyes, W the wifi mark.
PET = [
    "...kk.....kk....",
    "..kAk.....kAk...",
    "..kWk.....kWk...",
    "..kAk.....kAk...",
    "..kAkkkkkkkAk...",
    ".kAAAAAAAAAAAk..",
    ".kAkkkkkkkkkAk..",
    ".kAkEkkkkkEkAk..",
    ".kAkkkkkkkkkAk..",
    ".kAAAAAyAAAAAk..",
    "..kAAAAAAAAAk...",
    ".kAAAWWWWWAAAk..",
    ".kAAAWBBBWAAAk..",
    ".kAAAAAAAAAAAk..",
    "..kAk.....kAk...",
    "..kkk.....kkk...",
]
LEGS_B = ["...kAk...kAk....", "...kkk...kkk...."]
# Seen from the back (the turn): no face, a round tail.
BACK = PET[:6] + [".kAAAAAAAAAAAk.."] * 3 + PET[9:11] + [".kAAAAAwwAAAAk..", ".kAAAAwwwwAAAk..",
                                                            ".kAAAAAwwAAAAk.."] + PET[14:]


def paint(rows, body, eyes, wifi="b"):
    table = str.maketrans({"A": body, "E": eyes, "W": wifi})
    return [r.translate(table) for r in rows]


def sparks(rows):
    out = [list(r) for r in rows]
    for x, y in [(0, 3), (15, 5), (1, 10), (14, 12), (7, 0), (15, 1), (0, 14)]:
        out[y][x] = "y"
    return ["".join(r) for r in out]


def pet_frames(body, eyes, wifi="b"):
    """idle, blink, walk a, walk b, front, back, electrised, flat, half grown."""
    idle = paint(PET, body, eyes, wifi)
    blink = paint(PET, body, "k", wifi)
    walk_b = paint(PET[:14] + LEGS_B, body, eyes, wifi)
    front = paint([r[1:] + "." for r in PET], body, eyes, wifi)
    back = paint(BACK, body, eyes, wifi)
    shock = sparks(paint(PET, body, "y", "y"))
    flat = ["................"] * 11 + paint([PET[5], PET[7], PET[11], PET[13], PET[15]], body, "k", wifi)
    half = ["................"] * 6 + paint(PET[4:6] + PET[7:8] + PET[9:16], body, eyes, wifi)
    return [idle, blink, idle, walk_b, front, back, shock, flat, half]


def glitch(frames):
    """The faulty pet: the same frames with stray pixels and a crooked ear."""
    out = []
    for f in frames:
        rows = [list(r) for r in f]
        for x, y in [(3, 2), (12, 9), (5, 13)]:
            if rows[y][x] != ".":
                rows[y][x] = "p"
        rows[0] = list("..kk......kk....")
        out.append(["".join(r) for r in rows])
    return out


PETS = {  # sheet: (body, eyes, wifi)
    "lapiwifi": ("w", "B", "b"),
    "lapiwifi_patrouille": ("s", "r", "r"),
    "lapiwifi_bug": ("G", "o", "p"),
    "lapiwifi_ancien": ("B", "k", "b"),
}

# Bloblo: a sticky blob of 16 x 12. A body, E eyes.
BLOB = [
    "................",
    "................",
    ".....kkkkkk.....",
    "...kkAAAAAAkk...",
    "..kAAAAAAAAAAk..",
    "..kAAwEAAwEAAk..",
    ".kAAAAAAAAAAAAk.",
    ".kAAAAkkkkAAAAk.",
    ".kAAAAAAAAAAAAk.",
    "kAAAAAAAAAAAAAAk",
    "kddAAAAAAAAAAddk",
    ".kkkkkkkkkkkkkk.",
]


def blob_frames():
    idle = [r.replace("A", "G").replace("E", "k") for r in BLOB]
    wide = ["................", "................", "................"] + [
        r.replace("A", "G").replace("E", "k") for r in BLOB[3:12]]
    flat = ["................"] * 8 + ["..kkkkkkkkkkkk..", ".kGGGkGGGGkGGGk.", "kGGGGGGGGGGGGGGk", "kkkkkkkkkkkkkkkk"]
    drops = ["................"] * 7 + ["G..............G", "..G..........G..", "................",
                                        "................", "................"]
    return [idle, wide, flat, drops]


def write_grid(name, frames, out):
    scenegen.write_grid(name, out, frames)


def sound(path, time=0.0):
    return {"type": "audio", "path": path, "keys": [{"time": time}]}


def frames_anim(length, cells, loop=True, extra=()):
    step = length / len(cells)
    return {"length": length, "loop": loop,
            "tracks": [track("Sprite", "frame", [(i * step, c) for i, c in enumerate(cells)])] + list(extra)}


# The walkers' animations. "Electrise" switches the electric zone's second shape on (a behaviour
# draw switches it off again) and sounds the spark.
PET_ANIMS = {
    "Walk": frames_anim(0.4, [2, 3]),
    "Idle": frames_anim(1.2, [0, 0, 0, 1]),
    "Idle2": frames_anim(0.8, [1, 0], extra=[sound("Son1")]),
    "rotation": frames_anim(0.5, [4, 5]),
    "rotation2": frames_anim(0.6, [5, 4, 0]),
    "demi_tour": frames_anim(0.45, [4, 5, 4], loop=False),
    "Electrise": frames_anim(0.4, [6, 0, 6, 0], extra=[
        track("ZoneElec/CollisionShape2D2", "disabled", [(0, False)]), sound("Son2")]),
    "Flat": frames_anim(0.2, [8, 7], loop=False, extra=[sound("Son3")]),
    "IdleFlat": frames_anim(1.0, [7]),
    "Grow": frames_anim(0.6, [7, 8, 0], loop=False, extra=[sound("Son4")]),
    "Splatch": frames_anim(0.4, [7, 8, 7], loop=False, extra=[
        sound("Son5"), track("Particules", "emitting", [(0, True)])]),
}
BLOB_ANIMS = {
    "Idle": frames_anim(1.0, [0, 1]),
    "Walk": frames_anim(0.5, [1, 0]),
    "Flat": frames_anim(0.5, [2]),
    "Grow": frames_anim(0.5, [2, 1, 0], loop=False),
    "Splatch": {"length": 0.4, "loop": False, "tracks": [
        track("Gouttes", "visible", [(0, True), (0.4, False)]), sound("Son_Splatch")]},
}


def shape(ext, name="CollisionShape2D", **props):
    p = {"shape": {"type": "rectangle", "extents": ext}}
    p.update(props)
    return {"type": "CollisionShape2D", "name": name, "properties": p}


# Collision layers: 1 the level, 2 the hero, 4 robots and pets, 16 vehicles, 128 barrels. The pets'
# areas are on no layer and watch only the bodies they answer.
def area(name, ext, pos=(0, 0), mask=2, extra=()):
    return {"type": "Area2D", "name": name, "children": [shape(ext)] + list(extra),
            "properties": {"collision_layer": 0, "collision_mask": mask, "position": list(pos)}}


def ray(name, pos, to):
    return {"type": "RayCast2D", "name": name, "properties": {"position": list(pos), "cast_to": list(to),
                                                              "collision_mask": 1}}


def timer(name, wait, one_shot=True, autostart=False):
    return {"type": "Timer", "name": name, "properties": {"wait_time": wait, "one_shot": one_shot, "autostart": autostart}}


def player(name, stream):
    return {"type": "AudioStreamPlayer2D", "name": name, "properties": {"stream": stream, "max_distance": 400}}


PET_SOUNDS = ["sounds/Mob/Lapiwifi/bip.wav", "sounds/Mob/Lapiwifi/zap.wav", "sounds/Mob/Lapiwifi/ecrase.wav",
              "sounds/Mob/Lapiwifi/pousse.wav", "sounds/Mob/Lapiwifi/bug.wav"]


def bubble():
    return [{"instance": "Objects/Bulle/Bulle", "name": "Bulle", "properties": {"position": [0, -22]}}]


def walker_scene(script, sheet, faulty=False, talks=False, cooldown=False):
    children = [
        shape([6, 7]),
        {"type": "Sprite", "name": "Sprite",
         "properties": {"texture": "sprites/Mob/Lapiwifi/%s.png" % sheet, "hframes": 9, "frame": 0}},
        {"type": "AnimationPlayer", "name": "AnimationPlayer",
         "properties": {"library": "Mob/Lapiwifi/Lapiwifi", "autoplay": "Walk"}},
        ray("RayCastSol", [-5, 0], [0, 12]),
        ray("RayCastSol2", [5, 0], [0, 12]),
        ray("RayCastMur", [0, 0], [10, 0]),
        timer("IdleTimer", 2.0, one_shot=False, autostart=True),
        timer("TimerColle", 1.0),
        timer("Timer_Bloque", 3.0),
        timer("TimerFlat", 3.0),
        area("Tete", [6, 2], (0, -8)),
        area("zone_devant", [36, 14], (42, -4)),
        area("zone_retourne", [30, 14], (-38, -4)),
        # The spark is at its snout, ahead: a hero stomping from behind is not shocked.
        area("ZoneElec", [4, 5], (10, 0), mask=6, extra=[shape([18, 12], "CollisionShape2D2", disabled=True)]),
        area("zone_voiture", [10, 8], mask=16),
    ]
    children += [player("Son%d" % (i + 1), PET_SOUNDS[i]) for i in range(5 if faulty else 4)]
    if cooldown:
        children.append(timer("Timer_apres_electrocution", 2.0))
    if faulty:
        children.append({"type": "CPUParticles2D", "name": "Particules",
                         "properties": {"emitting": False, "amount": 12, "lifetime": 0.6, "one_shot": True,
                                        "color": "#5aa14a"}})
    if talks:
        children.append(area("ZoneDialogue", [28, 14], extra=bubble()))
    return {"root": {"type": script, "name": script.split("/")[-1], "groups": ["ennemis"],
                     "properties": {"collision_layer": 4, "collision_mask": 1}, "children": children}}


def state_tree(states, start, grow_to):
    return {"type": "AnimationTree", "name": "AnimationTree",
            "properties": {"anim_player": "../AnimationPlayer",
                           "state_machine": {"start": start, "states": {s: s for s in states},
                                             "transitions": [
                                                 {"from": "Grow", "to": grow_to, "switch": "at_end",
                                                  "auto_advance": True},
                                                 {"from": "Splatch", "to": "IdleFlat", "switch": "at_end",
                                                  "auto_advance": True},
                                                 {"from": "Flat", "to": "IdleFlat", "switch": "at_end",
                                                  "auto_advance": True}]}}}


def state_scene(script, sheet, start, follows=True, edges=True, car=False, talks=False, head=2):
    states = [s for s in PET_ANIMS if s not in ("Idle2", "demi_tour")]
    children = [
        shape([6, 7]),
        {"type": "Sprite", "name": "Sprite",
         "properties": {"texture": "sprites/Mob/Lapiwifi/%s.png" % sheet, "hframes": 9, "frame": 0}},
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"library": "Mob/Lapiwifi/Lapiwifi"}},
        state_tree(states, start, "Walk" if edges else "Idle"),
        timer("IdleTimer", 2.0, one_shot=False, autostart=True),
        timer("TimerFlat", 3.0),
        area("Tete", [6, 2], (0, -8), mask=head),
        area("ZoneElec", [4, 5], (10, 0), mask=6, extra=[shape([18, 12], "CollisionShape2D2", disabled=True)]),
    ]
    children += [player("Son%d" % (i + 1), PET_SOUNDS[i]) for i in range(5)]
    children.append(ray("RayCastSol", [-5, 0], [0, 12]) if edges else None)
    children.append(ray("RayCastSol2", [5, 0], [0, 12]) if edges else None)
    if follows:
        children.append(area("ZoneColle", [80, 24]))
    if car:
        children.append(area("zone_voiture", [10, 8], mask=16))
    if talks:
        children += [area("ZoneDialogue", [28, 14], extra=bubble()), area("DialogArea", [70, 30]),
                     player("Son_Ecrase", PET_SOUNDS[2])]
    children = [c for c in children if c]
    return {"root": {"type": script, "name": script.split("/")[-1], "groups": ["ennemis"],
                     "properties": {"collision_layer": 4, "collision_mask": 1}, "children": children}}


def bloblo_scene():
    children = [
        shape([7, 4], position=[0, 2]),
        {"type": "Sprite", "name": "Sprite",
         "properties": {"texture": "sprites/Mob/Lapiwifi/bloblo.png", "hframes": 4, "frame": 0}},
        {"type": "Sprite", "name": "Gouttes",
         "properties": {"texture": "sprites/Mob/Lapiwifi/bloblo.png", "hframes": 4, "frame": 3, "visible": False}},
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"library": "Mob/Lapiwifi/Bloblo"}},
        {"type": "AnimationPlayer", "name": "AnimationSplatch", "properties": {"library": "Mob/Lapiwifi/Bloblo"}},
        {"type": "AnimationTree", "name": "AnimationTree",
         "properties": {"anim_player": "../AnimationPlayer",
                        "state_machine": {"start": "Idle", "states": {s: s for s in ("Idle", "Walk", "Flat", "Grow")},
                                          "transitions": [{"from": "Grow", "to": "Idle", "switch": "at_end",
                                                           "auto_advance": True}]}}},
        timer("IdleTimer", 2.5, one_shot=False, autostart=True),
        timer("TimerFlat", 3.0),
        area("Tete", [6, 2], (0, -3), mask=130),
        area("ZoneColle", [22, 12], (0, -2)),
        player("Son_Splatch", "sounds/Mob/Lapiwifi/bloblo.wav"),
    ]
    return {"root": {"type": "Mob/Bloblo", "name": "Bloblo", "groups": ["ennemis"],
                     "properties": {"collision_layer": 4, "collision_mask": 1}, "children": children}}


def main():
    for sheet, (body, eyes, wifi) in PETS.items():
        frames = pet_frames(body, eyes, wifi)
        if sheet == "lapiwifi_bug":
            frames = glitch(frames)
        write_grid("Mob_Lapiwifi_" + sheet, frames, "Mob/Lapiwifi/%s.png" % sheet)
    write_grid("Mob_Lapiwifi_bloblo", blob_frames(), "Mob/Lapiwifi/bloblo.png")
    write_json("anims/Mob/Lapiwifi/Lapiwifi.json", PET_ANIMS)
    write_json("anims/Mob/Lapiwifi/Bloblo.json", BLOB_ANIMS)
    s = "scenes/Mob/"
    write_json(s + "Lapiwifi_Gentil_V2.json", walker_scene("Mob/Lapiwifi_Gentil_V2", "lapiwifi"))
    write_json(s + "Lapiwifi_Patrouille_V2.json",
               walker_scene("Mob/Lapiwifi_Patrouille_V2", "lapiwifi_patrouille", cooldown=True))
    write_json(s + "Lapiwifi_bug.json", walker_scene("Mob/Lapiwifi_bug_V2", "lapiwifi_bug", faulty=True, cooldown=True))
    write_json(s + "Lapiwifi_gentil_dial_V2.json",
               walker_scene("Mob/Lapiwifi_gentil_dial_V2", "lapiwifi", talks=True))
    # Falling heroes, barrels and (the first) enemies flatten the edge-turning pets.
    write_json(s + "Lapiwifi.json", state_scene("Mob/Lapiwifi", "lapiwifi_ancien", "rotation2", head=134))
    write_json(s + "Lapiwifi_patrouille.json",
               state_scene("Mob/Lapiwifi_patrouille", "lapiwifi_patrouille", "Idle", follows=False, car=True,
                           head=130))
    write_json(s + "Lapiwifi_gentil.json", state_scene("Mob/Lapiwifi_gentil", "lapiwifi_ancien", "Idle", edges=False))
    write_json(s + "Lapiwifi_gentil_dial.json",
               state_scene("Mob/Lapiwifi_gentil_dial", "lapiwifi_ancien", "Idle", edges=False, talks=True))
    write_json(s + "Bloblo.json", bloblo_scene())


if __name__ == "__main__":
    main()
