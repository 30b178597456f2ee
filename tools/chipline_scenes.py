#!/usr/bin/env python3
"""Writes the chip line's scenes (concrete walls, hatches, cartons and components, workers, free
factory humans, the packer, barrels, the loudspeaker and the test level World/Test/ChipLine),
their pixel grids (content/sprites/src/, drawn by tools/pixelart.py) and their animations.

    tools/chipline_scenes.py && tools/pixelart.py      (--check: fail if a scene is out of date)
"""
import sys

import mechanism_scenes as M
import scenegen
from scenegen import blank, painted, rows
from hero_scene import node, particles

ROOT = M.ROOT
# Collision bits: 1 the level, 2 the hero, 4 robots, 8 free humans, 32 chips, 64 the line's
# products (cartons, components, capsules), 128 barrels.
LEVEL, HERO, ROBOT, HUMAN, CHIP, PRODUCT, BARREL = 1, 2, 4, 8, 32, 64, 128


def write_grid(name, frames):
    scenegen.write_grid(name.replace("/", "_"), name + ".png", frames, only_changed=True)


# ---- concrete walls: 24 x 64, four looks (frames) per picture ------------------------------------
W, H = 24, 64
LOOKS = ["s", "g", "n", "K"]  # concrete tint of each look


def wall_face(depth):
    out = []
    for tint in LOOKS:
        g = blank(W, H)
        for y in range(H):
            for x in range(W):
                edge = x in (0, W - 1) or y in (0, H - 1)
                g[y][x] = "k" if edge else tint
                if not edge and depth and (x * 7 + y * 3 + depth * 5) % (11 - depth * 2) == 0:
                    g[y][x] = "K" if tint != "K" else "g"
        out.append(rows(g))
    return out


CRACKS = [  # the crack's path, one (x, y) per row band, deeper each time
    [(12, 4), (11, 10), (13, 16), (12, 22)],
    [(12, 4), (10, 12), (14, 20), (11, 28), (13, 36)],
    [(12, 2), (9, 10), (15, 18), (10, 28), (14, 38), (11, 48)],
    [(12, 1), (7, 9), (17, 17), (8, 27), (16, 37), (9, 47), (13, 60)],
]


def wall_crack(n):
    out = []
    for _ in LOOKS:
        g = blank(W, H)
        pts = CRACKS[n]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            for y in range(y0, y1 + 1):
                x = x0 + (x1 - x0) * (y - y0) // max(1, y1 - y0)
                g[y][x] = "k"
                if n >= 2 and 0 < x < W - 1:
                    g[y][x + 1] = "K"
        out.append(rows(g))
    return out


def wall_grid(bend):
    out = []
    for _ in LOOKS:
        g = blank(W, H)
        for y in range(2, H - 2):
            for x in range(2, W - 2):
                shift = (bend * ((y // 8) % 2) * 2) if bend else 0
                if (x - shift) % 6 == 2 or y % 8 == 2:
                    g[y][x] = "n" if bend == 2 else "g"
        out.append(rows(g))
    return out


def walls():
    pics = [("BetonArmeCiment%d" % (i + 1), "ciment%d" % (i + 1), wall_face(i)) for i in range(3)]
    pics += [("BetonArmeCraque%d" % (i + 1), "craque%d" % (i + 1), wall_crack(i)) for i in range(4)]
    pics += [("BetonArmeGrille", "grille", wall_grid(0)), ("BetonArmeGrille2", "grille2", wall_grid(1)),
             ("BetonArmeGrille3", "grille3", wall_grid(2))]
    for _, sheet, frames in pics:
        write_grid("Objects/Mur/" + sheet, frames)
    # Drawn back to front: the grid behind the concrete, the cracks on top.
    order = [p for p in pics if p[1].startswith("grille")] + [p for p in pics if not p[1].startswith("grille")]
    shown_at_start = {"BetonArmeCiment1", "BetonArmeGrille"}
    for script, extra in (("Beton_Arme", []), ("Beton_Arme_V2", []),
                          ("Beton_Arme_V3_feu", [M.notifier("VisibilityNotifier2D", (W // 2, H // 2))])):
        kids = [M.rect((W / 2, H / 2)), M.zone("ZoneExplosion", (W / 2 + 6, H / 2 + 2), mask=HERO | ROBOT | HUMAN | PRODUCT | BARREL)]
        for name, sheet, _ in order:
            kids.append(M.sprite(name, "Objects/Mur/%s.png" % sheet, hframes=4,
                                 extra=None if name in shown_at_start else {"visible": False}))
        kids += [particles("Particules_Beton", [0.79, 0.76, 0.7, 1.0], [0, 300]),
                 particles("Particules_Metal", [0.36, 0.36, 0.48, 1.0], [0, 400]),
                 M.sound("Son_Toc", "Objects/Mur/toc.wav"), M.sound("Son_Craque1", "Objects/Mur/craque1.wav"),
                 M.sound("Son_Craque2", "Objects/Mur/craque2.wav"),
                 M.sound("Son_Beton_Pete", "Objects/Mur/beton_pete.wav"),
                 M.sound("Son_Metal_Pete", "Objects/Mur/metal_pete.wav"), M.timer("TimerPause", 0.3)]
        kids += extra
        M.scene("Objects/Mur/" + script, node("Objects/Mur/" + script, script, {"collision_layer": LEVEL, "collision_mask": 0},
                                              kids, ["beton"]))


# ---- hatches, the bin, cartons and components --------------------------------------------------
def box(g, x0, y0, x1, y1, fill, edge="k"):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            g[y][x] = edge if x in (x0, x1) or y in (y0, y1) else fill


def hatch_sheet(flap):
    """32 x 32: a steel frame with a flap opening over three frames."""
    def paint(g, i):
        box(g, 0, 0, 31, 31, "g")
        box(g, 4, 6, 27, 27, "k", "K")
        opened = [0, 9, 18][i]
        for y in range(7, 27 - opened):
            for x in range(5, 27):
                g[y + opened][x] = flap if (x + y) % 7 else "K"
        g[2][4] = g[2][27] = "y"
    return painted(32, 32, paint, 3)


def carton_sheet():
    """16 x 12, eleven frames: the closed carton wobbling (0 .. 9), then filled with a chip (10)."""
    def paint(g, i):
        lift = 1 if i % 2 else 0
        box(g, 0, 2 + lift, 15, 11, "n")
        for x in range(1, 15):
            g[2 + lift][x] = "N"
        for y in range(3 + lift, 11):
            g[y][7] = "N"
        if i == 10:
            g[0][5], g[0][9] = "y", "y"
            for x in range(4, 12):
                g[1][x] = "G"
    return painted(16, 12, paint, 11)


def small(w, h, fill, detail):
    g = blank(w, h)
    box(g, 0, 0, w - 1, h - 1, fill)
    for x, y in detail:
        g[y][x] = "y"
    return [rows(g)]


def write_product_art():
    for name, flap in (("trappe", "s"), ("trappe_mange", "r"), ("trappe_tempo", "b"), ("trappe_lapiwifi", "p")):
        write_grid("Objects/Cracheurs/" + name, hatch_sheet(flap))
    write_grid("Objects/Cracheurs/bouton_tempo", painted(16, 6, lambda g, i: box(
        g, 0, 2 if i else 3, 15, 5, ["K", "g", "y"][i]), 3))
    def bin_paint(g, i):
        box(g, 2, 6, 21, 27, "G", "d")
        for y in range(8, 27, 4):
            for x in range(3, 21):
                g[y][x] = "d"
        if i == 0:
            box(g, 0, 3, 23, 6, "d")
        else:
            box(g, 0, 0, 6, 6, "d")
    write_grid("Objects/Cracheurs/poubelle", painted(24, 28, bin_paint, 2))
    write_grid("Objects/Vide_Grenier/carton_ferme", carton_sheet())
    open_c = blank(16, 12)
    box(open_c, 0, 4, 15, 11, "n")
    for x in range(0, 5):
        open_c[4 - x // 2][x] = "N"
        open_c[4 - x // 2][15 - x] = "N"
    write_grid("Objects/Vide_Grenier/carton_ouvert", [rows(open_c)])
    crushed = blank(16, 6)
    box(crushed, 0, 2, 15, 5, "n")
    crushed[2][5] = crushed[3][9] = "N"
    write_grid("Objects/Vide_Grenier/carton_ecrase", [rows(crushed)])
    lap = blank(16, 12)
    box(lap, 0, 2, 15, 11, "p")
    lap[6][7] = lap[6][8] = "w"
    write_grid("Objects/Vide_Grenier/carton_lapiwifi", [rows(lap)])
    write_grid("Objects/Vide_Grenier/puce_composant", small(8, 6, "G", [(2, 2), (5, 3)]))
    write_grid("Objects/Vide_Grenier/puce_composant2", small(8, 6, "b", [(2, 3), (3, 3), (5, 2)]))
    write_grid("Objects/Vide_Grenier/lapiwifi_composant", small(8, 6, "p", [(3, 2), (4, 3)]))
    write_grid("Objects/Vide_Grenier/lapiwifi_composant_fini", small(8, 6, "y", [(2, 2), (5, 2), (3, 4)]))
    capsule = blank(10, 5)
    box(capsule, 0, 0, 9, 4, "r")
    for y in range(1, 4):
        for x in range(5, 9):
            capsule[y][x] = "w"
    write_grid("Objects/Vide_Grenier/capsule", [rows(capsule)])


def frame_anim(length, path, frames, loop=False, calls=None):
    step = length / len(frames)
    tracks = [M.key_track(path, "frame", [(i * step, f) for i, f in enumerate(frames)])]
    if calls:
        tracks.append(M.method_track(".", [(t, m, []) for t, m in calls]))
    return M.anim(length, tracks, loop)


HATCH_ANIMS = {
    "crache": frame_anim(1.2, "Sprite", [0, 0, 1, 2, 1]),
    "crache2": frame_anim(0.8, "Sprite", [0, 1, 2, 1]),
    "RESET": frame_anim(0.1, "Sprite", [0]),
}


def spitter(script, art, extra_props=None):
    M.scene("Objects/Cracheurs/" + script, node(
        "Objects/Cracheurs/" + script, script, extra_props,
        [M.sprite("Sprite", "Objects/Cracheurs/%s.png" % art, hframes=3), M.player("AnimationPlayer", HATCH_ANIMS),
         M.sound("Son", "Objects/Cracheurs/crache.wav", positional=False)]))


def product(script, art, role, ext, frames=1, groups=(), extra=None, mass=1.0):
    kids = [M.rect(ext), M.sprite("Sprite", "Objects/Vide_Grenier/%s.png" % art, hframes=frames),
            node("Area2D", "Zone", {"collision_layer": PRODUCT, "collision_mask": PRODUCT | HERO | CHIP},
                 [M.rect((ext[0] + 1, ext[1] + 1))]),
            M.sound("Son", "Objects/Vide_Grenier/%s.wav" % ("carton" if role == "carton" else "composant")),
            M.timer("Timer", {"carton": 0.3, "component": 20.0, "capsule": 8.0}[role])]
    kids += extra or []
    M.scene("Objects/Vide_Grenier/" + script, node(
        "Objects/Vide_Grenier/" + script, script,
        {"collision_layer": PRODUCT, "collision_mask": LEVEL | PRODUCT | BARREL, "mass": mass}, kids, list(groups)))


def line_objects():
    write_product_art()
    spitter("Trappe_Carton", "trappe")
    spitter("Trappe_Composant", "trappe")
    spitter("Trappe_Carton_lapiwifi", "trappe_lapiwifi", {"choix_composant": 0})
    eat = {"idle": frame_anim(1.0, "Sprite", [0], loop=True), "RESET": frame_anim(0.1, "Sprite", [0])}
    for bite in ("mange_carton", "mange_puce_c1", "mange_puce_c2", "mange_baril_lapiwifi"):
        eat[bite] = frame_anim(0.6, "Sprite", [1, 2, 1, 0])
    M.scene("Objects/Cracheurs/Trappe_Mange", node("Objects/Cracheurs/Trappe_Mange", "Trappe_Mange", None, [
        M.sprite("Sprite", "Objects/Cracheurs/trappe_mange.png", hframes=3), M.player("AnimationPlayer", eat),
        M.sound("Son", "Objects/Cracheurs/mange.wav", positional=False),
        M.zone("Zone", (16, 16), mask=PRODUCT | BARREL)]))
    bin_anims = {"mange": frame_anim(0.5, "Sprite", [1, 0]), "mange_mirdolan": frame_anim(1.0, "Sprite", [1, 0, 1, 0]),
                 "RESET": frame_anim(0.1, "Sprite", [0])}
    M.scene("Objects/Cracheurs/Poubelle", node("Objects/Cracheurs/Poubelle", "Poubelle",
                                               {"collision_layer": 0, "collision_mask": HERO | PRODUCT}, [
        M.rect((12, 14)), M.sprite("Sprite", "Objects/Cracheurs/poubelle.png", hframes=2),
        M.player("AnimationPlayer", bin_anims), M.sound("Son", "Objects/Cracheurs/mange.wav"),
        M.timer("timer_mird_visible", 1.5)]))
    tempo = {"ouvre": frame_anim(0.3, "Sprite", [1, 2], calls=[(0.25, "_create_carton")]),
             "ferme": frame_anim(0.3, "Sprite", [2, 1]), "RESET": frame_anim(0.1, "Sprite", [0])}
    M.scene("Objects/Cracheurs/Trappe_Tempo", node("Objects/Cracheurs/Trappe_Tempo", "Trappe_Tempo",
                                                   {"collision_layer": 0, "collision_mask": 0, "tempo_bpm": 60}, [
        M.rect((16, 16)), M.sprite("Sprite", "Objects/Cracheurs/trappe_tempo.png", hframes=3),
        M.player("AnimationPlayer", tempo), M.timer("Timer", 1.0, one_shot=False), M.timer("Timer_ferme", 1.0),
        M.timer("AdjustmentTimer", 0.5, one_shot=False),
        node("Label2D", "Label", {"text": "60", "position": [0, -26]}),
        M.sprite("BoutonTEmpo", "Objects/Cracheurs/bouton_tempo.png", hframes=3, pos=(-40, 40)),
        M.sprite("BoutonTEmpo2", "Objects/Cracheurs/bouton_tempo.png", hframes=3, frame=1, pos=(40, 40)),
        M.sound("Son_Bouton", "click.wav", positional=False), M.sound("Son", "Objects/Cracheurs/crache.wav", positional=False),
        M.sound("Son2", "machine_click.wav"), M.sound("Son3", "machine_clack.wav"),
        M.zone("BoutonPlus", (8, 6), (-40, 36), mask=HERO | PRODUCT), M.zone("BoutonMoins", (8, 6), (40, 36), mask=HERO | PRODUCT)],
        ["tempo"]))
    product("Carton", "carton_ferme", "carton", (8, 5), frames=11, groups=["carton"])
    product("Carton_ferme", "carton_ferme", "carton", (8, 5), frames=11, groups=["carton", "carton_ferme"])
    product("Carton_ouvert", "carton_ouvert", "carton", (8, 4), groups=["dechet"])
    product("Carton_ecrase", "carton_ecrase", "carton", (8, 2), groups=["dechet"])
    product("Carton_ferme_lapiwifi", "carton_lapiwifi", "carton", (8, 5))
    product("Puce_composant", "puce_composant", "component", (4, 3), groups=["puce_c1"], mass=0.3)
    product("Puce_composant2", "puce_composant2", "component", (4, 3), groups=["puce_c2"], mass=0.3)
    product("Lapiwifi_Puce_composant", "lapiwifi_composant", "component", (4, 3), groups=["lapiwifi_C1"], mass=0.3)
    product("Lapiwifi_composant", "lapiwifi_composant", "component", (4, 3), groups=["lapiwifi_C2"], mass=0.3)
    product("Lapiwifi_composant_fini", "lapiwifi_composant_fini", "component", (4, 3), groups=["lapiwifi_C3"], mass=0.3)
    product("Lapiwifi_composant_capsule", "capsule", "capsule", (5, 2), mass=0.3)
    product("Lapiwifi_composant_capsule_placard", "capsule", "capsule", (5, 2), mass=0.3)


# ---- workers and the free factory humans --------------------------------------------------------
def with_sound(a, sound="Son"):
    a = dict(a)
    a["tracks"] = a["tracks"] + [M.method_track(sound, [(0.0, "play", [])])]
    return a


WORKER_ANIMS = {
    "idle": frame_anim(1.2, "roboman", [0, 0, 0, 1]),
    "ouvre_carton": with_sound(frame_anim(0.6, "roboman", [4, 5, 4])),
    "jete_puce": frame_anim(0.4, "roboman", [2, 3]),
    "attrape_c1": with_sound(frame_anim(0.3, "roboman", [4, 0]), "Son2"),
    "attrape_c2": with_sound(frame_anim(0.3, "roboman", [5, 0]), "Son2"),
    "soude": with_sound(frame_anim(0.8, "roboman", [7, 4, 7, 5]), "Son3"),
}
OPENERS = {"Zeruzudod_Ouvrier": "robot_homme", "Zeruzudod_Ouvrier2": "robot_homme",
           "Zeruzudod_Ouvrier_LAPIWIFI": "robot_pilote", "Hurobodame_Ouvriere": "robot_femme",
           "Hurobodame_Ouvriere2": "robot_femme"}
WELDERS = {"Zeruzudod_Soudeur": "robot_homme", "Zeruzudod_Soudeur_inverse": "robot_homme",
           "Zeruzudod_Soudeur_LAPIWIFI": "robot_pilote", "Hurobodame_Soudeuse": "robot_femme"}


def worker(script, sheet, welder):
    kids = [M.rect((6, 11)),
            M.sprite("roboman", "Mob/Zeruzudod/%s.png" % sheet, hframes=9),
            M.player("AnimationPlayer", WORKER_ANIMS),
            M.zone("ZoneTravail", (14, 18), (0, -8), mask=PRODUCT),
            M.sound("Son", "Objects/Vide_Grenier/carton.wav" if not welder else "Objects/Vide_Grenier/composant.wav")]
    if welder:
        kids += [M.sprite("Chalumeau", "Objects/Vide_Grenier/chalumeau.png", pos=(9, -2)),
                 M.sound("Son2", "Objects/Vide_Grenier/composant.wav"), M.sound("Son3", "Mob/soude.wav"),
                 M.zone("ZoneElectrique", (9, 12), mask=HERO)]
    M.scene("Mob/Zeruzudod/" + script, node("Mob/Zeruzudod/" + script, script,
                                            {"collision_layer": ROBOT, "collision_mask": LEVEL}, kids, ["ennemis"]))


HUMAN_ANIMS = {
    "h_idle_usine": frame_anim(1.0, "Sprite", [0, 1], loop=True),
    "h_perc_puce_usine": with_sound(frame_anim(0.3, "Sprite", [1, 0]), "Son2"),
    "h_perc_puce_usine_2": with_sound(frame_anim(0.3, "Sprite", [1, 0]), "Son3"),
    "h_perc_carton_usine": with_sound(frame_anim(0.4, "Sprite", [1, 0, 1]), "Son4"),
    "h_perc_carton_usine_2": with_sound(frame_anim(0.3, "Sprite", [0, 1]), "Son5"),
}


def factory_human(name, script, sheet, woman):
    sounds = ["Mob/tambour.wav", "Mob/tambour_aigu.wav", "Mob/tambour.wav", "Mob/tambour_aigu.wav",
              "Mob/tambour.wav", "Objects/Vide_Grenier/carton.wav"]
    props = {"collision_layer": HUMAN, "collision_mask": LEVEL, "choix": 2}
    if woman:
        props["nom_beton"] = "beton"
    kids = [M.rect((6, 11)), M.sprite("Sprite", "Mob/Zeruzudod/%s.png" % sheet, hframes=2),
            M.player("AnimationPlayer", HUMAN_ANIMS), M.zone("ZoneDetect", (14, 18), (0, -8), mask=PRODUCT),
            M.timer("TimerLibre", 1.0)]
    kids += [M.sound("Son" + ("" if i == 0 else str(i + 1)), snd) for i, snd in enumerate(sounds)]
    M.scene("Mob/Zeruzudod/" + name, node(script, name, props, kids, ["amis"]))


def workers():
    torch = blank(6, 4)
    box(torch, 0, 1, 5, 3, "g")
    torch[0][5] = "y"
    write_grid("Objects/Vide_Grenier/chalumeau", [rows(torch)])
    for script, sheet in OPENERS.items():
        worker(script, sheet, False)
    for script, sheet in WELDERS.items():
        worker(script, sheet, True)
    factory_human("Humain_libre_bleu_Usine", "Mob/Zeruzudod/Humain_libre_bleu_usine", "homme_libre_bleu", False)
    factory_human("Humaine_libre_bleue_Usine", "Mob/Zeruzudod/Humaine_libre_bleue_usine", "femme_libre_bleue", True)

    packer = {"idle": frame_anim(1.2, "roboman", [0, 0, 0, 1], loop=True),
              "travail": with_sound(frame_anim(0.6, "roboman", [4, 5, 4])),
              "boum": with_sound(frame_anim(0.3, "roboman", [5, 0]), "Son2"),
              "desimplantation": with_sound(frame_anim(1.0, "roboman", [6, 8, 6, 8]), "Son2"),
              "libre": frame_anim(0.6, "roboman", [2, 3, 2])}
    M.scene("Mob/Zeruzudod/Hu_Ouvrier_Grosse_Puce", node(
        "Mob/Zeruzudod/Hu_Ouvrier_Grosse_Puce", "Hu_Ouvrier_Grosse_Puce",
        {"collision_layer": ROBOT, "collision_mask": LEVEL, "libre": False},
        [M.rect((6, 11)), M.sprite("roboman", "Mob/Zeruzudod/robot_homme.png", hframes=9),
         M.player("AnimationPlayer", packer), M.zone("ZoneTravail", (14, 18), (0, -8), mask=PRODUCT),
         M.timer("TimerKick", 0.4), M.timer("Timer_libre", 1.0), M.sound("Son", "Objects/Vide_Grenier/carton.wav"),
         M.sound("Son2", "Mob/tambour.wav")], ["ennemis", "danseur"]))


# ---- barrels and the loudspeaker ---------------------------------------------------------------
def barrel_sheet(size, body, hoop):
    g = blank(size, size)
    r = size / 2 - 0.5
    for y in range(size):
        for x in range(size):
            d = ((x - r) ** 2 + (y - r) ** 2) ** 0.5
            if d <= r:
                g[y][x] = "k" if d > r - 1 else (hoop if abs(x - r) < 1 or abs(y - r) < 1 else body)
    return [rows(g)]


def barrels():
    write_grid("Objects/Baril/baril", barrel_sheet(16, "n", "g"))
    write_grid("Objects/Baril/baril_v2", barrel_sheet(16, "r", "w"))
    write_grid("Objects/Baril/baril_lapiwifi", barrel_sheet(16, "p", "y"))
    write_grid("Objects/Baril/baril_mini", barrel_sheet(8, "n", "g"))
    speaker = blank(16, 20)
    box(speaker, 2, 0, 13, 19, "K")
    for y in range(3, 14):
        for x in range(3, 13):
            if ((x - 7.5) ** 2 + (y - 8) ** 2) ** 0.5 < 5:
                speaker[y][x] = "g" if ((x - 7.5) ** 2 + (y - 8) ** 2) ** 0.5 > 2 else "k"
    speaker[16][5] = speaker[16][10] = "y"
    write_grid("Objects/Vide_Grenier/haut_parleur", [rows(speaker)])
    dust = particles("Particules", [0.79, 0.76, 0.7, 1.0], [0, 100])
    # The hero's hand reaches bodies of the level's and the robots' layers only: the barrels it
    # pushes and switches stand on the robots' layer too.
    handled = BARREL | ROBOT
    M.scene("Objects/Baril/Baril", node("Objects/Baril/Baril", "Baril", {"collision_layer": handled, "collision_mask": LEVEL}, [
        {"type": "CollisionShape2D", "name": "CollisionShape2D", "properties": {"shape": {"type": "circle", "radius": 8}}},
        M.sprite("Sprite", "Objects/Baril/baril.png"), M.sound("Son_Impact", "Objects/Baril/baril.wav"),
        M.zone("Detecteur", (9, 9), mask=LEVEL), dust], ["baril"]))
    for script, art, extra in (("Baril_V2", "baril_v2", [dust]),
                               ("Baril_Lapiwifi", "baril_lapiwifi",
                                [M.timer("TimerCooldown", 0.5),
                                 M.player("AnimationPlayer", {"saute": frame_anim(0.4, "Sprite", [0], loop=True),
                                                              "pause": frame_anim(0.4, "Sprite", [0])})])):
        groups = ["balle"] + (["baril_lapiwifi"] if script == "Baril_Lapiwifi" else [])
        M.scene("Objects/Baril/" + script, node("Objects/Baril/" + script, script,
                                                {"collision_layer": handled, "collision_mask": LEVEL | BARREL | PRODUCT,
                                                 "bounce": 0.8, "contact_monitor": True, "contacts_reported": 4}, [
            {"type": "CollisionShape2D", "name": "CollisionShape2D", "properties": {"shape": {"type": "circle", "radius": 8}}},
            M.sprite("Sprite", "Objects/Baril/%s.png" % art), M.sound("Son_Impact", "Objects/Baril/baril.wav"),
            M.zone("Detecteur", (10, 10), mask=LEVEL | HERO | ROBOT | HUMAN),
            M.zone("Detecteur2", (11, 11), mask=LEVEL | HERO)] + extra, groups))
    M.scene("Objects/Baril/Baril_mini", node("Objects/Baril/Baril_mini", "Baril_mini",
                                             {"collision_layer": BARREL, "collision_mask": LEVEL}, [
        {"type": "CollisionShape2D", "name": "CollisionShape2D", "properties": {"shape": {"type": "circle", "radius": 4}}},
        M.sprite("Sprite", "Objects/Baril/baril_mini.png"), M.timer("Timer", 5.0)], ["baril"]))
    fr = [M.sound("ZIK%d" % i, "Objects/Vide_Grenier/pub_fr%d.wav" % i) for i in range(1, 12)]
    eng = [M.sound("ZIK%d" % i, "Objects/Vide_Grenier/pub_eng%d.wav" % i) for i in range(1, 12)]
    M.scene("Objects/Vide_Grenier/Haut_parleur_rurizizerizu", node(
        "Objects/Vide_Grenier/Haut_parleur_rurizizerizu", "Haut_parleur_rurizizerizu", None,
        [M.sprite("Sprite", "Objects/Vide_Grenier/haut_parleur.png"),
         node("Objects/Vide_Grenier/Haut_parleur_corps", "Corps", {"collision_layer": ROBOT, "collision_mask": 0},
              [M.rect((8, 10))]),
         M.zone("Detecteur", (40, 20))] + fr + [node("Node2D", "ZIK_ENG", None, eng)]))


# ---- the test level ----------------------------------------------------------------------------
def drum():
    """The test level's drum: the hero's hand beats it, knocking the walls and kicking the dancers."""
    from cassette_level import rect as poly
    skin = node("Polygon2D", "Peau", {"color": "#d8c8a0", "polygon": poly(14, 3, 0, -13)})
    shell = node("Polygon2D", "Fut", {"color": "#b0413e", "polygon": poly(14, 13, 0, 3)})
    hoops = [node("Polygon2D", "Cercle%d" % i, {"color": "#f5d04a", "polygon": poly(15, 1.5, 0, y)})
             for i, y in ((1, -9), (2, 15))]
    M.scene("World/Test/Tambour", node("World/Test/Tambour", "Tambour", {"collision_layer": LEVEL, "collision_mask": 0},
                                       [M.rect((16, 16)), shell, skin, *hoops,
                                        M.sound("Son", "Mob/tambour.wav")]))


def test_level():
    from cassette_level import booth, rect as poly
    from robots_level import slab

    def inst(scene, name, x, y, **props):
        return M.inst(scene, name, dict({"position": [x, y]}, **props))

    kids = [
        node("CanvasLayer", "Fond", {"layer": -1}, [
            node("Polygon2D", "Ciel", {"polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                                       "vertex_colors": ["#1f2a2a", "#1f2a2a", "#3a4040", "#3a4040"]})]),
        slab("Sol", -1100, 0, 2200, 120),
        slab("MurGauche", -1140, -300, -1100, 0, "#5b5b7a"),
        slab("MurDroit", 2200, -300, 2240, 0, "#5b5b7a"),
        booth("verte", 650, -300, "#5aa14a"),
        # Behind the hero, off his road: a component hatch feeding two welders, one mirrored, and
        # the two that eat him.
        inst("Objects/Cracheurs/Trappe_Composant", "Trappe_Composant", -916, -140),
        inst("Mob/Zeruzudod/Zeruzudod_Soudeur", "Soudeur", -900, -12),
        inst("Objects/Cracheurs/Trappe_Composant", "Trappe_Composant2", -776, -140),
        inst("Mob/Zeruzudod/Zeruzudod_Soudeur", "Soudeur_miroir", -760, -12, scale=[-1, 1]),
        inst("Objects/Cracheurs/Trappe_Mange", "Trappe_Mange", -620, -30),
        inst("Objects/Cracheurs/Poubelle", "Poubelle", -480, -14),
        # Ahead of him: a carton hatch feeding a man and a woman opener.
        inst("Objects/Cracheurs/Trappe_Carton", "Trappe_Carton", 84, -140),
        inst("Mob/Zeruzudod/Zeruzudod_Ouvrier", "Ouvrier", 100, -12),
        inst("Objects/Cracheurs/Trappe_Carton", "Trappe_Carton2", 224, -140),
        inst("Mob/Zeruzudod/Hurobodame_Ouvriere", "Ouvriere", 240, -12),
        inst("Objects/Cracheurs/Trappe_Carton_lapiwifi", "Trappe_Lapiwifi", 400, -140, choix_composant=1),
        inst("Objects/Cracheurs/Trappe_Tempo", "Trappe_Tempo", 520, -80),
        inst(KFREE_MAN, "Humain_libre", 700, -12, choix=2),
        inst(KFREE_WOMAN, "Humaine_libre", 800, -12, choix=2),
        inst("Mob/Zeruzudod/Hu_Ouvrier_Grosse_Puce", "Emballeur", 920, -12),
        inst("Objects/Cracheurs/Trappe_Composant", "Trappe_Emballeur", 904, -140),
        inst("Objects/Baril/Baril", "Baril", 1100, -60),
        inst("Objects/Baril/Baril_V2", "Baril_V2", 1160, -60),
        inst(names_barrel, "Baril_Lapiwifi", 1220, -60),
        inst("Objects/Baril/Baril_mini", "Baril_mini", 1270, -20),
        node("StaticBody2D", "Activateur", {"position": [1300, -4], "collision_layer": LEVEL}, [
            node("Polygon2D", "Dessin", {"color": "#f5d04a", "polygon": poly(20, 4)}), M.rect((20, 4))],
             ["rebond_activator"]),
        inst("Objects/Vide_Grenier/Haut_parleur_rurizizerizu", "Haut_parleur", 1450, -40),
        inst("World/Test/Tambour", "Tambour", 1600, -16),
        # The walls last: the one under `BETON` is armed by the zone before it and bursts at the
        # hero; the two beyond crack under the drum and the woman's blows.
        inst("World/Zone_Appel", "Zone_BETON", 1700, -16, methode="Ca_va_peter", groupe_cible="beton_arme",
             une_fois=True),
        node("Node2D", "BETON", None, [M.inst("Objects/Mur/Beton_Arme_V3_feu", "Beton_Arme_V3",
                                              {"position": [1780, -32]}, groups=["beton_arme"])]),
        inst("Objects/Mur/Beton_Arme", "Beton_Arme", 1880, -32),
        inst("Objects/Mur/Beton_Arme_V2", "Beton_Arme_V2", 1960, -32),
        M.inst("Player/Player", "Player", {"position": [-200, -12]}),
        node("CanvasLayer", "UI", {"layer": 5}, [
            node("Node2D", "MenuPause", None, [node("Node2D", "BoutonPause")]),
            node("Node2D", "Manette_direction"), node("Node2D", "Manette_action"), node("Node2D", "CoinCounter"),
            M.inst("Objects/RadioCassette/RadioCassette", "RadioCassette",
                   {"position": [540, 318], "scale": [0.45, 0.45], "actif_au_depart": True}),
            node("Label2D", "Outil", {"position": [8, 20], "font_color": "#f5d04a", "font_size": 10, "text": "Cassette"}),
        ]),
    ]
    root = node("World/Test/Robots", "TestChipLine", None, kids, ["usine"])
    M.scene("World/Test/ChipLine", root,
            [{"from": "Cabine_verte/Son", "signal": "finished", "to": "Cabine_verte/Son", "method": "play"}])


KFREE_MAN = "Mob/Zeruzudod/Humain_libre_bleu_Usine"
KFREE_WOMAN = "Mob/Zeruzudod/Humaine_libre_bleue_Usine"
names_barrel = "Objects/Baril/Baril_Lapiwifi"


def main():
    check = "--check" in sys.argv[1:]
    walls()
    line_objects()
    workers()
    barrels()
    drum()
    test_level()
    M.write_scenes(check)


if __name__ == "__main__":
    main()
