#!/usr/bin/env python3
"""Writes the scenes of the level machines (switches, gears, belts, clocks, doors, cages,
cupboards, lifts, swings, lasers, the bomb) and their test level into content/scenes/.

The scenes are plain data; this script keeps their shared pieces (zones, sounds, timers, the
sprite sheets drawn by tools/pixelart.py) in one place. Run it after changing it:

    tools/mechanism_scenes.py          (--check: fail if a scene file is out of date)
"""
import json
import os
import sys

from hero_scene import node  # one node-building helper for the tools that write scenes

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "content", "scenes")

# Collision bits: 1 the world (floors, balls, cars), 2 the hero, 256 gear teeth.
WORLD, HERO, TEETH = 1, 2, 256


def inst(scene, name, props=None, children=None, groups=None):
    n = node("", name, props, children, groups)
    del n["type"]
    return {"instance": scene, **n}


def rect(ext, pos=(0, 0), name="CollisionShape2D", disabled=False):
    p = {"shape": {"type": "rectangle", "extents": list(ext)}}
    if pos != (0, 0):
        p["position"] = list(pos)
    if disabled:
        p["disabled"] = True
    return node("CollisionShape2D", name, p)


def circle(r, pos=(0, 0), name="CollisionShape2D"):
    p = {"shape": {"type": "circle", "radius": r}}
    if pos != (0, 0):
        p["position"] = list(pos)
    return node("CollisionShape2D", name, p)


def zone(name, ext, pos=(0, 0), mask=HERO, kind="Area2D", groups=None):
    return node(kind, name, {"collision_layer": 0, "collision_mask": mask}, [rect(ext, pos)], groups)


def sound(name, stream, db=0.0, positional=True, pos=None):
    p = {"stream": "sounds/" + stream}
    if db:
        p["volume_db"] = db
    if pos:
        p["position"] = list(pos)
    return node("AudioStreamPlayer2D" if positional else "AudioStreamPlayer", name, p)


def timer(name, seconds, one_shot=True):
    return node("Timer", name, {"wait_time": seconds, "one_shot": one_shot})


def sprite(name, texture, hframes=1, frame=0, pos=None, extra=None):
    p = {"texture": "sprites/" + texture}
    if hframes > 1:
        p["hframes"] = hframes
    if frame:
        p["frame"] = frame
    if pos:
        p["position"] = list(pos)
    p.update(extra or {})
    return node("Sprite", name, p)


def animated(name, texture, hframes, anims, first, pos=None, speed=4):
    frames = {a: {"speed": speed, "loop": loop, "sheet": {"texture": "sprites/" + texture, "hframes": hframes,
                                                        "vframes": 1, "frames": fr}}
              for a, (fr, loop) in anims.items()}
    p = {"frames": frames, "animation": first, "playing": True}
    if pos:
        p["position"] = list(pos)
    return node("AnimatedSprite", name, p)


def key_track(path, prop, keys, interp="discrete"):
    return {"type": "value", "path": path, "property": prop, "interp": interp,
            "keys": [{"time": t, "value": v} for t, v in keys]}


def method_track(path, keys):
    return {"type": "method", "path": path, "keys": [{"time": t, "method": m, "args": a} for t, m, a in keys]}


def anim(length, tracks, loop=False):
    a = {"length": length, "tracks": tracks}
    if loop:
        a["loop"] = True
    return a


def player(name, anims, autoplay=None):
    p = {"animations": anims}
    if autoplay:
        p["autoplay"] = autoplay
    return node("AnimationPlayer", name, p)


def notifier(name="Notifier", ext=(12, 12)):
    return node("VisibilityNotifier2D", name, {"rect": [-ext[0], -ext[1], 2 * ext[0], 2 * ext[1]]})


SCENE_FILES = {}


def scene(name, root, connections=None):
    d = {"root": root}
    if connections:
        d["connections"] = connections
    SCENE_FILES[name] = d


# ---- switches ----------------------------------------------------------------------------------

def switches():
    scene("Objects/BlockSwitch/Assets/Switch", node(
        "Objects/BlockSwitch/Assets/Switch", "Switch", {"collision_layer": WORLD, "collision_mask": 0}, [
            rect((6, 4), (0, 12)),
            animated("Sprite", "Objects/BlockSwitch/switch.png", 2, {"red": ([0], False), "blue": ([1], False)},
                     "red", pos=(0, 0)),
            node("Polygon2D", "Halo", {"color": "#f5d04a60", "polygon": [[-9, -9], [9, -9], [9, 1], [-9, 1]],
                                       "position": [0, -4]}),
            player("Lumiere", {
                "lumiere": anim(0.6, [key_track("Halo", "color", [(0, "#c8413b00"), (0.3, "#c8413b90"),
                                                                  (0.6, "#c8413b00")], "linear")]),
                "lumiere_jaune": anim(0.6, [key_track("Halo", "color", [(0, "#f5d04a00"), (0.3, "#f5d04a90"),
                                                                        (0.6, "#f5d04a00")], "linear")]),
            }),
            sound("Son1", "machine_click.wav"),
            sound("Son2", "machine_clack.wav", -4),
            zone("Zone", (10, 10), mask=WORLD | HERO),
            timer("Cooldown", 0.5),
            notifier(),
        ], groups=["porte"]))
    scene("Objects/BlockSwitch/Interrupteur_Push", node(
        "Objects/BlockSwitch/Interrupteur_Push", "Interrupteur_Push",
        {"collision_layer": WORLD, "collision_mask": 0, "ouvre_quoi": "bloc1"}, [
            rect((7, 2), (0, 6)),
            sprite("Sprite", "Objects/BlockSwitch/push.png", 2, pos=(0, 4)),
            zone("ZOne_detection", (8, 4), (0, -2), mask=WORLD | HERO),
            timer("Cooldown", 0.6),
            player("AnimationPlayer", {
                "ouvert": anim(0.1, [key_track("Sprite", "frame", [(0, 1)])]),
                "ferme": anim(0.1, [key_track("Sprite", "frame", [(0, 0)])]),
            }),
            sound("Son", "machine_click.wav"),
        ]))
    scene("Objects/BlockSwitch/bloc_switchable", node(
        "Objects/BlockSwitch/bloc_switchable", "bloc_switchable", {"collision_layer": WORLD, "collision_mask": 0}, [
            rect((8, 8)),
            sprite("Sprite", "Objects/BlockSwitch/bloc.png"),
            player("AnimationPlayer", {
                "vide": anim(0.2, [key_track("CollisionShape2D", "disabled", [(0, True)]),
                                   key_track("Sprite", "modulate", [(0, "#ffffffff"), (0.2, "#ffffff40")], "linear")]),
                "blocage": anim(0.2, [key_track("CollisionShape2D", "disabled", [(0, False)]),
                                      key_track("Sprite", "modulate", [(0, "#ffffff40"), (0.2, "#ffffffff")],
                                                "linear")]),
            }),
            sound("Son", "machine_clack.wav", -6),
            timer("TimerSon", 0.3),
        ]))


# ---- gears, clocks and belts -------------------------------------------------------------------

def gear_body(texture, radius, groups=("engrenage",)):
    return node("Objects/Engrenage/CorpsEngrenage", "Corps",
                {"collision_layer": WORLD, "collision_mask": WORLD, "gravity_scale": 0, "contact_monitor": True,
                 "contacts_reported": 4}, [circle(radius), sprite("Sprite", texture)], list(groups))


def gears():
    for name, clicks in (("Engrenage", True), ("Engrenage_moyen_fou", False)):
        kids = [gear_body("Objects/Engrenage/engrenage.png", 15)]
        if clicks:
            kids += [node("Area2D", "Dents", {"collision_layer": TEETH, "collision_mask": TEETH}, [circle(17)],
                          ["engrenage"]), sound("Son", "gear_tick.wav", -6)]
        scene("Objects/Engrenage/" + name, node("Objects/Engrenage/" + name, name, {"vitesse_de_rotation": 0}, kids))
    for name in ("EngrenageSlider", "Engrenage_passage_lapiwifi"):
        scene("Objects/Engrenage/" + name, node("Objects/Engrenage/" + name, name, None, [
            sprite("Engrenage", "Objects/Engrenage/petit.png"),
            sound("Son", "gear_turn.wav", -8),
        ]))
    scene("Objects/Engrenage/Engrenage_lourd", node(
        "Objects/Engrenage/Engrenage_lourd", "Engrenage_lourd", {"bpm": 8}, [
            node("Node2D", "Corps", None, [sprite("Sprite", "Objects/Engrenage/lourd.png")]),
            node("Area2D", "Dents", {"collision_layer": TEETH, "collision_mask": TEETH}, [circle(21)],
                 ["engrenage"]),
            sound("Son", "gear_tick.wav", -6),
        ], groups=["moteur"]))
    scene("Objects/Engrenage/Interrupteur_Engrenage", node(
        "Objects/Engrenage/Interrupteur_Engrenage", "Interrupteur_Engrenage",
        {"collision_layer": WORLD, "collision_mask": 0}, [
            rect((12, 9)),
            sprite("Panneau", "Objects/Engrenage/interrupteur.png"),
            sprite("BoutonTEmpo", "Objects/Engrenage/pads.png", 3, 0, pos=(-30, 6)),
            sprite("BoutonTEmpo2", "Objects/Engrenage/pads.png", 3, 1, pos=(30, 6)),
            sprite("Bouton", "Objects/Engrenage/bouton.png", 2, pos=(0, -14)),
            node("TouchScreenButton", "BoutonOnOff", {"position": [-4, -18], "shape_rect": [0, 0, 8, 8]}),
            node("Label2D", "Vitesse", {"position": [-8, -8], "size": [16, 0], "font_size": 8, "align": 1,
                                        "font_color": "#5aa14a", "text": "8"}),
            zone("Plus", (6, 4), (-30, 6)),
            zone("Moins", (6, 4), (30, 6)),
            zone("Activation", (20, 16)),
            sound("Son_Bouton", "machine_click.wav", -4),
            sound("Son", "motor.wav", -6),
            timer("AdjustmentTimer", 0.5),
        ], groups=["porte"]))


def clocks():
    scene("Objects/Horloge/Horloge", node("Objects/Horloge/Horloge", "Horloge", None, [
        sprite("Cadran", "Objects/Horloge/horloge.png")]))
    scene("Objects/Horloge/HorlogeDigitale", node(
        "Objects/Horloge/HorlogeDigitale", "HorlogeDigitale",
        {"size": [28, 0], "align": 1, "font_size": 9, "font_color": "#c8413b", "text": "00:00"}, [
            sprite("Boitier", "Objects/Horloge/digitale.png", pos=(14, 5), extra={"show_behind_parent": True})]))


def belt_children(width, rollers=True):
    half = width / 2
    kids = [rect((half, 4)),
            node("Sprite", "Bande", {"texture": "sprites/Objects/Tapis_Roulant/bande.png", "hframes": 3,
                                     "region_enabled": False, "scale": [width / 16, 1], "position": [0, -2]})]
    if rollers:
        for i in range(5):
            kids.append(sprite("Rouleau%d" % (i + 1), "Objects/Tapis_Roulant/rouleau.png",
                               pos=(-half + 4 + i * (width - 8) / 4, 3)))
    kids.append(player("AnimationPlayer", {"droite": anim(0.3, [key_track("Bande", "frame", [(0, 0), (0.1, 1), (0.2, 2)])],
                                                          loop=True)}))
    return kids


def belts():
    scene("Objects/Tapis_Roulant/Tapis-roulant", node(
        "Objects/Tapis_Roulant/Tapis-roulant", "Tapis-roulant",
        {"collision_layer": WORLD, "collision_mask": 0, "constant_linear_velocity": [40, 0], "vitesse_rotation": 0.1},
        belt_children(96)))
    scene("Objects/Tapis_Roulant/Tapis-roulantV3", node(
        "Objects/Tapis_Roulant/Tapis-roulantV3", "Tapis-roulantV3",
        {"collision_layer": WORLD, "collision_mask": 0, "constant_linear_velocity": [60, 0]},
        belt_children(96, rollers=False) + [sound("Son1", "belt_hum1.wav", -8), sound("Son2", "belt_hum2.wav", -8)]))
    scene("Objects/Tapis_Roulant/Tapis-roulant_V2", node(
        "Objects/Tapis_Roulant/Tapis-roulant_V2", "Tapis-roulant_V2",
        {"collision_layer": WORLD, "collision_mask": 0, "constant_linear_velocity": [-40, 0]},
        belt_children(48, rollers=False)))


# ---- doors, cages and cupboards -----------------------------------------------------------------

def open_close(path="Sprite", open_frame=1, closed_frame=0, open_name="ouverte", closed_name="fermee"):
    return player("AnimationPlayer", {
        open_name: anim(0.1, [key_track(path, "frame", [(0, open_frame)])]),
        closed_name: anim(0.1, [key_track(path, "frame", [(0, closed_frame)])]),
    })


def door_sounds():
    return [sound("SonOuvre", "door_creak.wav", -4), sound("SonFerme", "door_shut.wav", -4)]


def furniture(script, name, texture, size, props=None, extra=None, groups=("porte",)):
    w, h = size
    kids = [rect((w / 2 - 1, h / 2)), sprite("Sprite", texture, 2), open_close()] + door_sounds() + (extra or [])
    p = {"collision_layer": WORLD, "collision_mask": 0}
    p.update(props or {})
    return node(script, name, p, kids, list(groups))


def doors():
    door = furniture("Objects/Porte/Porte", "Porte", "Objects/Porte/porte.png", (16, 32), {"dialog_start": "Lapiwifi"},
                     [zone("ZoneDialogue", (28, 16))])
    door["children"][2] = player("AnimationPlayer", {  # an open door lets the hero through
        "ouverte": anim(0.1, [key_track("Sprite", "frame", [(0, 1)]),
                              key_track("CollisionShape2D", "disabled", [(0, True)])]),
        "fermee": anim(0.1, [key_track("Sprite", "frame", [(0, 0)]),
                             key_track("CollisionShape2D", "disabled", [(0, False)])]),
    })
    scene("Objects/Porte/Porte", door)
    scene("Objects/Cage/Cage", furniture("Objects/Cage/Cage", "Cage", "Objects/Cage/cage.png", (24, 24)))
    scene("Objects/Cage/CageIntro", furniture(
        "Objects/Cage/CageIntro", "CageIntro", "Objects/Cage/cage.png", (24, 24), {"dialog_start": "Lapiwifi"},
        [zone("ZOneLibereLapin", (10, 10), (0, 0), mask=WORLD | HERO | 4)]))  # 4: the pets it frees
    big = furniture("Objects/Cage/GrandeCage", "GrandeCage", "Objects/Cage/grande.png", (48, 40),
                    extra=[zone("zonecage", (22, 18), mask=WORLD | HERO)])
    big["children"][0] = rect((23, 2), (0, 18))  # only the floor of the big cage is solid
    scene("Objects/Cage/GrandeCage", big)
    scene("Objects/Porte/Porte_Rurizizerizu", node("Objects/Porte/Porte_Rurizizerizu", "Porte_Rurizizerizu", None, [
        sprite("Sprite", "Objects/Porte/magasin.png", 2),
        open_close(open_name="ouvre", closed_name="ferme"),
        zone("Area2D", (24, 16)),
    ]))
    scene("Objects/Porte/Porte_Prison", node(
        "Objects/Porte/Porte_Prison", "Porte_Prison", {"collision_layer": WORLD, "collision_mask": 0},
        [rect((8, 16)), sprite("Sprite", "Objects/Porte/prison.png", 2),
         player("AnimationPlayer", {"ouvre": anim(0.1, [key_track("Sprite", "frame", [(0, 1)])])}),
         zone("zone_amis", (6, 16), mask=WORLD | HERO)], ["porte"]))
    scene("Objects/Vide_Grenier/Costume_prison", node("Objects/Vide_Grenier/Costume_prison", "Costume_prison", None, [
        animated("AnimatedSprite", "Objects/Vide_Grenier/costume.png", 2,
                 {"default": ([0, 1], False), "pose": ([0], False)}, "pose", speed=3),
        sound("Son", "door_shut.wav", -10),
    ]))
    scene("Objects/placard/armoire_bois", furniture(
        "Objects/placard/armoire_bois", "armoire_bois", "Objects/placard/armoire.png", (24, 32), {"cado": ""}))
    scene("Objects/placard/placard_usine", furniture(
        "Objects/placard/placard_usine", "placard_usine", "Objects/placard/usine.png", (20, 24), {"cado": ""}))
    scene("Objects/placard/placard_prison", furniture(
        "Objects/placard/placard_prison", "placard_prison", "Objects/placard/prison.png", (20, 24),
        {"cado": "Player/Player", "costume": "Objects/Vide_Grenier/Costume_prison", "decalage_y": -8},
        [zone("Zone", (24, 14), mask=WORLD | HERO)]))


# ---- lifts and swings --------------------------------------------------------------------------

def rope():
    return node("Line2D", "Corde", {"points": [[0, 0], [0, 10]], "width": 2.0, "default_color": "#5a3a2a"})


def lift_button(name, x):
    return animated(name, "Objects/Ascenseur/bouton.png", 2, {"off": ([0], False), "on": ([1], False)}, "off",
                    pos=(x, -21 if name == "BoutonMonte" else -14))


def lift_platform(extra=None):
    return node("Objects/Ascenseur/Platform", "Platform", {"collision_layer": WORLD, "collision_mask": 0}, [
        rect((24, 4)),
        # The button post: what the hand touches to work the lift.
        rect((2, 7), (21, -11), name="Poteau"),
        node("Polygon2D", "DessinPoteau", {"color": "#5b5b7a", "polygon": [[19, -18], [23, -18], [23, -4], [19, -4]]}),
        sprite("Sprite", "Objects/Ascenseur/plateforme.png"),
        lift_button("BoutonMonte", 21), lift_button("BoutonDescend", 21),
        sound("SonMoteur", "motor.wav", 9), sound("Son2", "rope_creak.wav", -6),
        zone("zone_passager", (22, 10), (0, -14)),
    ] + (extra or []), ["ascenseur"])


def lifts():
    scene("Objects/Ascenseur/Platform", lift_platform())
    scene("Objects/Ascenseur/Ascenseur", node("Objects/Ascenseur/Ascenseur", "Ascenseur", {"length": 120}, [
        rope(), node("Tween", "Tween"), timer("TimerMonte", 2.5), timer("TimerDescend", 2.5), lift_platform()]))
    car_pic = sprite("Voiture", "Objects/Ascenseur/voiture.png", pos=(0, -11), extra={"visible": False})
    show = lambda v: key_track("Platform/Voiture", "visible", [(0, v)])
    scene("Objects/Ascenseur/Ascenseur_Voiture", node(
        "Objects/Ascenseur/Ascenseur_Voiture", "Ascenseur_Voiture", {"length": 160}, [
            rope(), node("Tween", "Tween"), timer("TimerMonte", 3.0), timer("TimerDescend", 3.0),
            lift_platform([car_pic]),
            zone("Detect_Voiture", (22, 12), (0, 146), mask=WORLD | HERO),
            player("AnimationPlayer", {
                "bas": anim(0.1, []),
                "monte": anim(0.1, []),
                "monte_chargee": anim(0.1, [show(True)]),
                "stopbas": anim(0.5, []),
                "stopbas_chargee": anim(0.5, [method_track(".", [(0.4, "charge_voiture", [])]),
                                              key_track("Platform/Voiture", "visible", [(0, True), (0.4, False)])]),
            }),
        ]))
    scene("Objects/Ascenseur/Accueil_Ascenseur_voiture", node(
        "Objects/Ascenseur/Accueil_Ascenseur_voiture", "Accueil_Ascenseur_voiture",
        {"collision_layer": 0, "collision_mask": WORLD}, [
            rect((20, 8)), sprite("Sprite", "Objects/Ascenseur/accueil.png", 2, pos=(30, -12)),
            open_close(open_name="ouvre", closed_name="ferme")]))


def swings():
    seat = lambda extra=None: node("KinematicBody2D", "Platform", {"collision_layer": WORLD, "collision_mask": 0},
                                   [rect((12, 3)), sprite("Sprite", "Objects/Swing/siege.png")] + (extra or []))
    scene("Objects/Swing/Assets/Swing", node("Objects/Swing/Assets/Swing", "Swing", {"length": 64}, [
        rope(), node("Tween", "Tween"), seat(), sound("Son", "rope_creak.wav", -8)]))
    blink = player("AnimationPlayer", {
        "idle": anim(0.5, [key_track("Sprite", "modulate", [(0, "#ffffffff")])]),
        "cligne": anim(0.4, [key_track("Sprite", "modulate", [(0, "#f5d04aff"), (0.2, "#ffffffff"),
                                                              (0.3, "#f5d04aff")])]),
    })
    label = lambda name, pos: node("Label2D", name, {"position": list(pos), "size": [24, 0], "font_size": 8,
                                                      "align": 1, "font_color": "#f4f1e8", "text": ""})
    # The pivot hangs high; the crank, the switch and the zones stand on the floor `low` px below.
    low = 190
    at = lambda x, y: (x, low + y)
    scene("Objects/Swing/Assets/SwingMusic", node(
        "Objects/Swing/Assets/SwingMusic", "SwingMusic", {"collision_layer": WORLD, "collision_mask": 0,
                                                          "length": 64}, [
            rect((12, 3)),
            rope(), node("Tween", "Tween"), seat([blink]),
            sprite("Socle", "Objects/Swing/socle.png", pos=at(0, -12)),
            sprite("VolantRembobine", "Objects/Swing/volant.png", pos=at(-40, -30)),
            sprite("CheckButton", "Objects/Swing/interrupteur.png", 2, pos=at(40, -20)),
            node("Polygon2D", "Lumiere", {"position": list(at(40, -28)), "color": "#f5d04a",
                                          "polygon": [[-2, -2], [2, -2], [2, 2], [-2, 2]]}),
            label("Time", at(-80, -44)), label("Longueur", at(-40, -44)),
            sound("son1", "gear_tick.wav", -4), sound("Clic", "machine_click.wav", -4),
            timer("TimerManivelle", 0.15),
            zone("Power", (10, 12), at(40, -12)), zone("vitesse", (10, 12), at(-80, -12)),
            zone("ZoneLongueur", (16, 12), at(-40, -12)),
            zone("Rembobine", (16, 12), at(-40, -12)), zone("Rembobine_Vitesse", (10, 12), at(-80, -12)),
            # The crank's post: what the hand touches to turn the crank (its parent is the swing).
            node("StaticBody2D", "Manivelle", {"position": list(at(-22, -6)), "collision_layer": WORLD},
                 [rect((2, 6)), node("Polygon2D", "Dessin", {"color": "#5a3a2a",
                                                             "polygon": [[-2, -6], [2, -6], [2, 6], [-2, 6]]})]),
            player("AnimationPlayer", {
                "vitesse_stop": anim(0.1, [key_track("VolantRembobine", "modulate", [(0, "#ffffffff")])]),
                "vitesse_monte": anim(0.3, [key_track("VolantRembobine", "modulate",
                                                      [(0, "#9fd0f0ff"), (0.3, "#ffffffff")], "linear")]),
            }),
            node("Objects/Swing/POwerOnoff", "POwerOnoff", {"collision_layer": WORLD, "collision_mask": 0,
                                                            "position": list(at(40, -20))}, [rect((5, 3))]),
        ]))


# ---- lasers, the bomb and the test shooter -----------------------------------------------------

def ray(name, cast):
    return node("RayCast2D", name, {"cast_to": list(cast), "collision_mask": WORLD, "enabled": True})


def beam(length, vertical=False):
    props = {"texture": "sprites/Objects/laser/rayon.png", "hframes": 2,
             "scale": [1, length / 16] if vertical else [length / 16, 1]}
    if vertical:
        props["rotation_degrees"] = 0
    return node("Sprite", "RaderackLaser", props)


def laser_common(timer_s, area_ext, area_pos=(0, 0)):
    return [timer("Timer", timer_s),
            sound("Son", "laser_loop.wav", -10), sound("SonImpact", "laser_hit.wav", -2),
            zone("Area2D", area_ext, area_pos, mask=WORLD | HERO)]


def lasers():
    body = {"collision_layer": 0, "collision_mask": WORLD, "run_emission_texture1": "sprites/Objects/laser/rayon.png"}
    scene("Objects/laser/laser", node("Objects/laser/laser", "laser", body, [
        rect((8, 1)), beam(16), ray("RayCast1", (12, 0)), ray("RayCast2", (-12, 0)),
        player("AnimationPlayer", {"brille": anim(0.2, [key_track("RaderackLaser", "frame", [(0, 0), (0.1, 1)])],
                                                  loop=True)}, autoplay="brille"),
    ] + laser_common(1.5, (9, 2))))
    turret = lambda name, mirrored: node("Objects/laser/laser_fix", name,
                                         dict(body, **({"scale": [1, -1]} if mirrored else {})), [
        sprite("Tourelle", "Objects/laser/tourelle.png"),
        node("Node2D", "Pivot", {"position": [16, 0]}, [
            node("Sprite", "RaderackLaser", {"texture": "sprites/Objects/laser/rayon.png", "hframes": 2,
                                             "scale": [3, 1], "position": [24, 0]})]),
        ray("RayCast1", (64, 0)), ray("RayCast2", (0, -14)),
        player("AnimationPlayer", {"rota": anim(1.0, [key_track("Pivot", "rotation_degrees",
                                                                [(0, -10.0), (0.5, 10.0), (1.0, -10.0)], "linear")],
                                                loop=True)}),
    ] + laser_common(2.5, (24, 2), (40, 0)))
    scene("Objects/laser/laser_fix", turret("laser_fix", False))
    scene("Objects/laser/laser_fix2", turret("laser_fix2", True))
    scene("Objects/laser/laser_lapiwifi", node("Objects/laser/laser_lapiwifi", "laser_lapiwifi",
                                               dict(body, speed=0, gravity=0), [
        rect((2, 2)),
        sprite("Haut", "Objects/laser/emetteur.png", pos=(0, -36)),
        sprite("Bas", "Objects/laser/emetteur.png", pos=(0, 36), extra={"flip_v": True}),
        node("Sprite", "RaderackLaser", {"texture": "sprites/Objects/laser/rayon.png", "hframes": 2,
                                         "rotation_degrees": 90, "scale": [4, 1]}),
        ray("RayCast1", (0, 0)), ray("RayCast2", (0, 0)),
        notifier("Notifier", (6, 36)),
    ] + laser_common(1.5, (3, 32))))


def bomb():
    blast_track = key_track("Explosion", "frame", [(1.0, 0), (1.1, 1), (1.2, 2)])
    scene("Objects/Armes/Bombe", node("Objects/Armes/Bombe", "Bombe", {
        "collision_layer": 0, "collision_mask": 0, "gravity_scale": 0, "speedtir": 460}, [
        circle(5),
        sprite("Sprite", "Objects/Armes/bombe.png", 2),
        sprite("Explosion", "Objects/Armes/explosion.png", 3, extra={"visible": False}),
        timer("TimerProjectile", 0.8),
        node("Area2D", "ZOne_explosion", {"collision_layer": 0, "collision_mask": WORLD | HERO},
             [circle(28, name="CollisionShape2D")]),
        notifier("Notifier", (8, 8)),
        sound("Meche", "fuse.wav", -8), sound("Boum", "explosion.wav"),
        player("AnimationPlayer", {"explose": anim(1.5, [
            key_track("Sprite", "frame", [(0, 0), (0.2, 1), (0.4, 0), (0.6, 1), (0.8, 0)]),
            key_track("Sprite", "visible", [(0, True), (1.0, False)]),
            key_track("Explosion", "visible", [(0, False), (1.0, True), (1.4, False)]),
            blast_track,
            key_track("ZOne_explosion/CollisionShape2D", "disabled", [(0, True), (1.0, False), (1.3, True)]),
            {"type": "audio", "path": "Meche", "keys": [{"time": 0.0, "start": 0.0}]},
            {"type": "audio", "path": "Boum", "keys": [{"time": 1.0, "start": 0.0}]},
            method_track(".", [(1.0, "tremblement", [])]),
        ])}),
    ]))
    scene("World/Test/Tireur", node("World/Test/Tireur", "Tireur", {"sens": -1}, [
        sprite("Sprite", "World/Test/tireur.png"),
        timer("Cadence", 2.0, one_shot=False),
        zone("Zone", (150, 40)),
    ]))


# ---- the test level ----------------------------------------------------------------------------

def floor_piece(name, x0, x1, y0=0, y1=40):
    return node("StaticBody2D", name, {"collision_layer": WORLD}, [
        node("CollisionPolygon2D", "C", {"polygon": [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]}),
        node("Polygon2D", "Dessin", {"color": "#3a3858", "polygon": [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]})])


def wall(name, x, y0, y1, w=4):
    return floor_piece(name, x - w, x + w, y0, y1)


def test_level():
    at = lambda x, y: {"position": [x, y]}
    cells = []
    for cx in range(4, 10):
        cells += [cx, -7, 6, cx, -5, 8]
    route = [
        # Switch blocks overhead, the block switch and its ball.
        node("TileMap", "Map", {"tile_set": "sprites/World/usine1_tiles.png", "tile_size": [16, 16],
                                "cell_size": [16, 16], "cells": cells}),
        inst("Objects/BlockSwitch/Assets/Switch", "Switch", at(120, -16)),
        node("RigidBody2D", "Balle", {"position": [-60, -8], "collision_layer": WORLD, "collision_mask": WORLD},
             [circle(5), sprite("Sprite", "Objects/Armes/bombe.png", extra={"modulate": "#c8413bff"})], ["balle"]),
        # The push switch and its two blocks, one closed across the way, one open overhead.
        inst("Objects/BlockSwitch/Interrupteur_Push", "Interrupteur_Push", at(230, -8)),
        inst("Objects/BlockSwitch/bloc_switchable", "Bloc", at(320, -8), groups=["bloc1"]),
        inst("Objects/BlockSwitch/bloc_switchable", "BlocOuvert", dict(at(344, -56), ouvert=True),
             groups=["bloc1"]),
        # Two belts across a gap in the floor.
        inst("Objects/Tapis_Roulant/Tapis-roulant", "Tapis-roulant", at(448, 4)),
        inst("Objects/Tapis_Roulant/Tapis-roulantV3", "Tapis-roulantV3", at(544, 4)),
        # Two motors and their switch.
        inst("Objects/Engrenage/Engrenage_lourd", "Moteur1", at(680, -110)),
        inst("Objects/Engrenage/Engrenage_lourd", "Moteur2", at(716, -130)),
        inst("Objects/Engrenage/Interrupteur_Engrenage", "Interrupteur_Engrenage", at(720, -9)),
        # The talking door, the factory cupboard and the music swing.
        inst("Objects/Porte/Porte", "Porte", at(860, -16)),
        inst("Objects/placard/placard_usine", "placard_usine",
             dict(at(1000, -12), cado="Objects/Bulle/Bulle", decalage_x=-9, decalage_y=-40)),
        inst("Objects/Swing/Assets/SwingMusic", "SwingMusic", at(1180, -190)),
        # The rope lift, the on-screen laser and the test shooter with a wall that burns.
        inst("Objects/Ascenseur/Ascenseur", "Ascenseur", dict(at(1400, -254), length=250)),
        inst("Objects/laser/laser_lapiwifi", "laser_lapiwifi", at(1640, -40)),
        inst("World/Test/Tireur", "Tireur", dict(at(2000, -60), sens=-1)),
        node("World/Test/Figurant", "Mur_qui_brule", {"position": [1896, -10], "collision_layer": WORLD,
                                                     "collision_mask": 0},
             [rect((4, 10)), node("Polygon2D", "Dessin", {"color": "#c9c3b4",
                                                          "polygon": [[-4, -10], [4, -10], [4, 10], [-4, 10]]})]),
    ]
    side = [
        # Gears: a driven gear meshing with an idle one, a turning gear, the pet-passage gear.
        inst("Objects/Engrenage/Engrenage", "Engrenage", dict(at(-260, -120), vitesse_de_rotation=3000)),
        inst("Objects/Engrenage/Engrenage_moyen_fou", "Engrenage_moyen_fou", at(-229, -120)),
        inst("Objects/Engrenage/EngrenageSlider", "EngrenageSlider", dict(at(-300, -60), vitesse_de_rotation=2)),
        inst("Objects/Engrenage/Engrenage_passage_lapiwifi", "Engrenage_passage_lapiwifi", at(-340, -60)),
        inst("Objects/Horloge/Horloge", "Horloge", at(-380, -80)),
        inst("Objects/Horloge/HorlogeDigitale", "HorlogeDigitale", at(-430, -90)),
        inst("Objects/Tapis_Roulant/Tapis-roulant_V2", "Tapis-roulant_V2", at(-500, 4)),
        inst("Objects/Cage/Cage", "Cage", at(-600, -12)),
        inst("Objects/Cage/CageIntro", "CageIntro", at(-680, -12)),
        node("World/Test/Figurant", "Lapin", {"position": [-720, -8], "collision_layer": WORLD, "collision_mask": WORLD},
             [rect((6, 8)), sprite("Sprite", "World/Test/tireur.png", extra={"scale": [0.6, 0.6]})], ["ennemis"]),
        inst("Objects/Cage/GrandeCage", "GrandeCage", at(-800, -20)),
        node("World/Test/Figurant", "Encage", {"position": [-800, -8], "collision_layer": 0, "collision_mask": WORLD},
             [rect((6, 8)), sprite("Sprite", "World/Test/tireur.png", extra={"scale": [0.6, 0.6]})]),
        inst("Objects/Porte/Porte_Rurizizerizu", "Porte_Rurizizerizu", at(-900, -16)),
        inst("Objects/placard/armoire_bois", "armoire_bois", dict(at(-980, -16), cado="Objects/Bulle/Bulle")),
        inst("Objects/Swing/Assets/Swing", "Swing", at(-1080, -110)),
        inst("Objects/Ascenseur/Ascenseur_Voiture", "Ascenseur_Voiture", at(-1220, -200)),
        inst("Objects/Ascenseur/Accueil_Ascenseur_voiture", "Accueil_Ascenseur_voiture", at(-1220, -190)),
        node("KinematicBody2D", "Voiture", {"position": [-1220, -40], "collision_layer": WORLD, "collision_mask": 0},
             [rect((14, 6)), sprite("Sprite", "Objects/Ascenseur/voiture.png")], ["voiture"]),
        # The prison corner: the prisoner in his cell, the gate, the cupboard that frees him.
        wall("MurCellule1", -1480, -60, 0), wall("MurCellule2", -1400, -60, 0),
        floor_piece("PlafondCellule", -1484, -1396, -64, -56),
        inst("Player/Mirdolan_Prisonnier", "Mirdolan_Prisonnier", at(-1440, -12), groups=["player_prison"]),
        inst("Objects/Porte/Porte_Prison", "Porte_Prison", at(-1380, -16)),
        inst("Objects/placard/placard_prison", "placard_prison", at(-1340, -12)),
        wall("MurGauche", -1560, -200, 0),
    ]
    root = node("World/Test/Mechanisms", "Mechanisms", None, [
        node("CanvasLayer", "Fond", {"layer": -1}, [node("Polygon2D", "Ciel", {
            "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
            "vertex_colors": ["#20203a", "#20203a", "#4a3a60", "#4a3a60"]})]),
        node("WorldEnvironment", "WorldEnvironment", {"glow_enabled": True}),
        floor_piece("Sol", -1600, 400), floor_piece("Sol2", 592, 2200), floor_piece("Fosse", 400, 592, 8, 40),
        wall("MurDroit", 2200, -300, 0),
        inst("Player/Assets/Player", "Player", at(0, -12)),
    ] + route + side + [
        node("CanvasLayer", "UI", {"layer": 5}, [
            node("Control", "Manette_action", {"rect_position": [560, 280], "rect_size": [72, 72]}),
            node("Label2D", "Aide", {"position": [8, 6], "size": [460, 0], "font_color": "#c0c0d0", "font_size": 9,
                                     "text": "Q/D marcher, Espace sauter, B la main, Z parler à la porte. "
                                             "Les machines à droite, le reste à gauche."}),
            node("Label2D", "Aide_ENG", {"position": [8, 6], "size": [460, 0], "font_color": "#c0c0d0",
                                         "font_size": 9, "visible": False,
                                         "text": "A/D walk, Space jump, B hand, W talk at the door. "
                                                 "Machines to the right, the rest to the left."})]),
    ])
    scene("World/Test/Mechanisms", root)


def main():
    check = "--check" in sys.argv[1:]
    switches()
    gears()
    clocks()
    belts()
    doors()
    lifts()
    swings()
    lasers()
    bomb()
    test_level()
    write_scenes(check)


def write_scenes(check):
    """Writes every scene built so far (or, with `check`, fails on any that is out of date)."""
    stale = []
    for name, d in sorted(SCENE_FILES.items()):
        path = os.path.join(SCENES, name + ".json")
        text = json.dumps(d, indent=1, ensure_ascii=False) + "\n"
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(name)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote", os.path.relpath(path, ROOT))
    if stale:
        raise SystemExit("out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
