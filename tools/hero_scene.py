#!/usr/bin/env python3
"""Writes the hero's animation library (content/anims/Player/Player.json) and his scene
(content/scenes/Player/Player.json) from the tables below. The frames are the cells of
content/sprites/Player/hero.png (drawn from content/sprites/src/Player_hero.txt by pixelart.py).

Usage: tools/hero_scene.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Cells of the sheet.
IDLE, BREATH, WALK, RUN, JUMP, TUCK, FALL, GLIDE, CLIMB, LAND, TOUCH, FEAR, LYING, SIT, DANCE, EAT, DAZED = (
    0, 1, 2, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21)

WHITE = "#ffffff"
GREEN = "#9fe08a"
YELLOW = "#fff27a"
DARK = "#3a3858"
ACID = "#d8f05a"
BLUE = "#9fd0f0"

# name: (cells, seconds per cell, loop, tints or None, spin)
A = {}
def anim(names, cells, dt=0.15, loop=True, tint=None, spin=False):
    for n in names.split():
        A[n] = (cells, dt, loop, tint, spin)

anim("idle parapluie_i idle_RadioCassette RadioCassettePlay arrose-i combinaison_i idle_masque parle",
     [IDLE, BREATH], 0.5)
anim("attend", [SIT], 1.0)
anim("idle_aveugle", [DAZED, IDLE], 0.4)
anim("walk walk_aveugle parapluie_m walk_RadioCassette arrose-m combinaison_m marche_masque", [2, 3, 4, 5], 0.13)
anim("course", [RUN, RUN + 1], 0.1)
anim("climb", [CLIMB, CLIMB + 1], 0.2)
anim("idleclimb", [CLIMB], 1.0)
anim("jump parapluie_saut jump_k7 jump_arrose", [JUMP], 1.0)
anim("salto salto_parapluie salto_K7 salto_arrose salto_arrose_action", [TUCK], 0.4, loop=False, spin=True)
anim("salto_inverse salto_inverse_parapluie salto_inverse_K7 salto_arrose_inverse salto_arrose_action_inverse",
     [TUCK], 0.4, loop=False, spin=True)
anim("fall fall_Parapluie fall_K7 fall_arrose", [FALL], 1.0)
anim("glide parapluie_vole glide_K7 glide_arrose", [GLIDE], 1.0)
anim("sol sol_parapluie sol_K7 sol_arrose", [LAND], 0.15, loop=False)
anim("touche touche_marche arrose arrose-M-action arrose_feu parapluie_bouclier idle_RadioCassette_clik",
     [TOUCH, TOUCH], 0.2, loop=False)
anim("peur", [FEAR, FEAR], 0.2, tint=[WHITE, BLUE])
anim("malade", [DAZED, IDLE], 0.3, tint=[GREEN, GREEN])
anim("roundup", [LYING], 1.0, tint=[GREEN])
anim("cd-rom", [LYING], 1.0, tint=[BLUE])
anim("electrocution eclectrocution", [FEAR, LYING], 0.08, tint=[YELLOW, WHITE])
anim("ecrase ecrase_voiture pantin evanoui", [LYING], 1.0)
anim("petrole", [LYING], 1.0, tint=[DARK])
anim("bain_acide", [FEAR, LYING], 0.2, tint=[ACID, ACID])
anim("pause-puce", [IDLE], 1.0, tint=[BLUE])
anim("marche-puce", [2, 3, 4, 5], 0.2, tint=[BLUE] * 4)
anim("invisible", [IDLE], 1.0, tint=["#ffffff00"])
anim("mange_tomate mange_carotte mange_ronce mange_gelule", [EAT, IDLE, EAT, IDLE], 0.25, loop=False)
anim("danse danse2 danse3 danse4 danse5 danse6 danse7 danse8", [DANCE, IDLE, DANCE, BREATH], 0.25, loop=False)


def build_library():
    lib = {}
    for name, (cells, dt, loop, tint, spin) in A.items():
        length = dt * len(cells)
        tracks = [{"type": "value", "path": "Sprite", "property": "frame", "interp": "discrete",
                   "keys": [{"time": round(i * dt, 4), "value": c} for i, c in enumerate(cells)]}]
        colours = tint or [WHITE]
        tracks.append({"type": "value", "path": "Sprite", "property": "modulate", "interp": "discrete",
                       "keys": [{"time": round(i * dt, 4), "value": {"$color": c}} for i, c in enumerate(colours)]})
        rot = [{"time": 0, "value": 0.0}]
        if spin:
            turn = -2 * math.pi if "inverse" in name else 2 * math.pi
            rot = [{"time": 0, "value": 0.0}, {"time": length, "value": turn}]
        tracks.append({"type": "value", "path": "Sprite", "property": "rotation",
                       "interp": "linear" if spin else "discrete", "keys": rot})
        lib[name] = {"length": round(length, 4), "loop": loop, "tracks": tracks}
    return lib


TIMERS = [("Coyote", 0.1), ("BufferJump", 0.15), ("ForceJump", 0.3), ("IdleTimer", 5.0), ("MarcheTimer", 0.5),
          ("TimerChute", 1.0), ("Timer_Check_Rotation", 0.1), ("TimerPause", 0.2), ("TimerPas", 0.3),
          ("MaladeTimer", 2.0), ("TimerMort", 1.5), ("TimerImpact", 0.8), ("TimerInvincible", 2.0),
          ("TimerMasque", 5.0), ("TimerPetrole", 1.5), ("TimerFeu", 6.0), ("ActionTimer", 0.4),
          ("TimerImpactSol", 0.15), ("TimerDanse", 2.0), ("TimerRetourCassette", 2.0), ("ActionTourne", 0.5),
          ("arrose_timer", 1.0), ("arrose_timer_jump", 0.6)]


def node(type_, name, props=None, children=None, groups=None):
    n = {"type": type_, "name": name}
    if props:
        n["properties"] = props
    if groups:
        n["groups"] = groups
    if children:
        n["children"] = children
    return n


def particles(name, colour, gravity):
    return node("CPUParticles2D", name, {"emitting": False, "amount": 12, "lifetime": 0.8, "position": [0, -14],
                                         "direction": [0, -1], "spread": 30.0, "gravity": gravity,
                                         "initial_velocity": 30.0, "scale_amount": 2.0, "color": colour})


def build_scene():
    machine = {"start": "idle", "states": {n: n for n in A}, "transitions": []}
    area = {"collision_layer": 0, "collision_mask": 0, "monitoring": False}
    # The tool areas meet the world (1) and the level's objects and creatures (4).
    tool = {"collision_layer": 0, "collision_mask": 5}
    kids = [
        node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [6, 11]}}),
        node("CollisionShape2D", "CollisionShapeEcrase",
             {"shape": {"type": "rectangle", "extents": [8, 4]}, "position": [0, 7], "disabled": True}),
        node("Sprite", "Sprite", {"texture": "sprites/Player/hero.png", "hframes": 22, "offset": [0, -1]}, [
            node("Area2D", "colision_main", dict(tool, position=[32, 0]),
                 [node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "circle", "radius": 10}})]),
            node("Area2D", "colision_bouche", dict(tool, position=[32, -6]),
                 [node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "circle", "radius": 8}})]),
        ]),
        node("Polygon2D", "TeteFeu", {"visible": False, "color": "#e8873a",
                                       "polygon": [[-5, -12], [0, -24], [5, -12]]}),
        node("Polygon2D", "Pantin", {"visible": False, "color": "#c9c3b4",
                                      "polygon": [[-8, 8], [8, 8], [8, 12], [-8, 12]]}),
        node("Area2D", "bouclier", dict(tool, monitoring=False),
             [node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "circle", "radius": 16}})]),
        node("Area2D", "collision_arrose", dict(tool, position=[24, 6]),
             [node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [14, 10]}})]),
        node("Area2D", "DetectVoiture", tool,
             [node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [8, 12]}})]),
        node("Sprite", "MirdolanradioCassette", {"texture": "sprites/Objects/RadioCassette/k7_lancee.png",
                                                 "position": [9, 2], "scale": [0.6, 0.6], "visible": False}),
        particles("fumee_noire", "#1b1a2e", [0, -20]),
        particles("fumee_blanche", "#f4f1e8", [0, -20]),
        particles("pluie", "#9fd0f0", [0, 200]),
        particles("Eau_Particule", "#3e7fc7", [0, 200]),
        node("RayCast2D", "RaySol1", {"position": [5, 8], "cast_to": [0, 10], "collision_mask": 1}),
        node("RayCast2D", "RaySol2", {"position": [-5, 8], "cast_to": [0, 10], "collision_mask": 1}),
        node("Player/PlayerCamera", "Camera2D", {"zoom": [0.6, 0.6], "smoothing_enabled": True, "smoothing_speed": 8.0}),
        node("AnimationPlayer", "AnimationPlayer", {"library": "Player/Player", "autoplay": "idle"}),
        node("AnimationTree", "AnimationTree", {"anim_player": "../AnimationPlayer", "state_machine": machine}),
        node("AudioStreamPlayer2D", "Son_Saut", {"stream": "sounds/jump.wav", "volume_db": -6.0}),
        node("AudioStreamPlayer2D", "Son_Reception", {"stream": "sounds/step.wav"}),
        node("AudioStreamPlayer2D", "Son_Pas", {"stream": "sounds/step.wav", "volume_db": -20.0}),
        node("AudioStreamPlayer2D", "Son_Impact", {"stream": "sounds/hit.wav"}),
        node("AudioStreamPlayer2D", "Son_implante", {"stream": "sounds/rec_beep.wav"}),
        node("AudioStreamPlayer2D", "AudioRadioCassette", {"stream": "sounds/click.wav", "volume_db": -4.0}),
        node("AudioStreamPlayer2D", "son_parapluie_vole", {"stream": "sounds/umbrella_flight.wav", "volume_db": -8.0}),
    ]
    for name, secs in TIMERS:
        kids.append(node("Timer", name, {"wait_time": secs, "one_shot": True}))
    root = node("Player/Player", "Player", {"collision_layer": 2, "collision_mask": 1}, kids, ["player"])
    return {"root": root}


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    print("wrote", rel)


if __name__ == "__main__":
    write("content/anims/Player/Player.json", build_library())
    write("content/scenes/Player/Player.json", build_scene())
