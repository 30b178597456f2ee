#!/usr/bin/env python3
"""Writes the control drones' and walking computers' test level
(content/scenes/World/Test/Drones.json): the hero on a long floor, the dialog drone hanging ahead
of him, a walking computer patrolling a low pen further on, the other two walkers on a raised ledge, then
the two followers and the random flyer in a high hall, and a calling zone that blows every drone
up at the far end.

Usage: tools/drones_level.py
"""
import json
import os

from cassette_level import inst, rect
from hero_scene import ROOT, node
from robots_level import slab


def build():
    kids = [
        node("CanvasLayer", "Fond", {"layer": -1}, [
            node("Polygon2D", "Ciel", {"polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                                       "vertex_colors": ["#1c2230", "#1c2230", "#3a3a52", "#3a3a52"]})]),
        slab("Sol", -400, 0, 2800, 120),
        slab("MurGauche", -440, -300, -400, 0, "#5b5b7a"),
        slab("MurDroit", 2800, -300, 2840, 0, "#5b5b7a"),
        slab("Corniche", 1350, -60, 1650, -44, "#5b5b7a"),
        slab("Enclos1", 960, -36, 970, 0, "#5b5b7a"),
        slab("Enclos2", 1110, -36, 1120, 0, "#5b5b7a"),
        slab("Plafond", 1900, -330, 2800, -300, "#5b5b7a"),
        inst("Mob/Drone_Dial", "Drone_Dial", {"position": [300, -90]}),
        inst("Mob/Ordobug", "Ordobug", {"position": [1040, -10]}),
        inst("Mob/OrdoBug_", "OrdoBug_", {"position": [1420, -70]}),
        inst("Mob/Bug_Phone", "Bug_Phone", {"position": [1580, -70]}),
        inst("Mob/Drone_ctrl3_v2", "Drone_ctrl3_v2", {"position": [2000, -90]}),
        inst("Mob/Drone_ctrl3_v3speed", "Drone_ctrl3_v3speed", {"position": [2250, -90]}),
        inst("Mob/Drone_ctrl3", "Drone_ctrl3", {"position": [2450, -200]}),
        inst("World/Zone_Appel", "Zone_BOOM", {"position": [2750, -16], "methode": "BOOM", "groupe_cible": "ennemis"}),
        inst("Player/Player", "Player", {"position": [0, -12]}),
        node("CanvasLayer", "UI", {"layer": 5}, [
            node("Node2D", "MenuPause", None, [node("Node2D", "BoutonPause")]),
            node("Node2D", "Manette_direction"),
            node("Node2D", "Manette_action"),
            node("Node2D", "CoinCounter"),
            node("Label2D", "Outil", {"position": [8, 20], "font_color": "#f5d04a", "font_size": 10, "text": "Main"}),
            node("Label2D", "Aide", {"position": [8, 6], "size": [400, 0], "font_color": "#c0c0d0", "font_size": 10,
                                     "text": "V/N outil / tool  B action"}),
        ]),
    ]
    return {"root": node("World/Test/Drones", "TestDrones", None, kids, ["usine"])}


if __name__ == "__main__":
    path = os.path.join(ROOT, "content", "scenes", "World", "Test", "Drones.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(build(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))
