#!/usr/bin/env python3
"""Writes the two test worlds that only `--scene` opens, their level maps and tileset:

    World/World-origine   content/levels/World-origine.tmj: the first world map, walked by the map
                          avatar; its tile map `WorldMap` holds the switch blocks of its own pairs
                          (2 and 5 in phase true, 4 and 3 in phase false); seven test portals lead
                          to the factory worlds through their loading screens
                          (UI/loading_screen/charge_scene_usine1..7); its HUD shows the console
                          pads and the inventory
    World/cagetest        content/levels/cagetest.tmj: the test cage, a platform floor holding what
                          no level uses: the older cassette forms tossed by dispensers, the older
                          energy chain, the older bicycle, the plain, contact and touch Life forms,
                          the two top-down test bodies and their test scene, the three cages, and
                          the test area that prints each collision

    tools/test_worlds.py && tools/pixelart.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import usine1_level as U  # noqa: E402
from scene_to_level import dump  # noqa: E402
from levelgen import tileset_data  # noqa: E402
from scenegen import inst, node  # noqa: E402

ROOT = U.ROOT
TILE = 16
TILESET = "test_worlds_tiles"

# Tiles: 0 grass, 1 earth, 2 red block (shown in phase true), 3 blue block (phase false),
# 4 red block faded, 5 blue block faded, 6 path, 7 water.
GRASS, EARTH, RED, BLUE, RED_OFF, BLUE_OFF, PATH, WATER = range(8)
COLOURS = {GRASS: "G", EARTH: "N", RED: "r", BLUE: "B", RED_OFF: "t", BLUE_OFF: "b", PATH: "n", WATER: "b"}


def tile_art():
    frames = []
    for t in range(8):
        g = [[COLOURS[t]] * 16 for _ in range(16)]
        if t in (RED, BLUE, RED_OFF, BLUE_OFF):
            for i in range(16):
                g[0][i] = g[15][i] = g[i][0] = g[i][15] = "k"
            if t in (RED, BLUE):
                g[4][4] = g[4][5] = g[5][4] = "w"
        elif t == GRASS:
            for x in range(0, 16, 5):
                g[(x * 7) % 16][x] = "d"
        elif t == EARTH:
            for x in range(1, 16, 6):
                g[(x * 5) % 16][x] = "K"
        elif t == PATH:
            g[3][3] = g[9][11] = g[13][6] = "N"
        elif t == WATER:
            for x in range(2, 14):
                g[6][x] = "w" if x % 4 else "B"
        frames.append(["".join(r) for r in g])
    path = os.path.join(ROOT, "content", "sprites", "src", "World_" + TILESET + ".txt")
    text = "out: World/%s.png\n\n" % TILESET + "\n---\n".join("\n".join(f) for f in frames) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    tsj = tileset_data(TILESET, 8)
    dump(tsj, os.path.join(ROOT, "content", "levels", TILESET + ".tsj"), 1)


class Map(U.Map):
    def __init__(self):
        super().__init__(TILESET + ".tsj", 0)

    def write(self, path, width, height):
        self.width, self.height = width, height
        super().write(path)


def level_path(name):
    return os.path.join(ROOT, "content", "levels", name + ".tmj")


# ---- the first world map -------------------------------------------------------------------------
def origine_map():
    g = U.Grid()
    g.rect(0, 59, 0, 29, GRASS)
    g.rect(2, 57, 14, 15, PATH)  # the road past the portals
    for i in range(7):
        g.rect(4 + i * 8, 5 + i * 8, 8, 13, PATH)
    g.rect(20, 27, 20, 25, WATER)
    # Switch blocks: a red gate on the road and a blue one beside it, and a row of each.
    g.rect(30, 31, 14, 15, RED)
    g.rect(36, 37, 14, 15, BLUE_OFF)
    g.rect(40, 47, 18, 18, RED)
    g.rect(40, 47, 19, 19, BLUE_OFF)
    m = Map()
    m.tile_layer("WorldMap", g.cells)
    portals = [("Objects/Lumieres/BouleBlanche_test", "BouleBlanche_test_Usine%d" % n, (4 + (n - 1) * 8) * TILE + 16,
                8 * TILE, {"destination": n}) for n in range(1, 8)]
    m.object_layer("Portails", portals)
    m.object_layer("Joueur", [("Player/PlayerCarte", "PlayerCarte", 3 * TILE, 15 * TILE)], inline=True)
    m.write(level_path("World-origine"), 60, 30)


def hud(direction="UI/Manette/Manette_direction", action="UI/Manette/Manette_action", extra=None, wipe=True):
    return node("CanvasLayer", "UI", {"layer": 10}, [
        inst("UI/Transition/Transition", "Transition", {"start_closed": wipe, "pause_mode": 2}),
        inst("UI/MenuPause/MenuPause", "MenuPause"),
        inst(direction, "Manette_direction"),
        inst(action, "Manette_action"),
        inst("UI/CoinCounter/CoinCounter", "CoinCounter"),
        node("CenterContainer", "CenterContainer"),
        inst("UI/DialogBox/DialogBox", "Label"),
    ] + (extra or []))


def sky(top, bottom):
    return node("CanvasLayer", "Ciel", {"layer": -1}, [node("Polygon2D", "Degrade", {
        "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]], "vertex_colors": [top, top, bottom, bottom]})])


def write_scene(name, root):
    path = os.path.join(ROOT, "content", "scenes", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps({"root": root}, indent=1, ensure_ascii=False) + "\n")


def origine_scene():
    write_scene("World/World-origine", node("World/World-origine", "World-origine", None, [
        sky("#6fb0d8", "#a8d8a0"),
        {"map": "World-origine", "layers": ["WorldMap"]},
        node("Node2D", "Lumieres", None, [{"map": "World-origine", "layers": ["Portails"]}]),
        {"map": "World-origine", "layers": ["Joueur"]},
        hud("UI/Manette/Manette_direction_console", "UI/Manette/Manette_action_console",
            [inst("UI/inventaire/Inventaire", "Inventaire")]),
    ], ["usine"]))


# ---- the test cage -------------------------------------------------------------------------------
GROUND = 20


def cage_map():
    g = U.Grid()
    g.rect(-2, 120, GROUND, GROUND, GRASS)
    g.rect(-2, 120, GROUND + 1, 23, EARTH)
    g.rect(-3, -2, 0, 23, EARTH)
    g.rect(121, 122, 0, 23, EARTH)
    g.rect(60, 66, 16, 16, GRASS)  # a ledge over the Life forms
    m = Map()
    m.tile_layer("Map", g.cells, {"type": "World/common/TileMapSolide", "solid_tiles": "[0, 1]"})
    y = GROUND * TILE
    forms = ["Cassette_1_ere_verion", "Cassette_7_colision", "Cassette_cercle", "Cassette_ligne"]
    k7 = [("Objects/RadioCassette/Distributeur_K7", "Distributeur%d" % (i + 1), (10 + i * 10) * TILE, y - 64,
           {"cassette": "Objects/RadioCassette/" + f, "proprietes": "{}"}) for i, f in enumerate(forms)]
    k7.append(("Objects/RadioCassette/Distributeur_K7", "Distributeur5", 50 * TILE, y - 64,
               {"cassette": "Objects/RadioCassette/Cassette_Multi_Mode",
                "proprietes": json.dumps({"current_draw_mode": 10})}))
    m.object_layer("Cassettes", k7)
    C = "Objects/Conway_Game_Of_Life/"
    m.object_layer("Vie", [
        (C + "Game_Of_Life", "Game_Of_Life", 58 * TILE, y - 200),
        (C + "Game_Of_Life_Contact", "Game_Of_Life_Contact", 70 * TILE, y - 120),
        (C + "JeuDeLaVie", "JeuDeLaVie", 80 * TILE, y - 100),
    ])
    m.object_layer("Corps", [
        ("Player/mirdolan/mirdolan", "mirdolan", 90 * TILE, y - 40),
        ("Player/mirdolan/mirdolan_anime", "mirdolan_anime", 94 * TILE, y - 40),
    ])
    m.object_layer("Anciens", [
        ("Objects/Lumieres/lumiere_chaine/Chaine_Aspire_Energie", "Chaine_Aspire_Energie", 30 * TILE, y - 120),
        ("Objects/Vehicules/VeloPeujo_v3", "VeloPeujo_v3", 76 * TILE, y - 16),
        ("Player/mirdolan/test-scene", "test-scene", 86 * TILE, y - 80),
    ])
    m.object_layer("Cages", [
        ("Objects/Cage/Cage", "Cage", 100 * TILE, y - 16),
        ("Objects/Cage/CageIntro", "CageIntro", 106 * TILE, y - 16),
        ("Objects/Cage/GrandeCage", "GrandeCage", 113 * TILE, y - 24),
    ])
    m.object_layer("Player", [("Player/Player", "Player", 3 * TILE, y - 11, {
        "Camera2D/limit_left": -32, "Camera2D/limit_right": 122 * TILE, "Camera2D/limit_top": -96,
        "Camera2D/limit_bottom": 24 * TILE})], inline=True)
    m.write(level_path("cagetest"), 126, 24)


def cage_scene():
    y = GROUND * TILE
    root = node("World/cagetest", "cagetest", None, [
        sky("#3a3858", "#c07a50"),
        {"map": "cagetest"},
        node("Area2D", "Area2D", {"position": [6 * TILE, y - 24], "collision_layer": 0, "collision_mask": 0xFFFF}, [
            node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [16, 24]}}),
            node("Polygon2D", "Marque", {"polygon": [[-16, -24], [16, -24], [16, 24], [-16, 24]], "color": "#f5d04a40"}),
            node("AudioStreamPlayer2D", "AudioStreamPlayer2D", {"stream": "sounds/Mob/radar_bip.wav"}),
        ]),
        hud(wipe=False),  # the test cage opens no wipe
    ], ["usine"])
    scene = {"root": root, "connections": [
        {"from": "Area2D", "signal": s, "method": "_on_Area2D_" + s}
        for s in ("body_entered", "body_shape_entered", "area_entered")]}
    path = os.path.join(ROOT, "content", "scenes", "World", "cagetest.json")
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")


def main():
    tile_art()
    origine_map()
    origine_scene()
    cage_map()
    cage_scene()


if __name__ == "__main__":
    main()
