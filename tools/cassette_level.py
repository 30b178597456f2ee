#!/usr/bin/env python3
"""Writes the cassette test level (content/scenes/World/Test/Cassette.json): the hero by a green
tone booth, the deck, the other six booths to the left, stand-in receivers, a brazier, a fire
hazard and two double-cassette bonuses to the right.

Usage: tools/cassette_level.py
"""
import json
import os

from hero_scene import ROOT, node

# (colour, Hz, x, booth colour)
BOOTHS = [("violette", 40, -2800, "#8a4bb0"), ("rouge", 150, -2400, "#c8413b"), ("bleue", 450, -2000, "#3e7fc7"),
          ("orange", 750, -1600, "#e8873a"), ("jaune", 850, -1200, "#f5d04a"), ("blanche", 1000, -800, "#f4f1e8"),
          ("verte", 650, 160, "#5aa14a")]


def inst(scene, name, props=None, groups=None, children=None):
    n = node(scene, name, props, children, groups)
    return {"instance": n.pop("type"), **n}


def rect(w, h, x=0, y=0):
    return [[x - w, y - h], [x + w, y - h], [x + w, y + h], [x - w, y + h]]


def booth(colour, hz, x, tint):
    return node("Node2D", "Cabine_" + colour, {"position": [x, 0]}, [
        node("Polygon2D", "Cabine", {"color": "#3a3858", "polygon": rect(18, 30, 0, -30)}),
        node("Polygon2D", "Vitre", {"color": tint, "polygon": rect(12, 10, 0, -42)}),
        node("Polygon2D", "HautParleur", {"color": "#1b1a2e", "polygon": rect(6, 6, 0, -14)}),
        node("Label2D", "Hz", {"position": [-16, -78], "font_size": 8, "font_color": tint, "text": "%d Hz" % hz}),
        node("AudioStreamPlayer2D", "Son", {"position": [0, -14], "stream": "sounds/booths/tone_%d.wav" % hz,
                                            "autoplay": True, "max_distance": 260}),
    ])


def receiver(name, x, rappel=False, groups=None, children=None):
    props = {"position": [x, -14]}
    if rappel:
        props["rappel"] = True
    return inst("World/Test/Recepteur", name, props, groups, children)


def circle_area(name, groups, r, pos=None):
    props = {"collision_layer": 4, "collision_mask": 0}
    if pos:
        props["position"] = pos
    return node("Area2D", name, props, [node("CollisionShape2D", "CollisionShape2D",
                                             {"shape": {"type": "circle", "radius": r}})], groups)


def build():
    flame = {"feu": {"speed": 8, "loop": True, "sheet": {"texture": "sprites/Objects/RadioCassette/flamme.png",
                                                          "hframes": 3, "vframes": 1, "frames": [0, 1, 2]}}}
    kids = [
        node("CanvasLayer", "Fond", {"layer": -1}, [
            node("Polygon2D", "Ciel", {"polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                                       "vertex_colors": ["#20203a", "#20203a", "#3a3050", "#3a3050"]})]),
        node("Polygon2D", "Sol", {"color": "#3a3a48", "polygon": [[-3200, 0], [2400, 0], [2400, 120], [-3200, 120]]}),
        node("StaticBody2D", "SolCorps", {"collision_layer": 1}, [
            node("CollisionShape2D", "CollisionShape2D",
                 {"position": [-400, 60], "shape": {"type": "rectangle", "extents": [2800, 60]}})]),
    ]
    kids += [booth(*b) for b in BOOTHS]
    kids += [
        receiver("Robot", 250, rappel=True),
        inst("Objects/RadioCassette/bonus/Bonus_Double_K7", "Bonus", {"position": [520, -20]}),
        inst("World/Zone_Degats", "Feu", {"position": [800, -16], "verbe": "feu"}),
        receiver("Cible", 1000),
        node("Node2D", "Brasero", {"position": [1200, 0]}, [
            node("Polygon2D", "Vasque", {"color": "#5b5b7a", "polygon": [[-12, -10], [12, -10], [8, 0], [-8, 0]]}),
            node("AnimatedSprite", "Flammes", {"position": [0, -18], "frames": flame, "animation": "feu",
                                               "playing": True}),
            circle_area("Flamme", ["flamme"], 10, [0, -18]),
        ]),
        receiver("ZoneK7", 1350, groups=["zone_k7"]),
        receiver("Boss", 1600, children=[circle_area("Tete", ["tete_boss"], 8, [0, -6])]),
        inst("Objects/RadioCassette/bonus/Bonus_Double_K7", "Bonus2", {"position": [1900, -20]}),
        inst("Player/Player", "Player", {"position": [100, -12]}),
        node("CanvasLayer", "UI", {"layer": 5}, [
            inst("Objects/RadioCassette/RadioCassette", "RadioCassette",
                 {"position": [540, 318], "scale": [0.45, 0.45], "actif_au_depart": True}),
            node("Label2D", "Outil", {"position": [8, 20], "font_color": "#f5d04a", "font_size": 10, "text": "Main"}),
            node("Label2D", "Aide", {"position": [8, 6], "size": [400, 0], "font_color": "#c0c0d0", "font_size": 10,
                                     "text": "R rec  P play  3/4 K7  V/N outil / tool  B action"}),
        ]),
    ]
    root = node("World/Test/Cassette", "TestCassette", None, kids)
    connections = [{"from": "Cabine_%s/Son" % b[0], "signal": "finished", "to": "Cabine_%s/Son" % b[0],
                    "method": "play"} for b in BOOTHS]
    return {"root": root, "connections": connections}


if __name__ == "__main__":
    path = os.path.join(ROOT, "content", "scenes", "World", "Test", "Cassette.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(build(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))
