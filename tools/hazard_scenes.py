#!/usr/bin/env python3
"""Writes the hazards' pixel grids (content/sprites/src/World_decors_elements_*.txt, drawn into PNGs
by tools/pixelart.py) and their scenes: the petrol pools, the petrol drip and the two pollution
smokes (content/scenes/World/decors/elements/...), the water drop, its splash and the white trace, the limbo ghost and monsters
(content/scenes/World/decors/limbes/...).

Usage: tools/hazard_scenes.py && tools/pixelart.py
"""
import os

from garden_scenes import area, frames_anim, shape, sound, timer, write_grid, write_json

# A petrol surface: 48 x 6, two shimmering frames; and its burning look, two flickering frames.
PETROL = [
    ["..kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk..", ".kKKKKgKKKKKKKKKKpKKKKKKKKKKKgKKKKKKKKKpKKKKKKk.",
     "kKKKKKKKKpKKKKKKKKKKKgKKKKKKKKKKKKpKKKKKKKKKKKKk", "kKKgKKKKKKKKKKKKpKKKKKKKKKKKgKKKKKKKKKKKKgKKKKKk",
     ".kKKKKKKKKKgKKKKKKKKKKKKpKKKKKKKKKKKKgKKKKKKKKk.", "..kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.."],
    ["..kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk..", ".kKKKKKKKgKKKKKKKKKKKpKKKKKKKKKKKgKKKKKKKKKpKKk.",
     "kKKKpKKKKKKKKKKKgKKKKKKKKKKKKpKKKKKKKKKKKgKKKKKk", "kKKKKKKKgKKKKKKKKKKKKpKKKKKKKKKKKKgKKKKKKKKKKKKk",
     ".kKKgKKKKKKKKKKKKpKKKKKKKKKKKgKKKKKKKKKKKpKKKKk.", "..kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.."],
]
FIRE = [
    ["...y......y.......o.....y........y......o.....y", "..yoy....yoy.....ooo...yoy......yoy....ooo...yo",
     ".yoroy..yorry...yorry.yorry....yorry..yorry.yor", "yorrrroyorrrroyyorrrroorrrroyyyorrrroyorrrrooyo",
     "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", "kKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKk"],
    ["......y.......o.....y........y......o.....y.....", ".....yoy.....ooo...yoy......yoy....ooo...yoy....",
     "y..yorry...yorry.yorry.y..yorry..yorry.yorry..y.", "oyyorrrroyorrrroorrrrooyyorrrroyorrrroorrrrooyyo",
     "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", "kKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKk"],
]
# The drip: 6 x 24, a pipe's mouth and a falling string of drops.
DRIP = [
    ["kggggk", "kgKKgk", ".kKKk.", "..KK..", "..KK..", "......", "..K...", "..K...", "......", "...K..", "......",
     "......", "..K...", "..K...", "......", "......", "...K..", "......", "......", "......", "..KK..", ".KKKK.",
     "KKKKKK", "......"],
    ["kggggk", "kgKKgk", ".kKKk.", "..KK..", "......", "..K...", "......", "......", "...K..", "...K..", "......",
     "......", "......", "..K...", "......", "......", "......", "...K..", "...K..", "......", "..KK..", ".KKKK.",
     "KKKKKK", "......"],
]


# The limbo ghost: 16 x 20, two floating frames.
GHOST = [
    ["................", ".....wwwwww.....", "....wwwwwwww....", "...wwBwwwwBww...", "...wwkwwwwkww...",
     "...wwwwwwwwww...", "...wwwwkkwwww...", "...wwwwkkwwww...", "...wwwwwwwwww...", "..wwwwwwwwwwww..",
     "..wwwwwwwwwwww..", "..wwwwwwwwwwww..", "..wwwwwwwwwwww..", "..wwwwwwwwwwww..", "..wwwwwwwwwwww..",
     "..ww.www.www.w..", "..w...w...w.....", "................", "................", "................"],
    ["................", "................", ".....wwwwww.....", "....wwwwwwww....", "...wwBwwwwBww...",
     "...wwkwwwwkww...", "...wwwwwwwwww...", "...wwwwkkwwww...", "...wwwwwwwwww...", "..wwwwwwwwwwww..",
     "..wwwwwwwwwwww..", "..wwwwwwwwwwww..", "..wwwwwwwwwwww..", "..wwwwwwwwwwww..", "..wwwwwwwwwwww..",
     "..wwwwwwwwwwww..", "...w.www.www.w..", "....w...w...w...", "................", "................"],
]
# The limbo monsters: 32 x 20, a crowd of shadows with red eyes, two creeping frames.
MONSTERS = [
    ["................................", "....kk..........kkk.............", "...kKKk....kk..kKKKk.......kk...",
     "..kKrKrk..kKKk.kKrKrk.....kKKk..", "..kKKKKk.kKrKrkkKKKKk....kKrKrk.", "..kKKKKKkkKKKKkkKKKKKk...kKKKKk.",
     ".kKKKKKKkKKKKKKkKKKKKKk.kKKKKKk.", ".kKKKKKKKKKKKKKKKKKKKKKkKKKKKKKk", "kKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKk",
     "kKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKk", "kKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKk", "kKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKk",
     "kKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKk", "kKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKk", "kKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKk",
     "kKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKk", ".kKKk.kKKk.kKKk.kKKk.kKKk.kKKk..", "..kk...kk...kk...kk...kk...kk...",
     "................................", "................................"],
]
MONSTERS.append([r[1:] + r[:1] for r in MONSTERS[0][:16]] + MONSTERS[0][16:17][::-1] + [
    ".kk...kk...kk...kk...kk...kk....", "................................", "................................"])


# The water drop: 4 x 7; falling, then three splash frames.
WATER = [
    ["....", "..B.", ".BB.", ".BbB", "BbbB", ".BB.", "...."],
    ["....", "....", "....", "....", "B..B", ".BB.", "BbbB"],
    ["....", "....", "....", "B..B", "....", "B..B", ".bb."],
    ["....", "....", "....", "....", "....", ".B..", "b..b"],
]
# The splash on the ground (12 x 4, two frames) and the white stain it leaves.
SPLASH = [["....B..B....", "..B..BB..B..", ".bBBbbbbBBb.", "............"],
          ["............", ".B...BB...B.", "..bBBbbBBb..", "............"]]
STAIN = [["............", "............", "..wwwwwwww..", ".wwwwwwwwww."]]


def sprite(name, texture, hframes, at=(0, 0), visible=True):
    return {"type": "Sprite", "name": name, "properties": {"texture": texture, "hframes": hframes, "position": list(at),
                                                           "visible": visible}}


def poly(name, colour, w, h, at=(0, 0), visible=True):
    x, y = at
    return {"type": "Polygon2D", "name": name, "properties": {
        "color": colour, "visible": visible,
        "polygon": [[x - w, y - h], [x + w, y - h], [x + w, y + h], [x - w, y + h]]}}


def pool_scene(flammable):
    tex = "sprites/World/decors/elements/petrole.png"
    shimmer = frames_anim(1.2, [0, 1], loop=True, node="Surface")
    kids = [shape([24, 4], at=[0, -2]), poly("Couleur", "#1b1a2e", 22, 3, at=(0, 2)),
            sprite("Surface", tex, 2, at=(0, -1))]
    if not flammable:
        kids += [{"type": "AnimationPlayer", "name": "AnimationPlayer",
                  "properties": {"autoplay": "brille", "animations": {"brille": shimmer}}},
                 timer("Timer", 0.02), sound("Son", "sounds/World/decors/elements/petrole.wav")]
        return {"root": {"type": "World/decors/elements/Eau_noire_anim", "name": "Eau_noire_anim",
                         "groups": ["eau_noire"], "properties": {"collision_layer": 0, "collision_mask": 6},
                         "children": kids}}
    fire = "sprites/World/decors/elements/petrole_feu.png"
    kids += [
        sprite("Surface2", tex, 2, at=(-8, 1)), sprite("Surface4", tex, 2, at=(8, 1)),
        sprite("Surface_feu", fire, 2, at=(0, -3), visible=False), poly("CouleurFeu", "#c8413b", 22, 3, at=(0, 2)),
        {"type": "AnimationPlayer", "name": "AnimationPlayer",
         "properties": {"autoplay": "brille", "animations": {
             "brille": shimmer, "bouge_zone_feu": frames_anim(0.3, [0, 1], loop=True, node="Surface_feu")}}},
        area("AreaFeu", [30, 10], mask=6, at=[0, -6]),
        {"type": "CPUParticles2D", "name": "fumee_blanche",
         "properties": {"emitting": False, "amount": 16, "lifetime": 2.0, "direction": [0, -1], "spread": 20,
                        "initial_velocity": 30, "gravity": [0, -10], "scale_amount": 3,
                        "emission_rect_extents": [22, 2], "color": [0.96, 0.95, 0.91, 0.67]}},
        {"type": "VisibilityNotifier2D", "name": "VisibilityNotifier2D"},
        sound("Son", "sounds/World/decors/elements/petrole.wav"),
    ]
    return {"root": {"type": "World/decors/elements/Eau_noire_anim_inflamable", "name": "Eau_noire_anim_inflamable",
                     "properties": {"collision_layer": 0, "collision_mask": 6}, "children": kids}}


def drip_scene():
    return {"root": {"type": "World/decors/elements/Petrocoule", "name": "Petrocoule",
                     "properties": {"collision_layer": 0, "collision_mask": 2},
                     "children": [shape([4, 40], at=[0, 0]),
                                  sprite("Sprite", "sprites/World/decors/elements/petrocoule.png", 2, at=(0, -28)),
                                  {"type": "AnimationPlayer", "name": "AnimationPlayer",
                                   "properties": {"autoplay": "coule",
                                                  "animations": {"coule": frames_anim(0.5, [0, 1], loop=True)}}}]}}


def smoke_particles(amount=40):
    return {"type": "CPUParticles2D", "name": "Particules",
            "properties": {"amount": amount, "lifetime": 3.0, "direction": [0, -1], "spread": 35,
                           "initial_velocity": 20, "gravity": [0, -6], "scale_amount": 6, "scale_amount_random": 0.5,
                           "emission_rect_extents": [20, 30], "color": [0.11, 0.1, 0.18, 1.0]}}


def wall(name, ext):
    return {"type": "StaticBody2D", "name": name, "properties": {"collision_layer": 1}, "children": [shape(ext)]}


def level_smoke_scene():
    return {"root": {"type": "World/decors/elements/Fumee_Noire", "name": "Fumee_Noire", "groups": ["fumee_noire"],
                     "children": [smoke_particles(), area("Zone_Pollution", [24, 40]), wall("bloquage", [8, 40]),
                                  sound("Son", "sounds/World/decors/elements/fumee.wav")]}}


def map_smoke_scene():
    return {"root": {"type": "World/decors/elements/Fumee_Noire_carte", "name": "Fumee_Noire_carte",
                     "children": [smoke_particles(24), wall("Bloc", [10, 20]), area("Zone", [16, 24])]}}


def ghost_scene():
    return {"root": {"type": "World/decors/limbes/FantomeLimbe", "name": "FantomeLimbe",
                     "properties": {"collision_layer": 0, "collision_mask": 1},
                     "children": [shape([6, 8], at=[0, -8]),
                                  sprite("Sprite", "sprites/World/decors/limbes/fantome.png", 2, at=(0, -10)),
                                  {"type": "AnimationPlayer", "name": "AnimationPlayer",
                                   "properties": {"animations": {"avance": frames_anim(0.8, [0, 1], loop=True)}}},
                                  area("Zone", [120, 40], at=[0, -10]),
                                  sound("Son", "sounds/World/decors/limbes/fantome.wav")]}}


def monsters_scene():
    return {"root": {"type": "World/decors/limbes/Monstres_limbes", "name": "Monstres_limbes",
                     "properties": {"collision_layer": 0, "collision_mask": 1},
                     "children": [shape([14, 8], at=[0, -8]),
                                  sprite("Sprite", "sprites/World/decors/limbes/monstres.png", 2, at=(0, -10)),
                                  {"type": "AnimationPlayer", "name": "AnimationPlayer",
                                   "properties": {"autoplay": "rampe",
                                                  "animations": {"rampe": frames_anim(0.5, [0, 1], loop=True)}}},
                                  area("Zone_Player", [60, 30], at=[40, -10]),
                                  sound("Son", "sounds/World/decors/limbes/monstres.wav")]}}


def sheet(texture, hframes, frames, speed, loop):
    return {"speed": speed, "loop": loop,
            "sheet": {"texture": texture, "hframes": hframes, "vframes": 1, "frames": frames}}


def water_drop_scene():
    tex = "sprites/World/decors/elements/goutte_eau.png"
    return {"root": {"type": "World/decors/elements/Goutte-eau", "name": "Goutte-eau",
                     "properties": {"collision_layer": 0, "collision_mask": 0},
                     "children": [shape([2, 3]),
                                  {"type": "AnimatedSprite", "name": "AnimatedSprite",
                                   "properties": {"frames": {"goutte": sheet(tex, 4, [0], 1, True),
                                                             "sol": sheet(tex, 4, [1, 2, 3], 10, False)},
                                                  "animation": "goutte", "playing": True}},
                                  area("Detection", [2, 3], mask=7),
                                  sound("Son", "sounds/World/decors/elements/goutte_eau.wav")]}}


def stain_scene(script, name, rays=False):
    tex = "sprites/World/decors/elements/tache_eau.png"
    kids = [{"type": "AnimatedSprite", "name": "AnimatedSprite",
             "properties": {"frames": {"tache": sheet(tex, 2, [0, 1], 6, False)}, "animation": "tache"}},
            sprite("TacheblancheSol", "sprites/World/decors/elements/tache_blanche.png", 1, visible=False),
            timer("Timer", 0.15)]
    if rays:
        kids += [{"type": "RayCast2D", "name": n, "properties": {"position": [x, 0], "cast_to": [0, 6]}}
                 for n, x in (("Rayon1", -5), ("Rayon2", 5))]
    return {"root": {"type": script, "name": name, "children": kids}}


def main():
    write_grid("World_decors_elements_petrole", "World/decors/elements/petrole.png", PETROL)
    write_grid("World_decors_elements_petrole_feu", "World/decors/elements/petrole_feu.png", FIRE)
    write_grid("World_decors_elements_petrocoule", "World/decors/elements/petrocoule.png", DRIP)
    scenes = "scenes/World/decors/elements/"
    write_json(scenes + "Eau_noire_anim.json", pool_scene(False))
    write_json(scenes + "Eau_noire_anim_inflamable.json", pool_scene(True))
    write_json(scenes + "Petrocoule.json", drip_scene())
    write_json(scenes + "Fumee_Noire.json", level_smoke_scene())
    write_json(scenes + "Fumee_Noire_carte.json", map_smoke_scene())
    write_grid("World_decors_elements_goutte_eau", "World/decors/elements/goutte_eau.png", WATER)
    write_grid("World_decors_elements_tache_eau", "World/decors/elements/tache_eau.png", SPLASH)
    write_grid("World_decors_elements_tache_blanche", "World/decors/elements/tache_blanche.png", STAIN)
    write_json(scenes + "Goutte-eau.json", water_drop_scene())
    write_json(scenes + "Goutte-eau-sol.json", stain_scene("World/decors/elements/Goutte-eau-sol", "Goutte-eau-sol"))
    write_json(scenes + "tace_blanche_sol.json",
               stain_scene("World/decors/elements/tace_blanche_sol", "tace_blanche_sol", rays=True))
    write_grid("World_decors_limbes_fantome", "World/decors/limbes/fantome.png", GHOST)
    write_grid("World_decors_limbes_monstres", "World/decors/limbes/monstres.png", MONSTERS)
    write_json("scenes/World/decors/limbes/FantomeLimbe.json", ghost_scene())
    write_json("scenes/World/decors/limbes/Monstres_limbes.json", monsters_scene())


if __name__ == "__main__":
    main()
