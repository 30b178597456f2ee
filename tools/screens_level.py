#!/usr/bin/env python3
"""Writes the screens' test level content/scenes/World/Test/Screens.json: a street of TVs (three
programmes), a sign whose dialog chips the hero (the chip phone screen and its marker), robots
for the marker to find, and the stage-end exit whose report saves the level and opens the map.

Usage: tools/screens_level.py
"""
from scenegen import body, real_hud, sky, write_level

GROUND = 294
END = 1500


def main():
    kids = [
        sky("#1b1a2e", "#3a3858"),
        {"type": "Polygon2D", "name": "Sol", "properties": {
            "polygon": [[-200, GROUND], [END + 200, GROUND], [END + 200, 400], [-200, 400]], "color": "#3a3a48"}},
        body("SolCorps", [END / 2, GROUND + 46], [END / 2 + 200, 46]),
        body("MurGauche", [-10, 200], [10, 200]),
        body("MurDroit", [END + 10, 200], [10, 200]),
    ]
    for i, screen in enumerate(["Ecran_Fugitif", "Ecran_Fugitif_2", "Ecran_Fugitif_Pub"]):
        kids.append({"instance": "Objects/Tele/" + screen, "name": screen, "properties": {"position": [260 + 300 * i, 226]}})
    kids += [
        {"instance": "Mob/Zeruzudod/Zeruzudod_v2", "name": "Robot", "properties": {"position": [1000, 270]}},
        {"instance": "Dialog/DialogArea", "name": "Panneau",
         "properties": {"position": [1150, 270], "dialog_start": "Test/Ecrans_Puce", "usine_choice": "Screens"}},
        {"type": "Polygon2D", "name": "PanneauVisuel",
         "properties": {"polygon": [[1140, 248], [1160, 248], [1160, 272], [1140, 272]], "color": "#c9c3b4"}},
        {"instance": "Objects/Teleporter/Change_Scene_Fin_Stage", "name": "FinStage",
         "properties": {"position": [END - 40, 262]}},
        {"instance": "Player/Player", "name": "Player", "properties": {"position": [60, 280]},
         "overrides": {"Camera2D": {"properties": {"limit_left": -16, "limit_right": END + 16, "limit_top": -96,
                                                   "limit_bottom": 384}}}},
        real_hud(),
    ]
    root = {"type": "Node2D", "name": "Screens", "groups": ["usine"], "children": kids}
    write_level("Screens", {"root": root}, report=False)


if __name__ == "__main__":
    main()
