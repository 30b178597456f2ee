#!/usr/bin/env python3
"""Writes the control drones' and walking computers' test level
(content/scenes/World/Test/Drones.json): the hero on a long floor, the dialog drone hanging ahead
of him, a walking computer patrolling a low pen further on, the other two walkers on a raised ledge, then
the two followers and the random flyer in a high hall, and a calling zone that blows every drone
up at the far end.

Usage: tools/drones_level.py
"""
from cassette_level import inst, rect
from hero_scene import node
from robots_level import slab
from scenegen import hud, sky, write_level


def build():
    kids = [
        sky("#1c2230", "#3a3a52"),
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
        hud("Main", "V/N outil / tool  B action"),
    ]
    return {"root": node("World/Test/Drones", "TestDrones", None, kids, ["usine"])}


if __name__ == "__main__":
    write_level("Drones", build())
