#!/usr/bin/env python3
"""Writes the nature world: its level map content/levels/Usine_Fin.tmj (tileset usine_fin_tiles.tsj)
and its scene content/scenes/World/Usine_Fin.json (the root `World/Usine_Fin`, the sunrise sky
`Fond_Ciel/Ciel/soleil`, the map's layers, the meadow, the credits train and its credits, the
timer `Load` and the HUD).

The world runs left to right on a meadow whose top is row 20:

    columns   -2..24   the station: the small train that brought the hero, parked at the platform;
                       boarding it back (the far left) leads to the pollution ending
    25..59    the beds: dahlias in two beds, bees over them, the frog and the mouse
    60..75    the content crying man, who counts the friends freed in the save
    76..109   the meadow: walking into it sends the titmice after the hero
    110..330  the credits train carrying every freed friend; it waits while the hero walks along
              it and runs ahead with its music as he goes past its pilot: its animation rolls the
              credits and, at its end, asks the world to leave for the logo screen

Usage: tools/usine_fin_level.py   (rewrites the map and the scene)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_to_level import dump  # noqa: E402
from usine1_level import Grid, Map  # noqa: E402
from levelgen import tileset_data  # noqa: E402
from levelgen import hud_layer  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAP_OUT = os.path.join(ROOT, "content", "levels", "Usine_Fin.tmj")
TILESET_OUT = os.path.join(ROOT, "content", "levels", "usine_fin_tiles.tsj")
SCENE_OUT = os.path.join(ROOT, "content", "scenes", "World", "Usine_Fin.json")
TILE = 16
GROUND = 20
END = 332
TRAIN_COL = 120
MEADOW = (76, 109)

# Tiles: 0 grass, 1 earth, 2 plank, 3 rails on grass, 4 bed soil, 5 platform stone, 6 hedge top,
# 7 hedge.
GRASS, EARTH, PLANK, RAILS, BED, STONE, HEDGE_TOP, HEDGE = range(8)


def px(col):
    return col * TILE


def map_layer():
    g = Grid()
    g.rect(-2, -1, -10, 27, EARTH)
    g.rect(END - 1, END, -10, 27, EARTH)
    g.rect(0, END - 2, GROUND, GROUND, GRASS)
    g.rect(0, END - 2, GROUND + 1, 27, EARTH)
    g.rect(0, 24, GROUND, GROUND, STONE)
    for x0, x1 in ((28, 34), (44, 50)):
        g.rect(x0, x1, GROUND, GROUND, BED)
    g.rect(TRAIN_COL - 14, END - 2, GROUND, GROUND, RAILS)
    return g.cells


def back_layer():
    cells = {}
    for x in range(-2, END + 1):
        top = 15 + (x * 5 // 7) % 3
        cells[(x, top)] = HEDGE_TOP
        for y in range(top + 1, GROUND):
            cells[(x, y)] = HEDGE
    return cells


def tileset():
    return tileset_data("usine_fin_tiles", 8)


ANIMALS = "World/decors/animaux/"


def write_map():
    m = Map("usine_fin_tiles.tsj", END + 3, 40)
    m.tile_layer("Fond", back_layer(), tint="#9fd0f0")
    m.tile_layer("Map", map_layer(), {"type": "World/common/TileMapSolide",
                                      "solid_tiles": "[0, 1, 3, 4, 5]"})
    # Back at the station, the small train can take the hero back to the factories: the road to the
    # pollution ending.
    m.object_layer("Gare", [
        ("Objects/Vehicules/ALE_803/Train_ALe_803", "Train_ALe_803", px(12), px(GROUND) - 18),
        ("Objects/Teleporter/Change_Scene", "Retour_Usine", px(1), px(GROUND) - 24, {"scene": "Fin/Fin_Pollution"}),
    ])
    beds = [("Objects/Plantes/Dahlia", "Dahlia%d" % (i + 1), px(x) + 8, px(GROUND))
            for i, x in enumerate((29, 31, 33, 45, 47, 49))]
    m.object_layer("Parterres", beds)
    m.object_layer("Animaux", [
        (ANIMALS + "Abeille", "Abeille", px(31), px(GROUND) - 60),
        (ANIMALS + "Abeille", "Abeille2", px(47), px(GROUND) - 50),
        (ANIMALS + "grenouille", "grenouille", px(39), px(GROUND) - 4),
        (ANIMALS + "Souris", "Souris", px(55), px(GROUND) - 4),
        (ANIMALS + "oiseau-mesange", "oiseau-mesange", px(86), px(GROUND) - 140),
        (ANIMALS + "oiseau-mesange", "oiseau-mesange2", px(100), px(GROUND) - 110),
    ])
    m.object_layer("Medorodor", [("Mob/Medorodor_Content", "Medorodor_Content", px(66), px(GROUND) - 10)],
                   inline=True)
    m.object_layer("Player", [("Player/Player", "Player", px(4), px(GROUND) - 11, {
        "Camera2D/limit_left": -16, "Camera2D/limit_right": px(END), "Camera2D/limit_top": -200,
        "Camera2D/limit_bottom": 384})], inline=True)
    m.write(MAP_OUT)


# The credits train's run as this world shows it: the scenery scrolls under it, the credits roll
# from the first second, and at the end it asks the world to leave for the logo screen. Forward at
# the top speed (4) it lasts ten seconds.
TRAIN_RUN = 40.0
TRAIN_ANIMATIONS = {"roule": {"length": TRAIN_RUN, "loop": False, "tracks": [
    {"type": "value", "path": "Paysage", "property": "position", "interp": "linear",
     "keys": [{"time": 0, "value": [0, 0]}, {"time": TRAIN_RUN, "value": [-2400, 0]}]},
    {"type": "method", "path": ".", "keys": [
        {"time": 1.0, "method": "active_generique", "args": []},
        {"time": TRAIN_RUN - 2.0, "method": "desactive_generique", "args": []},
        {"time": TRAIN_RUN - 0.5, "method": "final_quitte", "args": []}]}]}}


def sun():
    disc = [[round(14 * c), round(14 * s)] for c, s in
            ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7))]
    rise = {"leve": {"length": 20.0, "loop": False, "tracks": [
        {"type": "value", "path": ".", "property": "position", "interp": "linear",
         "keys": [{"time": 0, "value": [500, 200]}, {"time": 20.0, "value": [500, 40]}]}]}}
    return {"type": "Node2D", "name": "soleil", "properties": {"position": [500, 200]}, "children": [
        {"type": "Polygon2D", "name": "Disque", "properties": {"color": "#f5d04a", "polygon": disc}},
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": rise,
                                                                              "current_animation": "leve"}}]}


def label(name, col, y, text):
    return {"type": "Label2D", "name": name, "properties": {"position": [px(col), y], "font_color": "#2f6b3a",
                                                            "font_size": 10, "text": text}}


def write_scene():
    sky = {"type": "CanvasLayer", "name": "Fond_Ciel", "properties": {"layer": -1}, "children": [
        {"type": "Node2D", "name": "Ciel", "children": [
            {"type": "Polygon2D", "name": "Degrade", "properties": {
                "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                "vertex_colors": ["#3e7fc7", "#3e7fc7", "#e8873a", "#e8873a"]}},
            sun()]}]}
    meadow_w = (MEADOW[1] - MEADOW[0] + 1) * TILE
    meadow = {"type": "Area2D", "name": "Prairie", "properties": {
        "position": [px(MEADOW[0]) + meadow_w // 2, px(GROUND) - 40], "collision_layer": 0, "collision_mask": 2},
        "children": [{"type": "CollisionShape2D", "name": "CollisionShape2D", "properties": {
            "shape": {"type": "rectangle", "extents": [meadow_w // 2, 40]}}}]}
    # Here the train never backs: played backward, "roule" would start again from its end and pass
    # the key that leaves the world at once; it waits while the hero walks along it.
    train = {"instance": "Objects/Vehicules/ALE_803/Train_ALe_803_Amis", "name": "Train_ALe_803_Amis",
             "properties": {"position": [px(TRAIN_COL), px(GROUND) - 18], "max_negative_speed": 0.0},
             "overrides": {"AnimationPlayer": {"properties": {"animations": TRAIN_ANIMATIONS}}}}
    # The credits wait below the screen and rise into it as the train runs.
    credits = {"type": "CanvasLayer", "name": "Generique", "properties": {"layer": 5}, "children": [
        {"instance": "World/Fin/Generique_fin_usine", "name": "Generique_fin_usine",
         "properties": {"position": [470, 400]}}]}
    root = {"type": "World/Usine_Fin", "name": "Usine_Fin", "groups": ["usine"], "children": [
        sky,
        {"map": "Usine_Fin", "layers": ["Fond", "Map", "Gare", "Parterres", "Animaux"]},
        label("Panneau_Gare", 6, 230, "Gare de la nature / Nature station"),
        label("Panneau_Retour", 0, 200, "<- Retour à l'usine / Back to the factory"),
        label("Panneau_Prairie", MEADOW[0] + 2, 230, "La prairie / The meadow"),
        meadow,
        train,
        {"map": "Usine_Fin", "layers": ["Medorodor", "Player"]},
        credits,
        hud_layer(),
        {"type": "Timer", "name": "Load", "properties": {"one_shot": True, "wait_time": 1.5}},
    ]}
    connections = [
        {"from": "Prairie", "signal": "body_entered", "method": "mesanges", "flags": 4},
        {"from": "Load", "signal": "timeout", "method": "_on_Load_timeout"},
    ]
    dump({"root": root, "connections": connections}, SCENE_OUT, 1)


def main():
    write_map()
    with open(TILESET_OUT, "w") as f:
        f.write(json.dumps(tileset(), indent=1) + "\n")
    write_scene()


if __name__ == "__main__":
    main()
