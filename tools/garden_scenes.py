#!/usr/bin/env python3
"""Writes the garden's pixel grids (content/sprites/src/Objects_*.txt, drawn into PNGs by
tools/pixelart.py), the plants' animation library (content/anims/Objects/Plantes/Plantes.json) and
the scenes of the plants, the seed pickups, the pump, the watering can, the umbrella, the coin and
the capsule (content/scenes/Objects/...).

Usage: tools/garden_scenes.py && tools/pixelart.py
"""
from scenegen import ROOT, write_grid, write_json  # noqa: F401 (more scripts take them from here)

W = 16  # a plant frame: 16 x 24, the seed lying on the bottom row

EMPTY = "." * W


def pad(rows, height=24):
    rows = [r.ljust(W, ".") for r in rows]
    return [EMPTY] * (height - len(rows)) + rows


SEED = pad(["......kNk.......", ".....kNnNk......", "......kkk......."])
SPROUT1 = pad(["........G.......", ".......GdG......", "........d.......", "......kNdk......",
               ".....kNnNk......", "......kkk......."])
SPROUT2 = pad(["......GG.GG.....", ".......GdG......", "........d.......", "......G.d.G.....",
               ".......Gd.......", "........d.......", "......kNdk......", ".....kNnNk......",
               "......kkk......."])


def stalk(top, leaves="G"):
    """A grown plant: `top` rows over a leafy stalk in a mound of soil."""
    body = ["......L.d.L.....", ".......LdL......", "........d.......", ".....LL.d.LL....",
            "......LLdLL.....", "........d.......", "....NNNNNNNN....", "...NnNNnNNnNN..."]
    return pad(top + [r.replace("L", leaves) for r in body])


def sway(rows):
    """The second grown frame: the top leans one pixel right."""
    out = list(rows)
    for i in range(len(out) - 8):
        out[i] = "." + out[i][:-1]
    return out


DAHLIA_TOP = ["......pprpp.....", ".....prryrrp....", ".....pryyyrp....", ".....prryrrp....",
              "......pprpp.....", "........d......."]
TOMATO_TOP = ["......GdG.......", ".....krrrk......", "....krrwrrk.....", "....krrrrrk.....",
              ".....krrrk....r.", "........d...rrr.", ".......GdG...r.."]
CARROT_TOP = ["....G..G..G.....", ".....G.G.G......", "......GGG.......", "......kook......",
              "......kook......", ".......ok......."]
BRAMBLE_TOP = ["...dGd...dGd....", "..dpkpd.dpkpd...", "..pkpkp.pkpkp...", "...pkp...pkp....",
               ".d..d.dGd.d..d..", "..dGd..d..dGd..."]
BARE_TOP = ["...dGd...dGd....", "..d...d.d...d...", "................", "................",
            ".d..d.dGd.d..d..", "..dGd..d..dGd..."]
WITHERED = pad([".......n.n......", "......n.n.n.....", ".......nnn......", "....n...n...n...",
                ".....n..n..n....", "......nnnnn.....", "........n.......", "....NNNNNNNN....",
                "...NnNNnNNnNN..."])


def plant_frames(top, leaves="G"):
    grown = stalk(top, leaves)
    return [SEED, SPROUT1, SPROUT2, grown, sway(grown), WITHERED]


def bramble_frames():
    frames = plant_frames(BRAMBLE_TOP, "d")
    bare = stalk(BARE_TOP, "d")
    eaten = [r.replace("p", "r") for r in stalk(BRAMBLE_TOP, "d")]  # the fruit picked, juice showing
    return frames + [bare, eaten]


# The pump: 24 x 36; idle, handle down, water running.
PUMP = [
    "........................",
    "..kk....................",
    "..kgk...................",
    "...kgk..................",
    "....kgk.................",
    ".....kgkkkkk............",
    "......kgggggk...........",
    "......kgKKKgk...........",
    "......kgKKKgkkkkkk......",
    "......kgKKKggggggk......",
    "......kgKKKgkkkkgk......",
    "......kgKKKgk...kgk.....",
    "......kgKKKgk....k......",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "......kgKKKgk...........",
    "....kkgggggggkk.........",
    "...ksssssssssssk........",
    "...kssssssssssssk.......",
    "....kkkkkkkkkkkk........",
]


def pump_frames():
    idle = list(PUMP)
    down = list(PUMP)
    for i in range(1, 5):
        down[i] = EMPTY + "........"
    down[5] = ".kkkkkkgkkkkk..........."
    down[6] = ".kggggggggggk..........."
    running = list(down)
    for i in range(12, 20):
        running[i] = running[i][:17] + "B" + running[i][18:]
    running[12] = running[12][:16] + "bB" + running[12][18:]
    return [idle, down, running]


# The watering can: 16 x 12.
CAN = ["................", "......kkkk......", ".....k....k.....", "..k.kbbbbbbk....", ".kBkbbbbbbbbk...",
       "..kbbbbbbbbbbkkk", "...kbBbbbbbbbkBk", "...kbbbbbbbbbk..", "...kbbbbbbbbbk..", "...kbbbbbbbbbk..",
       "....kkkkkkkkk...", "................"]
# The umbrella: 16 x 16, folded on the ground and sparkling.
UMBRELLA = ["................", ".......y........", "......kkk.......", ".....krrrk......", "....krrrrrk.....",
            "...krrwrrrrk....", "..krrrrrrrrrk...", "..kkkkkkkkkkk...", ".......k........", ".......k........",
            ".......k........", ".......k........", ".......k........", ".....k.k........", "......k.........",
            "................"]
# The coin: 12 x 12, four turning frames.
COIN = [
    ["....kkkk....", "..kkyyyykk..", ".kyywwyyyyk.", ".kywyyyyyyk.", "kyywyyyynyyk", "kyyyyyyynyyk",
     "kyyyyyyynyyk", "kyyyyyyynyyk", ".kyyyyyyyyk.", ".kyyyynnyyk.", "..kkyyyykk..", "....kkkk...."],
    ["....kkkk....", "...kyyyyk...", "..kywyyyyk..", "..kywyyyyk..", "..kyyyyynk..", "..kyyyyynk..",
     "..kyyyyynk..", "..kyyyyynk..", "..kyyyyyyk..", "..kyyyynyk..", "...kyyyyk...", "....kkkk...."],
    ["....kkkk....", ".....kk.....", ".....ky.....", ".....ky.....", ".....ky.....", ".....ky.....",
     ".....ky.....", ".....ky.....", ".....ky.....", ".....ky.....", ".....kk.....", "....kkkk...."],
    ["....kkkk....", "...kyyyyk...", "..kyyyywyk..", "..kyyyywyk..", "..knyyyyyk..", "..knyyyyyk..",
     "..knyyyyyk..", "..knyyyyyk..", "..kyyyyyyk..", "..kynyyyyk..", "...kyyyyk...", "....kkkk...."],
]
# The capsule: 12 x 8, two glinting frames.
CAPSULE = [
    ["............", "...kkkkkk...", "..krrrwwwwk.", ".krwrrwwwwwk", ".krrrrwwwwwk", "..krrrwwwwk.",
     "...kkkkkk...", "............"],
    ["............", "...kkkkkk...", "..krrrwwwwk.", ".krrrrwwBwwk", ".krrrrwwwwwk", "..krrrwwwwk.",
     "...kkkkkk...", "............"],
]


# The talking mushroom: 16 x 20; spore, sprouting, grown, two dance frames, the third eye.
def mushroom(cap="r", eyes="k", lean=0, third=False, pot=False):
    rows = ["................", ".....kkkkkk.....", "...kkCCwCCCkk...", "..kCwCCCCCwCCk..", "..kCCCCwCCCCCk..",
            "..kkkkkkkkkkkk..", "....kwwwwwwk....", "....kwEwwEwk....", "....kwwwwwwk....", "....kwwrrwwk....",
            "....kwwwwwwk....", ".....kwwwwk.....", ".....kwwwwk....."]
    rows = [r.replace("C", cap).replace("E", eyes) for r in rows]
    if third:
        rows[4] = "..kCCCCyCCCCCk..".replace("C", cap)
    if lean:
        rows = [("." * lean + r)[:16] if i < 6 else r for i, r in enumerate(rows)]
    base = ["...nnnnnnnnnn...", "...knnnnnnnnk...", "....knnnnnnk....", ".....kkkkkk....."] if pot else \
        ["....dGdGGdGd....", "...NNNNNNNNNN...", "................", "................"]
    return (rows + ["................"] * 3 + base)[-20:]


MUSHROOM = [
    ["................"] * 16 + ["......kwk.......", ".....kwrwk......", "....dGdGGdGd....", "...NNNNNNNNNN..."],
    ["................"] * 12 + ["......kkkk......", ".....krwrrk.....", "......kwwk......", "......kwwk......",
                                 "......kwwk......", "......kwwk......", "....dGdGGdGd....", "...NNNNNNNNNN..."],
    mushroom(), mushroom(lean=1), mushroom(lean=2), mushroom(third=True),
]
MUSHROOM_POT = [[r for r in f] for f in MUSHROOM]
for f in MUSHROOM_POT:
    f[-4:] = ["...nnnnnnnnnn...", "...knnnnnnnnk...", "....knnnnnnk....", ".....kkkkkk....."]


def pot_frames(plant):
    """A clay pot: empty, then three stages of `plant` rows growing out of it, then the dead plant."""
    pot = ["...nnnnnnnnnn...", "...knNnnnNnnk...", "....knnnnnnk....", ".....kkkkkk....."]
    empty = ["................"] * 16 + pot
    stages = [(["................"] * 16 + plant[-n:])[-16:] + pot for n in (4, 9, 16)]
    dead = (["................"] * 16 + [r.replace("G", "n").replace("d", "N").replace("p", "n").replace("y", "n")
                                        for r in plant[-9:]])[-16:] + pot
    return [empty] + stages + [dead]


POT_PLANT = ["......pp.pp.....", ".....pyyppyyp...", "......pp.pp.....", "...G...d.d...G..", "..GdG..d.d..GdG.",
             "...G...ddd...G..", ".......dd.......", "....GG.d.GG.....", "...GddGdGddG....", "....GG.d.GG.....",
             ".......d........", "......GdG.......", ".....GGdGG......", "......GdG.......", ".......d........",
             ".......d........"]


def frames_anim(length, cells, loop=False, node="Sprite"):
    step = length / len(cells)
    return {"length": length, "loop": loop,
            "tracks": [{"type": "value", "path": node, "property": "frame", "interp": "discrete",
                        "keys": [{"time": i * step, "value": c} for i, c in enumerate(cells)]}]}


PLANT_ANIMS = {
    "graine": frames_anim(1.0, [0], loop=True),
    "pousse": frames_anim(1.2, [1, 2]),
    "vivante": frames_anim(1.0, [3, 4]),
    "automne": frames_anim(1.5, [3, 5]),
    "Mange": frames_anim(0.6, [7]),
    "ronce": frames_anim(1.0, [6]),
    "2eme_pousse": frames_anim(1.5, [6, 2, 3]),
}


def shape(ext, name="CollisionShape2D", at=None):
    p = {"shape": {"type": "rectangle", "extents": ext}}
    if at:
        p["position"] = at
    return {"type": "CollisionShape2D", "name": name, "properties": p}


# Collision layers: 1 the level, 2 the hero, 4 the level's objects. Areas sit on no layer.
def area(name, ext, mask=2, at=None):
    props = {"collision_layer": 0, "collision_mask": mask}
    if at:
        props["position"] = at
    return {"type": "Area2D", "name": name, "properties": props, "children": [shape(ext)]}


def sound(name, stream, positional=True):
    return {"type": "AudioStreamPlayer2D" if positional else "AudioStreamPlayer", "name": name,
            "properties": {"stream": stream}}


def timer(name, wait):
    return {"type": "Timer", "name": name, "properties": {"wait_time": wait, "one_shot": True}}


def sprite(texture, hframes, at=(0, -12)):
    return {"type": "Sprite", "name": "Sprite", "properties": {"texture": texture, "hframes": hframes,
                                                                "position": list(at)}}


PLANTS = {  # script: (sheet, frames, life timer, extra properties)
    "Dahlia": ("dahlia", 6, None, {}),
    "Tomate": ("tomate", 6, 20.0, {}),
    "Carotte": ("carotte", 6, 20.0, {}),
    "Mure_Ronce": ("ronce", 8, 25.0, {"nombre_de_fruit": 2}),
}


def plant_scene(script, sheet, hframes, life, props, name=None, grown=False):
    player = {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"library": "Objects/Plantes/Plantes"}}
    if script == "Carotte":  # the carrot's lying seed ends and starts again
        player["properties"]["animations"] = {"graine": frames_anim(1.0, [0])}
    kids = [
        shape([5, 2], at=[0, -2]),
        sprite("sprites/Objects/Plantes/%s.png" % sheet, hframes),
        player,
        sound("Son", "sounds/Objects/Plantes/cueille.wav"),
        sound("Son_Arrose", "sounds/Objects/Plantes/arrose.wav"),
        area("Fleur", [6, 5], mask=6, at=[0, -18]),
    ]
    if life:
        kids.append(timer("Timer_Vie", life))
    if script == "Dahlia":
        kids.append(area("Zone", [10, 12], mask=6, at=[0, -12]))
        kids.append({"type": "RayCast2D", "name": "RayCast2D", "properties": {"cast_to": [0, 3], "collision_mask": 1}})
    else:
        kids.append(area("Zone", [8, 6], at=[0, -4]))
    props = dict(props)
    if grown:
        props["poussee"] = True
    props.update({"collision_layer": 4, "collision_mask": 1})
    return {"root": {"type": "Objects/Plantes/" + script, "name": name or script, "groups": ["plantes", "porte"],
                     "properties": props, "children": kids}}


SEEDS = {  # scene: (script, kind or None for the script's default)
    "Graine": ("Objects/Graine/Graine", None),
    "Graine_Tomate": ("Objects/Graine/Graine", "tomate"),
    "Graine_Carotte": ("Objects/Graine/Graine", "carotte"),
    "Graine_Ronce": ("Objects/Graine/Graine_Ronce", None),
}
SEED_COLOURS = {"Graine": "p", "Graine_Tomate": "r", "Graine_Carotte": "o", "Graine_Ronce": "d"}


def seed_bag(colour):
    """A little seed packet, 12 x 14, its picture in the seed's colour."""
    rows = ["............", "..kkkkkkkk..", "..kwwwwwwk..", "..kwwCCwwk..", "..kwCCCCwk..", "..kwwCCwwk..",
            "..kwwwdwwk..", "..kwwGdGwk..", "..kwwwdwwk..", "..kwwwwwwk..", "..kkkkkkkk..", "............",
            "............", "............"]
    return [r.replace("C", colour) for r in rows]


def pickup_scene(script, name, texture, hframes, stream, props=None, anim=None, ext=(8, 8)):
    kids = [shape(list(ext)), {"type": "Sprite", "name": "Sprite",
                               "properties": {"texture": texture, "hframes": hframes}},
            sound("Son", stream)]
    if anim:
        kids.append({"type": "AnimationPlayer", "name": "AnimationPlayer",
                     "properties": {"autoplay": "tourne", "animations": {"tourne": anim}}})
    p = {"collision_layer": 0, "collision_mask": 2}
    p.update(props or {})
    return {"root": {"type": script, "name": name, "properties": p, "children": kids}}


def pump_scene():
    anims = {"vide": frames_anim(1.0, [0], loop=True), "pompe": frames_anim(0.4, [1, 0]),
             "coule": frames_anim(0.6, [2, 2])}
    # The pump's root is 48 px over its foot, so the can it leaves at (9, 47) stands on the ground.
    kids = [
        shape([6, 16], at=[-2, 30]),
        {"type": "Sprite", "name": "Sprite",
         "properties": {"texture": "sprites/Objects/Pompe_A_Eau/pompe.png", "hframes": 3, "position": [0, 30]}},
        {"type": "Sprite", "name": "Arrosoir",
         "properties": {"texture": "sprites/Objects/Arrosoir/arrosoir.png", "position": [9, 42], "scale": [-1, 1],
                        "visible": False}},
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": anims}},
        timer("Timer_Pompe", 0.8),
        timer("Timer_faut_pas_abuser", 4.0),
        area("Zone", [36, 20], at=[0, 30]),
        sound("Son_Pose", "sounds/Objects/Pompe_A_Eau/pose.wav"),
        sound("Son_Eau", "sounds/Objects/Pompe_A_Eau/eau.wav"),
    ]
    return {"root": {"type": "Objects/Pompe_A_Eau/Pompe_A_Eau", "name": "Pompe_A_Eau", "groups": ["porte"],
                     "properties": {"collision_layer": 4, "collision_mask": 0}, "children": kids}}


def capsule_scene():
    kids = [
        shape([6, 4]),
        {"type": "Sprite", "name": "Sprite", "properties": {"texture": "sprites/Objects/Produit/gelule.png",
                                                            "hframes": 2}},
        {"type": "AnimationPlayer", "name": "AnimationPlayer",
         "properties": {"animations": {"gelule_item": frames_anim(0.8, [0, 1], loop=True)}}},
        area("Zone", [14, 10]),
        sound("Son", "sounds/Objects/Produit/gelule1.wav"),
        sound("Son2", "sounds/Objects/Produit/gelule2.wav"),
    ]
    return {"root": {"type": "Objects/Produit/Gelule", "name": "Gelule", "groups": ["porte"],
                     "properties": {"collision_layer": 4, "collision_mask": 0}, "children": kids}}


def mushroom_scene(script, name, sheet, pot=False):
    anims = {"spore": frames_anim(1.0, [0], loop=True), "pousse": frames_anim(1.2, [0, 1, 2]),
             "idle": frames_anim(1.6, [2, 2, 2, 5], loop=True), "danse": frames_anim(0.8, [3, 2, 4, 2], loop=True),
             "3eme_oeil": frames_anim(1.0, [5, 2], loop=True)}
    kids = [
        shape([6, 9], at=[0, -9]),
        sprite("sprites/Objects/Champi/%s.png" % sheet, 6, at=(0, -10)),
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": anims}},
        sound("Son_Pousse", "sounds/Objects/Champi/pousse.wav"),
        {"type": "Area2D", "name": "ZoneDialogue", "properties": {"collision_layer": 0, "collision_mask": 2},
         "children": [shape([30, 14], at=[0, -10]),
                      {"instance": "Objects/Bulle/Bulle", "name": "Bulle", "properties": {"position": [0, -34]}}]},
        area("ChampiPsy", [12, 12], at=[0, -10]),
    ]
    props = {"collision_layer": 4, "collision_mask": 0}
    return {"root": {"type": script, "name": name, "groups": ["plantes"], "properties": props, "children": kids}}


def pot_scene(script, name, sheet, stages, talks=False):
    anims = {"pot": frames_anim(1.0, [0], loop=True), "pousse": frames_anim(1.2, [0, 1]),
             "roundup": frames_anim(1.0, [4 if not talks else 3], loop=True)}
    if talks:
        anims["pousse"] = frames_anim(1.2, [0, 1, 2])
    else:
        anims["pousse2"] = frames_anim(1.2, [1, 2])
        anims["pousse3"] = frames_anim(1.2, [2, 3])
    kids = [
        shape([6, 6], at=[0, -6]),
        sprite("sprites/World/decors/plantes/%s.png" % sheet, stages, at=(0, -10)),
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": anims}},
        sound("Son_Pousse", "sounds/Objects/Champi/pousse.wav"),
        timer("arrose_timer", 3.0),
    ]
    if talks:
        kids.append({"type": "Area2D", "name": "ZoneDialogue",
                     "properties": {"collision_layer": 0, "collision_mask": 2},
                     "children": [shape([30, 14], at=[0, -10]),
                                  {"instance": "Objects/Bulle/Bulle", "name": "Bulle",
                                   "properties": {"position": [0, -34]}}]})
    return {"root": {"type": script, "name": name, "groups": ["plantes"],
                     "properties": {"collision_layer": 4, "collision_mask": 1}, "children": kids}}


def main():
    sheets = {"dahlia": plant_frames(DAHLIA_TOP), "tomate": plant_frames(TOMATO_TOP),
              "carotte": plant_frames(CARROT_TOP), "ronce": bramble_frames()}
    for sheet, frames in sheets.items():
        write_grid("Objects_Plantes_" + sheet, "Objects/Plantes/%s.png" % sheet, frames)
    write_json("anims/Objects/Plantes/Plantes.json", PLANT_ANIMS)
    for script, (sheet, hframes, life, props) in PLANTS.items():
        write_json("scenes/Objects/Plantes/%s.json" % script, plant_scene(script, sheet, hframes, life, props))
    tomato = PLANTS["Tomate"]
    write_json("scenes/Objects/Plantes/Tomate_fruit.json",
               plant_scene("Tomate", tomato[0], tomato[1], tomato[2], {}, name="Tomate_fruit", grown=True))

    write_grid("Objects_Graine_graines", "Objects/Graine/graines.png", [seed_bag(SEED_COLOURS[s]) for s in SEEDS])
    for i, (scene, (script, kind)) in enumerate(SEEDS.items()):
        props = {"graine_de": kind} if kind else {}
        data = pickup_scene(script, scene, "sprites/Objects/Graine/graines.png", 4,
                            "sounds/Objects/Graine/graine.wav", props, ext=(6, 7))
        data["root"]["children"][1]["properties"]["frame"] = i
        write_json("scenes/Objects/Graine/%s.json" % scene, data)

    write_grid("Objects_Arrosoir_arrosoir", "Objects/Arrosoir/arrosoir.png", [CAN])
    write_json("scenes/Objects/Arrosoir/Arrosoir.json",
               pickup_scene("Objects/Arrosoir/Arrosoir", "Arrosoir", "sprites/Objects/Arrosoir/arrosoir.png", 1,
                            "sounds/Objects/Arrosoir/arrosoir.wav", ext=(8, 6)))
    write_grid("Objects_Parapluie_parapluie", "Objects/Parapluie/parapluie.png", [UMBRELLA])
    write_json("scenes/Objects/Parapluie/Parapluie.json",
               pickup_scene("Objects/Parapluie/Parapluie", "Parapluie", "sprites/Objects/Parapluie/parapluie.png", 1,
                            "sounds/Objects/Parapluie/parapluie.wav"))
    write_grid("Objects_Coin_coin", "Objects/Coin/coin.png", COIN)
    write_json("scenes/Objects/Coin/Assets/Coin.json",
               pickup_scene("Objects/Coin/Assets/Coin", "Coin", "sprites/Objects/Coin/coin.png", 4,
                            "sounds/coin.wav", anim=frames_anim(0.8, [0, 1, 2, 3], loop=True), ext=(6, 6)))
    write_grid("Objects_Produit_gelule", "Objects/Produit/gelule.png", CAPSULE)
    write_json("scenes/Objects/Produit/Gelule.json", capsule_scene())
    write_grid("Objects_Pompe_A_Eau_pompe", "Objects/Pompe_A_Eau/pompe.png", pump_frames())
    write_json("scenes/Objects/Pompe_A_Eau/Pompe_A_Eau.json", pump_scene())

    write_grid("Objects_Champi_champi", "Objects/Champi/champi.png", MUSHROOM)
    write_grid("Objects_Champi_champi_pot", "Objects/Champi/champi_pot.png", MUSHROOM_POT)
    write_json("scenes/Objects/Champi/Champi.json", mushroom_scene("Objects/Champi/Champi", "Champi", "champi"))
    write_json("scenes/Objects/Champi/Champi_pot.json",
               mushroom_scene("Objects/Champi/Champi_pot", "Champi_pot", "champi_pot", pot=True))
    write_grid("World_decors_plantes_poplante", "World/decors/plantes/poplante.png", pot_frames(POT_PLANT))
    pochamp = [MUSHROOM_POT[0][:16] and (["................"] * 16 + MUSHROOM_POT[0][-4:]), MUSHROOM_POT[1],
               MUSHROOM_POT[2], pot_frames(POT_PLANT)[4]]
    write_grid("World_decors_plantes_pochamp", "World/decors/plantes/pochamp.png", pochamp)
    write_json("scenes/World/decors/plantes/Poplante.json",
               pot_scene("World/decors/plantes/Poplante", "Poplante", "poplante", 5))
    write_json("scenes/World/decors/plantes/PoChamp.json",
               pot_scene("World/decors/plantes/PoChamp", "PoChamp", "pochamp", 4, talks=True))


if __name__ == "__main__":
    main()
