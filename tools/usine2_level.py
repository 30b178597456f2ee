#!/usr/bin/env python3
"""Writes factory world 2's level map, content/levels/Usine-2.tmj (tileset usine2_tiles.tsj),
and the signs' texts in both languages (content/timelines/Usine2/, TRAD/ENG/Usine2/).

"GROVID 19": the virus streets, left to right on a pavement whose top is row 20:

    columns   -2..69   the streets: the save-point character, the afraid woman (she hands out a
                       mask), masked robots and the two doctors under the mask posters, two
                       factory doors on the road, each letting a virus out as the hero comes near
    70..99    the hospital: a block eight tiles high climbed by its wall, the PCR doctor and a
                       masked robot on its roof, and the drop beyond
    100..139  the acid-bath panic: three pits, a panicking virus over an acid vat in each (a
                       fall is a bath), crossed on pillars each higher or farther than the last
    140..169  the cage: Basscal (the umbrella's giver) caged on a scaffold over the road, the
                       tentacles of the big virus coming out of the pavement below
    170..229  the quarantine locks: a moat bridged by red blocks with a blue gate beyond, then
                       a moat bridged by blue blocks with a red gate; a switch before each moat
                       turns the phase, so that either phase at entry has its way through
    230..278  the virus gauntlet: two factory doors between which the big virus runs, a virus,
                       and a low dumpster at its far end; the umbrella sends their masks back at them
    279..319  the end: two ledges up to the large wheel naming "usine3", its black mist, the
                       black smoke that bars the exit until the wheel cuts, and the exit that
                       leads to the handyman's interlude

Usage: tools/usine2_level.py   (rewrites the map; the level editor opens and saves it as it is)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_to_level import dump  # noqa: E402
from usine1_level import Grid, Map, TILE  # noqa: E402
from levelgen import tileset_data, write_sign_timelines  # noqa: E402
from levelgen import stage_end, wheel_ledges  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = os.path.join(ROOT, "content", "levels")
TILESET = "usine2_tiles"
HOSPITAL = 70  # first column of the hospital
ACID = 100  # of the acid-bath panic
CAGE = 140
LOCKS = 170
GAUNTLET = 230
FIN = 279  # first column of the end section
END = FIN + 40  # last column (the right wall is END-1..END)
GROUND = 20

# Tiles: 0 pavement, 1 hospital tiles, 2 scaffold plank, 3 acid floor, 4 pipe, 5/6 red blocks,
# 7/8 blue blocks, 9 pharmacy window, 10 back wall, 11 dumpster, 12 exit floor, 13 lamp,
# 14 vent, 15 asphalt.
RED_ON, BLUE_OFF = 6, 8
PAVEMENT, WALL, PLANK, ACID_FLOOR, PIPE, WINDOW, BACK, DUMPSTER, EXIT_FLOOR, LAMP, VENT, ASPHALT = (
    0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15)
SOLID = "[0, 1, 2, 3, 6, 7, 11, 12, 15]"


def ground(g, x0, x1):
    """Pavement on row 20 over asphalt down to row 25, the floor of the pits."""
    g.rect(x0, x1, GROUND, GROUND, PAVEMENT)
    g.rect(x0, x1, GROUND + 1, 25, ASPHALT)


def pillar(g, x0, x1, top, bottom=25):
    g.rect(x0, x1, top, top, PAVEMENT)
    g.rect(x0, x1, top + 1, bottom, WALL)


def map_layer():
    g = Grid()
    g.rect(-2, -1, -6, 25, WALL)
    # The streets.
    ground(g, 0, HOSPITAL - 1)
    # The hospital block, climbed by its wall.
    ground(g, HOSPITAL, ACID - 1)
    pillar(g, HOSPITAL + 6, HOSPITAL + 21, 12)
    # The acid baths: pits four tiles deep with an acid floor, three pillars.
    ground(g, ACID, ACID + 3)
    g.rect(ACID + 4, ACID + 32, 24, 24, ACID_FLOOR)
    g.rect(ACID + 4, ACID + 32, 25, 25, ASPHALT)
    pillar(g, ACID + 9, ACID + 13, 17)
    pillar(g, ACID + 19, ACID + 23, 14)
    pillar(g, ACID + 29, ACID + 32, 17)
    ground(g, ACID + 33, CAGE - 1)
    # The cage's scaffold over the road.
    ground(g, CAGE, LOCKS - 1)
    g.rect(CAGE + 4, CAGE + 9, 17, 17, PLANK)
    # The quarantine locks: each moat four tiles deep with an acid floor, each gate under a lintel.
    for moat, bridge, gate, gate_tile in ((LOCKS + 7, RED_ON, LOCKS + 21, BLUE_OFF),
                                          (LOCKS + 35, BLUE_OFF, LOCKS + 49, RED_ON)):
        g.rect(moat, moat + 9, GROUND, GROUND, bridge)
        g.rect(moat, moat + 9, 24, 24, ACID_FLOOR)
        g.rect(moat, moat + 9, 25, 25, ASPHALT)
        g.rect(gate, gate + 1, 6, GROUND - 1, gate_tile)
        g.rect(gate, gate + 1, -20, 5, WALL)
    ground(g, LOCKS, LOCKS + 6)
    ground(g, LOCKS + 17, LOCKS + 34)
    ground(g, LOCKS + 45, GAUNTLET - 1)
    # The gauntlet.
    ground(g, GAUNTLET, FIN - 1)
    g.rect(GAUNTLET + 35, GAUNTLET + 37, GROUND - 1, GROUND - 1, DUMPSTER)  # the gauntlet's far end
    # The end.
    ground(g, FIN, END - 2)
    wheel_ledges(g, FIN, PLANK)
    g.rect(FIN + 29, END - 2, GROUND, GROUND, EXIT_FLOOR)
    g.rect(END - 1, END, -6, 25, WALL)
    return g.cells


def back_layer():
    """The street fronts behind: pharmacy windows, pipes, lamps, vents and dumpsters."""
    cells = {}
    for x in range(-2, END + 1):
        for y in range(-6, 20):
            t = BACK
            if y == 9 and x % 20 < 12:
                t = PIPE
            elif y in (12, 13) and x % 9 in (2, 3):
                t = WINDOW
            elif y == 16 and x % 30 == 5:
                t = LAMP
            elif y == 5 and x % 16 == 8:
                t = VENT
            elif y == 19 and x % 23 in (11, 12):
                t = DUMPSTER
            cells[(x, y)] = t
    return cells


def write_tileset():
    data = tileset_data(TILESET, 16)
    dump(data, os.path.join(LEVELS, TILESET + ".tsj"), 1)


# The signs: name, column, row of its foot, French text, English text.
SIGNS = [
    ("Panneau_Masque", 8, GROUND,
     "ZONE GROVID 19. Les virus crachent des masques : un masque, ça va ; trois, c'est l'évanouissement.",
     "GROVID 19 ZONE. The viruses spit masks: one mask is fine; three and you faint."),
    ("Panneau_Portes", 26, GROUND,
     "Portes d'usine : elles s'ouvrent quand on approche, et il en sort toujours un virus. Sautez-les.",
     "Factory doors: they open as you come near, and a virus always comes out. Jump over them."),
    ("Panneau_Hopital", HOSPITAL + 2, GROUND,
     "HÔPITAL. Entrée par le toit : saute contre le mur, saute encore, agrippe-toi et grimpe.",
     "HOSPITAL. Way in by the roof: jump at the wall, jump again, grip it and climb."),
    ("Panneau_Acide", ACID + 1, GROUND,
     "BAINS D'ACIDE. Les virus paniquent au-dessus des cuves. Restez sur les piliers !",
     "ACID BATHS. The viruses panic over the vats. Stay on the pillars!"),
    ("Panneau_Cage", CAGE + 2, GROUND,
     "Basscal est enfermé là-haut. Ouvre la cage (Action) : il a un parapluie pour toi.",
     "Basscal is locked up there. Open the cage (Action): he has an umbrella for you."),
    ("Panneau_Sas", LOCKS + 1, GROUND,
     "SAS DE QUARANTAINE. Saute sous l'interrupteur, la main tendue : les blocs rouges et bleus s'échangent.",
     "QUARANTINE LOCKS. Jump under the switch with your hand out: the red and blue blocks swap."),
    ("Panneau_Virus", GAUNTLET + 1, GROUND,
     "Le couloir des virus. Parapluie ouvert, leurs masques repartent vers eux.",
     "The virus gauntlet. Open the umbrella and their masks fly back at them."),
    ("Panneau_Sortie", FIN + 24, GROUND,
     "Tourne la grande roue jusqu'au bout : la fumée se lève, et le bricoleur t'attend dehors.",
     "Turn the large wheel all the way: the smoke lifts, and the handyman waits outside."),
]


def px(col):
    return col * TILE


ON_GROUND = px(GROUND) - 12  # a robot or a small virus standing on the pavement
RETURN = "Objects/Zone_Retour/Zone_Retour"
DOOR = "World/decors/usine/PorteUsine"
ROBOT = "Mob/Zeruzudod/"


def door(name, col):
    return (DOOR, name, px(col) + 16, px(GROUND) - 16)


def main():
    write_tileset()
    write_sign_timelines("Usine2", "World 2", ((name, fr, en) for name, _col, _row, fr, en in SIGNS))
    m = Map(TILESET + ".tsj", END + 3)
    m.tile_layer("Fond", back_layer(), tint="#8fb0a0")
    m.tile_layer("Map", map_layer(), {"type": "World/common/TileMapSolide", "solid_tiles": SOLID})
    m.object_layer("Affiches", [
        ("World/decors/usine/affiches/affiche_masque", "affiche_masque", px(12), 250),
        ("World/decors/usine/affiches/affiche_masque", "affiche_masque2", px(46), 250),
        ("World/decors/usine/affiches/affiche_masque", "affiche_masque3", px(GAUNTLET + 6), 250),
    ])
    m.object_layer("Panneaux", [("World/common/Pancarte", name, px(col) + 8, px(row) - 16,
                                 {"dialog_start": "Usine2/" + name}) for name, col, row, _fr, _en in SIGNS])
    m.object_layer("Retours", [
        (RETURN, "Zone_Retour", 56, 296, {"groups": "zone_retour"}),
        (RETURN, "Zone_Retour2", px(ACID) + 8, 296), (RETURN, "Zone_Retour8", px(HOSPITAL) + 8, 296), (RETURN, "Zone_Retour3", px(ACID + 34) + 8, 296),
        (RETURN, "Zone_Retour4", px(LOCKS) + 8, 296), (RETURN, "Zone_Retour6", px(LOCKS + 28) + 8, 296),
        (RETURN, "Zone_Retour7", px(GAUNTLET) + 8, 296), (RETURN, "Zone_Retour5", px(FIN) + 8, 296),
    ])
    m.object_layer("Mr_Sauvage", [("Objects/Save/Mr_Sauvage", "Mr_Sauvage", 24, 308, {"usine_choice": "Usine2"})],
                   inline=True)
    m.object_layer("Rues", [
        (ROBOT + "Hurobodame_v2_peur", "Hurobodame_peur", px(16), ON_GROUND),
        (ROBOT + "Zeruzudod_v2_masque", "Zeruzudod_masque", px(22), ON_GROUND),
        (ROBOT + "Hur_Medecin", "Hur_Medecin", px(36), ON_GROUND),
        (ROBOT + "Hurobodame_v2_masque", "Hurobodame_masque", px(42), ON_GROUND, {"usine_choice": "Usine2"}),
        (ROBOT + "Zeruzudod_v2_masque", "Zeruzudod_masque2", px(56), ON_GROUND),
    ])
    m.object_layer("Hopital", [
        (ROBOT + "Hur_Medecin_pcr", "Hur_Medecin_pcr", px(HOSPITAL + 12), px(12) - 12),
        (ROBOT + "Zeruzudod_v2_masque", "Zeruzudod_malade", px(HOSPITAL + 17), px(12) - 12),
        ("Objects/Coin/Assets/Coin", "Coin_Toit", px(HOSPITAL + 9) + 8, px(12) - 24),
    ])
    m.object_layer("Portes", [door("PorteUsine", 30), door("PorteUsine2", 50)])
    m.object_layer("Panique", [
        ("World/decors/usine/Animation/PaniqueGrovid", "PaniqueGrovid", px(ACID + 6) + 8, 376),
        ("World/decors/usine/Animation/PaniqueGrovid", "PaniqueGrovid2", px(ACID + 16) + 8, 376),
        ("World/decors/usine/Animation/PaniqueGrovid", "PaniqueGrovid3", px(ACID + 26) + 8, 376),
        ("World/decors/usine/Animation/Hurobodame_panique", "Hurobodame_panique", px(ACID + 2), 320),
        ("World/decors/usine/Animation/Hurobodame_panique", "Hurobodame_panique2", px(ACID + 36), 320),
    ])
    m.object_layer("Cage", [
        ("Objects/Cage/GrandeCage", "GrandeCage", px(CAGE + 7), px(17) - 16),  # its floor flush with the plank
        ("Mob/Basscal", "Basscal", px(CAGE + 7), px(17) - 12, {"ildanse": True, "usine_choice": "Usine2"}),
        # Stepping into the cage frees him; his gift dialog then hands over the umbrella.
        ("World/Zone_Appel", "Ouvre_Cage", px(CAGE + 7), px(17) - 20, {
            "methode": "libre", "groupe": "player", "groupe_cible": "basscal", "une_fois": True,
            "Visuel/visible": False}),
    ])
    m.object_layer("Tentacules", [
        ("Mob/TentaculeCovid", "TentaculeCovid", px(CAGE + 16), ON_GROUND),
        ("Mob/TentaculeCovid", "TentaculeCovid2", px(CAGE + 21), ON_GROUND),
        ("Mob/TentaculeCovid", "TentaculeCovid3", px(CAGE + 26), ON_GROUND),
        ("Mob/TentaculeCovid", "TentaculeCovid4", px(GAUNTLET + 20), ON_GROUND),
    ])
    m.object_layer("Sas", [
        ("Objects/BlockSwitch/Assets/Switch", "Switch", px(LOCKS + 5) + 8, 276),
        ("Objects/BlockSwitch/Assets/Switch", "Switch2", px(LOCKS + 31) + 8, 276),
        (ROBOT + "Zeruzudod_v2_masque", "Zeruzudod_masque3", px(LOCKS + 26), ON_GROUND),
    ])
    m.object_layer("Virus", [
        door("PorteUsine3", GAUNTLET + 7), door("PorteUsine4", GAUNTLET + 21),
        ("Mob/Grovid", "Grovid", px(GAUNTLET + 14), px(GROUND) - 16),
        ("Mob/Covid", "Covid", px(GAUNTLET + 28), px(GROUND) - 8),
    ])
    m.object_layer("Pieces", [
        ("Objects/Coin/Assets/Coin", "Coin", px(19) + 8, 290),
        ("Objects/Coin/Assets/Coin", "Coin5", px(HOSPITAL + 25) + 8, 290),
        ("Objects/Coin/Assets/Coin", "Coin2", px(ACID + 21) + 8, 200),
        ("Objects/Coin/Assets/Coin", "Coin3", px(CAGE + 7) + 8, 230),
        ("Objects/Coin/Assets/Coin", "Coin4", px(GAUNTLET + 21) + 8, 260),
    ])
    m.object_layer("Musiques", [
        ("World/decors/musique/MusicMonde1", "MusicMonde1", px(4), 240, {"selected_sound": 2}),
        ("World/decors/musique/MusicMonde1", "MusicMonde1_Virus", px(GAUNTLET + 2), 240, {"selected_sound": 4}),
        ("World/decors/musique/MusicMonde1", "MusicMonde1_Fin", px(FIN + 2), 240, {"selected_sound": 1}),
    ])
    stage_end(m, FIN, "usine3", "#3e7fc7", "#f4f1e8",
              ("Objects/Teleporter/Change_Scene", "Sortie_Bricoltou", {"scene": "Transition_Bricoltou"}))
    m.object_layer("Player", [("Player/Player", "Player", 64, 309, {
        "Camera2D/limit_left": -16, "Camera2D/limit_right": px(END), "Camera2D/limit_top": -96,
        "Camera2D/limit_bottom": 400})], inline=True)
    m.write(os.path.join(LEVELS, "Usine-2.tmj"))


if __name__ == "__main__":
    main()
