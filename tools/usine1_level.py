#!/usr/bin/env python3
"""Writes factory world 1's level map, content/levels/Usine-1.tmj (tileset usine1_tiles.tsj).

The level runs left to right in sections of rising difficulty, on a ground whose top is row 20:

    columns   -2..110  the tutorial: birds and signs, Mr_Sauvage, a crate, the hole, the climbing
                       wall, the red block bridge over the blue one, the TV and the stairs down
    111..149  the first coins and seeds, bees and flies, and the intro pen on its raised floor
              (the pen's dialog and the cage wait up there; the ground road passes beneath)
    150..180  climb and glide: a fourteen-tile tower, a sixteen-tile chasm glided over (jump held
              while falling), a pillar to land on and a step down
    181..216  switch blocks: a moat bridged by blue blocks and a red gate; the switch by the moat
              turns the phase, which lays the bridge and opens the gate
    217..265  the control-drone yard: crates, a wandering drone, two followers low over the road
              and the dialog drone on the gantry above
    266..305  the roofs: three pillars over pits, each higher or farther than the last, a follower
              drone over the highest
    306..346  the end: two ledges up to the large wheel naming "usine2", its black mist, the
              black smoke that bars the exit until the wheel cuts, the exit door (the stage end, whose
              report saves the level and leads to the world map) and the button

Usage: tools/usine1_level.py   (rewrites the map; the level editor opens and saves it as it is)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen import CHUNK, TILE, Map  # noqa: E402,F401
from levelgen import stage_end, wheel_ledges  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "levels", "Usine-1.tmj")
FIN = 306  # first column of the end section
END = FIN + 40  # last column (the right wall is END-1..END)
GROUND = 20

# The tutorial, as first drawn (columns -2..109, rows -6..23): '.' empty, else the tile in hex.
TUTORIAL_TOP = -6
TUTORIAL = [
    "11" + "." * 110,
] * 18 + [
    "11.........................................................00000000000000006666666666660000000000000000.........",
    "11.........................................................1111111111111111............11111111111111110........",
    "11.........................................................1111111111111111............1111111111111111f0.......",
    "11.........................................................1111111111111111............1111111111111111ff0......",
    "11.........................................................11111111111111118888888888881111111111111111fff0.....",
    "11................22222....................................1111111111111111............1111111111111111ffff0....",
    "11.................................bb......................1111111111111111............1111111111111111fffff0...",
    "11.................................bb......................1111111111111111............1111111111111111ffffff0..",
    "1100000000000000000000000000000000000000000000.......00000011111111111111110000000000001111111111111111fffffff00",
    "11ffffffffffffffffffffffffffffffffffffffffffff.......ffffff1111111111111111ffffffffffff1111111111111111fffffffff",
    "11ffffffffffffffffffffffffffffffffffffffffffff.......ffffff1111111111111111ffffffffffff1111111111111111fffffffff",
    "11ffffffffffffffffffffffffffffffffffffffffffff3333333ffffff1111111111111111ffffffffffff1111111111111111fffffffff",
]

# Tiles: 0 ground top, 1 brick, 2 platform, 3 hole floor, 5/6 red blocks (solid while the phase
# is true), 7/8 blue blocks (solid while it is false), b crate, c exit floor, f earth.
G_TOP, BRICK, LEDGE, PIT, RED, BLUE_OFF, CRATE, EXIT_FLOOR, EARTH = 0, 1, 2, 3, 6, 8, 11, 12, 15


class Grid:
    def __init__(self):
        self.cells = {}

    def put(self, x, y, t):
        self.cells[(x, y)] = t

    def rect(self, x0, x1, y0, y1, t):
        for x in range(x0, x1 + 1):
            for y in range(y0, y1 + 1):
                self.put(x, y, t)

    def ground(self, x0, x1, top=GROUND, bottom=23, surface=G_TOP):
        self.rect(x0, x1, top, top, surface)
        self.rect(x0, x1, top + 1, bottom, EARTH)

    def pillar(self, x0, x1, top, bottom=31):
        self.rect(x0, x1, top, top, G_TOP)
        self.rect(x0, x1, top + 1, bottom, BRICK)


def map_layer():
    g = Grid()
    for row, line in enumerate(TUTORIAL):
        for i, ch in enumerate(line):
            if ch != ".":
                g.put(i - 2, TUTORIAL_TOP + row, int(ch, 16))
    # Coins and seeds: a ledge holding the first coin; then the pen's step and raised floor.
    g.ground(110, 149)
    g.rect(114, 117, 17, 17, LEDGE)
    g.rect(128, 130, 17, 17, LEDGE)
    g.rect(132, 145, 14, 14, LEDGE)
    g.rect(145, 145, 11, 13, BRICK)  # the pen's back fence
    # Climb and glide.
    g.pillar(150, 157, 6, 25)
    g.rect(158, 173, 24, 24, PIT)  # the chasm's floor, a deadly fall below the tower's top
    g.rect(158, 173, 25, 25, EARTH)
    g.pillar(174, 177, 12, 25)
    g.pillar(178, 180, 16, 25)
    # Switch blocks: the moat (blue bridge), its floor, and the red gate under a brick lintel.
    g.ground(181, 189, bottom=25)
    g.rect(190, 199, GROUND, GROUND, BLUE_OFF)
    g.rect(190, 199, 24, 24, PIT)
    g.rect(190, 199, 25, 25, EARTH)
    g.ground(200, 216, bottom=25)
    g.rect(204, 205, 6, 19, RED)
    g.rect(204, 205, -20, 5, BRICK)
    # The drone yard: crates on the road, the gantry above.
    g.ground(217, 265)
    for x in (224, 238, 252):
        g.rect(x, x + 1, 18, 19, CRATE)
    g.rect(228, 246, 12, 12, LEDGE)
    # The end: the two ledges of the wheel, the exit floor and the right wall.
    # The roofs: pits four tiles deep (their floor is a way back to each pillar's foot).
    g.ground(266, 269, bottom=25)
    g.rect(270, 298, 24, 24, PIT)
    g.rect(270, 298, 25, 25, EARTH)
    g.pillar(275, 279, 17, 25)
    g.pillar(285, 289, 14, 25)
    g.pillar(295, 298, 17, 25)
    g.ground(299, FIN - 1, bottom=25)
    # The end.
    g.ground(FIN, END - 2)
    wheel_ledges(g, FIN, LEDGE)
    g.rect(FIN + 29, END - 2, GROUND, GROUND, EXIT_FLOOR)
    g.rect(END - 1, END, -6, 23, BRICK)
    return g.cells


def back_layer():
    """The factory wall behind: beams every 24 columns, windows every 12, lamps and vents."""
    cells = {}
    for x in range(-2, END + 1):
        for y in range(-6, 20):
            t = 10
            if y == 11 and x >= 0 and x % 24 < 10:
                t = 4
            elif y == 13 and x >= 4 and (x - 4) % 12 < 2:
                t = 9
            elif y in (0, 1) and x in (20, 64, 92, 130, 176, 214, 250, 290, 330):
                t = 13
            elif y == 17 and x in (10, 40, 80, 120, 160, 200, 240, 280, 320):
                t = 14
            cells[(x, y)] = t
    return cells


SIGN = "World/common/Pancarte"
RETURN = "Objects/Zone_Retour/Zone_Retour"
SIGN_Y = 304  # a sign standing on the ground


def px(col):
    return col * TILE


def sign(name, col, y=SIGN_Y):
    return (SIGN, name, px(col) + 8, y, {"dialog_start": "Usine1/" + name})


def main():
    m = Map("usine1_tiles.tsj", END + 3)
    m.tile_layer("Fond", back_layer(), tint="#9a98b0")
    m.tile_layer("Map", map_layer(), {"type": "World/common/TileMapSolide",
                                      "solid_tiles": "[0, 1, 2, 3, 6, 7, 11, 12, 15]"})
    # The tutorial birds say their line in the speech label, by language and machine.
    bird = "World/decors/animaux/OIseau_Tuto"
    birds = [(bird, name, x, 322, {"text": text}) for name, x, text in (
        ("OIseau_Tuto", 104,
         "Cui cui ! Bienvenue à l'usine 1. Marche jusqu'au bout : les panneaux te diront quoi faire."),
        ("OIseau_Tuto_ENG", 104,
         "Tweet tweet! Welcome to factory 1. Walk to the far end: the signs will tell you what to do."),
        ("OIseau_Tuto_Comment_Ordi", 184,
         "Q et D (ou les flèches) pour marcher, Espace pour sauter, Z pour grimper, lire ou parler."),
        ("OIseau_Tuto_Comment_Ordi_ENG", 184,
         "A and D (or the arrows) to walk, Space to jump, W to climb, read or talk."),
        ("OIseau_Tuto_Comment_Smartphone", 184,
         "La croix à gauche pour marcher et grimper, le bouton à droite pour sauter."),
        ("OIseau_Tuto_Comment_Smart_ENG", 184,
         "The pad on the left to walk and climb, the button on the right to jump."))]
    birds.append(("Objects/BlockSwitch/Assets/Switch", "Switch", 1140, 148))
    birds.append(("Objects/BlockSwitch/Assets/Switch", "Switch_Douves", px(186) + 8, 276))
    m.object_layer("Objets", birds)
    m.object_layer("Panneaux", [
        sign("Panneau_Trou", 40), sign("Panneau_Grimpe", 53), sign("Panneau_Blocs", 69, 176),
        sign("Panneau_Graines", 111), sign("Panneau_Enclos", 126), sign("Panneau_Plane", 147),
        (SIGN, "Panneau_Plane2", px(155) + 8, 80, {"dialog_start": "Usine1/Panneau_Plane"}),
        sign("Panneau_Interrupteur", 183), sign("Panneau_Drones", 214), sign("Panneau_Toits", 267),
        sign("Panneau_Sortie", FIN + 24),
    ])
    m.object_layer("Retours", [
        (RETURN, "Zone_Retour", 56, 296, {"groups": "zone_retour"}),
        (RETURN, "Zone_Retour2", 1000, 168), (RETURN, "Zone_Retour3", 1800, 296),
        (RETURN, "Zone_Retour4", px(148), 296), (RETURN, "Zone_Retour5", px(182), 296),
        (RETURN, "Zone_Retour6", px(218), 296), (RETURN, "Zone_Retour7", px(266) + 8, 296),
        (RETURN, "Zone_Retour8", px(FIN) + 8, 296),
    ])
    m.object_layer("Ecrans", [("Objects/Tele/Ecran_Fugitif", "Ecran_Fugitif", 1232, 120)])
    m.object_layer("Mr_Sauvage", [("Objects/Save/Mr_Sauvage", "Mr_Sauvage", 424, 308, {"usine_choice": "Usine1"})],
                   inline=True)
    m.object_layer("Graines", [
        ("Objects/Coin/Assets/Coin", "Coin", px(115) + 8, 256),
        ("Objects/Graine/Graine", "Graine", px(120) + 8, 308),
        ("Objects/Graine/Graine_Tomate", "Graine_Tomate", px(123) + 8, 308),
        ("Objects/Coin/Assets/Coin", "Coin2", px(138) + 8, 200),
        ("Objects/Graine/Graine_Carotte", "Graine_Carotte", px(176) + 8, 180),
        ("Objects/Coin/Assets/Coin", "Coin3", px(195) + 8, 296),
        ("Objects/Coin/Assets/Coin", "Coin4", px(237) + 8, 176),
        ("Objects/Coin/Assets/Coin", "Coin5", px(287) + 8, 200),
    ])
    m.object_layer("Enclos", [
        ("Objects/Cage/CageIntro", "CageIntro", px(142), 212),
        ("Dialog/DialogArea1fois", "DialogArea1fois", px(136), 192, {"usine_choice": "Usine1"}),
    ])
    m.object_layer("Animaux", [
        ("World/decors/animaux/Abeille", "Abeille", px(118), 240),
        ("World/decors/animaux/Abeille", "Abeille2", px(140), 170),
        ("World/decors/animaux/Mouche", "Mouche", px(166), 400),
        ("World/decors/animaux/Mouche", "Mouche2", px(258), 280),
        ("World/decors/animaux/Abeille", "Abeille3", px(277), 230),
    ])
    m.object_layer("Drones", [
        ("Mob/Drone_ctrl3", "Drone_ctrl3", px(232), 150),
        ("Mob/Drone_ctrl3_v2", "Drone_ctrl3_v2", px(244), 236),
        ("Mob/Drone_ctrl3_v2", "Drone_ctrl3_v2_2", px(258), 230),
        ("Mob/Drone_Dial", "Drone_Dial", px(238), 110),
        ("Mob/Drone_ctrl3_v2", "Drone_ctrl3_v2_3", px(287), 120),
    ])
    m.object_layer("Musiques", [
        ("World/decors/musique/MusicMonde1", "MusicMonde1", px(4), 240, {"selected_sound": 0}),
        ("World/decors/musique/MusicMonde1", "MusicMonde1_Cour", px(220), 240, {"selected_sound": 7}),
        ("World/decors/musique/MusicMonde1", "MusicMonde1_Fin", px(FIN + 2), 240, {"selected_sound": 1}),
    ])
    stage_end(m, FIN, "usine2", "#2f6b3a", "#f5d04a")
    m.object_layer("Player", [("Player/Player", "Player", 32, 309, {
        "Camera2D/limit_left": -16, "Camera2D/limit_right": px(END), "Camera2D/limit_top": -96,
        "Camera2D/limit_bottom": 384})], inline=True)
    m.write(OUT)


if __name__ == "__main__":
    main()
