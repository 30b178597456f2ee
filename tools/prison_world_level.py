#!/usr/bin/env python3
"""Writes the prison level: its map content/levels/Usine_Prison.tmj (tileset prison_tiles.tsj) and
its scene content/scenes/World/Usine_Prison.json. A hero whose QR code fails at world 5's gate is
brought here as the prisoner (`Player/Mirdolan_Prisonnier`), and leaves by world 5's gate again.

One screen, left to right, on a ground whose top is row 20:

    columns   -2..11   the cell: the prisoner, two sheep inmates, the guard dozing by the bars with
                       the key at his belt (the prisoner takes it walking past him)
              12       the cell's bars: a door area of the group "porte" opened with the key (its
                       "ouvre" lifts the bars' body)
    13..27    the corridor, its barred windows
              28       the prison gate, opened with the key as he passes
    29..37    the cloakroom: the cupboard that gives the hero back (the prisoner walks into it),
              the prison costume left on the floor, and the exit leading to world 5's gate

The prisoner's collision mask is the floor's and the bars' only, so he walks through the guard
and the sheep; the guards' taser never fires here since nothing makes him a fugitive.

Usage: tools/prison_world_level.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_to_level import dump  # noqa: E402
from usine1_level import Grid, Map  # noqa: E402
from levelgen import tileset_data  # noqa: E402
from levelgen import hud_children  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAP_OUT = os.path.join(ROOT, "content", "levels", "Usine_Prison.tmj")
SCENE_OUT = os.path.join(ROOT, "content", "scenes", "World", "Usine_Prison.json")
TILESET = "prison_tiles.tsj"
TILE = 16
GROUND = 20
FLOOR_Y = GROUND * TILE
BARS = 12   # the cell's bars
GATE = 28   # the prison gate
END = 39    # the right wall is END-1..END
BARS_LAYER = 16  # the cell bars' own collision layer: the prisoner's mask holds it, a guard's does not

FLOOR, WALL, BACK_BARS, BACK, WINDOW, EARTH = 0, 1, 2, 3, 4, 5


def px(col):
    return col * TILE


def map_layer():
    g = Grid()
    g.rect(-2, END, GROUND, GROUND, FLOOR)
    g.rect(-2, END, GROUND + 1, 23, EARTH)
    g.rect(-2, -1, 0, GROUND - 1, WALL)
    g.rect(END - 1, END, 0, GROUND - 1, WALL)
    g.rect(-2, END, 0, 1, WALL)  # the roof
    return g.cells


def back_layer():
    cells = {}
    for x in range(-2, END + 1):
        for y in range(2, GROUND):
            t = BACK
            if y in (8, 9) and 14 <= x <= 26 and x % 4 == 2:
                t = WINDOW
            elif 0 <= x < BARS and y >= 10:
                t = BACK_BARS if x % 4 == 0 else BACK
            cells[(x, y)] = t
    return cells


def write_map():
    m = Map(TILESET, END + 3, 24)
    m.tile_layer("Fond", back_layer(), tint="#8a8aa0")
    m.tile_layer("Map", map_layer(), {"type": "World/common/TileMapSolide", "solid_tiles": "[0, 1, 5]"})
    m.object_layer("Detenus", [
        ("Mob/Zeruzudod/Humain_Mouton_Prison", "Mouton", px(1) + 8, FLOOR_Y - 12),
        ("Mob/Zeruzudod/Humain_Mouton_Prison", "Mouton2", px(6), FLOOR_Y - 12),
        ("Mob/Zeruzudod/Zeruzudod_Gardien_prison", "Gardien", px(8), FLOOR_Y - 14, {"speed": 0}),
    ])
    m.object_layer("Retours", [("Objects/Zone_Retour/Zone_Retour", "Zone_Retour", px(3), FLOOR_Y - 24,
                                {"groups": "zone_retour"})])
    m.object_layer("Portail", [("Objects/Porte/Porte_Prison", "Porte_Prison", px(GATE) + 8, FLOOR_Y - 16)])
    m.object_layer("Vestiaire", [
        ("Objects/placard/placard_prison", "placard_prison", px(33), FLOOR_Y - 12, {"groups": "porte"}),
        ("Objects/Teleporter/Change_Scene", "Sortie_Usine5", px(END - 3), FLOOR_Y - 24, {"scene": "Usine-5"}),
    ])
    m.object_layer("Player", [("Player/Mirdolan_Prisonnier", "Player", px(3), FLOOR_Y - 11,
                               {"collision_mask": 1 | BARS_LAYER})], inline=True)
    m.write(MAP_OUT)
    tsj = tileset_data("prison_tiles", 6)
    dump(tsj, os.path.join(os.path.dirname(MAP_OUT), TILESET), 1)


def rect_shape(extents, pos=None):
    props = {"shape": {"type": "rectangle", "extents": extents}}
    if pos:
        props["position"] = pos
    return {"type": "CollisionShape2D", "name": "CollisionShape2D", "properties": props}


def cell_door():
    """The cell's bars: the door area (group "porte") the prisoner opens with the key; its "ouvre"
    shows the open bars and takes the bars' body away."""
    return {"type": "Objects/Porte/Porte_Prison", "name": "Porte_Cellule", "groups": ["porte"], "properties": {
        "position": [px(BARS) + 8, FLOOR_Y - 28], "collision_layer": 1, "collision_mask": 0}, "children": [
        rect_shape([4, 16], [0, 12]),
        {"type": "Polygon2D", "name": "Barres", "properties": {
            "polygon": [[-6, -28], [6, -28], [6, 28], [-6, 28]], "color": "#5b5b7a"}},
        {"type": "StaticBody2D", "name": "Barreaux", "properties": {"collision_layer": BARS_LAYER, "collision_mask": 0},
         "children": [rect_shape([2, 28])]},
        {"type": "Area2D", "name": "zone_amis", "properties": {"collision_layer": 0, "collision_mask": 0},
         "children": [rect_shape([6, 16])]},
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": {"ouvre": {
            "length": 0.1, "tracks": [
                {"type": "value", "path": "Barreaux/CollisionShape2D", "property": "disabled", "interp": "discrete",
                 "keys": [{"time": 0, "value": True}]},
                {"type": "value", "path": "Barres", "property": "visible", "interp": "discrete",
                 "keys": [{"time": 0, "value": False}]}]}}}},
    ]}


def write_scene():
    door = cell_door()
    hud = hud_children("UI/Manette/Manette_action_prison")
    root = {"type": "World/Usine_Prison", "name": "Usine_Prison", "groups": ["usine"], "children": [
        {"type": "CanvasLayer", "name": "Ciel", "properties": {"layer": -1}, "children": [
            {"type": "Polygon2D", "name": "Degrade", "properties": {
                "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                "vertex_colors": ["#1b1a2e", "#1b1a2e", "#3a3858", "#3a3858"]}}]},
        {"map": "Usine_Prison", "layers": ["Fond", "Map", "Retours", "Detenus", "Portail", "Vestiaire"]},
        door,
        {"map": "Usine_Prison", "layers": ["Player"]},
        {"type": "Camera2D", "name": "Camera2D", "properties": {"position": [px(END - 1) / 2, 200],
                                                               "current": True}},
        {"type": "CanvasLayer", "name": "UI", "properties": {"layer": 10}, "children": hud},
    ]}
    with open(SCENE_OUT, "w", encoding="utf-8") as f:
        json.dump({"root": root}, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write_map()
    write_scene()


if __name__ == "__main__":
    main()
