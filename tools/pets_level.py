#!/usr/bin/env python3
"""Writes the robot pets' test level (content/scenes/World/Test/Pets.json): the hero between
Bloblo (to the left) and the walkers (to the right): the friendly pet walking into a pool of blue
water, the patrol pet under water drops, the faulty pet, the talking pet, the edge-turning pet on
a ledge, the patrol pet of the older kind under a barrel, the gentle pet under acid rain and the
older talking pet beside a cage trigger.

Usage: tools/pets_level.py
"""
import json
import os

from cassette_level import inst, rect
from hero_scene import ROOT, node
from robots_level import hero_and_ui, slab

PETS = [  # (scene, name, x, y, extra properties)
    ("Mob/Bloblo", "Bloblo", -80, -6, {}),
    ("Mob/Lapiwifi_Gentil_V2", "Lapiwifi_Gentil", 330, -7, {}),
    ("Mob/Lapiwifi_Patrouille_V2", "Lapiwifi_Patrouille", 620, -7, {}),
    ("Mob/Lapiwifi_bug", "Lapiwifi_bug", 820, -7, {}),
    ("Mob/Lapiwifi_gentil_dial_V2", "Lapiwifi_Bavard", 1000, -7, {"dialog_start": "Lapiwifi_Ami"}),
    ("Mob/Lapiwifi", "Lapiwifi", 1200, -67, {}),
    ("Mob/Lapiwifi_patrouille", "Lapiwifi_patrouille", 1420, -7, {}),
    ("Mob/Lapiwifi_gentil", "Lapiwifi_gentil", 1600, -7, {}),
    ("Mob/Lapiwifi_gentil_dial", "Lapiwifi_gentil_dial", 1800, -7, {"dialog_start": "Lapiwifi_Ami"}),
]


def trigger(name, x, w, methode, groupe, mask, colour, cible=None, une_fois=False, y=-20, h=20):
    """A `World/Zone_Appel` standing in for a mechanism: what enters it gets `methode`."""
    props = {"position": [x, y], "collision_layer": 0, "collision_mask": mask, "methode": methode, "groupe": groupe,
             "une_fois": une_fois}
    if cible:
        props["groupe_cible"] = cible
    return node("World/Zone_Appel", name, props, [
        node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [w, h]}}),
        node("Polygon2D", "Visuel", {"color": colour, "polygon": rect(w, h)})])


def sign(name, x, fr):
    return node("Label2D", name, {"position": [x, -110], "font_size": 8, "font_color": "#f4f1e8", "text": fr})


def build():
    kids = [
        node("CanvasLayer", "Fond", {"layer": -1}, [
            node("Polygon2D", "Ciel", {"polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                                       "vertex_colors": ["#1f2a3a", "#1f2a3a", "#3a4050", "#3a4050"]})]),
        slab("Sol", -600, 0, 2000, 120),
        slab("MurGauche", -640, -200, -600, 0, "#5b5b7a"),
        slab("MurDroit", 2000, -200, 2040, 0, "#5b5b7a"),
        slab("Corniche", 1120, -60, 1280, -48, "#5b5b7a"),
        # Blue water (the friendly pet walks into it) and the cage's call on the older talking pet.
        trigger("Eau_Bleue", 420, 40, "bug", "ennemis", 4, "#3e7fc780", y=-8, h=8),
        trigger("Cage_Appel", 1900, 24, "Content", "player", 2, "#f5d04a40", cible="ennemis"),
    ]
    kids += [inst(scene, name, dict({"position": [x, y]}, **props)) for scene, name, x, y, props in PETS]
    # Water drops over the patrol pet (they change nothing), acid rain over the gentle pet, and a
    # barrel falling onto the older patrol pet.
    kids += [inst("World/decors/elements/Goutte-eau", "Goutte%d" % i, {"position": [x, -160]})
             for i, x in enumerate([600, 640])]
    kids += [inst("World/decors/elements/Pluie-goutte-acide", "Acide", {"position": [1600, -160]})]
    kids += [inst("Objects/Baril/Baril", "Baril", {"position": [1420, -60]})]
    kids += [sign("Panneau_Bloblo", -120, "Bloblo : colle / sticky"),
             sign("Panneau_Eau", 380, "Eau bleue / blue water"),
             sign("Panneau_Cage", 1870, "Cage")]
    ui = hero_and_ui()
    for n in ui[1]["children"]:
        if n["name"] == "Outil":
            n["properties"]["text"] = "Main"  # the level hands the hand first
    kids += ui
    root = node("World/Test/Cassette", "TestPets", None, kids, ["usine"])
    return {"root": root}


if __name__ == "__main__":
    path = os.path.join(ROOT, "content", "scenes", "World", "Test", "Pets.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(build(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))
