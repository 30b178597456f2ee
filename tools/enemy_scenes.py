#!/usr/bin/env python3
"""Writes the viruses', their door's and tentacle's, and the war drones' pixel grids
(content/sprites/src/Mob_Enemies_*.txt, drawn into PNGs by tools/pixelart.py), their animation
libraries (content/anims/Mob/Enemies/*.json) and their scenes.

Usage: tools/enemy_scenes.py && tools/pixelart.py
"""
import scenegen
from scenegen import ROOT, track, write_json  # noqa: F401 (more scripts take them from here)

# The small virus: 16 x 16, a green ball crowned with red spikes, white eyes.
VIRUS = [
    ".......r........",
    "...r...G...r....",
    "....G.GGG.G.....",
    ".....GGGGGG.....",
    "..rGGGGGGGGGGr..",
    "...GGwkGGwkGG...",
    "...GGwwGGwwGG...",
    "rGGGGGGGGGGGGGGr",
    "...GGGGGGGGGG...",
    "...GGdddddGGG...",
    "..rGGGGGGGGGGr..",
    ".....GGGGGG.....",
    "....G.GGG.G.....",
    "...r..d.d..r....",
    "......d.d.......",
    ".....kk.kk......",
]


def edit(rows, changes):
    out = [list(r) for r in rows]
    for (y, x), c in changes.items():
        out[y][x] = c
    return ["".join(r) for r in out]


def virus_frames():
    idle = VIRUS
    blink = edit(VIRUS, {(5, 5): "G", (5, 6): "G", (5, 9): "G", (5, 10): "G", (6, 5): "k", (6, 6): "k",
                         (6, 9): "k", (6, 10): "k"})
    step = VIRUS[:13] + ["...r.d...d.r....", ".....d...d......", "....kk...kk....."]
    angry = edit(VIRUS, {(5, 5): "r", (5, 10): "r", (9, 5): "r", (9, 9): "r", (8, 6): "k", (8, 8): "k"})
    shoot = edit(angry, {(9, 6): "k", (9, 7): "w", (9, 8): "k"})
    ball = ["................", "................", "......rGGr......", "....rGGGGGGr....", "...GGGGGGGGGG...",
            "..rGGdGGGGdGGr..", "..GGGGGGGGGGGG..", ".rGGGGGdGGGGGGr.", ".rGGGGGGGGGGGGr.", "..GGGdGGGGGdGG..",
            "..rGGGGGGGGGGr..", "...GGGGGGGGGG...", "....rGGGGGGr....", "......rGGr......", "................",
            "................"]
    splat = ["................"] * 10 + ["....d.....d.....", "..d.dGGd.Gd.d...", ".dGGGGGGGGGGGd..",
                                        "rGGdGGGGGGdGGGr.", ".ddGGGGGGGGGdd..", "................"]
    return [idle, blink, step, angry, shoot, ball, splat]


# A war drone: 20 x 12, a grey hull under two rotors, a red eye and a gun below.
DRONE = [
    ".KKKKK........KKKKK.",
    "...k............k...",
    "...k..gggggggg..k...",
    "..ggggsssssssgggg...",
    ".gsssssssssssssssg..",
    ".gsskkkkkssssssssg..",
    ".gsskrrkksssssKKsg..",
    ".gsskkkkkssssssssg..",
    "..ggggggggggggggg...",
    "........kKKk........",
    ".........kk.........",
    "....................",
]


def drone_frames(dome=None):
    base = DRONE if dome is None else edit(DRONE, {(2, x): dome for x in range(6, 14)} |
                                           {(1, x): dome for x in range(7, 13)})
    rotor_b = ["..KKK..........KKK..."[:20]] + base[1:]
    shoot = base[:10] + [".........yy.........", "........y..y........"]
    disco = edit(base, {(5, 5): "p", (6, 5): "y", (6, 6): "G", (7, 6): "b", (4, 9): "o", (4, 12): "p"})
    broken = edit(base, {(0, 2): "y", (6, 5): "k", (6, 6): "k", (3, 15): "y", (9, 12): "y", (2, 1): "y"})
    boom1 = ["........oy..........", "....y.oyyyo..y......", "...oyyyrrryyyo......", "..oyyrrkkkrryyo.....",
             ".oyyrrkkkkkrryyo....", "..oyyrrkkkrryyo.....", "...oyyyrrryyyo......", "....y.oyyyo..y......",
             "........oy..........", "....................", "....................", "...................."]
    boom2 = ["..k.......k.........", "....K..k........k...", ".k......K...........", "......k.....K.......",
             "..K.............k...", "........k...........", ".....k......K.......", "k...........k.......",
             ".......K............", "....................", "....................", "...................."]
    return [base, rotor_b, shoot, disco, broken, boom1, boom2]


BULLET = [["..yy..", ".yooy.", "yorroy", "yorroy", ".yooy.", "..yy.."],
          ["y....y", ".o..o.", "..rr..", "..rr..", ".o..o.", "y....y"]]

# The factory door: 24 x 32, a ribbed steel shutter in a frame; closed, half up, open.
def door_frames():
    frame = "kK" + "g" * 20 + "Kk"
    closed = [frame] + ["kK" + ("ssssssssssssssssssss" if i % 3 else "gggggggggggggggggggg") + "Kk" for i in range(30)] + [frame]
    half = closed[:1] + closed[1:16] + ["kK" + "k" * 20 + "Kk" for _ in range(15)] + [frame]
    opened = closed[:1] + closed[1:4] + ["kK" + "k" * 20 + "Kk" for _ in range(27)] + [frame]
    warn = [r.replace("g", "y", 4) if i in (1, 4) else r for i, r in enumerate(closed)]
    return [closed, half, opened, warn]


# The tentacle: 10 x 24, a green stalk with red suckers; out, drawing back, in.
def tentacle_frames():
    out = ["....rr....", "...rGGr...", "...GGGG...", "....GGr...", "....GG....", "...rGG....", "...GG.....",
           "...GGr....", "....GG....", "....GGr...", "...rGG....", "...GG.....", "...GGr....", "....GG....",
           "....GG....", "...rGG....", "...GGG....", "...GGGr...", "..rGGGG...", "..GGGGG...", "..dGGGGd..",
           ".ddGGGGdd.", "dddddddddd", "kkkkkkkkkk"]
    half = ["." * 10] * 10 + out[10:]
    inside = ["." * 10] * 19 + ["...rGGr...", "..dGGGGd..", ".ddGGGGdd.", "dddddddddd", "kkkkkkkkkk"]
    return [out, half, inside]


def write_grid(name, frames, extra_header=""):
    scenegen.write_grid("Mob_Enemies_" + name, "Mob/Enemies/%s.png" % name, frames, extra_header)


def method_track(path, t, method):
    return {"type": "method", "path": path, "keys": [{"time": t, "method": method, "args": []}]}


def anim(length, cells, loop=True, node="Sprite", extra=()):
    step = length / len(cells)
    return {"length": length, "loop": loop,
            "tracks": [track(node, "frame", [(i * step, c) for i, c in enumerate(cells)])] + list(extra)}


def colour(hexa):
    return {"$color": hexa}


VIRUS_ANIMS = {
    "mechant": anim(0.8, [3, 4, 3, 4], loop=False),
    "marche": anim(0.6, [0, 2], loop=False),
    "idle": anim(1.0, [0, 0, 0, 1], loop=False),
    "idle_court": anim(0.5, [0, 1], loop=False),
    "tir": anim(0.6, [3, 4, 4], loop=False, extra=[method_track(".", 0.3, "TIR")]),
    "tir_player": anim(0.6, [3, 4, 4], loop=False, extra=[method_track(".", 0.3, "Tir_Player"),
                                                          method_track("Son_Trois", 0.0, "play")]),
    "balle_air": anim(0.2, [5]),
    "balle_sol": anim(0.2, [5]),
    "impact": anim(0.2, [5, 6], loop=False),
    "dead": anim(0.8, [6, 6, 6], loop=False, extra=[method_track("Son_Trois", 0.0, "play")]),
}
DRONE_ANIMS = {
    "idle": anim(0.2, [0, 1]),
    "deplace": anim(0.12, [0, 1]),
    "tir": anim(0.2, [2, 1]),
    "idle_disco": anim(0.5, [3, 0, 3, 1]),
    "court_circuit": anim(0.3, [4, 0, 4, 1]),
    "explosion": anim(0.6, [5, 6, 6], loop=False),
}
LIGHT_ANIMS = {
    "trouve": {"length": 0.5, "loop": True, "tracks": [track(".", "modulate", [(0, colour("#c8413bb0"))])]},
    "cherche": {"length": 1.0, "loop": True, "tracks": [
        track(".", "modulate", [(0, colour("#f5d04a60")), (0.5, colour("#f5d04a20"))]),
        track(".", "rotation", [(0, -0.4), (0.5, 0.4), (1.0, -0.4)], "linear")]},
    "stop": {"length": 0.1, "loop": False, "tracks": [track(".", "modulate", [(0, colour("#f4f1e8ff"))])]},
    "disco": {"length": 0.6, "loop": True, "tracks": [track(".", "modulate", [
        (0, colour("#c8413bb0")), (0.15, colour("#e8873ab0")), (0.3, colour("#f5d04ab0")), (0.45, colour("#8a4bb0b0"))])]},
    "flash": {"length": 0.1, "loop": False, "tracks": [
        track(".", "modulate", [(0, colour("#f5d04aff")), (0.09, colour("#f5d04a00"))])]},
}
DOOR_ANIMS = {
    "bloquee": anim(1.0, [0, 3]),
    "ouvre": anim(0.9, [0, 1, 2], loop=False, extra=[track("CollisionShape2D", "disabled", [(0.8, True)])]),
    "apparait": anim(1.2, [2, 2, 1, 0], loop=False, extra=[track("CollisionShape2D", "disabled", [(1.1, False)])]),
    "ferme": anim(0.5, [1, 0], loop=False),
}
TENTACLE_ANIMS = {
    "ouvert": anim(0.3, [2, 1, 0], loop=False, extra=[track("CollisionShape2D", "disabled", [(0.2, False)])]),
    "rentree": anim(0.3, [0, 1, 2], loop=False, extra=[method_track("Son", 0.0, "play"),
                                                        track("CollisionShape2D", "disabled", [(0.1, True)])]),
}
BULLET_ANIMS = {}


def n(kind, name, props=None, children=None, groups=None):
    out = {"type": kind, "name": name}
    if groups:
        out["groups"] = groups
    if props:
        out["properties"] = props
    if children:
        out["children"] = children
    return out


def shape(ext, name="CollisionShape2D", **props):
    return n("CollisionShape2D", name, dict({"shape": {"type": "rectangle", "extents": ext}}, **props))


def area(name, ext, pos=(0, 0), mask=2, shape_at=None):
    inner = shape(ext, position=list(shape_at)) if shape_at else shape(ext)
    return n("Area2D", name, {"position": list(pos), "collision_layer": 0, "collision_mask": mask}, [inner])


def timer(name, wait, one_shot=True):
    return n("Timer", name, {"wait_time": wait, "one_shot": one_shot})


def sound(name, stream, **props):
    return n("AudioStreamPlayer2D", name, dict({"stream": "sounds/" + stream, "max_distance": 500}, **props))


def ray(name, pos, to):
    return n("RayCast2D", name, {"position": list(pos), "cast_to": list(to), "collision_mask": 1, "enabled": True})


def virus_scene(script, big):
    s = 2 if big else 1
    sheet = "grovid" if big else "covid"
    kids = [
        shape([7 * s, 7 * s]),
        n("Sprite", "Sprite", {"texture": "sprites/Mob/Enemies/%s.png" % sheet, "hframes": 7, "scale": [s, s]}),
        n("AnimationPlayer", "AnimationPlayer", {"library": "Mob/Enemies/Virus"}),
        ray("RayCastSol1", (-5 * s, 6 * s), (0, 4 * s)),
        ray("RayCastSol2", (5 * s, 6 * s), (0, 4 * s)),
        ray("RayCastMur1", (0, -3 * s), (-10 * s, 0)),
        ray("RayCastMur2", (0, 4 * s), (-10 * s, 0)),
        area("ZoneTete", [6 * s, 3], (0, -8 * s - 2)),
        # Centred on the body, their shapes ahead and behind, so that flipping them mirrors them.
        area("ZoneTir", [70, 24], shape_at=(-80, -8)),
        area("ZoneRetourne", [16, 16 * s], shape_at=(10 * s + 16, 0)),
        area("Balle", [8 * s, 8 * s]),
        timer("TimerBalle", 0.5),
        timer("TimerTir", 2.0),
        sound("Son_Rebond", "Mob/virus_rebond.wav"),
        sound("Son_Aie", "Mob/virus_aie.wav"),
        sound("Son_Trois", "Mob/virus_rire.wav"),
        n("CPUParticles2D", "Particules1", {"emitting": False, "amount": 8, "lifetime": 0.6, "color": "#5aa14a",
                                            "gravity": [0, -40], "spread": 180, "initial_velocity": 30}),
        n("CPUParticles2D", "Particules2", {"emitting": False, "amount": 6, "lifetime": 0.5, "color": "#c8413b",
                                            "gravity": [0, 60], "spread": 180, "initial_velocity": 40}),
        n("VisibilityNotifier2D", "VisibilityNotifier2D", {"rect": [-8 * s, -8 * s, 16 * s, 16 * s]}),
    ]
    props = {"collision_layer": 4, "collision_mask": 1}
    return {"root": n(script, script.split("/")[-1], props, kids, ["ennemis", "grovid"])}


def drone_lights():
    cone = [[0, 0], [-14, 40], [14, 40]]
    return [
        n("Polygon2D", "Lumiere", {"polygon": cone, "color": "#f5d04a40", "position": [0, 4]},
          [n("AnimationPlayer", "AnimationPlayer", {"library": "Mob/Enemies/Lumieres", "autoplay": "cherche"})]),
        n("Polygon2D", "Flash", {"polygon": [[-3, 0], [3, 0], [0, 6]], "color": "#f5d04a00", "position": [0, 8]},
          [n("AnimationPlayer", "AnimationPlayer", {"library": "Mob/Enemies/Lumieres"})]),
    ]


def drone_scene(script, sheet, brain=False):
    kids = [
        shape([9, 5]),
        n("Sprite", "Sprite", {"texture": "sprites/Mob/Enemies/%s.png" % sheet, "hframes": 7}),
        n("AnimationPlayer", "AnimationPlayer", {"library": "Mob/Enemies/Drone"}),
        n("Area2D", "Zone_Follow", {"collision_layer": 0, "collision_mask": 2},
          [n("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "circle", "radius": 170}})]),
        area("zone_electrik", [10, 6]),
        area("zone_crash", [11, 7], mask=1),
        timer("TimerTir", 1.0),
        timer("Timer_Bug", 4.0),
        sound("Son_Vol", "Mob/drone_vol.wav", volume_db=-10),
        sound("Son_Tir", "Mob/drone_tir.wav"),
        sound("Son_Disco", "Mob/drone_disco.wav"),
    ] + drone_lights()
    if brain:
        kids += [area("zone_crash_fleur", [12, 8], mask=1),
                 n("VisibilityEnabler2D", "VisibilityEnabler2D", {"rect": [-10, -6, 20, 12]})]
    else:
        kids += [area("ZOneRetourne", [14, 40], (30, 20)), timer("Timer_colision", 0.4)]
    props = {"collision_layer": 4, "collision_mask": 1}
    return {"root": n(script, script.split("/")[-1], props, kids, ["ennemis"])}


def bullet_scene():
    kids = [
        n("Sprite", "Sprite", {"texture": "sprites/Mob/Enemies/tir_drone.png", "hframes": 2}),
        n("Area2D", "Zone", {"collision_layer": 0, "collision_mask": 3},
          [n("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "circle", "radius": 3}})]),
        n("CPUParticles2D", "Particules", {"emitting": False, "one_shot": True, "amount": 10, "lifetime": 0.3,
                                           "color": "#f5d04a", "spread": 180, "initial_velocity": 60}),
        sound("Son_Eclat", "Mob/tir_drone_eclat.wav"),
        sound("Son_Impact", "Mob/tir_drone_impact.wav"),
        sound("Son_Vol", "Mob/tir_drone_vol.wav", volume_db=-12),
        n("VisibilityNotifier2D", "VisibilityNotifier2D", {"rect": [-3, -3, 6, 6]}),
    ]
    return {"root": n("Mob/Drone/Tir_Drone", "Tir_Drone", {"collision_layer": 0, "collision_mask": 0}, kids)}


def door_scene():
    kids = [
        shape([12, 16]),
        n("Sprite", "Sprite", {"texture": "sprites/Mob/Enemies/porte_usine.png", "hframes": 4}),
        n("AnimationPlayer", "AnimationPlayer", {"library": "Mob/Enemies/PorteUsine"}),
        area("Zone", [60, 20]),
        sound("Son", "Mob/porte_usine.wav"),
    ]
    return {"root": n("World/decors/usine/PorteUsine", "PorteUsine", {"collision_layer": 1, "collision_mask": 0}, kids)}


def tentacle_scene():
    kids = [
        shape([3, 11], position=[0, 1]),
        n("Sprite", "Sprite", {"texture": "sprites/Mob/Enemies/tentacule.png", "hframes": 3}),
        n("AnimationPlayer", "AnimationPlayer", {"library": "Mob/Enemies/Tentacule"}),
        area("Collision", [8, 14]),
        sound("Son", "Mob/tentacule.wav"),
    ]
    return {"root": n("Mob/TentaculeCovid", "TentaculeCovid", {"collision_layer": 4, "collision_mask": 0}, kids,
                      ["ennemis"])}


def main():
    frames = virus_frames()
    write_grid("covid", frames)
    big = [[r.translate(str.maketrans({"G": "d", "d": "k", "r": "o"})) for r in f] for f in frames]
    write_grid("grovid", big)
    write_grid("drone_guerre", drone_frames())
    write_grid("drone_cerveau", drone_frames(dome="p"))
    write_grid("tir_drone", BULLET)
    write_grid("porte_usine", door_frames())
    write_grid("tentacule", tentacle_frames())
    write_json("anims/Mob/Enemies/Virus.json", VIRUS_ANIMS)
    write_json("anims/Mob/Enemies/Drone.json", DRONE_ANIMS)
    write_json("anims/Mob/Enemies/Lumieres.json", LIGHT_ANIMS)
    write_json("anims/Mob/Enemies/PorteUsine.json", DOOR_ANIMS)
    write_json("anims/Mob/Enemies/Tentacule.json", TENTACLE_ANIMS)
    write_json("scenes/Mob/Covid.json", virus_scene("Mob/Covid", False))
    write_json("scenes/Mob/Grovid.json", virus_scene("Mob/Grovid", True))
    write_json("scenes/Mob/Drone_Guerre.json", drone_scene("Mob/Drone_Guerre", "drone_guerre"))
    write_json("scenes/Mob/Drone_Lapiwifi.json", drone_scene("Mob/Drone_Lapiwifi", "drone_guerre"))
    write_json("scenes/Mob/Drone_Guerre_cerveau.json", drone_scene("Mob/Drone_Guerre_cerveau", "drone_cerveau", True))
    write_json("scenes/Mob/Drone/Tir_Drone.json", bullet_scene())
    write_json("scenes/World/decors/usine/PorteUsine.json", door_scene())
    write_json("scenes/Mob/TentaculeCovid.json", tentacle_scene())


if __name__ == "__main__":
    main()
