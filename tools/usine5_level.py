#!/usr/bin/env python3
"""Writes factory world 5's level map, content/levels/Usine-5.tmj (tileset usine5_tiles.tsj).

The chip factory, left to right, on a ground whose top is row 20:

    columns   -2..35   the gate: the save point, the sign, the camera guard who reads the player's
                       drawing, and the bar behind him (a scene node, `Barriere`) lifted when the
                       check passes; a failed check takes the hero to the prison
    36..151   the chip line, in a hall below the road: the road crosses it on a bridge with two gaps
              (a fall lands among the welders; the hall's end walls are climbed out of), and under
              it hang the hatches over the two welders, the eating hatch and the bin, the carton
              openers, the timed hatch, the welder woman, the packer, the belt and the barrels;
              above the bridge, the free women by the concrete walls on the catwalk; on the
              bridge at column 128, past its sign, the kick wheel under its mallet (scene nodes `Kick`: each
              turn lets the mallet fall on the wheel, a kick that the packer counts); a tall crate
    152..231  the office floor: the work-force office with its secretary and the mission lift, the
              digital clock, the cupboard, two bugged computers, the drawing posters, the Life
              staircase up to the raised office and the coded door at its end
    232..263  the wheel naming "usine6" on its two ledges, its black mist, and the black smoke that
              bars the HR office until the wheel cuts
    264..311  the HR office under its fixed camera: the big chips, the radio humming at 150 Hz
              (scene node `Radio_RH`: the red take a player records), the paper man, the
              director and Medorodor, whose "fin" opens the stage's report

Usage: tools/usine5_level.py   (rewrites the map; the level editor opens and saves it as it is)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_to_level import dump  # noqa: E402
from usine1_level import Grid, Map  # noqa: E402
from levelgen import tileset_data, write_sign_timelines  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "levels", "Usine-5.tmj")
TILESET = "usine5_tiles.tsj"
TILE = 16
GATE = 34       # the gate's wall (two columns) above the bar
LINE = 36       # first column of the chip line
OFFICE = 152    # first column of the office floor
WHEEL = 232     # first column of the wheel's section
HR = 264        # first column of the HR office
END = 311       # the right wall is END-1..END (the fixed camera's view ends there)
GROUND = 20
FLOOR_Y = GROUND * TILE  # 320
HALL = 32  # the chip line's floor, under the road's bridge
HALL_Y = HALL * TILE
GAPS = ((76, 78), (108, 110))  # the bridge's gaps

# Tiles (same roles as world 1's, so the same solid list): 0 floor top, 1 wall, 2 catwalk,
# 3 grating (pit floor), 5/6 red blocks, 7/8 blue blocks, 11 chip carton, 12 office carpet,
# 15 concrete; 4, 9, 10, 13, 14 are the back wall's beam, screen, tiles, lamp and vent.
G_TOP, WALL, WALK, GRATE, CRATE, CARPET, CONCRETE = 0, 1, 2, 3, 11, 12, 15


def px(col):
    return col * TILE


def map_layer():
    g = Grid()
    g.ground(-2, END - 2, surface=G_TOP)
    for x in range(-2, END + 1):
        g.rect(x, x, GROUND + 1, 23, CONCRETE)
    g.rect(-2, -1, -8, GROUND - 1, WALL)       # the left wall
    g.rect(END - 1, END, -8, GROUND - 1, WALL)  # the right wall
    # The gate: a wall from the roof down to the bar's top (the bar fills rows 16-19).
    g.rect(GATE, GATE + 1, -8, 15, WALL)
    # The chip line runs in a hall below the road: the road crosses it on a bridge one tile thick
    # with two gaps (a fall lands among the welders), the hatches hang under the bridge.
    g.rect(LINE, OFFICE - 1, GROUND + 1, 23, None)
    g.rect(LINE, LINE + 1, GROUND + 1, HALL, WALL)
    g.rect(OFFICE - 2, OFFICE - 1, GROUND + 1, HALL, WALL)
    g.rect(LINE, OFFICE - 1, HALL, HALL, G_TOP)
    g.rect(LINE, OFFICE - 1, HALL + 1, HALL + 3, CONCRETE)
    for x0, x1 in GAPS:
        g.rect(x0, x1, GROUND, GROUND, None)
    g.rect(118, 134, 15, 15, WALK)  # the catwalk: the concrete walls and a coin behind them
    g.rect(140, 141, 17, 19, CRATE)
    # The office floor: carpet, the raised office (row 17) from the staircase to the coded door.
    g.rect(OFFICE, WHEEL - 1, GROUND, GROUND, CARPET)
    g.rect(184, 200, 15, 15, WALK)  # the bugged computers' mezzanine: they turn at its ends
    g.rect(206, WHEEL - 4, 17, 17, CARPET)
    g.rect(206, WHEEL - 4, 18, 19, WALL)
    # The wheel: two ledges up to it, as on the other large wheels.
    g.rect(WHEEL + 5, WHEEL + 8, 17, 17, WALK)
    g.rect(WHEEL + 14, WHEEL + 22, 14, 14, WALK)
    # The HR office: carpet, the step of the big chips.
    g.rect(HR, END - 2, GROUND, GROUND, CARPET)
    g.rect(HR + 2, HR + 4, 19, 19, CONCRETE)
    return {k: v for k, v in g.cells.items() if v is not None}


def back_layer():
    """The factory wall behind: beams, the line's screens, lamps and vents."""
    cells = {}
    for x in range(-2, END + 1):
        bottom = HALL if LINE <= x < OFFICE else GROUND  # the hall's wall goes down to its floor
        for y in range(-8, bottom):
            t = 10
            if y == 8 and x % 20 < 12:
                t = 4
            elif y == 12 and LINE <= x < OFFICE and x % 10 < 2:
                t = 9
            elif y == 2 and x % 30 == 7:
                t = 13
            elif y == 16 and x % 40 == 21:
                t = 14
            cells[(x, y)] = t
    return cells


def write_tileset():
    tsj = tileset_data("usine5_tiles", 16)
    dump(tsj, os.path.join(os.path.dirname(OUT), TILESET), 1)


KICK = 128  # the kick wheel's column on the bridge (scene node `Kick`)
# The signs: name, column, French and English texts (their timelines "Usine5/<name>").
SIGNS = [
    ("Panneau_Controle", 18, "CONTRÔLE D'ACCÈS : présentez votre QR code à la caméra. Sans dessin enregistré dans le "
     "cahier, c'est la prison.", "ACCESS CONTROL: show your QR code to the camera. Without a drawing saved in the "
     "notebook, it's prison."),
    ("Panneau_Chaine", LINE + 2, "CHAÎNE DES PUCES : ne gênez pas les ouvriers. Les trappes crachent sans prévenir.",
     "CHIP LINE: do not disturb the workers. The hatches spit without warning."),
    ("Panneau_Kick", KICK - 3, "EMBALLEUR : il n'obéit qu'à la musique. Tournez la roue en rythme, pas trop vite, "
     "et il finira par se libérer.", "PACKER: he obeys nothing but music. Turn the wheel in time, not too fast, "
     "and he will set himself free."),
    ("Panneau_Bureaux", OFFICE + 1, "ÉTAGE DES BUREAUX : la Force Travail recrute. L'ascenseur mène aux missions.",
     "OFFICE FLOOR: the Work Force is hiring. The lift leads to the missions."),
    ("Panneau_RH", WHEEL + 30, "RESSOURCES HUMAINES : au bout du couloir. Coupez la pollution avant d'entrer.",
     "HUMAN RESOURCES: at the end of the corridor. Cut the pollution before you go in."),
]

SIGN = "World/common/Pancarte"
RETURN = "Objects/Zone_Retour/Zone_Retour"
Z = "Mob/Zeruzudod/"
HATCH_Y = HALL_Y - 140  # under the bridge
# The line's machines: the scene's activation zone `Active_Chaine` runs them while the hero is over
# the hall, and the controller holds the hatches until he first comes.
LINE_GROUP = {"groups": "chaine5"}
STAND_Y = FLOOR_Y - 12  # a robot standing on the road
LINE_Y = HALL_Y - 12    # a worker standing in the hall
MEZZANINE_Y = 15 * TILE - 12


def sign(name, col, y=FLOOR_Y - 16):
    return (SIGN, name, px(col) + 8, y, {"dialog_start": "Usine5/" + name})


def line_objects():
    """The chip line: each worker under the hatch that feeds it."""
    rows = []
    for name, kind, hatch, col in (
            ("Soudeur", "Zeruzudod_Soudeur", "Trappe_Composant", 44),
            ("Soudeur_inverse", "Zeruzudod_Soudeur_inverse", "Trappe_Composant", 52),
            ("Ouvrier", "Zeruzudod_Ouvrier", "Trappe_Carton", 70),
            ("Ouvrier2", "Zeruzudod_Ouvrier2", "Trappe_Carton", 84),
            ("Ouvriere", "Hurobodame_Ouvriere", "Trappe_Carton", 102),
            ("Ouvriere2", "Hurobodame_Ouvriere2", "Trappe_Tempo", 114),
            ("Soudeuse", "Hurobodame_Soudeuse", "Trappe_Composant", 124)):
        rows.append(("Objects/Cracheurs/" + hatch, "Trappe_" + name, px(col) - 16, HATCH_Y, LINE_GROUP))
        rows.append((Z + kind, name, px(col), LINE_Y))
    rows += [
        ("Objects/Cracheurs/Trappe_Mange", "Trappe_Mange", px(60), HALL_Y - 30),
        ("Objects/Cracheurs/Poubelle", "Poubelle", px(94) + 8, HALL_Y - 14),
        (Z + "Hu_Ouvrier_Grosse_Puce", "Emballeur", px(140), LINE_Y),
        ("Objects/Cracheurs/Trappe_Composant", "Trappe_Emballeur", px(140) - 16, HATCH_Y, LINE_GROUP),
    ]
    return rows


def main():
    m = Map(TILESET, END + 3)
    m.tile_layer("Fond", back_layer(), tint="#7fa08a")
    m.tile_layer("Map", map_layer(), {"type": "World/common/TileMapSolide",
                                      "solid_tiles": "[0, 1, 2, 3, 6, 7, 11, 12, 15]"})
    m.object_layer("Panneaux", [sign(name, col) for name, col, _fr, _en in SIGNS])
    m.object_layer("Retours", [
        (RETURN, "Zone_Retour", px(3), FLOOR_Y - 24, {"groups": "zone_retour"}),
        (RETURN, "Zone_Retour2", px(LINE + 1), FLOOR_Y - 24), (RETURN, "Zone_Retour3", px(100), HALL_Y - 24),
        (RETURN, "Zone_Retour4", px(OFFICE + 2), FLOOR_Y - 24), (RETURN, "Zone_Retour5", px(WHEEL), FLOOR_Y - 24),
        (RETURN, "Zone_Retour6", px(HR + 1), FLOOR_Y - 24),
    ])
    m.object_layer("Mr_Sauvage", [("Objects/Save/Mr_Sauvage", "Mr_Sauvage", px(10), FLOOR_Y - 12,
                                   {"usine_choice": "Usine5"})], inline=True)
    # The gate's camera guard; his broadcast's ends reach the controller (the scene connects them).
    m.object_layer("Controle", [("Mob/Telecadreur_controleur", "Telecadreur_controleur", px(GATE) - 36, FLOOR_Y - 14),
                                ("Mob/Telecadreur_portail", "Telecadreur_portail", px(GATE) - 8, 200)])
    m.object_layer("Chaine", line_objects() + [
        ("Objects/Tapis_Roulant/Tapis-roulant", "Tapis_roulant", px(131), HALL_Y - 6, LINE_GROUP),
        (Z + "Humaine_libre_bleue_Usine", "Libre_casseuse", px(120), 228),
        (Z + "Humaine_libre_bleue_Usine", "Libre_casseuse2", px(133), 228),
        ("Objects/Mur/Beton_Arme", "Beton_Arme", px(126), 224),
        ("Objects/Mur/Beton_Arme_V2", "Beton_Arme_V2", px(129), 224),
        ("Objects/Baril/Baril", "Baril", px(146), HALL_Y - 40),
        ("Objects/Baril/Baril_V2", "Baril_V2", px(148), HALL_Y - 40),
    ])
    m.object_layer("Bureaux", [
        ("World/decors/usine/fenetre/Fenetre", "Fenetre", px(OFFICE + 4), 220),
        ("World/decors/usine/ForceTravail/Force_Travail", "Force_Travail", px(OFFICE + 10), FLOOR_Y),
        ("World/decors/usine/ForceTravail/Secretaire_Force_Travail", "Secretaire_Force_Travail",
         px(OFFICE + 17), FLOOR_Y - 14),
        ("World/decors/usine/ForceTravail/Force_Travail_porte_transport", "Force_Travail_porte_transport",
         px(OFFICE + 23), FLOOR_Y),
        ("Objects/placard/placard_usine", "placard_usine", px(182), FLOOR_Y - 16,
         {"cado": "Objects/Coin/Assets/Coin", "decalage_y": -24}),
        ("Mob/Ordobug", "Ordobug", px(188), MEZZANINE_Y), ("Mob/Ordobug", "Ordobug2", px(197), MEZZANINE_Y),
        ("Objects/CahierDessin/Affiche_dessin", "Affiche_dessin", px(192), 236),
        ("Objects/CahierDessin/Affiche_dessin", "Affiche_dessin2", px(214), 196),
        ("Objects/Conway_Game_Of_Life/Game_OL_Escalier", "Game_OL_Escalier", px(198), 144, {"width": 16, "height": 16}),
        ("Objects/Porte/Porte", "Porte_Code", px(WHEEL - 5) + 8, px(17) - 16),
    ])
    m.object_layer("Graines", [
        ("Objects/Coin/Assets/Coin", "Coin", px(124) + 8, 216),
        ("Objects/Coin/Assets/Coin", "Coin2", px(88) + 8, HALL_Y - 16),
        ("Objects/Coin/Assets/Coin", "Coin3", px(WHEEL + 18) + 8, 200),
    ])
    m.object_layer("Fin", [("Objects/Volant/VolantPollutionGros", "VolantPollutionGros", px(WHEEL + 18) + 8, 194,
                            {"Monde_a_debloquer": "usine6"})])
    m.object_layer("Brume", [("Objects/Volant/BRUME_Noire", "BRUME_Noire", px(WHEEL + 26) + 8, 232)], inline=True)
    m.object_layer("Fumee", [("World/decors/elements/Fumee_Noire", "Fumee_Noire", px(HR - 2), 280)])
    # The HR office: its fixed camera over the whole room, the fight and Medorodor.
    m.object_layer("RH", [
        ("UI/Zoom/Camera_fixe", "Camera_fixe", px(HR + 16), 200),
        ("Mob/Puce_Grosse", "Puce_Grosse1", px(HR + 3), px(19) - 13),
        ("Mob/Puce_Grosse", "Puce_Grosse2", px(HR + 3) + 4, px(19) - 13),
        ("Mob/Puce_Grosse", "Puce_Grosse3", px(HR + 3) + 8, px(19) - 13),
        ("Mob/RH/Bonome_Papier", "Bonome_Papier", px(HR + 14), FLOOR_Y - 8),
        ("Mob/RH/Direction_Ressource_Humaine", "Direction_Ressource_Humaine", px(HR + 22), FLOOR_Y - 22),
        ("Mob/RH/Medorodor_RH", "Medorodor_RH", px(HR + 28), FLOOR_Y - 10, {"usine_choice": "Usine5"}),
    ])
    m.object_layer("Player", [("Player/Player", "Player", px(2), FLOOR_Y - 11, {
        "Camera2D/limit_left": -16, "Camera2D/limit_right": px(END), "Camera2D/limit_top": -128,
        "Camera2D/limit_bottom": HALL_Y + 64})], inline=True)
    m.write(OUT)
    write_tileset()
    write_sign_timelines("Usine5", "World 5", ((name, fr, en) for name, _col, fr, en in SIGNS))


if __name__ == "__main__":
    main()
