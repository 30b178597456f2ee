#!/usr/bin/env python3
"""Writes the animals', signpost birds' and spring water's pixel grids (content/sprites/src/*.txt,
drawn into PNGs by tools/pixelart.py) and their scenes: the profile spider, the nest crow, the
mouse, the frog, the two titmice and the signpost birds (content/scenes/World/decors/animaux/...),
the pools, their springs, the splashes and the stone (content/scenes/Objects/Eau/...).

Usage: tools/nature_scenes.py && tools/pixelart.py
"""
from garden_scenes import area, shape, sound, timer, write_grid, write_json

# The profile spider: 12 x 8; two walking frames, a jump (legs tucked).
SPIDER = [
    ["............", "....kkkk....", "...kKKKKk...", "..kKrKKrKk..", ".k.kKKKKk.k.", "k.k.kkkk.k.k",
     ".k.k....k.k.", "k...k..k...k"],
    ["............", "....kkkk....", "...kKKKKk...", "..kKrKKrKk..", "k.kkKKKKkk.k", ".k..kkkk..k.",
     "k.k.k..k.k.k", "..k......k.."],
    ["....kkkk....", "...kKKKKk...", "..kKrKKrKk..", ".kkkKKKKkkk.", "k.k.kkkk.k.k", "..k.k..k.k..",
     "............", "............"],
]
# The crow on its nest: 16 x 16, two frames (head up, head turned).
CROW = [
    ["................", "......kkk.......", ".....kKKKk......", "....kKwkKk......", "...ookKKKk......",
     "......kKKKk.....", ".....kKKKKKk....", ".....kKKKKKKk...", "....kKKKKKKKKk..", "....kKKKKKKKkk..",
     "..nNnNnNnNnNnN..", ".nNnnNnNnnNnNnN.", "nNnNnnNnNnnNnNnN", ".NnNnNnNnNnNnNn.", "..nNnNnNnNnNnN..",
     "................"],
    ["................", ".......kkk......", "......kKKKk.....", "......kKkwKoo...", "......kKKKk.....",
     "......kKKKk.....", ".....kKKKKKk....", ".....kKKKKKKk...", "....kKKKKKKKKk..", "....kKKKKKKKkk..",
     "..nNnNnNnNnNnN..", ".nNnnNnNnnNnNnN.", "nNnNnnNnNnnNnNnN", ".NnNnNnNnNnNnNn.", "..nNnNnNnNnNnN..",
     "................"],
]
# The mouse: 14 x 7, facing left; sitting, then two running frames.
MOUSE = [
    ["..............", "..ss..........", ".sgts.........", "kggggsssss....", ".ggggggggggg..", "..gggggggggg.k",
     "...s..s..s..kk"],
    ["..............", "..ss..........", ".sgts.........", "kggggsssss....", ".ggggggggggg..", "..gggggggggg.k",
     "..s...s...s.k."],
    ["..............", "..ss..........", ".sgts.........", "kggggsssss...k", ".ggggggggggg.k.", "..gggggggggg..",
     "....s...s..s.."],
]
# The frog: 12 x 8, facing left; sitting, then leaping.
FROG = [
    ["............", "..kk..kk....", ".kwGkkwGk...", "GGGGGGGGGG..", "GdGGGGGGGGG.", ".GGdddddGGGG",
     "GG.GG..GG.GG", "............"],
    [".kk..kk.....", "kwGkkwGk....", "GGGGGGGGG...", "GdGGGGGGGG..", ".GGdddGGGGG.", "....GG..GGGG",
     "...GG.....GG", "..GG.......G"],
]
# The titmouse: 16 x 12, facing right; wings up, wings down, perched.
TIT = [
    ["................", "..kk............", "..kBBk..........", "...kBBk...kkk...", "....kbbk.kKwKk..",
     "..kbbbbbkkwkwkk.", ".kbbbbbyyyywwyo.", "..kbbbyyyyyyk...", "...kkyyyyyk.....", ".....kkkkk......",
     "................", "................"],
    ["................", "................", "................", "..........kkk...", ".........kKwKk..",
     "..kkkkkkkkwkwkk.", ".kbbbbbyyyywwyo.", "..kbbBbyyyyyk...", "...kBBkyyyk.....", "....kBBkkk......",
     ".....kk.........", "................"],
    ["................", "................", "................", "..........kkk...", ".........kKwKk..",
     "......kkkkwkwkk.", "....kbbyyyywwyo.", "..kbbbbyyyyyk...", ".kbbkkyyyyk.....", "kk...kkkkk......",
     ".......n.n......", "......nnnnn....."],
]
# The signpost bird: 20 x 28, a titmouse on a little sign post; idle, then two greeting frames.
POST = ["........nNNn........", "........nNNn........", "..kkkkkkkkkkkkkkkk..", "..kwwwwwwwwwwwwwwk..",
        "..kwKKwKKKwKKwKKwk..", "..kwwwwwwwwwwwwwwk..", "..kwKKKwKKwKKKwwwk..", "..kwwwwwwwwwwwwwwk..",
        "..kkkkkkkkkkkkkkkk..", "........nNNn........", "........nNNn........", "........nNNn........",
        "........nNNn........", "......NNNNNNNN......"]
BIRD_ON_POST = [
    ["....................", "....................", "..........kkk.......", ".........kKwKk......",
     "......kkkkwkwkk.....", "....kbbyyyywwyo.....", "..kbbbbyyyyyk.......", ".kbbkkyyyyk.........",
     "kk...kkkkk..........", ".......n.n..........", "......nnnnn........."],
    ["..........k.k.......", "...........k........", "..........kkk.......", ".........kKwKk......",
     "......kkkkwkwkkoo...", "....kbbyyyywwy......", "..kbbbbyyyyyk.......", ".kbbkkyyyyk.........",
     "kk...kkkkk..........", ".......n.n..........", "......nnnnn........."],
    ["..kk.........k.k....", "..kBBk........k.....", "...kBBk...kkk.......", "....kbbk.kKwKk......",
     "..kbbbbbkkwkwkkoo...", ".kbbbbbyyyywwy......", "..kbbbyyyyyyk.......", "...kkyyyyyk.........",
     ".....kkkkk..........", ".......n.n..........", "......nnnnn........."],
]
SIGN_BIRD = [["." * 20] * (28 - len(b) - len(POST[2:])) + b + POST[2:] for b in BIRD_ON_POST]  # post on the ground
# The stone: 8 x 8.
STONE = [["..kkkk..", ".kgggsk.", "kggsggsk", "kgggggsk", "kgKggggk", "kggggKgk", ".kgKggk.", "..kkkk.."]]


def sheet(texture, hframes, frames, speed, loop):
    return {"speed": speed, "loop": loop,
            "sheet": {"texture": texture, "hframes": hframes, "vframes": 1, "frames": frames}}


def animated(texture, hframes, anims, first, at=(0, 0)):
    return {"type": "AnimatedSprite", "name": "AnimatedSprite",
            "properties": {"frames": {name: sheet(texture, hframes, *rest) for name, rest in anims.items()},
                           "animation": first, "playing": True, "position": list(at)}}


def circle_area(name, radius, mask=2):
    return {"type": "Area2D", "name": name, "properties": {"collision_layer": 0, "collision_mask": mask},
            "children": [{"type": "CollisionShape2D", "name": "CollisionShape2D",
                          "properties": {"shape": {"type": "circle", "radius": radius}}}]}


def body(script, name, kids, mask=1, groups=None, layer=0):
    root = {"type": script, "name": name, "properties": {"collision_layer": layer, "collision_mask": mask},
            "children": kids}
    if groups:
        root["groups"] = groups
    return {"root": root}


ANIMALS = "World/decors/animaux/"
TEX = "sprites/World/decors/animaux/"


def animal_scenes():
    spider = TEX + "araignee_profil.png"
    write_json("scenes/" + ANIMALS + "Araignée-profil.json", body(ANIMALS + "Araignée-profil", "Araignée-profil", [
        shape([5, 3]),
        animated(spider, 3, {"marche": ([0, 1], 8, True), "saut": ([2], 1, True), "pause": ([0], 1, True)},
                 "marche", at=(0, -1))]))
    write_json("scenes/" + ANIMALS + "CorneilleNid.json", {"root": {
        "type": ANIMALS + "CorneilleNid", "name": "CorneilleNid",
        "children": [animated(TEX + "corneille_nid.png", 2, {"idle": ([0, 0, 0, 1, 1], 2, True)}, "idle")]}})
    mouse = TEX + "souris.png"
    write_json("scenes/" + ANIMALS + "Souris.json", body(ANIMALS + "Souris", "Souris", [
        shape([6, 3]),
        animated(mouse, 3, {"idle": ([0], 1, True), "marche": ([1, 2], 10, True)}, "idle", at=(0, 0)),
        area("souris", [14, 8])]))
    frog = TEX + "grenouille.png"
    write_json("scenes/" + ANIMALS + "grenouille.json", body(ANIMALS + "grenouille", "grenouille", [
        shape([5, 4]),
        animated(frog, 2, {"idle": ([0], 1, True), "saut": ([1], 1, True)}, "idle"),
        area("grenouille", [14, 10])]))
    tit = TEX + "mesange.png"
    write_json("scenes/" + ANIMALS + "oiseau-mesange.json", body(ANIMALS + "oiseau-mesange", "oiseau-mesange", [
        shape([5, 4]), animated(tit, 3, {"fly": ([0, 1], 8, True), "idle": ([2], 1, True)}, "fly")], mask=0))
    write_json("scenes/" + ANIMALS + "oiseau-mesange_suiveur.json", body(
        ANIMALS + "oiseau-mesange_suiveur", "oiseau-mesange_suiveur", [
            shape([5, 4]), animated(tit, 3, {"vol": ([0, 1], 8, True)}, "vol"),
            circle_area("Zone_Follow", 420), circle_area("ZOneRetourne", 24)], mask=0, groups=["mouche_mort"]))
    post = TEX + "oiseau_pancarte.png"
    # "coucou" does not loop: a text bird shows its text for its 4 s.
    anims = {"idle": ([0], 1, True), "coucou": ([1, 2, 1, 2, 1, 2, 1, 2], 2, False)}
    kinds = [("OIseau_Pancarte", []),
             ("OIseau_Pancarte_Texte", [{"type": "VisibilityNotifier2D", "name": "VisibilityNotifier2D",
                                         "properties": {"rect": [-10, -14, 20, 28]}}]),
             ("OIseau_Tuto", [area("zonepancarte2", [140, 60]),
                              sound("Son", "sounds/World/decors/animaux/oiseau_pancarte.wav")])]
    for name, extra in kinds:
        write_json("scenes/" + ANIMALS + name + ".json", {"root": {
            "type": ANIMALS + name, "name": name,
            "children": [animated(post, 3, anims, "idle", at=(0, -14)), area("zonepancarte", [32, 30], at=[0, -14])]
            + extra}})


EAU = "Objects/Eau/Scenes/"


def pool_scene(script, fill, border, blue):
    kids = [{"type": "Polygon2D", "name": "Water_Polygon", "properties": {"color": fill}},
            {"type": "Objects/Eau/smooth_path_modified", "name": "Water_Border", "properties": {"color": border}},
            {"type": "Area2D", "name": "Water_Body_Area", "properties": {"collision_layer": 0, "collision_mask": 6},
             "children": [shape([80, 500])]}]
    if blue:
        kids.append(sound("Son", "sounds/Objects/Eau/ambiance_bleue.wav"))
    return {"root": {"type": script, "name": script.rsplit("/", 1)[1], "children": kids}}


def splash_scene(name, colour):
    return {"root": {"type": EAU + "splash_particles", "name": name, "children": [
        {"type": "CPUParticles2D", "name": "Particles",
         "properties": {"one_shot": True, "explosiveness": 1.0, "amount": 14, "lifetime": 0.7, "direction": [0, -1],
                        "spread": 55, "initial_velocity": 110, "initial_velocity_random": 0.5, "gravity": [0, 320],
                        "scale_amount": 2, "emission_rect_extents": [6, 1], "emission_shape": 1, "color": colour}},
        sound("Son", "sounds/Objects/Eau/splash.wav"), timer("Timer", 0.7)]}}


def water_scenes():
    write_json("scenes/" + EAU + "Water_Spring.json", {"root": {
        "type": EAU + "Water_Spring", "name": "Water_Spring",
        "children": [area("Area2D", [16, 6], mask=6)]}})
    write_json("scenes/" + EAU + "Water_Body.json",
               pool_scene(EAU + "Water_Body", [0.11, 0.1, 0.18, 0.85], [0.35, 0.34, 0.48, 1.0], False))
    write_json("scenes/" + EAU + "Water_Body-Bleue.json",
               pool_scene(EAU + "Water_Body-Bleue", [0.24, 0.5, 0.78, 0.7], [0.62, 0.82, 0.94, 1.0], True))
    write_json("scenes/" + EAU + "splash_particles.json", splash_scene("splash_particles", [0.23, 0.22, 0.35, 1.0]))
    write_json("scenes/" + EAU + "splash_particles_bleue.json",
               splash_scene("splash_particles_bleue", [0.62, 0.82, 0.94, 1.0]))
    write_json("scenes/" + EAU + "Stone.json", {"root": {
        "type": EAU + "Stone", "name": "Stone", "groups": ["baril"],
        "properties": {"collision_layer": 4, "collision_mask": 1},
        "children": [{"type": "CollisionShape2D", "name": "CollisionShape2D",
                      "properties": {"shape": {"type": "circle", "radius": 4}}},
                     {"type": "Sprite", "name": "Sprite", "properties": {"texture": "sprites/Objects/Eau/pierre.png"}}]}})


def main():
    write_grid("World_decors_animaux_araignee_profil", "World/decors/animaux/araignee_profil.png", SPIDER)
    write_grid("World_decors_animaux_corneille_nid", "World/decors/animaux/corneille_nid.png", CROW)
    write_grid("World_decors_animaux_souris", "World/decors/animaux/souris.png", MOUSE)
    write_grid("World_decors_animaux_grenouille", "World/decors/animaux/grenouille.png", FROG)
    write_grid("World_decors_animaux_mesange", "World/decors/animaux/mesange.png", TIT)
    write_grid("World_decors_animaux_oiseau_pancarte", "World/decors/animaux/oiseau_pancarte.png", SIGN_BIRD)
    write_grid("Objects_Eau_pierre", "Objects/Eau/pierre.png", STONE)
    animal_scenes()
    water_scenes()


if __name__ == "__main__":
    main()
