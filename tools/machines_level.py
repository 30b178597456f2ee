#!/usr/bin/env python3
"""Writes the road machines' test level (content/scenes/World/Test/Machines.json): along one
floor, from the hero's start, the tyre's yard with two petrol men and both acid clouds; a strip
for the three sprayers; a hall with both radar sentries; then a walled road: a car driving into
the tunnel whose other end lets a new car out toward the hero, a car dropped on its roof, and a
pump stand-in (`World/Zone_Appel` calling `stop()`) where the road begins. The test walker
walks the whole floor, turning at its walls.

Usage: tools/machines_level.py
"""
from scenegen import inst, label, node, rect, sky, write_level


def slab(name, x0, y0, x1, y1, colour="#3a3a48"):
    cx, cy, w, h = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
    return node("StaticBody2D", name, {"position": [cx, cy], "collision_layer": 1}, [
        node("Polygon2D", "Dessin", {"color": colour, "polygon": rect(w, h)}),
        node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [w, h]}})],
        ["sol"])


def retour(name, x):
    return inst("Objects/Zone_Retour/Zone_Retour", name, {"position": [x, -24]}, ["zone_retour"])


children = [
    sky("#26262e", "#44403a"),
    node("WorldEnvironment", "WorldEnvironment"),
    slab("Sol", -300, 0, 4500, 120),
    slab("MurGauche", -340, -300, -300, 0, "#5b5b7a"),
    slab("MurDroit", 4500, -300, 4540, 0, "#5b5b7a"),
    retour("Retour", 40),
    inst("Mob/Mr-Round-Up-clone", "MrRoundUpClone", {"position": [-200, -10.5]}),
    # The yard.
    label("AideCour", 380, "Pneu, pétroleux, nuages / tyre, petrol men, clouds"),
    inst("Mob/Pneu", "Pneu", {"position": [420, -7.5]}),
    inst("Mob/Petroboy", "Petroboy", {"position": [650, -7.5]}),
    inst("Mob/Petroboy2", "Petroboy2", {"position": [820, -7.5]}),
    inst("Mob/NuageAcide", "NuageAcide", {"position": [560, -110]}),
    inst("Mob/NuageAcide2", "NuageAcide2", {"position": [900, -120]}),
    # The sprayers' strip.
    retour("Retour_Pulverisateurs", 1050),
    label("AidePulverisateurs", 1250, "Pulvérisateurs / sprayers"),
    inst("Mob/Matrapik", "Matrapik", {"position": [1250, -10.5]}),
    inst("Mob/Mr-Round-Up", "MrRoundUp", {"position": [1500, -10.5]}),
    inst("Mob/Mutabeurk", "Mutabeurk", {"position": [1750, -10.5]}),
    # The sentries' hall.
    retour("Retour_Radars", 2000),
    label("AideRadars", 2250, "Radars : avancer doucement / sentries: creep in"),
    inst("Mob/Radrack/Radrack", "Radrack", {"position": [2300, -56.5]}),
    inst("Mob/Radrack/Radrack_Patrouille", "Radrack_Patrouille", {"position": [2700, -56.5]}),
    # The road.
    label("AideRoute", 3200, "Route / road"),
    inst("World/Zone_Appel", "Pompe", {"position": [2990, -16], "methode": "stop", "groupe": "voiture",
                                       "collision_mask": 17}),
    inst("Objects/Teleporter/Tunnel_Teleporter", "Tunnel_A", {"position": [4400, -20], "destination": "../Tunnel_B"}),
    inst("Objects/Teleporter/Tunnel_Teleporter", "Tunnel_B",
         {"position": [3700, -20], "scale": [-1, 1], "destination": "../Tunnel_A"}),
    inst("Mob/Voiture", "Voiture", {"position": [3800, -14]}),
    inst("Mob/Voiture", "Voiture_Toit", {"position": [4100, -60], "rotation_degrees": 180}),
    inst("Player/Player", "Player", {"position": [100, -12]}),
    node("CanvasLayer", "UI", {"layer": 5}, [
        inst("UI/Transition/Transition", "Transition"),
        node("Node2D", "CoinCounter"),
        node("CenterContainer", "CenterContainer", {"rect_size": [640, 360], "mouse_filter": 2}),
        node("Label2D", "Aide", {"position": [8, 6], "size": [460, 0], "font_color": "#c0c0d0", "font_size": 10,
                                 "text": "Flèches : marcher (longtemps : courir), saut : sauter",
                                 "text_eng": "Arrows: walk (held: run), jump: jump"})]),
]

scene = {"root": node("Node2D", "TestMachines", None, children, ["usine"])}
write_level("Machines", scene)
