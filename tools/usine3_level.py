#!/usr/bin/env python3
"""Writes factory world 3's level map, content/levels/Usine-3.tmj, and its tileset usine3_tiles.tsj
(brass and copper tiles drawn in content/sprites/src/usine3_tiles.txt).

The level runs left to right in sections of rising difficulty, on a ground whose top is row 20:

    columns   -2..39   the hall: the cassette birds (how to record and throw), the save-point
                       character and a gearbox to jump
    40..89    the liberation yard: a robot of each kind in a raised pen (freed by a thrown
              cassette's colour), the colour zones, a colour brick and a colour grid above the road
    90..129   the music hall: a music wheel by a concrete wall that guards a coin on its ledge, the
              tempo wheel beside the tempo trap at the upper gallery's end, whose cartons fall into
              an eating hatch
    130..165  switch blocks: the switch over the road turns the phase, which lays the blue bridge
              over the moat and opens the red gate
    166..199  the machine room: two belts over a shallow gap, gears and their switch box, the
              clocks and a swing
    200..239  teleporters: a jump in the lower booth leads up to a gallery where gravity turns over;
              the rope lift beside it goes up there too; beneath the gallery, two pits to jump
    240..289  the garden terrace: the seed shop, the pump, a can, the four seeds and the four plants
              they grow into
    290..329  the acid walk: acid clouds raining on a roof over the road, animals
    330..372  the end: two ledges up to the large wheel naming "usine4", its black mist, the black
              smoke that bars the exit until the wheel cuts, and the exit door (the stage end)

Usage: tools/usine3_level.py   (rewrites the map; the level editor opens and saves it as it is)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from usine1_level import GROUND, TILE, Grid, Map  # noqa: E402
from levelgen import tileset_data  # noqa: E402
from levelgen import stage_end, wheel_ledges  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = os.path.join(ROOT, "content", "levels")
OUT = os.path.join(LEVELS, "Usine-3.tmj")
TILESET = "usine3_tiles.tsj"
FIN = 330  # first column of the end section
END = FIN + 40

# Tiles (the switch-block numbers 5 to 8 are the ones every factory controller repaints):
# 0 brass floor, 1 copper panel, 2 girder, 3 grating, 4 cog shaft, 5/6 red blocks (solid while the
# phase is true), 7/8 blue blocks (solid while it is false), 9 porthole, 10 pipes, 11 gearbox,
# 12 exit floor, 13 lamp, 14 vent, 15 earth.
G_TOP, BRICK, LEDGE, PIT, SHAFT, RED, BLUE_OFF, CRATE, EXIT_FLOOR, EARTH = 0, 1, 2, 3, 4, 6, 8, 11, 12, 15
PIPES, PORTHOLE, LAMP, VENT = 10, 9, 13, 14


def px(col):
    return col * TILE


PITS = (214, 226)  # first columns of the two six-wide pits under the gallery


def map_layer():
    g = Grid()
    g.rect(-2, -1, -6, 23, BRICK)
    # The hall: the gearbox to jump.
    g.ground(0, 39)
    g.rect(33, 34, 18, 19, CRATE)
    # The liberation yard: the pen on its girder, fenced at both ends.
    g.ground(40, 89)
    g.rect(50, 80, 14, 14, LEDGE)
    g.rect(50, 50, 11, 13, BRICK)
    g.rect(80, 80, 11, 13, BRICK)
    # The music hall: the concrete wall's ledge and the tempo gallery.
    g.ground(90, 129)
    g.rect(100, 112, 15, 15, LEDGE)
    g.rect(116, 127, 14, 14, LEDGE)
    # Switch blocks: the moat (blue bridge), its floor, and the red gate under a panel lintel.
    g.ground(130, 138, bottom=25)
    g.rect(139, 148, GROUND, GROUND, BLUE_OFF)
    g.rect(139, 148, 24, 24, PIT)
    g.rect(139, 148, 25, 25, EARTH)
    g.ground(149, 165, bottom=25)
    g.rect(153, 154, 6, 19, RED)
    g.rect(153, 154, -20, 5, BRICK)
    # The machine room: the belts' gap (two tiles deep).
    g.ground(166, 171)
    g.rect(172, 183, 22, 22, PIT)
    g.rect(172, 183, 23, 23, EARTH)
    g.ground(184, 199)
    # Teleporters: the upper gallery, walled on the left, with a ceiling to walk on upside down;
    # the lift beside its open end.
    g.ground(200, 239)
    for x0 in PITS:  # three tiles deep: a fall costs a double jump back out
        g.rect(x0, x0 + 5, GROUND, 22, -1)
        g.rect(x0, x0 + 5, 23, 23, PIT)
    g.rect(208, 236, 12, 12, LEDGE)
    g.rect(208, 208, 7, 11, BRICK)
    g.rect(208, 236, 6, 6, BRICK)
    # The garden terrace, two tiles up.
    g.ground(240, 243)
    g.ground(244, 285, top=GROUND - 2)
    g.ground(286, 289)
    # The acid walk: the roof over the road.
    g.ground(290, FIN - 1)
    g.rect(296, 322, 15, 15, BRICK)
    # The end: the two ledges of the wheel, the exit floor and the right wall.
    g.ground(FIN, END - 2)
    wheel_ledges(g, FIN, LEDGE)
    g.rect(FIN + 29, END - 2, GROUND, GROUND, EXIT_FLOOR)
    g.rect(END - 1, END, -6, 23, BRICK)
    return {c: t for c, t in g.cells.items() if t >= 0}


def back_layer():
    """The machine hall's wall: pipes, cog shafts every 20 columns, portholes, lamps and vents."""
    cells = {}
    for x in range(-2, END + 1):
        for y in range(-6, 20):
            t = PIPES
            if y == 9 and x >= 0 and x % 20 < 3:
                t = SHAFT
            elif y == 12 and x >= 6 and (x - 6) % 14 == 0:
                t = PORTHOLE
            elif y in (0, 1) and x % 36 == 18:
                t = LAMP
            elif y == 17 and x % 30 == 12:
                t = VENT
            cells[(x, y)] = t
    return cells


def write_tileset():
    data = tileset_data("usine3_tiles", 16)
    with open(os.path.join(LEVELS, TILESET), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


SIGN = "World/common/Pancarte"
RETURN = "Objects/Zone_Retour/Zone_Retour"
SIGN_Y = 304  # a sign standing on the ground
BIRD = "World/decors/animaux/OIseau_Tuto"
BIRDS = [  # (name, column, text): the French pair and the English pair, one of them shown
    ("OIseau_Tuto", 6, "Cui cui ! Bienvenue à l'usine 3, celle des mécanismes. Les robots ici ont encore leur "
                       "puce : libère-les en musique !"),
    ("OIseau_Tuto_ENG", 6, "Tweet tweet! Welcome to factory 3, the mechanism works. The robots here still have "
                           "their chip: free them with music!"),
    ("OIseau_Tuto_K7", 16, "Ouvre le radio-cassette, enregistre un son, puis lance la cassette avec le bouton "
                           "d'action. Sa couleur dépend des graves ou des aigus."),
    ("OIseau_Tuto_K7_ENG", 16, "Open the tape deck, record a sound, then throw the cassette with the action "
                               "button. Its colour comes from the bass or the treble."),
]
SIGNS = [  # (name, column, y)
    ("Panneau_Liberation", 44, SIGN_Y), ("Panneau_Volants", 92, SIGN_Y), ("Panneau_Interrupteur", 132, SIGN_Y),
    ("Panneau_Machines", 168, SIGN_Y), ("Panneau_Teleporteur", 202, SIGN_Y), ("Panneau_Jardin", 246, 272),
    ("Panneau_Acide", 292, SIGN_Y), ("Panneau_Sortie", FIN + 24, SIGN_Y),
]
ROBOTS = [  # (scene, name, column): on the pen's girder (row 14)
    ("Mob/Zeruzudod/Zeruzudod", "Zeruzudod", 55), ("Mob/Zeruzudod/Zeruzudod_v2", "Zeruzudod_v2", 61),
    ("Mob/Zeruzudod/Hurobodame_v2", "Hurobodame_v2", 67), ("Mob/Zeruzudod/Zeruzudod_Ouvrier", "Zeruzudod_Ouvrier", 73),
]
GARDEN_Y = px(GROUND - 2)  # the terrace's floor
PLANTS = [("Objects/Plantes/Tomate_fruit", "Tomate_fruit", 278, {}),
          ("Objects/Plantes/Carotte", "Carotte", 280, {"poussee": True}),
          ("Objects/Plantes/Mure_Ronce", "Mure_Ronce", 282, {"poussee": True}),
          ("Objects/Plantes/Dahlia", "Dahlia", 284, {"poussee": True})]


ZONE = "UI/STOP_Node/ACTIVE_node_V2"
SECTIONS = [  # (group, first column, last column): each section's machines sleep while the hero is away
    ("etage_cour", 40, 89), ("etage_volants", 90, 129), ("etage_machines", 166, 199),
    ("etage_jardin", 240, 289), ("etage_acide", 290, 329),
]
WAKE_MARGIN = 14  # columns beyond a section where its machines already run (the view is 24 wide)


def in_group(rows, group):
    """The rows with their objects put in `group`, the group an activation zone manages."""
    out = []
    for kind, name, x, y, *rest in rows:
        props = dict(rest[0]) if rest else {}
        props["groups"] = group
        out.append((kind, name, x, y, props))
    return out


def activation_zones():
    zones = []
    for group, first, last in SECTIONS:
        half = px(last - first + 1) / 2 + px(WAKE_MARGIN)
        shape = json.dumps({"type": "rectangle", "extents": [half, 240]})
        zones.append((ZONE, "Activation_" + group, px(first) + px(last - first + 1) / 2, 200,
                      {"target_group": group, "CollisionShape2D/shape": shape}))
    return zones


def main():
    write_tileset()
    m = Map(TILESET, END + 3)
    m.tile_layer("Fond", back_layer(), tint="#b09070")
    m.tile_layer("Map", map_layer(), {"type": "World/common/TileMapSolide",
                                      "solid_tiles": "[0, 1, 2, 3, 6, 7, 11, 12, 15]"})
    objets = [(BIRD, name, px(col) + 8, 322, {"text": text}) for name, col, text in BIRDS]
    objets.append(("Objects/BlockSwitch/Assets/Switch", "Switch", px(135) + 8, 276))
    m.object_layer("Objets", objets)
    m.object_layer("Panneaux", [(SIGN, n, px(c) + 8, y, {"dialog_start": "Usine3/" + n}) for n, c, y in SIGNS])
    m.object_layer("Retours", [
        (RETURN, "Zone_Retour", 56, 296, {"groups": "zone_retour"}),
        (RETURN, "Zone_Retour2", px(42), 296), (RETURN, "Zone_Retour3", px(91), 296),
        (RETURN, "Zone_Retour4", px(131), 296), (RETURN, "Zone_Retour5", px(167), 296),
        (RETURN, "Zone_Retour6", px(201), 296), (RETURN, "Zone_Retour7", px(241), 296),
        (RETURN, "Zone_Retour8", px(291), 296), (RETURN, "Zone_Retour9", px(FIN) + 8, 296),
    ])
    m.object_layer("Mr_Sauvage", [("Objects/Save/Mr_Sauvage", "Mr_Sauvage", 424, 308, {"usine_choice": "Usine3"})],
                   inline=True)
    # The liberation yard.
    m.object_layer("Robots", in_group([(scene, name, px(col), px(14) - 14) for scene, name, col in ROBOTS],
                                      "etage_cour"))
    m.object_layer("Couleurs", in_group([
        ("Objects/ZonesK7/Zone_Couleur_Cassette2", "Zone_Couleur_Cassette2", px(46), 250),
        ("Objects/RadioCassette/Zone_Couleur_Cassette", "Zone_Couleur_Cassette", px(58), 256),
        ("Objects/ZonesK7/Zone_Couleur_Cassette", "Zone_Couleur_Blob", px(70), 256),
        ("Objects/BriqueCouleurMusique/Brique_Couleur_Musique", "Brique_Couleur_Musique", px(88), 250),
        ("Objects/ZonesK7/Grille_Couleur_K7", "Grille_Couleur_K7", px(82), 180, {"square_size": 16}),
    ], "etage_cour"))
    # The music hall.
    m.object_layer("Volants", in_group([
        ("Objects/Volant/VolantMusic", "VolantMusic", px(97), 280, {"selected_sound": 4}),
        ("Objects/Mur/Beton_Arme", "Beton_Arme", px(104), 210),
        # The tempo trap at the gallery's end drops its cartons past the edge into the eating
        # hatch on the road below; the tempo wheel beside it sets its beat.
        ("Objects/Volant/VolantTempoTrappe", "VolantTempoTrappe", px(127) - 4, 184),
        ("Objects/Cracheurs/Trappe_Tempo", "Trappe_Tempo", px(128) + 12, 200),
        ("Objects/Cracheurs/Trappe_Mange", "Trappe_Mange", px(129) + 12, 304),
    ], "etage_volants"))
    # The machine room.
    m.object_layer("Machines", in_group([
        ("Objects/Tapis_Roulant/Tapis-roulant", "Tapis-roulant", px(175), 324),
        ("Objects/Tapis_Roulant/Tapis-roulantV3", "Tapis-roulantV3", px(181), 324),
        ("Objects/Engrenage/Engrenage", "Engrenage", px(187), 220, {"vitesse_de_rotation": 3000}),
        ("Objects/Engrenage/Engrenage_moyen_fou", "Engrenage_moyen_fou", px(187) + 31, 220),
        ("Objects/Engrenage/Engrenage_lourd", "Moteur1", px(194), 214),
        ("Objects/Engrenage/Engrenage_lourd", "Moteur2", px(196) + 4, 194),
        ("Objects/Engrenage/Interrupteur_Engrenage", "Interrupteur_Engrenage", px(195), 311),
        ("Objects/Horloge/Horloge", "Horloge", px(168), 230),
        ("Objects/Horloge/HorlogeDigitale", "HorlogeDigitale", px(178), 200),
        ("Objects/Swing/Assets/Swing", "Swing", px(181), 180, {"length": 48}),
    ], "etage_machines"))
    # Teleporters: a jump in the lower booth leads to the gallery, whose booth leads back.
    m.object_layer("Teleporteurs", [
        ("Objects/Teleporter/Teleporter_global", "Teleporteur_Bas", px(205), 304, {"destination": "../Teleporteur_Haut"}),
        ("Objects/Teleporter/Teleporter_global", "Teleporteur_Haut", px(211), 176, {"destination": "../Teleporteur_Bas"}),
        ("Objects/GravityArea/GravityArea", "Gravite_Inverse", px(224), 160, {"def_gravity_normal": "[0, -1]"}),
        ("Objects/Coin/Assets/Coin", "Coin_Galerie", px(226) + 8, 120),
        ("Objects/Ascenseur/Ascenseur", "Ascenseur", px(238) + 8, 150, {"length": 140}),
    ])
    # The garden terrace.
    jardin = [
        ("Mob/Tatarou/Tatarou", "Tatarou", px(251), GARDEN_Y - 16),
        ("Objects/Pompe_A_Eau/Pompe_A_Eau", "Pompe_A_Eau", px(258), GARDEN_Y - 48),
        ("Objects/Arrosoir/Arrosoir", "Arrosoir", px(263) + 8, GARDEN_Y - 8),
        ("Objects/Graine/Graine", "Graine", px(266) + 8, GARDEN_Y - 12),
        ("Objects/Graine/Graine_Tomate", "Graine_Tomate", px(268) + 8, GARDEN_Y - 12),
        ("Objects/Graine/Graine_Carotte", "Graine_Carotte", px(270) + 8, GARDEN_Y - 12),
        ("Objects/Graine/Graine_Ronce", "Graine_Ronce", px(272) + 8, GARDEN_Y - 12),
    ]
    jardin += [(scene, name, px(col), GARDEN_Y - 10, props) for scene, name, col, props in PLANTS]
    m.object_layer("Jardin", in_group(jardin, "etage_jardin"))
    # The acid walk: the clouds and their rain over the roof, the animals.
    m.object_layer("Acide", in_group([
        ("Mob/NuageAcide", "NuageAcide", px(302), 196), ("Mob/NuageAcide2", "NuageAcide2", px(316), 190),
        ("World/decors/elements/Pluie-goutte-acide", "Pluie_goutte_acide", px(304), 214),
        ("World/decors/elements/Pluie-goutte-acide", "Pluie_goutte_acide2", px(312), 210),
        ("World/decors/elements/Pluie-goutte-acide", "Pluie_goutte_acide3", px(319), 216),
    ], "etage_acide"))
    m.object_layer("Animaux", [
        ("World/decors/animaux/Abeille", "Abeille", px(60), 250),
        ("World/decors/animaux/Mouche", "Mouche", px(178), 262),
        ("World/decors/animaux/Abeille", "Abeille2", px(282), 230),
        ("World/decors/animaux/Souris", "Souris", px(306), 236),
        ("World/decors/animaux/grenouille", "grenouille", px(314), 235),
        ("World/decors/animaux/Mouche", "Mouche2", px(FIN + 10), 250),
    ])
    m.object_layer("Pieces", [
        ("Objects/Coin/Assets/Coin", "Coin", px(110) + 8, 224),
        ("Objects/Coin/Assets/Coin", "Coin2", px(125) + 8, 150),
        ("Objects/Coin/Assets/Coin", "Coin3", px(144) + 8, 296),
        ("Objects/Coin/Assets/Coin", "Coin4", px(310) + 8, 296),
    ])
    m.object_layer("Musiques", [
        ("World/decors/musique/MusicMonde1", "MusicMonde1", px(4), 240, {"selected_sound": 2}),
        ("World/decors/musique/MusicMonde1", "MusicMonde1_Machines", px(166), 240, {"selected_sound": 3}),
        ("World/decors/musique/MusicMonde1", "MusicMonde1_Fin", px(FIN + 2), 240, {"selected_sound": 4}),
    ])
    m.object_layer("Activation", activation_zones())
    stage_end(m, FIN, "usine4", "#8a5a3a", "#e8873a")
    m.object_layer("Player", [("Player/Player", "Player", 32, 309, {
        "Camera2D/limit_left": -16, "Camera2D/limit_right": px(END), "Camera2D/limit_top": -96,
        "Camera2D/limit_bottom": 384})], inline=True)
    m.write(OUT)


if __name__ == "__main__":
    main()
