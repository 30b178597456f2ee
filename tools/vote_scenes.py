#!/usr/bin/env python3
"""Writes the scenes of the vote cycle and the camera guards: the sheep humans
Mob/Zeruzudod/Humain_Mouton and Humain_Mouton_Prison, the protester
Mob/Zeruzudod/Zeruzudod_Manifestant, the camera guard Mob/Telecadreur_controleur and the portal
camera Mob/Telecadreur_portail (content/scenes/...).

Usage: tools/vote_scenes.py
"""
from scenegen import write_json

HERO, GROUND, ROBOTS, FREE = 2, 1, 4, 8


def rect(name, extents, pos=None):
    props = {"shape": {"type": "rectangle", "extents": extents}}
    if pos:
        props["position"] = pos
    return {"type": "CollisionShape2D", "name": name, "properties": props}


def area(name, extents, mask, pos=None, children=()):
    props = {"collision_layer": 0, "collision_mask": mask}
    if pos:
        props["position"] = pos
    return {"type": "Area2D", "name": name, "properties": props,
            "children": [rect("CollisionShape2D", extents)] + list(children)}


def ray(name, pos, cast_to, mask):
    return {"type": "RayCast2D", "name": name,
            "properties": {"position": pos, "cast_to": cast_to, "collision_mask": mask}}


def frames(path, keys, length, loop=True):
    step = length / len(keys)
    return {"length": length, "loop": loop, "tracks": [{
        "type": "value", "path": path, "property": "frame", "interp": "discrete",
        "keys": [{"time": round(i * step, 4), "value": k} for i, k in enumerate(keys)]}]}


def bubble():
    return {"instance": "Objects/Bulle/Bulle", "name": "Bulle", "properties": {"position": [0, -40]}}


def sheep(script, texture):
    anims = {"Idle": frames("Visuel/Sprite", [0, 0, 0, 1], 1.6),
             "Walk": frames("Visuel/Sprite", [2, 3], 0.5),
             "rotation": frames("Visuel/Sprite", [4, 4], 0.3)}
    return {"root": {
        "type": script, "name": script.rsplit("/", 1)[1], "groups": ["amis"],
        "properties": {"collision_layer": FREE, "collision_mask": GROUND},
        "children": [
            rect("CollisionShape2D", [6, 11]),
            {"type": "Node2D", "name": "Visuel", "children": [
                {"type": "Sprite", "name": "Sprite",
                 "properties": {"texture": texture, "hframes": 5, "frame": 0}},
                ray("Avant", [0, 4], [14, 0], GROUND | ROBOTS)]},
            ray("SolGauche", [-6, 0], [0, 16], GROUND),
            ray("SolDroit", [6, 0], [0, 16], GROUND),
            {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": anims}},
            {"type": "AnimationTree", "name": "AnimationTree", "properties": {
                "anim_player": "../AnimationPlayer",
                "state_machine": {"start": "Idle", "states": {s: s for s in anims}, "transitions": []}}},
            {"type": "Timer", "name": "IdleTimer",
             "properties": {"wait_time": 1.5, "one_shot": False, "autostart": True}},
            area("zone_retourne", [36, 14], HERO),
            {"type": "VisibilityNotifier2D", "name": "VisibilityNotifier2D",
             "properties": {"rect": [-8, -12, 16, 24]}}]}}


def protester():
    anims = {"plus": frames("roboman", [0, 1], 1.0), "moins": frames("roboman", [2, 3], 1.0)}
    return {"root": {
        "type": "Mob/Zeruzudod/Zeruzudod_Manifestant", "name": "Zeruzudod_Manifestant", "groups": ["ennemis"],
        "properties": {"collision_layer": ROBOTS, "collision_mask": GROUND},
        "children": [
            rect("CollisionShape2D", [6, 11]),
            {"type": "Sprite", "name": "roboman", "properties": {
                "texture": "sprites/Mob/Zeruzudod/manifestant.png", "hframes": 4, "frame": 0,
                "position": [4, -5]}},
            {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": anims}},
            # It never walks: its behaviour timer only keeps the walker's clock.
            {"type": "Timer", "name": "IdleTimer", "properties": {"wait_time": 3.0, "one_shot": False}},
            {"type": "Timer", "name": "TimerFlat", "properties": {"wait_time": 2.0, "one_shot": True}},
            area("ZoneDialogue", [30, 14], HERO, children=[bubble()])]}}


def camera_guard():
    roads = {
        "idle": ([0, 0, 0, 0], 2.0), "pivot": ([0, 1], 0.6), "diffuse": ([1, 0, 1, 0, 1, 0], 1.8),
        "qrcode": ([2, 1, 2], 0.9), "qrcode_face": ([2, 2], 0.8), "bon_face": ([2, 0, 2], 0.9),
        "mauvais": ([3, 1, 3], 0.9), "mauvais_face": ([3, 3], 0.8),
        "bon": ([2, 2, 2], 1.2), "bon_ennemis": ([2, 0, 2, 0], 1.2),
    }
    anims = {}
    for name, (keys, length) in roads.items():
        a = frames("Telecadreur", keys, length, loop=False)
        if name in ("diffuse", "pivot", "bon"):
            a["tracks"].append({"type": "value", "path": "Lumiere", "property": "visible", "interp": "discrete",
                                "keys": [{"time": 0.0, "value": True}, {"time": length - 0.05, "value": False}]})
        if name in ("bon", "bon_ennemis"):
            a["tracks"].append({"type": "value", "path": "qrcode", "property": "visible", "interp": "discrete",
                                "keys": [{"time": 0.0, "value": True}]})
        if name == "idle":
            a["tracks"].append({"type": "value", "path": "qrcode", "property": "visible", "interp": "discrete",
                                "keys": [{"time": 0.0, "value": False}]})
        anims[name] = a
    posters = [{"type": "Sprite", "name": "qrcode%d" % (i + 1), "properties": {
        "texture": "sprites/Mob/telecadreur_qrcode.png", "hframes": 5, "frame": i, "visible": False}}
        for i in range(5)]
    return {"root": {
        "type": "Mob/Telecadreur_controleur", "name": "Telecadreur_controleur",
        "properties": {"collision_layer": GROUND, "collision_mask": 0},
        "children": [
            rect("CollisionShape2D", [8, 14], [16, 6]),
            {"type": "Sprite", "name": "Telecadreur",
             "properties": {"texture": "sprites/Mob/telecadreur.png", "hframes": 4, "position": [16, 0]}},
            {"type": "Sprite", "name": "TelecadreurMain",
             "properties": {"texture": "sprites/Mob/telecadreur_main.png", "position": [54, 4]}},
            {"type": "CPUParticles2D", "name": "Particules", "properties": {
                "position": [44, -10], "amount": 8, "lifetime": 0.8, "emitting": True,
                "color": "#9fd0f0"}},
            {"type": "Light2D", "name": "Lumiere", "properties": {
                "position": [-96, -10], "scale": [2.492, 1], "visible": False, "color": "#9fd0f0"}},
            {"type": "Sprite", "name": "ecrantele2", "properties": {
                "texture": "sprites/Objects/Tele/ecran-tele.png", "scale": [0.25, 0.25], "position": [16, -40]},
             "children": [{"type": "AudioStreamPlayer2D", "name": "Son",
                           "properties": {"stream": "sounds/UI/son_tele.wav", "volume_db": -12}}]},
            ray("Sonde1", [16, -2], [-90, 0], HERO | ROBOTS),
            ray("Sonde2", [16, -2], [90, 0], HERO | ROBOTS),
            area("Zone1", [40, 16], HERO | ROBOTS, [16, 0]),
            area("Zone2", [90, 16], HERO | ROBOTS, [16, 0]),
            {"instance": "Objects/CahierDessin/Affiche_Dessin_Code", "name": "Affiche_dessin_code",
             "properties": {"position": [-4, -70], "scale": [0.08, 0.08]},
             "overrides": {"Corps": {"properties": {"collision_layer": 0}}}},
            {"type": "Node2D", "name": "qrcode", "properties": {"position": [16, -62], "visible": False},
             "children": posters},
            {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": anims}}]}}


def portal_camera():
    return {"root": {
        "type": "Mob/Telecadreur_portail", "name": "Telecadreur_portail",
        "properties": {"collision_layer": GROUND, "collision_mask": 0},
        "children": [
            rect("CollisionShape2D", [8, 5]),
            {"type": "Sprite", "name": "Sprite",
             "properties": {"texture": "sprites/Mob/telecadreur_portail.png", "hframes": 2}},
            {"type": "AnimationPlayer", "name": "AnimationPlayer",
             "properties": {"animations": {"diffuse": frames("Sprite", [0, 1], 1.0)}}}]}}


def write(name, scene):
    write_json("scenes/" + name + ".json", scene)


def main():
    write("Mob/Zeruzudod/Humain_Mouton", sheep("Mob/Zeruzudod/Humain_Mouton", "sprites/Mob/Zeruzudod/mouton.png"))
    write("Mob/Zeruzudod/Humain_Mouton_Prison",
          sheep("Mob/Zeruzudod/Humain_Mouton_Prison", "sprites/Mob/Zeruzudod/mouton_prison.png"))
    write("Mob/Zeruzudod/Zeruzudod_Manifestant", protester())
    write("Mob/Telecadreur_controleur", camera_guard())
    write("Mob/Telecadreur_portail", portal_camera())


if __name__ == "__main__":
    main()
