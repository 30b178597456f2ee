#!/usr/bin/env python3
"""Writes factory world 7's level map, content/levels/Usine-7.tmj, its tileset usine7_tiles.tsj
(rusted steel and hazard tiles, grid content/sprites/src/usine7_tiles.txt) and its scene
content/scenes/World/Usine-7.json (the areas, the music, the machine's light and the tube brain
that the controller drives, wired to it).

The level runs left to right in sections of rising difficulty, on a ground whose top is row 20:

    columns   -2..39   the gate: the save-point character, the first surveillance area, the
                       fourth-track areas and the four electrified wires over the road
    40..99    the boss's office: the pig boss at his desk (he talks, follows, and turns hostile
              once the large wheel cuts the pollution), the transformation machine with its light,
              the boss chain's pump, the wheel, and the "beton_1er" walls
    100..149  the tube: the brain in its tube and the two tube areas, the second surveillance area
    150..219  the chase: the robot pigs' wake-up area, brambles, a pool of burning oil under
              dripping water, the electric line, a water pool, and the reinforced walls under
              BETON, armed by `Zone_casse_beton`
    220..262  the end: the brain drone, out through its two exits, crashing into a dahlia bed, the
              last cage with the nature-opening giver, and the exit door (the stage end)

Usage: tools/usine7_level.py   (rewrites the map, tileset, tile grid and scene)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from usine1_level import GROUND, TILE, Grid, Map  # noqa: E402
from levelgen import tileset_data  # noqa: E402
from levelgen import hud_layer  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = os.path.join(ROOT, "content", "levels")
OUT = os.path.join(LEVELS, "Usine-7.tmj")
SCENE = os.path.join(ROOT, "content", "scenes", "World", "Usine-7.json")
GRID = os.path.join(ROOT, "content", "sprites", "src", "usine7_tiles.txt")
TILESET = "usine7_tiles.tsj"
END = 262

# Tiles (5 to 8 are the switch-block numbers every factory controller repaints): 0 steel floor,
# 1 rusted plate, 2 girder, 3 pit floor, 4 hazard stripes, 5/6 red blocks, 7/8 blue blocks,
# 9 warning lamp, 10 back plates, 11 crate, 12 exit floor, 13 pipe, 14 vent, 15 slag.
G_TOP, BRICK, LEDGE, PIT, STRIPES, CRATE, EXIT_FLOOR, EARTH = 0, 1, 2, 3, 4, 11, 12, 15
BACK, LAMP, PIPE, VENT = 10, 9, 13, 14


def px(col):
    return col * TILE


def tile_grid(t):
    """The 16x16 rows of tile `t`, in palette characters."""
    rows = []
    for y in range(16):
        row = ""
        for x in range(16):
            if t == G_TOP:
                c = "s" if y < 2 else ("k" if y == 2 else ("g" if (x + y) % 7 else "K"))
            elif t in (BRICK, EARTH, PIT):
                base = {BRICK: "n", EARTH: "N", PIT: "K"}[t]
                c = "k" if y in (0, 15) or x in (0, 15) else ("r" if (x * 3 + y * 5) % 11 == 0 else base)
            elif t == LEDGE:
                c = "y" if y < 3 else ("k" if y == 3 else (("g" if (x + y) % 4 == 0 else ".") if y < 12 else "."))
            elif t == STRIPES:
                c = "y" if (x + y) // 4 % 2 == 0 else "k"
            elif t in (5, 6):
                c = "r" if t == 6 or (x + y) % 3 == 0 else "."
                c = "k" if x in (0, 15) or y in (0, 15) else c
            elif t in (7, 8):
                c = "b" if t == 7 or (x + y) % 3 == 0 else "."
                c = "k" if x in (0, 15) or y in (0, 15) else c
            elif t == LAMP:
                c = "o" if (x - 8) ** 2 + (y - 8) ** 2 < 20 else ("r" if (x - 8) ** 2 + (y - 8) ** 2 < 40 else "K")
            elif t == BACK:
                c = "g" if x % 8 == 0 or y % 8 == 0 else "K"
            elif t == CRATE:
                c = "N" if x in (0, 15) or y in (0, 15) or x == y or x == 15 - y else "n"
            elif t == EXIT_FLOOR:
                c = "G" if y < 3 else "d"
            elif t == PIPE:
                c = "s" if 5 <= y <= 6 else ("g" if 4 <= y <= 11 else "K")
            else:  # vent
                c = "k" if y % 3 == 0 and 2 <= x <= 13 else "g"
            row += c
        rows.append(row)
    return rows


def write_tiles():
    tiles = ["\n".join(tile_grid(t)) for t in range(16)]
    with open(GRID, "w", encoding="utf-8") as f:
        f.write("out: World/usine7_tiles.png\n\n" + "\n---\n".join(tiles) + "\n")
    data = tileset_data("usine7_tiles", 16)
    with open(os.path.join(LEVELS, TILESET), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    import pixelart  # only this grid: the others are not ours to rewrite
    out, png = pixelart.parse(GRID, pixelart.load_palette())
    with open(os.path.join(pixelart.SPRITES, out), "wb") as f:
        f.write(png)


POOL = (186, 193)  # the water pool's columns, two tiles deep


def map_layer():
    g = Grid()
    g.rect(-2, -1, -6, 23, BRICK)
    g.ground(0, 185)
    g.rect(16, 17, 18, 19, CRATE)
    g.rect(98, 99, 18, 19, STRIPES)  # the office's threshold, a jump high
    g.rect(120, 130, 15, 15, LEDGE)  # over the tube
    g.rect(POOL[0], POOL[1], GROUND, 21, -1)
    g.rect(POOL[0], POOL[1], 22, 22, PIT)
    g.ground(POOL[1] + 1, END - 2)
    g.rect(250, END - 2, GROUND, GROUND, EXIT_FLOOR)
    g.rect(END - 1, END, -6, 23, BRICK)
    return {c: t for c, t in g.cells.items() if t >= 0}


def back_layer():
    cells = {}
    for x in range(-2, END + 1):
        for y in range(-6, 20):
            t = BACK
            if y == 6 and x % 9 < 6:
                t = PIPE
            elif y in (1, 2) and x % 30 == 10:
                t = LAMP
            elif y == 16 and x % 22 == 7:
                t = VENT
            cells[(x, y)] = t
    return cells


BIRDS = [  # (name, column, text): the French pair and the English pair, one of them shown
    ("OIseau_Tuto", 6, "Cui cui ! Usine 7 : ça va péter ! Coupe la grande roue et le patron porc deviendra "
                       "méchant. Attire-le dans sa propre machine..."),
    ("OIseau_Tuto_ENG", 6, "Tweet tweet! Factory 7: it's gonna blow! Cut the big wheel and the pig boss turns "
                           "nasty. Lure him into his own machine..."),
    ("OIseau_Tuto_Fuite", 150, "Le cochon robot se réveille derrière toi : cours, saute les ronces, le pétrole "
                               "et l'eau, et ne t'arrête pas !"),
    ("OIseau_Tuto_Fuite_ENG", 150, "The robot pig wakes up behind you: run, jump the brambles, the oil and the "
                                   "water, and don't stop!"),
]
RETURN = "Objects/Zone_Retour/Zone_Retour"
WIRE = "World/decors/elements/Electricite_ligne_desactivable"
BETON = "Objects/Mur/Beton_Arme"
FLOOR_Y = px(GROUND)


def write_map():
    m = Map(TILESET, END + 3)
    m.tile_layer("Fond", back_layer(), tint="#a08080")
    m.tile_layer("Map", map_layer(), {"type": "World/common/TileMapSolide",
                                      "solid_tiles": "[0, 1, 2, 3, 4, 6, 7, 11, 12, 15]"})
    bird = "World/decors/animaux/OIseau_Tuto"
    m.object_layer("Objets", [(bird, name, px(col) + 8, 322, {"text": text}) for name, col, text in BIRDS])
    # The four wires hang above the road: live only while the level has not told them to stop.
    m.object_layer("Map_Fond", [(WIRE, n, px(c), 200) for n, c in (
        ("fil_electrise", 22), ("fil_electrise2", 28), ("fil_electrise3", 140), ("fil_electrise4", 146))])
    m.object_layer("Retours", [
        (RETURN, "Zone_Retour", 56, 296, {"groups": "zone_retour"}),
        (RETURN, "Zone_Retour2", px(41), 296), (RETURN, "Zone_Retour3", px(101), 296),
        (RETURN, "Zone_Retour4", px(151), 296), (RETURN, "Zone_Retour5", px(221), 296),
    ])
    m.object_layer("Mr_Sauvage", [("Objects/Save/Mr_Sauvage", "Mr_Sauvage", 424, 308, {"usine_choice": "Usine7"})],
                   inline=True)
    m.object_layer("Bureau", [
        ("Mob/PorcPatron", "PorcPatron", px(50), FLOOR_Y - 32),
        # The wheel opens no world: its cut only stops the pollution, which turns the boss hostile.
        # The giver in the last cage opens nature.
        ("Objects/Volant/VolantPollutionGros", "VolantPollutionGros", px(76), FLOOR_Y - 30),
        (BETON, "Beton_1er", px(92), FLOOR_Y - 40, {"groups": "beton, beton_1er"}),
        (BETON, "Beton_1er2", px(94), FLOOR_Y - 40, {"groups": "beton, beton_1er"}),
    ])
    m.object_layer("Brume", [("Objects/Volant/BRUME_Noire", "BRUME_Noire", px(82), FLOOR_Y + 8)], inline=True)
    m.object_layer("Poursuite", [
        ("Objects/Plantes/Mure_Ronce", "Ronce", px(166), FLOOR_Y - 10, {"poussee": True}),
        ("Objects/Plantes/Mure_Ronce", "Ronce2", px(168), FLOOR_Y - 10, {"poussee": True}),
        ("World/decors/elements/Eau_noire_anim_inflamable", "Petrole", px(174), FLOOR_Y - 6),
        ("World/decors/elements/Goutte-eau", "Goutte", px(173), 180),
        ("World/decors/elements/Goutte-eau", "Goutte2", px(176), 180),
        ("World/decors/elements/Electricite_ligne", "Zone_electrique", px(179), FLOOR_Y - 56),
        ("Objects/Eau/Scenes/Water_Body", "Eau", px(POOL[0]), FLOOR_Y + 4),
    ])
    m.object_layer("BETON", [(BETON, n, px(c), FLOOR_Y - 40, {"groups": "beton"})
                             for n, c in (("Beton_Arme", 206), ("Beton_Arme2", 212))])
    # The brain drone flies out through its first exit and its second, comes out beside the dahlia
    # bed and, heading back for the second exit, crashes into the flowers.
    gate = "Objects/Teleporter/TeleporterArea_activable"
    m.object_layer("Drone", [
        ("Mob/Drone_Guerre_cerveau", "Drone_Guerre_cerveau", px(218), 120, {"groups": "etage_drone"}),
        (gate, "Sortie_Drone", px(222), 120, {"groups": "sortie", "require_jump": False, "collision_mask": 4,
                                             "destination": "../Arrivee_Drone"}),
        (gate, "Arrivee_Drone", px(226), 250, {"require_jump": False, "collision_mask": 4}),
        (gate, "Sortie_Drone2", px(230), 290, {"groups": "sortie2", "require_jump": False, "collision_mask": 4,
                                              "destination": "../Arrivee_Drone2"}),
        (gate, "Arrivee_Drone2", px(237), 262, {"require_jump": False, "collision_mask": 4}),
    ])
    # The drone sleeps until the hero comes within a view of its first exit.
    m.object_layer("Activation", [("UI/STOP_Node/ACTIVE_node_V2", "Activation_drone", px(228), 200, {
        "target_group": "etage_drone",
        "CollisionShape2D/shape": json.dumps({"type": "rectangle", "extents": [px(16), 240]})})])
    m.object_layer("Fin", [
        ("Objects/Plantes/Dahlia", "Dahlia", px(232), FLOOR_Y - 10, {"poussee": True}),
        ("Objects/Plantes/Dahlia", "Dahlia2", px(234), FLOOR_Y - 10, {"poussee": True}),
        ("Objects/Cage/GrandeCage", "GrandeCage", px(242), FLOOR_Y - 16),  # its floor flush with the road
        ("Mob/Basscal_V2", "Basscal_V2", px(242), FLOOR_Y - 12, {"ildanse": True, "usine_choice": "Usine7"}),
        # Stepping into the cage frees him; his dialog then opens the way to nature.
        ("World/Zone_Appel", "Ouvre_Cage", px(242), FLOOR_Y - 20, {
            "methode": "libre", "groupe": "player", "groupe_cible": "basscal", "une_fois": True,
            "Visuel/visible": False}),
    ])
    m.object_layer("Sortie", [
        ("Polygon2D", "Porte", px(255), 272, {"polygon": [(0, 0), (48, 0), (48, 48), (0, 48)], "color": "#c8413b"}),
        ("Objects/Teleporter/Change_Scene_Fin_Stage", "Fin_Stage", px(255) + 24, 296),
    ])
    m.object_layer("Player", [("Player/Player", "Player", 32, 309, {
        "Camera2D/limit_left": -16, "Camera2D/limit_right": px(END), "Camera2D/limit_top": -96,
        "Camera2D/limit_bottom": 384})], inline=True)
    m.write(OUT)


def node(type_, name, props=None, children=None, groups=None, instance=False):
    n = {"instance" if instance else "type": type_, "name": name}
    if props:
        n["properties"] = props
    if groups:
        n["groups"] = groups
    if children:
        n["children"] = children
    return n


def area(name, col, width=2, height=6):
    """A hero-sized trigger standing on the road at column `col`, `width` tiles wide."""
    return node("Area2D", name, {"position": [px(col), FLOOR_Y - px(height) / 2], "collision_layer": 0,
                                 "collision_mask": 6}, [
        node("CollisionShape2D", "CollisionShape2D",
             {"shape": {"type": "rectangle", "extents": [px(width) / 2, px(height) / 2]}})])


def sheet(anim, frames, speed, loop, texture="sprites/Mob/Boss/cerveau.png", hframes=3):
    return {anim: {"speed": speed, "loop": loop,
                   "sheet": {"texture": texture, "hframes": hframes, "vframes": 1, "frames": frames}}}


AREAS = [  # (name, column, width): the hero's triggers, each wired to the controller
    ("Active_zik", 10, 1), ("Stop_zik", 36, 1), ("zone_surveillance", 32, 2),
    ("Transhumanisator", 64, 4), ("zone_cerveau_tube", 112, 6), ("zone_cerveau_tube2", 136, 2),
    ("zone_surveillance2", 144, 2), ("zone_active_robopork", 160, 2), ("Zone_casse_beton", 200, 2),
]
SIGNALS = {"Transhumanisator": ["body_entered", "body_exited"], "zone_cerveau_tube": ["body_entered", "body_exited"]}
MUSIC = [("Ambiance1", "sounds/World/Travail/usine1.wav"), ("Ambiance2", "sounds/World/Travail/usine2.wav"),
         ("Ambiance3", "sounds/World/Travail/usine3.wav"), ("Zik", "sounds/music/usine_loop.ogg"),
         ("Tube", "sounds/belt_hum1.wav")]


MOB_AT = (px(146) - 5856, FLOOR_Y - 24 - 760)  # where the node `Mob` stands


def write_scene():
    areas = [area(n, c, w) for n, c, w in AREAS]
    areas[3]["children"].append(node("Camera2D", "Camera2D", {"position": [0, -40]}))
    light_frames = {}
    for i, phase in enumerate(("phase0", "phase1", "phase2", "phase3")):
        light_frames.update(sheet(phase, [0] if i == 0 else [0, i % 2], 4, i > 0,
                                  "sprites/Mob/Boss/robopork_lumiere.png", 2))
    light = node("AnimatedSprite", "Lumiere_transhumanizator", {
        "position": [px(64), FLOOR_Y - 100], "scale": [4, 4], "animation": "phase0", "frames": light_frames},
        [node("Timer", "Timer%d" % i, {"one_shot": True, "wait_time": 1.0}) for i in (1, 2, 3)])
    brain = node("AnimatedSprite", "cerveau", {
        "position": [px(112) - MOB_AT[0], FLOOR_Y - 40 - MOB_AT[1]], "scale": [2, 2], "animation": "flotte",
        "frames": {**sheet("arrive", [0, 1, 2], 6, False), **sheet("flotte", [1, 2], 3, True),
                   **sheet("fuite", [2, 1, 0], 6, False)}})
    machine = node("Polygon2D", "Machine", {"color": "#3e7fc760", "polygon": [
        [px(62), FLOOR_Y - 90], [px(66), FLOOR_Y - 90], [px(66), FLOOR_Y], [px(62), FLOOR_Y]]})
    tube = node("Polygon2D", "Tube", {"color": "#9fd0f060", "polygon": [
        [px(111), FLOOR_Y - 64], [px(113) + 8, FLOOR_Y - 64], [px(113) + 8, FLOOR_Y], [px(111), FLOOR_Y]]})
    pump = node("World/Zone_Appel", "Pompe_cerveau", {
        "position": [px(62), FLOOR_Y - 45], "methode": "suce_cerveau", "groupe": "ennemis", "collision_layer": 0,
        "collision_mask": 6}, [node("CollisionShape2D", "CollisionShape2D",
                                    {"shape": {"type": "rectangle", "extents": [40, 45]}})], instance=True)
    # The dahlia bed as the flowers the brain drone crashes into.
    bed = node("Area2D", "Parterre", {"position": [px(233), FLOOR_Y - 28], "collision_layer": 1,
                                      "collision_mask": 0}, [
        node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [40, 28]}})],
        ["fleur"])
    children = [
        node("CanvasLayer", "Ciel", {"layer": -1}, [node("Polygon2D", "Degrade", {
            "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
            "vertex_colors": ["#2e1a1a", "#2e1a1a", "#b0402a", "#b0402a"]})]),
        {"map": "Usine-7", "layers": ["Fond", "Map", "Objets", "Map_Fond", "Retours", "Mr_Sauvage", "Bureau", "Brume",
                                      "Poursuite", "BETON", "Drone", "Activation", "Fin", "Sortie"]},
        node("Node2D", "musique", None, [node("AudioStreamPlayer", n, {"stream": s}) for n, s in MUSIC]),
        machine, tube, light, pump, bed,
        # The brain in its tube, and the robot pig that wakes behind the hero. The level lets the
        # tube's second running brain out at (5856, 760) in this node, which stands so that this
        # point falls just before the pig: the brain that touches him, and the hero's step in the
        # wake-up area, set him running.
        node("Node2D", "Mob", {"position": [MOB_AT[0], MOB_AT[1]]}, [brain, node("Mob/Robopork", "Robopork", {
            "position": [px(152) - MOB_AT[0], FLOOR_Y - 40 - MOB_AT[1]]}, instance=True)]),
    ] + areas + [
        {"map": "Usine-7", "layers": ["Player"]},
        hud_layer(),
        node("Timer", "Load", {"one_shot": True, "wait_time": 1.0}),
    ]
    connections = [{"from": "Load", "signal": "timeout", "method": "_on_Load_timeout"}]
    for n, _, _ in AREAS:
        for s in SIGNALS.get(n, ["body_entered"]):
            connections.append({"from": n, "signal": s, "method": "_on_%s_%s" % (n, s)})
    for i in (1, 2, 3):
        connections.append({"from": "Lumiere_transhumanizator/Timer%d" % i, "signal": "timeout",
                            "method": "_on_Timer%d_timeout" % i})
    scene = {"root": node("World/Usine-7", "Usine7", None, children, ["usine"]), "connections": connections}
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write_tiles()
    write_map()
    write_scene()


if __name__ == "__main__":
    main()
