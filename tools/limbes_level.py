#!/usr/bin/env python3
"""Writes the limbo: its level map content/levels/Limbes.tmj (tileset limbes_tiles.tsj) and its
scene content/scenes/World/Limbes.json (the root `World/Limbes`, the dark sky, the map's layers,
the two looping ambiences, the timer `Load` and the HUD).

The limbo is a dark run played with the limbo body, left to right on a ground whose top is row 20,
every pit a death trigger (the body's death starts the limbo again):

    columns   -2..43  the landing: the monsters crawl after the body from behind, two hands grab
                      at it (half speed for 2 s)
    44..69    the first pit, then the ghost, who drifts back at the body before turning
    70..99    the trampoline, sunk level with the ground, before a wall eight tiles high, a third
              hand on its top
    100..135  the wind shaft: a gap over a pit glided across in the rising wind; more monsters on
              the far side
    136..159  the gravity well: a pit under a ceiling, where a gravity area turns the body up onto
              the ceiling; past it the body drops back onto the ground
    160..187  the speed ball before the long pit, a boost gem over its near edge
    188..207  the exit to the hidden save

It also writes the test level World/Test/Limbes: a floor, a return point and a crusher beside it
where the last lives go, so that the game-over dialog leads into the limbo and its exit back.

Usage: tools/limbes_level.py   (rewrites the map and the scene)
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
MAP_OUT = os.path.join(ROOT, "content", "levels", "Limbes.tmj")
TILESET_OUT = os.path.join(ROOT, "content", "levels", "limbes_tiles.tsj")
SCENE_OUT = os.path.join(ROOT, "content", "scenes", "World", "Limbes.json")
TEST_OUT = os.path.join(ROOT, "content", "scenes", "World", "Test", "Limbes.json")
TILE = 16
GROUND = 20
END = 207

CEILING = (136, 161, 6, 8)  # the gravity well's ceiling: columns and rows
# Tiles: 0 ground top, 1 rock, 2 ledge, 3 spikes (decor at a pit's bottom), 4 dark wall, 5 eyes.
TOP, ROCK, LEDGE, SPIKES, WALL, EYES = range(6)
PITS = [(44, 49), (100, 115), (140, 155), (170, 184)]  # (first, last) columns of each deadly pit


def px(col):
    return col * TILE


def map_layer():
    g = Grid()
    g.rect(-2, -1, -10, 27, ROCK)
    g.rect(END - 1, END, -10, 27, ROCK)

    def ground(x0, x1, top=GROUND):
        g.rect(x0, x1, top, top, TOP)
        g.rect(x0, x1, top + 1, 27, ROCK)

    ground(0, 43)
    ground(50, 75)
    for x in range(71, 74):  # the trampoline's hollow, a tile deep
        del g.cells[(x, GROUND)]
    g.rect(71, 73, GROUND + 1, GROUND + 1, TOP)
    ground(76, 99, 12)  # the wall and its top
    ground(116, 135, 12)
    ground(136, 139)
    ground(156, 169)
    g.rect(CEILING[0], CEILING[1], CEILING[2], CEILING[3], ROCK)
    ground(185, END - 2)
    for x0, x1 in PITS:
        g.rect(x0, x1, 27, 27, SPIKES)
    return g.cells


def back_layer():
    cells = {}
    for x in range(-2, END + 1):
        for y in range(-10, 28):
            cells[(x, y)] = EYES if (x * 7 + y * 13) % 53 == 0 else WALL
    return cells


def tileset():
    return tileset_data("limbes_tiles", 6)


HAND = "World/decors/limbes/Main_limbe"
DEATH = "Objects/DeathTrigger/Assets/DeathTrigger"


def write_map():
    m = Map("limbes_tiles.tsj", END + 3, 40)
    m.tile_layer("Fond", back_layer(), tint="#5b5b7a")
    m.tile_layer("Map", map_layer(), {"type": "World/common/TileMapSolide", "solid_tiles": "[0, 1, 2]"})
    m.object_layer("Creatures", [
        ("World/decors/limbes/Monstres_limbes", "Monstres_limbes", px(-1) + 8, px(GROUND)),
        (HAND, "Main1", px(18), px(GROUND) - 8),
        (HAND, "Main2", px(31), px(GROUND) - 8),
        ("World/decors/limbes/FantomeLimbe", "FantomeLimbe", px(64), px(GROUND)),
        (HAND, "Main3", px(90), px(12) - 8),
        ("World/decors/limbes/Monstres_limbes", "Monstres_limbes2", px(120), px(12)),
    ])
    # A death trigger is 128 px wide at scale 1: each one spans its pit, two tiles under the ground.
    pits = [(DEATH, "Fosse%d" % (i + 1), px(x0 + x1 + 1) // 2, px(26), {"scale": [(x1 - x0 + 1) * TILE / 128.0, 1.0]})
            for i, (x0, x1) in enumerate(PITS)]
    m.object_layer("Fosses", pits)
    m.object_layer("Elan", [
        ("Objects/Trampoline/Trampoline", "Trampoline", px(72) + 8, px(GROUND + 1)),
        ("Objects/Wind/Wind", "Vent", px(108), 264, {"scale": [12.0, 21.0], "strength": 180}),
        # The well's gravity points up from the ground before the pit to the ground after it, from the
        # floor to the ceiling: 352 x 176 px (the area is 64 px square at scale 1).
        ("Objects/GravityArea/GravityArea", "Gravite", 2384, 232, {"scale": [5.5, 2.75], "def_gravity_normal": [0, -1]}),
        ("Objects/Lumieres/BouleBlancheSPeedLimbe", "BouleBlancheSPeedLimbe", px(164), px(GROUND) - 12),
        ("Objects/BoostGem/BoostGem", "BoostGem", px(170), px(GROUND) - 40),
    ])
    m.object_layer("Sortie", [
        ("Objects/Teleporter/Change_Scene_limbes", "Sortie", px(198), px(GROUND) - 24),
    ])
    m.object_layer("Player", [("Player/Player_entite", "Player_entite", px(5), px(GROUND) - 11, {
        "Camera2D/limit_left": -32, "Camera2D/limit_right": px(END + 1), "Camera2D/limit_top": -160,
        "Camera2D/limit_bottom": px(28)})], inline=True)
    m.write(MAP_OUT)


def label(name, col, y, text):
    return {"type": "Label2D", "name": name, "properties": {"position": [px(col), y], "font_color": "#f4f1e8",
                                                            "font_size": 10, "text": text}}


def write_scene():
    sky = {"type": "CanvasLayer", "name": "Fond_Ciel", "properties": {"layer": -1}, "children": [
        {"type": "Polygon2D", "name": "Ciel", "properties": {
            "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
            "vertex_colors": ["#1b1a2e", "#1b1a2e", "#3a3858", "#3a3858"]}}]}
    ambience = [{"type": "AudioStreamPlayer", "name": name, "properties": {"stream": stream, "volume_db": db,
                                                                           "autoplay": True}}
                for name, stream, db in (("Ambiance", "sounds/limbes/ambiance.wav", 0.0),
                                         ("Ambiance2", "sounds/limbes/ambiance2.wav", -6.0))]
    root = {"type": "World/Limbes", "name": "Limbes", "children": [
        sky,
        {"map": "Limbes", "layers": ["Fond", "Map", "Creatures", "Fosses", "Elan", "Sortie"]},
        label("Aide", 2, 250, "Cours ! / Run!"),
        label("Aide_Sortie", 197, 230, "Sortie / exit"),
        {"map": "Limbes", "layers": ["Player"]},
        *ambience,
        {"type": "Timer", "name": "Load", "properties": {"wait_time": 1.0, "one_shot": True}},
        hud_layer(dialog=False),
    ]}
    dump({"root": root}, SCENE_OUT, 1)


def write_test_level():
    def poly(x0, y0, x1, y1):
        return [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]

    root = {"type": "Node2D", "name": "TestLimbes", "children": [
        {"type": "CanvasLayer", "name": "Fond", "properties": {"layer": -1}, "children": [
            {"type": "Polygon2D", "name": "Ciel", "properties": {
                "polygon": poly(0, 0, 640, 360), "vertex_colors": ["#3a3858", "#3a3858", "#8a4bb0", "#8a4bb0"]}}]},
        {"type": "StaticBody2D", "name": "Sol", "children": [
            {"type": "CollisionPolygon2D", "name": "CollisionPolygon2D", "properties": {"polygon": poly(-300, 0, 600, 40)}},
            {"type": "Polygon2D", "name": "Visuel", "properties": {"color": "#5b5b7a", "polygon": poly(-300, 0, 600, 40)}},
            {"type": "CollisionPolygon2D", "name": "MurGauche", "properties": {"polygon": poly(-340, -200, -300, 40)}},
            {"type": "CollisionPolygon2D", "name": "MurDroit", "properties": {"polygon": poly(600, -200, 640, 40)}}]},
        {"instance": "Objects/Zone_Retour/Zone_Retour", "name": "Retour", "properties": {"position": [0, -24]},
         "groups": ["zone_retour"]},
        {"instance": "World/Zone_Degats", "name": "Presse", "properties": {"position": [160, -16],
                                                                         "verbe": "Ecrasement"}},
        {"type": "Polygon2D", "name": "Presse_Visuel", "properties": {"color": "#c8413b",
                                                                       "polygon": poly(144, -60, 176, -32)}},
        {"type": "Label2D", "name": "Aide", "properties": {"position": [-60, -100], "font_color": "#f4f1e8",
                                                           "font_size": 10,
                                                           "text": "La presse prend les vies / the press takes lives"}},
        {"instance": "Player/Player", "name": "Player", "properties": {"position": [0, -12]}},
        {"type": "CanvasLayer", "name": "UI", "properties": {"layer": 5}, "children": [
            {"instance": "UI/Transition/Transition", "name": "Transition"}]},
    ]}
    dump({"root": root}, TEST_OUT, 1)


def main():
    write_test_level()
    write_map()
    with open(TILESET_OUT, "w") as f:
        f.write(json.dumps(tileset(), indent=1) + "\n")
    write_scene()


if __name__ == "__main__":
    main()
