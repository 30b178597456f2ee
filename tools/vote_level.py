#!/usr/bin/env python3
"""Writes the vote's test level (content/scenes/World/Test/Vote.json): the hero by a green tone
booth with the radio-cassette selected, a "plus" protester where the cassette lands, a prison
sheep and a sheep further on, a "moins" protester, then the camera guard with a robot standing
in its reach (the robot road) and, on the wall beyond, the portal camera.

Usage: tools/vote_level.py
"""
import json
import os

from cassette_level import booth, inst
from hero_scene import ROOT, node
from robots_level import hero_and_ui, slab


def build():
    kids = [
        node("CanvasLayer", "Fond", {"layer": -1}, [
            node("Polygon2D", "Ciel", {"polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                                       "vertex_colors": ["#2a1f2e", "#2a1f2e", "#40384a", "#40384a"]})]),
        slab("Sol", -200, 0, 1500, 120),
        slab("MurGauche", -240, -200, -200, 0, "#5b5b7a"),
        slab("MurDroit", 1500, -200, 1540, 0, "#5b5b7a"),
        booth("verte", 650, 20, "#5aa14a"),
        inst("Mob/Zeruzudod/Zeruzudod_Manifestant", "Manifestant_plus", {"position": [250, -12]}),
        inst("Mob/Zeruzudod/Humain_Mouton_Prison", "Mouton_prison", {"position": [420, -12]}),
        inst("Mob/Zeruzudod/Humain_Mouton", "Mouton", {"position": [520, -12], "ProPlus": False}),
        inst("Mob/Zeruzudod/Zeruzudod_Manifestant", "Manifestant_moins", {"position": [820, -12], "ProPlus": False}),
        inst("Mob/Telecadreur_controleur", "Telecadreur", {"position": [1100, -14]}),
        inst("Mob/Zeruzudod/Zeruzudod_v2", "Robot", {"position": [1190, -12], "speed": 0}),
        inst("Mob/Telecadreur_portail", "Portail", {"position": [1480, -120]}),
    ]
    kids += hero_and_ui()
    root = node("World/Test/Robots", "TestVote", None, kids, ["usine"])
    connections = [{"from": "Cabine_verte/Son", "signal": "finished", "to": "Cabine_verte/Son", "method": "play"}]
    return {"root": root, "connections": connections}


if __name__ == "__main__":
    with open(os.path.join(ROOT, "content", "scenes", "World", "Test", "Vote.json"), "w", encoding="utf-8") as f:
        json.dump(build(), f, indent=1, ensure_ascii=False)
        f.write("\n")
