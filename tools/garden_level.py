#!/usr/bin/env python3
"""Writes the garden's test level (content/scenes/World/Test/Garden.json): from left to right a
damage zone that brings the hero to one health coin (the death flies come), a tomato seed, soil
with the four seed kinds beside it, the pump, a coin, a capsule, the umbrella and a spare can; a
grown tomato, carrot, bramble and dahlia with a flower lover and a drone stand-in; a spore, a
grown mushroom, a mushroom in a pot, a mushroom pot and a pot plant; two petrol pools on one line,
flammable petrol lit by an ember, a petrol drip, a level smoke and a map smoke before a locked world; water drops and an acid drop; the limbo ghost and monsters.
Left of the hero's start, from right to left: the three signpost birds (the tutorial one with the
level's speech label `UI/Label`), the mouse, the frog, the profile spider and the nest crow under a
titmouse crossing the screen, then a petrol pool and a blue pool, each with a stone falling in.

Usage: tools/garden_level.py
"""
from cassette_level import inst
from hero_scene import node
from robots_level import slab
from scenegen import hud, sky, write_level

PICKUPS = [  # (scene, name, x, y)
    ("Objects/Graine/Graine_Tomate", "Graine_Tomate", 170, -10),
    ("Objects/Graine/Graine", "Graine_Fleur", 700, -10),
    ("Objects/Graine/Graine_Carotte", "Graine_Carotte", 730, -10),
    ("Objects/Graine/Graine_Ronce", "Graine_Ronce", 760, -10),
    ("Objects/Coin/Assets/Coin", "Coin", 520, -12),
    ("Objects/Produit/Gelule", "Gelule", 600, -6),
    ("Objects/Parapluie/Parapluie", "Parapluie", 820, -10),
    ("Objects/Arrosoir/Arrosoir", "Arrosoir", 880, -8),
]
MUSHROOMS = [  # (scene, name, x, properties); the pots sit in "Decors" so the level is their grandparent
    ("Objects/Champi/Champi", "Champi", 1380, {}),
    ("Objects/Champi/Champi", "Champi_pousse", 1460, {"pousse": True}),
    ("Objects/Champi/Champi_pot", "Champi_pot", 1540, {"pousse": True}),
    ("World/decors/plantes/PoChamp", "PoChamp", 1620, {"usine_choice": "TestJardin"}),
    ("World/decors/plantes/Poplante", "Poplante", 1700, {}),
]
HAZARDS = [  # (scene, name, x, y, properties): two pools on one line, burning petrol, a drip, smokes
    ("World/decors/elements/Eau_noire_anim", "Petrole1", 1820, -4, {}),
    ("World/decors/elements/Eau_noire_anim", "Petrole2", 1900, -4, {}),
    ("World/decors/elements/Eau_noire_anim_inflamable", "Petrole_feu", 1990, -4, {}),
    ("World/decors/elements/Petrocoule", "Petrocoule", 2060, -40, {}),
    ("World/decors/elements/Fumee_Noire", "Fumee_Noire", 2140, -40, {}),
    ("World/decors/elements/Fumee_Noire_carte", "Fumee_Noire_carte", 2220, -20, {"destination": "usine5"}),
    ("World/decors/elements/Goutte-eau", "Goutte1", 2300, -120, {}),
    ("World/decors/elements/Goutte-eau", "Goutte2", 2330, -150, {}),
    ("World/decors/elements/Pluie-goutte-acide", "Goutte_acide", 2360, -140, {}),
    ("World/decors/limbes/FantomeLimbe", "FantomeLimbe", 2700, -2, {}),
    ("World/decors/limbes/Monstres_limbes", "Monstres_limbes", 2400, -2, {}),
]
NATURE = [  # (scene, name, x, y, properties): left of the start, met walking left
    ("World/decors/animaux/OIseau_Pancarte_Texte", "OIseau_Pancarte_Texte", -90, -2,
     {"text": "Les mésanges montrent\nle chemin.", "text_eng": "The titmice show\nthe way."}),
    ("World/decors/animaux/OIseau_Pancarte", "OIseau_Pancarte", -190, -2, {}),
    ("World/decors/animaux/OIseau_Tuto", "OIseau_Tuto", -300, -2,
     {"text": "Saute dans l'eau !", "text_eng": "Jump into the water!"}),
    ("World/decors/animaux/Souris", "Souris", -400, -4, {}),
    ("World/decors/animaux/grenouille", "grenouille", -450, -5, {}),
    ("World/decors/animaux/Araignée-profil", "Araignee_profil", -510, -4, {}),
    ("World/decors/animaux/CorneilleNid", "CorneilleNid", -560, -8, {}),
    ("Objects/Eau/Scenes/Stone", "Stone", -740, -200, {}),
    ("Objects/Eau/Scenes/Stone", "Stone_Bleue", -1020, -260, {}),
]
POOLS = [  # drawn before the ground, which hides the fill below it; the blue pool fills a pit
    ("Objects/Eau/Scenes/Water_Body", "Water_Body", -820, -30, {"bottom": 30}),
    ("Objects/Eau/Scenes/Water_Body-Bleue", "Water_Body_Bleue", -1100, 2, {}),
]
PLANTS = [  # (scene, name, x, properties)
    ("Objects/Plantes/Tomate_fruit", "Tomate_fruit", 960, {}),
    ("Objects/Plantes/Carotte", "Carotte", 1010, {"poussee": True}),
    ("Objects/Plantes/Mure_Ronce", "Mure_Ronce", 1060, {"poussee": True}),
    ("Objects/Plantes/Dahlia", "Dahlia", 1110, {"poussee": True}),
]


def label(name, x, y, text, colour="#c0c0d0"):
    return node("Label2D", name, {"position": [x, y], "font_color": colour, "font_size": 8, "text": text})


def figurant(name, x, y, colour, groups=None):
    """A stand-in flower lover or drone: a coloured block that counts `cueille` and `BOUM`."""
    return node("World/Test/Figurant_Jardin", name, {"position": [x, y], "collision_layer": 4, "collision_mask": 0},
                [node("Polygon2D", "Dessin", {"color": colour, "polygon": [[-6, -11], [6, -11], [6, 11], [-6, 11]]}),
                 node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [6, 11]}})],
                groups)


def build():
    kids = [
        sky("#9fd0f0", "#f4f1e8"),
    ]
    kids += [inst(scene, name, dict({"position": [x, y]}, **props)) for scene, name, x, y, props in POOLS]
    kids += [
        slab("Sol", -940, 0, 3180, 120, "#5a3a2a"),
        slab("Sol_Bassin", -1200, 0, -1100, 120, "#5a3a2a"),
        slab("Fond_Bassin", -1100, 50, -940, 1010, "#5a3a2a"),
        node("Polygon2D", "Terre", {"color": "#8a5a3a", "polygon": [[200, -3], [340, -3], [340, 0], [200, 0]]}),
        slab("MurGauche", -1240, -200, -1200, 0, "#5b5b7a"),
        slab("MurDroit", 3180, -200, 3220, 0, "#5b5b7a"),
        inst("World/Zone_Degats", "Zone_Degats", {"position": [60, -16], "verbe": "electrocute", "force": [0, 0]}),
        inst("Objects/Pompe_A_Eau/Pompe_A_Eau", "Pompe_A_Eau", {"position": [420, -48]}),
        label("Aide_Jardin", 200, -60, "Terre / soil"),
        figurant("Amoureux", 1180, -12, "#c8413b", ["aime_fleur"]),
        figurant("Drone", 1230, -40, "#5b5b7a"),
        figurant("Braise", 2000, -8, "#e8873a", ["flamme"]),  # lights the flammable petrol
    ]
    kids += [inst(scene, name, dict({"position": [x, y]}, **props)) for scene, name, x, y, props in HAZARDS]
    kids += [inst(scene, name, {"position": [x, y]}) for scene, name, x, y in PICKUPS]
    kids += [inst(scene, name, dict({"position": [x, -30]}, **props)) for scene, name, x, props in PLANTS]
    kids.append(node("Node2D", "Decors", None, [inst(scene, name, dict({"position": [x, 0]}, **props))
                                                for scene, name, x, props in MUSHROOMS]))
    kids += [inst(scene, name, dict({"position": [x, y]}, **props)) for scene, name, x, y, props in NATURE]
    # The crossing titmouse wraps round the screen in its parent's frame: the sky above the animals.
    kids.append(node("Node2D", "Ciel_Mesange", {"position": [-640, -360]},
                     [inst("World/decors/animaux/oiseau-mesange", "oiseau_mesange", {"position": [200, 250]})]))
    kids += [
        inst("Player/Player", "Player", {"position": [20, -12]}),
        hud("Main", "V/N outil / tool  B action", tool_colour="#1b1a2e", help_colour="#3a3858", extra=[
            {"instance": "UI/DialogBox/DialogBox", "name": "Label"},
        ]),
    ]
    return {"root": node("World/Test/Garden", "TestJardin", None, kids, ["usine"])}


if __name__ == "__main__":
    write_level("Garden", build())
