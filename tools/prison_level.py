#!/usr/bin/env python3
"""Writes the prison's test level content/scenes/World/Test/Prison.json: the prisoner in his cell
yard, a prison sheep who follows him once he passes by, a guard with the key walking there, the
gate stand-in that makes him a fugitive, and a second guard beyond it whose taser waits for him.

Usage: tools/prison_level.py
"""
from scenegen import body, real_hud, sky, write_level

GROUND = 294
END = 900


def main():
    guard = "Mob/Zeruzudod/Zeruzudod_Gardien_prison"
    kids = [
        sky("#2a2a3a", "#3a3858"),
        {"type": "Polygon2D", "name": "Sol", "properties": {
            "polygon": [[-200, GROUND], [END + 200, GROUND], [END + 200, 400], [-200, 400]], "color": "#4a4a58"}},
        # The yard's bars behind, the gate's posts.
        {"type": "Polygon2D", "name": "Barreaux", "properties": {
            "polygon": [[380, 200], [392, 200], [392, GROUND], [380, GROUND]], "color": "#5b5b7a"}},
        body("SolCorps", [END / 2, GROUND + 46], [END / 2 + 200, 46]),
        body("MurGauche", [-10, 200], [10, 200]),
        body("MurDroit", [END + 10, 200], [10, 200]),
        {"instance": "Mob/Zeruzudod/Humain_Mouton_Prison", "name": "Mouton", "properties": {"position": [130, GROUND - 12]}},
        {"instance": guard, "name": "Gardien", "properties": {"position": [220, 280], "speed": 0}},
        {"type": "World/Test/Portail_Prison", "name": "Portail", "properties": {
            "position": [386, 270], "collision_layer": 0, "collision_mask": 2}, "children": [
            {"type": "CollisionShape2D", "name": "CollisionShape2D",
             "properties": {"shape": {"type": "rectangle", "extents": [6, 24]}}}]},
        {"instance": guard, "name": "Gardien_dehors", "properties": {"position": [540, 280], "speed": 0,
                                                                      "PorteClef": False}},
        {"instance": "Player/Mirdolan_Prisonnier", "name": "Player", "properties": {"position": [60, 280]}},
        {"type": "Camera2D", "name": "Camera2D", "properties": {"position": [320, 180], "current": True}},
        real_hud(),
    ]
    root = {"type": "Node2D", "name": "Prison", "groups": ["usine"], "children": kids}
    write_level("Prison", {"root": root}, report=False)


if __name__ == "__main__":
    main()
