#!/usr/bin/env python3
"""Writes the robots' test level (content/scenes/World/Test/Robots.json): the hero by a green tone
booth, a robot man with a free man 100 px to his right, then a gap, a ledge and a wall, and every
robot kind further right; to the left, the shooting range: the test shooter, its targets in
"grovid", "phone" and "robopork", a body in "voiture" and a pump-zone stand-in.

Usage: tools/robots_level.py
"""
from cassette_level import booth, inst, rect
from hero_scene import node
from scenegen import hud, sky, write_level


def slab(name, x0, y0, x1, y1, colour="#3a3a48"):
    cx, cy, w, h = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
    return node("StaticBody2D", name, {"position": [cx, cy], "collision_layer": 1}, groups=["sol"], children=[
        node("Polygon2D", "Dessin", {"color": colour, "polygon": rect(w, h)}),
        node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [w, h]}})])


ROBOTS = [  # (scene, name, x, extra properties)
    ("Mob/Zeruzudod/Hurobodame_v2", "Hurobodame", 1100, {}),
    ("Mob/Zeruzudod/Hurobodame_v2_peur", "Hurobodame_peur", 1250, {}),
    ("Mob/Zeruzudod/Zeruzudod_v2_masque", "Zeruzudod_masque", 1400, {}, ["ennemis", "malade"]),
    ("Mob/Zeruzudod/Hurobodame_v2_masque", "Hurobodame_masque", 1550, {"usine_choice": "TestRobots"}),
    ("Mob/Zeruzudod/Zeruzudod_pilote_masque", "Pilote", 1700, {}),
    ("Mob/Zeruzudod_v2", "Bavard", 1850, {"usine_choice": "TestRobots"}),
    ("Mob/Zeruzudod/Zeruzudod_v2", "Zeruzudod_vote", 2000, {"Vote": True, "ProPlus": False}),
    ("Mob/Zeruzudod/Zeruzudod", "Zeruzudod_premier", 2150, {}),
]


def target(name, x, groups, frame, layer=4):
    """A target on layer 4, where the projectiles and the umbrella meet the creatures (and 16 for
    the giant robot's stand-in, where the chip projectile meets the big bodies)."""
    return node("World/Test/Cible_Tir", name, {"position": [x, -16], "collision_layer": layer, "collision_mask": 0},
                groups=groups, children=[
                    node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [8, 16]}}),
                    node("Sprite", "Dessin", {"texture": "sprites/World/Test/cibles.png", "hframes": 4, "frame": frame,
                                              "scale": [2, 2]}),
                    node("Label2D", "Compte", {"position": [-4, -44], "font_size": 8, "font_color": "#f4f1e8",
                                               "text": "0"}),
                    node("AudioStreamPlayer2D", "Son", {"stream": "sounds/Mob/robot_impact.wav"}),
                ])


def shooting_range():
    zone = node("Area2D", "Zone", {"collision_layer": 0, "collision_mask": 2, "position": [250, -40]}, [
        node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [250, 60]}})])
    return [
        node("World/Test/Lanceur", "Lanceur", {"position": [-1340, -24], "sens": 1}, [
            node("Sprite", "Dessin", {"texture": "sprites/World/Test/lanceur.png", "scale": [2, 2]}),
            node("Timer", "Cadence", {"wait_time": 2.5, "one_shot": False}),
            node("AudioStreamPlayer2D", "Son_Tir", {"stream": "sounds/zones/tir.wav"}),
            zone,
        ]),
        target("Cible_virus", -1180, ["grovid", "ennemis"], 0),
        target("Cible_phone", -1120, ["phone"], 1),
        target("Cible_robopork", -1060, ["robopork"], 2, layer=20),
        node("StaticBody2D", "Voiture", {"position": [-980, -14], "collision_layer": 16, "collision_mask": 0},
             groups=["voiture"], children=[
                 node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [16, 12]}}),
                 node("Sprite", "Dessin", {"texture": "sprites/World/Test/cibles.png", "hframes": 4, "frame": 3,
                                           "scale": [2, 2], "position": [0, -2]})]),
        node("World/Test/Zone_Pompe", "Zone_Pompe", {"position": [-700, -30], "collision_layer": 0,
                                                      "collision_mask": 6}, [
            node("Polygon2D", "Dessin", {"color": "#3e7fc740", "polygon": rect(40, 30)}),
            node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [40, 30]}})]),
    ]


def hero_and_ui():
    """The hero at x 100 and the level's HUD: the radio-cassette panel and the tool caption."""
    return [
        inst("Player/Player", "Player", {"position": [100, -12]}),
        hud("Cassette", "R rec  P play  V/N outil / tool  B action", extra=[
            # Where the overlays open (the flying mask's).
            node("CenterContainer", "CenterContainer", {"rect_size": [640, 360], "mouse_filter": 2}),
            inst("Objects/RadioCassette/RadioCassette", "RadioCassette",
                 {"position": [540, 318], "scale": [0.45, 0.45], "actif_au_depart": True}),
        ]),
    ]


def build():
    kids = [
        sky("#1f2a2a", "#3a4040"),
        slab("Sol", -1400, 0, 700, 120),
        slab("Sol2", 800, 0, 2300, 120),
        slab("Corniche", 880, -60, 1000, -48, "#5b5b7a"),
        slab("Mur", 2300, -200, 2340, 0, "#5b5b7a"),
        slab("MurGauche", -1440, -200, -1400, 0, "#5b5b7a"),
        booth("verte", 650, 20, "#5aa14a"),
        inst("Mob/Zeruzudod/Zeruzudod_v2", "Zeruzudod", {"position": [250, -12], "speed": 0}),
        inst("Mob/Zeruzudod/Humain_libre", "Humain_libre", {"position": [350, -12]}),
    ]
    kids += [inst(scene, name, dict({"position": [x, -12]}, **props), *groups)
             for scene, name, x, props, *groups in ROBOTS]
    # Acid rain over the afraid woman, the masked man and the pilot.
    kids += [inst("World/decors/elements/Pluie-goutte-acide", "Goutte%d" % i, {"position": [x, -160]})
             for i, x in enumerate([1250, 1400, 1700])]
    kids += hero_and_ui()
    # Added last, so the robots above are made (and seeded) as before: the doctors by the masked
    # man, and the shooting range.
    kids += [inst("Mob/Zeruzudod/Hur_Medecin", "Hur_Medecin", {"position": [1330, -12]}),
             inst("Mob/Zeruzudod/Hur_Medecin_pcr", "Hur_Medecin_pcr", {"position": [1480, -12]})]
    kids += shooting_range()
    root = node("World/Test/Robots", "TestRobots", None, kids, ["usine"])
    connections = [{"from": "Cabine_verte/Son", "signal": "finished", "to": "Cabine_verte/Son", "method": "play"}]
    return {"root": root, "connections": connections}


if __name__ == "__main__":
    write_level("Robots", build())
