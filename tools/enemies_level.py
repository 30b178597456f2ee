#!/usr/bin/env python3
"""Writes the enemies' test level (content/scenes/World/Test/Enemies.json): the hero by a green
tone booth with a Lapiwifi drone in a low cage just ahead and a small virus past it, then a second small virus and a big one on the floor,
the factory door and a tentacle, two war drones in the air, and the brain drone between its two
exits, a flower past the second.

Usage: tools/enemies_level.py
"""
import json
import os

from cassette_level import booth, inst
from hero_scene import ROOT, node
from robots_level import hero_and_ui, slab


def exit_door(name, x, group, partner):
    return inst("Objects/Teleporter/TeleporterArea_activable", name,
                {"position": [x, -24], "destination": "../" + partner, "require_jump": False,
                 "collision_mask": 6}, [group])


def build():
    kids = [
        node("CanvasLayer", "Fond", {"layer": -1}, [
            node("Polygon2D", "Ciel", {"polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                                       "vertex_colors": ["#2a1f2a", "#2a1f2a", "#403a3a", "#403a3a"]})]),
        slab("Sol", -400, 0, 3400, 120),
        slab("MurGauche", -440, -300, -400, 0, "#5b5b7a"),
        slab("MurDroit", 3400, -300, 3440, 0, "#5b5b7a"),
        slab("Plafond", 2150, -190, 3100, -170, "#5b5b7a"),
        booth("verte", 650, 20, "#5aa14a"),
        # A low cage just ahead of the start, the Lapiwifi drone inside at the hero's height: the
        # watering can reaches it through the bars.
        slab("Cage_Gauche", 112, -21, 117, 0, "#8a5a3a"),
        slab("Cage_Droite", 142, -21, 147, 0, "#8a5a3a"),
        slab("Cage_Haut", 112, -26, 147, -16, "#8a5a3a"),
        inst("Mob/Drone_Lapiwifi", "Drone_Lapiwifi", {"position": [130, -8]}),
        inst("Mob/Covid", "Covid", {"position": [480, -8]}),
        inst("Mob/Covid", "Covid2", {"position": [700, -8]}),
        inst("Mob/Grovid", "Grovid", {"position": [950, -16]}),
        inst("World/decors/usine/PorteUsine", "PorteUsine", {"position": [1250, -16]}),
        inst("Mob/TentaculeCovid", "TentaculeCovid", {"position": [1420, -12]}),
        inst("Mob/Drone_Guerre", "Drone_Guerre", {"position": [1700, -110]}),
        inst("Mob/Drone_Guerre", "Drone_Guerre2", {"position": [2000, -120]}),
        inst("Mob/Drone_Guerre_cerveau", "Drone_Guerre_cerveau", {"position": [2300, -100]}),
        exit_door("Sortie", 2550, "sortie", "Sortie2"),
        exit_door("Sortie2", 2850, "sortie2", "Sortie"),
        node("Area2D", "Fleur", {"position": [3050, -24], "collision_layer": 1, "collision_mask": 0}, [
            node("Polygon2D", "Dessin", {"color": "#c8413b", "polygon": [[-6, -6], [6, -6], [6, 6], [-6, 6]]}),
            node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "circle", "radius": 8}})], ["fleur"]),
    ]
    kids += hero_and_ui()
    root = node("World/Test/Enemies", "TestEnemies", None, kids, ["usine"])
    connections = [{"from": "Cabine_verte/Son", "signal": "finished", "to": "Cabine_verte/Son", "method": "play"}]
    return {"root": root, "connections": connections}


if __name__ == "__main__":
    path = os.path.join(ROOT, "content", "scenes", "World", "Test", "Enemies.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(build(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))
