#!/usr/bin/env python3
"""Writes the hero's vehicles (Objects/Vehicules/*: the bicycles and the two cars) and the exhaust
puff (World/decors/elements/PotEchappement) into content/scenes/.

A vehicle is a rigid frame with two wheel bodies pinned by `FixeRoues` and `FixeRoues2`, its own
camera `Camera2D`, an animation player, looping sounds and its timers. Run it after changing it:

    tools/vehicle_scenes.py          (--check: fail if a scene file is out of date)
"""
import sys

import mechanism_scenes as m
from hero_scene import node

WORLD = m.WORLD
# The hero's vehicle detector looks on layers 1 and 4; the frames are on the world layer and on the
# hero's, so that what looks for the player's body (tunnels, exits, hazards) meets the ridden
# vehicle; the wheels are on the world layer. A heavier gravity gives the tyres their grip, and a
# parked vehicle sleeps until it is driven.
BODY = {"collision_layer": WORLD, "collision_mask": WORLD, "gravity_scale": 8.0}
FRAME = {**BODY, "collision_layer": WORLD | m.HERO, "angular_damp": 6.0}


def camera():
    return node("Player/PlayerCamera", "Camera2D", {"zoom": [0.6, 0.6], "smoothing_enabled": True})


def wheel(name, group, texture, radius, x, y, mass):
    return node("RigidBody2D", name, {**BODY, "position": [x, y], "mass": mass, "friction": 1.0},
                [m.circle(radius), m.sprite("Sprite", texture)], [group])


def pins(a, b, xa, xb, y):
    return [node("PinJoint2D", "FixeRoues", {"position": [xa, y], "node_a": "..", "node_b": "../" + a}),
            node("PinJoint2D", "FixeRoues2", {"position": [xb, y], "node_a": "..", "node_b": "../" + b})]


def looped(name, stream, db=-6.0):
    return m.sound(name, stream, db)


def show(path, shown):
    return m.key_track(path, "visible", [(0, shown)])


# ---- bicycles ----------------------------------------------------------------------------------

def pedal(frames, loop=True):
    return m.anim(0.4, [show("MirdolanCycliste", True),
                        m.key_track("MirdolanCycliste", "frame", [(i * 0.2, f) for i, f in enumerate(frames)])], loop)


def bicycle(script, name, groups, anims_extra=None):
    anims = {"vide": m.anim(0.1, [show("MirdolanCycliste", False)]),
             "pilotagedroite": pedal([0, 1]), "pilotagegauche": pedal([1, 0]),
             "pilotagedroite_stop": pedal([0], False), "pilotagegauche_stop": pedal([1], False)}
    anims.update(anims_extra or {})
    kids = [
        m.rect((18, 5), (0, -2)),
        m.sprite("Cadre", "Objects/Vehicules/velo.png", pos=(0, -2)),
        wheel("RoueArriere", "roue_velo", "Objects/Vehicules/roue_velo.png", 6, -11, 6, 2.0),
        wheel("RoueAvant", "roue_velo", "Objects/Vehicules/roue_velo.png", 6, 11, 6, 2.0),
        *pins("RoueArriere", "RoueAvant", -11, 11, 6),
        m.sprite("MirdolanCycliste", "Objects/Vehicules/cycliste.png", hframes=2, pos=(0, -14),
                 extra={"visible": False}),
        node("CPUParticles2D", "Etincelles", {"emitting": False, "position": [0, 12], "lifetime": 0.3,
                                              "direction": [-1, -1], "spread": 40.0, "initial_velocity": 80.0,
                                              "color": "#f5d04a"}),
        node("RayCast2D", "RaySol", {"cast_to": [0, 16], "enabled": True, "collision_mask": WORLD}),
        camera(),
        m.player("AnimationPlayer", anims),
        looped("SonRoule", "vehicules/velo_roule.wav"),
        looped("SonRoule2", "vehicules/velo_roule2.wav", -10.0),
        looped("SonFrein", "vehicules/velo_frein.wav"),
        m.sound("SonSonnette", "vehicules/velo_sonnette.wav"),
        m.timer("TimerJump", 0.6), m.timer("TimerEjecte", 1.5), m.timer("TimerDerape", 0.4),
    ]
    return node(script, name, {**FRAME, "mass": 6.0}, kids, groups)


def bicycles():
    m.scene("Objects/Vehicules/VeloPeujo", bicycle("Objects/Vehicules/VeloPeujo", "VeloPeujo", ["velo"]))
    m.scene("Objects/Vehicules/VeloPeujo_pilote",
            bicycle("Objects/Vehicules/VeloPeujo_pilote", "VeloPeujo_pilote", []))
    m.scene("Objects/Vehicules/VeloPeujoV2_pilote", node("Node2D", "VeloPeujoV2_pilote", {}, []))
    # The tunnel's scene is the ridden form itself, so `Pilotage()` reaches its root.
    m.SCENE_FILES["Objects/Vehicules/VeloPeujoV2_pilote"] = {"root": m.inst(
        "Objects/Vehicules/VeloPeujo_pilote", "VeloPeujoV2_pilote")}
    m.scene("Objects/Vehicules/VeloPeujo_v3", bicycle("Objects/Vehicules/VeloPeujo_v3", "VeloPeujo_v3", ["vehicule"],
                                                      {"pilotage": pedal([0, 1])}))


# ---- cars --------------------------------------------------------------------------------------

CAR_POLYGON = [[-18, -10], [10, -10], [18, 0], [18, 6], [-18, 6]]


def car_common(extra, anims):
    return [
        wheel("RoueArriere", "roue", "Objects/Vehicules/roue_voiture.png", 6, -12, 8, 4.0),
        wheel("RoueAvant", "roue", "Objects/Vehicules/roue_voiture.png", 6, 12, 8, 4.0),
        *pins("RoueArriere", "RoueAvant", -12, 12, 8),
        camera(),
        m.player("AnimationPlayer", anims),
        looped("SonMoteur", "vehicules/moteur.wav"),
        looped("SonDerape", "vehicules/derape.wav"),
        m.timer("TimerJump", 0.8), m.timer("TimerEjecte", 1.5), m.timer("TimerDerape", 0.5),
    ] + extra


def bricoltou():
    light = lambda name, x: node("Light2D", name, {"position": [x, 0], "color": "#f5d04a", "energy": 0.8,
                                                   "enabled": False, "texture_scale": 0.6})
    kids = [
        node("CollisionPolygon2D", "CollisionPolygon2D", {"polygon": CAR_POLYGON}),
        m.sprite("RenaultF4Vide", "Objects/Vehicules/renault.png", pos=(0, -3)),
        m.sprite("RenaultF4Miroir", "Objects/Vehicules/renault.png", pos=(0, -3),
                 extra={"flip_h": True, "visible": False}),
        light("LumiereGauche", -20), light("LumiereDroite", 20),
    ]
    anims = {"vide": m.anim(0.1, []), "pilotage": m.anim(0.4, [m.key_track("RenaultF4Miroir", "offset",
                                                                            [(0, [0, 0]), (0.2, [0, -0.5])])], True)}
    m.scene("Objects/Vehicules/VoitureBricoltou",
            node("Objects/Vehicules/VoitureBricoltou", "VoitureBricoltou", {**FRAME, "mass": 20.0},
                 car_common(kids, anims), ["vehicule", "bricoltou"]))


def tesla():
    kids = [
        m.rect((20, 4), (0, 0)),
        m.sprite("Voiture", "Objects/Vehicules/tesla.png", pos=(0, -2)),
        m.sprite("Voiture2", "Objects/Vehicules/tesla_reflet.png", pos=(0, -6)),
        m.sprite("Mirdolan", "Objects/Vehicules/mirdolan_volant.png", pos=(-6, -8), extra={"visible": False}),
    ]
    anims = {"vide": m.anim(0.1, [show("Mirdolan", False)]), "pilotage": m.anim(0.1, [show("Mirdolan", True)])}
    m.scene("Objects/Vehicules/VoitureTesla",
            node("Objects/Vehicules/VoitureTesla", "VoitureTesla", {**FRAME, "mass": 20.0},
                 car_common(kids, anims), ["vehicule"]))


def puff():
    m.scene("World/decors/elements/PotEchappement", node("World/decors/elements/PotEchappement", "PotEchappement", {}, [
        node("CPUParticles2D", "Fumee", {"one_shot": True, "explosiveness": 0.8, "amount": 6, "lifetime": 0.6,
                                         "direction": [-1, -0.3], "spread": 25.0, "gravity": [0, -20],
                                         "initial_velocity": 30.0, "texture": "sprites/World/decors/elements/fumee.png",
                                         "color_ramp": ["#c9c3b4c0", "#c9c3b400"]})]))


def main():
    bicycles()
    bricoltou()
    tesla()
    puff()
    m.write_scenes("--check" in sys.argv[1:])


if __name__ == "__main__":
    main()
