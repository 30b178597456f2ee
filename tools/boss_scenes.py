#!/usr/bin/env python3
"""Writes the bosses' pixel grids (content/sprites/src/Mob_Boss_*.txt, drawn into PNGs by
tools/pixelart.py), their animation libraries (content/anims/Mob/Boss/*.json) and their scenes
(content/scenes/Mob/...): the wifi turret and its wave, the factory-6 boss with its impact zone
and pipes, the pig boss, the giant pig robot and the running brain.

Usage: tools/boss_scenes.py && tools/pixelart.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenegen  # noqa: E402
from drone_scenes import anim, area, frames_track, shape, sound, timer  # noqa: E402
from scenegen import track, write_json  # noqa: E402


def write_grid(name, frames):
    scenegen.write_grid("Mob_Boss_" + name, "Mob/Boss/%s.png" % name, frames)


def sprite(name, sheet, hframes, **extra):
    p = {"texture": "sprites/Mob/Boss/%s.png" % sheet, "hframes": hframes, "frame": 0}
    p.update(extra)
    return {"type": "Sprite", "name": name, "properties": p}


def player(library):
    return {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"library": "Mob/Boss/" + library}}


def calls(*keys):
    return {"type": "method", "path": ".", "keys": [{"time": t, "method": m} for t, m in keys]}


def conn(frm, signal, method, to="."):
    return {"from": frm, "signal": signal, "to": to, "method": method}


def paint(rows, cells):
    """Copies `rows` with the characters at (x, y) replaced: cells is {(x, y): ch}."""
    out = [list(r) for r in rows]
    for (x, y), ch in cells.items():
        out[y][x] = ch
    return ["".join(r) for r in out]


def recolour(rows, table):
    t = str.maketrans(table)
    return [r.translate(t) for r in rows]


# ---- the wifi turret: a robot rabbit's head (32 x 32) on a pylon, an antenna between its ears,
# E its eyes, M its mouth.
TURRET = [
    "........kk..........kk..........",
    ".......kgsk........ksgk.........",
    ".......kgsk........ksgk.........",
    ".......kgsk...yy...ksgk.........",
    ".......kgsk...kk...ksgk.........",
    ".......kgsk...kk...ksgk.........",
    "......kkgskkkkkkkkkksgkk........",
    ".....kggggggggggggggggggk.......",
    "....kgggggggggggggggggggk.......",
    "....kggkkkkggggggkkkkgggk.......",
    "....kggkEEkggggggkEEkgggk.......",
    "....kggkEEkggggggkEEkgggk.......",
    "....kggkkkkggggggkkkkgggk.......",
    "....kggggggggkkggggggggggk......",
    "....kggggggggkkggggggggggk......",
    "....kgggkMMMMMMMMMMMMkgggk......",
    "....kgggkMMMMMMMMMMMMkgggk......",
    "....kggggkkkkkkkkkkkkggggk......",
    ".....kgggggggggggggggggggk......",
    "......kkkkkkkkkkkkkkkkkkk.......",
    "..........kKKKKKKKKk............",
    "..........kKbbbbbbKk............",
    "..........kKKKKKKKKk............",
    "..........kKbbbbbbKk............",
    "..........kKKKKKKKKk............",
    "..........kKbbbbbbKk............",
    "..........kKKKKKKKKk............",
    ".........kKKKKKKKKKKk...........",
    "........kKKKKKKKKKKKKk..........",
    ".......kKKKKKKKKKKKKKKk.........",
    "......kkkkkkkkkkkkkkkkkk........",
    "................................",
]


def turret_frames():
    """0-1 idle, 2 biting, 3 angry, 4 laser, 5 hit, 6 broken."""
    idle = recolour(TURRET, {"E": "b", "M": "K"})
    blink = recolour(TURRET, {"E": "g", "M": "K"})
    bite = recolour(TURRET, {"E": "b", "M": "r"})
    bite = paint(bite, {(x, 16): "w" for x in range(9, 21, 2)})
    angry = recolour(TURRET, {"E": "r", "M": "K"})
    laser = recolour(TURRET, {"E": "y", "M": "o"})
    hit = recolour(TURRET, {"E": "w", "M": "w", "g": "B"})
    dead = recolour(TURRET, {"E": "K", "M": "K", "g": "s", "y": "K", "b": "K"})
    dead = paint(dead, {(8, 10): "w", (9, 11): "w", (18, 10): "w", (19, 11): "w"})
    return [idle, blink, bite, angry, laser, hit, dead]


TURRET_ANIMS = {
    "idle": anim(1.0, [frames_track("Tourelle", 1.0, [0, 0, 0, 1])]),
    "mange": anim(0.8, [frames_track("Tourelle", 0.8, [2, 0, 2, 0])]),
    "idle_mechant": anim(0.6, [frames_track("Tourelle", 0.6, [3, 0, 3])]),
    "laser_tir": anim(0.8, [frames_track("Tourelle", 0.8, [4, 4, 3, 4])]),
    "impact": anim(0.5, [frames_track("Tourelle", 0.5, [5, 0, 5, 0, 5])]),
    "dead": anim(1.2, [frames_track("Tourelle", 1.2, [5, 6, 5, 6])]),
    "idle_dead": anim(1.0, [frames_track("Tourelle", 1.0, [6])], loop=True),
}

# The wifi wave: three arcs (12 x 16), two frames.
WAVE = [
    ["....bb......", "......b.....", ".......b....", "..bb....b...", "....b....b..", ".....b...b..",
     ".bb..b...b..", "b..b.b...b..", "b..b.b...b..", ".bb..b...b..", ".....b...b..", "....b....b..",
     "..bb....b...", ".......b....", "......b.....", "....bb......"],
    ["....BB......", "......B.....", ".......B....", "..BB....B...", "....B....B..", ".....B...B..",
     ".BB..B...B..", "B..B.B...B..", "B..B.B...B..", ".BB..B...B..", ".....B...B..", "....B....B..",
     "..BB....B...", ".......B....", "......B.....", "....BB......"],
]


def turret_scene():
    return {"root": {"type": "Mob/Lapiwifi_mini_boss", "name": "Lapiwifi_mini_boss", "groups": ["ennemis"],
                     "properties": {"collision_layer": 4, "collision_mask": 0},
                     "children": [
                         shape([12, 14], position=[0, 0]),
                         sprite("Tourelle", "tourelle", 7, scale=[2, 2]),
                         player("tourelle"),
                         area("Zone_proche", [70, 40], position=[0, 10]),
                         area("Zone_vue", [260, 120]),
                         sound("Kick", "Mob/lapiwifi_kick.wav"),
                         sound("lapiwifi_gen_fr", "Mob/lapiwifi_panne_fr.wav"),
                         sound("lapiwifi_gen_eng", "Mob/lapiwifi_panne_eng.wav"),
                         sound("Son_Tir", "Mob/lapiwifi_tir.wav"),
                     ]}}


def wave_scene():
    touche = area("Touche", [6, 8], mask=3)
    return {"root": {"type": "Mob/Lapiwifi_Boss/Onde_wifi", "name": "Onde_wifi", "children": [
        sprite("Onde", "onde_wifi", 2), touche,
        {"type": "AnimationPlayer", "name": "AnimationPlayer",
         "properties": {"library": "Mob/Boss/onde_wifi", "autoplay": "vole"}}]}}


# ---- drawing helpers for the bigger sheets: a blank grid, filled rectangles and ellipses.
def blank(w, h):
    return [["."] * w for _ in range(h)]


def rect(g, x0, y0, x1, y1, ch):
    for y in range(max(0, y0), min(len(g), y1 + 1)):
        for x in range(max(0, x0), min(len(g[0]), x1 + 1)):
            g[y][x] = ch


def ellipse(g, cx, cy, rx, ry, ch, outline=None):
    for y in range(len(g)):
        for x in range(len(g[0])):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if d <= 1:
                g[y][x] = ch
                if outline and d > (1 - 2.2 / min(rx, ry)):
                    g[y][x] = outline


def rows(g):
    return ["".join(r) for r in g]


# ---- the factory-6 boss: a giant robot rabbit (48 x 48) with a cracked skull in later frames.
def boss_frame(eyes="b", mouth="K", body="g", skull=0, sparks=False, dark=False):
    g = blank(48, 48)
    for ex in (14, 33):  # ears
        rect(g, ex - 3, 0, ex + 3, 14, "k")
        rect(g, ex - 2, 1, ex + 2, 14, body)
        rect(g, ex - 1, 3, ex, 12, "p")
    ellipse(g, 23.5, 22, 19, 13, body, outline="k")
    for ex in (15, 31):
        rect(g, ex - 3, 17, ex + 3, 23, "k")
        rect(g, ex - 2, 18, ex + 2, 22, eyes)
    rect(g, 15, 28, 32, 31, "k")
    rect(g, 16, 29, 31, 30, mouth)
    rect(g, 10, 35, 37, 47, "k")
    rect(g, 11, 36, 36, 47, body)
    if skull >= 1:
        for x, y in ((22, 10), (23, 11), (23, 12), (24, 13), (25, 14), (24, 15)):
            g[y][x] = "K"
    if skull >= 2:
        for x, y in ((18, 11), (19, 12), (28, 12), (29, 13), (20, 13)):
            g[y][x] = "K"
    if sparks:
        for x, y in ((3, 20), (4, 19), (5, 21), (43, 22), (44, 21), (42, 23), (8, 38), (40, 40), (2, 30), (45, 33)):
            g[y][x] = "y"
    out = rows(g)
    if dark:
        out = recolour(out, {body: "s", eyes: "K"})
    return out


def boss_frames():
    """0 guard, 1 guard blink, 2 laser, 3 smileys, 4 electrified, 5 hit, 6 skull cracked,
    7 skull hit, 8 beaten."""
    return [boss_frame(), boss_frame(eyes="g"), boss_frame(eyes="y", mouth="o"), boss_frame(mouth="y"),
            boss_frame(eyes="w", sparks=True), boss_frame(eyes="w", mouth="w", body="B"), boss_frame(skull=1),
            boss_frame(eyes="w", mouth="r", skull=2, body="B"), boss_frame(skull=2, dark=True)]


def belly_frames():
    """default, then cracks growing over five stages (24 x 14)."""
    base = blank(24, 14)
    rect(base, 0, 0, 23, 13, "k")
    rect(base, 1, 1, 22, 12, "s")
    rect(base, 4, 3, 19, 10, "b")
    cracks = [(6, 4), (7, 5), (8, 6), (15, 7), (16, 8), (12, 3), (12, 4), (11, 5), (18, 9), (17, 10), (5, 9),
              (6, 10), (9, 8), (10, 9), (14, 5), (13, 6)]
    out = [rows(base)]
    for stage in range(1, 6):
        g = [list(r) for r in rows(base)]
        for x, y in cracks[:stage * 3 + 1]:
            g[y][x] = "K"
        if stage == 5:
            rect(g, 8, 5, 15, 8, "K")
            g[6][10], g[7][13] = "r", "y"
        out.append(rows(g))
    return out


def boss_anims():
    def frames(length, cells, extra=()):
        return anim(length, [frames_track("Lapiwifi", length, cells)] + list(extra))

    elec = [track("Zone_Elec/CollisionShape2D", "disabled", [(0, False), (1.1, True)]),
            track("Zone_Elec2/CollisionShape2D", "disabled", [(0, False), (1.1, True)])]
    return {
        "garde": frames(1.2, [0, 0, 1, 0]),
        "laser": frames(1.0, [2, 2, 2, 0]),
        "Smiley": frames(1.0, [3, 3, 0, 0], [calls((0.3, "shoot_smiley"))]),
        "Smiley_x3": frames(1.8, [3, 0, 3, 0, 3, 0],
                            [calls((0.2, "shoot_smiley"), (0.8, "shoot_smiley"), (1.4, "shoot_smiley"))]),
        "electrize": frames(1.2, [4, 0, 4, 0, 4, 0], elec),
        "desimplante": frames(0.6, [5, 0, 5]),
        "impact": frames(0.5, [5, 0, 5, 0]),
        "impact_2": frames(0.5, [7, 6, 7, 6]),
        "tete_boum": frames(0.8, [7, 6, 7, 6]),
        "casse": frames(1.0, [6, 6, 6, 7]),
        "fin": frames(1.0, [7, 8, 8, 8]),
    }


def belly_sprite():
    sheet = lambda i, looping=True: {"speed": 2, "loop": looping, "sheet": {
        "texture": "sprites/Mob/Boss/ventre.png", "hframes": 6, "vframes": 1, "frames": [i]}}
    frames = {"default": sheet(0)}
    for i in range(1, 6):
        frames["casse%d" % i] = sheet(i)
    return {"type": "AnimatedSprite", "name": "Ventre",
            "properties": {"frames": frames, "animation": "default", "position": [0, 40], "scale": [2, 2]}}


def boss_scene():
    return {"root": {"type": "Mob/Lapiwifi_Boss", "name": "Lapiwifi_Boss", "groups": ["boss"],
                     "properties": {"collision_layer": 4, "collision_mask": 0},
                     "children": [
                         shape([40, 40]),
                         sprite("Lapiwifi", "lapiwifi_boss", 9, scale=[2, 2]),
                         belly_sprite(),
                         player("lapiwifi_boss"),
                         area("Zone_Elec", [60, 30], position=[-200, 60], disabled=True),
                         area("Zone_Elec2", [60, 30], position=[200, 60], disabled=True),
                         sound("Son_Impact", "Mob/lapiwifi_boss_impact.wav"),
                         {"type": "Mob/zone_impact_lapiwifi", "name": "zone_impact_lapiwifi",
                          "properties": {"collision_layer": 4, "collision_mask": 0, "position": [-30, 40]},
                          "children": [shape([40, 30])]},
                     ]}}


# ---- a pipe: eight paper segments (8 x 12) hung from an anchor, two wriggle frames.
SEGMENT = [
    [".kkkkkk.", "kwwwwwwk", "kwsswwwk", "kwwwwwwk", "kwwwsswk", "kwwwwwwk", "kwsswwwk", "kwwwwwwk",
     "kwwwsswk", "kwwwwwwk", "kwwwwwwk", ".kkkkkk."],
    [".kkkkkk.", "kwwwwwwk", "kwwwsswk", "kwwwwwwk", "kwsswwwk", "kwwwwwwk", "kwwwsswk", "kwwwwwwk",
     "kwsswwwk", "kwwwwwwk", "kwwwwwwk", ".kkkkkk."],
    [".kkkkkk.", "kwwwwwwk", "kwKKwwwk", "kwwKwwwk", "kwwwKKwk", "kwwwwwwk", "kKswwwwk", "kwKwwwwk",
     "kwwKsswk", "kwwwwwwk", "kwwwwwwk", ".kkkkkk."],
]


def pipe_scene():
    children = [{"type": "StaticBody2D", "name": "Ancre",
                 "properties": {"collision_layer": 0, "collision_mask": 0}, "children": [shape([4, 2])]}]
    for i in range(1, 9):
        seg = {"type": "RigidBody2D", "name": "Bonome_Papier%d" % i,
               "properties": {"position": [0, 12 * i - 4], "collision_layer": 0, "collision_mask": 1,
                              "mass": 0.2, "gravity_scale": 1.0, "linear_damp": 2.0},
               "children": [shape([3, 5]), sprite("Papier", "tuyau", 3)]}
        if i == 8:
            seg["children"] += [sound("Son%d" % n, "Mob/tuyau_gigote%d.wav" % n) for n in range(1, 6)]
        children.append(seg)
        children.append({"type": "PinJoint2D", "name": "PinJoint%d" % i,
                         "properties": {"position": [0, 12 * i - 10],
                                        "node_a": "../Ancre" if i == 1 else "../Bonome_Papier%d" % (i - 1),
                                        "node_b": "../Bonome_Papier%d" % i}})
    children.append(player("tuyau"))
    return {"root": {"type": "Mob/Lapiwifi_Boss/Tuyau", "name": "Tuyau", "groups": ["tuyau"],
                     "children": children}}


def pipe_anims():
    wriggle = [track("Bonome_Papier%d/Papier" % i, "frame", [(0, i % 2), (0.25, (i + 1) % 2)]) for i in range(1, 9)]
    broken = [track("Bonome_Papier%d/Papier" % i, "frame", [(0, 2)]) for i in range(1, 9)]
    return {"gigote": anim(0.5, wriggle, loop=True), "fin": anim(0.5, broken)}


def particles(name, colour, emitting=True, position=None):
    p = {"emission_shape": 1, "emission_rect_extents": [6, 2], "direction": [0, 1], "spread": 30.0,
         "gravity": [0, 200], "color": colour, "initial_velocity": 20.0, "lifetime": 0.5, "emitting": emitting}
    if position:
        p["position"] = position
    return {"type": "CPUParticles2D", "name": name, "properties": p}


def notifier(name, rect):
    return {"type": "VisibilityNotifier2D", "name": name, "properties": {"rect": rect}}


# ---- the pig boss: a pig in a dark suit (32 x 32). S the suit, E the eyes, X the tie.
def pig_frame(eyes="k", suit="K", skin="t", seated=False, stride=0, zap=False, robot=False, burst=False):
    g = blank(32, 32)
    if burst:
        for x, y in ((5, 5), (26, 6), (15, 2), (3, 20), (28, 22), (10, 28), (22, 27), (16, 16), (12, 10), (20, 12)):
            rect(g, x - 1, y - 1, x + 1, y + 1, "o")
            g[y][x] = "y"
        return rows(g)
    skin = "g" if robot else skin
    ellipse(g, 15.5, 9, 9, 8, skin, outline="k")
    for ex in (9, 22):  # ears
        rect(g, ex - 1, 1, ex + 1, 3, skin)
    for ex in (12, 19):
        g[7][ex] = eyes
    rect(g, 13, 10, 18, 13, "k")  # snout
    rect(g, 14, 11, 17, 12, "p" if not robot else "s")
    g[11][15] = g[11][16] = "k"
    top = 22 if seated else 18
    rect(g, 8, top - 1, 23, 27 if seated else 26, "k")
    rect(g, 9, top, 22, 26 if seated else 25, suit)
    rect(g, 15, top, 16, top + 5, "r")  # the tie
    if seated:
        rect(g, 6, 27, 25, 29, "N")
        rect(g, 6, 30, 7, 31, "N")
        rect(g, 24, 30, 25, 31, "N")
    else:
        legs = [(11, 13), (18, 20)] if stride == 0 else [(9, 11), (20, 22)]
        for x0, x1 in legs:
            rect(g, x0, 26, x1, 30, "k")
            rect(g, x0, 31, x1 + 1, 31, "k")
    if zap:
        for x, y in ((26, 16), (27, 17), (28, 16), (29, 18), (30, 17), (27, 19), (4, 16), (3, 18)):
            g[y][x] = "y"
    if robot:
        for x, y in ((10, 4), (21, 4), (12, 14), (19, 14)):
            g[y][x] = "b"
    return rows(g)


def pig_frames():
    """0 seated, 1 idle, 2-3 walk, 4 angry idle, 5-6 angry walk, 7 taser, 8 trans, 9 trans2, 10 burst."""
    return [pig_frame(seated=True), pig_frame(), pig_frame(stride=1), pig_frame(),
            pig_frame(eyes="r"), pig_frame(eyes="r", stride=1), pig_frame(eyes="r"),
            pig_frame(eyes="r", zap=True), pig_frame(eyes="b", suit="b", zap=True), pig_frame(eyes="b", robot=True),
            pig_frame(burst=True)]


BUBBLE = [[".kkkkkk.", "kwwwwwwk", "kwkwkwwk", "kwwwwwwk", ".kkkwkk.", "....kk..", "........", "........"]]


def pig_anims():
    f = lambda length, cells, extra=(), looping=False: anim(length, [frames_track("Porpatron", length, cells)] +
                                                            list(extra), loop=looping)
    return {
        "assis": f(1.0, [0], looping=True),
        "idle": f(1.0, [1, 1, 3, 1], looping=True),
        "idle_attack": f(0.6, [4, 4, 6], looping=True),
        # The calm walk goes by steps: a pause between two strides.
        "marche": f(1.2, [2, 3, 1, 1], [calls((0.0, "start_marche"), (0.6, "stop_marche"))], looping=True),
        "marche_attack": f(0.4, [5, 6], looping=True),
        "tazer": f(0.8, [7, 4, 7, 4]),
        "trans": f(1.0, [8, 1, 8, 1]),
        "trans2": f(1.0, [9, 8, 9, 9], looping=True),
        "eclate": f(0.8, [9, 10, 10, 10]),
    }


def pig_scene():
    dialog = area("ZoneDialogue", [40, 24])
    dialog["children"].append(sprite("Bulle", "bulle", 1, position=[0, -44], visible=False))
    return {"root": {"type": "Mob/PorcPatron", "name": "PorcPatron", "groups": ["ennemis", "fumee_noire"],
                     "properties": {"collision_layer": 4, "collision_mask": 1, "dialog_start": "Usine7/PorcPatron"},
                     "children": [
                         shape([12, 30]),
                         sprite("Porpatron", "porc_patron", 11, scale=[2, 2]),
                         player("porc_patron"),
                         dialog,
                         area("ZOne_dos", [12, 24], position=[-44, 0]),
                         particles("electricitee", "#f8e04080", emitting=False),
                         sound("electricte_boule", "Mob/porc_boule_elec.wav"),
                         timer("TimerElectroc", 1.5),
                         timer("Timer_eclate", 2.0),
                     ]}}


# ---- the giant pig robot: a body (64 x 40) and its head (32 x 24), which fire tints.
def robopork_body(stride=0, sparks=False, hot=False):
    g = blank(64, 40)
    body = "r" if hot else "g"
    ellipse(g, 32, 16, 28, 14, body, outline="k")
    for x in range(10, 56, 6):
        g[16][x] = "s"
    rect(g, 24, 8, 40, 11, "K")
    legs = [(10, 16), (22, 28), (36, 42), (48, 54)]
    for i, (x0, x1) in enumerate(legs):
        off = (2 if (i + stride) % 2 else 0)
        rect(g, x0 + off, 28, x1 + off, 37, "k")
        rect(g, x0 + off + 1, 28, x1 + off - 1, 36, "s")
        rect(g, x0 + off, 38, x1 + off + 1, 39, "K")
    if sparks:
        for x, y in ((4, 6), (6, 4), (58, 8), (60, 6), (30, 2), (14, 26), (50, 27), (2, 20), (62, 19)):
            g[y][x] = "y"
            if y + 1 < 40:
                g[y + 1][x] = "b"
    return rows(g)


def robopork_head(eyes="K", flame=0, mouth="k"):
    g = blank(40, 24)
    ellipse(g, 14, 12, 13, 11, "g", outline="k")
    rect(g, 3, 0, 7, 4, "k")
    rect(g, 4, 1, 6, 4, "s")
    rect(g, 20, 0, 24, 4, "k")
    rect(g, 21, 1, 23, 4, "s")
    rect(g, 7, 8, 10, 10, eyes)
    rect(g, 17, 8, 20, 10, eyes)
    rect(g, 22, 13, 29, 19, "k")  # snout
    rect(g, 23, 14, 28, 18, "t")
    g[15][24] = g[15][27] = "k"
    rect(g, 8, 17, 19, 18, mouth)
    if flame:
        y0 = 14 if flame == 1 else 18
        for i, x in enumerate(range(30, 40)):
            rect(g, x, y0 - (i % 3), x, y0 + 1 + (i % 2), "o" if i % 2 else "y")
    return rows(g)


def robopork_frames():
    """Body: 0-1 walk, 2 overheating, 3 electrified."""
    return [robopork_body(), robopork_body(stride=1), robopork_body(hot=True), robopork_body(sparks=True)]


def robopork_head_frames():
    """Head: 0 asleep, 1 awake, 2 angry, 3 flame, 4 low flame, 5 struggling."""
    return [robopork_head(), robopork_head(eyes="b"), robopork_head(eyes="r"), robopork_head(eyes="r", flame=1),
            robopork_head(eyes="r", flame=2), robopork_head(eyes="y", mouth="r")]


def robopork_anims():
    def f(length, body, head, extra=(), looping=False):
        return anim(length, [frames_track("Corps", length, body), frames_track("Tete", length, head)] + list(extra),
                    loop=looping)

    steps = calls((0.25, "tremblement"), (0.75, "tremblement"))
    flame = lambda: track("Zone_Flamme/CollisionShape2D", "disabled", [(0, False), (1.15, True)])
    foot = track("Zone_Pied/CollisionShape2D", "disabled", [(0, True), (0.4, False), (0.6, True)])
    return {
        "desactive": f(1.0, [0], [0]),
        "activation_cerveau_1": f(1.0, [0, 3, 0, 0], [0, 1, 0, 0]),
        "activation_cerveau": f(1.5, [3, 0, 3, 0, 0], [1, 0, 1, 1, 1]),
        "marche": f(1.0, [0, 1], [1, 1], [steps]),
        "rotation": f(0.6, [0, 0], [1, 2]),
        "idle": f(1.0, [0, 0], [1, 1]),
        "marche_flamme": f(1.2, [0, 1, 0], [3, 3, 3], [steps, flame()]),
        "marche_flamme_bas": f(1.2, [0, 1, 0], [4, 4, 4], [steps, flame()]),
        "marche_flamme_bas_2": f(1.2, [0, 1, 0], [4, 3, 4], [steps, flame()]),
        "marche_flamme_double": f(1.2, [0, 1, 0, 1], [3, 4, 3, 4], [steps, flame()]),
        "surchauffe": f(0.8, [2, 0, 2, 0], [2, 2, 2, 2]),
        "ronce": f(0.8, [0, 0], [5, 2]),
        "ecrase": f(0.8, [1, 0, 0, 0], [2, 2, 2, 2], [foot, calls((0.5, "tremblement"))]),
        "tir_puce": f(1.0, [0, 0], [2, 5], [calls((0.5, "shoot_puce"))]),
        "debat": f(1.2, [2, 3, 2], [5, 2, 5]),
        "grosse_surchauffe": f(1.2, [2, 2, 2], [5, 5, 5]),
        "electrize": f(1.5, [3, 0, 3, 0, 3], [5, 0, 5, 0, 5]),
        "electrize2": f(1.0, [3, 0], [0, 0], looping=True),
    }


def robopork_scene():
    lumiere = {"type": "Sprite", "name": "Lumiere",
               "properties": {"texture": "sprites/Mob/Boss/robopork_lumiere.png", "hframes": 2, "frame": 0,
                              "position": [0, -60], "scale": [2, 2]},
               "children": [{"type": "AnimationPlayer", "name": "AnimationPlayer",
                             "properties": {"library": "Mob/Boss/robopork_lumiere"}}]}
    zone = lambda name, ext, pos, mask=6, disabled=False: area(name, ext, mask=mask, position=pos, disabled=disabled)
    # The flames are "flamme" on the enemies' layer, so an oil pool they lick catches fire.
    flames = zone("Zone_Flamme", [48, 20], [120, 24], mask=7, disabled=True)
    flames["properties"]["collision_layer"] = 4
    flames["groups"] = ["flamme"]
    return {"root": {"type": "Mob/Robopork", "name": "Robopork", "groups": ["ennemis", "robopork"],
                     "properties": {"collision_layer": 4, "collision_mask": 1},
                     "children": [
                         shape([56, 36], position=[0, 4]),
                         sprite("Corps", "robopork", 4, position=[0, 0], scale=[2, 2]),
                         sprite("Tete", "robopork_tete", 6, position=[52, -20], scale=[2, 2]),
                         lumiere,
                         player("robopork"),
                         timer("TimerChoix", 1.5, one_shot=False),
                         timer("TimerCheckPlayer", 0.5),
                         timer("Timer_tete_rouge", 2.0),
                         sound("Son_Reveil", "Mob/robopork_reveil.wav"),
                         zone("ZoneColle", [320, 60], [0, 0]),
                         zone("Zone_Rotation", [20, 40], [-80, 0]),
                         flames,
                         zone("Zone_Casse_Mur", [12, 36], [66, 0], mask=7),
                         zone("Zone_Pied", [56, 8], [0, 44], disabled=True),
                         zone("Zone_Proche", [90, 50], [0, 0]),
                         zone("Zone_Centre_Pied", [20, 8], [0, 40], mask=7),
                         zone("Zone_Electrik", [14, 16], [70, 20], mask=2),  # the circuit hatch, low in front
                         notifier("Visibilite", [-64, -48, 128, 96]),
                     ]}}


# ---- the running brain: a pink brain on two legs (16 x 16).
def brain_frame(stride=0, jump=False):
    g = blank(16, 16)
    ellipse(g, 7.5, 5.5, 7, 5, "t", outline="p")
    for x, y in ((4, 3), (5, 4), (8, 2), (9, 3), (11, 5), (6, 6), (10, 7)):
        g[y][x] = "p"
    g[4][12] = "k"
    if jump:
        rect(g, 4, 11, 4, 13, "k")
        rect(g, 11, 11, 11, 13, "k")
        rect(g, 3, 13, 4, 13, "k")
        rect(g, 11, 13, 12, 13, "k")
    else:
        a, b = (5, 10) if stride == 0 else (3, 12)
        rect(g, a, 11, a, 15, "k")
        rect(g, b, 11, b, 15, "k")
        g[15][a + 1] = g[15][b + 1] = "k"
    return rows(g)


def brain_scene():
    sheet = lambda frames, speed, looping: {"speed": speed, "loop": looping, "sheet": {
        "texture": "sprites/Mob/Boss/cerveau.png", "hframes": 3, "vframes": 1, "frames": frames}}
    ray = lambda name, x: {"type": "RayCast2D", "name": name,
                           "properties": {"position": [x, 0], "cast_to": [0, 12], "collision_mask": 1}}
    return {"root": {"type": "Mob/Cerveau", "name": "Cerveau", "groups": ["cerveau"],
                     "properties": {"collision_layer": 4, "collision_mask": 1},
                     "children": [
                         shape([6, 7]),
                         {"type": "AnimatedSprite", "name": "Sprite",
                          "properties": {"frames": {"default": sheet([0, 1], 4, True), "saute": sheet([2], 4, False)},
                                         "animation": "default", "playing": True}},
                         ray("RaySol1", -4), ray("RaySol2", 4),
                         particles("Goutte", "#f4f1e8c0", position=[0, 6]),
                         sound("Son1", "Mob/cerveau_saut.wav"),
                         sound("Son2", "Mob/cerveau_tache.wav"),
                         sound("Son3", "Mob/cerveau_course1.wav"),
                         sound("Son4", "Mob/cerveau_course2.wav"),
                         timer("Timerbloque", 0.6),
                         timer("TimerBufferSaut", 4.0),  # longer than the four climbing jumps
                         timer("TimerDegouline", 1.5),
                         area("ZOneRetourne", [12, 16], position=[40, 0]),
                         area("ZOneSpeed", [24, 16], position=[-40, 0]),
                         area("Zone_Tache", [8, 8], mask=5),
                     ]}}


# A pump tile of the factory-6 arena (16 x 16): a piston up, then down.
PUMP = [
    ["kkkkkkkkkkkkkkkk", "ksssssssssssssk.", "ks....gg.....sk.", "ks....gg.....sk.", "ks....gg.....sk.",
     "ks..kkkkkkk..sk.", "ks..kbbbbbk..sk.", "ks..kkkkkkk..sk.", "ks...........sk.", "ks...........sk.",
     "ks...........sk.", "ks...........sk.", "ksssssssssssssk.", "kNNNNNNNNNNNNNk.", "kNNNNNNNNNNNNNk.",
     "kkkkkkkkkkkkkkk."],
    ["kkkkkkkkkkkkkkkk", "ksssssssssssssk.", "ks....gg.....sk.", "ks....gg.....sk.", "ks....gg.....sk.",
     "ks....gg.....sk.", "ks....gg.....sk.", "ks....gg.....sk.", "ks..kkkkkkk..sk.", "ks..kbbbbbk..sk.",
     "ks..kkkkkkk..sk.", "ks...........sk.", "ksssssssssssssk.", "kNNNNNNNNNNNNNk.", "kNNNNNNNNNNNNNk.",
     "kkkkkkkkkkkkkkk."],
]

LIGHT = [["..kkkk..", ".kKKKKk.", "kKKKKKKk", ".kkkkkk."], ["..kkkk..", ".krrrrk.", "krryyrrk", ".kkkkkk."]]


def main():
    write_grid("tourelle", turret_frames())
    write_grid("onde_wifi", WAVE)
    write_json("anims/Mob/Boss/tourelle.json", TURRET_ANIMS)
    write_json("anims/Mob/Boss/onde_wifi.json",
               {"vole": anim(0.3, [frames_track("Onde", 0.3, [0, 1])], loop=True)})
    write_json("scenes/Mob/Lapiwifi_mini_boss.json", turret_scene())
    write_json("scenes/Mob/Lapiwifi_Boss/Onde_wifi.json", wave_scene())
    write_grid("lapiwifi_boss", boss_frames())
    write_grid("ventre", belly_frames())
    write_grid("tuyau", SEGMENT)
    write_json("anims/Mob/Boss/lapiwifi_boss.json", boss_anims())
    write_json("anims/Mob/Boss/tuyau.json", pipe_anims())
    write_json("scenes/Mob/Lapiwifi_Boss.json", boss_scene())
    write_json("scenes/Mob/Lapiwifi_Boss/Tuyau.json", pipe_scene())
    write_grid("porc_patron", pig_frames())
    write_grid("bulle", BUBBLE)
    write_json("anims/Mob/Boss/porc_patron.json", pig_anims())
    write_json("scenes/Mob/PorcPatron.json", pig_scene())
    write_grid("robopork", robopork_frames())
    write_grid("robopork_tete", robopork_head_frames())
    write_grid("robopork_lumiere", LIGHT)
    write_json("anims/Mob/Boss/robopork.json", robopork_anims())
    write_json("anims/Mob/Boss/robopork_lumiere.json",
               {"light": anim(0.4, [frames_track(".", 0.4, [1, 0])], loop=True)})
    write_json("scenes/Mob/Robopork.json", robopork_scene())
    write_grid("cerveau", [brain_frame(), brain_frame(stride=1), brain_frame(jump=True)])
    write_json("scenes/Mob/Cerveau.json", brain_scene())
    write_grid("pompe", PUMP)


if __name__ == "__main__":
    main()
