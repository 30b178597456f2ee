#!/usr/bin/env python3
"""Writes the robots' and free humans' pixel grids (content/sprites/src/Mob_Zeruzudod_*.txt,
drawn into PNGs by tools/pixelart.py), their animation library
(content/anims/Mob/Zeruzudod/Robots.json) and their scenes (content/scenes/Mob/Zeruzudod/*.json and
content/scenes/Mob/Zeruzudod_v2.json) from the tables below.

Usage: tools/robot_scenes.py && tools/pixelart.py
"""
import scenegen
from scenegen import ROOT, track, write_json  # noqa: F401 (more scripts take them from here)

# A robot: 16 x 24. Letters are palette characters; A is the body colour, E the eyes, C the chip.
ROBOT = [
    ".......y........",
    ".......K........",
    "....gggggggg....",
    "...gAAAAAAAAg...",
    "...gAkkkkkkAg...",
    "...gAkEkkEkAg...",
    "...gAkkkkkkAg...",
    "...gAAAAAAAAg...",
    "....gggggggg....",
    "......gKKg......",
    "..gAAAAAAAAAAg..",
    ".gAAAAkkkkAAAAg.",
    ".gAgAAkCCkAAgAg.",
    ".gAgAAkCCkAAgAg.",
    ".gAgAAkkkkAAgAg.",
    ".KKgAAAAAAAAgKK.",
    "...gAAAAAAAAg...",
    "...gggggggggg...",
    "....gAg..gAg....",
    "....gAg..gAg....",
    "....gAg..gAg....",
    "....gAg..gAg....",
    "...kkkk..kkkk...",
    "................",
]
# Legs of the second walking frame.
STRIDE = [
    "...gAg....gAg...",
    "..gAg......gAg..",
    "..gAg......gAg..",
    ".gAg........gAg.",
    "kkkk........kkkk",
    "................",
]
# A free human: 16 x 24; H hair, S shirt, t skin.
HUMAN = [
    "................",
    ".....HHHHHH.....",
    "....HHHHHHHH....",
    "....HttttttH....",
    "....tkttttkt....",
    "....tttttttt....",
    "....ttkrrktt....",
    ".....tttttt.....",
    "......tttt......",
    "...SSSSSSSSSS...",
    "..SSSSSSSSSSSS..",
    "..tSSSSSSSSSSt..",
    "..tSSSSSSSSSSt..",
    "..t.SSSSSSSS.t..",
    "....SSSSSSSS....",
    "....KKKKKKKK....",
    "....KKKKKKKK....",
    "....KKK..KKK....",
    "....KKK..KKK....",
    "....KKK..KKK....",
    "....KKK..KKK....",
    "....KKK..KKK....",
    "...nnnn..nnnn...",
    "................",
]


def frame(rows, body, eyes, chip="y", hair="N", shirt="b"):
    table = str.maketrans({"A": body, "E": eyes, "C": chip, "H": hair, "S": shirt})
    return [r.translate(table) for r in rows]


def robot_frames(body, hair=None):
    """idle, blink, walk a, walk b, angry a, angry b, flat, masked."""
    base = ROBOT if hair is None else [r if i not in (2,) else r.replace("gggg", hair * 4) for i, r in enumerate(ROBOT)]
    idle = frame(base, body, "B")
    blink = frame(base, body, "k")
    walk_b = frame(base[:18] + STRIDE, body, "B")
    angry = frame(base, body, "r", chip="r")
    angry_b = frame(base[:18] + STRIDE, body, "r", chip="r")
    flat = ["................"] * 14 + frame(base[2:9] + base[10:12] + base[18:19], body, "k")
    masked = [r for r in idle]
    masked[6] = masked[6][:5] + "wwwwww" + masked[6][11:]
    masked[7] = masked[7][:5] + "wwwwww" + masked[7][11:]
    # suffocating: masked, eyes crossed out, leaning and shaking
    malaise = ["................"] + [("." + r[:-1]) for r in masked[:-1]]
    malaise[6] = malaise[6][:6] + "r" + malaise[6][7:9] + "r" + malaise[6][10:]
    return [idle, blink, idle, walk_b, angry, angry_b, flat, masked, malaise]


# The crocodile (the freed prison guard): 16 x 24, a long snout and a tail, standing.
CROC = [
    "................",
    "................",
    "...GGGG.........",
    "..GGkGGGGGGGG...",
    "..GGGGGGGGGGGG..",
    "..GGGwGwGwGwGG..",
    "...GGGGGGGGGG...",
    "....GGGG........",
    "....GGGG........",
    "...dGGGGGd......",
    "..dGGGGGGGd.....",
    "..GdGyyyGdG.....",
    "..GdGGGGGdG.....",
    "..G.dGGGd.G.....",
    "....dGGGd.......",
    "....dGGGdGG.....",
    "....dGGGd.GGG...",
    "....GG.GG...GG..",
    "....GG.GG....G..",
    "....GG.GG.......",
    "....GG.GG.......",
    "....GG.GG.......",
    "...kGG.GGk......",
    "................",
]


def croc_frames():
    up = list(CROC)
    up[9] = ".G.dGGGGGd.G...."
    up[10] = ".GdGGGGGGGdG...."
    up[11] = "...GyyyGdG......"
    up[12] = "...GGGGGdG......"
    up[13] = "....dGGGd......."
    return [CROC, up]


def human_frames(shirt, hair):
    b = list(HUMAN)
    # arms up: the dance
    b[9] = ".t.SSSSSSSSSS.t."
    b[10] = ".tSSSSSSSSSSSSt."
    b[11] = "...SSSSSSSSSS..."
    b[12] = "...SSSSSSSSSS..."
    b[13] = "....SSSSSSSS...."
    return [frame(HUMAN, "g", "k", hair=hair, shirt=shirt), frame(b, "g", "k", hair=hair, shirt=shirt)]


def write_grid(name, frames):
    scenegen.write_grid(name, "Mob/Zeruzudod/%s.png" % name.replace("Mob_Zeruzudod_", ""), frames)


ROBOTS = {  # sheet: (body colour, hair marker)
    "robot_homme": ("s", None),
    "robot_femme": ("p", "o"),
    "robot_pilote": ("K", None),
}
HUMANS = {  # sheet: (shirt, hair)
    "homme_libre": ("g", "N"),
    "homme_libre_jaune": ("y", "N"),
    "homme_libre_bleu": ("b", "N"),
    "homme_libre_vert": ("G", "N"),
    "femme_libre": ("g", "o"),
    "femme_libre_jaune": ("y", "o"),
    "femme_libre_bleue": ("b", "o"),
    "femme_libre_verte": ("G", "o"),
}


# The loose mask: 12 x 6, lying and crumpled.
LOOSE_MASK = [
    ["............", "k.wwwwwwww.k", ".kwBwwwwBwk.", "..wwwwwwww..", "...wwwwww...", "............"],
    ["............", "...wwwwww.k.", "k.wwBwwBww..", ".kwwwwwwwk..", "..wwwwww....", "............"],
]
# The acid drop (4 x 7: falling, then three splash frames of 12 x 7, padded).
ACID = [
    ["....", "..G.", ".GG.", ".GdG", "GddG", ".GG.", "...."],
    ["....", "....", "....", "....", "G..G", ".GG.", "GddG"],
    ["....", "....", "....", "G..G", "....", "G..G", ".dd."],
    ["....", "....", "....", "....", "....", ".G..", "d..d"],
]
# The chip: 12 x 10; stand, hop, three burst frames.
CHIP = [
    [".....y......", ".....K......", "..kkkkkkkk..", ".kGGGGGGGGk.", ".kGyGyyGyGk.", ".kGGGGGGGGk.",
     ".kGyyGGyyGk.", "..kkkkkkkk..", "..K.K..K.K..", ".K..K..K..K."],
    [".....y......", ".....K......", "..kkkkkkkk..", ".kGGGGGGGGk.", ".kGyGyyGyGk.", ".kGGGGGGGGk.",
     ".kGyyGGyyGk.", "..kkkkkkkk..", "..KK....KK..", "............"],
    ["............", "....y..y....", "..k.kkkk.k..", ".kGG.GG.GGk.", "..Gyy..yyG..", ".kG..yy..Gk.",
     "..GyyGGyy...", "..k.kkkk.k..", "....y..y....", "............"],
    ["..y......y..", "............", "y..o....o..y", "....y..y....", ".o........o.", "....o..o....",
     "y..........y", "...y....y...", "............", "..y......y.."],
    ["............", "............", "............", "....o..o....", "............", "............",
     "....o..o....", "............", "............", "............"],
]


def frames_anim(length, cells, loop=True, node="roboman"):
    step = length / len(cells)
    return {"length": length, "loop": loop, "tracks": [track(node, "frame", [(i * step, c) for i, c in enumerate(cells)])]}


ROBOT_ANIMS = {
    "idle": frames_anim(1.2, [0, 0, 0, 1]),
    "marche": frames_anim(0.6, [2, 3]),
    "marche_colere": frames_anim(0.4, [4, 5]),
    "marche_peur": frames_anim(0.3, [2, 3]),
    "idle_peur": frames_anim(0.4, [0, 1]),
    "marche_masque": frames_anim(0.6, [7, 3]),
    "marche_acide": frames_anim(0.2, [4, 1]),
    "modem": frames_anim(1.0, [6]),
    "Idle": frames_anim(1.2, [0, 0, 0, 1]),
    "Grow": frames_anim(0.6, [6, 0], loop=False),
    "idle_masque": frames_anim(1.2, [7, 7, 7, 1]),
    "malaise": frames_anim(0.5, [8, 7]),
}
HUMAN_ANIMS = {}
for dance in ["h_danse", "h_danse_jaune", "h_danse_bleu", "h_danse_vert", "danse", "danse_jaune", "danse_bleue",
              "danse_verte"]:
    HUMAN_ANIMS[dance] = frames_anim(0.5, [0, 1], node="Sprite")
# The blue men at work on the chip line: a punch at the component, then standing by.
HUMAN_ANIMS["h_perc_puce_usine"] = frames_anim(1.2, [1, 0, 1, 0], loop=False, node="Sprite")
HUMAN_ANIMS["h_idle_usine"] = frames_anim(1.0, [0], loop=False, node="Sprite")


def shape(ext, name="CollisionShape2D", **props):
    p = {"shape": {"type": "rectangle", "extents": ext}}
    p.update(props)
    return {"type": "CollisionShape2D", "name": name, "properties": p}


# Collision layers: 1 the level, 2 the hero, 4 robots, 8 free humans, 16 vehicles and loose masks,
# 32 chips. Areas are on no layer and watch only the bodies they answer (the hero by default).
def area(name, ext, extra=None, props=None):
    a = {"type": "Area2D", "name": name, "children": [shape(ext)] + (extra or [])}
    a["properties"] = dict({"collision_layer": 0, "collision_mask": 2}, **(props or {}))
    return a


def timer(name, wait, one_shot, autostart=False):
    return {"type": "Timer", "name": name, "properties": {"wait_time": wait, "one_shot": one_shot, "autostart": autostart}}


def anim_tree(states, start="idle"):
    names = sorted(states)
    return {"type": "AnimationTree", "name": "AnimationTree",
            "properties": {"anim_player": "../AnimationPlayer",
                           "state_machine": {"start": start, "states": {s: s for s in names},
                                             "transitions": []}}}


def robot_scene(script, sheet, props, groups=("ennemis",), talk=True, extra=()):
    children = [
        shape([6, 11], properties=None) if False else shape([6, 11]),
        {"type": "Sprite", "name": "roboman",
         "properties": {"texture": "sprites/Mob/Zeruzudod/%s.png" % sheet, "hframes": 9, "frame": 0}},
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"library": "Mob/Zeruzudod/Robots"}},
        anim_tree(ROBOT_ANIMS),
        area("Tete", [6, 3], props={"position": [0, -12]}),
        timer("IdleTimer", 2.0, False, True),
        timer("TimerFlat", 2.0, True),
        timer("TimerControl", 5.0, True),
        {"type": "AudioStreamPlayer2D", "name": "Son_Impact", "properties": {"stream": "sounds/Mob/robot_impact.wav"}},
    ]
    if talk:
        children.append(area("ZoneDialogue", [30, 14], [{"instance": "Objects/Bulle/Bulle", "name": "Bulle",
                                                            "properties": {"position": [0, -24]}}]))
    children += list(extra)
    props = dict(props)
    props.setdefault("collision_layer", 4)
    props.setdefault("collision_mask", 1)
    return {"root": {"type": script, "name": script.split("/")[-1], "properties": props, "groups": list(groups),
                     "children": children}}


def loose_mask_scene():
    return {"root": {"type": "Objects/Vide_Grenier/Masque_use", "name": "Masque_use", "groups": ["objets"],
                     "properties": {"collision_layer": 16, "collision_mask": 1},
                     "children": [
                         shape([5, 3]),
                         {"type": "Sprite", "name": "Sprite",
                          "properties": {"texture": "sprites/Mob/Zeruzudod/masque_use.png", "hframes": 2}},
                         {"type": "AnimationPlayer", "name": "AnimationPlayer",
                          "properties": {"library": "Mob/Zeruzudod/Robots"}},
                         area("Zone", [7, 5], props={"collision_mask": 14}),
                     ]}}


def work_parts(sounds):
    """The blue men's work area (it meets the chip line's components, on any layer but the level's)
    and, for the factory man, his three working sounds."""
    parts = [area("ZoneTravail", [16, 12], props={"collision_mask": 62, "position": [14, 0]})]
    if sounds:
        parts += [{"type": "AudioStreamPlayer2D", "name": "Son%d" % i,
                   "properties": {"stream": "sounds/Mob/travail%d.wav" % i}} for i in (1, 2, 3)]
    return parts


def human_scene(script, sheet, dance, name=None, extra=()):
    return {"root": {"type": script, "name": name or script.split("/")[-1], "groups": ["amis"],
                     "properties": {"collision_layer": 8, "collision_mask": 1},
                     "children": [
                         shape([6, 11]),
                         {"type": "Sprite", "name": "Sprite",
                          "properties": {"texture": "sprites/Mob/Zeruzudod/%s.png" % sheet, "hframes": 2, "frame": 0}},
                         {"type": "AnimationPlayer", "name": "AnimationPlayer",
                          "properties": {"library": "Mob/Zeruzudod/Robots", "autoplay": dance}},
                         area("ZoneDetect", [12, 12]),
                         timer("TimerLibre", 1.0, True, True),
                     ] + list(extra)}}


CHIP_ANIMS = {
    "saute": frames_anim(0.4, [1, 0], loop=False, node="Sprite"),
    "marche": frames_anim(0.3, [0, 1], node="Sprite"),
    "eclate": frames_anim(0.45, [2, 3, 4], loop=False, node="Sprite"),
}


def chip_scene(script, projectile=False):
    children = [
        shape([5, 4]),
        {"type": "Sprite", "name": "Sprite",
         "properties": {"texture": "sprites/Mob/Zeruzudod/puce.png", "hframes": 5, "frame": 0}},
        {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"library": "Mob/Zeruzudod/Puce"}},
        area("Antenne", [90, 40], props={"collision_mask": 2}),
        area("Implantation", [7, 6], props={"collision_mask": 26}),
        {"type": "AudioStreamPlayer2D", "name": "Son_Saut", "properties": {"stream": "sounds/Mob/puce_saut.wav"}},
        timer("Timer", 12.0, True),
        {"type": "VisibilityNotifier2D", "name": "VisibilityNotifier2D"},
    ]
    if projectile:
        children.append(timer("TimerProjectile", 1.2, True))
    else:
        children += [
            area("Tete", [6, 2], props={"position": [0, -6], "collision_mask": 18}),
            {"type": "AudioStreamPlayer2D", "name": "Son_Eclate", "properties": {"stream": "sounds/Mob/puce_eclate.wav"}},
            {"type": "AudioStreamPlayer2D", "name": "Son_Eclate2", "properties": {"stream": "sounds/explosion.wav"}},
        ]
    return {"root": {"type": script, "name": script.split("/")[-1], "groups": [] if projectile else ["puce"],
                     "properties": {"collision_layer": 32, "collision_mask": 1}, "children": children}}


def acid_scenes():
    def sheet(frames, speed, loop):
        return {"speed": speed, "loop": loop,
                "sheet": {"texture": "sprites/Mob/Zeruzudod/goutte_acide.png", "hframes": 4, "vframes": 1,
                          "frames": frames}}
    drop = {"root": {"type": "World/decors/elements/Pluie-goutte-acide", "name": "Pluie-goutte-acide",
                     "properties": {"collision_layer": 0, "collision_mask": 0},
                     "children": [
                         shape([2, 3]),
                         {"type": "AnimatedSprite", "name": "AnimatedSprite",
                          "properties": {"frames": {"goutte": sheet([0], 1, True), "sol": sheet([1, 2, 3], 10, False)},
                                         "animation": "goutte", "playing": True}},
                         area("Detection", [2, 3], props={"collision_mask": 7}),
                         {"type": "AudioStreamPlayer2D", "name": "Son",
                          "properties": {"stream": "sounds/Mob/goutte_acide.wav", "max_distance": 300}},
                     ]}}
    splash = {"root": {"type": "World/decors/elements/Pluie-goutte-acide-sol", "name": "Pluie-goutte-acide-sol",
                       "children": [{"type": "AnimatedSprite", "name": "AnimatedSprite",
                                     "properties": {"frames": {"sol": sheet([1, 2, 3], 8, False)},
                                                    "animation": "sol"}}]}}
    return drop, splash


def main():
    for sheet, (body, hair) in ROBOTS.items():
        write_grid("Mob_Zeruzudod_" + sheet, robot_frames(body, hair))
    for sheet, (shirt, hair) in HUMANS.items():
        write_grid("Mob_Zeruzudod_" + sheet, human_frames(shirt, hair))
    write_grid("Mob_Zeruzudod_crocodile", croc_frames())
    write_grid("Mob_Zeruzudod_goutte_acide", ACID)
    drop, splash = acid_scenes()
    write_json("scenes/World/decors/elements/Pluie-goutte-acide.json", drop)
    write_json("scenes/World/decors/elements/Pluie-goutte-acide-sol.json", splash)
    write_grid("Mob_Zeruzudod_puce", CHIP)
    write_json("anims/Mob/Zeruzudod/Puce.json", CHIP_ANIMS)
    write_json("scenes/Mob/Puce.json", chip_scene("Mob/Puce"))
    write_json("scenes/Mob/Puce_Projectile.json", chip_scene("Mob/Puce_Projectile", projectile=True))
    write_grid("Mob_Zeruzudod_masque_use", LOOSE_MASK)
    write_json("scenes/Objects/Vide_Grenier/Masque_use.json", loose_mask_scene())
    lib = dict(ROBOT_ANIMS)
    lib["bouge"] = frames_anim(0.6, [1, 0, 1, 0], loop=False, node="Sprite")
    lib.update(HUMAN_ANIMS)
    write_json("anims/Mob/Zeruzudod/Robots.json", lib)
    scenes = "scenes/Mob/Zeruzudod/"
    write_json(scenes + "Zeruzudod_v2.json",
               robot_scene("Mob/Zeruzudod/Zeruzudod_v2", "robot_homme", {"dialog_start": "Zeruzudod/Travail"}))
    write_json(scenes + "Hurobodame_v2.json",
               robot_scene("Mob/Zeruzudod/Hurobodame_v2", "robot_femme", {"dialog_start": "Zeruzudod/Hurobodame"}))
    write_json(scenes + "Hurobodame_v2_peur.json",
               robot_scene("Mob/Zeruzudod/Hurobodame_v2_peur", "robot_femme",
                           {"dialog_start": "Zeruzudod/Hurobodame_peur", "usine_choice": "Usine2"},
                           extra=[{"type": "VisibilityNotifier2D", "name": "VisibilityNotifier2D"}]))
    write_json(scenes + "Zeruzudod_pilote_masque.json",
               robot_scene("Mob/Zeruzudod/Zeruzudod_pilote_masque", "robot_pilote", {}, talk=False))
    write_json(scenes + "Zeruzudod.json",
               robot_scene("Mob/Zeruzudod/Zeruzudod", "robot_homme", {}, talk=False,
                           extra=[area("ZoneColle", [140, 40])]))
    write_json(scenes + "Zeruzudod_v2_masque.json",
               robot_scene("Mob/Zeruzudod/Zeruzudod_v2_masque", "robot_homme",
                           {"dialog_start": "Zeruzudod/Zeruzudod_Masque"}, talk=False,
                           extra=[timer("Timer_Respire", 6.0, True), timer("Timer_Respire2", 12.0, True),
                                  {"type": "VisibilityNotifier2D", "name": "VisibilityNotifier2D"}]))
    write_json(scenes + "Hurobodame_v2_masque.json",
               robot_scene("Mob/Zeruzudod/Hurobodame_v2_masque", "robot_femme",
                           {"dialog_start": "Zeruzudod/Hurobodame"}))
    write_json("scenes/Mob/Zeruzudod_v2.json",
               robot_scene("Mob/Zeruzudod_v2", "robot_homme", {"dialog_start": "Zeruzudod/Bavard"}))
    men = [("Humain_libre", "homme_libre", "h_danse"), ("Humain_libre_jaune", "homme_libre_jaune", "h_danse_jaune"),
           ("Humain_libre_bleu", "homme_libre_bleu", "h_danse_bleu"),
           ("Humain_libre_vert", "homme_libre_vert", "h_danse_vert"),
           ("Humain_libre_bleu_usie", "homme_libre_bleu", "h_danse_bleu")]
    women = [("Humaine_libre", "femme_libre", "danse"), ("Humaine_libre_jaune", "femme_libre_jaune", "danse_jaune"),
             ("Humaine_libre_verte", "femme_libre_verte", "danse_verte")]
    workers = {"Humain_libre_bleu": work_parts(False), "Humain_libre_bleu_usie": work_parts(True)}
    for script, sheet, dance in men + women:
        write_json(scenes + script + ".json",
                   human_scene("Mob/Zeruzudod/" + script, sheet, dance, extra=workers.get(script, ())))
    write_json(scenes + "Hu_libre_Crocodile.json",
               human_scene("Mob/Zeruzudod/Hu_libre_Crocodile", "crocodile", "danse"))
    write_json(scenes + "Humaine_libre_bleue.json",
               human_scene("Mob/Zeruzudod/Humaine_libre_bleuegd", "femme_libre_bleue", "danse_bleue",
                           name="Humaine_libre_bleue"))


if __name__ == "__main__":
    main()
