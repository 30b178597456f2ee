#!/usr/bin/env python3
"""Writes factory world 4's level map, content/levels/Usine-4.tmj (tileset usine4_tiles.tsj), the TV
screen of its vote square (content/scenes/World/decors/usine/Telepuce.json) and its signs'
timelines in both languages.

The level is a street run left to right on a road whose top is row 20:

    columns   -2..60   the street: the tutorial bird, Mr_Sauvage, a bicycle to ride, another parked
                       on an awning, a guard tyre rolling on a second awning, the radar sentries
                       (one on the roofs, one patrolling the road, whose laser throws riders off)
    61..100   the sunken lane: the enemy car drives to and fro under a bridge with a gap to jump;
              the car lift at its end takes it up
    101..140  the garage: black-water pools to jump, the petrol men, the silent handyman
    141..176  the tunnel: a brick hill too high to climb, crossed through its tunnel pair, the
              panner zone at its mouth
    177..215  the supermarket: its three doors, the cashier, the loudspeaker, the double
              cassette on the way and a drawing poster high on the wall
    216..275  the vote square: posters Votez1 to Votez9 and the two TVs on the tile map, the
              protesters of both sides on their stands, a sheep between them and the electric
              board on the second stand, lamps hung on chains between them, each side's vote
              counter and figure, and the electrified pylon with its power lines
    276..305  Medorodor's corner, the dahlia on a shaky shelf above him (it falls as the hero
              walks on, he calms down, talks and hands over the pencil), the mushroom bed and the
              talking mushroom on the road, whose trip shows Mario; a Life grid on the wall above
    306..346  the end: two ledges up to the large wheel naming "usine5", its black mist, the
              handyman's car parked below it, which the hero boards and drives, chased by the fast
              control drone, past the smoke into the exit door (the stage end)

Usage: tools/usine4_level.py   (rewrites the map; the level editor opens and saves it as it is)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_to_level import dump  # noqa: E402
from usine1_level import Grid, Map as Usine1Map, TILE  # noqa: E402
from levelgen import tileset_data, wheel_ledges, write_sign_timelines  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "levels", "Usine-4.tmj")
TILESET = os.path.join(ROOT, "content", "levels", "usine4_tiles.tsj")
TV_SCENE = os.path.join(ROOT, "content", "scenes", "World", "decors", "usine", "Telepuce.json")
SHELF_SCENE = os.path.join(ROOT, "content", "scenes", "World", "decors", "usine", "Etagere.json")
FIN = 306  # first column of the end section
END = FIN + 40
GROUND = 20
SURFACE = GROUND * TILE  # the road's top, in pixels

# Tiles: 0 road top, 1 brick, 2 awning, 3 pit floor, 5/6 red blocks, 7/8 blue blocks, 11 crate,
# 12 exit floor, 15 pavement; the back layer draws 4 shop window, 9 lit window, 10 wall, 13 poster
# frame, 14 garage shutter.
ROAD, BRICK, AWNING, PIT, CRATE, EXIT_FLOOR, PAVEMENT = 0, 1, 2, 3, 11, 12, 15
SHOP, WINDOW, WALL, FRAME, SHUTTER = 4, 9, 10, 13, 14


class Street(Grid):
    def ground(self, x0, x1, top=GROUND, bottom=25, surface=ROAD):
        self.rect(x0, x1, top, top, surface)
        self.rect(x0, x1, top + 1, bottom, PAVEMENT)


def map_layer():
    g = Street()
    g.rect(-2, -1, -6, 25, BRICK)
    # The street: two awnings (the bicycle's, the tyre's) and the sentries' roofs above.
    g.ground(0, 69)
    g.rect(10, 15, 17, 17, AWNING)
    g.rect(36, 48, 16, 16, AWNING)
    g.rect(52, 64, 9, 9, AWNING)
    # The sunken lane: walls at both ends, the car's floor five rows down, the bridge with a gap.
    g.rect(70, 99, 25, 25, PIT)
    g.rect(70, 99, GROUND, GROUND, AWNING)
    g.rect(82, 85, GROUND, GROUND, -1)
    g.ground(100, 140)
    # The garage: its roof, and two pools sunk in the road (one row deep).
    g.rect(104, 138, 8, 9, BRICK)
    for x in (112, 126):
        g.rect(x, x + 3, GROUND, GROUND, -1)
        g.rect(x, x + 3, GROUND + 1, GROUND + 1, PIT)
    # The tunnel's hill.
    g.ground(141, FIN - 1)
    g.rect(150, 168, -6, GROUND - 1, BRICK)
    # The protesters' stands on the vote square and the mushroom bed's shelf.
    g.rect(226, 234, 16, 16, AWNING)
    g.rect(254, 262, 16, 16, AWNING)
    g.rect(292, 303, 16, 16, AWNING)
    # The end, shaped as world 1's.
    g.ground(FIN, END - 2)
    wheel_ledges(g, FIN, AWNING)
    g.rect(FIN + 29, END - 2, GROUND, GROUND, EXIT_FLOOR)
    g.rect(END - 1, END, -6, 25, BRICK)
    return {k: v for k, v in g.cells.items() if v >= 0}


def back_layer():
    """The houses behind: windows on every floor, shop fronts, the garage shutter, poster frames."""
    cells = {}
    for x in range(-2, END + 1):
        for y in range(-6, 26 if 70 <= x <= 99 else GROUND):
            t = WALL
            if 104 <= x <= 138 and y >= 12:
                t = SHUTTER
            elif 177 <= x <= 215 and 14 <= y <= 18:
                t = SHOP
            elif 216 <= x <= 275 and 11 <= y <= 13 and x % 6 < 4:
                t = FRAME
            elif y in (2, 6) and x % 7 in (2, 3):
                t = WINDOW
            cells[(x, y)] = t
    return cells


class Usine4Map(Usine1Map):
    def hung_layer(self, name, under, objects):
        """An inline object layer whose objects hang straight under the tile layer `under`."""
        self.object_layer(name, objects, inline=True)
        self.layers[-1]["properties"].append({"name": "under", "type": "string", "value": under})


def px(col):
    return col * TILE


def on_road(col, lift, dx=8):
    return px(col) + dx, SURFACE - lift


# Sign texts: (name, column, row of the surface it stands on, French, English).
SIGNS = [
    ("Panneau_Rue", 20, GROUND, "RUE DU MOTEUR. Les pneus gardent les auvents, les radars guettent les toits.",
     "ENGINE STREET. Tyres guard the awnings, radars watch from the roofs."),
    ("Panneau_Pont", 67, GROUND, "PONT EN TRAVAUX. La voiture folle roule dessous : sautez le trou.",
     "BRIDGE UNDER REPAIR. The mad car drives below: jump the gap."),
    ("Panneau_Garage", 102, GROUND, "GARAGE. Ne marchez pas dans l'eau noire, elle colle.",
     "GARAGE. Keep out of the black water, it sticks."),
    ("Panneau_Tunnel", 144, GROUND, "TUNNEL. La colline est trop haute : entrez dans le tunnel.",
     "TUNNEL. The hill is too high: walk into the tunnel."),
    ("Panneau_Vote", 219, GROUND, "PLACE DU VOTE. Votez bien, votez puce.",
     "VOTING SQUARE. Vote well, vote chip."),
    ("Panneau_Sortie", FIN + 24, GROUND, "SORTIE. Coupez la grande roue pour dissiper la fumée.",
     "EXIT. Cut the large wheel to clear the smoke."),
]

SIGN = "World/common/Pancarte"
RETURN = "Objects/Zone_Retour/Zone_Retour"


def write_tv_scene():
    """The vote square's TV: a frame, a screen that stays dark until "affiche" makes it flicker."""
    screen = [[-11, -8], [11, -8], [11, 7], [-11, 7]]
    flicker = {"type": "value", "path": "Ecran", "property": "color", "keys": [
        {"time": 0, "value": "#8a4bb0"}, {"time": 0.4, "value": "#f5d04a"}, {"time": 0.8, "value": "#3e7fc7"}]}
    dark = {"type": "value", "path": "Ecran", "property": "color", "keys": [{"time": 0, "value": "#1b1a2e"}]}
    scene = {"root": {"type": "Node2D", "name": "Telepuce", "children": [
        {"type": "Polygon2D", "name": "Ecran", "properties": {"color": "#1b1a2e", "polygon": screen}},
        {"type": "Sprite", "name": "Cadre", "properties": {"texture": "sprites/Objects/Tele/ecran-tele.png"}},
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"autoplay": "eteinte", "animations": {
            "eteinte": {"length": 0.1, "tracks": [dark]},
            "affiche": {"length": 1.2, "loop": True, "tracks": [flicker]}}}}]}}
    os.makedirs(os.path.dirname(TV_SCENE), exist_ok=True)
    dump(scene, TV_SCENE, 1)


def write_shelf_scene():
    """Medorodor's shaky shelf: a plank in the group "etagere", which the zone past him frees."""
    plank = [[-14, -2], [14, -2], [14, 2], [-14, 2]]
    dump({"root": {"type": "StaticBody2D", "name": "Etagere", "groups": ["etagere"],
                   "properties": {"collision_layer": 1}, "children": [
                       {"type": "Polygon2D", "name": "Dessin", "properties": {"color": "#8a5a3a", "polygon": plank}},
                       {"type": "CollisionShape2D", "name": "CollisionShape2D",
                        "properties": {"shape": {"type": "rectangle", "extents": [14, 2]}}}]}}, SHELF_SCENE, 1)


def write_tileset():
    dump(tileset_data("usine4_tiles", 16), TILESET, 1)


LAYERS = ["Fond", "Map", "Affiches", "Objets", "Panneaux", "Retours", "Mr_Sauvage", "Rue", "Garage", "Tunnel", "Supermarche",
          "Vote", "Coin", "Fin", "Brume", "Fumee", "Sortie", "Musiques"]


def write_level_scene():
    """The level scene: the controller on the root, the evening sky, the map's layers, the HUD."""
    usine1 = os.path.join(ROOT, "content", "scenes", "World", "Usine-1.json")
    with open(usine1, encoding="utf-8") as f:
        hud = next(c for c in json.load(f)["root"]["children"] if c.get("name") == "UI")
    sky = {"type": "CanvasLayer", "name": "Ciel", "properties": {"layer": -1}, "children": [
        {"type": "Polygon2D", "name": "Degrade", "properties": {
            "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
            "vertex_colors": ["#2a3a6a", "#2a3a6a", "#e8873a", "#e8873a"]}}]}
    scene = {"root": {"type": "World/Usine-4", "name": "Usine4", "groups": ["usine"], "children": [
        sky, {"map": "Usine-4", "layers": LAYERS}, {"map": "Usine-4", "layers": ["Player"]}, hud,
        {"type": "Timer", "name": "Load", "properties": {"one_shot": True, "wait_time": 1.0}}]},
        "connections": [{"from": "Load", "signal": "timeout", "method": "_on_Load_timeout"}]}
    dump(scene, os.path.join(ROOT, "content", "scenes", "World", "Usine-4.json"), 1)


def main():
    write_level_scene()
    write_tileset()
    write_tv_scene()
    write_shelf_scene()
    write_sign_timelines("Usine4", "World 4", ((name, fr, en) for name, _col, _row, fr, en in SIGNS))
    m = Usine4Map("usine4_tiles.tsj", END + 3)
    m.tile_layer("Fond", back_layer(), tint="#a09890")
    m.tile_layer("Map", map_layer(), {"type": "World/common/TileMapSolide",
                                      "solid_tiles": "[0, 1, 2, 3, 6, 7, 11, 12, 15]"})
    # The vote posters (three pictures, each on three posters) and the two TVs, on the tile map.
    posters = []
    for n in range(1, 10):
        picture = {1: 1, 2: 3, 3: 2}[(n - 1) // 3 + 1]
        x = px(216) + 48 + (n - 1) * 104
        posters.append(("Sprite", "Votez%d" % n, x, 226,
                        {"texture": "sprites/World/decors/usine/affiches/votez_%d.png" % picture}))
    posters.append(("World/decors/usine/Telepuce", "telepuce", px(240), 262))
    posters.append(("World/decors/usine/Telepuce", "telepuce2", px(268), 262))
    m.hung_layer("Affiches", "Map", posters)

    bird = "World/decors/animaux/OIseau_Tuto"
    m.object_layer("Objets", [
        (bird, "OIseau_Tuto", 104, 322, {"text": "Cui cui ! Bienvenue à l'usine 4. On roule ! Sautez les trous, "
                                                 "passez le tunnel et allez voter."}),
        (bird, "OIseau_Tuto_ENG", 104, 322, {"text": "Tweet tweet! Welcome to factory 4. We're rolling! Jump the "
                                                     "gaps, take the tunnel and go and vote."}),
    ])
    m.object_layer("Panneaux", [(SIGN, name, px(col) + 8, row * TILE - 16, {"dialog_start": "Usine4/" + name})
                                for name, col, row, _fr, _en in SIGNS])
    m.object_layer("Retours", [
        (RETURN, "Zone_Retour", 56, 296, {"groups": "zone_retour"}),
        (RETURN, "Zone_Retour2", px(66), 296), (RETURN, "Zone_Retour3", px(101), 296),
        (RETURN, "Zone_Retour4", px(142), 296), (RETURN, "Zone_Retour5", px(172), 296),
        (RETURN, "Zone_Retour6", px(217), 296), (RETURN, "Zone_Retour7", px(FIN) + 8, 296),
    ])
    m.object_layer("Mr_Sauvage", [("Objects/Save/Mr_Sauvage", "Mr_Sauvage", 424, 308, {"usine_choice": "Usine4"})],
                   inline=True)
    m.object_layer("Rue", [
        ("Objects/Vehicules/VeloPeujo", "Velo", px(34) + 8, SURFACE - 12),
        ("Objects/Vehicules/VeloPeujo", "Velo2", px(12) + 8, px(17) - 12),
        ("Mob/Pneu", "Pneu", px(42), px(16) - 8),
        ("Mob/Radrack/Radrack", "Radrack", px(54), px(9) - 57),
        ("Mob/Radrack/Radrack_Patrouille", "Radrack_Patrouille", px(56), SURFACE - 57),
        ("Mob/Voiture", "Voiture", px(90), px(25) - 14),
        # The car lift at the lane's end takes the car up and lets it out by its landing.
        ("Objects/Ascenseur/Ascenseur_Voiture", "Ascenseur_Voiture", px(97) + 8, 232),
        ("Objects/Ascenseur/Accueil_Ascenseur_voiture", "Accueil_Ascenseur_voiture", px(97) + 8, 242),
    ])
    m.object_layer("Garage", [
        ("Mob/PapiBricoltou_V2", "PapiBricoltou", *on_road(137, 12)),
        ("World/decors/elements/Eau_noire_anim", "Eau_noire", px(114), SURFACE + 12, {"groups": "eau_noire"}),
        ("World/decors/elements/Eau_noire_anim", "Eau_noire2", px(128), SURFACE + 12, {"groups": "eau_noire"}),
        ("Mob/Petroboy", "Petroboy", *on_road(120, 8)),
        ("Mob/Petroboy2", "Petroboy2", *on_road(134, 8)),
    ])
    m.object_layer("Tunnel", [
        ("Objects/Teleporter/Tunnel_Teleporter", "Tunnel_A", px(147), SURFACE - 20, {"destination": "../Tunnel_B"}),
        # Sounds heard in the tunnel's mouth pan and echo; the zone's editor outline stays hidden.
        ("Objects/Audio_FX/PANNER", "PANNER", px(147), SURFACE - 48, {"Zone/visible": False, "Nom/visible": False}),
        ("Objects/Teleporter/Tunnel_Teleporter", "Tunnel_B", px(172), SURFACE - 20,
         {"destination": "../Tunnel_A", "scale": [-1, 1]}),
    ])
    m.object_layer("Supermarche", [
        ("Objects/Teleporter/Teleporter_supermache", "Porte_Magasin", *on_road(184, 24),
         {"groups": "porte_supermarche"}),
        ("Objects/Teleporter/Teleporter_supermache", "Porte_Magasin2", *on_road(194, 24),
         {"groups": "porte_supermarche"}),
        ("Objects/Teleporter/Teleporter_supermache", "Porte_Magasin3", *on_road(204, 24),
         {"groups": "porte_supermarche"}),
        ("Mob/Zeruzudod/Caissiere_Rurizizerizu", "Caissiere", *on_road(189, 11)),
        ("Objects/RadioCassette/bonus/Bonus_Double_K7", "Bonus_Double_K7", *on_road(199, 14)),
        # The sheet poster high on the shop's wall shows a drawing as the hero passes beneath.
        ("Objects/CahierDessin/Feuille_Dessin_Code", "Feuille_Dessin_Code", px(190), -120),
        ("Objects/Vide_Grenier/Haut_parleur_rurizizerizu", "Haut_parleur", px(199), 230),
    ])
    m.object_layer("Vote", [
        ("Mob/Zeruzudod/Zeruzudod_Manifestant", "Manifestant_plus", px(230), px(16) - 12),
        ("Mob/Zeruzudod/Humain_Mouton", "Mouton", px(246), SURFACE - 12, {"ProPlus": False}),
        ("Mob/Zeruzudod/Zeruzudod_Manifestant", "Manifestant_moins", px(258), px(16) - 12, {"ProPlus": False}),
        ("Objects/TableauElectrique/TableauElectrique", "TableauElectrique", px(260) + 4, px(16) - 32),
        # Each side's vote counter over its stand, its figure on it, and the pylon with its lines.
        ("World/decors/usine/Animation/compteur_vote", "compteur_vote", px(227), 150),
        ("World/decors/usine/Animation/compteur_vote_moins", "compteur_vote_moins", px(255), 150),
        ("World/decors/usine/Animation/VoteMrPlus", "VoteMrPlus", px(227) + 8, px(16)),
        ("World/decors/usine/Animation/VoteMrMoins", "VoteMrMoins", px(255) + 8, px(16)),
        ("World/decors/usine/Animation/Poteau_electrise", "Poteau_electrise", px(272), SURFACE),
        # Lamps hung on chains over the square, between the two stands.
        *[("Objects/Lumieres/lumiere_chaine/Chaine_Lumiere", "Chaine_Lumiere%s" % ("" if i == 0 else i + 1),
           px(238 + 6 * i) + 8, 168) for i in range(3)],
    ])
    m.object_layer("Coin", [
        # The dahlia waits on a shaky shelf above the crying man; walking on past him shakes it
        # down onto him, which calms him, and he talks and hands over the pencil.
        # The Life grid on the wall above his corner: every press of "action" flips it.
        ("Objects/Conway_Game_Of_Life/Game_Of_Life", "Game_Of_Life", px(277), 110),
        ("Mob/Medorodor", "Medorodor", *on_road(284, 10)),
        ("World/decors/usine/Etagere", "Etagere", *on_road(284, 80)),
        ("Objects/Plantes/Dahlia", "Dahlia", *on_road(284, 84)),
        ("World/Zone_Appel", "Secoue_Etagere", px(290), SURFACE - 30,
         {"methode": "queue_free", "groupe": "player", "groupe_cible": "etagere", "une_fois": True,
          "Visuel/visible": False}),
        ("Objects/Champi/Champi", "Champi", px(294) + 8, px(16), {"pousse": True}),
        ("Objects/Champi/Champi", "Champi2", px(298) + 8, px(16), {"pousse": True}),
        ("Objects/Champi/Champi", "Champi3", px(302) + 8, px(16)),
        # The grown mushroom down on the road talks; eating it starts the trip, which shows Mario.
        ("Objects/Champi/Champi", "Champipix", px(300) + 8, SURFACE, {"pousse": True}),
        ("Mob/Mario", "Mario", *on_road(304, 12)),
    ])
    m.object_layer("Fin", [
        ("Objects/Vehicules/VoitureBricoltou", "VoitureBricoltou", *on_road(FIN + 30, 16)),
        ("Mob/Drone_ctrl3_v3speed", "Drone_ctrl3_v3speed", px(FIN + 29), 260),
        ("Objects/Volant/VolantPollutionGros", "VolantPollutionGros", px(FIN + 18) + 8, 194,
         {"Monde_a_debloquer": "usine5"}),
    ])
    m.object_layer("Brume", [("Objects/Volant/BRUME_Noire", "BRUME_Noire", px(FIN + 26) + 8, 232)], inline=True)
    m.object_layer("Fumee", [("World/decors/elements/Fumee_Noire", "Fumee_Noire", px(FIN + 28), 280)])
    m.object_layer("Sortie", [
        ("Polygon2D", "Porte", px(FIN + 33), 272, {"polygon": [(0, 0), (48, 0), (48, 48), (0, 48)],
                                                    "color": "#8a5a3a"}),
        ("Polygon2D", "Cadre", px(FIN + 33) - 2, 270, {"polygon": [(0, 0), (52, 0), (52, 4), (0, 4)],
                                                   "color": "#e8873a"}),
        ("Objects/Teleporter/Change_Scene_Fin_Stage", "Fin_Stage", px(FIN + 33) + 24, 296),
    ])
    m.object_layer("Musiques", [
        ("World/decors/musique/MusicMonde1", "MusicMonde1", px(4), 240, {"selected_sound": 2}),
        ("World/decors/musique/MusicMonde1", "MusicMonde1_Vote", px(218), 240, {"selected_sound": 7}),
        ("World/decors/musique/MusicMonde1", "MusicMonde1_Fin", px(FIN + 2), 240, {"selected_sound": 1}),
    ])
    m.object_layer("Player", [("Player/Player", "Player", 32, 309, {
        "Camera2D/limit_left": -16, "Camera2D/limit_right": px(END), "Camera2D/limit_top": -96,
        "Camera2D/limit_bottom": 416})], inline=True)
    m.write(OUT)
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
