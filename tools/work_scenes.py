#!/usr/bin/env python3
"""Writes the work minigame's scenes (content/scenes/World/Travail/*, the work level
World/Usine_Travail_1), the work-force office and its set pieces (World/decors/usine/...), the
light effects (Objects/Lumieres/...), the office test level World/Test/Office, and their top-down
pixel grids (content/sprites/src/, drawn by tools/pixelart.py).

    tools/work_scenes.py && tools/pixelart.py      (--check: fail if a scene is out of date)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mechanism_scenes as M  # noqa: E402
import scenegen  # noqa: E402
from scenegen import blank, rows  # noqa: E402
from scenegen import painted as simple  # noqa: E402
from hero_scene import node  # noqa: E402

ROOT = M.ROOT
# Collision bits of the work level: 1 walls, 2 the hero, 4 carriers, 8 the fixed workers,
# 16 live chips, 32 cartons and components, 64 the crate, 128 the truck, 256 the pill machine's area.
WALL, HERO, CARRIER, WORKER, CHIP, PRODUCT, CRATE, TRUCK, SHOP = 1, 2, 4, 8, 16, 32, 64, 128, 256
T = "World/Travail/"


# ---- pixel grids --------------------------------------------------------------------------------
def fill(g, x0, y0, x1, y1, c):
    for y in range(max(0, y0), min(len(g), y1 + 1)):
        for x in range(max(0, x0), min(len(g[0]), x1 + 1)):
            g[y][x] = c


def box(g, x0, y0, x1, y1, inside, edge="k"):
    fill(g, x0, y0, x1, y1, edge)
    fill(g, x0 + 1, y0 + 1, x1 - 1, y1 - 1, inside)


def write_grid(name, frames):
    scenegen.write_grid(name.replace("/", "_"), name + ".png", frames, only_changed=True)


# A top-down worker, 16 x 16: helmet, shoulders, arms and feet in a two-step walk; `way` is
# "side", "face" or "dos"; `load` what he carries in front ("", "carton", "ouvert", "puce", "c1", "c2").
def worker(way, step, load, shirt="b", helmet="y"):
    g = blank(16, 16)
    fill(g, 4, 5, 11, 11, shirt)               # shoulders
    fill(g, 5, 3, 10, 8, "t" if way != "dos" else "N")  # head (hair from behind)
    fill(g, 5, 2, 10, 4, helmet)                # helmet
    if way == "face":
        g[6][6] = g[6][9] = "k"
    if way == "side":
        g[6][10] = "k"
    foot = [(5, 12), (9, 12)] if step == 0 else [(6, 13), (8, 12)]
    for x, y in foot:
        fill(g, x, y, x + 1, y + 1, "k")
    if load:
        y0 = 9 if way != "dos" else 4
        if way == "dos":
            fill(g, 5, 0, 10, 2, "n")  # the load seen over his head
        elif load in ("carton", "ouvert", "puce"):
            box(g, 3, y0, 12, y0 + 5, "n" if load != "ouvert" else "N")
            if load == "puce":
                fill(g, 6, y0 + 1, 9, y0 + 3, "G")
                g[y0 + 2][7] = "y"
        else:
            box(g, 5, y0, 10, y0 + 4, "G" if load == "c1" else "p")
            g[y0 + 2][7] = "y"
    return rows(g)


WAYS = ["side", "face", "dos"]
LOADS = ["", "carton", "ouvert", "puce", "c1", "c2"]
LOAD_NAMES = {"": "", "carton": "_carton", "ouvert": "_carton_ouvert", "puce": "_carton_puce",
              "c1": "_composant1", "c2": "_composant2"}
WAY_NAMES = {"side": "marche", "face": "marche_face", "dos": "marche_dos"}


def carrier_sheet(shirt):
    frames = []
    for way in WAYS:
        for load in LOADS:
            for step in (0, 1):
                frames.append(worker(way, step, load, shirt))
    return frames


def carrier_anims(texture):
    out = {}
    for wi, way in enumerate(WAYS):
        for li, load in enumerate(LOADS):
            name = WAY_NAMES[way] + LOAD_NAMES[load]
            if way == "dos" and load in ("carton", "ouvert", "puce"):
                name = "marche_dos_carton"
            base = (wi * len(LOADS) + li) * 2
            out.setdefault(name, ([base, base + 1], True))
    return out


def hero_frames():
    """The pixel worker, 16 x 16: the idles, walks, grunt, coin, pill and empty pockets."""
    f = {}
    f["patiente"] = [worker("face", 0, "", "o"), worker("face", 0, "", "o")]
    f["patiente_2"] = [worker("face", 0, "", "o"), worker("face", 1, "", "o")]
    f["patiente_3"] = [worker("side", 0, "", "o"), worker("face", 0, "", "o")]
    f["monte"] = [worker("dos", 0, "", "o"), worker("dos", 1, "", "o")]
    f["descend"] = [worker("face", 0, "", "o"), worker("face", 1, "", "o")]
    f["marche"] = [worker("side", 0, "", "o"), worker("side", 1, "", "o")]
    grunt = [list(r) for r in worker("face", 0, "", "o")]
    fill(grunt, 6, 7, 9, 8, "r")  # the open mouth
    fill(grunt, 12, 1, 14, 2, "w")
    f["grogne_face"] = [worker("face", 0, "", "o"), rows(grunt)]
    coin = [list(r) for r in worker("face", 0, "", "o")]
    fill(coin, 12, 6, 14, 8, "y")
    f["piece"] = [worker("face", 0, "", "o"), rows(coin)]
    pill = [list(r) for r in worker("face", 0, "", "o")]
    fill(pill, 12, 6, 14, 7, "r")
    f["cachet"] = [rows(coin), rows(pill)]
    broke = [list(r) for r in worker("face", 0, "", "o")]
    fill(broke, 2, 8, 3, 10, "w")
    fill(broke, 12, 8, 13, 10, "w")  # pockets turned out
    f["fauche"] = [rows(broke), worker("face", 0, "", "o")]
    return f


def helmet_layer(frames):
    """The second sprite layer: the helmet's light, on the same cells."""
    out = []
    for fr in frames:
        g = blank(16, 16)
        for y, r in enumerate(fr):
            for x, c in enumerate(r):
                if c == "y" and y <= 4:
                    g[y][x] = "w" if (x + y) % 3 == 0 else "."
        out.append(rows(g))
    return out


def write_art():
    write_grid(T + "ouvrier", carrier_sheet("b"))
    write_grid(T + "ouvrier_random", carrier_sheet("p"))
    hf = hero_frames()
    cells = [fr for name in HERO_ANIMS for fr in hf[name]]
    write_grid(T + "mirdolan_pixel", cells)
    write_grid(T + "mirdolan_pixel_casque", helmet_layer(cells))
    write_grid(T + "ouvrier_travail", [worker("face", i % 2, "carton" if 2 <= i < 4 else "c1" if i >= 4 else "", "g")
                                       for i in range(6)])
    write_grid(T + "soudeur", simple(16, 16, lambda g, i: (
        fill(g, 4, 5, 11, 11, "g"), fill(g, 5, 2, 10, 8, "K"), fill(g, 6, 4, 9, 5, "B"),
        fill(g, 12, 8, 14, 9, "y" if i >= 2 else "g"), i == 3 and fill(g, 13, 6, 15, 11, "w")), 4))
    write_grid(T + "trappe", simple(20, 14, lambda g, i: (
        box(g, 0, 0, 19, 13, "g"), fill(g, 3, 3 + i * 2, 16, 10, "k" if i else "K"), fill(g, 2, 1, 3, 1, "y")), 3))
    write_grid(T + "caisse", simple(14, 14, lambda g, i: (box(g, 0, 0, 13, 13, "n", "N"),
                                                          [g[k].__setitem__(k, "N") for k in range(1, 13)])))
    write_grid(T + "carton", simple(10, 8, lambda g, i: (box(g, 0, 0, 9, 7, "n", "N"), fill(g, 4, 1, 5, 6, "N"))))
    write_grid(T + "carton_ouvert", simple(10, 8, lambda g, i: (box(g, 0, 0, 9, 7, "N", "n"),
                                                                fill(g, 2, 2, 7, 5, "k"))))
    write_grid(T + "carton_ouvert_vide", simple(10, 8, lambda g, i: fill(g, 2, 2, 7, 5, "K")))
    write_grid(T + "composant1", simple(6, 6, lambda g, i: (box(g, 0, 0, 5, 5, "G", "d"), fill(g, 2, 2, 3, 3, "y"))))
    write_grid(T + "composant2", simple(6, 6, lambda g, i: (box(g, 0, 0, 5, 5, "p", "k"), fill(g, 2, 2, 3, 3, "B"))))
    write_grid(T + "puce", simple(8, 8, lambda g, i: (box(g, 1, 1, 6, 6, "G", "d"), fill(g, 3, 3, 4, 4, "y"),
                                                      [g[y].__setitem__(0 if (y + i) % 2 else 7, "s") for y in (2, 4, 6)]), 2))
    write_grid(T + "camion", simple(40, 24, lambda g, i: (
        box(g, 0, 2, 27, 21, "w"), box(g, 28, 6, 39, 21, "r"), fill(g, 31, 8, 37, 12, "B"),
        fill(g, 4, 20, 9, 23, "k"), fill(g, 30, 20, 35, 23, "k"), i and fill(g, 38, 14, 39, 16, "y")), 2))
    write_grid(T + "machine", simple(16, 22, lambda g, i: (
        box(g, 0, 0, 15, 21, "s"), fill(g, 3, 3, 12, 9, "B" if i == 0 else "y"), fill(g, 5, 14, 10, 18, "k"),
        fill(g, 6, 12, 9, 12, "r")), 2))
    write_grid(T + "cachet", simple(6, 4, lambda g, i: (fill(g, 0, 0, 2, 3, "r"), fill(g, 3, 0, 5, 3, "w"))))
    write_grid(T + "porte", simple(24, 16, lambda g, i: (
        box(g, 0, 0, 23, 15, "K"), fill(g, 3 - i * 2, 2, 11 - i * 6, 15, "g"), fill(g, 12 + i * 6, 2, 20 + i * 2, 15, "g"),
        fill(g, 10, 0, 13, 1, "G")), 2))
    write_grid(T + "sol", simple(16, 16, lambda g, i: (fill(g, 0, 0, 15, 15, "s"), fill(g, 0, 0, 15, 0, "g"),
                                                       fill(g, 0, 0, 0, 15, "g"))))
    write_grid(T + "mur", simple(16, 16, lambda g, i: (fill(g, 0, 0, 15, 15, "K"), fill(g, 0, 7, 15, 8, "k"))))
    office_art()


D = "World/decors/usine/"


def office_art():
    write_grid(D + "ForceTravail/force_travail", simple(120, 80, lambda g, i: (
        box(g, 0, 10, 119, 79, "s"), fill(g, 0, 0, 119, 10, "b"), box(g, 45, 40, 74, 79, "K" if i == 0 else "k"),
        fill(g, 10, 30, 35, 50, "B"), fill(g, 84, 30, 109, 50, "B")), 2))
    write_grid(D + "ForceTravail/logo", simple(16, 16, lambda g, i: (
        box(g, 0, 0, 15, 15, "w", "b"), fill(g, 3 + i, 3, 12 - i, 12, ["r", "y", "G", "p"][i])), 4))
    write_grid(D + "ForceTravail/secretaire", simple(24, 32, lambda g, i: (
        fill(g, 0, 20, 23, 31, "n"), fill(g, 7, 4, 16, 13, "t"), fill(g, 6, 1, 17, 5, "N"),
        fill(g, 6, 14, 17, 20, "r"), g[8].__setitem__(10, "k"), g[8].__setitem__(14, "k"),
        fill(g, 16 + i, 17, 20 + i, 19, "t"), fill(g, 2, 16, 8, 20, "K")), 4))
    write_grid(D + "ForceTravail/secretaire_clavier", simple(24, 32, lambda g, i: (
        fill(g, 2, 18, 8, 19, "w" if i % 2 else "s")), 4))
    write_grid(D + "ForceTravail/ascenseur", simple(40, 56, lambda g, i: (
        box(g, 0, 0, 39, 55, "g"), fill(g, 3, 6, 19 - i * 8, 55, "s"), fill(g, 20 + i * 8, 6, 36, 55, "s"),
        fill(g, 16, 1, 23, 4, "y" if i else "r")), 2))
    write_grid(D + "Animation/mirdalf", simple(20, 28, lambda g, i: (
        fill(g, 4, 0, 15, 11, "n"), fill(g, 2, 2, 4, 6, "n"), fill(g, 15, 2, 17, 6, "n"), fill(g, 6, 4, 13, 9, "t"),
        g[6].__setitem__(8, "k"), g[6].__setitem__(11, "k"), fill(g, 5, 12, 14, 24, "G"),
        fill(g, 14 + (i % 2) * 2, 8 - (i % 2) * 4, 16 + (i % 2) * 2, 14 - (i % 2) * 4, "t"), fill(g, 6, 25, 13, 27, "k")), 4))
    write_grid(D + "Animation/bricoltou_voiture", simple(48, 20, lambda g, i: (
        box(g, 0, 6, 47, 16, "y"), box(g, 10, 0, 34, 7, "B"))))
    write_grid(D + "Animation/roue", simple(10, 10, lambda g, i: (box(g, 0, 0, 9, 9, "K"), fill(g, 4, 1, 5, 8, "g"))))
    write_grid(D + "Animation/hurobodame_panique", simple(16, 28, lambda g, i: (
        fill(g, 4, 0, 11, 8, "s"), fill(g, 5, 3, 10, 6, "B"), fill(g, 3, 9, 12, 20, "p"),
        fill(g, 0 if i else 1, 2 if i else 10, 2 if i else 3, 12, "s"), fill(g, 13 if i else 12, 2 if i else 10, 15 if i else 14, 12, "s"),
        fill(g, 4, 21, 6 + i, 27, "k"), fill(g, 9 - i, 21, 11, 27, "k")), 2))
    write_grid(D + "Animation/grovid", simple(20, 20, lambda g, i: (
        fill(g, 4, 4, 15, 15, "G"), [g[y].__setitem__(x, "d") for x, y in ((2, 9), (17, 9), (9, 2), (9, 17), (4, 4), (15, 15))],
        fill(g, 6 + i * 3, 8, 7 + i * 3, 9, "k"), fill(g, 11 + i * 3 - 3, 8, 12 + i * 3 - 3, 9, "k")), 2))
    write_grid(D + "Animation/cuve_acide", simple(60, 16, lambda g, i: (box(g, 0, 0, 59, 15, "G", "K"),)))
    write_grid(D + "Animation/roboman_usine", simple(20, 28, lambda g, i: (
        fill(g, 4, 0, 15, 10, "g"), fill(g, 6, 4, 13, 6, "r" if i % 2 else "k"), fill(g, 3, 11, 16, 22, "g"),
        fill(g, 16, 12 + (i % 3) * 2, 19, 14 + (i % 3) * 2, "s"), fill(g, 5, 23, 8, 27, "K"), fill(g, 11, 23, 14, 27, "K"),
        i >= 4 and fill(g, 8, 14, 11, 17, "y")), 6))
    write_grid(D + "affiches/affiche_masque", simple(24, 32, lambda g, i: (
        box(g, 0, 0, 23, 31, "w", "K"), fill(g, 6, 6, 17, 17, "t"), fill(g, 5, 12, 18, 17, "B" if i else "b"),
        fill(g, 4, 22, 19, 23, "r"), fill(g, 6, 26, 17, 27, "k")), 2))
    write_grid(D + "fenetre/fenetre", simple(24, 24, lambda g, i: (
        box(g, 0, 0, 23, 23, "B", "w"), fill(g, 11, 1, 12, 22, "w"), fill(g, 1, 11, 22, 12, "w"),
        fill(g, 3 + i * 3, 14, 8 + i * 3, 22, "t"), fill(g, 3 + i * 3, 13, 8 + i * 3, 14, "N")), 3))
    write_grid(D + "appartement/appartement", simple(32, 32, lambda g, i: (
        box(g, 0, 0, 31, 31, "s", "K"), box(g, 8, 10, 23, 31, "n", "N"),
        fill(g, 11, 2 - min(i, 1), 20, 9, "t" if i else "s"), i and g[5].__setitem__(14, "k"),
        i and g[5].__setitem__(17, "k"), i == 2 and fill(g, 14, 7, 17, 8, "r")), 3))
    write_grid(D + "appartement/appartement2", simple(32, 32, lambda g, i: (fill(g, 9, 12, 22, 30, "k"),)))
    write_grid("Objects/Lumieres/lampe", simple(8, 8, lambda g, i: (fill(g, 1, 0, 6, 4, "K"), fill(g, 2, 5, 5, 7, "y"))))
    write_grid("Objects/Lumieres/spot", simple(10, 8, lambda g, i: (box(g, 0, 0, 9, 5, "g"), fill(g, 2, 6, 7, 7, "y"))))
    write_grid("Objects/Lumieres/ventilateur", simple(16, 16, lambda g, i: (
        box(g, 0, 0, 15, 15, "k", "g"), fill(g, 7, 2, 8, 13, "K") if i % 2 == 0 else fill(g, 2, 7, 13, 8, "K")), 2))


HERO_ANIMS = ["patiente", "patiente_2", "patiente_3", "monte", "descend", "marche", "grogne_face", "piece", "cachet",
              "fauche"]
HERO_LOOPS = {"patiente", "patiente_2", "patiente_3", "monte", "descend", "marche"}


# ---- scenes of the work level -------------------------------------------------------------------
def frames_track(path, frames, dt):
    return M.key_track(path, "frame", [(round(i * dt, 4), f) for i, f in enumerate(frames)])


def area(name, ext, layer=0, mask=0, pos=(0, 0), groups=None, shape="rect"):
    s = M.rect(ext, pos) if shape == "rect" else M.circle(ext, pos)
    return node("Area2D", name, {"collision_layer": layer, "collision_mask": mask}, [s], groups)


def carrier_scene(script, texture):
    frames = carrier_anims(texture)
    kids = [
        M.rect((5, 5), (0, 2)),
        M.animated("AnimatedSprite", T + texture + ".png", len(WAYS) * len(LOADS) * 2, frames, "marche", speed=6),
        area("Detecteur", (8, 8), 0, PRODUCT | CARRIER | WORKER | TRUCK, (0, 2)),
        M.timer("TimerEchange", 0.5), M.timer("Timer_Depose", 2.0), M.timer("TimerQuart", 0.5),
        M.timer("TimerPas", 0.4, one_shot=False),
        M.sound("SonPas", "World/Travail/pas_ouvrier.wav", -12), M.sound("SonCarton", "World/Travail/carton.wav"),
        M.sound("SonCartonPuce", "World/Travail/carton_puce.wav"),
    ]
    M.scene(T + script, node(T + script, script, {"collision_layer": CARRIER,
                                                  "collision_mask": WALL | HERO | CARRIER | WORKER | CRATE | TRUCK},
                             kids))


def travail_scenes():
    carrier_scene("Ouvrier_Pixel", "ouvrier")
    carrier_scene("Ouvrier_Pixel_Random", "ouvrier_random")
    # the hatch: "charge" then "crache", which makes the carton half way
    hatch_anims = {
        "idle": M.anim(0.5, [M.key_track("Sprite", "frame", [(0, 0)])]),
        "RESET": M.anim(0.1, [M.key_track("Sprite", "frame", [(0, 0)])]),
        "charge": M.anim(0.6, [frames_track("Sprite", [0, 1, 0, 1], 0.15)]),
        "crache": M.anim(0.6, [frames_track("Sprite", [2, 2, 1], 0.2), M.method_track(".", [(0.3, "_create_carton", [])])]),
    }
    M.scene(T + "Trappe_Carton_pixel", node(T + "Trappe_Carton_pixel", "Trappe_Carton_pixel", None, [
        M.sprite("Sprite", T + "trappe.png", hframes=3), area("Detecteur", (9, 6), 0, HERO | CRATE, (0, 14)),
        M.player("AnimationPlayer", hatch_anims), M.sound("Son", "Objects/Cracheurs/crache.wav"),
    ]))
    M.scene(T + "Caisse_pixel", node(T + "Caisse_pixel", "Caisse_pixel", {
        "collision_layer": CRATE, "collision_mask": WALL | HERO | CARRIER | WORKER | CRATE | TRUCK, "gravity_scale": 0.0},
        [M.rect((7, 7)), M.sprite("Sprite", T + "caisse.png"), area("Detecteur", (10, 10), 0, HERO),
         M.sound("Son", "World/Travail/pas.wav", -6), M.timer("TimerSon", 0.3)], ["caisse"]))
    M.scene(T + "carton_pixel", node(T + "carton_pixel", "carton_pixel", {"collision_layer": PRODUCT, "collision_mask": 0},
                                     [M.rect((5, 4)), M.sprite("Sprite", T + "carton.png")], ["carton_ferme"]))
    M.scene(T + "carton_pixel_ouvert", node(T + "carton_pixel_ouvert", "carton_pixel_ouvert",
                                            {"collision_layer": PRODUCT, "collision_mask": CHIP | CARRIER},
                                            [M.rect((5, 4)), M.sprite("Sprite", T + "carton_ouvert.png"),
                                             M.sprite("Vide", T + "carton_ouvert_vide.png")]))
    for script, tex, group in (("Puce_composant_pixel", "composant1", "puce_c1"),
                               ("Puce_composant_pixel2", "composant2", "puce_c2")):
        M.scene(T + script, node(T + script, script, {"collision_layer": PRODUCT, "collision_mask": 0},
                                 [M.rect((3, 3)), M.sprite("Sprite", T + tex + ".png")], [group]))
    M.scene(T + "Puce_pixel", node(T + "Puce_pixel", "Puce_pixel", {"collision_layer": CHIP, "collision_mask": WALL | CRATE | WORKER},
                                   [M.rect((3, 3)),
                                    M.animated("AnimatedSprite", T + "puce.png", 2, {"marche": ([0, 1], True)}, "marche", speed=8),
                                    area("Antenne", 40, 0, HERO, shape="circle")], ["puce"]))
    unpack = {
        "idle": M.anim(0.8, [frames_track("Sprite", [0, 1], 0.4)], loop=True),
        "ouvre_carton": M.anim(0.8, [frames_track("Sprite", [2, 3, 2, 3], 0.2), M.method_track("Son", [(0, "play", [])])]),
        "jete_puce": M.anim(0.6, [frames_track("Sprite", [4, 5, 0], 0.2), M.method_track("Son", [(0.2, "play", [])])]),
    }
    M.scene(T + "Ouvrier_PIxel_Travail", node(T + "Ouvrier_PIxel_Travail", "Ouvrier_PIxel_Travail",
                                              {"collision_layer": WORKER, "collision_mask": 0},
                                              [M.rect((6, 6), (0, 2)), M.sprite("Sprite", T + "ouvrier_travail.png", hframes=6),
                                               area("Detecteur", (10, 10), 0, PRODUCT | CARRIER, (0, 2)),
                                               M.player("AnimationPlayer", unpack),
                                               M.sound("Son", "Objects/Vide_Grenier/carton.wav")], ["ennemis"]))
    weld = {
        "idle": M.anim(0.8, [frames_track("Sprite", [0, 1], 0.4)]),
        "attrape_c1": M.anim(0.3, [frames_track("Sprite", [1, 0], 0.15), M.method_track("Son2", [(0, "play", [])])]),
        "attrape_c2": M.anim(0.3, [frames_track("Sprite", [1, 0], 0.15), M.method_track("Son2", [(0, "play", [])])]),
        "soude": M.anim(1.0, [frames_track("Sprite", [2, 3, 2, 3, 2], 0.2), M.method_track("Son", [(0, "play", [])])]),
        "jete_puce": M.anim(0.4, [frames_track("Sprite", [1, 0], 0.2), M.method_track("Son3", [(0, "play", [])])]),
    }
    M.scene(T + "Ouvrier_Soudeur_Pixel", node(T + "Ouvrier_Soudeur_Pixel", "Ouvrier_Soudeur_Pixel",
                                              {"collision_layer": WORKER, "collision_mask": 0},
                                              [M.rect((6, 6), (0, 2)), M.sprite("Sprite", T + "soudeur.png", hframes=4),
                                               area("Detecteur", (7, 3), 0, HERO, (0, -8)),
                                               area("Detecteur2", (10, 10), 0, PRODUCT | CARRIER, (0, 2)),
                                               M.player("AnimationPlayer", weld),
                                               M.sound("Son", "Mob/soude.wav"), M.sound("Son2", "Objects/Vide_Grenier/composant.wav"),
                                               M.sound("Son3", "World/Travail/carton_puce.wav")], ["ennemis"]))
    hero_anims = {}
    at = 0
    for name in HERO_ANIMS:
        hero_anims[name] = ([at, at + 1], name in HERO_LOOPS)
        at += 2
    M.scene(T + "Player_Pixel", node(T + "Player_Pixel", "Player_Pixel", {"collision_layer": HERO,
                                     "collision_mask": WALL | CARRIER | WORKER | CRATE | TRUCK}, [
        M.rect((4, 4), (0, 3)),
        M.animated("Sprite", T + "mirdolan_pixel.png", at, hero_anims, "patiente_2", speed=5),
        M.animated("Sprite2", T + "mirdolan_pixel_casque.png", at, hero_anims, "patiente_2", speed=5),
        area("ZOne_Grogne", 16, 0, CARRIER, shape="circle"), area("ZOne_Tune", (10, 10), 0, SHOP),
        node("Camera2D", "Camera2D", {"current": True, "zoom": [0.25, 0.25]}),
        node("Node2D", "ecran", {"position": [0, -14], "visible": False, "z_index": 400}, [
            node("Label2D", "Label", {"text": "x0", "font_size": 1, "font_color": "#f5d04a", "position": [-1, -1]})]),
        M.timer("TimerPas", 0.25), M.timer("TimerIdle", 2.0), M.timer("Timer_speed", 6.0),
        M.sound("SonPas", "World/Travail/pas.wav", -8), M.sound("SonGeste", "World/Travail/grogne.wav"),
    ], ["player"]))
    M.scene(T + "Camion", node(T + "Camion", "Camion", {"collision_layer": TRUCK, "collision_mask": 0}, [
        M.rect((20, 12)), M.sprite("Sprite", T + "camion.png", hframes=2),
        node("Label2D", "Label", {"text": "x0", "font_size": 8, "font_color": "#1b1a2e", "position": [-16, -10]}),
        M.sound("Son", "World/Travail/camion.wav"),
        M.player("AnimationPlayer", {"idle": M.anim(0.5, [M.key_track("Sprite", "frame", [(0, 0)])]),
                                     "clignote": M.anim(0.4, [frames_track("Sprite", [1, 0], 0.1)], loop=True)}),
    ]))
    M.scene(T + "Machine_a_cachet", node(T + "Machine_a_cachet", "Machine_a_cachet", None, [
        M.sprite("Sprite", T + "machine.png", hframes=2),
        node("StaticBody2D", "Corps", {"collision_layer": WALL, "collision_mask": 0}, [M.rect((8, 6), (0, 2))]),
        area("Zone", (12, 16), SHOP, 0, groups=["machine_a_cachet"]),
        M.sound("Son", "World/Travail/machine.wav"),
        M.player("AnimationPlayer", {"veille": M.anim(0.5, [M.key_track("Sprite", "frame", [(0, 0)])]),
                                     "achat": M.anim(0.8, [frames_track("Sprite", [1, 0, 1, 0], 0.2),
                                                           M.method_track("Son", [(0, "play", [])]),
                                                           M.method_track(".", [(0.5, "prend_ton_cachet", [])])])}),
    ], ["machine_cachet"]))
    M.scene(T + "cachet_pixel", node(T + "cachet_pixel", "cachet_pixel", {"collision_layer": 0, "collision_mask": HERO | CARRIER}, [
        M.rect((3, 2)), M.sprite("Sprite", T + "cachet.png"), M.timer("Timer", 0.5),
        M.sound("Son", "World/Travail/cachet.wav")]))
    M.scene(T + "Porte_pixel", node(T + "Porte_pixel", "Porte_pixel", None, [
        M.sprite("Sprite", T + "porte.png", hframes=2), area("Porte", (20, 16), 0, HERO, (0, 8)),
        area("zone_transporte", (6, 3), 0, HERO, (0, 4)), M.sound("Son", "World/Travail/porte.wav"),
        M.player("AnimationPlayer", {"ouvre": M.anim(0.3, [M.key_track("Sprite", "frame", [(0, 1)]), M.method_track("Son", [(0, "play", [])])]),
                                     "ferme": M.anim(0.3, [M.key_track("Sprite", "frame", [(0, 0)])])}),
    ]))


def poly(w, h):
    return [[-w, -h], [w, -h], [w, h], [-w, h]]


def wall(name, x, y, w, h):
    return node("StaticBody2D", name, {"position": [x, y], "collision_layer": WALL, "collision_mask": 0}, [
        node("Polygon2D", "Dessin", {"color": "#3a3858", "polygon": poly(w, h)}), M.rect((w, h))], ["mur"])


def inst(scene, name, x, y, props=None, groups=None):
    p = {"position": [x, y]}
    p.update(props or {})
    return M.inst(scene, name, p, None, groups)


def pixel_ui(extra=None):
    return node("CanvasLayer", "UI", {"layer": 10}, [
        M.inst("UI/Transition/Transition", "Transition", {"start_closed": True, "pause_mode": 2}),
        M.inst("UI/MenuPause/MenuPause", "MenuPause"),
        M.inst("UI/Manette/Manette_direction_pixel", "Manette_direction"),
        M.inst("UI/Manette/Manette_action_Pixel", "Manette_action"),
        M.inst("UI/CoinCounter/CoinCounter", "CoinCounter", {"visible": False}),
        M.inst("UI/DialogBox/DialogBox", "Label"),
    ] + (extra or []))


# The work level: one walled hall, 320 x 200. The loop carriers of the top lane cross the hatch's
# spout (top left) and the unpackers (top right); the welder stands on the right lane, the two drop
# zones on the bottom lane, and random carriers roam the right half. Bottom left, the delivery bay
# (walled, open in the middle of its top side) holds the truck and a quicker loop carrier that
# takes loaded cartons to it: two open cartons lie in its lanes below the opening, and two chips
# wait above it for the hero to lure them in. The pill machine stands by the bay, the exit door in
# the bottom wall.
def work_level():
    W, H = 320, 200
    kids = [
        node("CanvasLayer", "Fond", {"layer": -1}, [node("Polygon2D", "Sol", {
            "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]], "color": "#c9c3b4"})]),
        node("Polygon2D", "Dalles", {"polygon": [[0, 0], [W, 0], [W, H], [0, H]], "color": "#d8d2c2", "z_index": -10}),
        wall("MurHaut", W / 2, -6, W / 2 + 12, 6), wall("MurBas", W / 2, H + 6, W / 2 + 12, 6),
        wall("MurGauche", -6, H / 2, 6, H / 2 + 12), wall("MurDroit", W + 6, H / 2, 6, H / 2 + 12),
        wall("Ilot", 200, 80, 50, 30),
        # the delivery bay: x 0 .. 120, y 140 .. 200, its top open from x 55 to 80
        wall("Baie_Haut_Gauche", 27.5, 137, 27.5, 3), wall("Baie_Haut_Droit", 103, 137, 23, 3),
        wall("Baie_Droite", 123, 170, 3, 33),
        area("Zone_Carton_vide", (18, 10), 0, CARRIER | PRODUCT, (W - 50, H - 10)),
        node("Polygon2D", "Marque_Carton_vide", {"position": [W - 50, H - 10], "polygon": poly(18, 10), "color": "#e8b89433", "z_index": -5}),
        area("Zone_Stock_composant", (18, 10), 0, CARRIER, (200, H - 10)),
        node("Polygon2D", "Marque_Stock", {"position": [200, H - 10], "polygon": poly(18, 10), "color": "#9fd0f033", "z_index": -5}),
        inst(T + "Trappe_Carton_pixel", "Trappe_Carton_pixel", 60, -10),
        inst(T + "Caisse_pixel", "Caisse_pixel", 110, 40),
        inst(T + "Ouvrier_PIxel_Travail", "Ouvrier_PIxel_Travail", W - 16, 30),
        inst(T + "Ouvrier_PIxel_Travail", "Ouvrier_PIxel_Travail2", W - 16, 70, {"choixcomposant": 1}),
        inst(T + "Ouvrier_Soudeur_Pixel", "Ouvrier_Soudeur_Pixel", W - 16, 130),
        inst(T + "Camion", "Camion", 4, 160),
        inst(T + "carton_pixel_ouvert", "Carton_attente", 67, 175),
        inst(T + "carton_pixel_ouvert", "Carton_attente2", 67, 189),
        inst(T + "Puce_pixel", "Puce_attente", 67, 88),
        inst(T + "Puce_pixel", "Puce_attente2", 70, 98),
        inst(T + "Machine_a_cachet", "Machine_a_cachet", 110, 112),
        inst(T + "Porte_pixel", "Porte_pixel", 150, H - 4),
        inst(T + "Ouvrier_Pixel", "Ouvrier_Livreur", 20, 144, {"speed": 20}),
    ]
    for i, (x, y) in enumerate([(20, 12), (140, 12), (230, 12)]):
        kids.append(inst(T + "Ouvrier_Pixel", "Ouvrier_Pixel%d" % (i + 1), x, y, {"dame": i == 2}))
    for i, (x, y) in enumerate([(270, 100), (250, 150), (290, 170)]):
        kids.append(inst(T + "Ouvrier_Pixel_Random", "Ouvrier_Pixel_Random%d" % (i + 1), x, y))
    kids += [
        inst(T + "Player_Pixel", "Player", 100, 20),
        M.sound("Ambiance", "World/Travail/usine1.wav", -14, positional=False),
        M.sound("Ambiance2", "World/Travail/usine2.wav", -16, positional=False),
        M.sound("Ambiance3", "World/Travail/usine3.wav", -18, positional=False),
        pixel_ui(),
    ]
    M.scene("World/Usine_Travail_1", node("World/Usine_Travail_1", "Usine_Travail_1", None, kids))


# ---- the office, its set pieces and the lights --------------------------------------------------
def office_scenes():
    F = D + "ForceTravail/"
    front_anims = {"ouvre": M.anim(0.3, [M.key_track("Sprite", "frame", [(0, 1)])]),
                   "ferme": M.anim(0.3, [M.key_track("Sprite", "frame", [(0, 0)])])}
    M.scene(F + "Force_Travail", node(F + "Force_Travail", "Force_Travail", None, [
        M.sprite("Sprite", D + "ForceTravail/force_travail.png", hframes=2, pos=(0, -40)),
        M.sprite("LogoForceTravail", D + "ForceTravail/logo.png", hframes=4, pos=(0, -70)),
        node("Label2D", "Titre", {"text": "FORCE TRAVAIL", "font_size": 8, "font_color": "#f4f1e8", "position": [-30, -80]}),
        node("Label2D", "TitreAnglais", {"text": "WORK FORCE", "font_size": 6, "font_color": "#f5d04a", "position": [-22, -60],
                                         "visible": False}),
        area("Zone", (20, 20), 0, HERO, (0, -20)), M.notifier("VisibilityNotifier2D", (60, 40)),
        M.player("AnimationPlayer", front_anims)]))
    sec_anims = {"travail": M.anim(1.2, [frames_track("SecretaireForceTravail", [0, 1, 2, 3], 0.3)], loop=True)}
    M.scene(F + "Secretaire_Force_Travail", node(F + "Secretaire_Force_Travail", "Secretaire_Force_Travail",
                                                 {"collision_layer": 0, "collision_mask": 0,
                                                  "dialog_start": "ForceTravail/Secretaire"}, [
        M.rect((10, 14)),
        M.sprite("SecretaireForceTravail", D + "ForceTravail/secretaire.png", hframes=4, pos=(0, -2)),
        M.sprite("SecretaireForceTravail2", D + "ForceTravail/secretaire_clavier.png", hframes=4, pos=(0, -2)),
        node("Label2D", "Label_Mission", {"text": "", "font_size": 7, "font_color": "#c8413b", "position": [-20, -34]}),
        node("Label2D", "TitreAnglais", {"text": "Work force", "font_size": 6, "font_color": "#f4f1e8", "position": [-18, -44],
                                         "visible": False}),
        node("Area2D", "ZoneDialogue", {"collision_layer": 0, "collision_mask": 2}, [
            M.rect((30, 20)), M.inst("Objects/Bulle/Bulle", "Bulle", {"position": [0, -40], "visible": False})]),
        M.player("AnimationPlayer", sec_anims),
        M.sound("Son", "World/decors/usine/radio_bureau.wav", -14)]))
    lift_anims = {"ouvre": M.anim(0.6, [frames_track("Sprite", [0, 1], 0.3)]),
                  "ferme": M.anim(0.3, [M.key_track("Sprite", "frame", [(0, 0)])])}
    M.scene(F + "Force_Travail_porte_transport", node(F + "Force_Travail_porte_transport", "Force_Travail_porte_transport",
                                                      None, [M.sprite("Sprite", D + "ForceTravail/ascenseur.png", hframes=2, pos=(0, -28)),
                                                             area("Zone", (14, 20), 0, HERO, (0, -20)),
                                                             M.player("AnimationPlayer", lift_anims)], ["mission_travail"]))
    A = D + "Animation/"
    M.scene(A + "MirdAlf", node(A + "MirdAlf", "MirdAlf", {"collision_layer": 0, "collision_mask": HERO}, [
        M.rect((16, 16)), M.sprite("Sprite", A + "mirdalf.png", hframes=4, pos=(0, -2)),
        M.player("AnimationPlayer", {"alf": M.anim(1.6, [frames_track("Sprite", [0, 1, 2, 1, 2, 1, 2, 0], 0.2)])})]))
    M.scene(A + "Bricoltou_anim", node(A + "Bricoltou_anim", "Bricoltou_anim", None, [
        M.sprite("Voiture", A + "bricoltou_voiture.png", pos=(0, -10)),
        M.sprite("Roue1", A + "roue.png", pos=(-14, 0)), M.sprite("Roue2", A + "roue.png", pos=(14, 0)),
        M.sound("Son", "motor.wav", -10),
        M.player("AnimationPlayer", {"sorti": M.anim(4.0, [M.key_track(".", "position", [(0, [0, 0]), (4.0, [400, 0])], "linear")])})]))
    M.scene(A + "Hurobodame_panique", node(A + "Hurobodame_panique", "Hurobodame_panique", None, [
        M.sprite("Sprite", A + "hurobodame_panique.png", hframes=2, pos=(0, -14)), M.timer("Timer", 0.5),
        M.player("AnimationPlayer", {"panique": M.anim(0.4, [frames_track("Sprite", [1, 0], 0.2)])})]))
    M.scene(A + "PaniqueGrovid", node(A + "PaniqueGrovid", "PaniqueGrovid", None, [
        M.sprite("Cuve", A + "cuve_acide.png", pos=(0, 8)), M.sprite("Virus", A + "grovid.png", hframes=2, pos=(0, -10)),
        area("ZoneDeSesMorts", (30, 8), 0, HERO | 4, (0, 8)),
        M.sound("SonVirus1", "Mob/puce_saut.wav", -8), M.sound("SonSplash1", "Mob/goutte_acide.wav", -8),
        M.sound("SonVirus2", "Mob/puce_eclate.wav", -8), M.sound("SonSplash2", "Mob/goutte_acide.wav", -10),
        M.sound("Ambiance1", "World/Travail/usine1.wav", -20), M.sound("Ambiance2", "World/Travail/usine2.wav", -22),
        M.sound("Ambiance3", "World/Travail/usine3.wav", -22),
        M.player("AnimationPlayer", {
            "droite": M.anim(1.0, [M.key_track("Virus", "position", [(0, [-20, -10]), (1.0, [20, -10])], "linear"),
                                   M.key_track("Virus", "frame", [(0, 0)])]),
            "gauche": M.anim(1.0, [M.key_track("Virus", "position", [(0, [20, -10]), (1.0, [-20, -10])], "linear"),
                                   M.key_track("Virus", "frame", [(0, 1)])])})]))
    robo = {n: M.anim(0.8, [frames_track("Sprite", f, 0.2)]) for n, f in (
        ("pince", [0, 1, 2, 1]), ("avance", [0, 1, 0, 1]), ("implantation", [4, 5, 4, 5]), ("avance_vide", [1, 0, 1, 0]),
        ("bip", [3, 0, 3, 0]))}
    M.scene(A + "Roboman_anim_usine", node(A + "Roboman_anim_usine", "Roboman_anim_usine", None, [
        M.sprite("Sprite", A + "roboman_usine.png", hframes=6, pos=(0, -14)), M.player("AnimationPlayer", robo)]))
    M.scene(D + "affiches/affiche_masque", node(D + "affiches/affiche_masque", "affiche_masque", None, [
        M.sprite("Sprite", D + "affiches/affiche_masque.png", hframes=2),
        M.player("AnimationPlayer", {"tele": M.anim(1.0, [frames_track("Sprite", [0, 1], 0.5)], loop=True)})]))
    M.scene(D + "fenetre/Fenetre", node(D + "fenetre/Fenetre", "Fenetre", None, [
        M.sprite("Sprite", D + "fenetre/fenetre.png", hframes=3),
        M.player("AnimationPlayer", {"guette": M.anim(3.0, [frames_track("Sprite", [0, 1, 2, 1, 0, 0], 0.5)], loop=True)})]))
    ap = {n: M.anim(0.6, [frames_track("Sprite", f, 0.3)]) for n, f in (
        ("stop", [0]), ("surpris", [1, 2]), ("surpris2", [1, 2]), ("Aspire", [1, 0]), ("Aspire2", [2, 0]))}
    M.scene(D + "appartement/Appartement", node(D + "appartement/Appartement", "Appartement",
                                               {"collision_layer": 0, "collision_mask": HERO | 4}, [
        M.rect((20, 20)), M.sprite("Sprite", D + "appartement/appartement.png", hframes=3, pos=(0, -16)),
        M.sprite("Appartement2", D + "appartement/appartement2.png", pos=(0, -16)), M.timer("Timer", 1.5),
        M.player("AnimationPlayer", ap)]))


def light(script, name, extra=None, children=None, props=None):
    p = {"color": [1.0, 0.9, 0.6, 1.0], "energy": 0.8, "texture_scale": 1.5}
    p.update(props or {})
    return node(script, name, p, children)


def light_scenes():
    L = "Objects/Lumieres/"
    M.scene(L + "Light_kick", node(L + "Light_kick", "Light_kick", {"color": [1.0, 0.4, 0.8, 1.0], "energy": 1.0,
                                                                    "texture_scale": 1.5}, [M.sprite("Lampe", L + "lampe.png")], ["danseur"]))
    M.scene(L + "Lumiere_tournante", node(L + "Lumiere_tournante", "Lumiere_tournante", {
        "color": [1.0, 0.3, 0.2, 1.0], "energy": 1.0, "texture_scale": 2.0}, [M.sprite("Spot", L + "spot.png")]))
    fan = {n: M.anim(1.0, [M.key_track(".", "energy", [(0, a), (0.5, b), (1.0, a)], "linear")])
           for n, a, b in (("lumiere", 0.2, 1.0), ("lumiere2", 1.0, 0.1), ("lumiere3", 0.5, 0.9), ("lumiere4", 0.8, 0.6))}
    M.scene(L + "Lumiere_ventilateur", node(L + "Lumiere_ventilateur", "Lumiere_ventilateur", {
        "color": [0.9, 0.9, 1.0, 1.0], "energy": 0.8, "texture_scale": 2.0},
        [M.sprite("Ventilateur", L + "ventilateur.png", hframes=2), M.player("AnimationPlayer", fan)]))
    M.scene(L + "Spot_Lumiere_auto", node(L + "Spot_Lumiere_auto", "Spot_Lumiere_auto", None, [
        M.sprite("Spot", L + "spot.png"), node("Light2D", "Light2D", {"color": [1.0, 1.0, 0.8, 1.0], "texture_scale": 2.0,
                                                                    "enabled": False}),
        M.notifier("VisibilityNotifier2D", (10, 10))]))
    M.scene(L + "LumierePolygon", node(L + "LumierePolygon", "LumierePolygon", None, [
        node("Polygon2D", "Polygon2D", {"polygon": [[-8, 0], [8, 0], [30, 60], [-30, 60]], "color": "#fff27a40"})]))
    C = L + "lumiere_chaine/"
    for script in ("Chaine", "Chaine_Lumiere"):
        M.scene(C + script, node(C + script, script, {"nombre_maillons": 5, "maillon_scene": "Objects/Lumieres/lumiere_chaine/Maillon"}, [
            node("StaticBody2D", "chaine_maillon_fixe", {"collision_layer": 0, "collision_mask": 0}, [M.circle(2)]),
            node("RigidBody2D", "chaine_maillon_fixe2", {"collision_layer": 0, "collision_mask": 0}, [
                M.circle(3), M.sprite("Lampe", L + "lampe.png"),
                node("Light2D", "Light2D", {"color": [1.0, 0.9, 0.6, 1.0], "energy": 0.7, "texture_scale": 1.5})])]))


# ---- the office test level ----------------------------------------------------------------------
def office_level():
    kids = [
        node("CanvasLayer", "Fond", {"layer": -1}, [node("Polygon2D", "Ciel", {
            "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]], "vertex_colors": ["#2a2a3a", "#2a2a3a", "#4a4a5a", "#4a4a5a"]})]),
        node("StaticBody2D", "Sol", {"position": [600, 60], "collision_layer": 1}, [
            node("Polygon2D", "Dessin", {"color": "#3a3a48", "polygon": poly(900, 60)}), M.rect((900, 60))], ["sol"]),
        inst("World/decors/usine/fenetre/Fenetre", "Fenetre", -160, -60),
        inst("World/decors/usine/affiches/affiche_masque", "affiche_masque", -100, -50),
        inst(D + "ForceTravail/Force_Travail", "Force_Travail", 40, 0),
        inst(D + "ForceTravail/Secretaire_Force_Travail", "Secretaire_Force_Travail", 150, -14),
        inst(D + "ForceTravail/Force_Travail_porte_transport", "Force_Travail_porte_transport", 250, 0),
        inst(D + "Animation/MirdAlf", "MirdAlf", -40, -14),
        inst("Objects/Save/Mr_Sauvage", "Mr_Sauvage", -240, -14, groups=["sauvegarde"]),
        inst(D + "Animation/Hurobodame_panique", "Hurobodame_panique", 340, 0),
        inst(D + "Animation/PaniqueGrovid", "PaniqueGrovid", 440, -10),
        inst(D + "Animation/Roboman_anim_usine", "Roboman_anim_usine", 540, 0, {"anim": 0}),
        inst(D + "Animation/Roboman_anim_usine", "Roboman_anim_usine2", 580, 0, {"anim": 4}),
        inst(D + "Animation/Bricoltou_anim", "Bricoltou_anim", 640, -6),
        inst(D + "appartement/Appartement", "Appartement", 760, -20),
        inst("Objects/Lumieres/Light_kick", "Light_kick", 100, -120),
        inst("Objects/Lumieres/Light_kick", "Light_kick2", 200, -120),
        inst("Objects/Lumieres/Lumiere_tournante", "Lumiere_tournante", 340, -110),
        inst("Objects/Lumieres/Lumiere_ventilateur", "Lumiere_ventilateur", 440, -110),
        inst("Objects/Lumieres/Spot_Lumiere_auto", "Spot_Lumiere_auto", 540, -110),
        inst("Objects/Lumieres/LumierePolygon", "LumierePolygon", 640, -120),
        inst("Objects/Lumieres/lumiere_chaine/Chaine", "Chaine", 860, -130),
        inst("Objects/Lumieres/lumiere_chaine/Chaine_Lumiere", "Chaine_Lumiere", 900, -130, {"nombre_maillons": 7}),
        node("World/Test/Kick_danseur", "Kick", {"position": [0, 0]}),
        M.inst("Player/Player", "Player", {"position": [-200, -12]}),
        node("CanvasLayer", "UI", {"layer": 10}, [
            M.inst("UI/Transition/Transition", "Transition", {"start_closed": True, "pause_mode": 2}),
            M.inst("UI/MenuPause/MenuPause", "MenuPause"),
            M.inst("UI/Manette/Manette_direction", "Manette_direction"),
            M.inst("UI/Manette/Manette_action", "Manette_action"),
            M.inst("UI/CoinCounter/CoinCounter", "CoinCounter"),
            M.inst("UI/DialogBox/DialogBox", "Label")]),
    ]
    M.scene("World/Test/Office", node("World/Test/Office", "TestOffice", None, kids, ["usine"]))


def main():
    check = "--check" in sys.argv[1:]
    if not check:
        write_art()
    travail_scenes()
    work_level()
    office_scenes()
    light_scenes()
    office_level()
    M.write_scenes(check)


if __name__ == "__main__":
    main()
