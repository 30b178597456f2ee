#!/usr/bin/env python3
"""Writes factory world 6's level map, content/levels/Usine-6.tmj (tileset usine6_tiles.tsj, its
pixel grid content/sprites/src/usine6_tiles.txt) and its scene content/scenes/World/Usine-6.json.

"HAPPY WIFI": the robot pets' factory, left to right on a floor whose top is row 20:

    columns   -2..39   the ground floor (`Rez_de_chaussee`, its two looping ambiences and spots):
                       Bloblo on a shelf, the pets of both kinds on the floor, blue water and
                       acid rain that leave a pet bugged
    40..59    the pool: a basin under a plank bridge, the goldfish swimming in it
    60..89    the pet drones over the cassette zone, a wind shaft and the pet laser
    90..121   the pet line: capsule barrels bouncing on the floor; `stop_barl` before the climb
              stops them all
    122..159  the climb (rows 17 and 14) and the gear passage on the upper floor
    160..189  the disco: the barrel organ and its Life grid, the spare umbrella, the pets' radio
              humming red (a take of it beats the boss)
    190..209  the wifi turret on its perch over the floor
    210..259  the boss hall under its own camera, where the boss wakes: the boss at its back wall, its pipes hanging from the ceiling, the
              pump tiles (19) of the tile map, which stop when the boss is beaten
    260..299  the end: two ledges up to the large wheel naming "usine7", its black mist, the black
              smoke before the exit, the exit door (the stage end)

Usage: tools/usine6_level.py   (then tools/pixelart.py for the tile picture)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_to_level import dump  # noqa: E402
from usine1_level import Grid, Map, TILE  # noqa: E402
from levelgen import animated_tile, tileset_data  # noqa: E402
from levelgen import hud_layer  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = os.path.join(ROOT, "content", "levels")
TILESET = "usine6_tiles"
POOL, DRONES, LINE, CLIMB, DISCO, TURRET, BOSS, FIN = 40, 60, 90, 122, 160, 190, 210, 260
END = FIN + 40
GROUND = 20
SHELF = 15  # the row of the pets' shelves
HALL_ZOOM = 1.3  # the boss hall's camera shows 1.3 screens' worth of the hall
# The shelves: Bloblo's, the friendly pets' (its blue water at the far end), the gentle pet's under
# the acid rain, the barrels' line, the line's patrol pet, the passage's, the disco's.
SHELVES = [(4, 11, SHELF), (14, 29, SHELF), (32, 38, SHELF), (LINE + 2, LINE + 26, SHELF),
           (LINE - 12, LINE - 2, SHELF), (CLIMB + 12, CLIMB + 26, SHELF - 6), (DISCO + 16, DISCO + 26, SHELF)]

# Tiles: 0 floor, 1 wall, 2 plank, 3 basin floor, 4 beam, 5/6 red blocks, 7/8 blue blocks,
# 9 window, 10 back wall, 11 crate, 12 exit floor, 13 lamp, 14 vent, 15 concrete, 16 water,
# 17 disco floor, 18 pipe, 19 the pump, 20/21 and 22/23 the green and violet block pairs,
# 24..26 the pump's further frames (its piston and wheel turning; 19 is the first).
FLOOR, WALL, PLANK, BASIN, BEAM, WINDOW, BACK, CRATE, EXIT_FLOOR, LAMP, VENT, CONCRETE = (
    0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15)
WATER, DISCO_FLOOR, PIPE, PUMP = 16, 17, 18, 19
PUMP_FRAMES = (PUMP, 24, 25, 26)
PUMP_FRAME_MS = 120
TILE_COUNT = 27
SOLID = "[0, 1, 2, 3, 6, 7, 11, 12, 15, 17, 20, 23]"


def px(col):
    return col * TILE


def ground(g, x0, x1, top=GROUND, surface=FLOOR):
    g.rect(x0, x1, top, top, surface)
    g.rect(x0, x1, top + 1, 25, CONCRETE)


def map_layer():
    g = Grid()
    g.rect(-2, -1, -6, 25, WALL)
    ground(g, 0, POOL - 1)
    # The pets' shelves, high over the floor: they wander and turn at their edges up there.
    for x0, x1, row in SHELVES:
        g.rect(x0, x1, row, row, PLANK)
    # The pool: a basin four tiles deep under the plank bridge.
    g.rect(POOL, POOL + 19, GROUND, GROUND, PLANK)
    g.rect(POOL, POOL + 19, 24, 25, BASIN)
    g.rect(POOL, POOL, 21, 23, WALL)
    g.rect(POOL + 19, POOL + 19, 21, 23, WALL)
    ground(g, DRONES, CLIMB - 1)
    # The climb and the upper floor of the gear passage; it drops back to the disco's floor.
    g.rect(CLIMB, CLIMB + 3, 17, 25, CONCRETE)
    g.rect(CLIMB, CLIMB + 3, 17, 17, FLOOR)
    g.rect(CLIMB + 4, DISCO - 1, 14, 25, CONCRETE)
    g.rect(CLIMB + 4, DISCO - 1, 14, 14, FLOOR)
    ground(g, DISCO, TURRET - 1, surface=DISCO_FLOOR)
    ground(g, TURRET, FIN - 1)
    g.rect(TURRET + 8, TURRET + 12, 12, 12, PLANK)  # the turret's perch
    # The boss hall: its ceiling and its two end walls, open only low at the floor, so that the
    # boss's smiley rings stay in the hall.
    g.rect(BOSS, FIN - 1, 2, 2, WALL)
    for x in (BOSS, FIN - 5):
        g.rect(x, x + 1, -6, GROUND - 3, WALL)
    # The pumps along the hall's back, drawn by the tile map (not solid): `stop_pompage()` stills them.
    for x in range(BOSS + 3, FIN - 6):
        if x % 6 in (1, 2):
            g.rect(x, x, 17, 18, PUMP)
    # The end.
    ground(g, FIN, END - 2)
    g.rect(FIN + 2, FIN + 5, 17, 17, PLANK)
    # The wheel stands on the floor in its housing: the hero turning it leans on the housing, and
    # the boss's smileys, which find him anywhere, only push him back along the floor.
    g.rect(FIN + 19, FIN + 19, GROUND - 2, GROUND - 1, WALL)
    g.rect(FIN + 29, END - 2, GROUND, GROUND, EXIT_FLOOR)
    g.rect(END - 1, END, -6, 25, WALL)
    return g.cells


def back_layer():
    """The pets' factory behind: beams, windows, lamps, vents; in the pool its water; in the boss
    hall the pipes."""
    cells = {}
    for x in range(-2, END + 1):
        for y in range(-6, 20):
            t = BACK
            if BOSS <= x < FIN and y == 8:
                t = PIPE
            elif y == 10 and x % 24 < 10:
                t = BEAM
            elif y == 13 and x % 12 in (4, 5):
                t = WINDOW
            elif y in (0, 1) and x % 40 == 20:
                t = LAMP
            elif y == 16 and x % 32 == 9:
                t = VENT
            cells[(x, y)] = t
    for x in range(POOL + 1, POOL + 19):
        for y in range(21, 24):
            cells[(x, y)] = WATER
    return cells


def write_tileset():
    data = tileset_data(TILESET, TILE_COUNT, [animated_tile(PUMP, PUMP_FRAMES, PUMP_FRAME_MS)])
    dump(data, os.path.join(LEVELS, TILESET + ".tsj"), 1)


def tile_grid(i):
    """One 16x16 tile as rows of palette characters: pastel pet-factory tiles."""
    def fill(f):
        return ["".join(f(x, y) for x in range(16)) for y in range(16)]
    block = lambda c, e: fill(lambda x, y: e if x in (0, 15) or y in (0, 15) else (c if (x + y) % 5 else e))
    ghost = lambda c: fill(lambda x, y: c if (x in (0, 15) or y in (0, 15)) and (x + y) % 2 == 0 else ".")
    tiles = {
        FLOOR: fill(lambda x, y: "p" if y < 2 else ("B" if y == 2 else ("g" if (x // 4 + y // 4) % 2 else "K"))),
        WALL: fill(lambda x, y: "K" if y % 8 == 0 or (x + (y // 8) * 8) % 16 == 0 else "g"),
        PLANK: fill(lambda x, y: "n" if y < 5 else ("N" if y == 5 else ".")),
        BASIN: fill(lambda x, y: "B" if (x + 2 * y) % 7 == 0 else "s"),
        BEAM: fill(lambda x, y: "K" if y in (6, 9) or (6 < y < 9 and (x + y) % 4 == 0) else "."),
        5: ghost("r"), 6: block("r", "k"), 7: block("b", "k"), 8: ghost("b"),
        WINDOW: fill(lambda x, y: "K" if x in (0, 15) or y in (0, 15) or x == 8 else "B"),
        BACK: fill(lambda x, y: "k" if (x * 3 + y * 5) % 29 == 0 else "K"),
        CRATE: fill(lambda x, y: "N" if x in (0, 15) or y in (0, 15) or x == y else "n"),
        EXIT_FLOOR: fill(lambda x, y: "y" if y < 3 else "d"),
        LAMP: fill(lambda x, y: "y" if 5 < x < 10 and 4 < y < 12 else ("k" if x in (7, 8) else ".")),
        VENT: fill(lambda x, y: "k" if y % 3 == 0 and 2 < x < 13 and 2 < y < 13 else "g"),
        CONCRETE: fill(lambda x, y: "k" if (x * 7 + y * 11) % 23 == 0 else "K"),
        WATER: fill(lambda x, y: "B" if (x + y * 3) % 9 == 0 else "b"),
        DISCO_FLOOR: fill(lambda x, y: ("p" if (x // 8 + y // 8) % 2 else "y") if y > 1 else "w"),
        PIPE: fill(lambda x, y: "s" if 4 < y < 11 else ("g" if y in (4, 11) else ".")),
        20: block("G", "k"), 21: ghost("G"), 22: ghost("p"), 23: block("p", "k"),
    }
    if i in PUMP_FRAMES:
        return pump_frame(PUMP_FRAMES.index(i))
    return tiles[i]


def pump_frame(k):
    """Frame `k` of the pump: a flywheel whose spoke turns an eighth of a turn a frame, beside a
    cylinder whose piston rises and falls, on a bolted base."""
    angle = math.pi / 4 * k
    head = (0, 2, 4, 2)[k]  # the crosshead's top row

    def at(x, y):
        if y >= 13:
            return "K" if y == 13 else ("k" if y == 14 and x % 5 == 2 else "g")
        dx, dy = x - 4.5, y - 7.5
        r = math.hypot(dx, dy)
        if r <= 4.6:
            if r >= 3.4:
                return "K"
            if 4 <= x <= 5 and 7 <= y <= 8:
                return "k"
            # The spoke: the diameter at `angle` (both halves), the crank pin at one end.
            along = dx * math.cos(angle) + dy * math.sin(angle)
            across = -dx * math.sin(angle) + dy * math.cos(angle)
            if abs(across) < 0.75:
                return "y" if along > 2.2 else "o"
            return "s"
        if 10 <= x <= 14 and 6 <= y <= 12:
            return "K" if x in (10, 14) or y in (6, 12) else ("B" if y > 12 - (4 - head) else "g")
        if 10 <= x <= 14 and head <= y <= head + 1:
            return "o"
        if x == 12 and head + 1 < y < 6:
            return "s"
        return "."
    return ["".join(at(x, y) for x in range(16)) for y in range(16)]


def write_tile_grid():
    path = os.path.join(ROOT, "content", "sprites", "src", TILESET + ".txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("out: World/%s.png\n\n" % TILESET)
        f.write("\n---\n".join("\n".join(tile_grid(i)) for i in range(TILE_COUNT)) + "\n")


RETURN = "Objects/Zone_Retour/Zone_Retour"
ON_FLOOR = px(GROUND) - 7  # a pet standing on the floor
ON_SHELF = px(SHELF) - 7  # on a shelf
COIN = "Objects/Coin/Assets/Coin"


def zone_appel(name, col, width, methode, groupe, mask, cible=None, y=px(GROUND) - 8, h=8):
    props = {"methode": methode, "groupe": groupe, "collision_layer": 0, "collision_mask": mask,
             "CollisionShape2D/shape": {"type": "rectangle", "extents": [width, h]}, "Visuel/visible": False}
    if cible:
        props["groupe_cible"] = cible
    return ("World/Zone_Appel", name, px(col), y, props)


def write_map():
    write_tileset()
    write_tile_grid()
    m = Map(TILESET + ".tsj", END + 3)
    m.tile_layer("Fond", back_layer(), tint="#b0a0c8")
    m.tile_layer("Map", map_layer(), {"type": "World/common/TileMapSolide", "solid_tiles": SOLID})
    m.object_layer("Retours", [
        (RETURN, "Zone_Retour", 56, 296, {"groups": "zone_retour"}),
        (RETURN, "Zone_Retour2", px(DRONES) + 8, 296), (RETURN, "Zone_Retour3", px(LINE) + 8, 296),
        (RETURN, "Zone_Retour4", px(DISCO) + 8, 296), (RETURN, "Zone_Retour5", px(BOSS) + 8, 296),
        (RETURN, "Zone_Retour6", px(FIN) + 8, 296),
    ])
    m.object_layer("Mr_Sauvage", [("Objects/Save/Mr_Sauvage", "Mr_Sauvage", 24, 308, {"usine_choice": "Usine6"})],
                   inline=True)
    # Blue water on the ground floor: the friendly pet walking into it comes out bugged.
    m.object_layer("Animaux", [
        ("Mob/Bloblo", "Bloblo", px(8), ON_SHELF + 1),
        ("Mob/Lapiwifi_Gentil_V2", "Lapiwifi_Gentil_V2", px(17), ON_SHELF),
        ("Mob/Lapiwifi_gentil_dial_V2", "Lapiwifi_gentil_dial_V2", px(21), ON_SHELF,
         {"dialog_start": "Lapiwifi_Ami"}),
        zone_appel("Eau_Bleue", 27, 40, "bug", "ennemis", 4, y=px(SHELF) - 8),
        ("Mob/Lapiwifi_gentil", "Lapiwifi_gentil", px(35), ON_SHELF),
        ("World/decors/elements/Pluie-goutte-acide", "Pluie_goutte_acide", px(35), px(SHELF) - 120),
    ])
    m.object_layer("Piscine", [
        ("World/decors/animaux/Poisson_Rouge", "Poisson_Rouge", px(POOL + 6), px(22)),
        ("World/decors/animaux/Poisson_Rouge", "Poisson_Rouge2", px(POOL + 13), px(23)),
        (COIN, "Coin", px(POOL + 10) + 8, px(GROUND) - 24),
    ])
    m.object_layer("Drones", [
        ("Mob/Drone_Lapiwifi", "Drone_Lapiwifi", px(DRONES + 8), px(GROUND) - 120),
        ("Mob/Drone_Lapiwifi", "Drone_Lapiwifi2", px(DRONES + 22), px(GROUND) - 140),
        ("Objects/ZonesK7/Zone_Lapiwifi_Cassette", "Zone_Lapiwifi_Cassette", px(DRONES + 12), px(GROUND) - 32),
        ("Objects/Wind/Vent_Lapiwifi", "Vent_Lapiwifi", px(DRONES + 18), px(GROUND) - 48),
        ("Objects/laser/laser_lapiwifi", "laser_lapiwifi", px(DRONES + 26), px(GROUND) - 64),
    ])
    m.object_layer("Chaine", [
        ("Objects/Baril/Baril_Lapiwifi", "Baril_Lapiwifi", px(LINE + 8), px(SHELF) - 40, {"groups": "balle"}),
        ("Objects/Baril/Baril_Lapiwifi", "Baril_Lapiwifi2", px(LINE + 16), px(SHELF) - 60, {"groups": "balle"}),
        ("Objects/Baril/Baril_Lapiwifi", "Baril_Lapiwifi3", px(LINE + 24), px(SHELF) - 40, {"groups": "balle"}),
        ("Mob/Lapiwifi_Patrouille_V2", "Lapiwifi_Patrouille_V2", px(LINE - 7), ON_SHELF),
    ])
    m.object_layer("Engrenages", [
        ("Objects/Engrenage/Engrenage_passage_lapiwifi", "Engrenage_passage_lapiwifi", px(CLIMB + 8), px(10)),
        ("Objects/Engrenage/Engrenage_passage_lapiwifi", "Engrenage_passage_lapiwifi2", px(CLIMB + 32), px(10)),
        ("Mob/Lapiwifi_patrouille", "Lapiwifi_patrouille", px(CLIMB + 19), px(SHELF - 6) - 7),
        (COIN, "Coin2", px(CLIMB + 20) + 8, px(14) - 24),
    ])
    m.object_layer("Disco", [
        ("Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie", "Game_OL_Orgue_Barbarie", px(DISCO + 8), px(GROUND) - 40),
        ("Objects/Conway_Game_Of_Life/Game_Of_Life_Lapiwifi", "Game_Of_Life_Lapiwifi", px(DISCO + 14), px(GROUND) - 200),
        ("Objects/Parapluie/Parapluie", "Parapluie", px(DISCO + 24) + 8, px(GROUND) - 12),
        ("Mob/Lapiwifi_bug", "Lapiwifi_bug", px(DISCO + 20), ON_SHELF),
    ])
    m.object_layer("Tourelle", [("Mob/Lapiwifi_mini_boss", "Lapiwifi_mini_boss", px(TURRET + 10) + 8, px(12) - 32)])
    m.object_layer("Boss", [("Mob/Lapiwifi_Boss", "Lapiwifi_Boss", px(BOSS + 40), px(GROUND) - 82)] + [
        ("Mob/Lapiwifi_Boss/Tuyau", "Tuyau%d" % i, px(BOSS + 6) + 48 * i, px(3)) for i in range(10)])
    m.object_layer("Musiques", [
        ("World/decors/musique/MusicMonde1", "MusicMonde1_Boss", px(BOSS + 2), 240, {"selected_sound": 4}),
        ("World/decors/musique/MusicMonde1", "MusicMonde1_Fin", px(FIN + 2), 240, {"selected_sound": 1}),
    ])
    m.object_layer("Sortie", [
        ("Polygon2D", "Porte", px(FIN + 33), 272, {"polygon": [(0, 0), (48, 0), (48, 48), (0, 48)],
                                                    "color": "#8a4bb0"}),
        ("Polygon2D", "Cadre", px(FIN + 33) - 2, 270, {"polygon": [(0, 0), (52, 0), (52, 4), (0, 4)],
                                                   "color": "#9fd0f0"}),
        ("Objects/Teleporter/Change_Scene_Fin_Stage", "Fin_Stage", px(FIN + 33) + 24, 296),
    ])
    m.object_layer("Fin", [("Objects/Volant/VolantPollutionGros", "VolantPollutionGros", px(FIN + 17) + 12, px(GROUND) - 30,
                            {"Monde_a_debloquer": "usine7"})])
    m.object_layer("Brume", [("Objects/Volant/BRUME_Noire", "BRUME_Noire", px(FIN + 26) + 8, 232)], inline=True)
    m.object_layer("Fumee", [("World/decors/elements/Fumee_Noire", "Fumee_Noire", px(FIN + 28), 280)])
    m.object_layer("Player", [("Player/Player", "Player", 64, 309, {
        "Camera2D/limit_left": -16, "Camera2D/limit_right": px(END), "Camera2D/limit_top": -96,
        "Camera2D/limit_bottom": 400})], inline=True)
    m.write(os.path.join(LEVELS, "Usine-6.tmj"))


def spot(name, col, colour):
    """A ceiling spot of the ground floor: a cone of light down to the floor."""
    x = px(col)
    return {"type": "Polygon2D", "name": name, "properties": {
        "color": colour, "polygon": [[x - 6, 40], [x + 6, 40], [x + 40, px(GROUND)], [x - 40, px(GROUND)]]}}


RADIO = TURRET - 2  # the pets' radio at the disco's end


def radio():
    """The pets' radio on the disco's floor: a pastel box with a speaker, a red dial and an antenna,
    humming a low 150 Hz tone in a loop. Heard only close by (not from the boss hall): a take
    recorded beside it throws red waves, one of the colours the boss takes."""
    x, y = px(RADIO) + 8, px(GROUND)
    box = lambda w, h, dx=0, dy=0: [[dx - w, dy - h], [dx + w, dy - h], [dx + w, dy + h], [dx - w, dy + h]]
    return {"type": "Node2D", "name": "Poste_Radio", "properties": {"position": [x, y]}, "children": [
        {"type": "Polygon2D", "name": "Antenne", "properties": {
            "color": "#9fd0f0", "polygon": [[4, -22], [6, -22], [16, -44], [14, -44]]}},
        {"type": "Polygon2D", "name": "Boitier", "properties": {"color": "#f0a8c8", "polygon": box(16, 11, 0, -11)}},
        {"type": "Polygon2D", "name": "Grille", "properties": {"color": "#3a3858", "polygon": box(7, 7, -6, -11)}},
        {"type": "Polygon2D", "name": "Cadran", "properties": {"color": "#c8413b", "polygon": box(4, 3, 9, -15)}},
        {"type": "Polygon2D", "name": "Bouton", "properties": {"color": "#f5d04a", "polygon": box(2, 2, 9, -6)}},
        {"type": "AudioStreamPlayer2D", "name": "Son", "properties": {
            "position": [0, -11], "stream": "sounds/booths/tone_150.wav", "autoplay": True, "max_distance": 200}}]}


def write_scene():
    sky = {"type": "CanvasLayer", "name": "Ciel", "properties": {"layer": -1}, "children": [
        {"type": "Polygon2D", "name": "Degrade", "properties": {
            "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
            "vertex_colors": ["#3a3858", "#3a3858", "#9fd0f0", "#9fd0f0"]}}]}
    floor = {"type": "Node2D", "name": "Rez_de_chaussee", "children": [
        {"type": "AudioStreamPlayer", "name": "Ambiance", "properties": {
            "stream": "sounds/belt_hum1.wav", "volume_db": -8.0, "autoplay": True}},
        {"type": "AudioStreamPlayer", "name": "Ambiance2", "properties": {
            "stream": "sounds/ventilateur.wav", "volume_db": -12.0, "autoplay": True}},
        spot("Spot", 10, "#f5d04a30"), spot("Spot2", 22, "#9fd0f030"), spot("Spot3", 34, "#8a4bb030")]}
    stop_barl = {"type": "Area2D", "name": "stop_barl", "properties": {
        "position": [px(CLIMB - 3), px(GROUND) - 40], "collision_layer": 0, "collision_mask": 2}, "children": [
        {"type": "CollisionShape2D", "name": "CollisionShape2D", "properties": {
            "shape": {"type": "rectangle", "extents": [16, 40]}}}]}
    # The pet line's belt: the capsule barrels landing on it are thrown up again, until the hero
    # reaches `stop_barl`.
    belt_w = px(LINE + 27) - px(LINE + 2)
    belt = {"type": "StaticBody2D", "name": "Tapis_Rebond", "groups": ["rebond_activator"], "properties": {
        "position": [px(LINE + 2) + belt_w // 2, px(SHELF) - 3], "collision_layer": 1}, "children": [
        {"type": "CollisionShape2D", "name": "CollisionShape2D", "properties": {
            "shape": {"type": "rectangle", "extents": [belt_w // 2, 3]}}},
        {"type": "Polygon2D", "name": "Dessin", "properties": {
            "color": "#e8873a", "polygon": [[-belt_w // 2, -3], [belt_w // 2, -3], [belt_w // 2, 3],
                                            [-belt_w // 2, 3]]}}]}
    # The boss hall under its own fixed camera: the hero walking in makes it current, walking out
    # gives the view back to his camera. HALL_ZOOM sets how much of the hall it shows.
    hall_w, hall_h = px(FIN) - px(BOSS), px(GROUND) - px(2)
    hall = {"type": "Area2D", "name": "Salle_Boss", "properties": {
        "position": [px(BOSS) + hall_w // 2, px(2) + hall_h // 2], "collision_layer": 0, "collision_mask": 2},
        "children": [
            {"type": "CollisionShape2D", "name": "CollisionShape2D", "properties": {
                "shape": {"type": "rectangle", "extents": [hall_w // 2 - 24, hall_h // 2]}}},
            {"type": "Camera2D", "name": "Camera", "properties": {"zoom": [HALL_ZOOM, HALL_ZOOM]}},
            {"type": "Timer", "name": "Reveil", "properties": {"one_shot": True, "wait_time": 0.5}}]}
    hud = hud_layer([{"instance": "UI/RadioCassetteMenu/RadioCassetteMenu", "name": "RadioCassetteMenu"}])
    layers = ["Fond", "Map", "Retours", "Mr_Sauvage", "Animaux", "Piscine", "Drones", "Chaine", "Engrenages",
              "Disco", "Tourelle", "Boss", "Musiques", "Sortie", "Fin", "Brume", "Fumee"]
    root = {"type": "World/Usine-6", "name": "Usine6", "groups": ["usine", "usine6"], "children": [
        sky, floor, {"map": "Usine-6", "layers": layers}, belt, stop_barl, hall, radio(),
        {"map": "Usine-6", "layers": ["Player"]}, hud,
        {"type": "Timer", "name": "Load", "properties": {"one_shot": True, "wait_time": 1.0}}]}
    connections = [
        {"from": "stop_barl", "signal": "body_entered", "method": "_on_stop_barl_body_entered"},
        # The hero at `stop_barl` also switches the belt off: the stopped barrels land on the shelf.
        {"from": "stop_barl", "signal": "body_entered", "to": "Tapis_Rebond", "method": "queue_free", "flags": 5},
        # The boss sleeps until the hero walks into its hall: its attack cycle (which runs on the
        # ends of its animations) starts from its guard there.
        {"from": ".", "signal": "ready", "to": "Boss/Lapiwifi_Boss/AnimationPlayer", "method": "stop"},
        {"from": "Salle_Boss", "signal": "body_entered", "to": "Salle_Boss/Reveil", "method": "start", "flags": 4},
        {"from": "Salle_Boss/Reveil", "signal": "timeout", "to": "Boss/Lapiwifi_Boss/AnimationPlayer", "method": "play"},
        {"from": "Salle_Boss", "signal": "body_entered", "to": "Salle_Boss/Camera", "method": "make_current"},
        {"from": "Salle_Boss", "signal": "body_exited", "to": "Player/Camera2D", "method": "make_current"},
        {"from": "Poste_Radio/Son", "signal": "finished", "to": "Poste_Radio/Son", "method": "play"},
        {"from": "Load", "signal": "timeout", "method": "_on_Load_timeout"},
    ]
    dump({"root": root, "connections": connections}, os.path.join(ROOT, "content", "scenes", "World", "Usine-6.json"), 1)


def main():
    write_map()
    write_scene()


if __name__ == "__main__":
    main()
